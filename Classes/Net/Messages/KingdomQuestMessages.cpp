// Game messages: kingdom quests, guild funds and donations, random quests and bingo.
#include <cstdint>
#include <string>

#include "Classes/Data/GameData.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Panels/PanelType.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"

namespace {

// TodayWorkType: the kingdom quests still to take today.
constexpr int kKingdomQuestTodayWork = 13;
constexpr float kKingdomQuestToastSeconds = 0.85f;

bool kingdomQuestTodayWork(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->UpdateTodayWork(kKingdomQuestTodayWork);
    return true;
}

// The accept confirmation closes; the new slot comes with the next list.
bool kingdomQuestAccepted(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        g->HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
        g->UpdateTodayWork(kKingdomQuestTodayWork);
    }
    return true;
}

// The level limit's text names the level the rules ask for.
constexpr int16_t kKingdomQuestLevelLimitCode = 971;

bool kingdomQuestLevelLimit(RowCall& c) {
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g || c.packet.i16(0) != kKingdomQuestLevelLimitCode) return true;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    const int64_t level = rules ? rules->kingdom_quest_level_limit : 0;
    const std::string format = g->GetText("ERROR_KINGDOM_QUEST_LEVEL_LIMIT");
    g->ShowText(level >= INT32_MIN && level <= INT32_MAX ? TextFormat::Format(format, int32_t(level))
                                                         : TextFormat::Format(format, level),
                0, kKingdomQuestToastSeconds);
    g->HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
    return false;
}

bool kingdomQuestAcceptClosed(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
    return true;
}

bool kingdomQuestConfirmClosed(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

constexpr FailCode kAcceptKingdomQuestFailCodes[] = {
    {970, "ERROR_KINGDOM_QUEST_MISSION_FULL"},
    {972, "ERROR_KINGDOM_QUEST_SAME_MISSION"},
    {973, "ERROR_KINGDOM_QUEST_NO_MISSION"},
    {974, "ERROR_KINGDOM_QUEST_NO_QUOTA"},
};

constexpr FailCode kMissionCompleteImmediatelyFailCodes[] = {
    {702, "ERROR_NOT_ENOUGH_MONEY"},
    {1060, "ERROR_KINGDOM_QUEST_COMPLETE_COST_NOT_MATCH"},
};

// Every failure code is shown as "error code %d".
constexpr FailTable kEveryCodeShown{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

namespace {

// The draw's answers close the confirmation it was asked from.
bool bingoCloseConfirm(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->HidePanel(PanelType::ConfirmActionPanel);
    return true;
}

// Every failed draw shows its number.
constexpr FailTable kDrawRandomBingoFails{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

MessageRowSpan KingdomQuestMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(KingdomQuestListNotify).Fixed(36).ToWorld().ToController().Hook(kingdomQuestTodayWork),
        C2S(AcceptKingdomQuestReq).Fields("i16").Wait(),
        S2C(AcceptKingdomQuestRes)
            .Fixed(2)
            .Unwait()
            .Hook(kingdomQuestAccepted)
            .Toast("SYSTEM_MSG_KINGDOM_QUEST_ACCEPT_COMPLETE"),
        S2C(AcceptKingdomQuestFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(kingdomQuestLevelLimit)
            .FailCodes(Fails(kAcceptKingdomQuestFailCodes, Unlisted::ErrorCodeText))
            .Hook(kingdomQuestAcceptClosed),
        S2C(KingdomTaxNotify),
        C2S(SupportGuildMemberReq),
        S2C(SupportGuildMemberRes),
        S2C(SupportGuildMemberFail),
        S2C(GuildAccountBookNotify)
            .Counted(3, 1, 46, "invalid body size, propCount:%d, expectedBodySize:%d, bodySize:%d")
            .Received()
            .ToWorld()
            .ToController(),
        C2S(MissionCompleteImmediatelyReq).Fields("i16 i64").Wait(),
        S2C(MissionCompleteImmediatelyRes).Fixed(2).ToWorld().ToController().Unwait().Hook(kingdomQuestConfirmClosed),
        S2C(MissionCompleteImmediatelyFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(kingdomQuestConfirmClosed)
            .FailCodes(Fails(kMissionCompleteImmediatelyFailCodes, Unlisted::ErrorCodeText)),
        C2S(GetDonationRankingListReq),
        S2C(GetDonationRankingRes),
        S2C(GetDonationRankingFail),
        C2S(DonateMoneyReq),
        S2C(DonateMoneyRes),
        S2C(DonateMoneyFail),
        S2C(RandomQuestNotify).Fixed(15).ToWorld().ToController(),
        C2S(RequestRandomQuestCompletionReq).Fields("i16").Wait(),
        S2C(RequestRandomQuestCompletionRes).Fixed(2).ToWorld().ToController().Unwait(),
        S2C(RequestRandomQuestCompletionFail)
            .Fixed(4)
            .Inalid()
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .FailCodes(kEveryCodeShown, 4),
        C2S(ReceiveRandomQuestRewardReq).Fields("").Wait(),
        S2C(ReceiveRandomQuestRewardRes).Fixed(0).ToWorld().ToController().Unwait(),
        S2C(ReceiveRandomQuestRewardFail)
            .Fixed(4)
            .Inalid()
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .FailCodes(kEveryCodeShown, 4),
        C2S(DrawRandomBingoReq),
        S2C(DrawRandomBingoRes).Fixed(12).ToWorld().ToController().Unwait().Hook(bingoCloseConfirm),
        S2C(DrawRandomBingoFail)
            .Fixed(4)
            .Inalid()
            .CodeBytes(4)
            .ErrorCode()
            .Unwait()
            .Hook(bingoCloseConfirm)
            .FailCodes(kDrawRandomBingoFails, 4),
        C2S(GetGuildMemberDonationRankingReq),
        S2C(GetGuildMemberDonationRankingRes),
        S2C(GetGuildMemberDonationRankingFail),
        S2C(GuildDonationNotify).Fixed(2).Received().ToWorld().ToController(),
    };
    return RowSpan(kRows);
}
