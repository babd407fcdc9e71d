#include "Classes/Panels/BackButtonPanel.h"

#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"

void BackButtonPanel::Init(eng::Node* parent) {
    if (parent) parent->addChild(this);
    eng::Node* root = eng::create<eng::Node>();
    if (!root) return;
    root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    root->setPosition(GameManager::GetVisiblePos(0, 0));
    root->setCascadeOpacityEnabled(true);
    addChild(root);
    rootNode = root;
    button_ = eng::ui::Button::create("icon_exclamation.png", "", "", eng::ui::TextureType::FRAME);
    if (!button_) return;
    button_->setPosition(GameManager::GetVisiblePos(0.1f, 0.92f));
    button_->setScale(2.0f);
    root->addChild(button_);
    button_->onTouch([](eng::Ref*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED) return;
        GameController* gc = GameController::GetInstance();
        // Only the world scene takes the key; elsewhere the tap does nothing.
        if (auto* world = gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr)
            world->TouchBackKey(eng::KeyCode::BACK, nullptr);
    });
}

void BackButtonPanel::OnKeyReleased(int keyCode, eng::Event* event) {
    lastKeyCode_ = keyCode;
    lastKeyEvent_ = event;
}
