// The receive side of one connection: builds the connection's session when a
// socket's first bytes arrive, and handles each complete message.
#pragma once

#include <netdb.h>

class Session;

class PacketHandler {
public:
    virtual ~PacketHandler() = default;
    // Creates and registers the session of a socket, or returns null.
    virtual Session* Accept(int socket, const addrinfo* address) = 0;
    // Takes the session's current complete message and handles it.
    virtual void Parse(Session* session) = 0;
};
