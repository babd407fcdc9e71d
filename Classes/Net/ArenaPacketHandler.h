// The arena connection's receive side: its rows, bodies unscrambled with the
// arena key except the clear ones. The session Accept makes goes to the
// player and the arena sender.
#pragma once

#include "framework/Network/RowPacketHandler.h"

class ArenaChannel;

class ArenaPacketHandler : public RowPacketHandler {
public:
    // table: the arena rows; sessions: the manager of the arena set; key:
    // the arena key, which outlives the handler.
    ArenaPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                      ArenaChannel* channel, const char* key);
    ~ArenaPacketHandler() override = default;

    Session* Accept(int socket, const addrinfo* address) override;

protected:
    Session* NewSession() override;
};
