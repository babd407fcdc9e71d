// Every text and sound the new player's road asks for is shipped: each text
// alias that the road's screens, the tutorial scripts, the NPC talk box and
// the story prologue look up has a text in every language the client text
// files carry, and each sound alias they play has a row in the sound list
// whose file is a sound in the assets.
//
// The aliases come from the code itself wherever it can tell them: the
// screens are built with an empty text table, so every lookup shows
// "Invalid : " and its alias, and every node's text is read at each frame of
// each step of the road: the road's scenes, then the world of a logged-in
// player on the lobby region with the HUD up, where a new display on the
// lobby adds its texts or fails naming the aliases it misses. The tutorial
// and prologue rows are read as data. Only what a screen looks up on a later
// event or in its other mode is listed here.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Classes/App/SoundManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/PrologueScene.h"
#include "Classes/Scenes/PrologueScript.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "Classes/Scenes/UserAgreementPanel.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/PanelFind.h"
#include "tests/support/ShownAliases.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::GameInScene;

using eng::test::Aliases;
using eng::test::harvestText;
using eng::test::harvestTree;
using eng::test::rootOf;
const std::string& kMissing = eng::test::kMissingText;

std::string assetsDir() { return eng::test::sourceDir() + "/assets/"; }

// Every text of the running scene read at each frame for that long. A text
// that a typewriter is still writing grows frame by frame: a node's text is
// read once it stops growing (it changes otherwise, or the node goes, or the
// time is up), so a half-typed alias is never taken for one.
void harvestFrames(eng::test::Headless& h, float seconds, const std::string& where, Aliases& out,
                   const std::function<void()>& pump = {}) {
    std::map<const eng::Node*, std::string> last;
    std::vector<const eng::Node*> stack;
    const int frames = int(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (pump) pump();
        else h.step(1);
        std::map<const eng::Node*, std::string> now;
        stack.assign(1, rootOf(h.scene()));
        while (!stack.empty()) {
            const eng::Node* n = stack.back();
            stack.pop_back();
            if (!n) continue;
            if (const std::string* shown = n->shownText()) now.emplace(n, *shown);
            for (const eng::Node* c : n->children()) stack.push_back(c);
        }
        for (const auto& [node, text] : last) {
            auto it = now.find(node);
            if (it == now.end() || it->second.rfind(text, 0) != 0) harvestText(text, where, out);
        }
        last = std::move(now);
    }
    for (const auto& [node, text] : last) harvestText(text, where, out);
}

// The road's scenes in the order a new player meets them; the title last,
// since the launch already stands there.
const SceneType kRoadScenes[] = {SceneType::Prologue, SceneType::CharacterMaking, SceneType::Lobby,
                                 SceneType::World, SceneType::Title};

// Texts a screen looks up only on a later event, or in the mode of the
// agreement panel that the shipped rules do not choose.
const std::vector<std::pair<const char*, const char*>> kLaterTexts = {
    {"title: download progress", "DOWNLOADING_DATA"},
    {"agreement: terms mode", "GAME_TERMS_OF_SERVICE"},
    {"agreement: terms mode", "GAME_TERMS_OF_SERVICE_SHORT"},
    {"agreement: terms mode", "SHOW_FULL_CONTENTS"},
    {"agreement: full terms button", "TERMS_OF_SERVICE_LINK"},
    {"agreement: confirm without the check", "GAME_TERMS_NO_AGREEMENT"},
    {"agreement: notice mode", "GAME_CREATE_NEW_CHARACTER_TITLE"},
    {"agreement: notice mode", "GAME_CREATE_NEW_CHARACTER_DESC"},
    {"nickname: refused name", "ERROR_NAME_INVALID_NAME"},
    {"lobby: quit button", "EXIT_GAME"},
    {"lobby: character slot", "TEXT_ONLINE"},
    {"world: shop outside the lobby", "WARNING_SHOP_UNAVAILABLE"},
    {"world: offline reward", "OFFLINE_REWARD_PAYING"},
    {"world: gold gain", "UPDATE_MONEY_COMMON_GOLD"},
    {"world: ruby gain", "UPDATE_MONEY_COMMON_DIA"},
    {"world: item gain", "REWARD_ACQUIRE_GROCERY"},
    {"world: item gain", "DIMENSION_STONE"},
    {"world: shared buff", "TEXT_VIP_FEVER_TITLE"},
    {"world: shared buff", "TEXT_VIP_FEVER_DESC"},
    // The quest box once a random quest is held, its dialogue, the to-do
    // popup and its settings.
    {"quest box: a completed quest", "GET_REWARD"},
    {"quest box: a tap outside the lobby", "ERRO_ONLY_USE_IN_LOBBY"},
    {"quest dialogue", "TEXT_SPECIAL_QUEST"},
    {"quest dialogue", "TEXT_RANDOM_QUEST_NPC_TITLE"},
    {"quest dialogue", "CLEAR_REWARD"},
    {"quest dialogue", "TEXT_REDIRECT"},
    {"to-do popup", "TEXT_TODAY_WORK"},
    {"to-do popup", "TEXT_NOT_NEWER_NOTIFICATION"},
    {"to-do popup", "TEXT_ALL_NOTIFY"},
    {"to-do popup", "TEXT_ALL_DELETE"},
    {"to-do popup", "TEXT_NOTIFICATION_OPTION"},
    {"to-do settings", "TEXT_SETTING_CLOSE"},
};

// Sounds played only on a later event.
const std::vector<std::pair<const char*, const char*>> kLaterSounds = {
    {"first tutorial: dialogue music", "SOUND_BGM_FIRST_TUTORIAL"},
    {"customizing: a part or colour changes", "SOUND_EFFECT_STATUS_UP"},
    {"every button", "SOUND_EFFECT_BUTTON"},
};

// What the road asks for, gathered from the launched game.
struct Road {
    Aliases texts;
    Aliases sounds;
    std::set<std::string> soundFiles;  // played or preloaded, as the sound list gave them
    std::map<std::string, size_t> perSource;
};

// One source's aliases into the road; the source keeps its own count.
void merge(Road& road, const std::string& source, const Aliases& found) {
    road.perSource[source] += found.size();
    road.texts.insert(found.begin(), found.end());
}

void harvestTalkBox(GameInScene& game, Road& road) {
    NpcDialoguePanel* box = eng::create<NpcDialoguePanel>();
    ASSERT_NE(box, nullptr);
    box->Init(game.scene());
    box->ShowPanel();
    Aliases found;
    // The random line is std::rand's; this many draws see every one of a
    // character's lines.
    constexpr int kDraws = 400;
    std::srand(1);
    int characters = 0;
    auto* nameText = eng::test::FindNode<eng::Label>(box, "name");
    auto* talkText = eng::test::FindNode<eng::Label>(box, "text");
    ASSERT_NE(nameText, nullptr);
    ASSERT_NE(talkText, nullptr);
    for (int id = 1; id < 64; ++id) {
        box->SetNpcId(id);
        const std::string where = "talk box, character " + std::to_string(id);
        const std::string name = nameText->text();
        if (name.find(kMissing) == std::string::npos) continue;  // not a character: the name stayed empty
        ++characters;
        harvestText(name, where, found);
        for (int i = 0; i < kDraws; ++i) {
            box->SetRandomText();
            harvestText(talkText->text(), where, found);
        }
        nameText->setText("");
    }
    EXPECT_GT(characters, 0) << "no character of the talk box was found";
    merge(road, "talk box", found);
    box->removeFromParent();
}

template <class Panel>
void harvestPanel(GameInScene& game, Road& road, const std::string& where) {
    Panel* panel = eng::create<Panel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(game.scene());
    panel->ShowPanel();
    game.h.step(1);
    Aliases found;
    harvestTree(panel, where, found);
    merge(road, where, found);
    panel->removeFromParent();
}

// Builds the road's screens over an empty text table and keeps every alias
// they show and every sound they play.
Road harvestRoad() {
    Road road;
    GameInScene game{SceneType::Title};
    EXPECT_TRUE(game.ready());
    if (!game.ready()) return road;
    TextManager::GetInstance()->Releaes();
    game.h.audio().clearCalls();

    for (SceneType type : kRoadScenes) {
        const std::string where = "scene " + std::to_string(int(type));
        EXPECT_TRUE(eng::test::bringToScene(game.h, type)) << where;
        // Long enough for the first tutorial's dialogue to begin.
        Aliases found;
        harvestFrames(game.h, 8.0f, where, found);
        if (auto* prologue = dynamic_cast<PrologueScene*>(game.scene()))
            for (int n = 1; n <= prologue::kTextCount; ++n) harvestText(prologue->text(n), "prologue captions", found);
        merge(road, where, found);
    }
    harvestPanel<UserAgreementPanel>(game, road, "agreement panel");
    harvestPanel<ChangeNicknamePanel>(game, road, "nickname panel");
    harvestPanel<CustomizeCharacterPanel>(game, road, "customizing panel");
    harvestTalkBox(game, road);

    for (const eng::AudioCall& c : game.h.audio().calls()) {
        if (c.file.empty()) continue;
        harvestText(c.file, "played by the road (" + c.op + ")", road.sounds);
        if (c.file.find(kMissing) == std::string::npos) road.soundFiles.insert(c.file);
    }
    return road;
}

// The world of a logged-in player on the lobby region, its scene and HUD
// built over an empty text table; addDisplay (may be empty) puts more on
// the lobby first.
void harvestWorld(Road& road, const std::function<void(eng::test::WorldFixture&)>& addDisplay = {}) {
    eng::test::WorldOptions options;
    options.beforeWorld = [](eng::test::Headless& h) {
        TextManager::GetInstance()->Releaes();
        h.audio().clearCalls();
    };
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld, options);
    ASSERT_TRUE(w.ready()) << w.error();
    if (addDisplay) addDisplay(w);
    Aliases found;
    harvestFrames(w.h(), 3.0f, "world of a logged-in player", found, [&] { w.frame(); });
    // The plate's grade name is named by the league table's row, which the
    // fixture's tables make up; the league rows' texts come with the table.
    for (auto it = found.begin(); it != found.end();)
        it = it->first.rfind("TEXT_HERO_GRADE_", 0) == 0 ? found.erase(it) : std::next(it);
    merge(road, "world of a logged-in player", found);
    for (const eng::AudioCall& c : w.h().audio().calls()) {
        if (c.file.empty()) continue;
        harvestText(c.file, "played in the world (" + c.op + ")", road.sounds);
        if (c.file.find(kMissing) == std::string::npos) road.soundFiles.insert(c.file);
    }
}

void addTables(Road& road) {
    Aliases tutorials;
    for (const TutorialScript& s : TutorialScripts()) {
        const std::string where = "tutorial " + std::to_string(int(s.type));
        for (const char* alias : s.mainTexts) tutorials.emplace(alias, where);
        for (const char* alias : s.pages) tutorials.emplace(alias, where);
    }
    merge(road, "tutorial scripts", tutorials);
    // The characters' second names, on the tutorial's name plate.
    Aliases names;
    for (int n = 1; n < 64; ++n) {
        const std::string alias = GameLogic::GetNpcNameAlias(static_cast<NpcType>(n));
        if (!alias.empty()) names.emplace(alias, "character name " + std::to_string(n));
    }
    merge(road, "character names", names);
    // The captions' text numbers name the same aliases the scene reads.
    for (const prologue::CaptionListRow& row : prologue::CaptionLists())
        for (const prologue::CaptionEntry& e : row.entries) {
            EXPECT_GE(e.text, 0) << "step " << row.step;
            EXPECT_LE(e.text, prologue::kTextCount) << "step " << row.step << " names a text the scene never reads";
        }
    Aliases later;
    for (const auto& [where, alias] : kLaterTexts) later.emplace(alias, where);
    // The to-do items' texts, in the popup and its settings: item n has key
    // number n + 1.
    for (int item = 0; item < kTodayWorkTypeCount; ++item)
        later.emplace("TEXT_TODAY_WORK_DESC_" + std::to_string(item + 1), "to-do item " + std::to_string(item));
    merge(road, "later lookups", later);

    road.sounds.emplace(prologue::kMusic, "prologue music");
    road.sounds.emplace(prologue::kPopup, "prologue skip");
    for (const char* alias : prologue::PreloadedEffects()) road.sounds.emplace(alias, "prologue preload");
    for (const prologue::StepRow& row : prologue::Steps()) {
        const std::string where = "prologue step " + std::to_string(row.step);
        if (row.stopFirst) road.sounds.emplace(row.stopFirst, where);
        if (row.effectFirst) road.sounds.emplace(row.effectFirst, where);
        for (const prologue::StepCall& call : row.calls)
            if (call.alias) road.sounds.emplace(call.alias, where);
    }
    for (const auto& [where, alias] : kLaterSounds) road.sounds.emplace(alias, where);
}

const Road& road() {
    static const Road r = [] {
        Road built = harvestRoad();
        harvestWorld(built);
        addTables(built);
        return built;
    }();
    return r;
}

// The languages the client text files carry: those some file has in every
// one of its rows. The first screens' few texts come in every language the
// player can choose (FirstStartTextsTest) and do not make the road's other
// texts owe them.
std::map<std::string, int8_t> carriedLanguages() {
    const std::map<std::string, int8_t> known = {
        {"eng", TEXT_LANGUAGE_ENGLISH},
        {"kor", TEXT_LANGUAGE_KOREAN},
        {"jpn", TEXT_LANGUAGE_JAPANESE},
        {"chn_cn", TEXT_LANGUAGE_CHINESE},
        {"chn_tw", TEXT_LANGUAGE_CHINESE_TRADITIONAL},
        {"indonesia", TEXT_LANGUAGE_INDONESIAN},
        {"malaysia", TEXT_LANGUAGE_MALAY},
        {"thailand", TEXT_LANGUAGE_THAI},
    };
    std::map<std::string, int8_t> carried;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("text_client", 0) != 0 || entry.path().extension() != ".xml") continue;
        tinyxml2::XMLDocument doc;
        EXPECT_EQ(doc.LoadFile(entry.path().c_str()), tinyxml2::XML_SUCCESS) << name;
        const tinyxml2::XMLElement* root = doc.RootElement();
        std::map<std::string, int> rowsWith;
        int rows = 0;
        for (const tinyxml2::XMLElement* row = root ? root->FirstChildElement() : nullptr; row;
             row = row->NextSiblingElement()) {
            ++rows;
            for (const tinyxml2::XMLElement* e = row->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const std::string column = e->Name();
                if (column == "alias" || column == "version") continue;
                EXPECT_NE(known.find(column), known.end()) << name << " carries the unknown column " << column;
                ++rowsWith[column];
            }
        }
        for (const auto& [column, count] : rowsWith) {
            auto it = known.find(column);
            if (it != known.end() && count == rows) carried.insert(*it);
        }
    }
    return carried;
}

bool isWave(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char head[12] = {};
    if (!f.read(head, sizeof head)) return false;
    f.seekg(0, std::ios::end);
    constexpr std::streamoff kHeaderBytes = 44;
    return std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE" && f.tellg() > kHeaderBytes;
}

}  // namespace

TEST(RoadTexts, EverySourceOfTheRoadNamesItsAliases) {
    // A source that yields nothing means the gathering above broke, and the
    // checks below would pass for nothing.
    const Road& r = road();
    for (const char* source : {"talk box", "agreement panel", "nickname panel", "customizing panel", "tutorial scripts",
                               "character names", "later lookups", "scene 1", "scene 2", "scene 3", "scene 4"}) {
        auto it = r.perSource.find(source);
        ASSERT_NE(it, r.perSource.end()) << source;
        EXPECT_GT(it->second, 0u) << source << " named no alias";
    }
    EXPECT_FALSE(r.sounds.empty());
}

namespace {

// "ALIAS (where) in COLUMN" for each alias with no text in a language the
// client text files carry.
std::vector<std::string> missingTexts(const Aliases& aliases) {
    const std::map<std::string, int8_t> languages = carriedLanguages();
    EXPECT_FALSE(languages.empty());
    return eng::test::aliasesWithoutText(aliases, languages);
}

}  // namespace

TEST(RoadTexts, EveryAliasHasATextInEveryLanguageTheFilesCarry) {
    const std::vector<std::string> missing = missingTexts(road().texts);
    EXPECT_TRUE(missing.empty()) << "aliases with no text:" << eng::test::joinedLines(missing);
}

// A display that comes onto the lobby's HUD and asks for a text no file
// carries fails the check, which names its alias in every language.
TEST(RoadTexts, ANewDisplayOnTheLobbyWithoutItsTextsIsNamedInEveryLanguage) {
    const std::string alias = "LOBBY_DISPLAY_WITH_NO_TEXT";
    Road r;
    harvestWorld(r, [&](eng::test::WorldFixture& w) {
        UiWorld* hud = w.scene() ? w.scene()->GetUiWorld() : nullptr;
        ASSERT_NE(hud, nullptr);
        eng::Label* display = eng::Label::create(TextManager::GetInstance()->GetTextData(alias), "", 20);
        ASSERT_NE(display, nullptr);
        hud->rootNode()->addChild(display, 1);
    });
    ASSERT_EQ(r.texts.count(alias), 1u) << "the display's lookup was not read";
    const std::vector<std::string> missing = missingTexts(r.texts);
    size_t named = 0;
    for (const std::string& m : missing) named += m.rfind(alias + " (world of a logged-in player) in ", 0) == 0;
    EXPECT_EQ(named, carriedLanguages().size()) << eng::test::joinedLines(missing);
}

TEST(RoadTexts, EverySoundAliasHasARowAndItsFileIsASound) {
    const Road& r = road();
    eng::test::Headless h{eng::test::gameConfig()};
    ASSERT_TRUE(GameData::GetInstance()->Load());
    std::set<std::string> files = r.soundFiles;
    for (const auto& [alias, where] : r.sounds) {
        const std::string file = SoundManager::GetInstance()->GetSoundData(alias);
        EXPECT_NE(file.rfind(kMissing, 0), 0u) << alias << " (" << where << ") has no row in the sound list";
        if (file.rfind(kMissing, 0) != 0) files.insert(file);
    }
    for (const std::string& file : files) EXPECT_TRUE(isWave(assetsDir() + file)) << file << " is no sound file";
}

// Two rows of one alias in the shipped files: the later file's text wins
// over the earlier, silently, so a panel may show another panel's words.
TEST(RoadTexts, EveryAliasIsWrittenOnceAcrossTheShippedFiles) {
    std::map<std::string, std::vector<std::string>> rowsOf;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("text_client", 0) != 0 || entry.path().extension() != ".xml") continue;
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(entry.path().c_str()), tinyxml2::XML_SUCCESS) << name;
        const tinyxml2::XMLElement* root = doc.RootElement();
        for (const tinyxml2::XMLElement* row = root ? root->FirstChildElement() : nullptr; row;
             row = row->NextSiblingElement())
            if (const tinyxml2::XMLElement* alias = row->FirstChildElement("alias"))
                rowsOf[alias->GetText() ? alias->GetText() : ""].push_back(name);
    }
    std::vector<std::string> twice;
    for (const auto& [alias, files] : rowsOf)
        if (files.size() > 1) {
            std::string line = alias + " in";
            for (const std::string& f : files) line += " " + f;
            twice.push_back(line);
        }
    EXPECT_TRUE(twice.empty()) << "aliases written more than once:" << eng::test::joinedLines(twice);
}
