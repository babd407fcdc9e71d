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
#include "Classes/Data/GameData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Pet/PetBodies.h"
#include "tests/game/Pet/PetShopTables.h"
#include "tests/game/Pet/PetTables.h"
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

// Three kinds of pet, two of them owned as the server lists them: a
// legendary one at level 4 that goes along, a normal one at level 2.
void ownPets() {
    if (!GetPetData(*GameData::GetInstance()->GetCommonData(), 11, 1))
        pet_tables::loadPets({{11, "EQUIPMENT_GRADE_LEGEND", 10},
                              {12, "EQUIPMENT_GRADE_NORMAL", 10},
                              {14, "EQUIPMENT_GRADE_UNIQUE", 10}});
    const PacketBuilder list = pet_bodies::petList({{11, 4, 25, 1}, {12, 2, 30, 0}});
    PacketBase p = list.packet();
    World::GetInstance()->ProcessPacket(&p);
}

const std::vector<SlotSmokeRow> kPetSmokeRows = {
    {PanelType::MyPetPanel, "talk", [](PanelManager&) { ShowMyPetPanel(); }},
    {PanelType::MyPetPanel, "shop", [](PanelManager&) { hallOnTab(MyPetTabMenuPanel::kShop); }},
    {PanelType::MyPetPanel, "setting",
     [](PanelManager&) {
         ownPets();
         hallOnTab(MyPetTabMenuPanel::kSetting);
     }},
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
