// The tower's and the boss challenge's ranking windows on the logged-in
// player in the world scene: opened by their events, their one list asking
// and taking only its own answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/ChallengeRankingTabMenuPanel.h"
#include "Classes/Raid/RaidRankingTabMenuPanel.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/game/Raid/RankingBodies.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace ranking_windows_test {

using Lines = std::vector<std::string>;

// Members initialise in the order they are declared, so t has stood the world up before pm is
// fetched. The tests drive the windows only through packets and slots, never by building a window
// themselves.
struct Windows : ::testing::Test {
    // Any panel in no slot stands the world up; the windows come by events.
    eng::test::PanelTest<RankingListPanel> t;
    PanelManager* pm = PanelManager::GetInstance();

    // A fatal assertion here makes gtest skip the test's body, so the tests can use the world
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(t.world().ready()) << t.world().error(); }
    // Hands a message straight to the panel manager and runs two frames while the packet and its
    // body are still alive. The controller never sees the packet, so the response wait is ended by
    // hand, whether the message was an event that made a list ask or the answer itself. The body
    // may be empty.
    void post(uint16_t type, std::vector<uint8_t> body) {
        PacketBase p(type, body.data(), body.size());
        pm->ProcessPacket(&p);
        t.frame(2);
        GameController::GetInstance()->HideResponseWaiting();
    }
};

TEST_F(Windows, TheTowerEventOpensTheTowerListAndOnlyItsAnswersReachIt) {
    // The recorded requests count from here, so the exact list below also shows that the refused
    // tab 2 sent nothing.
    t.mark();
    // The event's value is 16 bits, low byte first: {2, 0} is 2. The check accepts both a window
    // that was never built and one built but left hidden.
    post(ClientEvent::ChallengeRankingOpenEvent, {2, 0});
    EXPECT_EQ(pm->GetPanel(PanelType::ChallengeRankingTabMenuPanel) == nullptr ||
                  !pm->GetPanel(PanelType::ChallengeRankingTabMenuPanel)->isVisible(),
              true)
        << "a tab the window does not have";
    post(ClientEvent::ChallengeRankingOpenEvent, {1, 0});
    auto* w = dynamic_cast<ChallengeRankingTabMenuPanel*>(pm->GetPanel(PanelType::ChallengeRankingTabMenuPanel));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(t.h().isShown(w));
    // Message 82 carries the ranking type in one byte and the sub key in two, low byte first: 02
    // is type 2 and 0100 is sub key 1. An answer must match both to be taken.
    EXPECT_EQ(t.requests(), Lines({"82 020100"}));
    ASSERT_NE(w->List(), nullptr);
    // Before its own answer the list holds kRowCount filled rows. Each answer posted here has a
    // single row, so taking one by mistake would drop the count to 1. These two have the right sub
    // key but the wrong type; the next has the right type but the wrong sub key.
    for (int8_t type : {1, 10}) {
        post(GameMessage::GetRankingListRes, ranking_bodies::rankingList(type, 1));
        EXPECT_EQ(w->List()->Rows().Filled(), RankingListPanel::kRowCount) << int(type);
    }
    post(GameMessage::GetRankingListRes, ranking_bodies::rankingList(2, 2));
    EXPECT_EQ(w->List()->Rows().Filled(), RankingListPanel::kRowCount) << "another challenge kind";
    post(GameMessage::GetRankingListRes, ranking_bodies::rankingList(2, 1));
    EXPECT_EQ(w->List()->Rows().Filled(), 1u);

    // Without a new mark the first request would still be in the list and the check for none would
    // fail.
    t.mark();
    post(ClientEvent::ChallengeRankingOpenEvent, {1, 0});
    EXPECT_TRUE(t.requests().empty()) << "within 600 s the list does not ask again";
}

TEST_F(Windows, TheBossWindowAsksOnEachNewWindowAndNotWhileShown) {
    t.mark();
    // This event is posted without a value. The request still names type 10 (0a) and sub key 0.
    post(ClientEvent::BossChallengeRankingOpenEvent, {});
    auto* w = dynamic_cast<BossChallengeRankingTabMenuPanel*>(pm->GetPanel(PanelType::BossChallengeRankingTabMenuPanel));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(t.h().isShown(w));
    EXPECT_EQ(t.requests(), Lines({"82 0a0000"}));
    auto* tab = eng::test::FindNode<eng::ui::Button>(w, "tab0");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isEnabled()) << "the only tab is always selected";

    // There is no new mark, so the count covers both events: one request in all means the second
    // event sent none.
    post(ClientEvent::BossChallengeRankingOpenEvent, {});
    EXPECT_EQ(t.requests().size(), 1u);

    post(GameMessage::GetRankingListRes, ranking_bodies::rankingList(10, 0));
    EXPECT_EQ(w->List()->Rows().Filled(), 1u);

    // The window must be hidden and a frame run before the next event, or that event would find it
    // still shown and ask nothing. The pointer w belongs to the old window and is not used past
    // this point.
    pm->HidePanel(PanelType::BossChallengeRankingTabMenuPanel);
    t.frame();
    post(ClientEvent::BossChallengeRankingOpenEvent, {});
    EXPECT_EQ(t.requests(), Lines({"82 0a0000", "82 0a0000"})) << "a new window has a new list";
}

TEST_F(Windows, TheRaidEventPointsTheListAndAVisibleWindowAsksNothingNew) {
    // An answer with no ranked players: only byte 2, the league group, is set. The last attacker's
    // row is blank too, yet it still counts as filled, which with the group header gives 2.
    std::vector<uint8_t> raidAnswer(1749, 0);
    raidAnswer[2] = 1;
    t.mark();
    post(GameMessage::GetRaidRankingListRes, raidAnswer);
    auto* w = dynamic_cast<RaidRankingTabMenuPanel*>(pm->GetPanel(PanelType::RaidRankingTabMenuPanel));
    ASSERT_NE(w, nullptr) << "an answer builds the window";
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->List()->Rows().Filled(), 2u) << "the group header and the last attacker";
    EXPECT_TRUE(t.requests().empty());

    // Showing the hidden window sends the request, with the event's value as the sub key: 3
    // becomes 0300.
    post(ClientEvent::RaidRankingOpenEvent, {3, 0});
    EXPECT_TRUE(t.h().isShown(w));
    EXPECT_EQ(t.requests(), Lines({"268 0300"}));
    post(ClientEvent::RaidRankingOpenEvent, {4, 0});
    EXPECT_EQ(w->List()->GetSubKey(), 4);
    EXPECT_EQ(t.requests().size(), 1u) << "re-pointed without a request";
}

TEST_F(Windows, TheRaidTabOnlyClicksAndIsNeverDisabled) {
    post(ClientEvent::RaidRankingOpenEvent, {3, 0});
    auto* w = dynamic_cast<RaidRankingTabMenuPanel*>(pm->GetPanel(PanelType::RaidRankingTabMenuPanel));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.h().isShown(w));
    auto* tab = eng::test::FindNode<eng::ui::Button>(w, "tab0");
    ASSERT_NE(tab, nullptr);
    // Calling front() on an empty container is undefined, so this has to stop the test first.
    ASSERT_FALSE(tab->children().empty());
    auto* caption = dynamic_cast<eng::Label*>(tab->children().front());
    ASSERT_NE(caption, nullptr);
    // Run before and after the tap, so a tab that changes its picture, caption colour or enabled
    // state when touched is caught.
    auto looksUnselected = [&](const char* when) {
        EXPECT_TRUE(tab->isEnabled()) << when;
        EXPECT_EQ(tab->shownImage(), "tap_off.png") << when;
        EXPECT_EQ(caption->textColor(), eng::Color4B::WHITE) << when;
    };
    looksUnselected("shown");
    // Leaves out the sounds and the request of the opening, so the tap must account for exactly
    // one sound and no request.
    t.mark();
    ASSERT_TRUE(t.h().tap(tab));
    t.frame();
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_TRUE(t.requests().empty()) << "the list is not shown anew";
    looksUnselected("after a tap");
    EXPECT_TRUE(t.h().isShown(w->List()));
}

// The tabs' sizes, places and captions by text language, in the main window
// and the boss window; a size of 0 is the picture's own.
TEST_F(Windows, TabsTakeTheLookOfTheTextLanguage) {
    struct Case {
        PanelType slot;
        int32_t language;
        // captionX is a fraction of the tab's own width: at a width of 133, 0.485 puts the caption
        // at about 64.5.
        float width, x, captionX;  // x as a fraction of the strip's width
    } cases[] = {
        {PanelType::RankingTabMenuPanel, TEXT_LANGUAGE_ENGLISH, 133, 0.126f, 0.485f},
        {PanelType::RankingTabMenuPanel, TEXT_LANGUAGE_THAI, 133, 0.126f, 0.485f},
        {PanelType::RankingTabMenuPanel, TEXT_LANGUAGE_KOREAN, 0, 0.126f, 0.485f},
        {PanelType::BossChallengeRankingTabMenuPanel, TEXT_LANGUAGE_JAPANESE, 180, 0.17f, 0.485f},
        {PanelType::BossChallengeRankingTabMenuPanel, TEXT_LANGUAGE_CHINESE, 0, 0.126f, 0.5f},
        {PanelType::BossChallengeRankingTabMenuPanel, TEXT_LANGUAGE_KOREAN, 0, 0.126f, 0.485f},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.slot)) + " in " + std::to_string(c.language));
        // The language is set before the slot is built, because the look is read right after
        // InitSlot with no frame between.
        textLanguage.Set(c.language);
        ASSERT_NE(pm->InitSlot(c.slot, nullptr), nullptr);
        auto* tab = dynamic_cast<eng::ui::Button*>(eng::test::FindNode(pm->GetPanel(c.slot), "tab0"));
        ASSERT_NE(tab, nullptr);
        const eng::Node* strip = tab->parent();
        EXPECT_NEAR(tab->position().x / strip->contentSize().width, c.x, 1e-3);
        // A width of 0 is only bounded, not matched: the picture must be narrower than 133, the
        // smallest width set in the table.
        if (c.width > 0) EXPECT_FLOAT_EQ(tab->contentSize().width, c.width);
        else EXPECT_LT(tab->contentSize().width, 133) << "the picture's own size";
        ASSERT_FALSE(tab->children().empty());
        const eng::Node* caption = tab->children().front();
        EXPECT_NEAR(caption->position().x / tab->contentSize().width, c.captionX, 1e-3);
        // The caption's height is the same fraction in every case, so it has no column in the
        // table.
        EXPECT_NEAR(caption->position().y / tab->contentSize().height, 0.37f, 1e-3);
        // Several cases share a slot. Hiding it and running a frame lets the next case build its
        // window anew in its own language.
        pm->HidePanel(c.slot);
        t.frame();
    }
}

// The guild member popup's list keeps its scroll bar shown.
TEST_F(Windows, TheGuildMemberListShowsItsScrollBarAlways) {
    ASSERT_NE(pm->InitSlot(PanelType::SimpleGuildMemberListPanel, nullptr), nullptr);
    auto* list = dynamic_cast<eng::ui::ListView*>(eng::test::FindNode(pm->GetPanel(PanelType::SimpleGuildMemberListPanel), "list"));
    ASSERT_NE(list, nullptr);
    const eng::ui::ScrollBarLook& bar = list->scrollBar();
    EXPECT_TRUE(bar.enabled);
    // Being enabled is not enough for a bar that stays in view: auto-hide must be off as well, and
    // an opacity of 255 is fully opaque.
    EXPECT_FALSE(bar.autoHide);
    EXPECT_EQ(bar.opacity, 255);
    EXPECT_FLOAT_EQ(bar.width, 7);
    EXPECT_EQ(bar.colour, eng::Color3B(245, 239, 223));
}

}  // namespace ranking_windows_test
