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
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace package_catalogue_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

SlotSmokeRow shopOnTab(int tab) {
    return {PanelType::PackageShopPanel, "tab" + std::to_string(tab),
            [tab](PanelManager&) { ShowPackageShopPanel(tab); }};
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
