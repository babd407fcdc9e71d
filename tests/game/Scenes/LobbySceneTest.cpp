// The lobby scene: the three slots drawn from the character summaries, the
// selection and its glow, the enter button's checks and the enter sequence
// on the answers, the create button.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/LobbyScene.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"

namespace {

using eng::test::GameInScene;

// One summary takes 482 bytes and the three lie back to back, so the third starts at byte 964. The
// tests fill in only the fields they need.
constexpr size_t kSummary = 482;

// Writes the low n bytes of v, lowest first: 31 in two bytes becomes 1F 00. The cast to unsigned
// keeps the shifts well defined for a negative v. The caller must see to it that off + n stays
// inside b.
void lobbyPut(std::vector<uint8_t>& b, size_t off, int64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) b[off + i] = uint8_t(uint64_t(v) >> (8 * i));
}

// The defaults describe an empty slot: the scene takes level 0 as no character, whatever the other
// fields hold.
struct Summary {
    int16_t level = 0;
    int8_t online = 0;
    int32_t logout = 0;
    std::string name;
};

// GetUserInfoRes with the three summaries, applied to the world.
void summaries(const Summary (&s)[3]) {
    // The zero fill matters: bytes not written below read as 0, and each name, copied without a
    // terminator, is followed by a zero.
    std::vector<uint8_t> body(3 * kSummary, 0);
    for (size_t i = 0; i < 3; ++i) {
        const size_t at = i * kSummary;
        lobbyPut(body, at + 0, s[i].level, 2);
        lobbyPut(body, at + 23, s[i].online, 1);
        lobbyPut(body, at + 24, s[i].logout, 4);
        std::memcpy(body.data() + at + 29, s[i].name.data(), s[i].name.size());
    }
    // The packet and the bytes it was built from both live until the world has processed it.
    PacketBase p(GameMessage::GetUserInfoRes, body.data(), body.size());
    // This goes to the world and not to the scene, so a test steps at least one frame before it
    // looks at the slots.
    World::GetInstance()->ProcessPacket(&p);
}

StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }

// Each slot gets the same id, since these tests depend only on whether a slot has an account, not
// on which one.
void storeAccount(int slot) {
    uuid_t id;
    uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
    stored()->SaveUserId(slot, id);
}

// Starts on the title, so that the stored data can be set, and then moves to the lobby. The
// account and the summaries are left to each test.
struct Lobby : ::testing::Test {
    // The stored slot is read when the scene is built.
    explicit Lobby(int8_t storedSlot = 1) : game(SceneType::Title) {
        // This has to come before the lobby is built. A slot saved later would not become the
        // selection, nor the slot that entering is compared with.
        stored()->SaveSelectedHeroNo(storedSlot);
        // A constructor cannot use the ASSERT macros, so the result is kept here and SetUp stops
        // the test on it.
        ready = eng::test::bringToScene(game.h, SceneType::Lobby);
    }
    GameInScene game;
    bool ready = false;
    // Looked up anew at each call, and null when the current scene is not the lobby.
    LobbyScene* lobby() { return dynamic_cast<LobbyScene*>(game.scene()); }
    void SetUp() override {
        ASSERT_TRUE(ready);
        ASSERT_NE(lobby(), nullptr);
    }
    // Gives the scene a packet with no body directly, past the controller, for answers whose
    // number alone matters.
    void hand(uint16_t type) {
        PacketBase p(type, nullptr, 0);
        lobby()->ProcessPacket(&p);
    }
};

TEST_F(Lobby, EachSlotShowsItsSummaryEveryFrame) {
    TextManager::GetInstance()->Add({"TEXT_ONLINE", "Online now"});
    // One slot for each look: online, empty and offline.
    summaries({{31, 1, 0, "Hero"}, {0, 0, 0, ""}, {12, 0, 0, "Tama"}});
    game.h.step(1);
    const LobbyScene::Slot* one = lobby()->slot(1);
    const LobbyScene::Slot* two = lobby()->slot(2);
    const LobbyScene::Slot* three = lobby()->slot(3);
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(one->level->text(), "LV. 31");
    EXPECT_EQ(one->name->text(), "Hero");
    EXPECT_EQ(one->status->text(), "Online now");
    EXPECT_TRUE(one->status->color() == eng::Color3B(123, 255, 166));
    EXPECT_FALSE(one->emptyPanel->isVisible());
    EXPECT_FALSE(one->create->isVisible());
    EXPECT_TRUE(one->figure->node()->isVisible());
    // The empty slot: the empty look and the create button, no texts.
    EXPECT_TRUE(two->emptyPanel->isVisible());
    EXPECT_TRUE(two->create->isVisible());
    EXPECT_FALSE(two->level->isVisible());
    EXPECT_FALSE(two->name->isVisible());
    EXPECT_FALSE(two->status->isVisible());
    EXPECT_FALSE(two->figure->node()->isVisible());
    // Offline: how long ago, in the offline colour.
    EXPECT_EQ(three->status->text(), GameLogic::GetLastLogoutTimeStr(0));
    EXPECT_TRUE(three->status->color() == eng::Color3B(255, 211, 161));

    // A later summary is shown at the next frame, nothing is kept.
    summaries({{0, 0, 0, ""}, {0, 0, 0, ""}, {13, 1, 0, "Tama"}});
    // The slot pointers taken above are used again after this frame: the slots are redrawn in
    // place, not rebuilt.
    game.h.step(1);
    EXPECT_TRUE(one->emptyPanel->isVisible());
    EXPECT_FALSE(one->level->isVisible());
    EXPECT_EQ(three->level->text(), "LV. 13");
}

TEST_F(Lobby, SelectingASlotStoresItAndGlowsItAlone) {
    game.h.advance(0.6f);
    EXPECT_TRUE(lobby()->slot(1)->glow->isVisible());
    EXPECT_FALSE(lobby()->slot(2)->glow->isVisible());
    ASSERT_TRUE(game.h.tap(lobby()->slot(2)->window));
    EXPECT_EQ(lobby()->selectedSlot(), 2);
    EXPECT_EQ(stored()->GetSettings().selectedHeroNo, 2);
    EXPECT_TRUE(lobby()->slot(2)->glow->isVisible());
    EXPECT_FALSE(lobby()->slot(1)->glow->isVisible());
    EXPECT_FALSE(lobby()->slot(3)->glow->isVisible());
    // The glow alternates between its two frames.
    const int frame = lobby()->glowFrame();
    // With only two frames, an even number of changes would show the first one again, so the wait
    // has to cover an odd number.
    game.h.advance(0.5f);
    EXPECT_NE(lobby()->glowFrame(), frame);
}

// The bad slot goes through the constructor because it must be stored before the scene is built;
// in the test body it would come too late.
struct LobbyBadSlot : Lobby, ::testing::WithParamInterface<int8_t> {
    LobbyBadSlot() : Lobby(GetParam()) {}
};

TEST_P(LobbyBadSlot, AStoredSlotOutsideTheThreeIsNoChoiceAsOnAFirstRun) {
    // With an account in slot 1 and the flag cleared, the missing choice is all that can stop the
    // first tap on enter.
    storeAccount(1);
    stored()->SaveClientDataLoadingNeeded(0);
    EXPECT_EQ(lobby()->selectedSlot(), 0);
    game.h.advance(1.1f);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(lobby()->slot(n)->glow->isVisible()) << n;
    // No slot chosen: entering does nothing.
    ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
    EXPECT_TRUE(lobby()->enterButton()->isEnabled());
    // A slot picked now enters, and no slot was held at the start.
    ASSERT_TRUE(game.h.tap(lobby()->slot(1)->window));
    EXPECT_EQ(stored()->GetSettings().selectedHeroNo, 1);
    ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
    EXPECT_FALSE(lobby()->enterButton()->isEnabled());
    // Slot 1 is now chosen, but the start held no slot to differ from, so the flag stays 0 and the
    // settings are not marked for loading.
    EXPECT_EQ(stored()->GetSettings().clientDataLoadingNeeded, 0);
}

// One value just below the range, one above it and the lowest an int8_t holds.
INSTANTIATE_TEST_SUITE_P(Stored, LobbyBadSlot, ::testing::Values(int8_t(-1), int8_t(5), int8_t(-128)));

TEST_F(Lobby, EnterNeedsAStoredAccountAndMarksAChangedSlot) {
    // Slot 1 is selected from the start, so this tap fails on the account alone.
    ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
    EXPECT_TRUE(lobby()->enterButton()->isEnabled()) << "no account in slot 1";

    storeAccount(2);
    ASSERT_TRUE(game.h.tap(lobby()->slot(2)->window));
    ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
    EXPECT_FALSE(lobby()->enterButton()->isEnabled());
    // The fixture started with slot 1; entering with slot 2 has to mark the settings for loading.
    EXPECT_EQ(stored()->GetSettings().clientDataLoadingNeeded, 1) << "another slot than at start";
}

TEST_F(Lobby, EnteringWithTheSlotOfTheStartLeavesTheFlag) {
    storeAccount(1);
    // Cleared first, so that a 1 found at the end could come only from entering.
    stored()->SaveClientDataLoadingNeeded(0);
    ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
    EXPECT_FALSE(lobby()->enterButton()->isEnabled());
    EXPECT_EQ(stored()->GetSettings().clientDataLoadingNeeded, 0);
}

TEST_F(Lobby, ARefusedLoginOrSettingsLoadLetsThePlayerEnterAgain) {
    storeAccount(1);
    // The second round also depends on the first: its tap works only if the refusal before it
    // enabled the button again.
    for (uint16_t refusal : {GameMessage::ConnectServerFail, GameMessage::LoadClientDataFail}) {
        ASSERT_TRUE(game.h.tap(lobby()->enterButton()));
        ASSERT_FALSE(lobby()->enterButton()->isEnabled());
        std::vector<uint8_t> code = {111, 0};
        PacketBase p(refusal, code.data(), code.size());
        // Sent through the controller, so its passing on of a refusal to the lobby is covered too.
        GameController::GetInstance()->ProcessPacket(&p);
        EXPECT_TRUE(lobby()->enterButton()->isEnabled()) << refusal;
    }
}

TEST_F(Lobby, TheArenaJoinGoesOnToTheWorldOrLoadsTheSettingsFirst) {
    GameController* gc = GameController::GetInstance();
    stored()->SaveClientDataLoadingNeeded(0);
    hand(ArenaMessage::JoinArenaRes);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::World);
    // The request is cleared before a frame runs, so the lobby stays the current scene for the
    // next answer.
    gc->SetPendingSceneType(SceneType::None);

    stored()->SaveClientDataLoadingNeeded(1);
    // The same answer as above; only the stored flag decides whether the world is asked for now or
    // after the settings have arrived.
    hand(ArenaMessage::JoinArenaRes);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::None) << "the settings come first";
    hand(GameMessage::LoadClientDataRes);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::World);
    gc->SetPendingSceneType(SceneType::None);
    // Other numbers and no packet change nothing.
    hand(GameMessage::GetUserInfoRes);
    lobby()->ProcessPacket(nullptr);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::None);
}

TEST_F(Lobby, FinishOffersToQuit) {
    GameController* gc = GameController::GetInstance();
    ASSERT_FALSE(gc->IsClosePopupShowing());
    ASSERT_TRUE(game.h.tap(lobby()->finishButton()));
    EXPECT_TRUE(gc->IsClosePopupShowing());
    // The back key does nothing in the lobby scene.
    game.h.back();
    EXPECT_TRUE(gc->IsClosePopupShowing());
}

TEST_F(Lobby, CreateLeavesForCharacterMakingOnlyWithoutAnAccount) {
    GameController* gc = GameController::GetInstance();
    // Level 0 with an account stored: the create button only selects.
    storeAccount(2);
    // No summaries were sent, so the levels are 0 and this frame shows the create buttons.
    game.h.step(1);
    ASSERT_TRUE(lobby()->slot(2)->create->isVisible());
    ASSERT_TRUE(game.h.tap(lobby()->slot(2)->create));
    EXPECT_EQ(lobby()->selectedSlot(), 2);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::None);
    // Slot 3 has level 0 as well but no account, and that difference alone leads on to character
    // making.
    ASSERT_TRUE(game.h.tap(lobby()->slot(3)->create));
    EXPECT_EQ(lobby()->selectedSlot(), 3);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::CharacterMaking);
}

}  // namespace
