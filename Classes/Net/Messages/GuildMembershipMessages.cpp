// Game messages: guild membership.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan GuildMembershipMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(CreateGuildReq),
        S2C(CreateGuildRes),
        S2C(CreateGuildFail),
        S2C(GuildInfoNotify),
        S2C(GuildMemberListNotify),
        C2S(ApplyGuildReq),
        S2C(ApplyGuildRes),
        S2C(ApplyGuildFail),
        S2C(GuildAdmissionWaitingListNotify),
        C2S(AcceptGuildAdmissionReq),
        S2C(AcceptGuildAdmissionRes),
        S2C(AcceptGuildAdmissionNotify),
        S2C(AcceptGuildAdmissionFail),
        C2S(RefuseGuildAdmissionReq),
        S2C(RefuseGuildAdmissionRes),
        S2C(RefuseGuildAdmissionNotify),
        S2C(RefuseGuildAdmissionFail),
        S2C(GuildInvitationListNotify),
        C2S(InviteGuildReq),
        S2C(InviteGuildRes),
        S2C(InviteGuildFail),
        C2S(RefuseGuildInvitationReq),
        S2C(RefuseGuildInvitationRes),
        S2C(RefuseGuildInvitationFail),
        C2S(LeaveGuildReq),
        S2C(LeaveGuildRes),
        S2C(LeaveGuildFail),
        C2S(DisbandGuildReq),
        S2C(DisbandGuildRes),
        S2C(DisbandGuildFail),
        C2S(BanishGuildMemberReq),
        S2C(BanishGuildMemberRes),
        S2C(BanishGuildMemberNotify),
        S2C(BanishGuildMemberFail),
    };
    return RowSpan(kRows);
}
