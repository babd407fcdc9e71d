// The lobby connection's session: its heartbeat is the lobby ping.
#pragma once

#include "framework/Network/Session.h"

class LobbyChannel;

class LobbySession : public Session {
public:
    // The channel outlives the session: the network, which owns every
    // session, is destroyed before the channels.
    explicit LobbySession(LobbyChannel* channel) : channel_(channel) {}
    ~LobbySession() override = default;

    void HeartBeat() override;

private:
    LobbyChannel* channel_;
};
