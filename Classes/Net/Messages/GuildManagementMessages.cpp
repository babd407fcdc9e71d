// Game messages: guild management, guild lists and territory.
#include "Classes/Net/Messages/GuildManagementMessages.h"

#include <cstring>
#include <string_view>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/PanelService.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

constexpr RowHook guildManagementCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;
constexpr RowHook guildCloseGradePanel = HidePanelHook<PanelType::ChangeGuildMemberGradePanel>;

// Another guild's member list: the guild name's length at 0, its field at 2,
// then the member rows.
constexpr size_t kSimpleGuildNameLengthAt = 0;
constexpr size_t kSimpleGuildNameAt = 2;
constexpr size_t kSimpleGuildMemberListSize = 969;

// The panels are given the list with the name bytes past its length zeroed;
// a length outside the field drops the answer, which still ends its wait.
bool simpleGuildMemberList(RowCall& c) {
    const int length = c.packet.i16(kSimpleGuildNameLengthAt);
    if (length < 0 || length > kGuildNameMaxLength || c.packet.bodyLength() != kSimpleGuildMemberListSize) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guild name length:%d", ROW_LOG_SRC(c), length);
        c.receiver.HideResponseWaiting();
        return false;
    }
    uint8_t list[kSimpleGuildMemberListSize];
    std::memcpy(list, c.packet.body(), sizeof list);
    std::memset(list + kSimpleGuildNameAt + length, 0, kGuildNameFieldSize - size_t(length));
    c.receiver.ToController(PacketBase(c.packet.type(), list, sizeof list));
    return true;
}

constexpr FailCode kUpdateGuildInfoFailCodes[] = {
    {800, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {801, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
    {802, "COMMON_GUILD_FAIL_INVALID_NOTICE"},
};
constexpr FailCode kChangeGuildMemberGradeFailCodes[] = {
    {810, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
    {811, "COMMON_GUILD_ADMISSION_FAIL_NO_AUTHORITY"},
    {812, "CHANGE_GUILD_MEMBER_GRADE_FAIL_TARGET_NO_GUILD_MEMBER"},
    {813, "CHANGE_GUILD_MEMBER_GRADE_FAIL_SAME_GRADE"},
    {814, "CHANGE_GUILD_MEMBER_GRADE_FAIL_CO_LEADER_EXCEEDED"},
};
constexpr FailCode kGetGuildMemberDetailFailCodes[] = {
    {820, "COMMON_GUILD_ADMISSION_FAIL_NOT_GUILD_MEMBER"},
};
constexpr FailCode kSearchGuildFailCodes[] = {
    {850, "SEARCH_GUILD_FAIL_NO_GUILD"},
};
constexpr FailCode kGetSimpleGuildMemberListFailCodes[] = {
    {840, "SEARCH_GUILD_FAIL_NO_GUILD"},
};
// Failures without texts of their own show every code as "error code %d".
constexpr FailTable kGuildManagementEveryCodeFails{nullptr, 0, Unlisted::ErrorCodeText};

// A failure answer: its code (two or four bytes) logged, the wait ended,
// the code's text.
constexpr MessageRow guildManagementFail(MessageRow row, FailTable table, uint8_t codeBytes = 2) {
    return row.Fixed(codeBytes).CodeBytes(codeBytes).ErrorCode().Unwait().FailCodes(table, codeBytes);
}

}  // namespace

MessageRowSpan GuildManagementMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(UpdateGuildInfoReq).Fields("i16 i8 i8 i16 c241").Wait(),
        S2C(UpdateGuildInfoRes).Fixed(0).Received().ToController().Unwait(),
        guildManagementFail(S2C(UpdateGuildInfoFail), Fails(kUpdateGuildInfoFailCodes, Unlisted::ErrorCodeText)),
        C2S(ChangeGuildMemberGradeReq).Fields("i64 i8").Wait(),
        S2C(ChangeGuildMemberGradeRes)
            .Fixed(1)
            .Received()
            .ToController()
            .Hook(guildManagementCloseConfirm)
            .Hook(guildCloseGradePanel)
            .Unwait(),
        guildManagementFail(S2C(ChangeGuildMemberGradeFail), Fails(kChangeGuildMemberGradeFailCodes, Unlisted::ErrorCodeText)),
        C2S(GetGuildMemberDetailReq).Fields("i64 i64").Wait(),
        S2C(GetGuildMemberDetailRes).Fixed(490).ToController().Unwait(),
        guildManagementFail(S2C(GetGuildMemberDetailFail), Fails(kGetGuildMemberDetailFailCodes, Unlisted::ErrorCodeText)),
        C2S(GetGuildRecommendationListReq).Fields("i32").Wait(),
        S2C(GetGuildRecommendationRes).Fixed(11044).ToController().Unwait(),
        guildManagementFail(S2C(GetGuildRecommendationFail), kGuildManagementEveryCodeFails),
        C2S(SearchGuildReq).Fields("i16 c37").Wait(),
        S2C(SearchGuildRes).Fixed(368).ToController().Unwait(),
        guildManagementFail(S2C(SearchGuildFail), Fails(kSearchGuildFailCodes, Unlisted::ErrorCodeText)),
        S2C(GuildContributionNotify).Fixed(32).ToWorld().ToController(),
        C2S(GetGuildRankingListReq).Fields("").Wait(),
        S2C(GetGuildRankingListRes).Fixed(18400).ToController().Unwait(),
        guildManagementFail(S2C(GetGuildRankingListFail), kGuildManagementEveryCodeFails),
        C2S(SendAllEnergyReq).Fields("").Wait(),
        S2C(SendAllEnergyRes).Fixed(0).ToWorld().ToController().Unwait(),
        guildManagementFail(S2C(SendAllEnergyFail), kGuildManagementEveryCodeFails, 4),
        C2S(GetSimpleGuildMemberListReq).Fields("i64").Wait(),
        S2C(GetSimpleGuildMemberListRes).Fixed(969).Hook(simpleGuildMemberList).Unwait(),
        guildManagementFail(S2C(GetSimpleGuildMemberListFail), Fails(kGetSimpleGuildMemberListFailCodes, Unlisted::ErrorCodeText),
                  4),
        C2S(GetGuildOccupationInfoReq).Fields("i16").Wait(),
        S2C(GetGuildOccupationInfoRes).Fixed(12).ToWorld().ToController().Unwait(),
        guildManagementFail(S2C(GetGuildOccupationInfoFail), kGuildManagementEveryCodeFails, 4),
        S2C(GetGuildOccupationInfoNotify).Fixed(14).ToWorld().ToController(),
        C2S(GetGuildOccupationRankingReq).Fields("i16").Wait(),
        S2C(GetGuildOccupationRankingRes).Fixed(552).ToWorld().ToController().Unwait(),
        guildManagementFail(S2C(GetGuildOccupationRankingFail), kGuildManagementEveryCodeFails, 4),
    };
    static_assert(RowsHaveFieldsOf(kRows, kUpdateGuildInfoReq, kChangeGuildMemberGradeReq,
                                   kGetGuildMemberDetailReq,
                                   kGetGuildRecommendationListReq,
                                   kSearchGuildReq,
                                   kGetGuildRankingListReq,
                                   kSendAllEnergyReq,
                                   kGetSimpleGuildMemberListReq,
                                   kGetGuildOccupationInfoReq,
                                   kGetGuildOccupationRankingReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}

bool SendUpdateGuildInfoReq(GameChannel& channel, int16_t emblemId, int8_t openType, int8_t joinType,
                            int16_t noticeLength, const char* notice) {
    std::string_view text = SendableText(notice, noticeLength, kGuildNoticeMaxLength);
    return channel.Send(kUpdateGuildInfoReq, emblemId, openType, joinType, int16_t(text.size()), text);
}

bool SendSearchGuildReq(GameChannel& channel, int16_t guildNameLength, const char* guildName) {
    std::string_view name = SendableText(guildName, guildNameLength, kGuildNameMaxLength);
    return channel.Send(kSearchGuildReq, int16_t(name.size()), name);
}
