// The game connection's receive side: its rows, bodies unscrambled with the
// game key except the clear ones. The session Accept makes goes to the
// player and the game sender.
#pragma once

#include "framework/Network/RowPacketHandler.h"

class GameChannel;

class GamePacketHandler : public RowPacketHandler {
public:
    // table: the game rows; sessions: the manager of the game set; key:
    // the game key, which outlives the handler.
    GamePacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                      GameChannel* channel, const char* key);
    ~GamePacketHandler() override = default;

    Session* Accept(int socket, const addrinfo* address) override;

protected:
    Session* NewSession() override;
};
