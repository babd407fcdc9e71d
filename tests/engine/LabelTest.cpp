/*
 * Checks how labels turn text into lines and sizes, how they find their fonts, and how they appear
 * in scene queries and dumps. Text is read as code points, the current TextMetric gives each one
 * an advance, and line widths, wrapping and content size follow from those advances. The expected
 * numbers are worked by hand from the standard metric: half the font size for an ASCII character,
 * the full size for a wide one, and 1.2 times the size for each line. Apart from the plain UTF-8
 * check, the tests build a headless run first, and its asset policy decides what a missing font
 * does. The metric is shared through TextMetrics::get(), so a test that installs another one
 * resets it before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Label.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

TEST(Labels, SizesComeFromTheDocumentedMetric) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    struct Case {
        const char* what;
        // Bytes that form no valid UTF-8 count as one wide character each. At size 20, "a" and a
        // stray byte take 10 + 20 = 30, and a three-byte sequence cut to two bytes takes 40.
        std::string text;
        float size;
        // A zero width means no wrapping and a zero height lets the lines decide. A side that is
        // not zero becomes that side of the content size, whatever the text measures.
        Size box;
        // Three CJK characters and three ASCII letters at size 10 make 3 * 10 + 3 * 5 = 45 wide
        // and 1.2 * 10 = 12 high.
        Size want;
        // A break between words drops the space there: "aaa bbb" takes 70 of 80, and " ccc" would
        // make it 110. A word longer than a line is cut at characters, so with 10 per letter a
        // width of 45 splits ten letters into 4, 4 and 2, and three lines of 24 give a height of
        // 72.
        std::vector<std::string> lines;
    } cases[] = {
        {"ASCII advances half the size", "Hello", 20, {}, {50, 24}, {"Hello"}},
        {"empty", "", 20, {}, {0, 0}, {}},
        {"Hangul: 3 code points in 9 bytes", "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", 20, {}, {60, 24},
         {"\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4"}},
        {"Latin-1 letter is wide", "A\xc3\xa9", 20, {}, {30, 24}, {"A\xc3\xa9"}},
        {"mixed CJK and ASCII", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e" "abc", 10, {}, {45, 12},
         {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e" "abc"}},
        {"four-byte code point", "\xf0\x9f\x98\x80", 20, {}, {20, 24}, {"\xf0\x9f\x98\x80"}},
        {"stray byte", "a\xff", 20, {}, {30, 24}, {"a\xff"}},
        {"sequence cut short: two stray bytes", "\xe6\x97", 20, {}, {40, 24}, {"\xe6\x97"}},
        {"overlong encoding of '/'", "\xc0\xaf", 20, {}, {40, 24}, {"\xc0\xaf"}},
        {"new lines", "a\nbcd", 20, {}, {30, 48}, {"a", "bcd"}},
        {"wraps at words", "aaa bbb ccc", 20, {80, 0}, {80, 48}, {"aaa bbb", "ccc"}},
        {"the box is the size", "aaa bbb ccc", 20, {80, 100}, {80, 100}, {"aaa bbb", "ccc"}},
        {"a long word breaks at characters", "abcdefghij", 20, {45, 0}, {45, 72}, {"abcd", "efgh", "ij"}},
        {"a word too long for a line starts a new one, then breaks", "ab abcdefgh x", 20, {40, 0}, {40, 96},
         {"ab", "abcd", "efgh", "x"}},
        {"text without spaces wraps at code points", "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc", 20,
         {50, 0}, {50, 48}, {"\xea\xb0\x80\xeb\x82\x98", "\xeb\x8b\xa4\xeb\x9d\xbc"}},
        {"a glyph wider than the box still goes on a line", "\xea\xb0\x80\xeb\x82\x98", 20, {5, 0}, {5, 48},
         {"\xea\xb0\x80", "\xeb\x82\x98"}},
        {"no wrapping with only a height", "aaa bbb", 20, {0, 50}, {70, 50}, {"aaa bbb"}},
    };
    for (const auto& c : cases) {
        Label* l = Label::create(c.text, "", c.size, c.box);
        ASSERT_NE(l, nullptr) << c.what;
        EXPECT_EQ(l->contentSize(), c.want) << c.what << ": " << l->contentSize().width << "x"
                                            << l->contentSize().height;
        EXPECT_EQ(l->lines(), c.lines) << c.what;
        EXPECT_EQ(l->text(), c.text) << c.what << ": bytes kept as given";
        // What draws the text places its glyphs by the same metric.
        float widest = 0;
        for (size_t i = 0; i < l->lineCount(); ++i) {
            std::vector<PlacedGlyph> g = l->lineGlyphs(i);
            std::string bytes;
            float x = 0;
            for (const PlacedGlyph& p : g) {
                EXPECT_EQ(p.x, x) << c.what << ": glyphs stand side by side";
                x += p.advance;
                // begin and end are byte offsets within the line, so the joined slices equal the
                // line only if the glyphs skip no byte and repeat none, stray bytes included.
                bytes += l->lines()[i].substr(p.begin, p.end - p.begin);
            }
            EXPECT_EQ(bytes, l->lines()[i]) << c.what;
            EXPECT_EQ(l->lineWidth(i), x) << c.what;
            // A line holding a single glyph is exempt, because a glyph wider than the box still
            // has to go somewhere: one of 20 stands alone in a box of 5.
            if (c.box.width > 0 && g.size() > 1) {
                EXPECT_LE(x, c.box.width) << c.what << " line " << i;
            }
            widest = std::max(widest, x);
        }
        // Only without a box width does the content width come from the widest line; otherwise it
        // is the box's own width.
        if (c.box.width == 0) {
            EXPECT_EQ(widest, c.want.width) << c.what;
        }
        // An index one past the last line gives an empty list, and for the empty text that is
        // already index 0.
        EXPECT_TRUE(l->lineGlyphs(l->lineCount()).empty()) << c.what;
    }
}

TEST(Labels, BadBytesReadAsTheReplacementMark) {
    EXPECT_EQ(validUtf8("plain"), "plain");
    // The mark U+FFFD takes three bytes, so the result can be longer than the input: two stray
    // bytes become six.
    EXPECT_EQ(validUtf8("a\xff"), "a\xef\xbf\xbd");
    EXPECT_EQ(validUtf8("\xe6\x97"), "\xef\xbf\xbd\xef\xbf\xbd") << "each byte of a cut sequence";
    EXPECT_EQ(validUtf8("\xea\xb0\x80"), "\xea\xb0\x80");
}

TEST(Labels, TheSameTextDoesNoNewLayout) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Label* l = Label::create("Score", "fonts/plain.ttf", 30);
    ASSERT_NE(l, nullptr);
    // Counts are compared with the one taken after creation, so the test does not depend on how
    // many layouts create itself needs.
    uint64_t n = l->layoutCount();
    l->setText("Score");
    l->setFontSize(30);
    // An empty Size equals the box the label was created with, so this too is no change.
    l->setBox(Size());
    EXPECT_EQ(l->layoutCount(), n);
    l->setText("Score!");
    EXPECT_EQ(l->layoutCount(), n + 1);
    // Six characters of 15 make 90, and one line at size 30 is 36 high.
    EXPECT_EQ(l->contentSize(), Size(90, 36));
    l->setFontSize(10);
    EXPECT_EQ(l->contentSize(), Size(30, 12));
    l->setBox(Size(20, 0));
    // At size 10 a character takes 5, so a width of 20 holds four and the six characters of
    // "Score!" need two lines.
    EXPECT_EQ(l->lineCount(), 2u);
    // The text, the size and the box each changed once, which makes three layouts; reading sizes
    // and line counts in between adds none.
    EXPECT_EQ(l->layoutCount(), n + 3);
}

TEST(Labels, FontsFollowTheAssetPolicy) {
    struct Case {
        const char* font;
        AssetPolicy policy;
        bool made;
        // Only a lenient run notes the missing font, because there the label is made all the same.
        // A strict run returns null and leaves the list empty.
        const char* noted;
    } cases[] = {
        {"fonts/plain.ttf", AssetPolicy::Strict, true, ""},
        {"fonts/missing.ttf", AssetPolicy::Strict, false, ""},
        {"fonts/missing.TTF", AssetPolicy::Lenient, true, "font fonts/missing.TTF"},
        {"Arial", AssetPolicy::Strict, true, ""},  // a system font
        {"", AssetPolicy::Strict, true, ""},
    };
    for (const auto& c : cases) {
        // Each case gets its own run, so the list of missing assets starts empty and one case
        // cannot satisfy another.
        Headless h{fixtureConfig(c.policy)};
        Label* l = Label::create("x", c.font, 12);
        EXPECT_EQ(l != nullptr, c.made) << c.font;
        std::vector<std::string> noted;
        if (*c.noted) noted.push_back(c.noted);
        EXPECT_EQ(h.missingAssets(), noted) << c.font;
    }
}

// Whether a font is there is remembered per asset root: a root without it
// refuses it, and the root that has it finds it again afterwards. A missing
// font is noted once however many labels ask for it.
TEST(Labels, FontLookupsFollowTheAssetRoot) {
    eng::test::TempDir empty;
    ASSERT_FALSE(empty.path.empty());
    // Every step asks for the same font name. An answer remembered by name alone would carry the
    // first yes into the empty root, or its no into the third step.
    const struct {
        std::string root;
        bool made;
    } steps[] = {{eng::test::engineFixtures(), true}, {empty.path, false}, {eng::test::engineFixtures(), true}};
    for (const auto& step : steps) {
        Headless h{fixtureConfig(AssetPolicy::Strict, step.root)};
        EXPECT_EQ(Label::create("x", "fonts/plain.ttf", 12) != nullptr, step.made) << step.root;
    }
    Headless h{fixtureConfig(AssetPolicy::Lenient, empty.path)};
    for (int i = 0; i < 3; ++i) ASSERT_NE(Label::create("x", "fonts/plain.ttf", 12), nullptr);
    ASSERT_NE(Label::create("x", "fonts/other.ttf", 12), nullptr);
    EXPECT_EQ(h.missingAssets(), (std::vector<std::string>{"font fonts/plain.ttf", "font fonts/other.ttf"}));
    // The log is counted as well as the list: three labels asking for the same missing font must
    // leave a single line about the substitute.
    const auto substituted = std::count_if(h.runtime().engineLog().begin(), h.runtime().engineLog().end(),
                                           [](const EngineLogEntry& e) {
                                               return e.text.find("substituted: font fonts/plain.ttf") !=
                                                      std::string::npos;
                                           });
    EXPECT_EQ(substituted, 1);
}

TEST(Labels, CharMapsAreCellsWideAndOneCellHigh) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Label* l = Label::charMap("digits.png", 14, 20, '0');
    ASSERT_NE(l, nullptr);
    // Without text a character map has no size at all, not even the height of one cell.
    EXPECT_EQ(l->contentSize(), Size(0, 0));
    l->setText("1234");
    // The cell gives the advance and the line height in place of a font metric: four cells of 14
    // make 56, and the height stays 20.
    EXPECT_EQ(l->contentSize(), Size(56, 20));
    EXPECT_EQ(l->lineWidth(0), 56) << "glyphs are placed a cell apart";
    EXPECT_EQ(l->lineHeight(), 20);
    l->setText("9");
    EXPECT_EQ(l->contentSize(), Size(14, 20));
    EXPECT_EQ(Label::charMap("missing_digits.png", 14, 20, '0'), nullptr);
}

TEST(Labels, TestsMayInstallAnotherMetric) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    TextMetric m;
    m.advance = [](uint32_t, float) { return 7.0f; };
    m.lineHeight = [](float size) { return size; };
    TextMetrics::get().install(m);
    Label* l = Label::create("abc\n\xea\xb0\x80", "", 16);
    // The longer line decides the width, 3 * 7 = 21, and two lines of 16 make 32.
    EXPECT_EQ(l->contentSize(), Size(21, 32));
    TextMetrics::get().reset();
    // The label was made under the installed metric, but a new text laid out after the reset
    // follows the standard one: 3 * 8 = 24 wide and 1.2 * 16 = 19.2 high.
    l->setText("abc");
    EXPECT_EQ(l->contentSize(), Size(24, 19.2f));
}

// A combining mark stands over the letter before it: a word measures as its
// letters alone, under any metric, and a mark never opens a line.
TEST(Labels, CombiningMarksTakeNoAdvance) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    const struct {
        const char* what;
        // bases is the same word with its marks taken out, so both must measure the same width.
        std::string word, bases;
    } words[] = {
        // U+0E44 U+0E14 U+0E49 U+0E23 U+0E31 U+0E1A: two marks on four letters.
        {"Thai: earned", "\xe0\xb9\x84\xe0\xb8\x94\xe0\xb9\x89\xe0\xb8\xa3\xe0\xb8\xb1\xe0\xb8\x9a",
         "\xe0\xb9\x84\xe0\xb8\x94\xe0\xb8\xa3\xe0\xb8\x9a"},
        // U+0E40 U+0E2B U+0E25 U+0E37 U+0E2D U+0E27 U+0E31 U+0E19 U+0E19 U+0E35 U+0E49: a letter with two marks.
        {"Thai: left today",
         "\xe0\xb9\x80\xe0\xb8\xab\xe0\xb8\xa5\xe0\xb8\xb7\xe0\xb8\xad\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\x99"
         "\xe0\xb8\x99\xe0\xb8\xb5\xe0\xb9\x89",
         "\xe0\xb9\x80\xe0\xb8\xab\xe0\xb8\xa5\xe0\xb8\xad\xe0\xb8\xa7\xe0\xb8\x99\xe0\xb8\x99"},
        {"Latin with a combining acute", "Cafe\xcc\x81", "Cafe"},
    };
    // This metric answers 7 for every code point, marks included. Equal widths under it show that
    // marks are left out whatever the installed function says.
    TextMetric sevens;
    sevens.advance = [](uint32_t, float) { return 7.0f; };
    // The standard metric has to come first, because an installed one stays in force until the
    // reset after the loop.
    for (bool installed : {false, true}) {
        if (installed) TextMetrics::get().install(sevens);
        for (const auto& w : words) {
            SCOPED_TRACE(std::string(w.what) + (installed ? ", installed metric" : ", standard metric"));
            Label* word = Label::create(w.word, "", 20);
            Label* bases = Label::create(w.bases, "", 20);
            ASSERT_NE(word, nullptr);
            // Without this check two widths of zero would pass the comparison below.
            EXPECT_GT(bases->contentSize().width, 0);
            EXPECT_EQ(word->contentSize().width, bases->contentSize().width);
            // The end of the last letter seen. Marks do not move it, so two marks on one letter
            // both stand at the same x.
            float letterEnd = 0;
            for (const PlacedGlyph& g : word->lineGlyphs(0)) {
                if (isCombiningMark(g.codePoint)) {
                    EXPECT_EQ(g.advance, 0) << "U+" << std::hex << g.codePoint;
                    EXPECT_EQ(g.x, letterEnd) << "a mark stands where its letter ends";
                } else {
                    letterEnd = g.x + g.advance;
                }
            }
        }
    }
    // The narrow label needs the standard metric back: there a letter takes 20 and overflows the
    // box of 15, while two letters of 7 would make 14 and fit on one line.
    TextMetrics::get().reset();
    // U+0E01 U+0E34 twice, each letter wider than the box: a line per letter
    // with its mark.
    const std::string marked = "\xe0\xb8\x81\xe0\xb8\xb4";
    Label* narrow = Label::create(marked + marked, "", 20, Size(15, 0));
    EXPECT_EQ(narrow->lines(), (std::vector<std::string>{marked, marked}));
    EXPECT_FALSE(isCombiningMark('a'));
    EXPECT_FALSE(isCombiningMark(0x0E01)) << "a Thai letter";
    EXPECT_FALSE(isCombiningMark(0x0E33)) << "sara am spaces";
}

TEST(Labels, ShownTextsAreFoundWhereTheyAre) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    Node* panel = create<Node>();
    panel->setPosition(100, 100);
    scene->addChild(panel);
    Label* shown = Label::create("OK", "", 20);
    shown->setPosition(50, 10);
    panel->addChild(shown);
    Label* hidden = Label::create("Hidden", "", 20);
    hidden->setVisible(false);
    panel->addChild(hidden);
    // A search by text finds labels that are not visible too; visibleTexts below leaves them out.
    EXPECT_EQ(h.labelsWithText("Hidden").size(), 1u);
    auto texts = h.visibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "OK");
    // The panel's position is added to the label's own: 100 + 50 and 100 + 10.
    EXPECT_EQ(texts[0].world, Vec2(150, 110));
}

}  // namespace

namespace {

TEST(Labels, StylesStandInTheDumpLineBesideTheOutline) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    struct Case {
        const char* what;
        bool bold, italic, glow;
        // Each style that is on adds its own word after the outline, in the order bold, italic,
        // glow, and one that is off leaves no trace. The plain row comes first because the loop
        // uses it as the line to return to.
        const char* line;
    } cases[] = {
        {"plain", false, false, false, "Label text=\"Go\" fs=20 outline=0,0,0,255/1\n"},
        {"bold", true, false, false, "Label text=\"Go\" fs=20 outline=0,0,0,255/1 bold\n"},
        {"italic", false, true, false, "Label text=\"Go\" fs=20 outline=0,0,0,255/1 italic\n"},
        {"glow", false, false, true, "Label text=\"Go\" fs=20 outline=0,0,0,255/1 glow=255,215,0,128\n"},
        {"all three", true, true, true, "Label text=\"Go\" fs=20 outline=0,0,0,255/1 bold italic glow=255,215,0,128\n"},
    };
    for (const Case& c : cases) {
        Label* l = Label::create("Go", "", 20);
        ASSERT_NE(l, nullptr);
        scene->addChild(l);
        l->setOutline(Color4B(0, 0, 0, 255), 1);
        if (c.bold) l->enableBold();
        if (c.italic) l->enableItalics();
        if (c.glow) l->enableGlow(Color4B(255, 215, 0, 128));
        EXPECT_EQ(h.dump(l), c.line) << c.what;
        // Taken while the styles are still on and compared once they are off, so a style that
        // widened the text would show as a difference.
        const Size laidOut = l->contentSize();
        l->enableBold(false);
        l->enableItalics(false);
        l->disableGlow();
        EXPECT_EQ(h.dump(l), cases[0].line) << c.what << ": styles switch off again";
        EXPECT_EQ(l->contentSize(), laidOut) << c.what << ": styles keep the metric";
    }
}

}  // namespace
