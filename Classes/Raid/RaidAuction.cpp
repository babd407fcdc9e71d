/*
 * Mirrors the state of the auction held over a raid's items, driven by five notifications. The
 * item list starts a fresh auction, a start puts one item up, bids update its price and bidder,
 * and an end settles it; a progress notification replaces the whole state at once. Handlers check
 * body length, item index and name before they write, so a refused packet changes nothing. The
 * queries work out the current phase from the items' states and the finished flag.
 */
#include "Classes/Raid/RaidAuction.h"

#include <cstring>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// RaidAuctionItemListNotify: per item the reward kind, a sub-kind that is
// not kept, the data id and the count.
constexpr size_t kAuctionListEntry = 12;
// RaidAuctionStartNotify.
constexpr size_t kAuctionStartSize = 22;
// BidRaidAuctionItemNotify: index, highest bid, bid price, seconds, name.
constexpr size_t kAuctionBidSize = 47;
// Offset of the length byte, after 1 + 8 + 8 + 4 bytes. The 25-byte name field follows at 22 and
// ends the body at 47.
constexpr size_t kAuctionBidNameAt = 21;
// RaidAuctionEndNotify: index, final price, gold total, ruby total, name.
constexpr size_t kAuctionEndSize = 51;
// Three 8-byte amounts follow the index here, so the length byte sits at 1 + 3 * 8 = 25 and the
// name field ends at 51.
constexpr size_t kAuctionEndNameAt = 25;
// RaidAuctionProgressInfoNotify: three item records, then both totals.
constexpr size_t kAuctionRecord = 70;
constexpr size_t kAuctionRecordNameAt = 44;
// With three records of 70 bytes the gold total is at 210, the ruby total at 218, and the body is
// 226 bytes long.
constexpr size_t kAuctionTotalsAt = RaidAuction::kItems * kAuctionRecord;
constexpr size_t kAuctionProgressSize = kAuctionTotalsAt + 16;

// GetItem returns a reference, so an index out of range needs an object that outlives the call.
const RaidAuctionItem kNoAuctionItem{};

bool auctionBodyHolds(const PacketBase& p, size_t size) {
    if (p.has(0, size)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid auction body, type:%d, bodySize:%d", LOG_SRC, int(p.type()),
               int(p.bodyLength()));
    return false;
}

// The name of a length byte and its 25-byte field; false, with the line,
// for a length outside 0..24.
bool auctionName(const PacketBase& p, size_t lengthAt, std::string_view& name) {
    int length = 0;
    if (ReadLengthText(p, lengthAt, 1, lengthAt + 1, kUserNameMaxLength, name, length)) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid userName length:%d", LOG_SRC, int(p.i8(lengthAt)));
    return false;
}

// The name goes in cleared to zeros first, so nothing of the previous one
// stays past its end.
void auctionSetName(RaidAuctionItem& item, std::string_view name) {
    // The copy below has no bound of its own: it relies on auctionName having refused lengths
    // above 24, so pass only names that came through it.
    std::memset(item.bidderName, 0, sizeof item.bidderName);
    std::memcpy(item.bidderName, name.data(), name.size());
    item.bidderNameLength = int8_t(name.size());
}

// Compared as zero-terminated texts.
std::string_view auctionUpToZero(std::string_view s) {
    const size_t z = s.find('\0');
    return z == std::string_view::npos ? s : s.substr(0, z);
}

}  // namespace

// Also clears the open and finished flags, so itemList and progress call it first and set open_
// only after filling the items.
void RaidAuction::resetData() {
    for (RaidAuctionItem& item : items_) item = RaidAuctionItem();
    goldTotal_ = 0;
    rubyTotal_ = 0;
    countdown_.Reset();
    finished_ = false;
    open_ = false;
}

const Hears<RaidAuction> RaidAuction::kHears[] = {
    {GameMessage::RaidAuctionItemListNotify, &RaidAuction::itemList},
    {GameMessage::RaidAuctionStartNotify, &RaidAuction::start},
    {GameMessage::BidRaidAuctionItemNotify, &RaidAuction::bid},
    {GameMessage::RaidAuctionEndNotify, &RaidAuction::end},
    {GameMessage::RaidAuctionProgressInfoNotify, &RaidAuction::progress},
};

HearsSpan<RaidAuction> RaidAuction::Hearing() { return HearsOf(kHears); }

void RaidAuction::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

RaidAuctionItem* RaidAuction::itemAt(int index) {
    // Handlers pass a signed byte from the packet, so negative values must be caught as well as
    // those past the last item.
    if (index >= 0 && index < kItems) return &items_[index];
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid auction item index, index:%d", LOG_SRC, index);
    return nullptr;
}

void RaidAuction::itemList(const PacketBase& p) {
    if (!auctionBodyHolds(p, kItems * kAuctionListEntry)) return;
    resetData();
    for (int i = 0; i < kItems; ++i) {
        // Item 2, for example, begins at byte 24: its kind is at 24, its data id at 26 and its
        // count at 28.
        const size_t at = size_t(i) * kAuctionListEntry;
        items_[i].rewardType = p.i8(at);
        items_[i].dataId = p.i16(at + 2);
        items_[i].count = p.i64(at + 4);
    }
    open_ = true;
}

void RaidAuction::start(const PacketBase& p) {
    if (!auctionBodyHolds(p, kAuctionStartSize)) return;
    RaidAuctionItem* item = itemAt(p.i8(0));
    if (!item) return;
    item->priceType = p.i8(1);
    item->highestBid = 0;
    item->bidPrice = p.i64(2);
    item->secondPrice = p.i64(10);
    // The other items' states are left alone. GetOnBidIndex returns the lowest index in bidding,
    // so the previous item's end has to arrive before this one counts as the current item.
    item->state = RAID_AUCTION_ITEM_BIDDING;
    setLeftSeconds(p.i32(18));
}

void RaidAuction::bid(const PacketBase& p) {
    if (!auctionBodyHolds(p, kAuctionBidSize)) return;
    std::string_view name;
    RaidAuctionItem* item = itemAt(p.i8(0));
    // The name is read before the first write, so a bad length leaves the old price, countdown and
    // bidder together.
    if (!item || !auctionName(p, kAuctionBidNameAt, name)) return;
    item->highestBid = p.i64(1);
    item->bidPrice = p.i64(9);
    setLeftSeconds(p.i32(17));
    auctionSetName(*item, name);
}

void RaidAuction::end(const PacketBase& p) {
    if (!auctionBodyHolds(p, kAuctionEndSize)) return;
    std::string_view name;
    const int index = p.i8(0);
    RaidAuctionItem* item = itemAt(index);
    if (!item || !auctionName(p, kAuctionEndNameAt, name)) return;
    item->highestBid = p.i64(1);
    // Both totals are replaced by the packet's values, not added to.
    goldTotal_ = p.i64(9);
    rubyTotal_ = p.i64(17);
    auctionSetName(*item, name);
    // The final price decides the result: 500 means sold, 0 means not sold.
    item->state = item->highestBid > 0 ? RAID_AUCTION_ITEM_SOLD : RAID_AUCTION_ITEM_NOT_SOLD;
    // Only the last item's end finishes the auction. After an earlier one open_ stays set, and
    // with no item in bidding the state reads as waiting until the next start.
    if (index == kItems - 1) {
        open_ = false;
        finished_ = true;
    }
}

void RaidAuction::progress(const PacketBase& p) {
    if (!auctionBodyHolds(p, kAuctionProgressSize)) return;
    // Every name is checked before anything changes, so a bad record never
    // leaves the auction half replaced.
    std::string_view names[kItems];
    for (int i = 0; i < kItems; ++i)
        if (!auctionName(p, size_t(i) * kAuctionRecord + kAuctionRecordNameAt, names[i])) return;
    resetData();
    for (int i = 0; i < kItems; ++i) {
        // Offsets below count from the record's own start; record 1 covers bytes 70 to 139 of the
        // body. The price type takes four bytes here but one in the start notification.
        const PacketBase r = p.sub(size_t(i) * kAuctionRecord, kAuctionRecord);
        RaidAuctionItem& item = items_[i];
        item.state = r.i8(0);
        item.rewardType = r.i8(1);
        item.dataId = r.i16(2);
        item.count = r.i64(4);
        item.priceType = r.i32(12);
        item.highestBid = r.i64(16);
        item.bidPrice = r.i64(24);
        item.secondPrice = r.i64(32);
        setLeftSeconds(r.i32(40));
        auctionSetName(item, names[i]);
    }
    goldTotal_ = p.i64(kAuctionTotalsAt);
    rubyTotal_ = p.i64(kAuctionTotalsAt + 8);
    open_ = true;
}

int16_t RaidAuction::GetOnBidIndex() const {
    for (int i = 0; i < kItems; ++i)
        if (items_[i].state == RAID_AUCTION_ITEM_BIDDING) return int16_t(i);
    return -1;
}

RaidAuctionState RaidAuction::GetCurrentState() const {
    // Tested first, so a finished auction stays finished until resetData runs for a new list or a
    // progress notification.
    if (finished_) return RAID_AUCTION_STATE_FINISHED;
    return GetOnBidIndex() >= 0 ? RAID_AUCTION_STATE_BIDDING : RAID_AUCTION_STATE_WAITING;
}

bool RaidAuction::IsBidAvailable(std::string_view ownName) const {
    const int16_t index = GetOnBidIndex();
    if (index < 0) return false;
    // The current highest bidder may not bid again. Both names are cut at their first zero, so
    // padding after a name cannot make equal names differ.
    return auctionUpToZero(items_[index].GetBidderName()) != auctionUpToZero(ownName);
}

bool RaidAuction::IsBidAvailable() const {
    const User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    return IsBidAvailable(user ? user->GetName() : std::string_view());
}

const RaidAuctionItem& RaidAuction::GetItem(int index) const {
    // Logs nothing for a bad index, unlike itemAt. A valid index gives the live item, whose values
    // change with later packets.
    return index >= 0 && index < kItems ? items_[index] : kNoAuctionItem;
}
