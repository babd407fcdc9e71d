// The equipment guide's rebuild of its list and marks over the full-size
// weapon table of the synthetic cache with about 1,000 guide entries, against
// the same rebuild done the plain way in the same run: flat arrays of the
// model's ids of each grade, the shown grade's walked with the weapon row and
// the guide entry of each id, its 42 bare cells hidden and their buttons
// turned off, then filled with the icon's picture and marks and turned on,
// the three tabs' badges read, and the four grades' reward marks from the
// same lookups.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "tests/support/SyntheticCache.h"
#include "tests/support/WorldFixture.h"

namespace {

constexpr int kGuideEntries = 1000;

struct GuideScene {
    eng::test::WorldTablesGame game;
    EquipmentGuidePanel* guide = nullptr;
    std::vector<int16_t> listed;  // the model's list the guide shows
    std::vector<int16_t> byGrade[EQUIPMENT_GRADE_LEGEND + 1];  // the model's weapon ids of each grade
    EquipmentGrade shownGrade = EQUIPMENT_GRADE_UNIQUE;
    int16_t shownKind = 0;
    bool shownOneHand = false;
    int entries = 0;
    std::string error;

    GuideScene() {
        if (!game.ready()) {
            error = "the game did not start";
            return;
        }
        for (const fixtures::SyntheticTable& t : fixtures::MakeSyntheticTables(1.0, 7, true)) {
            if (t.type != COMMON_DATA_TYPE_WEAPON) continue;
            tinyxml2::XMLDocument doc;
            doc.Parse(t.raw.data(), t.raw.size());
            // The generator draws transcend levels at random; most pieces of
            // a real table are base pieces, which are what the guide lists.
            int row = 0;
            for (tinyxml2::XMLElement* e = doc.RootElement() ? doc.RootElement()->FirstChildElement("data") : nullptr; e;
                 e = e->NextSiblingElement("data"), ++row)
                if (tinyxml2::XMLElement* level = e->FirstChildElement("transcend_level"); level && row % 5 != 0)
                    level->SetText(0);
            CommonData* tables = GameData::GetInstance()->GetCommonData();
            tables->ClearData(t.type);
            tables->LoadRows(t.type, doc, false);
        }
        EquipmentGuideManager* book = game.user()->GetEquipmentGuideManager();
        if (!book || !book->Init()) {
            error = "no guide model";
            return;
        }
        // The longest list of one weapon kind, hand and grade is the one shown.
        const CommonData& tables = *GameData::GetInstance()->GetCommonData();
        int best = 0;
        EquipmentGrade bestGrade = EQUIPMENT_GRADE_UNIQUE;
        const WeaponData* shown = nullptr;
        for (int g = EQUIPMENT_GRADE_NORMAL; g <= EQUIPMENT_GRADE_LEGEND; ++g) {
            const int n = book->GetEquipmentDataInfoSize(EQUIPMENT_TYPE_WEAPON, EquipmentGrade(g));
            if (n > best) {
                best = n;
                bestGrade = EquipmentGrade(g);
            }
        }
        for (int g = EQUIPMENT_GRADE_NORMAL; g <= EQUIPMENT_GRADE_LEGEND; ++g)
            for (int i = 0; i < book->GetEquipmentDataInfoSize(EQUIPMENT_TYPE_WEAPON, EquipmentGrade(g)); ++i)
                byGrade[g].push_back(book->GetDataInfo(EQUIPMENT_TYPE_WEAPON, EquipmentGrade(g), i).data_id);
        shownGrade = bestGrade;
        for (int i = 0; i < best; ++i) {
            const int16_t id = book->GetDataInfo(EQUIPMENT_TYPE_WEAPON, bestGrade, i).data_id;
            if (const WeaponData* row = GetWeaponData(tables, id)) {
                if (!shown) shown = row;
                if (row->weaponType == shown->weaponType && row->oneHand == shown->oneHand) listed.push_back(id);
            }
        }
        // About a thousand collected weapons, rewards taken but every tenth.
        for (int i = 0; i < GetWeaponDataSize(tables) && entries < kGuideEntries; ++i) {
            const WeaponData* row = GetWeaponDataByIndex(tables, i);
            if (!row || row->transcendLevel >= 1) continue;
            EquipmentGuideProperty e;
            e.setEquipmentType(EQUIPMENT_TYPE_WEAPON);
            e.setDataId(row->dataId);
            e.setRewardReceived(entries % 10 == 0 ? 0 : 1);
            book->UpdateEquipmentGuide(e, false);
            ++entries;
        }
        guide = eng::create<EquipmentGuidePanel>();
        if (!guide) {
            error = "no guide";
            return;
        }
        guide->Init(game.h.scene());
        guide->ShowEquipmentGuidePanel(0);
        if (shown) {
            shownKind = int16_t(shown->weaponType);
            shownOneHand = shown->oneHand;
            // The kind position of the shown kind and hand on the weapon tab.
            const int position = shown->weaponType == WEAPON_TYPE_SWORD && shown->oneHand ? 0 : shown->weaponType - 1;
            const uint8_t body[2] = {uint8_t(position), 0};
            PacketBase chosen(ClientEvent::EquipmentTypeChosenEvent, body, 2);
            guide->ProcessPacket(&chosen);
            const uint8_t grade[2] = {uint8_t(bestGrade - 1), 0};
            PacketBase graded(ClientEvent::EquipmentGradeChosenEvent, grade, 2);
            guide->ProcessPacket(&graded);
        }
        if (guide->ListedIds().empty()) error = "the guide lists nothing";
    }
};

GuideScene& scene() {
    static GuideScene s;
    return s;
}

void BM_GuideRebuildBaseline(benchmark::State& state) {
    GuideScene& s = scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const CommonData& tables = *GameData::GetInstance()->GetCommonData();
    const EquipmentGuideManager* book = s.game.user()->GetEquipmentGuideManager();
    // A bare cell: its button, the icon and the three marks the guide's
    // cells show.
    struct Cell {
        eng::RefPtr<eng::ui::Button> button;
        eng::RefPtr<eng::Sprite> icon, cover, equipped, reward;
    };
    std::vector<Cell> cells(EquipmentGuidePanel::kSlotCount);
    for (Cell& c : cells) {
        c.button = eng::ui::Button::create();
        for (eng::RefPtr<eng::Sprite>* p : {&c.icon, &c.cover, &c.equipped, &c.reward}) *p = eng::Sprite::create();
    }
    // The notification types each tab's badge stands for.
    const int badges[3][2] = {{49, 56}, {57, 59}, {60, 63}};
    const World* world = World::GetInstance();
    auto shownRow = [&](int16_t id) {
        const WeaponData* row = GetWeaponData(tables, id);
        return row && row->weaponType == s.shownKind && row->oneHand == s.shownOneHand ? row : nullptr;
    };
    for (auto _ : state) {
        for (Cell& c : cells) {
            c.button->setEnabled(false);
            for (eng::Sprite* p : {c.icon.get(), c.cover.get(), c.equipped.get(), c.reward.get()}) p->setVisible(false);
        }
        size_t filled = 0;
        for (int16_t id : s.byGrade[s.shownGrade]) {
            if (id == 0 || !GetWeaponData(tables, id)) break;
            const WeaponData* row = shownRow(id);
            if (!row) continue;
            if (filled >= cells.size()) break;
            Cell& c = cells[filled++];
            c.button->setEnabled(true);
            c.icon->setFrame(row->iconImg);
            c.icon->setContentSize(eng::Size(100, 100));
            c.icon->setVisible(true);
            const EquipmentGuide* e = book->Get(EQUIPMENT_TYPE_WEAPON, id);
            if (!e) {
                c.cover->setVisible(true);
            } else {
                c.equipped->setVisible(e->GetProp().lookEquipped() == 1);
                c.reward->setVisible(e->GetProp().rewardReceived() == 0);
            }
        }
        bool tabs[3] = {};
        for (int t = 0; t < 3; ++t)
            for (int b = badges[t][0]; b <= badges[t][1] && !tabs[t]; ++b)
                tabs[t] = world->GetNotificationCount(NotificationType(b)) > 0;
        bool rewards[EQUIPMENT_GRADE_LEGEND + 1] = {};
        for (int g = EQUIPMENT_GRADE_NORMAL; g <= EQUIPMENT_GRADE_LEGEND; ++g)
            for (int16_t id : s.byGrade[g]) {
                const WeaponData* row = id ? shownRow(id) : nullptr;
                const EquipmentGuide* e = row ? book->Get(EQUIPMENT_TYPE_WEAPON, row->dataId) : nullptr;
                if (e && e->GetProp().rewardReceived() == 0) {
                    rewards[g] = true;
                    break;
                }
            }
        benchmark::DoNotOptimize(filled);
        benchmark::DoNotOptimize(tabs);
        benchmark::DoNotOptimize(rewards);
    }
    state.SetLabel("the same rebuild from flat arrays on bare nodes");
}

void BM_GuideRebuild(benchmark::State& state) {
    GuideScene& s = scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    Log::SetDebugEnabled(false);
    for (auto _ : state) s.guide->UpdateUi(0);
    Log::SetDebugEnabled(true);
    state.counters["cells"] = double(s.guide->ListedIds().size());
    state.counters["entries"] = double(s.entries);
    state.counters["listed"] = double(s.listed.size());
    state.SetLabel("the guide's list and marks rebuilt");
}

BENCHMARK(BM_GuideRebuildBaseline);
BENCHMARK(BM_GuideRebuild);

}  // namespace

BENCHMARK_MAIN();
