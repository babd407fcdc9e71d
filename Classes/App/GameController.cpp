/*
 * Drives the game from one node: it starts the services, switches scenes, and on each frame runs
 * the network, timers, pending scene change, scene step and messages in that order. createScene
 * attaches the controller and calls InitGame, which opens the Logo scene and schedules update. A
 * restart tears the singletons, scenes and panels down and goes through InitGame again on the same
 * controller object. Network failures end the frame early, either with the connection notice or
 * with a restart.
 */
#include "Classes/App/GameController.h"

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "framework/External/ExternalManager.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Scenes/SceneFactory.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "Classes/App/TimerManager.h"
#include "platform/engine/Core.h"

GameController* GameController::_instance = nullptr;

namespace {
// The sheets every start loads ahead, in loading order.
const int kStartSheets[] = {28, 35, 36, 0, 51, 3, 17, 22, 23, 25, 26, 27, 15, 16};
// A restart clears sheets 0 to 52, including those loaded after the start.
constexpr int kSheetCount = 53;
}  // namespace

GameController::GameController() { initMember(); }

GameController::~GameController() {
    release();
    // Cleared only when it still points here, so destroying one controller does not unregister
    // another.
    if (_instance == this) _instance = nullptr;
}

bool GameController::init() { return Controller::init(); }

eng::Scene* GameController::createScene() {
    eng::Scene* scene = eng::create<eng::Scene>();
    if (!scene) return nullptr;
    GameController* controller = eng::create<GameController>();
    if (!controller) return scene;
    // Attached before InitGame, so the controller already has a parent while the first scene is
    // built.
    scene->addChild(controller, 110);
    controller->InitGame();
    return scene;
}

void GameController::transitionTimes(SceneType type, float& fadeOut, float& fadeIn) {
    if (type == SceneType::Title) {
        fadeOut = 0.5f;
        fadeIn = 0.5f;
    } else {
        fadeOut = 0.75f;
        fadeIn = 1.5f;
    }
}

bool GameController::startServices() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->Init()) {
        // The rest of start-up needs the services Init makes; going on would
        // use objects that were never created.
        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,game manager failed to start, start-up stopped", LOG_SRC);
        return false;
    }
    World::GetInstance()->Init();
    TodayWork::GetInstance()->Init();
    for (int sheet : kStartSheets) gm->GetSpriteCache()->InitCache(sheet);

    SystemMsgInfo info;
    info.font = TextManager::GetInstance()->GetFont();
    info.boxImage = "textbox.png";
    info.fontSize = 32;
    info.boxWidth = 380;
    info.boxHeight = 40;
    eng::Vec2 p = GameManager::GetVisiblePos(0.5f, 0.25f);
    info.x = p.x;
    info.y = p.y;
    info.r = info.g = info.b = 255;
    setSystemMessageInfo(this, info);

    ExternalManager::GetInstance()->Init();

    // A panel that cannot be created stays null and start-up goes on; update and release test for
    // that.
    if ((tutorialPanel_ = eng::create<TutorialPanel>())) tutorialPanel_->Init(this);
    if ((responseWaitingPanel_ = eng::create<ResponseWaitingPanel>())) responseWaitingPanel_->Init(this);
    return true;
}

void GameController::InitGame() {
    _instance = this;
    // After a failed start no scene is opened and update is not scheduled.
    if (!startServices()) return;
    changeScene(SceneType::Logo);
    scheduleUpdate();
}

void GameController::changeScene(SceneType type) {
    // While the lock is set, only types numbered up to Title get through.
    if (int32_t(type) > int32_t(SceneType::Title) && sceneLocked_) return;
    if (!IsValidSceneType(type)) {
        eng::log("invalid scene type: %d", int(type));
        return;
    }
    // The new scene is made before the old ones are touched, so a failure leaves the current scene
    // and its type as they were.
    eng::Node* scene = createSceneOfType(type);
    if (!scene) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to create scene type:%d", LOG_SRC, int(type));
        return;
    }
    // An earlier outgoing scene still fading goes at once; only one fades out.
    if (outgoingScene_) {
        outgoingScene_->stopAllActions();
        eng::releaseAtFrameEnd(outgoingScene_);
    }
    // If A is still fading out, B is current and C is requested, A is released at once, B starts
    // to fade out and C fades in.
    outgoingScene_ = currentScene_;
    // The panels of the scene that goes leave their slots now: they go with it.
    PanelManager::GetInstance()->ReleaseScene(outgoingScene_);
    currentSceneType_ = type;
    currentScene_ = scene;
    // In the world the road to the lobby is behind: a loss is a lost connection.
    if (type == SceneType::World)
        if (NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector()) net->EndRoad();
    scene->setCascadeOpacityEnabled(true);
    // The fade-in starts from invisible; at full opacity the scene would show for a moment first.
    scene->setOpacity(0);
    addChild(scene, 110);
    float out, in;
    transitionTimes(type, out, in);
    // When the fade-out ends, its last action calls removeScene, which frees the outgoing scene.
    trainsitEffect(out, in);
}

void GameController::update(float dt) {
    // Restart just sets this flag, so the teardown happens at the start of a step and not
    // underneath the code that asked for it.
    if (restartPending_) {
        restartNow();
        return;
    }
    GameManager* gm = GameManager::GetInstance();
    // 1. network
    int rc = gm->GetNetworkConnector() ? gm->GetNetworkConnector()->ProcessRecv() : 0;
    // Code 2 puts up the notice and keeps the game as it is; any other nonzero code restarts it. A
    // missing connector counts as 0.
    if (rc == 2) {
        ShowConnectionFailure();
        return;
    }
    if (rc != 0) {
        restartNow();
        // Queued after the restart, because restartNow empties the message queue and the toast
        // would be lost.
        ShowSystemMessage(TextManager::GetInstance()->GetTextData("SERVER_DISCONNECTED"), 0, 0.85f);
        return;
    }
    // A spinner no answer takes down would lock the player out: nothing more
    // is polled, and the notice offers the way back.
    if (responseWaitingTimedOut(gm->GetNetworkConnector())) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no answer to the waiting request within %lldms", LOG_SRC,
                   (long long)NetworkConnector::kRoadAnswerTimeoutMs);
        if (NetworkConnector* net = gm->GetNetworkConnector()) net->NetworkDisconnected();
        ShowConnectionFailure();
        return;
    }
    // 2. timers
    if (gm->GetTimerManager()) gm->GetTimerManager()->Process();
    // 3. pending scene
    if (pendingSceneType_ != SceneType::None) {
        SceneType t = pendingSceneType_;
        // Cleared before changeScene, so a request made while the new scene is being built is kept
        // for the next step.
        pendingSceneType_ = SceneType::None;
        changeScene(t);
    }
    // 4. screen enable on one market
    ExternalManager* ext = ExternalManager::GetInstance();
    if (ext->GetMarketType() == MARKET_IOS) {
        screenEnableCountdown_ -= dt;
        if (screenEnableCountdown_ <= 0) {
            ext->ScreenEnable(true);
            // The countdown starts again from the full period; time past zero is not carried over.
            screenEnableCountdown_ = float(screenEnablePeriod_);
        }
    }
    // 5. the scene's own step
    switch (currentSceneType_) {
        case SceneType::Title:
        case SceneType::Lobby:
        case SceneType::CharacterMaking:
            if (currentScene_) currentScene_->update(dt);
            break;
        case SceneType::World:
            // The world moves first, so the scene's update sees this frame's state.
            World::GetInstance()->Play(dt);
            if (currentScene_) currentScene_->update(dt);
            break;
        default:
            break;
    }
    // 6–8.
    processSystemMessage(dt);
    processItemReceiveEffect(dt);
    if (tutorialPanel_) tutorialPanel_->UpdateUi(dt);
}

void GameController::Restart() { restartPending_ = true; }

void GameController::ShowConnectionFailure() {
    // Set after the restart's reset could clear it: initMember puts it back to false, so the offer
    // to retry ends with the next restart.
    connectionRetry_ = true;
    HideResponseWaiting();
    ShowServerMaintenanceNotice();
}

void GameController::restartNow() {
    restartPending_ = false;
    GameManager* gm = GameManager::GetInstance();
    NetworkConnector* net = gm->GetNetworkConnector();
    // Unsaved client data is sent first, while the stored data and the channel still exist;
    // gm->Destroy comes further down. Nothing is sent unless the connection is ready for the game.
    if (gm->GetStoredData() && gm->GetStoredData()->IsChanged() && net && net->IsGameReady() && net->HasGameChannel())
        SendSaveClientDataReq(*net->GetGameChannel());
    // InitGame schedules the updates again, but only if the services start.
    unscheduleUpdate();
    ReleaseController();
    // Timers and sprite sheets are reached through the game manager, so they are cleared before it
    // is destroyed.
    if (gm->GetTimerManager()) gm->GetTimerManager()->Clear();
    if (gm->GetSpriteCache())
        for (int i = 0; i < kSheetCount; ++i) gm->GetSpriteCache()->ClearCache(i);
    GameData::GetInstance()->Release();
    TextManager::GetInstance()->Releaes();
    TodayWork::GetInstance()->Release();
    World::GetInstance()->Release();
    gm->Destroy();
    PanelManager::GetInstance()->ReleaseAll();
    // Must come before initMember, which sets the panel pointers to null without freeing the
    // panels.
    release();
    initMember();
    InitGame();
}

void GameController::release() {
    if (tutorialPanel_) {
        tutorialPanel_->stopAllActions();
        eng::releaseAtFrameEnd(tutorialPanel_);
        // With the pointer null a second call does nothing, as when the destructor runs after a
        // restart that failed to start.
        tutorialPanel_ = nullptr;
    }
    if (responseWaitingPanel_) {
        responseWaitingPanel_->stopAllActions();
        eng::releaseAtFrameEnd(responseWaitingPanel_);
        responseWaitingPanel_ = nullptr;
    }
}

// Resets this class's own fields. It hides the base method of the same name, which is not virtual;
// ReleaseController runs that one for the scenes, the quit popup and the message queue.
void GameController::initMember() {
    pendingSceneType_ = SceneType::None;
    tutorialPanel_ = nullptr;
    responseWaitingPanel_ = nullptr;
    responseWaitingSinceMs_ = 0;
    itemReceiveSeconds_ = 0;
    newPlayerBlocked_ = false;
    connectionRetry_ = false;
    lastTouchTimeMs_ = 0;
    touchCounter_ = 0;
    offlineHuntingResult_.assign(40, 0);
    sceneLocked_ = false;
    screenEnableCountdown_ = float(screenEnablePeriod_);
}
