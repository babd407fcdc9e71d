/*
 * Loads tile maps in a headless engine and checks the answers for sizes, tile ids, tile sprites,
 * layers and objects. One fixture reads a shared board of 4x3 tiles, 32 points each, and the
 * positions expected from it come from turning the file's top-down rows into heights above the
 * bottom edge. The other fixture writes map texts to the writable path and expects a malformed one
 * to give null and a logged reason. Log checks match any line still in the engine log, so it is
 * cleared before each case, or an older line could satisfy a later check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/TileMap.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

// Looks for a piece of text in any logged line, whatever its age, so the caller must clear the log
// before the call it wants to check.
bool tileMapLogHas(Headless& h, const std::string& needle) {
    for (const auto& e : h.engineLog())
        if (e.text.find(needle) != std::string::npos) return true;
    return false;
}

struct TileMaps : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    // A member initialiser cannot assert, so each test checks for null before using the map. It is
    // loaded but not shown: tests that need it on screen add it to the scene themselves.
    TileMap* map = TileMap::load("maps/board.tmx");
};

TEST_F(TileMaps, TheBoardAnswersItsSizesAndTileIds) {
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapSize(), Size(4, 3));
    EXPECT_EQ(map->tileSize(), Size(32, 32));
    // 4 x 32 wide by 3 x 32 high.
    EXPECT_EQ(map->contentSize(), Size(128, 96));
    EXPECT_EQ(map->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(map->properties().at("board"), "dice");
    TileLayer* tiles = map->layer("Tile Layer 1");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->layerSize(), Size(4, 3));
    struct Case {
        Vec2 at;
        uint32_t gid;
    } cases[] = {
        {{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 0}, {{3, 0}, 3}, {{1, 1}, 4}, {{2, 1}, 4},
        {{2, 2}, 1}, {{3, 2}, 1},  // mirrored: the flip bit is not part of the id
        {{0.9f, 0.5f}, 1},         // a coordinate is its whole tile
    };
    // Coordinates are column, then row, counted from the top left. Id 0 stands for an empty tile,
    // not an error.
    for (const Case& c : cases) EXPECT_EQ(tiles->gidAt(c.at), c.gid) << c.at.x << "," << c.at.y;
    // A layer name that the map does not have answers null.
    EXPECT_EQ(map->layer("terrain"), nullptr);
    EXPECT_EQ(map->layers().size(), 2u);
}

TEST_F(TileMaps, CoordinatesOutsideTheLayerAnswerNoTileAndLog) {
    ASSERT_NE(map, nullptr);
    TileLayer* tiles = map->layer("Tile Layer 1");
    // Columns end at 3 and rows at 2, so 4 and 3 are the first values past the edge. -0.5 would
    // become row 0 if its fraction were simply dropped. NAN and 1e30 fit no integer, and
    // converting them to one is undefined in C++, so the range has to be judged on the float.
    for (Vec2 at : {Vec2(4, 0), Vec2(-1, 0), Vec2(0, 3), Vec2(0, -0.5f), Vec2(NAN, 0), Vec2(1e30f, 1)}) {
        h.runtime().clearEngineLog();
        EXPECT_EQ(tiles->gidAt(at), 0u);
        EXPECT_EQ(tiles->tileAt(at), nullptr);
        EXPECT_TRUE(tileMapLogHas(h, "is outside the 4x3 layer")) << at.x << "," << at.y;
    }
}

TEST_F(TileMaps, TileSpritesStandOnTheirTilesAndCanBeHidden) {
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    map->setPosition(Vec2(100, 50));
    TileLayer* tiles = map->layer("Tile Layer 1");
    // Rows count from the top; positions from the bottom left.
    Sprite* topLeft = tiles->tileAt(Vec2(0, 0));
    ASSERT_NE(topLeft, nullptr);
    // Row 0 of 3 is the highest: (3 - 1 - 0) x 32 = 64 above the map's bottom.
    EXPECT_EQ(topLeft->position(), Vec2(0, 64));
    EXPECT_EQ(topLeft->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(topLeft->frameName(), "maps/board_tiles.png#1");
    // Unlike positions, frame rectangles count from the top left of the tileset image.
    EXPECT_EQ(topLeft->frame()->rect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(topLeft->contentSize(), Size(32, 32));
    // The map's position plus the tile's own: 100 + 0 and 50 + 64.
    EXPECT_EQ(Headless::worldRect(topLeft), Rect(100, 114, 32, 32));
    Sprite* four = tiles->tileAt(Vec2(1, 1));
    ASSERT_NE(four, nullptr);
    // Ids start at 1, so id 4 has index 3. In a tileset two columns wide that is column 1, row 1,
    // hence (32, 32).
    EXPECT_EQ(four->frame()->rect(), Rect(32, 32, 32, 32)) << "second row of the tileset";
    EXPECT_EQ(four->position(), Vec2(32, 32));
    Sprite* mirrored = tiles->tileAt(Vec2(3, 2));
    ASSERT_NE(mirrored, nullptr);
    EXPECT_TRUE(mirrored->isFlippedX());
    EXPECT_FALSE(mirrored->isFlippedY());
    // Column 3 gives 3 x 32 = 96; row 2 is the bottom one and gives 0.
    EXPECT_EQ(mirrored->position(), Vec2(96, 0));
    EXPECT_EQ(tiles->tileAt(Vec2(2, 0)), nullptr) << "an empty tile has no sprite";
    // The same sprite every time, so hiding it hides the tile.
    topLeft->setVisible(false);
    EXPECT_EQ(tiles->tileAt(Vec2(0, 0)), topLeft);
    EXPECT_FALSE(h.isShown(topLeft));
    EXPECT_TRUE(h.isShown(four));
    // Worked out from the grid alone: 3 x 32 across and 2 x 32 up.
    EXPECT_EQ(tiles->positionAt(Vec2(3, 0)), Vec2(96, 64));
}

TEST_F(TileMaps, LayerAttributesComeFromTheFile) {
    ASSERT_NE(map, nullptr);
    TileLayer* coll = map->layer("coll");
    ASSERT_NE(coll, nullptr);
    EXPECT_FALSE(coll->isVisible());
    EXPECT_EQ(coll->opacity(), 128);
    EXPECT_EQ(coll->properties().at("blocks"), "yes");
    // A hidden layer still answers its tile ids, so it can serve as data that is never drawn.
    EXPECT_EQ(coll->gidAt(Vec2(3, 2)), 4u);
    EXPECT_EQ(coll->gidAt(Vec2(0, 0)), 0u);
    EXPECT_GT(coll->localZOrder(), map->layer("Tile Layer 1")->localZOrder()) << "layers stack in file order";
}

TEST_F(TileMaps, ObjectsAnswerTheirPropertiesWithTheOriginAtTheBottomLeft) {
    ASSERT_NE(map, nullptr);
    TileObjectGroup* bridges = map->objectGroup("Cloud Bridge");
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->objects().size(), 2u);
    const TileObject* cb1 = bridges->object("CB1");
    ASSERT_NE(cb1, nullptr);
    EXPECT_EQ(cb1->integer("x"), 40);
    // 96 high: the file's y of 10 down to the top, 6 high, is 80 up from the bottom.
    EXPECT_EQ(cb1->integer("y"), 80);
    EXPECT_EQ(cb1->integer("width"), 20);
    // A numeric attribute can be read as text as well.
    EXPECT_EQ(cb1->text("id"), "1");
    const TileObject* cb2 = bridges->object("CB2");
    ASSERT_NE(cb2, nullptr);
    // The fraction of 70.5 is dropped here; number() below keeps it.
    EXPECT_EQ(cb2->integer("x"), 70) << "read as an integer";
    EXPECT_FLOAT_EQ(cb2->number("x"), 70.5f);
    EXPECT_EQ(cb2->integer("y"), 46);
    EXPECT_EQ(cb2->text("kind"), "bridge");
    EXPECT_EQ(cb2->integer("steps"), 3) << "a property may keep its value as text";
    // The second argument is the answer when the property is absent or, as with "kind" below,
    // holds no number.
    EXPECT_EQ(cb2->integer("missing", -7), -7);
    EXPECT_EQ(cb2->integer("kind", -7), -7) << "not a number";
    EXPECT_EQ(bridges->object("CB3"), nullptr);
    EXPECT_EQ(map->objectGroup("Stones"), nullptr);
}

TEST_F(TileMaps, TheDumpNamesTheMapAndItsLayers) {
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    // Called for its side effect: asking for the tile makes its sprite appear as a child. The
    // other tiles were never asked for, so the dump lists just this one.
    map->layer("Tile Layer 1")->tileAt(Vec2(1, 0));
    std::string d = h.dump(map);
    EXPECT_EQ(d,
              "TileMap size=128x96 tmx=\"maps/board.tmx\"\n"
              "  TileLayer \"Tile Layer 1\" size=128x96\n"
              "    Sprite z=1 pos=32,64 anchor=0,0 frame=\"maps/board_tiles.png#2\"\n"
              "  TileLayer \"coll\" z=1 size=128x96 vis=0 op=128\n");
}

// A map file written under the writable path, with the tileset image beside it.
struct BadMaps : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);

    // Puts the map beside a copy of the tileset image, because the map texts name that image by
    // its bare file name, and answers the path to load. It may be called again and again: existing
    // directories are accepted and existing files are overwritten.
    std::string write(const std::string& name, const std::string& text) {
        std::string dir = h.writablePath() + "maps/";
        std::filesystem::create_directories(dir);
        std::ifstream png(test::engineFixtures() + "maps/board_tiles.png", std::ios::binary);
        // Written through a temporary stream, which is closed at the end of the statement, so the
        // file is complete before the map is loaded. The same goes for the map text below.
        std::ofstream(dir + "board_tiles.png", std::ios::binary)
            << std::string(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>());
        std::ofstream(dir + name, std::ios::binary) << text;
        return dir + name;
    }
};

// Attributes and body go in exactly as given, with no escaping or checks, which is what lets a
// case build a broken map.
std::string tmxOf(const std::string& mapAttrs, const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<map " + mapAttrs + ">\n" + body + "\n</map>\n";
}

// Provides ids 1 to 4; the case with id 9 relies on nothing else covering it.
const char* kTmxTileset =
    "<tileset firstgid=\"1\" name=\"board\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"4\" columns=\"2\">"
    "<image source=\"board_tiles.png\" width=\"64\" height=\"32\"/></tileset>";
// Two by two tiles, so a layer needs exactly four ids.
const char* kTmxTwoByTwo = "orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\"";

// The second argument replaces the whole encoding attribute, so a case can name another encoding
// or add a compression.
std::string tmxLayerOf(const std::string& data, const std::string& enc = "encoding=\"csv\"") {
    return std::string(kTmxTileset) + "<layer name=\"l\" width=\"2\" height=\"2\"><data " + enc + ">" + data +
           "</data></layer>";
}

TEST_F(BadMaps, AMalformedMapIsRefusedWithItsReason) {
    // The first field labels a failure, the last is a piece of the expected log line. Two cases
    // sit at limits: 4096 x 4096 passes the range for each side yet makes 16777216 tiles, above
    // the 4194304 allowed, and 4294967296 is 2^32, one more than a 32-bit id can hold.
    struct Case {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"not XML", "<map width=", "not XML"},
        {"no map", "<?xml version=\"1.0\"?><plist/>", "no map element"},
        {"isometric",
         tmxOf("orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\"", ""),
         "orientation isometric is not read"},
        {"infinite", tmxOf(std::string(kTmxTwoByTwo) + " infinite=\"1\"", ""), "infinite maps are not read"},
        {"no width", tmxOf("height=\"2\" tilewidth=\"32\" tileheight=\"32\"", ""), "map has no width"},
        {"zero width", tmxOf("width=\"0\" height=\"2\" tilewidth=\"32\" tileheight=\"32\"", ""),
         "width \"0\" is not a whole number in 1..4096"},
        {"a width that is no number", tmxOf("width=\"2x\" height=\"2\" tilewidth=\"32\" tileheight=\"32\"", ""),
         "width \"2x\""},
        {"too many tiles", tmxOf("width=\"4096\" height=\"4096\" tilewidth=\"32\" tileheight=\"32\"", ""),
         "more than 4194304 tiles"},
        {"base64 data", tmxOf(kTmxTwoByTwo, tmxLayerOf("AAAA", "encoding=\"base64\"")), "only CSV layer data is read"},
        {"compressed data", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,3,4", "encoding=\"csv\" compression=\"zlib\"")),
         "only CSV layer data is read"},
        {"too few ids", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,3")), "layer data has 3 tile ids, not 4"},
        {"too many ids", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,3,4,1")), "layer data has more than 4 tile ids"},
        {"a word among the ids", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,x,4")), "not comma-separated tile ids"},
        {"a negative id", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,-2,3,4")), "not comma-separated tile ids"},
        {"an id past 32 bits", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,3,4294967296")), "a tile id is out of range"},
        {"an id in no tileset", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,2,3,9")), "tile id 9 is in no tileset"},
        {"a layer of another size",
         tmxOf(kTmxTwoByTwo, std::string(kTmxTileset) + "<layer name=\"l\" width=\"3\" height=\"2\">"
                                                        "<data encoding=\"csv\">1,2,3,4,1,2</data></layer>"),
         "layer l: layer width \"3\""},
        {"a tileset file of its own", tmxOf(kTmxTwoByTwo, "<tileset firstgid=\"1\" source=\"board.tsx\"/>"),
         "tileset files of their own are not read"},
        {"a tileset without an image", tmxOf(kTmxTwoByTwo, "<tileset firstgid=\"1\" name=\"x\"/>"),
         "tileset without an image"},
        {"a missing tileset image",
         tmxOf(kTmxTwoByTwo, "<tileset firstgid=\"1\" name=\"x\"><image source=\"gone.png\"/></tileset>"),
         "tileset image"},
        {"an object placed at no number",
         tmxOf(kTmxTwoByTwo, "<objectgroup name=\"g\"><object name=\"o\" x=\"left\" y=\"1\"/></objectgroup>"),
         "an object's place is not a number"},
    };
    for (const Case& c : cases) {
        h.runtime().clearEngineLog();
        // Each case overwrites the same file, so the loader has to read it afresh every time.
        std::string path = write("bad.tmx", c.text);
        EXPECT_EQ(TileMap::load(path), nullptr) << c.what;
        // Two separate checks: this one that the refusal names the file, the next that it gives
        // the right reason and did not fail for another.
        EXPECT_TRUE(tileMapLogHas(h, "TileMap: cannot load \"" + path + "\": ")) << c.what;
        EXPECT_TRUE(tileMapLogHas(h, c.why)) << c.what << ": wanted " << c.why;
    }
    h.runtime().clearEngineLog();
    EXPECT_EQ(TileMap::load("maps/none.tmx"), nullptr);
    EXPECT_TRUE(tileMapLogHas(h, "TileMap: cannot load \"maps/none.tmx\": missing"));
    // A well-formed small map, for contrast.
    EXPECT_NE(TileMap::load(write("good.tmx", tmxOf(kTmxTwoByTwo, tmxLayerOf("1,0,\n0,4")))), nullptr);
}

}  // namespace
