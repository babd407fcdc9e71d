// The game connection's sessions. Releasing one frees it and leaves its
// socket open; the connector reports the release as a lost connection.
#pragma once

#include "framework/Network/SessionManager.h"

class GameSessionManager : public SessionManager {
public:
    GameSessionManager() = default;
    ~GameSessionManager() override;

    void releaseSession(Session* session) override;
};
