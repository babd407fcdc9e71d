// Where the tests find their fixture files and the run's assets, and the
// harness settings most tests start from.
#pragma once

#include <string>

#include "tests/support/Headless.h"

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

}  // namespace eng::test
