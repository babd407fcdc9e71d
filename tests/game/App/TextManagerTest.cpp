/*
 * Checks how TextManager stores texts by alias, which fonts and display language it derives from
 * the language number, what it logs, and how the tests' language guard restores that number. The
 * fixture takes a reference to the singleton before each test body runs.
 * SingletonRegistry::destroyAll() ends the object behind that reference, so the tests that call it
 * go on through GetInstance() or Exists().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "framework/Base/Singleton.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TextLanguage.h"

using eng::test::logLinesOf;

namespace {

struct Texts : ::testing::Test {
    eng::test::Headless h;
    TextManager& tm = *TextManager::GetInstance();
};

TEST_F(Texts, LookupAddReplaceAndRelease) {
    EXPECT_EQ(tm.GetTextData("ABC"), "Invalid : ABC");
    EXPECT_EQ(tm.GetTextData(""), "Invalid : ");
    tm.Init(2);
    tm.Add({"YES", "yes"});
    tm.Add({"YES", "oui"});
    tm.Add({"SERVER_DISCONNECTED", "Disconnected from the server."});
    EXPECT_EQ(tm.GetTextData("YES"), "oui");
    EXPECT_EQ(tm.GetTextData("SERVER_DISCONNECTED"), "Disconnected from the server.");
    EXPECT_EQ(tm.GetTextData("yes"), "Invalid : yes");  // aliases are case-sensitive
    // Empties the table but keeps the language: the 2 from Init is still reported below.
    tm.Releaes();
    EXPECT_EQ(tm.GetTextData("YES"), "Invalid : YES");
    EXPECT_EQ(tm.GetTextData("SERVER_DISCONNECTED"), "Invalid : SERVER_DISCONNECTED");
    EXPECT_EQ(tm.GetLanguageType(), 2);
    // Init changes the language and leaves the texts alone.
    tm.Add({"NO", "non"});
    tm.Init(1);
    EXPECT_EQ(tm.GetTextData("NO"), "non");
}

TEST_F(Texts, FontsAndDisplayLanguageByLanguage) {
    const std::string hanna = "BMHANNA_11yrs_otf.otf", rounded = "rounded2pbold.ttf",
                      noto = "NotoSansCJKkr-Bold-liteKr-Thai.otf", namsan = "08SeoulNamsanEB.ttf";
    // Languages 5 to 7 report their own number as language type but 0 as display language.
    // Language 1 is the one row where the chatting font differs from the main font.
    struct Case {
        int8_t language;
        std::string font, chatting;
        int32_t display;
    } cases[] = {
        {0, noto, noto, 0},       {1, hanna, namsan, 1}, {2, rounded, rounded, 2}, {3, noto, noto, 3},
        {4, noto, noto, 4},       {5, noto, noto, 0},    {6, noto, noto, 0},       {7, noto, noto, 0},
    };
    for (const auto& c : cases) {
        tm.Init(c.language);
        EXPECT_EQ(tm.GetLanguageType(), c.language);
        // The cast makes a failure print the number; an int8_t would be streamed as a character.
        EXPECT_EQ(tm.GetFont(), c.font) << int(c.language);
        EXPECT_EQ(tm.GetNameFont(), c.font) << int(c.language);
        EXPECT_EQ(tm.GetChattingFont(), c.chatting) << int(c.language);
        EXPECT_EQ(tm.GetGlobalFont(), noto) << int(c.language);
        EXPECT_EQ(tm.GetCharacterNameFont(), noto) << int(c.language);
        EXPECT_EQ(tm.GetDisplayLanguageType(), c.display) << int(c.language);
    }
}

TEST_F(Texts, PrintAllTextLogsEveryEntryInByteOrder) {
    tm.Add({"b", "second"});
    tm.Add({"\xED\x95\x9C", "korean alias"});  // bytes above 0x7F sort last
    // The percent sign has to reach the log unchanged, so a text must not be used as a format
    // string. Capital B (0x42) sorts before a (0x61).
    tm.Add({"B", "100% sure"});
    tm.Add({"a", "first"});
    tm.PrintAllText();
    EXPECT_EQ(logLinesOf("TextManager.cpp", "PrintAllText"), (std::vector<std::string>{"DEBUG,B : 100% sure", "DEBUG,a : first", "DEBUG,b : second",
                                             "DEBUG,\xED\x95\x9C : korean alias"}));
}

TEST_F(Texts, ResetGivesAFreshEmptyInstance) {
    tm.Init(3);
    tm.Add({"YES", "yes"});
    // From here on tm refers to a destroyed object, so the checks use the newly made instance.
    SingletonRegistry::destroyAll();
    TextManager* fresh = TextManager::GetInstance();
    EXPECT_EQ(fresh->GetLanguageType(), 0);
    EXPECT_EQ(fresh->GetTextData("YES"), "Invalid : YES");
}

// The tests' language guard puts back the language it found, however many
// it switched to, and never the English it might have assumed.
TEST_F(Texts, TheLanguageGuardPutsBackTheLanguageItFound) {
    tm.Init(6);
    {
        eng::test::TextLanguage language(2);
        EXPECT_EQ(tm.GetLanguageType(), 2);
        // A second switch must not replace what the guard remembers: the language goes 6, 2, 7 and
        // back to 6, not to 2.
        language.Set(7);
        EXPECT_EQ(tm.GetLanguageType(), 7);
    }
    EXPECT_EQ(tm.GetLanguageType(), 6);
}

// Texts gone with their game before the guard ends are not made again by it.
TEST_F(Texts, TheLanguageGuardLeavesTextsMadeAfreshAlone) {
    tm.Init(6);
    {
        eng::test::TextLanguage language(2);
        SingletonRegistry::destroyAll();
        EXPECT_FALSE(TextManager::Exists());
    }
    EXPECT_FALSE(TextManager::Exists()) << "no texts made outside a game";
}

}  // namespace
