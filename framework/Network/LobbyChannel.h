// The lobby connection's sender.
#pragma once

#include <cstdint>

#include "framework/Network/Channel.h"

class LobbyChannel : public Channel {
public:
    // table: the lobby rows; clientConstant: the number the lobby server
    // checks in the enter-server request (a shared setting).
    LobbyChannel(const MessageTable& table, MessageReceiver* receiver, int32_t clientConstant)
        : Channel(table, receiver), clientConstant_(clientConstant) {}
    ~LobbyChannel() override = default;

    bool SendHelloReq();
    // Asks for the game and arena addresses of a game server.
    bool SendEnterServerReq(int serverNo);
    bool SendPingReq();

private:
    int32_t clientConstant_;
};
