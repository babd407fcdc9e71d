#include <gtest/gtest.h>

#include "platform/engine/Actions.h"
#include "platform/engine/Dump.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

struct Nodes : ::testing::Test {
    Headless h;
    Scene* scene = test::startBareScene(h);
};

TEST_F(Nodes, CascadingOpacityMultipliesOnlyBelowCascadingParents) {
    struct Case {
        bool cascade;
        uint8_t parent, child;
        uint8_t want;
    } cases[] = {
        {true, 128, 255, 128},
        {true, 128, 128, 64},
        {false, 128, 128, 128},
        {true, 0, 255, 0},
        {true, 255, 77, 77},
    };
    for (const auto& c : cases) {
        Node* p = create<Node>();
        Node* k = create<Node>();
        scene->addChild(p);
        p->setCascadeOpacityEnabled(c.cascade);
        p->setOpacity(c.parent);
        k->setOpacity(c.child);
        p->addChild(k);
        EXPECT_EQ(k->displayedOpacity(), c.want) << int(c.parent) << "/" << int(c.child) << " cascade " << c.cascade;
        // Changing the parent later reaches the child too.
        p->setOpacity(255);
        EXPECT_EQ(k->displayedOpacity(), c.child);
    }
}

TEST_F(Nodes, CrossFadeOfACascadingSceneReachesGrandchildren) {
    Node* layer = create<Node>();
    Node* mid = create<Node>();
    Node* leaf = create<Node>();
    layer->setCascadeOpacityEnabled(true);
    mid->setCascadeOpacityEnabled(true);
    layer->addChild(mid);
    mid->addChild(leaf);
    scene->addChild(layer);
    layer->setOpacity(0);
    layer->runAction(FadeIn::create(1.5f));
    h.step(31);
    EXPECT_NEAR(leaf->displayedOpacity(), 85, 1);
}

TEST_F(Nodes, WorldTransformFollowsAParentMovedAfterItWasRead) {
    Node* a = create<Node>();
    Node* b = create<Node>();
    Node* c = create<Node>();
    scene->addChild(a);
    a->addChild(b);
    b->addChild(c);
    a->setPosition(100, 50);
    b->setPosition(10, 10);
    c->setPosition(1, 2);
    EXPECT_EQ(Headless::worldPos(c), Vec2(111, 62));
    a->setPosition(200, 0);  // only the grandparent changes
    EXPECT_EQ(Headless::worldPos(c), Vec2(211, 12));
    a->setScale(2);
    EXPECT_EQ(Headless::worldPos(c), Vec2(200 + 2 * 11, 0 + 2 * 12));
    // Moving the node to another parent invalidates its cache too.
    Node* other = create<Node>();
    scene->addChild(other);
    other->setPosition(-5, -5);
    b->retain();
    b->removeFromParent(false);
    other->addChild(b);
    b->release();
    EXPECT_EQ(Headless::worldPos(c), Vec2(-5 + 11, -5 + 12));
}

TEST_F(Nodes, AnchorRotationAndBoundingBox) {
    Node* n = create<Node>();
    scene->addChild(n);
    n->setContentSize(Size(100, 40));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(300, 200);
    Rect r = n->boundingBox();
    EXPECT_FLOAT_EQ(r.minX(), 250);
    EXPECT_FLOAT_EQ(r.minY(), 180);
    n->setRotation(90);  // clockwise
    r = n->boundingBox();
    EXPECT_NEAR(r.size.width, 40, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
    Vec2 local = n->toLocal(Vec2(300, 200));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
}

TEST_F(Nodes, ChildrenDrawInZThenArrivalOrder) {
    Node* p = create<Node>();
    scene->addChild(p);
    Node* a = create<Node>();
    Node* b = create<Node>();
    Node* c = create<Node>();
    Node* d = create<Node>();
    p->addChild(a, 5);
    p->addChild(b, -1);
    p->addChild(c, 5);
    p->addChild(d, 0);
    std::vector<Node*> want{b, d, a, c};
    EXPECT_EQ(p->children(), want);
    a->setLocalZOrder(6);
    c->setLocalZOrder(6);  // the later reorder arrives later
    want = {b, d, a, c};
    EXPECT_EQ(p->children(), want);
}

TEST_F(Nodes, LifecycleReachesTheWholeSubtree) {
    struct Tracker : Node {
        std::string* log;
        char id;
        void onEnter() override { Node::onEnter(); *log += std::string("+") + id; }
        void onExit() override { Node::onExit(); *log += std::string("-") + id; }
    };
    std::string log;
    auto* a = create<Tracker>();
    auto* b = create<Tracker>();
    a->log = b->log = &log;
    a->id = 'a';
    b->id = 'b';
    a->addChild(b);
    EXPECT_EQ(log, "") << "nothing runs outside the scene";
    scene->addChild(a);
    EXPECT_EQ(log, "+b+a");
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    EXPECT_EQ(log, "+b+a-b-a");
}

TEST_F(Nodes, DumpShowsOnlyWhatDiffersFromTheDefaults) {
    struct Panel : Layer {};
    auto* l = create<Panel>();
    scene->addChild(l, 120);
    l->setVisible(false);
    l->setTag(7);
    Node* n = create<Node>();
    n->setName("glow \"x\"");
    n->setPosition(640, 360.5f);
    n->setScale(1.2f);
    n->setRotation(-0.0f);
    n->setOpacity(85);
    n->setColor(Color3B(255, 0, 10));
    l->addChild(n, 10);
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    l->scheduleUpdate();
    std::string d = h.dump();
    EXPECT_EQ(d,
              "Scene size=1280x720\n"
              "  Panel#7 z=120 size=1280x720 vis=0 upd\n"
              "    Node \"glow \\\"x\\\"\" z=10 pos=640,360.5 scale=1.2 op=85 col=255,0,10 act=1\n");
    DumpOptions pruned;
    pruned.pruneHidden = true;
    EXPECT_EQ(h.dump(nullptr, pruned), "Scene size=1280x720\n");
}

TEST(DumpNumbers, AtMostTwoDecimalsNoTrailingZerosNoNegativeZero) {
    struct Case {
        float v;
        const char* want;
    } cases[] = {{0, "0"}, {-0.0f, "0"}, {-0.001f, "0"}, {1.5f, "1.5"}, {1.25f, "1.25"},
                 {1.256f, "1.26"}, {1280, "1280"}, {-3.1f, "-3.1"}, {0.1f, "0.1"}};
    for (auto& c : cases) EXPECT_EQ(Dump::number(c.v), c.want) << c.v;
}

}  // namespace
