// A new player's road against the test peer, in lockstep: a fresh phone that
// chose its language goes from the logo to the title (the hellos and every
// table downloaded, the agreement confirmed), into character making with its
// three tutorials played by touch, the nickname typed and the user created,
// the login, a random look from the peer's table sent, the arena join and the world scene
// with the lobby region entered. The peer plays the inquiry and lobby steps
// and the table answers of the main road, then assets/testpeer/newplayer.scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/CharacterMakingScene.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/TitleScene.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/UserAgreementPanel.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/TextField.h"
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/net/MainRoadFixture.h"
#include "tests/support/MainRoad.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldTables.h"

using namespace nettest;

namespace {

const char* const kNewAccountHex = eng::test::kNewPlayerAccount;
constexpr int kChosenLanguage = TEXT_LANGUAGE_KOREAN;

std::string readAsset(const std::string& name) {
    std::ifstream f(eng::test::sourceDir() + "/assets/testpeer/" + name);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The checked-in road of a new player: the main road up to its game and
// arena servers (the values, listeners, table answers, inquiry and lobby),
// the new account, then the new player's servers.
std::string newPlayerScenario() { return readAsset("newplayer-road.scenario"); }

std::vector<std::string> withoutPings(const std::vector<std::string>& frames) {
    std::vector<std::string> out;
    for (auto& f : frames)
        if (f != "0400d107") out.push_back(f);
    return out;
}

// The message number of a recorded frame (hex: size, then type, little-endian).
int frameType(const std::string& f) {
    if (f.size() < 8) return -1;
    return std::stoi(f.substr(6, 2) + f.substr(4, 2), nullptr, 16);
}

// The ten look values of a recorded ChangeAppearanceReq (little-endian int16
// after the header).
std::vector<int16_t> lookValues(const std::string& f) {
    std::vector<int16_t> out;
    for (size_t at = 8; at + 4 <= f.size(); at += 4)
        out.push_back(int16_t(std::stoi(f.substr(at + 2, 2) + f.substr(at, 2), nullptr, 16)));
    return out;
}

// Whether a look value is a colour of a style of the part in the peer's
// appearance table (parts in AppearanceType order).
bool isStyleOfPart(int16_t value, int part) {
    const char* const kParts[] = {"APPEARANCE_HAIR", "APPEARANCE_HEAD", "APPEARANCE_EYE", "APPEARANCE_EYEBROW",
                                  "APPEARANCE_MOUSE"};
    for (const fixtures::WorldLookStyle& s : fixtures::kWorldLookStyles)
        if (std::string(s.type) == kParts[part] && value >= s.group && value < s.group + s.colours) return true;
    return false;
}

struct NewPlayerRoad : PhoneRoad {
    std::vector<int> tutorials;  // the tutorial types played to their end, in order

    TutorialBase* runner() { return gc()->tutorialPanel() ? gc()->tutorialPanel()->runner() : nullptr; }

    // Plays the running tutorial as a player does: reads each page by a
    // touch in the middle and touches the spot once it is offered.
    bool playTutorial(int type) {
        TutorialBase* r = runner();
        if (!r || !road([&] { return r->type() == type && r->step() != TutorialBase::STEP_IDLE; }, 600)) {
            ADD_FAILURE() << "tutorial " << type << " did not start";
            return false;
        }
        for (int n = 0; n < 200 * 60; ++n) {
            const int step = r->step();
            if (step == TutorialBase::STEP_FINISHED) {
                tutorials.push_back(type);
                return true;
            }
            if (step == TutorialBase::STEP_WAITING_TOUCH)
                h->tap(r->inputButton());
            else if (step == TutorialBase::STEP_DIALOGUE && r->talkShown())
                h->tap(eng::Vec2(640, 360));
            frame();
        }
        ADD_FAILURE() << "tutorial " << type << " did not end, step " << r->step();
        return false;
    }
    void typeName(ChangeNicknamePanel* panel, const std::string& text) {
        eng::test::FindNode<eng::ui::TextField>(panel, "name")->attachInput();
        for (char c : text) eng::ui::TextInput::get().insert(std::string(1, c));
    }

    // The road from a first start on the scenario to the nickname panel,
    // the name typed: the language chosen (the game starts again to read
    // it), the agreement, the character making scene and its first tutorial.
    // Null on a failure, which it reports.
    ChangeNicknamePanel* toTypedNickname(const std::string& scenario) {
        if (scenario.empty() || !start(scenario)) {
            ADD_FAILURE() << "no start";
            return nullptr;
        }
        // The restart replaces the stored settings object: never keep it across.
        {
            StoredData* first = GameManager::GetInstance()->GetStoredData();
            first->SaveLanguageType(int8_t(kChosenLanguage));
            first->SaveIsSelectLanguage();
        }
        gc()->Restart();
        // The title offers the agreement once every table is in.
        UserAgreementPanel* agreement = nullptr;
        if (!road(
                [&] {
                    auto* title = dynamic_cast<TitleScene*>(gc()->currentScene());
                    agreement = title ? title->agreementPanel() : nullptr;
                    return agreement && agreement->isVisible();
                },
                4000)) {
            ADD_FAILURE() << "no agreement: " << peer->where() << peer->error();
            return nullptr;
        }
        EXPECT_EQ(TextManager::GetInstance()->GetLanguageType(), kChosenLanguage);
        eng::Node* checkBox = eng::test::FindNode(agreement, "checkBox");  // in the terms mode
        if ((checkBox && !h->tap(checkBox)) ||
            !h->tap(eng::test::FindNode(agreement, "confirm"))) {
            ADD_FAILURE() << "the agreement cannot be tapped";
            return nullptr;
        }
        if (!road([&] { return settledIn(SceneType::CharacterMaking); }, 600)) {
            ADD_FAILURE() << "no character making: " << peer->where() << peer->error();
            return nullptr;
        }
        auto* making = dynamic_cast<CharacterMakingScene*>(gc()->currentScene());
        if (!making) return nullptr;
        EXPECT_FALSE(making->tutorialsSkipped());
        if (!playTutorial(1)) return nullptr;
        // The nickname panel follows the first tutorial.
        auto* nickname = dynamic_cast<ChangeNicknamePanel*>(making->nicknamePanel());
        if (!nickname || !road([&] { return nickname->isVisible(); }, 120)) {
            ADD_FAILURE() << "no nickname panel";
            return nullptr;
        }
        typeName(nickname, "Rookie");
        return nickname;
    }
};

TEST_F(NewPlayerRoad, FromTheTitleThroughCharacterMakingIntoTheLobbyRegion) {
    ChangeNicknamePanel* nickname = toTypedNickname(newPlayerScenario());
    ASSERT_NE(nickname, nullptr);
    auto* making = dynamic_cast<CharacterMakingScene*>(gc()->currentScene());
    ASSERT_NE(making, nullptr);
    ASSERT_TRUE(h->tap(eng::test::FindNode(nickname, "confirm")));

    // Created and logged in, the second tutorial, then the customizing panel.
    ASSERT_TRUE(playTutorial(2)) << peer->where() << peer->error();
    EXPECT_FALSE(nickname->isVisible());
    ASSERT_TRUE(road([&] { return making->customizePanel() && making->customizePanel()->isVisible(); }, 600));
    CustomizeCharacterPanel* customize = making->customizePanel();
    // The look the login record gave, which the random button replaces.
    std::vector<int16_t> loginLook;
    for (int i = 0; i < CustomizeCharacterPanel::kLookValues; ++i)
        loginLook.push_back(World::GetInstance()->GetUser()->GetAppearance().part(i));
    ASSERT_TRUE(h->tap(eng::test::FindNode(customize, "random")));
    std::vector<int16_t> chosen;
    for (int i = 0; i < CustomizeCharacterPanel::kLookValues; ++i) chosen.push_back(customize->look(i));
    ASSERT_TRUE(h->tap(eng::test::FindNode(customize, "confirm")));

    // The look answered, the third tutorial, the arena join, the world scene.
    ASSERT_TRUE(playTutorial(3)) << peer->where() << peer->error();
    EXPECT_FALSE(customize->isVisible());
    WorldScene* worldScene = nullptr;
    ASSERT_TRUE(road(
        [&] {
            worldScene = dynamic_cast<WorldScene*>(gc()->currentScene());
            return worldScene && worldScene->IsReady();
        },
        900))
        << peer->where() << peer->error();
    EXPECT_EQ(scenes, std::vector<int>({0, 1, 4, 5}));
    EXPECT_EQ(tutorials, std::vector<int>({1, 2, 3}));
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(stored->IsTutorialDone(t)) << t;
    World* world = World::GetInstance();
    EXPECT_EQ(world->GetGameType(), GameType::Region);
    EXPECT_EQ(world->GetRegionId(), 0);
    ASSERT_NE(world->GetUser(), nullptr);
    EXPECT_EQ(world->GetUser()->GetUserId(), 880011);

    // The requests in the road's order: the hello, every table, the user
    // created under the typed name in the chosen language, the login of the
    // new account, the two stores its answer asks for, the look, the region.
    // Each request waited for the road's step before it (the peer expects
    // them in this order and stops at the first one out of turn).
    std::vector<std::string> game;
    for (const std::string& f : peer->framesOf("game"))
        if (f != "04000300" && frameType(f) != 42) game.push_back(f);
    std::vector<int> types;
    for (const std::string& f : game) types.push_back(frameType(f));
    size_t downloads = 0;
    for (const std::string& f : peer->framesOf("game")) downloads += frameType(f) == 42;
    EXPECT_EQ(downloads, 81u);
    // Then the phone's changed settings in the 4,096-byte client data
    // block, sent when the region battle began; last the lobby's arrival:
    // the temple's donation ranking, and the settings once more as the lobby
    // tutorial starts (the region tutorial is not done: no attendance).
    ASSERT_EQ(types, std::vector<int>({7, 10, 13, 47, 310, 295, 277, 454, 524, 454}));
    const std::string lang = le16(kChosenLanguage).substr(0, 2);
    EXPECT_EQ(game[0], helloFrame(7, "game_hello"));
    // Kind, language, the name's length and the name in 25 bytes.
    EXPECT_EQ(game[1], "20000a0001" + lang + "06" + "526f6f6b6965" + std::string(38, '0'));
    EXPECT_EQ(game[2], "16000d0001" + lang + kNewAccountHex);
    EXPECT_EQ(game[5].substr(0, 8), "18002701") << "ten look values";
    // The look sent is the one the random button chose: a style of the peer's
    // table for each of the five parts, so not the login's.
    const std::vector<int16_t> sentLook = lookValues(game[5]);
    EXPECT_EQ(sentLook, chosen);
    EXPECT_NE(sentLook, loginLook);
    ASSERT_EQ(sentLook.size(), size_t(CustomizeCharacterPanel::kLookValues));
    for (int part = 0; part < CustomizeCharacterPanel::kParts; ++part)
        EXPECT_TRUE(isStyleOfPart(sentLook[size_t(part)], part)) << "part " << part << ": " << sentLook[size_t(part)];
    EXPECT_EQ(game[6], "07001501000000");
    EXPECT_EQ(game[7].size(), 2u * (4 + 4096));
    EXPECT_EQ(withoutPings(peer->framesOf("arena")),
              std::vector<std::string>({helloFrame(2005, "arena_hello"), "1400d807" + std::string(kNewAccountHex)}));
}

// The new account's answer refused for its size leaves no nickname panel
// waiting: the unreachable notice follows the refusal at once, and its button
// starts the road again.
TEST_F(NewPlayerRoad, ANewAccountAnswerRefusedForItsSizeEndsOnTheNotice) {
    std::string scenario = newPlayerScenario();
    const size_t at = scenario.find("send 11 hex:${account}");
    ASSERT_NE(at, std::string::npos);
    scenario.replace(at, std::string("send 11 hex:${account}").size(), "send 11 zeros:3");
    ChangeNicknamePanel* nickname = toTypedNickname(scenario);
    ASSERT_NE(nickname, nullptr);
    ASSERT_TRUE(h->tap(eng::test::FindNode(nickname, "confirm")));

    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(road([&] { return pm->IsVisible(PanelType::ServerMaintenaceNoticePanel); }, 20 * 60))
        << peer->where() << peer->error();
    const std::vector<uint64_t> refused = logFrames("ERROR,invalid body, packetBodySize:16, receivedBodySize:3");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_LE(h->frame() - refused[0], 1u) << "the notice follows the refusal";
    EXPECT_EQ(logCount("ERROR,no answer from the server within 15000ms"), 0u);
    EXPECT_TRUE(gc()->IsConnectionRetryOffered());
    auto* notice = dynamic_cast<ConfirmPanel*>(pm->GetPanel(PanelType::ServerMaintenaceNoticePanel));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(h->tap(eng::test::FindNode(notice, "confirm")));
    frame();
    EXPECT_FALSE(h->ended());
    EXPECT_EQ(gc()->currentSceneType(), int(SceneType::Logo));
}

}  // namespace
