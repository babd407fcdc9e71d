#include "framework/Network/Channel.h"

#include <cstdlib>
#include <cstring>

#include "framework/Base/ByteWriter.h"
#include "framework/Base/Log.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/NetTrace.h"
#include "framework/Network/Network.h"

Channel::Channel(const MessageTable& table, MessageReceiver* receiver, const char* key)
    : table_(table), receiver_(receiver), key_(key), keyStream_(key), buffer_(new uint8_t[kSendBufferSize]),
      trace_(NetTrace::Enabled()), traceName_(NetTrace::ConnectionName(table.Connection())) {
    std::memset(buffer_.get(), 0, kSendBufferSize);
}

namespace {

// Writes one field of the list; false when the value does not suit the type.
bool writeField(ByteWriter& w, const char* type, size_t typeLen, const SendField& v) {
    auto is = [&](const char* t) { return std::strlen(t) == typeLen && std::strncmp(type, t, typeLen) == 0; };
    if (type[0] == 'c' || type[0] == 'b') {
        char* end = nullptr;
        long n = std::strtol(type + 1, &end, 10);
        if (end != type + typeLen || n <= 0 || v.kind != SendField::Kind::Text) return false;
        if (type[0] == 'c') {
            // A fixed text always keeps its terminator.
            w.text(v.s, size_t(n));
        } else {
            size_t take = v.s.size() < size_t(n) ? v.s.size() : size_t(n);
            w.bytes(v.s.data(), take).zeros(size_t(n) - take);
        }
        return true;
    }
    if (is("f32") || is("f64")) {
        double d = v.kind == SendField::Kind::Real ? v.d : v.kind == SendField::Kind::Int ? double(v.i) : 0;
        if (v.kind == SendField::Kind::Text) return false;
        if (is("f32"))
            w.f32(float(d));
        else
            w.f64(d);
        return true;
    }
    if (v.kind != SendField::Kind::Int) return false;
    // Integers keep their low bits, as the requests' fields take them.
    if (is("i8") || is("u8")) w.u8(uint8_t(v.i));
    else if (is("i16") || is("u16")) w.u16(uint16_t(v.i));
    else if (is("i32") || is("u32")) w.u32(uint32_t(v.i));
    else if (is("i64") || is("u64")) w.u64(uint64_t(v.i));
    else return false;
    return true;
}

}  // namespace

const MessageRow* Channel::BeginRequest(uint16_t id, const char* fields, ByteWriter& w) {
    const MessageRow* row = table_.Find(id);
    if (!row || row->dir != MessageDir::ToServer || !row->fields) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no request row, id:%d", LOG_SRC, int(id));
        return nullptr;
    }
    if (fields && std::strcmp(fields, row->fields) != 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid request fields, id:%d", LOG_SRC, int(id));
        return nullptr;
    }
    w.u16(0).u16(id);
    return row;
}

bool Channel::FinishRequest(const MessageRow& row, ByteWriter& w, bool ok) {
    uint8_t* frame = buffer_.get();
    if (!ok || !w.ok()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid request fields, id:%d", LOG_SRC, int(row.id));
        std::memset(frame, 0, w.size());
        return false;
    }
    int16_t size = int16_t(w.size());
    w.patchU16(0, uint16_t(size));
    bool sent = EncryptPacket(session_.get(), row.id, frame, size);
    // The buffer is left clear for the next request.
    std::memset(frame, 0, size_t(size));
    if (row.sendLog && Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s", LOG_SRC, row.sendLog);
    // No answer can come to a request that was not sent, so nothing would
    // ever hide the overlay.
    if (row.wait && receiver_ && sent) receiver_->ShowResponseWaiting();
    return sent;
}

bool Channel::Send(uint16_t id, std::initializer_list<SendField> values) {
    ByteWriter w(buffer_.get(), kMaxSendFrame);
    const MessageRow* row = BeginRequest(id, nullptr, w);
    if (!row) return false;
    const SendField* v = values.begin();
    const char* p = row->fields;
    bool ok = true;
    while (ok) {
        while (*p == ' ') ++p;
        if (!*p) break;
        const char* q = p;
        while (*q && *q != ' ') ++q;
        if (v == values.end())
            ok = false;
        else
            ok = writeField(w, p, size_t(q - p), *v++);
        p = q;
    }
    return FinishRequest(*row, w, ok && v == values.end());
}

bool Channel::EncryptPacket(Session* session, uint16_t id, uint8_t* frame, int16_t size) {
    if (!frame || size < 4) return false;
    const MessageRow* row = table_.Find(id);
    bool clear = row && row->clear && row->dir == MessageDir::ToServer;
    // Printed in clear, and only when it can leave.
    if (trace_ && session && session->IsOpen() && !session->IsSocketless())
        NetTrace::Print(traceName_, true, id, row ? row->name : nullptr, frame + 4, size_t(size) - 4);
    if (key_ && !clear) keyStream_.Apply(frame + 4, frame + 4, size_t(size) - 4);
    return Network::SendPacket(session, frame, size);
}
