/*
 * Checks that a ParallaxNode places its children by ratio and offset as its world position
 * changes. A child is added with both, the node keeps them as entries, and a frame or a touch
 * turns them into the child's local position. The tests read that position after a frame, through
 * a touch with no frame before it, and after an entry is edited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

struct Parallax : ::testing::Test {
    Headless h;
    Scene* scene = test::startBareScene(h);
};

// Each axis is offset + (ratio - 1) * world position of the parallax node. In the scaled case the
// node stands at 200 - 2 * 50, 100 + 2 * 10 = 100,120 in the world, so ratio 0.5,0 gives -50,-120.
TEST_F(Parallax, ChildrenSitAtOffsetPlusRatioLessOneTimesTheWorldPosition) {
    struct Case {
        const char* what;
        Vec2 mapPos;
        float mapScale;
        Vec2 parallaxPos;
        Vec2 ratio, offset;
        Vec2 want;  // the child's local position
    } cases[] = {
        {"ratio 1 moves with the node", Vec2(0, 0), 1, Vec2(100, 50), Vec2(1, 1), Vec2(5, 6), Vec2(5, 6)},
        {"half speed", Vec2(0, 0), 1, Vec2(100, 50), Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(-50, -25)},
        {"horizontal only, twice as fast", Vec2(0, 0), 1, Vec2(-40, 30), Vec2(2, 1), Vec2(10, 0), Vec2(-30, 0)},
        {"the world position counts, not the local one", Vec2(200, 100), 2, Vec2(-50, 10), Vec2(0.5f, 0),
         Vec2(0, 0), Vec2(-50, -120)},
        {"ratio 0 stays put on screen", Vec2(300, 0), 1, Vec2(0, 0), Vec2(0, 0), Vec2(640, 360),
         Vec2(340, 360)},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        Node* map = create<Node>();
        map->setPosition(c.mapPos);
        map->setScale(c.mapScale);
        scene->addChild(map);
        ParallaxNode* p = ParallaxNode::create();
        p->setPosition(c.parallaxPos);
        map->addChild(p);
        Node* child = create<Node>();
        p->addChild(child, 1, c.ratio, c.offset);
        h.step(1);
        EXPECT_EQ(child->position(), c.want) << c.what;
        EXPECT_EQ(child->localZOrder(), 1) << c.what;
    }
}

TEST_F(Parallax, HitTestsSeeThePositionsBeforeAnyVisit) {
    SpriteFrameCache::get().addFrame("castle.png", Size(100, 100));
    Node* map = create<Node>();
    scene->addChild(map);
    ParallaxNode* p = ParallaxNode::create();
    map->addChild(p);
    Node* far = create<Node>();
    // With ratio 0.5 a map at -200 gives far a local x of -0.5 * -200 = 100, so the castle shows
    // at 600 + 100 - 200 = 500.
    p->addChild(far, 0, Vec2(0.5f, 1), Vec2(0, 0));
    auto* castle = ui::Button::create("castle.png", "", "", ui::TextureType::FRAME);
    castle->setPosition(600, 300);
    far->addChild(castle);
    std::vector<ui::TouchEventType> seen;
    castle->onTouch([&](Ref*, ui::TouchEventType t) { seen.push_back(t); });
    h.step(1);
    // The player drags the map 200 to the left; no frame runs before the touch.
    map->setPosition(-200, 0);
    // The far layer moves half as much: the castle is drawn at 500, not 400.
    h.touchDown(0, Vec2(500, 300));
    h.touchUp(0, Vec2(500, 300));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], ui::TouchEventType::ENDED);
    EXPECT_EQ(Headless::worldCentre(castle), Vec2(500, 300));
    // Set by the touch handling, as no frame has run since the map moved.
    EXPECT_EQ(far->position(), Vec2(100, 0));
}

TEST_F(Parallax, OffsetsMoveThroughTheEntriesAndPlainAddsAreRefused) {
    ParallaxNode* p = ParallaxNode::create();
    p->setPosition(10, 0);
    scene->addChild(p);
    Node* a = create<Node>();
    Node* b = create<Node>();
    p->addChild(a, 0, Vec2(0, 0), Vec2(0, 0));
    p->addChild(b, 0, Vec2(1, 1), Vec2(0, 0));
    ASSERT_EQ(p->entries().size(), 2u);
    // The new offset reaches the child at the next frame: 30 + (0 - 1) * 10 = 20.
    p->entries()[0].offset = Vec2(30, 0);  // what the game's incrementOffset does
    h.step(1);
    EXPECT_EQ(a->position(), Vec2(20, 0));
    p->removeChild(a);
    EXPECT_EQ(p->entries().size(), 1u);
    // The entry of b moves up to index 0, so an index doesn't stay with its child after a removal.
    EXPECT_EQ(p->entries()[0].child, b);
    Node* plain = create<Node>();
    // Both adds lack a ratio and offset, so plain gets neither a parent nor an entry.
    p->addChild(plain);
    p->addChild(plain, 3, 7);
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(p->entries().size(), 1u);
    p->removeAllChildren();
    EXPECT_TRUE(p->entries().empty());
}

}  // namespace
