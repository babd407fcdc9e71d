// Game messages: kingdom quests, guild funds and donations, random quests and bingo.
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"

namespace {

// The daily to-do item of the kingdom quests.
constexpr int kTodayWorkKingdomQuest = 13;
// The failure whose text names the level the kingdom quests need.
constexpr int16_t kKingdomQuestLevelLimitCode = 971;
constexpr const char* kKingdomQuestLevelLimitAlias = "ERROR_KINGDOM_QUEST_LEVEL_LIMIT";

bool kingdomQuestTodayWork(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Daily().UpdateTodayWork(kTodayWorkKingdomQuest);
    return true;
}

// The accept answer closes the accept confirmation and marks the to-do item;
// the slot itself arrives with the next quest list.
bool kingdomQuestAccepted(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) {
        g->Panels().HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
        g->Daily().UpdateTodayWork(kTodayWorkKingdomQuest);
    }
    return true;
}

constexpr RowHook kingdomQuestCloseAccept = HidePanelHook<PanelType::CheckKingdomQuestAcceptPanel>;

// The level-limit text is a format for the rule's level: shown here, with
// the confirmation closed, and the table's words skipped; the other codes go
// on to the table.
bool kingdomQuestLevelLimit(RowCall& c) {
    if (c.packet.i16(0) != kKingdomQuestLevelLimitCode) return true;
    GameMessageReceiver* g = GameReceiverOf(c);
    if (!g) return false;
    const std::string text = TextFormat::Format(g->Control().GetText(kKingdomQuestLevelLimitAlias), g->Tables().GetKingdomQuestLevelLimit());
    g->ShowText(text, c.row.toastType, c.row.toastSeconds);
    g->Panels().HidePanel(PanelType::CheckKingdomQuestAcceptPanel);
    return false;
}

// The answers of the general confirmation dialog close it.
constexpr RowHook kingdomCloseConfirm = HidePanelHook<PanelType::ConfirmActionPanel>;

// 971 is shown by its own hook.
constexpr FailCode kKingdomAcceptFails[] = {
    {970, "ERROR_KINGDOM_QUEST_MISSION_FULL"},
    {972, "ERROR_KINGDOM_QUEST_SAME_MISSION"},
    {973, "ERROR_KINGDOM_QUEST_NO_MISSION"},
    {974, "ERROR_KINGDOM_QUEST_NO_QUOTA"},
};

constexpr FailCode kKingdomCompleteAtOnceFails[] = {
    {702, "ERROR_NOT_ENOUGH_MONEY"},
    {1060, "ERROR_KINGDOM_QUEST_COMPLETE_COST_NOT_MATCH"},
};
// Every failed request of the donations, the guild funds and the random
// quests shows its number.
constexpr FailTable kKingdomEveryCodeShown{nullptr, 0, Unlisted::ErrorCodeText};

// The random quest, bingo and guild-member ranking failures: a 4-byte code,
// shown by its number; the hook, when given, runs before the text.
constexpr MessageRow fourByteCodeFail(MessageRow row, RowHook hook = nullptr) {
    const MessageRow r = row.Fixed(4).Inalid().CodeBytes(4).ErrorCode().Unwait();
    return (hook ? r.Hook(hook) : r).FailCodes(kKingdomEveryCodeShown, 4);
}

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
            .FailCodes(Fails(kKingdomAcceptFails, Unlisted::ErrorCodeText))
            .Hook(kingdomQuestCloseAccept),
        S2C(KingdomTaxNotify).Fixed(8).ToWorld().ToController(),
        C2S(SupportGuildMemberReq).Fields("i64 i64").Wait(),
        S2C(SupportGuildMemberRes).Fixed(16).ToController().Unwait(),
        S2C(SupportGuildMemberFail).Fixed(2).ErrorCode().Unwait().FailCodes(kKingdomEveryCodeShown),
        S2C(GuildAccountBookNotify)
            .Counted(3, 1, 46, "invalid body size, propCount:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController(),
        C2S(MissionCompleteImmediatelyReq).Fields("i16 i64").Wait(),
        S2C(MissionCompleteImmediatelyRes).Fixed(2).ToWorld().ToController().Unwait().Hook(kingdomCloseConfirm),
        S2C(MissionCompleteImmediatelyFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .Hook(kingdomCloseConfirm)
            .FailCodes(Fails(kKingdomCompleteAtOnceFails, Unlisted::ErrorCodeText)),
        C2S(GetDonationRankingListReq).Fields("").Wait(),
        S2C(GetDonationRankingRes).Fixed(570).ToWorld().ToController().Unwait(),
        S2C(GetDonationRankingFail).Fixed(2).Inalid().ErrorCode().Unwait().FailCodes(kKingdomEveryCodeShown),
        C2S(DonateMoneyReq).Fields("i64").Wait(),
        S2C(DonateMoneyRes).Fixed(16).ToWorld().ToController().Unwait(),
        S2C(DonateMoneyFail).Fixed(2).Inalid().ErrorCode().Unwait().FailCodes(kKingdomEveryCodeShown),
        S2C(RandomQuestNotify).Fixed(15).ToWorld().ToController(),
        C2S(RequestRandomQuestCompletionReq).Fields("i16").Wait(),
        S2C(RequestRandomQuestCompletionRes).Fixed(2).ToWorld().ToController().Unwait(),
        fourByteCodeFail(S2C(RequestRandomQuestCompletionFail)),
        C2S(ReceiveRandomQuestRewardReq).Fields("").Wait(),
        S2C(ReceiveRandomQuestRewardRes).Fixed(0).ToWorld().ToController().Unwait(),
        fourByteCodeFail(S2C(ReceiveRandomQuestRewardFail)),
        C2S(DrawRandomBingoReq).Fields("").Wait(),
        S2C(DrawRandomBingoRes).Fixed(12).ToWorld().ToController().Unwait().Hook(kingdomCloseConfirm),
        fourByteCodeFail(S2C(DrawRandomBingoFail), kingdomCloseConfirm),
        C2S(GetGuildMemberDonationRankingReq).Fields("").Wait(),
        S2C(GetGuildMemberDonationRankingRes).Fixed(1260).ToWorld().ToController().Unwait(),
        fourByteCodeFail(S2C(GetGuildMemberDonationRankingFail)),
        S2C(GuildDonationNotify).Fixed(2).ToWorld().ToController(),
    };
    static_assert(RowsHaveFieldsOf(kRows, kAcceptKingdomQuestReq,
                                   kSupportGuildMemberReq,
                                   kMissionCompleteImmediatelyReq,
                                   kGetDonationRankingListReq,
                                   kDonateMoneyReq,
                                   kRequestRandomQuestCompletionReq,
                                   kReceiveRandomQuestRewardReq,
                                   kDrawRandomBingoReq,
                                   kGetGuildMemberDonationRankingReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
