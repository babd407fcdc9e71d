/*
 * Builds the panel a new player must confirm, in one of two layouts chosen by the client rule's
 * initial language. With terms, the tick box drives ticked_ and the confirm button checks it,
 * opening a notice while it is false; without terms, confirming goes straight through. Confirming
 * changes the login state and hides the panel. The recovery strip below works on its own and reads
 * neither the tick nor the layout.
 */
#include "Classes/Scenes/UserAgreementPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "framework/External/ExternalManager.h"

DialogRow ConfirmNoAgreementPanel::Frame() {
    return DialogRow().Message("GAME_TERMS_NO_AGREEMENT").MessageSize(24).ConfirmText("CONFIRMATION")
        .ConfirmAt(0.5f, 0.13f);
}

// Closing the notice changes nothing else: the player must still tick the box and confirm again.
void ConfirmNoAgreementPanel::initSubUi() { OnTapped(confirm_, [this] { HidePanel(); }); }

void UserAgreementPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 100);
    // Read once here and captured by value in the confirm handler, so layout and handler agree
    // even if the rule changes later.
    const bool terms = GameData::GetInstance()->GetClientRule().initial_language != 0;
    // These are row positions in the list below, used by Under() and n[]. Inserting or moving a
    // row means changing the enum in the same way; kInner, for example, is 5 because the inner box
    // is the sixth row.
    enum { kMask, kFrame, kEdge, kBar, kTitle, kInner, kOk, kOkText, kRecovery, kRecoveryEdge, kRecoveryText, kLoad };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(514, 282), {0.5f, 0.5f}, 0).Under(kMask),
        NineSliceRow("window_edge.png", Points(528, 296), {0.5f, 0.5f}, 0).Under(kMask),
        NineSliceRow("chat_windowtitle.png", Points(514, 70), {0, 1}, 0).Under(kFrame).Anchor(0, 1),
        LabelRow(terms ? "GAME_TERMS_OF_SERVICE" : "GAME_CREATE_NEW_CHARACTER_TITLE", 38, {0.5f, 0.5f}, 10)
            .Under(kBar).Alias().Looks(BarTitle()).Align(eng::TextHAlignment::CENTER),
        NineSliceRow("popup_window2.png", Points(492, 110), {0.5f, 0.518f}, 0).Under(kFrame),
        ButtonRow("public_button6.png", {0.5f, 0.17f}, 0, [this, terms](eng::ui::Button* ok) {
            constexpr int kKnownPlayer = 3;
            // Without terms the tick is not looked at, as that layout has no box to set it.
            if (terms && !ticked_) {
                // On this panel, so it goes (and hides) with it.
                if (ConfirmNoAgreementPanel* notice = notice_.Get(this, this, true)) notice->ShowPanel();
                return;
            }
            // Reached only after the tick check, so a refused tap leaves the button usable.
            if (ok && terms) ok->setEnabled(false);
            World::GetInstance()->SetLoginState(kKnownPlayer);
            HidePanel(false);
            ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_5", "", "");
        }).Size(Points(168, 60)).OnBegan().Under(kFrame).Name("confirm"),
        LabelRow("CONFIRMATION", 30, {0.5f, 0.5f}, 0).Under(kOk).Alias().Looks(CentredCaption()),
        NineSliceRow("popup_window1.png", Points(514, 64), {0.5f, 0.23f}, 0).Under(kMask),
        NineSliceRow("window_edge.png", Points(528, 78), {0.5f, 0.23f}, 0).Under(kMask),
        LabelRow("TEXT_RECOVERY_DESC", 22, {0.05f, 0.5f}, 0).Under(kRecovery).Alias().Looks(Plain()).Anchor(0, 0.5f)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18)),
        ButtonRow("public_button6.png", {0.88f, 0.5f}, 0, [](eng::ui::Button*) {
            ExternalManager::GetInstance()->LoadData();
        }).Size(Points(108, 50)).OnBegan().Under(kRecovery).Name("load"),
        LabelRow("OPTION_BUTTON_LOAD", 24, {0.5f, 0.5f}, 0).Under(kLoad).Alias().Looks(CentredCaption()),
    }, this);
    // The mask is the root because the dialog frame and the recovery strip both hang under it.
    rootNode = n[kMask];
    // The inner box holds the terms and their tick, or the notice of a new character.
    enum { kCheck, kCheckBox, kShortTerms, kFullTerms };
    // Positions restart at 0 for this second list, hence the separate enum. The check's visibility
    // follows ticked_ through its Shown test, which is why the box's handler calls Refresh after
    // the toggle.
    BuildNodes(n[kInner], terms ? std::vector<NodeRow>{
        SpriteRow("icon_check.png", {0.13f, 0.512f}, 2).Hidden().Shown([this] { return ticked_; }).Name("check"),
        ButtonRow("skill_box.png", {0.12f, 0.5f}, 0, [this](eng::ui::Button*) { ticked_ = !ticked_; Refresh(); })
            .Size(Points(38, 38)).OnBegan().Name("checkBox"),
        LabelRow("GAME_TERMS_OF_SERVICE_SHORT", 27, {0.33f, 0.5f}, 0).Alias().Looks(CentredCaption()),
        ButtonRow("public_button7.png", {0.828f, 0.5f}, 0, [](eng::ui::Button*) {
            // The text is looked up at the tap, not when the panel is built.
            ExternalManager::GetInstance()->ShowWebView(TextFor("TERMS_OF_SERVICE_LINK"));
        }).Size(Points(112, 56)).OnBegan().Name("terms"),
        LabelRow("SHOW_FULL_CONTENTS", 20, {0.5f, 0.5f}, 0).Under(kFullTerms).Alias().Looks(CentredCaption()),
    } : std::vector<NodeRow>{
        LabelRow("GAME_CREATE_NEW_CHARACTER_DESC", 27, {0.5f, 0.5f}, 0).Alias().Looks(CentredCaption()),
    }, this);
    // Built hidden; ShowPanel brings it up as a modal.
    HidePanel(false);
}
