#include "Classes/Dialogs/AccountDialogs.h"

#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace account_dialogs {

constexpr int8_t kCloudSaveConfirmation = 18;  // the action confirmation's kind

std::string accountText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The error dialog's geometry by language group.
struct ErrorGeometry {
    float edgeW, edgeH, windowW, windowH, innerW, innerH;
    float buttonW, buttonH, boxW, boxH, messageY, confirmX, closeX;
};
constexpr ErrorGeometry kErrorPlain{500, 310, 486, 295, 467, 211, 200, 56, 400, 180, 0.505f, 0.27f, 0.73f};
constexpr ErrorGeometry kErrorChinese{480, 310, 466, 295, 447, 211, 180, 56, 400, 180, 0.47f, 0.27f, 0.73f};
constexpr ErrorGeometry kErrorKorean{483, 293, 469, 279, 450, 194, 160, 56, 435, 184, 0.37f, 0.3f, 0.7f};
constexpr float kErrorInnerY = 0.609f, kErrorButtonY = 0.15f;

const ErrorGeometry& errorGeometry() {
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return kErrorChinese;
        case TEXT_LANGUAGE_KOREAN: return kErrorKorean;
        default: return kErrorPlain;
    }
}

void accountCloses(SmallDialog& d) { d.Close(); }

const SmallDialogRow kCloudInvitation{
    [] {
        return DialogRow().Edge(455, 285).Window(450, 280).Inner(420, 190, 0.5f, 0.5915f)
            .Title("TEXT_SAVE_TO_CLOUD_POPUP").TitleAt(0.5f, 0.53f).ConfirmAt(0.7f, 0.145f).CloseAt(0.3f, 0.145f);
    },
    [](SmallDialog& d) {
        if (eng::Label* t = d.Named<eng::Label>("title")) {
            t->setBox(eng::Size(350, 170));
            t->setTextColor(eng::Color4B::WHITE);
            t->setOutline(eng::Color4B::BLACK, 1);
        }
    },
    // Closed first: the confirmation opens above what lies below.
    [](SmallDialog& d) {
        d.Close();
        ShowConfirmAction(kCloudSaveConfirmation, 0, 0, 0, "");
    },
    accountCloses,
};

const SmallDialogRow kWithdrawal{
    [] {
        return DialogRow().Title("TEXT_USER_WITHDROWAL").TitleAt(0.5f, 0.83f).Message("TEXT_USER_WITHDROWAL_DESC")
            .MessageSize(18).MessageAt(0.5f, 0.51f).MessageBox(OfParent(0.9f, 0.43f)).ConfirmText("YES")
            .CloseText("NO").ConfirmAt(0.35f, 0.141f).CloseAt(0.65f, 0.141f);
    },
    [](SmallDialog& d) {
        if (eng::Label* c = d.Named<eng::Label>("confirmLabel")) c->setFontSize(22);
    },
    // The answer decides what follows: the game ends, or its failure is told.
    [](SmallDialog& d) {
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

DialogRow UesrInfoErrorMessagePanel::Frame() {
    const ErrorGeometry& g = errorGeometry();
    return DialogRow().Edge(g.edgeW, g.edgeH).Window(g.windowW, g.windowH)
        .Inner(g.innerW, g.innerH, 0.5f, kErrorInnerY).MessageAt(0.5f, g.messageY)
        .ConfirmAt(g.confirmX, kErrorButtonY).CloseAt(g.closeX, kErrorButtonY)
        .ConfirmText("TEXT_ENQUIRE").CloseText("CREATE_USER").MessageBox(Points(g.boxW, g.boxH))
        .MessageText([this] { return errorText_; });
}

void UesrInfoErrorMessagePanel::initSubUi() {
    const ErrorGeometry& g = errorGeometry();
    ResizeDialogButton(confirm_, Named<eng::Label>("confirmLabel"), g.buttonW, g.buttonH);
    ResizeDialogButton(close_, Named<eng::Label>("closeLabel"), g.buttonW, g.buttonH);
    // The dialog stays open beside the mail composer.
    OnTapped(confirm_, [] {
        SendMail(accountText("TEXT_OPTION_BUG_REPORT_TITLE"), accountText("TEXT_OPTION_BUG_REPORT_DESC"),
                 accountText("TEXT_OPTION_BUG_REPORT_ADDR"));
    });
    // Everything stored goes first, so the game comes up as on a first launch.
    OnTapped(close_, [] {
        if (StoredData* stored = CurrentStoredData()) stored->ResetStoredData();
        RestartGame();
    });
}

SvaeDataToCloudPopupPanel::SvaeDataToCloudPopupPanel() : SmallDialog(kCloudInvitation) {}
WithdrawalPanel::WithdrawalPanel() : SmallDialog(kWithdrawal) {}
