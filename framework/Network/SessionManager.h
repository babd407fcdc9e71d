// The sessions of one network set, by socket. Each connection's subclass
// decides what releasing a session means (closing its socket or not).
#pragma once

#include <cstdint>
#include <map>

#include "framework/Network/Session.h"

class SessionManager {
public:
    SessionManager() = default;
    // Frees what a subclass left behind; subclasses release their sessions
    // through ReleaseAll in their own destructors.
    virtual ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Opens the session on the socket, stamps it and enters it; refuses a
    // null session and a socket that already has one.
    bool CreateSession(const addrinfo* address, Session* session, int socket);
    Session* GetSession(int socket) const;
    bool RemoveSession(Session* session);
    // Pings every session heard from within maxIdleSeconds (and every one
    // without a socket); releases the others.
    void CheckIdleSession(int16_t maxIdleSeconds, int64_t nowMs);
    int GetSessionCount() const { return count_; }
    const std::map<int, Session*>& GetSessions() const { return sessions_; }

    // True once after the idle check released a session: the next poll
    // reports that as a lost connection.
    bool TakeIdleLoss() {
        bool l = idleLoss_;
        idleLoss_ = false;
        return l;
    }

    virtual void releaseSession(Session* session) = 0;

protected:
    // Marks every session not open and passes it to releaseSession.
    void ReleaseAll();

private:
    std::map<int, Session*> sessions_;
    int count_ = 0;
    bool idleLoss_ = false;
};
