/*
 * Builds a group with one button whose tap sends the back key, with a null event, to the current
 * world scene.
 */
#include "Classes/Panels/BackButtonPanel.h"

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/EventDispatcher.h"

void BackButtonPanel::Init(eng::Node* parent) {
    AttachAt(parent, 0);
    const eng::Vec2 origin = GameManager::GetVisiblePos(0, 0), at = GameManager::GetVisiblePos(0.1f, 0.92f);
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Extent(), {0, 0}, 0).Anchor(0.5f, 0.5f).Offset(origin.x, origin.y).Cascade(),
        ButtonRow("icon_exclamation.png", {0, 0}, 0, [](eng::ui::Button*) {
            // The scene is looked up at every tap rather than kept from Init, so the button
            // follows scene changes; without a controller the cast is skipped.
            GameController* gc = GameController::GetInstance();
            // Only the world scene takes the key; elsewhere the tap does nothing.
            if (auto* world = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr)
                world->TouchBackKey(eng::KeyCode::BACK, nullptr);
        }).Under(0).Offset(at.x, at.y).Scale(2.0f).Sound(Click::None).Name("back"),
    }, this);
    // Row 0 is the group, the button's parent.
    rootNode = n[0];
}

void BackButtonPanel::OnKeyReleased(int keyCode, eng::Event* event) {
    lastKeyCode_ = keyCode;
    lastKeyEvent_ = event;
}
