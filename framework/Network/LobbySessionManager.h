// The lobby connection's sessions. Releasing one closes its socket, so the
// poll no longer sees it.
#pragma once

#include "framework/Network/SessionManager.h"

class LobbySessionManager : public SessionManager {
public:
    // setIndex: the set of the current network the manager belongs to.
    explicit LobbySessionManager(int setIndex = 0) : setIndex_(setIndex) {}
    ~LobbySessionManager() override;

    void releaseSession(Session* session) override;

private:
    int setIndex_;
};
