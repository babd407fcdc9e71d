// Game messages: raid loot auction and content notifications.
#include "Classes/Net/Messages/MessageCatalogue.h"

namespace {

constexpr MessageRow kRows[] = {
    S2C(GameMessage::RaidAuctionItemListNotify, "RaidAuctionItemListNotify"),
    S2C(GameMessage::RaidAuctionStartNotify, "RaidAuctionStartNotify"),
    C2S(GameMessage::BidRaidAuctionItemReq, "BidRaidAuctionItemReq"),
    S2C(GameMessage::BidRaidAuctionItemRes, "BidRaidAuctionItemRes"),
    S2C(GameMessage::BidRaidAuctionItemFail, "BidRaidAuctionItemFail"),
    S2C(GameMessage::BidRaidAuctionItemNotify, "BidRaidAuctionItemNotify"),
    S2C(GameMessage::RaidAuctionEndNotify, "RaidAuctionEndNotify"),
    S2C(GameMessage::RaidAuctionProgressInfoNotify, "RaidAuctionProgressInfoNotify"),
    S2C(GameMessage::MiniAttendanceRewardNotify, "MiniAttendanceRewardNotify"),
    S2C(GameMessage::BattleRecordNotify, "BattleRecordNotify"),
    S2C(GameMessage::RankerKillCountNotify, "RankerKillCountNotify"),
    S2C(GameMessage::FinishRankerCutNotify, "FinishRankerCutNotify"),
    S2C(GameMessage::CostumeExtractionNotify, "CostumeExtractionNotify"),
    S2C(GameMessage::ItemAcquisitionNotify, "ItemAcquisitionNotify"),
    S2C(GameMessage::FriendEnergyChargingNotify, "FriendEnergyChargingNotify"),
    S2C(GameMessage::BossChallengeClearNotify, "BossChallengeClearNotify"),
    S2C(GameMessage::TopRankerListNotify, "TopRankerListNotify"),
    S2C(GameMessage::FinishDungeonNotify, "FinishDungeonNotify"),
    S2C(GameMessage::PremiumBuffNotify, "PremiumBuffNotify"),
    S2C(GameMessage::TotalEventRankingValueNotify, "TotalEventRankingValueNotify"),
};

}  // namespace

MessageRowSpan RaidAuctionMessageRows() { return RowSpan(kRows); }
