// The paid shop's consumables and free-goods tabs in the frame on the world
// scene of a logged-in player, over the rows of IapTabTables.h: each cell's
// good and price by quota, cooldown and rule values (the gold by level in
// single precision, the doubled price in double precision, both saturating),
// what a press leads to (a dialog, a toast, an ad, a reward request or
// nothing), the 138 a confirmed dialog sends, the answers that refill the
// cells, and fills that meet rows they cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/IapMoneyPanel.h"
#include "Classes/ShopCatalogue/IapProductPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/app/NativeCallbacks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/ShopCatalogue/IapTabTables.h"
#include "tests/game/ShopCatalogue/ShopStrip.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/RowKit.h"

namespace iap_tabs_test {

namespace itt = iap_tab_tables;
using eng::test::logCount;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

// The consumables cells in strip order, and the free-goods cells.
enum { kEnergyGold, kGroceryRuby, kEnergyRuby, kGroceryItem, kProduct, kGold, kProductCells };
// The order carries meaning beyond the index: the press test takes a cell's ad kind as cell + 1,
// so gold is kind 1, diamonds 2 and the box 3.
enum { kGoldAd, kDiamondAd, kBoxAd, kFreeCells };

// Expected texts come from the same text table the cells read, so the comparisons hold whichever
// language is loaded.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }
std::string currency(int64_t v) { return Util::numberToCurrency(v); }
// The text a saturated price or reward shows. It is built during static initialisation, before any
// fixture exists, so numberToCurrency must work without one.
const std::string kMax = currency(std::numeric_limits<int64_t>::max());

// Gold by level reads the content level, here 31; the level shown as "Lv."
// is set apart from it.
WorldPlayer roomyPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.userLevel = 31;
    // Differs from userLevel so that a mix-up shows: the gold row at level 40 would read about
    // 28,000 and not 21,699.
    p.heroLevel = 40;
    // Leaves room in the equipment bag, since a full bag makes the box ad refuse the press.
    p.equipmentInventorySize = 100;
    return p;
}

// One shop frame opened over the test rows, with readers for its two tabs. The tables are loaded
// first, then the case's own changes are made, then the gold event opens the frame, because the
// number of cells is settled when the frame is built. Quotas are given afterwards, so a test that
// sets one calls updateList() to see it in the cells. A test must check t.ready() before it uses
// the cell readers.
struct Tabs {
    // The before hook is for rows, language or store that must be in place when the cells are
    // built; goodsBox is the width of the goods box picture, 0 for none.
    explicit Tabs(WorldPlayer player = roomyPlayer(), std::function<void()> before = {}, float goodsBox = 305)
        : t(PanelType::IapShopPanel,
            [before, goodsBox](PanelManager& pm) {
                itt::loadTabTables(goodsBox);
                // Runs after loadTabTables so that it can add to the standard rows or clear a
                // table, and ahead of the open event so that the cells see the change.
                if (before) before();
                PacketBuilder b(ClientEvent::IapShopGoldOpenEvent);
                PacketBase p = b.packet();
                pm.ProcessPacket(&p);
            },
            std::move(player)) {
        // Installed once the frame is open, so calls made while opening it are not recorded.
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& c) { calls.push_back(c); });
    }
    // The destructor body runs before the members go. Since calls is destroyed ahead of t, an
    // opener reported while t shuts down would otherwise write into a dead vector.
    ~Tabs() { PanelManager::GetInstance()->SetOpenerObserver(nullptr); }

    eng::test::PanelTest<IapShopPanel> t;
    Lines calls;

    IapShopPanel* frame() const { return t.panel(); }
    IapProductPanel* product() const {
        // Null if the frame is gone or the tab's panel is of another type; cells() does not check
        // for it.
        return frame() ? dynamic_cast<IapProductPanel*>(frame()->TabPanel(IapShopPanel::TAB_CONSUMABLE_ITEM)) : nullptr;
    }
    IapMoneyPanel* money() const {
        return frame() ? dynamic_cast<IapMoneyPanel*>(frame()->TabPanel(IapShopPanel::TAB_FREE)) : nullptr;
    }
    const IapPanelCells& cells(bool free) const { return free ? money()->Cells() : product()->Cells(); }
    std::string label(bool free, size_t i, const char* name) const {
        const auto* l = cells(free).Part<eng::Label>(i, name);
        return l ? l->text() : "<none>";
    }
    bool shown(bool free, size_t i, const char* name) const {
        const eng::Node* n = cells(free).Part(i, name);
        return n && n->isVisible();
    }
    // A missing button reads as disabled, so a false here does not prove that the button exists.
    bool enabled(bool free, size_t i) const {
        const auto* b = cells(free).Part<eng::ui::Button>(i, "buy");
        return b && b->isEnabled();
    }
    // Reads the frame name whether or not the sprite is visible; the sold-out gold grocery relies
    // on this, as its coin is hidden but still set.
    std::string picture(bool free, size_t i, const char* name) const {
        const auto* s = cells(free).Part<eng::Sprite>(i, name);
        return s ? s->frameName() : "<none>";
    }
    // Returns the recorded calls that start with the prefix and then empties the whole record,
    // non-matching calls included, so a second query sees just what came after the first.
    Lines openers(const std::string& prefix) {
        Lines out;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        calls.clear();
        return out;
    }
    // Takes raw body bytes so that a case can send a body too short for its own count. The packet
    // goes to the panels alone, and World does not take it in.
    void feed(uint16_t type, const std::vector<uint8_t>& body) {
        PacketBase p(type, body.data(), body.size());
        PanelManager::GetInstance()->ProcessPacket(&p);
    }
};

// The messages still waiting, oldest first. Frames take messages off this queue, so a test reads
// it right after the press and before it runs a frame.
Lines toasts() {
    Lines out;
    for (const auto& m : eng::test::gc()->systemMessageQueue()) out.push_back(m.text);
    return out;
}
// Frames until the waiting system messages have shown, one after another.
void clearToasts(Tabs& s) {
    // The limit of 900 frames keeps a queue that never empties from hanging the run; leftovers
    // then show up in the caller's toast comparison.
    for (int i = 0; i < 900 && !eng::test::gc()->systemMessageQueue().empty(); ++i) s.t.frame();
}

void reveal(const IapPanelCells& cells, size_t i) { shop_strip::Reveal(cells.View(), cells.Cell(i)); }

// Stores the end of the cooldown as an absolute server time, so the time left shrinks by itself:
// 90 reads as 00:01:30 now and less later. A negative value sets an end that has already passed.
void cooldown(int8_t kind, int32_t secondsLeft) {
    const int64_t now = WorldFixture::net()->GetServerTime();
    GameManager::GetInstance()->GetStoredData()->SaveRewardAdCooltime(kind, int32_t(now + secondsLeft));
}

// --- the consumables tab ---

TEST(ConsumablesTab, OpensOnItsTabWithEachGoodAndItsPrice) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // The fill needs this quota to get past the first energy row; without it the shop rows end
    // there and the cell numbers below no longer fit.
    itt::quota(11, 1, 80);
    itt::quota(16, 2, 3);
    // The quotas were given after the frame opened, so the cells need another fill to show them.
    s.product()->updateList();
    EXPECT_EQ(s.frame()->CurrentTab(), IapShopPanel::TAB_CONSUMABLE_ITEM);
    EXPECT_TRUE(s.product()->isVisible());
    EXPECT_FALSE(s.money()->isVisible());
    // Four shop rows in table order, then the Android product, then the gold row, which comes last
    // although it precedes the others in the table. The two free rows belong to the other tab and
    // the iOS product is left out.
    ASSERT_EQ(s.cells(false).Size(), size_t(kProductCells)) << "two energy, two groceries, a product, a gold row";
    const struct {
        size_t cell;
        std::string name, price, currency, desc;
    } rows[] = {
        {kEnergyGold, "SHOP_ENERGY_1", "100", "ingame_gold.png", "SHOP_ENERGY_1_DESC"},
        {kGroceryRuby, "SHOP_GROCERY_2", "30 (3/3)", "ingame_ruby.png", "A grocery"},
        {kEnergyRuby, "SHOP_ENERGY_3", "200", "ingame_ruby.png", "SHOP_ENERGY_3_DESC"},
        {kGroceryItem, "SHOP_GROCERY_5", "20 (0/0)", "icon_coin.png", "SHOP_GROCERY_5_DESC"},
        {kProduct, "IAP_DIAMOND_11", "0.99", "packagestore_sign_dollar.png", "100 diamonds"},
        // 1000 x (31 x 0.7f) in single precision is 21,699.998; in double 21,700.
        {kGold, "SHOP_GOLD_1", "50", "ingame_ruby.png", "21,699 gold"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(s.cells(false).Cell(r.cell)->isVisible());
        EXPECT_EQ(s.label(false, r.cell, "name"), r.name);
        EXPECT_EQ(s.label(false, r.cell, "price"), r.price);
        EXPECT_EQ(s.picture(false, r.cell, "currency"), r.currency);
        EXPECT_TRUE(s.shown(false, r.cell, "currency"));
        EXPECT_EQ(s.label(false, r.cell, "desc"), r.desc);
        // Just grocery 2 has its event column set, and further down just the gold row has its
        // one-plus column set, so a mark on another cell would be one left over or misread.
        EXPECT_EQ(s.shown(false, r.cell, "eventMark"), r.cell == kGroceryRuby);
        EXPECT_EQ(s.shown(false, r.cell, "eventLabel"), r.cell == kGroceryRuby);
        EXPECT_EQ(s.shown(false, r.cell, "onePlus"), r.cell == kGold);
        EXPECT_TRUE(s.enabled(false, r.cell));
    }
}

TEST(ConsumablesTab, CellsStandSideBySideByTheGoodsBoxPictureAndWithoutIt) {
    const struct {
        float picture;  // 0: not in any sheet
        float first;    // the first cell's centre
        float inner;    // the strip's inner width for six cells
    } cases[] = {
        {305, 0.65f * 305, 1.5f * 305 * 6},
        {200, 0.65f * 200, 1.5f * 200 * 6},
        {0, 0.65f * 305, 1.5f * 305 * 6},  // the cell's own width stands in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Tabs s(roomyPlayer(), {}, c.picture);
        // Stops the case if the frame did not open, as cells() below dereferences the tab's panel.
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        const IapPanelCells& cells = s.cells(false);
        ASSERT_EQ(cells.Size(), size_t(kProductCells));
        ASSERT_NE(cells.View(), nullptr);
        // The strip has a floor of 840, but six cells pass it in each case: 1.5 x 200 x 6 is 1,800
        // and 1.5 x 305 x 6 is 2,745.
        EXPECT_FLOAT_EQ(cells.View()->innerSize().width, std::max(840.0f, c.inner));
        // The picture moves the first cell and sets the inner width, but the step stays 305 x 1.06
        // = 323.3. With a picture of 200 the centres are 130, 453.3, 776.6 and so on.
        for (size_t i = 0; i < cells.Size(); ++i)
            EXPECT_NEAR(cells.Cell(i)->position().x, c.first + float(i) * 305 * 1.06f, 0.01f) << i;
    }
}

// Sign and price depend on language and store together: Japanese shows the yen price on Android
// but the dollar price on iOS. The iOS case also swaps product 11 for 12, as a product belongs to
// one store.
TEST(ConsumablesTab, TheProductPriceAndTheCellLettersFollowTheLanguageAndStore) {
    const std::string kDollar = "packagestore_sign_dollar.png", kYen = "packagestore_sign_yen.png",
                      kWon = "packagestore_sign.png";
    const struct {
        int8_t language;
        int32_t market;
        const char* product;  // the store's product
        std::string price, sign;
        float nameSize, descSize;  // of the consumables' cells
        bool blackDesc;
        float freeNameSize, freeDescSize;  // of the free goods' cells
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "IAP_DIAMOND_11", "0.99", kDollar, 26, 19, false, 28, 20},
        // The won and yen prices drop their fractions (1200.7 and 120.9).
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "IAP_DIAMOND_11", "1,200", kWon, 26, 20, false, 28, 20},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "IAP_DIAMOND_11", "120", kYen, 22, 22, true, 22, 21},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "IAP_DIAMOND_12", "0.99", kDollar, 22, 22, true, 22, 21},
        {TEXT_LANGUAGE_THAI, MARKET_ANDROID, "IAP_DIAMOND_11", "0.99", kDollar, 26, 19, true, 28, 19},
        {TEXT_LANGUAGE_CHINESE, MARKET_ANDROID, "IAP_DIAMOND_11", "0.99", kDollar, 26, 19, false, 28, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.language) << " in store " << c.market);
        // Runs before the open event, so the cells are built for this language and store.
        Tabs s(roomyPlayer(), [&c] {
            TextManager::GetInstance()->Init(c.language);
            ExternalManager::GetInstance()->SetMarketType(c.market);
        });
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        // Puts the free goods on show; the consumables' labels can still be read below while their
        // tab is hidden.
        s.frame()->changeTab(IapShopPanel::TAB_FREE);
        // Without the energy quota the shop rows end and the product comes first.
        EXPECT_EQ(s.label(false, 0, "name"), c.product);
        EXPECT_EQ(s.label(false, 0, "price"), c.price);
        EXPECT_EQ(s.picture(false, 0, "currency"), c.sign);
        const auto* name = s.cells(false).Part<eng::Label>(0, "name");
        const auto* desc = s.cells(false).Part<eng::Label>(0, "desc");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(name->fontSize(), c.nameSize);
        EXPECT_EQ(desc->fontSize(), c.descSize);
        const eng::Color4B ink = desc->textColor();
        // Black is tested on the three colour parts and alpha is left out. Black letters go
        // without an outline, and the others must have one.
        EXPECT_EQ(ink.r == 0 && ink.g == 0 && ink.b == 0, c.blackDesc);
        EXPECT_EQ(desc->hasOutline(), !c.blackDesc);
        EXPECT_EQ(s.cells(true).Part<eng::Label>(kGoldAd, "name")->fontSize(), c.freeNameSize);
        EXPECT_EQ(s.cells(true).Part<eng::Label>(kGoldAd, "desc")->fontSize(), c.freeDescSize);
        // The store is kept in a singleton that outlives this fixture. Left on iOS, it would make
        // later cases offer product 12 where they expect 11.
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
}

// The price is 100 x 2^(80 - left): 79 left is one use and gives 200, 78 left gives 400. With 23
// left, 57 uses come to about 1.44e19, above the largest 64-bit value of about 9.22e18, so the
// price stops at that value.
TEST(ConsumablesTab, TheEnergyGoldPriceDoublesWithEachUseAndSaturates) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    const struct {
        int16_t left;  // of 80
        std::string price;
        const char* dialog;
    } cases[] = {
        {80, "100", "ShowConfirmAction(14, 100, 2, 1, SHOP_ENERGY_1)"},
        {79, "200", "ShowConfirmAction(14, 200, 2, 1, SHOP_ENERGY_1)"},
        {78, "400", "ShowConfirmAction(14, 400, 2, 1, SHOP_ENERGY_1)"},
        // 100 x 2^56 is 7,205,759,403,792,793,600, exact in a double.
        {24, currency(7205759403792793600LL), "ShowConfirmAction(14, 7205759403792793600, 2, 1, SHOP_ENERGY_1)"},
        // 100 x 2^57 is past the 64-bit range: the largest price, not a wrap.
        {23, kMax, "ShowConfirmAction(14, 9223372036854775807, 2, 1, SHOP_ENERGY_1)"},
        {0, kMax, "ShowConfirmAction(14, 9223372036854775807, 2, 1, SHOP_ENERGY_1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // Replaces the quota for each step; the number of uses follows from the row's 80 less what
        // is left.
        itt::quota(11, 1, c.left);
        s.product()->updateList();
        EXPECT_EQ(s.label(false, kEnergyGold, "price"), c.price);
        // Leaves just this press's calls for the comparison.
        s.calls.clear();
        s.product()->buyTouched(kEnergyGold);
        // The dialog's number must equal the saturated price on the cell. The following 2 and 1
        // are the shop type and row id, the pair a confirmed dialog sends in its 138. Even with 0
        // left the press still opens the dialog.
        EXPECT_EQ(s.openers("ShowConfirmAction"), Lines{c.dialog}) << "the dialog carries the price shown";
    }
}

// A quota not held and a quota used up are different states: the first shows (0/0) and can be
// pressed, the second shows the sold-out text on a disabled button. In "30 (1/3)", 1 is what the
// player has left and 3 comes from the quota table.
TEST(ConsumablesTab, GroceriesShowTheirDailyQuotaAndSellOut) {
    const struct {
        int16_t id;
        size_t cell;
        int16_t left;       // -1: no quota held
        const char* price;  // sold out: the alias of the text
        bool enabled;
    } cases[] = {
        {2, kGroceryRuby, -1, "30 (0/0)", true},
        {2, kGroceryRuby, 3, "30 (3/3)", true},
        {2, kGroceryRuby, 1, "30 (1/3)", true},
        {2, kGroceryRuby, 0, "COMMON_TEXT_QUOTA_NO_REMAINED", false},  // rows 2 and 4
        {5, kGroceryItem, 2, "20 (2/2)", true},
        {5, kGroceryItem, 0, "COMMON_TEXT_QUOTA_NO_REMAINED_DAILY", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " left " << c.left);
        Tabs s;
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        // Lets the fill get past the first energy row and reach the groceries.
        itt::quota(11, 1, 80);
        // Nothing is given for -1, which leaves the quota unheld; giving 0 would mean sold out.
        if (c.left >= 0) itt::quota(16, int8_t(c.id), c.left);
        s.product()->updateList();
        EXPECT_EQ(s.label(false, c.cell, "price"), c.enabled ? std::string(c.price) : text(c.price));
        EXPECT_EQ(s.enabled(false, c.cell), c.enabled);
        // The currency picture goes away with the price, as the sold-out text takes the price's
        // place.
        EXPECT_EQ(s.shown(false, c.cell, "currency"), c.enabled);
    }
}

TEST(ConsumablesTab, AGroceryPricedInGoldShowsItsGoldPriceQuotaAndSoldOutState) {
    // Grocery 7 for 40 gold, up to 4 a day, after the table's other shop rows.
    const size_t cell = kGroceryItem + 1;
    const struct {
        int16_t left;  // -1: no quota held
        const char* price;
        bool enabled;
    } cases[] = {
        {-1, "40 (0/0)", true},
        {3, "40 (3/4)", true},
        {0, nullptr, false},  // sold out for the day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The extra row and its quota go in before the frame opens, so the frame builds a seventh
        // cell for them; rows added later get no cell of their own.
        Tabs s(roomyPlayer(), [] {
            itt::addShop({"SHOP_GROCERY", 7, "PRICE_GOLD", 40, 1});
            itt::addQuotaRow("CONTENT_QUOTA_SHOP_GROCERY_PURCHASE", 7, 4);
        });
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        itt::quota(11, 1, 80);
        if (c.left >= 0) itt::quota(16, 7, c.left);
        // Counted after the frame has opened and compared after one more fill, so lines from the
        // opening do not matter. Shop type 13 is the groceries', and gold must pass as a valid
        // price for them.
        const size_t oddLines = logCount("ERROR,invalid price type, shopType:13", eng::test::Match::Prefix);
        s.product()->updateList();
        ASSERT_EQ(s.label(false, cell, "name"), "SHOP_GROCERY_7");
        EXPECT_EQ(s.label(false, cell, "price"), c.price ? std::string(c.price)
                                                         : text("COMMON_TEXT_QUOTA_NO_REMAINED_DAILY"));
        EXPECT_EQ(s.enabled(false, cell), c.enabled);
        EXPECT_EQ(s.shown(false, cell, "currency"), c.enabled);
        EXPECT_EQ(s.picture(false, cell, "currency"), "ingame_gold.png") << "the coin of its price";
        EXPECT_EQ(logCount("ERROR,invalid price type, shopType:13", eng::test::Match::Prefix), oddLines);
    }
}

// Covers the checks a press makes before any dialog, on both sides of their limits. Energy 90 + 10
// reaches the most of 100 and passes, while 91 + 10 goes past it; 200 rubies pay for the energy
// and 199 do not; 20 event items are enough and 19 are not. A missing quota for grocery 5 and a
// store product end without a dialog or a toast.
TEST(ConsumablesTab, EachPressIsGatedBeforeAnyDialog) {
    const struct {
        const char* what;
        size_t cell;
        int64_t ruby;
        int32_t energy;      // the energy held (max_energy is 100, the row gives 10)
        int32_t eventItems;  // held of the event item; 50 of the price item always
        bool groceryQuota;
        Lines dialogs;
        Lines toasts;  // aliases; "over" the over-limit text
    } cases[] = {
        {"rubies for a grocery", kGroceryRuby, 320, 0, 0, false, {"ShowConfirmAction(13, 30, 13, 2, SHOP_GROCERY_2)"},
         {}},
        {"rubies for gold", kGold, 320, 0, 0, false, {"ShowConfirmAction(13, 50, 1, 1, SHOP_GOLD_1)"}, {}},
        {"energy up to the most", kEnergyRuby, 200, 90, 0, false, {"ShowBuyEnergyConfirmAction"}, {}},
        {"energy past the most", kEnergyRuby, 320, 91, 0, false, {}, {"over"}},
        {"too few rubies for energy", kEnergyRuby, 199, 0, 0, false, {}, {"ERROR_OPEN_PRIVATE_STORE_COST_NOT_ENOUGH"}},
        {"enough event items", kGroceryItem, 320, 0, 20, true, {"ShowConfirmAction(15, 20, 13, 5, SHOP_GROCERY_5)"},
         {}},
        // The check counts the event item, whatever grocery the price names.
        {"price items but too few event items", kGroceryItem, 320, 0, 19, true, {}, {"ERROR_NOT_ENOUGH_MONEY"}},
        {"no grocery quota", kGroceryItem, 320, 0, 20, false, {}, {}},
        {"a store product", kProduct, 320, 0, 0, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldPlayer p = roomyPlayer();
        p.ruby = c.ruby;
        // Fifty price items are more than the 20 asked for, so the refusal at 19 event items can
        // come from the event item count alone.
        p.items.push_back({0, WorldPlayer::Item(701, 3, itt::kPriceItem, 50)});
        if (c.eventItems) p.items.push_back({0, WorldPlayer::Item(702, 3, itt::kEventItem, c.eventItems)});
        Tabs s(p);
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        // Sets the energy held through World's own message, since the limit is checked against the
        // player's energy plus the row's 10.
        PacketBuilder energy(GameMessage::ChargeEnergyRes);
        energy.i32(c.energy).i32(0);
        PacketBase e = energy.packet();
        World::GetInstance()->ProcessPacket(&e);
        itt::quota(11, 1, 80);
        // Given for grocery 5 alone. Grocery 2 has no quota in any case here, and its ruby press
        // still opens the dialog.
        if (c.groceryQuota) itt::quota(16, 5, 2);
        s.product()->updateList();
        // Messages left from opening the frame would otherwise be counted as this press's toasts.
        clearToasts(s);
        s.calls.clear();
        // Requests are compared from this point on, so traffic from opening the frame is left out.
        s.t.mark();
        s.product()->buyTouched(c.cell);
        Lines dialogs;
        // Keeps the two confirm dialogs and drops other openers. Cutting at "()" turns a call
        // without arguments into its bare name; a call with arguments has no "()" and is kept
        // whole, since find then returns npos.
        for (const std::string& call : s.calls)
            if (call.rfind("ShowConfirmAction", 0) == 0 || call.rfind("ShowBuyEnergyConfirmAction", 0) == 0)
                dialogs.push_back(call.substr(0, call.find("()")));
        EXPECT_EQ(dialogs, c.dialogs);
        Lines wanted;
        // "over" stands for a text with the item's name and the most energy, 100, filled in; the
        // other entries are plain aliases.
        for (const std::string& a : c.toasts)
            wanted.push_back(a == "over" ? TextFormat::Format(text("MSG_IAP_OVER_NUMBER_ITEM"),
                                                              text("MAILBOX_DIMENSION_STONE"), 100)
                                         : text(a.c_str()));
        // Read before the frame below, which may take a message off the queue.
        EXPECT_EQ(toasts(), wanted);
        s.t.frame();
        EXPECT_EQ(s.t.requests(), Lines{}) << "nothing is sent before a dialog is confirmed";
    }
}

// The body is the shop type in one byte, the row id in two and a count of 0 in four. The price is
// not sent: the energy row costs 200 here with 79 left, and its body still holds just 2, 1 and 0.
// This test goes through real taps where the others call buyTouched.
TEST(ConsumablesTab, AConfirmedDialogSends138WithCountZero) {
    const struct {
        size_t cell;
        std::string body;
    } cases[] = {
        {kEnergyGold, rowkit::h8(2) + rowkit::h16(1) + rowkit::h32(0)},
        {kGroceryRuby, rowkit::h8(13) + rowkit::h16(2) + rowkit::h32(0)},
        {kGroceryItem, rowkit::h8(13) + rowkit::h16(5) + rowkit::h32(0)},
        {kGold, rowkit::h8(1) + rowkit::h16(1) + rowkit::h32(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        WorldPlayer p = roomyPlayer();
        // Grocery 5 costs 20 and its check counts the event item, so 40 are enough to open the
        // dialog.
        p.items.push_back({0, WorldPlayer::Item(702, 3, itt::kEventItem, 40)});
        Tabs s(p);
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        itt::quota(11, 1, 79);
        itt::quota(16, 2, 3);
        itt::quota(16, 5, 2);
        s.product()->updateList();
        s.t.frame(30);
        // Set after the opening frames, so the 138 must be the one request that follows.
        s.t.mark();
        // The strip is wider than its view, so the cell is scrolled into sight before the tap.
        reveal(s.cells(false), c.cell);
        eng::Node* buy = FindShownByName(s.t.h(), s.cells(false).Cell(c.cell), "buy");
        ASSERT_NE(buy, nullptr);
        ASSERT_TRUE(s.t.h().tap(buy));
        s.t.frame(30);  // the dialog pops in before its button takes touches
        PanelBase* dialog = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
        ASSERT_NE(dialog, nullptr);
        eng::Node* confirm = FindShownByName(s.t.h(), dialog, "confirm");
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(s.t.h().tap(confirm));
        // A request shows up in the record once a frame has run after the tap.
        s.t.frame();
        EXPECT_EQ(s.t.requests(), Lines{"138 " + c.body});
    }
}

// The first shop row is energy for gold, whose price needs the quota. Its absence ends the shop
// rows but not the fill: the product moves up to cell 0, the gold row to cell 1, and the four
// cells after them are hidden.
TEST(ConsumablesTab, WithoutTheEnergyQuotaTheShopRowsEndAndTheProductsFollow) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // Opening the frame has already filled the cells without the quota, so the line is compared as
    // a difference.
    const size_t before = logCount("ERROR,quota data is null, subtype:1");
    s.product()->updateList();
    EXPECT_EQ(logCount("ERROR,quota data is null, subtype:1"), before + 1);
    EXPECT_EQ(s.label(false, 0, "name"), "IAP_DIAMOND_11");
    EXPECT_EQ(s.label(false, 1, "name"), "SHOP_GOLD_1");
    for (size_t i = 2; i < kProductCells; ++i) EXPECT_FALSE(s.cells(false).Cell(i)->isVisible()) << i;
    // A press follows the row the cell holds now, not its usual place: cell 0 is the product,
    // which opens no confirm dialog, and cell 1 is the gold row.
    s.product()->buyTouched(0);
    s.product()->buyTouched(1);
    EXPECT_EQ(s.openers("ShowConfirmAction"), Lines{"ShowConfirmAction(13, 50, 1, 1, SHOP_GOLD_1)"});
}

// Harsher than a missing quota: a price grocery absent from the tables ends the whole fill, so the
// product and gold cells are not reached and keep their earlier contents.
TEST(ConsumablesTab, AMissingGroceryEndsTheFillAndTheCellsAfterItKeepWhatTheyShowed) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    itt::quota(11, 1, 80);
    itt::quota(16, 5, 2);
    s.product()->updateList();
    ASSERT_EQ(s.label(false, kGroceryItem, "price"), "20 (2/2)");
    // The price item leaves the tables; a used quota would show 20 (1/2).
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // The table is cleared whole, then the event item is put back, which leaves the price item as
    // the one grocery missing.
    data->ClearData(COMMON_DATA_TYPE_GROCERY);
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", std::to_string(itt::kEventItem)}});
    // Changes the first price from 100 to 200, which proves that the new fill ran and stopped
    // later, at grocery 5.
    itt::quota(11, 1, 79);
    itt::quota(16, 5, 1);
    const size_t before = logCount("ERROR,grocery data is null, 5");
    s.product()->updateList();
    EXPECT_EQ(logCount("ERROR,grocery data is null, 5"), before + 1);
    EXPECT_EQ(s.label(false, kEnergyGold, "price"), "200") << "the cells before it are filled";
    // The quota is now 1, so the old "(2/2)" shows that this cell was not rewritten.
    EXPECT_EQ(s.label(false, kGroceryItem, "price"), "20 (2/2)");
    EXPECT_EQ(s.label(false, kProduct, "price"), "0.99");
    EXPECT_EQ(s.label(false, kGold, "price"), "50");
}

// PRICE_FREE is not a price an energy row can have here. The fill logs it, leaves that one price
// alone and goes on, unlike a missing grocery, which ends it.
TEST(ConsumablesTab, AnUnknownPriceTypeIsLoggedAndTheOtherCellsAreFilled) {
    Tabs s(roomyPlayer(), [] { itt::addShop({"SHOP_ENERGY", 7, "PRICE_FREE", 70, 10}); });
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    itt::quota(11, 1, 80);
    const char* line = "ERROR,invalid price type, shopType:2, dataId:7, priceType:1";
    const size_t before = logCount(line);
    s.product()->updateList();
    EXPECT_EQ(logCount(line), before + 1);
    ASSERT_EQ(s.cells(false).Size(), size_t(kProductCells + 1));
    // Four shop rows stand before it, so it takes cell 4 and pushes the product to cell 5.
    const size_t odd = kGroceryItem + 1;  // after the table's other shop rows
    EXPECT_EQ(s.label(false, odd, "name"), "SHOP_ENERGY_7");
    EXPECT_EQ(s.label(false, odd, "price"), "") << "its price stays as it was";
    EXPECT_EQ(s.label(false, odd + 1, "price"), "0.99");
    // The cell has a name but no usable price, and a press on it opens no dialog.
    s.product()->buyTouched(odd);
    EXPECT_EQ(s.openers("ShowConfirmAction"), Lines{});
}

// Cells are counted when the frame is built and updateList() adds none. Four old and two new shop
// rows take all six cells, so the product and the gold row find no room, and each of the two
// groups logs a line.
TEST(ConsumablesTab, RowsLoadedLaterThanTheCellsStopAtTheCellsBuilt) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    itt::quota(11, 1, 80);
    itt::addShop({"SHOP_ENERGY", 8, "PRICE_DIAMOND", 10, 1});
    itt::addShop({"SHOP_GROCERY", 9, "PRICE_DIAMOND", 10, 1});
    const size_t before = logCount("ERROR,more gold rows than cells");
    s.product()->updateList();
    EXPECT_EQ(s.cells(false).Size(), size_t(kProductCells));
    // The last cell, which held the gold row, now shows the last shop row.
    EXPECT_EQ(s.label(false, kProductCells - 1, "name"), "SHOP_GROCERY_9");
    EXPECT_EQ(logCount("ERROR,more diamond product rows than cells"), 1u);
    EXPECT_EQ(logCount("ERROR,more gold rows than cells"), before + 1);
}

// Uses the missing grocery's log line as a counter, since a fill that reaches grocery 5 writes it
// once. A purchase answer fills once. An item list fills once for each boost entry that was added,
// changed or removed, so two such entries make two fills; entries with change kind 0 or another
// item type make none.
TEST(ConsumablesTab, ThePurchaseAnswerAndChangedBoostItemsRefill) {
    // The price item is missing, so every fill logs its line once.
    Tabs s(roomyPlayer(), [] {
        GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_GROCERY);
    });
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // Without this quota the shop rows would end at the energy row, ahead of the grocery whose
    // line is counted.
    itt::quota(11, 1, 80);
    const char* line = "ERROR,grocery data is null, 5";
    // A 141 of (change kind, ItemType) entries: each the change kind, the
    // item record (instance, ItemType, data id, count, value), the gained count.
    auto items = [](std::vector<std::pair<int8_t, int8_t>> entries) {
        return [entries](Tabs&) {
            PacketBuilder b(GameMessage::ItemListNotify);
            b.i16(int16_t(entries.size()));
            // The first two values vary by case: the change kind, then, after the instance, the
            // item type, where 5 is a boost item. The other fields are fillers.
            for (const auto& [kind, type] : entries) b.i8(kind).i64(9).i8(type).i16(1).i32(1).i32(0).i32(0);
            PacketBase p = b.packet();
            PanelManager::GetInstance()->ProcessPacket(&p);
        };
    };
    const struct {
        const char* what;
        std::function<void(Tabs&)> send;
        size_t fills;
    } cases[] = {
        {"a purchase answer", [](Tabs& t) { t.feed(GameMessage::BuyShopItemRes, {2, 1, 0}); }, 1},
        {"two changed boost items", items({{2, 5}, {1, 5}}), 2},
        {"a removed boost item", items({{3, 5}}), 1},
        {"other items and a boost item as loaded", items({{1, 3}, {0, 5}}), 0},
        {"a list counting past its body", [](Tabs& t) { t.feed(GameMessage::ItemListNotify, {3, 0, 1}); }, 0},
        {"an ad reward answer",
         [](Tabs& t) { t.feed(GameMessage::ReceiveAdRewardRes, std::vector<uint8_t>(13, 1)); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One frame serves all the cases, so the count is taken anew before each message.
        const size_t before = logCount(line);
        c.send(s);
        EXPECT_EQ(logCount(line), before + c.fills);
    }
}

// --- the free-goods tab ---

TEST(FreeGoodsTab, EachAdCellShowsItsRewardAndTodaysUses) {
    WorldPlayer p = roomyPlayer();
    Tabs s(p);
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    ASSERT_TRUE(s.money()->isVisible());
    EXPECT_FALSE(s.product()->isVisible());
    // One cell each for the gold ad, the Android diamond ad and the box.
    ASSERT_EQ(s.cells(true).Size(), size_t(kFreeCells)) << "the iOS store's diamond ad is left out";
    EXPECT_EQ(s.money()->GoldCell(), size_t(kGoldAd));
    EXPECT_EQ(s.money()->DiamondCell(), size_t(kDiamondAd));
    EXPECT_EQ(s.money()->BoxCell(), size_t(kBoxAd));
    EXPECT_EQ(s.label(true, kGoldAd, "name"), "SHOP_FREE_ADS_1");
    // 100 x (31 x 0.9f) in single precision is 2,790; in double 2,789.99.
    EXPECT_EQ(s.label(true, kGoldAd, "desc"), "Gold 2,790");
    EXPECT_EQ(s.label(true, kDiamondAd, "name"), "IAP_FREE_ADS_61");
    // The upper bound is above the 32-bit limit of 2,147,483,647, so the rule value has to stay
    // 64-bit from its reading to the %lld that prints it.
    EXPECT_EQ(s.label(true, kDiamondAd, "desc"), "Diamonds 5 to 3000000000");
    EXPECT_EQ(s.label(true, kBoxAd, "name"), "SHOP_FREE_RANDOM_BOX_1");
    // The grade picture belongs to the box cell; the gold ad must not show one.
    EXPECT_TRUE(s.shown(true, kBoxAd, "grade"));
    EXPECT_FALSE(s.shown(true, kGoldAd, "grade"));
    for (size_t i = 0; i < kFreeCells; ++i) {
        EXPECT_FALSE(s.shown(true, i, "currency")) << i;
        // No quota held yet: free with (0/0), left to the server.
        EXPECT_EQ(s.label(true, i, "price"), text("COMMON_TEXT_FREE") + " (0/0)") << i;
        EXPECT_TRUE(s.enabled(true, i)) << i;
    }
}

TEST(FreeGoodsTab, GoldByLevelIsComputedInSinglePrecisionAndSaturates) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // Keeps the gold row in the last cell; without the quota it would move to cell 1 and kGold
    // would read a hidden cell.
    itt::quota(11, 1, 80);
    const struct {
        const char* freeWeight;
        const char* shopWeight;
        std::string freeGold;  // reward 100 at content level 31
        std::string shopGold;  // reward 1000
    } cases[] = {
        {"0.9", "0.7", "2,790", "21,699"},  // double precision: 2,789 and 21,700
        {"0.3", "1.3", "930", "40,300"},    // double precision: 930 and 40,299
        {"0", "0", "0", "0"},
        {"1e30", "1e30", kMax, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeWeight);
        // Changed while the frame is open, so both tabs are filled again below to read the new
        // weights.
        itt::setWeights(c.freeWeight, c.shopWeight);
        s.money()->updateList();
        s.product()->updateList();
        // The product is rounded down, so a tiny error costs a whole coin: 21,699.998 shows as
        // 21,699. With a weight of 1e30 the result still fits a float but not 64 bits, so it stops
        // at the largest value.
        EXPECT_EQ(s.label(true, kGoldAd, "desc"), "Gold " + c.freeGold);
        EXPECT_EQ(s.label(false, kGold, "desc"), c.shopGold + " gold");
    }
}

TEST(FreeGoodsTab, CountdownsTickOnceASecondAndUsedUpCellsDoNotCount) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    // Three states side by side: gold with 3 uses left, diamonds with 2 and a running cooldown,
    // and the box with none left and a cooldown as well.
    itt::quota(1, 1, 3);
    itt::quota(1, 2, 2);
    itt::quota(1, 3, 0);
    cooldown(1, 500);  // the gold ad is never held back
    cooldown(2, 90);
    cooldown(3, 90);
    s.money()->updateList();
    const std::string usedUp = text("COMMON_TEXT_FREE_NO_REMAINED");
    EXPECT_EQ(s.label(true, kGoldAd, "price"), text("COMMON_TEXT_FREE") + " (3/5)");
    EXPECT_TRUE(s.enabled(true, kGoldAd));
    EXPECT_EQ(s.label(true, kDiamondAd, "price"), "00:01:30");
    EXPECT_FALSE(s.enabled(true, kDiamondAd));
    // A used-up quota wins over a running cooldown: the box has 90 s to wait but shows the used-up
    // text and no countdown.
    EXPECT_EQ(s.label(true, kBoxAd, "price"), usedUp);
    EXPECT_EQ(s.cells(true).Part<eng::Label>(kBoxAd, "price")->fontSize(), 29);
    EXPECT_FALSE(s.enabled(true, kBoxAd));
    // The tab adds up dt and refreshes once a second has gathered: 0.5 does nothing, 0.5 + 0.5
    // refreshes. In the last two steps the cooldown is over, but 0.25 leaves the label as it was
    // until 0.75 completes the second.
    const struct {
        int32_t left;  // the diamond cooldown set before the step
        float dt;
        std::string price;
        bool enabled;
    } steps[] = {
        {50, 0.5f, "00:01:30", false},  // half a second: no refresh yet
        {50, 0.5f, "00:00:50", false},
        {0, 1.0f, "00:00:00", false},   // exactly 0 s left still waits
        {-1, 0.25f, "00:00:00", false},
        {-1, 0.75f, text("COMMON_TEXT_FREE") + " (2/5)", true},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.price);
        // Set again before each step, so the label depends on the value in the row and not on how
        // long the test has run.
        cooldown(2, st.left);
        s.money()->UpdateUi(st.dt);
        EXPECT_EQ(s.label(true, kDiamondAd, "price"), st.price);
        EXPECT_EQ(s.enabled(true, kDiamondAd), st.enabled);
        EXPECT_EQ(s.label(true, kBoxAd, "price"), usedUp) << "a used-up cell stays so";
    }
    // The frame runs the countdowns every frame.
    cooldown(2, 30);
    // Enough frames for one refresh, by which time the 30 s have become 29.
    s.t.frame(61);
    EXPECT_EQ(s.label(true, kDiamondAd, "price"), "00:00:29");
}

// A press ends in one of three ways: an ad, a direct 170 when the player holds the ad boost, or
// nothing sent. The cooldown stops diamonds and the box, even with the boost, but not gold. The
// box also needs room: it is refused when the pieces fill the bag, as 2 of 2 do, or reach 180,
// even in a bag of 300, and 179 still pass.
TEST(FreeGoodsTab, APressPlaysAnAdAsksForTheRewardOrRefuses) {
    const char* full = "ERROR_BUY_EQUIPMENT_FAIL_EQUIP_INVENTORY_EXCEEDED";
    const struct {
        const char* what;
        size_t cell;
        bool boost;
        int32_t cooldownLeft;  // of the cell's kind
        int pieces;            // equipment pieces held
        int16_t bag;           // the equipment bag's size
        int adKind;            // the ad asked for, 0 none
        int requestKind;       // the 170 sent, 0 none
        Lines toasts;          // aliases
    } cases[] = {
        {"gold", kGoldAd, false, -10, 0, 100, 1, 0, {}},
        {"gold while its cooldown runs", kGoldAd, false, 300, 0, 100, 1, 0, {}},
        {"diamonds", kDiamondAd, false, -1, 0, 100, 2, 0, {}},
        {"diamonds at 0 s left", kDiamondAd, false, 0, 0, 100, 2, 0, {}},
        {"diamonds while the cooldown runs", kDiamondAd, false, 60, 0, 100, 0, 0, {}},
        {"the box", kBoxAd, false, -1, 2, 100, 3, 0, {}},
        {"the box while the cooldown runs", kBoxAd, false, 60, 2, 100, 0, 0, {}},
        {"the box with a full bag", kBoxAd, false, -1, 2, 2, 0, 0, {full}},
        {"the box with 180 pieces", kBoxAd, false, -1, 180, 300, 0, 0, {full}},
        {"the box with 179 pieces", kBoxAd, false, -1, 179, 300, 3, 0, {}},
        {"gold with the ad boost", kGoldAd, true, -1, 0, 100, 0, 1, {}},
        {"the box with the ad boost", kBoxAd, true, -1, 0, 100, 0, 3, {}},
        {"diamonds with the ad boost while the cooldown runs", kDiamondAd, true, 60, 0, 100, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldPlayer p = WorldPlayer::Default();
        p.equipmentInventorySize = c.bag;
        p.equipment.clear();
        // Gives the pieces distinct instance ids from 5000 up, so they count as separate pieces.
        for (int i = 0; i < c.pieces; ++i) p.equipment.push_back(WorldPlayer::Piece(5000 + i, 2, 1001));
        if (c.boost) p.items.push_back({0, WorldPlayer::Item(600, 1, 3, 1)});
        Tabs s(p);
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        s.frame()->changeTab(IapShopPanel::TAB_FREE);
        const int8_t kind = int8_t(c.cell + 1);
        // Set for the pressed cell's own kind, as the cooldowns are stored by kind.
        cooldown(kind, c.cooldownLeft);
        clearToasts(s);
        s.t.mark();
        // Ads are counted as calls to the platform's showAds helper, from a figure taken just
        // before the press.
        const size_t ads = eng::test::helperCalls(s.t.h().jni(), "showAds").size();
        s.money()->buyTouched(c.cell);
        // Taken before the frame that lets a request go out, since that frame may also take the
        // message off the queue.
        const Lines shownToasts = toasts();
        s.t.frame();
        EXPECT_EQ(eng::test::helperCalls(s.t.h().jni(), "showAds").size(), ads + (c.adKind ? 1 : 0));
        if (c.adKind) {
            // Checked just when an ad was asked for; the pending kind tells which reward a
            // finished ad will claim.
            EXPECT_EQ(ExternalManager::GetInstance()->GetPendingRewardAdType(), c.adKind);
        }
        EXPECT_EQ(s.t.requests(), c.requestKind ? Lines{"170 " + rowkit::h8(int8_t(c.requestKind))} : Lines{});
        Lines wanted;
        for (const std::string& a : c.toasts) wanted.push_back(text(a.c_str()));
        EXPECT_EQ(shownToasts, wanted);
    }
}

// The platform's result says just "1" and names no kind, so the 2 in the request has to come from
// what the press left pending.
TEST(FreeGoodsTab, AWatchedAdSendsTheRequestOfTheCellsKind) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    s.t.mark();
    s.money()->buyTouched(kDiamondAd);
    std::string error;
    // Stands in for the platform reporting a finished ad; call() returns false with a reason if it
    // cannot make the call.
    ASSERT_TRUE(plat::NativeCallbacks::call("Java_com_quarvel_jnihelper_JniHelper_nativeShowAdsResult", {"1"}, error))
        << error;
    s.t.frame();
    EXPECT_EQ(s.t.requests(), Lines{"170 " + rowkit::h8(2)});
}

TEST(FreeGoodsTab, AnswersRefillTheCellsAndTheBoxRewardIsAnnounced) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    const std::string mail = text("ACQUIRE_EQUIPMENT_FROM_MAIL");
    const struct {
        int8_t kind;
        int16_t goldLeft;
        Lines toasts;
    } cases[] = {{1, 4, {}}, {2, 3, {}}, {3, 2, {mail}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        clearToasts(s);
        // A different number of uses each time (4, 3, 2), so the label shows the new one only if
        // this answer caused a fill.
        itt::quota(1, 1, c.goldLeft);
        std::vector<uint8_t> body(13, 0);
        // The first byte is the ad kind. Kind 3, the box, also brings the toast about the mail.
        body[0] = uint8_t(c.kind);
        s.feed(GameMessage::ReceiveAdRewardRes, body);
        EXPECT_EQ(s.label(true, kGoldAd, "price"),
                  TextFormat::Format("%s (%d/5)", text("COMMON_TEXT_FREE"), c.goldLeft));
        EXPECT_EQ(toasts(), c.toasts);
    }
    // A short answer is logged and changes nothing.
    itt::quota(1, 1, 1);
    const size_t before = logCount("ERROR,short ad reward answer, size:2");
    // Two bytes where the full answer has 13. The size is given because the body holds a zero
    // byte, which would end a plain string early.
    PacketBase shortAnswer(GameMessage::ReceiveAdRewardRes, "\x03\x00", 2);
    s.money()->ProcessPacket(&shortAnswer);
    EXPECT_EQ(logCount("ERROR,short ad reward answer, size:2"), before + 1);
    // The quota was set to 1 just before, so a fill would show (1/5); the old (2/5) and the log
    // line mean the answer was dropped.
    EXPECT_EQ(s.label(true, kGoldAd, "price"), text("COMMON_TEXT_FREE") + " (2/5)");
}

TEST(FreeGoodsTab, AnEquipmentListOfOnePieceOpensItsInfo) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    // The count is passed apart from the ids so that a case can claim more pieces than it holds. A
    // record is the 8-byte id and 28 more bytes, 36 in all.
    auto list = [](std::initializer_list<int64_t> ids, int16_t count) {
        PacketBuilder b(GameMessage::EquipmentListNotify);
        b.i16(count);
        for (int64_t id : ids) {
            b.i64(id);
            for (int k = 0; k < 28; ++k) b.i8(0);
        }
        return b;
    };
    // The info opens for a list whose count is 1 and whose record is there. Two pieces, none, or a
    // count of 2 over one record open nothing.
    const struct {
        PacketBuilder body;
        Lines opened;
    } cases[] = {
        {list({77}, 1), {"ShowEquipmentInfo(77)"}},
        {list({77, 78}, 2), {}},
        {list({77}, 2), {}},  // counting past its body
        {list({}, 0), {}},
    };
    for (const auto& c : cases) {
        s.calls.clear();
        PacketBase p = c.body.packet();
        s.money()->ProcessPacket(&p);
        EXPECT_EQ(s.openers("ShowEquipmentInfo"), c.opened);
    }
}

// Showing the tab takes one off badge 22 and one off 23, and leaves the box's badge 24 alone. It
// is one for each showing, not a reset, so two counts need two showings.
TEST(FreeGoodsTab, ShowingTakesOneCountOffTheDiamondAndGoldBadges) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    World* w = World::GetInstance();
    for (int badge : {22, 22, 23, 24}) w->AddNotification(NotificationType(badge));
    // Read after the badges are added, so the checks do not depend on what the player held before.
    const int32_t gold = w->GetNotificationCount(NotificationType(22));
    const int32_t diamond = w->GetNotificationCount(NotificationType(23));
    const int32_t box = w->GetNotificationCount(NotificationType(24));
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    EXPECT_EQ(w->GetNotificationCount(NotificationType(22)), gold - 1);
    EXPECT_EQ(w->GetNotificationCount(NotificationType(23)), diamond - 1);
    EXPECT_EQ(w->GetNotificationCount(NotificationType(24)), box);
    // Badge 23 was added once and meets five showings in all, so this also checks that the count
    // stops at 0 and does not go negative.
    for (int i = 0; i < 4; ++i) s.money()->ShowPanel();  // on the visible tab too
    EXPECT_EQ(w->GetNotificationCount(NotificationType(22)), 0);
    EXPECT_EQ(w->GetNotificationCount(NotificationType(23)), 0);
}

// A cell keeps its shop type and row id, and the row is looked up again at the press. A lookup
// that fails is logged with both numbers and the press ends there, with no ad.
TEST(FreeGoodsTab, ACellWhoseRowLeftTheTablesIsLoggedOnPress) {
    Tabs s;
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.frame()->changeTab(IapShopPanel::TAB_FREE);
    // Puts the gold row in its usual last cell, which is pressed after the table is cleared.
    itt::quota(11, 1, 80);
    s.product()->updateList();
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    const size_t ads = eng::test::helperCalls(s.t.h().jni(), "showAds").size();
    // The diamond ad is not pressed, as its row is in the product table, which is still loaded.
    for (size_t cell : {size_t(kGoldAd), size_t(kBoxAd)}) s.money()->buyTouched(cell);
    EXPECT_EQ(logCount("ERROR,invalid shop data, shopTyp:9, dataId:1"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid shop data, shopTyp:10, dataId:1"), 1u);
    EXPECT_EQ(eng::test::helperCalls(s.t.h().jni(), "showAds").size(), ads);
    s.product()->buyTouched(kGold);
    EXPECT_EQ(logCount("ERROR,invalid shop data, shopTyp:1, dataId:1"), 1u);
}

}  // namespace iap_tabs_test
