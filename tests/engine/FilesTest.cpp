/*
 * Runs FileUtilities against real directories: reads go to the engine fixtures, and the tests
 * write only under the writable path, beside it or in a temporary folder. Four of the tests share
 * a fixture that starts a Headless run and then takes the FileUtilities instance; the other starts
 * its own run, because it needs a different configuration. A failed lookup shows as an empty
 * string or false, so refusals are told apart from plain misses by the engine log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/FileUtilities.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using namespace eng;
using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::engineLogged;
using eng::test::Match;

namespace {

using eng::test::engineFixtures;

struct Files : ::testing::Test {
    // Declared before files: members are built in order, so the asset root is configured before
    // get() is called.
    Headless h{[] {
        HeadlessConfig c;
        c.assetRoot = engineFixtures();
        return c;
    }()};
    FileUtilities& files = FileUtilities::get();
};

TEST_F(Files, WritablePathIsARealDirectoryEndingInASlash) {
    const std::string& w = files.writablePath();
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(w));
    EXPECT_EQ(files.assetRoot().back(), '/');
}

TEST(FilesSetup, AGivenWritablePathIsMadeWhenMissing) {
    char t[] = "/tmp/core-files-XXXXXX";
    std::string top = mkdtemp(t);
    // Two levels are missing, so making only the last directory would not be enough.
    std::string base = top + "/nested/deeper";
    {
        // The inner scope ends the run before remove_all deletes the directory it uses.
        HeadlessConfig c;
        c.writablePath = base;
        Headless h(c);
        EXPECT_EQ(FileUtilities::get().writablePath(), base + "/");
        EXPECT_TRUE(std::filesystem::is_directory(base));
    }
    std::filesystem::remove_all(top);
}

TEST_F(Files, AssetsAreFoundReadWholeAndMissingOnesGiveNothing) {
    std::string p = files.fullPath("skeletons/hero.atlas.txt");
    EXPECT_EQ(p, engineFixtures() + "skeletons/hero.atlas.txt");
    EXPECT_TRUE(files.exists("skeletons/hero.atlas.txt"));
    EXPECT_TRUE(files.exists(p));
    EXPECT_EQ(files.readText("skeletons/hero.atlas.txt"), "hero.png\n");
    std::vector<uint8_t> wav;
    ASSERT_TRUE(files.readData("sounds/click.wav", wav));
    EXPECT_EQ(wav.size(), 60u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Filled beforehand, so an empty vector afterwards proves that the call cleared it. An empty
    // file counts as a successful read, while a missing one returns false and still clears the
    // vector.
    std::vector<uint8_t> empty{1, 2};
    EXPECT_TRUE(files.readData("sounds/empty.ogg", empty));
    EXPECT_TRUE(empty.empty());

    EXPECT_EQ(files.fullPath("no/such.png"), "");
    EXPECT_FALSE(files.exists("no/such.png"));
    EXPECT_FALSE(files.exists("skeletons"));  // a folder is not a file
    std::vector<uint8_t> none{1};
    EXPECT_FALSE(files.readData("no/such.png", none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(files.readText("no/such.png"), "");
}

TEST_F(Files, FilesOfTheWritablePathAreReadAndRemovedByFullPath) {
    std::string p = files.writablePath() + "event_image_1.png";
    std::ofstream(p, std::ios::binary) << "img";
    EXPECT_TRUE(files.exists(p));
    EXPECT_EQ(files.readText(p), "img");
    EXPECT_TRUE(files.remove(p));
    EXPECT_FALSE(files.exists(p));
    EXPECT_FALSE(files.remove(p));
    // A bare name is taken from the writable path.
    std::ofstream(files.writablePath() + "info") << "x";
    EXPECT_TRUE(files.remove("info"));
    EXPECT_FALSE(std::filesystem::exists(files.writablePath() + "info"));
}

TEST_F(Files, NamesThatLeaveTheirRootAreRefused) {
    // A file beside the writable path that must stay untouched and unread.
    std::string outside = files.writablePath() + "../core-files-outside-" + std::to_string(::getpid());
    std::ofstream(outside) << "secret";
    std::string rel = "../" + std::filesystem::path(outside).filename().string();
    // The second name goes down one level, up two, down one and up two, so it ends two levels
    // above the asset root.
    const std::string reads[] = {"../README.md", "skeletons/../../engine/../../CMakeLists.txt", outside,
                                 files.writablePath() + rel, "/etc/hostname"};
    for (const auto& name : reads) {
        SCOPED_TRACE(name);
        // Cleared for each name, or the refusal logged for the previous one would satisfy the
        // check.
        h.runtime().clearEngineLog();
        EXPECT_EQ(files.fullPath(name), "");
        EXPECT_FALSE(files.exists(name));
        EXPECT_EQ(files.readText(name), "");
        EXPECT_TRUE(engineLogged("ERROR FileUtilities: refused", Match::Part));
    }
    for (const auto& name : {rel, outside, files.writablePath() + rel, std::string("a/../../x")}) {
        SCOPED_TRACE(name);
        h.runtime().clearEngineLog();
        EXPECT_FALSE(files.remove(name));
        EXPECT_TRUE(engineLogged("ERROR FileUtilities: refused to remove", Match::Part));
    }
    // The refusals alone could hide a removal that went through, so the file itself is checked.
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
    // Climbing inside the root is fine.
    EXPECT_NE(files.fullPath("sounds/../skeletons/hero.skel"), "");
}

}  // namespace
