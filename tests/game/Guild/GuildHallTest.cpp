// The guild hall (slot 9) on the world scene of a logged-in player: the
// action lists and the leave button by standing, the page each state shows,
// the creation level check, back, the leave confirmation, the messages it
// hands on to its pages and those that close it (353, 360, 366) inside the
// manager's hand-over with the guild window open too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/GuildInfoPanel.h"
#include "Classes/Guild/GuildInvitationListPanel.h"
#include "Classes/Guild/GuildLeaderPanel.h"
#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Guild/GuildMemberManagementPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Guild/GuildHallBodies.h"
#include "tests/game/Guild/GuildWindowBodies.h"
#include "tests/support/PanelTest.h"

namespace guild_hall_test {

namespace hb = guild_hall_bodies;
namespace gb = guild_window_bodies;
using eng::test::PanelTest;
using Lines = std::vector<std::string>;
using S = hb::Standing;
using G = GuildPanel;

// The hall on a fresh world for one standing. The setup runs before the panel is looked up, and
// the helpers below read the state from the panel's named nodes and accessors.
struct Hall : PanelTest<GuildPanel> {
    explicit Hall(S standing)
        : PanelTest(PanelType::GuildPanel, [standing](PanelManager&) {
              hb::LoadEmblems(7);
              // The standing goes in before the hall opens because the hall chooses its actions
              // when it is built; a later change needs updateActionList or a message to show.
              hb::SetStanding(standing);
              ShowGuildPanel();
          }) {}
    GuildPanel* hall() const { return panel(); }
    PanelManager* pm() const { return PanelManager::GetInstance(); }
    // The actions the hall holds, whether or not their buttons are visible. shownLabels gives what
    // is on screen, and the two differ while a page is open.
    std::vector<int32_t> actions() const {
        std::vector<int32_t> out;
        for (int i = 0; i < hall()->actionCount(); ++i) out.push_back(hall()->actionType(i));
        return out;
    }
    // The action buttons on screen, top first.
    std::vector<std::string> shownLabels() const {
        std::vector<std::string> out;
        for (int i = 0; i < G::kButtons; ++i) {
            eng::Node* b = hall()->Named("action" + std::to_string(i));
            // A visible button must have a label of the same number, since the label is read
            // without a check. Hidden buttons are skipped, so the result can be shorter than
            // kButtons.
            if (b && b->isVisible()) out.push_back(hall()->Named<eng::Label>("actionLabel" + std::to_string(i))->text());
        }
        return out;
    }
    bool leaveShown() const { return hall()->Named("leave")->isVisible(); }
    // The page shown, "" none, "several" more than one.
    std::string shownPage() const {
        // Pages that do not exist come back as null and are skipped below, so this can be asked in
        // any standing.
        const std::pair<const char*, PanelBase*> pages[] = {
            {"form", hall()->managementPanel()},   {"finder", hall()->admissionPanel()},
            {"invitations", hall()->invitationPanel()}, {"leader", hall()->leaderPanel()},
            {"info", hall()->infoPanel()}};
        std::string out;
        // The first visible page gives its name and a further one turns the result into "several",
        // so a comparison with one name also proves that no second page is open.
        for (const auto& [name, page] : pages)
            if (page && page->isVisible()) out = out.empty() ? name : "several";
        return out;
    }
    void hear(const PacketBuilder& b) { gb::deliver(b); }
};

std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// A fresh hall for each standing, compared with the full row: the actions, the texts on the
// buttons, the leave button, the info page and the marks. The leader gets no leave button, while
// the plain member does.
TEST(GuildHall, ActionListsLeaveButtonAndInfoByStanding) {
    struct Case {
        S standing;
        std::vector<int32_t> actions;
        Lines labels;
        bool leave, info;
    };
    const Case cases[] = {
        {S::NoGuild, {G::ACTION_CREATE_GUILD, G::ACTION_APPLY_GUILD, G::ACTION_ADMISSION_WAITING},
         {"ACTION_CREATE_GUILD", "ACTION_APPLY_GUILD", "ACTION_ADMISSION_WAITING"}, false, false},
        {S::Leader, {G::ACTION_GUILD_LEADER, G::ACTION_GUILD_NOTICE, G::ACTION_GUILD_MEMBER},
         {"ACTION_GUILD_LEADER", "ACTION_GUILD_NOTICE", "ACTION_GUILD_MEMBER"}, false, true},
        {S::Member, {G::ACTION_GUILD_NOTICE, G::ACTION_APPLY_GUILD, G::ACTION_GUILD_MEMBER},
         {"ACTION_GUILD_NOTICE", "ACTION_APPLY_GUILD", "ACTION_GUILD_MEMBER"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.standing));
        Hall t(c.standing);
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
        EXPECT_EQ(t.actions(), c.actions);
        Lines labels;
        // The labels column holds text aliases that match the action names; they are turned into
        // the shown text here.
        for (const std::string& key : c.labels) labels.push_back(text(key.c_str()));
        EXPECT_EQ(t.shownLabels(), labels) << "three buttons, the other three hidden";
        EXPECT_EQ(t.leaveShown(), c.leave);
        EXPECT_EQ(t.shownPage(), c.info ? "info" : "");
        EXPECT_TRUE(t.hall()->talkBox()->isVisible());
        EXPECT_TRUE(t.hall()->isSwallowingTouches());
        // The invitations button's mark follows badge 28, every frame.
        World::GetInstance()->AddNotification(NOTIFICATION_GUILD_INVITATION);
        // The marks are refreshed by the frame, so one has to pass after each change of the badge.
        t.frame();
        // Of the three lists only the one without a guild has the invitations action, at place 2.
        // For the leader and the member all three marks must therefore stay hidden although the
        // badge is set.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.hall()->Named("mark" + std::to_string(i))->isVisible(),
                      c.actions[size_t(i)] == G::ACTION_ADMISSION_WAITING)
                << i;
        World::GetInstance()->ClearNotification(NOTIFICATION_GUILD_INVITATION);
        t.frame();
        EXPECT_FALSE(t.hall()->Named("mark2")->isVisible());
    }
}

// The mark belongs to the invitations button, not to its place: once the
// player has a guild the third button is the members button, unmarked.
TEST(GuildHall, TheInvitationMarkGoesWithTheInvitationsButton) {
    Hall t(S::NoGuild);
    ASSERT_TRUE(t.ready()) << t.error();
    World::GetInstance()->AddNotification(NOTIFICATION_GUILD_INVITATION);
    t.frame();
    ASSERT_TRUE(t.hall()->Named("mark2")->isVisible());
    // Changes the standing under an open hall. The next line makes the hall choose its actions
    // again, which puts the members button at place 2 while the badge is still set.
    hb::SetStanding(S::Member);
    t.hall()->updateActionList();
    t.frame();
    // The place now has another action and its button is still visible, so a hidden mark can only
    // come from the action and not from a hidden button.
    EXPECT_EQ(t.hall()->actionType(2), G::ACTION_GUILD_MEMBER);
    EXPECT_TRUE(t.hall()->Named("action2")->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.hall()->Named("mark" + std::to_string(i))->isVisible()) << i;
    World::GetInstance()->ClearNotification(NOTIFICATION_GUILD_INVITATION);
}

// Walks from the list to a page and back. While a page is open the action buttons, the talk box
// and the leave button are all gone; back must restore the list as it was, without closing the
// hall.
TEST(GuildHall, EachStateShowsItsPageAndBackReturnsToTheList) {
    struct Case {
        S standing;
        int place;  // the button pressed
        int32_t state;
        const char* page;
        bool leave;
    };
    // The finder appears twice because its button stands at place 1 both without a guild and for a
    // member.
    const Case cases[] = {
        {S::NoGuild, 0, G::ACTION_CREATE_GUILD, "form", false},
        {S::NoGuild, 1, G::ACTION_APPLY_GUILD, "finder", false},
        {S::NoGuild, 2, G::ACTION_ADMISSION_WAITING, "invitations", false},
        {S::Leader, 0, G::ACTION_GUILD_LEADER, "leader", false},
        {S::Member, 1, G::ACTION_APPLY_GUILD, "finder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Hall t(c.standing);
        ASSERT_TRUE(t.ready()) << t.error();
        // Remembered because it differs by standing: for the member it is true here, false while
        // the finder is open and true again after back.
        const bool leaveBefore = t.leaveShown();
        // Sounds are compared from this point on, so those of opening the hall do not count.
        t.mark();
        ASSERT_TRUE(t.tap("action" + std::to_string(c.place)));
        EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
        EXPECT_EQ(t.hall()->actionState(), c.state);
        EXPECT_EQ(t.shownPage(), c.page);
        EXPECT_TRUE(t.shownLabels().empty());
        EXPECT_FALSE(t.hall()->talkBox()->isVisible());
        EXPECT_EQ(t.leaveShown(), c.leave);
        GameController::GetInstance()->HideResponseWaiting();  // the finder asked for its list
        ASSERT_TRUE(t.tap("back"));
        EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
        EXPECT_EQ(t.shownLabels().size(), 3u);
        EXPECT_EQ(t.leaveShown(), leaveBefore);
        // The same button closes the hall when pressed on the list, so this tells the two cases
        // apart.
        EXPECT_NE(t.pm()->GetPanel(PanelType::GuildPanel), nullptr) << "back from a page keeps the hall";
    }
}

// These two actions open windows of their own instead of a page inside the hall. The state must
// not change: the three buttons and the info page stay under the window.
TEST(GuildHall, NoticeAndMembersOpenTheirWindowsAndTheListStays) {
    struct Case {
        int place;
        PanelType window;
    };
    // Places in the leader's list: 1 is the notice and 2 the members.
    for (const Case& c : {Case{1, PanelType::ShowGuildNoticePanel}, Case{2, PanelType::GuildTabMenuPanel}}) {
        SCOPED_TRACE(c.place);
        Hall t(S::Leader);
        ASSERT_TRUE(t.ready()) << t.error();
        t.hall()->TouchAction(c.place);
        t.frame();
        EXPECT_NE(t.pm()->GetPanel(c.window), nullptr);
        EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
        EXPECT_EQ(t.shownLabels().size(), 3u);
        EXPECT_EQ(t.shownPage(), "info");
    }
}

TEST(GuildHall, FoundingNeedsTheCreationLevel) {
    // The fixture's player is of content level 40, shown as 31.
    for (int limit : {41, 40}) {
        SCOPED_TRACE(limit);
        Hall t(S::NoGuild);
        ASSERT_TRUE(t.ready()) << t.error();
        // Set after the hall was built, so the limit has to be read when the button is touched. At
        // 41 the level 40 player is refused, at 40 he is let in: reaching the limit is enough.
        eng::test::SetRules({{"guild_creation_level_limit", std::to_string(limit)}});
        t.hall()->TouchAction(0);
        // The refusal names the limit. It is compared in the pass with 41 alone, which is why the
        // number is fixed.
        const std::string refusal = TextFormat::Format(text("GUILD_CREATION_LIMIT_CONDITOIN"), 41);
        if (limit == 41) {
            EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
            EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(refusal));
        } else {
            EXPECT_EQ(t.hall()->actionState(), G::ACTION_CREATE_GUILD);
            EXPECT_EQ(t.shownPage(), "form");
        }
    }
}

// Two ways out of the list. Leave opens a confirmation and changes nothing yet; back closes the
// hall together with the notice window that was opened over it.
TEST(GuildHall, BackOnTheListClosesTheNoticeAndTheHallAndLeaveAsksFirst) {
    Hall t(S::Member);
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("leave"));
    auto* ask = dynamic_cast<ConfirmActionPanel*>(t.pm()->GetPanel(PanelType::ConfirmActionPanel));
    ASSERT_NE(ask, nullptr);
    // The kind tells the shared confirmation panel which question it asks; 21 is the one for
    // leaving.
    EXPECT_EQ(ask->Kind(), 21);
    // Closed without an answer, so the player is still a member for the second half.
    t.pm()->HidePanel(PanelType::ConfirmActionPanel);
    t.frame();
    ShowGuildNotice();
    t.frame();
    ASSERT_NE(t.pm()->GetPanel(PanelType::ShowGuildNoticePanel), nullptr);
    t.hall()->TouchBack();
    // Both are gone from the manager right after the touch, before another frame has run.
    EXPECT_EQ(t.pm()->GetPanel(PanelType::GuildPanel), nullptr);
    EXPECT_EQ(t.pm()->GetPanel(PanelType::ShowGuildNoticePanel), nullptr);
    // Closed panels are let go at the end of a frame; this one runs while the fixture still
    // stands.
    t.frame();
}

// One hall taken through several messages in turn. The order matters: the player starts without a
// guild, founds one, then acts as its leader, and each step begins from the state the last one
// left.
TEST(GuildHall, MessagesReachThePagesShownOrNot) {
    Hall t(S::NoGuild);
    ASSERT_TRUE(t.ready()) << t.error();
    // The finder is hidden; its rows fill all the same.
    t.hear(hb::recommendations(4, hb::guilds(3)));
    // Three guilds recommended, three rows. The search answer after it replaces them instead of
    // adding to them, which leaves one.
    EXPECT_EQ(t.hall()->admissionPanel()->ListRows().Filled(), 3u);
    t.hear(hb::searchAnswer(hb::guilds(1)[0]));
    EXPECT_EQ(t.hall()->admissionPanel()->ListRows().Filled(), 1u);
    // The picker's event reaches the creation form.
    t.hall()->TouchAction(0);
    GuildManagementPanel* form = t.hall()->managementPanel();
    // Opens the picker, whose cells are numbered from 0: cell5 is the sixth and gives emblem 6.
    // The choice travels as an event through the hall to the form.
    form->ChangeEmblem();
    ASSERT_TRUE(t.tap("cell5"));
    ASSERT_TRUE(t.tap("apply"));
    EXPECT_EQ(form->Emblem(), 6);
    // Founded: the list again, for the standing the model now holds.
    hb::SetStanding(S::Leader);
    // The answer comes after the standing was set, as the hall reads the model on hearing it. In
    // the other order it would build the list of a player without a guild.
    t.hear(PacketBuilder(GameMessage::CreateGuildRes).i64(4242));
    EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
    EXPECT_EQ(t.actions(), std::vector<int32_t>({G::ACTION_GUILD_LEADER, G::ACTION_GUILD_NOTICE, G::ACTION_GUILD_MEMBER}));
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(text("GUILD_CREATION_COMPLITED")));
    EXPECT_EQ(t.shownPage(), "info");
    // The leader room hides after a settings update, the hall back on its list.
    t.hall()->TouchAction(0);
    // The page must really be open first, or the check below that the update hides it would prove
    // nothing.
    EXPECT_EQ(t.shownPage(), "leader");
    t.hear(PacketBuilder(GameMessage::UpdateGuildInfoRes));
    EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
    EXPECT_FALSE(t.hall()->leaderPanel()->isVisible());
    // A grade given to another member only tells.
    t.hear(PacketBuilder(GameMessage::ChangeGuildMemberGradeRes).i8(2));
    // Grade 2 leaves the hall open and shows a message. The same answer with grade 1 hands over
    // the leadership and closes the hall, which a later test covers.
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(text("CHANGE_GUILD_MEMBER_GRADE_COMPLETED")));
    EXPECT_NE(t.pm()->GetPanel(PanelType::GuildPanel), nullptr);
}

// The leader room lives on while the hall is open: back hides it, and the pointer taken here is
// still used after it is shown again.
TEST(GuildHall, TheLeaderRoomKeepsItsTabAndTheSelectedTabTakesNoTouch) {
    Hall t(S::Leader);
    ASSERT_TRUE(t.ready()) << t.error();
    t.hall()->TouchAction(0);
    GuildLeaderPanel* room = t.hall()->leaderPanel();
    EXPECT_EQ(room->CurrentTab(), GuildLeaderPanel::kLeaderRoom);
    EXPECT_TRUE(room->Settings()->isVisible());
    // The settings tab is the same kind of form as the one for founding, here in the mode that
    // changes an existing guild.
    EXPECT_EQ(room->Settings()->GetMode(), GuildManagementPanel::kModify);
    // The selected tab is disabled, so touching it again cannot switch to the page already shown;
    // tabOn0 is the mark for the selected state.
    EXPECT_FALSE(room->Named<eng::ui::Widget>("tab0")->isEnabled());
    EXPECT_TRUE(room->Named("tabOn0")->isVisible());
    ASSERT_TRUE(t.tap("tab1"));
    EXPECT_EQ(room->CurrentTab(), GuildLeaderPanel::kManagementMember);
    EXPECT_FALSE(room->Settings()->isVisible());
    ASSERT_TRUE(t.tap("back"));
    t.hall()->TouchAction(0);
    EXPECT_EQ(room->CurrentTab(), GuildLeaderPanel::kManagementMember) << "the last tab again";
    EXPECT_TRUE(room->Members()->isVisible());
}

// The messages that end the hall arrive through the manager's hand-over
// with the guild window open as well; each panel is let go at the frame's
// end, and neither is touched after (the sanitizer build checks it).
TEST(GuildHall, LeavingBanishmentAndHandingOverCloseTheHallInsideTheHandOver) {
    struct Case {
        const char* what;
        PacketBuilder message;
        bool windowCloses;
        const char* toast;
    };
    // All three close the hall, but banishment alone also closes the guild window. The grade
    // answer carries 1, which means that the player has given the leadership away.
    const Case cases[] = {
        {"left", PacketBuilder(GameMessage::LeaveGuildRes), false, nullptr},
        {"banished", PacketBuilder(GameMessage::BanishGuildMemberNotify), true, nullptr},
        {"leadership handed over", std::move(PacketBuilder(GameMessage::ChangeGuildMemberGradeRes).i8(1)), false,
         "DELEGATE_GUILD_COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hall t(S::Leader);
        ASSERT_TRUE(t.ready()) << t.error();
        t.hall()->TouchAction(0);  // the leader room open
        ShowGuildTabMenu();
        t.frame();
        PanelManager* pm = t.pm();
        // These references keep both panels alive after the manager has dropped them, so that
        // their parent can still be asked for below.
        eng::RefPtr<PanelBase> hall(pm->GetPanel(PanelType::GuildPanel));
        eng::RefPtr<PanelBase> window(pm->GetPanel(PanelType::GuildTabMenuPanel));
        ASSERT_TRUE(hall && window);
        PacketBase p = c.message.packet();
        // The world first, then the panels, so that the panels find the models already changed
        // when they handle the message.
        World::GetInstance()->ProcessPacket(&p);
        pm->ProcessPacket(&p);
        // The manager stops knowing the panel while the message is still being handled, but the
        // node leaves its parent only with the next frame. The two checks on either side of the
        // frame cover both halves.
        EXPECT_EQ(pm->GetPanel(PanelType::GuildPanel), nullptr);
        EXPECT_EQ(pm->GetPanel(PanelType::GuildTabMenuPanel) == nullptr, c.windowCloses);
        if (c.toast) {
            EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage(text(c.toast)));
        }
        t.frame();
        EXPECT_EQ(hall->parent(), nullptr) << "freed at the frame's end";
        if (c.windowCloses) {
            EXPECT_EQ(window->parent(), nullptr);
        }
        // Opened again: built anew, on its list.
        ShowGuildPanel();
        t.frame();
        ASSERT_NE(t.hall(), nullptr);
        // The comparison means something because the old hall is still held: its memory cannot
        // have been given to the new one.
        EXPECT_NE(t.hall(), hall.get());
        EXPECT_EQ(t.hall()->actionState(), G::ACTION_LIST);
    }
}

// The to-do link 32 and the random quest's link 20 open the hall, built
// on its list for the player's standing.
TEST(GuildHall, TheToDoAndQuestLinksOpenTheHall) {
    // The two events come from different places but carry their link in the same way, and both
    // have to end in an open hall.
    struct Case {
        uint16_t event;
        int16_t link;
    };
    for (const Case& c : {Case{ClientEvent::TodayWorkGoEvent, 32}, Case{ClientEvent::RandomQuestGoEvent, 20}}) {
        SCOPED_TRACE(c.link);
        Hall t(S::Member);
        ASSERT_TRUE(t.ready()) << t.error();
        // The fixture has opened the hall already. It is closed first, so that what is found
        // afterwards was opened by the link.
        t.pm()->HidePanel(PanelType::GuildPanel);
        t.frame();
        ASSERT_EQ(t.hall(), nullptr);
        // The link's low byte comes first: 32 becomes 20 00 00 00 in hex. One byte is enough for
        // both links used here.
        const uint8_t body[4] = {uint8_t(c.link), 0, 0, 0};
        PacketBase p(0, c.event, body, sizeof body);
        // Goes to the panel manager alone, without the world, unlike the server messages in the
        // test above.
        t.pm()->ProcessPacket(&p);
        t.frame();
        ASSERT_NE(t.hall(), nullptr);
        EXPECT_TRUE(t.hall()->isVisible());
        // The hall built by the link must have the member's list, so the standing was read anew
        // and not left at a default.
        EXPECT_EQ(t.actions(), std::vector<int32_t>({G::ACTION_GUILD_NOTICE, G::ACTION_APPLY_GUILD, G::ACTION_GUILD_MEMBER}));
    }
}

}  // namespace guild_hall_test
