// The pet grid's refill with 100 owned pets of 10 levels each (1,000 table
// rows), as a ratio to the same refill done the plain way: one pass over the
// same rows looking each pet up, the owned ones taken grade by grade, and
// each one's cell written on bare labels and sprites; and
// the lobby frame with the pet card draw running, as a ratio to the lobby
// frame with no panel open, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetInventoryPanel.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopCardPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "bench/LobbyFrameLoop.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Pet/PetBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// Level 10 is the top one in these tables, and the baseline treats it as such: a pet at `kLevels`
// has no next row.
constexpr int kPets = 100, kLevels = 10;
// Taken as `p % 4`, so each grade gets 25 of the 100 pets and neighbouring ids differ in grade.
const char* const kGrades[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                               "EQUIPMENT_GRADE_LEGEND"};

// 100 pets of four grades, every one owned at a level from 1 to 10.
void ownHundredPets() {
    // Both halves are filled in one pass so that they agree: `t` gets the ten rows of each pet and
    // `owned` the one level the player holds.
    fixtures::XmlTable t;
    std::vector<pet_bodies::PetSpec> owned;
    for (int p = 0; p < kPets; ++p) {
        const int16_t id = int16_t(2000 + p);
        for (int level = 1; level <= kLevels; ++level)
            t.record({{"data_id", std::to_string(id)}, {"level", std::to_string(level)},
                      {"required_piece", std::to_string(10 * level)}, {"grade", kGrades[p % 4]},
                      {"name_alias", "PET_NAME"}, {"icon_img", "pet.png"}});
        // Pet 13, for instance, has id 2013, level 4 and 65 pieces. Levels repeat every ten pets,
        // so ten of the hundred are at the top level. The last field is set for the first pet
        // alone.
        owned.push_back({id, int16_t(1 + p % kLevels), 5 * p, int8_t(p == 0)});
    }
    eng::test::AddTableRows(&CommonData::LoadPet, t);
    const PacketBuilder list = pet_bodies::petList(owned);
    PacketBase packet = list.packet();
    // The pets reach the player as a message through the world's handler, after their table rows
    // are in place.
    World::GetInstance()->ProcessPacket(&packet);
}

void BM_PetRefillBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    ownHundredPets();
    const CommonData* t = GameData::GetInstance()->GetCommonData();
    const PetManager* pets = World::GetInstance()->GetUser()->GetPetManager();
    TextManager* texts = TextManager::GetInstance();
    // These nodes are never added to a parent, so the references held here are what keeps them for
    // the whole run.
    struct Cell {
        eng::RefPtr<eng::Sprite> icon, off, bar;
        eng::RefPtr<eng::Label> name, pieces, status;
    };
    std::vector<Cell> cells(kPets);
    for (Cell& c : cells) {
        for (eng::RefPtr<eng::Sprite>* s : {&c.icon, &c.off, &c.bar}) *s = eng::Sprite::create();
        for (eng::RefPtr<eng::Label>* l : {&c.name, &c.pieces, &c.status}) *l = eng::Label::create("", "Arial", 20);
    }
    struct Owned {
        const PetData* row;
        const Pet* pet;
    };
    // Indexed by the grade itself, 1 to 4, so slot 0 stays empty. The vectors live outside the
    // timed loop and are only cleared, which keeps their capacity between iterations.
    std::vector<Owned> byGrade[5];
    for (auto _ : state) {
        for (std::vector<Owned>& g : byGrade) g.clear();
        for (int k = 0; const PetData* row = GetPetDataByIndex(*t, k); ++k) {
            const Pet* pet = pets->FindPet(row->dataId);
            // A pet matches ten rows by id, and the level test leaves one of them. The grade test
            // also keeps the index below within `byGrade`.
            if (pet && row->level == PetRowLevel(pet->GetLevel()) && row->grade >= 1 && row->grade <= 4)
                byGrade[row->grade].push_back({row, pet});
        }
        size_t n = 0;
        for (int g = 1; g <= 4; ++g) {
            for (const Owned& o : byGrade[g]) {
                // Leaves the inner loop only, but `n` no longer grows, so the later grades stop
                // here at once as well.
                if (n >= cells.size()) break;
                Cell& c = cells[n++];
                const int16_t level = o.pet->GetLevel();
                c.icon->setFrame(o.row->iconImg);
                c.icon->setVisible(true);
                c.off->setFrame(PetOffIconName(o.row->iconImg));
                c.off->setVisible(false);
                c.name->setText(TextFormat::Format("Lv.%d %s", level, texts->GetTextData(o.row->nameAlias)));
                if (const auto colour = PetGradeColour(o.row->grade)) c.name->setTextColor(eng::Color4B(*colour));
                // Null at the top level, and then the cell shows MAX with a full bar. Pet 2003 at
                // level 4 with 15 pieces finds the level 5 row, which asks for 50, and shows
                // "15/50".
                const PetData* next = level < kLevels ? GetPetData(*t, o.row->dataId, int16_t(level + 1)) : nullptr;
                const int32_t pieces = o.pet->GetPieceCount();
                const int32_t percent = next ? PetPiecePercent(pieces, next->requiredPiece) : 100;
                c.pieces->setText(next ? TextFormat::Format("%d/%lld", pieces, next->requiredPiece) : "MAX");
                // `percent` is 100 for a pet with no next level too, so `next` is tested as well
                // to keep the status hidden there.
                c.status->setVisible(next && percent == 100);
                if (next && percent == 100) c.status->setText(texts->GetTextData("MYPET_LEVEL_UP"));
                // The cast comes before the division, as an integer one would drop every fraction:
                // 30 percent scales the bar to 0.3.
                c.bar->setScaleX(float(percent) / 100);
            }
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel("one pass over the rows and the owned pets' cells written on bare nodes");
}
BENCHMARK(BM_PetRefillBaseline);

void BM_PetRefill(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    ownHundredPets();
    ShowMyPetPanel();
    // Each step down to the grid yields null if the one before did, so the single test of `grid`
    // below covers the whole chain.
    auto* hall = dynamic_cast<MyPetPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MyPetPanel));
    MyPetTabMenuPanel* menu = hall ? hall->TabMenu() : nullptr;
    auto* grid = menu ? dynamic_cast<MyPetInventoryPanel*>(menu->TabPanel(MyPetTabMenuPanel::kSetting)) : nullptr;
    // With fewer than 100 cells the refill would do less work than the baseline and the ratio
    // would mean nothing.
    if (!grid || grid->CellCount() < size_t(kPets)) {
        state.SkipWithError("the pet grid did not open with its cells");
        return;
    }
    // Nothing changes between iterations, so each one refills the grid from the same pets.
    for (auto _ : state) grid->UpdateList();
}
BENCHMARK(BM_PetRefill);

void BM_PetCardDrawLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_PetCardDrawLobbyFrameBaseline);

// The draw is opened again whenever a reveal ends, so every frame has one
// running.
void BM_PetCardDrawFrame(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    // Looked up at each call instead of being kept, so the loop never relies on a pointer from
    // before a reopening.
    auto draw = [pm] { return dynamic_cast<MyPetShopCardPanel*>(pm->GetPanel(PanelType::MyPetShopCardPanel)); };
    ShowMyPetShopCardPanel(1);
    if (!draw()) {
        state.SkipWithError("the card draw did not open");
        return;
    }
    // One frame runs untimed after the opening.
    w.frame();
    for (auto _ : state) {
        MyPetShopCardPanel* d = draw();
        if (!d || d->NextCard() >= 3) {
            ShowMyPetShopCardPanel(1);
            d = draw();
        }
        // The step is read again before each test, so a touch that moves the draw on can be
        // followed by another in the same frame. At step 5 the touch waits until the panel is no
        // longer busy; at steps other than 0, 4 and 5 the frame simply runs.
        if (d && d->Step() == 0) d->touchAreaTouched();
        if (d && d->Step() == 4) d->touchAreaTouched();
        if (d && d->Step() == 5 && !d->Busy()) d->touchAreaTouched();
        w.frame();
    }
}
BENCHMARK(BM_PetCardDrawFrame);

}  // namespace

BENCHMARK_MAIN();
