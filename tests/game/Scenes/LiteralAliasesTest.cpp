// Every text alias the code names as a literal has a text in the client text
// files in all eight languages. The aliases are read from the sources of the
// game and the framework: each string literal shaped like an alias (capitals,
// digits and underscores, with at least one underscore) outside comments,
// less the sound aliases and the few literals of that shape that name no text
// (listed below with the reason). An alias built at run time from a stem and
// a number is not a literal and is not checked here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/ShownAliases.h"

namespace {

using eng::test::Aliases;

// Literals of an alias's shape that are not looked up as texts.
const std::map<std::string, const char*> kNotTexts = {
    {"IDLE_NORMAL", "skeleton animation of a character"},
    {"IDLE_HAPPY", "skeleton animation of a character"},
    {"IDLE_SMILE", "skeleton animation of a character"},
    {"IDLE_SURPRISE", "skeleton animation of a character"},
    {"DICE_DEAD", "skeleton animation of the dice doll"},
    {"DATA_VIBRATE", "key of the stored settings"},
    {"FIELD_DIFFICULTY", "stem of the numbered difficulty names"},
    {"RANDOMBOX_EVENT_REWARD_DESC", "stem of the numbered event reward lines"},
    {"RANDOMBOX_EVENT_REWARD_ITEM", "stem of the numbered event reward lines"},
};

bool aliasShaped(const std::string& s) {
    if (s.empty() || !std::isupper(static_cast<unsigned char>(s.front())) || s.back() == '_') return false;
    bool underscore = false;
    for (char c : s) {
        if (c == '_') underscore = true;
        else if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return underscore;
}

// The alias-shaped string literals of one C++ source, comments skipped.
std::vector<std::string> literalAliases(const std::string& src) {
    std::vector<std::string> found;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        const char next = i + 1 < src.size() ? src[i + 1] : '\0';
        if (c == '/' && next == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && next == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '\'') {
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\') ++i;
                else text += src[i];
            }
            if (aliasShaped(text)) found.push_back(text);
        }
    }
    return found;
}

// Alias -> the first source file that names it, over the game and the
// framework, sound aliases and the listed literals left out.
Aliases codeAliases() {
    Aliases aliases;
    for (const char* dir : {"Classes", "framework"}) {
        const std::filesystem::path root = std::filesystem::path(eng::test::sourceDir()) / dir;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string src{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const std::string where = std::filesystem::relative(entry.path(), eng::test::sourceDir()).string();
            for (const std::string& alias : literalAliases(src))
                if (alias.rfind("SOUND_", 0) != 0 && !kNotTexts.count(alias)) aliases.emplace(alias, where);
        }
    }
    return aliases;
}

std::vector<std::string> withoutText(const Aliases& aliases) {
    return eng::test::aliasesWithoutText(aliases, eng::test::kAllLanguages);
}

}  // namespace

TEST(LiteralAliases, ReadsLiteralsOutsideCommentsOnly) {
    const std::string src =
        "const char* a = \"TEXT_ONE\"; // \"TEXT_IN_LINE_COMMENT\"\n"
        "/* \"TEXT_IN_BLOCK\" */ f(\"https://x\", \"TEXT_TWO\", 'x', '\"');\n"
        "g(\"TEXT_%d\", \"STEM_\", \"Lower_Case\", \"NOUNDERSCORE\", \"esc\\\"TEXT_NOT\", \"TEXT_THREE\");\n";
    EXPECT_EQ(literalAliases(src), (std::vector<std::string>{"TEXT_ONE", "TEXT_TWO", "TEXT_THREE"}));
}

TEST(LiteralAliases, EveryLiteralAliasHasATextInEveryLanguage) {
    const Aliases aliases = codeAliases();
    // The scan itself: aliases of several screens are met, a sound is not.
    for (const char* alias : {"COMMON_CHECK", "TEXT_LEVELUP", "ACTION_BANISH_GUILD_MEMBER", "TEXT_INCREASE",
                              "TEXT_WARNING", "ERROR_PARTY_IS_FULL"})
        EXPECT_EQ(aliases.count(alias), 1u) << alias << " was not found in the sources";
    EXPECT_EQ(aliases.count("SOUND_EFFECT_BUTTON"), 0u);
    const std::vector<std::string> missing = withoutText(aliases);
    EXPECT_TRUE(missing.empty()) << "aliases with no text:" << eng::test::joinedLines(missing);
}

// An alias the files do not hold is named once per language.
TEST(LiteralAliases, AnAliasWithoutTextIsNamedInEveryLanguage) {
    const std::vector<std::string> missing = withoutText({{"NO_SUCH_TEXT_ALIAS", "here"}});
    ASSERT_EQ(missing.size(), eng::test::kAllLanguages.size()) << eng::test::joinedLines(missing);
    for (size_t i = 0; i < eng::test::kAllLanguages.size(); ++i)
        EXPECT_EQ(missing[i], std::string("NO_SUCH_TEXT_ALIAS (here) in ") + eng::test::kAllLanguages[i].first);
}
