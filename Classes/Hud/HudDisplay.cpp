/*
 * Attaches the display to its parent with one hidden root node of the parent's size.
 */
#include "Classes/Hud/HudDisplay.h"

void HudDisplay::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachAt(parent, zOrder_);
    rootNode = eng::create<eng::Node>();
    if (!rootNode) return;
    rootNode->setContentSize(parent->contentSize());
    addChild(rootNode);
    HidePanel(false);
}
