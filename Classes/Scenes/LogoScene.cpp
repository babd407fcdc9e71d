#include "Classes/Scenes/LogoScene.h"

#include "Classes/App/GameController.h"
#include "platform/engine/Actions.h"

bool LogoScene::init() {
    if (!eng::ColourLayer::init()) return false;
    setCascadeOpacityEnabled(true);
    setColor(eng::Color3B::WHITE);
    runAction(eng::Sequence::make(eng::Delay::create(3.0f), eng::Call::create([this] { goNextScene(); })));
    return true;
}

void LogoScene::goNextScene() {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::Title);
}
