// The pet grid's refill with 100 owned pets of 10 levels each (1,000 table
// rows), as a ratio to one pass over the same rows looking each pet up; and
// the lobby frame with the pet card draw running, as a ratio to the lobby
// frame with no panel open, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetInventoryPanel.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopCardPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Pet/PetBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kPets = 100, kLevels = 10;
const char* const kGrades[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                               "EQUIPMENT_GRADE_LEGEND"};

// 100 pets of four grades, every one owned at a level from 1 to 10.
void ownHundredPets() {
    fixtures::XmlTable t;
    std::vector<pet_bodies::PetSpec> owned;
    for (int p = 0; p < kPets; ++p) {
        const int16_t id = int16_t(2000 + p);
        for (int level = 1; level <= kLevels; ++level)
            t.record({{"data_id", std::to_string(id)}, {"level", std::to_string(level)},
                      {"required_piece", std::to_string(10 * level)}, {"grade", kGrades[p % 4]},
                      {"name_alias", "PET_NAME"}, {"icon_img", "pet.png"}});
        owned.push_back({id, int16_t(1 + p % kLevels), 5 * p, int8_t(p == 0)});
    }
    eng::test::AddTableRows(&CommonData::LoadPet, t);
    const PacketBuilder list = pet_bodies::petList(owned);
    PacketBase packet = list.packet();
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
    for (auto _ : state) {
        int64_t found = 0;
        for (int k = 0; const PetData* row = GetPetDataByIndex(*t, k); ++k) {
            const Pet* pet = pets->FindPet(row->dataId);
            found += pet && pet->GetLevel() == row->level ? row->requiredPiece : 0;
        }
        benchmark::DoNotOptimize(found);
    }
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
    auto* hall = dynamic_cast<MyPetPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MyPetPanel));
    MyPetTabMenuPanel* menu = hall ? hall->TabMenu() : nullptr;
    auto* grid = menu ? dynamic_cast<MyPetInventoryPanel*>(menu->TabPanel(MyPetTabMenuPanel::kSetting)) : nullptr;
    if (!grid || grid->CellCount() < size_t(kPets)) {
        state.SkipWithError("the pet grid did not open with its cells");
        return;
    }
    for (auto _ : state) grid->UpdateList();
}
BENCHMARK(BM_PetRefill);

void BM_PetCardDrawFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_PetCardDrawFrameBaseline);

// The draw is opened again whenever a reveal ends, so every frame has one
// running.
void BM_PetCardDrawFrame(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    auto draw = [pm] { return dynamic_cast<MyPetShopCardPanel*>(pm->GetPanel(PanelType::MyPetShopCardPanel)); };
    ShowMyPetShopCardPanel(1);
    if (!draw()) {
        state.SkipWithError("the card draw did not open");
        return;
    }
    w.frame();
    for (auto _ : state) {
        MyPetShopCardPanel* d = draw();
        if (!d || d->NextCard() >= 3) {
            ShowMyPetShopCardPanel(1);
            d = draw();
        }
        if (d && d->Step() == 0) d->touchAreaTouched();
        if (d && d->Step() == 4) d->touchAreaTouched();
        if (d && d->Step() == 5 && !d->Busy()) d->touchAreaTouched();
        w.frame();
    }
}
BENCHMARK(BM_PetCardDrawFrame);

}  // namespace

BENCHMARK_MAIN();
