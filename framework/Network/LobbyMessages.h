// The lobby connection's messages (all in clear): the list of game servers,
// and for the chosen one the addresses of its game and arena endpoints.
#pragma once

#include <cstdint>

#include "framework/Network/MessageRow.h"

class MessageTable;

namespace LobbyMessage {
enum : uint16_t {
    HelloReq = 1,
    HelloRes = 2,
    HelloFail = 3,
    DisconnectNotify = 4,
    AcceptNotify = 5,
    AcceptFail = 6,
    EnterServerReq = 7,
    EnterGameServerRes = 8,
    EnterGameServerFail = 9,
    PingReq = 10,
    PingRes = 11,
};
}

// The client kind the lobby hello carries.
constexpr uint8_t kLobbyClientKind = 2;
// The client event posted when the server list is ready.
constexpr uint16_t kServerListReadyEvent = 10038;

// One game server of the server list (29 bytes on the wire).
struct GameServerDescInfo {
    static constexpr int kSize = 29;
    static constexpr int kListCount = 10;
    int8_t serverNo = 0;  // 0 or less marks an empty entry
    int8_t status = 0;    // 1 and 3 allow entering
    int8_t serverLanguageType = 0;
    uint8_t rest[26] = {};
};
static_assert(sizeof(GameServerDescInfo) == GameServerDescInfo::kSize, "a server record is its wire bytes");

MessageRowSpan LobbyMessageRows();
// Fills an empty table with the lobby rows.
bool AddLobbyMessages(MessageTable& table);
