// The growth and limited tabs of the package shop over fixture rows: the
// growth header and league icons, its one row (only the first growth
// product fills it), the limited list with its badges and the contents
// lines of the rows that exist, their sold-out states and refills, and the
// rows a product without its package leaves as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageGrowthPanel.h"
#include "Classes/PackageCatalogue/PackageLimitedPanel.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/PackageCatalogue/PackageTabTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace package_growth_limited_test {

namespace t = package_tab_tables;

using t::at;
using t::fractionIn;
using t::near;
using t::rowLabel;
using t::textOf;

// Checks the growth and limited tabs by filling tables, opening a panel and reading its nodes and
// log lines back. Products, packages and the language go in before open, because the panel builds
// its rows and does its first fill from them. After that, deliver sends a list of item changes and
// hear sends a message by its id alone, and either can refill the rows that already stand. A fill
// that meets a product without its package logs a line, so counting that line counts the refills.
// Tests that open one tab per case take it out of the window before the next case.
struct Tabs : t::TabWindow {};

// --- growth ---

TEST_F(Tabs, TheGrowthHeaderShowsTheTitleTheDescriptionAndTheLeagueIconsHighestFirst) {
    // This test puts nothing on sale itself: the header has to stand whether or not a growth
    // product exists.
    PackageGrowthPanel* tab = open<PackageGrowthPanel>();
    auto* title = tab->Named<eng::Label>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize(), 60);
    EXPECT_TRUE(at(title, 0.97f, 0.86f));
    EXPECT_EQ(title->anchorPoint(), eng::Vec2(1, 0.5f));
    auto* desc = tab->Named<eng::Label>("desc");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->fontSize(), 30);
    EXPECT_TRUE(at(desc, 0.97f, 0.77f));
    // The scale falls by an even 0.038 from icon to icon, from 0.78 for league0 to 0.78 - 6 x
    // 0.038 = 0.552 for league6. The x steps are uneven, from 0.095 down to 0.063, so each place
    // is listed rather than computed.
    const struct {
        const char* frame;
        float scale, x;
    } icons[] = {{"pvp_incarnation.png", 0.78f, 0.97f}, {"pvp_immortal.png", 0.742f, 0.875f},
                 {"pvp_legend.png", 0.704f, 0.782f},    {"pvp_challenger.png", 0.666f, 0.703f},
                 {"pvp_master.png", 0.628f, 0.633f},    {"pvp_diamond.png", 0.59f, 0.57f},
                 {"pvp_platinum.png", 0.552f, 0.507f}};
    // Null for the first icon, which has nothing before it to be compared with.
    eng::Node* previous = nullptr;
    for (size_t k = 0; k < std::size(icons); ++k) {
        SCOPED_TRACE(k);
        auto* icon = tab->Named<eng::Sprite>("league" + std::to_string(k));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameName(), icons[k].frame);
        // The tolerance takes up float rounding but is far below the 0.038 between neighbours, so
        // two icons in swapped order still fail.
        EXPECT_NEAR(icon->scale(), icons[k].scale, 1e-4);
        EXPECT_TRUE(at(icon, icons[k].x, 0.56f));
        EXPECT_EQ(icon->anchorPoint(), eng::Vec2(0.9f, 0));
        // Each is drawn over the ones built before it.
        if (previous) {
            EXPECT_GT(icon->orderOfArrival(), previous->orderOfArrival());
        }
        previous = icon;
    }
}

TEST_F(Tabs, TheGrowthTitleIsBoldItalicAndGlowsBlackTheDescriptionIsItalic) {
    t::expectTextStyles(open<PackageGrowthPanel>(),
                        {{"title", "fs=60 bold italic glow=0,0,0,255"}, {"desc", "fs=30 italic"}});
}

TEST_F(Tabs, TheGrowthDescriptionIsSmallerInABoxForIndonesianAndMalay) {
    for (int8_t lang : {TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY}) {
        language(lang);
        PackageGrowthPanel* tab = open<PackageGrowthPanel>();
        auto* desc = tab->Named<eng::Label>("desc");
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->fontSize(), 20);
        EXPECT_EQ(desc->box(), eng::Size(600, 124));
        EXPECT_TRUE(at(desc, 0.97f, 0.70f));
        // The row takes the wide layout.
        EXPECT_EQ(tab->Row(0)->background->contentSize(), eng::Size(655, 175));
        // The tab leaves the window here so that the next language is checked on a tab of its own.
        tab->removeFromParent();
    }
}

TEST_F(Tabs, TheGrowthRowsLayoutByLanguage) {
    t::addOnSale({"IAP_DISPLAY_GROWTH", 1});
    // Positions are fractions of the parent node, sizes are in points. line0 is the place of the
    // first contents line, from which the other two are worked out.
    struct Case {
        int8_t lang;
        eng::Size background, quotaSize, buySize;
        float rowX, boxX;
        eng::Vec2 name, line0, quota;
        float lineFont;
    };
    // Korean and Japanese differ only by 0.01 in the x of the name and of the lines. English takes
    // a wider background and moves the quota frame from the right side to (0.6, 0.15), under the
    // lines.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, {615, 175}, {135, 40}, {135, 40}, 0.72f, 0.153f, {0.32f, 0.8f}, {0.31f, 0.565f},
         {0.87f, 0.45f}, 21},
        {TEXT_LANGUAGE_JAPANESE, {615, 175}, {135, 40}, {135, 40}, 0.72f, 0.153f, {0.31f, 0.8f}, {0.30f, 0.565f},
         {0.87f, 0.45f}, 21},
        {TEXT_LANGUAGE_ENGLISH, {655, 175}, {150, 37}, {145, 37}, 0.71f, 0.145f, {0.29f, 0.825f}, {0.29f, 0.63f},
         {0.6f, 0.15f}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.lang));
        language(c.lang);
        PackageGrowthPanel* tab = open<PackageGrowthPanel>();
        ASSERT_EQ(tab->RowCount(), 1u);
        const PackageListRow* row = tab->Row(0);
        EXPECT_EQ(row->background->contentSize(), c.background);
        EXPECT_TRUE(at(row->background, c.rowX, 0.527f));
        EXPECT_EQ(row->background->anchorPoint(), eng::Vec2(0.5f, 1));
        EXPECT_TRUE(at(row->goodsBox, c.boxX, 0.5f));
        EXPECT_TRUE(at(rowLabel(row, "name"), c.name.x, c.name.y));
        EXPECT_EQ(rowLabel(row, "name")->fontSize(), 30);
        // Asserted, not expected, because the loop below indexes three labels.
        ASSERT_EQ(row->lineLabels.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(textOf(row->lineLabels[i]), "- Grow " + std::to_string(i + 1));
            // Each line stands 0.15 of the row's height below the one before: in English 0.63,
            // 0.48 and 0.33, in Korean 0.565, 0.415 and 0.265.
            EXPECT_TRUE(at(row->lineLabels[i], c.line0.x, c.line0.y - 0.15f * float(i)));
            EXPECT_EQ(row->lineLabels[i]->fontSize(), c.lineFont);
        }
        EXPECT_EQ(row->quotaFrame->contentSize(), c.quotaSize);
        EXPECT_TRUE(at(row->quotaFrame, c.quota.x, c.quota.y));
        EXPECT_EQ(row->buyButton->contentSize(), c.buySize);
        // A growth row is built without a mark and without reward icons, so these pointers are
        // null. Code shared with the list tabs must test them before use.
        EXPECT_EQ(row->markSprite, nullptr);
        EXPECT_EQ(row->rewardIcons[0], nullptr);
        EXPECT_EQ(textOf(rowLabel(row, "name")), "Pack 1");
        tab->removeFromParent();
    }
}

TEST_F(Tabs, OnlyTheFirstGrowthProductFillsTheOneRow) {
    // Product 1 belongs to the other store and drops out before the first product is chosen.
    // Product 2 is then first and fills the row, and product 3 gets no row although it is on sale
    // here.
    t::addOnSale({"IAP_DISPLAY_GROWTH", 1, false, false, false, "MARKET_IOS"});
    t::addOnSale({"IAP_DISPLAY_GROWTH", 2});
    t::addOnSale({"IAP_DISPLAY_GROWTH", 3});
    PackageGrowthPanel* tab = open<PackageGrowthPanel>();
    ASSERT_EQ(tab->RowCount(), 1u);
    EXPECT_EQ(tab->Row(0)->dataId, 2);
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 2");
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "price")), "33,000");
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "quota")), "Left 3");
    EXPECT_TRUE(tab->Row(0)->background->isVisible());
}

TEST_F(Tabs, WithoutAGrowthProductTheRowKeepsItsPlaceholders) {
    // A product of another display type is on sale, so an unfilled row also shows that the growth
    // tab does not pick it up.
    t::addOnSale({"IAP_DISPLAY_LIMITED", 1});
    PackageGrowthPanel* tab = open<PackageGrowthPanel>();
    ASSERT_EQ(tab->RowCount(), 1u);
    t::expectAsBuilt(tab->Row(0));
}

TEST_F(Tabs, AGrowthProductWithoutItsPackageLeavesTheRowAsItWasAndEachRefillLogsIt) {
    // addProduct enters the product alone, while addOnSale enters its package too. The product is
    // therefore found, and it is the package lookup that fails.
    t::addProduct({"IAP_DISPLAY_GROWTH", 7});
    PackageGrowthPanel* tab = open<PackageGrowthPanel>();
    const std::string line = "ERROR,invalid package, dataId:7";
    EXPECT_EQ(eng::test::logCount(line), 1u);
    t::expectAsBuilt(tab->Row(0));
    // An entry is the kind of change, the item type, the id and the count; type 2 is a package.
    // Packages 40 and 41 count although this tab does not show them, while kind 0 and item type 5
    // do not. The log goes from 1 to 1 + 2 = 3.
    deliver(tab, t::itemList({{1, 2, 40, 1}, {3, 2, 41, 1}, {0, 2, 42, 1}, {1, 5, 43, 1}}));
    EXPECT_EQ(eng::test::logCount(line), 3u) << "a refill for each of the list's two package changes";
    hear(tab, GameMessage::BuyShopItemRes);
    EXPECT_EQ(eng::test::logCount(line), 4u);
    // An ad reward answer causes no refill, so the count stays at 4.
    hear(tab, GameMessage::ReceiveAdRewardRes);
    EXPECT_EQ(eng::test::logCount(line), 4u);
}

TEST_F(Tabs, AGrowthRowKeepsWhatItShowedWhenItsProductLosesItsPackage) {
    t::addOnSale({"IAP_DISPLAY_GROWTH", 7});
    PackageGrowthPanel* tab = open<PackageGrowthPanel>();
    ASSERT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 7");
    // The packages go while the product stays, so the next fill finds product 7 and fails on its
    // package.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_PACKAGE);
    hear(tab, GameMessage::BuyShopItemRes);
    // One line in all: the fill on opening found the package and logged nothing, and only the
    // refill failed.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid package, dataId:7"), 1u);
    EXPECT_TRUE(tab->Row(0)->background->isVisible());
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "name")), "Pack 7");
    EXPECT_EQ(textOf(rowLabel(tab->Row(0), "price")), "33,000");
}

TEST_F(Tabs, TheGrowthRowSellsOutAtItsLimitAndStaysSo) {
    struct Case {
        int32_t limit, bought;
        bool soldOut;
    };
    // A row is sold out once the count bought reaches the limit. A limit of 0 is therefore sold
    // out with nothing bought, while one of two bought leaves 2 - 1 = 1.
    const Case cases[] = {{0, 0, true}, {2, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit * 10 + c.bought);
        // Each case uses product 5 again with another limit, so the rows of the case before must
        // go first; otherwise the tab could take the old one as its first product.
        t::clearTables();
        t::addOnSale({"IAP_DISPLAY_GROWTH", 5}, c.limit);
        PackageGrowthPanel* tab = open<PackageGrowthPanel>();
        // The purchase arrives after opening, so the row sells out through a refill. With limit 0
        // nothing is sent and the fill on opening has to do it.
        if (c.bought) deliver(tab, t::itemList({{1, 2, 5, c.bought}}));
        const PackageListRow* row = tab->Row(0);
        EXPECT_EQ(row->soldOut, c.soldOut);
        EXPECT_EQ(row->purchasedOverlay->isVisible(), c.soldOut);
        EXPECT_EQ(row->buyButton->isEnabled(), !c.soldOut);
        EXPECT_EQ(row->quotaFrame->isVisible(), !c.soldOut);
        if (!c.soldOut) {
            EXPECT_EQ(textOf(rowLabel(row, "quota")), "Left 1");
        }
        // The record goes: a sold-out row stays so.
        deliver(tab, t::itemList({{3, 2, 5, 0}}));
        // With limit 2 and two bought, the count is back to none here and the row is still sold
        // out. With one bought, it stays open for sale.
        EXPECT_EQ(row->soldOut, c.soldOut);
        tab->removeFromParent();
    }
}

// --- limited ---

TEST_F(Tabs, LimitedRowsStandInTheListWithTheirBadgesAndOnlyExistingRowsGetContentsLines) {
    struct Case {
        int products;
        // Two rows need (273 + 260) / 0.95 = 561.05, so the list keeps its own height of 580.
        // Three need (2 x 273 + 260) / 0.95 = 848.4, taken up to 849, which leaves the lowest edge
        // 0.55 above 0.
        float innerHeight;
    };
    // The lowest row's lower edge, 0.95 x height - (n - 1) x 273 - 260, is not below 0.
    const Case cases[] = {{0, 580}, {1, 580}, {2, 580}, {3, 849}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.products);
        t::clearTables();
        for (int i = 0; i < c.products; ++i) t::addOnSale({"IAP_DISPLAY_LIMITED", int16_t(60 + i)});
        PackageLimitedPanel* tab = open<PackageLimitedPanel>();
        ASSERT_EQ(tab->RowCount(), size_t(c.products));
        eng::ui::ScrollView* view = tab->ScrollView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->contentSize(), eng::Size(700, 580));
        EXPECT_EQ(view->innerSize(), eng::Size(700, c.innerHeight));
        for (int i = 0; i < c.products; ++i) {
            const PackageListRow* row = tab->Row(size_t(i));
            EXPECT_EQ(row->background->contentSize(), eng::Size(588, 260));
            EXPECT_EQ(row->background->anchorPoint(), eng::Vec2(1, 1));
            EXPECT_TRUE(near(row->background->position().x, 630));
            // With the anchor at the upper right corner, y is the row's upper edge. A step of 273
            // under rows 260 high leaves a gap of 13.
            EXPECT_TRUE(near(row->background->position().y, 0.95f * c.innerHeight - 273.0f * float(i)));
            EXPECT_GE(row->background->position().y - 260, 0);
            ASSERT_NE(row->uniqueMark, nullptr);
            EXPECT_EQ(row->uniqueMark->localZOrder(), 120);
            EXPECT_TRUE(at(row->uniqueMark, 0.02f, 0.9f));
            EXPECT_EQ(textOf(FindNamed<eng::Label>(row->uniqueMark, "uniqueLabel")), "+15");
            EXPECT_EQ(rowLabel(row, "name")->textColor(),
                      i == 1 ? eng::Color4B(0, 255, 255, 255) : eng::Color4B(252, 245, 8, 255));
            EXPECT_EQ(textOf(rowLabel(row, "name")), "Pack " + std::to_string(60 + i));
            size_t categories = 0;
            // rfind with position 0 matches only at the start of the name, so this counts the
            // names that begin with "category"; each match adds 1.
            for (eng::Node* n : row->background->children()) categories += n->name().rfind("category", 0) == 0;
            // Contents lines belong to the first two places in the list: five on the first row,
            // four on the second and none on the third.
            EXPECT_EQ(categories, i == 0 ? 5u : i == 1 ? 4u : 0u);
        }
        tab->removeFromParent();
    }
}

TEST_F(Tabs, TheContentsLinesNameTheMeleeAndTheRangedSets) {
    t::addOnSale({"IAP_DISPLAY_LIMITED", 60});
    t::addOnSale({"IAP_DISPLAY_LIMITED", 61});
    PackageLimitedPanel* tab = open<PackageLimitedPanel>();
    struct Line {
        size_t row, j;
        const char* text;
        const char* count;
        float x, font;
    };
    // The first row has the melee set in five lines, the second the ranged set in four. The fourth
    // ranged line stands for two accessories, hence x2, and the wider spacing goes with a font one
    // point larger.
    const Line lines[] = {
        {0, 0, "WEAPON", "x1", 0.13f, 22},   {0, 1, "HELMET", "x1", 0.333f, 22}, {0, 4, "ACCESSORY", "x1", 0.882f, 22},
        {1, 0, "WEAPON", "x1", 0.2f, 23},    {1, 2, "BODY", "x1", 0.646f, 23},   {1, 3, "ACCESSORY", "x2", 0.869f, 23},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.row * 10 + l.j);
        const eng::Node* background = tab->Row(l.row)->background;
        auto* category = FindNamed<eng::Label>(background, "category" + std::to_string(l.j));
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(category->text(), l.text);
        EXPECT_EQ(category->fontSize(), l.font);
        EXPECT_TRUE(at(category, l.x, 0.76f));
        // The count label is a child of its category label, not of the row. Its place is measured
        // in the category: the middle of its width and 10 below its lower edge.
        auto* count = FindNamed<eng::Label>(category, "count" + std::to_string(l.j));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), l.count);
        EXPECT_TRUE(near(count->position().x, 0.5f * category->contentSize().width));
        EXPECT_TRUE(near(count->position().y, -10));
    }
    EXPECT_EQ(textOf(FindNamed<eng::Label>(tab->Row(0)->background, "category0")), "WEAPON");
    EXPECT_EQ(FindNamed(tab->Row(1)->background, "category4"), nullptr);
}

TEST_F(Tabs, LimitedRowsSellOutAndRefillOncePerPackageChange) {
    t::addOnSale({"IAP_DISPLAY_LIMITED", 60}, 1);
    t::addOnSale({"IAP_DISPLAY_LIMITED", 61}, 2);
    // It is last on purpose: a fill stops at the product without a package, so 60 and 61 must come
    // before it to be refilled.
    t::addProduct({"IAP_DISPLAY_LIMITED", 62});  // no package: logged on each refill
    PackageLimitedPanel* tab = open<PackageLimitedPanel>();
    ASSERT_EQ(tab->RowCount(), 3u);
    const std::string line = "ERROR,invalid package, dataId:62";
    EXPECT_EQ(eng::test::logCount(line), 1u);
    t::expectAsBuilt(tab->Row(2));
    // Package 99 is not on this tab and still causes a refill, so the count goes from 1 to 3.
    deliver(tab, t::itemList({{2, 2, 60, 1}, {3, 2, 99, 1}}));
    EXPECT_EQ(eng::test::logCount(line), 3u) << "two package changes, two refills";
    deliver(tab, t::itemList({{1, 2, 60, 1}}));
    EXPECT_TRUE(tab->Row(0)->soldOut);
    EXPECT_TRUE(tab->Row(0)->purchasedOverlay->isVisible());
    // Product 61 allows two purchases and has none, so it stays on sale while the row above it
    // sells out.
    EXPECT_FALSE(tab->Row(1)->soldOut);
    EXPECT_EQ(textOf(rowLabel(tab->Row(1), "quota")), "Left 2");
    // The badge is drawn over the purchased cover.
    EXPECT_GT(tab->Row(0)->uniqueMark->localZOrder(), tab->Row(0)->purchasedOverlay->localZOrder());
}

// The second product never takes the first row and the melee line.
TEST_F(Tabs, ALimitedProductWithoutItsPackageLeavesItsRowAndTheRowsAfterItAsBuilt) {
    t::addProduct({"IAP_DISPLAY_LIMITED", 60});  // no package
    t::addOnSale({"IAP_DISPLAY_LIMITED", 61});
    PackageLimitedPanel* tab = open<PackageLimitedPanel>();
    ASSERT_EQ(tab->RowCount(), 2u);
    // One line only: the fill stops at product 60 and does not go on to 61.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid package, dataId:60"), 1u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        t::expectAsBuilt(tab->Row(i));
    }
    // The contents lines come with the building of the row, not with its fill, so they are there
    // on a row that was never filled.
    EXPECT_EQ(textOf(FindNamed<eng::Label>(tab->Row(0)->background, "category0")), "WEAPON");
}

}  // namespace package_growth_limited_test
