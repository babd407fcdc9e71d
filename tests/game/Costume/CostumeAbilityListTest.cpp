// The costume ability list as the random draw tab opens it: the switched-on
// costumes with their first two bonuses, built once, closed by its button,
// the try-on preview, and a build that stops on a missing row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumeAbilityInfoPanel.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonData.h"
#include "platform/engine/Label.h"
#include "tests/game/Costume/CostumeRows.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace costume_ability_list_test {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The cases share one fixture: a logged-in world whose costume tables are replaced by the small
// set from costume_rows, and a spare panel on the scene that acts as the owner.
// ShowCostumeAbilityInfo builds or reshows the list through the fixture's popup pointer, and the
// checks find rows, labels and buttons below it by node name. The last case skips the opener and
// calls Build itself, because it needs the return value.
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

struct AbilityList : ::testing::Test {
    // Lives until the fixture is destroyed, which is after TearDown, so the scene is still there
    // when the owner panel is taken off it.
    std::unique_ptr<WorldFixture> w = std::make_unique<WorldFixture>(WorldPlayer::Default(), WorldStage::InWorld);
    // Stands in for the draw tab: the popup's owner and content node.
    PanelBase* tab = nullptr;
    // Starts null and is filled by the opener; a repeated call in the same test passes it back in.
    PanelBase* popup = nullptr;

    void SetUp() override {
        ASSERT_TRUE(w->ready()) << w->error();
        // Clears and reloads the world's costume and ability tables, so it has to run after the
        // world is ready and before a list is built from them.
        costume_rows::costumeRows();
        tab = eng::create<CostumeAbilityInfoPanel>();  // any panel owns it
        ASSERT_NE(tab, nullptr);
        w->scene()->addChild(tab, 50);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at an assertion, and tab is still null then.
        if (tab) tab->removeFromParent();
    }
    CostumeAbilityInfoPanel* list() const { return dynamic_cast<CostumeAbilityInfoPanel*>(popup); }
    std::string label(int16_t id, const char* name) const {
        eng::Node* row = FindNamed<eng::Node>(popup, "abilityRow" + std::to_string(id));
        auto* l = row ? FindNamed<eng::Label>(row, name) : nullptr;
        return l ? l->text() : "<none>";
    }
};

// The tab's content node is the shop frame's size, not the screen's.
TEST_F(AbilityList, TheWindowStandsAtTheMiddleOfTheNodeItIsBuiltOn) {
    eng::Node* content = eng::create<eng::Node>();
    ASSERT_NE(content, nullptr);
    content->setContentSize(eng::Size(1105, 610));
    tab->addChild(content);
    ShowCostumeAbilityInfo(tab, content, popup);
    ASSERT_NE(list(), nullptr);
    const eng::Node* window = FindNamed<eng::Node>(popup, "window");
    ASSERT_NE(window, nullptr);
    // Half of 1105 by 610. Owner and content node differ only in this case; the others pass the
    // tab for both.
    EXPECT_FLOAT_EQ(window->position().x, 552.5f);
    EXPECT_FLOAT_EQ(window->position().y, 305.0f);
}

TEST_F(AbilityList, ListsTheSwitchedOnCostumesWithTheirFirstTwoBonuses) {
    ShowCostumeAbilityInfo(tab, tab, popup);
    w->frame();
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(w->h().isShown(popup));
    EXPECT_TRUE(popup->isSwallowingTouches());
    std::vector<int16_t> ids;
    const RowPool& rows = list()->Rows();
    // A row's try-on button carries its costume's id.
    for (size_t i = 0; i < rows.Size(); ++i) ids.push_back(int16_t(FindNamed<eng::Node>(rows.At(i), "tryOn")->tag()));
    // Costume 7 has an ability row with hp 500, so it is its switch that keeps it out, not missing
    // data.
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 3, 5, 9})) << "7 is switched off";
    // Costume 1's ability row holds nothing but the id, so both labels are empty. Costume 3 also
    // has weight 3, yet its second line is dodge: weight takes none of the two places.
    const struct {
        int16_t id;
        std::string first, second;
    } cases[] = {
        {1, "", ""},
        {3, text("SKILL_UPGRADE_ABILITY_HP") + " +120", text("SKILL_UPGRADE_ABILITY_DODGE") + " +1.5%"},
        {9, text("SKILL_UPGRADE_ABILITY_HP_RECOVERY") + " +15/sec",
         text("SKILL_UPGRADE_ABILITY_CRITICAL_PROB") + " +2.5%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label(c.id, "ability0"), c.first) << c.id;
        EXPECT_EQ(label(c.id, "ability1"), c.second) << c.id;
        EXPECT_EQ(label(c.id, "name"), text("COSTUME_NAME_" + std::to_string(c.id)));
    }
    EXPECT_EQ(tab->childPanelList().size(), 1u);
}

TEST_F(AbilityList, ASecondCallShowsTheSamePopupAndTheCloseButtonHidesIt) {
    ShowCostumeAbilityInfo(tab, tab, popup);
    w->frame();
    PanelBase* first = popup;
    ShowCostumeAbilityInfo(tab, tab, popup);
    EXPECT_EQ(popup, first);
    EXPECT_EQ(tab->childPanelList().size(), 1u) << "built once";
    ASSERT_TRUE(w->h().tap(FindNamed<eng::Node>(popup, "close")));
    w->frame();
    // The closed popup is hidden, not destroyed, so the pointer stays usable for the next call. It
    // must also stop swallowing touches, or the owner below could not be tapped.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->isSwallowingTouches());
    ShowCostumeAbilityInfo(tab, tab, popup);
    EXPECT_TRUE(popup->isVisible());
    // Still costumes 1, 3, 5 and 9: reopening does not append the rows a second time.
    EXPECT_EQ(list()->Rows().Size(), 4u);
}

TEST_F(AbilityList, TryOnOpensThePlayerDetailWithoutARequest) {
    ShowCostumeAbilityInfo(tab, tab, popup);
    w->frame();
    // Requests sent before the tap are left out by comparing from this position on.
    const size_t sent = w->sent("game").size();
    eng::Node* row = FindNamed<eng::Node>(popup, "abilityRow3");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(w->h().tap(FindNamed<eng::Node>(row, "tryOn")));
    w->frame();
    PanelBase* detail = PanelManager::GetInstance()->GetPanel(PanelType::ShowRankerDetailPanel);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    auto* level = FindNamed<eng::Label>(detail, "level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), TextManager::GetInstance()->GetTextData("USER_HERO_LEVEL") + " 40")
        << "the player's content level, not the 31 shown as Lv.";
    EXPECT_TRUE(eng::test::SentRequests(*w, "game", sent).empty());
}

TEST_F(AbilityList, AMissingAbilityRowStopsTheBuildAndLeavesThePopupHidden) {
    // Only costume 1 keeps an ability row, while the costume table still lists 1, 3, 5 and 9. The
    // build gets through 1, meets the gap at 3 and returns false, which leaves one row.
    fixtures::XmlTable a;
    a.record({{"costume_id", "1"}});
    costume_rows::loadInto(COMMON_DATA_TYPE_COSTUME_ABILITY,
                           &CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, a);
    auto* made = eng::create<CostumeAbilityInfoPanel>();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->Build(tab));
    EXPECT_EQ(eng::test::logCount("ERROR,ability data is null, id: 3"), 1u);
    EXPECT_EQ(made->Rows().Size(), 1u) << "the rows built before stay";
    EXPECT_FALSE(made->isVisible());
    // This panel was never stored in popup and TearDown removes only the tab, so the test removes
    // it itself.
    made->removeFromParent();
}

}  // namespace costume_ability_list_test
