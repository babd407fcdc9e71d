// The lobby connection's receive side: its rows, in clear.
#pragma once

#include "framework/Network/RowPacketHandler.h"

class LobbyChannel;

class LobbyPacketHandler : public RowPacketHandler {
public:
    // table: the lobby rows; sessions: the manager of the lobby set; the
    // channel is given the session Accept makes and sends its pings.
    LobbyPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                       LobbyChannel* channel);
    ~LobbyPacketHandler() override = default;

protected:
    Session* NewSession() override;

private:
    LobbyChannel* channel_;
};
