/*
 * Ties the inquiry ids to their body rules and hooks: the accept notice sends the hello, and the
 * answer either stores the lobby address or leads to a notice or the end of the game. Dispatch
 * checks fixed lengths first, so these hooks read at fixed offsets without checking again.
 */
#include "framework/Network/InquiryMessages.h"

#include <cstring>

#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/Channel.h"
#include "framework/Network/CommonHooks.h"
#include "framework/Network/HostField.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageTable.h"

namespace {

bool HandleHelloRes(RowCall& c) {
    // reserved int32, lobbyPort int32, lobbyHostLength int8, lobbyHost char[33]
    char host[kHostFieldSize];
    int length = 0;
    // The length at 8 and 33 host bytes from 9 end at 42, the row's fixed size.
    if (!ReadHostField(c.packet, 8, 9, host, length)) return false;
    c.receiver.SetLobbyInfo(c.packet.i32(4), host, length);
    return true;
}

bool HandleHelloFail(RowCall& c) {
    int code = c.packet.i16(0);
    // Code 7 shows the update notice and leaves the game running; other codes finish it.
    if (code == 7) {
        c.receiver.ShowUpdateNotice();
        return true;
    }
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,errorCode:%d", LOG_SRC, code);
    c.receiver.FinishGame();
    return true;
}

bool HandleAcceptNotify(RowCall& c) {
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,inquiry accept", LOG_SRC);
    if (c.channel) c.channel->Send(InquiryMessage::HelloReq, {kClientReleaseVersion});
    return true;
}

}  // namespace

MessageRowSpan InquiryMessageRows() {
    using namespace InquiryMessage;
    // Static, because the returned span only points at the rows.
    static constexpr MessageRow kRows[] = {
        C2S(HelloReq).Fields("i32"),
        S2C(HelloRes).Fixed(42).Received().Hook(HandleHelloRes),
        S2C(HelloFail).Fixed(2).Received().Hook(HandleHelloFail),
        S2C(DisconnectNotify).Fixed(2).Received().Hook(HandleDisconnectNotify),
        S2C(AcceptNotify).AnyBody().Hook(HandleAcceptNotify),
        S2C(AcceptFail).AnyBody().Hook(HandleAcceptFail),
    };
    return RowSpan(kRows);
}

bool AddInquiryMessages(MessageTable& table) { return table.Add(InquiryMessageRows()); }
