// The language dialog: its two openings, the mark following the boxes, what
// confirming stores (and the restart it asks for), closing storing nothing,
// and the first-run event only without a stored account.
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::FindNode;
using eng::test::GameInScene;

struct SelectLanguage : ::testing::Test {
    GameInScene game{SceneType::Title};
    // A fatal failure in SetUp makes gtest skip the test's body, so the tests can use the game
    // without asking again whether it came up.
    void SetUp() override { ASSERT_TRUE(game.ready()); }
    // Opens the dialog as the game does and then takes it from its slot. The result is null when
    // the slot is empty or holds a panel of another class, so callers check it before use.
    SelectLanguagePanel* open(bool first) {
        ShowSelectLanguage(first);
        return dynamic_cast<SelectLanguagePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::SelectLanguagePanel));
    }
    StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
    // The language whose box the mark stands on; -1 for none.
    int marked(SelectLanguagePanel* d) {
        // The mark carries no language number of its own, so its position is compared with each
        // box's. This needs boxes at different places, since the first match is returned.
        for (int i = 0; i < SelectLanguagePanel::kLanguageCount; ++i)
            if (FindNode(d, "mark")->position() == FindNode(d, "language" + std::to_string(i))->position()) return i;
        return -1;
    }
    // Counts the event over the whole log so far. A test therefore takes the number before
    // confirming and compares it with the number after, instead of expecting a fixed count.
    size_t newbieEvents() {
        const auto log = eng::test::helperTexts(game.h.jni(), "writeEventLog");
        return size_t(std::count(log.begin(), log.end(), std::string("newbie_test_2_step_3")));
    }
};

TEST_F(SelectLanguage, FirstStartShowsOnlyTheConfirmButtonCentredAndStoresTheCurrentLanguage) {
    // Taken before opening: with no box touched, this is the language the mark must stand on and
    // the one confirming must store.
    const int8_t current = TextManager::GetInstance()->GetLanguageType();
    SelectLanguagePanel* d = open(true);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    ASSERT_NE(FindNode<eng::ui::Button>(d, "close"), nullptr) << "a two-button dialog that hides its close button";
    EXPECT_FALSE(FindNode<eng::ui::Button>(d, "close")->isVisible());
    // The dialog measures 649 by 495, so the button's centre is expected at 324.5 and 61.875. With
    // both buttons shown, the next test expects it at 0.65 of the width, 421.85.
    EXPECT_EQ(FindNode<eng::ui::Button>(d, "confirm")->position(), eng::Vec2(0.5f * 649, 0.125f * 495));
    EXPECT_EQ(marked(d), current);
    // The first-run event depends on this: with an account stored, the count at the end would not
    // rise.
    ASSERT_EQ(stored()->HasUserId(), false);
    const size_t events = newbieEvents();
    ASSERT_TRUE(game.h.tap(FindNode(d, "confirm")));
    EXPECT_EQ(stored()->GetLanguageType(), current);
    EXPECT_EQ(stored()->GetSettings().isSelectLanguage, 1);
    EXPECT_TRUE(GameController::GetInstance()->restartPending());
    EXPECT_EQ(newbieEvents(), events + 1);
}

TEST_F(SelectLanguage, TheBoxesMoveTheMarkAndConfirmingStoresTheTouchedOne) {
    // An account is stored before the dialog opens, so that confirming is no first run. The id
    // only has to be a well-formed UUID, which uuid_parse turns into the binary form that
    // SaveUserId takes.
    uuid_t id;
    uuid_parse("6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab", id);
    stored()->SaveUserId(1, id);
    SelectLanguagePanel* d = open(false);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(FindNode<eng::ui::Button>(d, "close")->isVisible());
    EXPECT_EQ(FindNode<eng::ui::Button>(d, "confirm")->position(), eng::Vec2(0.65f * 649, 0.125f * 495));
    // Three touches in a row show that the mark moves each time and that only the last one counts:
    // Japanese comes last and is the language expected in the store.
    for (int i : {TEXT_LANGUAGE_THAI, TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_JAPANESE}) {
        ASSERT_TRUE(game.h.tap(FindNode(d, "language" + std::to_string(i))));
        EXPECT_EQ(marked(d), i);
        EXPECT_EQ(FindNode(d, "mark")->position(), FindNode(d, "language" + std::to_string(i))->position());
    }
    const size_t events = newbieEvents();
    ASSERT_TRUE(game.h.tap(FindNode(d, "confirm")));
    EXPECT_EQ(stored()->GetLanguageType(), TEXT_LANGUAGE_JAPANESE);
    EXPECT_EQ(newbieEvents(), events) << "a stored account is no first run";
    EXPECT_TRUE(GameController::GetInstance()->restartPending());
}

TEST_F(SelectLanguage, ClosingStoresNothingAndTheNextOpeningMarksTheCurrentLanguage) {
    const int8_t before = stored()->GetLanguageType();
    PanelManager* pm = PanelManager::GetInstance();
    // Opening and closing must leave the manager's z order where it was, or it would drift with
    // each dialog shown.
    const int32_t z = pm->GetZOrder();
    SelectLanguagePanel* d = open(false);
    ASSERT_NE(d, nullptr);
    // Malay is touched but not confirmed. The choice lives in the dialog alone until the confirm
    // button is tapped, so closing drops it together with the dialog.
    ASSERT_TRUE(game.h.tap(FindNode(d, "language" + std::to_string(TEXT_LANGUAGE_MALAY))));
    ASSERT_TRUE(game.h.tap(FindNode(d, "close")));
    EXPECT_EQ(pm->GetPanel(PanelType::SelectLanguagePanel), nullptr);
    EXPECT_EQ(pm->GetZOrder(), z);
    EXPECT_EQ(stored()->GetLanguageType(), before);
    EXPECT_FALSE(GameController::GetInstance()->restartPending());
    game.h.step(1);
    d = open(false);
    ASSERT_NE(d, nullptr);
    // The new dialog marks the language in use and not the Malay box touched in the closed one.
    EXPECT_EQ(marked(d), TextManager::GetInstance()->GetLanguageType());
}

TEST_F(SelectLanguage, TheNamesAreTheSameInEveryInterfaceLanguage) {
    // Filled by the English pass and kept outside the loop, so that the Thai pass is compared with
    // it.
    std::string first;
    eng::test::TextLanguage textLanguage;
    for (int8_t language : {TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_THAI}) {
        textLanguage.Set(language);
        SelectLanguagePanel* d = open(false);
        ASSERT_NE(d, nullptr);
        std::string names;
        // The language names are picked out as the labels of font size 23 among the children of
        // "inner" and joined in child order. A name drawn in another size would drop out of the
        // comparison.
        for (eng::Node* n : FindNode<eng::NineSliceSprite>(d, "inner")->children())
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->fontSize() == 23) names += l->text() + "|";
        // The bar after the word makes sure a label ends there, so a longer text that merely
        // begins with "English" would not do.
        EXPECT_NE(names.find("English|"), std::string::npos);
        EXPECT_NE(names.find("Indon\xC3\xA9sia|"), std::string::npos);
        if (first.empty()) first = names;
        EXPECT_EQ(names, first);
        // The slot is emptied after each pass, so the next opening builds its labels under the
        // newly set language.
        PanelManager::GetInstance()->HidePanel(PanelType::SelectLanguagePanel);
        game.h.step(1);
    }
}

}  // namespace
