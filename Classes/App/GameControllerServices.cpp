#include "Classes/App/GameServices.h"

#include "Classes/App/GameController.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

GameChannel* CurrentGameChannel() {
    NetworkConnector* net = GameManager::Exists() ? GameManager::GetInstance()->GetNetworkConnector() : nullptr;
    return net ? net->GetGameChannel() : nullptr;
}

int64_t CurrentServerTime() {
    const NetworkConnector* net = GameManager::Exists() ? GameManager::GetInstance()->GetNetworkConnector() : nullptr;
    return net ? net->GetServerTime() : 0;
}

StoredData* CurrentStoredData() {
    return GameManager::Exists() ? GameManager::GetInstance()->GetStoredData() : nullptr;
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
