// The shops' panels of Classes/Shops/ShopsPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state, and the shop menus' children as hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/Shops/ShopsPanels.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/PrivateStorePanel.h"
#include "Classes/Shops/RandomStoreGroceryPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "framework/Main/GameManager.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace shops_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// A shop menu opened, then in one state; the potion shop's tutorial done,
// so that it opens in its talk menu.
template <class Menu>
void shopIn(PanelType slot, void (*opener)(), int32_t state) {
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(PotionShopPanel::kTutorialType);
    opener();
    if (auto* menu = dynamic_cast<Menu*>(PanelManager::GetInstance()->GetPanel(slot))) menu->changeActionState(state);
}

const std::vector<SlotSmokeRow> kShopsSmokeRows = {
    {PanelType::ForgePanel, "menu", [](PanelManager&) { shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, -1); }},
    {PanelType::ForgePanel, "private_store",
     [](PanelManager&) { shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, ForgePanel::kPrivateStore); }},
    {PanelType::ForgePanel, "craft",
     [](PanelManager&) { shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, ForgePanel::kCraft); }},
    {PanelType::GroceryShopPanel, "menu",
     [](PanelManager&) { shopIn<GroceryShopPanel>(PanelType::GroceryShopPanel, ShowGroceryShopPanel, -1); }},
    {PanelType::GroceryShopPanel, "random_store", [](PanelManager&) {
         shopIn<GroceryShopPanel>(PanelType::GroceryShopPanel, ShowGroceryShopPanel, GroceryShopPanel::kRandomStore);
     }},
    {PanelType::PotionShopPanel, "menu",
     [](PanelManager&) { shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, -1); }},
    {PanelType::PotionShopPanel, "potion_deck", [](PanelManager&) {
         shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, PotionShopPanel::kPotionDeck);
     }},
    {PanelType::PotionShopPanel, "skill_book", [](PanelManager&) {
         shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, PotionShopPanel::kSkillBook);
     }},
    {PanelType::RecommendPotionDeckPanel, "decks", [](PanelManager&) { ShowRecommendPotionDeckPanel(); }},
};

// A menu's child page, built on the scene as its menu holds it.
template <class P>
eng::Node* childPage(eng::Node* scene) {
    P* page = eng::create<P>();
    if (!page) return nullptr;
    page->Init(scene);
    EXPECT_FALSE(page->isVisible()) << "built hidden";
    page->ShowPanel();
    return page;
}

const std::vector<HostSmokeRow> kShopsSmokeHosts = {
    {"PotionSettingPanel", "deck", &childPage<PotionSettingPanel>, {}, {}},
    {"PrivateStorePanel", "offers", &childPage<PrivateStorePanel>, {}, {}},
    {"BuyEquipmentPanel", "empty", &childPage<BuyEquipmentPanel>, {}, {}},
    {"RandomStoreGroceryPanel", "stock", &childPage<RandomStoreGroceryPanel>, {}, {}},
};

struct ShopsSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopsSmokeRows); }

TEST_F(ShopsSmoke, TheShopMenusChildPagesBuildShowAndLeaveNothing) { walk(kShopsSmokeHosts); }

TEST(ShopsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectHostRowsDistinct(kShopsSmokeHosts);
    eng::test::ExpectRowsCoverTable(kShopsSmokeRows, ShopsPanelRows());
}

}  // namespace shops_smoke_test
