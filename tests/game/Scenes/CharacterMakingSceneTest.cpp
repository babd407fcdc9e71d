// Character making as the order of what it starts, shows and asks for, on a
// fresh phone (three tutorials) and on one that did the first tutorial
// before (none); steps asked for by messages wait for the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Scenes/CharacterMakingScene.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PhonePlatform.h"

namespace {

using eng::test::GameInScene;

// Points at the running fixture's road. SetUp sets it and TearDown clears it. The game member is
// destroyed after road, so a panel that still calls note() then finds null here instead of a dead
// vector.
std::vector<std::string>* gRoad = nullptr;

void note(const std::string& line) {
    if (gRoad) gRoad->push_back(line);
}

// Stands in for the nickname panel: notes when it is shown and what it is
// handed.
class NicknameRecorder : public PanelBase {
public:
    // Notes the building but starts hidden, so that "nickname shown" in the road can only come
    // from a ShowPanel call by the scene.
    void Init(eng::Node* parent) override {
        AttachAt(parent, 120);
        rootNode = this;
        note("nickname built");
        HidePanel(false);
    }
    void ShowPanel() override {
        note("nickname shown");
        ShowAsModal();
    }
    void UpdateUi(float) override {}
    // Logs the message's type number only. A null packet is passed over, so it leaves no line.
    void ProcessPacket(const PacketBase* p) override {
        if (p) note("nickname got " + std::to_string(p->type()));
    }
};

PanelBase* makeRecorder() { return eng::create<NicknameRecorder>(); }

// Runs the scene with the recorder in place of the real panel. A test enters the scene, hands it
// messages and compares take() with the lines it expects.
struct Making : ::testing::Test {
    GameInScene game{SceneType::Lobby};
    std::vector<std::string> road;
    size_t eventsSeen = 0;
    // The maker found before the test. The setting belongs to the class, not to a scene, so it
    // would carry over into the next test if it were not put back.
    CharacterMakingScene::PanelMaker makerBefore = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        gRoad = &road;
        makerBefore = CharacterMakingScene::GetNicknamePanelMaker();
        CharacterMakingScene::SetNicknamePanelMaker(&makeRecorder);
    }
    void TearDown() override {
        CharacterMakingScene::SetNicknamePanelMaker(makerBefore);
        gRoad = nullptr;
    }
    // Brings the game to character making and returns the scene, or null if it was not reached.
    // The order matters: the tutorial mark is saved before the scene starts and reads it, and the
    // events are counted before entry so that a tutorial started on entry is still new to
    // collect().
    CharacterMakingScene* enter(bool firstTutorialDone) {
        StoredData* stored = GameManager::GetInstance()->GetStoredData();
        if (firstTutorialDone) stored->SaveTutorial(1);
        eventsSeen = eng::test::helperTexts(game.h.jni(), "writeEventLog").size();
        if (!eng::test::bringToScene(game.h, SceneType::CharacterMaking)) return nullptr;
        return dynamic_cast<CharacterMakingScene*>(game.scene());
    }
    // The road so far: the recorder's lines with the tutorials started (by
    // their analytics event) in between, as they came.
    void collect() {
        // A tutorial's event is "newbie_test_2_step_" and its type plus 10.
        const std::string head = "newbie_test_2_step_";
        // The helper hands back the whole list of events, so eventsSeen marks where the last
        // collect stopped. For example "newbie_test_2_step_11" gives 11 - 10, the line "tutorial
        // 1". The length check keeps std::stoi from an empty rest, on which it would throw.
        const auto events = eng::test::helperTexts(game.h.jni(), "writeEventLog");
        for (size_t i = eventsSeen; i < events.size(); ++i)
            if (events[i].rfind(head, 0) == 0 && events[i].size() > head.size())
                road.push_back("tutorial " + std::to_string(std::stoi(events[i].substr(head.size())) - 10));
        // Moves the mark past other events too, so that nothing is read twice.
        eventsSeen = events.size();
    }
    // Empties the road as it returns it, so each call gives only the lines since the one before.
    std::vector<std::string> take() {
        collect();
        std::vector<std::string> out;
        out.swap(road);
        return out;
    }
    // Hands a message or client event to the scene, then one frame.
    void hand(CharacterMakingScene* scene, uint16_t type, size_t bodySize = 0) {
        std::vector<uint8_t> body(bodySize, 0);
        const PacketBase p(type, body.data(), body.size());
        scene->ProcessPacket(&p);
        // Collecting before the "after" line puts a tutorial started by the handler ahead of it.
        // One started in the frame that follows is picked up only by the next hand() or take().
        collect();
        road.push_back("after " + std::to_string(type));
        game.h.step(1);
    }
    // The scene has no customize panel until that step first comes, so null counts as not shown.
    bool customizeShown(CharacterMakingScene* scene) const {
        return scene->customizePanel() && scene->customizePanel()->isVisible();
    }
};

TEST_F(Making, AFreshPhoneGoesThroughTheThreeTutorials) {
    CharacterMakingScene* scene = enter(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->tutorialsSkipped());
    // The nickname panel is built on entry but not shown: the first tutorial has to finish first.
    EXPECT_EQ(take(), (std::vector<std::string>{"nickname built", "tutorial 1"}));
    // In order: what the handler did, "after" it, then what the next frame did.
    for (auto [type, size] : std::vector<std::pair<uint16_t, size_t>>{
             {ClientEvent::TutorialFinishedEvent1, 0}, {GameMessage::CreateUserRes, 0},
             {GameMessage::ConnectServerRes, 0}, {ClientEvent::TutorialFinishedEvent2, 0}}) {
        hand(scene, type, size);
    }
    // 10049 ends the first tutorial and the nickname panel opens a frame later, hence after its
    // mark. Message 11 reaches that panel inside the handler, hence before its mark. The last
    // step, after 10050, opens the customize panel, which writes no line and is checked separately
    // below.
    const std::vector<std::string> want = {
        "after 10049", "nickname shown", "nickname got 11", "after 11", "tutorial 2", "after 14", "after 10050",
    };
    EXPECT_EQ(take(), want);
    ASSERT_TRUE(customizeShown(scene)) << "the customize panel opens after the second tutorial";
    CustomizeCharacterPanel* panel = scene->customizePanel();
    // 20 bytes is the size of the full answer: ten look parts of 16 bits each.
    hand(scene, GameMessage::ChangeAppearanceRes, 20);
    EXPECT_FALSE(customizeShown(scene));
    EXPECT_EQ(take(), (std::vector<std::string>{"tutorial 3", "after 296"}));
    hand(scene, ClientEvent::TutorialFinishedEvent3);
    EXPECT_EQ(scene->pendingStep(), CharacterMakingScene::kStepNone) << "the arena join was carried out";
    GameController* gc = GameController::GetInstance();
    // Finishing the last tutorial only asks to join the arena. The change to the world waits for
    // the arena's answer, handed in below.
    EXPECT_NE(gc->GetPendingSceneType(), SceneType::World);
    const PacketBase joined(ArenaMessage::JoinArenaRes, nullptr, 0);
    scene->ProcessPacket(&joined);
    EXPECT_EQ(gc->GetPendingSceneType(), SceneType::World);
    // The same pointer as before: hiding the panel neither dropped nor rebuilt it.
    EXPECT_EQ(scene->customizePanel(), panel);
}

TEST_F(Making, APhoneThatDidTheFirstTutorialStartsNone) {
    CharacterMakingScene* scene = enter(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->tutorialsSkipped());
    EXPECT_EQ(take(), (std::vector<std::string>{"nickname built", "nickname shown"}));
    // A refused name goes to the nickname panel like an accepted one, and the later success still
    // carries the login on.
    hand(scene, GameMessage::CreateUserFail, 4);
    hand(scene, GameMessage::CreateUserRes);
    hand(scene, GameMessage::ConnectServerRes);
    EXPECT_TRUE(customizeShown(scene)) << "the customize panel comes right after the login";
    hand(scene, GameMessage::ChangeAppearanceRes, 20);
    EXPECT_FALSE(customizeShown(scene));
    EXPECT_EQ(scene->pendingStep(), CharacterMakingScene::kStepNone);
    EXPECT_EQ(take(), (std::vector<std::string>{"nickname got 12", "after 12", "nickname got 11", "after 11",
                                                "after 14", "after 296"}))
        << "no tutorial is started";
}

TEST_F(Making, AStepAskedForTwiceBeforeAFrameIsCarriedOutOnceWithTheLast) {
    CharacterMakingScene* scene = enter(false);
    ASSERT_NE(scene, nullptr);
    // Drops the lines of the entry, so that the empty road checked below speaks only of the two
    // steps.
    take();
    const PacketBase first(ClientEvent::TutorialFinishedEvent1, nullptr, 0);
    const PacketBase second(ClientEvent::TutorialFinishedEvent2, nullptr, 0);
    // No frame runs between the two messages. The scene holds a single pending step, so the second
    // overwrites the first and the nickname panel is never shown.
    scene->ProcessPacket(&first);
    scene->ProcessPacket(&second);
    EXPECT_FALSE(customizeShown(scene)) << "nothing inside the handler";
    game.h.step(1);
    EXPECT_TRUE(customizeShown(scene));
    EXPECT_EQ(take(), std::vector<std::string>{}) << "the nickname step was replaced";
    CustomizeCharacterPanel* panel = scene->customizePanel();
    // Hidden by hand, so that the second request has something to show again.
    panel->HidePanel(false);
    scene->ProcessPacket(&second);
    game.h.step(1);
    EXPECT_EQ(scene->customizePanel(), panel) << "shown again, not built again";
    EXPECT_TRUE(customizeShown(scene));
}

TEST_F(Making, WithoutANicknamePanelTheNicknameStepIsLogged) {
    // Takes out the recorder that SetUp put in. It has to come before enter(), because the scene
    // builds its nickname panel on entry.
    CharacterMakingScene::SetNicknamePanelMaker(nullptr);
    CharacterMakingScene* scene = enter(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->nicknamePanel(), nullptr);
    EXPECT_TRUE(eng::test::logged("ERROR,no nickname panel"));
    // Nothing is checked after these two calls: they only have to return, the first with no panel
    // to pass the message to, the second with no message at all.
    const PacketBase created(GameMessage::CreateUserRes, nullptr, 0);
    scene->ProcessPacket(&created);
    scene->ProcessPacket(nullptr);
}

// Without a stand-in the scene builds the real nickname panel and, with the
// first tutorial done, shows it at once.
TEST_F(Making, TheRealNicknamePanelIsBuiltAndShown) {
    // The maker from before SetUp is the game's own, so the cast below succeeds only for the real
    // panel.
    CharacterMakingScene::SetNicknamePanelMaker(makerBefore);
    CharacterMakingScene* scene = enter(true);
    ASSERT_NE(scene, nullptr);
    auto* panel = dynamic_cast<ChangeNicknamePanel*>(scene->nicknamePanel());
    ASSERT_NE(panel, nullptr);
    game.h.step(1);
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
