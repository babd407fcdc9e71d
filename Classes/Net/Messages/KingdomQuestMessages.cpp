// Game messages: kingdom quests, guild funds and donations, random quests and bingo.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::KingdomQuestListNotify, "KingdomQuestListNotify"),
    C2S(GameMessage::AcceptKingdomQuestReq, "AcceptKingdomQuestReq"),
    S2C(GameMessage::AcceptKingdomQuestRes, "AcceptKingdomQuestRes"),
    S2C(GameMessage::AcceptKingdomQuestFail, "AcceptKingdomQuestFail"),
    S2C(GameMessage::KingdomTaxNotify, "KingdomTaxNotify"),
    C2S(GameMessage::SupportGuildMemberReq, "SupportGuildMemberReq"),
    S2C(GameMessage::SupportGuildMemberRes, "SupportGuildMemberRes"),
    S2C(GameMessage::SupportGuildMemberFail, "SupportGuildMemberFail"),
    S2C(GameMessage::GuildAccountBookNotify, "GuildAccountBookNotify"),
    C2S(GameMessage::MissionCompleteImmediatelyReq, "MissionCompleteImmediatelyReq"),
    S2C(GameMessage::MissionCompleteImmediatelyRes, "MissionCompleteImmediatelyRes"),
    S2C(GameMessage::MissionCompleteImmediatelyFail, "MissionCompleteImmediatelyFail"),
    C2S(GameMessage::GetDonationRankingListReq, "GetDonationRankingListReq"),
    S2C(GameMessage::GetDonationRankingRes, "GetDonationRankingRes"),
    S2C(GameMessage::GetDonationRankingFail, "GetDonationRankingFail"),
    C2S(GameMessage::DonateMoneyReq, "DonateMoneyReq"),
    S2C(GameMessage::DonateMoneyRes, "DonateMoneyRes"),
    S2C(GameMessage::DonateMoneyFail, "DonateMoneyFail"),
    S2C(GameMessage::RandomQuestNotify, "RandomQuestNotify"),
    C2S(GameMessage::RequestRandomQuestCompletionReq, "RequestRandomQuestCompletionReq"),
    S2C(GameMessage::RequestRandomQuestCompletionRes, "RequestRandomQuestCompletionRes"),
    S2C(GameMessage::RequestRandomQuestCompletionFail, "RequestRandomQuestCompletionFail"),
    C2S(GameMessage::ReceiveRandomQuestRewardReq, "ReceiveRandomQuestRewardReq"),
    S2C(GameMessage::ReceiveRandomQuestRewardRes, "ReceiveRandomQuestRewardRes"),
    S2C(GameMessage::ReceiveRandomQuestRewardFail, "ReceiveRandomQuestRewardFail"),
    C2S(GameMessage::DrawRandomBingoReq, "DrawRandomBingoReq"),
    S2C(GameMessage::DrawRandomBingoRes, "DrawRandomBingoRes"),
    S2C(GameMessage::DrawRandomBingoFail, "DrawRandomBingoFail"),
    C2S(GameMessage::GetGuildMemberDonationRankingReq, "GetGuildMemberDonationRankingReq"),
    S2C(GameMessage::GetGuildMemberDonationRankingRes, "GetGuildMemberDonationRankingRes"),
    S2C(GameMessage::GetGuildMemberDonationRankingFail, "GetGuildMemberDonationRankingFail"),
    S2C(GameMessage::GuildDonationNotify, "GuildDonationNotify"),
};

}  // namespace

MessageRowSpan KingdomQuestMessageRows() { return RowSpan(kRows); }
