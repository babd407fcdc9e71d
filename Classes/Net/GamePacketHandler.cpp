/*
 * Gives the game connection its own session type and hands each session the base handler accepts
 * to the current user.
 */
#include "Classes/Net/GamePacketHandler.h"

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameSession.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"

GamePacketHandler::GamePacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                                     GameChannel* channel, const char* key)
    : RowPacketHandler(table, receiver, sessions, channel, key) {}

Session* GamePacketHandler::NewSession() { return new GameSession(); }

Session* GamePacketHandler::Accept(int socket, const addrinfo* address) {
    Session* s = RowPacketHandler::Accept(socket, address);
    // A failed accept or a world without a user skips the handover; the caller still gets the
    // base's result.
    if (User* user = s ? World::GetInstance()->GetUser() : nullptr) user->SetGameSession(s);
    return s;
}
