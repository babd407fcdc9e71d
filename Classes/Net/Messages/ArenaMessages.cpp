// Arena connection: accept, hello, ping, join and the player's battle requests and answers.
#include "Classes/Net/Messages/ArenaMessages.h"

#include <uuid/uuid.h>

#include <string_view>

#include "Classes/App/StoredData.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/ConnectionService.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Network/Session.h"

namespace {

// The arena connection is set 1 of the game network.
constexpr int kArenaSetIndex = 1;
constexpr int kArenaKeepAliveSeconds = 40;
constexpr int kArenaMaxIdleSeconds = 300;

// Shared by DisconnectClientNotify and JoinArenaFail, which both end in FinishGame.
bool arenaFinishGame(RowCall& c) {
    c.receiver.FinishGame();
    return true;
}

bool arenaAcceptNotify(RowCall& c) {
    if (Log::DebugEnabled()) Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,accept", ROW_LOG_SRC(c));
    // The accept opens the handshake: it is answered with the hello request, whose answer leads to
    // arenaHelloRes or arenaHelloFail. If the call's channel is not an ArenaChannel, no hello goes
    // out and the hook still returns true.
    if (auto* channel = dynamic_cast<ArenaChannel*>(c.channel)) SendHelloReq(*channel);
    return true;
}

bool arenaAcceptFail(RowCall& c) {
    // The row accepts any body, so no error code is read from it here.
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,accept failure", ROW_LOG_SRC(c));
    c.receiver.FinishGame();
    return true;
}

// Ready, the keep-alive, and one ping at once.
bool arenaHelloRes(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    // The ready flag is set before the keep-alive starts and before the first ping.
    g->Connection().SetArenaReady(true);
    g->StartKeepAlive(kArenaSetIndex, kArenaKeepAliveSeconds, kArenaMaxIdleSeconds);
    // A call may come without a session; the immediate ping is then left out.
    if (c.session) c.session->HeartBeat();
    return true;
}

bool arenaHelloFail(RowCall& c) {
    int code = c.packet.i16(0);
    // Both ends are included: 100, 101 and 102 show the update notice, while 99 or 103 shows the
    // maintenance notice.
    if (code >= 100 && code <= 102)
        c.receiver.ShowUpdateNotice();
    else
        c.receiver.ShowServerMaintenanceNotice();
    return true;
}

}  // namespace

MessageRowSpan ArenaConnectionMessageRows() {
    using namespace ArenaMessage;
    // The accept and hello rows are marked Clear, and the other rows are not. The array is static
    // because the returned span refers to it after the call.
    static constexpr MessageRow kRows[] = {
        S2C(DisconnectClientNotify).Fixed(2).ReceivedText("received DisconnectClientNotify").ErrorCode()
            .Hook(arenaFinishGame),
        C2S(PingReq).Fields(""),
        S2C(PingRes).Fixed(4),
        S2C(AcceptNotify).Clear().AnyBody().Hook(arenaAcceptNotify),
        S2C(AcceptFail).Clear().AnyBody().Hook(arenaAcceptFail),
        C2S(HelloReq).Clear().Fields("i16 i16 i16 i16"),
        S2C(HelloRes).Clear().Fixed(0).Received().Hook(arenaHelloRes),
        S2C(HelloFail).Clear().Fixed(2).ErrorCode().Hook(arenaHelloFail),
        // the account of the selected slot
        C2S(JoinArenaReq).Fields("b16").SendLog("send"),
        S2C(JoinArenaRes).Fixed(0).Received().ToController(),
        S2C(JoinArenaFail).Fixed(2).ErrorCode().Hook(arenaFinishGame),
        C2S(StartDuelOk).Fields(""),
        S2C(StartDuelFail).Fixed(2).ErrorCode().ToController(),
        // skill, the tapped slot
        C2S(SkillReq).Fields("i8 i16"),
        // kind, creature id, emoticon id
        C2S(EmotionReq).Fields("i8 i16 i8").SendLog("send"),
        // facing angle, x, y, joystick held
        C2S(MoveReq).Fields("i16 f32 f32 u8"),
        C2S(UsePotionReq).Fields("i8"),
        // attack mode, auto potion, 0, auto skill
        C2S(ChangeAttackModeReq).Fields("i8 i8 i8 i8"),
        C2S(UsePetReq).Fields("i16"),
        // reviver, revived
        C2S(ReviveReq).Fields("i16 i16"),
        C2S(GetOnlineUserDetailReq).Fields("i16").Wait(),
    };
    // Ties each row's field text to its descriptor's types at compile time: "b16" must agree with
    // Bytes<16>, "i8 i16" with int8_t and int16_t. Changing one side alone stops the build. A new
    // request is checked only once it is added to this list.
    static_assert(RowsHaveFieldsOf(kRows, ArenaRequest::kPingReq, ArenaRequest::kHelloReq,
                                   ArenaRequest::kJoinArenaReq, ArenaRequest::kStartDuelOk, ArenaRequest::kSkillReq,
                                   ArenaRequest::kEmotionReq, ArenaRequest::kMoveReq, ArenaRequest::kUsePotionReq,
                                   ArenaRequest::kChangeAttackModeReq, ArenaRequest::kUsePetReq,
                                   ArenaRequest::kReviveReq, ArenaRequest::kGetOnlineUserDetailReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendHelloReq(ArenaChannel& channel) {
    // The values go out in index order as the row's four i16 fields, so the channel must provide
    // at least four. The result is Send's own, which arenaAcceptNotify ignores.
    const auto& v = channel.HelloValues();
    return channel.Send(ArenaRequest::kHelloReq, v[0], v[1], v[2], v[3]);
}

bool SendJoinArenaReq(ArenaChannel& channel) {
    // Starts as zeros, so without stored data the join is still sent, carrying an id of sixteen
    // zero bytes.
    uuid_t id = {};
    if (StoredData* stored = Singleton<GameManager>::GetInstance()->GetStoredData())
        stored->GetUserId(stored->GetSettings().selectedHeroNo, id);
    // The length is given explicitly because a uuid_t is sixteen raw bytes with no terminator: a
    // view built from the pointer alone would stop at the first zero byte or run past the end.
    // Sixteen is also what the row's b16 field takes.
    return channel.Send(ArenaRequest::kJoinArenaReq, std::string_view(reinterpret_cast<const char*>(id), sizeof id));
}
