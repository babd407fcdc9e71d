/*
 * Builds an invisible touch area with two icons under it, then on each Update stores the living
 * count that the icons' conditions read, reapplies them and sets the button to match.
 */
#include "Classes/Hud/BuffPartyWidget.h"

#include "Classes/Hud/HudOpeners.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"

void BuffPartyWidget::Init(eng::Node* parent, const eng::Vec2& position) {
    if (!parent || button_) return;
    shown_ = BuildNodes(parent, {
        ButtonRow("transparent_10x10.png", {0, 0}, 100, [](eng::ui::Button*) { ShowBuffPartyInfoPanel(); })
            .Size(Points(55, 45)).Anchor(0.5f, 0.5f).Offset(position.x, position.y).Name("party_bonus")
            .Keep(button_),
        SpriteRow("icon_party2.png", {0.5f, 0.5f}, 0).Under(0).Hidden().Keep(iconTwo_)
            .Shown([this] { return alive_ == 2; }),
        SpriteRow("icon_party3.png", {0.5f, 0.5f}, 0).Under(0).Hidden().Keep(iconThree_)
            .Shown([this] { return alive_ == 3; }),
    }).Bound();
}

void BuffPartyWidget::Update() {
    const int alive = HudAliveCharacters();
    // A count of -1 means the player has no side yet, so the last icon and touch state stay as
    // they were.
    if (!button_ || alive < 0) return;
    alive_ = alive;
    shown_.Apply();
    button_->setEnabled(alive == 2 || alive == 3);
}
