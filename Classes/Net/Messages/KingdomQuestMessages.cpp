// Game messages: kingdom quests, guild funds and donations, random quests and bingo.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Panels/PanelType.h"

namespace {

// TodayWorkType: the kingdom quests still to take today.
constexpr int kKingdomQuestTodayWork = 13;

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

// Every failure code is shown as "error code %d".
constexpr FailTable kEveryCodeShown{nullptr, 0, Unlisted::ErrorCodeText};

}  // namespace

MessageRowSpan KingdomQuestMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(KingdomQuestListNotify).Fixed(36).ToWorld().ToController().Hook(kingdomQuestTodayWork),
        C2S(AcceptKingdomQuestReq),
        S2C(AcceptKingdomQuestRes)
            .Fixed(2)
            .Unwait()
            .Hook(kingdomQuestAccepted)
            .Toast("SYSTEM_MSG_KINGDOM_QUEST_ACCEPT_COMPLETE"),
        S2C(AcceptKingdomQuestFail),
        S2C(KingdomTaxNotify),
        C2S(SupportGuildMemberReq),
        S2C(SupportGuildMemberRes),
        S2C(SupportGuildMemberFail),
        S2C(GuildAccountBookNotify),
        C2S(MissionCompleteImmediatelyReq),
        S2C(MissionCompleteImmediatelyRes),
        S2C(MissionCompleteImmediatelyFail),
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
        S2C(DrawRandomBingoRes),
        S2C(DrawRandomBingoFail),
        C2S(GetGuildMemberDonationRankingReq),
        S2C(GetGuildMemberDonationRankingRes),
        S2C(GetGuildMemberDonationRankingFail),
        S2C(GuildDonationNotify),
    };
    return RowSpan(kRows);
}
