#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameReach.h"

#include "Classes/App/GameController.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

void PostClientEvent(uint16_t type) {
    GameController* gc = GameController::GetInstance();
    if (!gc) return;
    PacketBase event(0, type, nullptr, 0);
    gc->ProcessPacket(&event);
}

void PostClientEvent(uint16_t type, int8_t value) {
    GameController* gc = GameController::GetInstance();
    if (!gc) return;
    const uint8_t body[1] = {uint8_t(value)};
    PacketBase event(0, type, body, sizeof body);
    gc->ProcessPacket(&event);
}

void ShowToast(const std::string& text, int type, float seconds) {
    if (GameController* gc = GameController::GetInstance()) gc->ShowSystemMessage(text, type, seconds);
}

bool RetryConnectionIfOffered() {
    GameController* gc = GameController::GetInstance();
    if (!gc || !gc->IsConnectionRetryOffered()) return false;
    gc->Restart();
    return true;
}

StoredData* ReachStoredData() {
    return Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetStoredData() : nullptr;
}

GameChannel* ReachGameChannel() {
    if (!Singleton<GameManager>::Exists()) return nullptr;
    const NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    return net ? net->GetGameChannel() : nullptr;
}

ArenaChannel* ReachArenaChannel() {
    if (!Singleton<GameManager>::Exists()) return nullptr;
    const NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    return net ? net->GetArenaChannel() : nullptr;
}
