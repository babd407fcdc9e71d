#include "Classes/Dialogs/ReadingPanels.h"

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Social/Notice.h"
#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

void ShowDescriptionPanel::initSubUi() {
    OnTapped(confirm_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ShowDescriptionPanel); });
}

void ShowDescriptionPanel::UpdateUi(float) {
    auto* title = Named<eng::Label>("title");
    auto* message = Named<eng::Label>("message");
    TextManager* tm = TextManager::GetInstance();
    if (title) title->setText(tm->GetTextData(titleAlias_));
    if (message) message->setText(tm->GetTextData(descriptionAlias_));
}

// Always one button (hidden): its owner builds it so.
ShowNoticeDetailPanel::ShowNoticeDetailPanel() {
    oneButton_ = 1;
    windowPicture_ = "equipment_accbox.png";
}

DialogRow ShowNoticeDetailPanel::Frame() {
    return DialogRow().Window(423, 600).TitleAt(0.045f, 0.94f).MessageSize(23).MessageAt(0.5f, 0.89f)
        .Rows({ButtonRow("button_exit.png", {0.975f, 0.985f}, 100).Name("exit")});
}

void ShowNoticeDetailPanel::initSubUi() {
    eng::Node* edge = Named("edge");
    eng::Node* inner = Named("inner");
    auto* title = Named<eng::Label>("title");
    auto* message = Named<eng::Label>("message");
    auto* window = Named<eng::NineSliceSprite>("window");
    if (edge) edge->setVisible(false);
    if (inner) inner->setVisible(false);
    if (confirm_) confirm_->setVisible(false);
    // By language: Korean 27 and 23, Chinese 24 and 20, the others 23 and 18.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    const bool korean = language == TEXT_LANGUAGE_KOREAN;
    if (title) {
        title->setTextColor(eng::Color4B(239, 161, 58, 255));
        title->setFontSize(korean ? 27 : chinese ? 24 : 23);
        title->setAnchorPoint(eng::Vec2(0, 0.5f));
    }
    if (message && window) {
        message->setFontSize(korean ? 23 : chinese ? 20 : 18);
        message->setAnchorPoint(eng::Vec2(0.5f, 1));
        message->setHAlign(eng::TextHAlignment::LEFT);
        message->setBox(SizeFraction(window, 0.9f, 0.82f));
    }
    OnTapped(Named<eng::ui::Button>("exit"), [this] { HidePanel(); });
}

void ShowNoticeDetailPanel::UpdateUi(float) {
    auto* title = Named<eng::Label>("title");
    auto* message = Named<eng::Label>("message");
    const Notice* notices = World::Exists() ? World::GetInstance()->GetNotice() : nullptr;
    const ClientGamePacket::NoticeInfo* notice = notices ? notices->GetNoticeInfo(index_) : nullptr;
    if (!notice) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no notice at index:%d", LOG_SRC, index_);
        return;
    }
    if (title) title->setText(std::string(notice->title()));
    if (message) message->setText(std::string(notice->body()));
}
