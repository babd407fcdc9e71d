#include "Classes/Dialogs/ServiceNoticePanels.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"

namespace {
// The long texts' languages and Japanese.
std::vector<int32_t> noticeLongTexts() {
    std::vector<int32_t> languages = LongTextLanguages();
    languages.push_back(TEXT_LANGUAGE_JAPANESE);
    return languages;
}
}  // namespace

DialogRow UpdateNoticePanel::Frame() {
    // The languages whose texts run long get a wider window and a smaller text.
    return DialogRow().Message("GAME_UPDATE_TEXT").ConfirmAt(0.5f, 0.135f)
        .Lang(noticeLongTexts(),
              [](DialogRow& f) {
                  f.Window(605, 295).Edge(610, 298).Inner(580, 205, 0.5f, 0.6f).ConfirmAt(0.5f, 0.145f).MessageSize(18);
              });
}

void UpdateNoticePanel::initSubUi() {
    OnTapped(confirm_, [] {
        ExternalManager::GetInstance()->GoReviewPage();
        PanelManager::GetInstance()->HidePanel(PanelType::UpdateNoticePanel);
    });
}

DialogRow ServerMaintenaceNoticePanel::Frame() {
    return DialogRow().Message("GAME_SERVER_STATUS_STOPPED_TEXT").MessageSize(30).MessageAt(0.5f, 0.65f)
        .ConfirmAt(0.5f, 0.135f)
        .Rows({
            ButtonRow("public_window01.png", {0.5f, 0.41f}, 100).Size(Points(230, 55)).Cascade().Sound(Click::None)
                .Name("link").Acts([](eng::ui::Button*) {
                    ExternalManager::GetInstance()->ShowWebView(
                        TextFor("GO_TO_NOTICE_LINK_URL"));
                }),
            LabelRow("OPTION_TAB_COMMUNITY", 26, {0.5f, 0.5f}, 0).Under(0).Alias().Color(255, 211, 161).Outline()
                .Align(eng::TextHAlignment::CENTER),
        });
}

void ServerMaintenaceNoticePanel::initSubUi() {
    // Quitting does not close the notice first: nothing is to be seen after it.
    // Shown for a server that could not be reached, it tries the road again.
    OnTapped(confirm_, [] {
        if (!RetryConnectionIfOffered()) GameManager::GetInstance()->FinishGame();
    });
}

DialogRow RequestReviewPanel::Frame() {
    return DialogRow().Message("CONFIRM_GO_REVIEW_TEXT").MessageSize(24).ConfirmAt(0.65f, 0.135f).CloseAt(0.35f, 0.135f)
        .Lang(noticeLongTexts(), [](DialogRow& f) { f.MessageSize(19); });
}

void RequestReviewPanel::initSubUi() {
    OnTapped(confirm_, [] {
        ExternalManager::GetInstance()->GoReviewPage();
        PanelManager::GetInstance()->HidePanel(PanelType::RequestReviewPanel);
    });
    OnTapped(close_, [] { PanelManager::GetInstance()->HidePanel(PanelType::RequestReviewPanel); });
}
