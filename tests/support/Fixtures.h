// Where the tests find their fixture files and the run's assets, and the
// harness settings most tests start from.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

namespace eng::test {

// The source tree this test was built from (ends without '/').
inline std::string sourceDir() {
    std::string f = __FILE__;
    return f.substr(0, f.rfind("/tests/support/"));
}

// The engine stand-in's fixtures (ends in '/').
inline std::string engineFixtures() { return sourceDir() + "/tests/fixtures/engine/"; }

// A harness over the engine fixtures, strict or lenient.
inline HeadlessConfig fixtureConfig(AssetPolicy policy, const std::string& root = engineFixtures()) {
    HeadlessConfig c;
    c.assetRoot = root;
    c.assets = policy;
    return c;
}

// A harness for launching the game over the run's own assets.
inline HeadlessConfig gameConfig() {
    HeadlessConfig c;
    c.assetRoot = sourceDir() + "/assets/";
    return c;
}

// A fresh folder (in memory where the machine has one), removed with the test.
struct TempDir {
    std::string path;  // ends in '/'
    TempDir() {
        const std::string d = makeScratchDir("core-test");
        if (!d.empty()) path = d + "/";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Writes a file below the folder, making its folders.
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path p(path + name);
        std::error_code ec;
        std::filesystem::create_directories(p.parent_path(), ec);
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

}  // namespace eng::test
