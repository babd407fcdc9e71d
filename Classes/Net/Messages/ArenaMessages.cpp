// Arena connection: accept, hello, ping, join and the player's battle requests and answers.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan ArenaConnectionMessageRows() {
    using namespace ArenaMessage;
    static constexpr MessageRow kRows[] = {
        S2C(DisconnectClientNotify),
        C2S(PingReq).Fields(""),
        S2C(PingRes),
        S2C(AcceptNotify).Clear(),
        S2C(AcceptFail).Clear(),
        C2S(HelloReq).Clear(),
        S2C(HelloRes).Clear(),
        S2C(HelloFail).Clear(),
        C2S(JoinArenaReq),
        S2C(JoinArenaRes),
        S2C(JoinArenaFail),
        C2S(StartDuelOk),
        S2C(StartDuelFail),
        C2S(SkillReq),
        C2S(EmotionReq),
        C2S(MoveReq),
        C2S(UsePotionReq),
        C2S(ChangeAttackModeReq),
        C2S(UsePetReq),
        C2S(ReviveReq),
        C2S(GetOnlineUserDetailReq),
    };
    return RowSpan(kRows);
}
