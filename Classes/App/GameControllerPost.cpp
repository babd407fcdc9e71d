/*
 * Lets code that does not hold the controller post events into the same fan-out as packets, show
 * toasts and take up an offered retry.
 */
#include "Classes/App/ClientEventPost.h"

#include "Classes/App/GameController.h"
#include "framework/Base/PacketBase.h"

void PostClientEvent(uint16_t type) { PostClientEvent(type, nullptr, 0); }

void PostClientEvent(uint16_t type, const uint8_t* body, size_t size) {
    GameController* gc = GameController::GetInstance();
    if (!gc) return;
    // Lives only for this call, so a receiver must not keep its address.
    PacketBase event(0, type, body, size);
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

