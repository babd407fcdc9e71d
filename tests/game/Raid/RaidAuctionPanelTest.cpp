// The raid loot auction panel on the world scene of a logged-in player: the
// rows by item state, the state message by auction state and language, the
// bid window and its own countdown, the bid's bytes and its refusals, the
// toasts of the notifications, a bad index kept out, and the whole road from
// the HUD's auction button against the test peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidAuction.h"
#include "Classes/Raid/RaidAuctionPanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Raid/AuctionBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace raid_auction_panel_test {

using namespace auction_bodies;
using eng::test::logCount;
using eng::test::Match;
using Lines = std::vector<std::string>;

constexpr int8_t kGold = 1, kRuby = 2;  // reward kinds
// Price types are numbered one above the reward kinds, so the two sets must not be mixed: 2 is
// ruby as a reward but gold as a price.
constexpr int8_t kPriceGold = 2, kPriceRuby = 3;

// Gives each text key a short text that the expectations can quote. The %d takes the item's number
// counted from 1, and the two %s take the reward's name and then the winner, as in "Ruby to Lee".
void texts() {
    TextManager* tm = TextManager::GetInstance();
    for (const auto& t : std::vector<std::pair<std::string, std::string>>{
             {"MONEY_GOLD", "Gold"}, {"MONEY_DIAMOND", "Ruby"}, {"TEXT_WAITING", "Waiting"},
             {"TEXT_RAID_BIDDING_ON", "Bidding"}, {"TEXT_RAID_BID_SUCCESS", "Sold"}, {"TEXT_RAID_BID_FAIL", "Unsold"},
             {"TEXT_RAID_HIGHEST_BIDDER", "Top"}, {"TEXT_WAITING_RAID_AUCTION_MSG", "Soon"},
             {"TEXT_RAID_AUCTION_START_MSG", "Running"}, {"TEXT_RAID_AUCTION_FINISH", "Over"},
             {"TEXT_RAID_AUCTION_ITEM_START", "Item %d up"}, {"TEXT_RAID_AUCTION_ITEM_END", "Item %d ends"},
             {"TEXT_RAID_AUCTION_FINAL_BIDDER_MSG", "%s to %s"}, {"TEXT_RESET_BID_PRICE", "New price"},
             {"TEXT_RAID_AUCTION_ALREADY_BIDDING", "Yours already"},
             {"TEXT_RAID_BID_ERROR_NOT_MATCH_INDEX", "No item up"}})
        tm->Add(t);
}

// A notification as the game receiver hands it on: the model, then the
// controller's fan-out to the panel.
void hear(const PacketBuilder& b) {
    // The packet needs a name because both receivers take its address. The model hears it first,
    // so that it is up to date when the panel is told.
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    GameController::GetInstance()->ProcessPacket(&p);
}

// Reads the queue without emptying it. Toasts left from earlier steps would be listed too, which
// is why the helpers below let frames pass before they act.
Lines queuedToasts() {
    Lines out;
    for (const auto& m : GameController::GetInstance()->systemMessageQueue()) out.push_back(m.text);
    return out;
}

// Leaves out the alpha. A missing label gives "?", which fails the comparison instead of crashing
// the test.
std::string rgb(const eng::Label* l) {
    if (!l) return "?";
    const eng::Color4B& c = l->textColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Ruby 30 for the first item, gold 5,000 for the others.
const std::vector<Listed> kItems = {{kRuby, 0, 30}, {kGold, 0, 5000}, {kGold, 0, 8000}};

// Opens the panel with known texts. The optional function runs after the texts are in and before
// the panel is shown, so a test can choose what the auction already holds at the opening; without
// one the panel opens on the auction as the login left it.
struct Auction : eng::test::PanelTest<RaidAuctionPanel> {
    explicit Auction(std::function<void()> before = {})
        : PanelTest(PanelType::RaidAuctionPanel, [before](PanelManager&) {
              texts();
              if (before) before();
              ShowRaidAuction();
          }) {}

    std::string text(const std::string& name) {
        auto* l = panel() ? panel()->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "?";
    }
    // Searches inside one row, because the three rows use the same names. The result is null when
    // the name is not found.
    eng::Label* rowLabel(int row, const std::string& name) {
        return eng::test::FindNode<eng::Label>(panel()->Row(row), name);
    }
    // Reads the icon's own visible flag, and a missing icon counts as hidden. shown() instead asks
    // whether node() finds the name, which the tests use to see that a closed bid window takes its
    // button with it.
    bool rowShows(int row, const std::string& name) {
        eng::Node* n = eng::test::FindNode(panel()->Row(row), name);
        return n && n->isVisible();
    }
    bool shown(const std::string& name) { return node(name) != nullptr; }
    // Taps with no toast waiting; the toasts the tap queued.
    Lines tapAndToasts(const std::string& name) {
        // 120 frames, about two seconds, let earlier toasts leave the queue. The mark then makes
        // requests() and sounds() cover this tap alone.
        frame(120);
        mark();
        eng::Node* n = node(name);
        // A button that is missing or cannot be tapped returns a text no toast has, so a test that
        // expects no toasts still fails.
        if (!n || !h().tap(n)) return {"(not tapped)"};
        // Read before the next frame, which may already take a toast off the queue.
        Lines toasts = queuedToasts();
        frame();
        return toasts;
    }
    // A notification heard with no toast waiting; the toasts it queued.
    Lines hearAndToasts(const PacketBuilder& b) {
        // As in tapAndToasts, the wait empties the queue first. No mark is set here, so requests
        // and sounds still count from the last one.
        frame(120);
        hear(b);
        Lines toasts = queuedToasts();
        frame();
        return toasts;
    }
};

TEST(RaidAuctionPanel, RowsShowEachItemStateAndNeverTheLiveBid) {
    struct Case {
        const char* what;
        Record record;
        const char* status;
        const char* statusColour;
        // The mark belongs to a finished item, sold or not sold; waiting and bidding rows go
        // without it.
        bool mark;
        const char* bidder;
        const char* price;
        const char* priceColour;
        // The currency icons follow the price type and not the item state: an unsold item priced
        // in gold still shows the gold icon, while types 0 and 7 show neither.
        bool ruby, gold;
    } cases[] = {
        {"waiting", {RAID_AUCTION_ITEM_WAITING, kGold, 0, 5000, 0, 0, 0, 0, 0, ""}, "Waiting", "255,255,255", false,
         " -", "0", "255,255,255", false, false},
        {"bidding for gold with a bid on it", {RAID_AUCTION_ITEM_BIDDING, kGold, 0, 5000, kPriceGold, 550, 600, 0, 20,
         "Kim"}, "Bidding", "247,178,57", false, " -", "0", "255,255,255", false, true},
        {"sold for ruby", {RAID_AUCTION_ITEM_SOLD, kRuby, 0, 30, kPriceRuby, 900, 0, 0, 0, "Lee"}, "Sold",
         "214,219,223", true, "Top : Lee", "900", "255,215,0", true, false},
        {"not sold, a name given all the same", {RAID_AUCTION_ITEM_NOT_SOLD, kGold, 0, 5000, kPriceGold, 0, 0, 0, 0,
         "Ann"}, "Unsold", "214,219,223", true, " -", "0", "255,255,255", false, true},
        {"a price type of neither currency", {RAID_AUCTION_ITEM_BIDDING, kGold, 0, 1, 7, 0, 10, 0, 5, ""}, "Bidding",
         "247,178,57", false, " -", "0", "255,255,255", false, false},
    };
    // One panel serves all the cases, so a row also has to clear what the case before left in it.
    Auction t;
    ASSERT_TRUE(t.ready()) << t.error();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A sold row first, so the row must give up its gold colours.
        Record sold{RAID_AUCTION_ITEM_SOLD, kGold, 0, 1, kPriceGold, 10, 0, 0, 0, "Old"};
        hear(progress({sold, sold, sold}, 0, 0));
        // Called by hand because a whole-auction message does not redraw an open panel; a later
        // test checks just that.
        t.panel()->updateLeftFrame();
        // The case sits in the middle row between two sold ones, so a row drawn from its
        // neighbour's item would show. The totals come as gold 1200, then ruby 34.
        hear(progress({sold, c.record, sold}, 1200, 34));
        t.panel()->updateLeftFrame();
        EXPECT_EQ(t.rowLabel(1, "status")->text(), c.status);
        EXPECT_EQ(rgb(t.rowLabel(1, "status")), c.statusColour);
        EXPECT_EQ(t.rowShows(1, "mark"), c.mark);
        // A name is shown only for a sold item. Kim's live bid of 550 and the name sent with the
        // unsold item both leave " -" and a price of 0.
        EXPECT_EQ(t.rowLabel(1, "bidder")->text(), c.bidder);
        EXPECT_EQ(t.rowLabel(1, "price")->text(), c.price);
        EXPECT_EQ(rgb(t.rowLabel(1, "price")), c.priceColour);
        EXPECT_EQ(rgb(t.rowLabel(1, "bidder")), c.priceColour);
        EXPECT_EQ(t.rowShows(1, "ruby"), c.ruby);
        EXPECT_EQ(t.rowShows(1, "gold"), c.gold);
        EXPECT_EQ(t.rowLabel(1, "count")->text(), "X " + std::to_string(c.record.count));
        EXPECT_EQ(t.rowLabel(1, "name")->text(), c.record.kind == kGold ? "Gold" : "Ruby");
        EXPECT_EQ(t.text("rubyTotal"), "34");
        EXPECT_EQ(t.text("goldTotal"), "1200");
    }
}

TEST(RaidAuctionPanel, OpenedAfterTheListEveryRowWaitsAndTheBidWindowIsHidden) {
    Auction t([] {
        // The icons' sheet, as the game loads it.
        for (const char* icon : {"ingame_ruby.png", "ingame_gold.png"})
            eng::SpriteFrameCache::get().addFrame(icon, eng::Size(60, 60));
        // Heard before the panel is shown, so the rows must come from what the model kept and not
        // from a message to the panel.
        hear(itemList(kItems));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    // The list carries rewards but no states, so every row starts as waiting and both totals are
    // 0.
    for (int i = 0; i < RaidAuctionPanel::kItems; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.rowLabel(i, "status")->text(), "Waiting");
        EXPECT_EQ(rgb(t.rowLabel(i, "status")), "255,255,255");
        EXPECT_FALSE(t.rowShows(i, "mark"));
    }
    EXPECT_EQ(t.text("stateMsg"), "Soon");
    EXPECT_EQ(t.text("rubyTotal"), "0");
    EXPECT_EQ(t.text("goldTotal"), "0");
    EXPECT_FALSE(t.shown("bidWindow"));
    // The icons at 1.4 times their display scale: ruby's own 0.95, gold's 1.
    auto* ruby = eng::test::FindNode<eng::Sprite>(t.panel()->Row(0), "icon");
    auto* gold = eng::test::FindNode<eng::Sprite>(t.panel()->Row(1), "icon");
    ASSERT_TRUE(ruby && gold);
    // 1.4 times 0.95 makes 1.33 for ruby; gold keeps the full 1.4.
    EXPECT_FLOAT_EQ(ruby->scaleX(), 1.4f * 0.95f);
    EXPECT_FLOAT_EQ(gold->scaleX(), 1.4f);
}

// Whatever else touched the labels and icons, a refresh shows again what the
// panel took from the auction: the totals, the rows, the bid window.
TEST(RaidAuctionPanel, ARefreshShowsTheRowsAndTheBidWindowFromWhatThePanelHolds) {
    Auction t([] {
        // One item in each of three states, so that the refresh has to restore sold, bidding and
        // waiting rows at once.
        hear(progress({{RAID_AUCTION_ITEM_SOLD, kRuby, 0, 30, kPriceRuby, 900, 0, 0, 0, "Lee"},
                       {RAID_AUCTION_ITEM_BIDDING, kGold, 0, 5000, kPriceGold, 550, 600, 0, 20, "Kim"},
                       {RAID_AUCTION_ITEM_WAITING, kGold, 0, 8000, 0, 0, 0, 0, 0, ""}},
                      1200, 34));
        // The start sets the price to 500 and the time to 30 seconds. The bidder Kim from the
        // message before stays, as the check on entry 8 below expects.
        hear(start(1, kPriceGold, 500, 0, 30));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    RaidAuctionPanel* p = t.panel();
    const Lines labels = {"rubyTotal", "goldTotal", "stateMsg", "bidName", "bidCount", "leftTime", "bidPrice",
                          "highestBid", "bidderName"};
    const Lines rowLabels = {"count", "name", "status", "bidder", "price"};
    const Lines icons = {"bidRuby", "bidGold", "highestRuby", "highestGold"};
    const Lines rowIcons = {"mark", "ruby", "gold"};
    Lines before;
    // Writes down the labels and icons in a fixed order: the nine panel labels, the four icons,
    // then the rows one after another. Comparing two such lists compares the whole screen state
    // the refresh is responsible for.
    auto take = [&] {
        Lines now;
        for (const std::string& n : labels) now.push_back(t.text(n));
        for (const std::string& n : icons) now.push_back(p->Named(n)->isVisible() ? "shown" : "hidden");
        for (int r = 0; r < RaidAuctionPanel::kItems; ++r) {
            for (const std::string& n : rowLabels) now.push_back(t.rowLabel(r, n)->text());
            for (const std::string& n : rowIcons) now.push_back(t.rowShows(r, n) ? "shown" : "hidden");
        }
        return now;
    };
    before = take();
    for (const std::string& n : labels) p->Named<eng::Label>(n)->setText("stale");
    // Each icon is flipped rather than hidden, so one that the refresh forgets differs from the
    // first list whichever way it stood.
    for (const std::string& n : icons) p->Named(n)->setVisible(!p->Named(n)->isVisible());
    for (int r = 0; r < RaidAuctionPanel::kItems; ++r) {
        for (const std::string& n : rowLabels) t.rowLabel(r, n)->setText("stale");
        for (const std::string& n : rowIcons) {
            eng::Node* icon = eng::test::FindNode(p->Row(r), n);
            icon->setVisible(!icon->isVisible());
        }
    }
    p->Refresh();
    EXPECT_EQ(take(), before);
    // Equal lists alone would also pass if both were blank, so a few entries are pinned. The
    // numbers are positions in labels: 0 is rubyTotal and 8 is bidderName, and a label added
    // before them shifts both.
    EXPECT_EQ(before[0], "34");
    EXPECT_EQ(before[8], "Kim");
    EXPECT_EQ(t.rowLabel(0, "bidder")->text(), "Top : Lee");
    EXPECT_TRUE(t.rowShows(0, "mark") && t.rowShows(0, "ruby") && !t.rowShows(0, "gold"));
}

TEST(RaidAuctionPanel, TheStateMessageByAuctionStateAndLanguage) {
    struct Case {
        const char* what;
        // Played in order before the text is read. Each case starts from the item list again,
        // because the cases share one panel and one model. Ending item 2, the last of the three,
        // finishes the auction even though it was never started.
        std::vector<PacketBuilder> heard;
        int8_t language;
        const char* text;
        const char* colour;
        // Korean and Chinese take the larger size and the other languages tried here the smaller
        // one: 29 against 22 while bidding.
        float size;
    } cases[] = {
        {"waiting, Korean", {itemList(kItems)}, TEXT_LANGUAGE_KOREAN, "Soon", "255,211,161", 26},
        {"waiting, English", {itemList(kItems)}, TEXT_LANGUAGE_ENGLISH, "Soon", "255,211,161", 19},
        {"bidding, Korean", {itemList(kItems), start(0, 2, 500, 0, 30)}, TEXT_LANGUAGE_KOREAN, "Running",
         "255,211,161", 29},
        {"bidding, English", {itemList(kItems), start(0, 2, 500, 0, 30)}, TEXT_LANGUAGE_ENGLISH, "Running",
         "255,211,161", 22},
        {"bidding, Chinese", {itemList(kItems), start(0, 2, 500, 0, 30)}, TEXT_LANGUAGE_CHINESE, "Running",
         "255,211,161", 29},
        {"bidding, Japanese", {itemList(kItems), start(0, 2, 500, 0, 30)}, TEXT_LANGUAGE_JAPANESE, "Running",
         "255,211,161", 22},
        {"finished, Korean", {itemList(kItems), end(2, 0, 0, 0, "")}, TEXT_LANGUAGE_KOREAN, "Over", "214,219,223",
         25},
        {"finished, Thai", {itemList(kItems), end(2, 0, 0, 0, "")}, TEXT_LANGUAGE_THAI, "Over", "214,219,223", 19},
    };
    Auction t;
    ASSERT_TRUE(t.ready()) << t.error();
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the messages are heard, so that whatever redraws the text already does so in
        // the case's language.
        textLanguage.Set(c.language);
        for (const PacketBuilder& b : c.heard) hear(b);
        // Called directly, so the check does not depend on which of the messages redraws the text.
        t.panel()->updateStateMsg();
        auto* msg = t.panel()->Named<eng::Label>("stateMsg");
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->text(), c.text);
        EXPECT_EQ(rgb(msg), c.colour);
        EXPECT_FLOAT_EQ(msg->fontSize(), c.size);
    }
}

TEST(RaidAuctionPanel, TheBidWindowFollowsTheRunningItemAndCountsDownOnItsOwn) {
    Auction t([] {
        hear(itemList(kItems));
        hear(start(1, kPriceGold, 500, 0, 30));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.shown("bidWindow"));
    EXPECT_EQ(t.text("bidName"), "Gold");
    EXPECT_EQ(t.text("bidCount"), "X 5000");
    EXPECT_EQ(t.text("leftTime"), "30 sec");
    EXPECT_EQ(t.text("bidPrice"), "500");
    EXPECT_EQ(t.text("highestBid"), "0");
    // The dash in the bid window has no space before it, unlike the " -" of the rows.
    EXPECT_EQ(t.text("bidderName"), "-") << "nobody has bid";
    EXPECT_TRUE(t.shown("bidGold") && t.shown("highestGold"));
    EXPECT_FALSE(t.shown("bidRuby") || t.shown("highestRuby"));
    EXPECT_EQ(t.text("stateMsg"), "Running");

    // The panel's copy runs between the server's messages, a second a second.
    t.frame(61);
    EXPECT_EQ(t.text("leftTime"), "29 sec");
    // 61 frames are one more than a second's 60, so exactly one step is expected: 30 becomes 29.
    EXPECT_EQ(t.panel()->CountdownSeconds(), 29);

    // Item 1 with a highest bid of 500, the next price of 550 and 25 seconds left, from Kim.
    EXPECT_EQ(t.hearAndToasts(bid(1, 500, 550, 25, "Kim")), Lines{"New price"});
    EXPECT_EQ(t.text("bidderName"), "Kim");
    EXPECT_EQ(t.text("highestBid"), "500");
    EXPECT_EQ(t.text("bidPrice"), "550");
    EXPECT_EQ(t.rowLabel(1, "bidder")->text(), " -") << "the list leaves the live bid to the bid window";

    // The bid answer sets the copy to the model's seconds again.
    t.frame(180);
    // Makes sure the copy has really run down from 25; otherwise the comparison after the answer
    // would prove nothing.
    ASSERT_LT(t.panel()->CountdownSeconds(), 25);
    // Read before the answer is heard. The answer holds just the item and the price of 550, so the
    // seconds the panel shows afterwards can come only from the model.
    const int32_t modelLeft = World::GetInstance()->GetUser()->GetRaidAuction()->GetLeftSeconds();
    hear(PacketBuilder(GameMessage::BidRaidAuctionItemRes).i8(1).i64(550));
    EXPECT_EQ(t.panel()->CountdownSeconds(), modelLeft);
    EXPECT_EQ(t.text("leftTime"), std::to_string(modelLeft) + " sec");

    // A long name takes the smaller size in the bar.
    hear(bid(1, 550, 600, 20, std::string(24, 'W')));
    auto* name = t.panel()->Named<eng::Label>("bidderName");
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->fontSize(), 20);
    // The label is reused, so a short name after a long one has to bring the size back from 20 to
    // 22.
    hear(bid(1, 600, 650, 20, "Kim"));
    EXPECT_FLOAT_EQ(name->fontSize(), 22);
}

// Follows one player through three bids on the same item: accepted, refused while holding the
// highest bid, and accepted again once outbid.
TEST(RaidAuctionPanel, ABidSendsTheAnnouncedPriceAndTheHighestBidderIsRefused) {
    Auction t([] {
        hear(itemList(kItems));
        hear(start(2, kPriceRuby, 1200, 0, 30));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.tapAndToasts("bid"), Lines{});
    // 440: item 2, 1,200.
    EXPECT_EQ(t.requests(), Lines{"440 02b004000000000000"});
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_GET_GOLD")});
    // Nothing answers the request here, so the waiting state it leaves is taken down by hand
    // before the next tap.
    GameController::GetInstance()->HideResponseWaiting();

    // The player holds the highest bid: no request.
    hear(bid(2, 1200, 1300, 28, t.world().player().name));
    // The refusal rests on the name in the last bid being the logged-in player's own. It gives a
    // toast but no request and no sound.
    EXPECT_EQ(t.tapAndToasts("bid"), Lines{"Yours already"});
    EXPECT_EQ(t.requests(), Lines{});
    EXPECT_EQ(t.sounds(), Lines{});

    // Someone else outbids: the next bid offers the new price.
    hear(bid(2, 1300, 1400, 27, "Kim"));
    t.tapAndToasts("bid");
    // The price is eight bytes, low byte first: 1400 is 0x0578, sent as 78 05. It is the next
    // price of the last bid, not the highest bid of 1300.
    EXPECT_EQ(t.requests(), Lines{"440 027805000000000000"});
}

TEST(RaidAuctionPanel, WithNoItemInBiddingNothingIsSent) {
    Auction t([] { hear(itemList(kItems)); });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.node("bid"), nullptr) << "no bid window, no button";
    t.frame(120);
    t.mark();
    // Without a button there is nothing to tap, so the request is called directly, after the same
    // wait and mark that tapAndToasts makes.
    t.panel()->sendBidReq();
    EXPECT_EQ(queuedToasts(), Lines{"No item up"});
    t.frame();
    EXPECT_EQ(t.requests(), Lines{});
}

TEST(RaidAuctionPanel, TheNotificationsToastsWithTheItemsNumberAndTheWinner) {
    Auction t([] { hear(itemList(kItems)); });
    ASSERT_TRUE(t.ready()) << t.error();
    // Messages count the items from 0, the toasts from 1.
    EXPECT_EQ(t.hearAndToasts(start(0, kPriceRuby, 10, 0, 30)), Lines{"Item 1 up"});
    EXPECT_TRUE(t.shown("bidWindow"));
    EXPECT_EQ(t.rowLabel(0, "status")->text(), "Bidding");

    // The item sells for 40 and the ruby total becomes 40. Two toasts are expected in this order,
    // the end first and then the reward's name with the winner.
    EXPECT_EQ(t.hearAndToasts(end(0, 40, 0, 40, "Lee")), (Lines{"Item 1 ends", "Ruby to Lee"}));
    EXPECT_FALSE(t.shown("bidWindow"));
    EXPECT_FALSE(t.shown("bid")) << "nothing of the bid window stays on screen";
    EXPECT_EQ(t.rowLabel(0, "status")->text(), "Sold");
    EXPECT_EQ(t.rowLabel(0, "price")->text(), "40");
    EXPECT_EQ(t.text("rubyTotal"), "40");
    // Two items are still to come, so the message goes back to the waiting text; the finished one
    // needs the last item to end.
    EXPECT_EQ(t.text("stateMsg"), "Soon");

    // No price, no winner: only the end, whatever name came with it.
    t.hearAndToasts(start(1, kPriceGold, 10, 0, 30));
    // The price decides whether an item is sold. At 0 the name Ann is ignored, both in the toasts
    // and in the row.
    EXPECT_EQ(t.hearAndToasts(end(1, 0, 0, 40, "Ann")), Lines{"Item 2 ends"});
    EXPECT_EQ(t.rowLabel(1, "status")->text(), "Unsold");
    EXPECT_TRUE(t.rowShows(1, "mark"));
    EXPECT_EQ(t.rowLabel(1, "bidder")->text(), " -");
    EXPECT_EQ(t.rowLabel(1, "price")->text(), "0");

    // The whole auction at once reaches the screen at the next opening only.
    Record running{RAID_AUCTION_ITEM_BIDDING, kGold, 0, 8000, kPriceGold, 0, 70, 0, 12, ""};
    Record sold{RAID_AUCTION_ITEM_SOLD, kGold, 0, 1, kPriceGold, 10, 0, 0, 0, "Old"};
    EXPECT_EQ(t.hearAndToasts(progress({sold, sold, running}, 5, 6)), Lines{});
    // The model now has item 3 in bidding, but the open panel has not taken it over and its bid
    // window stays hidden.
    EXPECT_FALSE(t.shown("bidWindow"));
    t.panel()->setVisible(false);
    // Hiding and showing the same panel runs the opening again, which takes the running item from
    // the model: its next price of 70 and its 12 seconds.
    t.panel()->ShowPanel();
    t.frame();
    EXPECT_TRUE(t.shown("bidWindow"));
    EXPECT_EQ(t.text("bidPrice"), "70");
    EXPECT_EQ(t.text("leftTime"), "12 sec");
}

TEST(RaidAuctionPanel, AnItemPastTheThreeIsRefusedByTheModelAndThePanelAndChangesNothingOnScreen) {
    Auction t([] {
        hear(itemList(kItems));
        hear(start(0, kPriceGold, 500, 0, 30));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    // Handed on past the connection's rows, which refuse these first.
    struct Case {
        const char* what;
        PacketBuilder message;
        const char* line;
    } cases[] = {
        {"start of item 4", start(3, kPriceGold, 9, 0, 5), "ERROR,invalid auction item index, index:3"},
        {"bid on item 6", bid(5, 9, 9, 5, "Kim"), "ERROR,invalid auction item index, index:5"},
        {"end of item 0 less one", end(-1, 9, 9, 9, "Kim"), "ERROR,invalid auction item index, index:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted before and compared as a difference, because the same line may already be in the
        // log from elsewhere.
        const size_t before = logCount(c.line, Match::Part);
        EXPECT_EQ(t.hearAndToasts(c.message), Lines{}) << "no toast names a fourth item";
        // The model and the panel each check the index and each log it, so losing either check
        // makes the count one too low.
        EXPECT_EQ(logCount(c.line, Match::Part), before + 2) << "the model's line and the panel's";
        // Item 1 still shows its own start: the price is 500 and not the 9 of the refused
        // messages, and no bidder is named.
        EXPECT_EQ(t.text("bidPrice"), "500");
        EXPECT_EQ(t.text("bidderName"), "-");
        EXPECT_EQ(t.rowLabel(0, "status")->text(), "Bidding");
        EXPECT_TRUE(t.shown("bidWindow"));
    }
}

// The auction from the HUD's button against the test peer: the server lists
// and starts it, the player bids, the peer takes the request and answers with
// the player's own bid, which the bid window then shows.
TEST(RaidAuctionRoad, FromTheHudButtonToABidTheServerTakes) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    const std::string me = player.name;
    // The peer's script: it lists three items, starts item 0 at 500 for 60 seconds, waits for a
    // bid of 500, then accepts it and announces it with the next price of 550. The name's length
    // is sent ahead of its 25-byte field, so it is built from the player's real name.
    player.afterLists =
        "send 438 i8:1 i8:0 i16:0 i64:5000 i8:2 i8:0 i16:0 i64:30 i8:1 i8:0 i16:0 i64:8000\n"
        "send 439 i8:0 i8:2 i64:500 i64:0 i32:60\n"
        "expect 440 i8:0 i64:500\n"
        "send 441 i8:0 i64:500\n"
        "send 443 i8:0 i64:500 i64:550 i32:58 i8:" + std::to_string(me.size()) + " text25:\"" + me + "\"\n";
    eng::test::WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    texts();
    eng::Node* button = nullptr;
    // The messages arrive over a connection, so the frame in which the button appears is not
    // known. The condition also keeps the found node for the tap.
    ASSERT_TRUE(w.until([&] { return (button = eng::test::FindShownByName(w.h(), w.scene(), "auction")) != nullptr; }))
        << "the auction button; the peer waits at " << w.peer().where();
    ASSERT_TRUE(w.h().tap(button));
    w.frame();
    // The cast gives null both when no panel is open and when the panel is of another type, and
    // the assert below stops in either case.
    auto* panel = dynamic_cast<RaidAuctionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::RaidAuctionPanel));
    ASSERT_TRUE(panel && w.h().isShown(panel));
    eng::Node* bid = eng::test::FindShownByName(w.h(), panel, "bid");
    ASSERT_NE(bid, nullptr) << "the first item is up";
    ASSERT_TRUE(w.h().tap(bid));
    auto* bidder = panel->Named<eng::Label>("bidderName");
    // The player's name reaches this label only after the peer has taken the bid and sent it back,
    // so waiting for it covers the whole round trip.
    ASSERT_TRUE(w.until([&] { return bidder && bidder->text() == me; }))
        << "the player's own bid; the peer waits at " << w.peer().where();
    EXPECT_EQ(panel->Named<eng::Label>("bidPrice")->text(), "550");
    const Lines sent = eng::test::SentRequests(w, "game");
    // Searched for rather than compared as a whole, since the list may hold other requests of the
    // session. Item 0 is followed by 500, which is 0x01f4, as f4 01.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "440 00f401000000000000"), sent.end());
    // The player now holds the highest bid, so the model does not allow another one.
    EXPECT_FALSE(World::GetInstance()->GetUser()->GetRaidAuction()->IsBidAvailable());
    EXPECT_EQ(w.peer().where(), "") << "the peer played every step";
}

}  // namespace raid_auction_panel_test
