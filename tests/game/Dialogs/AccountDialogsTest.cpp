// The account dialogs on the logged-in player: the refused account's dialog
// (its text kept from its first opening, the support mail, the new account
// that wipes the phone's settings before the restart), the cloud-save
// invitation offered once, and the deletion that only the left button sends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/AccountDialogs.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelTest.h"

namespace account_dialogs_test {

using eng::test::PanelTest;

// Opens the account dialogs through their Show functions and checks what a press causes outside
// the dialog: the Java call, the wiped settings, the pending restart, the next panel or the
// request sent. The work before an opening is done in the callback given to PanelTest, so texts
// and stored values are in place when the dialog is built. After that a test asserts that the
// panel is ready, taps a button by its node name and looks at the results.
StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }

// Has to run before a dialog is opened, because TextManager answers an alias it does not know with
// "Invalid : " and the alias instead of failing.
void accountTexts() {
    for (const auto& [alias, text] : std::vector<std::pair<const char*, const char*>>{
             {"TEXT_ENQUIRE", "Ask us"},
             {"CREATE_USER", "New account"},
             {"TEXT_OPTION_BUG_REPORT_TITLE", "Account refused"},
             {"TEXT_OPTION_BUG_REPORT_DESC", "Tell us what happened"},
             {"TEXT_OPTION_BUG_REPORT_ADDR", "help@example.org"},
             {"TEXT_SAVE_TO_CLOUD_POPUP", "Keep your hero safe in the cloud?"},
             {"TEXT_USER_WITHDROWAL", "Delete account"},
             {"TEXT_USER_WITHDROWAL_DESC", "Everything will be gone."},
             {"YES", "Yes"},
             {"NO", "No"},
         })
        TextManager::GetInstance()->Add({alias, text});
}

std::string labelText(PanelBase* p, const std::string& name) {
    auto* l = p ? p->Named<eng::Label>(name) : nullptr;
    return l ? l->text() : "<none>";
}

TEST(AccountDialogs, TheRefusedAccountDialogKeepsItsFirstTextAndItsButtonsByLanguage) {
    PanelTest<UesrInfoErrorMessagePanel> t(PanelType::UesrInfoErrorMessagePanel, [](PanelManager&) {
        accountTexts();
        ShowUserInfoErrorMessagePanel("first refusal");
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(labelText(t.panel(), "message"), "first refusal");
    EXPECT_EQ(labelText(t.panel(), "confirmLabel"), "Ask us");
    EXPECT_EQ(labelText(t.panel(), "closeLabel"), "New account");
    // The node names say little about the roles here: "confirm" is the enquiry and "close" creates
    // the new account.
    auto* confirm = t.panel()->Named<eng::ui::Button>("confirm");
    auto* close = t.panel()->Named<eng::ui::Button>("close");
    EXPECT_LT(confirm->position().x, close->position().x) << "enquire on the left";
    EXPECT_EQ(confirm->contentSize(), eng::Size(200, 56));
    EXPECT_EQ(t.panel()->Named("window")->contentSize(), eng::Size(486, 295));
    // A second failure shows the same dialog with the text it was built with.
    UesrInfoErrorMessagePanel* first = t.panel();
    ShowUserInfoErrorMessagePanel("second refusal");
    // The same pointer shows that the open dialog was reused. The second text is dropped, as the
    // check below confirms.
    EXPECT_EQ(t.panel(), first);
    EXPECT_EQ(labelText(t.panel(), "message"), "first refusal");
}

TEST(AccountDialogs, EnquiringOpensTheMailComposerAndLeavesTheDialogOpen) {
    PanelTest<UesrInfoErrorMessagePanel> t(PanelType::UesrInfoErrorMessagePanel, [](PanelManager&) {
        accountTexts();
        ShowUserInfoErrorMessagePanel("refused");
    });
    ASSERT_TRUE(t.ready()) << t.error();
    const std::string cls = ExternalManager::HelperClassPath();
    // The signature describes three Java strings and no result. The method has to be registered
    // before the tap, which is what calls it.
    t.h().jni().registerStaticMethod(cls, "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // Drops the calls made while the game started, so the count of one below belongs to the tap.
    t.h().jni().clearCalls();
    ASSERT_TRUE(t.tap("confirm"));
    ASSERT_EQ(t.h().jni().calls().size(), 1u);
    const plat::JniCall& mail = t.h().jni().calls()[0];
    EXPECT_EQ(mail.method, "sendEmail");
    // Asserted because the lines below index three arguments.
    ASSERT_EQ(mail.args.size(), 3u);
    // Title, body and address, in the order the option panel's report sends them.
    EXPECT_EQ(mail.args[0].toString(), "\"Account refused\"");
    EXPECT_EQ(mail.args[1].toString(), "\"Tell us what happened\"");
    EXPECT_EQ(mail.args[2].toString(), "\"help@example.org\"");
    EXPECT_EQ(t.sounds(), std::vector<std::string>({t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_NE(t.panel(), nullptr);
    // Enquiring and creating an account share the dialog, but the restart belongs to the second
    // alone.
    EXPECT_FALSE(GameController::GetInstance()->restartPending());
}

TEST(AccountDialogs, ANewAccountWipesTheStoredDataBeforeTheRestart) {
    PanelTest<UesrInfoErrorMessagePanel> t(PanelType::UesrInfoErrorMessagePanel, [](PanelManager&) {
        accountTexts();
        // Both values differ from what a wipe leaves behind, region 3 against 0 and tutorial 9
        // done against not done, so the checks after the tap can fail if nothing was wiped.
        stored()->SaveSelectedRegionType(3);
        stored()->SaveTutorial(9);
        ShowUserInfoErrorMessagePanel("refused");
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(stored()->HasUserId());
    // No frame is run between this tap and the checks, since the pending restart would be taken up
    // by the controller's next step.
    ASSERT_TRUE(t.h().tap(t.node("close")));
    // Wiped at once; the restart waits for the controller's next step.
    EXPECT_FALSE(stored()->HasUserId());
    EXPECT_EQ(stored()->GetSettings().selectedRegionType, 0);
    EXPECT_FALSE(stored()->IsTutorialDone(9));
    EXPECT_TRUE(GameController::GetInstance()->restartPending());
}

TEST(AccountDialogs, TheCloudInvitationIsOfferedOnceAndLeadsToTheSaveConfirmation) {
    PanelTest<SvaeDataToCloudPopupPanel> t(PanelType::SvaeDataToCloudPopupPanel, [](PanelManager&) {
        accountTexts();
        ShowSaveDataToCloudPopupPanel();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(stored()->GetSettings().isSaveId, 1) << "stored before the dialog opened";
    EXPECT_EQ(labelText(t.panel(), "title"), "Keep your hero safe in the cloud?");
    EXPECT_EQ(labelText(t.panel(), "message"), "");
    ASSERT_TRUE(t.tap("confirm"));
    PanelManager* pm = PanelManager::GetInstance();
    EXPECT_EQ(pm->GetPanel(PanelType::SvaeDataToCloudPopupPanel), nullptr);
    // The manager hands out the base type. The cast gives null both for an empty slot and for a
    // panel of another type, so one check covers both.
    auto* confirmation = dynamic_cast<ConfirmActionPanel*>(pm->GetPanel(PanelType::ConfirmActionPanel));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->isVisible());
}

TEST(AccountDialogs, OnlyTheLeftButtonOfTheWithdrawalSendsTheDeletion) {
    const struct {
        const char* button;
        size_t requests;
    } cases[] = {{"close", 0}, {"confirm", 1}};
    for (const auto& c : cases) {
        // Built anew for each button, because either press closes the dialog.
        PanelTest<WithdrawalPanel> t(PanelType::WithdrawalPanel, [](PanelManager&) {
            accountTexts();
            ShowOptionWithdrawalPanel(880011);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(labelText(t.panel(), "title"), "Delete account");
        EXPECT_EQ(labelText(t.panel(), "confirmLabel"), "Yes");
        EXPECT_EQ(labelText(t.panel(), "closeLabel"), "No");
        EXPECT_LT(t.panel()->Named("confirm")->position().x, t.panel()->Named("close")->position().x);
        // The id given on opening is kept as the panel's value.
        EXPECT_EQ(t.panel()->Value(), 880011);
        ASSERT_TRUE(t.tap(c.button));
        EXPECT_EQ(t.panel(), nullptr) << c.button << " closes";
        const std::vector<std::string> sent = t.requests();
        ASSERT_EQ(sent.size(), c.requests) << c.button;
        // DeleteUserReq: the three stored account ids, 16 bytes each.
        if (c.requests) {
            // A recorded request is its id, a space and the body in hex, so the text before the
            // space is the id.
            EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "539") << sent[0];
            // Three ids of 16 bytes make 48 bytes, and two hex digits per byte make 96.
            EXPECT_EQ(sent[0].size() - sent[0].find(' ') - 1, 96u);
        }
    }
}

}  // namespace account_dialogs_test
