/*
 * Builds, shows and hides the frame that the small dialogs share. Init asks the subclass for its
 * Frame(), applies the language's changes, lays everything out as one list of node rows and builds
 * them in one go, then lets initSubUi bind the buttons. ShowPanel and HidePanel work as a pair
 * around the z-order counter, so each must act on a real change of visibility.
 */
#include "Classes/Dialogs/ConfirmPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "platform/engine/NineSliceSprite.h"

// The changes are read from this row and applied to a copy, in the order they were added. When two
// matching changes set the same field, say MessageSize 18 and then 20, the later one wins and 20
// stays.
DialogRow DialogRow::In(int32_t language) const {
    DialogRow f = *this;
    f.langs.clear();
    const int32_t display = TextManager::DisplayLanguageTypeOf(language);
    for (const LangChange& l : langs)
        if (l.change && l.languages.Has(language, display)) l.change(f);
    return f;
}

void ConfirmPanel::Init(eng::Node* parent) {
    AttachAt(parent, kZOrder);
    const bool one = IsOneButton();
    const std::string windowFrame = windowPicture_.empty() ? std::string("popup_window1.png") : windowPicture_;
    const DialogRow f = Frame().In(TextManager::GetInstance()->GetLanguageType());
    const eng::Vec2 confirmAt = f.hasConfirmAt ? f.confirmAt : eng::Vec2(one ? 0.5f : 0.65f, 0.15f);
    auto label = [](const std::string& text, float size, const eng::Vec2& at, int z) {
        return LabelRow(text, size, at, z).Color(255, 255, 255).Outline().Align(eng::TextHAlignment::CENTER);
    };
    std::vector<NodeRow> rows;
    // AddRow's result is the row's index, which later rows give to Under, so a parent has to be
    // added before its children.
    const int mask =
        AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZOrder).Anchor(0, 0).Name("mask").Keep(mask_));
    AddRow(rows, NineSliceRow("window_edge.png", f.edge, {0.5f, 0.5f}, 101).Under(mask).Hidden(!f.edgeShown)
                     .Name("edge"));
    const int window = AddRow(
        rows, NineSliceRow(windowFrame, f.window, {0.5f, 0.5f}, 100).Under(mask).Cascade().Name("window"));
    const std::string innerFrame = f.innerPicture.empty() ? std::string("popup_window2.png") : f.innerPicture;
    const int inner = AddRow(
        rows, NineSliceRow(innerFrame, f.inner, f.innerAt, 0).Under(window).Cascade().Name("inner"));
    NodeRow title = label(f.title, 34, f.titleAt, 100).Alias().Under(window).Looks(f.titleLook).Name("title");
    if (f.titleText) title.Text(f.titleText);
    if (!f.titleShown) title.Hidden();
    AddRow(rows, std::move(title));
    NodeRow message =
        label(f.message, f.messageSize, f.messageAt, 100).Alias().Under(window).Looks(f.messageLook).Name("message");
    if (f.messageText) message.Text(f.messageText);
    if (!f.messageBox.empty()) message.Box(f.messageBox);
    AddRow(rows, std::move(message));
    // With one button there is no close row, and close_ stays null; code that uses it has to test
    // it.
    if (!one) {
        const int close = AddRow(rows, ButtonRow("public_button7.png", f.closeAt, 100)
                                           .Under(window).Size(f.buttons).Cascade().Name("close").Keep(close_));
        AddRow(rows, label(f.closeText.empty() ? "CLOSE" : f.closeText, 25, f.closeLabelAt, 0)
                         .Alias().Under(close).Looks(f.closeLook).Name("closeLabel"));
    }
    const int confirm = AddRow(rows, ButtonRow("public_button6.png", confirmAt, 100)
                                         .Under(window).Size(f.buttons).Cascade().Name("confirm").Keep(confirm_));
    const std::string confirmText = !f.confirmText.empty() ? f.confirmText : one ? "CONFIRMATION" : "YES";
    AddRow(rows, label(confirmText, 25, f.confirmLabelAt, 100).Alias().Under(confirm).Looks(f.confirmLook)
                     .Name("confirmLabel"));
    // The dialog's own rows come after the frame's and count from the window.
    const int first = int(rows.size());
    for (NodeRow r : f.rows) {
        // A dialog's row indexes start at 0 and are moved past the frame's. With two buttons the
        // frame has 10 rows, so Under(5) becomes 15; with one button it has 8, and the same row
        // becomes 13. A negative parent means the window, or the inner window for kInner or
        // InnerRows.
        r.parent = r.parent >= 0 ? r.parent + first : f.rowsInInner || r.parent == DialogRow::kInner ? inner : window;
        rows.push_back(std::move(r));
    }
    BuildNodes(this, rows, this);
    // The frame's buttons do nothing until a dialog gives them an action.
    if (confirm_) confirm_->onTouch(nullptr);
    if (close_) close_->onTouch(nullptr);
    if (f.confirmCloses) OnTapped(confirm_, [this] { CloseSlot(); });
    if (f.closeCloses) OnTapped(close_, [this] { CloseSlot(); });
    rootNode = mask_;
    // Comes after the closing actions above, so an action bound in the subclass replaces them.
    initSubUi();
    // Made invisible first so that HidePanel sees no shown dialog and does not give back a z-order
    // step that no show has taken.
    setVisible(false);
    HidePanel();
}

void ConfirmPanel::ShowPanel() {
    // A second show of a visible dialog would take another z-order step, while its one hide gives
    // back one.
    if (!mask_ || isVisible()) return;
    setLocalZOrder(TakeZOrder() + 10);
    // UpdateUi writes the state that the row's text functions read in Refresh, so it has to come
    // first.
    UpdateUi(0);
    Refresh();
    setVisible(true);
    touchEnable(true);
}

void ConfirmPanel::HidePanel(bool fromManager) {
    // Read before the base hide, after which visibility no longer tells whether this call ended a
    // show.
    const bool wasVisible = isVisible();
    PanelBase::HidePanel(fromManager);
    if (wasVisible) GiveBackZOrder();
}

// Sets the button's one touch handler, so a later call for the same button replaces the earlier
// action.
void ConfirmPanel::OnTapped(eng::ui::Button* button, std::function<void()> act, Click click) {
    if (!button) return;
    button->onTouch([act = std::move(act), click](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED) return;
        PlayClick(click);
        if (act) act();
    });
}
