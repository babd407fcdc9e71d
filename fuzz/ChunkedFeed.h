// Feeds a fuzz input to a session the way reads arrive from a socket: bytes 1
// and 2 seed the read boundaries (mostly small reads, now and then a large
// one), the rest is the stream; every read is drained through the handler.
// Each input starts on a session as a fresh accept leaves it (freshSession).
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Base/Clock.h"
#include "framework/Network/Network.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"

namespace fuzzing {

// The connection's session for the next input: the one the last input left
// is kept while it is as an accept makes it (open, nothing half read, no
// owner, no failed send, no bytes owed: BytesOwedSince is -1), its clocks
// put back as the accept sets them; else it is replaced.
// A session holds a 64 KB buffer: making and freeing two an input cost the
// sanitizer's allocator more than many an input's dispatch. Sessions is the
// connection's own manager, which holds that session alone and lets go of it
// with Drop (as its destructor would, without a removal's log line).
template <class Sessions>
bool freshSession(Sessions& sessions, RowPacketHandler& handler, Session*& session) {
    if (session && session->IsOpen() && session->BufferedLength() == 0 && session->GetOwnerId() == 0 &&
        !session->SendFailed() && session->BytesOwedSince() < 0) {
        session->SetLastRecvTime(Clock::GetCurrentTimeMS());
        session->SetReadTime(0);
        return true;
    }
    if (session) sessions.Drop();
    session = handler.Accept(-1, nullptr);
    return session != nullptr;
}

// size must be at least 3.
inline void feedInChunks(Session* session, RowPacketHandler* handler, const uint8_t* data, size_t size) {
    uint32_t seed = uint32_t(data[1]) | (uint32_t(data[2]) << 8) | 1u;
    const uint8_t* p = data + 3;
    size_t left = size - 3;
    while (left > 0) {
        seed = seed * 1103515245u + 12345u;
        size_t cut = (seed >> 16) % 8 == 0 ? 1 + (seed >> 8) % 4096 : 1 + (seed >> 12) % 64;
        if (cut > left) cut = left;
        if (!session->AddRecvData(p, int(cut))) break;
        if (Network::DrainFrames(session, handler) == Network::DrainResult::BadFrame) break;
        p += cut;
        left -= cut;
    }
}

}  // namespace fuzzing
