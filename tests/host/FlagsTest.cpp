// The host's flags, through the built corehost as a user runs it: the exit
// code and the message, and that a refused run starts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "tests/host/HostRun.h"
#include "tests/support/Fixtures.h"

namespace {

using eng::test::TempDir;
using hosttest::HostRun;
using hosttest::readFile;
using hosttest::runHost;

const int kUsage = 2;
const int kTimedOut = 3;
const int kWallTimeout = 5;

TEST(HostFlags, BadFlagsStopTheRunWithTheirMessage) {
    TempDir dir;
    dir.write("a-file", "keep me");
    const std::string file = dir.path + "a-file";
    const std::string missingLogDir = dir.path + "no-such-folder/run.log";
    // A phone folder whose store folder is a file.
    const std::string blocked = dir.path + "blocked-phone/";
    std::filesystem::create_directories(blocked);
    dir.write("blocked-phone/kv", "not a folder");
    // A folder of other files than the game's.
    const std::string noAssets = dir.path + "not-assets";
    std::filesystem::create_directories(noAssets);
    dir.write("not-assets/readme.txt", "no texts here");
    const std::string neverMade = dir.path + "never-made";
    struct Case {
        std::vector<std::string> args;
        int rc;
        std::string message;
    } cases[] = {
        {{"--frame-size", "0x600"}, kUsage, "--frame-size wants WxH: 0x600"},
        {{"--frame-size", "800"}, kUsage, "--frame-size wants WxH: 800"},
        {{"--frame-size", "800x"}, kUsage, "--frame-size wants WxH: 800x"},
        {{"--frame-size", "x600"}, kUsage, "--frame-size wants WxH: x600"},
        {{"--frame-size", "800x600x2"}, kUsage, "--frame-size wants WxH: 800x600x2"},
        {{"--frame-size", "1e300x600"}, kUsage, "--frame-size wants WxH: 1e300x600"},
        {{"--frame-size", "800x-1"}, kUsage, "--frame-size wants WxH: 800x-1"},
        {{"--epoch", "-1"}, kUsage, "--epoch must be 0..1e12 seconds"},
        {{"--epoch", "1e16"}, kUsage, "--epoch must be 0..1e12 seconds"},
        {{"--epoch", "1e300"}, kUsage, "--epoch must be 0..1e12 seconds"},
        {{"--seed", "-3"}, kUsage, "--seed must be 0..4294967295"},
        {{"--seed", "1e300"}, kUsage, "--seed must be 0..4294967295"},
        {{"--frames", "1e300"}, kUsage, "--frames must be 0..1e15"},
        {{"--new-player", "8"}, kUsage, "--new-player must be a language 0..7"},
        {{"--new-player", "-1"}, kUsage, "--new-player must be a language 0..7"},
        {{"--new-player", "1.5"}, kUsage, "--new-player must be a language 0..7"},
        {{"--new-player", "ko"}, kUsage, "--new-player: not a number: ko"},
        {{"--returning-player", "0.5"}, kUsage, "--returning-player must be a language 0..7"},
        {{"--new-player", "0", "--returning-player", "0"}, kUsage,
         "--new-player and --returning-player are two different phones"},
        {{"--log", missingLogDir}, kUsage,
         "--log cannot be opened: " + missingLogDir + " (No such file or directory)"},
        {{"--log", dir.path}, kUsage, "--log cannot be opened: " + dir.path + " (Is a directory)"},
        {{"--log", ""}, kUsage, "--log needs a file name"},
        {{"--log-level", "verbose"}, kUsage, "--log-level must be debug, error or crash: verbose"},
        {{"--log-level", "DEBUG"}, kUsage, "--log-level must be debug, error or crash: DEBUG"},
        {{"--writable", file}, kUsage, "--writable is not a folder: " + file},
        {{"--writable", file + "/sub"}, kUsage, "--writable cannot be created: " + file + "/sub (Not a directory)"},
        {{"--writable", ""}, kUsage, "--writable needs a folder"},
        {{"--assets", dir.path + "no-such-folder"}, kUsage, "--assets is not a folder: " + dir.path + "no-such-folder"},
        {{"--assets", file}, kUsage, "--assets is not a folder: " + file},
        // Said before anything else is made or opened.
        {{"--assets", noAssets, "--writable", neverMade, "--log", neverMade + ".log"}, kUsage,
         "--assets holds no game assets: " + noAssets + " (no text_client.xml)"},
        {{"--writable", blocked}, kUsage, "--writable cannot keep stored values: " + blocked + "kv (not a folder)"},
        {{"--script", dir.path}, kUsage, "--script cannot be read: " + dir.path + " (Is a directory)"},
        {{"--script", dir.path + "none.script"}, kUsage,
         "--script cannot be read: " + dir.path + "none.script (No such file or directory)"},
        {{"--screenshot", ""}, kUsage, "--screenshot needs a file name"},
        {{"--screenshot", dir.path + "no-such-folder/x.png"}, kUsage,
         "--screenshot cannot be written: " + dir.path + "no-such-folder/x.png (no such folder)"},
        {{"--screenshot", dir.path}, kUsage, "--screenshot cannot be written: " + dir.path + " (Is a directory)"},
        {{"--screenshot", "/dev/full"}, kUsage, "--screenshot cannot be written: /dev/full (not a regular file)"},
        // A folder that refuses new files even to root is found out before the run.
        {{"--screenshot", "/sys/shot.png"}, kUsage, "--screenshot cannot be written: /sys/shot.png (Permission denied)"},
        {{"--frames", "1.5"}, kUsage, "--frames must be a whole number: 1.5"},
        {{"--script", dir.path + "a.script", "--script", dir.path + "b.script"}, kUsage, "--script given twice"},
        {{"--log", file, "--log", file}, kUsage, "--log given twice"},
        {{"--seed", "1", "--seed", "2"}, kUsage, "--seed given twice"},
        // A log that takes no line loses the run's whole record.
        {{"--log", "/dev/full"}, kUsage, "corehost: the log cannot be written: /dev/full (No space left on device)"},
        // A span of time too long to count in frames runs until the wall time-out.
        {{"--seconds", "1e300", "--wall-timeout", "0"}, kWallTimeout, "corehost: wall time-out"},
        {{"--until-scene", "title", "--timeout", "1e300", "--wall-timeout", "0"}, kWallTimeout,
         "corehost: wall time-out"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += " '" + a + "'";
        SCOPED_TRACE(shown);
        // A flag let through by mistake then ends the run after one frame.
        std::vector<std::string> args = c.args;
        if (c.rc == kUsage) args.insert(args.end(), {"--frames", "1"});
        HostRun r = runHost(args, dir);
        EXPECT_EQ(r.rc, c.rc) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        if (c.rc == kUsage) {
            EXPECT_EQ(r.out.find(",DEBUG,"), std::string::npos) << "the game must not start: " << r.out;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(missingLogDir));
    EXPECT_FALSE(std::filesystem::exists(neverMade));
    EXPECT_FALSE(std::filesystem::exists(neverMade + ".log"));
    EXPECT_EQ(readFile(file), "keep me");
}

TEST(HostFlags, GoodPathsSizeAndEpochReachTheRun) {
    TempDir dir;
    const std::string writable = dir.path + "made/on/demand";
    const std::string log = dir.path + "run.log";
    HostRun r = runHost({"--frame-size", "800x600", "--epoch", "86400", "--seed", "7", "--writable", writable, "--log", log,
                     "--frames", "1"},
                    dir);
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_TRUE(std::filesystem::is_directory(writable)) << "the writable folder is made when missing";
    EXPECT_FALSE(std::filesystem::is_empty(writable)) << "the settings are kept there";
    std::string logged = readFile(log);
    EXPECT_NE(logged.find("1970-01-02 00:00:00,"), std::string::npos) << logged;
    EXPECT_NE(logged.find(",DEBUG,deviceScale:0.75 800.00 600.00 "), std::string::npos) << logged;
    EXPECT_EQ(r.out.find(",DEBUG,"), std::string::npos) << "the log goes to the file only: " << r.out;
}

// The log level keeps the lines below it out of the log and the rest in.
TEST(HostFlags, TheLogLevelChoosesTheLinesWritten) {
    TempDir dir;
    const std::string log = dir.path + "run.log";
    // The title's connection chain fails on a closed port: an ERROR line.
    HostRun r = runHost({"--log-level", "error", "--log", log, "--inquiry-port", "1", "--seconds", "6", "--assets",
                         eng::test::sourceDir() + "/assets", "--writable", dir.path + "phone"},
                        dir);
    ASSERT_EQ(r.rc, 0) << r.out;
    std::string logged = readFile(log);
    EXPECT_EQ(logged.find(",DEBUG,"), std::string::npos) << logged;
    EXPECT_NE(logged.find(",ERROR,"), std::string::npos) << logged;
    HostRun all = runHost({"--log-level", "debug", "--log", log, "--frames", "1"}, dir);
    ASSERT_EQ(all.rc, 0) << all.out;
    EXPECT_NE(readFile(log).find(",DEBUG,"), std::string::npos);
}

// The engine's lines and the platform part's calls follow the level too:
// below debug only the engine's errors stay, at crash none of them.
TEST(HostFlags, TheLogLevelQuietsTheEngineAndThePlatformLines) {
    TempDir dir;
    const std::string log = dir.path + "run.log";
    // Without the assets every picture is substituted (an engine line each);
    // the launch calls the platform part; a stray file among the stored
    // values is an engine error.
    std::filesystem::create_directories(dir.path + "phone/kv");
    dir.write("phone/kv/%%%", "x");
    const struct {
        const char* level;
        bool debugLines, engineNotes, platformCalls, engineErrors;
    } cases[] = {
        {"debug", true, true, true, true},
        {"error", false, false, false, true},
        {"crash", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HostRun r = runHost({"--log-level", c.level, "--log", log, "--seconds", "4", "--writable", dir.path + "phone"},
                            dir);
        ASSERT_EQ(r.rc, 0) << r.out;
        const std::string logged = "\n" + readFile(log);
        EXPECT_EQ(logged.find(",DEBUG,") != std::string::npos, c.debugLines);
        EXPECT_EQ(logged.find("\nengine: asset missing, substituted: ") != std::string::npos, c.engineNotes) << logged;
        EXPECT_EQ(logged.find("\nplatform: ") != std::string::npos, c.platformCalls) << logged;
        EXPECT_EQ(logged.find("\nengine: ERROR KeyValueStore: ignored ") != std::string::npos, c.engineErrors)
            << logged;
    }
}

// A new player's phone is empty: a folder that keeps a phone's stored values
// already would take the run down another road, so it starts nothing.
TEST(HostFlags, ANewPlayerStartsOnlyOnAnEmptyPhone) {
    TempDir dir;
    const std::string phone = dir.path + "phone";
    HostRun fresh = runHost({"--new-player", "1", "--writable", phone, "--frames", "2", "--log", dir.path + "run.log"}, dir);
    ASSERT_EQ(fresh.rc, 0) << fresh.out;
    HostRun again = runHost({"--new-player", "1", "--writable", phone, "--frames", "2"}, dir);
    EXPECT_EQ(again.rc, kUsage) << again.out;
    EXPECT_NE(again.out.find("corehost: --new-player: the phone in " + phone + " keeps stored values already"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(again.out.find(",DEBUG,"), std::string::npos) << "the game must not start: " << again.out;
}

// The picture of the screen, at exit and from a script, at the design size
// whatever the device frame.
TEST(HostFlags, ScreenshotsAreWrittenAtTheDesignSize) {
    TempDir dir;
    const std::string atExit = dir.path + "exit.png", fromScript = dir.path + "script.png";
    dir.write("shots.script", "wait 0.1\nscreenshot " + fromScript + "\nwait 0.1\n");
    HostRun r = runHost({"--frame-size", "1280x800", "--script", dir.path + "shots.script", "--screenshot", atExit,
                         "--log", dir.path + "run.log"},
                        dir);
    ASSERT_EQ(r.rc, 0) << r.out;
    for (const std::string& path : {fromScript, atExit}) {
        std::string bytes = readFile(path);
        eng::Image img;
        ASSERT_TRUE(eng::Image::readHeader(bytes.data(), bytes.size(), img)) << path;
        EXPECT_EQ(img.width(), 1280u) << path;
        EXPECT_EQ(img.height(), 720u) << path;
    }
    EXPECT_NE(r.out.find("--- screenshot (frame 6) " + fromScript + " 1280x720 ---"), std::string::npos) << r.out;
    // The run ended well, so the picture at exit waits for the logo's 1.5 s
    // fade to end (90 frames), not the 12 frames the script took.
    EXPECT_NE(r.out.find("--- screenshot (frame 91) " + atExit + " 1280x720 ---"), std::string::npos) << r.out;

    struct Case {
        std::string line, message;
    } bad[] = {
        {"screenshot", "usage: screenshot <file.png>"},
        {"screenshot " + dir.path + "gone/x.png",
         "corehost: screenshot not written: " + dir.path + "gone/x.png (No such file or directory)"},
    };
    for (const Case& c : bad) {
        dir.write("bad.script", c.line + "\n");
        HostRun b = runHost({"--script", dir.path + "bad.script", "--log", dir.path + "run.log"}, dir);
        EXPECT_EQ(b.rc, kUsage) << c.line << ": " << b.out;
        EXPECT_NE(b.out.find(c.message), std::string::npos) << b.out;
    }
}

// Each command of a road's script: a wrong line says its usage (exit 2), and
// what it waited for and never saw ends the run with exit 3 and says what.
TEST(HostFlags, RoadCommandsSayTheirUsageAndWhatTheyMissed) {
    TempDir dir;
    struct Case {
        std::string line;
        int rc;
        std::string message;
    } cases[] = {
        {"tutorial", kUsage, "usage: tutorial <type> [timeout]"},
        {"tutorial one", kUsage, "usage: tutorial <type> [timeout]"},
        {"tutorial 0", kUsage, "usage: tutorial <type> [timeout]"},
        {"tutorial 1 -2", kUsage, "usage: tutorial <type> [timeout]"},
        {"tutorial 1 2 3", kUsage, "usage: tutorial <type> [timeout]"},
        {"tutorial 1 0.2", kTimedOut, "corehost: tutorial 1 did not start"},
        {"wait node", kUsage, "usage: wait node <Type>[#tag] [timeout]"},
        {"wait node Sprite#x", kUsage, "usage: wait node <Type>[#tag] [timeout]"},
        {"wait node TextField nan", kUsage, "usage: wait node <Type>[#tag] [timeout]"},
        {"wait node TextField 0.2", kTimedOut, "corehost: no shown TextField"},
        {"wait image", kUsage, "usage: wait image \"<picture>\" [timeout]"},
        {"wait image \"\" 1", kUsage, "usage: wait image \"<picture>\" [timeout]"},
        {"wait image \"nowhere.png\" 0.2", kTimedOut, "corehost: image not shown: \"nowhere.png\""},
        {"tap image", kUsage, "usage: tap image \"<picture>\""},
        {"tap image \"nowhere.png\"", kTimedOut, "corehost: tap image: not shown on the screen: \"nowhere.png\""},
        {"tap node Button#", kUsage, "corehost: tap node: bad tag in Button#"},
        {"wait scene", kUsage, "usage: wait scene <n|name> [timeout]"},
        {"wait scene nowhere", kUsage, "usage: wait scene <n|name> [timeout]"},
        {"wait scene title -1", kUsage, "usage: wait scene <n|name> [timeout]"},
        {"wait text", kUsage, "usage: wait text \"<text>\" [timeout]"},
        {"wait text \"a\" soon", kUsage, "usage: wait text \"<text>\" [timeout]"},
        {"expect text", kUsage, "usage: expect text \"<text>\""},
        {"dump now", kUsage, "usage: dump"},
        {"background", kUsage, "usage: background <wall seconds>"},
        {"background -1", kUsage, "usage: background <wall seconds>"},
        // Lines saved with CR LF endings are the same lines.
        {"wait 0.1\r\nwait image \"Logo.png\" 1\r", 0, ""},
        // What the logo scene shows: its picture.
        {"wait image \"Logo.png\" 1\ntap image \"Logo.png\"\nwait node Sprite 1", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        dir.write("road.script", c.line + "\n");
        HostRun r = runHost({"--script", dir.path + "road.script", "--log", dir.path + "run.log"}, dir);
        EXPECT_EQ(r.rc, c.rc) << r.out;
        if (!c.message.empty()) {
            EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out.find("corehost: "), std::string::npos) << r.out;
        }
    }
}

// The shipped fixture assets lack some of what the first frames ask for: a
// lenient run substitutes it and succeeds, a strict one names it and fails.
TEST(HostFlags, AStrictRunEndsWithExitFourOnAMissingAsset) {
    TempDir dir;
    HostRun lenient = runHost({"--frames", "30", "--log", dir.path + "run.log"}, dir);
    EXPECT_EQ(lenient.rc, 0) << lenient.out;
    EXPECT_NE(lenient.out.find("--- assets substituted ("), std::string::npos) << lenient.out;
    EXPECT_EQ(lenient.out.find("--- assets missing ("), std::string::npos) << lenient.out;
    HostRun strict = runHost({"--assets-strict", "--frames", "30", "--log", dir.path + "run.log"}, dir);
    EXPECT_EQ(strict.rc, 4) << strict.out;
    EXPECT_NE(strict.out.find("--- assets missing ("), std::string::npos) << strict.out;
    EXPECT_NE(strict.out.find("  frame transparent_10x10.png"), std::string::npos) << strict.out;
}

// The help says what a script writer needs without the README: the
// language and scene numbers, every command, how points are counted and
// how many steps a script may name.
TEST(HostFlags, TheHelpListsLanguagesScenesCommandsAndTheStepLimit) {
    TempDir dir;
    HostRun r = runHost({"--help"}, dir);
    EXPECT_EQ(r.rc, 0) << r.out;
    for (const char* part :
         {"0 English", "1 Korean", "2 Japanese", "3 Chinese (simplified)", "4 Chinese (traditional)", "5 Indonesian",
          "6 Malay", "7 Thai", "0 logo (LogoScene)", "1 title (TitleScene)", "2 lobby (LobbyScene)",
          "3 prologue (PrologueScene)", "4 charactermaking (CharacterMakingScene)", "5 world (WorldScene)",
          "y from the bottom", "step \"<name>\"", "at most 9 a script", "tutorial <type> [timeout]",
          "tap image \"<picture>\"", "native <callback> [args]", "expect call <method> [args]", "type \"<text>\""}) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
    }
}

// A script that names its steps ends a failed run with 10 plus the number
// of the step that failed, and says which; usage errors keep their code.
TEST(HostFlags, AFailedStepEndsTheRunWithItsNumberAndName) {
    TempDir dir;
    dir.write("road.script", "step \"first\"\nwait 0.1\nstep \"second\"\nwait text \"never shown\" 0.2\n");
    HostRun r = runHost({"--script", dir.path + "road.script", "--log", dir.path + "run.log"}, dir);
    EXPECT_EQ(r.rc, 12) << r.out;
    EXPECT_NE(r.out.find("corehost: step 2 failed: second"), std::string::npos) << r.out;

    dir.write("bad.script", "step \"first\"\nwait scene nowhere\n");
    HostRun b = runHost({"--script", dir.path + "bad.script", "--log", dir.path + "run.log"}, dir);
    EXPECT_EQ(b.rc, kUsage) << b.out;
    std::string many;
    for (int i = 0; i < 10; ++i) many += "step s" + std::to_string(i) + "\n";
    dir.write("many.script", many);
    HostRun m = runHost({"--script", dir.path + "many.script", "--log", dir.path + "run.log"}, dir);
    EXPECT_EQ(m.rc, kUsage) << m.out;
    EXPECT_NE(m.out.find("more than 9 steps"), std::string::npos) << m.out;
}

}  // namespace
