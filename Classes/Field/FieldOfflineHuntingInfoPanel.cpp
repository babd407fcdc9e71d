/*
 * Asks whether the offline hunting region should change to the one this dialog holds. Frame
 * describes the window and its two texts, and initSubUi then moves the finished parts and sets
 * what the two buttons do. Confirming sends the region and closes; the other button just closes.
 */
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"

#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace offline_field_dialog {
// The buttons keep the height the plain frame gave them.
constexpr float kButtonY = float(double(ConfirmPanel::kWindowH) * 0.15);
}  // namespace offline_field_dialog

// The two texts sit close together, so some languages shift one of them: English raises the
// message from 0.5 to 0.566, Japanese and Chinese raise the description from 0.4 to 0.43.
DialogRow FieldOfflineHuntingInfoPanel::Frame() {
    return DialogRow().Edge(550, 395).Window(544, 390).Inner(518, 300, 0.5f, 0.97f)
        .Title("OFFLINE_HUNTING_FIELD_INFO_TITLE").TitleAt(0.5f, 0.88f).TitleLooks(NoticeTitle().Size(28))
        .Message("OFFLINE_HUNTING_FIELD_INFO_DESC_01").MessageSize(22).MessageAt(0.5f, 0.5f)
        .MessageBox(OfParent(0.9f, 0.5f))
        .ConfirmText("CONFIRMATION")
        .Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), [](DialogRow& f) { f.MessageAt(0.5f, 0.566f); })
        .Rows({LabelRow("OFFLINE_HUNTING_FIELD_INFO_DESC_02", 22, {0.5f, 0.4f}, 100).Alias()
                   .Color(248, 232, 189).Outline(eng::Color4B(73, 29, 17, 255)).Box(OfParent(0.85f, 0.3f))
                   .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                   .Lang({TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_CHINESE_TRADITIONAL},
                         Look().At(0.5f, 0.43f))
                   .Name("description")});
}

void FieldOfflineHuntingInfoPanel::initSubUi() {
    // The inner pane hangs from its place near the window's top.
    if (eng::Node* inner = Named("inner")) inner->setAnchorPoint(eng::Vec2(0.5f, 1));
    using offline_field_dialog::kButtonY;
    // 544 is the window width set in Frame, so the two must change together. The buttons land at
    // 190.4 and 353.6, each 81.6 from the middle.
    if (close_) close_->setPosition(eng::Vec2(float(544 * 0.35), kButtonY));
    if (confirm_) confirm_->setPosition(eng::Vec2(float(544 * 0.65), kButtonY));
    OnTapped(confirm_, [this] {
        // The region is read at the tap, not when the handler is set. It goes out as 16 bits, so
        // ids have to fit that range. The dialog closes at once, without waiting for an answer.
        SendGameRequest(kChangeOfflineRegionReq, int16_t(regionId_));
        CloseSlot();
    });
    OnTapped(close_, [this] { CloseSlot(); });
}
