#include "Classes/Arena/SelfClosingPopup.h"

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
