// The region tile map over small fixture maps of 5 x 4 tiles of 32 points
// (tests/fixtures/game/maps): which tile a point lies on and where an area
// may stand.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Battle/TileMap.h"
#include "Classes/App/VisibleRect.h"
#include "platform/engine/Node.h"
#include "platform/engine/TileMap.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

namespace region_tile_map_test {

// The result ends in a slash. The tests pick a fixture by folder name: "full", "one_layer" or
// "none".
std::string mapsDir(const char* which) { return eng::test::sourceDir() + "/tests/fixtures/game/maps/" + which + "/"; }

// Members are built in declaration order and destroyed in reverse, so h exists before the
// constructor creates the node and outlives map. Init is left to each test, because one of them
// asks for a map before it.
struct TileRun {
    eng::test::Headless h;
    eng::Node* parent = nullptr;
    TileMap map;
    explicit TileRun(const char* which) : h(eng::test::fixtureConfig(eng::AssetPolicy::Strict, mapsDir(which))) {
        parent = eng::create<eng::Node>();
        eng::test::startBareScene(h)->addChild(parent);
    }
};

struct TileAreaCase {
    const char* name;
    // x and y are the centre of the area: {5, 48, 10, 10} spans 0 to 10 across and 43 to 53 up.
    ObjectArea area;
    bool full;       // on the map with both collision layers
    bool oneLayer;   // on the map with "coll" only
};

// Edges that touch the border already count as outside: a centre at 155 with half width 5 reaches
// 160 and is refused, while 154.5 reaches 159.5 and passes. Only the corners are looked up, so the
// 100 wide area, with corners at x 30 and 130, passes over the blocked tile between them.
TEST(RegionTileMap, AnAreaStandsInsideTheMapAndOffEveryBlockedTile) {
    const TileAreaCase cases[] = {
        {"free ground", {32, 48, 10, 10}, true, true},
        {"left edge on 0", {5, 48, 10, 10}, false, false},
        {"bottom edge on 0", {32, 5, 10, 10}, false, false},
        {"right edge on the width", {155, 48, 10, 10}, false, false},
        {"top edge on the height", {32, 123, 10, 10}, false, false},
        {"just inside the right edge", {154.5f, 48, 10, 10}, true, true},
        {"one corner on a blocked tile", {60, 70, 10, 10}, false, false},
        {"a corner on the second layer's tile", {125, 20, 10, 10}, false, true},
        {"wider than a tile, its corners free around a blocked one", {80, 80, 100, 20}, true, true},
        {"an odd width's half is exact", {58.5f, 48, 11, 10}, true, true},
    };
    for (const char* which : {"full", "one_layer"}) {
        SCOPED_TRACE(which);
        TileRun run(which);
        ASSERT_TRUE(run.map.Init(run.parent));
        run.map.InitTileMap(1);
        ASSERT_NE(run.map.currentMap(), nullptr);
        EXPECT_EQ(run.map.mapSize(), eng::Size(160, 128));
        const bool full = std::string(which) == "full";
        EXPECT_EQ(run.map.collisionLayer2() != nullptr, full);
        EXPECT_EQ(run.map.terrainLayer() != nullptr, full);
        for (const TileAreaCase& c : cases)
            EXPECT_EQ(run.map.CanMoveToNextTile(c.area), full ? c.full : c.oneLayer) << c.name;
        // The result is true when the way is free, so a missing layer lets the area pass.
        EXPECT_TRUE(run.map.checkLayerMoveBlock(nullptr, ObjectArea{60, 70, 10, 10})) << "no layer blocks nothing";
        EXPECT_FALSE(run.map.checkLayerMoveBlock(run.map.collisionLayer(), ObjectArea{60, 70, 10, 10}));
    }
}

// The column is x / 32 and the row is (128 - y) / 32, both rounded down. For {64, 96} that gives
// column 2 and row 32 / 32 = 1; for {31.99, 96.01} both quotients stay just under 1, giving {0,
// 0}.
TEST(RegionTileMap, PointsCountTheirRowFromTheTopOfTheMap) {
    struct PointCase {
        eng::Vec2 at;
        eng::Vec2 tile;
    };
    TileRun run("full");
    run.map.Init(run.parent);
    run.map.InitTileMap(1);
    for (const PointCase& c : {PointCase{{0, 128}, {0, 0}}, PointCase{{159.9f, 0.1f}, {4, 3}},
                               PointCase{{64, 96}, {2, 1}}, PointCase{{31.99f, 96.01f}, {0, 0}},
                               PointCase{{96, 64}, {3, 2}}}) {
        EXPECT_EQ(run.map.tileCoordForPosition(c.at), c.tile) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(run.map.GetTileSize(), 32.0f);
    EXPECT_EQ(run.map.GetObjectPos("anything"), eng::Vec2());
    EXPECT_TRUE(eng::test::logged("DEBUG,map width:160.00, map height:128.00"));
}

TEST(RegionTileMap, WithoutACurrentMapNothingMayMove) {
    TileRun run("full");
    run.map.InitTileMap(3);
    EXPECT_TRUE(eng::test::logged("ERROR,no tile map, regionId:3")) << "asked before Init";
    EXPECT_EQ(run.map.currentMap(), nullptr);
    EXPECT_FALSE(run.map.CanMoveToNextTile(ObjectArea{32, 48, 10, 10}));
    // The fallback equals the coordinate of the real top left tile, so this result alone can't
    // tell a caller that no map is current.
    EXPECT_EQ(run.map.tileCoordForPosition(eng::Vec2(64, 96)), eng::Vec2());
    EXPECT_EQ(run.map.GetTileSize(), 0.0f);
}

TEST(RegionTileMap, TheLoadedMapWaitsHiddenAndHangsOnceUnderTheParent) {
    TileRun run("full");
    ASSERT_TRUE(run.map.Init(run.parent));
    // Init alone fills the cache; InitTileMap then makes the map current.
    ASSERT_EQ(run.map.cachedMaps(), 1u);
    run.map.InitTileMap(2);
    eng::TileMap* m = run.map.currentMap();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isVisible()) << "made current, not shown";
    EXPECT_EQ(m->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(m->position(), VisibleRect::Center());
    // A second call must not add the map to the parent again, hence the child count of 1 below.
    run.map.InitTileMap(9);  // every region uses the one map
    EXPECT_EQ(run.map.currentMap(), m);
    EXPECT_EQ(run.parent->childCount(), 1u);
    EXPECT_EQ(m->parent(), run.parent);
    EXPECT_EQ(m->localZOrder(), 10);
    // Another Init keeps the cached map instead of loading it again.
    run.map.Init(run.parent);
    EXPECT_EQ(run.map.cachedMaps(), 1u);
}

TEST(RegionTileMap, AMissingMapFileIsLoggedAndLeavesNoMap) {
    TileRun run("none");
    // Init returns true even though the file failed to load, so its result doesn't prove there is
    // a map; currentMap() does, once InitTileMap has run.
    EXPECT_TRUE(run.map.Init(run.parent));
    EXPECT_TRUE(eng::test::logged("ERROR,cannot load tile map:map_region_1.tmx"));
    run.map.InitTileMap(1);
    EXPECT_EQ(run.map.currentMap(), nullptr);
    EXPECT_FALSE(run.map.CanMoveToNextTile(ObjectArea{32, 48, 10, 10}));
}

}  // namespace region_tile_map_test
