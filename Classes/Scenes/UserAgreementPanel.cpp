#include "Classes/Scenes/UserAgreementPanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/World.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {
constexpr int kAgreedKnownPlayer = 3;
}  // namespace

void ConfirmNoAgreementPanel::initSubUi() {
    TextManager* tm = TextManager::GetInstance();
    if (message_) {
        message_->setFontSize(24);
        message_->setText(tm->GetTextData("GAME_TERMS_NO_AGREEMENT"));
    }
    if (confirmLabel_) confirmLabel_->setText(tm->GetTextData("CONFIRMATION"));
    if (confirm_) PlaceInParent(confirm_, 0.5f, 0.13f);
    OnTapped(confirm_, [this] { HidePanel(); });
}

void UserAgreementPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 100);
    termsMode_ = GameData::GetInstance()->GetClientRule().initial_language != 0;
    TextManager* tm = TextManager::GetInstance();
    auto text = [](const std::string& alias, float size, const eng::Vec2& at, int z = 0) {
        return LabelRow(alias, size, at, z).Alias().Color(255, 255, 255).Outline().Align(eng::TextHAlignment::CENTER);
    };
    auto button = [](const std::string& frame, float w, float h, const eng::Vec2& at, NodeRow::Act act) {
        return ButtonRow(frame, at, 0, std::move(act)).Size(Points(w, h)).OnBegan();
    };
    std::vector<NodeRow> rows;
    eng::NineSliceSprite* mask = nullptr;
    const int m = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Keep(mask));
    const int frame = AddRow(rows, NineSliceRow("popup_window1.png", Points(514, 282), {0.5f, 0.5f}, 0).Under(m));
    AddRow(rows, NineSliceRow("window_edge.png", Points(528, 296), {0.5f, 0.5f}, 0).Under(m));
    const int bar = AddRow(rows, NineSliceRow("chat_windowtitle.png", Points(514, 70), {0, 1}, 0).Under(frame).Anchor(0, 1));
    AddRow(rows, LabelRow(termsMode_ ? "GAME_TERMS_OF_SERVICE" : "GAME_CREATE_NEW_CHARACTER_TITLE", 38, {0.5f, 0.5f}, 10)
                     .Under(bar).Alias().Color(243, 228, 216).Outline(eng::Color4B(72, 29, 13, 255), 1)
                     .Align(eng::TextHAlignment::CENTER));
    const int inner = AddRow(rows, NineSliceRow("popup_window2.png", Points(492, 110), {0.5f, 0.518f}, 0).Under(frame));
    const int ok = AddRow(rows, button("public_button6.png", 168, 60, {0.5f, 0.17f}, [this](eng::ui::Button*) { confirm(); })
                                    .Under(frame).Keep(confirm_));
    AddRow(rows, text("CONFIRMATION", 30, {0.5f, 0.5f}).Under(ok));
    const int rec = AddRow(rows, NineSliceRow("popup_window1.png", Points(514, 64), {0.5f, 0.23f}, 0).Under(m));
    AddRow(rows, NineSliceRow("window_edge.png", Points(528, 78), {0.5f, 0.23f}, 0).Under(m));
    AddRow(rows, text("TEXT_RECOVERY_DESC", tm->GetLanguageType() == TEXT_LANGUAGE_JAPANESE ? 18 : 22, {0.05f, 0.5f})
                     .Under(rec).Anchor(0, 0.5f).Align(eng::TextHAlignment::LEFT));
    const int load = AddRow(rows, button("public_button6.png", 108, 50, {0.88f, 0.5f}, [](eng::ui::Button*) {
                                      ExternalManager::GetInstance()->LoadData();
                                  }).Under(rec).Keep(load_));
    AddRow(rows, text("OPTION_BUTTON_LOAD", 24, {0.5f, 0.5f}).Under(load));
    if (termsMode_) {
        AddRow(rows, SpriteRow("icon_check.png", {0.13f, 0.512f}, 2).Under(inner).Hidden().Keep(check_));
        AddRow(rows, button("skill_box.png", 38, 38, {0.12f, 0.5f}, [this](eng::ui::Button*) {
                         if (check_) check_->setVisible(!check_->isVisible());
                     }).Under(inner).Keep(checkBox_));
        AddRow(rows, text("GAME_TERMS_OF_SERVICE_SHORT", 27, {0.33f, 0.5f}).Under(inner));
        const int full = AddRow(rows, button("public_button7.png", 112, 56, {0.828f, 0.5f}, [](eng::ui::Button*) {
                                          ExternalManager::GetInstance()->ShowWebView(
                                              TextManager::GetInstance()->GetTextData("TERMS_OF_SERVICE_LINK"));
                                      }).Under(inner).Keep(terms_));
        AddRow(rows, text("SHOW_FULL_CONTENTS", 20, {0.5f, 0.5f}).Under(full));
    } else {
        AddRow(rows, text("GAME_CREATE_NEW_CHARACTER_DESC", 27, {0.5f, 0.5f}).Under(inner));
    }
    BuildNodes(this, rows, this);
    rootNode = mask;
    HidePanel(false);
}

void UserAgreementPanel::confirm() {
    if (termsMode_ && !(check_ && check_->isVisible())) {
        if (!notice_) {
            notice_ = eng::create<ConfirmNoAgreementPanel>();
            if (!notice_) return;
            notice_->SetOneButton(true);
            // On this panel, so it goes (and hides) with it.
            notice_->Init(this);
            addChildPanel(notice_);
        }
        notice_->ShowPanel();
        return;
    }
    if (termsMode_ && confirm_) confirm_->setEnabled(false);
    World::GetInstance()->SetLoginState(kAgreedKnownPlayer);
    HidePanel(false);
    ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_5", "", "");
}
