// The send side of one connection. A request is built from its row's field
// list into the channel's send buffer, scrambled with the connection's key
// unless its row travels in clear, and sent on the session the channel holds.
// A request for a missing or closed session is silently not sent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/Base/ByteWriter.h"
#include "framework/Network/BodyKey.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/Request.h"
#include "framework/Network/Session.h"

class MessageReceiver;

// One field value of a request: a number or a text/byte string.
struct SendField {
    enum class Kind : uint8_t { Int, Real, Text };
    Kind kind;
    int64_t i = 0;
    double d = 0;
    std::string_view s;

    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    SendField(T v) : kind(Kind::Int), i(int64_t(v)) {}
    SendField(float v) : kind(Kind::Real), d(v) {}
    SendField(double v) : kind(Kind::Real), d(v) {}
    SendField(const char* v) : kind(Kind::Text), s(v ? v : "") {}
    SendField(std::string_view v) : kind(Kind::Text), s(v) {}
    SendField(const std::string& v) : kind(Kind::Text), s(v) {}
};

class Channel {
public:
    static constexpr int kSendBufferSize = 65535;
    // The frame size is a signed 16-bit number on the send side.
    static constexpr int kMaxSendFrame = 32767;

    // key: the connection's 9-character body key, or null for a connection in
    // clear; it must outlive the channel. receiver shows the waiting overlay.
    Channel(const MessageTable& table, MessageReceiver* receiver, const char* key = nullptr);
    virtual ~Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // The session the handler's Accept created; forgotten when it is freed.
    void SetSession(Session* s) { session_.reset(s); }
    Session* GetSession() const { return session_.get(); }

    // Builds and sends the request of that id from its row. False (with an
    // ERROR line) when the id has no request row or the values do not fit
    // its fields; false without a line when there is no open session.
    bool Send(uint16_t id, std::initializer_list<SendField> values);
    // The same from a typed descriptor, one value per field; also false
    // (with an ERROR line) when the row's field list is not the descriptor's.
    template <class... F>
    bool Send(const Request<F...>& request, typename request_detail::Field<F>::Arg... values) {
        ByteWriter w(buffer_.get(), kMaxSendFrame);
        const MessageRow* row = BeginRequest(request.id, Request<F...>::Fields(), w);
        if (!row) return false;
        (request_detail::Field<F>::Write(w, values), ...);
        return FinishRequest(*row, w, true);
    }
    // Scrambles the body of a whole frame in place unless the id travels in
    // clear, then sends it on the session.
    bool EncryptPacket(Session* session, uint16_t id, uint8_t* frame, int16_t size);

    const MessageTable& Table() const { return table_; }

private:
    // The request row of that id, with the frame's header begun in the send
    // buffer; null (with an ERROR line) when there is none or, given fields,
    // when its field list differs.
    const MessageRow* BeginRequest(uint16_t id, const char* fields, ByteWriter& w);
    // Sends what was written when ok (and it all fit), then clears the buffer.
    bool FinishRequest(const MessageRow& row, ByteWriter& w, bool ok);

    const MessageTable& table_;
    MessageReceiver* receiver_;
    const char* key_;
    BodyKeyStream keyStream_;
    SessionRef session_;
    std::unique_ptr<uint8_t[]> buffer_;
    // The run asked for every frame to be printed.
    bool trace_;
    std::string traceName_;
};
