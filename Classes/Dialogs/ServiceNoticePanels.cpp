#include "Classes/Dialogs/ServiceNoticePanels.h"

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

namespace {
// The languages whose texts run long: English, Japanese, Indonesian, Malay, Thai.
bool noticeLongTexts(int32_t language) {
    switch (language) {
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_JAPANESE:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: return true;
        default: return false;
    }
}
}  // namespace

void UpdateNoticePanel::initSubUi() {
    TextManager* tm = TextManager::GetInstance();
    if (noticeLongTexts(tm->GetLanguageType())) {
        if (window_) window_->setContentSize(eng::Size(605, 295));
        if (edge_) edge_->setContentSize(eng::Size(610, 298));
        if (inner_) {
            inner_->setContentSize(eng::Size(580, 205));
            PlaceInParent(inner_, 0.5f, 0.6f);
        }
        if (confirm_) PlaceInParent(confirm_, 0.5f, 0.145f);
        if (message_) {
            PlaceInParent(message_, 0.5f, 0.6f);
            message_->setFontSize(18);
        }
    } else if (confirm_) {
        PlaceInParent(confirm_, 0.5f, 0.135f);
    }
    if (message_) message_->setText(tm->GetTextData("GAME_UPDATE_TEXT"));
    OnTapped(confirm_, [] {
        ExternalManager::GetInstance()->GoReviewPage();
        PanelManager::GetInstance()->HidePanel(PanelType::UpdateNoticePanel);
    });
}

void ServerMaintenaceNoticePanel::initSubUi() {
    TextManager* tm = TextManager::GetInstance();
    if (message_) {
        message_->setFontSize(30);
        message_->setText(tm->GetTextData("GAME_SERVER_STATUS_STOPPED_TEXT"));
        PlaceInParent(message_, 0.5f, 0.65f);
    }
    if (confirm_) PlaceInParent(confirm_, 0.5f, 0.135f);
    // Quitting does not close the notice first: nothing is to be seen after it.
    // Shown for a server that could not be reached, it tries the road again.
    OnTapped(confirm_, [] {
        GameController* gc = GameController::GetInstance();
        if (gc && gc->IsConnectionRetryOffered()) gc->Restart();
        else GameManager::GetInstance()->FinishGame();
    });
    if (!window_) return;
    BuildNodes(window_, {
        ButtonRow("public_window01.png", {0.5f, 0.41f}, 100).Size(Points(230, 55)).Cascade().Sound(Click::None)
            .Acts([](eng::ui::Button*) {
                ExternalManager::GetInstance()->ShowWebView(TextManager::GetInstance()->GetTextData("GO_TO_NOTICE_LINK_URL"));
            }).Keep(link_),
        LabelRow("OPTION_TAB_COMMUNITY", 26, {0.5f, 0.5f}, 0).Under(0).Alias().Color(255, 211, 161).Outline()
            .Align(eng::TextHAlignment::CENTER),
    }, this);
}
