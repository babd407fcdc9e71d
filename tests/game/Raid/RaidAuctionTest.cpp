// The raid loot auction: its notifications as the server sends them,
// through the connection's rows (index and name checks, the bid answers)
// and through the player into the model; the auction's states, the bid
// rule against the player's own name, and the countdown.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidAuction.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Raid/AuctionBodies.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace raid_auction_test {

using eng::test::logCount;

using namespace auction_bodies;

// Hands the message straight to the model, past the connection's rows, so the index and name
// checks seen in the RaidAuctionModel tests are the model's own. The builder is taken by const
// reference, which lets one message sit in a table of cases and still be sent from there.
void apply(RaidAuction& a, const PacketBuilder& b) {
    PacketBase p = b.packet();
    a.ProcessPacket(&p);
}

// --- the rows ---

TEST(RaidAuctionRows, TheNotificationsAndAnswersReachTheirReceiversAndBadOnesNobody) {
    using namespace rowkit;
    // The good bodies are built once and used twice in the table, as what is sent and, in hex, as
    // what the receivers must get, so an accepted message has to arrive byte for byte.
    const std::vector<uint8_t> list = bytesOf(itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
    const std::vector<uint8_t> started = bytesOf(start(1, 2, 500, 7, 30));
    // 24 bytes is the longest bidder name accepted; the table also sends 25, which is refused with
    // nothing handed on.
    const std::vector<uint8_t> bid24 = bytesOf(bid(0, 900, 1000, 20, std::string(24, 'z')));
    const std::vector<uint8_t> ended = bytesOf(end(2, 1200, 40000, 300, "Kim"));
    const std::vector<uint8_t> whole = bytesOf(progress({{}, {}, {}}, 1, 2));
    // The length is set apart from the text. "Lee" is three letters, yet the record claims 25, and
    // the expected log line quotes the 25: the check judges the length field, not the letters that
    // follow it.
    Record longName;
    longName.name = "Lee";
    longName.length = 25;
    Record negativeName;
    negativeName.length = -1;
    // calls lists what the receivers see, in order, and line is the log line, empty for an
    // accepted message. Body sizes must fit exactly: 35 bytes for 36 and 23 for 22 are both
    // refused. Item indexes run from 0 to 2. The name length is a signed byte, so a string of 0x80
    // letters arrives as -128 and is refused like 25. An answer to the player's own bid gives
    // "unwait" even when its body is refused, so a bad answer cannot leave the wait standing.
    struct Case {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {"item list", GameMessage::RaidAuctionItemListNotify, list, {"world 438 " + hex(list), "controller 438 " + hex(list)}, ""},
        {"item list short", GameMessage::RaidAuctionItemListNotify, std::vector<uint8_t>(35), {},
         "ERROR,invalid body, packetBodySize:36, receivedBodySize:35"},
        {"start", GameMessage::RaidAuctionStartNotify, started, {"world 439 " + hex(started), "controller 439 " + hex(started)}, ""},
        {"start long", GameMessage::RaidAuctionStartNotify, std::vector<uint8_t>(23), {},
         "ERROR,invalid body, packetBodySize:22, receivedBodySize:23"},
        {"start of a fourth item", GameMessage::RaidAuctionStartNotify, bytesOf(start(3, 2, 500, 7, 30)), {},
         "ERROR,invalid auction item index, index:3"},
        {"start of a negative item", GameMessage::RaidAuctionStartNotify, bytesOf(start(-1, 2, 500, 7, 30)), {},
         "ERROR,invalid auction item index, index:-1"},
        {"bid answer", GameMessage::BidRaidAuctionItemRes, {1, 0xe8, 3, 0, 0, 0, 0, 0, 0},
         {"controller 441 01e803000000000000", "unwait", "alias TEXT_RAID_BID_YOU_SUCCESS 4 1.00"}, ""},
        {"bid answer short still ends the wait", GameMessage::BidRaidAuctionItemRes, std::vector<uint8_t>(8), {"unwait"},
         "ERROR,invalid body, packetBodySize:9, receivedBodySize:8"},
        {"bid refused: listed code", GameMessage::BidRaidAuctionItemFail, code16(941),
         {"unwait", "alias TEXT_RAID_BID_ERROR_NOT_MATCH_PRICE 0 0.85"}, "ERROR,errorCode:941"},
        {"bid refused: other code", GameMessage::BidRaidAuctionItemFail, code16(7), {"unwait", "text error code 7 0 0.85"},
         "ERROR,errorCode:7"},
        {"bid with a 24-byte name", GameMessage::BidRaidAuctionItemNotify, bid24,
         {"world 443 " + hex(bid24), "controller 443 " + hex(bid24)}, ""},
        {"bid with a 25-byte name", GameMessage::BidRaidAuctionItemNotify, bytesOf(bid(0, 9, 10, 5, std::string(25, 'z'))), {},
         "ERROR,invalid userName length:25"},
        {"bid with a negative name length", GameMessage::BidRaidAuctionItemNotify,
         bytesOf(bid(0, 9, 10, 5, std::string(0x80, 'z'))), {}, "ERROR,invalid userName length:-128"},
        {"bid on a fourth item", GameMessage::BidRaidAuctionItemNotify, bytesOf(bid(3, 9, 10, 5, "Kim")), {},
         "ERROR,invalid auction item index, index:3"},
        {"end", GameMessage::RaidAuctionEndNotify, ended, {"world 444 " + hex(ended), "controller 444 " + hex(ended)}, ""},
        {"end of a sixth item", GameMessage::RaidAuctionEndNotify, bytesOf(end(5, 1, 1, 1, "Kim")), {},
         "ERROR,invalid auction item index, index:5"},
        {"progress", GameMessage::RaidAuctionProgressInfoNotify, whole, {"world 445 226 bytes", "controller 445 226 bytes"}, ""},
        {"progress with a 25-byte name", GameMessage::RaidAuctionProgressInfoNotify, bytesOf(progress({{}, {}, longName}, 1, 2)),
         {}, "ERROR,invalid userName length:25"},
        {"progress with a negative name length", GameMessage::RaidAuctionProgressInfoNotify,
         bytesOf(progress({negativeName, {}, {}}, 1, 2)), {}, "ERROR,invalid userName length:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectArrival(c.id, c.body, c.calls, c.line);
    }
}

// The last argument of bid fills the name field behind the text. The message goes in with 0x41
// there and must come out equal to one built with zeros, so the tail is wiped before either
// receiver sees the body, and the world and the controller get the same cleaned bytes.
TEST(RaidAuctionRows, TheNameHandedOnEndsInZerosWhateverTheBodyHeldPastIt) {
    using namespace rowkit;
    Offline o(Conn::Game);
    o.deliver(GameMessage::BidRaidAuctionItemNotify, bytesOf(bid(1, 9, 10, 5, "Kim", 0x41)));
    const std::vector<uint8_t> clean = bytesOf(bid(1, 9, 10, 5, "Kim", 0));
    EXPECT_EQ(o.rx.handOns(), (std::vector<std::string>{"world 443 " + hex(clean), "controller 443 " + hex(clean)}));
}

// --- the model ---

TEST(RaidAuctionModel, BeforeAnyAuctionNothingIsRunning) {
    RaidAuction a;
    EXPECT_TRUE(a.Init());
    EXPECT_EQ(a.GetCurrentState(), RAID_AUCTION_STATE_WAITING);
    // -1 stands for no item in bidding, so it must be ruled out before the value is used as an
    // index into the items.
    EXPECT_EQ(a.GetOnBidIndex(), -1);
    EXPECT_FALSE(a.IsBidAvailable("Hero"));
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(a.IsFinished());
}

TEST(RaidAuctionModel, TheItemListOpensAWaitingAuctionOfThreeItems) {
    RaidAuction a;
    // The start comes before the list on purpose: it leaves item 0 in bidding with 9 seconds, so
    // the waiting state and the 0 seconds expected below can only come from the list clearing
    // them.
    apply(a, start(0, 2, 50, 1, 9));
    apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(a.GetCurrentState(), RAID_AUCTION_STATE_WAITING) << "the list starts from a cleared model";
    EXPECT_EQ(a.GetLeftSeconds(), 0);
    // The third entry has data id 0 and a count of 5000. Both must come through as sent; a zero id
    // does not make an entry empty.
    const Listed want[] = {{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.GetItem(i).state, RAID_AUCTION_ITEM_WAITING);
        EXPECT_EQ(a.GetItem(i).rewardType, want[i].kind);
        EXPECT_EQ(a.GetItem(i).dataId, want[i].dataId);
        EXPECT_EQ(a.GetItem(i).count, want[i].count);
        EXPECT_EQ(a.GetItem(i).bidPrice, 0);
    }
}

TEST(RaidAuctionModel, AStartOpensTheItemWithItsPricesAndTheCountdown) {
    // Seconds below zero are held at 0, so -5 gives 0. The item is still expected in bidding with
    // 0 seconds left: the countdown running out does not close an item.
    struct Case {
        int32_t seconds, left;
    } cases[] = {{30, 30}, {1, 1}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        RaidAuction a;
        apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
        // This earlier bid gives the start something to overwrite. It leaves 70 and 80 as prices
        // and "Old" as bidder; the start then puts the highest bid back to 0 and the bid price to
        // 500.
        apply(a, bid(1, 70, 80, 10, "Old"));
        apply(a, start(1, 3, 500, 77, c.seconds));
        const RaidAuctionItem& item = a.GetItem(1);
        EXPECT_EQ(item.state, RAID_AUCTION_ITEM_BIDDING);
        EXPECT_EQ(item.priceType, 3);
        EXPECT_EQ(item.highestBid, 0);
        EXPECT_EQ(item.bidPrice, 500);
        EXPECT_EQ(item.secondPrice, 77);
        EXPECT_EQ(item.GetBidderName(), "Old") << "a start leaves the name";
        EXPECT_EQ(a.GetLeftSeconds(), c.left);
        EXPECT_EQ(a.GetOnBidIndex(), 1);
        EXPECT_EQ(a.GetCurrentState(), RAID_AUCTION_STATE_BIDDING);
    }
}

TEST(RaidAuctionModel, ABidReplacesThePricesTheCountdownAndTheWholeName) {
    RaidAuction a;
    apply(a, start(0, 2, 500, 0, 30));
    // A name of full length goes in first, so that any letters the shorter "Kim" failed to
    // overwrite would show up as q.
    apply(a, bid(0, 500, 550, 15, std::string(24, 'q')));
    // The seconds of a bid follow the same rule as those of a start: -2 is held at 0.
    apply(a, bid(0, 550, 600, -2, "Kim"));
    const RaidAuctionItem& item = a.GetItem(0);
    EXPECT_EQ(item.highestBid, 550);
    EXPECT_EQ(item.bidPrice, 600);
    EXPECT_EQ(a.GetLeftSeconds(), 0);
    EXPECT_EQ(item.GetBidderName(), "Kim");
    // Compares the raw array instead of the text up to its first zero. 3 letters and 22 zeros make
    // 25 bytes, the 24 a name may have and one closing zero.
    EXPECT_EQ(std::string(item.bidderName, sizeof item.bidderName), "Kim" + std::string(22, '\0'))
        << "nothing of the longer name stays";
}

TEST(RaidAuctionModel, AnEndSellsOnlyAtAPriceAndOnlyTheThirdEndsTheAuction) {
    // The price alone decides between sold and not sold: 1 is enough to sell, 0 is not, even
    // though each end message here names "Kim" as bidder. The index alone decides whether the
    // auction is over: item 2 finishes it, sold or not, while after items 0 and 1 it stays open
    // and goes back to waiting for the next start.
    struct Case {
        int8_t index;
        int64_t price;
        int8_t state;
        bool open, finished;
    } cases[] = {
        {0, 1, RAID_AUCTION_ITEM_SOLD, true, false},
        {1, 0, RAID_AUCTION_ITEM_NOT_SOLD, true, false},
        {2, 0, RAID_AUCTION_ITEM_NOT_SOLD, false, true},
        {2, 4000, RAID_AUCTION_ITEM_SOLD, false, true},
    };
    for (const Case& c : cases) {
        // to_string takes the int8_t index as an int, so the trace shows a digit; streamed
        // directly it would print as a character.
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.price));
        RaidAuction a;
        apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
        apply(a, start(c.index, 2, 500, 0, 12));
        apply(a, end(c.index, c.price, 7000, 90, "Kim"));
        const RaidAuctionItem& item = a.GetItem(c.index);
        EXPECT_EQ(item.state, c.state);
        EXPECT_EQ(item.highestBid, c.price);
        EXPECT_EQ(item.GetBidderName(), "Kim");
        EXPECT_EQ(a.GetGoldTotal(), 7000);
        EXPECT_EQ(a.GetRubyTotal(), 90);
        EXPECT_EQ(a.GetLeftSeconds(), 12) << "an end leaves the countdown";
        EXPECT_EQ(a.IsOpen(), c.open);
        EXPECT_EQ(a.IsFinished(), c.finished);
        EXPECT_EQ(a.GetCurrentState(), c.finished ? RAID_AUCTION_STATE_FINISHED : RAID_AUCTION_STATE_WAITING);
    }
}

TEST(RaidAuctionModel, TheProgressReplacesEverythingAndTheThirdRecordsSecondsStand) {
    RaidAuction a;
    apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
    // The end of item 2 finishes the auction, so the progress has to reopen it as well as replace
    // the items.
    apply(a, end(2, 10, 1, 1, "Old"));
    ASSERT_TRUE(a.IsFinished());
    // The record's values are, in order: state, reward type, data id, count, price type, highest
    // bid, bid price, second price, seconds and bidder name. The checks on item 1 below read them
    // back from the running record.
    Record sold{RAID_AUCTION_ITEM_SOLD, 5, 101, 1, 2, 800, 0, 3, 0, "Kim"};
    Record running{RAID_AUCTION_ITEM_BIDDING, 6, 202, 2, 3, 40, 45, 4, 25, "Lee"};
    Record waiting{RAID_AUCTION_ITEM_WAITING, 1, 0, 5000, 2, 0, 0, 0, 0, ""};
    apply(a, progress({sold, running, waiting}, 12345, 678));
    EXPECT_TRUE(a.IsOpen());
    EXPECT_FALSE(a.IsFinished());
    // The state and the index of the item in bidding are worked out from the records: the second
    // one is marked as bidding, so the index is 1.
    EXPECT_EQ(a.GetCurrentState(), RAID_AUCTION_STATE_BIDDING);
    EXPECT_EQ(a.GetOnBidIndex(), 1);
    EXPECT_EQ(a.GetLeftSeconds(), 0) << "the third record's 0 stands over the running item's 25";
    EXPECT_EQ(a.GetGoldTotal(), 12345);
    EXPECT_EQ(a.GetRubyTotal(), 678);
    const RaidAuctionItem& item = a.GetItem(1);
    EXPECT_EQ(item.rewardType, 6);
    EXPECT_EQ(item.dataId, 202);
    EXPECT_EQ(item.count, 2);
    EXPECT_EQ(item.priceType, 3);
    EXPECT_EQ(item.highestBid, 40);
    EXPECT_EQ(item.bidPrice, 45);
    EXPECT_EQ(item.secondPrice, 4);
    EXPECT_EQ(item.GetBidderName(), "Lee");
    EXPECT_EQ(a.GetItem(0).GetBidderName(), "Kim");
    EXPECT_EQ(a.GetItem(2).GetBidderName(), "");
}

TEST(RaidAuctionModel, ABadIndexOrNameLengthChangesNothing) {
    // The bad record is sent as the second of three, behind a good one. If records were stored
    // while they are being read, the first would already have replaced item 0 when the bad length
    // turned up; the unchanged price of 500 shows that nothing is stored before the names have
    // been checked.
    Record bad;
    bad.length = 30;
    struct Case {
        const char* what;
        PacketBuilder message;
        std::string line;
    } cases[] = {
        {"start of item 3", start(3, 2, 1, 1, 5), "ERROR,invalid auction item index, index:3"},
        {"bid on item -1", bid(-1, 1, 1, 5, "Kim"), "ERROR,invalid auction item index, index:-1"},
        {"bid with a name of 25", bid(0, 1, 1, 5, std::string(25, 'k')), "ERROR,invalid userName length:25"},
        {"end of item 7", end(7, 1, 1, 1, "Kim"), "ERROR,invalid auction item index, index:7"},
        {"progress with a name of 30", progress({{}, bad, {}}, 5, 5), "ERROR,invalid userName length:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaidAuction a;
        apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
        apply(a, start(0, 2, 500, 0, 30));
        // The log is shared by all the cases, so it is emptied just before the bad message. The
        // count of exactly one then belongs to this message alone.
        plat::state().platformLog.clear();
        apply(a, c.message);
        EXPECT_EQ(logCount(c.line), 1u);
        EXPECT_EQ(a.GetOnBidIndex(), 0);
        EXPECT_EQ(a.GetItem(0).bidPrice, 500);
        EXPECT_EQ(a.GetItem(1).dataId, 200);
        EXPECT_EQ(a.GetLeftSeconds(), 30);
        // The bad progress carries 5 as both totals, so a gold total still at 0 shows that the
        // totals are not taken over either.
        EXPECT_EQ(a.GetGoldTotal(), 0);
        EXPECT_TRUE(a.IsOpen());
    }
}

TEST(RaidAuctionModel, TheCountdownTakesTheWholeSecondsOfAFrameOnce) {
    struct Step {
        // dt is the frame's length in seconds; left and carried are what must stand after that
        // frame, carried being the part of a second not yet counted.
        float dt;
        int32_t left;
        float carried;
    };
    // With 10 seconds left, a frame of 2.5 takes 2 and carries 0.5, an empty frame changes
    // nothing, and a further 0.5 completes a second and leaves 7. With 2 left, 3.75 stops at 0 and
    // the surplus is dropped. A NaN added to the carried part would stay there for good, so the
    // last case follows it with 0.5 and expects exactly 0.5 carried. The fractions are exact in
    // binary, so no rounding blurs the results.
    struct Case {
        const char* what;
        int32_t seconds;
        std::vector<Step> steps;
    } cases[] = {
        {"a long frame takes its seconds at once", 10, {{2.5f, 8, 0.5f}, {0.0f, 8, 0.5f}, {0.5f, 7, 0.0f}}},
        {"short frames add up", 3, {{0.5f, 3, 0.5f}, {0.5f, 2, 0.0f}}},
        {"a frame past the end stops at zero, nothing carried", 2, {{3.75f, 0, 0.0f}, {5.0f, 0, 0.0f}}},
        {"nothing left: nothing carried", 0, {{3.0f, 0, 0.0f}}},
        {"a negative or broken frame counts nothing", 5, {{-1.0f, 5, 0.0f}, {std::nanf(""), 5, 0.0f}, {0.5f, 5, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaidAuction a;
        // A start alone is enough to set the countdown; no item list has to come first.
        apply(a, start(0, 2, 500, 0, c.seconds));
        for (const Step& s : c.steps) {
            a.Update(s.dt);
            EXPECT_EQ(a.GetLeftSeconds(), s.left);
            EXPECT_FLOAT_EQ(a.GetCarriedFraction(), s.carried);
        }
    }
}

TEST(RaidAuctionModel, ABidIsAvailableWhileTheHighestBidderIsSomeoneElse) {
    RaidAuction a;
    apply(a, itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
    EXPECT_FALSE(a.IsBidAvailable("Hero")) << "nothing in bidding";
    apply(a, start(1, 2, 500, 0, 30));
    EXPECT_TRUE(a.IsBidAvailable("Hero")) << "nobody has bid";
    apply(a, bid(1, 500, 550, 30, "Hero"));
    EXPECT_FALSE(a.IsBidAvailable("Hero")) << "the player holds the highest bid";
    // "Heroine" begins with "Hero", so a comparison that looked only at the beginning of the name
    // would still take the player for the highest bidder.
    apply(a, bid(1, 550, 600, 30, "Heroine"));
    EXPECT_TRUE(a.IsBidAvailable("Hero"));
    apply(a, end(1, 550, 0, 0, "Heroine"));
    EXPECT_FALSE(a.IsBidAvailable("Heroine")) << "no item in bidding after the end";
}

// --- through the player ---

TEST(RaidAuctionWorld, TheNotificationsReachTheModelAndTheBidRuleReadsThePlayersName) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    User* u = w.user();
    // These messages enter at the world, one step past the connection, and have to find their own
    // way to the player's auction.
    auto send = [&](const PacketBuilder& b) {
        PacketBase p = b.packet();
        w.world()->ProcessPacket(&p);
    };
    send(itemList({{5, 100, 1}, {6, 200, 2}, {1, 0, 5000}}));
    send(start(0, 2, 500, 0, 30));
    // A reference to the player's own auction, not a copy, so the checks below see what each later
    // message changes.
    const RaidAuction& a = *u->GetRaidAuction();
    EXPECT_EQ(a.GetOnBidIndex(), 0);
    EXPECT_TRUE(a.IsBidAvailable());
    // The bidder's name is taken from the fixture's player, so it matches whatever that name is.
    // IsBidAvailable without an argument has to find the same name by itself.
    send(bid(0, 500, 550, 29, w.player().name));
    EXPECT_FALSE(a.IsBidAvailable()) << "the player's own bid";
    send(bid(0, 550, 600, 28, "Other"));
    EXPECT_TRUE(a.IsBidAvailable());
    // The countdown runs on the player's frame step.
    u->Update(1.0f);
    // The last bid put the countdown at 28, and one frame of a full second leaves 27. A player
    // update that did not pass its frame time on to the auction would leave it at 28.
    EXPECT_EQ(a.GetLeftSeconds(), 27);
    send(end(0, 550, 550, 0, "Other"));
    EXPECT_EQ(a.GetItem(0).state, RAID_AUCTION_ITEM_SOLD);
}

}  // namespace raid_auction_test
