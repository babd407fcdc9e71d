// The game connection the dialogs send their requests on; null before it
// is up (the request is then not sent).
#pragma once

#include "Classes/Net/GameChannel.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

inline GameChannel* DialogGameChannel() {
    if (!Singleton<GameManager>::Exists()) return nullptr;
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    return net ? net->GetGameChannel() : nullptr;
}
