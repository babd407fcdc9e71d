/*
 * Checks the table that maps sound aliases to files and the manager that plays those files and
 * keeps the sound settings, mostly by comparing what the audio engine recorded with what was asked
 * for. Each test builds a Headless on an asset folder and only then asks for the singletons, so
 * tables and settings start clear. Sound files go from the XML list into the alias table, and the
 * name looked up there is what the manager is given to play. The manager needs init() before its
 * stored switches and volumes count, and it tracks music and effects separately.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/App/SoundManager.h"
#include "framework/Base/Singleton.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::AudioEngine;
using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logLinesOf;

namespace {

using eng::test::TempDir;

// The head of a WAVE file: enough for the audio engine to take it as a sound.
const std::string kWave("RIFF\x04\0\0\0WAVEfmt ", 16);

// Only the relaunch test passes a writable folder, since its settings have to survive from one
// Headless to the next.
HeadlessConfig soundConfig(const std::string& assets, const std::string& writable = "") {
    HeadlessConfig c;
    c.assetRoot = assets;
    c.writablePath = writable;
    c.assets = eng::AssetPolicy::Strict;
    return c;
}

// Looked up on each call instead of being kept, because the instance can be destroyed, as the last
// test does.
CSoundManager& sound() { return *CSoundManager::GetInstance(); }

std::vector<std::string> filesOf(const std::vector<eng::AudioCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.file);
    return out;
}

// The two kinds of duplicate behave differently: a second dir inside one record replaces the
// first, while a second record with a known alias is dropped. A record enters the table only once
// it has been read whole, so the one with the unknown element leaves nothing behind and those
// after it are not reached. Only that case returns false; a missing file and even broken XML
// return true.
TEST(SoundList, RecordsFillTheAliasTableAndAnUnknownElementStopsTheRead) {
    struct Case {
        const char* what;
        const char* xml;  // null: no file
        bool ok;
        std::vector<std::string> table;  // PrintAllText, in alias order
        std::vector<std::string> log;    // the reader's own lines
    } cases[] = {
        {"records with every field",
         "<list><s><version>2.7</version><type>1</type><alias>SOUND_EFFECT_BUTTON</alias>"
         "<dir>sound/button.wav</dir><explain>click</explain></s>"
         "<s><version>-3.9</version><dir>sound/a.wav</dir><alias>SOUND_BGM_TITLE</alias></s>"
         "<s><version/><alias>SOUND_EFFECT_POPUP</alias><dir>sound/popup.wav</dir>"
         "<dir>sound/popup2.wav</dir></s></list>",
         true,
         {"DEBUG,SOUND_BGM_TITLE : sound/a.wav", "DEBUG,SOUND_EFFECT_BUTTON : sound/button.wav",
          "DEBUG,SOUND_EFFECT_POPUP : sound/popup2.wav"},
         {"DEBUG,version:2", "DEBUG,version:-3"}},
        {"missing alias or dir add the empty text, and a second alias keeps its first file",
         "<list><s><dir>sound/lost.wav</dir></s><s><alias>SOUND_EFFECT_DIE</alias></s>"
         "<s><alias>SOUND_EFFECT_DIE</alias><dir>sound/die.wav</dir></s></list>",
         true, {"DEBUG, : sound/lost.wav", "DEBUG,SOUND_EFFECT_DIE : "}, {}},
        {"an unknown element fails the load; the records before it stay",
         "<list><s><alias>SOUND_BGM_DUEL</alias><dir>sound/duel.wav</dir></s>"
         "<s><alias>SOUND_BGM_TOWER</alias><volume>3</volume><dir>sound/tower.wav</dir></s>"
         "<s><alias>SOUND_BGM_LOBBY</alias><dir>sound/lobby.wav</dir></s></list>",
         false, {"DEBUG,SOUND_BGM_DUEL : sound/duel.wav"},
         {"ERROR,invalid field type of sound list data, elementName:volume"}},
        {"no file", nullptr, true, {}, {}},
        {"a root without records", "<list/>", true, {}, {}},
        {"not XML", "<list><s>", true, {}, {"ERROR,failed to parse sound list, error:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir assets;
        if (c.xml) assets.write("sound_list.xml", c.xml);
        // A new Headless for each case empties the alias table; without it the "no file" case
        // would still list the records of the case before.
        Headless h{soundConfig(assets.path)};
        EXPECT_EQ(GameData::GetInstance()->loadSoundList(), c.ok);
        // The table is read back through the log: PrintAllText writes one line per alias, and
        // those lines are compared in order.
        SoundManager::GetInstance()->PrintAllText();
        EXPECT_EQ(logLinesOf("SoundManager.cpp", "PrintAllText"), c.table);
        // The version is cut toward zero, not rounded down: 2.7 is logged as 2 and -3.9 as -3. The
        // empty version element logs no line at all.
        std::vector<std::string> log = logLinesOf("GameDataSoundList.cpp", "loadSoundList");
        // An expected line that ends in a colon is only the start of the real one.
        if (!c.log.empty() && c.log[0].back() == ':') {
            // The parser's own wording follows the colon.
            ASSERT_EQ(log.size(), 1u);
            // rfind with position 0 can match only at the very start, which makes it a "starts
            // with" test.
            EXPECT_EQ(log[0].rfind(c.log[0], 0), 0u) << log[0];
        } else {
            EXPECT_EQ(log, c.log);
        }
    }
}

// Runs on the real asset folder, so renaming or removing one of these four sounds without changing
// the list fails here. An alias that is missing from the list fails too, because the "Invalid : "
// text it yields is then played as a file name.
TEST(SoundList, TheShippedListNamesFilesThatPlay) {
    Headless h{soundConfig("assets/")};
    eng::test::startBareScene(h);
    ASSERT_TRUE(GameData::GetInstance()->loadSoundList());
    for (const char* alias : {"SOUND_EFFECT_BUTTON", "SOUND_EFFECT_POPUP"}) {
        std::string file = SoundManager::GetInstance()->GetSoundData(alias);
        EXPECT_GT(sound().playEffect(file, false, 1.0f), 0) << alias << " -> " << file;
    }
    for (const char* alias : {"SOUND_BGM_TITLE", "SOUND_BGM_LOBBY"}) {
        std::string file = SoundManager::GetInstance()->GetSoundData(alias);
        EXPECT_GT(sound().playBgm(file, true, true, 1.0f), 0) << alias << " -> " << file;
    }
}

TEST(SoundTable, LookupsAndPreloadsGoByAliasAndEachFileLoadsOnce) {
    TempDir assets;
    Headless h{soundConfig(assets.path)};
    SoundManager& table = *SoundManager::GetInstance();
    table.Add({"SOUND_EFFECT_POPUP", "popup.wav"});
    table.Add({"SOUND_BGM_LOBBY", "lobby.wav"});
    table.Add({"SOUND_EFFECT_BUTTON", "button.wav"});
    // The first file added for an alias wins, so other.wav turns up neither in the lookup nor in
    // the preloads below.
    table.Add({"SOUND_EFFECT_BUTTON", "other.wav"});
    EXPECT_EQ(table.GetSoundData("SOUND_EFFECT_BUTTON"), "button.wav");
    // A miss returns a text, not an empty string, so a caller cannot detect it by testing for
    // empty. The alias must match in case as well.
    EXPECT_EQ(table.GetSoundData("SOUND_EFFECT_NONE"), "Invalid : SOUND_EFFECT_NONE");
    EXPECT_EQ(table.GetSoundData("sound_effect_button"), "Invalid : sound_effect_button");

    table.LoadSound("SOUND_EFFECT_POPUP");
    table.LoadSound("SOUND_EFFECT_POPUP");
    // An unknown alias is skipped: no preload is recorded for it, not even for the "Invalid : "
    // text.
    table.LoadSound("SOUND_EFFECT_NONE");
    table.LoadSoundAll();
    // popup.wav comes first from the single LoadSound call. LoadSoundAll then goes through
    // SOUND_BGM_LOBBY, SOUND_EFFECT_BUTTON and SOUND_EFFECT_POPUP, and passes over the last as
    // already loaded.
    EXPECT_EQ(filesOf(h.audio().callsOf("preload")),
              (std::vector<std::string>{"popup.wav", "lobby.wav", "button.wav"}))
        << "once per file; the rest in alias order";
    table.UnloadSoundAll();
    // Unloading follows the alias order and not the order of loading, so popup.wav is last here
    // although it was loaded first.
    EXPECT_EQ(filesOf(h.audio().callsOf("uncache")),
              (std::vector<std::string>{"lobby.wav", "button.wav", "popup.wav"}));
    table.LoadSound("SOUND_EFFECT_POPUP");
    // The record keeps growing over the test: three preloads from before plus this one.
    EXPECT_EQ(h.audio().callsOf("preload").size(), 4u) << "an uncached file preloads again";
}

TEST(SoundSettings, AFirstRunWritesTheDefaultsAndARelaunchReadsWhatWasSet) {
    TempDir assets, writable;
    assets.write("bgm.wav", kWave);
    assets.write("hit.wav", kWave);
    const char* keys[] = {"SOUND_DATA_SOUND", "SOUND_DATA_EFFECT", "SOUND_DATA_SOUND_VOLUME",
                          "SOUND_DATA_EFFECT_VOLUME"};
    {
        // The inner scope ends this Headless before the second one opens the same writable folder,
        // as a real relaunch would.
        Headless h{soundConfig(assets.path, writable.path)};
        eng::KeyValueStore& kv = h.kv();
        // With none of the keys present, the values read after init() can only be the defaults it
        // wrote. The getters below are given the opposite default, so a key that is still missing
        // would show.
        for (const char* k : keys) ASSERT_FALSE(kv.has(k)) << k;
        ASSERT_TRUE(sound().init());
        EXPECT_TRUE(kv.getBool("SOUND_DATA_SOUND", false));
        EXPECT_TRUE(kv.getBool("SOUND_DATA_EFFECT", false));
        EXPECT_EQ(kv.getFloat("SOUND_DATA_SOUND_VOLUME", 0), 1.0f);
        EXPECT_EQ(kv.getFloat("SOUND_DATA_EFFECT_VOLUME", 0), 1.0f);
        eng::KeyValueStore::Type t;
        ASSERT_TRUE(kv.typeOf("SOUND_DATA_SOUND", t));
        EXPECT_EQ(t, eng::KeyValueStore::Type::Bool);
        ASSERT_TRUE(kv.typeOf("SOUND_DATA_EFFECT_VOLUME", t));
        EXPECT_EQ(t, eng::KeyValueStore::Type::Float);
        // The last flush holds one key; had init() written its four settings in one batch, all
        // four would be listed.
        EXPECT_EQ(kv.lastFlushKeys(), std::vector<std::string>{"SOUND_DATA_EFFECT_VOLUME"})
            << "each write is flushed at once";

        sound().setBgmOn(false);
        // Volumes are held between 0 and 1: 1.5 reads back as 1, and the -0.2 given to the music
        // below is stored as 0.
        sound().setEffectVolume(1.5f);
        EXPECT_EQ(kv.getFloat("SOUND_DATA_EFFECT_VOLUME", 0), 1.0f);
        sound().setEffectVolume(0.25f);
        sound().setBgmVolume(-0.2f, true);
        EXPECT_EQ(kv.getFloat("SOUND_DATA_SOUND_VOLUME", 1), 0.0f);
        // The live volume becomes 0.7 while the store keeps 0, which is why the relaunch below
        // reads 0.
        sound().setBgmVolume(0.7f, false);
        EXPECT_FLOAT_EQ(sound().getBgmVolume(), 0.7f);
        EXPECT_EQ(kv.getFloat("SOUND_DATA_SOUND_VOLUME", 1), 0.0f) << "without the store flag nothing is written";
    }
    Headless h{soundConfig(assets.path, writable.path)};
    eng::test::startBareScene(h);
    CSoundManager& s = sound();
    // The stored music switch is already false at this point, but the manager does not look at the
    // store before init().
    EXPECT_TRUE(s.isBgmOn()) << "until init runs both switches are on";
    ASSERT_TRUE(s.init());
    EXPECT_FALSE(s.isBgmOn());
    EXPECT_TRUE(s.isEffectOn());
    EXPECT_EQ(s.getBgmVolume(), 0.0f);
    EXPECT_EQ(s.getEffectVolume(), 0.25f);
    EXPECT_EQ(s.playBgm("bgm.wav", true, true, 1.0f), CSoundManager::INVALID_AUDIO_ID);
    int id = s.playEffect("hit.wav", false, 0.8f);
    ASSERT_GT(id, 0);
    auto plays = h.audio().callsOf("play");
    ASSERT_EQ(plays.size(), 1u) << "music is off: only the effect played";
    // 0.8 from the call times the stored 0.25 gives 0.2.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.2f) << "the call's volume times the effect volume";
}

TEST(SoundSettings, AStoredVolumeThatIsNotANumberFallsBackToFull) {
    TempDir assets;
    Headless h{soundConfig(assets.path)};
    // NaN compares false with both ends of a range, so a plain clamp can let it through. It has to
    // be in the store before init(), which replaces it both in memory and in the store.
    h.kv().setFloat("SOUND_DATA_EFFECT_VOLUME", std::nanf(""));
    ASSERT_TRUE(sound().init());
    EXPECT_EQ(sound().getEffectVolume(), 1.0f);
    EXPECT_EQ(h.kv().getFloat("SOUND_DATA_EFFECT_VOLUME", 0), 1.0f);
    EXPECT_EQ(logLinesOf("CSoundManager.cpp", "storedVolume"),
              std::vector<std::string>{"ERROR,invalid stored volume, key:SOUND_DATA_EFFECT_VOLUME"});
}

// The Headless sits behind a pointer because the sound files must be written before it is built.
// As it is declared after the folder, it is also destroyed before the folder goes.
struct SoundPlaying : ::testing::Test {
    TempDir assets;
    std::unique_ptr<Headless> h;
    std::vector<std::pair<int, std::string>> finished;

    void SetUp() override {
        for (const char* f : {"title.wav", "lobby.wav", "hit.wav", "coin.wav"}) assets.write(f, kWave);
        h = std::make_unique<Headless>(soundConfig(assets.path));
        eng::test::startBareScene(*h);
        ASSERT_TRUE(sound().init());
    }
    // The callbacks of one test all add to the same list, so its size also tells how often any of
    // them ran.
    CSoundManager::FinishCallback record() {
        return [this](int32_t id, const std::string& file) { finished.emplace_back(id, file); };
    }
    AudioEngine& audio() { return h->audio(); }
    // Reduces the engine's record to operation and id, in call order, so that a comparison also
    // catches calls nobody expected. Calls without a valid id show -1.
    std::vector<std::pair<std::string, int>> calls() {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& c : audio().calls()) out.emplace_back(c.op, c.id);
        return out;
    }
};

TEST_F(SoundPlaying, ALoopStaysUntilStoppedAndAOneShotLeavesWhenItEnds) {
    // The test files are bare headers without samples, so their length has to be declared for an
    // end to be reached.
    audio().declareDuration("title.wav", 1.0f);
    audio().declareDuration("hit.wav", 1.0f);
    int loop = sound().playBgm("title.wav", true, true, 1.0f, record());
    int once = sound().playEffect("hit.wav", false, 1.0f, record());
    int stopped = sound().playEffect("hit.wav", false, 1.0f, record());
    ASSERT_GT(loop, 0);
    ASSERT_GT(once, 0);
    ASSERT_NE(once, stopped) << "an effect can play many times at once";
    sound().stopEffect(stopped);
    // 2.5 seconds cover the one-shot's end at 1 second and two full turns of the loop, which must
    // not report a finish.
    h->advance(2.5f);
    EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{{once, "hit.wav"}}))
        << "the one-shot's callback ran once; the stopped one's never";
    EXPECT_TRUE(sound().isBgmPlaying("title.wav"));
    audio().clearCalls();
    // If the ended effect were still tracked, this would record a second pause.
    sound().pauseAllEffects();
    sound().pauseAllBgm();
    EXPECT_EQ(calls(), (std::vector<std::pair<std::string, int>>{{"pause", loop}}))
        << "the ended effect has left the tables; the loop is still there";
    sound().resumeAllBgm();
    EXPECT_EQ(sound().playBgm("title.wav", true, true, 1.0f), loop) << "still tracked: not played again";
    sound().stopBgm("title.wav");
    EXPECT_FALSE(sound().isBgmPlaying("title.wav"));
    EXPECT_FALSE(sound().isAnyBgmPlaying());
    int again = sound().playBgm("title.wav", true, true, 1.0f);
    // Ids are not reused here: after a stop the same file gets a new, higher id.
    EXPECT_GT(again, loop);
    EXPECT_EQ(finished.size(), 1u) << "stopping never calls the finish callback";
}

TEST_F(SoundPlaying, AFileAlreadyPlayingIsNotPlayedAgainAndNamesMatchWithoutCase) {
    // The third argument decides whether other music is stopped; passing false lets title and
    // lobby play together.
    int title = sound().playBgm("title.wav", true, false, 1.0f);
    int lobby = sound().playBgm("lobby.wav", true, false, 1.0f);
    ASSERT_GT(title, 0);
    ASSERT_GT(lobby, 0);
    audio().clearCalls();
    EXPECT_EQ(sound().playBgm("TITLE.WAV", false, true, 0.3f), title);
    EXPECT_EQ(calls(), (std::vector<std::pair<std::string, int>>{{"stop", lobby}}))
        << "the others stop, the playing one goes on and nothing new starts";
    EXPECT_TRUE(sound().isBgmPlaying("Title.wav"));

    // A paused file does not count as playing but is still tracked, so resuming by name finds it
    // again.
    sound().pauseBgm("tItLe.WaV");
    EXPECT_EQ(audio().state(title), AudioEngine::PAUSED);
    EXPECT_FALSE(sound().isBgmPlaying("title.wav"));
    EXPECT_FALSE(sound().isAnyBgmPlaying());
    sound().resumeBgm("TITLE.wav");
    EXPECT_TRUE(sound().isAnyBgmPlaying());

    // Sparing a file that does not play stops them all.
    sound().playBgm("lobby.wav", true, false, 1.0f);
    sound().stopAllBgms("coin.wav");
    EXPECT_TRUE(audio().activeIds().empty());

    audio().clearCalls();
    EXPECT_EQ(sound().playBgm("", true, true, 1.0f), CSoundManager::INVALID_AUDIO_ID);
    EXPECT_EQ(sound().playEffect("", false, 1.0f), CSoundManager::INVALID_AUDIO_ID);
    EXPECT_EQ(sound().playEffect("missing.wav", false, 1.0f), CSoundManager::INVALID_AUDIO_ID);
    sound().stopEffect("missing.wav");
    // The empty names are turned away before they reach the engine. The missing file does reach it
    // and fails there with -1, and the stop that follows has nothing to act on.
    EXPECT_EQ(calls(), (std::vector<std::pair<std::string, int>>{{"play", -1}}))
        << "an unplayable file leaves no trace to stop";
}

TEST_F(SoundPlaying, SwitchingOffStopsAndRefusesAndVolumesReachWhatPlays) {
    int bgm = sound().playBgm("title.wav", true, true, 0.5f);
    int hit = sound().playEffect("hit.wav", true, 1.0f);
    int coin = sound().playEffect("coin.wav", true, 0.5f);
    EXPECT_FLOAT_EQ(audio().volume(bgm), 0.5f);
    // If the 0.5 given to playBgm were kept as a factor, the result would be 0.5 * 0.4 = 0.2. The
    // new volume replaces it instead, and likewise coin.wav ends at 0.3 and not 0.15.
    sound().setBgmVolume(0.4f, false);
    sound().setEffectVolume(0.3f);
    EXPECT_FLOAT_EQ(audio().volume(bgm), 0.4f) << "the call's own volume is not kept";
    EXPECT_FLOAT_EQ(audio().volume(hit), 0.3f);
    EXPECT_FLOAT_EQ(audio().volume(coin), 0.3f);

    sound().setEffectOn(false);
    // ERROR is the state the engine reports for an id it no longer plays.
    EXPECT_EQ(audio().state(hit), AudioEngine::ERROR);
    EXPECT_EQ(audio().state(coin), AudioEngine::ERROR);
    EXPECT_EQ(audio().state(bgm), AudioEngine::PLAYING);
    audio().clearCalls();
    EXPECT_EQ(sound().playEffect("hit.wav", false, 1.0f), CSoundManager::INVALID_AUDIO_ID);
    EXPECT_TRUE(audio().callsOf("play").empty()) << "effects are off: nothing is played";
    sound().setBgmOn(false);
    EXPECT_TRUE(audio().activeIds().empty());
    sound().setBgmOn(true);
    EXPECT_TRUE(audio().activeIds().empty()) << "switching on starts nothing";
    EXPECT_GT(sound().playBgm("title.wav", true, true, 1.0f), 0);
}

TEST_F(SoundPlaying, UncachingStopsTheFileAndTheManagerLeavesNothingPlaying) {
    // hit.wav is listed twice but preloaded once.
    sound().preloadAudioFiles({"hit.wav", "coin.wav", "hit.wav"});
    EXPECT_EQ(filesOf(audio().callsOf("preload")), (std::vector<std::string>{"hit.wav", "coin.wav"}));
    // The same file plays once as music and once as an effect, under names that differ in case.
    // Uncaching it has to stop both.
    int bgmHit = sound().playBgm("hit.wav", true, false, 1.0f);
    int effectHit = sound().playEffect("HIT.wav", true, 1.0f);
    int coin = sound().playEffect("coin.wav", true, 1.0f);
    sound().uncacheAudioFile("hit.wav");
    EXPECT_EQ(audio().state(bgmHit), AudioEngine::ERROR);
    EXPECT_EQ(audio().state(effectHit), AudioEngine::ERROR);
    EXPECT_EQ(audio().state(coin), AudioEngine::PLAYING);
    EXPECT_FALSE(audio().isCached("hit.wav"));
    EXPECT_TRUE(audio().isCached("coin.wav"));
    // The manager skips files in its own preloaded set, so the file gets back into the engine's
    // cache only if uncaching also removed it from that set.
    sound().preloadAudioFile("hit.wav");
    EXPECT_TRUE(audio().isCached("hit.wav")) << "dropped from the preloaded set too";

    int title = sound().playBgm("title.wav", true, true, 1.0f);
    audio().clearCalls();
    CSoundManager::Destroy();
    // Music stops first, then effects, and the cache is emptied last, when nothing plays from it
    // any more. The earlier hits are absent because uncaching already stopped them.
    EXPECT_EQ(calls(), (std::vector<std::pair<std::string, int>>{{"stop", title}, {"stop", coin}, {"uncacheAll", -1}}));
}

}  // namespace
