// The package shop's level-up tab hearing an item list of 50 package
// changes (one refill each) over 300 paid products, 300 packages and a
// player holding 1,000 items, against one refill done the plain way in the
// same run: the product walk with the package and the bought count looked
// up by key.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/PackageCatalogue/PackageRows.h"
#include "tests/support/WorldFixture.h"

namespace {

constexpr int kProducts = 300;
constexpr int kItems = 1000;
constexpr int kChanges = 50;
const char* const kDisplays[] = {"IAP_DISPLAY_LEVEL_UP", "IAP_DISPLAY_ENHANCE", "IAP_DISPLAY_RESOURCE",
                                 "IAP_DISPLAY_EQUIPMENT", "IAP_DISPLAY_LIMITED"};
const std::vector<package_rows::Reward> kRewards = {{"REWARD_ATTACHMENT_GOLD", 0, 100000},
                                                    {"REWARD_ATTACHMENT_DIAMOND", 0, 500}};

std::vector<uint8_t> itemList(const std::vector<std::vector<int32_t>>& entries) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(int16_t(entries.size()));
    int64_t instance = 1;
    for (const auto& e : entries)
        b.i8(int8_t(e[0])).i64(instance++).i8(int8_t(e[1])).i16(int16_t(e[2])).i32(e[3]).i32(0).i32(0);
    const PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}

struct RefillScene {
    eng::test::WorldTablesGame game;
    PackageLevelUpPanel* tab = nullptr;
    std::vector<uint8_t> changes;
    std::string error;

    RefillScene() {
        if (!game.ready()) {
            error = "the game did not start";
            return;
        }
        CommonData* tables = GameData::GetInstance()->GetCommonData();
        tables->ClearData(COMMON_DATA_TYPE_IAP);
        tables->ClearData(COMMON_DATA_TYPE_PACKAGE);
        fixtures::XmlTable products, packages;
        for (int16_t id = 1; id <= kProducts; ++id) {
            package_rows::Product p;
            p.display = kDisplays[id % 5];
            p.id = id;
            p.isBest = id % 7 == 0;
            p.price = "5500";
            p.nameAlias = "IAP_NAME";
            p.icon = "package_icon.png";
            package_rows::addRecord(products, package_rows::productFields(p));
            package_rows::addRecord(packages, package_rows::packageFields(id, 5, kRewards));
        }
        eng::test::AddTableRows(&CommonData::LoadIap, products);
        eng::test::AddTableRows(&CommonData::LoadPackage, packages);
        // The player's items: a purchase record of every package, the rest
        // consumables.
        std::vector<std::vector<int32_t>> held;
        for (int i = 0; i < kItems; ++i)
            held.push_back(i < kProducts ? std::vector<int32_t>{0, 2, i + 1, 1}
                                         : std::vector<int32_t>{0, 3, 2000 + i, 3});
        const std::vector<uint8_t> body = itemList(held);
        const PacketBase p(GameMessage::ItemListNotify, body.data(), body.size());
        game.user()->ProcessPacket(&p);
        if (game.user()->GetInventory()->GetItemCount() < kItems) {
            error = "the items did not arrive";
            return;
        }
        std::vector<std::vector<int32_t>> changed;
        for (int i = 0; i < kChanges; ++i) changed.push_back({2, 2, 5 * (i + 1), 1});  // level-up products
        changes = itemList(changed);
        tab = eng::create<PackageLevelUpPanel>();
        eng::Node* window = eng::create<eng::Node>();
        if (!tab || !window) {
            error = "no tab";
            return;
        }
        window->setContentSize(eng::Size(1200, 620));
        game.h.scene()->addChild(window);
        tab->Init(window);
        tab->ShowPanel();
        if (tab->RowCount() != size_t(kProducts / 5)) error = "the tab has not a row per level-up product";
    }
};

RefillScene& scene() {
    static RefillScene s;
    return s;
}

void BM_PackageRefillBaseline(benchmark::State& state) {
    RefillScene& s = scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const CommonData& tables = *GameData::GetInstance()->GetCommonData();
    const Inventory& inventory = *s.game.user()->GetInventory();
    for (auto _ : state) {
        std::unordered_map<int16_t, int32_t> bought;
        for (int i = 0; i < inventory.GetItemCount(); ++i)
            if (const Item* item = inventory.GetItemByIndex(i); item->GetItemType() == 2)
                bought.emplace(item->GetDataId(), item->GetCount());
        int64_t left = 0;
        for (int i = 0;; ++i) {
            const IAPData* p = GetIAPDataByIndex(tables, i);
            if (!p) break;
            if (!p->onOffSetting || p->market != MARKET_ANDROID || p->displayType != IAP_DISPLAY_LEVEL_UP) continue;
            const PackageData* package = GetPackageData(tables, p->dataId);
            auto it = bought.find(p->dataId);
            if (package) left += package->purchaseLimit - (it == bought.end() ? 0 : it->second);
        }
        benchmark::DoNotOptimize(left);
    }
    state.SetLabel("one refill's walk with indexed package and bought lookups");
}

void BM_PackageRefill(benchmark::State& state) {
    RefillScene& s = scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const PacketBase p(GameMessage::ItemListNotify, s.changes.data(), s.changes.size());
    Log::SetDebugEnabled(false);
    for (auto _ : state) s.tab->ProcessPacket(&p);
    Log::SetDebugEnabled(true);
    state.counters["rows"] = double(s.tab->RowCount());
    state.counters["refills"] = double(kChanges);
    state.SetLabel("an item list of 50 package changes on the level-up tab");
}

BENCHMARK(BM_PackageRefillBaseline);
BENCHMARK(BM_PackageRefill);

}  // namespace

BENCHMARK_MAIN();
