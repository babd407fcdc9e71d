// The game connection's session: its heartbeat is the game ping, and losing
// the player's session means the game is no longer ready.
#pragma once

#include "framework/Network/Session.h"

class GameSession : public Session {
public:
    GameSession() = default;
    ~GameSession() override = default;

    void HeartBeat() override;
    void ReleaseOwner() override;
};
