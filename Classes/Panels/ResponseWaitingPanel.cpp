/*
 * Builds the mask once with the spinner as its child and leaves both hidden, so that a later show
 * is only a refresh and a switch of visibility and touch.
 */
#include "Classes/Panels/ResponseWaitingPanel.h"

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Actions.h"
#include "platform/engine/NineSliceSprite.h"

void ResponseWaitingPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, kZOrder);
    eng::Sprite* spinner = nullptr;
    BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Keep(mask_),
        SpriteRow("public_loading.png", {0.5f, 0.5f}, 100).Under(0).Keep(spinner),
    });
    rootNode = mask_;
    // One turn every 2 seconds, from start-up on, shown or not.
    if (spinner) spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
    HidePanel(false);
}

void ResponseWaitingPanel::ShowPanel() {
    // Without a mask there is nothing to cover the screen with, so the call does nothing.
    if (!mask_ || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}
