/*
 * Plugs lobby sessions into the shared row handler and keeps the typed channel they need.
 */
#include "framework/Network/LobbyPacketHandler.h"

#include "framework/Network/LobbyChannel.h"
#include "framework/Network/LobbySession.h"

LobbyPacketHandler::LobbyPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                                       LobbyChannel* channel)
    : RowPacketHandler(table, receiver, sessions, channel), channel_(channel) {}

// The session borrows the channel, which must outlive it, for its pings.
Session* LobbyPacketHandler::NewSession() { return new LobbySession(channel_); }
