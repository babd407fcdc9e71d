// The talk box on the virtual clock: the typewriter's ticks by the width of
// the UTF-8 characters, the touch that completes a page or goes on, the end
// of the last page, the random and fixed texts and the characters.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "platform/engine/Label.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::PanelTest;

// Each test gets a box inside a hosted run whose texts are registered by the lambda. SetUp hides
// the box and gives it character 4, whose name text here is "Mari" and whose random lines all
// start with "potion line ".
struct TalkBox : ::testing::Test {
    PanelTest<NpcDialoguePanel> t{[] {
        for (int i = 1; i <= 8; ++i)
            TextManager::GetInstance()->Add({"SHOP_POTION_NPC_TALK_" + std::to_string(i), "potion line " + std::to_string(i)});
        TextManager::GetInstance()->Add({"NPC_NAME_MARI", "Mari"});
    }};
    NpcDialoguePanel* box = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // box.
        ASSERT_TRUE(t.ready()) << t.error();
        box = t.panel();
        // As the hosts have it: hidden, with its character, before anything shows it.
        box->HidePanel(false);
        box->SetNpcId(4);
    }
    // The box's node of that name (null when none is).
    template <class T = eng::Node>
    T* node(const char* name) const {
        return eng::test::FindNode<T>(box, name);
    }
    // A missing label reads as "?", which keeps it apart from a window that is there but empty.
    std::string shown() const {
        auto* text = node<eng::Label>("text");
        return text ? text->text() : "?";
    }
    bool nextShown() const { return node("next") && node("next")->isVisible(); }
    // One frame as the hosts drive it: the box's update, then the engine's.
    void frame() {
        box->UpdateUi(t.h().dt());
        t.frame();
    }
    // The texts the window showed, one per change, from the start of the due
    // page until the next mark shows.
    std::vector<std::string> typeOut(int maxFrames = 600) {
        // The start value "\x01" occurs in no page, so even the empty text of the first tick
        // counts as a change and is recorded.
        std::vector<std::string> seen;
        std::string last = "\x01";
        frame();  // starts the page
        for (int i = 0; i < maxFrames && !nextShown(); ++i) {
            frame();
            // The frame that brings the next mark is left out, so the list holds typing steps
            // only. For "abc" it ends with "", "a", "ab", "abc".
            if (shown() != last && !nextShown()) seen.push_back(last = shown());
        }
        return seen;
    }
    // The mark comes one tick after the last character, so the last entry is the whole page. The
    // placeholder keeps back() off an empty list.
    std::string lastTyped() {
        const std::vector<std::string> seen = typeOut();
        return seen.empty() ? "<nothing typed>" : seen.back();
    }
};

struct Width {
    const char* name;
    std::string page;
    std::vector<std::string> ticks;  // what the window shows, tick by tick
};

TEST_F(TalkBox, EachTickAddsOneCharacterOfItsWidth) {
    // A lead byte of a two- or three-byte character brings its whole character in one tick; a
    // four-byte lead or a stray continuation byte brings all that is left. The literals are split
    // before "b" because a hex escape takes every hex digit that follows it, and b and c are such
    // digits.
    const std::vector<Width> table = {
        {"ascii", "abc", {"", "a", "ab", "abc"}},
        {"two-byte", "\xC3\xA9\xD0\xB6", {"", "\xC3\xA9", "\xC3\xA9\xD0\xB6"}},
        {"three-byte", "\xEA\xB0\x80\xEB\x82\x98", {"", "\xEA\xB0\x80", "\xEA\xB0\x80\xEB\x82\x98"}},
        {"four-byte shows the rest at once", "a\xF0\x9F\x98\x80" "b", {"", "a", "a\xF0\x9F\x98\x80" "b"}},
        {"stray continuation byte", "a\x80" "bc", {"", "a", "a\x80" "bc"}},
    };
    for (const Width& w : table) {
        SCOPED_TRACE(w.name);
        // The case before left the box finished, and a finished box would not read the new page.
        box->isFinished = false;
        box->AddText(w.page);
        // One tick per update with a step longer than the interval.
        box->UpdateUi(0.06f);  // starts the page
        ASSERT_FALSE(nextShown());
        std::vector<std::string> seen;
        // The longest row needs five updates including the mark's, so the cap of 20 only ends a
        // run in which the mark never comes.
        for (int i = 0; i < 20 && !nextShown(); ++i) {
            box->UpdateUi(0.06f);
            if (!nextShown()) seen.push_back(shown());
        }
        EXPECT_EQ(seen, w.ticks);
        ASSERT_TRUE(nextShown());
        EXPECT_EQ(shown(), w.page) << "the whole page stays";
        // With the page complete this call means "go on". No page is left, so the next update sets
        // the finished flag.
        box->ReadFullText();
        box->UpdateUi(0.06f);
        EXPECT_TRUE(box->isFinished);
    }
}

// For K = 3 the ticks are "", "a", "ab", "abc" and the next mark, which makes five.
TEST_F(TalkBox, APageOfKCharactersTakesKPlusTwoTicksAFrameAtMost) {
    box->AddText("abc");
    frame();  // starts the page
    int ticks = 0, frames = 0;
    std::string last = shown();
    while (!nextShown() && frames < 600) {
        const bool wasNext = nextShown();
        frame();
        ++frames;
        // The last tick leaves the text as it is and only shows the mark, so the mark's appearance
        // has to count as a change too.
        if (shown() != last || (nextShown() && !wasNext)) ++ticks;
        last = shown();
    }
    // The first tick shows "" (no change), so four changes are seen of five ticks.
    EXPECT_EQ(ticks, 4);
    const float seconds = frames * t.h().dt();
    // Five ticks have at least four whole intervals between them. The upper bound lets each of the
    // five come up to one frame late.
    EXPECT_GE(seconds, 4 * NpcDialoguePanel::kTickInterval);
    EXPECT_LE(seconds, 5 * (NpcDialoguePanel::kTickInterval + t.h().dt()));
    EXPECT_TRUE(box->IsWaitingForTouch());
}

TEST_F(TalkBox, TouchesCompleteThePageGoOnAndFinishAfterTheLast) {
    box->AddText("first page");
    box->AddText("second");
    frame();
    frame();
    frame();
    // The touch below completes a page only while it is still typing; with the mark already up,
    // the same call would go on to "second".
    ASSERT_FALSE(nextShown());
    box->ReadFullText();
    frame();
    EXPECT_EQ(shown(), "first page");
    EXPECT_TRUE(nextShown());
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(shown(), "first page") << "waits for a touch";
    box->ReadFullText();
    // The first frame inside typeOut starts the second page, so the touch before it needs no frame
    // of its own.
    EXPECT_EQ(lastTyped(), "second");
    EXPECT_FALSE(box->isFinished);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(box->isFinished);
    box->ReadFullText();
    frame();
    EXPECT_TRUE(box->isFinished);
    EXPECT_EQ(box->PageCount(), 0u);
    EXPECT_EQ(shown(), "second") << "the last page stays in the window";
}

TEST_F(TalkBox, ClearingTheFinishedFlagWithNoPageStaysFinished) {
    box->AddText("x");
    for (int i = 0; i < 60; ++i) frame();
    box->ReadFullText();
    frame();
    ASSERT_TRUE(box->isFinished);
    // Hosts clear this flag to have the box read on. With no page queued the update sets it again
    // and leaves the text alone.
    box->isFinished = false;
    frame();
    frame();
    EXPECT_TRUE(box->isFinished);
    EXPECT_EQ(shown(), "x");
    box->isFinished = false;
    box->AddText("again");
    EXPECT_EQ(lastTyped(), "again") << "a new page reads again";
}

TEST_F(TalkBox, RandomLinesOnlyWithNoPageQueued) {
    box->ShowPanel();
    ASSERT_TRUE(box->isVisible());
    // rfind from position 0 can match only at the start, so a result of 0 means "begins with". The
    // line's number is random and is not checked.
    EXPECT_EQ(shown().rfind("potion line ", 0), 0u) << shown();
    EXPECT_FALSE(box->isSwallowingTouches());
    box->AddText("queued");
    box->SetRandomText();
    EXPECT_EQ(shown().rfind("potion line ", 0), 0u) << "a due page changes nothing yet";
    frame();
    box->SetRandomText();
    // The frame before started the queued page and emptied the window; a random line must not
    // overwrite a page being read.
    EXPECT_EQ(shown(), "");
    box->SetNpcId(5);
    // Each round is one frame and one touch, so touches first complete the page and then go past
    // it until the box reports the end.
    for (int i = 0; i < 200 && !box->isFinished; ++i) {
        frame();
        box->ReadFullText();
    }
    ASSERT_TRUE(box->isFinished);
    // With the flag cleared and no page waiting, the missing lines of character 5 are what keeps
    // "queued" in the window.
    box->isFinished = false;
    box->SetRandomText();
    EXPECT_EQ(shown(), "queued") << "the character without lines keeps the text";
}

TEST_F(TalkBox, AnUnknownCharacterLogsAndLeavesNoFigure) {
    ASSERT_NE(node("figure"), nullptr);
    EXPECT_EQ(node<eng::Label>("name")->text(), "Mari");
    // A failed change drops the old figure but keeps the old name, and the box can still be shown
    // afterwards.
    box->SetNpcId(10);
    EXPECT_EQ(node("figure"), nullptr);
    EXPECT_EQ(node<eng::Label>("name")->text(), "Mari");
    EXPECT_TRUE(eng::test::logged("ERROR,invalid npc id, npcId:10"));
    box->ShowPanel();
    EXPECT_TRUE(box->isVisible());
}

TEST_F(TalkBox, FixedTextStopsTheTypingUntilTheHostClearsTheFlag) {
    box->AddText("a long page to type");
    frame();
    frame();
    box->SetFixedText("fixed");
    // Without the fixed text these frames would type on and change the window.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(shown(), "fixed");
    EXPECT_FALSE(nextShown());
    box->isFinished = false;
    EXPECT_FALSE(typeOut().empty());
}

TEST_F(TalkBox, AFixedTextTakesItsLanguagesSizeAndPlace) {
    struct Case {
        int8_t language;
        float fontSize;
        float y;  // of the window's height
    };
    // The place is a share of the window's height: at a height of 200, 0.47 gives y = 94 and 0.5
    // gives y = 100. The x is 4% of the width in every language.
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, 24, 0.47f}, {TEXT_LANGUAGE_JAPANESE, 18, 0.47f}, {TEXT_LANGUAGE_ENGLISH, 20, 0.5f},
        {TEXT_LANGUAGE_CHINESE, 20, 0.5f}, {TEXT_LANGUAGE_THAI, 20, 0.5f},
    };
    ASSERT_NE(node("window"), nullptr);
    const eng::Size window = node("window")->contentSize();
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        textLanguage.Set(c.language);
        box->SetFixedText("fixed");
        auto* text = node<eng::Label>("text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "fixed");
        EXPECT_EQ(text->fontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(text->position().x, window.width * 0.04f);
        EXPECT_FLOAT_EQ(text->position().y, window.height * c.y);
    }
}

TEST_F(TalkBox, ShowingAVisibleBoxChangesNothing) {
    box->ShowPanel();
    box->SetFixedText("kept");
    auto* figure = node<skel::SkeletonNode>("figure");
    ASSERT_NE(figure, nullptr);
    // The same track pointer after the second ShowPanel means the figure's animation was not set
    // anew.
    auto* track = figure->current(0);
    box->ShowPanel();
    EXPECT_EQ(shown(), "kept");
    EXPECT_EQ(figure->current(0), track);
}

TEST_F(TalkBox, BoxPlacementAndSize) {
    // The second pair is a share of the scene's size and places the window, so 0.12 is 12% of the
    // scene's height.
    box->SetDialogueBoxPos(eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.12f));
    const eng::Size scene = t.world().scene()->contentSize();
    EXPECT_FLOAT_EQ(node("window")->position().x, scene.width * 0.5f);
    EXPECT_FLOAT_EQ(node("window")->position().y, scene.height * 0.12f);
    // The name plate sits at the box's new height, 200, and the text at 4% of its new width, 1000
    // * 0.04 = 40.
    box->SetDialogBoxSize(1000, 200);
    EXPECT_FLOAT_EQ(node("namePlate")->position().y, 200.0f);
    EXPECT_FLOAT_EQ(node("text")->position().x, 40.0f);
}

TEST_F(TalkBox, ReleasedWithItsHostLeavesNothing) {
    // The tutorial overlay keeps a box of its own for the run.
    auto liveBoxes = [&] {
        const std::map<std::string, int> live = t.h().liveObjects();
        auto it = live.find("NpcDialoguePanel");
        // A class with no entry in the map counts as zero live objects.
        return it == live.end() ? 0 : it->second;
    };
    const int before = liveBoxes();
    box->AddText("page");
    box->ShowPanel();
    // The box is released with a page queued and after a tap while shown, so neither may keep it
    // alive.
    t.h().tap(eng::Vec2(640, 60));
    frame();
    t.release();
    // The release frees the panel, so the fixture's pointer would dangle from here on.
    box = nullptr;
    t.h().step(2);
    EXPECT_EQ(liveBoxes(), before - 1);
}

}  // namespace
