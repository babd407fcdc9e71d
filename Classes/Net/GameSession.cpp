/*
 * Ties a session to the network connector: its heartbeat sends the ping and its release clears the
 * game-ready flag.
 */
#include "Classes/Net/GameSession.h"

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

void GameSession::HeartBeat() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // Connector and channel may each be null; the beat then passes without a ping.
    if (net && net->GetGameChannel()) net->GetGameChannel()->Send(kPingReq);
}

void GameSession::ReleaseOwner() {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,session released", LOG_SRC);
    if (NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector()) net->SetGameReady(false);
}
