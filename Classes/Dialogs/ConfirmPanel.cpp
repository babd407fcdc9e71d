#include "Classes/Dialogs/ConfirmPanel.h"

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"

void ConfirmPanel::Init(eng::Node* parent) {
    AttachAt(parent, kZOrder);
    const bool one = IsOneButton();
    const std::string windowFrame = windowPicture_.empty() ? std::string("popup_window1.png") : windowPicture_;
    auto label = [](const std::string& text, float size, const eng::Vec2& at, int z) {
        return LabelRow(text, size, at, z).Color(255, 255, 255).Outline().Align(eng::TextHAlignment::CENTER);
    };
    // Rows: 0 mask, 1 edge, 2 window, 3 inner window, 4 title, 5 message,
    // then the buttons and their labels.
    std::vector<NodeRow> rows;
    const int mask = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZOrder).Anchor(0, 0).Keep(mask_));
    AddRow(rows, NineSliceRow("window_edge.png", Points(kEdgeW, kEdgeH), {0.5f, 0.5f}, 101).Under(mask).Keep(edge_));
    const int window = AddRow(
        rows, NineSliceRow(windowFrame, Points(kWindowW, kWindowH), {0.5f, 0.5f}, 100).Under(mask).Cascade().Keep(window_));
    AddRow(rows, NineSliceRow("popup_window2.png", Points(kInnerW, kInnerH), {0.5f, 0.615f}, 0)
                     .Under(window).Cascade().Keep(inner_));
    AddRow(rows, label("", 34, {0.5f, 0.85f}, 100).Under(window).Keep(title_));
    AddRow(rows, label("", 25, {0.5f, 0.6f}, 100).Under(window).Keep(message_));
    if (!one) {
        const int close = AddRow(rows, ButtonRow("public_button7.png", {0.35f, 0.15f}, 100)
                                           .Under(window).Size(Points(kButtonW, kButtonH)).Cascade().Keep(close_));
        AddRow(rows, label("CLOSE", 25, {0.5f, 0.5f}, 0).Alias().Under(close).Keep(closeLabel_));
    }
    const int confirm = AddRow(rows, ButtonRow("public_button6.png", {one ? 0.5f : 0.65f, 0.15f}, 100)
                                         .Under(window).Size(Points(kButtonW, kButtonH)).Cascade().Keep(confirm_));
    AddRow(rows, label(one ? "CONFIRMATION" : "YES", 25, {0.5f, 0.5f}, 100).Alias().Under(confirm).Keep(confirmLabel_));
    BuildNodes(this, rows, this);
    // The frame's buttons do nothing until a dialog gives them an action.
    if (confirm_) confirm_->onTouch(nullptr);
    if (close_) close_->onTouch(nullptr);
    rootNode = mask_;
    initSubUi();
    setVisible(false);
    HidePanel();
}

void ConfirmPanel::ShowPanel() {
    if (!mask_ || isVisible()) return;
    setLocalZOrder(TakeZOrder() + 10);
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

void ConfirmPanel::HidePanel(bool fromManager) {
    const bool wasVisible = isVisible();
    PanelBase::HidePanel(fromManager);
    if (wasVisible) GiveBackZOrder();
}

void ConfirmPanel::OnTapped(eng::ui::Button* button, std::function<void()> act, Click click) {
    if (!button) return;
    button->onTouch([act = std::move(act), click](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED) return;
        PlayClick(click);
        if (act) act();
    });
}
