// The two event shops over the event fixture rows (EventShopTables.h): the
// cards they fill and those a product without its package leaves as they
// were, a reward without its row, prices by language and store, remaining
// purchases and the bought-up state, the reward images on the goods box,
// which messages refill them, and the back buttons that free the panel and
// give the lobby its currency bar back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelTexts.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/EventShop3GoodsPanel.h"
#include "Classes/ShopCatalogue/EventShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/support/LabelStyle.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace event_shop_test {

namespace est = event_shop_tables;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using Lines = std::vector<std::string>;

std::string label(const eng::Node* card, const std::string& name) {
    const auto* l = FindNamed<eng::Label>(card, name);
    return l ? l->text() : "<none>";
}
// A node that is not found counts as not shown, so EXPECT_FALSE(shown(...)) holds for a hidden
// node and for an absent one alike.
bool shown(const eng::Node* card, const std::string& name) {
    const eng::Node* n = FindNamed(card, name);
    return n && n->isVisible();
}
std::string frameOf(const eng::Node* card, const std::string& name) {
    const auto* s = FindNamed<eng::Sprite>(card, name);
    return s ? s->frameName() : "<none>";
}

// An ItemListNotify of entries (change kind, item type, data id, count).
struct Entry {
    // Kinds 1, 2 and 3 make the shops refill and kind 0 does not; type 2 is a package counter and
    // type 3 a consumable in the cases below.
    int8_t kind, type;
    int16_t dataId;
    int32_t count;
};
// With the default count of -1 the header carries the real number of entries. A count of 0 or more
// is written as given, so a packet can announce more entries than it holds, as itemList({one
// entry}, 3) does.
PacketBuilder itemList(const std::vector<Entry>& entries, int16_t count = -1) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(count >= 0 ? count : int16_t(entries.size()));
    // The order of these writes is the packet's layout. The 64-bit value is made from the data id,
    // 97801 for product 801, so two entries with the same data id carry the same one.
    for (const Entry& e : entries)
        b.i8(e.kind).i64(97000 + e.dataId).i8(e.type).i16(e.dataId).i32(e.count).i32(0).i32(e.count);
    return b;
}

// The members are built in this order and destroyed in reverse: the world stands before the
// language helper and the panel manager pointer are set up, and outlives both.
struct EventShops : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    eng::test::TextLanguage language;
    PanelManager* pm = PanelManager::GetInstance();
    // The tables and counters must be in place before a shop opens, because opening fills its
    // cards from them. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        // Rewrites the product and package tables for each test, which undoes what onlyProducts or
        // an added product left in them.
        est::load();
        est::holdCounters();
        TextManager* tm = TextManager::GetInstance();
        // Texts with known wording, so the expected strings can be written out: a product with 4
        // purchases remaining reads "4 left".
        tm->Add({"INAPP_PACKAGE_DESC_REPEAT", "%d left"});
        tm->Add({"ITEM_PURCHASE_COMPLETED", "Sold"});
    }
    // The market type lives in a singleton and outlasts the test. The price test ends on the iOS
    // store; left so, the next test would list 805 instead of 801.
    void TearDown() override {
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    // Opens the shop, runs one frame and reads the panel back from its slot. The result is null
    // when the slot is empty or holds another type, so callers assert on it before use.
    EventShopPanel* four() {
        ShowEventShopPanel();
        w.frame();
        return dynamic_cast<EventShopPanel*>(pm->GetPanel(PanelType::EventShopPanel));
    }
    // Uses a slot of its own, so a test can hold this shop and the four-card one at the same time
    // and send one message to both.
    EventShop3GoodsPanel* three() {
        ShowEventShop3GoodsPanel();
        w.frame();
        return dynamic_cast<EventShop3GoodsPanel*>(pm->GetPanel(PanelType::EventShop3GoodsPanel));
    }
    // The world takes the packet first so that the inventory already has the new counter when the
    // panels refill and work out the remaining purchases. In the other order the cards would show
    // the old count.
    void deliver(const PacketBuilder& b) {
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
        pm->ProcessPacket(&p);
    }
};

TEST_F(EventShops, CardsShowTheStoresEventProductsInTableOrderAndARewardWithoutItsRowKeepsItsLine) {
    // Log lines add up over the run, so the count is taken before the shop opens and the check
    // below is for the difference.
    const int noGrocery = logCount("ERROR,invalid reward data, rewardType:7, dataId:31000");
    EventShopPanel* shop = four();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_TRUE(shop->isSwallowingTouches());
    // 805 to 807 are of another store, tab or switched off; 809 and 810 are
    // past the four cards.
    Lines titles;
    // The expected order is the table's: after 804 the next product that qualifies is 808, which
    // takes the fourth card.
    for (size_t i = 0; i < 4; ++i) titles.push_back(label(shop->Card(i), "title"));
    EXPECT_EQ(titles, (Lines{"Package 801", "Package 803", "Package 804", "Package 808"}));
    // 803's grocery has no row: its line stays in its place with the empty
    // name's text, logged.
    const eng::Node* card = shop->Card(1);
    EXPECT_EQ(label(card, "listLabel0"), "Rubies x50");
    EXPECT_EQ(label(card, "listLabel1"), TextFor("") + " x1");
    EXPECT_TRUE(shown(card, "listIcon1"));
    EXPECT_TRUE(shown(card, "reward1"));
    EXPECT_EQ(label(card, "listLabel2"), "");
    // Checked before the second shop opens, so the one new line comes from the four-card shop
    // alone.
    EXPECT_EQ(logCount("ERROR,invalid reward data, rewardType:7, dataId:31000"), noGrocery + 1);

    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(goods, nullptr);
    titles.clear();
    // The same list from its start, cut after three cards, so 808 does not appear here.
    for (size_t i = 0; i < 3; ++i) titles.push_back(label(goods->Card(i), "title"));
    EXPECT_EQ(titles, (Lines{"Package 801", "Package 803", "Package 804"}));
}

// Products in this table order, in place of the fixture's list.
void onlyProducts(std::initializer_list<int16_t> ids) {
    // Empties the product table but leaves the package rows alone. 802 still has no package row,
    // since addProduct returns before writing one for it. Open shops do not change by this call:
    // they need a message or updateList. An empty list leaves the table bare for a test's own
    // product.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_IAP);
    for (int16_t id : ids) est::addProduct(est::product(id));
}

TEST_F(EventShops, AProductWithoutItsPackageEndsTheFirstFillAndTheCardsAfterItKeepTheirInitContent) {
    // Must come before the shops open, so that their very first fill meets 802 at the second card,
    // while the later cards still hold what they were built with.
    onlyProducts({801, 802, 804});
    const int stops = logCount("ERROR,invalid package, dataId:802");
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(logCount("ERROR,invalid package, dataId:802"), stops + 2) << "once for each shop";
    EXPECT_EQ(label(shop->Card(0), "title"), "Package 801");
    EXPECT_EQ(label(goods->Card(0), "title"), "Package 801");
    // The title that cards carry from their construction; seeing it proves that no product was
    // written to the card.
    const std::string initTitle = TextFor("INAPP_PACKAGE_14");
    // 804 does not move up: the cards after 802 stay as built, and shown.
    for (size_t i = 1; i < EventShopPanel::kCards; ++i) {
        SCOPED_TRACE(i);
        const eng::Node* card = shop->Card(i);
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(label(card, "title"), initTitle);
        for (int j = 0; j < EventShopPanel::kRewards; ++j) {
            EXPECT_TRUE(shown(card, "listIcon" + std::to_string(j)));
            EXPECT_EQ(frameOf(card, "listIcon" + std::to_string(j)), "ingame_ruby.png");
            EXPECT_EQ(label(card, "listLabel" + std::to_string(j)),
                      TextFor("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE"));
        }
        // Part of the built content and not a count for 804, which is at its limit and would show
        // as bought up.
        EXPECT_EQ(label(card, "repeat"), "1 left");
        EXPECT_EQ(label(card, "price"), "");
        EXPECT_EQ(frameOf(card, "sign"), "packagestore_sign_dollar.png") << "the language's sign from the build";
    }
    // This shop builds its cards with other content: a stamp icon and the plain text "(5/5)",
    // where a filled card would read like "4 left" or "Sold".
    for (size_t i = 1; i < EventShop3GoodsPanel::kCards; ++i) {
        SCOPED_TRACE(i);
        const eng::Node* card = goods->Card(i);
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(label(card, "title"), initTitle);
        EXPECT_EQ(frameOf(card, "icon"), "icon_bmstamp.png");
        EXPECT_EQ(label(card, "amount"), "");
        EXPECT_EQ(label(card, "price"), "");
        EXPECT_EQ(label(card, "limit"), "(5/5)");
        EXPECT_EQ(frameOf(card, "sign"), "packagestore_sign_dollar.png");
    }
}

TEST_F(EventShops, AProductWithoutItsPackageEndsARefillAndTheCardsAfterItKeepWhatTheyShowed) {
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    // Changed after both shops have filled with 801, 803, 804 (and 808). At the next refill 809
    // goes to the first card and 802 stops the rest.
    onlyProducts({809, 802, 804});
    const int stops = logCount("ERROR,invalid package, dataId:802");
    // The counter repeats the value already held for 801, so the message serves just to set off
    // one refill in each shop.
    deliver(itemList({{2, 2, 801, 1}}));
    EXPECT_EQ(logCount("ERROR,invalid package, dataId:802"), stops + 2);
    EXPECT_EQ(label(shop->Card(0), "title"), "Package 809");
    EXPECT_EQ(label(shop->Card(0), "listLabel0"), "Gold x10");
    EXPECT_EQ(label(goods->Card(0), "title"), "Package 809");
    // What cards 1 to 3 showed before the refill; card i is compared with kept[i - 1].
    const Lines kept = {"Package 803", "Package 804", "Package 808"};
    for (size_t i = 1; i < EventShopPanel::kCards; ++i) {
        EXPECT_TRUE(shop->Card(i)->isVisible()) << i;
        EXPECT_EQ(label(shop->Card(i), "title"), kept[i - 1]) << i;
    }
    EXPECT_EQ(label(shop->Card(1), "listLabel0"), "Rubies x50") << "803's lines, not 804's";
    for (size_t i = 1; i < EventShop3GoodsPanel::kCards; ++i) {
        EXPECT_TRUE(goods->Card(i)->isVisible()) << i;
        EXPECT_EQ(label(goods->Card(i), "title"), kept[i - 1]) << i;
    }
    // 803's first reward is 50 rubies; had 804 moved into this card, it would read "+600SP".
    EXPECT_EQ(label(goods->Card(1), "amount"), "x50");
}

TEST_F(EventShops, EachCardListsItsRewardsAndHowOftenItMayStillBeBought) {
    EventShopPanel* shop = four();
    ASSERT_NE(shop, nullptr);
    // The remaining count is the limit less the counter held: 801 has 5 - 1 = 4, 803 has no
    // counter and keeps 5, 804 has 2 - 2 = 0 and is bought up, 808 has 1. Each row names six lines
    // because unused ones must be empty.
    const struct {
        Lines lines;
        std::string repeat;
        bool boughtUp;
    } cards[] = {
        {{"Rubies x300", "Grocery 1100 x10", "Box 60 x1", "Gold x1,234,567", "", ""}, "4 left", false},
        {{"Rubies x50", TextFor("") + " x1", "", "", "", ""}, "5 left", false},
        {{"Grocery 75 x3", "Rubies x100", "Gold x5,000", "Grocery 1100 x2", "Box 60 x1", "Box 61 x1"}, "", true},
        {{"", "", "", "", "", ""}, "1 left", false},
    };
    for (size_t i = 0; i < std::size(cards); ++i) {
        SCOPED_TRACE(i);
        const eng::Node* card = shop->Card(i);
        Lines lines;
        int icons = 0, images = 0;
        // Walks every reward place, not just the filled ones, so an icon or image left visible on
        // an unused line changes the totals.
        for (int j = 0; j < EventShopPanel::kRewards; ++j) {
            lines.push_back(label(card, "listLabel" + std::to_string(j)));
            icons += shown(card, "listIcon" + std::to_string(j));
            images += shown(card, "reward" + std::to_string(j));
        }
        EXPECT_EQ(lines, cards[i].lines);
        // Works out the expected number from the lines: 4, 2, 6 and 0. 803's nameless reward
        // counts, because its line still holds " x1".
        int listed = 0;
        for (const std::string& l : cards[i].lines) listed += !l.empty();
        EXPECT_EQ(icons, listed) << "an icon per listed reward";
        EXPECT_EQ(images, listed) << "an image per listed reward";
        EXPECT_EQ(label(card, "price"), "4.99");
        EXPECT_EQ(frameOf(card, "sign"), "packagestore_sign_dollar.png");
        EXPECT_EQ(shown(card, "purchased"), cards[i].boughtUp);
        EXPECT_EQ(shown(card, "repeatBox"), !cards[i].boughtUp);
        EXPECT_EQ(FindNamed<eng::ui::Button>(card, "plate")->isEnabled(), !cards[i].boughtUp);
        // A bought-up card hides the box with this text, so 804's empty string in the table is not
        // compared.
        if (!cards[i].boughtUp) {
            EXPECT_EQ(label(card, "repeat"), cards[i].repeat);
        }
    }
}

TEST_F(EventShops, RewardImagesTakeTheirPlacesOnTheGoodsBoxAndListIconsTheirScales) {
    EventShopPanel* shop = four();
    ASSERT_NE(shop, nullptr);
    // Compares without tolerance, so the panel has to arrive at exactly the values FractionOf
    // gives for the goods box. A missing image counts as misplaced.
    auto placed = [](const eng::Node* card, int i, float fx, float fy) {
        const eng::Node* box = FindNamed(card, "goodsBox");
        const eng::Node* image = FindNamed(card, "reward" + std::to_string(i));
        const eng::Vec2 want = FractionOf(box, fx, fy);
        return image && image->position().x == want.x && image->position().y == want.y;
    };
    // Four rewards: two rows of two; six: two rows of three.
    const eng::Node* four = shop->Card(0);
    // Places fill row by row, so image 2 begins the second row here, at (0.35, 0.35).
    const float fourAt[4][2] = {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.65f, 0.35f}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(placed(four, i, fourAt[i][0], fourAt[i][1])) << "four, " << i;
    const eng::Node* six = shop->Card(2);
    // Three columns to a row: image 2 now closes the first row at (0.65, 0.65) and image 3 begins
    // the second. The same index therefore lands elsewhere depending on how many rewards there
    // are.
    const float sixAt[6][2] = {{0.35f, 0.65f}, {0.5f, 0.65f}, {0.65f, 0.65f},
                               {0.35f, 0.35f}, {0.5f, 0.35f}, {0.65f, 0.35f}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(placed(six, i, sixAt[i][0], sixAt[i][1])) << "six, " << i;

    // The list icon: the reward's icon scale x 0.46; the random box's image 0.6.
    const struct {
        // The reward's place in 801, which picks both its list icon and its image on the goods
        // box.
        int index;
        const char* frame;
        // The list scales come to 0.437 for rubies, 0.322 for the grocery, 0.1702 for the box and
        // 0.46 for gold. The image scale is separate and differs from 1 just for the box.
        float listScale, imageScale;
    } rewards[] = {
        {0, "ingame_ruby.png", 0.95f * 0.46f, 1.0f},
        {1, "grocery_1100.png", 0.7f * 0.46f, 1.0f},
        {2, "box_60.png", 0.37f * 0.46f, 0.6f},
        {3, "ingame_gold.png", 0.46f, 1.0f},  // gold keeps the scale it was given
    };
    for (const auto& r : rewards) {
        const std::string j = std::to_string(r.index);
        EXPECT_EQ(frameOf(four, "listIcon" + j), r.frame);
        EXPECT_EQ(frameOf(four, "reward" + j), r.frame);
        EXPECT_FLOAT_EQ(FindNamed(four, "listIcon" + j)->scaleX(), r.listScale) << r.frame;
        EXPECT_FLOAT_EQ(FindNamed(four, "reward" + j)->scaleX(), r.imageScale) << r.frame;
    }
}

// A picture no sheet has, logged: the sprite keeps what it showed, the
// built picture at the first fill (803's icon), the last product's with its
// scale at a later one.
TEST_F(EventShops, APictureNoSheetHasLeavesTheSpriteAsItShowed) {
    // Taken before either shop opens, since the first fill is what logs the line.
    const int missing = logCount("ERROR,shop picture missing, name:icon_pkg_803.png");
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    // Both shops show 803, yet one line is added: the three-goods shop is the one that shows the
    // product's own icon.
    EXPECT_EQ(logCount("ERROR,shop picture missing, name:icon_pkg_803.png"), missing + 1);
    EXPECT_EQ(frameOf(goods->Card(1), "icon"), "icon_bmstamp.png");

    // load() does not clear the grocery table, so a row added here stays for later tests; the
    // check keeps it from being added twice. Its picture is not among pictures().
    if (!GetGroceryData(*GameData::GetInstance()->GetCommonData(), 1200))
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", "1200"}, {"icon_img", "grocery_1200.png"}});
    // Everything but the id keeps its default: an event product of the Android store, switched on,
    // with a package row and a limit of 5.
    est::Product unshipped{831};
    unshipped.rewards = {{"REWARD_ATTACHMENT_GROCERY", 1200, 2}};
    onlyProducts({});
    est::addProduct(unshipped);
    const int lines = logCount("ERROR,shop picture missing, name:grocery_1200.png");
    // Refills directly, without a message, so the counters stay as they were.
    shop->updateList();
    goods->updateList();
    EXPECT_EQ(logCount("ERROR,shop picture missing, name:grocery_1200.png"), lines + 2) << "the icon and the image";
    EXPECT_EQ(label(goods->Card(0), "title"), "Package 831");
    // icon_pkg_831.png is in no sheet either, so the icon of 801, shown here before, remains.
    EXPECT_EQ(frameOf(goods->Card(0), "icon"), "icon_pkg_801.png");
    const eng::Node* card = shop->Card(0);
    EXPECT_EQ(label(card, "title"), "Package 831");
    EXPECT_EQ(frameOf(card, "listIcon0"), "ingame_ruby.png");
    // Picture and scale stay together: this is the rubies' 0.437, where a grocery would have 0.7 x
    // 0.46 = 0.322.
    EXPECT_FLOAT_EQ(FindNamed(card, "listIcon0")->scaleX(), 0.95f * 0.46f);
    EXPECT_EQ(frameOf(card, "reward0"), "ingame_ruby.png");
    EXPECT_TRUE(shown(card, "reward0"));
    EXPECT_FALSE(shown(card, "listIcon1")) << "801's second line is gone";
    EXPECT_FALSE(shown(card, "reward1"));
}

TEST_F(EventShops, PricesFollowTheLanguageAndTheStore) {
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    const struct {
        // The prices come from the row addProduct writes: Korean takes price 5500 with a thousands
        // separator, Japanese on Android takes price_jp 600, and the other cases take base_price
        // 4.99 with the dollar sign.
        int32_t language, market;
        const char* title;  // the first card's product
        const char* price;
        const char* sign;
    } cases[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "Package 801", "5,500", "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "Package 801", "600", "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "Package 801", "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_THAI, MARKET_ANDROID, "Package 801", "4.99", "packagestore_sign_dollar.png"},
        // The other store lists its own product; the yen price is Android's.
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "Package 805", "4.99", "packagestore_sign_dollar.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.market));
        // Language and market are set before updateList, because the cards pick product, price and
        // sign while they refill.
        language.Set(int8_t(c.language));
        ExternalManager::GetInstance()->SetMarketType(c.market);
        shop->updateList();
        goods->updateList();
        for (const eng::Node* card : {static_cast<const eng::Node*>(shop->Card(0)),
                                      static_cast<const eng::Node*>(goods->Card(0))}) {
            EXPECT_EQ(label(card, "title"), c.title);
            EXPECT_EQ(label(card, "price"), c.price);
            EXPECT_EQ(frameOf(card, "sign"), c.sign);
        }
    }
}

TEST_F(EventShops, PurchaseAnswersAndItemChangesOfTheirTypesRefill) {
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    const struct {
        const char* what;
        PacketBuilder packet;
        // How many refills the packet causes in each shop. Both refill once per package counter
        // entry, so two counters give 2. Only the three-goods shop also counts consumables, hence
        // 1 against 2 for a counter with a consumable. A packet that announces more entries than
        // it holds causes none, not even for its complete entry.
        int four, three;
    } cases[] = {
        {"a purchase answer", PacketBuilder(GameMessage::BuyShopItemRes), 1, 1},
        {"a package counter added", itemList({{1, 2, 801, 1}}), 1, 1},
        {"two package counters", itemList({{2, 2, 801, 1}, {3, 2, 809, 0}}), 2, 2},
        {"a counter and a consumable", itemList({{2, 2, 801, 1}, {1, 3, 1100, 4}}), 1, 2},
        {"a consumable changed", itemList({{2, 3, 1100, 4}}), 0, 1},
        {"a premium item", itemList({{1, 1, 4000, 1}}), 0, 0},
        {"a counter with change kind 0", itemList({{0, 2, 801, 1}}), 0, 0},
        {"a count past its entries", itemList({{1, 2, 801, 1}}, 3), 0, 0},
        {"a money update", PacketBuilder(GameMessage::UpdateMoneyNotify), 0, 0},
        {"a quota list", PacketBuilder(GameMessage::ContentQuotaNotify), 0, 0},
    };
    for (const auto& c : cases) {
        // Refills() keeps counting over all the cases, so each one is measured from its own start.
        const int before4 = shop->Refills(), before3 = goods->Refills();
        PacketBase p = c.packet.packet();
        // Goes to the panels alone and not through deliver, so the inventory stays the same from
        // case to case.
        pm->ProcessPacket(&p);
        EXPECT_EQ(shop->Refills() - before4, c.four) << c.what;
        EXPECT_EQ(goods->Refills() - before3, c.three) << c.what;
    }
}

TEST_F(EventShops, ACounterThatReachesTheLimitBuysTheCardUpAndARefillNeverReopensIt) {
    EventShopPanel* shop = four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(goods, nullptr);
    // A counter of 3 against 801's limit of 5 leaves 2, and both shops word it the same way.
    deliver(itemList({{2, 2, 801, 3}}));
    EXPECT_EQ(label(shop->Card(0), "repeat"), "2 left");
    EXPECT_EQ(label(goods->Card(0), "limit"), "2 left");
    deliver(itemList({{2, 2, 801, 5}}));
    for (const eng::Node* card : {static_cast<const eng::Node*>(shop->Card(0)),
                                  static_cast<const eng::Node*>(goods->Card(0))}) {
        EXPECT_TRUE(shown(card, "purchased"));
        EXPECT_FALSE(FindNamed<eng::ui::Button>(card, "plate")->isEnabled());
    }
    // The shops show the bought-up state differently: the four-card one hides its count box, the
    // three-goods one writes "Sold" in the label that held the count.
    EXPECT_FALSE(shown(shop->Card(0), "repeatBox"));
    EXPECT_EQ(label(goods->Card(0), "limit"), "Sold");
    // The counter gone, the cards stay bought up.
    deliver(itemList({{3, 2, 801, 0}}));
    // With no counter held, the subtraction alone would give 5 left again; the cards do not go
    // back to that.
    EXPECT_TRUE(shown(shop->Card(0), "purchased"));
    EXPECT_TRUE(shown(goods->Card(0), "purchased"));
}

TEST_F(EventShops, ThreeGoodsCardsShowTheFirstRewardsAmount) {
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(goods, nullptr);
    const struct {
        const char* amount;
        const char* limit;
        // Only the first reward gives the amount: 300 rubies for 801, 50 for 803. 804 starts with
        // grocery 75 x3, which is shown as skill points at 200 each, so 3 x 200 = 600.
        bool boughtUp;
    } cards[] = {{"x300", "4 left", false}, {"x50", "5 left", false}, {"+600SP", "Sold", true}};
    for (size_t i = 0; i < std::size(cards); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label(goods->Card(i), "amount"), cards[i].amount);
        EXPECT_EQ(label(goods->Card(i), "limit"), cards[i].limit);
        EXPECT_EQ(shown(goods->Card(i), "purchased"), cards[i].boughtUp);
        EXPECT_EQ(label(goods->Card(i), "date"), "~  " + TextManager::GetInstance()->GetTextData("EVENT_LIMIT_DATE"));
    }
    EXPECT_EQ(frameOf(goods->Card(0), "icon"), "icon_pkg_801.png");
    // Without rewards: x0; skill points past the 64-bit range: the largest.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_IAP);
    // 808 is put first so that a product with an empty reward list fills card 0.
    est::addProduct(est::product(808));
    est::Product huge{830};
    // The value itself still fits in 64 bits; it is the multiplication by 200 that goes past the
    // range, and the card then shows 9223372036854775807 instead of a wrapped number.
    huge.rewards = {{"REWARD_ATTACHMENT_GROCERY", 75, 9000000000000000000}};
    est::addProduct(huge);
    goods->updateList();
    ASSERT_EQ(label(goods->Card(1), "title"), "Package 830");
    EXPECT_EQ(label(goods->Card(0), "amount"), "x0");
    EXPECT_EQ(label(goods->Card(1), "amount"), "+9223372036854775807SP");
    // With two products the third card keeps what it showed.
    EXPECT_TRUE(goods->Card(2)->isVisible());
    EXPECT_EQ(label(goods->Card(2), "title"), "Package 804");
}

// The titles, the four-card shop's title shadow and its description, by
// the fields of their dump lines.
TEST_F(EventShops, TitlesAndTheDescriptionAreDrawnBoldItalicAndOutlinedAsEachShopAsks) {
    // The local variable hides the fixture's method of the same name, so the call needs this->.
    EventShopPanel* four = this->four();
    EventShop3GoodsPanel* goods = three();
    ASSERT_NE(four, nullptr);
    ASSERT_NE(goods, nullptr);
    // The cards have titles of their own.
    auto shopTitle = [](const EventPackageShop* shop, size_t cards) {
        return dynamic_cast<eng::Label*>(eng::test::FindNamedWhere(shop, "title", [&](const eng::Node* n) {
            for (size_t i = 0; i < cards; ++i)
                if (const eng::Node* card = shop->Card(i); card && card->isAncestorOf(n)) return false;
            return true;
        }));
    };
    // The whole style text is compared, so an extra field fails as well: the shadow must have no
    // outline, and the description must be italic without bold.
    const struct {
        const char* what;
        const eng::Label* label;
        const char* style;
    } lines[] = {
        {"title shadow", four->Named<eng::Label>("titleShadow"), "fs=65 bold italic"},
        {"title", shopTitle(four, EventShopPanel::kCards), "fs=65 outline=255,255,255,255/4 bold italic"},
        {"description", four->Named<eng::Label>("desc"), "fs=30 italic"},
        {"three-goods title", shopTitle(goods, EventShop3GoodsPanel::kCards), "fs=45 outline=0,0,0,255/2 bold"},
    };
    for (const auto& c : lines) EXPECT_EQ(eng::test::TextStyleOf(c.label), c.style) << c.what;
}

// Each back button: the panel leaves its slot at once and is freed at the
// frame's end; with no paid shop the lobby's bar comes back, with one the
// bar is left alone.
TEST_F(EventShops, TheBackButtonsFreeTheirPanelAndGiveTheBarBackOnlyWithoutThePaidShop) {
    WorldScene* scene = w.scene();
    ASSERT_NE(scene, nullptr);
    // A currency frame that does not exist counts as not shown.
    auto frameShown = [&](int32_t kind) {
        eng::Node* f = scene->currencyFrame(kind);
        return f && f->isVisible();
    };
    const struct {
        PanelType slot;
        bool paidShop;
    } cases[] = {
        {PanelType::EventShopPanel, false},
        {PanelType::EventShop3GoodsPanel, false},
        {PanelType::EventShopPanel, true},
        {PanelType::EventShop3GoodsPanel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.slot)) + (c.paidShop ? " over the paid shop" : ""));
        // The paid shop opens before the z-order is read, so the value compared after the tap
        // already includes it and measures the event shop's step alone.
        if (c.paidShop) InitIapShopPanel();
        const int32_t z = pm->GetZOrder();
        if (c.slot == PanelType::EventShopPanel) ShowEventShopPanel();
        else ShowEventShop3GoodsPanel();
        w.frame();
        PanelBase* panel = pm->GetPanel(c.slot);
        ASSERT_NE(panel, nullptr);
        // This bar has the guild coin and the lobby's has not, so whether the coin is still
        // visible after the tap tells if the bar was replaced.
        SetWorldCurrencyFrameIapShop();  // a bar the back button may put back
        ASSERT_TRUE(frameShown(CURRENCY_FRAME_GUILD_COIN));
        // Seeing one live object here shows that the count does track this class, which gives the
        // 0 after closing its meaning.
        const int live = w.h().liveObjects()[c.slot == PanelType::EventShopPanel ? "EventShopPanel"
                                                                                  : "EventShop3GoodsPanel"];
        ASSERT_EQ(live, 1);
        ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), panel, "back")));
        // Checked before the next frame runs, to tell leaving the slot apart from being freed.
        EXPECT_EQ(pm->GetPanel(c.slot), nullptr) << "out of its slot at once";
        EXPECT_EQ(pm->GetZOrder(), z) << "its z-order step given back";
        EXPECT_EQ(frameShown(CURRENCY_FRAME_GUILD_COIN), c.paidShop) << "the lobby bar has no guild coin";
        // Gold is shown in either outcome, so the coin's absence above means another bar and not
        // no bar.
        EXPECT_TRUE(frameShown(CURRENCY_FRAME_GOLD));
        w.frame();
        const int after = w.h().liveObjects()[c.slot == PanelType::EventShopPanel ? "EventShopPanel"
                                                                                   : "EventShop3GoodsPanel"];
        EXPECT_EQ(after, 0) << "freed at the frame's end";
        // Closes the paid shop so that the next case starts without one and opens its own.
        if (c.paidShop) pm->HidePanel(PanelType::IapShopPanel);
        w.frame();
    }
}

}  // namespace event_shop_test
