// The whole table download against the local test peer, in lockstep: a
// phone with an empty cache meets a game server that holds all 81 tables,
// asks for each one in turn, stores it and loads everything in full; the
// next start-up reads only the stored versions. The contents are checked
// after each stage with a few lookups per family.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/InsultTable.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "Server/CommonData/ShopTables.h"
#include "Server/CommonData/SkillShowTables.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/LobbyChannel.h"
#include "tests/net/PeerChain.h"
#include "tests/support/TableFixtures.h"

using namespace nettest;

namespace {

constexpr int16_t kServerVersion = 7;

const std::string kDownloadListeners =
    "listen inquiry\nlisten lobby\n"
    "listen game key=game_key clear=5,6,7,8,9\n"
    "listen arena key=arena_key clear=2003,2004,2005,2006,2007\n"
    "pings lobby 10 11\n"
    "pings game 3 4 i32:0\n"
    "pings arena 2001 2002 i32:0\n";
const std::string kDownloadLobby =
    "send 2 i8:1 i8:1 i8:0 zeros:26 zeros:261\n"
    "expect 7 u8:1 i32:${lobby_client_constant}\n"
    "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"
    "closed\n";

std::string hexOfBytes(const std::string& s) {
    return testpeer::hex(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// The game server's part: its hello announces every table at the server's
// version, then it answers each request in table order. The first request
// may first be answered with the types in `firstRefused` (each answer
// carrying table 1's data); `tables` is how many are answered in the end.
std::string downloadScenario(const std::vector<int16_t>& firstRefused = {}, int tables = 81) {
    fixtures::TableVersions versions{};
    for (int t = 1; t <= 81; ++t) versions[size_t(t)] = kServerVersion;
    std::string s = kDownloadListeners + kInquiry + kLobbyHello + kDownloadLobby;
    s += "on game\naccept 5\nexpect 7 i16s:${game_hello}\n";
    s += "send 8 hex:" + hexOfBytes(fixtures::HelloResBody(versions, 81, 0, 0, 0)) + "\n";
    auto answer = [&](int asked, int16_t type) {
        const std::string stream = fixtures::Deflate(fixtures::SmallTable(asked, kServerVersion));
        s += "expect 42 i16:" + std::to_string(asked) + "\n";
        s += "send 43 i16:" + std::to_string(type) + " i32:" + std::to_string(stream.size()) + " hex:" +
             hexOfBytes(stream) + "\n";
    };
    for (int16_t type : firstRefused) answer(1, type);
    for (int t = 1; t <= tables; ++t) answer(t, int16_t(t));
    s += "on arena\naccept 2003\nexpect 2005 i16s:${arena_hello}\nsend 2006\n";
    return s;
}

// One lookup a family answers once its table is loaded in full. A few
// tables are read in full even by the version-only pass.
struct FamilyLookup {
    const char* what;
    std::function<bool(const CommonData&)> found;
    bool fullInVersionPass = false;
};

// The records the fixture kit writes for each table (its data ids are the
// type plus 1000 times the record number).
std::vector<FamilyLookup> familyLookups() {
    return {
        {"weapon 8", [](const CommonData& d) { return GetWeaponData(d, 8) != nullptr; }},
        {"weapon 1008", [](const CommonData& d) { return GetWeaponData(d, 1008) != nullptr; }},
        {"armor 1", [](const CommonData& d) {
             const ArmorData* a = GetArmorData(d, 1);
             return a && a->equipmentType == EQUIPMENT_TYPE_HELMET;
         }},
        {"accessory 1015", [](const CommonData& d) { return GetAccessoryData(d, 1015) != nullptr; }},
        {"common rule", [](const CommonData& d) {
             const CommonRuleData* r = d.GetCommonRuleData();
             return r && r->max_energy == 101;  // the second record's pair wins
         }},
        {"region map 51", [](const CommonData& d) { return GetRegionMapData(d, 51) != nullptr; }},
        {"region count", [](const CommonData& d) { return GetRegionMapDataSize(d) == 2; }},
        {"content quota", [](const CommonData& d) {
             const ContentQuotaData* q = GetContentQuotaData(d, CONTENT_QUOTA_ENTER_FIELD, 1);
             return q && q->quota == 5;
         }},
        {"package 1011", [](const CommonData& d) { return GetPackageData(d, 1011) != nullptr; }},
        {"raid info 46", [](const CommonData& d) { return GetRaidInfoData(d, 46) != nullptr; }},
        {"skill effect", [](const CommonData& d) { return GetSkillEffectData(d, SKILL_EFFECT_CHARGE) != nullptr; }},
        {"forbidden word", [](const CommonData& d) {
             return GetInsultDataByIndex(d, 0) == "word13" && CheckInsult(d, "a word13 here");
         }},
        {"random probability info", [](const CommonData& d) {
             return GetRandomProbInfoData(d, "costume_group_set", 1074) != nullptr;
         }, true},
        {"dungeon pass", [](const CommonData& d) { return GetDungeonPassDataByDataId(d, 77) != nullptr; }, true},
    };
}

struct TableDownload : PeerChain {
    eng::test::TempDir dir;

    GameData* gd() { return GameData::GetInstance(); }
    CommonData* tables() { return gd()->GetCommonData(); }

    void expectVersions(int16_t v, const char* stage) {
        for (int t = 1; t <= 81; ++t) EXPECT_EQ(gd()->GetCommonDataInfo(t)->storedVersion, v) << stage << " " << t;
    }
    // Through the inquiry server and the lobby to the game server's hello.
    bool enterServer() {
        NetworkConnector* c = net();
        if (!c->ConnectToInquiryServer()) return false;
        World* world = World::GetInstance();
        if (!until([&] { return c->GetLobbyChannel() && world->GetServerList()[0].serverNo == 1; })) {
            ADD_FAILURE() << peer->where() << peer->error();
            return false;
        }
        c->GetLobbyChannel()->SendEnterServerReq(1);
        return true;
    }
    enum class Stage { Empty, VersionsOnly, Full };
    // Which lookups find their rows after a stage; the server texts are
    // read whenever their table is cached.
    void expectLookups(Stage stage, const char* name) {
        ASSERT_NE(tables(), nullptr) << name;
        for (const auto& l : familyLookups()) {
            const bool loaded = stage == Stage::Full || (stage == Stage::VersionsOnly && l.fullInVersionPass);
            EXPECT_EQ(l.found(*tables()), loaded) << name << ": " << l.what;
        }
        for (const char* alias : {"ALIAS_35", "OTHER_45"}) {
            const std::string text = TextManager::GetInstance()->GetTextData(alias);
            if (stage == Stage::Empty)
                EXPECT_TRUE(text != "text" && text != "more text") << name << ": " << alias;
            else
                EXPECT_EQ(text, alias[0] == 'A' ? "text" : "more text") << name << ": " << alias;
        }
    }
};

// An answer of a type outside the table list is the answer to the table
// asked for: that one is asked again, and once past its tries the wait
// ends with the maintenance notice; the game is never left waiting.
TEST_F(TableDownload, AnAnswerOfNoTableIsAskedAgainThenEndsWithTheNotice) {
    struct Case {
        const char* what;
        std::vector<int16_t> refused;
        int tables;
        bool ready;
        size_t requests;
    };
    const Case cases[] = {
        {"refused once, then the table", {0}, 81, true, 82},
        {"refused past the tries", {0, 90}, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartPeer();
        const std::map<std::string, std::string> settings = {{fixtures::kCacheKeySetting, fixtures::kTestCacheKey}};
        ASSERT_TRUE(start(downloadScenario(c.refused, c.tables), settings));
        ASSERT_TRUE(enterServer());
        NetworkConnector* n = net();
        PanelManager* pm = PanelManager::GetInstance();
        const auto notice = [&] { return pm->GetPanel(PanelType::ServerMaintenaceNoticePanel); };
        ASSERT_TRUE(until([&] { return (n->IsArenaReady() && n->IsGameReady()) || notice(); }, 3000))
            << peer->where() << peer->error();
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_EQ(peer->error(), "");
        EXPECT_EQ(n->IsGameReady(), c.ready);
        EXPECT_EQ(notice() != nullptr, !c.ready);
        if (notice()) {
            EXPECT_TRUE(notice()->isVisible());
        }
        EXPECT_FALSE(gc()->responseWaitingPanel()->isVisible()) << "the wait ended either way";
        size_t asked = 0;
        for (const std::string& f : peer->framesOf("game")) asked += f.rfind("06002a00", 0) == 0;
        EXPECT_EQ(asked, c.requests);
        for (int16_t t : c.refused)
            EXPECT_EQ(logCount("ERROR,failed to update common data, dataType:" + std::to_string(t)), 1u);
        EXPECT_EQ(gd()->GetDownloadedTableCount(), c.ready ? 81u : 0u);
    }
}

TEST_F(TableDownload, AnEmptyCacheDownloadsAll81TablesLoadsThemAndARestartReadsOnlyVersions) {
    ASSERT_FALSE(dir.path.empty());
    writablePath = dir.path;
    const std::map<std::string, std::string> settings = {{fixtures::kCacheKeySetting, fixtures::kTestCacheKey}};
    ASSERT_TRUE(start(downloadScenario(), settings));

    // The first start-up: nothing cached, nothing loaded.
    expectVersions(0, "empty cache");
    expectLookups(Stage::Empty, "empty cache");

    ASSERT_TRUE(enterServer());

    // The series: all 81 tables, one answer at a time, then the full load.
    ASSERT_TRUE(until([&] { return net()->IsArenaReady() && net()->IsGameReady(); }, 3000))
        << peer->where() << peer->error();
    EXPECT_EQ(peer->error(), "");
    EXPECT_EQ(gd()->GetStaleTableCount(), 81u);
    EXPECT_EQ(gd()->GetDownloadedTableCount(), 81u);
    EXPECT_EQ(logCount("DEBUG,downloading data"), 1u);
    EXPECT_EQ(logCount("DEBUG,download finished"), 1u);
    expectVersions(kServerVersion, "downloaded");
    expectLookups(Stage::Full, "full load");

    // The restart: the stored versions, no rows.
    restartPeer();
    eng::test::HeadlessConfig cfg = eng::test::gameConfig();
    cfg.writablePath = dir.path;
    for (auto& e : settings) cfg.settings[e.first] = e.second;
    h = std::make_unique<eng::test::Headless>(cfg);
    h->launch(&AppInitEntry);
    expectVersions(kServerVersion, "restart");
    expectLookups(Stage::VersionsOnly, "restart");
}

}  // namespace
