// The arena connection's sessions. Releasing one frees it and leaves its
// socket open; the connector reports the release as a lost connection.
#pragma once

#include "framework/Network/SessionManager.h"

class ArenaSessionManager : public SessionManager {
public:
    ArenaSessionManager() = default;
    ~ArenaSessionManager() override;

    void releaseSession(Session* session) override;
};
