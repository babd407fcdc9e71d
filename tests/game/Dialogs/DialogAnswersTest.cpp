// Which slot each server answer closes: each dialog confirmed on the
// logged-in world, the peer taking its request and answering, then the slot
// closed by a success, or kept for another try by the failures that keep it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/FeatureConfirmPanels.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/PanelTest.h"

namespace {

// Builds two script lines for the peer: it waits for the request with the given fields, then sends
// the answer. The fields are typed, as in "i16:12", and "any" leaves the request's content
// unchecked.
std::string peerAnswers(uint16_t request, const std::string& requestFields, uint16_t answer,
                        const std::string& answerFields) {
    return "expect " + std::to_string(request) + " " + requestFields + "\nsend " + std::to_string(answer) + " " +
           answerFields + "\n";
}

TEST(DialogAnswers, EachAnswerClosesItsSlotOrKeepsItForAnotherTry) {
    namespace G = GameMessage;
    struct Case {
        const char* what;
        PanelType slot;
        // Kept as a function because the dialog can only be opened once the case's world is logged
        // in.
        std::function<void()> open;
        std::vector<const char*> presses;  // before the confirm button
        std::string peer;
        bool closes;
        const char* said;  // "" none
    };
    // A failure does not decide the outcome alone: the refused quest closes its dialog just as the
    // accepted one does, while the refused donation and invitation keep theirs.
    const std::vector<Case> cases = {
        {"quest accepted", PanelType::CheckKingdomQuestAcceptPanel, [] { ShowCheckKingdomQuestAcceptPanel(12); }, {},
         peerAnswers(G::AcceptKingdomQuestReq, "i16:12", G::AcceptKingdomQuestRes, "i16:12"), true, ""},
        {"quest refused", PanelType::CheckKingdomQuestAcceptPanel, [] { ShowCheckKingdomQuestAcceptPanel(12); }, {},
         peerAnswers(G::AcceptKingdomQuestReq, "i16:12", G::AcceptKingdomQuestFail, "i16:1"), true, ""},
        {"pet raised", PanelType::ConfirmPetLevelUpPanel, [] { ShowConfirmPetLevelUpPanel(501, true); }, {},
         peerAnswers(G::UpgradePetReq, "i16:501", G::UpgradePetRes, "i16:501"), true, ""},
        {"donation refused", PanelType::ConfirmTempleDonationPanel, [] { ShowConfirmTempleDonationPanel(700); }, {},
         peerAnswers(G::DonateMoneyReq, "i64:700", G::DonateMoneyFail, "i16:1"), false, ""},
        {"grade changed", PanelType::ChangeGuildMemberGradePanel,
         [] {
             // Member 6006 has to be in the guild before the dialog for that member opens.
             // Pressing coLeader then makes the confirm send 2.
             dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}, {6006, 6}});
             ShowChangeGuildMemberGrade(6006);
         },
         {"coLeader"}, peerAnswers(G::ChangeGuildMemberGradeReq, "i64:6006 i8:2", G::ChangeGuildMemberGradeRes, "i8:2"),
         true, ""},
        {"invitation refused", PanelType::InvitePartyMemberPanel, [] { ShowInvitePartyMemberWithName("Friend"); }, {},
         peerAnswers(G::InviteBattleGroupReq, "any", G::InviteBattleGroupFail, "i16:1014"), false,
         "ERROR_PARTY_IS_FULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
        player.afterLists = c.peer;
        // Each case logs in anew, because the peer's script is part of the player and is set
        // before the world starts. ConfirmPanel serves as the common type for all the slots.
        eng::test::PanelTest<ConfirmPanel> t(c.slot, [&](PanelManager&) { c.open(); }, player);
        ASSERT_TRUE(t.ready()) << t.error();
        for (const char* p : c.presses) ASSERT_TRUE(t.tap(p));
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        // Exactly one request has to be out before the answer is awaited.
        ASSERT_EQ(t.requests().size(), 1u);
        if (c.closes) {
            EXPECT_TRUE(t.world().until([&] { return t.panel() == nullptr; }, 120));
        } else {
            // Staying open is no event to wait for, so the answer gets 60 frames to arrive before
            // the slot is checked.
            t.frame(60);
            EXPECT_NE(t.panel(), nullptr);
        }
        // An empty text skips the check; it does not assert that nothing was said.
        if (*c.said) {
            EXPECT_TRUE(dialog_test::Said(t.h(), c.said)) << c.said;
        }
    }
}

}  // namespace
