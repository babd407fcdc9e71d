// Game messages: party (battle group).
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::InviteBattleGroupReq, "InviteBattleGroupReq"),
    S2C(GameMessage::InviteBattleGroupRes, "InviteBattleGroupRes"),
    S2C(GameMessage::InviteBattleGroupFail, "InviteBattleGroupFail"),
    S2C(GameMessage::InviteBattleGroupNotify, "InviteBattleGroupNotify"),
    C2S(GameMessage::InviteBattleGroupOk, "InviteBattleGroupOk"),
    S2C(GameMessage::JoinBattleGroupNotify, "JoinBattleGroupNotify"),
    C2S(GameMessage::DisbandBattleGroupReq, "DisbandBattleGroupReq"),
    S2C(GameMessage::DisbandBattleGroupRes, "DisbandBattleGroupRes"),
    S2C(GameMessage::DisbandBattleGroupFail, "DisbandBattleGroupFail"),
    S2C(GameMessage::DisbandBattleGroupNotify, "DisbandBattleGroupNotify"),
    C2S(GameMessage::DelegateBattleGroupReq, "DelegateBattleGroupReq"),
    S2C(GameMessage::DelegateBattleGroupRes, "DelegateBattleGroupRes"),
    S2C(GameMessage::DelegateBattleGroupFail, "DelegateBattleGroupFail"),
    S2C(GameMessage::DelegateBattleGroupNotify, "DelegateBattleGroupNotify"),
    C2S(GameMessage::BanishBattleGroupMemberReq, "BanishBattleGroupMemberReq"),
    S2C(GameMessage::BanishBattleGroupMemberRes, "BanishBattleGroupMemberRes"),
    S2C(GameMessage::BanishBattleGroupMemberFail, "BanishBattleGroupMemberFail"),
    S2C(GameMessage::BanishBattleGroupMemberNotify, "BanishBattleGroupMemberNotify"),
    C2S(GameMessage::LeaveBattleGroupReq, "LeaveBattleGroupReq"),
    S2C(GameMessage::LeaveBattleGroupRes, "LeaveBattleGroupRes"),
    S2C(GameMessage::LeaveBattleGroupFail, "LeaveBattleGroupFail"),
    S2C(GameMessage::LeaveBattleGroupNotify, "LeaveBattleGroupNotify"),
    S2C(GameMessage::SendBattleGroupMemberInfoNotify, "SendBattleGroupMemberInfoNotify"),
};

}  // namespace

MessageRowSpan PartyMessageRows() { return RowSpan(kRows); }
