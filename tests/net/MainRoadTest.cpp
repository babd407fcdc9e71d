// The main road of a returning player against the test peer's default
// scenario, in lockstep: the logo, the title with the four hellos and the
// download of every table on the phone's first run, the lobby with the
// player's character, the enter button tapped, the login and the arena join,
// the world scene and the lobby region's battle notification applied. A
// second run on the same phone finds the tables cached and downloads none.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <uuid/uuid.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/net/PeerChain.h"
#include "tests/support/MainRoad.h"

using namespace nettest;

namespace {

std::string scenarioFile(const std::string& name) {
    std::ifstream f(eng::test::sourceDir() + "/assets/testpeer/" + name);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string mainRoadFile() { return scenarioFile("main.scenario"); }

std::string accountHex() {
    std::string out;
    for (const char* p = eng::test::kMainRoadAccount; *p; ++p)
        if (*p != '-') out += *p;
    return out;
}

struct MainRoad : PeerChain {
    std::string phone;
    std::vector<int> scenes;  // the scene types shown, in order

    void SetUp() override {
        char tmpl[] = "/tmp/core-phone-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        phone = tmpl;
        writablePath = phone;
    }
    void TearDown() override {
        PeerChain::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(phone, ec);
    }

    // The phone as the host's returning player keeps it; the game starts
    // again to read it.
    void returningPlayer() {
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        uuid_t id;
        ASSERT_EQ(uuid_parse(eng::test::kMainRoadAccount, id), 0);
        stored->SaveLanguageType(int8_t(eng::test::kMainRoadLanguage));
        stored->SaveIsSelectLanguage();
        stored->SaveTutorial(1);
        stored->SaveUserId(1, id);
        stored->SaveSelectedHeroNo(1);
        gc()->Restart();
    }

    bool settledIn(SceneType t) {
        return gc()->currentSceneType() == int(t) && !gc()->outgoingScene() &&
               gc()->currentScene()->displayedOpacity() == 255;
    }

    // Frames until pred holds, noting each scene shown.
    bool road(const std::function<bool()>& pred, int maxFrames) {
        return until(
            [&] {
                const int now = gc()->currentSceneType();
                if (scenes.empty() || scenes.back() != now) scenes.push_back(now);
                return pred();
            },
            maxFrames);
    }

    // The whole road; the world scene once the lobby region is entered.
    WorldScene* run() {
        scenes.clear();
        if (!start(mainRoadFile())) return nullptr;
        returningPlayer();
        if (!road([&] { return settledIn(SceneType::Lobby); }, 3000)) {
            ADD_FAILURE() << "no lobby: " << peer->where() << peer->error();
            return nullptr;
        }
        auto* lobby = dynamic_cast<LobbyScene*>(gc()->currentScene());
        if (!lobby || !road([&] { return lobby->slot(1)->name->isVisible(); }, 10)) {
            ADD_FAILURE() << "the lobby shows no character";
            return nullptr;
        }
        EXPECT_EQ(lobby->slot(1)->name->text(), "Hero");
        EXPECT_EQ(lobby->slot(1)->level->text(), "LV. 31");
        h->tap(lobby->enterButton());
        WorldScene* world = nullptr;
        if (!road(
                [&] {
                    world = dynamic_cast<WorldScene*>(gc()->currentScene());
                    return world && world->IsReady();
                },
                600)) {
            ADD_FAILURE() << "the lobby region was not entered: " << peer->where() << peer->error();
            return nullptr;
        }
        return world;
    }

    std::vector<std::string> gameFrames() { return withoutPings(peer->framesOf("game"), "04000300"); }
    static std::vector<std::string> withoutPings(const std::vector<std::string>& frames, const std::string& ping) {
        std::vector<std::string> out;
        for (auto& f : frames)
            if (f != ping) out.push_back(f);
        return out;
    }
    static size_t downloads(const std::vector<std::string>& frames) {
        size_t n = 0;
        for (auto& f : frames)
            if (f.rfind("06002a00", 0) == 0) ++n;
        return n;
    }
};

TEST(MainRoadScenario, TheCheckedInScenariosAreTheFixtureRoads) {
    struct Case {
        const char* file;
        const char* road;
        std::string built;
    } cases[] = {
        {"main.scenario", "main", eng::test::MainRoadScenario()},
        {"newplayer-road.scenario", "new-player", eng::test::NewPlayerRoadScenario()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_FALSE(c.built.empty());
        EXPECT_TRUE(scenarioFile(c.file) == c.built)
            << "assets/testpeer/" << c.file << " is stale: build/default/host/roadscenario " << c.road
            << " > assets/testpeer/" << c.file;
    }
}

// The new player's road keeps the main road's front half whole and asks the
// new account, never the returning player's, at its login.
TEST(MainRoadScenario, TheNewPlayerRoadIsTheMainRoadsFrontThenItsOwnServers) {
    const std::string road = eng::test::NewPlayerRoadScenario();
    const std::string main = eng::test::MainRoadScenario();
    ASSERT_FALSE(road.empty());
    for (const char* line : {"listen inquiry\n", "pings game 3 4 i32:${server_time}\n", "\non lobby\naccept 5\n",
                             "answerif game 42 i16:81 43 i16:81 "}) {
        EXPECT_NE(main.find(line), std::string::npos) << line;
        EXPECT_NE(road.find(line), std::string::npos) << line;
    }
    EXPECT_NE(road.find("var account " + std::string(eng::test::kNewPlayerAccount) + "\n"), std::string::npos);
    EXPECT_EQ(road.find("var account " + accountHex()), std::string::npos) << "the returning player's account is gone";
    EXPECT_EQ(road.find("expect 536"), std::string::npos) << "no character summaries for a new player";
    EXPECT_NE(road.find("expect 10 any"), std::string::npos) << "the user is created";
    testpeer::Scenario parsed;
    std::string err;
    EXPECT_TRUE(testpeer::parseScenario(road, parsed, err)) << err;
}

TEST_F(MainRoad, FromTheLogoToTheLobbyRegionThenAgainWithTheTablesCached) {
    WorldScene* world = run();
    ASSERT_NE(world, nullptr);
    // The restart for the stored phone shows the logo again.
    EXPECT_EQ(scenes, std::vector<int>({0, 1, 2, 5}));
    World* w = World::GetInstance();
    EXPECT_EQ(w->GetGameType(), GameType::Region);
    EXPECT_EQ(w->GetRegionId(), 0);
    ASSERT_NE(w->GetUser(), nullptr);
    EXPECT_EQ(w->GetUser()->GetGold(), 150000);
    // The lobby's currency frames show the player's money.
    EXPECT_TRUE(h->isShown(world->currencyLabel(CURRENCY_FRAME_GOLD)));
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "150,000");
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_RUBY)->text(), "320");
    EXPECT_FALSE(h->isShown(world->currencyFrame(CURRENCY_FRAME_DIMENSION_STONE)));

    // What the peer recorded: the hello, every table in turn, the accounts,
    // the login of slot 1, the two stores and the lobby region.
    std::vector<std::string> game = gameFrames();
    ASSERT_GE(game.size(), 87u);
    EXPECT_EQ(game[0], helloFrame(7, "game_hello"));
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(game[size_t(t)], "06002a00" + le16(t)) << t;
    const std::string account = accountHex();
    EXPECT_EQ(game[82], "34001802" + account + std::string(64, '0'));
    EXPECT_EQ(game[83], "16000d000100" + account);
    // The login answer asks for the first records of both stores.
    EXPECT_EQ(game[84], "04002f00");
    EXPECT_EQ(game[85], "0500360101");
    EXPECT_EQ(game[86], "07001501000000");
    EXPECT_EQ(withoutPings(peer->framesOf("arena"), "0400d107"),
              std::vector<std::string>({helloFrame(2005, "arena_hello"), "1400d807" + account}));

    // The same phone again: the cached tables serve, nothing is downloaded.
    restartPeer();
    world = run();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(scenes, std::vector<int>({0, 1, 2, 5}));
    game = gameFrames();
    EXPECT_EQ(downloads(game), 0u);
    ASSERT_GE(game.size(), 4u);
    EXPECT_EQ(game[1].substr(0, 8), "34001802");
    EXPECT_EQ(world->currencyLabel(CURRENCY_FRAME_GOLD)->text(), "150,000");
}

}  // namespace
