// The package shop over the lobby as a logged-in player meets it (the world
// fixture over the test peer), with 50 products on every tab, each as a
// ratio to the lobby frame with no panel open, measured in the same run:
// the shop's opening (its seven tabs built with their rows, the first tab
// filled and its figure made, then the frame and the closing), and the frame
// with both shop frames open, the paid shop beneath the package shop, the
// package shop's tabs ticked every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/Data/GameData.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/Dialogs/DialogTables.h"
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
    int id = 1;
    for (const char* display : kDisplays) {
        for (int i = 0; i < kRowsATab; ++i, ++id) {
            products.record();
            for (const auto& [k, v] : eng::test::TableFields{
                     {"inapp_type", "IAP_LIMITED_PACKAGE"}, {"display_type", display}, {"market", "MARKET_ANDROID"},
                     {"data_id", std::to_string(id)}, {"base_price", "4.99"}, {"price", "5500"},
                     {"is_new", i == 0 ? "y" : "n"}, {"is_best", i % 7 == 0 ? "y" : "n"}, {"on_off_setting", "y"},
                     {"name_alias", "INAPP_PACKAGE_100"}, {"desc_alias", "DESC_PACK_MONTHLY"},
                     {"icon_img", "package_icon.png"}})
                products.field(k, v);
            packages.record();
            for (const auto& [k, v] : eng::test::TableFields{
                     {"iap_data_id", std::to_string(id)}, {"purchase_limit", "5"},
                     {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_1", "0"},
                     {"reward_value_1", "100000"}, {"reward_type_2", "REWARD_ATTACHMENT_DIAMOND"},
                     {"reward_data_id_2", "0"}, {"reward_value_2", "500"}})
                packages.field(k, v);
            passes.record();
            for (const auto& [k, v] : eng::test::TableFields{
                     {"iap_data_id", std::to_string(id)}, {"duration", "30"},
                     {"immediate_reward_type", "REWARD_ATTACHMENT_DIAMOND"}, {"immediate_reward_value", "300"},
                     {"daily_reward_type", "REWARD_ATTACHMENT_DIAMOND"}, {"daily_reward_value", "50"}})
                passes.field(k, v);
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

void BM_PackageShopOpening(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    fillTables();
    PanelManager* pm = PanelManager::GetInstance();
    // Once before timing, so the figure's skeleton is in the cache as it is
    // from the second opening of a session on.
    ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
    PackageShopPanel* shop = packageShop();
    if (!shop || !shop->MonthlyTab() || shop->MonthlyTab()->RowCount() != size_t(kRowsATab)) {
        state.SkipWithError("the package shop did not open with its rows");
        return;
    }
    pm->HidePanel(PanelType::PackageShopPanel);
    w.frame();
    for (auto _ : state) {
        ShowPackageShopPanel(PackageShopPanel::TAB_MONTHLY);
        w.frame();
        pm->HidePanel(PanelType::PackageShopPanel);
    }
    w.frame();
    state.SetLabel("an opening, one frame and the closing, per lobby frame");
}
BENCHMARK(BM_PackageShopOpening);

void BM_PackageShopOverThePaidShopLobbyFrame(benchmark::State& state) {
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
BENCHMARK(BM_PackageShopOverThePaidShopLobbyFrame);

}  // namespace

BENCHMARK_MAIN();
