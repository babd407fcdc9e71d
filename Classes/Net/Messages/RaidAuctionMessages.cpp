// Game messages: raid loot auction and content notifications.
#include "Classes/Net/Messages/MessageCatalogue.h"

MessageRowSpan RaidAuctionMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(RaidAuctionItemListNotify),
        S2C(RaidAuctionStartNotify),
        C2S(BidRaidAuctionItemReq),
        S2C(BidRaidAuctionItemRes),
        S2C(BidRaidAuctionItemFail),
        S2C(BidRaidAuctionItemNotify),
        S2C(RaidAuctionEndNotify),
        S2C(RaidAuctionProgressInfoNotify),
        S2C(MiniAttendanceRewardNotify),
        S2C(BattleRecordNotify).Fixed(660).ToWorld(),
        S2C(RankerKillCountNotify),
        S2C(FinishRankerCutNotify),
        S2C(CostumeExtractionNotify),
        S2C(ItemAcquisitionNotify),
        S2C(FriendEnergyChargingNotify),
        S2C(BossChallengeClearNotify),
        S2C(TopRankerListNotify),
        S2C(FinishDungeonNotify),
        S2C(PremiumBuffNotify),
        S2C(TotalEventRankingValueNotify),
    };
    return RowSpan(kRows);
}
