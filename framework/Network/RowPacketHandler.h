// A connection's receive side driven by its message rows: Accept builds the
// connection's session and hands it to the channel; Parse stamps the
// session's receive time, takes the message, restores a scrambled body and
// dispatches it by its row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Network/BodyKey.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/PacketHandler.h"

class Channel;
class MessageReceiver;
class SessionManager;

class RowPacketHandler : public PacketHandler {
public:
    static constexpr int kDecodeBufferSize = 65535;

    // sessions: the manager of the handler's network set. channel receives
    // the session (may be null). key: the body key, null on a connection in
    // clear; it must outlive the handler.
    RowPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions, Channel* channel,
                     const char* key = nullptr);
    ~RowPacketHandler() override = default;

    Session* Accept(int socket, const addrinfo* address) override;
    void Parse(Session* session) override;
    // The common handling of one message body (what each HandleXxx does).
    void Handle(uint16_t id, Session* session, const uint8_t* body, size_t length);

    const MessageTable& Table() const { return table_; }

protected:
    // The connection's session class.
    virtual Session* NewSession();

private:
    const MessageTable& table_;
    MessageReceiver& receiver_;
    SessionManager& sessions_;
    Channel* channel_;
    const char* key_;
    BodyKeyStream keyStream_;
    std::unique_ptr<uint8_t[]> decode_;
    // The run asked for every frame to be printed.
    bool trace_;
    std::string traceName_;
};
