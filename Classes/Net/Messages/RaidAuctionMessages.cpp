// Game messages: raid loot auction and content notifications.
#include "Classes/Net/Messages/RaidAuctionMessages.h"

#include <cstring>

#include "Classes/Net/BadgeService.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

constexpr int kAuctionRowItems = 3;
// The bid and end notifications: where the name's length byte lies.
constexpr size_t kAuctionRowBidNameAt = 21;
constexpr size_t kAuctionRowEndNameAt = 25;
// The progress notification: three records of 70 bytes, the length byte at
// 44 of each.
constexpr size_t kAuctionRowRecord = 70;
constexpr size_t kAuctionRowRecordNameAt = 44;
// The longest body these rows copy (the end notification).
constexpr size_t kAuctionRowLongestCopy = 51;
// The premium buff: the starter's name length after the end time.
constexpr size_t kContentRowPremiumNameAt = 4;
// The ranker-cut badge is evaluated again before the end reaches anyone.
constexpr int kContentRowRankerCutBadge = 33;

// An index outside the three items would write past them and name a
// fourth item in the panel's texts.
bool auctionRowIndexOk(RowCall& c) {
    const int index = c.packet.i8(0);
    if (index >= 0 && index < kAuctionRowItems) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid auction item index, index:%d", ROW_LOG_SRC(c), index);
    return false;
}

bool auctionRowNameOk(RowCall& c, size_t lengthAt, int& length) {
    std::string_view name;
    if (ReadLengthText(c.packet, lengthAt, 1, lengthAt + 1, kUserNameMaxLength, name, length)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", ROW_LOG_SRC(c), int(c.packet.i8(lengthAt)));
    return false;
}

// The record handed on carries the name's bytes and zeros after them,
// whatever the body held there.
bool auctionRowNamedRecord(RowCall& c, size_t lengthAt) {
    int length = 0;
    if (!auctionRowNameOk(c, lengthAt, length)) return false;
    uint8_t record[kAuctionRowLongestCopy] = {};
    const size_t size = c.packet.bodyLength();
    if (size > sizeof record) return false;
    std::memcpy(record, c.packet.body(), size);
    std::memset(record + lengthAt + 1 + size_t(length), 0, kUserNameFieldSize - size_t(length));
    PacketBase decoded(c.packet.type(), record, size);
    c.receiver.ToWorld(decoded);
    c.receiver.ToController(decoded);
    return true;
}

bool auctionRowBid(RowCall& c) { return auctionRowIndexOk(c) && auctionRowNamedRecord(c, kAuctionRowBidNameAt); }
bool auctionRowEnd(RowCall& c) { return auctionRowIndexOk(c) && auctionRowNamedRecord(c, kAuctionRowEndNameAt); }
bool contentRowPremiumBuff(RowCall& c) { return auctionRowNamedRecord(c, kContentRowPremiumNameAt); }

bool contentRowRankerCutBadge(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Badges().UpdateNotification(kContentRowRankerCutBadge);
    return true;
}

// A name length outside 0..24 in any record would overflow its field.
bool auctionRowProgressNamesOk(RowCall& c) {
    for (int i = 0; i < kAuctionRowItems; ++i) {
        int length = 0;
        if (!auctionRowNameOk(c, size_t(i) * kAuctionRowRecord + kAuctionRowRecordNameAt, length)) return false;
    }
    return true;
}

constexpr FailCode kBidAuctionFails[] = {
    {940, "TEXT_RAID_BID_ERROR_NOT_MATCH_INDEX"},
    {941, "TEXT_RAID_BID_ERROR_NOT_MATCH_PRICE"},
    {942, "TEXT_RAID_BID_ERROR_NOT_ENOUGH_MONEY"},
};

}  // namespace

MessageRowSpan RaidAuctionMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        S2C(RaidAuctionItemListNotify).Fixed(36).ToWorld().ToController(),
        S2C(RaidAuctionStartNotify).Fixed(22).Hook(auctionRowIndexOk).ToWorld().ToController(),
        C2S(BidRaidAuctionItemReq).Fields("i8 i64").Wait(),
        S2C(BidRaidAuctionItemRes).Fixed(9).ToController().Unwait().Toast("TEXT_RAID_BID_YOU_SUCCESS", 4, 1.0f),
        S2C(BidRaidAuctionItemFail)
            .Fixed(2)
            .ErrorCode()
            .Unwait()
            .FailCodes(Fails(kBidAuctionFails, Unlisted::ErrorCodeText)),
        S2C(BidRaidAuctionItemNotify).Fixed(47).Hook(auctionRowBid),
        S2C(RaidAuctionEndNotify).Fixed(51).Hook(auctionRowEnd),
        S2C(RaidAuctionProgressInfoNotify).Fixed(226).Hook(auctionRowProgressNamesOk).ToWorld().ToController(),
        S2C(MiniAttendanceRewardNotify).Fixed(1).ToWorld().ToController(),
        S2C(BattleRecordNotify).Fixed(660).ToWorld(),
        S2C(RankerKillCountNotify).Fixed(3).ToWorld().ToController(),
        S2C(FinishRankerCutNotify).Fixed(0).Hook(contentRowRankerCutBadge).ToWorld().ToController(),
        S2C(CostumeExtractionNotify).Fixed(6).ToController(),
        S2C(ItemAcquisitionNotify)
            .Counted(2, 0, 12, "invalid body size, itemCount:%d, expectedBodySize:%d, bodySize:%d")
            .ToWorld()
            .ToController(),
        S2C(FriendEnergyChargingNotify).Fixed(0).ToWorld().ToController(),
        S2C(BossChallengeClearNotify).Fixed(3).Inalid().ToWorld().ToController(),
        S2C(TopRankerListNotify).Fixed(252).Inalid().ToWorld(),
        S2C(FinishDungeonNotify).Fixed(1).ToWorld().ToController(),
        S2C(PremiumBuffNotify).Fixed(30).Hook(contentRowPremiumBuff),
        S2C(TotalEventRankingValueNotify).Fixed(8).ToWorld().ToController(),
    };
    static_assert(RowsHaveFieldsOf(kRows, kBidRaidAuctionItemReq),
                  "a request's fields are its row's");
    return RowSpan(kRows);
}
