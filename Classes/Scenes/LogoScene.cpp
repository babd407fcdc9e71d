/*
 * Shows the logo in the middle of the screen and, after a fixed delay, asks the controller for the
 * title scene; nothing else here leads onward.
 */
#include "Classes/Scenes/LogoScene.h"

#include "Classes/App/GameController.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoredData.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"

bool LogoScene::init() {
    if (!eng::ColourLayer::init()) return false;
    setCascadeOpacityEnabled(true);
    setColor(eng::Color3B::WHITE);
    GameManager* gm = GameManager::GetInstance();
    // A missing cache or picture leaves the scene blank, but the timer below still runs and the
    // game goes on.
    if (SpriteCache* cache = gm->GetSpriteCache()) {
        if (eng::Sprite* logo = cache->GetSprite("Logo.png", GameManager::GetVisiblePos(0.5f, 0.5f))) {
            logo->setScale(1.2f);
            logo->setCascadeOpacityEnabled(true);
            addChild(logo, 10);
        }
    }
    // Three seconds from creation; the controller switches at the next frame.
    runAction(eng::Sequence::make(eng::Delay::create(3.0f), eng::Call::create([this] { goNextScene(); })));
    StoredData* stored = gm->GetStoredData();
    // Logged only while no user id is stored, so a returning player does not count as a newcomer.
    if (stored && !stored->HasUserId()) ExternalManager::GetInstance()->WriteEventLog("newbie_test_2_step_1", "", "");
    return true;
}

void LogoScene::goNextScene() {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::Title);
}
