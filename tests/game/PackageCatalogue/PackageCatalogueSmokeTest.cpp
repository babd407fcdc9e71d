// The package catalogue panels of Classes/PackageCatalogue/PackageCataloguePanels.cpp
// once through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the package shop once on each tab, and the
// panels no slot holds (the premium detail as the monthly tab makes it,
// the equipment tab on a host of its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageEquipmentPanel.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/PackageCatalogue/PackageCataloguePanels.h"
#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"
#include "platform/engine/Label.h"
#include "tests/game/PackageCatalogue/PackageShopTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace package_catalogue_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
namespace s = package_shop_tables;
namespace t = package_tab_tables;

// Products on every tab as a player finds the shop: two premium passes (the
// second held), a few packages of each list tab with their marks, one
// limited package bought once, and the equipment packages of the dagger and
// the bow. The tabs build their rows from the products at hand.
void smokeProducts() {
    s::clearTables();
    s::addPass(1, 300, 100);
    package_rows::Product best;
    best.isBest = true;
    s::addPass(2, 900, 150, true, best);
    s::holdPass(2, CurrentServerTime() + 3 * 86400 + 3700);
    const struct {
        const char* display;
        int16_t first, count;
    } tabs[] = {{"IAP_DISPLAY_GROWTH", 11, 3},    {"IAP_DISPLAY_LIMITED", 21, 2},
                {"IAP_DISPLAY_EQUIPMENT", 31, 2}, {"IAP_DISPLAY_LEVEL_UP", 41, 2},
                {"IAP_DISPLAY_ENHANCE", 51, 3},   {"IAP_DISPLAY_RESOURCE", 61, 3}};
    for (const auto& tab : tabs)
        for (int16_t k = 0; k < tab.count; ++k) {
            package_rows::Product p;
            p.display = tab.display;
            p.id = int16_t(tab.first + k);
            p.isNew = k == 0;
            p.onePlus = k == 1;
            t::addOnSale(p);
        }
    t::bought(21, 1);
    t::resetIn(2 * 86400 + 5 * 3600);
    const std::vector<t::Reward> rewards = {{"REWARD_ATTACHMENT_DIAMOND", 0, 500},
                                            {"REWARD_ATTACHMENT_GOLD", 0, 200000},
                                            {"REWARD_ATTACHMENT_GROCERY", t::kGrocery, 20}};
    s::addEquipmentPackage(s::kDagger, 2, rewards);
    s::addEquipmentPackage(s::kBow, 2, rewards);
}

SlotSmokeRow shopOnTab(int tab) {
    return {PanelType::PackageShopPanel, "tab" + std::to_string(tab), [tab](PanelManager&) {
                smokeProducts();
                ShowPackageShopPanel(tab);
            }};
}

const std::vector<SlotSmokeRow> kPackageCatalogueSmokeRows = {
    shopOnTab(PackageShopPanel::TAB_MONTHLY),  shopOnTab(PackageShopPanel::TAB_GROWTH),
    shopOnTab(PackageShopPanel::TAB_LIMITED),  shopOnTab(PackageShopPanel::TAB_EQUIPMENT),
    shopOnTab(PackageShopPanel::TAB_LEVEL_UP), shopOnTab(PackageShopPanel::TAB_ENHANCE),
    shopOnTab(PackageShopPanel::TAB_RESOURCE),
};

const std::vector<HostSmokeRow> kPackageCatalogueSmokeHosts = {
    {"MonthlyPreminumDetailPanel", "shown",
     [](eng::Node* scene) -> eng::Node* {
         auto* panel = eng::create<MonthlyPreminumDetailPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless&, eng::Node* host) {
         auto* panel = static_cast<MonthlyPreminumDetailPanel*>(host);
         auto* title = eng::test::FindNode<eng::Label>(eng::test::FindNode(panel, "column2"), "columnTitle");
         ASSERT_NE(title, nullptr);
         EXPECT_FALSE(title->text().empty());
     },
     [](eng::Node* host) {
         static_cast<PanelBase*>(host)->HidePanel(true);
         eng::releaseAtFrameEnd(host);
     }},
    // The equipment tab on a host of the shop window's size, as a frame
    // would hold it; the selector opens its list and the bow closes it.
    {"PackageEquipmentPanel", "bow",
     [](eng::Node* scene) -> eng::Node* {
         smokeProducts();
         auto* panel = eng::create<PackageEquipmentPanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<PackageEquipmentPanel*>(host);
         ASSERT_TRUE(h.tap(panel->Named("selector")));
         EXPECT_TRUE(panel->DropListOpen());
         h.panelScreenshot(eng::test::SmokePictureName("PackageEquipmentPanel", "list"));
         ASSERT_TRUE(h.tap(panel->Named("entry5")));
         EXPECT_FALSE(panel->DropListOpen());
         EXPECT_EQ(panel->CurrentChoice().weaponType, 6);
     },
     {}},
};

struct PackageCatalogueSmoke : eng::test::SmokeInWorld {};

TEST_F(PackageCatalogueSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) {
    walk(kPackageCatalogueSmokeRows);
}

TEST_F(PackageCatalogueSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kPackageCatalogueSmokeHosts); }

TEST(PackageCatalogueSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kPackageCatalogueSmokeRows, PackageCataloguePanelRows());
    eng::test::ExpectHostRowsDistinct(kPackageCatalogueSmokeHosts);
}

}  // namespace package_catalogue_smoke_test
