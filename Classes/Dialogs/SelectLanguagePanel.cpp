#include "Classes/Dialogs/SelectLanguagePanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {
struct LanguageBox {
    const char* name;  // shown as is in every language
    float x, y;        // fractions of the inner window
};
// By TextLanguageType. Thai's box sits a little lower than the row above.
const LanguageBox kLanguageBoxes[SelectLanguagePanel::kLanguageCount] = {
    {"English", 0.125f, 0.86f},   {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 0.625f, 0.86f},
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0.125f, 0.66f}, {"\xE7\xAE\x80\xE4\xBD\x93", 0.625f, 0.66f},
    {"\xE7\xB9\x81\xE9\xAB\x94", 0.125f, 0.46f}, {"Indon\xC3\xA9sia", 0.625f, 0.46f},
    {"Melayu", 0.125f, 0.26f},    {"\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", 0.625f, 0.25f},
};
constexpr float kLanguageBoxSide = 37;
}  // namespace

eng::ui::Button* SelectLanguagePanel::languageButton(int index) const {
    return index >= 0 && index < kLanguageCount ? buttons_[size_t(index)] : nullptr;
}

void SelectLanguagePanel::initSubUi() {
    TextManager* tm = TextManager::GetInstance();
    if (window_) window_->setContentSize(eng::Size(649, 495));
    if (edge_) {
        edge_->setContentSize(eng::Size(651, 497));
        edge_->setVisible(true);
    }
    if (inner_) {
        inner_->setContentSize(SizeFraction(window_, 0.92f, 0.63f));
        PlaceInParent(inner_, 0.5f, 0.525f);
    }
    if (title_) {
        title_->setText(tm->GetTextData("OPTION_SELECT_LANGUAGE"));
        PlaceInParent(title_, 0.5f, 0.9f);
    }
    if (confirm_) PlaceInParent(confirm_, 0.65f, 0.125f);
    if (close_) PlaceInParent(close_, 0.35f, 0.125f);
    if (confirmLabel_) confirmLabel_->setText(tm->GetTextData("CONFIRM_TEXT_OK"));
    OnTapped(confirm_, [this] {
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        if (!stored) return;
        if (!stored->HasUserId()) ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_3", "", "");
        stored->SaveLanguageType(int8_t(selected_));
        stored->SaveIsSelectLanguage();
        GameController::GetInstance()->Restart();
    });
    OnTapped(close_, [] { PanelManager::GetInstance()->HidePanel(PanelType::SelectLanguagePanel); });

    // A language the game does not ship marks English.
    const int32_t current = tm->GetLanguageType();
    selected_ = current >= 0 && current < kLanguageCount ? current : TEXT_LANGUAGE_ENGLISH;
    if (!inner_) return;
    std::vector<NodeRow> rows;
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageBox& box = kLanguageBoxes[i];
        AddRow(rows, ButtonRow("character_awakebox.png", {box.x, box.y}, 0)
                         .Size(Points(kLanguageBoxSide, kLanguageBoxSide)).Tag(i).Sound(Click::None)
                         .Acts([this, i](eng::ui::Button*) { choose(i); }).Keep(buttons_[size_t(i)]));
        AddRow(rows, LabelRow(box.name, 23, {box.x, box.y}, 0).GlobalFont().Outline().Anchor(0, 0.5f)
                         .Offset(kLanguageBoxSide, 0));
    }
    AddRow(rows, LabelRow("SELECT_LANGUAGE_DESC", 23, {0.5f, 0.1f}, 0).Alias().GlobalFont());
    AddRow(rows, SpriteRow("icon_check.png", {kLanguageBoxes[selected_].x, kLanguageBoxes[selected_].y}, 0)
                     .Scale(0.8f).Keep(mark_));
    BuildNodes(inner_, rows, this);
}

void SelectLanguagePanel::choose(int index) {
    if (index < 0 || index >= kLanguageCount) return;
    selected_ = index;
    if (mark_) PlaceInParent(mark_, kLanguageBoxes[index].x, kLanguageBoxes[index].y);
}

void SelectLanguagePanel::SetData(bool firstStart) {
    firstStart_ = firstStart;
    if (IsBuilt()) UpdateUi(0);
}

void SelectLanguagePanel::UpdateUi(float) {
    if (close_) close_->setVisible(!firstStart_);
    if (confirm_) PlaceInParent(confirm_, firstStart_ ? 0.5f : 0.65f, 0.125f);
    if (close_ && !firstStart_) PlaceInParent(close_, 0.35f, 0.125f);
}

void SelectLanguagePanel::HidePanel() {
    ConfirmPanel::HidePanel();
    if (mark_) PlaceInParent(mark_, kLanguageBoxes[selected_].x, kLanguageBoxes[selected_].y);
}
