// The two panels in no slot: the device information overlay, and the test
// account switcher over good and bad account ids of the run's settings.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <array>
#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Options/MemoryCheckPanel.h"
#include "Classes/Options/TesterListPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Label.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"

namespace service_overlays_test {

using eng::test::GameInScene;

TEST(DeviceOverlay, ShowsFromItsBuildAndTakesThePlatformTextWhenShown) {
    GameInScene game{SceneType::Title};
    ASSERT_TRUE(game.ready());
    auto* overlay = eng::create<MemoryCheckPanel>();
    ASSERT_NE(overlay, nullptr);
    overlay->Init(game.scene());
    // Init alone is enough to show the overlay; ShowPanel has not been called yet.
    EXPECT_TRUE(game.h.isShown(overlay));
    auto* info = eng::test::FindNode<eng::Label>(overlay, "info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), "");
    // The label starts empty, so it is given other text first. Finding it empty after ShowPanel
    // then proves that the call wrote it.
    info->setText("stale");
    overlay->ShowPanel();
    EXPECT_EQ(info->text(), "") << "the platform part's text, empty here";
    // No panel slot owns the overlay, so the test takes it off the scene itself.
    overlay->removeFromParent(true);
}

// Written in lower case because slot() reads ids back in lower case and the two are compared as
// text.
constexpr const char* kGood = "3d2c1b0a-9f8e-4d7c-b6a5-0123456789ab";
constexpr const char* kSlotTwo = "22222222-2222-4222-8222-222222222222";

// The title scene with the switcher shown, row 1's id set to `first` in the
// run's settings (row 2's left out), the phone holding ids in slots 1 and 2.
struct SwitcherGame {
    GameInScene game;
    TesterListPanel* panel = nullptr;
    // The settings must be in place before the game starts, so they are built by the static
    // config() in the initialiser list. If the scene or the stored data is not there, the
    // constructor returns with panel still null, which the tests assert against first.
    explicit SwitcherGame(const std::string& first) : game(SceneType::Title, config(first)) {
        StoredData* stored = CurrentStoredData();
        if (!game.ready() || !stored) return;
        uuid_t one, two;
        uuid_parse("11111111-1111-4111-8111-111111111111", one);
        uuid_parse(kSlotTwo, two);
        stored->SaveUserId(1, one);
        stored->SaveUserId(2, two);
        if ((panel = eng::create<TesterListPanel>())) {
            panel->Init(game.scene());
            panel->ShowPanel();
            game.h.step(1);
        }
    }
    // Runs before the members are destroyed, so the panel leaves the scene while the game still
    // exists.
    ~SwitcherGame() {
        if (panel) panel->removeFromParent(true);
    }
    static eng::test::HeadlessConfig config(const std::string& first) {
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        c.settings[TesterListPanel::kAccountSettings[0]] = first;
        return c;
    }
    static std::string slot(int n) {
        uuid_t id;
        // Room for the 36 characters of an id and the closing zero. A slot without an id leaves
        // the text empty.
        char text[37] = "";
        if (CurrentStoredData() && CurrentStoredData()->GetUserId(n, id)) uuid_unparse_lower(id, text);
        return text;
    }
};

TEST(Switcher, RowsShowTheirPositionAndNameAndAGoodIdTakesSlotOneAndRestarts) {
    SwitcherGame s(kGood);
    ASSERT_NE(s.panel, nullptr);
    for (int row = 1; row <= 2; ++row) {
        eng::Node* box = eng::test::FindNode(s.panel, "tester" + std::to_string(row));
        ASSERT_NE(box, nullptr);
        bool found = false;
        // The box may hold several labels, so one match among its direct children is enough.
        for (eng::Node* c : box->children())
            if (auto* l = dynamic_cast<eng::Label*>(c)) found |= l->text() == (row == 1 ? "[1] asdf" : "[2] abc1");
        EXPECT_TRUE(found) << row;
    }
    ASSERT_TRUE(s.game.h.tap(eng::test::FindNode(eng::test::FindNode(s.panel, "tester1"), "switch")));
    EXPECT_EQ(s.slot(1), kGood);
    EXPECT_EQ(s.slot(2), kSlotTwo) << "only slot 1 changes";
    for (int t = 1; t <= 50; ++t) EXPECT_TRUE(CurrentStoredData()->IsTutorialDone(t)) << t;
    EXPECT_TRUE(GameController::GetInstance()->restartPending());
}

// Row 2's id is not set in these runs; row 1's is each bad text in turn.
TEST(Switcher, AMissingOrBadIdStoresNothingSkipsNothingAndRestartsNothing) {
    // The three bad texts are an empty one, one with no id form at all, and one that is a single
    // digit short in its last group.
    for (const char* bad : {"", "not-a-uuid", "3d2c1b0a-9f8e-4d7c-b6a5-0123456789a"}) {
        SCOPED_TRACE(bad);
        SwitcherGame s(bad);
        ASSERT_NE(s.panel, nullptr);
        const std::string before = s.slot(1);
        // Index 0 meets the bad text and index 1 a setting that is absent; both must refuse and
        // leave slots, tutorials and the restart alone.
        for (int index : {0, 1}) {
            EXPECT_FALSE(s.panel->SwitchTo(index));
            EXPECT_EQ(s.slot(1), before);
            EXPECT_EQ(s.slot(2), kSlotTwo);
            EXPECT_FALSE(CurrentStoredData()->IsTutorialDone(2));
            EXPECT_FALSE(GameController::GetInstance()->restartPending());
        }
        // Two refused calls were made in this run, so at least two lines are expected.
        EXPECT_GE(eng::test::logCount("has no valid id in setting", eng::test::Match::Part), 2u);
    }
}

}  // namespace service_overlays_test
