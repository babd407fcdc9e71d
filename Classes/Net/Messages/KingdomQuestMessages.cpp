// Game messages: kingdom quests, guild funds and donations, random quests and bingo.
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"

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
        S2C(KingdomQuestListNotify),
        C2S(AcceptKingdomQuestReq),
        S2C(AcceptKingdomQuestRes),
        S2C(AcceptKingdomQuestFail),
        S2C(KingdomTaxNotify),
        C2S(SupportGuildMemberReq),
        S2C(SupportGuildMemberRes),
        S2C(SupportGuildMemberFail),
        S2C(GuildAccountBookNotify)
            .Counted(3, 1, 46, "invalid body size, propCount:%d, expectedBodySize:%d, bodySize:%d")
            .Received()
            .ToWorld()
            .ToController(),
        C2S(MissionCompleteImmediatelyReq),
        S2C(MissionCompleteImmediatelyRes),
        S2C(MissionCompleteImmediatelyFail),
        C2S(GetDonationRankingListReq),
        S2C(GetDonationRankingRes),
        S2C(GetDonationRankingFail),
        C2S(DonateMoneyReq),
        S2C(DonateMoneyRes),
        S2C(DonateMoneyFail),
        S2C(RandomQuestNotify),
        C2S(RequestRandomQuestCompletionReq),
        S2C(RequestRandomQuestCompletionRes),
        S2C(RequestRandomQuestCompletionFail),
        C2S(ReceiveRandomQuestRewardReq),
        S2C(ReceiveRandomQuestRewardRes),
        S2C(ReceiveRandomQuestRewardFail),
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
