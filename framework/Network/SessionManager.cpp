/*
 * Owns the sessions of a set in a map keyed by socket, from their creation until they are passed
 * to the subclass's releaseSession. Removal and the idle check let a session's owner go first,
 * then take the entry out of the map, then release the session.
 */
#include "framework/Network/SessionManager.h"

#include <vector>

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"

SessionManager::~SessionManager() {
    // Deleted directly, since the subclass part with its releaseSession is already gone here.
    for (auto& e : sessions_) delete e.second;
    sessions_.clear();
    count_ = 0;
}

bool SessionManager::CreateSession(const addrinfo* address, Session* session, int socket) {
    if (!session) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,session is null", LOG_SRC);
        return false;
    }
    // A refused session stays the caller's to free. Sessions without a socket share the key -1, so
    // one manager holds at most one of those.
    if (sessions_.count(socket)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,session exists, sessionId:%d", LOG_SRC, socket);
        return false;
    }
    session->InitSession(socket);
    session->SetAddress(address);
    // Starts the idle time now; otherwise the first check would measure it from 0.
    session->SetLastRecvTime(Clock::GetCurrentTimeMS());
    sessions_[socket] = session;
    ++count_;
    return true;
}

Session* SessionManager::GetSession(int socket) const {
    auto it = sessions_.find(socket);
    return it == sessions_.end() ? nullptr : it->second;
}

bool SessionManager::RemoveSession(Session* session) {
    if (!session) return false;
    auto it = sessions_.find(session->GetSocket());
    // The pointer is compared as well, so a session cannot remove another one entered under the
    // same socket number.
    if (it == sessions_.end() || it->second != session) return false;
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,remove session, sessionId:%d, ownerId:%lld", LOG_SRC,
                   session->GetSocket(), (long long)session->GetOwnerId());
    if (session->GetOwnerId() != 0) session->ReleaseOwner();
    sessions_.erase(it);
    --count_;
    releaseSession(session);
    return true;
}

void SessionManager::CheckIdleSession(int16_t maxIdleSeconds, int64_t nowMs) {
    // Heartbeats may send and releases free sessions: walk a copy of the keys.
    std::vector<int> sockets;
    sockets.reserve(sessions_.size());
    for (auto& e : sessions_) sockets.push_back(e.first);
    for (int socket : sockets) {
        auto it = sessions_.find(socket);
        if (it == sessions_.end()) continue;
        Session* s = it->second;
        int64_t diff = nowMs - s->GetLastRecvTime();
        // With a limit of 30 seconds, a gap of 30000 ms still gets a heartbeat and 30001 ms ends
        // the session.
        if (s->IsSocketless() || diff <= int64_t(maxIdleSeconds) * 1000) {
            s->HeartBeat();
            continue;
        }
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,max idle time exceeded, sessionId:%d, ownerId:%lld, diffTime:%ld", LOG_SRC,
                   socket, (long long)s->GetOwnerId(), long(diff));
        if (s->GetOwnerId() != 0) s->ReleaseOwner();
        sessions_.erase(it);
        --count_;
        idleLoss_ = true;
        releaseSession(s);
    }
}

void SessionManager::ReleaseAll() {
    // Starts again from the first entry each round, so no iterator is held across releaseSession.
    while (!sessions_.empty()) {
        auto it = sessions_.begin();
        Session* s = it->second;
        sessions_.erase(it);
        --count_;
        s->SetOpen(false);
        releaseSession(s);
    }
}
