// The challenge tower on the logged-in player in the world scene: the locks
// and the selection by cleared floor (a server value past 100 held at 100),
// the floor detail's entries and buttons, the claim, entry and sweep
// requests in the peer's record, and the quota notice it refreshes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/ChallengeTowerPanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Raid/TowerTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace challenge_tower_test {

using namespace tower_tables;
using eng::test::Match;
using Lines = std::vector<std::string>;

struct Tower : ::testing::Test {
    eng::test::PanelTest<ChallengeTowerPanel> t{PanelType::ChallengeTowerPanel, [](PanelManager&) {
        addTowerRows();
        PacketBuilder b(GameMessage::ContentQuotaNotify);
        toUser(quotaNotify(b, 1, 12, 4));
        setClearedFloor(5);
        ShowTower();
    }};
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    ChallengeTowerPanel* tower() const { return t.panel(); }
    void reopen() {
        pm->HidePanel(PanelType::ChallengeTowerPanel);
        t.frame();
        ShowTower();
        t.frame();
    }
    std::string label(const std::string& name) const {
        auto* l = tower() ? tower()->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "<none>";
    }
    bool enabled(const std::string& name) const {
        auto* b = tower() ? tower()->Named<eng::ui::Button>(name) : nullptr;
        return b && b->isEnabled();
    }
    // The highest floor whose lock is hidden, counting up from floor 1 until a locked one.
    int openFloors() const {
        int open = 0;
        for (int f = 1; f <= ChallengeTowerPanel::kFloors; ++f) {
            eng::Node* lock = tower()->Floor(f) ? tower()->Floor(f)->childByTag(10) : nullptr;
            if (!lock || lock->isVisible()) break;
            open = f;
        }
        return open;
    }
    void hand(const PacketBase& p) {
        pm->ProcessPacket(&p);
        t.frame();
    }
};

TEST_F(Tower, LocksAndSelectionFollowTheClearedFloorHeldToAHundred) {
    const struct {
        uint16_t cleared;
        int selected, open;
        bool logged;
    } cases[] = {
        {0, 1001, 1, false},
        {5, 1005, 6, false},
        {100, 1100, 100, false},
        {250, 1100, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        setClearedFloor(c.cleared);
        const size_t before = eng::test::logCount("cleared floor out of range", Match::Part);
        reopen();
        ASSERT_NE(tower(), nullptr);
        EXPECT_EQ(tower()->SelectedRegionId(), c.selected);
        EXPECT_EQ(openFloors(), c.open);
        EXPECT_EQ(eng::test::logCount("cleared floor out of range", Match::Part) > before, c.logged);
    }
}

TEST_F(Tower, AnOpenFloorIsSelectedByATapALockedOneIsNot) {
    ASSERT_EQ(tower()->SelectedRegionId(), 1005);
    ASSERT_TRUE(t.tap("floor6"));
    EXPECT_EQ(tower()->SelectedRegionId(), 1006);
    EXPECT_EQ(label("floorName"), "Floor 6");
    ASSERT_TRUE(t.tap("floor7"));
    EXPECT_EQ(tower()->SelectedRegionId(), 1006) << "floor 7 is locked";
    // A new opening starts again at the highest cleared floor.
    reopen();
    EXPECT_EQ(tower()->SelectedRegionId(), 1005);
}

TEST_F(Tower, EntriesAndButtonsByFloorAndQuota) {
    // 4 uses less the level-3 bonus of 2 (2.9 truncated), of 5 less 2.
    EXPECT_EQ(label("quota"), "Left : 2/3");
    EXPECT_TRUE(enabled("enter"));
    EXPECT_TRUE(enabled("sweep"));
    EXPECT_EQ(label("bonus0"), "+25% up");
    EXPECT_EQ(label("bonus2"), "-10% down");
    EXPECT_TRUE(tower()->IsWeaponBonusMatched()) << "the worn sword has +25 %";
    EXPECT_EQ(label("rewardCount"), "x7500");

    ASSERT_TRUE(t.tap("floor6"));
    EXPECT_TRUE(enabled("enter")) << "the floor after the cleared one is open";
    EXPECT_FALSE(enabled("sweep")) << "but not cleared";

    // One use left: the shown entries are -1; entering tests the raw uses.
    PacketBuilder b(GameMessage::ContentQuotaNotify);
    const PacketBase p = quotaNotify(b, 2, 12, 1);
    toUser(p);
    hand(p);
    ASSERT_TRUE(t.tap("floor5"));
    EXPECT_EQ(label("quota"), "Left : -1/3");
    EXPECT_TRUE(enabled("enter"));
    EXPECT_FALSE(enabled("sweep"));
}

TEST_F(Tower, OnlyAQuotaNoticeWithTheTowerTypeInsideItsBodyRefreshes) {
    PacketBuilder model(GameMessage::ContentQuotaNotify);
    toUser(quotaNotify(model, 2, 12, 3));
    ASSERT_EQ(label("quota"), "Left : 2/3") << "the panel has not been told yet";

    PacketBuilder other(GameMessage::ContentQuotaNotify);
    hand(quotaNotify(other, 2, 20, 1));
    EXPECT_EQ(label("quota"), "Left : 2/3") << "another quota type";

    // A count of three with one record: nothing read past the body.
    PacketBuilder counted(GameMessage::ContentQuotaNotify);
    counted.i8(2).i16(3).i8(12).i8(1).i16(3).i32(0);
    const size_t before = eng::test::logCount("quota records past the body", Match::Part);
    hand(counted.packet());
    EXPECT_EQ(label("quota"), "Left : 2/3");
    EXPECT_GT(eng::test::logCount("quota records past the body", Match::Part), before);

    PacketBuilder tower(GameMessage::ContentQuotaNotify);
    hand(quotaNotify(tower, 2, 12, 3));
    EXPECT_EQ(label("quota"), "Left : 1/3");
}

TEST_F(Tower, AFloorIsClaimedEnteredAndSweptInThePeersRecord) {
    setMission(3004, true, false);
    hand(PacketBuilder(GameMessage::UpdateMissionNotify).i16(3004).i8(0).i32(1).i8(1).i8(0).i32(0).packet());
    EXPECT_EQ(label("rewardText"), "Claim it");
    t.mark();
    for (const char* button : {"rewardSlot", "sweep", "enter"}) {
        ASSERT_TRUE(t.tap(button)) << button;
        GameController::GetInstance()->HideResponseWaiting();
    }
    // The fixture's skill deck does not suit the sword: entering asks first.
    PanelBase* confirm = pm->GetPanel(PanelType::ConfirmActionPanel);
    eng::Node* yes = confirm ? eng::test::FindShownByName(t.h(), confirm, "confirm") : nullptr;
    if (yes) {
        ASSERT_TRUE(t.h().tap(yes));
        t.frame();
    }
    // 166 mission 3004; 412 field 9005, challenge, normal; 277 region 1005, not auto.
    EXPECT_EQ(t.requests(), Lines({"166 bc0b", "412 2d230201", "277 ed0300"}));

    setMission(3004, true, true);
    hand(PacketBuilder(GameMessage::ReceiveMissionRewardRes).packet());
    EXPECT_NE(t.node("received"), nullptr) << "the claimed reward lies under its cover";
}

}  // namespace challenge_tower_test
