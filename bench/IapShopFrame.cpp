// The lobby frame with the paid shop open on its random box tab, the
// purchase event popup made and hidden (the frame's time reaching its
// weekly countdown every frame), as a logged-in player sees it (the world
// fixture over the test peer), as a ratio to the lobby frame with no panel
// open, measured in the same run.
#include <benchmark/benchmark.h>

#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "bench/LobbyFrameLoop.h"
#include "tests/game/ShopCatalogue/RandomBoxTables.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

void BM_IapShopLobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_IapShopLobbyFrameBaseline);

void BM_IapShopOpenLobbyFrame(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    random_box_tables::loadTables();
    random_box_tables::quota(4, 7, true);
    random_box_tables::quota(11, 2, true);
    ShowIapShopPanel();
    auto* shop = dynamic_cast<IapShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel));
    if (!shop || !shop->isVisible()) {
        state.SkipWithError("the paid shop did not open");
        return;
    }
    shop->changeTab(IapShopPanel::TAB_RANDOM_BOX);
    auto* tab = dynamic_cast<IapRandomBoxPanel*>(shop->TabPanel(IapShopPanel::TAB_RANDOM_BOX));
    if (!tab || tab->ShownCards() == 0) {
        state.SkipWithError("the random box tab shows no card");
        return;
    }
    tab->initIapRandomBoxEventPanel();
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_IapShopOpenLobbyFrame);

}  // namespace

BENCHMARK_MAIN();
