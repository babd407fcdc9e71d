// The arena connection's session: its heartbeat is the arena ping.
#pragma once

#include "framework/Network/Session.h"

class ArenaSession : public Session {
public:
    ArenaSession() = default;
    ~ArenaSession() override = default;

    void HeartBeat() override;
    void ReleaseOwner() override;
};
