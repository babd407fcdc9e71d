// The paid shop's booster, voucher and guild goods tabs in the frame, over
// the rows of IapGoodsTables.h: each card's texts and price (the premium
// discount in double precision, gold by the level in single precision, the
// store price by language and store), what a press opens, the requests the
// confirmed dialogs send byte for byte, and the refills the goods messages
// ask for.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/IapGuildPanel.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/IapVoucherPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/ShopCatalogue/IapGoodsTables.h"
#include "tests/game/ShopCatalogue/ShopStrip.h"
#include "tests/support/LogLines.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace iap_goods_tabs_test {

namespace gt = iap_goods_tables;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using Lines = std::vector<std::string>;
using T = IapShopPanel::TabType;

std::string labelText(const eng::Node* card, const char* name) {
    const auto* l = FindNamed<eng::Label>(card, name);
    return l ? l->text() : "<none>";
}
// Reads the node's own flag without looking at its parents. False means hidden or not found, so a
// check for false also passes when the name does not exist.
bool shown(const eng::Node* card, const char* name) {
    const eng::Node* n = FindNamed(card, name);
    return n && n->isVisible();
}
std::string frameOf(const eng::Node* card, const char* name) {
    const auto* s = FindNamed<eng::Sprite>(card, name);
    return s && s->frame() ? s->frame()->name() : "<none>";
}
// Expected texts come from the text table by alias, so the checks do not depend on the wording
// loaded for the test.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Level 10 enters the gold goods' amounts: with the weight 0.7 a reward of 10 becomes 10 x 7 = 70,
// and 300 becomes 2,100.
WorldPlayer player() {
    WorldPlayer p = WorldPlayer::Default();
    p.userLevel = 10;
    return p;
}

// The fixture behind the tab tests. Members are built in this order, so the world exists before
// the panel manager is fetched. Cards are written when a tab fills, so a test sets the premium
// level, quotas, language or market first and then calls open(), or sends a message through feed()
// to have an open tab filled again.
struct Goods : ::testing::Test {
    WorldFixture w{player(), WorldStage::InWorld};
    eng::test::TextLanguage language;
    PanelManager* pm = PanelManager::GetInstance();
    Lines calls;
    // A derived fixture changes this in its constructor, which runs before SetUp reads it for the
    // quota row.
    int16_t boosterMost = 5;  // the booster quota's uses
    // How many premium items the player has been given so far, which is also the current premium
    // level. premium() works from the difference, so change the level through it alone.
    int premiumHeld = 0;
    void SetUp() override {
        // A failed assertion here ends SetUp and gtest then skips the test body, so the tests can
        // rely on a running world.
        ASSERT_TRUE(w.ready()) << w.error();
        gt::loadTables(boosterMost);
        // Five uses left of the default five means nothing consumed, so gold boosters start at
        // their plain price.
        quotas(1, 5);
        // Openers whose text starts with one of these prefixes are noted in `calls`, which lets a
        // test compare the exact arguments.
        eng::test::RecordOpeners(calls, {"ShowConfirmAction(", "ShowRandomProbInfoPanel("});
    }
    // The observer writes into this fixture's `calls` and has to be gone before that member is
    // destroyed. The market type sits in a singleton that outlives the fixture, so it goes back to
    // Android for the next test.
    void TearDown() override {
        pm->SetOpenerObserver(nullptr);
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    // The player's quotas as a server lists them: mode 1 adds them, mode 2
    // gives them new uses left.
    void quotas(int8_t mode, int16_t boosterLeft) {
        // Builds the message from the same list for both modes; only the booster's uses left vary,
        // the guild goods' quotas stay as the tables header gives them.
        const std::vector<ContentQuotaProperty> list = gt::quotas(boosterLeft);
        PacketBuilder b(GameMessage::ContentQuotaNotify);
        // The count precedes the entries and must match them: a list cut short of its count may be
        // refused as a whole.
        b.i8(mode).i16(int16_t(list.size()));
        for (const ContentQuotaProperty& q : list)
            b.i8(q.quotaType()).i8(q.subType()).i16(q.remaining()).i32(q.lastUseTime());
        // The packet views the builder's bytes, so `b` has to outlive `p`.
        PacketBase p = b.packet();
        // This goes to the world and not to the shop frame, so a tab that is already open needs a
        // refill before its cards can show the new uses.
        World::GetInstance()->ProcessPacket(&p);
    }
    Inventory* inventory() { return World::GetInstance()->GetUser()->GetInventory(); }
    // The premium level, by the premium items held.
    void premium(int level) {
        // One item per level, each with its own uid: going from 0 to 2 adds uids 900 and 901. At
        // most one of the two loops runs, and asking for the current level does nothing.
        for (; premiumHeld < level; ++premiumHeld)
            inventory()->Add(WorldPlayer::Item(900 + premiumHeld, ITEM_TYPE_PREMIUM, 4000, 1));
        // Items come off by type and data id, not by uid, so one call is made for each level to
        // drop.
        for (; premiumHeld > level; --premiumHeld) inventory()->DeleteItem(ITEM_TYPE_PREMIUM, 4000);
    }
    // Null while the shop is not open or is of another type. feed() uses the result unchecked, so
    // open a tab before feeding it.
    IapShopPanel* frame() { return dynamic_cast<IapShopPanel*>(pm->GetPanel(PanelType::IapShopPanel)); }
    // The frame opened from scratch on tab t.
    template <class P>
    P* open(int t) {
        // Closing first and running a frame makes the next opening build its cards from the
        // present tables and settings. Treat tab and card pointers from an earlier open() as
        // stale.
        pm->HidePanel(PanelType::IapShopPanel);
        w.frame();
        ShowIapShopPanel();
        IapShopPanel* f = frame();
        if (!f) return nullptr;
        f->changeTab(t);
        w.frame();
        // Null when tab t holds another panel type than P, which is why the tests assert the
        // result before using it.
        return dynamic_cast<P*>(f->TabPanel(t));
    }
    // A goods message as the frame hands it to its current tab.
    void feed(const PacketBase& p) { frame()->ProcessPacket(&p); }
    // Taps the card's buy button and the dialog's confirm; the requests sent
    // on the game connection from then on.
    Lines confirmedRequests(eng::Node* card) {
        // Requests sent earlier are skipped by their number, so the result holds just what this
        // purchase sends.
        const size_t from = w.sent("game").size();
        // Climbs from the card to the nearest scroll view around it and brings the card into view,
        // since a card beyond the strip's edge could not take the tap.
        for (eng::Node* n = card ? card->parent() : nullptr; n; n = n->parent())
            if (auto* view = dynamic_cast<eng::ui::ScrollView*>(n)) {
                shop_strip::Reveal(view, card);
                break;
            }
        eng::Node* buy = eng::test::FindShownByName(w.h(), card, "buy");
        // A marker takes the place of the requests, so the failed comparison names the step that
        // did not work.
        if (!buy || !w.h().tap(buy)) return {"<no buy button>"};
        for (int i = 0; i < 30; ++i) w.frame();  // the dialog pops in before it takes touches
        PanelBase* dialog = pm->GetPanel(PanelType::ConfirmActionPanel);
        eng::Node* confirm = dialog ? eng::test::FindShownByName(w.h(), dialog, "confirm") : nullptr;
        if (!confirm || !w.h().tap(confirm)) return {"<no dialog>"};

        w.frame();
        // The requests are collected before the dialog and overlay are closed, so nothing the
        // cleanup might send is counted.
        Lines sent = eng::test::SentRequests(w, "game", from);
        // The purchase answer would close the dialog and the waiting overlay.
        pm->HidePanel(PanelType::ConfirmActionPanel);
        GameController::GetInstance()->HideResponseWaiting();
        // Lets both closings take effect before the next card is tapped.
        w.frame();
        return sent;
    }
};

// --- boosters ---

TEST_F(Goods, BoosterCardsShowTheDiscountedPriceTheDescriptionAndTheAreas) {
    // The discount is taken in double precision and the fraction dropped. At level 1 the 7 percent
    // turns 300 into 279, 15 into 13.95 and so 13, and 10 into 9.3 and so 9.
    const struct {
        int premium;
        Lines prices;  // cards of boosters 1, 2, 3, 5
    } cases[] = {
        {0, {"300", "1,000", "15", "10"}},
        {1, {"279", "929", "13", "9"}},  // 1,000 x (1 - 0.07) is 929.99... in double precision
        {2, {"270", "900", "13", "9"}},  // 15 x 0.9 = 13.5, truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "premium " << c.premium);
        // Must come before open(), because the price is written when the cards are filled.
        premium(c.premium);
        auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
        ASSERT_NE(tab, nullptr);
        // Four cards from six rows: booster 4 is switched off and the guild row belongs to another
        // tab. Cards 0 to 3 are therefore boosters 1, 2, 3 and 5, so a card index is not a booster
        // id.
        ASSERT_EQ(tab->Strip().Size(), 4u) << "the switched-on booster rows";
        ASSERT_EQ(tab->ShownCards(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(labelText(tab->Strip().Card(i), "price"), c.prices[i]) << i;
        const eng::Node* first = tab->Strip().Card(0);
        EXPECT_EQ(labelText(first, "name"), "Booster1");
        EXPECT_EQ(labelText(first, "desc"), "1 h x3.0") << "5,400 s are one whole hour";
        EXPECT_EQ(labelText(tab->Strip().Card(1), "desc"), "2 h x1.5") << "booster 2 multiplies by 1.5";
        EXPECT_TRUE(shown(first, "mark"));
        EXPECT_FALSE(shown(tab->Strip().Card(1), "mark"));
        EXPECT_EQ(frameOf(first, "currency"), "ingame_ruby.png");
        EXPECT_EQ(frameOf(tab->Strip().Card(1), "currency"), "ingame_gold.png");
        // Only the sign goes away; the price label of the free booster still shows its number.
        EXPECT_FALSE(shown(tab->Strip().Card(3), "currency")) << "a free booster has no sign";
    }
    // The areas on the mask, in order, and the information view's two buttons.
    auto* tab = dynamic_cast<IapShopBoosterPanel*>(frame()->TabPanel(T::TAB_BOOSTER));
    // The area labels fill from the front without gaps. Booster 2 has no tower, so guild
    // occupation moves up to slot 1, and the slots left over read as empty text.
    const struct {
        size_t card;
        Lines areas;
    } areas[] = {
        {0, {text("HUNTING_FIELD_TEXT"), text("LOBBY_TOWER"), text("TEXT_AREA_GUILD_OCCUPATION"), ""}},
        {1, {text("HUNTING_FIELD_TEXT"), text("TEXT_AREA_GUILD_OCCUPATION"), "", ""}},
        {3, {"", "", "", ""}},  // booster 5 works nowhere listed
    };
    for (const auto& a : areas) {
        const eng::Node* card = tab->Strip().Card(a.card);
        for (int j = 0; j < IapShopBoosterPanel::kAreas; ++j)
            EXPECT_EQ(labelText(card, ("area" + std::to_string(j)).c_str()), a.areas[size_t(j)]) << a.card << "/" << j;
    }
    eng::Node* card = tab->Strip().Card(0);
    EXPECT_FALSE(shown(card, "mask"));
    // The two buttons take turns: pressing the information button shows the mask and hides the
    // button, and pressing the mask undoes both.
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), card, "info")));
    w.frame();
    EXPECT_TRUE(shown(card, "mask"));
    EXPECT_FALSE(shown(card, "info"));
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), card, "mask")));
    w.frame();
    EXPECT_FALSE(shown(card, "mask"));
    EXPECT_TRUE(shown(card, "info"));
}

TEST_F(Goods, AHeldBoosterShowsItIsAppliedAndTheTimeLeft) {
    const int64_t now = CurrentServerTime();
    // 3,661 s are 1 h + 1 min + 1 s, hence "01:01:01". The items go in before open() so that the
    // first fill finds them.
    inventory()->Add(WorldPlayer::Item(801, 5, 1, 1, int32_t(now + 3661)));
    inventory()->Add(WorldPlayer::Item(802, 5, 3, 1, int32_t(now - 10)));  // run out
    auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(tab, nullptr);
    const eng::Node* first = tab->Strip().Card(0);
    EXPECT_TRUE(shown(first, "applied"));
    EXPECT_EQ(labelText(first, "applied"), text("CURRENTLY_APPLIED"));
    EXPECT_EQ(labelText(first, "leftTime"), "01:01:01");
    // Booster 2 is not held: it has neither the applied sign nor a time, unlike booster 3, which
    // keeps the sign after its time has run out.
    EXPECT_FALSE(shown(tab->Strip().Card(1), "applied"));
    EXPECT_EQ(labelText(tab->Strip().Card(1), "leftTime"), "");
    EXPECT_TRUE(shown(tab->Strip().Card(2), "applied")) << "held, though its time has run out";
    EXPECT_EQ(labelText(tab->Strip().Card(2), "leftTime"), "");
    // The time left is written at refills only: the frame does not run this tab.
    for (int i = 0; i < 130; ++i) w.frame();
    EXPECT_EQ(labelText(first, "leftTime"), "01:01:01");
    // A purchase answer makes the tab fill its cards again, and the time is then worked out from
    // the present clock.
    PacketBuilder answer(GameMessage::BuyShopItemRes);
    answer.i8(8).i16(1);
    feed(answer.packet());
    EXPECT_NE(labelText(first, "leftTime"), "01:01:01");
    EXPECT_NE(labelText(first, "leftTime"), "");
    // The stored end time is still the item's own; the refill recomputed just the text.
    EXPECT_EQ(tab->CardEndTime(0), now + 3661);
}

TEST_F(Goods, ABoosterPressOpensTheConfirmationByItsPriceType) {
    // The opener's arguments are the dialog's number (13 for rubies, 14 for gold), the price, the
    // shop type 8, the data id and the name. The 3,716 shows the order of the sums: 1,000 is
    // discounted and truncated to 929 first and then multiplied by 4. Multiplying first would give
    // about 3,720.
    const struct {
        int premium;
        int16_t left;  // of the booster quota's 5
        size_t card;
        Lines opened;
    } cases[] = {
        {2, 5, 0, {"ShowConfirmAction(13, 270, 8, 1, Booster1)"}},
        {0, 5, 1, {"ShowConfirmAction(14, 1000, 8, 2, Booster2)"}},
        {0, 3, 1, {"ShowConfirmAction(14, 4000, 8, 2, Booster2)"}},  // two uses consumed; the card still shows 1,000
        {1, 3, 1, {"ShowConfirmAction(14, 3716, 8, 2, Booster2)"}},  // 929 x 4
        {0, 5, 3, {}},  // free: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << ", premium " << c.premium << ", left " << c.left);
        premium(c.premium);
        // Mode 2 replaces the uses left of the quotas SetUp added, so each case starts from its
        // own number whatever the case before left.
        quotas(2, c.left);
        auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
        ASSERT_NE(tab, nullptr);
        calls.clear();
        // Calls the press handler directly, so neither scrolling nor a visible button is needed to
        // reach the card.
        tab->buyTouched(c.card);
        EXPECT_EQ(calls, c.opened);
    }
    // After the last case the premium level is 0 again, so the undiscounted price is back.
    EXPECT_EQ(labelText(open<IapShopBoosterPanel>(T::TAB_BOOSTER)->Strip().Card(1), "price"), "1,000");
}

TEST_F(Goods, ABoosterPressWithoutItsRowTheQuotaOrAKnownPriceTypeOpensNothing) {
    auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(tab, nullptr);
    // Log lines pile up over the run, so the checks compare the count before and after the press.
    // Card 3 is the free booster, which the log gives as price type 1.
    const size_t freeLines = logCount("ERROR,invalid price type, priceType:1");
    tab->buyTouched(3);
    EXPECT_EQ(logCount("ERROR,invalid price type, priceType:1"), freeLines + 1);
    // An index past the cards is ignored.
    tab->buyTouched(99);  // no such card
    // The table changed under the tab.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    const size_t missing = logCount("ERROR,invalid shop data, shopTyp:8, dataId:2");
    // The press looks its row up again by shop type and data id instead of trusting what the card
    // was filled from. Card 1 is booster 2, hence dataId:2 in the line.
    tab->buyTouched(1);
    EXPECT_EQ(logCount("ERROR,invalid shop data, shopTyp:8, dataId:2"), missing + 1);
    EXPECT_TRUE(calls.empty());
    // The cards keep what they showed.
    EXPECT_EQ(labelText(tab->Strip().Card(1), "price"), "1,000");
}

// Raises the quota in the constructor, since SetUp has already written the quota row when the test
// body starts. 32,000 still fits the row's 16-bit type.
struct GoodsOfManyUses : Goods {
    GoodsOfManyUses() { boosterMost = 32000; }
};

TEST_F(GoodsOfManyUses, AGoldBoosterPastEveryUseSaturatesItsPrice) {
    quotas(2, 100);  // 31,900 uses consumed
    auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(tab, nullptr);
    calls.clear();
    tab->buyTouched(1);
    // The multiplied price would pass the 64-bit range. It stops at the largest int64_t instead of
    // wrapping to a negative or small amount.
    EXPECT_EQ(calls, Lines{"ShowConfirmAction(14, " + std::to_string(std::numeric_limits<int64_t>::max()) +
                           ", 8, 2, Booster2)"});
}

// One refill per changed booster, as many as the cards at most, the cap logged.
TEST_F(Goods, AnItemListRefillsTheBoostersOncePerChangedEntryUpToTheCards) {
    auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(tab, nullptr);
    // An entry counts when its item type is 5 and its kind is 1, 2 or 3. In the first case kind 0
    // drops out, leaving 2 of 3. In the second, data ids that boosters also use do not help
    // entries of other item types.
    const struct {
        const char* what;
        std::vector<gt::Change> changes;
        int refills;
    } cases[] = {
        {"kinds 1, 2 and 0", {{1, 5, 1}, {2, 5, 2}, {0, 5, 3}}, 2},
        {"other item types", {{1, 3, 1}, {3, 1, 5}}, 0},
        {"a deleted booster", {{3, 5, 1}}, 1},
        {"more boosters than the four cards", {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}, {1, 5, 4}, {1, 5, 5}, {1, 5, 6}}, 4},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        // The counter keeps growing from the first fill on, so each case compares its own
        // difference.
        const int before = tab->Refills();
        // The temporary builder lives until the end of this statement, long enough for the packet
        // that views its bytes.
        feed(gt::itemList(c.changes).packet());
        EXPECT_EQ(tab->Refills() - before, c.refills) << c.what;
    }
    // Only the six-entry list is longer than the four cards, so the cap is logged once over all
    // the cases.
    EXPECT_EQ(logCount("ERROR,item list of 6 entries over 4 cards"), 1u);
    // A count past its body is no list.
    PacketBuilder cut(GameMessage::ItemListNotify);
    // Promises three entries but ends inside the first, after its item type. What is there looks
    // like a booster change, so a reader that counted entries before checking the length would
    // refill here.
    cut.i16(3).i8(1).i64(1).i8(5);
    const int before = tab->Refills();
    PacketBase p = cut.packet();
    frame()->ProcessPacket(&p);
    EXPECT_EQ(tab->Refills(), before);
    EXPECT_EQ(tab->ShownCards(), 4u);
}

TEST_F(Goods, NoBoosterRowLeavesTheStripEmptyAndNarrow) {
    // SetUp has filled the table, so it is emptied before the tab opens and reads it.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Strip().Size(), 0u);
    ASSERT_NE(tab->Strip().View(), nullptr);
    // With no cards the strip still has its view, at this least width, and an empty table does not
    // count as sold out.
    EXPECT_FLOAT_EQ(tab->Strip().View()->innerSize().width, 840);
    EXPECT_FALSE(tab->Strip().SoldOut()->isVisible());
}

// --- vouchers ---

TEST_F(Goods, VoucherCardsShowTheStorePriceByLanguageAndStore) {
    // Korean takes the won price, Japanese on Android the yen price, and the other cases the
    // dollar price, Japanese on iOS included. The height of the price follows the language alone:
    // Japanese has 0.515 in both stores. Android shows products 61 and 62, iOS just 63, so its row
    // has no second price.
    const struct {
        int32_t language, market;
        size_t cards;
        const char* name;
        const char* price;
        const char* sign;
        float priceY;  // of the buy button's height
        const char* second;  // the second card's price
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, 2, "Voucher61", "1,100", "packagestore_sign.png", 0.51f, "5,500"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, 2, "Voucher61", "0.99", "packagestore_sign_dollar.png", 0.51f, "4.99"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, 2, "Voucher61", "120", "packagestore_sign_yen.png", 0.515f, "600"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, 1, "Voucher63", "4.99", "packagestore_sign_dollar.png", 0.515f, nullptr},
        {TEXT_LANGUAGE_THAI, MARKET_ANDROID, 2, "Voucher61", "0.99", "packagestore_sign_dollar.png", 0.515f, "4.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", market " << c.market);
        // Language and market are both read when the tab fills, so they are set before open().
        language.Set(int8_t(c.language));
        ExternalManager::GetInstance()->SetMarketType(c.market);
        auto* tab = open<IapVoucherPanel>(T::TAB_VOUCHER);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->ShownCards(), c.cards);
        const eng::Node* card = tab->Strip().Card(0);
        EXPECT_EQ(labelText(card, "name"), c.name);
        EXPECT_EQ(labelText(card, "price"), c.price);
        EXPECT_EQ(frameOf(card, "currency"), c.sign);
        const auto* price = FindNamed<eng::Label>(card, "price");
        ASSERT_NE(price, nullptr);
        // Measured as a share of the button's height, so the check does not depend on the button's
        // size in points.
        EXPECT_NEAR(price->position().y / price->parent()->contentSize().height, c.priceY, 1e-4);
        if (c.second) {
            EXPECT_EQ(labelText(tab->Strip().Card(1), "price"), c.second) << "5,500.7 won drop their fraction";
        }
    }
    // The last case leaves the market on Android, so the first card is voucher 61 again.
    EXPECT_EQ(labelText(open<IapVoucherPanel>(T::TAB_VOUCHER)->Strip().Card(0), "desc"), "Rename once");
}

TEST_F(Goods, VoucherMarksAndTheNameChangeGate) {
    auto* tab = open<IapVoucherPanel>(T::TAB_VOUCHER);
    ASSERT_NE(tab, nullptr);
    // Of the five products, 63 is for the other store, 64 is no voucher and 65 is switched off.
    ASSERT_EQ(tab->Strip().Size(), 2u) << "Android vouchers on sale only";
    const eng::Node* first = tab->Strip().Card(0);
    EXPECT_TRUE(shown(first, "mark"));
    EXPECT_TRUE(shown(first, "onePlusOne"));
    EXPECT_FALSE(shown(tab->Strip().Card(1), "mark"));
    EXPECT_FALSE(shown(tab->Strip().Card(1), "onePlusOne"));
    EXPECT_FLOAT_EQ(FindNamed(first, "icon")->scale(), 1.2f);
    // Not released: every card hidden; released again: filled and shown.
    gt::releaseNameChange(false);
    // The release row is read at each fill, not just at opening, so a change shows without
    // reopening the shop. The cards are hidden, not destroyed, which keeps `first` usable below.
    tab->updateList();
    EXPECT_EQ(tab->ShownCards(), 0u);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(tab->Strip().Card(1)->isVisible());
    gt::releaseNameChange(true);
    PacketBuilder answer(GameMessage::BuyShopItemRes);
    // The answer names shop type 8, the boosters' type, and the voucher tab refills all the same.
    answer.i8(8).i16(1);
    feed(answer.packet());
    EXPECT_EQ(tab->ShownCards(), 2u);
    EXPECT_TRUE(first->isVisible());
    // A paid product's price sends nothing.
    const size_t sent = w.sent("game").size();
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), first, "buy")));
    // The same wait as for a dialog that does open, so finding none afterwards means something.
    for (int i = 0; i < 30; ++i) w.frame();
    EXPECT_EQ(pm->GetPanel(PanelType::ConfirmActionPanel), nullptr);
    EXPECT_TRUE(eng::test::SentRequests(w, "game", sent).empty());
}

// --- guild goods ---

TEST_F(Goods, GuildCellsShowTheirWeeklyQuotaPriceAndDescription) {
    auto* tab = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->ShownCards(), 5u);
    // The price reads "cost (left/most)" and cell i is guild good i + 1. None left (cell 1)
    // differs from no quota record (cell 4): the first disables the button and hides the price and
    // coin, the second shows 0/0 and stays enabled. The information button appears on cell 0
    // alone, the one good in the probability list.
    const struct {
        size_t cell;
        const char* price;
        bool enabled, coin, info;
        const char* desc;
    } cases[] = {
        {0, "100 (2/3)", true, true, true, "70 gold"},  // 10 x (10 x 0.7f): 7.0 in single precision, 6.99... in double
        {1, nullptr, false, false, false, "2,100 gold"},
        {2, "50 (5/5)", true, true, false, "20 energy, 5 left"},
        {3, "1,000 (1/2)", true, true, false, "1 boxes left"},
        {4, "70 (0/0)", true, true, false, "1,500 rubies"},  // no quota record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell);
        const eng::Node* cell = tab->Strip().Card(c.cell);
        // A null price in the table stands for the weekly sold-out text.
        EXPECT_EQ(labelText(cell, "price"), c.price ? c.price : text("COMMON_TEXT_QUOTA_NO_REMAINED_WEEKLY"));
        EXPECT_EQ(FindNamed<eng::ui::Button>(cell, "buy")->isEnabled(), c.enabled);
        EXPECT_EQ(shown(cell, "coin"), c.coin);
        EXPECT_EQ(shown(cell, "info"), c.info);
        EXPECT_EQ(labelText(cell, "desc"), c.desc);
        const auto* price = FindNamed<eng::Label>(cell, "price");
        EXPECT_FLOAT_EQ(price->fontSize(), c.enabled ? 34 : 29);
        EXPECT_NEAR(price->position().x / price->parent()->contentSize().width, c.enabled ? 0.58f : 0.49f, 1e-4);
    }
    // Uses back after the weekly reset: the price again, in the smaller font.
    PacketBuilder reset(GameMessage::ContentQuotaNotify);
    // Mode 2 with one entry: quota (15, 2) gets one use back.
    reset.i8(2).i16(1).i8(15).i8(2).i16(1).i32(0);
    PacketBase p = reset.packet();
    // The world has to take the new quota before the answer refills the cells, or they would be
    // filled from the old one.
    World::GetInstance()->ProcessPacket(&p);
    PacketBuilder answer(GameMessage::BuyShopItemRes);
    answer.i8(11).i16(1);
    feed(answer.packet());
    const eng::Node* cell = tab->Strip().Card(1);
    EXPECT_EQ(labelText(cell, "price"), "250 (1/1)");
    EXPECT_FLOAT_EQ(FindNamed<eng::Label>(cell, "price")->fontSize(), 29);
    EXPECT_TRUE(shown(cell, "coin"));
}

TEST_F(Goods, AGuildPressOpensTheGroceryConfirmationOnlyWithItsQuota) {
    auto* tab = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), tab->Strip().Card(0), "info")));
    w.frame();
    // The information button passes on the scene and data id of the good's row in the probability
    // list.
    EXPECT_EQ(calls, Lines{"ShowRandomProbInfoPanel(shop_guild, 1)"});
    // 15 is the guild coin dialog and 11 the guild shop type. Cell 3 has a use left and cell 4 has
    // an enabled button, yet both open nothing: the press handler makes its own check of price
    // type and quota.
    const struct {
        size_t cell;
        Lines opened;
    } cases[] = {
        {0, {"ShowConfirmAction(15, 100, 11, 1, Guild1)"}},
        {2, {"ShowConfirmAction(15, 50, 11, 3, Guild3)"}},
        {3, {}},  // priced in gold
        {4, {}},  // no quota record
    };
    for (const auto& c : cases) {
        calls.clear();
        tab->buyTouched(c.cell);
        EXPECT_EQ(calls, c.opened) << c.cell;
    }

}

TEST_F(Goods, TheGuildCountdownShowsTheWeeklyResetOnceASecondAtMost) {
    PacketBuilder times(GameMessage::ContentsResetTimeNotify);
    const int32_t now = int32_t(CurrentServerTime());
    times.i32(0);
    // 90,061 s are 86,400 + 3,600 + 60 + 1, hence "1d 01:01:01". The other countdowns end now, so
    // a label following the wrong one would not show a day.
    for (int i = 0; i < World::kResetCountdowns; ++i) times.i32(i == World::RESET_WEEKLY ? now + 90061 : now);
    PacketBase p = times.packet();
    World::GetInstance()->ProcessPacket(&p);
    auto* tab = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->CountdownLabel(), nullptr);
    const std::string first = tab->CountdownLabel()->text();
    // A second may pass between reading the clock and filling the label, so both texts are
    // accepted.
    EXPECT_TRUE(first == "1d 01:01:01" || first == "1d 01:01:00") << first;
    // The label follows the world's countdown once a second of frame time
    // has gathered: a long frame leaves no fraction behind.
    tab->UpdateUi(5.0f);
    PacketBuilder out(GameMessage::ContentsResetTimeNotify);
    out.i32(0);
    // Every countdown now ends in the past; the label has to stop at zero rather than show a
    // negative time.
    for (int i = 0; i < World::kResetCountdowns; ++i) out.i32(now - 5);
    PacketBase q = out.packet();
    World::GetInstance()->ProcessPacket(&q);
    // The long step before this left the gathered time at 0. This half second brings it to 0.5 and
    // writes nothing; the next reaches 1.0 and writes. Had the long step left its surplus, this
    // call would already change the text.
    tab->UpdateUi(0.5f);
    EXPECT_EQ(tab->CountdownLabel()->text(), first) << "half a second writes nothing";
    tab->UpdateUi(0.5f);
    EXPECT_EQ(tab->CountdownLabel()->text(), "00:00:00") << "run out";
}

TEST_F(Goods, AnItemListRefillsTheGuildCellsOncePerGuildCoinEntry) {
    auto* tab = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
    ASSERT_NE(tab, nullptr);
    // An entry counts when it has item type 3, data id 2050 (the guild coin the goods are priced
    // in) and a kind such as 1 or 2. Each entry of the second case misses exactly one of these:
    // the kind, the data id, the item type.
    const struct {
        std::vector<gt::Change> changes;
        int refills;
    } cases[] = {
        {{{1, 3, 2050}, {2, 3, 2050}}, 2},
        {{{0, 3, 2050}, {1, 3, 1100}, {1, 5, 2050}}, 0},
    };
    for (const auto& c : cases) {
        const int before = tab->Refills();
        feed(gt::itemList(c.changes).packet());
        EXPECT_EQ(tab->Refills() - before, c.refills);
    }
}

// Tests the text function alone, so no world or fixture is needed. Gold and rubies go into %s as
// grouped text, while energy and grocery amounts go into %lld ungrouped, where 5,000,000,000
// checks that they are not cut to 32 bits. A random box fills in just the uses left. An unfitting
// %s stays as it is, since handing printf a number for it would be undefined.
TEST(IapGuildDescription, TheFirstRewardFillsTheText) {
    const struct {
        const char* text;
        int32_t rewardType;
        int64_t value;
        const char* want;
    } cases[] = {
        {"%s gold", REWARD_ATTACHMENT_GOLD, 10, "70 gold"},  // 10 x (10 x 0.7f) in single precision
        {"%s gold", REWARD_ATTACHMENT_GOLD, 300, "2,100 gold"},
        {"%s rubies", REWARD_ATTACHMENT_DIAMOND, 1234567, "1,234,567 rubies"},
        {"%lld energy, %d left", REWARD_ATTACHMENT_ENERGY, 20, "20 energy, 4 left"},
        {"%lld x, %d left", REWARD_ATTACHMENT_GROCERY, 5000000000, "5000000000 x, 4 left"},
        {"%d boxes left", REWARD_ATTACHMENT_RANDOM_BOX, 1, "4 boxes left"},
        {"Costume %d", REWARD_ATTACHMENT_COSTUME, 7, "Costume %d"},  // not filled
        {"%s left", REWARD_ATTACHMENT_RANDOM_BOX, 1, "%s left"},  // a placeholder with no fitting value stays
    };
    // The last three arguments are the player's level, the gold weight and the uses left, the same
    // for every case.
    for (const auto& c : cases)
        EXPECT_EQ(IapGuildDescription(c.text, c.rewardType, c.value, 10, 0.7f, 4), c.want) << c.text << " " << c.value;
}

TEST_F(Goods, CardsTakeTheLookOfTheLanguage) {
    // The guild description has its own size: Japanese takes 21 there against 22 on a booster
    // card, and Chinese 20 against 19.
    const struct {
        int32_t language;
        float nameSize, descSize;
        bool darkDesc;
        float descY, appliedY, priceX, priceY;
        float guildDescSize;
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, 26, 20, false, 0.32f, 0.19f, 0.56f, 0.51f, 20},
        {TEXT_LANGUAGE_JAPANESE, 22, 22, true, 0.34f, 0.175f, 0.56f, 0.5f, 21},
        {TEXT_LANGUAGE_THAI, 26, 19, true, 0.32f, 0.19f, 0.56f, 0.51f, 19},
        {TEXT_LANGUAGE_CHINESE, 26, 19, false, 0.33f, 0.177f, 0.58f, 0.52f, 20},
    };
    // Gives a position as a share of the parent's size, so the node needs a parent whose size is
    // not zero.
    auto at = [](const eng::Node* n) {
        const eng::Size s = n->parent()->contentSize();
        return eng::Vec2(n->position().x / s.width, n->position().y / s.height);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language);
        language.Set(int8_t(c.language));
        auto* tab = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
        ASSERT_NE(tab, nullptr);
        const eng::Node* card = tab->Strip().Card(0);
        const auto* desc = FindNamed<eng::Label>(card, "desc");
        ASSERT_NE(desc, nullptr);
        EXPECT_FLOAT_EQ(FindNamed<eng::Label>(card, "name")->fontSize(), c.nameSize);
        EXPECT_FLOAT_EQ(desc->fontSize(), c.descSize);
        // Looks at the red part alone: 0 means the dark text colour.
        EXPECT_EQ(desc->textColor().r == 0, c.darkDesc);
        EXPECT_NEAR(at(desc).y, c.descY, 1e-4);
        EXPECT_NEAR(at(FindNamed(card, "applied")).y, c.appliedY, 1e-4);
        EXPECT_NEAR(at(FindNamed(card, "price")).x, c.priceX, 1e-4);
        EXPECT_NEAR(at(FindNamed(card, "price")).y, c.priceY, 1e-4);
        // This closes the frame the booster card belongs to, so `card` and `desc` are not used
        // from here on.
        auto* guild = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
        ASSERT_NE(guild, nullptr);
        EXPECT_FLOAT_EQ(FindNamed<eng::Label>(guild->Strip().Card(0), "desc")->fontSize(), c.guildDescSize);
        const eng::Node* timer = FindNamed(guild, "leftTime");
        ASSERT_NE(timer, nullptr);
        // Japanese gets a wider countdown box than the other languages.
        EXPECT_FLOAT_EQ(timer->contentSize().width, c.language == TEXT_LANGUAGE_JAPANESE ? 225 : 168);
    }
}

// --- the requests of confirmed dialogs ---

TEST_F(Goods, ConfirmedDialogsSend138WithShopTypeDataIdAndCountZero) {
    using rowkit::h16;
    using rowkit::h32;
    using rowkit::h8;
    premium(2);
    // Two uses consumed and premium level 2 make the dialogs' prices differ from the table's: 270
    // rubies, and 900 x 4 = 3,600 gold. The requests below carry no price at all.
    quotas(2, 3);
    auto* booster = open<IapShopBoosterPanel>(T::TAB_BOOSTER);
    ASSERT_NE(booster, nullptr);
    // The body is the shop type in one byte, the data id in two and a count of zero in four.
    EXPECT_EQ(confirmedRequests(booster->Strip().Card(0)), Lines{"138 " + h8(8) + h16(1) + h32(0)}) << "rubies";
    w.frame();
    EXPECT_EQ(confirmedRequests(booster->Strip().Card(1)), Lines{"138 " + h8(8) + h16(2) + h32(0)}) << "gold";
    auto* guild = open<IapGuildPanel>(T::TAB_GUILD_SHOP);
    ASSERT_NE(guild, nullptr);
    // Cell 2 is guild good 3, which is priced in guild coins and has uses left, so its dialog
    // opens.
    EXPECT_EQ(confirmedRequests(guild->Strip().Card(2)), Lines{"138 " + h8(11) + h16(3) + h32(0)}) << "guild coins";
}

}  // namespace iap_goods_tabs_test
