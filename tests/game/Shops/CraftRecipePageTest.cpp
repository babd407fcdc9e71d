// The potion shop's skill-book page and the grocery store's page on the
// world scene of a logged-in player: what each tab lists, costume recipes
// leaving the list, the selection kept on an entry shown, the preview, an
// empty tab, the raid rule and the rows that end a list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/CraftGroceryPanel.h"
#include "Classes/Shops/CraftSkillBookPanel.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace craft_recipe_page_test {

namespace ct = craft_tables;
using eng::test::PanelTest;
using ct::feed;
using ct::holding;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;


// Makes the player own a costume by feeding the manager the record in its byte form: the id with
// its low byte first, then a zero byte. Costume 501 is 0x01F5 and becomes F5 01 00.
void own(int16_t costume) {
    CostumeProperty p;
    const uint8_t bytes[3] = {uint8_t(costume & 0xFF), uint8_t(costume >> 8), 0};
    p.LoadBytes(bytes, sizeof bytes);
    World::GetInstance()->GetUser()->GetCostumeManager()->Update(p);
}

// An entry of a tab as "<name> @<table place>".
template <class P>
Lines entries(const P& page, int32_t tab) {
    // A template because the two page classes share no type the tests could use, only the same
    // method names.
    Lines out;
    for (size_t i = 0; i < page.ShownEntries(tab); ++i)
        out.push_back(page.EntryText(tab, int(i)) + " @" + std::to_string(page.EntryRecipe(tab, int(i))));
    return out;
}


// Null when no confirmation panel is registered, which the empty-tab test depends on.
ConfirmActionPanel* dialog() {
    return dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
}

// The common fixture for both recipe pages. The player has the materials but no gold by default,
// so an exchange button that is enabled shows that the page does not check the price.
template <class P>
struct Page : ::testing::Test {
    explicit Page(std::vector<ct::Recipe> recipes = ct::shopRecipes(), WorldPlayer p = holding(20, 10, 5, 0))
        : t([recipes] { ct::loadCraftTables(recipes); }, std::move(p)) {}
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    P& page() { return *t.panel(); }
    // The list and the held counts are worked out when the page is shown, so a test that changes
    // the inventory or the costumes calls this before reading them.
    void showAgain() {
        page().HidePanel(false);
        page().ShowPanel();
    }
    // False also when the place has no entry or the entry has no frame, so a true result means
    // that the highlight is really on screen.
    bool selectionOn(int place) {
        eng::ui::Button* e = page().Entry(page().CurrentTab(), place);
        eng::Node* frame = e ? FindNamed<eng::Node>(e, "selection") : nullptr;
        return frame && frame->isVisible();
    }
    PanelTest<P> t;
};

using SkillBooks = Page<CraftSkillBookPanel>;

// Both tabs draw on one recipe table, as the places show: row 0 goes to the first tab and rows 1
// to 3 to the second. Held counts and results are texts of the entry, empty where they do not
// apply.
TEST_F(SkillBooks, TheFirstTabListsThePotionShopsGroceriesAndTheSecondItsSkillBooksAndCostumes) {
    EXPECT_EQ(page().TabCount(), 2u);
    EXPECT_EQ(entries(page(), CraftSkillBookPanel::kGroceryTab), (Lines{"23001 @0"}))
        << "not the forge's grocery recipe";
    EXPECT_EQ(page().EntryText(0, 0, "held"), "Held: 0");
    EXPECT_EQ(page().EntryText(0, 0, "result"), "");
    EXPECT_FLOAT_EQ(FindNamed<eng::Sprite>(page().Entry(0, 0), "entryIcon")->scaleX(), 0.9f);
    World::GetInstance()->GetUser()->GetInventory()->Add(WorldPlayer::Item(9300, 3, ct::kPotionBox, 7));
    showAgain();
    EXPECT_EQ(page().EntryText(0, 0, "held"), "Held: 7");

    page().changeTab(CraftSkillBookPanel::kSkillBookTab);
    EXPECT_EQ(entries(page(), 1), (Lines{"3500 @1", "NAME_501 @2", "NAME_502 @3"}));
    EXPECT_EQ(page().EntryText(1, 0, "result"), "Gives: 24001") << "the recipe's random box names its result";
    // A costume's icon is drawn at half the scale of the others, 0.45 against 0.9, and only
    // costume entries show the preview button.
    EXPECT_FLOAT_EQ(FindNamed<eng::Sprite>(page().Entry(1, 1), "entryIcon")->scaleX(), 0.45f);
    EXPECT_FALSE(FindNamed<eng::Node>(page().Entry(1, 0), "preview")->isVisible());
    EXPECT_TRUE(FindNamed<eng::Node>(page().Entry(1, 1), "preview")->isVisible());
    // Five gems held for three: enough, though the player has no gold.
    EXPECT_EQ(page().Materials().Slot(0).count->text(), "5/3");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(&page(), "gold")->text(), "700 G");
    EXPECT_TRUE(page().ExchangeButton()->isEnabled()) << "gold is the server's to check here";
}

// Follows the selection as the list shrinks under it. Three entries with place 2 selected become
// two, so the selection falls back to place 1; when that costume is crafted as well, one entry is
// left and the selection moves to place 0.
TEST_F(SkillBooks, AnOwnedCostumeLeavesTheListAndTheSelectionStaysOnAnEntryShown) {
    page().changeTab(CraftSkillBookPanel::kSkillBookTab);
    page().TouchEntry(2);
    ASSERT_EQ(page().SelectedPosition(), 2);
    own(ct::kOtherCostume);
    showAgain();
    EXPECT_EQ(entries(page(), 1), (Lines{"3500 @1", "NAME_501 @2"}));
    EXPECT_EQ(page().SelectedPosition(), 1) << "the last entry shown";
    EXPECT_TRUE(selectionOn(1));
    // The costume now selected needs one iron, so the detail was worked out again along with the
    // selection.
    EXPECT_EQ(page().Materials().Slot(0).count->text(), "20/1") << "the detail of the entry selected";
    ASSERT_TRUE(t.tap("exchange"));
    ConfirmActionPanel* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetValues().a, CRAFT_SKIN);
    EXPECT_EQ(d->GetValues().b, ct::kCostume);
    // This page has no making count, so an exchange is always for one.
    EXPECT_EQ(d->GetValues().c, 1);
    EXPECT_EQ(d->GetValues().text, "NAME_501");
    d->CloseSlot();
    t.frame();

    // The answer names the costume in its low 16 bits: it leaves the list
    // before the costume list arrives.
    feed(page(), std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i64((int64_t(7) << 32) | ct::kCostume)));
    EXPECT_EQ(page().LastCraftedId(), ct::kCostume);
    EXPECT_EQ(entries(page(), 1), (Lines{"3500 @1"}));
    EXPECT_EQ(page().SelectedPosition(), 0);
    Lines toasts;
    for (const auto& m : GameController::GetInstance()->systemMessageQueue()) toasts.push_back(m.text);
    EXPECT_EQ(toasts, Lines{TextManager::GetInstance()->GetTextData("CRAFT_COMPLETE")});
    ASSERT_TRUE(t.tap("exchange"));
    // The remembered id hides a costume only until the next exchange begins; from then on the
    // costume list has to say what is owned.
    EXPECT_EQ(page().LastCraftedId(), 0) << "a new exchange forgets it";
}

// Place 0 is selected when the tab opens. The preview shows the selected entry, so touching the
// button of another one has to move the highlight before the panel opens.
TEST_F(SkillBooks, ThePreviewOfAnotherEntryMovesTheSelectionThereFirst) {
    page().changeTab(CraftSkillBookPanel::kSkillBookTab);
    page().TouchPreview(2);
    EXPECT_EQ(page().SelectedPosition(), 2);
    EXPECT_TRUE(selectionOn(2));
    EXPECT_FALSE(selectionOn(0));
    PanelBase* preview = PanelManager::GetInstance()->GetPanel(PanelType::ShowRankerDetailPanel);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    auto* level = FindNamed<eng::Label>(preview, "level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), TextManager::GetInstance()->GetTextData("USER_HERO_LEVEL") + " 40")
        << "the player's content level, not the 31 shown as Lv.";
}

// The same answer on a visible page would record the costume and take its entry off the list.
// Hidden, the page keeps both its record and its selection.
TEST_F(SkillBooks, AnswersWhileHiddenChangeNothing) {
    page().changeTab(CraftSkillBookPanel::kSkillBookTab);
    page().TouchEntry(1);
    page().HidePanel(false);
    feed(page(), std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i64(ct::kCostume)));
    EXPECT_EQ(page().LastCraftedId(), 0);
    EXPECT_EQ(page().SelectedPosition(), 1);
}

// Loads the skill book's recipe alone, so the first tab, which opens by default, is empty.
struct BooksOnly : SkillBooks {
    BooksOnly() : SkillBooks({ct::shopRecipes()[1]}) {}
};

TEST_F(BooksOnly, AnEmptyTabHidesTheMaterialsAndDisablesTheExchange) {
    EXPECT_EQ(page().ShownEntries(0), 0u);
    EXPECT_FALSE(page().Materials().Slot(0).iconFrame->isVisible());
    EXPECT_TRUE(page().Materials().Slot(0).background->isVisible());
    EXPECT_FALSE(page().ExchangeButton()->isEnabled());
    // Called directly, past the disabled button. With no entry selected each must return without
    // opening a confirmation or reading a recipe.
    page().TouchExchange();
    page().TouchEntry(0);
    page().showDetail();
    EXPECT_EQ(dialog(), nullptr);
    page().changeTab(CraftSkillBookPanel::kSkillBookTab);
    EXPECT_TRUE(page().ExchangeButton()->isEnabled());
}

using GroceryPage = Page<CraftGroceryPanel>;

// The page takes recipes by their store, whatever their category, and keeps them in table order:
// once the raid is released, costume 91 from row 6 appears between rows 5 and 8 and not at the
// end.
TEST_F(GroceryPage, OneTabOfTheGroceryStoresRecipesOfAnyCategoryCostumesAbove90AfterTheRaid) {
    EXPECT_EQ(page().TabCount(), 1u);
    EXPECT_EQ(entries(page(), 0), (Lines{"NAME_90 @5", "23003 @8"}))
        << "not 91 while the raid is locked, a disabled recipe or another store's";
    EXPECT_EQ(page().EntryText(0, 1, "held"), "") << "no held count on this page";
    EXPECT_EQ(FindNamed<eng::Label>(&page(), "title")->text(), "Materials");
    ct::setRaid(true);
    page().HidePanel(false);
    page().ShowPanel();
    EXPECT_EQ(entries(page(), 0), (Lines{"NAME_90 @5", "NAME_91 @6", "23003 @8"}));
}

// What ends a list: the row it cannot find is logged and the entries before
// it stay.
TEST(CraftRecipePageRows, ABrokenRowEndsTheListAtThatPoint) {
    // Three ways for a row to fail: a costume without data, a box without data, and a box that
    // exists but has no reward group. The forge lists that last box by its name alone; here it
    // ends the list.
    struct Case {
        ct::Recipe broken;
        const char* line;
    };
    const Case cases[] = {
        {{"CRAFT_CATEGORY_GROCERY", "CRAFT_SKIN", 89, "store_grocery", 1, {{ct::kIron, 1}}},
         "ERROR,invalid costume data, dataId:89"},
        {{"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", 22999, "store_grocery", 1, {{ct::kIron, 1}}},
         "ERROR,invalid random box data, dataId:22999"},
        {{"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", ct::kPlainBox, "store_grocery", 1, {{ct::kIron, 1}}},
         "ERROR,invalid random box reward data, dataId:22002"},
    };
    for (const Case& c : cases) {
        const ct::Recipe first{"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", ct::kPotionBox, "store_grocery", 1,
                               {{ct::kIron, 1}}};
        // A valid recipe behind the broken one. It is missing from the expected list, which shows
        // that the walk stops at the bad row and does not skip it.
        const ct::Recipe after{"CRAFT_CATEGORY_GROCERY", "CRAFT_SKIN", 90, "store_grocery", 1, {{ct::kIron, 1}}};
        const std::vector<ct::Recipe> recipes = {first, c.broken, after};
        // Raised anew for each case, because the page reads the recipes loaded for it.
        PanelTest<CraftGroceryPanel> t([recipes] { ct::loadCraftTables(recipes); },
                                       holding(20, 10, 5, 1000));
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(entries(*t.panel(), 0), (Lines{"23001 @0"})) << c.line;
        EXPECT_TRUE(eng::test::logged(c.line, eng::test::Match::Part)) << c.line;
    }
}

}  // namespace craft_recipe_page_test
