// Starting the game in a given scene: every scene is reached through the
// controller and settles, and a refused scene is reported, not pretended.
#include <gtest/gtest.h>

#include "Classes/App/GameController.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"

namespace {

using eng::test::GameInScene;
using eng::test::logCount;
using eng::test::Match;

TEST(GameInScene, EverySceneIsReachedAndStaysWithoutErrors) {
    for (int scene = eng::test::kFirstScene; scene <= eng::test::kLastScene; ++scene) {
        SCOPED_TRACE(scene);
        GameInScene game(scene);
        ASSERT_TRUE(game.ready());
        EXPECT_EQ(game.controller()->currentSceneType(), scene);
        ASSERT_NE(game.scene(), nullptr);
        EXPECT_EQ(game.scene()->parent(), game.controller());
        EXPECT_EQ(game.controller()->outgoingScene(), nullptr);
        // A second of the scene's own steps (the logo's three seconds are not up).
        game.h.advance(1);
        EXPECT_EQ(game.controller()->currentSceneType(), scene);
        // Without tables the world scene's lobby display has no lobby map
        // and says so; nothing else may.
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), logCount("ERROR,Lobby mapData is NULL"));
        EXPECT_EQ(logCount("CRASH,", Match::Prefix), 0u);
    }
}

TEST(GameInScene, ARefusedSceneIsNotReady) {
    for (int scene : {-1, eng::test::kLastScene + 1}) {
        GameInScene game(scene);
        EXPECT_FALSE(game.ready()) << scene;
        EXPECT_EQ(game.controller()->currentSceneType(), 0) << "the logo stays";
    }
}

}  // namespace
