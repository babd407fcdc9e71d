/*
 * Builds three account dialogs in two ways. The cloud invitation and the deletion confirmation are
 * constant rows of functions (frame, optional set-up, confirm, close) handed to SmallDialog, while
 * the refused-account dialog overrides Frame and initSubUi itself. The invitation's confirm passes
 * control on to the shared confirmation dialog, the deletion's sends a request over the game
 * connection, and the refused account's buttons open a mail or reset the stored data and restart
 * the game.
 */
#include "Classes/Dialogs/AccountDialogs.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace account_dialogs {

constexpr int8_t kCloudSaveConfirmation = 18;  // the action confirmation's kind

void accountCloses(SmallDialog& d) { d.Close(); }

const SmallDialogRow kCloudInvitation{
    [] {
        return DialogRow().Edge(455, 285).Window(450, 280).Inner(420, 190, 0.5f, 0.5915f)
            .Title("TEXT_SAVE_TO_CLOUD_POPUP").TitleAt(0.5f, 0.53f).ConfirmAt(0.7f, 0.145f).CloseAt(0.3f, 0.145f);
    },
    [](SmallDialog& d) {
        // The invitation's whole text is its title, so the label gets a box of 350 x 170, which
        // fits within the inner window of 420 x 190.
        if (eng::Label* t = d.Named<eng::Label>("title")) {
            t->setBox(eng::Size(350, 170));
            t->setTextColor(eng::Color4B::WHITE);
            t->setOutline(eng::Color4B::BLACK, 1);
        }
    },
    // Closed first: the confirmation opens above what lies below.
    [](SmallDialog& d) {
        d.Close();
        // Kind 18 has fixed title and message aliases and its action reads none of the values, so
        // zeros will do.
        ShowConfirmAction(kCloudSaveConfirmation, 0, 0, 0, "");
    },
    accountCloses,
};

const SmallDialogRow kWithdrawal{
    [] {
        return DialogRow().Title("TEXT_USER_WITHDROWAL").TitleAt(0.5f, 0.83f).Message("TEXT_USER_WITHDROWAL_DESC")
            .MessageSize(18).MessageAt(0.5f, 0.51f).MessageBox(OfParent(0.9f, 0.43f)).ConfirmText("YES")
            .CloseText("NO").ConfirmAt(0.35f, 0.141f).CloseAt(0.65f, 0.141f).ConfirmLooks(TextLook().Size(22));
    },
    nullptr,
    // The answer decides what follows: the game ends, or its failure is told.
    [](SmallDialog& d) {
        // Without a connection nothing is sent: the error is logged and the dialog closes all the
        // same.
        if (GameChannel* channel = CurrentGameChannel()) {
            SendDeleteUserReq(*channel);
        } else {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the account deletion", LOG_SRC);
        }
        d.Close();
    },
    accountCloses,
};

}  // namespace account_dialogs

using namespace account_dialogs;

// The language functions state only what differs: Chinese keeps the 400 x 180 message box and the
// button places, Korean sets its own. The message function reads errorText_ through this panel, so
// it must not outlive it.
DialogRow UesrInfoErrorMessagePanel::Frame() {
    return DialogRow().Edge(500, 310).Window(486, 295).Inner(467, 211, 0.5f, 0.609f).Buttons(200, 56)
        .MessageAt(0.5f, 0.505f).MessageBox(Points(400, 180)).ConfirmAt(0.27f, 0.15f).CloseAt(0.73f, 0.15f)
        .ConfirmText("TEXT_ENQUIRE").CloseText("CREATE_USER").MessageText([this] { return errorText_; })
        .Lang(ChineseLanguages(), [](DialogRow& f) {
            f.Edge(480, 310).Window(466, 295).Inner(447, 211, 0.5f, 0.609f).Buttons(180, 56).MessageAt(0.5f, 0.47f);
        })
        .Lang({TEXT_LANGUAGE_KOREAN}, [](DialogRow& f) {
            f.Edge(483, 293).Window(469, 279).Inner(450, 194, 0.5f, 0.609f).Buttons(160, 56).MessageAt(0.5f, 0.37f)
                .MessageBox(Points(435, 184)).ConfirmAt(0.3f, 0.15f).CloseAt(0.7f, 0.15f);
        });
}

void UesrInfoErrorMessagePanel::initSubUi() {
    // The dialog stays open beside the mail composer.
    OnTapped(confirm_, [] {
        SendMail(TextFor("TEXT_OPTION_BUG_REPORT_TITLE"), TextFor("TEXT_OPTION_BUG_REPORT_DESC"),
                 TextFor("TEXT_OPTION_BUG_REPORT_ADDR"));
    });
    // Everything stored goes first, so the game comes up as on a first launch.
    OnTapped(close_, [] {
        // With no stored data at hand the reset is skipped, but the restart still follows.
        if (StoredData* stored = CurrentStoredData()) stored->ResetStoredData();
        RestartGame();
    });
}

// Both rows are constants at namespace scope, so they outlast any panel built from them.
SvaeDataToCloudPopupPanel::SvaeDataToCloudPopupPanel() : SmallDialog(kCloudInvitation) {}
WithdrawalPanel::WithdrawalPanel() : SmallDialog(kWithdrawal) {}
