// Game messages: guild management, guild lists and territory.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    C2S(GameMessage::UpdateGuildInfoReq, "UpdateGuildInfoReq"),
    S2C(GameMessage::UpdateGuildInfoRes, "UpdateGuildInfoRes"),
    S2C(GameMessage::UpdateGuildInfoFail, "UpdateGuildInfoFail"),
    C2S(GameMessage::ChangeGuildMemberGradeReq, "ChangeGuildMemberGradeReq"),
    S2C(GameMessage::ChangeGuildMemberGradeRes, "ChangeGuildMemberGradeRes"),
    S2C(GameMessage::ChangeGuildMemberGradeFail, "ChangeGuildMemberGradeFail"),
    C2S(GameMessage::GetGuildMemberDetailReq, "GetGuildMemberDetailReq"),
    S2C(GameMessage::GetGuildMemberDetailRes, "GetGuildMemberDetailRes"),
    S2C(GameMessage::GetGuildMemberDetailFail, "GetGuildMemberDetailFail"),
    C2S(GameMessage::GetGuildRecommendationListReq, "GetGuildRecommendationListReq"),
    S2C(GameMessage::GetGuildRecommendationRes, "GetGuildRecommendationRes"),
    S2C(GameMessage::GetGuildRecommendationFail, "GetGuildRecommendationFail"),
    C2S(GameMessage::SearchGuildReq, "SearchGuildReq"),
    S2C(GameMessage::SearchGuildRes, "SearchGuildRes"),
    S2C(GameMessage::SearchGuildFail, "SearchGuildFail"),
    S2C(GameMessage::GuildContributionNotify, "GuildContributionNotify"),
    C2S(GameMessage::GetGuildRankingListReq, "GetGuildRankingListReq"),
    S2C(GameMessage::GetGuildRankingListRes, "GetGuildRankingListRes"),
    S2C(GameMessage::GetGuildRankingListFail, "GetGuildRankingListFail"),
    C2S(GameMessage::SendAllEnergyReq, "SendAllEnergyReq"),
    S2C(GameMessage::SendAllEnergyRes, "SendAllEnergyRes"),
    S2C(GameMessage::SendAllEnergyFail, "SendAllEnergyFail"),
    C2S(GameMessage::GetSimpleGuildMemberListReq, "GetSimpleGuildMemberListReq"),
    S2C(GameMessage::GetSimpleGuildMemberListRes, "GetSimpleGuildMemberListRes"),
    S2C(GameMessage::GetSimpleGuildMemberListFail, "GetSimpleGuildMemberListFail"),
    C2S(GameMessage::GetGuildOccupationInfoReq, "GetGuildOccupationInfoReq"),
    S2C(GameMessage::GetGuildOccupationInfoRes, "GetGuildOccupationInfoRes"),
    S2C(GameMessage::GetGuildOccupationInfoFail, "GetGuildOccupationInfoFail"),
    S2C(GameMessage::GetGuildOccupationInfoNotify, "GetGuildOccupationInfoNotify"),
    C2S(GameMessage::GetGuildOccupationRankingReq, "GetGuildOccupationRankingReq"),
    S2C(GameMessage::GetGuildOccupationRankingRes, "GetGuildOccupationRankingRes"),
    S2C(GameMessage::GetGuildOccupationRankingFail, "GetGuildOccupationRankingFail"),
};

}  // namespace

MessageRowSpan GuildManagementMessageRows() { return RowSpan(kRows); }
