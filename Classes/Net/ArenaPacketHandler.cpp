/*
 * Supplies the arena connection's own session type and, once the base class has accepted a socket,
 * stores that session with the current user.
 */
#include "Classes/Net/ArenaPacketHandler.h"

#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/ArenaSession.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"

ArenaPacketHandler::ArenaPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                                     ArenaChannel* channel, const char* key)
    : RowPacketHandler(table, receiver, sessions, channel, key) {}

Session* ArenaPacketHandler::NewSession() { return new ArenaSession(); }

Session* ArenaPacketHandler::Accept(int socket, const addrinfo* address) {
    Session* s = RowPacketHandler::Accept(socket, address);
    // A null session leaves the user's arena session unchanged; without a user the session is
    // still returned.
    if (User* user = s ? World::GetInstance()->GetUser() : nullptr) user->SetArenaSession(s);
    return s;
}
