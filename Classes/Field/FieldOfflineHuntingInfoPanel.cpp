#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"

#include "Classes/App/TextManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace offline_field_dialog {

constexpr float kFieldWindowW = 544, kFieldWindowH = 390;
// The buttons keep the height the plain frame gave them.
constexpr float kButtonY = float(double(ConfirmPanel::kWindowH) * 0.15);

}  // namespace offline_field_dialog

using namespace offline_field_dialog;

DialogRow FieldOfflineHuntingInfoPanel::Frame() {
    return DialogRow()
        .Edge(550, 395)
        .Window(kFieldWindowW, kFieldWindowH)
        .Inner(518, 300, 0.5f, 0.97f)
        .Title("OFFLINE_HUNTING_FIELD_INFO_TITLE")
        .TitleAt(0.5f, 0.88f)
        .Message("OFFLINE_HUNTING_FIELD_INFO_DESC_01")
        .MessageSize(22)
        .MessageAt(0.5f, 0.5f)
        .ConfirmText("CONFIRMATION")
        .Rows({LabelRow("OFFLINE_HUNTING_FIELD_INFO_DESC_02", 22, {0.5f, 0.4f}, 100).Alias()
                   .Color(248, 232, 189).Outline(eng::Color4B(73, 29, 17, 255))
                   .Box(Points(kFieldWindowW * 0.85f, kFieldWindowH * 0.3f))
                   .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("description")});
}

void FieldOfflineHuntingInfoPanel::initSubUi() {
    const float w = kFieldWindowW, h = kFieldWindowH;
    if (eng::Node* inner = Named("inner")) {
        inner->setAnchorPoint(eng::Vec2(0.5f, 1));
        inner->setPosition(eng::Vec2(w * 0.5f, float(double(h) * 0.97)));
    }
    if (auto* title = Named<eng::Label>("title")) {
        title->setFontSize(28);
        title->setTextColor(eng::Color4B(255, 187, 0, 255));
        title->setOutline(eng::Color4B(74, 37, 3, 255), 1);
    }
    auto* message = Named<eng::Label>("message");
    if (message) message->setBox(eng::Size(float(double(w) * 0.9), h * 0.5f));
    const TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    if (tm->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH) {
        if (message) message->setPositionY(float(double(h) * 0.566));
    } else if (language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_CHINESE ||
               language == TEXT_LANGUAGE_CHINESE_TRADITIONAL) {
        if (eng::Node* description = Named("description")) description->setPositionY(float(double(h) * 0.43));
    }
    if (close_) close_->setPosition(eng::Vec2(float(double(w) * 0.35), kButtonY));
    if (confirm_) confirm_->setPosition(eng::Vec2(float(double(w) * 0.65), kButtonY));
    OnTapped(confirm_, [this] {
        SendGameRequest(kChangeOfflineRegionReq, int16_t(regionId_));
        CloseSlot();
    });
    OnTapped(close_, [this] { CloseSlot(); });
}
