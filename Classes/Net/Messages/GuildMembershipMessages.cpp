// Game messages: guild membership.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::CreateGuildReq, "CreateGuildReq"),
    S2C(GameMessage::CreateGuildRes, "CreateGuildRes"),
    S2C(GameMessage::CreateGuildFail, "CreateGuildFail"),
    S2C(GameMessage::GuildInfoNotify, "GuildInfoNotify"),
    S2C(GameMessage::GuildMemberListNotify, "GuildMemberListNotify"),
    C2S(GameMessage::ApplyGuildReq, "ApplyGuildReq"),
    S2C(GameMessage::ApplyGuildRes, "ApplyGuildRes"),
    S2C(GameMessage::ApplyGuildFail, "ApplyGuildFail"),
    S2C(GameMessage::GuildAdmissionWaitingListNotify, "GuildAdmissionWaitingListNotify"),
    C2S(GameMessage::AcceptGuildAdmissionReq, "AcceptGuildAdmissionReq"),
    S2C(GameMessage::AcceptGuildAdmissionRes, "AcceptGuildAdmissionRes"),
    S2C(GameMessage::AcceptGuildAdmissionNotify, "AcceptGuildAdmissionNotify"),
    S2C(GameMessage::AcceptGuildAdmissionFail, "AcceptGuildAdmissionFail"),
    C2S(GameMessage::RefuseGuildAdmissionReq, "RefuseGuildAdmissionReq"),
    S2C(GameMessage::RefuseGuildAdmissionRes, "RefuseGuildAdmissionRes"),
    S2C(GameMessage::RefuseGuildAdmissionNotify, "RefuseGuildAdmissionNotify"),
    S2C(GameMessage::RefuseGuildAdmissionFail, "RefuseGuildAdmissionFail"),
    S2C(GameMessage::GuildInvitationListNotify, "GuildInvitationListNotify"),
    C2S(GameMessage::InviteGuildReq, "InviteGuildReq"),
    S2C(GameMessage::InviteGuildRes, "InviteGuildRes"),
    S2C(GameMessage::InviteGuildFail, "InviteGuildFail"),
    C2S(GameMessage::RefuseGuildInvitationReq, "RefuseGuildInvitationReq"),
    S2C(GameMessage::RefuseGuildInvitationRes, "RefuseGuildInvitationRes"),
    S2C(GameMessage::RefuseGuildInvitationFail, "RefuseGuildInvitationFail"),
    C2S(GameMessage::LeaveGuildReq, "LeaveGuildReq"),
    S2C(GameMessage::LeaveGuildRes, "LeaveGuildRes"),
    S2C(GameMessage::LeaveGuildFail, "LeaveGuildFail"),
    C2S(GameMessage::DisbandGuildReq, "DisbandGuildReq"),
    S2C(GameMessage::DisbandGuildRes, "DisbandGuildRes"),
    S2C(GameMessage::DisbandGuildFail, "DisbandGuildFail"),
    C2S(GameMessage::BanishGuildMemberReq, "BanishGuildMemberReq"),
    S2C(GameMessage::BanishGuildMemberRes, "BanishGuildMemberRes"),
    S2C(GameMessage::BanishGuildMemberNotify, "BanishGuildMemberNotify"),
    S2C(GameMessage::BanishGuildMemberFail, "BanishGuildMemberFail"),
};

}  // namespace

MessageRowSpan GuildMembershipMessageRows() { return RowSpan(kRows); }
