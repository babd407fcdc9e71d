/*
 * Bounds a length byte from the packet before it sizes a copy, and leaves the caller's whole field
 * written on every path, refusals included.
 */
#include "framework/Network/HostField.h"

#include <cstring>

#include "framework/Base/Log.h"

bool ReadHostField(const PacketBase& packet, size_t lengthOffset, size_t hostOffset, char (&host)[kHostFieldSize],
                   int& length) {
    length = packet.i8(lengthOffset);
    if (length < 0 || length > kMaxHostLength) {
        std::memset(host, 0, sizeof host);
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid host length:%d", LOG_SRC, length);
        return false;
    }
    // Only the bytes past the host are cleared: the host is written over.
    if (!packet.copy(hostOffset, host, size_t(length))) {
        std::memset(host, 0, sizeof host);
        return false;
    }
    // A length of 5 clears the last 28 of 33 bytes; even 31 leaves two zeros.
    std::memset(host + length, 0, sizeof host - size_t(length));
    return true;
}
