// The party dungeon's entrance on the logged-in player in the world scene:
// the passes in inventory order with their expiry, the entries left by
// quota and premium bonus, an expired pass sold back, a valid one entered
// through the confirmation, and the battle's start closing the panel.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/DungeonEntrancePanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Raid/TowerTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace dungeon_entrance_test {

using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// The default player's expired pass 1 (item 502), then pass 2 valid until
// the end of time, an unknown pass 99 that takes no slot, and a feather.
WorldPlayer passPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.items.push_back({0, WorldPlayer::Item(610, 9, 99, 1, INT32_MAX)});
    p.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, INT32_MAX)});
    p.items.push_back({0, WorldPlayer::Item(612, 3, 4100, 7)});
    return p;
}

void addDungeonRows(int remaining) {
    for (int id : {1, 2})
        eng::test::AddTableRow(COMMON_DATA_TYPE_DUNGEON_PASS,
                               {{"data_id", std::to_string(id)}, {"field_id", std::to_string(7000 + id)},
                                {"min_user_count", "2"}, {"max_user_count", "4"}, {"icon_img", "dungeon_ticket.png"},
                                {"name_alias", "DUNGEON_" + std::to_string(id)}, {"desc_alias", "DUNGEON_DESC"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_ENTER_DUNGEON"}, {"sub_type", "1"}, {"quota", "10"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS,
                           {{"type", "PREMIUM_BENEFITS_DUNGEON_ADMISSIONS_INCREASE"}, {"level", "3"}, {"value", "3"}});
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"DUNGEON_1", "Old pass"});
    tm->Add({"DUNGEON_2", "Crypt"});
    tm->Add({"TEXT_DUNGEON_PASS_EXPIRED", "Expired"});
    PacketBuilder b(GameMessage::ContentQuotaNotify);
    tower_tables::toUser(tower_tables::quotaNotify(b, 1, 23, int16_t(remaining)));
}

// The colour a label is drawn in: its text colour under its node's tint.
eng::Color3B drawn(const eng::Label* l) {
    if (!l) return eng::Color3B(0, 0, 0);
    const eng::Color3B& tint = l->displayedColor();
    const eng::Color4B& text = l->textColor();
    return eng::Color3B(uint8_t(text.r * tint.r / 255), uint8_t(text.g * tint.g / 255),
                        uint8_t(text.b * tint.b / 255));
}

struct Dungeon : ::testing::Test {
    explicit Dungeon(int remaining = 5)
        : t(PanelType::DungeonEntrancePanel,
            [remaining](PanelManager&) {
                addDungeonRows(remaining);
                ShowDungeonEntrancePanel();
            },
            passPlayer()) {}
    eng::test::PanelTest<DungeonEntrancePanel> t;
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    DungeonEntrancePanel* panel() const { return t.panel(); }
    std::string label(const std::string& name) const {
        auto* l = panel() ? panel()->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "<none>";
    }
    bool shown(const std::string& name) const { return t.node(name) != nullptr; }
    void hand(uint16_t type) {
        PacketBase p(type, nullptr, 0);
        pm->ProcessPacket(&p);
        t.frame();
    }
};
struct DungeonWithoutEntries : Dungeon {
    DungeonWithoutEntries() : Dungeon(3) {}
};

TEST_F(Dungeon, PassesInInventoryOrderWithTheirExpiryAndTheEntriesLeft) {
    EXPECT_EQ(panel()->Slot(0).passId, 1);
    EXPECT_EQ(panel()->Slot(1).passId, 2) << "the unknown pass takes no slot";
    EXPECT_EQ(panel()->Slot(2).passId, 0);
    EXPECT_TRUE(panel()->Slot(0).expired);
    EXPECT_FALSE(panel()->Slot(1).expired);
    // 5 left less the level-3 bonus of 3, of 10 less 3.
    EXPECT_EQ(label("quota"), "(2/7)");
    EXPECT_FALSE(shown("leftTime"));
    EXPECT_EQ(label("featherCount"), "7");
    // Slot 0 is selected on opening: expired, so remove instead of enter.
    EXPECT_EQ(label("name"), "Old pass");
    EXPECT_EQ(label("value3"), "Expired");
    EXPECT_TRUE(shown("remove"));
    EXPECT_FALSE(shown("enter"));
    EXPECT_FALSE(shown("slot2")) << "an empty slot shows only its frame";
}

TEST_F(Dungeon, AnExpiredPassIsSoldBackThenAValidOneEntersThroughTheConfirmation) {
    t.mark();
    ASSERT_TRUE(t.tap("remove"));
    GameController::GetInstance()->HideResponseWaiting();
    // 209: item 502, one.
    EXPECT_EQ(t.requests(), Lines({"209 f601000000000000" "01000000"}));
    hand(GameMessage::SellGroceryRes);
    EXPECT_EQ(panel()->SelectedIndex(), 0) << "the answer selects slot 0 again";

    ASSERT_TRUE(t.tap("slot1"));
    EXPECT_EQ(label("name"), "Crypt");
    EXPECT_EQ(panel()->SelectedFieldId(), 7002);
    ASSERT_TRUE(shown("enter"));
    EXPECT_FALSE(shown("remove"));
    t.mark();
    ASSERT_TRUE(t.tap("enter"));
    PanelBase* confirm = pm->GetPanel(PanelType::ConfirmActionPanel);
    eng::Node* yes = confirm ? eng::test::FindShownByName(t.h(), confirm, "confirm") : nullptr;
    ASSERT_NE(yes, nullptr) << "kind 28 asks first";
    ASSERT_TRUE(t.h().tap(yes));
    t.frame();
    GameController::GetInstance()->HideResponseWaiting();
    // 277: field 7002, not auto.
    EXPECT_EQ(t.requests(), Lines({"277 5a1b00"}));
}

// The selected pass's name and rows draw white, or red while the pass has
// expired; the name's cream from the build does not show through.
TEST_F(Dungeon, TheSelectedPassesNameAndRowsDrawWhiteOrRedWhenExpired) {
    const eng::Color3B kRed(255, 85, 77), kWhite(255, 255, 255);
    const struct {
        const char* slot;
        eng::Color3B colour;
    } cases[] = {{"slot0", kRed}, {"slot1", kWhite}, {"slot0", kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(t.tap(c.slot));
        for (const std::string name : {"name", "title0", "title1", "title2", "title3", "value0", "value1", "value2",
                                       "value3"}) {
            const eng::Color3B got = drawn(panel()->Named<eng::Label>(name));
            EXPECT_EQ(got, c.colour) << name << " drawn " << int(got.r) << "," << int(got.g) << "," << int(got.b);
        }
    }
}

// The feather box opens and closes its tip, the tip closes itself, and a
// pass chosen while it is open leaves it open.
TEST_F(Dungeon, TheFeatherBoxTogglesItsTipAndTheTipClosesItself) {
    EXPECT_FALSE(shown("featherTip"));
    ASSERT_TRUE(t.tap("featherBox"));
    EXPECT_TRUE(shown("featherTip"));
    ASSERT_TRUE(t.tap("slot1"));
    EXPECT_TRUE(shown("featherTip")) << "choosing a pass leaves the tip as it was";
    ASSERT_TRUE(t.tap("featherBox"));
    EXPECT_FALSE(shown("featherTip"));
    ASSERT_TRUE(t.tap("featherBox"));
    ASSERT_TRUE(t.tap("featherTip"));
    EXPECT_FALSE(shown("featherTip"));
}

TEST_F(DungeonWithoutEntries, NoEntryLeftShowsTheResetTimeAndSendsNothing) {
    EXPECT_EQ(label("quota"), "(0/7)");
    EXPECT_TRUE(shown("leftTime"));
    EXPECT_FALSE(panel()->isQuotaLeft());
    ASSERT_TRUE(t.tap("slot1"));
    t.mark();
    ASSERT_TRUE(t.tap("enter"));
    EXPECT_TRUE(t.requests().empty());
    PanelBase* confirm = pm->GetPanel(PanelType::ConfirmActionPanel);
    EXPECT_TRUE(!confirm || !t.h().isShown(confirm));
}

TEST_F(Dungeon, TheRegionBattlesStartClosesThePanelInsideTheDispatch) {
    hand(ArenaMessage::EnterRegionBattleNotify);
    t.frame();
    EXPECT_EQ(t.panel(), nullptr);
}

// A selected pass that runs out while the panel is open: its cover shows at
// the next refresh, its remaining time stays at the last value, and its
// colours and buttons change only when it is selected again.
TEST(DungeonPassExpiry, APassRunningOutWhileOpenIsCoveredAtTheNextRefreshAndRestyledOnlyWhenSelected) {
    constexpr int32_t kExpiry = 2000000000;
    WorldPlayer player = WorldPlayer::Default();  // slot 0: the default player's expired pass
    player.items.push_back({0, WorldPlayer::Item(611, 9, 2, 1, kExpiry)});
    eng::test::PanelTest<DungeonEntrancePanel> t(PanelType::DungeonEntrancePanel, [](PanelManager&) {
        addDungeonRows(5);
        eng::test::WorldFixture::net()->UpdateServerTime(kExpiry - 3);
        ShowDungeonEntrancePanel();
    }, player);
    ASSERT_TRUE(t.ready()) << t.error();
    auto label = [&](const std::string& name) {
        auto* l = t.panel()->Named<eng::Label>(name);
        return l ? l->text() : "<none>";
    };
    auto colour = [&](const std::string& name) { return int(drawn(t.panel()->Named<eng::Label>(name)).g); };
    ASSERT_TRUE(t.tap("slot1"));
    ASSERT_FALSE(t.panel()->Slot(1).expired);
    EXPECT_EQ(label("name"), "Crypt");
    const std::string left = label("value3");
    EXPECT_EQ(left.substr(0, 6), "00:00:") << left;
    EXPECT_NE(t.node("enter"), nullptr);
    EXPECT_FALSE(eng::test::FindShownByName(t.h(), t.panel()->Slot(1).button, "expired"));

    // The server's clock passes the expiry; the once-a-second refresh sees it.
    eng::test::WorldFixture::net()->UpdateServerTime(kExpiry);
    t.frame(61);
    EXPECT_TRUE(t.panel()->Slot(1).expired);
    EXPECT_TRUE(eng::test::FindShownByName(t.h(), t.panel()->Slot(1).button, "expired"));
    EXPECT_EQ(label("value3").substr(0, 6), "00:00:") << "the last remaining time stays";
    EXPECT_NE(t.node("enter"), nullptr) << "the buttons change only on a new selection";
    EXPECT_EQ(t.node("remove"), nullptr);
    EXPECT_EQ(colour("name"), 255);

    ASSERT_TRUE(t.tap("slot1"));
    EXPECT_EQ(label("value3"), "Expired");
    EXPECT_NE(t.node("remove"), nullptr);
    EXPECT_EQ(t.node("enter"), nullptr);
    EXPECT_EQ(colour("name"), 85) << "red";
}

}  // namespace dungeon_entrance_test
