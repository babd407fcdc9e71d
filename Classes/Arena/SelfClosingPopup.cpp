/*
 * Hides a popup whether or not its build finished, and keeps a list's scroll bar in view.
 */
#include "Classes/Arena/SelfClosingPopup.h"

#include "platform/engine/ListView.h"

void KeepScrollBarShown(eng::Node* list, float width, const eng::Color3B& colour, const eng::Vec2& fromCorner) {
    auto* view = dynamic_cast<eng::ui::ScrollView*>(list);
    // A null node, or one that is not a scroll view, fails the cast and is left alone without an
    // error.
    if (!view) return;
    view->setScrollBarEnabled(true);
    view->setScrollBarAutoHide(false);
    view->setScrollBarWidth(width);
    view->setScrollBarColor(colour);
    view->setScrollBarPositionFromCorner(fromCorner);
}

void SelfClosingPopup::Init(eng::Node* parent) {
    backKeyBlocked = blocksBackKey_;
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    complete_ = Build();
    HidePanel(false);
}

NodeRow SelfClosingPopup::Backdrop(int z) {
    return NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, z).Anchor(0, 0);
}
