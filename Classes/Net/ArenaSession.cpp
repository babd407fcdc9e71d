/*
 * Sends the arena ping as this session's heartbeat, through the arena channel looked up on each
 * beat.
 */
#include "Classes/Net/ArenaSession.h"

#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

void ArenaSession::HeartBeat() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    // Without a connector or an arena channel the beat passes silently.
    if (net && net->GetArenaChannel()) net->GetArenaChannel()->Send(ArenaRequest::kPingReq);
}

void ArenaSession::ReleaseOwner() { Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,session released", LOG_SRC); }
