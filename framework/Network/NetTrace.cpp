/*
 * Builds one log line for a frame from its separate id and body, putting the four header bytes
 * back in front so the hex reads as a whole frame.
 */
#include "framework/Network/NetTrace.h"

#include <cctype>
#include <cstring>

#include "framework/Base/Log.h"
#include "platform/app/Platform.h"

bool NetTrace::Enabled() { return plat::setting(kSetting) == "1"; }

std::string NetTrace::ConnectionName(const char* handlerName) {
    std::string n = handlerName ? handlerName : "";
    const char* suffix = "PacketHandler";
    size_t s = std::strlen(suffix);
    // The strict comparison leaves a name that is nothing but the suffix whole, giving
    // "packethandler".
    if (n.size() > s && n.compare(n.size() - s, s, suffix) == 0) n.resize(n.size() - s);
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    return n.empty() ? "net" : n;
}

void NetTrace::Print(const std::string& connection, bool sent, uint16_t id, const char* name, const uint8_t* body,
                     size_t bodyLength) {
    static const char digits[] = "0123456789abcdef";
    size_t size = bodyLength + 4;
    // Little endian, with the size counting these four bytes: id 258 with a two-byte body gives 06
    // 00 02 01.
    uint8_t head[4] = {uint8_t(size & 0xff), uint8_t((size >> 8) & 0xff), uint8_t(id & 0xff), uint8_t(id >> 8)};
    size_t shown = size < kMaxPrinted ? size : kMaxPrinted;
    std::string hex;
    // Two digits for each byte shown, and three more for the "...".
    hex.reserve(shown * 2 + 3);
    for (size_t i = 0; i < shown; ++i) {
        uint8_t b = i < 4 ? head[i] : (body ? body[i - 4] : 0);
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    if (shown < size) hex += "...";
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,net %s %s id:%d %s size:%d %s", LOG_SRC, connection.c_str(),
               sent ? "send" : "recv", int(id), name && *name ? name : "unknown", int(size), hex.c_str());
}
