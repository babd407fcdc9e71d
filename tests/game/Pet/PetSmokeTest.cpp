// The pet panels of Classes/Pet/PetPanels.cpp once through their life on the
// world scene of a logged-in player (tests/support/PanelSmoke.h): the hall
// with its character, and on each tab of its menu; the card draw; the shop
// tab's acquired-result popup.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/PetPanels.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetShopPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/game/Pet/PetShopTables.h"
#include "tests/support/PanelSmoke.h"

namespace pet_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

MyPetPanel* hall() { return dynamic_cast<MyPetPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MyPetPanel)); }

void hallOnTab(int tab) {
    ShowMyPetPanel();
    MyPetPanel* h = hall();
    if (!h) return;
    h->TouchEntry(0);
    if (MyPetTabMenuPanel* menu = h->TabMenu()) menu->changeTab(tab);
}

const std::vector<SlotSmokeRow> kPetSmokeRows = {
    {PanelType::MyPetPanel, "talk", [](PanelManager&) { ShowMyPetPanel(); }},
    {PanelType::MyPetPanel, "shop", [](PanelManager&) { hallOnTab(MyPetTabMenuPanel::kShop); }},
    {PanelType::MyPetPanel, "setting", [](PanelManager&) { hallOnTab(MyPetTabMenuPanel::kSetting); }},
    {PanelType::MyPetShopCardPanel, "egg", [](PanelManager&) { ShowMyPetShopCardPanel(1); }},
    {PanelType::MyPetPanel, "shop cards", [](PanelManager&) {
         pet_shop_tables::loadShopRows();
         hallOnTab(MyPetTabMenuPanel::kShop);
     }},
};

// The shop tab's acquired-result popup over its cards, with pet coins drawn
// in the first and third reward slots: the second entry keeps its place.
const std::vector<HostSmokeRow> kPetSmokeHosts = {
    {"MyPetShopPanel", "acquired",
     [](eng::Node* scene) -> eng::Node* {
         pet_shop_tables::loadShopRows();
         if (PetManager* pets = World::GetInstance()->GetUser()->GetPetManager()) {
             pets->UpdateRewardInfo(ClientGamePacket::RewardAttachmentInfo(7, 0, 1300, 5), 0);
             pets->UpdateRewardInfo(ClientGamePacket::RewardAttachmentInfo(7, 0, 1300, 8), 2);
         }
         MyPetShopPanel* panel = eng::create<MyPetShopPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         panel->updateAcquiredList();
         return panel;
     },
     [](eng::test::Headless&, eng::Node* host) {
         auto* shop = static_cast<MyPetShopPanel*>(host);
         EXPECT_TRUE(shop->AcquiredFrame() && shop->AcquiredFrame()->isVisible());
         EXPECT_TRUE(shop->AcquiredEntry(0) && shop->AcquiredEntry(0)->isVisible());
         EXPECT_TRUE(shop->AcquiredEntry(1) && !shop->AcquiredEntry(1)->isVisible());
         EXPECT_TRUE(shop->AcquiredEntry(2) && shop->AcquiredEntry(2)->isVisible());
     },
     [](eng::Node* host) { host->removeFromParent(); }},
};

struct PetSmoke : eng::test::SmokeInWorld {};

TEST_F(PetSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kPetSmokeRows); }

TEST_F(PetSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kPetSmokeHosts); }

TEST(PetSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kPetSmokeRows, PetPanelRows());
    eng::test::ExpectHostRowsDistinct(kPetSmokeHosts);
}

}  // namespace pet_smoke_test
