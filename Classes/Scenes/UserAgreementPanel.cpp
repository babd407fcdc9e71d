#include "Classes/Scenes/UserAgreementPanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/World.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"

namespace {
constexpr int kAgreedKnownPlayer = 3;
}  // namespace

DialogRow ConfirmNoAgreementPanel::Frame() {
    return DialogRow().Message("GAME_TERMS_NO_AGREEMENT").MessageSize(24).ConfirmText("CONFIRMATION")
        .ConfirmAt(0.5f, 0.13f);
}

void ConfirmNoAgreementPanel::initSubUi() { OnTapped(confirm_, [this] { HidePanel(); }); }

void UserAgreementPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 100);
    termsMode_ = GameData::GetInstance()->GetClientRule().initial_language != 0;
    auto text = [](const std::string& alias, float size, const eng::Vec2& at, int z = 0) {
        return LabelRow(alias, size, at, z).Alias().Looks(Plain()).Align(eng::TextHAlignment::CENTER);
    };
    auto button = [](const std::string& frame, float w, float h, const eng::Vec2& at, NodeRow::Act act) {
        return ButtonRow(frame, at, 0, std::move(act)).Size(Points(w, h)).OnBegan();
    };
    std::vector<NodeRow> rows;
    const int m = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0));
    const int frame = AddRow(rows, NineSliceRow("popup_window1.png", Points(514, 282), {0.5f, 0.5f}, 0).Under(m));
    AddRow(rows, NineSliceRow("window_edge.png", Points(528, 296), {0.5f, 0.5f}, 0).Under(m));
    const int bar = AddRow(rows, NineSliceRow("chat_windowtitle.png", Points(514, 70), {0, 1}, 0).Under(frame).Anchor(0, 1));
    AddRow(rows, LabelRow(termsMode_ ? "GAME_TERMS_OF_SERVICE" : "GAME_CREATE_NEW_CHARACTER_TITLE", 38, {0.5f, 0.5f}, 10)
                     .Under(bar).Alias().Color(243, 228, 216).Outline(eng::Color4B(72, 29, 13, 255), 1)
                     .Align(eng::TextHAlignment::CENTER));
    const int inner = AddRow(rows, NineSliceRow("popup_window2.png", Points(492, 110), {0.5f, 0.518f}, 0).Under(frame));
    const int ok = AddRow(rows, button("public_button6.png", 168, 60, {0.5f, 0.17f}, [this](eng::ui::Button*) { confirm(); })
                                    .Under(frame).Name("confirm"));
    AddRow(rows, text("CONFIRMATION", 30, {0.5f, 0.5f}).Under(ok));
    const int rec = AddRow(rows, NineSliceRow("popup_window1.png", Points(514, 64), {0.5f, 0.23f}, 0).Under(m));
    AddRow(rows, NineSliceRow("window_edge.png", Points(528, 78), {0.5f, 0.23f}, 0).Under(m));
    AddRow(rows, text("TEXT_RECOVERY_DESC", 22, {0.05f, 0.5f}).Under(rec).Anchor(0, 0.5f)
                     .Align(eng::TextHAlignment::LEFT).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18)));
    const int load = AddRow(rows, button("public_button6.png", 108, 50, {0.88f, 0.5f}, [](eng::ui::Button*) {
                                      ExternalManager::GetInstance()->LoadData();
                                  }).Under(rec).Name("load"));
    AddRow(rows, text("OPTION_BUTTON_LOAD", 24, {0.5f, 0.5f}).Under(load));
    if (termsMode_) {
        AddRow(rows, SpriteRow("icon_check.png", {0.13f, 0.512f}, 2).Under(inner).Hidden().Name("check"));
        AddRow(rows, button("skill_box.png", 38, 38, {0.12f, 0.5f}, [this](eng::ui::Button*) {
                         if (eng::Node* check = Named("check")) check->setVisible(!check->isVisible());
                     }).Under(inner).Name("checkBox"));
        AddRow(rows, text("GAME_TERMS_OF_SERVICE_SHORT", 27, {0.33f, 0.5f}).Under(inner));
        const int full = AddRow(rows, button("public_button7.png", 112, 56, {0.828f, 0.5f}, [](eng::ui::Button*) {
                                          ExternalManager::GetInstance()->ShowWebView(
                                              TextManager::GetInstance()->GetTextData("TERMS_OF_SERVICE_LINK"));
                                      }).Under(inner).Name("terms"));
        AddRow(rows, text("SHOW_FULL_CONTENTS", 20, {0.5f, 0.5f}).Under(full));
    } else {
        AddRow(rows, text("GAME_CREATE_NEW_CHARACTER_DESC", 27, {0.5f, 0.5f}).Under(inner));
    }
    rootNode = BuildNodes(this, rows, this)[m];
    HidePanel(false);
}

void UserAgreementPanel::confirm() {
    const eng::Node* check = Named("check");
    if (termsMode_ && !(check && check->isVisible())) {
        if (!notice_) {
            notice_ = eng::create<ConfirmNoAgreementPanel>();
            if (!notice_) return;
            notice_->SetOneButton(true);
            notice_->setName("notice");
            // On this panel, so it goes (and hides) with it.
            notice_->Init(this);
            addChildPanel(notice_);
        }
        notice_->ShowPanel();
        return;
    }
    if (auto* ok = Named<eng::ui::Button>("confirm"); ok && termsMode_) ok->setEnabled(false);
    World::GetInstance()->SetLoginState(kAgreedKnownPlayer);
    HidePanel(false);
    ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_5", "", "");
}
