// Game messages: guild management, guild lists and territory.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan GuildManagementMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(UpdateGuildInfoReq),
        S2C(UpdateGuildInfoRes),
        S2C(UpdateGuildInfoFail),
        C2S(ChangeGuildMemberGradeReq),
        S2C(ChangeGuildMemberGradeRes),
        S2C(ChangeGuildMemberGradeFail),
        C2S(GetGuildMemberDetailReq),
        S2C(GetGuildMemberDetailRes),
        S2C(GetGuildMemberDetailFail),
        C2S(GetGuildRecommendationListReq),
        S2C(GetGuildRecommendationRes),
        S2C(GetGuildRecommendationFail),
        C2S(SearchGuildReq),
        S2C(SearchGuildRes),
        S2C(SearchGuildFail),
        S2C(GuildContributionNotify).Fixed(32).Received().ToWorld().ToController(),
        C2S(GetGuildRankingListReq),
        S2C(GetGuildRankingListRes),
        S2C(GetGuildRankingListFail),
        C2S(SendAllEnergyReq),
        S2C(SendAllEnergyRes).Fixed(0).ToWorld().ToController().Unwait(),
        S2C(SendAllEnergyFail),
        C2S(GetSimpleGuildMemberListReq),
        S2C(GetSimpleGuildMemberListRes),
        S2C(GetSimpleGuildMemberListFail),
        C2S(GetGuildOccupationInfoReq),
        S2C(GetGuildOccupationInfoRes),
        S2C(GetGuildOccupationInfoFail),
        S2C(GetGuildOccupationInfoNotify),
        C2S(GetGuildOccupationRankingReq),
        S2C(GetGuildOccupationRankingRes),
        S2C(GetGuildOccupationRankingFail),
    };
    return RowSpan(kRows);
}
