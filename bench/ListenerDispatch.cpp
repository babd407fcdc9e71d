// The model phase's dispatch of a burst of 200 messages: through the index
// the models' own rows build (ListenIndex), through the shape it replaced (a
// sorted route table halved for the message, then each model's own sorted
// table halved again), and through a plain switch on the id, the baseline.
// Every way runs the same handlers, which only count, so the ratio is the
// cost of finding who hears a message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;

// Three listeners: the world itself, the player, the battle.
struct Counting {
    // Never reset: the sum runs on from one benchmark to the next, so its value means nothing in
    // itself and only gives the handlers a result to leave behind.
    uint64_t heard = 0;
    // Adds the message's id instead of 1, so the sum depends on which messages were heard as well
    // as on how many.
    void hear(const PacketBase& p) { heard += p.type(); }
};
Counting gWorldSide, gPlayer, gBattle;

// The three finders are template arguments of ListenIndex::Add. They ignore the world and the user
// and return the address of a global, so the null user given to Dispatch below is never read here.
Counting* ofWorldSide(World&, User*) { return &gWorldSide; }
Counting* ofPlayer(World&, User*) { return &gPlayer; }
Counting* ofBattle(World&, User*) { return &gBattle; }

// Messages with their listeners, as the world's index has them.
constexpr uint16_t kWorldSideIds[] = {G::ConnectServerRes, G::FeverNotify, G::OpenRaidNotify, G::CloseRaidNotify,
                                      G::ContentsResetTimeNotify, G::FinishTowerNotify, G::PremiumBuffNotify,
                                      A::EnterRegionBattleNotify};
constexpr uint16_t kPlayerIds[] = {
    G::ConnectServerRes,     G::UpdateMoneyNotify,   G::BuyPotionRes,       G::ChangeEquipmentRes,
    G::LevelUpNotify,        G::MailNotify,          G::ItemListNotify,     G::ContentQuotaNotify,
    G::SkillListNotify,      G::UpdateMissionNotify, G::RequestFriendRes,   G::GuildInfoNotify,
    G::StampListNotify,      G::RankingNotify,       G::CostumeListNotify,  G::PetListNotify,
    G::BattleRecordNotify,   G::RandomQuestNotify,   G::ContentsResetTimeNotify, A::EnterRegionBattleNotify,
};
constexpr uint16_t kBattleIds[] = {G::ChangeEquipmentRes, G::FinishTowerNotify, A::EnterRegionBattleNotify,
                                   A::MoveNotify, A::SkillNotify, A::HpInfoNotify, A::PlayInfoNotify};

// Taking the array by reference lets N be deduced from the list. The rows keep the list's order,
// which is not sorted by id.
template <size_t N>
std::vector<Hears<Counting>> rowsOf(const uint16_t (&ids)[N]) {
    std::vector<Hears<Counting>> rows;
    for (uint16_t id : ids) rows.push_back({id, &Counting::hear});
    return rows;
}

// The cases repeat the three id lists by hand. An id added to a list needs its case here too, with
// the same listeners, or the baseline does less work than the ways it is compared with.
void plainSwitch(const PacketBase& p) {
    switch (p.type()) {
        case G::ConnectServerRes:
        case G::ContentsResetTimeNotify:
            gWorldSide.hear(p);
            gPlayer.hear(p);
            break;
        case G::FeverNotify:
        case G::OpenRaidNotify:
        case G::CloseRaidNotify:
        case G::PremiumBuffNotify: gWorldSide.hear(p); break;
        case G::FinishTowerNotify:
            gWorldSide.hear(p);
            gBattle.hear(p);
            break;
        // The one id all three hear. The order world, battle, player is the one the index is given
        // through Order.
        case A::EnterRegionBattleNotify:
            gWorldSide.hear(p);
            gBattle.hear(p);
            gPlayer.hear(p);
            break;
        case G::ChangeEquipmentRes:
            gPlayer.hear(p);
            gBattle.hear(p);
            break;
        case G::UpdateMoneyNotify:
        case G::BuyPotionRes:
        case G::LevelUpNotify:
        case G::MailNotify:
        case G::ItemListNotify:
        case G::ContentQuotaNotify:
        case G::SkillListNotify:
        case G::UpdateMissionNotify:
        case G::RequestFriendRes:
        case G::GuildInfoNotify:
        case G::StampListNotify:
        case G::RankingNotify:
        case G::CostumeListNotify:
        case G::PetListNotify:
        case G::BattleRecordNotify:
        case G::RandomQuestNotify: gPlayer.hear(p); break;
        case A::MoveNotify:
        case A::SkillNotify:
        case A::HpInfoNotify:
        case A::PlayInfoNotify: gBattle.hear(p); break;
        default: break;
    }
}

// The replaced shape: the world's route row names the models, and each
// model finds its own row again.
enum class To : uint8_t { None, Player, Battle };
struct Route {
    uint16_t id;
    bool before;
    // Filled from the front, with None in what is left. Two slots are enough because the world's
    // own part is held in before: FinishTowerNotify gets before = true and {Battle, None}.
    To to[2];
};
struct Own {
    uint16_t id;
    void (Counting::*fn)(const PacketBase&);
};

// All three tables must be sorted by id with no id twice, since dispatch and own search them by
// halving. The constructor gets this by filling them in one pass over the sorted, unique ids.
struct Tables {
    std::vector<Route> routes;
    std::vector<Own> player, battle;

    Tables() {
        auto has = [](const auto& ids, uint16_t id) { return std::find(std::begin(ids), std::end(ids), id) != std::end(ids); };
        std::vector<uint16_t> all;
        all.insert(all.end(), std::begin(kWorldSideIds), std::end(kWorldSideIds));
        all.insert(all.end(), std::begin(kPlayerIds), std::end(kPlayerIds));
        all.insert(all.end(), std::begin(kBattleIds), std::end(kBattleIds));
        // unique drops only neighbouring repeats, so the sort has to come first. The lists hold 8
        // + 20 + 7 = 35 entries; five ids are shared, one of them by all three lists, which leaves
        // 29 routes.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        for (uint16_t id : all) {
            Route r{id, has(kWorldSideIds, id), {To::None, To::None}};
            int n = 0;
            if (has(kPlayerIds, id)) r.to[n++] = To::Player;
            if (has(kBattleIds, id)) r.to[n++] = To::Battle;
            routes.push_back(r);
            if (has(kPlayerIds, id)) player.push_back({id, &Counting::hear});
            if (has(kBattleIds, id)) battle.push_back({id, &Counting::hear});
        }
    }

    static void own(const std::vector<Own>& rows, Counting& model, const PacketBase& p) {
        // lower_bound gives the first row whose id is not less than the message's, which may be
        // the next higher id or the end, so both are checked before the call.
        auto it = std::lower_bound(rows.begin(), rows.end(), p.type(), [](const Own& o, uint16_t v) { return o.id < v; });
        if (it != rows.end() && it->id == p.type()) (model.*(it->fn))(p);
    }

    // A message costs one search of the routes and one more for each model named there: three for
    // EnterRegionBattleNotify, one for an id with no route. The player always comes before the
    // battle here; as the handlers only add, the order does not alter the sum.
    void dispatch(const PacketBase& p) const {
        auto r = std::lower_bound(routes.begin(), routes.end(), p.type(),
                                  [](const Route& a, uint16_t v) { return a.id < v; });
        if (r == routes.end() || r->id != p.type()) return;
        if (r->before) gWorldSide.hear(p);
        for (To to : r->to) {
            if (to == To::Player) own(player, gPlayer, p);
            if (to == To::Battle) own(battle, gBattle, p);
        }
    }
};

// 200 messages: the heard ids in turn, with one id nobody hears in ten.
std::vector<PacketBase> burst() {
    std::vector<uint16_t> ids(std::begin(kPlayerIds), std::end(kPlayerIds));
    ids.insert(ids.end(), std::begin(kBattleIds), std::end(kBattleIds));
    ids.insert(ids.end(), std::begin(kWorldSideIds), std::end(kWorldSideIds));
    std::vector<PacketBase> out;
    // Each step adds one message, so i runs from 0 to 199 and 20 messages carry the unheard id.
    // The others take ids[i % 35]: i = 34 gives the last world id, i = 35 starts again at the
    // first player id.
    for (size_t i = 0; out.size() < 200; ++i)
        out.emplace_back(i % 10 == 9 ? uint16_t(G::ChangeChannelRes) : ids[i % ids.size()], nullptr, 0);
    return out;
}

// Read after each burst and handed to DoNotOptimize, so the compiler has to produce the sums and
// cannot drop the handlers' work.
uint64_t total() { return gWorldSide.heard + gPlayer.heard + gBattle.heard; }

void BM_BurstSwitchBaseline(benchmark::State& state) {
    // Built before the timed loop, so making the packets is not measured. One iteration is the
    // whole burst, and the reported time is for 200 messages, not for one.
    const std::vector<PacketBase> messages = burst();
    for (auto _ : state) {
        for (const PacketBase& p : messages) plainSwitch(p);
        benchmark::DoNotOptimize(total());
    }
}
BENCHMARK(BM_BurstSwitchBaseline);

void BM_BurstListenIndex(benchmark::State& state) {
    // These vectors live until the function returns, so the rows passed to Add by pointer and size
    // stay valid through Build and the timed loop.
    const auto worldSide = rowsOf(kWorldSideIds);
    const auto player = rowsOf(kPlayerIds);
    const auto battle = rowsOf(kBattleIds);
    ListenIndex index;
    index.Add<Counting, &ofWorldSide>("World", false, {worldSide.data(), worldSide.size()});
    index.Add<Counting, &ofPlayer>("User", true, {player.data(), player.size()});
    index.Add<Counting, &ofBattle>("Battle", false, {battle.data(), battle.size()});
    index.Order(A::EnterRegionBattleNotify, {"World", "Battle", "User"});
    index.Build();
    World world;
    const std::vector<PacketBase> messages = burst();
    for (auto _ : state) {
        for (const PacketBase& p : messages) index.Dispatch(world, nullptr, p, false);
        benchmark::DoNotOptimize(total());
    }
    state.SetLabel("to the switch; the route tables' ratio is the one to beat");
}
BENCHMARK(BM_BurstListenIndex);

void BM_BurstRouteTables(benchmark::State& state) {
    // The sorting and filling happen here, outside the timed loop; only the searches and the
    // handler calls are measured.
    const Tables tables;
    const std::vector<PacketBase> messages = burst();
    for (auto _ : state) {
        for (const PacketBase& p : messages) tables.dispatch(p);
        benchmark::DoNotOptimize(total());
    }
}
BENCHMARK(BM_BurstRouteTables);

}  // namespace

BENCHMARK_MAIN();
