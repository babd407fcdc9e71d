// The guide links on the logged-in player in the world scene: how many
// guides each language lists and where, and the page each detail button
// opens in the web view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Options/GuideLinkPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"

namespace guide_link_test {

// The panel is opened through ShowGuide, as in the game, and a failed setup stops the test before
// its body uses the panel.
struct Guides : ::testing::Test {
    eng::test::PanelTest<GuideLinkPanel> t{PanelType::GuideLinkPanel, [](PanelManager&) { ShowGuide(); }};
    eng::test::TextLanguage shownIn;
    PanelManager* pm = PanelManager::GetInstance();
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // The old panel is hidden before the language changes, so that ShowGuide builds the list anew
    // in the new one. Pointers into the earlier panel must not be used after this call.
    void reopenIn(int32_t language) {
        pm->HidePanel(PanelType::GuideLinkPanel);
        shownIn.Set(int8_t(language));
        ShowGuide();
        t.frame();
    }
};

TEST_F(Guides, JapaneseListsThirteenGuidesAndTheOthersNineInTwoColumns) {
    struct Case {
        int32_t language;
        int guides;
        float innerHeight;
    } cases[] = {{TEXT_LANGUAGE_ENGLISH, 9, 580}, {TEXT_LANGUAGE_JAPANESE, 13, 754}, {TEXT_LANGUAGE_THAI, 9, 580}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        reopenIn(c.language);
        GuideLinkPanel* p = t.panel();
        ASSERT_NE(p, nullptr);
        auto* list = eng::test::FindNode<eng::ui::ScrollView>(p, "list");
        ASSERT_NE(list, nullptr);
        EXPECT_FLOAT_EQ(list->innerSize().height, c.innerHeight);
        // The entry after the last must be missing, which makes the count exact. In the Thai round
        // it also shows that nothing of the thirteen Japanese entries is left over.
        EXPECT_EQ(eng::test::FindNode(p, "entry" + std::to_string(c.guides + 1)), nullptr);
        for (int n = 1; n <= c.guides; ++n) {
            eng::Node* entry = eng::test::FindNode(p, "entry" + std::to_string(n));
            ASSERT_NE(entry, nullptr) << n;
            // Guides count from 1 but places from 0, and two neighbours share a row through i / 2.
            // With nine guides, entry 3 has i = 2: x is 0.24 * 950 = 228 and y is 568.4 - 110 =
            // 458.4. Entry 4 has the same y at x = 722.
            const int i = n - 1;
            EXPECT_NEAR(entry->position().x, (i % 2 == 0 ? 0.24f : 0.76f) * 950, 0.01f) << n;
            EXPECT_NEAR(entry->position().y, 0.98f * c.innerHeight - 110.0f * float(i / 2), 0.01f) << n;
        }
    }
}

TEST_F(Guides, EachDetailButtonOpensTheAddressOfItsOwnGuide) {
    // The panel is already open when these two texts are added, so the addresses can only match if
    // they are looked up after the opening.
    TextManager::GetInstance()->Add({"GUIDE_LINK_URL_4", "https://guide.example/4"});
    TextManager::GetInstance()->Add({"GUIDE_LINK_URL_9", "https://guide.example/9"});
    auto* list = eng::test::FindNode<eng::ui::ScrollView>(t.panel(), "list");
    ASSERT_NE(list, nullptr);
    struct Case {
        int guide;
        bool bottom;  // the list scrolled down to reach it
        std::string url;
    } cases[] = {{4, false, "https://guide.example/4"},
                 {9, true, "https://guide.example/9"},
                 {1, false, TextManager::GetInstance()->GetTextData("GUIDE_LINK_URL_1")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        // The scroll position carries over between rounds, so each one sets its own: guide 1 comes
        // after the jump down for guide 9 and needs the top again.
        c.bottom ? list->jumpToBottom() : list->jumpToTop();
        t.frame();
        // The button is searched for inside its own entry, because the entries share the name
        // "detail".
        eng::Node* detail = eng::test::FindNode(eng::test::FindNode(t.panel(), "entry" + std::to_string(c.guide)), "detail");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->tag(), c.guide);
        t.mark();
        ASSERT_TRUE(t.h().tap(detail));
        t.frame();
        const std::vector<std::string> opened = eng::test::helperTexts(t.h().jni(), "startWebView");
        ASSERT_FALSE(opened.empty());
        // Only the page opened last is compared, so pages from earlier rounds do not disturb the
        // check.
        EXPECT_EQ(opened.back(), c.url);
        EXPECT_EQ(t.sounds(), std::vector<std::string>({t.sound("SOUND_EFFECT_BUTTON")}));
        EXPECT_NE(t.panel(), nullptr) << "the list stays under the page";
    }
}

}  // namespace guide_link_test
