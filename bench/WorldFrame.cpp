// The world's frame after a recorded burst of 240 messages of a busy field
// frame (moves, hits, state and skill notifications for the battle;
// equipment syncs and wear changes, item and quota updates, guide entries,
// reset times and fevers for the world and the player), then World::Play,
// for a logged-in player with 200 pieces of equipment, 100 items and the
// guide. The router takes the burst through the listener index World::Init
// builds (the world's own rows, the player's and the battle's); the
// baseline, in the same run, is a plain switch on the message id doing the
// same model updates by hand, so the ratio is what the routing costs.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Classes/Battle/Battle.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "bench/PlayerBodies.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;

// fillPlayer and burst share these counts, so a piece or item index drawn with rng() % kPieces or
// rng() % kItems stays inside the range the player was filled with.
constexpr int kPieces = 200;
constexpr int kItems = 100;
constexpr int kBurst = 240;
constexpr float kFrame = 1.0f / 60;

using player_bodies::kGearRows;
using player_bodies::kGearTypes;
using player_bodies::Message;
using player_bodies::put;
using player_bodies::record;

// A logged-in player: the pieces, the items, the quotas and the guide.
void fillPlayer(World* w) {
    User* u = w->GetUser();
    player_bodies::AddEquipmentAndItems(u, kPieces, kItems);
    u->GetContentQuotaManager()->Add(WorldPlayer::Quota(3, 0, 5));
    u->GetEquipmentGuideManager()->Init();
    // Guide entries use the first six gear types with their rows, the same pairs burst() draws
    // from.
    for (int i = 0; i < 6; ++i)
        u->GetEquipmentGuideManager()->UpdateEquipmentGuide(WorldPlayer::Guide(kGearTypes[i], kGearRows[i], true),
                                                            true);
}

// The burst, the same in every run.
std::vector<Message> burst() {
    std::vector<Message> out;
    // The fixed seed makes the burst repeatable, since the standard defines mt19937's output
    // exactly. Adding, removing or reordering a draw below changes every message after it, and so
    // makes results incomparable with earlier runs.
    std::mt19937 rng(15);
    for (int n = 0; n < kBurst; ++n) {
        Message m;
        // r is 0 to 99 and the bounds below are cumulative, so each share is the gap to the bound
        // before: r < 30 gives 30 in 100 moves, r < 50 gives 20 in 100 hit messages. The four
        // battle kinds end at 64, about 154 of the 240 messages.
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
            // Piece id from 1000 to 1199 at offset 0, a level from 0 to 19 at 8, a zero at 9 and a
            // 0 or 1 at 10. plainSwitch reads offsets 0, 8 and 10.
            put(m.body, int64_t(1000 + rng() % kPieces));
            put(m.body, int8_t(rng() % 20));
            put(m.body, int8_t(0));
            put(m.body, int8_t(rng() % 2));
        } else if (r < 76) {
            m.id = GameMessage::ChangeEquipmentRes;
            const int i = int(rng() % 6);
            put(m.body, kGearTypes[i]);
            put(m.body, int64_t(1000 + i));
        } else if (r < 86) {
            m.id = GameMessage::ItemListNotify;
            // Two entries of 24 bytes follow the count: one for the action, 19 for the item record
            // and 4 for the gain. The action is 2, so plainSwitch takes its UpdateItem case. Both
            // entries may draw the same item.
            put(m.body, int16_t(2));
            for (int k = 0; k < 2; ++k) {
                const int i = int(rng() % kItems);
                put(m.body, int8_t(2));
                record(m.body, WorldPlayer::Item(i, ITEM_TYPE_CONSUMABLE, int16_t(2000 + i), int32_t(5 + rng() % 50)));
                put(m.body, int32_t(1));
            }
        } else if (r < 92) {
            m.id = GameMessage::ContentQuotaNotify;
            // Mode 2 is an update, and the quota carries the same first two arguments, 3 and 0, as
            // the one fillPlayer added.
            put(m.body, int8_t(2));
            put(m.body, int16_t(1));
            record(m.body, WorldPlayer::Quota(3, 0, int16_t(rng() % 5)));
        } else if (r < 95) {
            m.id = GameMessage::EquipmentGuideListNotify;
            put(m.body, int16_t(1));
            const int i = int(rng() % 6);
            record(m.body, WorldPlayer::Guide(kGearTypes[i], kGearRows[i], rng() % 2 == 0));
        } else if (r < 98) {
            m.id = GameMessage::ContentsResetTimeNotify;
            // With all times zero, each countdown plainSwitch computes is minus the current server
            // time.
            m.body.assign(48, '\0');
        } else {
            m.id = GameMessage::FeverNotify;
            put(m.body, int16_t(1));
            // The draw covers all 32 bits, so the end time may come out negative as an int32_t.
            put(m.body, int32_t(rng()));
        }
        out.push_back(std::move(m));
    }
    return out;
}

// The same updates as the listeners make, written out plainly: what
// the world keeps of the burst in its own fields, the player's models, the
// badges and the to-do list.
struct PlainWorld {
    int16_t feverDataId = 0;
    int64_t feverEndTime = 0;
    int64_t resetCountdown[World::kResetCountdowns] = {};
    // Decides whether a guide list is the first one, which refreshes the notifications of all gear
    // types. frames() seeds it from the user.
    bool guideListReceived = false;
};

// Server time from the network connector, or the local clock when there is no game manager or it
// has no connector. Exists() is asked first, so GetInstance() is not called without a manager.
int64_t serverTime() {
    const NetworkConnector* c =
        Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetNetworkConnector() : nullptr;
    return c ? c->GetServerTime() : Clock::GetCurrentTimeS();
}

void badge(NotificationType t) { ContentsNotification::GetInstance()->UpdateNotification(t); }

// The offsets read here must match the layouts burst() writes. A change to a message's layout has
// to be made in both, and a change to what a listener does has to be copied here, or the two
// benchmarks stop doing the same work.
void plainSwitch(World* w, PlainWorld& own, const PacketBase& p) {
    User* u = w->GetUser();
    EquipmentManager* equipment = u->GetEquipmentManager();
    switch (p.type()) {
        case ArenaMessage::MoveNotify:
        case ArenaMessage::HpInfoNotify:
        case ArenaMessage::ChangeCreatureStateNotify:
        case ArenaMessage::SkillNotify:
            w->GetBattle()->ProcessPacket(&p);
            break;
        case GameMessage::EquipmentUpdateSyncNotify:
            // An id with no piece skips the update, but the sort still runs.
            if (Equipment* e = equipment->GetEquipment(p.u64(0))) e->UpdateEnhancement(p.i8(8), p.i8(10));
            equipment->Sort();
            break;
        case GameMessage::ChangeEquipmentRes:
            // The wear change reaches the equipment model first, so the battle handles the same
            // packet with the new gear already in place.
            equipment->ChangeEquipment(p.i8(0), p.i64(1));
            w->GetBattle()->ProcessPacket(&p);
            break;
        case GameMessage::ItemListNotify: {
            // Entries of 24 bytes: the action, the item, what was gained. Not
            // in the lobby, so no voucher badge.
            PacketList list = p.list(0, 24);
            for (int i = 0; i < list.count(); ++i) {
                PacketBase entry = list.entry(i);
                ItemProperty item;
                // The item starts at 1, after the action byte. A record that does not load drops
                // this entry only.
                if (!item.Load(entry, 1)) continue;
                switch (entry.i8(0)) {
                    case 0:
                    case 1:
                        u->GetInventory()->Add(item);
                        break;
                    case 2:
                        u->GetInventory()->UpdateItem(ItemType(item.itemType()), item.dataId(), item.count(),
                                                      item.value());
                        break;
                    case 3:
                        u->GetInventory()->DeleteItem(ItemType(item.itemType()), item.dataId());
                        break;
                    default:
                        break;
                }
            }
            // Once per message, after all its entries, however many items changed.
            badge(NOTIFICATION_DUNGEON_PASS);
            TodayWork::GetInstance()->UpdateState(11);
            break;
        }
        case GameMessage::ContentQuotaNotify: {
            const int8_t mode = p.i8(0);
            PacketList list = p.list(1, ContentQuotaProperty::kSize);
            for (int i = 0; i < list.count(); ++i) {
                ContentQuotaProperty q;
                if (!q.Load(list.entry(i))) continue;
                // Mode 1 adds and modes 2 and 3 update; for another mode the record is read and
                // then ignored.
                if (mode == 1) u->GetContentQuotaManager()->Add(q);
                else if (mode == 2 || mode == 3) u->GetContentQuotaManager()->Update(q);
            }
            badge(NOTIFICATION_RANKER_CUT);
            badge(NOTIFICATION_MINI_GAME);
            break;
        }
        case GameMessage::EquipmentGuideListNotify: {
            PacketList list = p.list(0, EquipmentGuideProperty::kSize);
            for (int i = 0; i < list.count(); ++i) {
                EquipmentGuideProperty entry;
                if (entry.Load(list.entry(i)) && entry.equipmentType() > 0)
                    u->GetEquipmentGuideManager()->UpdateEquipmentGuide(entry, own.guideListReceived);
            }
            // Runs for the first list only: that message pays for seven notification updates,
            // later ones for none.
            if (!own.guideListReceived) {
                for (int8_t t = 1; t <= 7; ++t) u->GetEquipmentGuideManager()->UpdateGuideNotification(t);
                own.guideListReceived = true;
            }
            break;
        }
        case GameMessage::ContentsResetTimeNotify: {
            // Read once, so all countdowns are measured from the same moment.
            const int64_t now = serverTime();
            for (int i = 0; i < World::kResetCountdowns; ++i)
                own.resetCountdown[i] = int64_t(p.i32(4 + 4 * size_t(i))) - now;
            badge(NOTIFICATION_FREE_REINCARNATION);
            TodayWork::GetInstance()->UpdateState(2);
            break;
        }
        case GameMessage::FeverNotify:
            own.feverDataId = p.i16(0);
            own.feverEndTime = p.i32(2);
            break;
        default:
            break;
    }
}

enum class Way { Router, PlainSwitch };

// Sets up one game and player, then times either way over the same packets. One iteration is the
// whole burst plus one World::Play, and the models are not reset in between, so later iterations
// update what earlier ones left.
void frames(benchmark::State& state, Way way) {
    eng::test::WorldTablesGame game;
    if (!game.ready()) {
        state.SkipWithError("the game did not start");
        return;
    }
    World* w = game.world();
    // Must come before the burst is replayed, since its messages address these pieces, items,
    // quota and guide entries.
    fillPlayer(w);
    if (w->IsInLobby()) {
        state.SkipWithError("the plain switch leaves the lobby's voucher badge out");
        return;
    }
    // Messages and packets are built before the loop, so building them is not timed.
    const std::vector<Message> messages = burst();
    const std::vector<PacketBase> packets = player_bodies::PacketsOf(messages);
    PlainWorld own;
    // Starts the plain switch from the user's own state, so it treats its first guide list as the
    // router would.
    own.guideListReceived = w->GetUser()->IsEquipmentGuideListReceived();
    // The handlers' DEBUG lines are the log's cost, measured elsewhere.
    Log::SetDebugEnabled(false);
    for (auto _ : state) {
        for (const PacketBase& p : packets) {
            if (way == Way::Router) w->ProcessPacket(&p);
            else plainSwitch(w, own, p);
        }
        w->Play(kFrame);
    }
    Log::SetDebugEnabled(true);
    // Keeps the optimizer from dropping the writes to fields that nothing reads back.
    benchmark::DoNotOptimize(own);
    state.counters["messages"] = double(packets.size());
    state.SetLabel(way == Way::Router ? "the router over the burst, then the frame"
                                      : "a plain id switch over the same burst, then the frame");
}

void BM_WorldFramePlainSwitchBaseline(benchmark::State& state) { frames(state, Way::PlainSwitch); }
void BM_WorldFrameBurst(benchmark::State& state) { frames(state, Way::Router); }
BENCHMARK(BM_WorldFramePlainSwitchBaseline);
BENCHMARK(BM_WorldFrameBurst);

}  // namespace

BENCHMARK_MAIN();
