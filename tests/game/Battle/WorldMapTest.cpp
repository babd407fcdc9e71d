// The map view: the map each game type and region gets, the view kept on
// the player's character, the exit portal of a cleared floor and the
// drifting clouds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Battle/PTNpc.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/ParallaxNodeExtras.h"
#include "tests/game/Battle/MapTestKit.h"
#include "tests/support/LogLines.h"

namespace world_map_test {

using maptest::MapGame;
using maptest::musicPlayed;
using maptest::skeletonsOf;
using maptest::spritesNamed;

// One build of the map and what must be found afterwards. A width of 0 ends the checks early, so
// the remaining fields of such a row are not looked at.
struct GameMapCase {
    const char* name;
    GameType type;
    int region;
    // Handed to SetRaidMapKind before each build; the rows that are not raids leave it at 0.
    int raidKind;
    float width, height;  // 0: no map node
    // Each of these must be in the tree exactly once, so a picture left over from an earlier build
    // fails the case as well.
    std::vector<const char*> pictures;
    // These need only be present, since one skeleton may be placed several times, like the tower's
    // six torches.
    std::vector<const char*> skeletons;
    const char* music;    // alias; null for none
    int exitPortalZ;      // -1: the portal is on no map
    TextureSet sheet;     // loaded for it; -1 for none
};

// Turns an alias into the file that the sound manager has for it. The case table is built before
// MapGame exists, so it keeps aliases and the lookup waits until the check.
std::string mapSoundFile(const char* alias) { return SoundManager::GetInstance()->GetSoundData(alias); }

// Runs all cases through one MapGame, so each build also has to replace the map, music and portal
// placing of the case before it.
TEST(WorldMap, EachGameTypeAndRegionGetsItsMap) {
    const std::vector<GameMapCase> cases = {
        {"duel", GameType::Training, 0, 0, 1280, 720, {"map_arena.png"}, {}, "SOUND_BGM_DUEL", -1, 32},
        {"raid of the hydra", GameType::Raid, 0, 1, 1280, 720, {}, {"raidmap.skel"}, "SOUND_BGM_RAID_HYDRA", -1, 32},
        {"raid of the leviathan", GameType::Raid, 0, 2, 1280, 720, {"raidboss_leviathan_map.png"}, {},
         "SOUND_BGM_RAID_HYDRA", -1, 32},
        {"raid of no known kind", GameType::Raid, 0, 3, 1280, 720, {}, {}, nullptr, -1, 32},
        {"tower", GameType::Tower, 0, 0, 1280, 720, {"bg_tower.png"}, {"effect_dungeon.skel"}, "SOUND_BGM_TOWER", 10, 33},
        {"ranker cut", GameType::RankerCut, 0, 0, 1280, 720, {"bg_ranker_cut.png"}, {"100map_eff.skel"},
         "SOUND_BGM_CUT_OFF_100USERS", 30, -1},
        {"a region on the tower map", GameType::Region, 5, 0, 1280, 720, {"bg_tower.png"}, {"effect_dungeon.skel"},
         "SOUND_BGM_TOWER", 10, 33},
        {"a dungeon on the orc map", GameType::Dungeon, 6, 0, 1280, 720, {"bg_orc_dungeon.png"}, {},
         "SOUND_BGM_ORC_DUNGEON", 50, 34},
        {"the lobby", GameType::Region, 0, 0, 3000, 720, {"lobby_bg.png", "lobby_ground_01.png"},
         {"minigame.skel", "stampmachine.skel"}, "SOUND_BGM_LOBBY", -1, 30},
        {"the newbie forest", GameType::Region, 1, 0, 3000, 720, {"newbie_forest_low_04.PNG", "newbie_forest_low_01.PNG"},
         {}, "SOUND_BGM_REGION_1", -1, 37},
        {"the forest", GameType::Region, 2, 0, 3000, 720, {"forest_low_04.PNG", "forest_low_01.PNG"}, {},
         "SOUND_BGM_REGION_2", -1, 37},
        {"the orc fortress", GameType::Region, 3, 0, 3000, 720, {"orc_skelvor_low_03.png"}, {}, "SOUND_BGM_REGION_3",
         -1, 38},
        {"the dungeon region in a field", GameType::Region, 4, 0, 3000, 720, {"dungeon_low_04.PNG"}, {},
         "SOUND_BGM_REGION_4", -1, 38},
        {"the dungeon region in a dungeon", GameType::Dungeon, 4, 0, 3000, 720, {"dungeon_low_01.PNG"}, {},
         "SOUND_BGM_PROLOGUE_1", 30, 38},
        {"a map id with no layout", GameType::Region, 7, 0, 1600, 800, {}, {}, nullptr, -1, -1},
        {"a region with no row", GameType::Region, 99, 0, 0, 0, {}, {}, nullptr, -1, -1},
    };
    MapGame g;
    ASSERT_TRUE(g.ready());
    for (const GameMapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind is set first because the build that follows picks the raid's map by it.
        g.map->SetRaidMapKind(c.raidKind);
        g.build(c.type, c.region);
        eng::Node* node = g.map->GetMapNode();
        // Only region 99 comes here: without a row there is no node to measure, so the logged
        // error is checked and the rest is skipped.
        if (c.width == 0) {
            EXPECT_EQ(node, nullptr);
            EXPECT_TRUE(eng::test::logged("ERROR,invaild region map data, dataId:99"));
            continue;
        }
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->parent(), g.parent);
        // Layer 10 puts the map between the back parallax node at 0 and the front one at 80, which
        // are its siblings.
        EXPECT_EQ(node->localZOrder(), 10);
        EXPECT_EQ(node->contentSize(), eng::Size(c.width, c.height));
        for (const char* p : c.pictures) EXPECT_EQ(spritesNamed(g.parent, p).size(), 1u) << p;
        for (const char* s : c.skeletons) EXPECT_FALSE(skeletonsOf(g.parent, s).empty()) << s;
        if (c.sheet >= 0) {
            EXPECT_TRUE(SpriteCache::Running()->IsLoaded(c.sheet)) << c.sheet;
        }
        // The list must hold this one file and nothing from earlier cases, even where two raids in
        // a row share their music.
        if (c.music) EXPECT_EQ(musicPlayed(g.h()), std::vector<std::string>{mapSoundFile(c.music)});
        else EXPECT_TRUE(musicPlayed(g.h()).empty());
        // The portal exists after each build that made a map node, even when the map does not use
        // it; only its parent tells the two apart.
        skel::SkeletonNode* portal = g.map->exitPortal();
        ASSERT_NE(portal, nullptr);
        if (c.exitPortalZ < 0) {
            // The portal may not hang anywhere below the map node, not just not directly on it.
            EXPECT_FALSE(node->isAncestorOf(portal));
        } else {
            EXPECT_EQ(portal->parent(), node);
            EXPECT_EQ(portal->localZOrder(), c.exitPortalZ);
            // The portal is placed with the map but stays hidden until a finish message brings it
            // up.
            EXPECT_FALSE(portal->isVisible());
            // Centred across the map and 21% up: (640, 151.2) on a 1280 x 720 map, (1500, 151.2)
            // on the 3000-wide dungeon.
            EXPECT_EQ(portal->position(), eng::Vec2(c.width / 2, 0.21f * c.height));
        }
    }
    // Every rebuild took the previous map and its parallax nodes away.
    g.build(GameType::Region, 2);
    // The forest before this has a back and a front parallax node beside its map, and the duel has
    // neither. One child left under the parent therefore proves that both were removed.
    g.build(GameType::Training, 0);
    ASSERT_EQ(g.parent->childCount(), 1u);
    EXPECT_EQ(g.parent->children().front(), g.map->GetMapNode());
}

TEST(WorldMap, TheTowerLightsSixTorchesOnItsPicture) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    g.build(GameType::Tower, 0);
    const std::vector<eng::Sprite*> tower = spritesNamed(g.parent, "bg_tower.png");
    ASSERT_EQ(tower.size(), 1u);
    // Searches below the picture only, so the torches must be its children or deeper, not merely
    // somewhere on the map.
    const std::vector<skel::SkeletonNode*> torches = skeletonsOf(tower[0], "effect_dungeon.skel");
    ASSERT_EQ(torches.size(), 6u);
    const eng::Size size = tower[0]->contentSize();
    // Torch positions are fractions of the picture's own size, not of the map's, so they stay on
    // the painted spots if the picture changes size.
    EXPECT_EQ(torches[0]->position(), eng::Vec2(0.1648f * size.width, 0.5465f * size.height));
    EXPECT_EQ(torches[5]->position(), eng::Vec2(0.839f * size.width, 0.541f * size.height));
    for (skel::SkeletonNode* t : torches) {
        EXPECT_EQ(t->localZOrder(), 1);
        EXPECT_EQ(maptest::animOf(t), "fire_red");
    }
}

TEST(WorldMap, HuntingRegionsLayTheirPicturesOnParallaxNodesBesideTheMap) {
    struct RegionCase {
        int region;
        // Number of pictures on the back and on the front parallax node.
        size_t back, front;
        // Kept apart from the front count because region 4 has a front node with no pictures,
        // while regions 1 and 3 have no front node at all.
        bool hasFront;
        const char* backmost;  // the back node's first picture
    };
    MapGame g;
    ASSERT_TRUE(g.ready());
    const RegionCase cases[] = {{1, 4, 0, false, "newbie_forest_low_04.PNG"},
                                {2, 3, 1, true, "forest_low_04.PNG"},
                                {3, 3, 0, false, "orc_skelvor_low_03.png"},
                                {4, 4, 0, true, "dungeon_low_04.PNG"}};
    // The regions draw their low-quality pictures whatever the option says.
    for (int8_t low : {0, 1}) {
        for (const RegionCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "region " << c.region << ", low quality " << int(low));
            // Saved before the build, since the pictures are chosen while the map is built.
            CurrentStoredData()->SaveLowQualityEnable(low);
            g.build(GameType::Region, c.region);
            ParallaxNodeExtras* back = g.map->backParallax();
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->parent(), g.parent);
            EXPECT_EQ(back->localZOrder(), 0);
            ASSERT_EQ(back->entries().size(), c.back);
            // Parallax entries hold plain nodes; the cast proves that the first one is a sprite
            // and gives access to its frame name.
            auto* backmost = dynamic_cast<eng::Sprite*>(back->entries().front().child);
            ASSERT_NE(backmost, nullptr);
            EXPECT_EQ(backmost->frameName(), c.backmost);
            for (const eng::ParallaxEntry& e : back->entries()) {
                // The pictures are drawn at twice their size and anchored at the lower left
                // corner, so an entry's offset is where that corner goes.
                EXPECT_EQ(e.child->scale(), 2.0f);
                EXPECT_EQ(e.child->anchorPoint(), eng::Vec2(0, 0));
            }
            ParallaxNodeExtras* front = g.map->frontParallax();
            EXPECT_EQ(front != nullptr, c.hasFront);
            if (front) {
                EXPECT_EQ(front->parent(), g.parent);
                EXPECT_EQ(front->localZOrder(), 80);
                EXPECT_EQ(front->entries().size(), c.front);
            }
            EXPECT_EQ(g.map->GetMapNode()->position(), eng::Vec2(0, 0));
        }
    }
    // The forest's first picture: its own ratio and offset.
    g.build(GameType::Region, 2);
    // This ratio and offset belong to the forest's layout; a change to that layout has to be made
    // here too.
    const eng::ParallaxEntry& first = g.map->backParallax()->entries().front();
    EXPECT_EQ(first.ratio, eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(first.offset, eng::Vec2(-128, 338));
}

// The view follows the character across a 3000-point region.
TEST(WorldMap, TheViewFollowsTheCharacterHorizontallyWithinTheMap) {
    struct ScrollCase {
        float x, y;
        // The map moves against the character to keep it at the middle of the 1280-wide view: 640
        // - x, held between 1280 - 3000 = -1720 and 0. So 1500 gives -860, while 2900 would give
        // -2260 and stops at -1720. The cases 640 and 2360 sit exactly on the two limits.
        float mapX;
    };
    MapGame g;
    ASSERT_TRUE(g.ready());
    for (const ScrollCase& c : {ScrollCase{100, 500, 0}, ScrollCase{2900, 40, -1720}, ScrollCase{1500, 360, -860},
                                ScrollCase{640, 0, 0}, ScrollCase{2360, 0, -1720}}) {
        SCOPED_TRACE(c.x);
        // A new map for each case makes the scroll below its first one, which places the view at
        // once even though jump is false.
        g.build(GameType::Region, 1);
        ParallaxNodeExtras* back = g.map->backParallax();
        // The parallax node need not start at 0, so its move is measured from here.
        const eng::Vec2 backBefore = back->position();
        g.map->ScrollMap(c.x, c.y, false);
        EXPECT_TRUE(g.map->isPlaced());
        EXPECT_EQ(g.map->GetMapNode()->position(), eng::Vec2(c.mapX, 0));
        // The first scroll of a map lines the parallax nodes up with it.
        EXPECT_EQ(back->position(), backBefore + eng::Vec2(c.mapX, 0));
        // Nothing may be left over for Update after the placing scroll.
        EXPECT_EQ(g.map->pendingScroll(), eng::Vec2());
    }
}

TEST(WorldMap, AJumpOfTheCharacterIsCaughtUpEightyPointsAFrame) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    g.build(GameType::Region, 1);
    // Places the view first, at 640 - 1500 = -860; the scroll to 1800 below is then an ordinary
    // move and not the placing one.
    g.map->ScrollMap(1500, 0, true);
    eng::Node* node = g.map->GetMapNode();
    ParallaxNodeExtras* back = g.map->backParallax();
    const eng::Vec2 backStart = back->position();
    g.map->ScrollMap(1800, 0, false);
    EXPECT_EQ(node->position(), eng::Vec2(-860, 0)) << "the move waits for the frame";
    // The pending amount counts in the character's direction, so +300 here later moves the map
    // node by -300.
    EXPECT_EQ(g.map->pendingScroll(), eng::Vec2(300, 0));
    std::vector<float> steps;
    float last = node->position().x;
    for (int frame = 0; frame < 6; ++frame) {
        g.map->Update(1.0f / 60);
        // Taken as old minus new, so a move of the map to the left counts as positive.
        steps.push_back(last - node->position().x);
        last = node->position().x;
    }
    // The 300 points go as 80 + 80 + 80 + 60; the last step is cut to what is left, and the two
    // frames after it must not move the map.
    EXPECT_EQ(steps, (std::vector<float>{80, 80, 80, 60, 0, 0}));
    EXPECT_EQ(node->position(), eng::Vec2(-1160, 0));
    EXPECT_EQ(back->position(), backStart + eng::Vec2(-300, 0)) << "the parallax nodes move alike";
    // A long frame moves no further than a short one.
    g.map->ScrollMap(2400, 0, false);
    // 2400 asks for -1760, which the edge limits to -1720, so 560 points are waiting. A whole
    // second in one update still takes only 80 of them: -1160 - 80 = -1240.
    g.map->Update(1.0f);
    EXPECT_EQ(node->position(), eng::Vec2(-1240, 0));
    // A jump is followed at once, the parallax nodes with it.
    g.map->ScrollMap(700, 0, true);
    // 640 - 700 = -60, reached although 480 points of the earlier scroll were still waiting.
    EXPECT_EQ(node->position(), eng::Vec2(-60, 0));
}

// The lobby is 3000 wide, so it would have room to scroll; it stays still because of what it is,
// not because of its size.
TEST(WorldMap, TheDuelTheRaidAndTheLobbyAreNotScrolledByTheCharacter) {
    struct StillCase {
        const char* name;
        GameType type;
        int region;
        bool lobbyReady;
    };
    MapGame g;
    ASSERT_TRUE(g.ready());
    for (const StillCase& c : {StillCase{"duel", GameType::Training, 0, false},
                               StillCase{"raid", GameType::Raid, 0, false},
                               StillCase{"lobby", GameType::Region, 0, true}}) {
        SCOPED_TRACE(c.name);
        // Kind 2 gives the raid its picture map; the duel and the lobby get the same call and do
        // not depend on it.
        g.map->SetRaidMapKind(2);
        g.build(c.type, c.region);
        // Has to follow the build and is done for the lobby only, so that its map is checked in
        // the ready state.
        if (c.lobbyReady) World::GetInstance()->SetLobbyHudReady();
        const eng::Vec2 before = g.map->GetMapNode()->position();
        // Tries a jump, a gradual scroll and a frame in turn, so neither a direct move nor a
        // pending one may slip through.
        g.map->ScrollMap(2000, 300, true);
        g.map->ScrollMap(2000, 300, false);
        g.map->Update(1.0f / 60);
        EXPECT_EQ(g.map->GetMapNode()->position(), before);
        // These maps never count as placed, since the scroll calls do not take hold on them.
        EXPECT_FALSE(g.map->isPlaced());
    }
}

TEST(WorldMap, ScrollingByADeltaCountsOnlyAwayFromTheEdges) {
    struct DeltaCase {
        // The character's position, then how far it moved. A move in x counts only while x lies
        // between 640 and 2360, where the view is off both edges; 600 and 2400 fall just outside.
        float x, y, dx, dy;
        bool jump;
        eng::Vec2 moved;    // the map node's move at once
        eng::Vec2 pending;  // left for the frames
    };
    MapGame g;
    ASSERT_TRUE(g.ready());
    for (const DeltaCase& c : {DeltaCase{1500, 360, 30, 20, true, {-30, 0}, {0, 0}},
                               DeltaCase{600, 360, 30, 20, true, {0, 0}, {0, 0}},
                               DeltaCase{2400, 360, 30, 0, true, {0, 0}, {0, 0}},
                               DeltaCase{1500, 360, 30, 20, false, {0, 0}, {30, 0}}}) {
        SCOPED_TRACE(c.x);
        g.build(GameType::Region, 1);  // 3000 x 720: y never counts
        const eng::Vec2 before = g.map->GetMapNode()->position();
        // The overload that takes a delta. Without jump, even the first call on a new map only
        // leaves 30 pending, unlike the overload that takes a position, which places the view at
        // once.
        g.map->ScrollMap(c.x, c.y, c.dx, c.dy, c.jump);
        EXPECT_EQ(g.map->GetMapNode()->position(), before + c.moved);
        EXPECT_EQ(g.map->pendingScroll(), c.pending);
    }
}

// A finish message sent to a map of the given type. The body holds the raw bytes after the message
// id, and an empty one stands for a message without its flag.
struct PortalCase {
    const char* name;
    GameType type;
    int region;
    uint16_t message;
    std::vector<uint8_t> body;
    float delay;  // < 0: no portal
};

// The tower and ranker cut wait 2 s and a dungeon 1 s. The cases without a portal cover a message
// for another game type, a flag of 0, a missing flag and the boss challenge's own message.
TEST(WorldMap, AClearedFloorShowsTheExitPortalAfterItsDelay) {
    const std::vector<PortalCase> cases = {
        {"tower floor", GameType::Tower, 0, GameMessage::FinishTowerNotify, {}, 2.0f},
        {"ranker cut", GameType::RankerCut, 0, GameMessage::FinishRankerCutNotify, {}, 2.0f},
        {"tower message in a duel", GameType::Training, 0, GameMessage::FinishTowerNotify, {}, -1},
        {"dungeon cleared", GameType::Dungeon, 6, GameMessage::FinishDungeonNotify, {1}, 1.0f},
        {"dungeon not cleared", GameType::Dungeon, 6, GameMessage::FinishDungeonNotify, {0}, -1},
        {"dungeon message without its flag", GameType::Dungeon, 6, GameMessage::FinishDungeonNotify, {}, -1},
        {"boss challenge cleared", GameType::Dungeon, 6, GameMessage::BossChallengeClearNotify, {1, 0, 0}, -1},
    };
    for (const PortalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so a portal shown or still waiting in one case cannot reach
        // the next.
        MapGame g;
        ASSERT_TRUE(g.ready());
        g.build(c.type, c.region);
        g.h().step(1);
        const PacketBase notify(c.message, c.body.data(), c.body.size());
        g.map->ProcessPacket(&notify);
        skel::SkeletonNode* portal = g.map->exitPortal();
        if (c.delay < 0) {
            // 3 s is longer than the longest delay of 2 s, so a portal that was wrongly started
            // would be visible by now.
            g.h().advance(3.0f);
            EXPECT_FALSE(portal->isVisible());
            // Tells a portal that was never started from one whose actions are still running.
            EXPECT_EQ(portal->runningActionCount(), 0);
            continue;
        }
        // Stops one frame short of the delay, where the portal must still be hidden; the two steps
        // below then carry the clock past it.
        g.h().advance(c.delay - g.h().dt());
        EXPECT_FALSE(portal->isVisible()) << "shown before its delay";
        g.h().step(2);
        EXPECT_TRUE(portal->isVisible());
        EXPECT_EQ(maptest::animOf(portal), "portal_summon");
        // The summoning plays first and the idle animation waits behind it on the same track,
        // looping once it starts.
        ASSERT_NE(portal->next(0), nullptr);
        EXPECT_EQ(portal->next(0)->name, "portal_idle");
        EXPECT_TRUE(portal->next(0)->loop);
    }
}

// The portal's wait runs on a node the map keeps: a map rebuilt or gone in
// between calls nothing.
TEST(WorldMap, APortalThatWaitsOutlivesNoMap) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    g.build(GameType::Tower, 0);
    g.h().step(1);
    const PacketBase notify(GameMessage::FinishTowerNotify, nullptr, 0);
    // Starts the tower's 2 s wait; the rebuild as a duel comes before it is over.
    g.map->ProcessPacket(&notify);
    g.build(GameType::Training, 0);
    g.h().advance(3.0f);
    EXPECT_FALSE(g.map->exitPortal()->isVisible()) << "the duel shows no portal";

    g.build(GameType::Tower, 0);
    g.h().step(1);
    g.map->ProcessPacket(&notify);
    // Holds the portal beyond the map's end, so that its visibility can still be read after the
    // reset.
    eng::RefPtr<skel::SkeletonNode> portal = g.map->exitPortal();
    g.map.reset();
    // Runs past the 2 s delay with the map gone; a wait that was still alive would call into it
    // here.
    g.h().advance(3.0f);
    EXPECT_FALSE(portal->isVisible());
}

TEST(WorldMap, CloudsTakeAFreeRowEachAndStopWhenTheRowsAreFull) {
    MapGame g;
    ASSERT_TRUE(g.ready());
    // A bare node of the view's size takes the clouds, so its child count is the number of clouds.
    eng::Node* sky = eng::create<eng::Node>();
    sky->setContentSize(eng::Size(1280, 720));
    g.parent->addChild(sky, 1);
    // A fixed seed makes the random places the same in each run on one platform.
    std::srand(7);
    for (int i = 0; i < WorldMap::kCloudRows; ++i) g.map->addCloudObject(sky);
    ASSERT_EQ(sky->childCount(), size_t(WorldMap::kCloudRows));
    std::vector<float> rows;
    for (eng::Node* cloud : sky->children()) {
        const eng::Vec2 at = cloud->position();
        // Clouds start between 5% and 95% of the width, 64 to 1216 here, with 0.01 allowed for
        // float rounding.
        EXPECT_GE(at.x, 0.05f * 1280 - 0.01f);
        EXPECT_LE(at.x, 0.95f * 1280 + 0.01f);
        EXPECT_TRUE(cloud->localZOrder() == 10 || cloud->localZOrder() == 20);
        // A single action carries the whole drift, including the return from the left.
        EXPECT_EQ(cloud->runningActionCount(), 1);
        rows.push_back(at.y);
    }
    std::sort(rows.begin(), rows.end());
    // std::unique finds only equal neighbours, which is why the heights are sorted first; getting
    // end() back means that no two are the same.
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end()) << "two clouds in one row";
    // A tenth finds no row: it is refused at once instead of drawing for ever.
    g.map->addCloudObject(sky);
    EXPECT_EQ(sky->childCount(), size_t(WorldMap::kCloudRows));
    EXPECT_TRUE(eng::test::logged("ERROR,no free cloud slot, clouds:9"));
    // Frees the rows in the map's bookkeeping but leaves the clouds in the sky, so the next one
    // brings the count to ten.
    g.map->clearSelectedCloudIndex();
    g.map->addCloudObject(sky);
    EXPECT_EQ(sky->childCount(), size_t(WorldMap::kCloudRows) + 1);
    // A cloud drifts out past the right edge and comes back from the left.
    eng::Node* cloud = sky->children().front();
    // Both extremes start at the cloud's present place and widen as it moves.
    float minX = cloud->position().x, maxX = minX;
    // 6000 single frames, enough for the cloud to reach both ends; stepping one at a time lets
    // each position be sampled.
    for (int frame = 0; frame < 100 * 60; ++frame) {
        g.h().step(1);
        minX = std::min(minX, cloud->position().x);
        maxX = std::max(maxX, cloud->position().x);
    }
    // The drift runs from 20% left of the sky to 20% right of it, -256 to 1536. The tolerance of 1
    // allows for the turn falling between two frames.
    EXPECT_NEAR(minX, -0.2f * 1280, 1.0f);
    EXPECT_NEAR(maxX, 1.2f * 1280, 1.0f);
}

}  // namespace world_map_test
