// Frames as they cross a connection, printed through the log when the run's
// "trace_net" setting is "1": the connection, the direction, the id and the
// message's name, the size and the frame in hex with its body in clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class NetTrace {
public:
    static constexpr const char* kSetting = "trace_net";
    // Frames longer than this are printed up to it, followed by "...".
    static constexpr size_t kMaxPrinted = 256;

    // Read once by each channel and handler when it is made.
    static bool Enabled();
    // "LobbyPacketHandler" -> "lobby": the connection a row table belongs to.
    static std::string ConnectionName(const char* handlerName);
    // One line: "net lobby send id:1 HelloReq size:5 0500010002"; an id
    // without a row (name null or empty) is named "unknown".
    static void Print(const std::string& connection, bool sent, uint16_t id, const char* name, const uint8_t* body,
                      size_t bodyLength);
};
