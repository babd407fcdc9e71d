// The package shop's level-up tab hearing an item list of 50 package
// changes (one refill) over 300 paid products, 300 packages and a player
// holding 1,000 items, against the same refill done the plain way in the
// same run: the product walk with the package and the bought count looked
// up by key, and each row's texts and pictures written on bare labels and
// sprites.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/PackageCatalogue/PackageRows.h"
#include "tests/support/WorldFixture.h"

namespace {

// Products and packages share the ids 1 to 300, and a fifth of them are level-up products, so the
// tab under test has 60 rows.
constexpr int kProducts = 300;
constexpr int kItems = 1000;
constexpr int kChanges = 50;
// Indexed by id % 5, so the level-up display at index 0 goes to the ids 5, 10 and so on up to 300.
// The row check and the changed ids below both count on that place.
const char* const kDisplays[] = {"IAP_DISPLAY_LEVEL_UP", "IAP_DISPLAY_ENHANCE", "IAP_DISPLAY_RESOURCE",
                                 "IAP_DISPLAY_EQUIPMENT", "IAP_DISPLAY_LIMITED"};
// Two rewards a package, the number that the baseline's rows have labels and sprites for and that
// its inner loop reads.
const std::vector<package_rows::Reward> kRewards = {{"REWARD_ATTACHMENT_GOLD", 0, 100000},
                                                    {"REWARD_ATTACHMENT_DIAMOND", 0, 500}};

// Writes an item list body from entries of four numbers: the leading byte, the item type, the data
// id and the count. The entry count goes first as 16 bits, and instance numbers start again from 1
// on each call. The bytes are copied out because the packet they were built in ends with the
// function.
std::vector<uint8_t> itemList(const std::vector<std::vector<int32_t>>& entries) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(int16_t(entries.size()));
    int64_t instance = 1;
    for (const auto& e : entries)
        b.i8(int8_t(e[0])).i64(instance++).i8(int8_t(e[1])).i16(int16_t(e[2])).i32(e[3]).i32(0).i32(0);
    const PacketBase p = b.packet();
    return std::vector<uint8_t>(p.body(), p.body() + p.bodyLength());
}

// What both benchmarks share: the started game, its tables and items, the shown tab and the body
// of the change list. A failed step fills error and leaves the constructor, at times with tab
// still null, so error has to be looked at before anything else is used.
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
        // The tables are emptied first, so that the products loaded here are the only ones the tab
        // and the baseline's walk can meet.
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
        // Items 0 to 299 are of type 2 with the data ids 1 to 300, one of each; items 300 to 999
        // are of type 3 with the ids 2300 to 2999, which the baseline's walk has to pass over.
        for (int i = 0; i < kItems; ++i)
            held.push_back(i < kProducts ? std::vector<int32_t>{0, 2, i + 1, 1}
                                         : std::vector<int32_t>{0, 3, 2000 + i, 3});
        const std::vector<uint8_t> body = itemList(held);
        const PacketBase p(GameMessage::ItemListNotify, body.data(), body.size());
        game.user()->ProcessPacket(&p);
        // A lower bound is enough here, as items held before the list came would only add to the
        // count.
        if (game.user()->GetInventory()->GetItemCount() < kItems) {
            error = "the items did not arrive";
            return;
        }
        std::vector<std::vector<int32_t>> changed;
        // The first change is to product 5 and the last to product 250, so 50 of the 60 rows are
        // named by the list.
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

// Built on the first call and kept until the program ends, since the library may call a benchmark
// function several times. Whichever benchmark runs first builds it, before its timed loop.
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
    TextManager* texts = TextManager::GetInstance();
    // These nodes are never added to a parent, so the RefPtr members are what keeps them alive
    // through the run. They are made before the timing, which leaves only the writes in it.
    struct Row {
        eng::RefPtr<eng::Sprite> icon, rewardIcons[2], sign;
        eng::RefPtr<eng::Label> name, rewards[2], price, amount, quota;
    };
    std::vector<Row> rows(s.tab->RowCount());
    for (Row& r : rows) {
        for (eng::RefPtr<eng::Sprite>* p : {&r.icon, &r.rewardIcons[0], &r.rewardIcons[1], &r.sign})
            *p = eng::Sprite::create();
        for (eng::RefPtr<eng::Label>* l : {&r.name, &r.rewards[0], &r.rewards[1], &r.price, &r.amount, &r.quota})
            *l = eng::Label::create("", "Arial", 20);
    }
    const int32_t language = texts->GetLanguageType();
    for (auto _ : state) {
        // Made anew in each iteration, so the pass over the 1,000 items is part of the measured
        // refill. emplace keeps the first count if a data id comes twice.
        std::unordered_map<int16_t, int32_t> bought;
        for (int i = 0; i < inventory.GetItemCount(); ++i)
            if (const Item* item = inventory.GetItemByIndex(i); item->GetItemType() == 2)
                bought.emplace(item->GetDataId(), item->GetCount());
        size_t n = 0;
        // The bound on n keeps rows[n++] inside the vector and ends the walk once every row is
        // written, even if products are left.
        for (int i = 0; n < rows.size(); ++i) {
            const IAPData* p = GetIAPDataByIndex(tables, i);
            if (!p) break;
            if (!p->onOffSetting || p->market != MARKET_ANDROID || p->displayType != IAP_DISPLAY_LEVEL_UP) continue;
            const PackageData* package = GetPackageData(tables, p->dataId);
            if (!package) break;
            Row& r = rows[n++];
            r.icon->setFrame(p->iconImg);
            r.name->setText(texts->GetTextData(p->nameAlias));
            int64_t sum = 0;
            for (int j = 0; j < 2; ++j) {
                const PackageRewardData& reward = package->rewards[j];
                const RewardAttachmentType kind = RewardAttachmentType(reward.type);
                r.rewards[j]->setText(TextFormat::Format(
                    "%s x%s", texts->GetTextData(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0),
                                                                                          reward.dataId)),
                    Util::numberToCurrency(reward.value)));
                float scale = 1;
                r.rewardIcons[j]->setFrame(GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0),
                                                                                  reward.dataId, &scale));
                r.rewardIcons[j]->setScale(scale * 0.4f);
                // Adds up to 100000 + 500 = 100500 for each row, shown in the amount label.
                sum += reward.value;
            }
            const PaidPrice price = PaidProductPrice(*p, language, MARKET_ANDROID);
            r.price->setText(price.text);
            r.sign->setFrame(price.sign);
            r.amount->setText(TextFormat::Format("(X %s)", Util::numberToCurrency(sum)));
            auto it = bought.find(p->dataId);
            // A package with no purchase record counts as bought 0 times, so its whole limit is
            // left; with the one purchase held here, the limit less 1.
            r.quota->setText(PackageRepeatText(package->purchaseLimit - (it == bought.end() ? 0 : it->second)));
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel("one refill's walk with keyed lookups and its row writes on bare nodes");
}

void BM_PackageRefill(benchmark::State& state) {
    RefillScene& s = scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const PacketBase p(GameMessage::ItemListNotify, s.changes.data(), s.changes.size());
    // Debug logging is off during the loop so that its cost stays out of the measured time, and is
    // switched on again afterwards.
    Log::SetDebugEnabled(false);
    // The packet goes to the tab directly and not to the user, so each iteration hands over the
    // same 50 changes without the user processing them.
    for (auto _ : state) s.tab->ProcessPacket(&p);
    Log::SetDebugEnabled(true);
    state.counters["rows"] = double(s.tab->RowCount());
    state.counters["changes"] = double(kChanges);
    state.SetLabel("an item list of 50 package changes on the level-up tab: one refill");
}

BENCHMARK(BM_PackageRefillBaseline);
BENCHMARK(BM_PackageRefill);

}  // namespace

BENCHMARK_MAIN();
