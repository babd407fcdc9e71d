// The package shop's four list tabs over fixture rows: their lists and row
// layouts by tab and language, the fills (rewards, marks, price forms,
// purchases left and sold out), the refills the messages cause, the rows a
// missing package leaves as they were, a reward without its row, the unique
// badge and the reset countdown on frame time.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Server/CommonData/ShopTables.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/PacketBase.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/PackageCatalogue/PackageTabTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace package_list_tabs_test {

namespace t = package_tab_tables;

using t::at;
using t::fractionIn;
using t::frameOf;
using t::near;
using t::rowLabel;
using t::textOf;

// Checks the equipment, level-up, enhance and resource tabs, which share one row type, one way of
// filling and one countdown. A test sets the tables, the language and the store, opens a tab and
// reads its rows, then sends packets or frame time and reads the same rows again. A fill goes
// through the products in order, stops at the first without a package, and writes the countdown
// only when it gets to the end. Sold-out state is kept in the row, so it outlives the purchase
// record. Two tests go below this level: one builds and fills a row directly, the other calls Init
// and ShowPanel apart.
struct ListTabs : t::TabWindow {
    // Tabs by their index among the list tabs.
    PackageListPanel* openTab(int tab) {
        // The order matches the enum in the layout test, which passes its values here. An index
        // other than 0, 1 or 2 opens the resource tab.
        switch (tab) {
            case 0: return open<PackageEquipment2ndPanel>();
            case 1: return open<PackageLevelUpPanel>();
            case 2: return open<PackageEnhancePanel>();
            default: return open<PackageResourcePanel>();
        }
    }
};

TEST_F(ListTabs, EachTabListsItsDisplayTypeInItsStoreWithItsListAndRowLayout) {
    for (int16_t id = 1; id <= 3; ++id) t::addOnSale({"IAP_DISPLAY_ENHANCE", id});
    // Products 4 and 5 must not be listed: 4 belongs to the other store, and 5 has the right store
    // but its last flag is false. That is why enhance has 3 rows and not 5.
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 4, false, false, false, "MARKET_IOS"});
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 5, false, false, false, "MARKET_ANDROID", false});
    for (int16_t id = 11; id <= 12; ++id) t::addOnSale({"IAP_DISPLAY_EQUIPMENT", id});
    t::addOnSale({"IAP_DISPLAY_LEVEL_UP", 21});
    for (int16_t id = 31; id <= 34; ++id) t::addOnSale({"IAP_DISPLAY_RESOURCE", id});

    // These values are passed to openTab, so their order must stay that of its cases.
    enum { kEquipment, kLevelUp, kEnhance, kResource };
    struct Case {
        const char* what;
        int8_t lang;
        int tab;
        size_t rows;
        eng::Size view;
        // viewX and firstTop are fractions, of the parent's width and of the inner height. innerW
        // and innerH are in points.
        float viewX, innerW, innerH, firstTop;
        eng::Size background;
        eng::Vec2 name, quota, buy, countdown;
        eng::Size quotaSize;
        float priceFont, rewardFont;
    };
    // Inner heights: max(580, rows x 172 x 1.1); the list keeps its inner
    // container at least its own width.
    const Case cases[] = {
        {"enhance, Korean", TEXT_LANGUAGE_KOREAN, kEnhance, 3, {608, 580}, 0.72f, 608, 580, 0.93f, {620, 175},
         {0.315f, 0.83f}, {0.87f, 0.45f}, {0.87f, 0.15f}, {0.89f, 0.935f}, {135, 40}, 23, 20},
        {"enhance, English", TEXT_LANGUAGE_ENGLISH, kEnhance, 3, {652, 580}, 0.71f, 652, 580, 0.93f, {655, 175},
         {0.29f, 0.8f}, {0.89f, 0.42f}, {0.89f, 0.15f}, {0.89f, 0.935f}, {140, 40}, 25, 20},
        {"enhance, Thai as English", TEXT_LANGUAGE_THAI, kEnhance, 3, {652, 580}, 0.71f, 652, 580, 0.93f,
         {655, 175}, {0.29f, 0.8f}, {0.89f, 0.42f}, {0.89f, 0.15f}, {0.89f, 0.935f}, {140, 40}, 25, 20},
        {"enhance, Japanese", TEXT_LANGUAGE_JAPANESE, kEnhance, 3, {608, 580}, 0.72f, 608, 580, 0.93f, {620, 175},
         {0.315f, 0.83f}, {0.87f, 0.45f}, {0.87f, 0.15f}, {0.89f, 0.935f}, {135, 40}, 25, 18},
        {"equipment, Korean", TEXT_LANGUAGE_KOREAN, kEquipment, 2, {668, 580}, 0.7f, 668, 580, 0.7f, {666, 175},
         {0.29f, 0.875f}, {0.38f, 0.15f}, {0.87f, 0.15f}, {0.89f, 0.75f}, {135, 40}, 23, 22},
        {"equipment, English", TEXT_LANGUAGE_ENGLISH, kEquipment, 2, {658, 580}, 0.7f, 658, 580, 0.7f, {654, 175},
         {0.29f, 0.875f}, {0.38f, 0.15f}, {0.87f, 0.15f}, {0.89f, 0.75f}, {135, 40}, 24, 22},
        {"level up, English", TEXT_LANGUAGE_ENGLISH, kLevelUp, 1, {652, 580}, 0.71f, 652, 580, 0.93f, {650, 175},
         {0.29f, 0.8f}, {0.87f, 0.45f}, {0.87f, 0.15f}, {0.89f, 0.935f}, {135, 40}, 25, 22},
        {"resource, Chinese", TEXT_LANGUAGE_CHINESE, kResource, 4, {608, 580}, 0.72f, 608, 756.8f, 0.7f,
         {606, 175}, {0.315f, 0.875f}, {0.87f, 0.45f}, {0.87f, 0.15f}, {0.89f, 0.75f}, {135, 40}, 24, 18},
    };
    // Three rows need 3 x 172 x 1.1 = 567.6 and stay at 580; the four resource rows need 756.8 and
    // make the list scroll.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The language comes before openTab, since the tab is laid out for the language in force
        // when it is built.
        language(c.lang);
        PackageListPanel* tab = openTab(c.tab);
        ASSERT_EQ(tab->RowCount(), c.rows);
        eng::ui::ScrollView* view = tab->ScrollView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->contentSize(), c.view);
        EXPECT_TRUE(near(fractionIn(view).x, c.viewX));
        EXPECT_TRUE(near(view->innerSize().width, c.innerW)) << view->innerSize().width;
        EXPECT_TRUE(near(view->innerSize().height, c.innerH)) << view->innerSize().height;
        for (size_t i = 0; i < c.rows; ++i) {
            const PackageListRow* row = tab->Row(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->background->contentSize(), c.background);
            // Rows step down by 183.75, which is 1.05 times their height of 175. For enhance the
            // first is at 0.93 x 580 = 539.4 and the next two at 355.65 and 171.9.
            EXPECT_TRUE(near(row->background->position().y, c.firstTop * c.innerH - float(i) * 183.75f))
                << row->background->position().y;
            EXPECT_TRUE(near(row->background->position().x, 0.5f * c.innerW));
        }
        const PackageListRow* row = tab->Row(0);
        const eng::Label* name = rowLabel(row, "name");
        EXPECT_TRUE(near(fractionIn(name).x, c.name.x) && near(fractionIn(name).y, c.name.y));
        EXPECT_TRUE(near(fractionIn(row->quotaFrame).x, c.quota.x) && near(fractionIn(row->quotaFrame).y, c.quota.y));
        EXPECT_EQ(row->quotaFrame->contentSize(), c.quotaSize);
        EXPECT_TRUE(near(fractionIn(row->buyButton).x, c.buy.x) && near(fractionIn(row->buyButton).y, c.buy.y));
        EXPECT_EQ(rowLabel(row, "price")->fontSize(), c.priceFont);
        EXPECT_EQ(rowLabel(row, "rewardLabel0")->fontSize(), c.rewardFont);
        // The countdown is placed by the box around the label, so the parent is measured and not
        // the label.
        const eng::Node* box = tab->LeftTimeLabel()->parent();
        EXPECT_TRUE(near(fractionIn(box).x, c.countdown.x) && near(fractionIn(box).y, c.countdown.y));
        // Only resource rows have the label with the total amount. On the other tabs the lookup
        // gives null, and a fill has to allow for that.
        EXPECT_EQ(rowLabel(row, "amount") != nullptr, c.tab == kResource);
        tab->removeFromParent();
    }
}

TEST_F(ListTabs, RewardsFillTheirPlacesWithNamesAmountsAndScaledIcons) {
    // The three products cover a row partly filled, one without rewards and one with all six
    // places taken.
    t::addProduct({"IAP_DISPLAY_RESOURCE", 1});
    t::addPackage(1, 3, {{"REWARD_ATTACHMENT_GOLD", 0, 100000}, {"REWARD_ATTACHMENT_DIAMOND", 0, 250000}});
    t::addProduct({"IAP_DISPLAY_RESOURCE", 2});
    t::addPackage(2, 3);
    t::addProduct({"IAP_DISPLAY_RESOURCE", 3});
    // Six equal rewards stay six entries: they are not merged into one of x30.
    t::addPackage(3, 3, std::vector<t::Reward>(6, {"REWARD_ATTACHMENT_GROCERY", t::kGrocery, 5}));
    PackageResourcePanel* tab = open<PackageResourcePanel>();
    ASSERT_EQ(tab->RowCount(), 3u);

    const PackageListRow* two = tab->Row(0);
    EXPECT_EQ(textOf(rowLabel(two, "name")), "Pack 1");
    EXPECT_EQ(frameOf(two->icon), "package_icon_1.png");
    EXPECT_EQ(textOf(rowLabel(two, "rewardLabel0")), "Gold x100,000");
    EXPECT_EQ(textOf(rowLabel(two, "rewardLabel1")), "Ruby x250,000");
    EXPECT_EQ(frameOf(two->rewardIcons[1]), "ingame_ruby.png");
    // Gold keeps the caller's scale of 1, rubies take 0.95; times 0.4 here.
    EXPECT_FLOAT_EQ(two->rewardIcons[0]->scale(), 0.4f);
    EXPECT_FLOAT_EQ(two->rewardIcons[1]->scale(), 0.95f * 0.4f);
    // Places past the last reward have their icon hidden and their text emptied, so nothing from
    // the building of the row shows through.
    for (size_t j = 2; j < 6; ++j) {
        EXPECT_FALSE(two->rewardIcons[j]->isVisible());
        EXPECT_EQ(textOf(rowLabel(two, "rewardLabel" + std::to_string(j))), "");
    }
    // The amount is the sum over the rewards whatever their type: 100,000 + 250,000 = 350,000.
    EXPECT_EQ(textOf(rowLabel(two, "amount")), "(X 350,000)");

    const PackageListRow* none = tab->Row(1);
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_FALSE(none->rewardIcons[j]->isVisible());
        EXPECT_EQ(textOf(rowLabel(none, "rewardLabel" + std::to_string(j))), "");
    }
    // A package without rewards still writes its total, as 0.
    EXPECT_EQ(textOf(rowLabel(none, "amount")), "(X 0)");

    const PackageListRow* six = tab->Row(2);
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_TRUE(six->rewardIcons[j]->isVisible());
        EXPECT_EQ(textOf(rowLabel(six, "rewardLabel" + std::to_string(j))), "Potion x5");
    }
    // Six rewards of 5 each make 30.
    EXPECT_EQ(textOf(rowLabel(six, "amount")), "(X 30)");
}

TEST_F(ListTabs, OneMarkShowsAndTheLaterStepWins) {
    // enhanceScale and levelUpScale are kept apart because the two tabs treat the scale
    // differently once a later mark replaces the best mark.
    struct Case {
        bool isNew, isBest, onePlus;
        bool shown;
        const char* frame;
        float enhanceScale, levelUpScale;
    };
    // The marks are applied in the order new, best, one plus, each replacing the picture before
    // it. New with best shows best at 0.8; best with one plus shows one plus. With no flag the
    // picture from the building of the row stays, hidden.
    const Case cases[] = {
        {false, false, false, false, "1plus1_icon_green.png", 1, 1},
        {true, false, false, true, "new_icon_ribbon.png", 1, 1},
        {true, true, false, true, "best_icon_purple.png", 0.8f, 0.8f},
        {false, true, true, true, "1plus1_icon_green.png", 1, 0.8f},  // the level-up tab keeps the best scale
        {false, false, true, true, "1plus1_icon_green.png", 1, 1},
    };
    int16_t id = 1;
    for (const Case& c : cases) {
        t::addOnSale({"IAP_DISPLAY_ENHANCE", id, c.isNew, c.isBest, c.onePlus});
        // Level-up ids are shifted by 50, giving 51 to 55 beside 1 to 5, so that no two products
        // share an id.
        t::addOnSale({"IAP_DISPLAY_LEVEL_UP", int16_t(id + 50), c.isNew, c.isBest, c.onePlus});
        ++id;
    }
    PackageEnhancePanel* enhance = open<PackageEnhancePanel>();
    PackageLevelUpPanel* levelUp = open<PackageLevelUpPanel>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Both tabs list their products in the order they were added, so row i on either one
        // belongs to case i.
        for (const PackageListRow* row : {enhance->Row(i), levelUp->Row(i)}) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->markSprite->isVisible(), c.shown);
            // The picture is compared for the hidden mark too, which shows that a row without
            // flags was not given another one.
            EXPECT_EQ(frameOf(row->markSprite), c.frame);
        }
        EXPECT_FLOAT_EQ(enhance->Row(i)->markSprite->scale(), c.enhanceScale);
        EXPECT_FLOAT_EQ(levelUp->Row(i)->markSprite->scale(), c.levelUpScale);
    }
}

TEST_F(ListTabs, TheResourceTabsOnePlusMarkSitsInTheRowsCorner) {
    t::addOnSale({"IAP_DISPLAY_RESOURCE", 1, false, false, true});
    t::addOnSale({"IAP_DISPLAY_RESOURCE", 2, true});
    PackageResourcePanel* tab = open<PackageResourcePanel>();
    const PackageListRow* onePlus = tab->Row(0);
    // This tab uses its own one-plus picture, not the green one of the enhance and level-up tabs,
    // and moves the mark as well.
    EXPECT_EQ(frameOf(onePlus->markSprite), "1plus1_icon.png");
    EXPECT_TRUE(near(fractionIn(onePlus->markSprite).x, 0.05f) && near(fractionIn(onePlus->markSprite).y, 0.936f));
    const PackageListRow* fresh = tab->Row(1);
    EXPECT_EQ(frameOf(fresh->markSprite), "new_icon_ribbon.png");
    // A new mark keeps the usual place. The shift to the corner goes with the one-plus mark and
    // not with the tab as a whole.
    EXPECT_TRUE(near(fractionIn(fresh->markSprite).x, 0.07f) && near(fractionIn(fresh->markSprite).y, 0.736f));
}

TEST_F(ListTabs, PriceFormsFollowTheLanguageAndTheStore) {
    struct Case {
        int8_t lang;
        int32_t market;
        const char* marketName;
        const char* text;
        const char* sign;
    };
    // The store is decided before the language: on iOS a Japanese player gets the dollar price and
    // sign, while on Android the same language gets yen.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "MARKET_ANDROID", "33,000", "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "MARKET_ANDROID", "550", "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "MARKET_ANDROID", "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "MARKET_IOS", "4.99", "packagestore_sign_dollar.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Product 1 is entered again under another store for each case, so the earlier entry has
        // to go or RowCount would not be 1.
        t::clearTables();
        t::addOnSale({"IAP_DISPLAY_LEVEL_UP", 1, false, false, false, c.marketName});
        language(c.lang);
        // The store must match the product's market name, since a tab lists only its own store's
        // products. It is set before open for that reason.
        ExternalManager::GetInstance()->SetMarketType(c.market);
        PackageLevelUpPanel* tab = open<PackageLevelUpPanel>();
        ASSERT_EQ(tab->RowCount(), 1u);
        EXPECT_EQ(textOf(rowLabel(tab->Row(0), "price")), c.text);
        EXPECT_EQ(frameOf(tab->Row(0)->currencySign), c.sign);
        tab->removeFromParent();
    }
}

TEST_F(ListTabs, PurchasesLeftUntilTheLimitThenSoldOutForGood) {
    struct Case {
        int32_t limit, bought;
        bool soldOut;
        const char* left;
    };
    // Buying past the limit, 5 of 3, is sold out just like 3 of 3. INT32_MIN must be caught before
    // the subtraction: 3 - INT32_MIN is 2147483651, beyond the int32 range.
    const Case cases[] = {
        {3, 0, false, "Left 3"}, {3, 2, false, "Left 1"}, {3, 3, true, ""}, {3, 5, true, ""}, {0, 0, true, ""},
        {3, INT32_MIN, false, "Left 3"},  // a count no purchase makes counts as none
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Ids start at 1 and rows at 0, so case i is product i + 1 on row i. The changes sent
        // further down name products 3 and 4 for rows 2 and 3.
        const int16_t id = int16_t(i + 1);
        t::addOnSale({"IAP_DISPLAY_ENHANCE", id}, cases[i].limit);
        // A count of 0 enters no record at all, so those cases cover a product that has no
        // purchase record.
        if (cases[i].bought) t::bought(id, cases[i].bought);
    }
    PackageEnhancePanel* tab = open<PackageEnhancePanel>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const PackageListRow* row = tab->Row(i);
        EXPECT_EQ(row->soldOut, c.soldOut);
        EXPECT_EQ(row->quotaFrame->isVisible(), !c.soldOut);
        EXPECT_EQ(row->buyButton->isEnabled(), !c.soldOut);
        EXPECT_EQ(row->purchasedOverlay->isVisible(), c.soldOut);
        if (!c.soldOut) {
            EXPECT_EQ(textOf(rowLabel(row, "quota")), c.left);
        }
    }
    // The purchase records go: the sold-out rows stay so until the tab is built again.
    deliver(tab, t::itemList({{3, 2, 3, 3}, {3, 2, 4, 5}}));
    EXPECT_TRUE(tab->Row(2)->soldOut);
    EXPECT_TRUE(tab->Row(2)->purchasedOverlay->isVisible());
    EXPECT_FALSE(tab->Row(3)->buyButton->isEnabled());
    // A second purchase of the first package counts down its row.
    deliver(tab, t::itemList({{1, 2, 1, 2}}));
    // The limit is 3 and two are bought, so 1 is left. The sold-out rows do not keep the others
    // from being refilled.
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "quota")), "Left 1");
}

TEST_F(ListTabs, OneRefillPerPurchaseAnswerAndPerPackageChange) {
    // A product without its package logs one line a refill: the lines count them.
    t::addOnSale({"IAP_DISPLAY_LEVEL_UP", 1});
    // This product comes second, so every fill writes row 0 first and then logs its one line here.
    t::addProduct({"IAP_DISPLAY_LEVEL_UP", 2});
    PackageLevelUpPanel* tab = open<PackageLevelUpPanel>();
    const std::string line = "ERROR,invalid package, dataId:2";
    ASSERT_EQ(eng::test::logCount(line), 1u);  // the show
    t::Message overrun = t::itemList({{1, 2, 7, 1}});
    // The first value of the body is the number of entries. It now says 2 while the body holds
    // one.
    overrun.body[0] = 2;
    struct Case {
        const char* what;
        t::Message message;
        size_t refills;
    };
    // Changes are not gathered: fifty package entries in one list cause fifty refills. A list with
    // a false count is dropped whole, so even its one complete entry causes none.
    const Case cases[] = {
        {"purchase answer", {GameMessage::BuyShopItemRes, {}}, 1},
        {"kinds 1 and 3 of packages", t::itemList({{1, 2, 7, 1}, {3, 2, 8, 1}}), 2},
        {"fifty package changes", t::itemList(std::vector<std::vector<int32_t>>(50, {2, 2, 7, 1})), 50},
        {"kind 0, and other item types", t::itemList({{0, 2, 7, 1}, {1, 3, 7, 1}, {2, 1, 3, 9}}), 0},
        {"an ad reward answer", {GameMessage::ReceiveAdRewardRes, {}}, 0},
        {"a money notice", {GameMessage::UpdateMoneyNotify, {}}, 0},
        {"a quota notice", {GameMessage::ContentQuotaNotify, {}}, 0},
        {"a list whose count runs past its body", overrun, 0},
    };
    for (const Case& c : cases) {
        // The log keeps growing from case to case, so the refills of one message are the
        // difference and not the total.
        const size_t before = eng::test::logCount(line);
        const PacketBase p = c.message.packet();
        tab->ProcessPacket(&p);
        EXPECT_EQ(eng::test::logCount(line) - before, c.refills) << c.what;
    }
    // A null packet has to be taken without effect; the row is still as it was filled.
    tab->ProcessPacket(nullptr);
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 1");
}

TEST_F(ListTabs, AProductWithoutItsPackageEndsTheFillThereAndTheCountdownWaitsForItsSecond) {
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 1});
    t::addProduct({"IAP_DISPLAY_ENHANCE", 2});  // no package
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 3});
    // The reset time is set before opening, so the label would show it at once if the fill reached
    // its end.
    t::resetIn(30);
    PackageEnhancePanel* tab = open<PackageEnhancePanel>();
    ASSERT_EQ(tab->RowCount(), 3u);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid package, dataId:2"), 1u);
    // The first row is filled; the second and third keep what they showed
    // (here what Init gave them), shown: product 3 does not move up.
    EXPECT_EQ(tab->Row(0)->dataId, 1);
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 1");
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        t::expectAsBuilt(tab->Row(i));
    }
    // The countdown is left to the next whole second of frame time.
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "");
    // Half a second is not yet a whole one, so the label stays empty. The second half completes it
    // and the label is written without any refill.
    tab->UpdateUi(0.5f);
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "");
    tab->UpdateUi(0.5f);
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:00:30");
}

TEST_F(ListTabs, ARefillThatMeetsAProductWithoutItsPackageLeavesTheRowsAfterItAsTheyWere) {
    for (int16_t id = 1; id <= 3; ++id) t::addOnSale({"IAP_DISPLAY_LEVEL_UP", id});
    t::resetIn(30);
    PackageLevelUpPanel* tab = open<PackageLevelUpPanel>();
    ASSERT_EQ(textOf(rowLabel(tab->Row(2), "name")), "Pack 3");
    // Product 2 loses its package.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_PACKAGE);
    // Package 1 comes back with another reward, so a changed text on row 0 proves that the refill
    // ran. Package 3 comes back as well, so row 2 is left alone only because the fill stops before
    // it.
    t::addPackage(1, 1, {{"REWARD_ATTACHMENT_DIAMOND", 0, 7}});
    t::addPackage(3, 3);
    // With 20 seconds now left, a fill that reached the countdown would show 00:00:20 in place of
    // 00:00:30.
    t::resetIn(20);
    hear(tab, GameMessage::BuyShopItemRes);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid package, dataId:2"), 1u);
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "rewardLabel0")), "Ruby x7");
    EXPECT_EQ(textOf(rowLabel(tab->Row(1), "name")), "Pack 2");
    // Gold x1,000 is what the first fill wrote for product 2. The row is neither emptied nor half
    // written.
    EXPECT_EQ(textOf(rowLabel(tab->Row(1), "rewardLabel0")), "Gold x1,000");
    EXPECT_EQ(tab->Row(2)->dataId, 3);
    EXPECT_TRUE(tab->Row(1)->background->isVisible());
    EXPECT_TRUE(tab->Row(2)->background->isVisible());
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:00:30") << "not written by the fill that stopped";
}

TEST_F(ListTabs, ARewardWithoutItsRowKeepsItsPlaceAndTheProductIsShown) {
    t::addProduct({"IAP_DISPLAY_ENHANCE", 3});
    // The reward that cannot be found stands first, so the gold after it shows whether places move
    // up.
    t::addPackage(3, 2, {{"REWARD_ATTACHMENT_GROCERY", t::kMissingGrocery, 1}, {"REWARD_ATTACHMENT_GOLD", 0, 5}});
    // Item and equipment rewards have no row of their own to miss.
    t::addProduct({"IAP_DISPLAY_ENHANCE", 5});
    t::addPackage(5, 2, {{"REWARD_ATTACHMENT_ITEM", 4, 1}, {"REWARD_ATTACHMENT_EQUIPMENT", 1001, 1}});
    PackageEnhancePanel* tab = open<PackageEnhancePanel>();
    ASSERT_EQ(tab->RowCount(), 2u);
    // The line names the product, the reward type and the reward id, and is written once for the
    // single fill.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid package reward, dataId:3, type:" +
                                  std::to_string(REWARD_ATTACHMENT_GROCERY) + ", rewardId:" +
                                  std::to_string(t::kMissingGrocery)),
              1u);
    const PackageListRow* gap = tab->Row(0);
    EXPECT_EQ(gap->dataId, 3);
    // The name is looked up with an empty key, and the amount is added as usual. The expected text
    // asks the text table too, so it does not depend on what that returns.
    EXPECT_EQ(textOf(rowLabel(gap, "rewardLabel0")), TextManager::GetInstance()->GetTextData("") + " x1");
    EXPECT_TRUE(gap->rewardIcons[0]->isVisible());
    // Gold stays in the second place and does not move up into the first.
    EXPECT_EQ(textOf(rowLabel(gap, "rewardLabel1")), "Gold x5");
    // A reward without its row does not stop the fill, unlike a product without its package: the
    // next product is filled as well.
    EXPECT_EQ(tab->Row(1)->dataId, 5);
    EXPECT_TRUE(tab->Row(1)->rewardIcons[1]->isVisible());
    // The countdown has text, so the fill ran to its end.
    EXPECT_NE(textOf(tab->LeftTimeLabel()), "");
}

TEST_F(ListTabs, TheUniqueBadgeGoesOnceOnTheEquipmentRowOfProduct118) {
    t::addOnSale({"IAP_DISPLAY_EQUIPMENT", 117});
    t::addOnSale({"IAP_DISPLAY_EQUIPMENT", 118});
    PackageEquipment2ndPanel* tab = open<PackageEquipment2ndPanel>();
    // A refill and a second show both run over a row that already has its badge. Either would add
    // another if the fill did not look for the one in place.
    hear(tab, GameMessage::BuyShopItemRes);
    tab->HidePanel(false);
    tab->ShowPanel();
    // Counts the children by name, because the uniqueMark pointer holds one badge and would not
    // show a second.
    auto badges = [](const PackageListRow* row) {
        size_t n = 0;
        for (eng::Node* c : row->goodsBox->children()) n += c->name() == "uniqueMark";
        return n;
    };
    EXPECT_EQ(badges(tab->Row(0)), 0u);
    ASSERT_EQ(badges(tab->Row(1)), 1u);
    const eng::Sprite* badge = tab->Row(1)->uniqueMark;
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->scale(), 0.64f);
    EXPECT_TRUE(near(fractionIn(badge).x, 0.12f) && near(fractionIn(badge).y, 0.162f));
    EXPECT_EQ(textOf(FindNamed<eng::Label>(badge, "uniqueLabel")), "+15");
    // The purchased cover is drawn over the badge.
    const auto& kids = tab->Row(1)->background->children();
    // The badge sits inside the goods box and the cover is the last child of the background, so it
    // is drawn over both. On the limited tab the order is the reverse.
    EXPECT_EQ(kids.back(), tab->Row(1)->purchasedOverlay);
}

TEST_F(ListTabs, TheCountdownIsWrittenOnceEachWholeSecondOfFrameTimeAndAtOnceAfterARefill) {
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 1});
    // 3725 seconds are 3600 + 2 x 60 + 5, shown as 01:02:05. A fill that reaches its end writes
    // this at once, before any frame has passed.
    t::resetIn(3725);
    PackageEnhancePanel* tab = open<PackageEnhancePanel>();
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 01:02:05");

    struct Case {
        int64_t left;
        const char* shown;
    };
    // 90061 is 86400 + 3600 + 60 + 1, so a day part appears in front; under a day it is left out.
    // A reset time already past counts as 0 and shows no minus sign.
    const Case texts[] = {{90061, "Reset 1d 01:01:01"}, {0, "Reset 00:00:00"}, {-40, "Reset 00:00:00"},
                          {59, "Reset 00:00:59"}};
    for (const Case& c : texts) {
        t::resetIn(c.left);
        tab->UpdateUi(1.0f);
        EXPECT_EQ(textOf(tab->LeftTimeLabel()), c.shown);
    }

    // Quarter seconds: every fourth frame; 2.5 s frames: every frame.
    t::resetIn(10);
    // Four quarters make one second, so only frames 4 and 8 write.
    for (int i = 1; i <= 8; ++i) {
        // The time left changes before each frame, so every frame has a text of its own: frame 4
        // would write 104 seconds, 00:01:44. Finding it shows that this very frame wrote.
        t::resetIn(100 + i);
        tab->UpdateUi(0.25f);
        const bool written = textOf(tab->LeftTimeLabel()) == "Reset 00:01:" + std::to_string(40 + i);
        EXPECT_EQ(written, i % 4 == 0) << i;
    }
    // A frame of 2.5 seconds passes more than one whole second and still writes the label in that
    // same frame. 201 seconds are 00:03:21.
    for (int i = 1; i <= 3; ++i) {
        t::resetIn(200 + i);
        tab->UpdateUi(2.5f);
        EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:03:" + std::to_string(20 + i));
    }
    // Hidden, the tab still counts; a refill writes it at once.
    tab->HidePanel(false);
    t::resetIn(61);
    // Two half seconds pass a whole one whatever fraction the long frames left over, so the check
    // does not depend on how that rest is carried.
    tab->UpdateUi(0.5f);
    tab->UpdateUi(0.5f);
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:01:01");
    // No frame runs between this and the check, so the new text can only come from the refill.
    t::resetIn(62);
    hear(tab, GameMessage::BuyShopItemRes);
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:01:02");
}

TEST_F(ListTabs, ATabWithNothingOnSaleHasNoRowsAndStillCountsDown) {
    // Something is on sale in another tab, so the empty list comes from the display type and not
    // from empty tables.
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 1});
    t::resetIn(30);
    PackageResourcePanel* tab = open<PackageResourcePanel>();
    EXPECT_EQ(tab->RowCount(), 0u);
    // Without rows the inner height does not fall below the 580 of the view.
    EXPECT_EQ(tab->ScrollView()->innerSize().height, 580);
    // With no product there is none to stop the fill, so the countdown is written on opening.
    EXPECT_EQ(textOf(tab->LeftTimeLabel()), "Reset 00:00:30");
    EXPECT_TRUE(tab->isVisible());
    EXPECT_FALSE(tab->isSwallowingTouches());
}

TEST_F(ListTabs, ARowSoldOutStaysSoUnlessItsLayoutLetsItComeBack) {
    // The row is built and filled without a panel, because here the layout's own flag is tested
    // and the same row needs a chosen count for each fill.
    IAPData product;
    product.dataId = 9;
    product.nameAlias = "IAP_NAME_9";
    product.iconImg = "package_icon_9.png";
    PackageData package;
    package.iapDataId = 9;
    package.purchaseLimit = 2;
    struct Case {
        bool stays;
        std::vector<int32_t> bought;  // one fill each
        std::vector<bool> soldOut;
    };
    // With a limit of 2 the counts 0, 2, 1, 0 sell the row out on the second fill. If sold out
    // stays, the later 1 and 0 change nothing; if not, the row comes back with 1 and then 2 left.
    const Case cases[] = {
        {true, {0, 2, 1, 0}, {false, true, true, true}},
        {false, {0, 2, 1, 0}, {false, true, false, false}},
        {false, {3, 1}, {true, false}},
    };
    for (const Case& c : cases) {
        PackageRowLayout layout;
        layout.soldOutStays = c.stays;
        // The unique_ptr frees the row record only. The nodes it points to hang in the window and
        // are taken out separately at the end of the case.
        std::unique_ptr<PackageListRow> row(BuildPackageRow(window, layout, eng::Vec2(300, 300), 0, nullptr));
        ASSERT_NE(row, nullptr);
        for (size_t i = 0; i < c.bought.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.stays) + " fill " + std::to_string(i));
            // The same row goes into every fill of a case, since whether it stays sold out depends
            // on what the earlier fill left in it.
            FillPackageRow(*row, layout, product, package, c.bought[i], TEXT_LANGUAGE_KOREAN, MARKET_ANDROID);
            EXPECT_EQ(row->soldOut, c.soldOut[i]);
            EXPECT_EQ(row->purchasedOverlay->isVisible(), c.soldOut[i]);
            EXPECT_EQ(row->buyButton->isEnabled(), !c.soldOut[i]);
            EXPECT_EQ(row->quotaFrame->isVisible(), !c.soldOut[i]);
            if (!c.soldOut[i]) {
                EXPECT_EQ(textOf(rowLabel(row.get(), "quota")), "Left " + std::to_string(2 - c.bought[i]));
            }
        }
        // Done through the row's own pointer, so it has to come before the row is freed at the end
        // of the loop body.
        row->background->removeFromParent();
    }
}

TEST_F(ListTabs, APictureThatIsNotThereKeepsWhatTheRowShowedAndIsLogged) {
    t::addOnSale({"IAP_DISPLAY_ENHANCE", 1});
    // Init and ShowPanel are called apart here so that the row is built under the lenient policy
    // and only the fill meets the strict one.
    PackageEnhancePanel* tab = eng::create<PackageEnhancePanel>();
    tab->Init(window);
    ASSERT_EQ(tab->RowCount(), 1u);
    eng::Runtime::get().mutableConfig().assets = eng::AssetPolicy::Strict;
    tab->ShowPanel();
    // Put back straight after the show, so that the strict policy covers nothing but the fill.
    eng::Runtime::get().mutableConfig().assets = eng::AssetPolicy::Lenient;
    // This is the picture the row was built with. The one for product 1 could not be found, so the
    // icon was left alone.
    EXPECT_EQ(frameOf(tab->Row(0)->icon), "package_1stAnni_1dollar.png");
    EXPECT_TRUE(eng::test::logged("ERROR,package picture missing, name:package_icon_1.png"));
    // The rest of the row is filled all the same.
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 1");
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "price")), "33,000");
}

}  // namespace package_list_tabs_test
