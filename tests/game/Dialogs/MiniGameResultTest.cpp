// The mini-game result dialogs as children of their map panels (recording
// panels stand in for the boards): the ranked result's score and reward list,
// its confirm closing the board of its game (or only itself), the dice
// notices closing the board and then saying why, the stop confirmation's
// request with the board left open, and the score's place by language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTestParts.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RowKit.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace {

using Lines = std::vector<std::string>;

struct MiniGameResult : ::testing::Test {
    // Declared ahead of the recording panels, and those are released in TearDown, so they go while
    // the world still exists.
    eng::test::WorldFixture w{eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld};
    std::unique_ptr<eng::test::RecordingPanels> rec;
    PanelManager* pm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        pm = PanelManager::GetInstance();
        rec = std::make_unique<eng::test::RecordingPanels>();
        rec->fill({PanelType::FlappyBirdMapPanel, PanelType::MissileWarMapPanel, PanelType::DiceGameMapPanel,
                   PanelType::MinigameContributionRewardPanel});
    }
    void TearDown() override { rec.reset(); }
    // The board open, its dialog built on it as the board builds it.
    template <class D>
    D* onBoard(PanelType board, int8_t type = 0) {
        PanelBase* map = pm->ShowSlot(board);
        // A board that could not be shown gives null, which the tests assert on before they use
        // the dialog.
        if (!map) return nullptr;
        D* d = eng::create<D>();
        // SetData is called for the ranked result alone, and ahead of Init, so the type is known
        // when the dialog is built. The if constexpr keeps the call from being compiled for the
        // dice dialogs.
        if constexpr (std::is_same_v<D, RankMiniGameOverPanel>) d->SetData(type);
        d->Init(map);
        w.frame();
        return d;
    }
    bool tap(ConfirmPanel* d, const std::string& name) {
        // The search takes shown nodes only, so a successful tap also proves that the button was
        // visible. A missing button gives false instead of a crash.
        eng::Node* n = eng::test::FindShownByName(w.h(), d, name);
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
    std::vector<std::string> requests(size_t from) { return eng::test::SentRequests(w, "game", from); }
};

TEST_F(MiniGameResult, TheRankedResultShowsTheScoreOpensTheRewardListAndLeadsOutOfItsGame) {
    struct Case {
        int8_t type;
        PanelType board;
        bool closesBoard;
    };
    // Types 1 and 7 are put on the same board and end differently, so it is the type that decides
    // whether confirm closes the board, not the panel the dialog sits on.
    for (const Case& c : {Case{1, PanelType::FlappyBirdMapPanel, true}, Case{4, PanelType::MissileWarMapPanel, true},
                          Case{7, PanelType::FlappyBirdMapPanel, false}}) {
        SCOPED_TRACE(int(c.type));
        auto* d = onBoard<RankMiniGameOverPanel>(c.board, c.type);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "message")->text(), "0") << "0 until the score comes";
        d->UpdateScore(1234);
        d->ShowPanel();
        w.frame();
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "message")->text(), "1234");
        Lines opened;
        pm->SetOpenerObserver([&](const std::string& call) { opened.push_back(call); });
        // Done twice to show that the result can open the list again after it was hidden.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(tap(d, "rewardInfo"));
            EXPECT_NE(pm->GetPanel(PanelType::MinigameContributionRewardPanel), nullptr);
            EXPECT_TRUE(d->isVisible()) << "the result stays under the list";
            pm->HidePanel(PanelType::MinigameContributionRewardPanel);
            w.frame();
        }
        pm->SetOpenerObserver(nullptr);
        EXPECT_EQ(opened, (Lines{"ShowMinigameRankingReward()", "ShowMinigameRankingReward()"}));
        ASSERT_TRUE(tap(d, "confirm"));
        // When the board closes, the dialog built on it is not touched again. Its visibility is
        // read only in the case where the board stays.
        EXPECT_EQ(pm->GetPanel(c.board) == nullptr, c.closesBoard);
        if (!c.closesBoard) {
            EXPECT_FALSE(d->isVisible());
            // The board left open by type 7 is closed by hand, so that the case leaves nothing
            // behind.
            pm->HidePanel(c.board);
        }
        w.frame(), w.frame();
    }
}

TEST_F(MiniGameResult, TheDiceNoticesCloseTheBoardThenSayWhy) {
    struct Case {
        bool reward;
        const char* said;
    };
    for (const Case& c : {Case{false, "MINIGAME_DICE_SYSTEM_MSG_TRAP"}, Case{true, "MINIGAME_DICE_SYSTEM_MSG_REWARD"}}) {
        SCOPED_TRACE(c.said);
        // The two dialogs are different types, and the conditional needs one common type. Casting
        // one side to the base lets the other convert by itself.
        ConfirmPanel* d = c.reward ? static_cast<ConfirmPanel*>(onBoard<DiceCongratulationPanel>(PanelType::DiceGameMapPanel))
                                   : onBoard<DiceGameOverPanel>(PanelType::DiceGameMapPanel);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->IsOneButton());
        d->ShowPanel();
        w.frame();
        // Clears what the recording panels noted while the board and the dialog were opened.
        rec->clear();
        ASSERT_TRUE(tap(d, "confirm"));
        EXPECT_EQ(pm->GetPanel(PanelType::DiceGameMapPanel), nullptr);
        // Checked after the board is gone: the message has to outlive the board that the dialog
        // belonged to.
        EXPECT_TRUE(dialog_test::Said(w.h(), c.said));
        w.frame(), w.frame();
    }
}

TEST_F(MiniGameResult, StoppingTheDiceGameReportsItFinishedAndCancellingSendsNothing) {
    auto* d = onBoard<DiceCheckPanel>(PanelType::DiceGameMapPanel);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(eng::test::FindNode(d, "close"), nullptr) << "two buttons";
    EXPECT_LT(eng::test::FindNode(d, "confirm")->position().x, eng::test::FindNode(d, "close")->position().x) << "confirm on the left";
    // Both request checks below count from this index. Empty after close and one entry after
    // confirm therefore means that a single request was sent in the whole test.
    const size_t from = w.sent("game").size();
    d->ShowPanel();
    w.frame();
    ASSERT_TRUE(tap(d, "close"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(requests(from).empty());
    // The same dialog is shown again, so close merely hides it and does not destroy it.
    d->ShowPanel();
    w.frame();
    ASSERT_TRUE(tap(d, "confirm"));
    EXPECT_EQ(requests(from), Lines{std::to_string(GameMessage::FinishMiniGameReq) + " 02" + rowkit::h32(0) +
                                    rowkit::zeroHex(240)});
    EXPECT_NE(pm->GetPanel(PanelType::DiceGameMapPanel), nullptr) << "the board waits for the answer";
}

TEST_F(MiniGameResult, TheScoreStandsLowerInKoreanThanInTheOtherLanguages) {
    eng::test::TextLanguage textLanguage;
    for (int8_t language : {TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_CHINESE, TEXT_LANGUAGE_THAI}) {
        SCOPED_TRACE(int(language));
        // The language is set before the dialog is built, because the score gets its place during
        // the build.
        textLanguage.Set(language);
        auto* d = onBoard<RankMiniGameOverPanel>(PanelType::FlappyBirdMapPanel, 1);
        ASSERT_NE(d, nullptr);
        // The place is a share of the window height and y grows upwards, so the smaller share is
        // the lower one: in a window 100 high, 58 for Korean against 59.1 for the others.
        const float y = language == TEXT_LANGUAGE_KOREAN ? 0.58f : 0.591f;
        EXPECT_FLOAT_EQ(eng::test::FindNode<eng::Label>(d, "message")->position().y, y * ConfirmPanel::kWindowH);
        // Closing the board takes its dialog along, so the next language builds a new one.
        pm->HidePanel(PanelType::FlappyBirdMapPanel);
        w.frame(), w.frame();
    }
}

}  // namespace
