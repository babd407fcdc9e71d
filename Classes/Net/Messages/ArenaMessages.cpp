// Arena connection: accept, hello, ping, join and the player's battle requests and answers.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(ArenaMessage::DisconnectClientNotify, "DisconnectClientNotify"),
    C2S(ArenaMessage::PingReq, "PingReq").Fields(""),
    S2C(ArenaMessage::PingRes, "PingRes"),
    S2C(ArenaMessage::AcceptNotify, "AcceptNotify").Clear(),
    S2C(ArenaMessage::AcceptFail, "AcceptFail").Clear(),
    C2S(ArenaMessage::HelloReq, "HelloReq").Clear(),
    S2C(ArenaMessage::HelloRes, "HelloRes").Clear(),
    S2C(ArenaMessage::HelloFail, "HelloFail").Clear(),
    C2S(ArenaMessage::JoinArenaReq, "JoinArenaReq"),
    S2C(ArenaMessage::JoinArenaRes, "JoinArenaRes"),
    S2C(ArenaMessage::JoinArenaFail, "JoinArenaFail"),
    C2S(ArenaMessage::StartDuelOk, "StartDuelOk"),
    S2C(ArenaMessage::StartDuelFail, "StartDuelFail"),
    C2S(ArenaMessage::SkillReq, "SkillReq"),
    C2S(ArenaMessage::EmotionReq, "EmotionReq"),
    C2S(ArenaMessage::MoveReq, "MoveReq"),
    C2S(ArenaMessage::UsePotionReq, "UsePotionReq"),
    C2S(ArenaMessage::ChangeAttackModeReq, "ChangeAttackModeReq"),
    C2S(ArenaMessage::UsePetReq, "UsePetReq"),
    C2S(ArenaMessage::ReviveReq, "ReviveReq"),
    C2S(ArenaMessage::GetOnlineUserDetailReq, "GetOnlineUserDetailReq"),
};

}  // namespace

MessageRowSpan ArenaConnectionMessageRows() { return RowSpan(kRows); }
