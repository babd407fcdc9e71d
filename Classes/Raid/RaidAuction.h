// The player's copy of the raid loot auction: three items sold one after
// another for gold or ruby, the running item's countdown, the totals the
// server reports, and whether an auction is open or over. It follows the
// five auction notifications and sends nothing itself; the auction panel
// reads it.
#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Net/NetHandler.h"
#include "framework/Base/Countdown.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

enum RaidAuctionItemState : int8_t {
    RAID_AUCTION_ITEM_WAITING = 0,
    RAID_AUCTION_ITEM_BIDDING = 1,
    RAID_AUCTION_ITEM_SOLD = 2,
    RAID_AUCTION_ITEM_NOT_SOLD = 3,
};

enum RaidAuctionState : int32_t {
    RAID_AUCTION_STATE_WAITING = 1,
    RAID_AUCTION_STATE_BIDDING = 2,
    RAID_AUCTION_STATE_FINISHED = 3,
};

struct RaidAuctionItem {
    int8_t state = RAID_AUCTION_ITEM_WAITING;
    int8_t rewardType = 0;  // RewardAttachmentType
    int16_t dataId = 0;
    int64_t count = 0;
    int32_t priceType = 0;  // PriceType: gold or ruby
    // The best bid so far (0 while nobody has bid); after the end, the
    // final price.
    int64_t highestBid = 0;
    // What the next bid costs; the bid request sends exactly this.
    int64_t bidPrice = 0;
    // Kept as it arrives; nothing reads it.
    int64_t secondPrice = 0;
    // The highest bidder (after the end, the winner); empty while nobody
    // has bid. Always zero past its length.
    int8_t bidderNameLength = 0;
    char bidderName[kUserNameFieldSize] = {};

    std::string_view GetBidderName() const { return std::string_view(bidderName, size_t(bidderNameLength)); }
};

class RaidAuction : public NetHandler {
public:
    static constexpr int kItems = 3;

    RaidAuction() = default;
    ~RaidAuction() override = default;
    RaidAuction(const RaidAuction&) = delete;
    RaidAuction& operator=(const RaidAuction&) = delete;

    bool Init() { return true; }
    void resetData();

    // The item list, start, bid, end and progress notifications; anything
    // else (the bid answers included) is ignored. An item index outside
    // 0..2 or a name length outside 0..24 refuses the message whole, with
    // an ERROR line.
    void ProcessPacket(const PacketBase* packet) override;
    // The auction's notifications, beside their handlers.
    static HearsSpan<RaidAuction> Hearing();
    // The running item's countdown, by whole seconds (framework/Base/Countdown.h).
    void Update(float dt) { countdown_.Tick(dt); }

    // The first item in bidding, -1 when none is.
    int16_t GetOnBidIndex() const;
    RaidAuctionState GetCurrentState() const;
    // True while an item is in bidding and its highest bidder is not the
    // player (an item nobody has bid on allows a bid).
    bool IsBidAvailable() const;
    // The same, against the given name.
    bool IsBidAvailable(std::string_view ownName) const;

    // An empty item outside 0..2.
    const RaidAuctionItem& GetItem(int index) const;
    int64_t GetGoldTotal() const { return goldTotal_; }
    int64_t GetRubyTotal() const { return rubyTotal_; }
    int32_t GetLeftSeconds() const { return int32_t(countdown_.Left()); }
    float GetCarriedFraction() const { return countdown_.Carried(); }
    bool IsFinished() const { return finished_; }
    bool IsOpen() const { return open_; }

private:
    static const Hears<RaidAuction> kHears[];
    void itemList(const PacketBase& p);
    void start(const PacketBase& p);
    void bid(const PacketBase& p);
    void end(const PacketBase& p);
    void progress(const PacketBase& p);
    // The item the index names; null, with an ERROR line, outside 0..2.
    RaidAuctionItem* itemAt(int index);
    void setLeftSeconds(int32_t seconds) { countdown_.Set(seconds); }

    RaidAuctionItem items_[kItems];
    int64_t goldTotal_ = 0;
    int64_t rubyTotal_ = 0;
    Countdown countdown_;
    bool finished_ = false;
    bool open_ = false;
};
