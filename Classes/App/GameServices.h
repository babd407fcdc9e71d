// What views and models reach of the game manager, the connector, the root
// controller and the platform facade without depending on them: the game
// connection's sender, the stored data, the waiting overlay, the restart in
// place and the cloud backup. Each does nothing (or gives null) before its
// owner exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

#include <cstdint>

class GameChannel;
class StoredData;

// The game connection's sender; null before the connector has one.
GameChannel* CurrentGameChannel();
StoredData* CurrentStoredData();
// NetworkConnector::GetServerTime, in seconds; 0 before the connector exists.
int64_t CurrentServerTime();
// GameController::ShowResponseWaiting.
void ShowWaitingOverlay();
// GameController::Restart: the restart runs at the controller's next step.
void RestartGame();
// ExternalManager::SaveData and LoadData: the outcome comes back through the
// platform's callbacks.
void SaveToCloud(const uint8_t* bytes, int32_t length);
void LoadFromCloud();
