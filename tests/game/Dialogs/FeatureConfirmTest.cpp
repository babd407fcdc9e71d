// The feature confirmations: the three that send (their texts, the bytes of
// the confirm, staying open for the answer, the close button), a second
// opening keeping the first value, the macro warning's third confirmation
// reporting, and the auto-stat answer posted before its dialog goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/FeatureConfirmPanels.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace {

using Lines = std::vector<std::string>;
using eng::test::PanelTest;

// Each case runs this inside the setup callback, ahead of its opener, so the texts are in place
// when the dialog looks them up. The donation text holds %lld because its amount is 64-bit.
void addFeatureTexts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"TEXT_CHECK_KINGDOM_QUEST_ACCEPT", "Accept this quest?"});
    tm->Add({"TEXT_LEVELUP_CONFIRM", "Raise this pet?"});
    tm->Add({"TEXT_SUMMON_CONFIRM", "Summon this pet?"});
    tm->Add({"TEXT_DONATION_CONFIRM", "Donate %lld gold?"});
}

TEST(FeatureConfirm, TheThreeThatSendShowTheirTextSendOnConfirmStayAndCloseOnClose) {
    struct Case {
        const char* what;
        // Both pet cases use the same slot; the flag given to the opener picks between the raise
        // and the summon text, while the request id stays the same.
        PanelType slot;
        std::function<void()> open;
        std::string message;
        // The expected request as one string: the message id in decimal, a space, then the body in
        // hex. The quest and pet ids go out as 16 bits, the donation as 64.
        std::string sent;
        bool waits;  // the answer awaited behind the waiting overlay
    };
    // The donation of 5000000000 is above the 32-bit limit of 4294967295, so an amount cut to 32
    // bits anywhere on the way would show up in the text or in the bytes.
    const std::vector<Case> cases = {
        {"kingdom quest", PanelType::CheckKingdomQuestAcceptPanel, [] { ShowCheckKingdomQuestAcceptPanel(12); },
         "Accept this quest?", std::to_string(GameMessage::AcceptKingdomQuestReq) + " " + rowkit::h16(12), true},
        {"pet summoned", PanelType::ConfirmPetLevelUpPanel, [] { ShowConfirmPetLevelUpPanel(501, false); },
         "Summon this pet?", std::to_string(GameMessage::UpgradePetReq) + " " + rowkit::h16(501), false},
        {"pet raised", PanelType::ConfirmPetLevelUpPanel, [] { ShowConfirmPetLevelUpPanel(502, true); },
         "Raise this pet?", std::to_string(GameMessage::UpgradePetReq) + " " + rowkit::h16(502), false},
        {"donation", PanelType::ConfirmTempleDonationPanel, [] { ShowConfirmTempleDonationPanel(5000000000LL); },
         "Donate 5000000000 gold?", std::to_string(GameMessage::DonateMoneyReq) + " " + rowkit::h64(5000000000LL),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The common base class is enough here, because the loop touches nothing but the shared
        // message and buttons. That lets one body drive three different dialogs.
        PanelTest<ConfirmPanel> t(c.slot, [&](PanelManager&) {
            addFeatureTexts();
            c.open();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.node<eng::Label>("message")->text(), c.message);
        EXPECT_EQ(t.node("title"), nullptr) << "no title";
        // Requests are compared from this mark on, so anything sent while the dialog opened does
        // not count.
        t.mark();
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.requests(), Lines{c.sent});
        ASSERT_NE(t.panel(), nullptr) << "open until the answer";
        ASSERT_TRUE(t.tap("confirm"));
        // With an overlay the list goes 1, 1, 2 over three touches, as the second one is
        // swallowed. Without it the second touch already sends, giving 1, 2. Both paths meet at
        // the same two requests below.
        if (c.waits) {
            EXPECT_EQ(t.requests(), Lines{c.sent}) << "the waiting overlay takes the second touch";
            GameController::GetInstance()->HideResponseWaiting();  // as a failure answer does
            t.frame();
            ASSERT_TRUE(t.tap("confirm"));
        }
        EXPECT_EQ(t.requests(), (Lines{c.sent, c.sent})) << "a second confirm sends the same again";
        // The second send has put the overlay up again, and it would take the touch meant for the
        // close button.
        if (c.waits) GameController::GetInstance()->HideResponseWaiting();
        t.frame();
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(t.panel(), nullptr);
        // Still counted from the mark before the first confirm, so the two are the confirms
        // themselves.
        EXPECT_EQ(t.requests().size(), 2u) << "closing sends nothing";
    }
}

TEST(FeatureConfirm, OpeningAgainWhileOpenKeepsTheFirstValueAndAfterClosingTakesTheNew) {
    PanelTest<CheckKingdomQuestAcceptPanel> t(PanelType::CheckKingdomQuestAcceptPanel,
                                              [](PanelManager&) { ShowCheckKingdomQuestAcceptPanel(12); });
    ASSERT_TRUE(t.ready()) << t.error();
    // The z-order serves as the witness: if it has not moved after the repeated opening, the panel
    // was not shown a second time.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    ShowCheckKingdomQuestAcceptPanel(13);
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z) << "no second show";
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.requests(), Lines{std::to_string(GameMessage::AcceptKingdomQuestReq) + " " + rowkit::h16(12)});
    // The answer closes it and takes the overlay away.
    PanelManager::GetInstance()->HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
    // No server answers in this test, so the overlay is removed by hand. Left up, it would swallow
    // the next confirm.
    GameController::GetInstance()->HideResponseWaiting();
    t.frame();
    ShowCheckKingdomQuestAcceptPanel(13);
    t.frame();
    // A new mark drops the request for 12, so the list below holds the one for 13 alone.
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.requests(), Lines{std::to_string(GameMessage::AcceptKingdomQuestReq) + " " + rowkit::h16(13)});
}

TEST(FeatureConfirm, TheMacroWarningsThirdConfirmationReportsAndTheCountStartsAgain) {
    PanelTest<ShowMacroWarningPanel> t(PanelType::ShowMacroWarningPanel, [](PanelManager&) { ShowMacroWarning(); });
    ASSERT_TRUE(t.ready()) << t.error();
    const std::string report = std::to_string(GameMessage::ReportMacroReq) + " 01";
    // Entry i is the total number of reports after confirmation i + 1. No mark is set in this
    // test, so the list keeps growing: the third confirmation brings the first report, the sixth
    // the second. The dialog closes after each confirmation, so the count has to outlast its
    // closing.
    const std::vector<size_t> reportsAfter = {0, 0, 1, 1, 1, 2};
    for (size_t i = 0; i < reportsAfter.size(); ++i) {
        SCOPED_TRACE("confirmation " + std::to_string(i + 1));
        // The fixture has already opened the warning for the first round, so the later rounds
        // alone open it themselves.
        if (i > 0) ShowMacroWarning();
        t.frame();
        ASSERT_TRUE(t.tap("confirm"));
        EXPECT_EQ(t.panel(), nullptr) << "confirming closes it";
        // The parentheses select the constructor that makes reportsAfter[i] copies of the report;
        // with 0 this is an empty list.
        EXPECT_EQ(t.requests(), Lines(reportsAfter[i], report));
    }
}

TEST(FeatureConfirm, TheAutoStatAnswerIsPostedBeforeTheDialogGoes) {
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        PanelTest<ConfirmSaveAutoStatPercentPanel> t(PanelType::ConfirmSaveAutoStatPercentPanel,
                                                     [](PanelManager&) { ShowConfirmSaveAutoStatPercent(); });
        ASSERT_TRUE(t.ready()) << t.error();
        std::vector<int> answers;
        // Starts true and is only ever and-ed, so a single post with the dialog gone turns it
        // false for good. It would also stay true if nothing were posted, which is why the answers
        // are checked for being non-empty first.
        bool openWhilePosted = true;
        GameController::GetInstance()->SetPacketObserver([&](GameController::PacketReceiver, const PacketBase& p) {
            if (p.type() != ClientEvent::AutoStatSavedEvent) return;
            // A body of any length but one byte is recorded as -1, which matches neither expected
            // answer and so fails the comparison below.
            answers.push_back(p.bodyLength() == 1 ? p.i8(0) : -1);
            openWhilePosted = openWhilePosted && PanelManager::GetInstance()->GetPanel(
                                                     PanelType::ConfirmSaveAutoStatPercentPanel) != nullptr;
        });
        ASSERT_TRUE(t.tap(answer ? "confirm" : "close"));
        GameController::GetInstance()->SetPacketObserver(nullptr);
        ASSERT_FALSE(answers.empty());
        // The event may pass the observer more than once; what matters is that each one carries
        // the same answer.
        for (int a : answers) EXPECT_EQ(a, answer);
        EXPECT_TRUE(openWhilePosted);
        EXPECT_EQ(t.panel(), nullptr);
    }
}

}  // namespace
