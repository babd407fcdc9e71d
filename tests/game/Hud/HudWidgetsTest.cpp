// The player's plate and the item slot: the plate's layout and placeholder
// texts, the gauges' texts and fills (and what a missing maximum leaves),
// the grade refreshed only on a level change and from the league table,
// the name following the grade name, the touch in and out of the lobby;
// the slot's icon, its empty touches and the tooltip place fixed at Init.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/ItemInfoWidget.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelType.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace hud_widgets_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;

// Leagues 1, 6 and 11 begin at user levels 0, 50 and 100; the last ends
// at 10,000,000. They stand in place of the world's leagues.
void loadLeagues() {
    // Dropped first, since the table already holds the leagues loaded with the world; those would
    // otherwise stand beside the three below.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_DUEL_LEAGUE);
    fixtures::XmlTable t;
    t.record().version(5);
    t.field("data_id", 1).field("entrance_level", 0).field("icon_name", "pvp_bronze.png");
    t.record().field("data_id", 6).field("entrance_level", 50).field("icon_name", "pvp_silver.png");
    t.record().field("data_id", 11).field("entrance_level", 100).field("icon_name", "pvp_gold.png");
    tinyxml2::XMLDocument doc;
    // A failed parse leaves this helper alone, before the load; the calling test runs on with an
    // empty league table.
    ASSERT_EQ(doc.Parse(t.text().c_str()), tinyxml2::XML_SUCCESS);
    GameData::GetInstance()->GetCommonData()->LoadDuelLeague(doc, false);
}

WorldPlayer playerAt(int32_t userLevel) {
    WorldPlayer p = WorldPlayer::Default();
    p.userLevel = userLevel;
    p.name = "Mira";
    return p;
}

// Each test calls start() before it touches the plate, as the user level has to be known when the
// world is built. The plate is declared after the world, so it is destroyed first, while the world
// still stands.
struct Plate : ::testing::Test {
    std::unique_ptr<WorldFixture> w;
    eng::Node* parent = nullptr;
    UserInfoWidget plate;
    void start(int32_t userLevel, bool withExpBar = true,
               eng::test::WorldStage stage = eng::test::WorldStage::LoggedIn) {
        w = std::make_unique<WorldFixture>(playerAt(userLevel), stage);
        ASSERT_TRUE(w->ready()) << w->error();
        parent = eng::create<eng::Node>();
        // The parent stays at the scene's origin, so the plate's place in it is also its place in
        // the scene; the tap at (200, 650) further down counts on that.
        parent->setContentSize(eng::Size(1280, 720));
        eng::test::gc()->currentScene()->addChild(parent);
        plate.Init(parent, eng::Vec2(200, 650), withExpBar);
    }
};

TEST_F(Plate, LayoutAndPlaceholdersUntilTheFirstRefresh) {
    start(40);
    eng::Node* root = plate.rootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), parent);
    EXPECT_EQ(root->localZOrder(), 110);
    EXPECT_EQ(root->position(), eng::Vec2(200, 650));
    // The root takes the size of its parent, not that of the plate drawn on it.
    EXPECT_EQ(root->contentSize(), parent->contentSize());
    EXPECT_EQ(plate.gradeLabel()->text(), "Grade Name");
    EXPECT_EQ(plate.levelLabel()->text(), "Lv.1");
    EXPECT_EQ(plate.spLevelLabel()->text(), "SP Lv. xx");
    EXPECT_EQ(plate.gradeIcon()->frameName(), "pvp_challenger.png");
    EXPECT_FLOAT_EQ(plate.gradeIcon()->scaleX(), 0.3f);
    // Being a child of the grade label, the name has its position measured from that label, not
    // from the root.
    EXPECT_EQ(plate.nameLabel()->parent(), plate.gradeLabel()) << "the name follows the grade name";
    ASSERT_NE(plate.expBar(), nullptr);
    ASSERT_NE(plate.spExpBar(), nullptr);
    EXPECT_EQ(plate.expBar()->bar()->sprite()->frameName(), "user_gaugeexp.png");
    EXPECT_EQ(plate.spExpBar()->bar()->sprite()->frameName(), "user_gaugehp.png");
    // Before the first refresh the gauge stands full with no text, so a full bar alone does not
    // mean that experience has arrived.
    EXPECT_FLOAT_EQ(plate.expBar()->bar()->percentage(), 100);
    EXPECT_EQ(plate.expBar()->label()->text(), "");

    // Real values for the picture below. The placeholder checks have to come before this call,
    // which overwrites them.
    plate.UpdatePlayInfo("Mira", 1, 1, 31, 2, 3, 4, 1, 4);
    std::string why;
    // The picture is centred on the plate: -60 + 520 / 2 = 200 and 550 + 200 / 2 = 650, the place
    // given to Init.
    EXPECT_TRUE(eng::test::writeScreenPng(root->parent(), eng::Size(520, 200), eng::Vec2(-60, 550),
                                          eng::test::panelScreenPath("UserInfoWidget"), why))
        << why;
}

TEST_F(Plate, GaugeTextsTruncateTheirPercentAndAMissingMaximumLeavesTheGauge) {
    start(40);
    // Hero level 31 with 1 of 3 points, SP level 4 with 997 of 1000. The bars keep the fraction,
    // 33.333 and 99.7, while the texts drop it.
    plate.UpdateExp(31, 1, 3, 4, 997, 1000);
    EXPECT_EQ(plate.expBar()->label()->text(), "HERO EXP / 33%");
    EXPECT_NEAR(plate.expBar()->bar()->percentage(), 33.333f, 0.001f);
    EXPECT_EQ(plate.spExpBar()->label()->text(), "SP EXP / 99%") << "99.7 shows as 99";
    EXPECT_NEAR(plate.spExpBar()->bar()->percentage(), 99.7f, 0.001f);
    // Looked up with its leading space and without the words before it, so the wording of the
    // level text may change.
    EXPECT_NE(plate.levelLabel()->text().find(" 31"), std::string::npos) << plate.levelLabel()->text();
    EXPECT_NE(plate.spLevelLabel()->text().find(" 4"), std::string::npos) << plate.spLevelLabel()->text();

    // A maximum of 0 and one of -1 both count as missing: no percentage can be worked out, so the
    // texts of the call above stay, while the level moves on to 32.
    plate.UpdateExp(32, 5, 0, 5, 5, -1);
    EXPECT_EQ(plate.expBar()->label()->text(), "HERO EXP / 33%");
    EXPECT_EQ(plate.spExpBar()->label()->text(), "SP EXP / 99%");
    EXPECT_NE(plate.levelLabel()->text().find(" 32"), std::string::npos) << "the level still shows";
}

// Without the bar, expBar() is null, and UpdateExp has to pass over the hero's 1 of 2 while it
// still fills the SP gauge with 1 of 4, 25%.
TEST_F(Plate, WithoutTheExperienceGaugeTheSpGaugeStillFills) {
    start(40, false);
    EXPECT_EQ(plate.expBar(), nullptr);
    plate.UpdateExp(31, 1, 2, 4, 1, 4);
    EXPECT_EQ(plate.spExpBar()->label()->text(), "SP EXP / 25%");
}

TEST_F(Plate, TheGradeComesFromTheLeagueOfTheContentLevelOnlyWhenTheLevelChanges) {
    start(60);
    // After start(), because it replaces the leagues that came with the world.
    loadLeagues();
    plate.UpdatePlayInfo("Mira", 10, 20, 0, 1, 2, 1, 1, 2);
    EXPECT_EQ(plate.gradeLabel()->text(), "Grade Name") << "level 0 is the starting level: no refresh";

    // Two levels are at work: the change from 0 to 31 sets off the refresh, but the league is
    // looked up by the player's user level, 60, where 50 <= 60 < 100 gives league 6.
    plate.UpdatePlayInfo("Mira", 10, 20, 31, 1, 2, 1, 1, 2);
    EXPECT_EQ(plate.gradeIcon()->frameName(), "pvp_silver.png") << "level 60 lies in the league from 50";
    EXPECT_EQ(plate.gradeLabel()->text(), "Silver") << "league 6 is grade 2, named by the server's text table";
    EXPECT_EQ(plate.nameLabel()->text(), "Mira");

    // A mark that a refresh would overwrite; the league stays the same throughout, so the grade's
    // own text could not show whether it was written again.
    plate.gradeLabel()->setText("changed by hand");
    plate.UpdatePlayInfo("Mira", 10, 20, 31, 1, 2, 1, 1, 2);
    EXPECT_EQ(plate.gradeLabel()->text(), "changed by hand") << "the same level refreshes no grade";
    plate.UpdatePlayInfo("Mira", 10, 20, 32, 1, 2, 1, 1, 2);
    EXPECT_NE(plate.gradeLabel()->text(), "changed by hand");
}

TEST_F(Plate, ALevelPastTheLastLeagueKeepsTheGradeShown) {
    // The end of the last league is exclusive: a level of exactly 10,000,000 already finds no
    // league.
    start(10000000);
    loadLeagues();
    // Called directly, as no level change is needed to reach the lookup. The failed lookup logs an
    // error and returns before label or icon is touched.
    plate.UpdateUserGrade();
    EXPECT_TRUE(eng::test::logged("ERROR,Invalid DuelLeagueData"));
    EXPECT_EQ(plate.gradeLabel()->text(), "Grade Name");
    EXPECT_EQ(plate.gradeIcon()->frameName(), "pvp_challenger.png");
}

TEST_F(Plate, TheNameStaysTwentyPointsAfterTheGradeName) {
    start(40);
    // A short and a long text, so that an offset fixed for one width would fail on the other: a
    // label 80 wide puts the name at x = 100.
    const char* grades[] = {"A", "A much longer grade name"};
    for (const char* grade : grades) {
        plate.gradeLabel()->setText(grade);
        // Has to follow the new grade text, since the name is placed by the width the grade label
        // has at this call.
        plate.UpdateUserName("Mira");
        EXPECT_FLOAT_EQ(plate.nameLabel()->position().x, plate.gradeLabel()->contentSize().width + 20) << grade;
        EXPECT_FLOAT_EQ(plate.nameLabel()->position().y, plate.gradeLabel()->contentSize().height / 2);
    }
}

TEST_F(Plate, TouchedOutsideTheLobbyItSaysItServesOnlyThere) {
    start(40);
    ASSERT_FALSE(w->world()->IsInLobby());
    w->h().tap(eng::Vec2(200, 650));
    bool told = false;
    const std::string lobbyOnly = TextManager::GetInstance()->GetTextData("ERRO_ONLY_USE_IN_LOBBY");
    // The whole queue is searched, because other messages may stand in it before or after this
    // one.
    for (const auto& m : eng::test::gc()->systemMessageQueue()) told |= m.text == lobbyOnly;
    EXPECT_TRUE(told);
}

TEST(PlateInLobby, TouchedInTheLobbyItAsksForTheLeagueSlot) {
    WorldFixture w(playerAt(40), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ASSERT_TRUE(w.world()->IsInLobby());
    eng::Node* parent = eng::create<eng::Node>();
    parent->setContentSize(eng::Size(1280, 720));
    // Far above the lobby's own nodes, so that the tap in the middle of the screen reaches the
    // plate and not a button of the lobby.
    eng::test::gc()->currentScene()->addChild(parent, 10000);
    UserInfoWidget plate;
    plate.Init(parent, eng::Vec2(640, 360), true);
    // Counted before the tap: an unchanged count afterwards shows that the refusal given outside
    // the lobby was not queued here.
    const size_t queued = eng::test::gc()->systemMessageQueue().size();
    w.h().tap(eng::Vec2(640, 360));
    // A frame of the world fixture, which pumps its peer as well as the screen, before the panel
    // is looked up.
    w.frame();
    EXPECT_EQ(eng::test::gc()->systemMessageQueue().size(), queued);
    PanelBase* league = PanelManager::GetInstance()->GetPanel(PanelType::UserLeagueInfoPanel);
    ASSERT_NE(league, nullptr) << "the league information opens";
    EXPECT_TRUE(league->isVisible());
}

struct Slot : ::testing::Test {
    eng::test::GameInScene game{1};
    eng::Node* parent = nullptr;
    ItemInfoWidget slot;
    std::vector<std::string> opened;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        parent = eng::create<eng::Node>();
        parent->setContentSize(eng::Size(400, 300));
        parent->setPosition(640, 360);
        game.scene()->addChild(parent);
        slot.Init(parent, "item_slot.png", eng::Vec2(100, 50));
        // Each opener call arrives as text, its name with its arguments, which is what the tests
        // compare.
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& call) { opened.push_back(call); });
    }
    // The manager outlives the fixture and the observer holds a pointer to it, so a later opener
    // call would reach a destroyed object if this stayed set.
    void TearDown() override { PanelManager::GetInstance()->SetOpenerObserver({}); }
    // The sounds played and the openers called by one touch of the slot.
    std::pair<size_t, std::vector<std::string>> touch() {
        // Both records are emptied first, so the counts returned belong to this touch alone.
        game.h.audio().clearCalls();
        opened.clear();
        // True for an empty slot as well: its button still takes the touch, and just the click and
        // the tooltip are held back.
        EXPECT_TRUE(game.h.tap(slot.button()));
        game.h.step(1);
        return {game.h.audio().callsOf("play").size(), opened};
    }
};

TEST_F(Slot, OnlyAFilledSlotClicksAndOpensTheTooltipAtItsPlace) {
    auto [sounds, calls] = touch();
    EXPECT_EQ(sounds, 0u) << "never filled";
    EXPECT_TRUE(calls.empty());

    slot.SetItemInfo(501, "icon_a.png");
    std::tie(sounds, calls) = touch();
    EXPECT_EQ(sounds, 1u);
    ASSERT_EQ(calls.size(), 1u);
    // A match at position 0 means "starts with"; the arguments after the item's id are left open.
    EXPECT_EQ(calls[0].rfind("ShowItemInfo(501", 0), 0u) << calls[0];

    slot.ClearItem();
    std::tie(sounds, calls) = touch();
    EXPECT_EQ(sounds, 0u) << "cleared";
    EXPECT_TRUE(calls.empty());
}

TEST_F(Slot, TheTooltipPlaceIsFixedAtInitLeftOfAndAboveTheSlot) {
    const eng::Size b = slot.button()->contentSize();
    // The parent's centre less half its size gives its lower left corner, (440, 210); the slot's
    // place makes that (540, 260). A button 100 by 100 would then put the tooltip at (452, 334).
    const eng::Vec2 want(640 - 200 + 100 - 0.88f * b.width, 360 - 150 + 50 + 0.74f * b.height);
    EXPECT_EQ(slot.tipPosition(), want);
    // The place is worked out once in scene points, so a parent has to stand where it belongs
    // before Init is called.
    parent->setPosition(10, 10);
    EXPECT_EQ(slot.tipPosition(), want) << "moving the parent moves no tooltip";
    EXPECT_EQ(slot.button()->parent(), parent);
    EXPECT_EQ(slot.button()->localZOrder(), 100);
}

TEST_F(Slot, AnIconReplacesTheLastAndClearingEmptiesTheSlot) {
    slot.SetItemInfo(501, "icon_a.png");
    slot.SetItemInfo(502, "icon_b.png");
    ASSERT_EQ(slot.button()->children().size(), 1u) << "replaced, not stacked";
    // The cast and the index 0 hold because the icon is the button's single child, as just
    // asserted.
    auto* icon = static_cast<eng::Sprite*>(slot.button()->children()[0]);
    EXPECT_EQ(icon->frameName(), "icon_b.png");
    EXPECT_EQ(icon->localZOrder(), 100);
    EXPECT_EQ(slot.itemDataId(), 502);
    slot.ClearItem();
    // An id of 0 marks the slot as empty.
    EXPECT_EQ(slot.itemDataId(), 0);
    EXPECT_TRUE(slot.button()->children().empty());
}

}  // namespace hud_widgets_test
