// The recommender panel on the world scene: the count and the reward
// button by the player's values, the refusals in their order before any
// request, both requests' bytes, the reward answer refreshing it, and the
// back key that leaves it open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Social/RecommenderPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/HexText.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace recommender_panel_test {

using Lines = std::vector<std::string>;

constexpr int kMaxRecommender = 5;  // the fixture's rule

struct Recommender : ::testing::Test {
    eng::test::PanelTest<RecommenderPanel> t{PanelType::RecommenderPanel, [](PanelManager&) { ShowRecommender(); }};
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
    // t.panel() without checking it first.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // The player's values as 146 brings them, handed on as the controller does.
    void values(int8_t count, int8_t unrewarded, int8_t registered) {
        // The byte order is count, unrewarded, registered; the casts only carry the signed values
        // over as raw bytes.
        const uint8_t body[3] = {uint8_t(count), uint8_t(unrewarded), uint8_t(registered)};
        const PacketBase p(GameMessage::ReceiveRecommendRewardRes, body, sizeof body);
        // World takes the values before the panels hear of them, so a panel that redraws on this
        // message finds the new numbers already there.
        World::GetInstance()->ProcessPacket(&p);
        PanelManager::GetInstance()->ProcessPacket(&p);
        t.frame();
    }
    std::string tr(const char* alias) const { return TextManager::GetInstance()->GetTextData(alias); }
    // A refusal may come up as the controller's system message or as a label on the scene; either
    // one counts.
    bool said(const std::string& text) {
        return GameController::GetInstance()->checkSameSystemMessage(text) || !t.h().labelsWithText(text).empty();
    }
    bool press(const std::string& name) {
        if (!t.tap(name)) return false;
        // No server answers here, so the wait that a sent request starts is ended by hand before
        // the next step.
        GameController::GetInstance()->HideResponseWaiting();
        t.frame();
        return true;
    }
    // The field emptied on the keyboard, then the name typed.
    void type(const std::string& name) {
        ASSERT_TRUE(t.tap("recommendName"));
        // Each call deletes one letter, and the longest name typed has 25. The bound of 40 covers
        // that, and a field that will not empty fails at the check below instead of looping for
        // ever.
        for (int i = 0; i < 40 && !t.panel()->Name().empty(); ++i) t.h().deleteBackward();
        ASSERT_EQ(t.panel()->Name(), "");
        if (!name.empty()) {
            ASSERT_TRUE(t.h().typeText(name));
        }
        t.frame();
        ASSERT_EQ(t.panel()->Name(), name);
    }
};

TEST_F(Recommender, TheCountAndRewardButtonFollowThePlayersValues) {
    struct Case {
        int8_t count, unrewarded;
        std::string label;
        bool rewardShown, rewardEnabled;
    };
    // The label shows the unrewarded number, not the count: count 2 with unrewarded 3 reads as 3.
    // The count only decides whether the limit text replaces it.
    const std::string filled = TextFormat::Format(tr("RECOMMEND_COUNT_TEXT"), 3);
    const std::string none = TextFormat::Format(tr("RECOMMEND_COUNT_TEXT"), 0);
    const Case cases[] = {
        {0, 0, none, true, false},
        {2, 3, filled, true, true},
        {kMaxRecommender - 1, 3, filled, true, true},
        {kMaxRecommender, 3, tr("RECOMMEND_COUNT_MAX"), false, false},
        {kMaxRecommender + 2, 0, tr("RECOMMEND_COUNT_MAX"), false, false},
    };
    for (const Case& c : cases) {
        // Cast to int because gtest would print an int8_t as a character.
        SCOPED_TRACE(int(c.count));
        values(c.count, c.unrewarded, 0);
        auto* label = t.node<eng::Label>("recommendCount");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.label);
        auto* reward = t.node<eng::ui::Button>("recommendReward");
        // At the limit of 5 and above it the lookup has to come back null, so the enabled check
        // runs only in the rows that show the button.
        EXPECT_EQ(reward != nullptr, c.rewardShown);
        if (reward) {
            EXPECT_EQ(reward->isEnabled(), c.rewardEnabled);
        }
        if (!c.rewardShown) {
            eng::Node* window = t.node("recommendWindow");
            EXPECT_FLOAT_EQ(label->position().x, window->contentSize().width / 2) << "the label moves to the middle";
        }
    }
}

// In Japanese the count hangs from its left end beside the comment, and at
// the limit it still moves to the middle with that anchor.
TEST_F(Recommender, InJapaneseTheCountHangsFromItsLeftAndCentresAtTheLimit) {
    // Set before the panel below is built. The fixture's own panel was laid out earlier, in the
    // fixture's language, so this test needs a second one.
    eng::test::TextLanguage language(TEXT_LANGUAGE_JAPANESE);
    auto* p = eng::create<RecommenderPanel>();
    p->Init(t.panel()->parent());
    // Searched from p, since the fixture's panel holds nodes of the same names.
    auto* count = eng::test::FindNode<eng::Label>(p, "recommendCount");
    eng::Node* window = eng::test::FindNode(p, "recommendWindow");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(window, nullptr);
    values(2, 1, 0);
    // This panel was made by hand and is not the one in the manager's slot, so values() does not
    // reach it through PanelManager; UpdateUi makes it read the player's values again.
    p->UpdateUi(0);
    EXPECT_EQ(count->anchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(count->position().x, window->contentSize().width * 0.1f);
    EXPECT_EQ(count->fontSize(), 21);
    values(kMaxRecommender, 0, 0);
    p->UpdateUi(0);
    EXPECT_FLOAT_EQ(count->position().x, window->contentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(count->position().y, window->contentSize().height * 0.105f);
    EXPECT_EQ(count->anchorPoint(), eng::Vec2(0, 0.5f));
    // Nobody else takes this hand-made panel off the scene.
    p->removeFromParent(true);
}

TEST_F(Recommender, TheInputButtonRefusesInItsOrderBeforeAnyRequest) {
    struct Case {
        const char* what;
        int8_t registered;
        std::string name;
        const char* refusal;  // nullptr: sent
    };
    std::string wide;
    for (int i = 0; i < 9; ++i) wide += "\xea\xb0\x80";  // 27 bytes
    // Names of 2 to 24 bytes pass. The limit counts bytes, not letters: nine letters of three
    // bytes make 27 and are refused. The second row breaks both rules at once and expects the
    // registration refusal, which proves that check comes before the name's.
    const Case cases[] = {
        {"already registered, even with a good name", 1, "Mentor", "ERROR_REGISTER_RECOMMENDER_FAIL_ALREADY_RECOMMENDED"},
        {"already registered and no name", 1, "", "ERROR_REGISTER_RECOMMENDER_FAIL_ALREADY_RECOMMENDED"},
        {"empty", 0, "", "ERROR_NAME_INVALID_NAME"},
        {"one byte", 0, "a", "ERROR_NAME_INVALID_NAME"},
        {"two bytes", 0, "ab", nullptr},
        {"24 bytes", 0, std::string(24, 'm'), nullptr},
        {"25 bytes", 0, std::string(25, 'm'), "ERROR_NAME_INVALID_NAME"},
        {"27 bytes in nine letters", 0, wide, "ERROR_NAME_INVALID_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        values(1, 0, c.registered);
        type(c.name);
        // Marked after typing, so that only the sounds and requests of the button press are
        // compared.
        t.mark();
        ASSERT_TRUE(press("recommendInput"));
        EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
        if (c.refusal) {
            EXPECT_TRUE(t.requests().empty());
            EXPECT_TRUE(said(tr(c.refusal)));
        } else {
            // For "ab" this is length 2, the two letters and 23 zero bytes. The longest name
            // allowed, 24 bytes, still leaves one zero at the end of the field.
            EXPECT_EQ(t.requests(), Lines{"142 " + eng::test::HexSizedField(c.name, 25)});
            EXPECT_EQ(t.panel()->Name(), "") << "emptied once sent";
            EXPECT_EQ(t.h().keyboardField(), nullptr);
        }
        // Nothing is asserted on the null packet itself, but the panel has to get through it and
        // still work for the next row.
        t.panel()->ProcessPacket(nullptr);
        // A refused name can leave the keyboard open, while a sent one has closed it; each row
        // starts with it closed.
        if (t.h().keyboardField()) t.h().closeKeyboard();
        t.frame();
    }
}

TEST_F(Recommender, TheRewardButtonClaimsAndTheAnswerRefreshes) {
    // Registered is 1 here: having named a recommender does not stop the player from claiming.
    values(2, 3, 1);
    t.mark();
    ASSERT_TRUE(press("recommendReward"));
    // The claim has no body, so nothing follows the blank after the message id.
    EXPECT_EQ(t.requests(), Lines{"145 "});
    // The answer is the same message that brings the values. Unrewarded falls from 3 to 0, which
    // disables the button, while the count of 2 stays below the limit and keeps it shown.
    values(2, 0, 1);
    EXPECT_FALSE(t.node<eng::ui::Button>("recommendReward")->isEnabled());
    // Disabled, it sends nothing.
    t.mark();
    // The tap itself still has to land on the button; only then does the empty request list show
    // that the button ignored it.
    ASSERT_TRUE(t.tap("recommendReward"));
    EXPECT_TRUE(t.requests().empty());
}

TEST_F(Recommender, TheBackKeyLeavesItOpenAndTheExitButtonClosesIt) {
    EXPECT_TRUE(t.panel()->IsBackKeyBlocked());
    t.h().back();
    // The key is also handed straight to the manager, so the panel has to stay open by both ways
    // in.
    PanelManager::GetInstance()->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_TRUE(t.panel()->isVisible());
    ASSERT_TRUE(t.tap("recommendExit"));
    t.frame();
    EXPECT_EQ(t.panel(), nullptr);
    // Built anew, with an empty name.
    ShowRecommender();
    // A frame runs first, then the slot is looked at: the name typed into an earlier panel must
    // not carry over to this one.
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.panel()->Name(), "");
}

}  // namespace recommender_panel_test
