// The pet panels of Classes/Pet/PetPanels.cpp once through their life on the
// world scene of a logged-in player (tests/support/PanelSmoke.h): the hall
// with its character, and on each tab of its menu; the card draw.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetOpeners.h"
#include "tests/support/PanelSmoke.h"

namespace pet_smoke_test {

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
};

struct PetSmoke : eng::test::SmokeInWorld {};

TEST_F(PetSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kPetSmokeRows); }

TEST(PetSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kPetSmokeRows, PetPanelRows());
}

}  // namespace pet_smoke_test
