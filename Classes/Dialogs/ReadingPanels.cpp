/*
 * Fills two reading dialogs through text functions that read the panel's fields, so the frame can
 * be described before the texts are known. The description dialog turns its stored aliases into
 * text, while the notice dialog copies title and body from the world's notice store in UpdateUi.
 */
#include "Classes/Dialogs/ReadingPanels.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Social/Notice.h"

DialogRow ShowDescriptionPanel::Frame() {
    return DialogRow().TitleText([this] { return TextFor(titleAlias_); })
        .MessageText([this] { return TextFor(descriptionAlias_); });
}

void ShowDescriptionPanel::initSubUi() {
    // Closed through the manager by its panel type, unlike the notice dialog below, which hides
    // itself.
    OnTapped(confirm_, [] { PanelManager::GetInstance()->HidePanel(PanelType::ShowDescriptionPanel); });
}

// Always one button (hidden): its owner builds it so.
ShowNoticeDetailPanel::ShowNoticeDetailPanel() {
    oneButton_ = 1;
    windowPicture_ = "equipment_accbox.png";
}

DialogRow ShowNoticeDetailPanel::Frame() {
    // By language: Korean 27 and 23, Chinese 24 and 20, the others 23 and 18.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    const bool korean = language == TEXT_LANGUAGE_KOREAN;
    return DialogRow().Window(423, 600).TitleAt(0.045f, 0.94f).MessageAt(0.5f, 0.89f)
        .TitleLooks(TextLook().Size(korean ? 27 : chinese ? 24 : 23).Color(239, 161, 58).Anchor(0, 0.5f))
        .MessageLooks(TextLook().Size(korean ? 23 : chinese ? 20 : 18).Anchor(0.5f, 1).Align(eng::TextHAlignment::LEFT))
        .MessageBox(OfParent(0.9f, 0.82f)).TitleText([this] { return title_; }).MessageText([this] { return body_; })
        .Rows({ButtonRow("button_exit.png", {0.975f, 0.985f}, 100).Name("exit")});
}

void ShowNoticeDetailPanel::initSubUi() {
    // The tall window carries only the two texts and the exit button, so the base dialog's edge,
    // inner window and confirm button are hidden. Each may be null, hence the check.
    for (eng::Node* n : {Named("edge"), Named("inner"), static_cast<eng::Node*>(confirm_)})
        if (n) n->setVisible(false);
    OnTapped(Named<eng::ui::Button>("exit"), [this] { HidePanel(); });
}

// When there is no world, no store or no notice at the index, the title and body keep their last
// values and only the log tells of it.
void ShowNoticeDetailPanel::UpdateUi(float) {
    const Notice* notices = World::Exists() ? World::GetInstance()->GetNotice() : nullptr;
    const ClientGamePacket::NoticeInfo* notice = notices ? notices->GetNoticeInfo(index_) : nullptr;
    if (!notice) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no notice at index:%d", LOG_SRC, index_);
        return;
    }
    title_ = std::string(notice->title());
    body_ = std::string(notice->body());
}
