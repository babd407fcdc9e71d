// The package shop's monthly tab and its premium detail over fixture rows:
// the applied state and the time left on the virtual clock, the header by
// premium level, descriptions, marks, the refills the messages cause and
// the product without a pass record; the detail's columns and highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/PackageCatalogue/PackageShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace package_monthly_test {

namespace s = package_shop_tables;
namespace t = package_tab_tables;
using eng::test::logCount;
using eng::test::Match;

// The tabs' window in English, with the package shop's rows.
struct MonthlyTab : t::TabWindow {
    // The base window is set up first. clearTables then leaves the product, pass and benefit
    // tables empty and adds the texts quoted below, such as "Applied" and "Soon", so each test
    // adds just the passes it needs.
    void SetUp() override {
        t::TabWindow::SetUp();
        language(TEXT_LANGUAGE_ENGLISH);
        s::clearTables();
    }
    // The base's name is spelled out because this open hides the template of the same name.
    PackageMonthlyPanel* open() { return t::TabWindow::open<PackageMonthlyPanel>(); }
};

// A row's node by its row's name.
template <class T = eng::Label>
T* part(const PackageMonthlyPanel::PackageMonthlyRow* row, const char* name) {
    // The search starts at the row's own background, since every row holds nodes of the same names
    // and a search from the tab could find another row's.
    return eng::test::FindNode<T>(row->background, name);
}

TEST_F(MonthlyTab, AHeldPassShowsAppliedAndCountsDownOnTheServerClockUntilSoon) {
    s::addPass(21, 300, 50);
    s::addPass(22, 900, 120);
    // Three hours and five seconds ahead: two seconds pass for the countdown check, then 3 h 10 s
    // more, which puts the clock seven seconds past the end.
    const int64_t end = CurrentServerTime() + 3 * 3600 + 5;
    // Held before the tab opens, so the first fill already finds it. The item carries the end as
    // 32 bits, which the comparison of endTime below relies on.
    s::holdPass(22, end);
    PackageMonthlyPanel* tab = open();
    ASSERT_EQ(tab->RowCount(), 2u);
    const auto* free = tab->Row(0);
    const auto* held = tab->Row(1);
    EXPECT_FALSE(part(free, "applied")->isVisible());
    EXPECT_FALSE(part(free, "leftTime")->isVisible());
    EXPECT_TRUE(part<eng::ui::Button>(free, "buy")->isEnabled());
    EXPECT_TRUE(part(held, "applied")->isVisible());
    EXPECT_EQ(part(held, "applied")->text(), "Applied");
    EXPECT_EQ(part(held, "applied")->textColor(), eng::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(part<eng::ui::Button>(held, "buy")->isEnabled());
    EXPECT_EQ(held->endTime, end);
    // The expected text can be computed here because the virtual clock stands still between the
    // fill and this line.
    EXPECT_EQ(part(held, "leftTime")->text(), GameLogic::GetTimeInfo(end - CurrentServerTime()))
        << "written at once by the fill";
    EXPECT_EQ(part(held, "desc")->text(), "900 now, 120 a day");

    // Once a second of frame time, from the server clock.
    const std::string before = part(held, "leftTime")->text();
    // This moves the server clock, while UpdateUi gathers the frame time it is handed. The label
    // changes only when the two halves add up to one second, and then shows both elapsed seconds
    // at once.
    game.h.advance(2);
    tab->UpdateUi(0.5f);
    EXPECT_EQ(part(held, "leftTime")->text(), before) << "half a second gathered: not written";
    tab->UpdateUi(0.5f);
    EXPECT_EQ(part(held, "leftTime")->text(), GameLogic::GetTimeInfo(end - CurrentServerTime()));
    // Without this check the line above would also pass if the two times happened to format alike
    // and nothing had been rewritten.
    EXPECT_NE(part(held, "leftTime")->text(), before);
    // Past the end the row says the pass renews soon.
    game.h.advance(3 * 3600 + 10);
    tab->UpdateUi(1);
    EXPECT_EQ(part(held, "leftTime")->text(), "Soon");
    // Its end time is 0, long past on the server clock, so the countdown writes "Soon" here too,
    // although the label was hidden when the tab opened.
    EXPECT_EQ(part(free, "leftTime")->text(), "Soon") << "a row never held counts from 0";
}

TEST_F(MonthlyTab, TheHeaderFollowsThePremiumLevelAndLevelThreeReadsAsNone) {
    s::addPass(21, 1, 1);
    PackageMonthlyPanel* tab = open();
    const eng::Label* header = eng::test::FindNode<eng::Label>(tab, "premiumLabel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "VIP") << "level 0";
    // The passes pile up: 31 and 32 are still held when 33 arrives, yet the header goes back to
    // "VIP" instead of staying at "Premium 2". None of the three has a product row, so the header
    // depends on the player's items and not on the list.
    const struct {
        int16_t pass;
        const char* header;
    } steps[] = {{31, "Premium 1"}, {32, "Premium 2"}, {33, "VIP"}};
    for (const auto& c : steps) {
        s::holdPass(c.pass, CurrentServerTime() + 600);
        // holdPass goes to the world and not to the tab, so the refill is asked for by hand. The
        // header label found earlier must survive it.
        tab->updateList();
        EXPECT_EQ(header->text(), c.header) << "after holding " << c.pass;
        EXPECT_TRUE(eng::test::FindNode(tab, "premiumIcon")->isVisible());
    }
}

TEST_F(MonthlyTab, TheDescriptionIsItalicAndThePremiumLevelBold) {
    t::expectTextStyles(open(), {{"desc", "fs=30 italic"}, {"premiumLabel", "fs=15 bold"}});
}

TEST_F(MonthlyTab, DescriptionsPricesAndMarksOfEachPass) {
    // Pass 3 takes its number from this rule: "Gold +%d%%" with 30 gives "Gold +30%". Its own
    // amounts are 0 and do not show.
    eng::test::SetRules({{"ads_boosting_gold_bonus", "30"}});
    t::Product best;
    best.isBest = true;
    t::Product fresh;
    fresh.isNew = true;
    // Flagged both best and one-plus, to show that the one-plus mark wins.
    t::Product both;
    both.isBest = true;
    both.onePlus = true;
    s::addPass(3, 0, 0, true, fresh);
    s::addPass(24, 100, 10, true, best);
    s::addPass(25, 100, 10, true, both);
    s::addPass(26, 100, 10);
    PackageMonthlyPanel* tab = open();
    ASSERT_EQ(tab->RowCount(), 4u);
    const struct {
        const char* desc;
        const char* mark;  // "" hidden
        float scale;
    } want[] = {
        {"Gold +30%", "new_icon_ribbon.png", 1},
        {"100 now, 10 a day", "best_icon_purple.png", 0.8f},
        {"100 now, 10 a day", "1plus1_icon_green.png", 0.8f},
        {"100 now, 10 a day", "", 1},
    };
    for (size_t i = 0; i < 4; ++i) {
        const auto* r = tab->Row(i);
        EXPECT_EQ(part(r, "desc")->text(), want[i].desc) << i;
        // An empty mark means the sprite must be hidden. Its frame is then left unchecked, but its
        // scale must still be 1.
        EXPECT_EQ(r->markSprite->isVisible(), *want[i].mark != 0) << i;
        if (*want[i].mark) {
            EXPECT_EQ(r->markSprite->frameName(), want[i].mark) << i;
        }
        EXPECT_FLOAT_EQ(r->markSprite->scaleX(), want[i].scale) << i;
        // The product also has the prices "33000" and "550.9", so a wrong choice by language would
        // show.
        EXPECT_EQ(part(r, "price")->text(), "4.99") << "English: the base price";
        EXPECT_EQ(part<eng::Sprite>(r, "sign")->frameName(), "packagestore_sign_dollar.png");
    }
}

TEST_F(MonthlyTab, APassWithoutItsRecordIsLoggedTheNextOneFillsItsRowAndTheLastRowStaysAsBuilt) {
    // The product is on sale but has no pass record. It still counts towards the rows built, but
    // the fill does not use up a row for it, so pass 22 lands in row 0 and row 1 is left over.
    s::addPass(21, 5, 1, false);
    s::addPass(22, 7, 2);
    PackageMonthlyPanel* tab = open();
    ASSERT_EQ(tab->RowCount(), 2u) << "both counted when built";
    EXPECT_EQ(logCount("ERROR,invalid vip data, dataId:21", Match::Part), 1u);
    EXPECT_EQ(part(tab->Row(0), "name")->text(), "Pack 22");
    EXPECT_EQ(part(tab->Row(0), "desc")->text(), "7 now, 2 a day");
    EXPECT_TRUE(tab->Row(0)->background->isVisible());
    // No product left for the second row: it shows what Init gave it.
    const PackageMonthlyPanel::PackageMonthlyRow* last = tab->Row(1);
    EXPECT_TRUE(last->background->isVisible());
    EXPECT_EQ(part(last, "name")->text(), TextManager::GetInstance()->GetTextData("INAPP_PACKAGE_100"));
    EXPECT_EQ(part(last, "price")->text(), "");
}

TEST_F(MonthlyTab, ALastPassWithoutItsRecordShowsItsIconAndNameOverWhatTheRowShowedBefore) {
    s::addPass(21, 5, 1);
    // Here the pass without a record comes last, so no later product overwrites its row. The name
    // and icon are already set, while the description and price keep what they had before the
    // fill.
    s::addPass(22, 7, 2, false);
    PackageMonthlyPanel* tab = open();
    ASSERT_EQ(tab->RowCount(), 2u);
    const PackageMonthlyPanel::PackageMonthlyRow* row = tab->Row(1);
    EXPECT_TRUE(row->background->isVisible());
    EXPECT_EQ(part(row, "name")->text(), "Pack 22");
    EXPECT_EQ(row->icon->frameName(), "package_icon_22.png");
    EXPECT_EQ(part(row, "desc")->text(),
              TextManager::GetInstance()->GetTextData("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE"));
    EXPECT_EQ(part(row, "price")->text(), "");
}

TEST_F(MonthlyTab, PurchaseAnswersAndPremiumItemChangesRefillTheListOthersDoNot) {
    s::addPass(21, 5, 1, false);  // each fill logs it once
    PackageMonthlyPanel* tab = open();
    // The counts add up: opening logs the line once, the purchase answer makes it 2, and the two
    // premium entries make it 4, one refill per entry even within one message. It must stay at 4
    // through the remaining cases, including the last, which announces three entries and brings
    // none.
    s::ExpectRefillsByLogLine(tab, "ERROR,invalid vip data, dataId:21", {
        {"purchase answer", {GameMessage::BuyShopItemRes, {0}}, 1},
        {"two premium entries", t::itemList({{1, 1, 41, 1}, {2, 1, 42, 1}}), 2},
        {"a premium entry of kind 0 and a package record", t::itemList({{0, 1, 43, 1}, {1, 2, 7, 1}}), 0},
        {"consumables only", t::itemList({{0, 3, t::kGrocery, 2}}), 0},
        {"a count past its entries", {GameMessage::ItemListNotify, {3, 0}}, 0},
    });
}

TEST_F(MonthlyTab, RowsStopAtTheOnesBuiltWhenTheTableGrows) {
    s::addPass(21, 5, 1);
    PackageMonthlyPanel* tab = open();
    // Added after the rows were built. The refill must pass over the extra product instead of
    // reaching for a second row.
    s::addPass(22, 7, 2);
    tab->updateList();
    ASSERT_EQ(tab->RowCount(), 1u);
    EXPECT_EQ(part(tab->Row(0), "name")->text(), "Pack 21");
}

struct PremiumDetail : MonthlyTab {
    // The detail is kept by the caller, so a test can hide and show the same panel again after the
    // player's passes change.
    MonthlyPreminumDetailPanel* openDetail() {
        auto* d = eng::create<MonthlyPreminumDetailPanel>();
        d->Init(window);
        d->ShowPanel();
        return d;
    }
    template <class T = eng::Label>
    static T* inColumn(const MonthlyPreminumDetailPanel* d, int column, const std::string& name) {
        // The column is found first because the three columns use the same names for their
        // children.
        return eng::test::FindNode<T>(eng::test::FindNode(d, "column" + std::to_string(column)), name);
    }
    static eng::Label* title(const MonthlyPreminumDetailPanel* d) { return eng::test::FindNode<eng::Label>(d, "title"); }
    static eng::Label* benefit(const MonthlyPreminumDetailPanel* d, int column, int line) {
        return inColumn(d, column, "benefit" + std::to_string(line));
    }
    static eng::Node* check(const MonthlyPreminumDetailPanel* d, int column) {
        return inColumn<eng::Node>(d, column, "check");
    }
};

TEST_F(PremiumDetail, ColumnsLineUpByBenefitTypeAndTheOwnLevelIsTickedInGold) {
    // clearTables does not add these two texts. addBenefit builds each alias as "DESC_" plus the
    // type, so the keys must match that form.
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"DESC_PREMIUM_BENEFITS_FORGE_DISCOUNT", "Forge -%.0f%%"});
    tm->Add({"DESC_PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE", "Raid +%.0f"});
    // Levels 1 and 2 get the discount, levels 2 and 3 the raid entries, so both outer columns lack
    // one benefit. The gap must stay an empty line and not pull later lines up.
    s::addBenefit("PREMIUM_BENEFITS_FORGE_DISCOUNT", 1, 5);
    s::addBenefit("PREMIUM_BENEFITS_FORGE_DISCOUNT", 2, 10);
    s::addBenefit("PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE", 2, 1);
    s::addBenefit("PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE", 3, 2);
    MonthlyPreminumDetailPanel* d = openDetail();
    EXPECT_EQ(title(d)->text(), "VIP Premium");
    for (int c = 0; c < 3; ++c) {
        // The same level fills both places of "Level %d of %d", so column 0 reads "Level 1 of 1".
        EXPECT_EQ(inColumn(d, c, "columnTitle")->text(), "Level " + std::to_string(c + 1) + " of " + std::to_string(c + 1));
        EXPECT_FALSE(check(d, c)->isVisible()) << c;
    }
    // Forge discount is type 4 (line 3), raid admissions type 14 (line 13).
    const char* lines[3][2] = {{"Forge -5%", ""}, {"Forge -10%", "Raid +1"}, {"", "Raid +2"}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(benefit(d, c, 3)->text(), lines[c][0]) << c;
        EXPECT_EQ(benefit(d, c, 13)->text(), lines[c][1]) << c;
        EXPECT_EQ(benefit(d, c, 3)->position().y, benefit(d, 0, 3)->position().y) << "same height in every column";
    }

    // The panel is hidden while the passes change, and showing it again must pick up the new
    // level.
    d->HidePanel(true);
    s::holdPass(31, CurrentServerTime() + 600);
    // With 31 and 32 both held the higher level counts: the title reads "Premium 2" and the tick
    // is in column 1, since columns count from 0.
    s::holdPass(32, CurrentServerTime() + 600);
    d->ShowPanel();
    EXPECT_EQ(title(d)->text(), "Premium 2");
    const eng::Color4B gold(247, 178, 57, 255);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(check(d, c)->isVisible(), c == 1) << c;
        // The whole column turns gold, including lines whose text is empty.
        for (int k = 0; k < MonthlyPreminumDetailPanel::kBenefitTypes; ++k)
            EXPECT_EQ(benefit(d, c, k)->textColor(), c == 1 ? gold : eng::Color4B::WHITE) << c << " " << k;
    }
    // A touch anywhere closes it.
    d->HidePanel(true);
    // Change kind 3 takes pass 32 away again. Pass 31 is still held, so the level falls to 1 and
    // not to none.
    s::holdPass(32, 0, 3);
    d->ShowPanel();
    EXPECT_EQ(title(d)->text(), "Premium 1");
    EXPECT_TRUE(check(d, 0)->isVisible());
    // The labels are reused between showings, so column 1 must be set back to white explicitly
    // when its level is lost.
    EXPECT_EQ(benefit(d, 1, 3)->textColor(), eng::Color4B::WHITE) << "the old highlight is gone";
}

}  // namespace package_monthly_test
