// The main road fixture: a fresh phone in a temporary folder made the
// returning player's, played through the title and the lobby to the lobby
// region against a scenario, the scenes shown noted on the way.
#pragma once

#include <stdlib.h>
#include <uuid/uuid.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/net/PeerChain.h"
#include "tests/support/MainRoad.h"

namespace nettest {

inline std::string scenarioFile(const std::string& name) {
    std::ifstream f(eng::test::sourceDir() + "/assets/testpeer/" + name);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline std::string mainRoadFile() { return scenarioFile("main.scenario"); }

// A road's steps up to (not including) its first line that starts with marker.
inline std::string upTo(const std::string& road, const std::string& marker) {
    const size_t at = road.find("\n" + marker);
    return at == std::string::npos ? "# marker not found: " + marker + "\n" : road.substr(0, at + 1);
}

inline std::string accountHex() {
    std::string out;
    for (const char* p = eng::test::kMainRoadAccount; *p; ++p)
        if (*p != '-') out += *p;
    return out;
}

// A fresh phone in a temporary folder, and the scenes a road shows.
struct PhoneRoad : PeerChain {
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
};

struct MainRoad : PhoneRoad {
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

    // The whole road; the world scene once the lobby region is entered.
    WorldScene* run() {
        scenes.clear();
        if (!start(mainRoadFile())) return nullptr;
        returningPlayer();
        return playToWorld();
    }

    // From the start of the game (or a restart) to the lobby region.
    WorldScene* playToWorld() {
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

}  // namespace nettest
