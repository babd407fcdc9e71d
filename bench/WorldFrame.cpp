// The world's frame: World::Play of a logged-in player with 200 pieces of
// equipment, 100 items and the guide, alone (the empty frame) and after the
// router has taken a recorded burst of 240 messages of a busy field frame
// (moves, hits, state and skill notifications for the battle; equipment
// syncs and wear changes, item and quota updates, guide entries, reset
// times and fevers for the world and the player), in the same run. The
// ratio is what the burst adds to a frame.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

constexpr int kPieces = 200;
constexpr int kItems = 100;
constexpr int kBurst = 240;
constexpr float kFrame = 1.0f / 60;

struct Message {
    uint16_t id;
    std::string body;
};

template <class T>
void put(std::string& b, T v) {
    for (size_t i = 0; i < sizeof v; ++i) b.push_back(char(uint64_t(v) >> (8 * i)));
}
template <class R>
void record(std::string& b, const R& r) {
    b.append(reinterpret_cast<const char*>(r.data()), R::kSize);
}

const int16_t kPieceRows[] = {rows::kSword, rows::kBow, rows::kHelmet, rows::kBody, rows::kRing, rows::kBelt};
const int8_t kPieceTypes[] = {1, 1, 2, 3, 5, 8};

// A logged-in player: the pieces, the items, the quotas and the guide.
void fillPlayer(World* w) {
    User* u = w->GetUser();
    for (int i = 0; i < kPieces; ++i)
        u->GetEquipmentManager()->Add(WorldPlayer::Piece(1000 + i, kPieceTypes[i % 6], kPieceRows[i % 6], int8_t(i % 10)),
                                      false);
    u->GetEquipmentManager()->Sort();
    for (int i = 0; i < kItems; ++i)
        u->GetInventory()->Add(WorldPlayer::Item(i, ITEM_TYPE_CONSUMABLE, int16_t(2000 + i), 10 + i));
    u->GetContentQuotaManager()->Add(WorldPlayer::Quota(3, 0, 5));
    u->GetEquipmentGuideManager()->Init();
    for (int i = 0; i < 6; ++i)
        u->GetEquipmentGuideManager()->UpdateEquipmentGuide(WorldPlayer::Guide(kPieceTypes[i], kPieceRows[i], true),
                                                            true);
}

// The burst, the same in every run.
std::vector<Message> burst() {
    std::vector<Message> out;
    std::mt19937 rng(15);
    for (int n = 0; n < kBurst; ++n) {
        Message m;
        unsigned r = rng() % 100;
        if (r < 30) {
            m.id = ArenaMessage::MoveNotify;
            put(m.body, int16_t(rng() % 3));
            m.body.append(10, '\0');
        } else if (r < 50) {
            m.id = ArenaMessage::HpInfoNotify;
            m.body.assign(27, '\0');
        } else if (r < 58) {
            m.id = ArenaMessage::ChangeCreatureStateNotify;
            m.body.assign(4, '\0');
        } else if (r < 64) {
            m.id = ArenaMessage::SkillNotify;
            m.body.assign(48, '\0');
        } else if (r < 72) {
            m.id = GameMessage::EquipmentUpdateSyncNotify;
            put(m.body, int64_t(1000 + rng() % kPieces));
            put(m.body, int8_t(rng() % 20));
            put(m.body, int8_t(0));
            put(m.body, int8_t(rng() % 2));
        } else if (r < 76) {
            m.id = GameMessage::ChangeEquipmentRes;
            const int i = int(rng() % 6);
            put(m.body, kPieceTypes[i]);
            put(m.body, int64_t(1000 + i));
        } else if (r < 86) {
            m.id = GameMessage::ItemListNotify;
            put(m.body, int16_t(2));
            for (int k = 0; k < 2; ++k) {
                const int i = int(rng() % kItems);
                put(m.body, int8_t(2));
                record(m.body, WorldPlayer::Item(i, ITEM_TYPE_CONSUMABLE, int16_t(2000 + i), int32_t(5 + rng() % 50)));
                put(m.body, int32_t(1));
            }
        } else if (r < 92) {
            m.id = GameMessage::ContentQuotaNotify;
            put(m.body, int8_t(2));
            put(m.body, int16_t(1));
            record(m.body, WorldPlayer::Quota(3, 0, int16_t(rng() % 5)));
        } else if (r < 95) {
            m.id = GameMessage::EquipmentGuideListNotify;
            put(m.body, int16_t(1));
            const int i = int(rng() % 6);
            record(m.body, WorldPlayer::Guide(kPieceTypes[i], kPieceRows[i], rng() % 2 == 0));
        } else if (r < 98) {
            m.id = GameMessage::ContentsResetTimeNotify;
            m.body.assign(48, '\0');
        } else {
            m.id = GameMessage::FeverNotify;
            put(m.body, int16_t(1));
            put(m.body, int32_t(rng()));
        }
        out.push_back(std::move(m));
    }
    return out;
}

void frames(benchmark::State& state, bool withBurst) {
    eng::test::WorldTablesGame game;
    if (!game.ready()) {
        state.SkipWithError("the game did not start");
        return;
    }
    World* w = game.world();
    fillPlayer(w);
    const std::vector<Message> messages = burst();
    std::vector<PacketBase> packets;
    for (const Message& m : messages) packets.emplace_back(m.id, m.body.data(), m.body.size());
    // The handlers' DEBUG lines are the log's cost, measured elsewhere.
    Log::SetDebugEnabled(false);
    for (auto _ : state) {
        if (withBurst)
            for (const PacketBase& p : packets) w->ProcessPacket(&p);
        w->Play(kFrame);
    }
    Log::SetDebugEnabled(true);
    state.counters["messages"] = withBurst ? double(packets.size()) : 0;
    state.SetLabel(withBurst ? "the router over a recorded burst, then the frame" : "an empty frame");
}

void BM_WorldFrameEmptyBaseline(benchmark::State& state) { frames(state, false); }
void BM_WorldFrameBurst(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_WorldFrameEmptyBaseline);
BENCHMARK(BM_WorldFrameBurst);

}  // namespace

BENCHMARK_MAIN();
