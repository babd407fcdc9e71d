// The pop-ups that show table rows, over the world fixture's tables in the
// world scene: the probability rows (two decimals and a percent sign, the
// headings, the rows of one category and data id only, the costume cards)
// and the item tooltip (the grocery item's texts at the given point).
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/ItemSimpleInfoPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Panels/RandomProbInfoPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// Each test starts in the world scene with a predictable text stored for the aliases and ids the
// pop-ups look up, so an expected row can be written out by hand. The tests open panels through
// the opener functions and read them back by node name, fetching the panel from its slot each time
// instead of keeping a pointer, because a close empties the slot. After a hide or a closing tap,
// one frame is stepped before the slot is used again. Text rows, costume cards and the tooltip all
// pass through this one set-up.
struct TablesInWorld : ::testing::Test {
    WorldTablesGame game;
    PanelManager* pm = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use pm
        // without checking it.
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(eng::test::bringToScene(game.h, SceneType::World));
        pm = PanelManager::GetInstance();
        TextManager* tm = TextManager::GetInstance();
        // The stored text differs from its alias, so a panel that printed the raw alias would
        // fail: PROB_PET_1 has to read "text of PROB_PET_1".
        for (const fixtures::WorldChance& c : fixtures::kWorldChances)
            tm->Add({c.alias, std::string("text of ") + c.alias});
        // The range includes kLastCostume. Costume 505 gets the name "costume 505", which the card
        // test expects letter for letter.
        for (int id = rows::kFirstCostume; id <= rows::kLastCostume; ++id)
            tm->Add({"COSTUME_NAME_" + std::to_string(id), "costume " + std::to_string(id)});
        for (int16_t id : {rows::kSoulStone, rows::kGuildCoin}) {
            tm->Add({"GROCERY_NAME_" + std::to_string(id), "item " + std::to_string(id)});
            tm->Add({"GROCERY_DESC_" + std::to_string(id), "about item " + std::to_string(id)});
        }
    }
    // The result is null both for an empty slot and for a panel of another class, so the tests
    // assert it before they look for nodes.
    RandomProbInfoPanel* prob() const {
        return dynamic_cast<RandomProbInfoPanel*>(pm->GetPanel(PanelType::RandomProbInfoPanel));
    }
    // T defaults to a plain node, which is enough for visibility and position. Name a class only
    // when its text or picture is read.
    template <class T = eng::Node>
    T* probNode(const std::string& name) const {
        return eng::test::FindNode<T>(prob(), name);
    }
    // A costume card's name label or icon ("cardName", "cardIcon").
    template <class T>
    T* cardNode(size_t j, const char* name) const {
        // The cards share the same child names, so the search first finds the card by its number
        // and then looks for the name below it. A search from the panel could not tell the cards
        // apart.
        return eng::test::FindNode<T>(probNode("card" + std::to_string(j)), name);
    }
    ItemSimpleInfoPanel* tip() const {
        return dynamic_cast<ItemSimpleInfoPanel*>(pm->GetPanel(PanelType::ItemSimpleInfoPanel));
    }
    // The visible rows as "name|chance" (a heading's chance empty).
    std::vector<std::string> shownRows() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < RandomProbInfoPanel::kRowCount; ++i) {
            const eng::Label* n = probNode<eng::Label>("name" + std::to_string(i));
            const eng::Label* c = probNode<eng::Label>("chance" + std::to_string(i));
            // The name label alone decides whether a slot counts. Chance text left in a hidden
            // slot is not reported.
            if (!n->isVisible()) continue;
            out.push_back(n->text() + "|" + c->text());
        }
        return out;
    }
    // Showing the pop-up while it is open keeps its old rows, so it is hidden first, and one frame
    // passes before the opener runs again.
    void reopenProb(const std::string& category, int16_t dataId) {
        pm->HidePanel(PanelType::RandomProbInfoPanel);
        game.h.step(1);
        ShowRandomProbInfoPanel(category, dataId);
        ASSERT_NE(prob(), nullptr);
    }
};

TEST_F(TablesInWorld, ProbabilityRowsOfOneCategoryAndDataIdWithTwoDecimals) {
    struct Case {
        const char* category;
        int16_t dataId;
        std::vector<std::string> rows;
    };
    // The cases run in this order in one game, so each also checks what the case before it left
    // behind. A heading is wrapped in angle brackets and has nothing after the bar. The last two
    // cases match no row: pet has none for data id 2, and "Costume" is not "costume", as the
    // category is compared with its case.
    const Case cases[] = {
        {"costume", 1,
         {"<text of PROB_COSTUME_HEADING>|", "text of PROB_COSTUME_A|12.50%", "text of PROB_COSTUME_B|0.33%"}},
        {"costume", 2, {"text of PROB_COSTUME_OTHER|100.00%"}},
        {"pet", 1,
         {"text of PROB_PET_1|40.00%", "text of PROB_PET_2|20.00%", "text of PROB_PET_3|10.00%",
          "text of PROB_PET_4|10.00%", "text of PROB_PET_5|10.00%", "text of PROB_PET_6|5.00%",
          "text of PROB_PET_7|5.00%"}},
        // Three rows after seven: only the first three slots stay visible.
        {"costume", 1,
         {"<text of PROB_COSTUME_HEADING>|", "text of PROB_COSTUME_A|12.50%", "text of PROB_COSTUME_B|0.33%"}},
        {"pet", 2, {}},
        {"Costume", 1, {}},
    };
    // Opening the pop-up before the loop sends even the first case through a real hide and reopen.
    ShowRandomProbInfoPanel("costume", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.dataId));
        reopenProb(c.category, c.dataId);
        // The pop-up opens even when no row matches, so an empty list is a visible panel with no
        // visible slots.
        EXPECT_TRUE(prob()->isVisible());
        EXPECT_EQ(shownRows(), c.rows);
        EXPECT_FALSE(probNode("costumes")->isVisible());
        EXPECT_FALSE(probNode("arrow")->isVisible());
    }
}

// Positions are compared with half the window's width, so the test does not depend on the window's
// size. The y axis points up, so the upper row has the greater y.
TEST_F(TablesInWorld, AHeadingStandsCentredAndAnItemInItsColumn) {
    ShowRandomProbInfoPanel("costume", 1);
    ASSERT_NE(prob(), nullptr);
    const float width = probNode("window")->contentSize().width;
    EXPECT_FLOAT_EQ(probNode<eng::Label>("name0")->position().x, width * 0.5f);
    EXPECT_LT(probNode<eng::Label>("name1")->position().x, width * 0.5f);
    EXPECT_GT(probNode<eng::Label>("chance1")->position().x, width * 0.5f);
    // Rows from the top down.
    EXPECT_GT(probNode<eng::Label>("name0")->position().y, probNode<eng::Label>("name1")->position().y);
}

TEST_F(TablesInWorld, CostumeGroupSetFillsTheCardsAndTheLaterGroupRefillsFromTheFirst) {
    ShowRandomProbInfoPanel(RandomProbInfoPanel::kCostumeGroupSet, 1);
    ASSERT_NE(prob(), nullptr);
    EXPECT_TRUE(probNode("costumes")->isVisible());
    EXPECT_TRUE(probNode("arrow")->isVisible());
    // The group of four, then the group of one over card 1.
    const char* names[] = {"costume 505", "costume 502", "costume 503", "costume 504", "", ""};
    // Both groups fill from card 0. The first writes 501 to 504, then the second writes 505 over
    // card 0 alone, which leaves 502 to 504 on cards 1 to 3. Cards 4 and 5 are reached by neither
    // group and keep an empty name and the transparent picture.
    const char* icons[] = {"costume_505.png", "costume_502.png", "costume_503.png", "costume_504.png",
                           "transparent_10x10.png", "transparent_10x10.png"};
    for (size_t j = 0; j < RandomProbInfoPanel::kCardCount; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(cardNode<eng::Label>(j, "cardName")->text(), names[j]);
        EXPECT_EQ(cardNode<eng::Sprite>(j, "cardIcon")->frameName(), icons[j]);
    }
    // Seven costumes fill six cards; four then leave cards 5 and 6 as they were.
    prob()->updateCostumeRewardInfo(rows::kSevenCostumes);
    // Index 5 is the last card. The seventh costume has no card and is dropped.
    EXPECT_EQ(cardNode<eng::Label>(5, "cardName")->text(), "costume 506");
    prob()->updateCostumeRewardInfo(rows::kFourCostumes);
    const char* after[] = {"costume 501", "costume 502", "costume 503", "costume 504", "costume 505", "costume 506"};
    for (size_t j = 0; j < RandomProbInfoPanel::kCardCount; ++j) EXPECT_EQ(cardNode<eng::Label>(j, "cardName")->text(), after[j]);
    // A group that does not exist changes nothing.
    prob()->updateCostumeRewardInfo(999);
    // A fill starts at card 0, so a change would show here first.
    EXPECT_EQ(cardNode<eng::Label>(0, "cardName")->text(), "costume 501");
}

TEST_F(TablesInWorld, AnOpenProbabilityPopupKeepsItsRowsUntilShownAgain) {
    ShowRandomProbInfoPanel("costume", 2);
    ASSERT_NE(prob(), nullptr);
    // The second call finds the pop-up open and leaves the costume row in place. New arguments
    // count only after a hide, which is why reopenProb hides first.
    ShowRandomProbInfoPanel("pet", 1);
    EXPECT_EQ(shownRows(), std::vector<std::string>{"text of PROB_COSTUME_OTHER|100.00%"});
}

TEST_F(TablesInWorld, ATouchAnywhereClosesTheProbabilityPopup) {
    ShowRandomProbInfoPanel("costume", 1);
    ASSERT_NE(prob(), nullptr);
    game.h.step(1);
    // The tap lands on the window itself, so the content closes the pop-up as well as the space
    // around it.
    ASSERT_TRUE(game.h.tap(probNode("window")));
    game.h.step(1);
    EXPECT_EQ(prob(), nullptr);
}

TEST_F(TablesInWorld, TooltipShowsTheItemCentredOnThePointAndTheNextItemMovesIt) {
    ShowItemInfo(rows::kSoulStone, eng::Vec2(20, 700));
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(eng::test::FindNode<eng::Label>(tip(), "name")->text(), "item 2010");
    EXPECT_EQ(eng::test::FindNode<eng::Label>(tip(), "description")->text(), "about item 2010");
    // The point is not moved to keep the box on the screen. With the anchor at (0.5, 0.5) it is
    // the box's centre.
    EXPECT_EQ(eng::test::FindNode(tip(), "box")->position(), eng::Vec2(20, 700)) << "near the edge, used as it is";
    EXPECT_EQ(eng::test::FindNode(tip(), "box")->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    // Unlike the probability pop-up, an open tooltip takes the new item and point without being
    // hidden first.
    ShowItemInfo(rows::kGuildCoin, eng::Vec2(300, 200));
    EXPECT_EQ(eng::test::FindNode<eng::Label>(tip(), "name")->text(), "item 2050");
    EXPECT_EQ(eng::test::FindNode(tip(), "box")->position(), eng::Vec2(300, 200));
    // No such item: the open tooltip stays as it was.
    ShowItemInfo(9999, eng::Vec2(1, 1));
    EXPECT_EQ(eng::test::FindNode<eng::Label>(tip(), "name")->text(), "item 2050");
    EXPECT_EQ(eng::test::FindNode(tip(), "box")->position(), eng::Vec2(300, 200));
    // The description wraps inside its area.
    EXPECT_FLOAT_EQ(eng::test::FindNode<eng::Label>(tip(), "description")->box().width, eng::test::FindNode(tip(), "box")->contentSize().width * 0.9f);
    game.h.step(1);
    ASSERT_TRUE(game.h.tap(eng::test::FindNode(tip(), "box")));
    game.h.step(1);
    EXPECT_EQ(tip(), nullptr) << "a touch on the box closes it too";
}

TEST_F(TablesInWorld, AnUnknownItemShowsNoTooltip) {
    ShowItemInfo(9999, eng::Vec2(300, 200));
    ASSERT_NE(tip(), nullptr) << "the opener builds it";
    // A filled slot does not mean a tooltip is showing. Code that needs to know has to ask
    // isVisible as well.
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_EQ(eng::test::FindNode<eng::Label>(tip(), "name")->text(), "");
}

}  // namespace
