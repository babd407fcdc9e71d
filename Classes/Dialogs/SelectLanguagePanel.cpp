/*
 * Lays out one box per language and keeps the tapped one in selected_, which is only a choice on
 * screen until it is confirmed. Confirming stores it and restarts the game, while closing stores
 * nothing. The same number serves as language type, table index and button tag, so the order of
 * the table matters.
 */
#include "Classes/Dialogs/SelectLanguagePanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelKit.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"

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
// Both the box's width and height and the distance its label is shifted to the right.
constexpr float kLanguageBoxSide = 37;

// The language the mark starts on: the texts' own, English for one the
// game does not ship.
int32_t shownLanguage() {
    // The result indexes kLanguageBoxes, so a type below 0 or from kLanguageCount up must not get
    // through.
    const int32_t current = TextManager::GetInstance()->GetLanguageType();
    return current >= 0 && current < SelectLanguagePanel::kLanguageCount ? current : TEXT_LANGUAGE_ENGLISH;
}

}  // namespace

DialogRow SelectLanguagePanel::Frame() {
    std::vector<NodeRow> rows;
    for (int i = 0; i < kLanguageCount; ++i) {
        const LanguageBox& box = kLanguageBoxes[i];
        AddRow(rows, ButtonRow("character_awakebox.png", {box.x, box.y}, 0)
                         .Size(Points(kLanguageBoxSide, kLanguageBoxSide)).Tag(i).Sound(Click::None)
                         .Name("language" + std::to_string(i))
                         .Acts([this, i](eng::ui::Button*) {
                             // Nothing is saved on a tap: Refresh() moves the mark by asking
                             // markAt again.
                             selected_ = i;
                             Refresh();
                         }));
        AddRow(rows, LabelRow(box.name, 23, {box.x, box.y}, 0).GlobalFont().Outline().Anchor(0, 0.5f)
                         .Offset(kLanguageBoxSide, 0));
    }
    AddRow(rows, LabelRow("SELECT_LANGUAGE_DESC", 23, {0.5f, 0.1f}, 0).Alias().GlobalFont().Outline()
                     .Name("description"));
    // Set before markAt is first called two lines down, as the mark's starting place is read from
    // the table at selected_.
    selected_ = shownLanguage();
    auto markAt = [this] { return Look().At(kLanguageBoxes[selected_].x, kLanguageBoxes[selected_].y); };
    AddRow(rows, SpriteRow("icon_check.png", markAt().at, 0).Scale(0.8f).Name("mark").LookOf(markAt));
    return DialogRow().Window(649, 495).Edge(651, 497).InnerOf(0.92f, 0.63f, 0.5f, 0.525f)
        .Title("OPTION_SELECT_LANGUAGE").TitleAt(0.5f, 0.9f).ConfirmAt(0.65f, 0.125f).CloseAt(0.35f, 0.125f)
        .ConfirmText("CONFIRM_TEXT_OK").CloseCloses().InnerRows(std::move(rows));
}

void SelectLanguagePanel::initSubUi() {
    // Both saves come before Restart(), so that the restarted game finds the new language. Without
    // stored data the tap does nothing. The event is logged only while no user id is stored.
    OnTapped(confirm_, [this] {
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        if (!stored) return;
        if (!stored->HasUserId()) ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_3", "", "");
        stored->SaveLanguageType(int8_t(selected_));
        stored->SaveIsSelectLanguage();
        GameController::GetInstance()->Restart();
    });
}

// Before the dialog is built only the flag is kept, since the buttons that UpdateUi changes do not
// exist yet.
void SelectLanguagePanel::SetData(bool firstStart) {
    firstStart_ = firstStart;
    if (IsBuilt()) UpdateUi(0);
}

// The close button keeps the frame's place; only the confirm button moves.
void SelectLanguagePanel::UpdateUi(float) {
    // With no close button beside it the confirm button stands in the middle, at 0.5. Otherwise it
    // returns to 0.65 and 0.125, the same numbers as ConfirmAt in Frame(), so change both places
    // together.
    SetShown(close_, !firstStart_);
    if (confirm_) PlaceInParent(confirm_, firstStart_ ? 0.5f : 0.65f, 0.125f);
}
