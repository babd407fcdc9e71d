// The raid window on the world scene of a logged-in player: the tab it
// opens on, the request it sends, the open and closed looks from the
// server's answer, the enter button through the warning to the request,
// and the messages that name no raid row or close it while it handles them.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Raid/RaidPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"

namespace raid_panel_test {

namespace G = GameMessage;
using eng::test::logCount;
using eng::test::Match;
using Lines = std::vector<std::string>;

// The world as the game receiver leaves it: told which raids are open.
void tellWorld(uint16_t type, int16_t raidId) {
    // An open notice is the raid id alone; a close notice has a further int32 after it. Just the
    // world hears this, where Window::hear also passes a message to the controller.
    PacketBuilder b(type);
    b.i16(raidId);
    if (type == G::CloseRaidNotify) b.i32(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// Replaces the raid table's rows with those of t. The ASSERT leaves this helper, not the calling
// test, and by then the old rows are already cleared.
void raidTable(const fixtures::XmlTable& t) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_RAID_INFO);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    data->LoadRows<COMMON_DATA_TYPE_RAID_INFO>(doc, false);
}

// Opens the raid window on a fresh fixture with the given raids open. The steps of the opener run
// in order: the caller's table change, the texts, the open notices, then ShowRaid, because the
// window takes its tabs and its first choice from what is there at that moment.
struct Window : eng::test::PanelTest<RaidPanel> {
    explicit Window(std::vector<int16_t> open = {1, 2}, std::function<void()> before = {})
        : PanelTest(PanelType::RaidPanel, [open, before](PanelManager&) {
              if (before) before();
              TextManager* tm = TextManager::GetInstance();
              tm->Add({"RAID_MY_CONTRIBUTION_NEW", "Mine"});
              tm->Add({"RAID_BOSS_CURRENT_HP", "Boss HP"});
              tm->Add({"OPEN_SOON", "Soon"});
              tm->Add({"CREATURE_NAME_RAIDBOSS_HYDRA", "Hydra"});
              for (int16_t id : open) tellWorld(G::OpenRaidNotify, id);
              ShowRaid();
          }) {}

    // A server message as the game receiver hands it on: the world first,
    // then the controller's fan-out.
    void hear(const PacketBuilder& b) {
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        frame();
    }
    // The answer as its row hands it on, the wait for it ended.
    void info(int16_t raidId, int8_t open, int16_t boss, int64_t hp, int64_t contribution) {
        if (PanelBase* overlay = GameController::GetInstance()->responseWaitingPanel()) overlay->HidePanel(false);
        PacketBuilder b(G::RaidInfoRes);
        // Fields in order: raid id, open flag, boss id, the boss's HP, then the player's
        // contribution after an int32 and an int16. The fields not passed in are sent as zero.
        b.i16(raidId).i8(open).i16(boss).i64(hp).i32(0).i16(0).i64(contribution).i32(0).i16(0).i8(0);
        hear(b);
    }
    // One letter per tab position: e for enabled, d for disabled, - for no tab. The chosen tab is
    // the disabled one, so de means the first is chosen.
    std::string tabs() {
        std::string out;
        for (int i = 0; i < RaidPanel::kTabs; ++i) {
            const RaidPanel::RaidListItem* t = panel()->Tab(i);
            out += !t ? "-" : t->button->isEnabled() ? "e" : "d";
        }
        return out;
    }
    // A missing label gives ?, which keeps it apart from a label that is there with empty text, as
    // hp is in the closed look.
    std::string label(const std::string& name) {
        auto* l = eng::test::FindNode<eng::Label>(panel(), name);
        return l ? l->text() : "?";
    }
    bool shown(const std::string& name) { return node(name) != nullptr; }
    bool enterEnabled() {
        auto* b = eng::test::FindNode<eng::ui::Button>(panel(), "enter");
        return b && b->isEnabled();
    }
};

TEST(RaidWindow, OpensOnTheFirstKnownTypeAndAsksForIt) {
    struct Case {
        std::vector<int16_t> open;
        const char* tabs;
        int8_t type;
        const char* request;
    };
    // With both raids open the first type is chosen; with just raid 2 open its tab is. The
    // request's body is the raid id, low byte first, so raid 2 reads 0200.
    const Case cases[] = {
        {{1, 2}, "de", 1, "221 0100"},
        {{2}, "ed", 2, "221 0200"},
    };
    for (const Case& c : cases) {
        Window t(c.open);
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.tabs(), c.tabs);
        EXPECT_EQ(t.panel()->SelectedRaidType(), c.type);
        EXPECT_EQ(t.requests(), Lines({c.request}));
    }
}

TEST(RaidWindow, NoKnownRaidShowsOnlyTheToast) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    ShowRaid();
    w.frame();
    PanelBase* p = PanelManager::GetInstance()->GetPanel(PanelType::RaidPanel);
    EXPECT_TRUE(!p || !p->isVisible());
}

TEST(RaidWindow, TheAnswerDrawsTheOpenLookAndTheClosedOne) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The fixture's first monster as the boss, given a full HP.
    auto* boss = const_cast<MonsterData*>(GetMonsterDataByIndex(*GameData::GetInstance()->GetCommonData(), 0));
    ASSERT_NE(boss, nullptr);
    // The bar is the answer's HP over this row's HP, so a round value gives exact steps: 4,000,000
    // is 100%, 1,000,000 is 25%, 0 is 0%.
    boss->hp = 4000000;
    const int16_t bossId = boss->dataId;
    t.info(1, 1, bossId, boss->hp, 1234567);
    EXPECT_EQ(t.label("hp"), Util::numberToCurrency(boss->hp));
    EXPECT_EQ(t.label("contribution"), "Mine : 1,234,567");
    EXPECT_EQ(t.label("hpTitle"), "Boss HP");
    EXPECT_TRUE(t.shown("hpBox"));
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(t.panel(), "hpBar")->percentage(), 100.0f);
    EXPECT_TRUE(t.enterEnabled());
    t.info(1, 1, bossId, 1000000, 0);
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(t.panel(), "hpBar")->percentage(), 25.0f);
    EXPECT_EQ(t.label("hp"), "1,000,000");

    t.info(1, 1, bossId, 0, 0);
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(t.panel(), "hpBar")->percentage(), 0.0f);

    // The closed look ignores the HP it was sent: 500 arrives, yet the hp label is empty and the
    // bar's box is hidden.
    t.info(1, 0, bossId, 500, 0);
    EXPECT_EQ(t.label("hp"), "");
    EXPECT_EQ(t.label("hpTitle"), "Soon");
    EXPECT_FALSE(t.shown("hpBox"));
    EXPECT_FALSE(t.shown("contribution"));
    EXPECT_FALSE(t.enterEnabled());
}

// Whatever else touched them, a refresh shows again what the window took
// from the answers: open, then closed on the tab of a raid not open.
TEST(RaidWindow, ARefreshShowsTheBossSideFromWhatTheWindowHolds) {
    Window t({1});
    ASSERT_TRUE(t.ready()) << t.error();
    const Lines labels = {"bossName", "hpTitle", "hp", "contribution", "quota", "enterLabel"};
    const Lines nodes = {"hpBox", "contribution"};
    const Lines pictures = {"stage", "boss"};
    RaidPanel* p = t.panel();
    // Collects the look as one list to compare whole. Indexes follow the three lists: 0 to 5 are
    // labels, 6 and 7 visibility, 8 and 9 frame names, so before[2] is hp, before[6] hpBox and
    // before[9] the boss picture.
    auto take = [&] {
        Lines now;
        for (const std::string& n : labels) now.push_back(t.label(n));
        for (const std::string& n : nodes) now.push_back(p->Named(n)->isVisible() ? "shown" : "hidden");
        for (const std::string& n : pictures) now.push_back(p->Named<eng::Sprite>(n)->frameName());
        return now;
    };
    // Puts a wrong value into everything take reads. Without it a Refresh that did nothing would
    // also match. Visibility is flipped rather than set, so it is wrong in the open look and the
    // closed one alike.
    auto scramble = [&] {
        for (const std::string& n : labels) p->Named<eng::Label>(n)->setText("stale");
        for (const std::string& n : nodes) p->Named(n)->setVisible(!p->Named(n)->isVisible());
        for (const std::string& n : pictures) p->Named<eng::Sprite>(n)->setFrame("icon_exit.png");
    };
    t.info(1, 1, 30999, 500, 7);
    Lines before = take();
    EXPECT_EQ(before[2], "500");
    EXPECT_EQ(before[6], "shown");
    scramble();
    p->Refresh();
    EXPECT_EQ(take(), before);

    // Raid 2 was not announced as open, so its tab gives the closed look and no new answer is
    // needed to draw it.
    p->chooseTab(2);
    t.frame();
    before = take();
    EXPECT_EQ(before[1], "Soon");
    EXPECT_EQ(before[6], "hidden");
    EXPECT_EQ(before[9], "stage_raidboss2.png");
    scramble();
    p->Refresh();
    EXPECT_EQ(take(), before);
}

TEST(RaidWindow, AnAnswerWithoutTheBossRowKeepsTheNameAndShowsAnEmptyBar) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    const size_t before = logCount("ERROR,monster data is null, monster id: 30999", Match::Part);
    t.info(1, 1, 30999, 500, 7);
    EXPECT_EQ(logCount("ERROR,monster data is null, monster id: 30999", Match::Part), before + 1);
    EXPECT_EQ(t.label("bossName"), "Hydra") << "the type's name stays";
    // The full HP comes from the monster row; without it the bar stays at 0% while the label still
    // prints the 500 of the answer.
    EXPECT_FLOAT_EQ(eng::test::GaugeFillOf(t.panel(), "hpBar")->percentage(), 0.0f);
    EXPECT_EQ(t.label("hp"), "500");
}

TEST(RaidWindow, EnteredThroughTheWarningWithTheRequestAtThePeer) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    t.info(1, 1, 1, 10, 0);
    // From here requests() leaves out the 221 sent on opening, so the empty list below speaks for
    // the tap alone.
    t.mark();
    // The default player's skill deck does not suit the sword: the warning.
    ASSERT_TRUE(t.tap("enter"));
    PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(confirm, nullptr);
    eng::Node* yes = eng::test::FindShownByName(t.h(), confirm, "confirm");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(t.requests(), Lines{}) << "nothing sent before the player confirms";
    ASSERT_TRUE(t.h().tap(yes));
    t.frame(3);
    EXPECT_EQ(t.requests(), Lines({"204 0100"}));
}

TEST(RaidWindow, ATabWithoutItsRaidShowsTheClosedLookWithoutARequest) {
    Window t({1});
    ASSERT_TRUE(t.ready()) << t.error();
    t.mark();
    t.panel()->chooseTab(2);
    t.frame();
    EXPECT_EQ(t.tabs(), "ed");
    EXPECT_EQ(t.requests(), Lines{});
    EXPECT_EQ(t.label("hpTitle"), "Soon");
    EXPECT_FALSE(t.enterEnabled());
    // Three characters are enough to tell 0% from the rest: +10% would give +10, not +0%.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(t.panel()->WeaponBonusLabel(k)->text().substr(0, 3), "+0%") << k;
}

TEST(RaidWindow, AnyCloseNoticeClosesTheWindowInsideItsOwnHandling) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The window shows raid 2 while the notice closes raid 1; it closes all the same, as it does
    // not compare the two.
    t.panel()->chooseTab(2);
    t.frame();
    t.hear(std::move(PacketBuilder(G::CloseRaidNotify).i16(1).i32(0)));
    t.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RaidPanel), nullptr);
}

TEST(RaidWindow, ARaidRowOfAnUnknownTypeIsAMissingRow) {
    Window t;
    ASSERT_TRUE(t.ready()) << t.error();
    // The table's reader keeps types to 1 and 2; a row past them as a
    // server table mistake would leave it.
    auto* row = const_cast<RaidInfoData*>(GetRaidInfoData(*GameData::GetInstance()->GetCommonData(), 2));
    ASSERT_NE(row, nullptr);
    // Type 3 makes the lookup treat the row as absent, so the open notice, the answer and the
    // close notice log one line apiece, the three counted below.
    row->raidType = 3;
    const size_t before = logCount("ERROR,raid info data is null, raid id: 2", Match::Part);
    t.hear(std::move(PacketBuilder(G::OpenRaidNotify).i16(2)));
    t.info(2, 1, 1, 10, 0);
    t.hear(std::move(PacketBuilder(G::CloseRaidNotify).i16(2).i32(0)));
    EXPECT_EQ(logCount("ERROR,raid info data is null, raid id: 2", Match::Part), before + 3);
    EXPECT_NE(t.panel(), nullptr) << "a close of no known raid leaves the window";
    // The row sits in the shared GameData, so the change is undone for whatever reads the table
    // next.
    row->raidType = 2;
}

TEST(RaidWindow, ARaidTableOfOneRowBuildsOneTab) {
    fixtures::XmlTable one;
    one.record({{"data_id", "1"}, {"raid_type", "RAID_TYPE_FAFNIR"}});
    Window t({1}, [one] { raidTable(one); });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->TabCount(), 1);
    EXPECT_EQ(t.tabs(), "d-");
    // Type 2 has no tab here, yet it becomes the chosen type; tab 1 is enabled again, as it is no
    // longer the choice, and the missing tab is passed over.
    t.panel()->chooseTab(2);
    EXPECT_EQ(t.tabs(), "e-");
    EXPECT_EQ(t.panel()->SelectedRaidType(), 2);
}

}  // namespace raid_panel_test
