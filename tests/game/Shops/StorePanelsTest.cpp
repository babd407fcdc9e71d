// The forge's private store with its purchase popup and the grocery shop's
// random store, opened through their menus on the world scene: the cells
// from the store records, the prices with and without premium, the refresh
// and purchase confirmations and what their confirm sends, the purchase
// answer, and what opening the random store clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PrivateStorePanel.h"
#include "Classes/Shops/RandomStoreGroceryPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/Clock.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Shops/StoreTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace store_panels_test {

using Lines = std::vector<std::string>;

PanelManager* pm() { return PanelManager::GetInstance(); }

// Each test gets its own logged-in player in the world, and SetUp adds the store tables before a
// panel is opened. The helpers feed server messages in, open the pages through their menus, read
// labels and visibility by node name, and press the shared confirmation dialog to see what is
// sent.
struct Stores : ::testing::Test {
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    // Count of "game" frames already sent when confirm() starts; it sets this anew on each call,
    // so a test need not reset it.
    size_t mark = 0;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        store_tables::AddStoreTables();
    }
    // A server message as the client applies it: the player, then the panels.
    void deliver(const PacketBuilder& b, bool frame = true) {
        // The order matters: the world updates the player's records first, so the panels then
        // redraw from the new values. One PacketBase serves both calls.
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        pm()->ProcessPacket(&p);
        // Passing false leaves the state as it is right after the message, so a test can check the
        // system message before a frame runs.
        if (frame) w.frame();
    }
    void privateStore(uint16_t id, int16_t refreshes, const std::vector<std::pair<int16_t, int16_t>>& offers,
                      bool frame = true) {
        deliver(store_tables::PrivateStoreBody(id, refreshes, offers), frame);
    }
    void randomStore(uint16_t id, int16_t refreshes, const std::vector<store_tables::Slot>& slots) {
        deliver(store_tables::RandomStoreBody(id, refreshes, slots));
    }
    // Premium items held: one added (n = 1) or removed (n = 0).
    void premium(bool held) {
        PacketBuilder b(GameMessage::ItemListNotify);
        // Both forms name the same item, 9001, so premium(false) takes away what premium(true)
        // added and a test can switch the discount on and off.
        b.i16(1).i8(held ? 1 : 3).i64(9001).i8(1).i16(10).i32(held ? 1 : 0).i32(0).i32(0);
        deliver(b);
    }
    // Goes through the forge menu as a player would, with a frame after each step. Gives null if
    // the menu is not up or its child is not this page, so callers assert on the result before
    // using it.
    PrivateStorePanel* openPrivateStore() {
        ShowForgePanel();
        w.frame();
        auto* forge = dynamic_cast<ForgePanel*>(pm()->GetPanel(PanelType::ForgePanel));
        if (!forge) return nullptr;
        forge->TouchEntry(ForgePanel::kPrivateStore);
        w.frame();
        return dynamic_cast<PrivateStorePanel*>(forge->Child(ForgePanel::kPrivateStore));
    }
    // Same path through the grocery menu. Opening this page also has side effects: it takes a
    // notification, stores the opening time and clears a to-do item, which the last test checks.
    RandomStoreGroceryPanel* openRandomStore() {
        ShowGroceryShopPanel();
        w.frame();
        auto* grocery = dynamic_cast<GroceryShopPanel*>(pm()->GetPanel(PanelType::GroceryShopPanel));
        if (!grocery) return nullptr;
        grocery->TouchEntry(GroceryShopPanel::kRandomStore);
        w.frame();
        return dynamic_cast<RandomStoreGroceryPanel*>(grocery->Child(GroceryShopPanel::kRandomStore));
    }
    std::string label(PanelBase* p, const std::string& name) {
        auto* l = p ? p->Named<eng::Label>(name) : nullptr;
        return l ? l->text() : "<none>";
    }
    // False covers both a hidden node and one that does not exist, so a renamed node also reads as
    // not shown.
    bool shown(PanelBase* p, const std::string& name) { return eng::test::FindShownByName(w.h(), p, name) != nullptr; }
    // The confirmations live in panel slot 0. The result is null when the slot is empty or holds
    // another kind of panel.
    ConfirmActionPanel* dialog() { return dynamic_cast<ConfirmActionPanel*>(pm()->GetPanel(PanelType(0))); }
    // The dialog's confirm pressed; the requests it sent.
    Lines confirm() {
        // Taken before the tap, so that requests from opening pages or from earlier confirmations
        // stay out of the result.
        mark = w.sent("game").size();
        ConfirmActionPanel* d = dialog();
        eng::Node* ok = d ? eng::test::FindShownByName(w.h(), d, "confirm") : nullptr;
        // The returned text matches no request line, so a missing or untappable button fails the
        // caller's comparison.
        if (!ok || !w.h().tap(ok)) return {"no confirm button"};
        for (int i = 0; i < 3; ++i) w.frame();
        return eng::test::SentRequests(w, "game", mark);
    }
};

TEST_F(Stores, PrivateStoreCellsShowEachOfferItsHandAndItsDiscountedPrice) {
    PrivateStorePanel* store = openPrivateStore();
    ASSERT_NE(store, nullptr);
    // An offer is a pair of equipment type and data id: type 1 looks up a weapon, type 2 an armor.
    // Id 0 marks a sold-out place, here the fourth.
    privateStore(GameMessage::RetrievePrivateStoreRes, 0, {{1, 301}, {1, 302}, {2, 401}, {1, 0}});
    struct Cell {
        const char* name;
        bool oneHand, twoHand;
        const char* price;
    };
    // One row per hand case: a one-handed weapon, a two-handed one, and armor, which shows neither
    // mark.
    const Cell cells[] = {{"W301", true, false, "Coin : 1000"},
                          {"W302", false, true, "Coin : 2000"},
                          {"A401", false, false, "Coin : 500"}};
    for (int i = 0; i < 3; ++i) {
        const std::string k = std::to_string(i);
        EXPECT_EQ(label(store, "name" + k), cells[i].name) << i;
        EXPECT_EQ(shown(store, "oneHand" + k), cells[i].oneHand) << i;
        EXPECT_EQ(shown(store, "twoHand" + k), cells[i].twoHand) << i;
        EXPECT_EQ(label(store, "price" + k), cells[i].price) << i;
        EXPECT_TRUE(shown(store, "detail" + k)) << i;
        EXPECT_FALSE(shown(store, "soldOut" + k)) << i;
    }
    EXPECT_TRUE(shown(store, "soldOut3"));
    EXPECT_FALSE(shown(store, "detail3")) << "a sold-out place cannot be opened";
    // The refresh count in the message is 0, so the refresh is still free; the refresh test sends
    // 1 and gets a price.
    EXPECT_EQ(label(store, "refreshCost"), "Free");
    // A premium item redraws the prices with the forge discount.
    premium(true);
    // The forge discount is a tenth: 1000 becomes 900.
    EXPECT_EQ(label(store, "price0"), "Coin : 900");
    premium(false);
    EXPECT_EQ(label(store, "price0"), "Coin : 1000");
    // An item list without premium items redraws nothing.
    store->Named<eng::Label>("price0")->setText("kept");
    PacketBuilder plain(GameMessage::ItemListNotify);
    // A different item from the premium one. A redraw would write "Coin : 1000" over the marker
    // text, so the marker surviving proves there was none.
    plain.i16(1).i8(1).i64(9002).i8(3).i16(1301).i32(4).i32(0).i32(0);
    deliver(plain);
    EXPECT_EQ(label(store, "price0"), "kept");
}

TEST_F(Stores, TheCountdownsFollowTheResetTimesAndRestWhileTheyAreBelowZero) {
    PrivateStorePanel* privateStorePage = openPrivateStore();
    ASSERT_NE(privateStorePage, nullptr);
    RandomStoreGroceryPanel* randomStorePage = openRandomStore();
    ASSERT_NE(randomStorePage, nullptr);
    ShowForgePanel();  // both menus stand, each running its page's clock
    w.frame();
    // The private store's reset is the second value, the random store's the eighth.
    auto resets = [&](int64_t privateIn, int64_t randomIn) {
        // The message carries absolute times, so each offset is added to the server's current
        // time. The other ten values lie far ahead.
        const int64_t now = CurrentServerTime();
        PacketBuilder b(GameMessage::ContentsResetTimeNotify);
        for (int i = 0; i < 12; ++i)
            b.i32(int32_t(now + (i == 1 ? privateIn : i == 7 ? randomIn : 100000)));
        deliver(b);
    };
    struct Case {
        int64_t in;
        const char* shown;
    };
    // 3661 is 1 h, 1 min and 1 s; 90061 is a day of 86400 more, which adds the "1d" part; a time
    // already past shows zeros. The negative case must stay last, because the next check needs the
    // clocks below zero.
    for (const Case& c : {Case{3661, "01:01:01"}, Case{90061, "1d 01:01:01"}, Case{-5, "00:00:00"}}) {
        resets(c.in, c.in);
        EXPECT_EQ(label(privateStorePage, "countdown"), c.shown) << c.in;
        EXPECT_EQ(label(randomStorePage, "countdown"), c.shown) << c.in;
    }
    // Below zero the clock leaves the label alone.
    privateStorePage->Named<eng::Label>("countdown")->setText("kept");
    // As many frames as the waits below allow for a redraw, so a clock still running would have
    // overwritten the marker by then.
    for (int i = 0; i < 150; ++i) w.frame();
    EXPECT_EQ(label(privateStorePage, "countdown"), "kept");
    // Above it, a redraw once a second.
    resets(3661, 3661);
    // The private store is awaited at 3660 seconds left and the random store at 3659, so the
    // second wait also shows the clock going on past its first tick.
    EXPECT_TRUE(w.until([&] { return label(privateStorePage, "countdown") == "01:01:00"; }, 150));
    EXPECT_TRUE(w.until([&] { return label(randomStorePage, "countdown") == "01:00:59"; }, 150));
}

TEST_F(Stores, ThePrivateStoreRefreshAsksForItsPriceAndItsConfirmSendsTheRefresh) {
    PrivateStorePanel* store = openPrivateStore();
    ASSERT_NE(store, nullptr);
    // A refresh count of 1 means the free refresh is used up, so the label and the dialog both
    // carry the price of 150.
    privateStore(GameMessage::RefreshPrivateStoreRes, 1, {{1, 301}});
    EXPECT_EQ(label(store, "refreshCost"), "x150");
    store->TouchRefresh();
    w.frame();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Kind(), PrivateStorePanel::kConfirmRefresh);
    EXPECT_EQ(dialog()->GetValues().a, 150);
    // A line is the request id, a space and the body in hex; this request has no body, hence the
    // trailing space.
    EXPECT_EQ(confirm(), Lines({"50 "}));
}

TEST_F(Stores, ThePurchasePopupPricesTheOfferAndItsButtonsConfirmEachPriceType) {
    PrivateStorePanel* store = openPrivateStore();
    ASSERT_NE(store, nullptr);
    // The weapon stands in place 1, so the index sent with the purchase can be told from a default
    // of 0.
    privateStore(GameMessage::RetrievePrivateStoreRes, 0, {{2, 401}, {1, 301}});
    store->TouchDetail(1);
    w.frame();
    BuyEquipmentPanel* popup = store->GetBuyPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetOfferPiece().equipmentType(), 1);
    EXPECT_EQ(popup->GetOfferPiece().dataId(), 301);
    EXPECT_EQ(label(popup, "title"), "+0 W301");
    EXPECT_EQ(label(popup, "coinPrice"), "1,000");
    // The ruby price is one and a half times the coin price: 1,000 gives 1,500.
    EXPECT_EQ(label(popup, "rubyPrice"), "1,500");
    popup->TouchCoinBuy();
    w.frame();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Kind(), BuyEquipmentPanel::kConfirmCoin);
    // The first byte is the price type, 04 for coins, and the second the place of the offer, 01.
    // The ruby purchase below sends 03 and place 02.
    EXPECT_EQ(confirm(), Lines({"56 0401"}));
    // The answer announces the mail and closes the popup; the store redraws.
    // (Its handler, not fed here, closes the dialog and the waiting overlay.)
    GameController::GetInstance()->HideResponseWaiting();
    // The old dialog must be gone before the ruby purchase, or dialog() could find it instead of
    // the new one.
    pm()->HidePanel(PanelType(0));
    // The answer carries the whole list again: place 1 now has id 0 and is sold out, and the
    // weapon moves to place 2 for the next purchase.
    privateStore(GameMessage::BuyEquipmentRes, 0, {{2, 401}, {1, 0}, {1, 301}}, false);
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("Sent to your mail"));
    w.frame();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(shown(store, "soldOut1"));
    store->TouchDetail(2);
    w.frame();
    popup->TouchRubyBuy();
    w.frame();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Kind(), BuyEquipmentPanel::kConfirmRuby);
    EXPECT_EQ(dialog()->GetValues().a, 1500);
    EXPECT_EQ(confirm(), Lines({"56 0302"}));
    // An answer while the popup is hidden still announces the purchase.
    popup->HidePanel(false);
    // The purchase of all offers answers with another message id but the same body, and is
    // announced in the same way.
    privateStore(GameMessage::BuyAllEquipmentRes, 0, {{2, 401}}, false);
    EXPECT_TRUE(GameController::GetInstance()->checkSameSystemMessage("Sent to your mail"));
    w.frame();
    // Armor with the premium discount: the ruby price follows the coin price.
    premium(true);
    store->TouchDetail(0);
    w.frame();
    EXPECT_EQ(popup->GetOfferPiece().equipmentType(), 2);
    // 500 less a tenth is 450, and one and a half times that is 675. The ruby price is thus taken
    // from the discounted coin price, not from the full one.
    EXPECT_EQ(popup->GetCoinPrice(), 450);
    EXPECT_EQ(popup->GetRubyPrice(), 675);
}

TEST_F(Stores, APopupWithoutItsRowDoesNotOpenAndAPriceBelowOneBuysNothing) {
    PrivateStorePanel* store = openPrivateStore();
    ASSERT_NE(store, nullptr);
    // Ids 399 and 499 have no row in the tables; 301 has one and serves the price check below.
    privateStore(GameMessage::RetrievePrivateStoreRes, 0, {{1, 399}, {2, 499}, {1, 301}});
    store->TouchDetail(0);
    store->TouchDetail(1);
    w.frame();
    EXPECT_FALSE(store->GetBuyPanel()->isVisible());
    // An exact count, so one more redraw of the cells would raise it and fail here.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid weapon, dataId:399"), 2u) << "the cell and the popup log it";
    EXPECT_GE(eng::test::logCount("ERROR,invalid armor, dataId:499"), 1u);
    // The scale turns 1000 coins into 0.5 ruby, which comes out as the whole price 0. It is set
    // before the popup opens on the valid offer.
    eng::test::SetRules({{"forge_equipment_diamond_price_scale", "0.0005"}});
    store->TouchDetail(2);
    w.frame();
    BuyEquipmentPanel* popup = store->GetBuyPanel();
    EXPECT_EQ(popup->GetRubyPrice(), 0);
    popup->TouchRubyBuy();
    w.frame();
    // The slot may be empty or hold a hidden dialog; both count as no confirmation.
    EXPECT_EQ(dialog() ? dialog()->isVisible() : false, false) << "a ruby price below 1 opens no confirmation";
}

TEST_F(Stores, RandomStoreSlotsShowKindCountCurrencyAndTheDiscountedPrice) {
    RandomStoreGroceryPanel* store = openRandomStore();
    ASSERT_NE(store, nullptr);
    // A slot is kind, data id, currency, price and count: the first sells 30 pieces for 1,000 in
    // currency 2, shown as gold. The all-zero slot is sold out, and 1399 has no grocery row, so it
    // is logged.
    randomStore(GameMessage::RetrieveRandomStoreRes, 0,
                {{4, 0, 2, 1000, 30}, {7, 1301, 3, 250, 5}, {0, 0, 0, 0, 0}, {7, 1399, 2, 10, 1}, {7, 1301, 4, 99, 2}});
    EXPECT_EQ(label(store, "name0"), "DIMENSION_STONE");
    EXPECT_EQ(label(store, "count0"), "30");
    EXPECT_TRUE(shown(store, "gold0"));
    EXPECT_FALSE(shown(store, "ruby0"));
    EXPECT_EQ(label(store, "price0"), "1,000");
    EXPECT_EQ(label(store, "name1"), "HERB");
    EXPECT_TRUE(shown(store, "ruby1")) << "currency 3 shows ruby";
    EXPECT_TRUE(shown(store, "ruby4")) << "currency 4 shows ruby";
    EXPECT_FALSE(shown(store, "cell2"));
    EXPECT_TRUE(shown(store, "soldOut2"));
    EXPECT_GE(eng::test::logCount("ERROR,invalid grocery id, dataId:1399"), 1u);
    EXPECT_EQ(label(store, "refreshLabel"), "Free");
    premium(true);
    // The discount here is a fifth, twice the forge's: 1,000 becomes 800.
    EXPECT_EQ(label(store, "price0"), "800");
    // A refresh count at the free count: the refresh costs the rule.
    randomStore(GameMessage::RefreshRandomStoreRes, 1, {{4, 0, 2, 1000, 30}});
    EXPECT_EQ(label(store, "refreshLabel"), "Refresh now");
    EXPECT_EQ(label(store, "price0"), "800") << "the refresh price is not discounted, the slot's is";
    store->TouchRefresh();
    w.frame();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Kind(), RandomStoreGroceryPanel::kConfirmRefresh);
    EXPECT_EQ(dialog()->GetValues().a, 50);
    EXPECT_EQ(confirm(), Lines({"313 01"}));
}

// A name that fills its cell takes a smaller font; each redraw measures it
// again from the full size, so a redraw never shrinks it further.
TEST_F(Stores, ARandomStoreNameAsWideAsItsCellShrinksOnceAcrossRedraws) {
    RandomStoreGroceryPanel* store = openRandomStore();
    ASSERT_NE(store, nullptr);
    auto fontOf = [&](const char* name) {
        const eng::Label* l = eng::test::FindNode<eng::Label>(store, name);
        // A missing label gives -1, which can never equal the expected size.
        return l ? l->fontSize() : -1.0f;
    };
    const float before = fontOf("name0");
    // The second round sends the same stock again. If the name were measured from its already
    // reduced font, this round would end below 14.
    for (int round = 0; round < 2; ++round) {
        randomStore(GameMessage::RetrieveRandomStoreRes, 0, {{4, 0, 2, 1000, 30}});
        EXPECT_EQ(label(store, "name0"), "DIMENSION_STONE") << round;
        EXPECT_FLOAT_EQ(fontOf("name0"), 14.0f) << round;
    }
    // Read before the stock arrived, so the 14 comes from fitting this name and is not the label's
    // starting size.
    EXPECT_NE(before, 14.0f);
}

TEST_F(Stores, BuyingTheSelectedSlotSendsItAndTheAnswerShowsItSoldOut) {
    RandomStoreGroceryPanel* store = openRandomStore();
    ASSERT_NE(store, nullptr);
    // All three slots are on sale and the selection starts at 0, so the tap on slot 2 has to move
    // it.
    randomStore(GameMessage::RetrieveRandomStoreRes, 0, {{4, 0, 2, 100, 3}, {7, 1301, 2, 50, 5}, {4, 0, 3, 7, 1}});
    EXPECT_EQ(store->GetSelectedSlot(), 0);
    eng::Node* cell = eng::test::FindShownByName(w.h(), store, "cell2");
    ASSERT_NE(cell, nullptr);
    // A real tap on the cell, so its touch handling is covered as well as the selection.
    ASSERT_TRUE(w.h().tap(cell));
    w.frame();
    EXPECT_EQ(store->GetSelectedSlot(), 2);
    EXPECT_TRUE(shown(store, "selection2"));
    EXPECT_FALSE(shown(store, "selection0"));
    store->TouchBuy();
    w.frame();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Kind(), RandomStoreGroceryPanel::kConfirmBuy);
    // The second byte is the selected slot, 2.
    EXPECT_EQ(confirm(), Lines({"316 0102"}));
    PacketBuilder bought(GameMessage::BuyRandomStoreItemRes);
    // Unlike the private store's answer, this one names only the bought slot and brings no new
    // list, so the client has to mark slot 2 sold out in its own record.
    bought.i8(1).i8(2);
    deliver(bought);
    EXPECT_FALSE(shown(store, "cell2"));
    EXPECT_TRUE(shown(store, "soldOut2"));
    EXPECT_EQ(store->GetSelectedSlot(), 2) << "the selection may rest on a sold-out slot";
}

TEST_F(Stores, OpeningTheRandomStoreTakesOneBadgeStoresTheOpeningAndClearsTheToDoItem) {
    World* world = World::GetInstance();
    while (world->GetNotificationCount(NOTIFICATION_RANDOM_STORE) > 0) world->DeleteNotification(NOTIFICATION_RANDOM_STORE);
    // Two are added after the count is drained to zero, so that taking one (leaving 1) differs
    // from clearing them all (leaving 0).
    world->AddNotification(NOTIFICATION_RANDOM_STORE);
    world->AddNotification(NOTIFICATION_RANDOM_STORE);
    // Makes item 7 pending first; otherwise the last check would not show that the opening cleared
    // it.
    TodayWork::GetInstance()->Refresh(7, true);
    // Taken before the opening. The stored second must lie between this and the time read
    // afterwards, which holds even if the clock ticks over during the test.
    const int64_t before = Clock::GetCurrentTimeS();
    RandomStoreGroceryPanel* store = openRandomStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(world->GetNotificationCount(NOTIFICATION_RANDOM_STORE), 1) << "one less per opening";
    const int32_t opened = GameManager::GetInstance()->GetStoredData()->GetSettings().randomStoreLastOpened;
    EXPECT_GE(int64_t(opened), before);
    EXPECT_LE(int64_t(opened), Clock::GetCurrentTimeS());
    EXPECT_FALSE(TodayWork::GetInstance()->IsPending(7));
}

}  // namespace store_panels_test
