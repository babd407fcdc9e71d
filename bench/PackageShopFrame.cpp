// The package shop over the lobby as a logged-in player meets it (the world
// fixture over the test peer), with 50 products on every tab, measured in
// the same run: the shop's opening (the frame and its first tab built with
// their rows, the tab filled and its figure made, then a frame and the
// closing) against the same nodes (of the same kinds, with the same texts,
// pictures, places and sizes) made straight through the engine, a frame and
// let go; and the
// frame with both shop frames open, the paid shop beneath the package shop
// on its level-up tab, the package shop's tabs ticked every frame, against
// the lobby frame with no panel open.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "bench/PlainNodes.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/PackageCatalogue/PackageRows.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kRowsATab = 50;
const char* const kDisplays[] = {"IAP_DISPLAY_MONTHLY", "IAP_DISPLAY_GROWTH",   "IAP_DISPLAY_LIMITED",
                                 "IAP_DISPLAY_EQUIPMENT", "IAP_DISPLAY_LEVEL_UP", "IAP_DISPLAY_ENHANCE",
                                 "IAP_DISPLAY_RESOURCE"};

// 50 products on sale for every tab, each with its package and pass record.
void fillTables() {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    for (int t : {COMMON_DATA_TYPE_IAP, COMMON_DATA_TYPE_PACKAGE, COMMON_DATA_TYPE_VIP}) tables->ClearData(t);
    fixtures::XmlTable products, packages, passes;
    const std::vector<package_rows::Reward> rewards = {{"REWARD_ATTACHMENT_GOLD", 0, 100000},
                                                       {"REWARD_ATTACHMENT_DIAMOND", 0, 500}};
    int16_t id = 1;
    for (const char* display : kDisplays) {
        for (int i = 0; i < kRowsATab; ++i, ++id) {
            package_rows::Product p;
            p.display = display;
            p.id = id;
            p.isNew = i == 0;
            p.isBest = i % 7 == 0;
            p.price = "5500";
            p.nameAlias = "INAPP_PACKAGE_100";
            p.descAlias = "DESC_PACK_MONTHLY";
            p.icon = "package_icon.png";
            package_rows::addRecord(products, package_rows::productFields(p));
            package_rows::addRecord(packages, package_rows::packageFields(id, 5, rewards));
            package_rows::addRecord(passes, package_rows::passFields(id, 300, 50));
        }
    }
    eng::test::AddTableRows(&CommonData::LoadIap, products);
    eng::test::AddTableRows(&CommonData::LoadPackage, packages);
    eng::test::AddTableRows(COMMON_DATA_TYPE_VIP, passes);
}

PackageShopPanel* packageShop() {
    return dynamic_cast<PackageShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::PackageShopPanel));
}

void BM_PackageShopLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_PackageShopLobbyFrameBaseline);

// The shop opened once before timing, so the figure's skeleton is in the
// cache as it is from the second opening of a session on; its nodes taken
// down, or none when it did not open with its rows.
std::vector<NodeRecord> openOnce(WorldFixture& w) {
    fillTables();
    ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
    PackageShopPanel* shop = packageShop();
    if (!shop || !shop->MonthlyTab() || shop->MonthlyTab()->RowCount() != size_t(kRowsATab)) return {};
    std::vector<NodeRecord> nodes = TakeDown(shop);
    PanelManager::GetInstance()->HidePanel(PanelType::PackageShopPanel);
    w.frame();
    return nodes;
}

void BM_PackageShopOpeningBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    const std::vector<NodeRecord> nodes = openOnce(w);
    if (nodes.empty()) {
        state.SkipWithError("the package shop did not open with its rows");
        return;
    }
    for (auto _ : state) {
        eng::Node* plain = MakePlainNodes(w.scene(), nodes);
        w.frame();
        eng::releaseAtFrameEnd(plain);
    }
    w.frame();
    state.SetLabel(std::to_string(nodes.size()) + " nodes made plainly, one frame and their release");
}
BENCHMARK(BM_PackageShopOpeningBaseline);

void BM_PackageShopOpening(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    if (openOnce(w).empty()) {
        state.SkipWithError("the package shop did not open with its rows");
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    for (auto _ : state) {
        ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
        w.frame();
        pm->HidePanel(PanelType::PackageShopPanel);
    }
    w.frame();
    state.SetLabel("an opening, one frame and the closing");
}
BENCHMARK(BM_PackageShopOpening);

void BM_PackageShopLobbyFrameOverThePaidShop(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    fillTables();
    PanelManager* pm = PanelManager::GetInstance();
    ShowIapShopPanel();
    ShowPackageShopPanel(PackageShopPanel::TAB_LEVEL_UP);
    PackageShopPanel* shop = packageShop();
    PanelBase* levelUp = shop ? shop->TabPanel(PackageShopPanel::TAB_LEVEL_UP) : nullptr;
    if (!pm->IsVisible(PanelType::IapShopPanel) || !levelUp || !levelUp->isVisible()) {
        state.SkipWithError("both shops did not open");
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
    state.SetLabel("both shop frames open, 50 rows a tab");
    pm->HidePanel(PanelType::PackageShopPanel);
    pm->HidePanel(PanelType::IapShopPanel);
    w.frame();
}
BENCHMARK(BM_PackageShopLobbyFrameOverThePaidShop);

}  // namespace

BENCHMARK_MAIN();
