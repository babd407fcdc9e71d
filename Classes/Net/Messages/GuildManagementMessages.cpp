// Game messages: guild management, guild lists and territory.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

// Territory failures show every code as "error code %d".
constexpr FailTable kOccupationFails{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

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
        S2C(GetGuildOccupationInfoRes).Fixed(12).Received().ToWorld().ToController().Unwait(),
        S2C(GetGuildOccupationInfoFail).Fixed(4).Received().CodeBytes(4).ErrorCode().Unwait().FailCodes(kOccupationFails, 4),
        S2C(GetGuildOccupationInfoNotify).Fixed(14).Received().ToWorld().ToController(),
        C2S(GetGuildOccupationRankingReq),
        S2C(GetGuildOccupationRankingRes).Fixed(552).Received().ToWorld().ToController().Unwait(),
        S2C(GetGuildOccupationRankingFail).Fixed(4).Received().CodeBytes(4).ErrorCode().Unwait().FailCodes(kOccupationFails, 4),
    };
    return RowSpan(kRows);
}
