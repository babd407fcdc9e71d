// The crafting pages once through their life on the world scene of a
// logged-in player (tests/support/PanelSmoke.h), each hosted as its shop
// menu hosts it: the forge's page on each tab, the skill-book page on each
// tab, and the grocery store's page.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Shops/CraftGroceryPanel.h"
#include "Classes/Shops/CraftPanel.h"
#include "Classes/Shops/CraftSkillBookPanel.h"
#include "tests/game/Shops/CraftTables.h"
#include "tests/support/PanelSmoke.h"

namespace craft_smoke_test {

namespace ct = craft_tables;
using eng::test::HostSmokeRow;

// The page built over those recipes on the scene, on that tab, shown.
template <class P, class Tab>
eng::Node* hosted(eng::Node* scene, const std::vector<ct::Recipe>& recipes, Tab tab) {
    // The tables are shared by the whole process and the craft rows are replaced on each load, so
    // every host loads its own recipes before its page is built.
    ct::loadCraftTables(recipes);
    P* page = eng::create<P>();
    if (!page) return nullptr;
    page->Init(scene);
    // The tab is chosen before the page is shown, so the check that follows sees the page on the
    // tab its row names.
    page->changeTab(tab);
    page->ShowPanel();
    return page;
}

eng::Node* forge(eng::Node* scene, int32_t tab) { return hosted<CraftPanel>(scene, ct::forgeRecipes(), tab); }

eng::Node* skillBooks(eng::Node* scene, CraftSkillBookPanel::CraftSkillCategory tab) {
    return hosted<CraftSkillBookPanel>(scene, ct::shopRecipes(), tab);
}

// Built before main runs, so the rows hold only lambdas; tables and pages are touched once a scene
// is handed in. Each check casts without testing, so it must name the class its own row builds.
const std::vector<HostSmokeRow> kCraftSmokeHosts = {
    {"CraftPanel", "equipment", [](eng::Node* scene) { return forge(scene, CraftPanel::kEquipmentTab); },
     [](eng::test::Headless&, eng::Node* host) {
         // Of four equipment recipes only 21001 from the forge remains: 21007 waits for the raid,
         // which is unreleased here, 21002 is disabled, and the other belongs to the potion shop.
         EXPECT_EQ(static_cast<CraftPanel*>(host)->ShownCells(CraftPanel::kEquipmentTab), 1u);
     },
     [](eng::Node* host) { host->removeFromParent(); }},
    {"CraftPanel", "grocery", [](eng::Node* scene) { return forge(scene, CraftPanel::kGroceryTab); },
     [](eng::test::Headless&, eng::Node* host) {
         EXPECT_TRUE(static_cast<CraftPanel*>(host)->CountFrame()->isVisible());
     },
     [](eng::Node* host) { host->removeFromParent(); }},
    {"CraftSkillBookPanel", "groceries",
     [](eng::Node* scene) { return skillBooks(scene, CraftSkillBookPanel::kGroceryTab); },
     [](eng::test::Headless&, eng::Node* host) {
         // Only 23001 counts; the other enabled CRAFT_GROCERY recipes, 22001 and 23003, belong to
         // other stores.
         EXPECT_EQ(static_cast<CraftSkillBookPanel*>(host)->ShownEntries(0), 1u);
     },
     [](eng::Node* host) { host->removeFromParent(); }},
    {"CraftSkillBookPanel", "skill books",
     [](eng::Node* scene) { return skillBooks(scene, CraftSkillBookPanel::kSkillBookTab); },
     [](eng::test::Headless&, eng::Node* host) {
         // The skill book 3500 and the costumes 501 and 502.
         EXPECT_EQ(static_cast<CraftSkillBookPanel*>(host)->ShownEntries(1), 3u);
     },
     [](eng::Node* host) { host->removeFromParent(); }},
    {"CraftGroceryPanel", "recipes",
     [](eng::Node* scene) {
         return hosted<CraftGroceryPanel>(scene, ct::shopRecipes(), CraftGroceryPanel::kOnlyTab);
     },
     [](eng::test::Headless&, eng::Node* host) {
         // Four recipes name this store; 23002 is disabled, and one of the three enabled ones is
         // still left out.
         EXPECT_EQ(static_cast<CraftGroceryPanel*>(host)->ShownEntries(0), 2u);
     },
     [](eng::Node* host) { host->removeFromParent(); }},
};

struct CraftSmoke : eng::test::SmokeInWorld {};

TEST_F(CraftSmoke, EveryCraftingPageShowsAndLeavesNothing) { walk(kCraftSmokeHosts); }

// GoogleTest refuses TEST and TEST_F under one suite name, hence the separate name for this check,
// which needs no world.
TEST(CraftSmokeTable, EveryHostRowNamesItsClassAndStateOnce) { eng::test::ExpectHostRowsDistinct(kCraftSmokeHosts); }

}  // namespace craft_smoke_test
