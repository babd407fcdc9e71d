// The game launched headless in the world scene over the run's assets and
// the figure skeletons of tests/fixtures/battle (hero, pet_cat, gravestone,
// effect_summon, slime, ogre, giant, cage), with a map node on the scene
// that figures are put on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"

namespace figuretest {

constexpr float kMapWidth = 2000;
constexpr float kMapHeight = 720;

// An asset root of links to every file of the run's assets and the figure
// fixtures (which win where both have a name).
inline std::string FigureAssets(const eng::test::TempDir& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string root = dir.path + "assets/";
    fs::create_directories(root, ec);
    for (const std::string& from :
         {eng::test::sourceDir() + "/tests/fixtures/battle", eng::test::sourceDir() + "/assets"})
        for (const fs::directory_entry& e : fs::directory_iterator(from, ec))
            if (!fs::exists(root + e.path().filename().string()))
                fs::create_symlink(e.path(), root + e.path().filename().string(), ec);
    return root;
}

inline eng::test::HeadlessConfig FigureConfig(const eng::test::TempDir& dir) {
    eng::test::HeadlessConfig c = eng::test::gameConfig();
    c.assetRoot = FigureAssets(dir);
    return c;
}

struct FigureStage : ::testing::Test {
    eng::test::TempDir dir;
    eng::test::GameInScene game{5, FigureConfig(dir)};
    eng::test::Headless& h = game.h;
    eng::Node* map = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        map = eng::create<eng::Node>();
        map->setContentSize(eng::Size(kMapWidth, kMapHeight));
        game.scene()->addChild(map, 10000);  // over the views, for the touch targets
    }
};

}  // namespace figuretest
