#include "framework/Network/LobbyMessages.h"

#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/ByteReader.h"
#include "framework/Network/Channel.h"
#include "framework/Network/CommonHooks.h"
#include "framework/Network/HostField.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageTable.h"

namespace {

bool HandleHelloRes(RowCall& c) {
    const PacketBase& p = c.packet;
    // The row checked the length: ten whole records.
    int first = -1;
    for (int i = 0; i < GameServerDescInfo::kListCount && first < 0; ++i)
        if (p.i8(size_t(i) * GameServerDescInfo::kSize) > 0) first = i;
    // No server to offer: the list is not kept and no keep-alive starts.
    if (first < 0) return false;
    // The records are bytes laid out as the struct is, so the list is one
    // checked copy rather than a zeroed array filled field by field.
    GameServerDescInfo servers[GameServerDescInfo::kListCount];
    if (!p.copy(0, servers, sizeof servers)) return false;
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,serverNo %d status %d", LOG_SRC, servers[first].serverNo,
               servers[first].status);
    c.receiver.StartKeepAlive(0, 15, 40);
    c.receiver.SetServerList(servers, GameServerDescInfo::kListCount);
    int state = c.receiver.ProcessLoginState();
    if (state == 1) {
        c.receiver.ShowSelectLanguage(true);
    } else if (state == 2 || state == 3) {
        c.receiver.ToController(PacketBase(0, kServerListReadyEvent, nullptr, 0));
    }
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,serverLanguageType : %d", LOG_SRC, servers[first].serverLanguageType);
    return true;
}

bool HandleHelloFail(RowCall& c) {
    if (c.packet.i16(0) == 7) c.receiver.ShowUpdateNotice();
    return true;
}

bool HandleAcceptNotify(RowCall& c) {
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,lobby accept", LOG_SRC);
    if (c.channel) c.channel->Send(LobbyMessage::HelloReq, {kLobbyClientKind});
    return true;
}

bool HandleEnterGameServerRes(RowCall& c) {
    // status int8; gamePort int32; gameHostLength int8; gameHost char[33];
    // arenaPort int32; arenaHostLength int8; arenaHost char[33]
    int status = c.packet.i8(0);
    if (status == 0 || status == 2) {
        c.receiver.ShowServerMaintenanceNotice();
        return true;
    }
    char game[kHostFieldSize], arena[kHostFieldSize];
    int gameLength = 0, arenaLength = 0;
    // Both addresses or neither: half a pair would open a broken connection.
    if (!ReadHostField(c.packet, 5, 6, game, gameLength) || !ReadHostField(c.packet, 43, 44, arena, arenaLength))
        return false;
    c.receiver.SetGameInfo(c.packet.i32(1), game, gameLength);
    c.receiver.SetArenaInfo(c.packet.i32(39), arena, arenaLength);
    return true;
}

bool HandleEnterGameServerFail(RowCall& c) {
    int code = c.packet.i16(0);
    if (code == 8)
        c.receiver.ShowUpdateNotice();
    else if (code == 9)
        c.receiver.ShowServerMaintenanceNotice();
    return true;
}

}  // namespace

MessageRowSpan LobbyMessageRows() {
    using namespace LobbyMessage;
    static constexpr MessageRow kRows[] = {
        C2S(HelloReq).Fields("u8").SendLog("Send"),
        S2C(HelloRes)
            .Fixed(290)
            .ReceivedText("LobbyPacketHandler::HandleHelloRes received")
            .Hook(HandleHelloRes),
        S2C(HelloFail).Fixed(2).ErrorCode().Hook(HandleHelloFail),
        S2C(DisconnectNotify).Fixed(2).Received().Hook(HandleDisconnectNotify),
        S2C(AcceptNotify).AnyBody().Hook(HandleAcceptNotify),
        S2C(AcceptFail).AnyBody().Hook(HandleAcceptFail),
        C2S(EnterServerReq).Fields("u8 i32").SendLog("Send"),
        S2C(EnterGameServerRes).Fixed(77).Hook(HandleEnterGameServerRes),
        S2C(EnterGameServerFail).Fixed(2).ErrorCode().Hook(HandleEnterGameServerFail),
        C2S(PingReq).Fields("").SendLog("send"),
        S2C(PingRes).Fixed(0),
    };
    return RowSpan(kRows);
}

bool AddLobbyMessages(MessageTable& table) { return table.Add(LobbyMessageRows()); }
