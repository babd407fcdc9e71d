// The content links: the to-do list's and the random quest's go buttons open
// the panels where the task is done, and hand some of them the event.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "tests/support/GameInScene.h"
#include "tests/support/RecordingPanels.h"

namespace {

// The player's random quest in the launched game.
RandomQuest* heldQuest() { return World::GetInstance()->GetUser()->GetRandomQuest(); }

using eng::test::GameInScene;
using eng::test::Lines;
using eng::test::RecordingPanels;

// O: opened (the show opener), C: made by an opener whose panel shows itself
// from its setter (a recording panel has none), H: handed the event;
// anything else is an opener call as the observer tells it.
Lines expect(int eventType, const std::string& steps) {
    Lines out;
    std::istringstream in(steps);
    std::string step;
    std::vector<int> built;
    while (in >> step) {
        if (step[0] == 'C') {
            out.push_back("new " + step.substr(1));
            continue;
        }
        if (step[0] == 'O' || step[0] == 'H') {
            const std::string s = step.substr(1);
            if (step[0] == 'H') {
                out.push_back("packet " + s + " " + std::to_string(eventType));
                continue;
            }
            const int slot = std::stoi(s);
            bool had = false;
            for (int b : built) had |= b == slot;
            if (!had) {
                out.push_back("new " + s);
                built.push_back(slot);
            }
            out.push_back("show " + s);
            if (!had) out.push_back("update " + s + " 0");
        } else {
            out.push_back(step);
        }
    }
    return out;
}

struct Links : ::testing::Test {
    GameInScene game{SceneType::World};
    RecordingPanels rec;
    PanelManager* pm = PanelManager::GetInstance();
    StoredData* stored = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        rec.fillAll();
        stored = GameManager::GetInstance()->GetStoredData();
        ASSERT_NE(stored, nullptr);
    }
    void reset() {
        pm->HideAllPanel();
        game.h.step(1);
        rec.clear();
    }
    Lines post(uint16_t type, int16_t a, int16_t b = 0, bool second = false) {
        reset();
        uint8_t body[4] = {uint8_t(a), uint8_t(uint16_t(a) >> 8), uint8_t(b), uint8_t(uint16_t(b) >> 8)};
        // The random quest's go button posts a size field of 0.
        PacketBase p(0, type, body, second ? 4 : 2);
        pm->ProcessPacket(&p);
        return rec.take();
    }
};

TEST_F(Links, TheToDoEntriesOpenTheirPanels) {
    // The world map, then a panel: WorldMap 78 opens through its show opener.
    const struct {
        std::vector<int> types;
        std::string steps;
    } cases[] = {
        {{0, 22, 23}, "O7 H7"},
        {{1}, "O77"},
        {{3}, "O59"},
        {{4, 6, 14, 26, 27}, "O14 H14"},
        {{5}, "O20 H20"},
        {{7, 30}, "O10 H10"},
        {{8, 33}, "O78 O57"},
        {{9, 31}, "O78 O55"},
        {{10}, "O78 O51"},
        {{11}, "O117"},
        {{12, 17, 18}, "O12 H12"},
        {{13}, "O8 ShowKingdomQuestPanel(false)"},
        {{16, 19}, "O78"},
        {{32}, "O9"},
        {{2, 15, 20, 21, 24, 25, 28, 29, 34, 35, 36, -1}, ""},
    };
    for (const auto& c : cases)
        for (int type : c.types) EXPECT_EQ(post(10054, int16_t(type)), expect(10054, c.steps)) << "to-do " << type;
}

TEST_F(Links, AVisitSettlesTheEntriesFromTheDailyMissionsOnOnly) {
    TodayWork* work = TodayWork::GetInstance();
    for (int type : {2, 15, 16, 20, 35}) work->Refresh(type, true);
    for (int type : {2, 15, 16, 20, 35}) post(10054, int16_t(type));
    for (int type : {2, 15}) {
        EXPECT_TRUE(work->IsPending(type)) << type;
        EXPECT_FALSE(work->IsDeleted(type)) << type;
    }
    for (int type : {16, 20, 35}) {
        EXPECT_FALSE(work->IsPending(type)) << type;
        EXPECT_TRUE(work->IsDeleted(type)) << type << " hidden from the list";
        EXPECT_EQ(stored->GetSettings().todayWorkDeleted[type], 1) << type << " and stored";
    }
}

TEST_F(Links, TheRandomQuestTypesOpenTheirPanels) {
    stored->SaveSelectedRegionType(2);
    const struct {
        std::vector<int> types;
        int16_t dataId;
        std::string steps;
    } cases[] = {
        {{4, 17, 40, 45, 54}, 0, "O78 ShowRegion(2) C33"},
        {{2, 7, 41}, 0, "O7 H7"},
        {{3, 18}, 0, "O11 H11"},
        {{9, 56}, 0, "ShowEquipmentGuide(0) C5"},
        {{12}, 73, "O19"},
        {{12}, 72, ""},
        {{19}, 0, "O78 O55 H55"},
        {{20}, 0, "O9"},
        {{21}, 30, "O78 O57 H57"},
        {{21}, 120, "O78 O57 H57"},
        {{21}, 128, "O117"},
        {{21}, 140, "O12 H12"},
        {{21}, 31, ""},
        {{22}, 0, "O78 O57 H57"},
        {{23}, 0, "O77"},
        {{24}, 0, "O48 H48"},
        {{26}, 0, "O78 ShowRegion(0) C33 H33"},
        {{27}, 0, "O53"},
        {{28}, 0, "O97 H97"},
        {{29}, 47, "O13 H13"},
        {{29}, 126, "O13 H13"},
        {{29}, 51, "O14 H14"},
        {{29}, 89, "O14 H14"},
        {{29}, 99, "O20 H20"},
        {{29}, 100, "O20 H20"},
        {{29}, 103, "O6"},
        {{29}, 104, ""},
        {{32, 33, 43}, 0, "O12 H12"},
        {{35}, 0, "O10"},
        {{37, 38, 39}, 0, "O59 H59"},
        {{44}, 0, "O34 H34"},
        {{46}, 0, "O8 H8"},
        {{47}, 0, "O8 ShowKingdomQuestPanel(false)"},
        {{48}, 0, "O8 ShowKingdomQuestPanel(true)"},
        {{49, 50}, 0, "O78 O51 H51"},
        {{51, 52}, 0, "O20 H20"},
        {{60}, 0, "O117"},
        {{62}, 0, "O40 H40"},
        {{63}, 0, "O14 H14"},
        {{0, 5, 6, 8, 10, 11, 13, 14, 15, 16, 25, 30, 34, 36, 42, 53, 55, 57, 58, 59, 61, 64}, 0, ""},
    };
    for (const auto& c : cases)
        for (int type : c.types)
            EXPECT_EQ(post(10055, int16_t(type), c.dataId, true), expect(10055, c.steps))
                << "random quest " << type << " data " << c.dataId;
}

TEST_F(Links, ANegativeStoredRegionTypeOpensRegionZero) {
    stored->SaveSelectedRegionType(-1);
    EXPECT_EQ(post(10055, 40, 0, true), expect(10055, "O78 ShowRegion(0) C33"));
}

TEST_F(Links, ABossQuestStoresItsFieldAndOpensItsRegion) {
    stored->SaveSelectedFieldIndex(9);
    heldQuest()->SetHeld(141, true, 302);
    EXPECT_EQ(post(10055, 1, 141, true), expect(10055, "O78 ShowRegion(3) C33"));
    EXPECT_EQ(stored->GetSettings().selectedFieldIndex, 1);

    heldQuest()->SetHeld(17, true, 108);
    EXPECT_EQ(post(10055, 31, 17, true), expect(10055, "O78 ShowRegion(1) C33"));
    EXPECT_EQ(stored->GetSettings().selectedFieldIndex, 7);

    // A data id of no boss quest: only the world map.
    EXPECT_EQ(post(10055, 1, 2, true), expect(10055, "O78"));
    // No quest held, or no record for it: only the world map.
    heldQuest()->SetHeld(0, true, 302);
    EXPECT_EQ(post(10055, 1, 141, true), expect(10055, "O78"));
    heldQuest()->SetHeld(141, false, 302);
    EXPECT_EQ(post(10055, 1, 141, true), expect(10055, "O78"));
    EXPECT_EQ(stored->GetSettings().selectedFieldIndex, 7);
}

TEST_F(Links, ABossQuestWhoseConditionNamesAnotherRegionStoresNoIndex) {
    stored->SaveSelectedFieldIndex(4);
    // Region type 3 from the data id, a condition of region 1: index -199.
    heldQuest()->SetHeld(141, true, 102);
    EXPECT_EQ(post(10055, 1, 141, true), expect(10055, "O78 ShowRegion(3) C33"));
    // A condition far past the region: index 9699, which a signed byte would wrap.
    heldQuest()->SetHeld(141, true, 10000);
    post(10055, 1, 141, true);
    EXPECT_EQ(stored->GetSettings().selectedFieldIndex, 4);
}

}  // namespace
