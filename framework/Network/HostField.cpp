#include "framework/Network/HostField.h"

#include <cstring>

#include "framework/Base/Log.h"

bool ReadHostField(const PacketBase& packet, size_t lengthOffset, size_t hostOffset, char (&host)[kHostFieldSize],
                   int& length) {
    std::memset(host, 0, sizeof host);
    length = packet.i8(lengthOffset);
    if (length < 0 || length > kMaxHostLength) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid host length:%d", LOG_SRC, length);
        return false;
    }
    return packet.copy(hostOffset, host, size_t(length));
}
