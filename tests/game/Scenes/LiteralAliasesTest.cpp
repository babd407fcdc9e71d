// Every text alias the code names as a literal has a text in the client text
// files in all eight languages. The aliases are read from the sources of the
// game and the framework: each string literal shaped like an alias (capitals,
// digits and underscores, with at least one underscore) outside comments,
// less the sound aliases and the few literals of that shape that name no text
// (listed below with the reason). An alias built at run time from a stem and
// a number is not a literal and is not checked here. Every sound alias so
// named has a row in the shipped sound list, and its file is shipped.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Classes/App/SoundManager.h"
#include "Classes/Data/GameData.h"
#include "platform/engine/FileUtilities.h"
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

// Literals of a sound alias's shape that are not sounds.
const std::map<std::string, const char*> kNotSounds = {
    {"SOUND_DATA_SOUND", "key of the stored settings"},
    {"SOUND_DATA_EFFECT", "key of the stored settings"},
    {"SOUND_DATA_SOUND_VOLUME", "key of the stored settings"},
    {"SOUND_DATA_EFFECT_VOLUME", "key of the stored settings"},
};

bool isSoundAlias(const std::string& alias) { return alias.rfind("SOUND_", 0) == 0; }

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
// framework, for the literals `keep` accepts.
template <class Keep>
Aliases codeLiterals(Keep keep) {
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
                if (keep(alias)) aliases.emplace(alias, where);
        }
    }
    return aliases;
}

// The text aliases: sound aliases and the listed literals left out.
Aliases codeAliases() {
    return codeLiterals([](const std::string& a) { return !isSoundAlias(a) && !kNotTexts.count(a); });
}

Aliases codeSounds() {
    return codeLiterals([](const std::string& a) { return isSoundAlias(a) && !kNotSounds.count(a); });
}

// "ALIAS (where): why" for each sound alias the sound list of the assets
// gives no file for, or whose file the assets do not hold as a sound.
std::vector<std::string> soundsWithoutFile(const eng::test::HeadlessConfig& config, const Aliases& aliases) {
    eng::test::Headless h{config};
    EXPECT_TRUE(GameData::GetInstance()->loadSoundList());
    std::vector<std::string> missing;
    for (const auto& [alias, where] : aliases) {
        const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
        const std::string at = alias + " (" + where + "): ";
        if (file.empty() || file.rfind(eng::test::kMissingText, 0) == 0) {
            missing.push_back(at + "no row in the sound list");
            continue;
        }
        const std::string path = eng::FileUtilities::get().fullPath(file);
        std::ifstream in(path, std::ios::binary);
        char head[12] = {};
        in.read(head, sizeof head);
        if (path.empty() || in.gcount() < static_cast<std::streamsize>(sizeof head) ||
            std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
            missing.push_back(at + file + " is not a shipped sound");
    }
    return missing;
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

TEST(LiteralAliases, EveryLiteralSoundAliasHasAShippedFile) {
    const Aliases sounds = codeSounds();
    // The scan itself: music and effects of several screens are met, a
    // stored setting key and a text are not.
    for (const char* alias : {"SOUND_EFFECT_BUTTON", "SOUND_BGM_DUEL", "SOUND_EFFECT_MINIGAME_START",
                              "SOUND_BGM_REGION_4", "SOUND_EFFECT_GET_GOLD", "SOUND_EFFECT_SUMMON"})
        EXPECT_EQ(sounds.count(alias), 1u) << alias << " was not found in the sources";
    EXPECT_EQ(sounds.count("SOUND_DATA_SOUND"), 0u);
    EXPECT_EQ(sounds.count("COMMON_CHECK"), 0u);
    const std::vector<std::string> missing = soundsWithoutFile(eng::test::gameConfig(), sounds);
    EXPECT_TRUE(missing.empty()) << "sound aliases without a file:" << eng::test::joinedLines(missing);
}

// An alias with no row, and a row whose file is not in the assets, are named.
TEST(LiteralAliases, ASoundWithoutRowOrFileIsNamed) {
    eng::test::TempDir assets;
    std::ofstream(assets.path + "sound_list.xml")
        << "<sound_list><sound><alias>SOUND_EFFECT_LOST</alias><dir>sound/lost.wav</dir></sound>"
           "<sound><alias>SOUND_EFFECT_TEXT</alias><dir>sound/text.wav</dir></sound>"
           "<sound><alias>SOUND_EFFECT_OK</alias><dir>sound/ok.wav</dir></sound></sound_list>";
    std::filesystem::create_directory(assets.path + "sound");
    std::ofstream(assets.path + "sound/text.wav") << "not a sound at all";
    std::ofstream(assets.path + "sound/ok.wav", std::ios::binary) << std::string("RIFF\0\0\0\0WAVEfmt ", 16);
    eng::test::HeadlessConfig config = eng::test::gameConfig();
    config.assetRoot = assets.path;
    const std::vector<std::string> missing =
        soundsWithoutFile(config, {{"SOUND_EFFECT_NONE", "here"}, {"SOUND_EFFECT_LOST", "there"},
                                   {"SOUND_EFFECT_TEXT", "elsewhere"}, {"SOUND_EFFECT_OK", "too"}});
    EXPECT_EQ(missing, (std::vector<std::string>{"SOUND_EFFECT_LOST (there): sound/lost.wav is not a shipped sound",
                                                 "SOUND_EFFECT_NONE (here): no row in the sound list",
                                                 "SOUND_EFFECT_TEXT (elsewhere): sound/text.wav is not a shipped sound"}));
}
