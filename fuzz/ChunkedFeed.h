// Feeds a fuzz input to a session the way reads arrive from a socket: bytes 1
// and 2 seed the read boundaries (mostly small reads, now and then a large
// one), the rest is the stream; every read is drained through the handler.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Network/Network.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"

namespace fuzzing {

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
