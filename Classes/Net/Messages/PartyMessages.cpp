// Game messages: party (battle group).
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan PartyMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(InviteBattleGroupReq),
        S2C(InviteBattleGroupRes),
        S2C(InviteBattleGroupFail),
        S2C(InviteBattleGroupNotify),
        C2S(InviteBattleGroupOk),
        S2C(JoinBattleGroupNotify),
        C2S(DisbandBattleGroupReq),
        S2C(DisbandBattleGroupRes),
        S2C(DisbandBattleGroupFail),
        S2C(DisbandBattleGroupNotify),
        C2S(DelegateBattleGroupReq),
        S2C(DelegateBattleGroupRes),
        S2C(DelegateBattleGroupFail),
        S2C(DelegateBattleGroupNotify),
        C2S(BanishBattleGroupMemberReq),
        S2C(BanishBattleGroupMemberRes),
        S2C(BanishBattleGroupMemberFail),
        S2C(BanishBattleGroupMemberNotify),
        C2S(LeaveBattleGroupReq),
        S2C(LeaveBattleGroupRes),
        S2C(LeaveBattleGroupFail),
        S2C(LeaveBattleGroupNotify),
        S2C(SendBattleGroupMemberInfoNotify),
    };
    return RowSpan(kRows);
}
