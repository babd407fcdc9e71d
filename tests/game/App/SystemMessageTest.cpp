/*
 * Runs the whole game headless and checks two things the game controller puts on screen: short
 * system messages that wait in a queue, and the close popup. Both fixtures launch the app first
 * and then move time by hand, so each check falls on a known frame. The toast tests queue texts,
 * step frames and read back the queue and the labels in the scene, while the popup tests tap a
 * button found by its text and watch what follows.
 */
#include <gtest/gtest.h>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/TextManager.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/TextLanguage.h"

using eng::test::gc;

using eng::test::Headless;
using eng::test::HeadlessConfig;

namespace {

using eng::test::gameConfig;


struct Toasts : ::testing::Test {
    Headless h{gameConfig()};
    void SetUp() override {
        h.launch(&AppInitEntry);
        h.advance(2);  // past the first second, so a toast shows on the next frame
    }
    // Recognises a toast by its shape: a nine-slice box directly under the controller, with a
    // label directly inside it. Another box built the same way would be listed too, so a test that
    // needs one certain toast matches on its text.
    std::vector<eng::Label*> toastLabels() {
        std::vector<eng::Label*> out;
        for (eng::Node* c : gc()->children())
            if (dynamic_cast<eng::NineSliceSprite*>(c))
                for (eng::Node* k : c->children())
                    if (auto* l = dynamic_cast<eng::Label*>(k)) out.push_back(l);
        return out;
    }
};

TEST_F(Toasts, SameTextQueuesOnceUntilItWasShown) {
    gc()->ShowSystemMessage("saved", 0, 0.85f);
    gc()->ShowSystemMessage("saved", 0, 0.85f);
    EXPECT_EQ(gc()->systemMessageQueue().size(), 1u);
    // This frame takes the text off the queue while its toast is still on screen. The next call
    // therefore shows that duplicates are checked against waiting texts, not visible ones.
    h.step(1);
    EXPECT_TRUE(gc()->systemMessageQueue().empty());
    gc()->ShowSystemMessage("saved", 0, 0.85f);
    EXPECT_EQ(gc()->systemMessageQueue().size(), 1u) << "queued again once the first was shown";
}

TEST_F(Toasts, OnePerSecondEachRisesEightyPointsAndGoes) {
    for (const char* t : {"one", "two", "three"}) gc()->ShowSystemMessage(t, 0, 0.85f);
    std::vector<uint64_t> shownAt;
    uint64_t start = h.frame();
    // The reference keeps the box alive after it leaves the scene, so its parent and last position
    // can still be read after the loop.
    eng::RefPtr<eng::Node> firstBox;
    float startY = 0;
    // 240 frames are four seconds at 60 a second: enough for the third message near frame 121 and
    // for the first box to end after 2.15 s, near frame 130.
    for (int i = 0; i < 240; ++i) {
        size_t queued = gc()->systemMessageQueue().size();
        h.step(1);
        if (gc()->systemMessageQueue().size() < queued) shownAt.push_back(h.frame() - start);
        if (!firstBox && !toastLabels().empty()) {
            firstBox = toastLabels()[0]->parent();
            startY = firstBox->position().y;
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_EQ(shownAt[0], 1u);
    EXPECT_NEAR(double(shownAt[1] - shownAt[0]), 60, 1);
    EXPECT_NEAR(double(shownAt[2] - shownAt[1]), 60, 1);
    ASSERT_TRUE(firstBox);
    EXPECT_EQ(firstBox->parent(), nullptr) << "removed after 0.5 + 0.85 + 0.8 s";
    EXPECT_NEAR(firstBox->position().y - startY, 80, 0.01);
    EXPECT_FLOAT_EQ(startY, GameManager::GetVisiblePos(0.5f, 0.25f).y);
}

TEST_F(Toasts, WideTextsAreScaledDownAndTypesPickTheirStyle) {
    // The width limit lies between the first two rows: 608 points are shrunk, 544 keep full size.
    struct Case {
        std::string text;
        int type;
        float scale;
        float y;
        bool globalFont;
    } cases[] = {
        {std::string(38, 'w'), 0, 0.85f, 0.25f, false},  // 38 x 16 = 608 points
        {std::string(34, 'w'), 0, 1.0f, 0.25f, false},   // 544 points
        {"notice", 1, 1.0f, 0.45f, false},
        {"global", 4, 1.0f, 0.75f, true},
    };
    eng::test::TextLanguage textLanguage(1);  // Korean: the main font differs from the global one
    for (const auto& c : cases) {
        gc()->ShowSystemMessage(c.text, c.type, 0.85f);
        // Just over the one-second gap between messages, so this text is up by now but has not
        // begun to rise, and y still equals its starting height. Earlier toasts may be visible as
        // well, hence the search by text.
        h.advance(1.05f);
        eng::Label* found = nullptr;
        for (auto* l : toastLabels())
            if (l->text() == c.text) found = l;
        ASSERT_NE(found, nullptr) << c.text;
        EXPECT_FLOAT_EQ(found->scale(), c.scale) << c.text;
        EXPECT_FLOAT_EQ(found->parent()->position().y, GameManager::GetVisiblePos(0.5f, c.y).y) << c.text;
        TextManager* tm = TextManager::GetInstance();
        EXPECT_EQ(found->fontFile(), c.globalFont ? tm->GetGlobalFont() : tm->GetFont()) << c.text;
    }
}

struct Popup : ::testing::Test {
    Headless h{gameConfig()};
    void SetUp() override {
        h.launch(&AppInitEntry);
        h.advance(1);
    }
    // Goes from a label to the button around it, so the same words in a plain label are passed
    // over. Gives null when no button carries the text.
    eng::ui::Button* buttonWithText(const std::string& text) {
        for (eng::Node* n : h.labelsWithText(text))
            if (auto* b = dynamic_cast<eng::ui::Button*>(n->parent())) return b;
        return nullptr;
    }
};

TEST_F(Popup, TypeOneNoClosesYesEndsTheApp) {
    // The texts go in before the popup is built: a missing alias reads as "Invalid : NO", and the
    // search for "No" would find no button.
    TextManager::GetInstance()->Add({"NO", "No"});
    TextManager::GetInstance()->Add({"YES", "Yes"});
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "Leave?", 1);
    ASSERT_TRUE(gc()->IsClosePopupShowing());
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "Again?", 1);
    EXPECT_TRUE(h.labelsWithText("Again?").empty()) << "one popup at a time";
    ASSERT_NE(buttonWithText("No"), nullptr);
    // Drops whatever was played so far, so entry 0 below belongs to the tap.
    h.audio().clearCalls();
    h.tap(buttonWithText("No"));
    h.step(1);
    ASSERT_FALSE(h.audio().calls().empty());
    EXPECT_EQ(h.audio().calls()[0].op, "play") << "the click comes first";
    EXPECT_EQ(h.audio().calls()[0].file, SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_BUTTON"));
    EXPECT_FALSE(h.audio().calls()[0].loop);
    EXPECT_FALSE(gc()->IsClosePopupShowing());
    EXPECT_FALSE(h.ended());
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "Leave?", 1);
    h.tap(buttonWithText("Yes"));
    EXPECT_TRUE(h.ended());
}

TEST_F(Popup, TypeTwoOnlyConfirmsAndEnds) {
    TextManager::GetInstance()->Add({"CONFIRMATION", "OK"});
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "Account error", 2);
    EXPECT_EQ(h.byType<eng::ui::Button>(gc()->closePopup()).size(), 1u);
    h.tap(buttonWithText("OK"));
    EXPECT_TRUE(h.ended());
}

TEST_F(Popup, JapaneseUsesTheSmallerMessageHigherUp) {
    eng::test::TextLanguage textLanguage(2);
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "message", 3);
    auto labels = h.labelsWithText("message");
    ASSERT_EQ(labels.size(), 1u);
    auto* l = static_cast<eng::Label*>(labels[0]);
    EXPECT_FLOAT_EQ(l->fontSize(), 23);
    EXPECT_FLOAT_EQ(l->position().y, 0.62f * 279);
}

TEST_F(Popup, APopupThatLeftWithItsSceneIsNotTouchedAgain) {
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "bye", 1);
    ASSERT_TRUE(gc()->IsClosePopupShowing());
    gc()->changeScene(SceneType::Title);
    h.advance(2);  // the old scene and its popup are gone
    // HideClosePopup has not been called here; leaving the scene must be enough for the controller
    // to report no popup.
    EXPECT_FALSE(gc()->IsClosePopupShowing());
    gc()->HideClosePopup();  // must not reach a freed node
    gc()->ShowClosePopup("popup_window1.png", "public_button4.png", "again", 1);
    EXPECT_TRUE(gc()->IsClosePopupShowing()) << "the new scene can show its own";
}

}  // namespace
