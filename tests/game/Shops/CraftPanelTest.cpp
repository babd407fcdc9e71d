// The forge's crafting page on the world scene of a logged-in player: what
// each tab lists, the material walk and its colours, the making count at
// its bounds, an empty tab, a page whose recipe lacks its box, the answer
// and the quest link.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/CraftPanel.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace craft_panel_test {

namespace ct = craft_tables;
using eng::test::PanelTest;
using ct::feed;
using ct::holding;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

constexpr int32_t kEquip = CraftPanel::kEquipmentTab, kGrocery = CraftPanel::kGroceryTab;
// The largest count a 32-bit held amount can have. Tests use it to push products such as count
// times yield past 32 bits.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();


// Gives the player exactly this many of a material. The stack is updated first; only when that
// reports failure and the count is positive is a new item added, so a zero for something not held
// adds nothing. It changes the inventory alone, so a page already shown must be refreshed before
// its texts are read.
void setHeld(int16_t id, int32_t count) {
    Inventory* items = World::GetInstance()->GetUser()->GetInventory();
    if (!items->UpdateItem(ITEM_TYPE_CONSUMABLE, id, count, 0) && count > 0)
        items->Add(WorldPlayer::Item(9900 + id, 3, id, count));
}

// Copies the texts of the system messages still queued, oldest first, without clearing the queue.
// Messages from earlier steps of the same test are therefore in the list too. Without a game
// controller the list is empty.
Lines toasts() {
    Lines out;
    if (GameController* gc = GameController::GetInstance())
        for (const auto& m : gc->systemMessageQueue()) out.push_back(m.text);
    return out;
}


// Looks the wording up by its alias, so an expectation follows the loaded text table and not a
// literal.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Raises a world with a crafting page on it, for a player who by default holds 20 iron, 10 cloth
// and 5 gems. The recipes are captured by value in the loader handed to PanelTest, because the
// page builds its cells from the tables and needs them loaded by then.
struct Forge : ::testing::Test {
    explicit Forge(WorldPlayer p = holding(20, 10, 5), std::vector<ct::Recipe> recipes = ct::forgeRecipes())
        : t([recipes] { ct::loadCraftTables(recipes); }, std::move(p)) {}
    // A fatal failure here keeps the test body from running, so page() is not dereferenced when
    // the panel could not be made.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    CraftPanel& page() { return *t.panel(); }
    // Reads the price as the player sees it. A page without the label gives a text no expectation
    // matches, so the test fails with a readable message and does not crash on null.
    std::string gold() {
        const eng::Label* label = eng::test::FindNode<eng::Label>(t.panel(), "gold");
        return label ? label->text() : "(no gold label)";
    }
    std::string count() {
        const eng::Label* label = eng::test::FindNode<eng::Label>(t.panel(), "count");
        return label ? label->text() : "(no count label)";
    }
    const CraftMaterialSlot& slot(size_t i) { return page().Materials().Slot(i); }
    // Null when the manager has no confirmation panel; the tests rely on that to show that a touch
    // opened nothing.
    ConfirmActionPanel* dialog() {
        return dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
    }
    PanelTest<CraftPanel> t;
};

// The cells of both tabs as "<name> @<table place>".
Lines cells(const CraftPanel& p, int32_t tab) {
    Lines out;
    // Asks for the name and for the recipe's place in the whole table, so a cell that shows the
    // right name from the wrong row still fails.
    for (size_t i = 0; i < p.ShownCells(tab); ++i)
        out.push_back(p.CellText(tab, int(i)) + " @" + std::to_string(p.CellRecipe(tab, int(i))));
    return out;
}

// The places after the @ are rows of forgeRecipes(): the raid sword is row 0, the plain sword row
// 1, the groceries rows 5 and 6. Cells are built once, at Init, and later shows only refill them,
// which is why the same tables give one list on the old page and a longer one on a page built
// afterwards.
TEST_F(Forge, EachTabListsTheForgesEnabledRecipesOfItsCategoryAndTheRaidRecipesOnlyOnceReleased) {
    EXPECT_EQ(cells(page(), kEquip), (Lines{"21001 @1"}))
        << "not the raid sword while the raid is locked, a disabled one, another store's or a skill book";
    EXPECT_EQ(cells(page(), kGrocery), (Lines{"22001 x5 @5", "22002 @6"}))
        << "a grocery box's yield after its name; a box without a group by its name alone";
    // Releasing the raid alone does not redraw the page. Hiding and showing it makes it walk the
    // recipes again, and row 0 now comes first and takes the only equipment cell.
    ct::setRaid(true);
    page().HidePanel(false);
    page().ShowPanel();
    EXPECT_EQ(cells(page(), kEquip), (Lines{"21007 @0"}))
        << "the walk stops at the one cell built, and that cell takes the recipe it now shows";
    // Nine iron is the raid sword's need; the plain sword would read 20/5.
    EXPECT_EQ(slot(0).count->text(), "20/9") << "the detail follows the cell's new recipe";

    // A page built with the raid released lists both.
    CraftPanel* fresh = eng::create<CraftPanel>();
    ASSERT_NE(fresh, nullptr);
    fresh->Init(t.world().scene());
    fresh->ShowPanel();
    EXPECT_EQ(cells(*fresh, kEquip), (Lines{"21007 @0", "21001 @1"}));
    // Detaches the second page, so that the scene is left with the fixture's own page at teardown.
    fresh->removeFromParent();
}

// The scale depends on what the box holds, not on the tab alone: a grocery box with a reward group
// is drawn at full size, while equipment boxes and a grocery box without a group are drawn at
// half.
TEST_F(Forge, EquipmentCellsShowHalfSizeIconsAndTheInfoButtonOnlyOnTheSelectedOne) {
    eng::Sprite* icon = FindNamed<eng::Sprite>(page().Cell(kEquip, 0), "cellIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frameName(), "box_21001.png");
    EXPECT_FLOAT_EQ(icon->scaleX(), 0.5f);
    EXPECT_NE(t.node("info"), nullptr);
    ASSERT_TRUE(t.tap("tab2"));
    EXPECT_EQ(t.node("info"), nullptr) << "grocery cells have none";
    EXPECT_FLOAT_EQ(FindNamed<eng::Sprite>(page().Cell(kGrocery, 0), "cellIcon")->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(FindNamed<eng::Sprite>(page().Cell(kGrocery, 1), "cellIcon")->scaleX(), 0.5f)
        << "a box without a reward group";
}

// Each material is coloured on its own, while the button needs both. With 4 iron and 2 cloth only
// the iron count turns red, yet the button is disabled. The last row checks that the largest held
// count is neither cut nor wrapped in the text.
TEST_F(Forge, MaterialCountsAreRedWhenShortAndTheButtonNeedsEveryMaterial) {
    // The sword: 5 iron and 2 cloth.
    struct Case {
        int32_t iron, cloth;
        const char *ironText, *clothText;
        bool ironRed, clothRed, enabled;
    };
    const Case cases[] = {
        {5, 2, "5/5", "2/2", false, false, true},    // just enough is white
        {4, 2, "4/5", "2/2", true, false, false},    // one short
        {0, 9, "0/5", "9/2", true, false, false},    // none held
        {kMost, kMost, "2147483647/5", "2147483647/2", false, false, true},
    };
    const eng::Color4B red(255, 0, 0, 255);
    for (const Case& c : cases) {
        setHeld(ct::kIron, c.iron);
        setHeld(ct::kCloth, c.cloth);
        // The inventory was changed behind the page's back, so the detail is worked out again
        // before its texts, colours and button are read.
        page().updateDetail();
        SCOPED_TRACE(c.ironText);
        EXPECT_EQ(slot(0).count->text(), c.ironText);
        EXPECT_EQ(slot(1).count->text(), c.clothText);
        // Comparing against the expected flag checks both directions: a short material must be red
        // and a sufficient one must not be.
        EXPECT_EQ(slot(0).count->textColor() == red, c.ironRed);
        EXPECT_EQ(slot(1).count->textColor() == red, c.clothRed);
        EXPECT_EQ(page().CraftButton()->isEnabled(), c.enabled);
    }
    EXPECT_EQ(slot(0).name->text(), "3001");
    EXPECT_EQ(gold(), "1,000 G");
    // An empty slot keeps only its background.
    EXPECT_TRUE(slot(2).background->isVisible());
    // The sword has two materials, so the third slot has nothing to show.
    EXPECT_FALSE(slot(2).iconFrame->isVisible());
    EXPECT_FALSE(slot(2).name->isVisible());
    EXPECT_FALSE(slot(2).count->isVisible());
}

// Holds one gold less than the 1,000 the sword costs, with the same materials as the default
// player.
struct PoorForge : Forge {
    PoorForge() : Forge(holding(20, 10, 5, 999)) {}
};

TEST_F(PoorForge, EveryMaterialHeldButTooLittleGoldDisablesTheButton) {
    // A white count rules the materials out as the cause, so the disabled button below is down to
    // the gold alone.
    EXPECT_EQ(slot(0).count->textColor(), eng::Color4B::WHITE);
    EXPECT_FALSE(page().CraftButton()->isEnabled());
    ASSERT_TRUE(t.tap("tab2"));
    page().TouchCell(1);  // 200 gold, one cloth
    EXPECT_TRUE(page().CraftButton()->isEnabled());
}

// Three crafts of the first grocery recipe multiply every figure shown: yield 5 x 3 = 15, iron 4 x
// 3 = 12, gems 1 x 3 = 3 and gold 1,500 x 3 = 4,500. The held amounts before the slash do not
// change.
TEST_F(Forge, TheMakingCountMultipliesTheDetailAndGoesToTheConfirmation) {
    ASSERT_TRUE(t.tap("tab2"));
    EXPECT_TRUE(page().CountFrame()->isVisible());
    // While the count frame is shown, the craft button stands at three quarters of its parent's
    // width to leave room for it; without the frame it returns to the middle.
    EXPECT_FLOAT_EQ(page().CraftButton()->position().x, FractionOf(page().CraftButton()->parent(), 0.75f, 0).x);
    ASSERT_TRUE(t.tap("plus"));
    ASSERT_TRUE(t.tap("plus"));
    EXPECT_EQ(page().MakingCount(), 3);
    EXPECT_EQ(page().CellText(kGrocery, 0), "22001 x15");
    EXPECT_EQ(slot(0).count->text(), "20/12");
    EXPECT_EQ(slot(1).count->text(), "5/3");
    EXPECT_EQ(gold(), "4,500 G");
    ASSERT_TRUE(t.tap("craftButton"));
    ConfirmActionPanel* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Kind(), 6);
    // The confirmation carries what is to be made: the recipe's type, the id of the resulting box,
    // the making count and the cell's text with the multiplied yield.
    EXPECT_EQ(d->GetValues().a, CRAFT_GROCERY);
    EXPECT_EQ(d->GetValues().b, ct::kPotions);
    EXPECT_EQ(d->GetValues().c, 3);
    EXPECT_EQ(d->GetValues().text, "22001 x15");
    d->CloseSlot();
    t.frame();
    // Another cell starts from one again; the one left shows one craft.
    page().TouchCell(1);
    EXPECT_EQ(page().MakingCount(), 1);
    EXPECT_EQ(page().CellText(kGrocery, 0), "22001 x5");
    // The equipment tab hides the count and centres the button.
    ASSERT_TRUE(t.tap("tab1"));
    EXPECT_FALSE(page().CountFrame()->isVisible());
    EXPECT_FLOAT_EQ(page().CraftButton()->position().x, FractionOf(page().CraftButton()->parent(), 0.5f, 0).x);
}

// The equipment tab sets the count back to one while it hides it; a quest
// link back to the groceries shows that one, not the count left behind.
TEST_F(Forge, ALinkBackToTheGroceriesShowsTheCountInForce) {
    ASSERT_TRUE(t.tap("tab2"));
    // The label for a count of one is taken before any press, so the test does not depend on its
    // wording.
    const std::string one = count();
    ASSERT_TRUE(t.tap("plus"));
    ASSERT_TRUE(t.tap("plus"));
    // Proves that the presses changed the label. Without this check the last comparison would also
    // hold for a label that never changes.
    ASSERT_NE(count(), one);
    ASSERT_TRUE(t.tap("tab1"));
    feed(page(), std::move(PacketBuilder(ClientEvent::RandomQuestGoEvent).i16(3).i16(118)));
    ASSERT_EQ(page().CurrentTab(), kGrocery);
    // The count and its label are checked apart, because the stored count can be back at one while
    // the label still shows the old text.
    EXPECT_EQ(page().MakingCount(), 1);
    EXPECT_EQ(count(), one);
}

// Two different limits apply. Plus stops at 500, while max takes the smallest held over needed and
// may go beyond that. Neither looks at the gold, which only decides whether the craft button is
// enabled.
TEST_F(Forge, PlusStopsAt500MinusAt1AndMaxFollowsTheMaterialsNotTheGold) {
    ASSERT_TRUE(t.tap("tab2"));
    // Set after the tab change, so that the list of sounds below holds the minus press alone.
    t.mark();
    ASSERT_TRUE(t.tap("minus"));
    EXPECT_EQ(page().MakingCount(), 1);
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")}) << "a press that changes nothing only sounds";
    // From one, 499 presses reach the limit; the rest must leave it there.
    for (int i = 0; i < 600; ++i) page().TouchPlus();
    EXPECT_EQ(page().MakingCount(), 500);

    // 20 iron for 4 each, 5 gems for 1 each: five crafts.
    ASSERT_TRUE(t.tap("max"));
    EXPECT_EQ(page().MakingCount(), 5);
    // 3 iron / 4 needed is 0 crafts. Max does not store a zero, so the count keeps its last value
    // and stays at least one.
    setHeld(ct::kIron, 3);
    ASSERT_TRUE(t.tap("max"));
    EXPECT_EQ(page().MakingCount(), 5) << "not even one craft: the count stays";
    // 3,200 / 4 iron and 800 / 1 gems both allow 800 crafts, at 800 x 1,500 = 1,200,000 gold.
    setHeld(ct::kIron, 3200);
    setHeld(ct::kGem, 800);
    ASSERT_TRUE(t.tap("max"));
    EXPECT_EQ(page().MakingCount(), 800) << "past what plus allows";
    EXPECT_EQ(slot(0).count->textColor(), eng::Color4B::WHITE);
    EXPECT_EQ(gold(), "1,200,000 G");
    EXPECT_FALSE(page().CraftButton()->isEnabled()) << "150,000 gold is too little";
    ASSERT_TRUE(t.tap("plus"));
    // Above the limit plus neither adds nor pulls the count back to 500, and minus still goes down
    // by one.
    EXPECT_EQ(page().MakingCount(), 800);
    ASSERT_TRUE(t.tap("minus"));
    EXPECT_EQ(page().MakingCount(), 799);
    EXPECT_EQ(page().setStringMakingCount(), "Make 799");
}

// 2147483647 / 4 leaves 536870911 crafts. They need 2147483644 iron, which still fits in 32 bits,
// but yield 2684354555 potions and cost 805,306,366,500 gold, which do not.
TEST_F(Forge, MaxOverHeldCountsNear2To31KeepsEveryProductIn64Bits) {
    setHeld(ct::kIron, kMost);
    setHeld(ct::kGem, kMost);
    ASSERT_TRUE(t.tap("tab2"));
    // Iron bounds: four a craft.
    ASSERT_TRUE(t.tap("max"));
    EXPECT_EQ(page().MakingCount(), kMost / 4);
    EXPECT_EQ(slot(0).count->text(), "2147483647/2147483644");
    EXPECT_EQ(slot(1).count->text(), "2147483647/536870911");
    EXPECT_EQ(page().CellText(kGrocery, 0), "22001 x2684354555");
    EXPECT_EQ(gold(), "805,306,366,500 G");
}

// Calls the calculation directly with hand-made recipes; the page is raised only because the held
// counts come from the logged-in player. Each bound is an integer division, so 5 gems at 2 each
// allow 2 crafts and 20 iron at 21 each allow none. When no slot gives a bound the answer is 0,
// not an unlimited count.
TEST(CraftCount, MaxIsTheSmallestHeldOverNeededBeforeTheFirstEmptySlot) {
    PanelTest<CraftPanel> t([] { ct::loadCraftTables(ct::forgeRecipes()); }, holding(20, 0, 5));
    ASSERT_TRUE(t.ready()) << t.error();
    setHeld(ct::kCloth, kMost);
    struct Case {
        const char* what;
        std::vector<ct::Material> materials;
        int64_t max;
    };
    const Case cases[] = {
        {"iron 4 of 20", {{ct::kIron, 4}}, 5},
        {"the smaller bound wins", {{ct::kIron, 4}, {ct::kGem, 2}}, 2},
        {"one craft lacking", {{ct::kIron, 21}}, 0},
        {"a needed count of 0 does not bound", {{ct::kIron, 0}, {ct::kGem, 2}}, 2},
        {"nothing bounds", {{ct::kIron, 0}}, 0},
        {"the first slot empty", {{0, 0}, {ct::kIron, 1}}, 0},
        {"after an empty slot nothing counts", {{ct::kIron, 4}, {0, 0}, {ct::kGem, 100}}, 5},
        {"held near 2^31, one each", {{ct::kCloth, 1}}, kMost},
        {"held near 2^31, two each", {{ct::kCloth, 2}}, kMost / 2},
        {"a material without its row ends the bounds", {{ct::kIron, 4}, {ct::kNoRow, 1}, {ct::kGem, 100}}, 5},
        {"the first material without its row", {{ct::kNoRow, 1}, {ct::kIron, 4}}, 0},
    };
    for (const Case& c : cases) {
        CraftData row;
        // An id of its own lets the log line at the end be traced to these rows.
        row.dataId = 777;
        for (size_t i = 0; i < c.materials.size(); ++i) {
            row.groceryId[i] = c.materials[i].id;
            row.groceryCount[i] = c.materials[i].count;
        }
        EXPECT_EQ(craft_core::MaxCraftCount(row), c.max) << c.what;
    }
    EXPECT_TRUE(eng::test::logged("ERROR,invalid grocery data, craftId:777, groceryId:3004", eng::test::Match::Part));
}

// A product outside 64 bits becomes the bound on the side of its true sign instead of wrapping.
// kTop / 2 + 1 is 2^62, so doubling it gives 2^63, one more than the largest value, and the result
// is kTop.
TEST(CraftCount, ProductsSaturateAtTheInt64Bounds) {
    constexpr int64_t kTop = std::numeric_limits<int64_t>::max(), kBottom = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t a, b, product;
    };
    const Case cases[] = {
        {3, -4, -12},
        {kMost, 1000000, int64_t(kMost) * 1000000},
        {kMost, int64_t(10000000000000), kTop},
        {kTop / 2 + 1, 2, kTop},
        {-kTop, 3, kBottom},
        {-kTop, -3, kTop},
        {0, kTop, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(craft_core::SaturatingMul(c.a, c.b), c.product) << c.a << " x " << c.b;
}

// Loads the plain sword's recipe alone, which leaves the grocery tab without a cell.
struct EquipmentOnlyForge : Forge {
    EquipmentOnlyForge() : Forge(holding(20, 10, 5), {ct::forgeRecipes()[1]}) {}
};

TEST_F(EquipmentOnlyForge, AnEmptyTabHidesTheMaterialsAndDisablesCraftAndMax) {
    ASSERT_TRUE(t.tap("tab2"));
    EXPECT_EQ(page().ShownCells(kGrocery), 0u);
    for (size_t i = 0; i < page().Materials().Size(); ++i) {
        EXPECT_TRUE(slot(i).background->isVisible());
        EXPECT_FALSE(slot(i).iconFrame->isVisible());
        EXPECT_FALSE(slot(i).count->isVisible());
    }
    // The price is blank rather than zero when no recipe is selected.
    EXPECT_EQ(gold(), "");
    EXPECT_FALSE(page().CraftButton()->isEnabled());
    EXPECT_FALSE(page().MaxButton()->isEnabled());
    // The handlers are called directly because a disabled button would not pass a tap on. With no
    // cell they must leave the count at one and open no confirmation.
    page().TouchMax();
    page().TouchCraft();
    page().TouchCell(0);
    EXPECT_EQ(page().MakingCount(), 1);
    EXPECT_EQ(dialog(), nullptr);
    // Back on a tab with a recipe, all is shown again.
    ASSERT_TRUE(t.tap("tab1"));
    EXPECT_TRUE(slot(0).iconFrame->isVisible());
    EXPECT_TRUE(page().CraftButton()->isEnabled());
}

// A non-zero value in the answer stands for equipment made and brings a message; zero brings none.
// The answer puts the count back to one only on a visible page.
TEST_F(Forge, TheAnswerCountsOnlyWhileShownAndTheQuestLinkPicksATab) {
    ASSERT_TRUE(t.tap("tab2"));
    ASSERT_TRUE(t.tap("plus"));
    const PacketBuilder answer = std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i64(0));
    page().HidePanel(false);
    feed(page(), answer);
    EXPECT_EQ(page().MakingCount(), 2) << "hidden, the page ignores it";
    page().ShowPanel();
    EXPECT_EQ(page().MakingCount(), 2) << "showing keeps the count";
    EXPECT_EQ(page().CellText(kGrocery, 0), "22001 x10") << "and applies it to the detail";
    // A body of four bytes is too short for the 64-bit value, so the answer is dropped and the
    // count stays.
    feed(page(), std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i32(0)));
    EXPECT_EQ(page().MakingCount(), 2);
    feed(page(), answer);
    EXPECT_EQ(page().MakingCount(), 1);
    EXPECT_EQ(toasts(), Lines{}) << "no equipment made, no message";
    feed(page(), std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i64(987654)));
    EXPECT_EQ(toasts(), Lines{text("CRAFT_COMPLETE")});

    ASSERT_TRUE(t.tap("plus"));
    struct Link {
        int16_t quest;
        int32_t tab;
    };
    // The order matters, since a tab carries over to the next link: 5 expects the groceries that
    // 118 opened, and 2 expects the equipment that 41 opened.
    const Link links[] = {{9, kEquip}, {118, kGrocery}, {5, kGrocery}, {41, kEquip}, {2, kEquip}};
    for (const Link& l : links) {
        feed(page(), std::move(PacketBuilder(ClientEvent::RandomQuestGoEvent).i16(3).i16(l.quest)));
        EXPECT_EQ(page().CurrentTab(), l.tab) << "quest " << l.quest;
    }
    // Several of these links went to the equipment tab, yet the count is still 2. A tap on that
    // tab would have set it back to one.
    EXPECT_EQ(page().MakingCount(), 2) << "a link keeps the count";
}

// A recipe whose box row is missing when the page is built.
TEST(CraftPanelBuild, ARecipeWithoutItsBoxLeavesThePageEmptyAndItNeverShows) {
    std::vector<ct::Recipe> recipes = ct::forgeRecipes();
    // The tables have no box 21999. The recipes before it are valid, so the test shows that one
    // bad row empties the whole page and not just its own cell.
    recipes.push_back({"CRAFT_CATEGORY_GROCERY", "CRAFT_GROCERY", 21999, "store_forge", 10, {{ct::kIron, 1}}});
    eng::test::WorldFixture w(holding(20, 10, 5), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    // Loaded into a world that is already up, but before Init, which is where the page looks up
    // the boxes.
    ct::loadCraftTables(recipes);
    CraftPanel* page = eng::create<CraftPanel>();
    ASSERT_NE(page, nullptr);
    page->Init(w.scene());
    EXPECT_TRUE(eng::test::logged("ERROR,invalid random box data, dataId:21999", eng::test::Match::Part));
    EXPECT_FALSE(page->IsBuilt());
    EXPECT_EQ(page->Materials().Size(), 0u);
    page->ShowPanel();
    w.frame();
    EXPECT_FALSE(page->isVisible());
    // Nothing it is asked afterwards reaches a part it does not have.
    feed(*page, std::move(PacketBuilder(GameMessage::ExchangeCraftItemRes).i64(5)));
    // These calls normally reach cells, material slots or buttons, and here they must return
    // without them. Passing means getting through them all; the one visible result checked is that
    // no confirmation opens.
    page->changeTab(CraftPanel::kGroceryTab);
    page->updateDetail();
    page->updateLeftListView();
    page->updateMakingGroceryInfo();
    page->TouchCell(0);
    page->TouchPlus();
    page->TouchMax();
    page->TouchCraft();
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr);
    page->removeFromParent();
    w.frame();
}

}  // namespace craft_panel_test
