/*
 * Builds small node trees in a headless scene and checks what the engine derives from them: shown
 * opacity, world transforms, bounding boxes, drawing order, enter and exit calls, and the text
 * dump. A test sets values on nodes, then reads the result at once or after h.step has run frames,
 * because world transforms are kept between reads and both ways must agree. Frames count as a
 * sixtieth of a second, and an action spends its first one applying its start value.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Actions.h"
#include "platform/engine/Dump.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

// h must stay declared before scene: members initialise in declaration order and startBareScene
// needs the finished h. gtest constructs a new fixture for each test, so nodes don't carry over.
struct Nodes : ::testing::Test {
    Headless h;
    Scene* scene = test::startBareScene(h);
};

// A cascading parent scales the child's opacity by its own over 255: 128 * 128 / 255 is 64.25,
// shown as 64. Without cascading the child shows its own 128.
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
        // The child joins after both opacities are set, so addChild itself has to bring the
        // parent's value down.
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
    // 1.5 s is 90 frames. One step applies the start and 30 more reach a third of the fade: 255 /
    // 3 = 85.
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
    // The scale of a stretches what lies below it but not its own position, so the offset 11,12 of
    // c counts twice from 200,0.
    EXPECT_EQ(Headless::worldPos(c), Vec2(200 + 2 * 11, 0 + 2 * 12));
    // Moving the node to another parent invalidates its cache too.
    Node* other = create<Node>();
    scene->addChild(other);
    other->setPosition(-5, -5);
    // removeFromParent drops the parent's reference, so b is held across the gap until other owns
    // it.
    b->retain();
    b->removeFromParent(false);
    other->addChild(b);
    b->release();
    EXPECT_EQ(Headless::worldPos(c), Vec2(-5 + 11, -5 + 12));
}

// A leaf two levels down, its world transform read (and drawn in a frame)
// before each kind of change above it; after the change it must stand where
// the changed tree puts it, both when asked at once and after a frame.
TEST_F(Nodes, NoWorldTransformIsStaleAfterAnyChangeAbove) {
    struct Tree {
        Node* g;  // at 100,50, 40x20 anchored at its middle
        Node* p;  // at 10,10, anchored at its top right, no size
        Node* c;  // at 1,2: at 91,52 in the world
        RefPtr<Node> leaf{c}, kept;  // what a change takes out of the tree stays
    };
    auto build = [&] {
        Tree t{create<Node>(), create<Node>(), create<Node>(), {}, {}};
        // The empty braces above replace the default initialiser of leaf, so it is set here. The
        // reference keeps the leaf readable in the cases that destroy its parent.
        t.leaf = t.c;
        scene->addChild(t.g);
        t.g->addChild(t.p);
        t.p->addChild(t.c);
        t.g->setContentSize(Size(40, 20));
        t.g->setAnchorPoint(Vec2(0.5f, 0.5f));
        t.g->setPosition(100, 50);
        t.p->setAnchorPoint(Vec2(1, 1));
        t.p->setPosition(10, 10);
        t.c->setPosition(1, 2);
        return t;
    };
    auto moveUnder = [&](Node* n, Node* to) {
        n->retain();
        n->removeFromParent(false);
        to->addChild(n);
        n->release();
    };
    struct Case {
        const char* change;
        std::function<void(Tree&)> apply;
        // World position of the leaf after the change. Scaling g by 2 doubles the leaf's distance
        // of -9,2 from g's anchor point: 100 - 18, 50 + 4 gives 82,54. A skew of 90 turns only the
        // x axis, so -9 along x becomes 9 upwards, and 2 + 9 gives 100,61. Giving p a size of 4x6
        // under its top right anchor shifts its origin by -4,-6.
        Vec2 want;
    } cases[] = {
        {"grandparent moved", [](Tree& t) { t.g->setPosition(200, 0); }, Vec2(191, 2)},
        {"grandparent scaled", [](Tree& t) { t.g->setScale(2); }, Vec2(82, 54)},
        {"grandparent scaled in x", [](Tree& t) { t.g->setScaleX(2); }, Vec2(82, 52)},
        {"grandparent scaled in y", [](Tree& t) { t.g->setScaleY(2); }, Vec2(91, 54)},
        // Clockwise about its anchor point: the leaf, at -9,2 from it, turns to 2,9.
        {"grandparent rotated", [](Tree& t) { t.g->setRotation(90); }, Vec2(102, 59)},
        {"grandparent skewed", [](Tree& t) { t.g->setRotationSkewY(90); }, Vec2(100, 61)},
        {"grandparent re-anchored", [](Tree& t) { t.g->setAnchorPoint(Vec2(0, 0)); }, Vec2(111, 62)},
        {"grandparent resized", [](Tree& t) { t.g->setContentSize(Size(0, 0)); }, Vec2(111, 62)},
        {"grandparent ignores its anchor", [](Tree& t) { t.g->setIgnoreAnchor(true); }, Vec2(111, 62)},
        {"parent resized under its anchor", [](Tree& t) { t.p->setContentSize(Size(4, 6)); }, Vec2(87, 46)},
        {"parent reordered", [](Tree& t) { t.p->setLocalZOrder(5); }, Vec2(91, 52)},
        {"parent moved to another parent",
         [&](Tree& t) {
             Node* o = create<Node>();
             scene->addChild(o);
             o->setPosition(-5, -5);
             moveUnder(t.p, o);
         },
         Vec2(6, 7)},
        {"grandparent moved under a moved node",
         [&](Tree& t) {
             Node* o = create<Node>();
             scene->addChild(o);
             o->setPosition(300, 300);
             moveUnder(t.g, o);
         },
         Vec2(391, 352)},
        {"parent taken out of the tree",
         [](Tree& t) {
             // Taken before the removal, or p would lose its last reference and the leaf would
             // stand at 1,2 instead of 11,12.
             t.kept = t.p;
             t.p->removeFromParent(false);
         },
         Vec2(11, 12)},
        {"parent read out of the tree, then put under another node",
         [&](Tree& t) {
             t.kept = t.p;
             t.p->removeFromParent(false);
             // Reading here works out a transform with nothing above p, which must not survive the
             // addChild below.
             EXPECT_EQ(t.c->toWorld(Vec2()), Vec2(11, 12));
             Node* o = create<Node>();
             scene->addChild(o);
             o->setPosition(-5, -5);
             o->addChild(t.p);
         },
         Vec2(6, 7)},
        {"parent read out of the tree, then destroyed",
         [](Tree& t) {
             t.kept = t.p;
             t.p->removeFromParent(false);
             EXPECT_EQ(t.c->toWorld(Vec2()), Vec2(11, 12));
             // Drops the last reference to p. The leaf lives on with no parent, so its own
             // position is its world position.
             t.kept.reset();
         },
         Vec2(1, 2)},
        {"parent destroyed under the leaf",
         [](Tree& t) { t.g->removeChild(t.p); },
         Vec2(1, 2)},
    };
    for (auto& k : cases) {
        Tree t = build();
        // The frame lets the visit pass keep the transforms, so the change below meets filled
        // caches.
        h.step(1);
        ASSERT_EQ(t.c->toWorld(Vec2()), Vec2(91, 52)) << k.change;
        k.apply(t);
        const Vec2 now = t.c->toWorld(Vec2());
        EXPECT_NEAR(now.x, k.want.x, 1e-3) << k.change;
        EXPECT_NEAR(now.y, k.want.y, 1e-3) << k.change;
        h.step(1);
        const Vec2 drawn = t.c->toWorld(Vec2());
        EXPECT_NEAR(drawn.x, k.want.x, 1e-3) << k.change << ", after a frame";
        EXPECT_NEAR(drawn.y, k.want.y, 1e-3) << k.change << ", after a frame";
        // Also removes the nodes that some cases add to the scene, so the next tree starts alone.
        scene->removeAllChildren();
    }
}

// An action moving a parent moves the leaf with it in every frame, where the
// frame's visit pass had kept the leaf's transform.
TEST_F(Nodes, AnActionMovingAParentCarriesTheLeafEveryFrame) {
    Node* p = create<Node>();
    Node* c = create<Node>();
    scene->addChild(p);
    p->addChild(c);
    c->setPosition(1, 2);
    h.step(1);
    p->runAction(MoveBy::create(0.5f, Vec2(60, -30)));
    for (int i = 0; i < 40; ++i) {
        h.step(1);
        EXPECT_EQ(c->toWorld(Vec2()), p->position() + Vec2(1, 2)) << "frame " << i;
    }
    EXPECT_EQ(c->toWorld(Vec2()), Vec2(61, -28));
}

// Position places the anchor point: half of 100x40 off 300,200 puts the corner at 250,180. A
// quarter turn swaps the sides of the box, while the anchor stays at 50,20 in the node's own
// space, measured from its bottom left corner.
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
    // After this call the order is b, d, c, a; raising c to the same 6 puts it behind a again.
    a->setLocalZOrder(6);
    c->setLocalZOrder(6);  // the later reorder arrives later
    want = {b, d, a, c};
    EXPECT_EQ(p->children(), want);
}

TEST_F(Nodes, LifecycleReachesTheWholeSubtree) {
    // Each override calls the base first, and the base call enters or leaves the children. That is
    // why b logs before a both ways.
    struct Tracker : Node {
        std::string* log;
        char id;
        void onEnter() override { Node::onEnter(); *log += std::string("+") + id; }
        void onExit() override { Node::onExit(); *log += std::string("-") + id; }
    };
    std::string log;
    auto* a = create<Tracker>();
    auto* b = create<Tracker>();
    // log and id have no initial value and must be set before the subtree enters the scene, where
    // onEnter writes through log.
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

// The sign is settled after rounding: -0.001 rounds to zero and prints as 0, while 1.256 becomes
// 1.26.
TEST(DumpNumbers, AtMostTwoDecimalsNoTrailingZerosNoNegativeZero) {
    struct Case {
        float v;
        const char* want;
    } cases[] = {{0, "0"}, {-0.0f, "0"}, {-0.001f, "0"}, {1.5f, "1.5"}, {1.25f, "1.25"},
                 {1.256f, "1.26"}, {1280, "1280"}, {-3.1f, "-3.1"}, {0.1f, "0.1"}};
    for (auto& c : cases) EXPECT_EQ(Dump::number(c.v), c.want) << c.v;
}

}  // namespace
