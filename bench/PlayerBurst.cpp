// A busy frame of the player's own messages: a logged-in player with 200
// pieces of equipment, 100 items, 100 mails and a mission list takes a
// burst of its messages in one frame (item, mail, mission, quota, friend,
// level, money and equipment messages, each followed by the badges and
// to-do items it re-evaluates), then the world's frame. A burst of 20 is
// the baseline and a burst of 200 is measured in the same run: the second
// may cost ten times the first, not more, so no message may re-evaluate
// what grows with the burst.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "bench/PlayerBodies.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;

constexpr int kPieces = 200;
constexpr int kItems = 100;
constexpr int kMails = 100;
constexpr int kMissions = 60;
constexpr float kFrame = 1.0f / 60;
constexpr size_t kMailSize = MailProperty::kSize;
constexpr size_t kMailAttachmentAt = 401;

using player_bodies::Message;
using player_bodies::put;
using player_bodies::record;

std::string mail(int64_t id, int8_t attachment) {
    std::string m;
    put(m, id);
    m.resize(kMailSize, '\0');
    m[kMailAttachmentAt] = char(attachment);
    return m;
}

std::string mission(int16_t dataId, int32_t progress, bool achieved) {
    std::string m;
    put(m, dataId);
    put(m, int8_t(1));
    put(m, progress);
    put(m, int8_t(achieved));
    put(m, int8_t(0));
    m.resize(13, '\0');
    return m;
}

void send(World* w, uint16_t id, const std::string& body) {
    PacketBase p(id, body.data(), body.size());
    w->ProcessPacket(&p);
}

void fillPlayer(World* w) {
    player_bodies::AddEquipmentAndItems(w->GetUser(), kPieces, kItems);
    std::string mails;
    put(mails, int16_t(kMails));
    for (int i = 0; i < kMails; ++i)
        mails += mail(i + 1, i % 3 == 0 ? REWARD_ATTACHMENT_ENERGY : REWARD_ATTACHMENT_GOLD);
    send(w, GameMessage::MailNotify, mails);
    std::string missions;
    put(missions, int16_t(kMissions));
    for (int i = 0; i < kMissions; ++i) missions += mission(int16_t(100 + i), i, i % 4 == 0);
    send(w, GameMessage::MissionListNotify, missions);
    std::string quotas;
    put(quotas, int8_t(1));
    put(quotas, int16_t(4));
    record(quotas, WorldPlayer::Quota(CONTENT_QUOTA_REINCARNATION, 2, 3));
    for (int8_t d = 1; d <= 3; ++d) record(quotas, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_RANKER_CUT, d, 2));
    send(w, GameMessage::ContentQuotaNotify, quotas);
}

// Ten messages that leave the player as they found it: a mail and a
// friend request arrive and go again, so every iteration meets the same
// state.
void group(std::vector<Message>& out, int g) {
    const int64_t newMail = 100000 + g;
    const int64_t asker = 500000 + g;
    Message m;

    m = {GameMessage::ItemListNotify, {}};
    put(m.body, int16_t(2));
    for (int k = 0; k < 2; ++k) {
        const int i = (g * 7 + k * 13) % kItems;
        put(m.body, int8_t(2));
        record(m.body, WorldPlayer::Item(i, ITEM_TYPE_CONSUMABLE, int16_t(2000 + i), 10 + g % 50));
        put(m.body, int32_t(1));
    }
    out.push_back(m);

    m = {GameMessage::MailNotify, {}};
    put(m.body, int16_t(1));
    m.body += mail(newMail, g % 2 ? REWARD_ATTACHMENT_ENERGY : REWARD_ATTACHMENT_GOLD);
    out.push_back(m);

    m = {GameMessage::UpdateMissionNotify, mission(int16_t(100 + g % kMissions), g, g % 3 == 0)};
    out.push_back(m);

    m = {GameMessage::ContentQuotaNotify, {}};
    put(m.body, int8_t(2));
    put(m.body, int16_t(1));
    record(m.body, WorldPlayer::Quota(CONTENT_QUOTA_ENTER_RANKER_CUT, int8_t(1 + g % 3), int16_t(g % 3)));
    out.push_back(m);

    m = {GameMessage::RequestFriendNotify, {}};
    put(m.body, asker);
    m.body.resize(41, '\0');
    out.push_back(m);

    m = {GameMessage::LevelUpNotify, {}};
    put(m.body, int32_t(40 + g % 2));
    put(m.body, int16_t(31 + g % 2));
    m.body.resize(36, '\0');
    out.push_back(m);

    m = {GameMessage::UpdateMoneyNotify, {}};
    put(m.body, int8_t(0));
    put(m.body, int64_t(1000 + g));
    put(m.body, int64_t(50));
    put(m.body, int64_t(0));
    out.push_back(m);

    m = {GameMessage::EquipmentUpdateSyncNotify, {}};
    put(m.body, int64_t(1000 + g % kPieces));
    put(m.body, int8_t(g % 20));
    put(m.body, int8_t(0));
    put(m.body, int8_t(g % 2));
    out.push_back(m);

    m = {GameMessage::RefuseFriendRes, {}};
    put(m.body, asker);
    out.push_back(m);

    m = {GameMessage::ReceiveMailAttachmentRes, {}};
    put(m.body, newMail);
    put(m.body, int8_t(REWARD_ATTACHMENT_GOLD));
    m.body.resize(26, '\0');
    out.push_back(m);
}

void burst(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::test::WorldTablesGame game;
    if (!game.ready()) {
        state.SkipWithError("the game did not start");
        return;
    }
    World* w = game.world();
    fillPlayer(w);
    std::vector<Message> messages;
    for (int g = 0; int(messages.size()) < count; ++g) group(messages, g);
    messages.resize(size_t(count));
    const std::vector<PacketBase> packets = player_bodies::PacketsOf(messages);
    Log::SetDebugEnabled(false);
    for (auto _ : state) {
        for (const PacketBase& p : packets) w->ProcessPacket(&p);
        w->Play(kFrame);
    }
    Log::SetDebugEnabled(true);
    state.counters["messages"] = double(count);
    state.counters["per_message"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(count == 20 ? "a burst of 20 player messages and the frame"
                               : "a burst of 200: at most 10x the burst of 20");
}

void BM_PlayerBurstBaseline(benchmark::State& state) { burst(state); }
void BM_PlayerBurst(benchmark::State& state) { burst(state); }
BENCHMARK(BM_PlayerBurstBaseline)->Arg(20);
BENCHMARK(BM_PlayerBurst)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
