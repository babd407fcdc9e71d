// The party's dialogs: the invite dialog's checks in their order and the
// bytes it sends, the name the user action menu hands it; the received
// invitations answered in turn on the virtual clock (accept, refuse, time
// out), no dialog without a party or an invitation, and both at the peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/PartyInvitationPanels.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/TextField.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace {

using Lines = std::vector<std::string>;
using eng::test::PanelTest;

// This builds the expected request in the form t.requests() gives: the message number, one byte
// for the length, then the name in a field of 25 bytes. For "Ally" the length is 4 and the field
// is still 25 bytes long.
std::string inviteBytes(const std::string& name) {
    return "482 " + rowkit::h8(int64_t(name.size())) + rowkit::textField(name, 25);
}
// An answer names the inviter by a 64-bit number, followed by one byte: 1 accepts and 0 refuses.
std::string answerBytes(int64_t inviter, int accept) { return "486 " + rowkit::h64(inviter) + rowkit::h8(accept); }

void openInvite(PanelManager&) { ShowInvitePartyMemberPanel(); }

TEST(InviteParty, EachCheckInItsOrderAndTheBytesOfWhatIsSent) {
    // 24 characters are the most that leave one byte free in the 25-byte field.
    const std::string longest(24, 'n');
    // Each case gives the state before the tap on confirm and the three things to see after it:
    // the request, the message and what is left in the field.
    struct Case {
        const char* what;
        std::string typed;
        int partySize;
        Lines sent;
        const char* said;  // "" none
        std::string left;  // in the field afterwards
    };
    const std::vector<Case> cases = {
        {"nothing typed", "", 1, {}, "", ""},
        {"the player's own name", "Hero", 1, {}, "ERROR_PARTY_CANNOT_INVITE_YOURSELF", ""},
        {"a blocked name", "Griefer", 1, {}, "ERROR_PARTY_CANNOT_INVITE_BLOCKING_USER", ""},
        {"another case is another name", "hero", 1, {inviteBytes("hero")}, "", ""},
        {"a full party keeps the name", "Friend", 3, {}, "", "Friend"},
        {"the longest name the field holds", longest, 2, {inviteBytes(longest)}, "", ""},
        {"a name past the field is refused, not cut", std::string(258, 'x'), 1, {}, "SYSTEM_MSG_USER_NOT_FOUND", ""},
    };
    // Every case opens a new dialog in a new world, so no typed name, block entry or message
    // carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelTest<InvitePartyMemberPanel> t(PanelType::InvitePartyMemberPanel, &openInvite);
        ASSERT_TRUE(t.ready()) << t.error();
        // The block list and the party size are set after the dialog has opened, so its checks
        // have to read them at the tap and not at the opening.
        GameManager::GetInstance()->GetStoredData()->AddChattingBlockUserList(7, "Griefer");
        dialog_world::SetPartySize(c.partySize);
        if (!c.typed.empty()) {
            ASSERT_TRUE(dialog_test::TypeInto(t, "name", c.typed));
        }
        // Even the 258 characters arrive whole. The length is judged only on confirm, which is why
        // that name can be refused and not silently cut to some other player's name.
        EXPECT_EQ(t.panel()->InviteeName(), c.typed) << "the whole typed text, no limit on the field";
        // From here on requests() holds only what is sent after this point, so the traffic of the
        // login does not count.
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        t.frame(5);
        EXPECT_EQ(t.requests(), c.sent);
        // All three messages are checked in each case, so a wrong one fails too, and with "" none
        // of them may appear. One side is turned into a std::string so that the characters are
        // compared and not the pointers.
        for (const char* alias : {"ERROR_PARTY_CANNOT_INVITE_YOURSELF", "ERROR_PARTY_CANNOT_INVITE_BLOCKING_USER",
                                  "SYSTEM_MSG_USER_NOT_FOUND"})
            EXPECT_EQ(dialog_test::Said(t.h(), alias), std::string(alias) == c.said) << alias;
        ASSERT_NE(t.panel(), nullptr) << "the dialog stays open after every check";
        // Only the full party leaves the name in place, so it can be sent again later. After the
        // other checks and after sending, the field is empty.
        EXPECT_EQ(t.panel()->InviteeName(), c.left);
        EXPECT_EQ(t.node<eng::ui::TextField>("name")->text(), c.left);
    }
}

TEST(InviteParty, TheActionMenuHandsItTheNameAndTheAnswerClosesIt) {
    // The peer waits for one invite request with any content and then answers it, so the answer
    // cannot arrive before the tap.
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.afterLists = "expect " + std::to_string(GameMessage::InviteBattleGroupReq) + " any\nsend " +
                        std::to_string(GameMessage::InviteBattleGroupRes) + "\n";
    PanelTest<InvitePartyMemberPanel> t(
        PanelType::InvitePartyMemberPanel,
        [](PanelManager& pm) {
            PacketBuilder menu(ClientEvent::UserActionMenuEvent);
            menu.i8(3).i8(4).text("Ally", 25);  // the action, the length, the 25-byte field
            // ProcessPacket takes an address, so the packet is a named local that lives through
            // the call.
            const PacketBase event = menu.packet();
            pm.ProcessPacket(&event);
        },
        player);
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.node<eng::ui::TextField>("name")->text(), "Ally");
    // Two members are below the three that make the party full, so the request goes out.
    dialog_world::SetPartySize(2);
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    // The peer answers the invitation: the dialog goes.
    EXPECT_TRUE(t.world().until([&] { return t.requests() == Lines{inviteBytes("Ally")}; }, 30));
    EXPECT_TRUE(t.world().until([&] { return t.panel() == nullptr; }, 120)) << "InviteBattleGroupRes closes 103";
}

// The received invitations on the logged-in world, opened as the lobby's
// HUD opens them.
struct ReceiveParty : ::testing::Test {
    // The two texts are set to short patterns with %s and %d, so the tests can compare whole
    // lines. Three invitations, from 7001, 7002 and 7003, are queued before the opening, because
    // the opener shows nothing when the queue is empty.
    PanelTest<ReceivePartyInvitationPanel> t{PanelType::ReceivePartyInvitationPanel, [](PanelManager&) {
        TextManager::GetInstance()->Add({"TEXT_PARTY_ALARM", "%s asks you to join"});
        TextManager::GetInstance()->Add({"TEXT_PARTY_ALARM_AUTO_DENY_DESC", "refused in %d s"});
        for (int i = 1; i <= 3; ++i) dialog_world::QueueInvitation(7000 + i, "Inviter" + std::to_string(i));
        ShowReceivePartyInvitationPanel();
    }};
    // The check stands here because ASSERT_TRUE cannot be used in a constructor. When it fails in
    // SetUp, the test body is not run.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // The invitation answers sent since the last mark.
    std::vector<std::string> answers() {
        std::vector<std::string> out;
        for (const std::string& r : t.requests())
            if (r.rfind("486 ", 0) == 0) out.push_back(r);
        return out;
    }
    std::string inviterText() { return t.node<eng::Label>("inviter")->text(); }
    std::string leftText() { return t.node<eng::Label>("autoRefuse")->text(); }
};

TEST_F(ReceiveParty, EachInvitationCountsDownFromTenIsRefusedAfterZeroAndTheNextShows) {
    ReceivePartyInvitationPanel* d = t.panel();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->InviterUserNo(), 7001);
    EXPECT_EQ(inviterText(), "Inviter1 asks you to join");
    EXPECT_EQ(leftText(), "refused in 10 s");
    // Showing an invitation removes it from the queue, so 3 queued leaves 2. The one on show is
    // then known only to the dialog.
    EXPECT_EQ(dialog_world::Party()->GetInvitationCount(), 2) << "the shown one is taken off the queue";
    const float frame = t.h().dt();
    int frames = 0;
    // The count is measured in frames of the fixture's own step, and the limit of 2000 ends the
    // loop if the seconds never go down.
    while (d->SecondsLeft() > 0 && frames < 2000) {
        EXPECT_TRUE(answers().empty()) << "nothing before the count ends, frame " << frames;
        t.frame();
        ++frames;
    }
    // The frames times their length must come to 10 seconds within 0.1, which ties the shown
    // seconds to the virtual clock and not to a number of frames.
    EXPECT_NEAR(frames * frame, 10.0f, 0.1f);
    EXPECT_TRUE(answers().empty()) << "0 is shown for a frame first";
    EXPECT_EQ(leftText(), "refused in 0 s");
    // The refusal waits until the 0 has been on show. Two frames cover the sending and the change
    // to the next invitation, which starts again from a full 10.
    t.frame(2);
    EXPECT_EQ(answers(), Lines{answerBytes(7001, 0)});
    ASSERT_EQ(t.panel(), d) << "the same dialog shows the next";
    EXPECT_EQ(d->InviterUserNo(), 7002);
    EXPECT_EQ(d->SecondsLeft(), 10);
    EXPECT_EQ(inviterText(), "Inviter2 asks you to join");
    EXPECT_EQ(leftText(), "refused in 10 s");
}

TEST_F(ReceiveParty, RefusingAnswersEachInTurnAndTheLastClosesTheDialog) {
    // The mark is set again in every round, so each comparison sees one answer, and an answer
    // given to the wrong inviter or sent twice fails.
    for (int64_t inviter : {7001, 7002, 7003}) {
        ASSERT_NE(t.panel(), nullptr);
        EXPECT_EQ(t.panel()->InviterUserNo(), inviter);
        t.mark();
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(answers(), Lines{answerBytes(inviter, 0)});
    }
    t.frame();
    EXPECT_EQ(t.panel(), nullptr);
    // Three invitations were shown but the dialog took one step of the Z order, so closing it must
    // bring the order back to its start exactly.
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), PanelManager::kInitialZOrder) << "the step given back";
}

TEST_F(ReceiveParty, AcceptingAnswersTheShownOneAndDropsTheOthersUnanswered) {
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    // The dialog is left to run on after the accept, so a late refusal for 7002 or 7003 would turn
    // up in the answers. They are dropped from the queue and get none.
    t.frame(700);
    EXPECT_EQ(answers(), Lines{answerBytes(7001, 1)});
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(dialog_world::Party()->GetInvitationCount(), 0);
}

TEST_F(ReceiveParty, ALongFrameCountsItsWholeSecondsAndTheFractionIsKept) {
    ReceivePartyInvitationPanel* d = t.panel();
    // UpdateUi is called directly with chosen times. Of 2.5 seconds, 2 are counted and 0.5 is
    // kept, so 10 becomes 8; the next 0.5 completes a second and gives 7.
    d->UpdateUi(2.5f);
    EXPECT_EQ(d->SecondsLeft(), 8);
    d->UpdateUi(0.5f);
    EXPECT_EQ(d->SecondsLeft(), 7);
    d->UpdateUi(-3.0f);
    EXPECT_EQ(d->SecondsLeft(), 7) << "a negative frame counts nothing";
}

TEST(ReceivePartyOpener, NoDialogWithoutAnInvitationAndOneLine) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    const size_t before = eng::test::logCount("ERROR,no party invitation waiting", eng::test::Match::Part);
    ShowReceivePartyInvitationPanel();
    w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ReceivePartyInvitationPanel), nullptr);
    EXPECT_EQ(eng::test::logCount("ERROR,no party invitation waiting", eng::test::Match::Part), before + 1);
    // Opened by its slot with nothing queued: it closes again, answering nobody.
    const size_t sent = w.sent("game").size();
    // This way in does not pass the opener's check, so the dialog itself has to cope with an empty
    // queue. It closes and gives back its Z step.
    PanelManager::GetInstance()->ShowSlot(PanelType::ReceivePartyInvitationPanel);
    w.frame();
    w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ReceivePartyInvitationPanel), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), PanelManager::kInitialZOrder);
    // The frames after the closing leave room for a forgotten countdown to send an answer. Only
    // requests sent since the count taken above are looked at.
    for (int i = 0; i < 700; ++i) w.frame();
    for (const std::string& r : eng::test::SentRequests(w, "game", sent)) EXPECT_NE(r.substr(0, 4), "486 ") << r;
    // One queued by the server's notification: the lobby's HUD opens it.
    PacketBuilder body(GameMessage::InviteBattleGroupNotify);
    body.i64(7100).i8(4).text("Pals", 25);
    const PacketBase notify = body.packet();
    // The order matters: the world takes the notification first and queues the invitation, then
    // the HUD is handed the same packet and opens the dialog. The other way round the queue would
    // still be empty at the opening.
    World::GetInstance()->ProcessPacket(&notify);
    PanelManager::GetInstance()->HandOn(notify, panel_steps::Road::Hud, false, false);
    w.frame();
    auto* d = dynamic_cast<ReceivePartyInvitationPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::ReceivePartyInvitationPanel));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->InviterUserNo(), 7100);
    EXPECT_EQ(d->InviterName(), "Pals");
}

}  // namespace
