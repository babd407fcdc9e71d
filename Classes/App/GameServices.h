// What views, figures and models reach of the game manager, the connector,
// the root controller and the platform facade without depending on them: the
// two connections' senders, the stored data, the skeleton cache, the waiting
// overlay, the restart in place and the cloud backup. Each does nothing (or
// gives null) before its owner exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp). The sprite cache is
// SpriteCache::Running().
#pragma once

#include <cstdint>
#include <string>

namespace skel {
class SkeletonNode;
}
class ArenaChannel;
class PacketBase;
class GameChannel;
class SpineManager;
class StoredData;

// The connections' senders; null while there is none.
GameChannel* CurrentGameChannel();
ArenaChannel* CurrentArenaChannel();
StoredData* CurrentStoredData();
SpineManager* CurrentSpineManager();
// SpineManager::CreateWithBinary through the shared skeleton cache: an
// autoreleased node not added anywhere, or null.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);
// The low-quality byte of the stored settings is set.
bool IsLowQualityMode();
// NetworkConnector::GetServerTime, in seconds; the device's clock while
// there is no connector.
int64_t CurrentServerTime();
// GameController::ShowResponseWaiting.
void ShowWaitingOverlay();
// GameController::Restart: the restart runs at the controller's next step.
void RestartGame();
// ExternalManager::SaveData and LoadData: the outcome comes back through the
// platform's callbacks.
void SaveToCloud(const uint8_t* bytes, int32_t length);
void LoadFromCloud();

// The lobby display's reach into the controller and the platform facade.
// GameController::ShowTutorialType.
void ShowTutorialOfType(int type);
// GameController::GetOfflineHuntingResultPacket: an empty record without a controller.
PacketBase OfflineHuntingResultRecord();
// ExternalManager's market of the running build (MarketType).
int32_t CurrentMarketType();
// ExternalManager::ShowFullAds.
void ShowFullScreenAds();
