/*
 * Turns a socket into a session and each complete frame into a dispatched message. A new session
 * is entered in the session manager before the channel gets it, so the channel is not handed one
 * that was refused. For a frame, the id selects a row, and the row and key decide whether the body
 * is restored first.
 */
#include "framework/Network/RowPacketHandler.h"

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Network/BodyKey.h"
#include "framework/Network/Channel.h"
#include "framework/Network/MessageDispatch.h"
#include "framework/Network/NetTrace.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"

RowPacketHandler::RowPacketHandler(const MessageTable& table, MessageReceiver& receiver, SessionManager& sessions,
                                   Channel* channel, const char* key)
    : table_(table), receiver_(receiver), sessions_(sessions), channel_(channel), key_(key), keyStream_(key),
      decode_(new uint8_t[kDecodeBufferSize]), trace_(NetTrace::Enabled()),
      traceName_(NetTrace::ConnectionName(table.Connection())) {}

Session* RowPacketHandler::NewSession() { return new Session(); }

Session* RowPacketHandler::Accept(int socket, const addrinfo* address) {
    Session* s = NewSession();
    // Until this succeeds the session belongs to this method, which must free it; afterwards the
    // manager's map holds it.
    if (!sessions_.CreateSession(address, s, socket)) {
        delete s;
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to create new session", LOG_SRC);
        // The failure is dispatched like a received message, with a null session and an empty
        // body.
        Handle(table_.AcceptFailId(), nullptr, nullptr, 0);
        return nullptr;
    }
    if (channel_) channel_->SetSession(s);
    return s;
}

void RowPacketHandler::Parse(Session* session) {
    if (!session) return;
    // Every complete message is a sign of life, whatever its id.
    session->SetLastRecvTime(session->GetReadTime() ? session->GetReadTime() : Clock::GetCurrentTimeMS());
    uint16_t id = 0;
    const uint8_t* body = nullptr;
    int length = session->PeekPacketData(&id, &body);
    if (key_ && length > 0) {
        const MessageRow* row = table_.Find(id);
        // Only a to-client row marked clear skips decoding; an id without a row is decoded too.
        if (!(row && row->clear && row->dir == MessageDir::ToClient)) {
            // Restored into the decode buffer in one pass; the session's bytes
            // stay as they came.
            if (length > kDecodeBufferSize) length = kDecodeBufferSize;
            // The largest frame is 65533 bytes, so a body has at most 65529 and fits the
            // 65535-byte buffer.
            keyStream_.Apply(decode_.get(), body, size_t(length));
            body = decode_.get();
        }
    }
    if (trace_) {
        const MessageRow* row = table_.Find(id);
        NetTrace::Print(traceName_, false, id, row ? row->name : nullptr, body, size_t(length));
    }
    Handle(id, session, body, size_t(length));
}

void RowPacketHandler::Handle(uint16_t id, Session* session, const uint8_t* body, size_t length) {
    DispatchMessage(table_, id, body, length, session, receiver_, channel_);
}
