// A returning player's road against the local test peer, in lockstep: the
// inquiry server, the lobby, the game and arena hellos, the download of the
// stale tables, the accounts, the login with the player's lists, the arena
// join and the lobby region entered with its first battle notifications;
// the login record and the lists end in the real player. The scenes play
// their own parts: the title asks for the server and the accounts, the
// lobby's enter button (tapped) logs in and joins, the world scene enters
// the lobby region. Every request the peer records is checked against the
// layout the message tables give.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Guild/Guild.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Social/FriendManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/LobbyChannel.h"
#include "tests/net/PeerChain.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/TableFixtures.h"

using namespace nettest;

namespace {

const std::string kGameListeners =
    "listen inquiry\nlisten lobby\n"
    "listen game key=game_key clear=5,6,7,8,9\n"
    "listen arena key=arena_key clear=2003,2004,2005,2006,2007\n"
    "pings lobby 10 11\n"
    "pings game 3 4 i32:${server_time}\n"
    "pings arena 2001 2002 i32:0\n";
const std::string kLobbyToGame =
    "send 2 i8:1 i8:1 i8:0 zeros:26 zeros:261\n"
    "expect 7 u8:1 i32:${lobby_client_constant}\n"
    "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"
    "closed\n";

constexpr long long kServerTime = 1767225600 + 100;
// Every table is cached at 5; the server holds 6 of these three.
constexpr int kStale[] = {4, 17, 51};
const char* const kAccount = "6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab";
const char* const kAccountHex = "6f1c2d3e4a5b4c6d8e7f0123456789ab";
const char* const kOther = "00112233-4455-6677-8899-aabbccddeeff";
const char* const kOtherHex = "00112233445566778899aabbccddeeff";

std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string hexOf(const std::string& s) { return testpeer::hex(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

bool isStale(int t) {
    for (int s : kStale)
        if (s == t) return true;
    return false;
}

// The frames of a connection less its pings.
std::vector<std::string> withoutPings(const std::vector<std::string>& frames, const std::string& ping) {
    std::vector<std::string> out;
    for (auto& f : frames)
        if (f != ping) out.push_back(f);
    return out;
}

struct GameRoad : PeerChain {
    std::vector<std::pair<NetworkConnector::RecordReceiver, uint16_t>> worldRecords;

    std::string scenario() {
        fixtures::TableVersions versions{};
        for (int t = 1; t <= 81; ++t) versions[size_t(t)] = isStale(t) ? 6 : 5;
        std::string vars = "var server_time " + std::to_string(kServerTime) + "\n";
        vars += "var hello_body " + hexOf(fixtures::HelloResBody(versions, 81, 0, 0, 0)) + "\n";
        for (int i = 0; i < 3; ++i) {
            std::string stream = fixtures::Deflate(fixtures::SmallTable(kStale[i], 6));
            std::string n = std::to_string(i + 1);
            vars += "var stale_" + n + " " + std::to_string(kStale[i]) + "\n";
            vars += "var table_" + n + " " + hexOf(stream) + "\n";
            vars += "var size_" + n + " " + std::to_string(stream.size()) + "\n";
        }
        vars += std::string("var account ") + kAccountHex + "\n";
        vars += "var region 0\n";
        vars += std::string("var slot1 ") + kAccountHex + "\nvar slot2 " + std::string(32, '0') + "\nvar slot3 " +
                kOtherHex + "\n";
        // The language is the client's; the recorded frame is checked below.
        std::string road = readFile(eng::test::sourceDir() + "/assets/testpeer/road.scenario");
        size_t at = road.find("expect 13 u8:1 i8:${language} hex:${account}");
        if (at != std::string::npos) road.replace(at, 44, "expect 13 any");
        return vars + kGameListeners + kInquiry + kLobbyHello + kLobbyToGame + road;
    }
};

TEST_F(GameRoad, FromTheInquiryServerToAnEnteredRegion) {
    ASSERT_TRUE(start(scenario(), {{fixtures::kCacheKeySetting, fixtures::kTestCacheKey}}, [](eng::test::Headless& h) {
        for (int t = 1; t <= 81; ++t) {
            std::string entry = fixtures::CacheEntry(fixtures::SmallTable(t, 5), fixtures::kTestCacheKey);
            h.kv().setData(fixtures::StoredKeyOf(t), entry.data(), entry.size());
        }
    }));
    NetworkConnector* c = net();
    net()->SetRecordObserver([this](NetworkConnector::RecordReceiver to, const PacketBase& p) {
        worldRecords.emplace_back(to, p.type());
    });
    GameData* gd = GameData::GetInstance();
    for (int t : kStale) ASSERT_EQ(gd->GetCommonDataInfo(t)->storedVersion, 5);

    // A phone that knows its language and keeps an account in slot 1.
    StoredData* stored = Singleton<GameManager>::GetInstance()->GetStoredData();
    stored->SaveIsSelectLanguage();
    uuid_t account, other;
    uuid_parse(kAccount, account);
    uuid_parse(kOther, other);
    stored->SaveUserId(1, account);
    stored->SaveUserId(3, other);
    stored->SaveSelectedHeroNo(1);
    gc()->changeScene(SceneType::Title);
    eng::test::FanOutSpy spy;
    ASSERT_TRUE(spy.installed());

    ASSERT_TRUE(c->ConnectToInquiryServer());
    World* world = World::GetInstance();
    ASSERT_TRUE(until([&] { return c->GetLobbyChannel() && world->GetServerList()[0].serverNo == 1; }))
        << peer->where() << peer->error();
    EXPECT_EQ(world->GetLoginState(), 3);
    // The title scene asks for server 1 on the list event by itself.

    // Both hellos, then the three stale tables one at a time.
    ASSERT_TRUE(until([&] { return net()->IsArenaReady() && net()->IsGameReady(); }, 1200))
        << peer->where() << peer->error();
    c = net();
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(gd->GetCommonDataInfo(t)->storedVersion, isStale(t) ? 6 : 5) << t;
    EXPECT_EQ(gd->GetDownloadedTableCount(), 3u);
    EXPECT_EQ(logCount("DEBUG,downloading data"), 1u);
    EXPECT_EQ(logCount("DEBUG,download finished"), 1u);
    EXPECT_FALSE(gc()->responseWaitingPanel()->isVisible()) << "the last table hid the overlay";
    EXPECT_FALSE(gc()->IsNewPlayerBlocked());
    // The title scene had the server list event, the hello and each download.
    std::vector<uint16_t> title = spy.types(eng::test::FanOutSpy::Receiver::Scene, 1);
    EXPECT_EQ(title, std::vector<uint16_t>({10038, 8, 43, 43, 43}));

    // The title scene routes a known player with an account to the user
    // info request, and its answer to the lobby.
    auto reached = [&](uint16_t type) {
        for (auto& r : worldRecords)
            if (r.first == NetworkConnector::RecordReceiver::World && r.second == type) return true;
        return false;
    };
    ASSERT_TRUE(until([&] { return reached(537); })) << peer->where() << peer->error();
    ASSERT_TRUE(until([&] { return gc()->currentSceneType() == int(SceneType::Lobby); }));

    // The lobby's enter button: the login, the arena join on its answer,
    // then the world scene, which enters the lobby region by itself.
    auto settledIn = [&](SceneType t) {
        return gc()->currentSceneType() == int(t) && !gc()->outgoingScene() &&
               gc()->currentScene()->displayedOpacity() == 255;
    };
    ASSERT_TRUE(until([&] { return settledIn(SceneType::Lobby); }));
    LobbyScene* lobby = dynamic_cast<LobbyScene*>(gc()->currentScene());
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->enterButton(), nullptr);
    h->tap(lobby->enterButton());
    EXPECT_FALSE(lobby->enterButton()->isEnabled()) << "entering has begun";
    ASSERT_TRUE(until([&] { return reached(14); })) << peer->where() << peer->error();
    EXPECT_GE(net()->GetServerTime(), kServerTime);
    EXPECT_LE(net()->GetServerTime(), kServerTime + 2);
    ASSERT_TRUE(until([&] { return spy.types(eng::test::FanOutSpy::Receiver::Scene, 2).size() >= 2; }))
        << peer->where() << peer->error();
    EXPECT_EQ(spy.types(eng::test::FanOutSpy::Receiver::Scene, 2), std::vector<uint16_t>({14, 2009}));

    // The join answer asked for the world scene, which came in the same frame.
    ASSERT_EQ(gc()->currentSceneType(), int(SceneType::World));
    EXPECT_TRUE(gc()->responseWaitingPanel()->isVisible()) << "the lobby region's entry waits for its answer";
    WorldScene* worldScene = dynamic_cast<WorldScene*>(gc()->currentScene());
    ASSERT_NE(worldScene, nullptr);
    EXPECT_FALSE(worldScene->IsReady());
    ASSERT_TRUE(until([&] { return reached(2049) && peer->state() == testpeer::Peer::State::Done; }))
        << peer->where() << peer->error();
    frame();
    EXPECT_EQ(world->GetGameType(), GameType::Region);
    EXPECT_EQ(world->GetRegionId(), 0);
    EXPECT_TRUE(worldScene->IsReady());
    // The lobby region's notification placed the lobby's frames.
    EXPECT_TRUE(worldScene->currencyFrame(CURRENCY_FRAME_GOLD)->isVisible());
    EXPECT_TRUE(worldScene->currencyFrame(CURRENCY_FRAME_RUBY)->isVisible());
    EXPECT_EQ(worldScene->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "150,000");
    EXPECT_FALSE(gc()->responseWaitingPanel()->isVisible());

    // What reached the world, in order: the summaries, the login record,
    // then the battle notifications the world takes.
    std::vector<uint16_t> toWorld;
    for (auto& r : worldRecords)
        if (r.first == NetworkConnector::RecordReceiver::World) toWorld.push_back(r.second);
    // The two store records answer the requests of the login; the lobby's
    // arrival asked for the temple's donation ranking.
    EXPECT_EQ(toWorld, std::vector<uint16_t>({537, 14, 128, 141, 177, 508, 48, 311, 2011, 2038, 2031, 2049, 525}));
    // The world scene had the game type's change (the chat panel hides), the
    // battle notifications, the skill and the ranking.
    EXPECT_EQ(spy.types(eng::test::FanOutSpy::Receiver::Scene, 5),
              std::vector<uint16_t>({10013, 2011, 2038, 2031, 2049, 2033, 525}));
    // The small potion table has no row of the potion in the login deck, the
    // small armour table none of the plain armour the lobby's figure wears
    // (it is dressed once for its summary, not every frame), and the small
    // region table none of the lobby region the map view is asked to draw.
    EXPECT_EQ(logCount("ERROR,invalid armor id, dataId:3000"), 1u);
    EXPECT_EQ(logCount("ERROR,invaild region map data, dataId:0"), 1u);
    // The lobby display misses the same row: it says so and the lobby is
    // not marked ready on this road.
    EXPECT_EQ(logCount("ERROR,Lobby mapData is NULL"), 1u);
    EXPECT_FALSE(World::GetInstance()->IsLobbyHudReady());
    // The arrival builds the offline hunting result, whose sheet the assets
    // carry.
    EXPECT_EQ(logCount("ERROR,failed to load sprite sheet:ui_region.plist"), 0u);
    // And the first start's missing event info (no cached file yet).
    EXPECT_EQ(logCount("ERROR,", Match::Prefix), logCount("ERROR,invalid potion id, dataId:501") +
                                                     logCount("ERROR,invalid armor id, dataId:3000") +
                                                     logCount("ERROR,invaild region map data, dataId:0") +
                                                     logCount("ERROR,Lobby mapData is NULL") +
                                                     logCount("ERROR,file not exists"));

    // The login record and the lists reached the real player.
    const User* user = world->GetUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetUserId(), 880011);
    EXPECT_EQ(user->GetHeroLevel(), 31);
    EXPECT_EQ(user->GetUserLevel(), 5120);
    EXPECT_EQ(user->GetRecord().spLevel(), 4);
    EXPECT_EQ(user->GetGold(), 150000);
    EXPECT_EQ(user->GetRuby(), 320);
    EXPECT_EQ(user->GetName(), "Hero");
    EXPECT_EQ(user->GetBattleParameter().hitPoints(), 9000);
    EXPECT_EQ(user->GetHeroExp(), 5000);
    EXPECT_EQ(user->GetHeroNextExp(), 8000);
    EXPECT_EQ(user->GetSpExp(), 10);
    EXPECT_EQ(user->GetSpNextExp(), 100);
    EXPECT_EQ(user->GetChatChannel(), 1);
    EXPECT_EQ(user->GetPotionSlot()->GetDeck(0).slot(0).potionId(), 501);
    EXPECT_EQ(user->GetPotionSlot()->GetDeck(0).slot(0).count(), 3);
    ASSERT_EQ(user->GetFriendManager()->GetFriendCount(), 2);
    EXPECT_EQ(user->GetFriendManager()->GetFriend(1)->userName(), "Tama");
    ASSERT_EQ(user->GetBossChallenge()->GetCount(), 1);
    EXPECT_EQ(*user->GetBossChallenge()->GetByIndex(0), 301);
    EXPECT_EQ(user->GetGuild()->GetMyMemberProp().userNo(), 0);
    EquipmentManager* pieces = user->GetEquipmentManager();
    ASSERT_EQ(pieces->GetCount(), 2);
    ASSERT_NE(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON), nullptr);
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetInstanceId(), 70001);
    EXPECT_EQ(pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON)->GetEnhancementStep(), 3);
    EXPECT_FALSE(pieces->NewItemExists());
    EXPECT_EQ(user->GetInventory()->GetItemByDataId(ITEM_TYPE_CONSUMABLE, 2000)->GetCount(), 12);
    EXPECT_EQ(user->GetInventory()->GetItemCount(), 2);
    const ContentQuota* field = user->GetContentQuotaManager()->FindContentQuota(CONTENT_QUOTA_ENTER_FIELD, 0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetConsumedQuotaCount(), 1);
    EXPECT_FALSE(user->GetContentQuotaManager()->IsQuotaRemained(CONTENT_QUOTA_ENTER_FIELD, 1, 1));

    // The requests as the tables lay them out (the pings apart).
    const std::string lang = le16(TextManager::GetInstance()->GetLanguageType()).substr(0, 2);
    std::vector<std::string> game = {helloFrame(7, "game_hello")};
    for (int t : kStale) game.push_back("06002a00" + le16(t));
    game.push_back("34001802" + std::string(kAccountHex) + std::string(32, '0') + kOtherHex);
    game.push_back("16000d0001" + lang + kAccountHex);
    // The login answer asks for the first records of both stores.
    game.push_back("04002f00");
    game.push_back("0500360101");
    game.push_back("07001501000000");
    // The settings changed on the phone went to the game server when the
    // region battle began: the 4,096-byte client data block.
    std::vector<std::string> sent = withoutPings(peer->framesOf("game"), "04000300");
    // Then the lobby's arrival: the attendance (the region tutorial is
    // done) and the temple's donation ranking, in this order.
    ASSERT_EQ(sent.size(), game.size() + 3);
    EXPECT_EQ(sent[game.size()].substr(0, 8), "0410c601");
    EXPECT_EQ(sent[game.size()].size(), 2u * (4 + 4096));
    EXPECT_EQ(sent[game.size() + 1], "04002a01");
    EXPECT_EQ(sent[game.size() + 2], "04000c02");
    sent.resize(game.size());
    EXPECT_EQ(sent, game);
    EXPECT_EQ(withoutPings(peer->framesOf("arena"), "0400d107"),
              std::vector<std::string>({helloFrame(2005, "arena_hello"), "1400d807" + std::string(kAccountHex)}));
    // The first game ping leaves right after the hello's first download request.
    std::vector<std::string> all = peer->framesOf("game");
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[2], "04000300");
    // And the arena's right after its hello.
    std::vector<std::string> arena = peer->framesOf("arena");
    ASSERT_GE(arena.size(), 2u);
    EXPECT_EQ(arena[1], "0400d107");
}

}  // namespace
