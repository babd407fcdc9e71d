#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

namespace {

std::string expectedRoot() { return eng::test::scratchRoot(); }

// The store syncs the file system of its folder at every flush; the tests'
// folders lie in memory where the machine has room there, so no sync waits
// on a disk, and under /tmp where it has not.
TEST(ScratchDir, TestFoldersLieInMemoryWhereTheMachineHasOneAndGoWithTheirOwner) {
    std::string writable, temp, own;
    {
        eng::test::Headless h{eng::test::fixtureConfig(eng::AssetPolicy::Strict)};
        writable = h.writablePath();
        eng::test::TempDir dir;
        temp = dir.path;
        own = eng::test::makeScratchDir("scratch-test");
        const struct {
            const std::string& path;
            const char* name;
        } folders[] = {{writable, "core-writable-"}, {temp, "core-test-"}, {own, "scratch-test-"}};
        for (const auto& f : folders) {
            EXPECT_EQ(f.path.rfind(expectedRoot() + f.name, 0), 0u) << f.path;
            EXPECT_TRUE(std::filesystem::is_directory(f.path)) << f.path;
        }
        EXPECT_NE(writable, temp);
    }
    EXPECT_FALSE(std::filesystem::exists(writable)) << "the harness removes its folder";
    EXPECT_FALSE(std::filesystem::exists(temp)) << "a TempDir removes its folder";
    std::error_code ec;
    std::filesystem::remove_all(own, ec);
}

}  // namespace
