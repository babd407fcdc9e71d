/*
 * Builds the lobby requests as value lists for the shared Send.
 */
#include "framework/Network/LobbyChannel.h"

#include "framework/Network/LobbyMessages.h"

bool LobbyChannel::SendHelloReq() { return Send(LobbyMessage::HelloReq, {kLobbyClientKind}); }

bool LobbyChannel::SendEnterServerReq(int serverNo) {
    // Values follow the row's "u8 i32" order, so serverNo travels as one byte.
    return Send(LobbyMessage::EnterServerReq, {serverNo, clientConstant_});
}

bool LobbyChannel::SendPingReq() { return Send(LobbyMessage::PingReq, {}); }
