// Crafting on the road to the test peer: the logged-in player in the lobby
// opens the forge's crafting page, makes three of a grocery recipe,
// confirms, the gauge fills and sends the craft, and the peer's answer comes
// back to the page through the forge; the potion shop's skill-book page
// exchanges a costume recipe the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Shops/CraftPanel.h"
#include "Classes/Shops/CraftSkillBookPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace craft_road_test {

namespace ct = craft_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The player holding iron and gems, and what the peer expects and answers
// after the lists.
WorldPlayer crafter(const std::string& road) {
    WorldPlayer p = ct::holding(20, 0, 5);
    p.afterLists = road;
    return p;
}

TEST(CraftRoad, AGroceryCraftGoesThroughTheConfirmationAndTheGaugeAndItsAnswerComesBack) {
    // The craft (186: grocery, recipe 22001, three), its answer (187: no
    // equipment).
    WorldFixture w{crafter("expect 186 i8:5 i16:22001 i32:3\nsend 187 i64:0\n"), WorldStage::InWorld};
    ASSERT_TRUE(w.ready()) << w.error();
    ct::loadCraftTables(ct::forgeRecipes());
    PanelManager* pm = PanelManager::GetInstance();
    const size_t sentBefore = w.sent("game").size();

    ShowForgePanel();
    auto* forge = dynamic_cast<ForgePanel*>(pm->GetPanel(PanelType::ForgePanel));
    ASSERT_NE(forge, nullptr);
    w.frame();
    forge->TouchEntry(ForgePanel::kCraft);
    w.frame();
    ASSERT_EQ(pm->GetPanel(PanelType::ForgePanel), forge);
    ASSERT_EQ(forge->GetActionState(), ForgePanel::kCraft);
    auto* page = dynamic_cast<CraftPanel*>(forge->Child(ForgePanel::kCraft));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    auto tap = [&](const char* name) {
        eng::Node* n = eng::test::FindShownByName(w.h(), page, name);
        const bool hit = n && w.h().tap(n);
        w.frame();
        return hit;
    };
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tap("plus"));
    ASSERT_TRUE(tap("plus"));
    ASSERT_EQ(page->MakingCount(), 3);
    ASSERT_TRUE(page->CraftButton()->isEnabled());
    ASSERT_TRUE(tap("craftButton"));
    // The dialog pops in before its button takes touches.
    for (int i = 0; i < 30; ++i) w.frame();
    PanelBase* dialog = pm->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    eng::Node* confirm = eng::test::FindShownByName(w.h(), dialog, "confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(w.h().tap(confirm));
    w.frame();
    PanelBase* gauge = pm->GetPanel(PanelType::ActionProgressEffectPanel);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{})
        << "nothing goes before the gauge is full";

    // The gauge sends after two seconds; the answer resets the count and
    // closes the gauge.
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); })) << w.peer().where();
    ASSERT_TRUE(w.until([&] {
        PanelBase* g = pm->GetPanel(PanelType::ActionProgressEffectPanel);
        return page->MakingCount() == 1 && (!g || !g->isVisible());
    }));
    EXPECT_EQ(eng::test::SentRequests(w, "game", sentBefore), std::vector<std::string>{"186 05f15503000000"});
    EXPECT_EQ(page->CellText(CraftPanel::kGroceryTab, 0), "22001 x5");

    pm->HidePanel(PanelType::ForgePanel);
    w.frame();
}

TEST(CraftRoad, ThePotionShopsSkillBookPageExchangesAndHearsTheAnswerThroughTheShop) {
    // The costume recipe (186: skin, costume 501, one), its answer naming
    // the costume in its low 16 bits.
    WorldFixture w{crafter("expect 186 i8:6 i16:501 i32:1\nsend 187 i64:501\n"), WorldStage::InWorld};
    ASSERT_TRUE(w.ready()) << w.error();
    ct::loadCraftTables(ct::shopRecipes());
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(PotionShopPanel::kTutorialType);
    PanelManager* pm = PanelManager::GetInstance();
    ShowPotionShopPanel();
    auto* shop = dynamic_cast<PotionShopPanel*>(pm->GetPanel(PanelType::PotionShopPanel));
    ASSERT_NE(shop, nullptr);
    shop->changeActionState(PotionShopPanel::kSkillBook);
    w.frame();
    auto* page = dynamic_cast<CraftSkillBookPanel*>(shop->Child(PotionShopPanel::kSkillBook));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    page->changeTab(CraftSkillBookPanel::kSkillBookTab);
    page->TouchEntry(1);
    ASSERT_EQ(page->EntryText(1, 1), "NAME_501");
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), page, "exchange")));
    for (int i = 0; i < 30; ++i) w.frame();
    PanelBase* dialog = pm->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), dialog, "confirm")));
    ASSERT_TRUE(w.until([&] { return w.peer().where().empty(); })) << w.peer().where();
    ASSERT_TRUE(w.until([&] { return page->LastCraftedId() == ct::kCostume; }));
    EXPECT_EQ(page->ShownEntries(1), 2u) << "the crafted costume left the list";
    EXPECT_EQ(page->SelectedPosition(), 0);
    pm->HidePanel(PanelType::PotionShopPanel);
    w.frame();
}

}  // namespace craft_road_test
