// The paid shop's booster tab over 300 switched-on booster rows: an item
// list of 50 changed boosters handed to the open frame, as a ratio to one
// refill of the same tab, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kRows = 300, kEntries = 50;

void loadBoosters() {
    for (const char* f : {"ingame_ruby.png", "ingame_gold.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_SHOP);
    fixtures::XmlTable t;
    for (int i = 1; i <= kRows; ++i)
        t.record({{"shop_type", "SHOP_BOOSTER"}, {"data_id", std::to_string(i)}, {"price_type", "PRICE_DIAMOND"},
                  {"price", std::to_string(100 + i)}, {"reward_value_1", "7200"}, {"on_off_setting", "y"},
                  {"name_alias", "BOOSTER_NAME"}, {"desc_alias", "BOOSTER_DESC"}, {"icon_img", "ingame_ruby.png"}});
    eng::test::AddTableRows(&CommonData::LoadShop, t);
}

// The frame open on the boosters over the 300 rows in the lobby; the
// benchmark is skipped when it did not open with its cards.
struct OpenBoosters {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    IapShopPanel* frame = nullptr;
    IapShopBoosterPanel* tab = nullptr;
    explicit OpenBoosters(benchmark::State& state) {
        if (!w.ready()) {
            state.SkipWithError(w.error().c_str());
            return;
        }
        loadBoosters();
        ShowIapShopPanel();
        frame = dynamic_cast<IapShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::IapShopPanel));
        tab = frame ? dynamic_cast<IapShopBoosterPanel*>(frame->TabPanel(IapShopPanel::TAB_BOOSTER)) : nullptr;
        if (!tab || tab->Strip().Size() != size_t(kRows)) {
            tab = nullptr;
            state.SkipWithError("the booster tab did not open with its cards");
        }
    }
};

void BM_BoosterRefillBaseline(benchmark::State& state) {
    OpenBoosters o(state);
    if (!o.tab) return;
    for (auto _ : state) o.tab->updateList();
}
BENCHMARK(BM_BoosterRefillBaseline);

void BM_BoosterItemList50(benchmark::State& state) {
    OpenBoosters o(state);
    if (!o.tab) return;
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(kEntries);
    for (int i = 0; i < kEntries; ++i) b.i8(2).i64(8000 + i).i8(5).i16(int16_t(1 + i)).i32(1).i32(0).i32(0);
    const PacketBase list = b.packet();
    for (auto _ : state) o.frame->ProcessPacket(&list);
    state.SetLabel("50 changed boosters: a refill each");
}
BENCHMARK(BM_BoosterItemList50);

}  // namespace

BENCHMARK_MAIN();
