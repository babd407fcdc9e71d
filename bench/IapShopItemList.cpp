// The paid shop's booster tab over 300 switched-on booster rows: an item
// list of 50 changed boosters handed to the open frame (one refill), against
// the same refill done the plain way in the same run: the booster rows on
// sale walked, the held booster looked up, and each card's texts and
// pictures written on bare labels and sprites, then the time left of each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The entries name data ids 1 to kEntries and loadBoosters makes ids 1 to kRows, so kEntries must
// not exceed kRows or some entries would name a booster without a row.
constexpr int kRows = 300, kEntries = 50;

// Swaps the shop table for kRows boosters that differ only in id and price: row 1 costs 101, row
// 300 costs 400. It runs after the world is ready and before the shop opens, since the tab's card
// count is checked right after opening.
void loadBoosters() {
    for (const char* f : {"ingame_ruby.png", "ingame_gold.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Without the clear, shop rows loaded earlier would stay beside these, and the check for
    // exactly kRows cards could fail.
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
    // Declared first, so the world exists before the constructor body loads tables and opens the
    // shop, and it lives as long as the raw panel pointers below.
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    IapShopPanel* frame = nullptr;
    // Doubles as the success flag: it stays null or is reset to null on each failure, and both
    // benchmarks return early on null.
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

// Opens the same shop as the measured benchmark, so both run in the same world over the same rows.
// The bare nodes are made before the loop, which keeps their creation out of the timing.
void BM_BoosterRefillBaseline(benchmark::State& state) {
    OpenBoosters o(state);
    if (!o.tab) return;
    struct Card {
        eng::RefPtr<eng::Sprite> icon, mark, applied, sign;
        eng::RefPtr<eng::Label> name, desc, price, leftTime;
        // Stays 0 for a booster that is not held, which leaves its time text empty below.
        int64_t endTime = 0;
    };
    std::vector<Card> cards(kRows);
    for (Card& c : cards) {
        // The list holds pointers to the card's own references, so the assignment fills the card
        // and not a copy.
        for (eng::RefPtr<eng::Sprite>* s : {&c.icon, &c.mark, &c.applied, &c.sign}) *s = eng::Sprite::create();
        for (eng::RefPtr<eng::Label>* l : {&c.name, &c.desc, &c.price, &c.leftTime})
            *l = eng::Label::create("", "Arial", 20);
    }
    const CommonData& tables = *GameData::GetInstance()->GetCommonData();
    const Inventory* inventory = o.w.user()->GetInventory();
    TextManager* texts = TextManager::GetInstance();
    for (auto _ : state) {
        size_t n = 0;
        // i counts table rows and n filled cards; a skipped row advances only i. The walk ends at
        // the first null row or when the cards are full.
        for (int i = 0; n < cards.size(); ++i) {
            const ShopData* row = GetShopDataByIndex(tables, i);
            if (!row) break;
            if (!row->onOffSetting || row->shopType != SHOP_BOOSTER) continue;
            Card& c = cards[n++];
            c.icon->setFrame(row->iconImg);
            c.mark->setVisible(row->eventEnable);
            c.name->setText(texts->GetTextData(row->nameAlias));
            const Item* held = inventory->GetItemByDataId(5, row->dataId);
            c.applied->setVisible(held != nullptr);
            if (held) c.endTime = held->GetValue();
            // The division drops the remainder: 7200 gives 2, 7199 gives 1.
            c.desc->setText(TextFormat::Format(texts->GetTextData(row->descAlias),
                                               int32_t(row->rewards[0].value / 3600), 3.0));
            c.price->setText(Util::numberToCurrency(PremiumDiscountPrice(tables, row->price, 0)));
            c.sign->setFrame("ingame_ruby.png");
        }
        // Read once after the walk, so all cards are compared with the same moment; an end time
        // equal to it already counts as over.
        const int64_t now = CurrentServerTime();
        for (size_t i = 0; i < n; ++i)
            cards[i].leftTime->setText(cards[i].endTime > now ? GameLogic::GetTimeInfo(cards[i].endTime - now) : "");
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel("one refill's walk and card writes on bare nodes");
}
BENCHMARK(BM_BoosterRefillBaseline);

void BM_BoosterItemList50(benchmark::State& state) {
    OpenBoosters o(state);
    if (!o.tab) return;
    PacketBuilder b(GameMessage::ItemListNotify);
    // The count precedes the entries and must equal the number the loop below writes.
    b.i16(kEntries);
    // Entry i carries id 8000 + i and data id 1 + i, so the 50 entries run from 8000 with booster
    // 1 to 8049 with booster 50, with no duplicates.
    for (int i = 0; i < kEntries; ++i) b.i8(2).i64(8000 + i).i8(5).i16(int16_t(1 + i)).i32(1).i32(0).i32(0);
    const PacketBase list = b.packet();
    // The same packet, built once, is handed over in every iteration. The loop steps no frame, so
    // only the handling of the packet is timed.
    for (auto _ : state) o.frame->ProcessPacket(&list);
    state.SetLabel("50 changed boosters: one refill");
}
BENCHMARK(BM_BoosterItemList50);

}  // namespace

BENCHMARK_MAIN();
