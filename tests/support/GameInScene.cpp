/*
 * Starts the game and moves it to a wanted scene through the controller, then steps frames until
 * that scene has settled, keeping the outcome for ready().
 */
#include "tests/support/GameInScene.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/Scenes/SceneType.h"

namespace eng::test {

namespace {

// Longer than any scene's fade-in, short enough to fail fast.
constexpr float kSettleSeconds = 5.0f;

// An outgoing scene or an opacity below 255 means the change is still under way.
bool settled(int scene) {
    GameController* gc = GameController::GetInstance();
    return gc && gc->currentSceneType() == scene && gc->currentScene() && !gc->outgoingScene() &&
           gc->currentScene()->displayedOpacity() == 255;
}

}  // namespace

bool bringToScene(Headless& h, int scene) {
    GameController* gc = GameController::GetInstance();
    if (!gc || scene < kFirstScene || scene > kLastScene) return false;
    if (gc->currentSceneType() != scene) gc->changeScene(SceneType(scene));
    // Reading the type again detects a refused change at once, instead of stepping frames for the
    // full five seconds.
    if (gc->currentSceneType() != scene) return false;
    return h.advanceUntil([scene] { return settled(scene); }, kSettleSeconds);
}

void GameInScene::start(int scene) {
    h.launch(&::AppInitEntry);
    ready_ = bringToScene(h, scene);
}

GameController* gc() { return GameController::GetInstance(); }

GameController* GameInScene::controller() const { return GameController::GetInstance(); }

eng::Node* GameInScene::scene() const {
    GameController* gc = GameController::GetInstance();
    return gc ? gc->currentScene() : nullptr;
}

}  // namespace eng::test
