/*
 * Answers a heartbeat with a lobby ping, or nothing without a channel.
 */
#include "framework/Network/LobbySession.h"

#include "framework/Network/LobbyChannel.h"

void LobbySession::HeartBeat() {
    if (channel_) channel_->SendPingReq();
}
