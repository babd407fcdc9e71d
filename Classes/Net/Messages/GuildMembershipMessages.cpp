// Game messages: guild membership.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// The answers of the confirmed requests close the confirmation.
bool guildCloseConfirm(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

constexpr const char* kGuildListLine = "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d";

}  // namespace

MessageRowSpan GuildMembershipMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(CreateGuildReq),
        S2C(CreateGuildRes),
        S2C(CreateGuildFail),
        S2C(GuildInfoNotify).Fixed(332).Received().ToWorld().ToController(),
        S2C(GuildMemberListNotify)
            .Counted(3, 1, 84, "invalid body size, count:%d, expectedBodySize:%d, bodySize:%d")
            .Received()
            .ToWorld()
            .ToController(),
        C2S(ApplyGuildReq),
        S2C(ApplyGuildRes).Fixed(9).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        S2C(ApplyGuildFail),
        S2C(GuildAdmissionWaitingListNotify).Counted(2, 0, 51, kGuildListLine).Received().ToWorld().ToController(),
        C2S(AcceptGuildAdmissionReq),
        S2C(AcceptGuildAdmissionRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(AcceptGuildAdmissionNotify).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(AcceptGuildAdmissionFail),
        C2S(RefuseGuildAdmissionReq),
        S2C(RefuseGuildAdmissionRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(RefuseGuildAdmissionNotify).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(RefuseGuildAdmissionFail),
        S2C(GuildInvitationListNotify).Counted(2, 0, 61, kGuildListLine).Received().ToWorld(),
        C2S(InviteGuildReq),
        S2C(InviteGuildRes),
        S2C(InviteGuildFail),
        C2S(RefuseGuildInvitationReq),
        S2C(RefuseGuildInvitationRes).Fixed(8).Received().ToWorld().ToController().Unwait(),
        S2C(RefuseGuildInvitationFail),
        C2S(LeaveGuildReq),
        S2C(LeaveGuildRes).Fixed(0).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        S2C(LeaveGuildFail),
        C2S(DisbandGuildReq),
        S2C(DisbandGuildRes).Fixed(0).Received().ToWorld().ToController().Hook(guildCloseConfirm).Unwait(),
        S2C(DisbandGuildFail),
        C2S(BanishGuildMemberReq),
        S2C(BanishGuildMemberRes),
        S2C(BanishGuildMemberNotify),
        S2C(BanishGuildMemberFail),
    };
    return RowSpan(kRows);
}
