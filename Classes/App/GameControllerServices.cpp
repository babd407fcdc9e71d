#include "Classes/App/GameServices.h"

#include "Classes/App/GameController.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/StoredData.h"
#include "framework/Base/Clock.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {
// Asking never makes the game manager.
GameManager* servicesOwner() { return GameManager::Exists() ? GameManager::GetInstance() : nullptr; }

NetworkConnector* servicesNet() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetNetworkConnector() : nullptr;
}
}  // namespace

GameChannel* CurrentGameChannel() {
    NetworkConnector* net = servicesNet();
    return net ? net->GetGameChannel() : nullptr;
}

ArenaChannel* CurrentArenaChannel() {
    NetworkConnector* net = servicesNet();
    return net ? net->GetArenaChannel() : nullptr;
}

int64_t CurrentServerTime() {
    const NetworkConnector* net = servicesNet();
    return net ? net->GetServerTime() : Clock::GetCurrentTimeS();
}

StoredData* CurrentStoredData() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetStoredData() : nullptr;
}

SpineManager* CurrentSpineManager() {
    GameManager* gm = servicesOwner();
    return gm ? gm->GetSpineManager() : nullptr;
}

skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache) {
    SpineManager* spines = CurrentSpineManager();
    return spines ? spines->CreateWithBinary(skeletonFile, atlasFile, scale, useCache) : nullptr;
}

bool IsLowQualityMode() {
    StoredData* stored = CurrentStoredData();
    return stored && stored->GetSettings().lowQualityEnable != 0;
}

void ShowWaitingOverlay() {
    if (GameController* gc = GameController::GetInstance()) gc->ShowResponseWaiting();
}

void RestartGame() {
    if (GameController* gc = GameController::GetInstance()) gc->Restart();
}

void SaveToCloud(const uint8_t* bytes, int32_t length) {
    ExternalManager::GetInstance()->SaveData(bytes, length);
}

void LoadFromCloud() {
    ExternalManager::GetInstance()->LoadData();
}

void ShowTutorialOfType(int type) {
    if (GameController* gc = GameController::GetInstance()) gc->ShowTutorialType(type);
}

PacketBase OfflineHuntingResultRecord() {
    GameController* gc = GameController::GetInstance();
    return gc ? gc->GetOfflineHuntingResultPacket() : PacketBase();
}

int32_t CurrentMarketType() { return ExternalManager::GetInstance()->GetMarketType(); }

void ShowFullScreenAds() { ExternalManager::GetInstance()->ShowFullAds(); }
