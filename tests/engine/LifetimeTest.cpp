/*
 * Tests how long engine nodes live when they are removed at awkward moments: from their own action
 * or update, from a lifecycle hook while the parent walks its children, from a destructor, or at
 * runtime shutdown. Most tests build a headless runtime with a bare scene, drop references, and
 * compare a shared destruction counter before and after the release pool drains. The order
 * matters, since a node's creation leaves a reference in the pool until a drain. The rest cover
 * pausing, timers, rebuilding the harness and per-runtime services.
 */
#include <gtest/gtest.h>

#include "platform/engine/Actions.h"
#include "platform/engine/Core.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

// Counts destructions, and checks the object is whole while a call runs in it.
struct Probe : Node {
    // Shared by the types derived from Probe too, so a test's expected count includes its removers
    // and owners but not plain Nodes.
    static int destroyed;
    // The destructor zeroes this, so a call that still reads 0x5AFE ran before the object was torn
    // down.
    int alive = 0x5AFE;
    ~Probe() override {
        alive = 0;
        ++destroyed;
    }
};
int Probe::destroyed = 0;

struct Lifetime : ::testing::Test {
    Headless h;
    // Must stay declared after h: members are initialised in declaration order, and this
    // initialiser uses the runtime.
    Scene* scene = test::startBareScene(h);
    void SetUp() override { Probe::destroyed = 0; }
};

TEST_F(Lifetime, NodeRemovedByItsOwnCallStopsAndIsFreedAtFrameEnd) {
    auto* p = create<Probe>();
    scene->addChild(p);
    // Starting values that fail the checks below, so a call that never ran cannot pass for a good
    // one.
    int destroyedInsideCall = -1, aliveInsideCall = 0;
    bool fadeStepped = false;
    p->runAction(Sequence::make(Call::create([&] {
                                    p->removeFromParent(true);
                                    destroyedInsideCall = Probe::destroyed;
                                    aliveInsideCall = p->alive;
                                }),
                                FadeOut::create(0.1f)));
    // The delay is three frames of 1/60 s and 20 frames are stepped below, so a sequence that
    // outlived the removal would set the flag.
    p->runAction(Sequence::make(Delay::create(0.05f), Call::create([&] { fadeStepped = true; })));
    // Step by hand to look between the action pass and the frame-end drain.
    Runtime& rt = h.runtime();
    rt.actions().step(1.0f / 60);
    EXPECT_EQ(destroyedInsideCall, 0) << "freed under its own running call";
    EXPECT_EQ(aliveInsideCall, 0x5AFE);
    EXPECT_EQ(Probe::destroyed, 0) << "still held until the pool drains";
    rt.pool().drain();
    EXPECT_EQ(Probe::destroyed, 1);
    h.step(20);
    EXPECT_FALSE(fadeStepped) << "its other actions were stopped with it";
}

TEST_F(Lifetime, NodeRemovedInItsOwnUpdateSurvivesTheCall) {
    struct SelfRemover : Probe {
        int after = 0;
        void update(float) override {
            removeFromParent(true);
            after = alive;  // touches the object after its last reference went
        }
    };
    auto* p = create<SelfRemover>();
    scene->addChild(p);
    p->scheduleUpdate();
    Runtime& rt = h.runtime();
    // Runs the update pass without a drain, so p can still be read afterwards. Once the pool
    // drains, p dangles and just the static counter may be used.
    rt.scheduler().runUpdates(1.0f / 60);
    EXPECT_EQ(Probe::destroyed, 0);
    EXPECT_EQ(p->after, 0x5AFE);
    rt.pool().drain();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(Lifetime, ReleaseAtFrameEndLeavesTheTreeNowAndFreesAtTheDrain) {
    auto* p = create<Probe>();
    scene->addChild(p);
    // The frame's drain takes the creation reference, leaving the tree's alone, so the free seen
    // later comes from releaseAtFrameEnd.
    h.step(1);
    releaseAtFrameEnd(p);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_FALSE(p->isRunning());
    EXPECT_EQ(Probe::destroyed, 0);
    h.step(1);
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(Lifetime, RemovalWithoutCleanupPausesAndReaddingResumes) {
    Node* n = create<Node>();
    scene->addChild(n);
    // Holds the node through the 30 frames it spends outside the tree, where drains would
    // otherwise free it. The release at the end pairs with this.
    n->retain();
    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // 31 frames take the one-second move about halfway, to x near 30. The 40 frames after the node
    // returns are enough for the other half, provided the time outside was not counted.
    h.step(31);
    float x = n->position().x;
    n->removeFromParent(false);
    h.step(30);
    EXPECT_EQ(n->position().x, x) << "paused while out of the tree";
    EXPECT_EQ(n->runningActionCount(), 1);
    scene->addChild(n);
    h.step(40);
    EXPECT_NEAR(n->position().x, 60, 0.01);
    n->release();
}

TEST_F(Lifetime, TimersRunWithRepeatAndDelay) {
    Node* n = create<Node>();
    scene->addChild(n);
    std::vector<uint64_t> at;
    // One second of delay, then two repeats 0.5 s apart: runs fall near frames 60, 90 and 120. The
    // 200 frames stepped leave room for an unwanted fourth run to show.
    n->schedule([&](float) { at.push_back(h.frame()); }, 0.5f, 2, 1.0f, "t");
    uint64_t start = h.frame();
    h.step(200);
    ASSERT_EQ(at.size(), 3u) << "first run plus two repeats";
    EXPECT_NEAR(double(at[0] - start), 60, 1);
    EXPECT_NEAR(double(at[1] - at[0]), 30, 1);
    EXPECT_FALSE(h.runtime().scheduler().isScheduled(n, "t"));
}

// A child whose lifecycle hook removes a sibling, while the parent walks its
// children for that same hook.
struct SiblingRemover : Probe {
    enum Hook { Enter, Exit, Cleanup } hook = Enter;
    Node* victim = nullptr;
    // Clears victim before removing it, because a remover that is its own victim re-enters this
    // method through its exit or cleanup hook; the null then ends the recursion. A victim already
    // without a parent is left alone.
    void take() {
        Node* v = victim;
        victim = nullptr;
        if (v && v->parent()) v->removeFromParent(true);
    }
    void onEnter() override {
        Probe::onEnter();
        if (hook == Enter) take();
    }
    void onExit() override {
        Probe::onExit();
        if (hook == Exit) take();
    }
    void cleanup() override {
        Probe::cleanup();
        if (hook == Cleanup) take();
    }
};

TEST_F(Lifetime, HookThatRemovesASiblingDuringTheParentsWalk) {
    enum Walk { AddToScene, RemoveParent, RemoveAllChildren, RemoveTheRemover };
    struct Case {
        SiblingRemover::Hook hook;
        Walk walk;
        bool removesItself;
        // Probes destroyed by the walk itself, before a later drain. Removing the parent frees
        // just the victim, since the test still holds the parent and with it the remover; removing
        // all children frees both.
        int freed;
    } cases[] = {
        {SiblingRemover::Enter, AddToScene, false, 1},
        {SiblingRemover::Exit, RemoveParent, false, 1},
        {SiblingRemover::Cleanup, RemoveParent, false, 1},
        {SiblingRemover::Exit, RemoveAllChildren, false, 2},
        {SiblingRemover::Cleanup, RemoveAllChildren, false, 2},
        {SiblingRemover::Exit, RemoveAllChildren, true, 2},
        {SiblingRemover::Cleanup, RemoveAllChildren, true, 2},
        {SiblingRemover::Exit, RemoveTheRemover, true, 1},
        {SiblingRemover::Cleanup, RemoveTheRemover, true, 1},
    };
    // Without and with more children before them than a walk holds in place.
    for (size_t extra : {size_t(0), size_t(20)})
    for (const auto& c : cases) {
        SCOPED_TRACE(extra);
        Probe::destroyed = 0;
        RefPtr<Node> parent = create<Node>();
        for (size_t i = 0; i < extra; ++i) parent->addChild(create<Node>());
        auto* remover = create<SiblingRemover>();
        auto* victim = create<Probe>();
        remover->hook = c.hook;
        parent->addChild(remover);
        parent->addChild(victim);
        // For AddToScene the parent stays outside until the switch, so that onEnter fires during
        // the walk under test. The other walks need a parent already in the scene for its children
        // to exit.
        if (c.walk != AddToScene) scene->addChild(parent.get());
        remover->victim = c.removesItself ? static_cast<Node*>(remover) : victim;
        h.runtime().pool().drain();  // the tree holds the only references
        switch (c.walk) {
            case AddToScene: scene->addChild(parent.get()); break;
            case RemoveParent: parent->removeFromParent(true); break;
            case RemoveAllChildren: parent->removeAllChildren(true); break;
            case RemoveTheRemover: parent->removeChild(remover, true); break;
        }
        EXPECT_EQ(Probe::destroyed, c.freed)
            << "hook " << c.hook << " walk " << c.walk << " self " << c.removesItself << ": each freed once";
        // Outside RemoveAllChildren, one of the remover and the victim is left beside the plain
        // nodes: with 20 extra, 21 children.
        EXPECT_EQ(parent->children().size(), c.walk == RemoveAllChildren ? 0 : 1 + extra);
        parent->removeFromParent(true);
        parent.reset();
        // Survivors must go before the next case resets the counter, or their destructors would be
        // counted there.
        h.runtime().pool().drain();
    }
}

// A child whose destructor lets go of a sibling it put beside itself, as an
// owner of pop-ups on a shared parent does.
struct ReleasesSiblingWhenFreed : Probe {
    RefPtr<Node> sibling;
    // Runs while the shared parent is letting go of its children, so the sibling may already have
    // been released by it or still be waiting. The RefPtr keeps it valid in both orders, and drops
    // its own reference after this body.
    ~ReleasesSiblingWhenFreed() override {
        if (sibling) releaseAtFrameEnd(sibling.get());
    }
};

TEST_F(Lifetime, AChildFreedWithItsParentMayReleaseASiblingOfItsOwn) {
    // The sibling before or after the owner, among others; the last child
    // also held from outside, so a second release of it shows.
    for (bool siblingFirst : {false, true}) {
        SCOPED_TRACE(siblingFirst);
        Probe::destroyed = 0;
        auto* parent = create<Node>();
        scene->addChild(parent);
        auto* owner = create<ReleasesSiblingWhenFreed>();
        auto* sibling = create<Probe>();
        owner->sibling = sibling;
        if (siblingFirst) parent->addChild(sibling);
        parent->addChild(create<Probe>());
        parent->addChild(owner);
        parent->addChild(create<Probe>());
        if (!siblingFirst) parent->addChild(sibling);
        RefPtr<Probe> last = create<Probe>();
        parent->addChild(last.get());
        h.runtime().pool().drain();
        ASSERT_EQ(last->getReferenceCount(), 2);
        parent->removeFromParent(true);
        // The sibling was handed to the pool by the owner's destructor, so it takes this second
        // drain to free it. The four freed are the owner, the sibling and the two unnamed probes.
        h.runtime().pool().drain();
        EXPECT_EQ(Probe::destroyed, 4) << "each child but the one held freed once";
        EXPECT_EQ(last->getReferenceCount(), 1) << "released once by its parent";
        EXPECT_EQ(last->parent(), nullptr);
    }
}

TEST(Harness, CanBeBuiltAgainInTheSameProcess) {
    for (int round = 0; round < 3; ++round) {
        Headless h;
        Scene* s = test::startBareScene(h);
        Node* n = create<Node>();
        s->addChild(n);
        // Never finishes by itself, so the teardown meets a node with an action still running.
        n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        h.step(10);
        EXPECT_EQ(h.frame(), 10u) << "round " << round << " starts from frame 0";
        auto left = h.teardown();
        EXPECT_TRUE(left.empty()) << "round " << round << " left objects alive";
    }
}

}  // namespace

namespace {

int selfScheduledDestroyed = 0;

struct SelfScheduled : eng::Node {
    bool init() override {
        scheduleUpdate();
        // A second schedule beside the per-frame update, so shutdown has two schedules to end for
        // one node and must still free it once.
        schedule([](float) {}, 0.5f, "tick");
        return true;
    }
    ~SelfScheduled() override { ++selfScheduledDestroyed; }
};

TEST(LifetimeShutdown, ANodeKeptOnlyByItsScheduleIsFreedOnceAtShutdown) {
    // A node that schedules itself in init and never joins the tree lives on
    // its schedule alone; the runtime's end must free it exactly once.
    selfScheduledDestroyed = 0;
    eng::test::Headless h;
    eng::test::startBareScene(h);
    eng::create<SelfScheduled>();
    // These frames drain the creation reference; a count of 0 afterwards shows that the schedule
    // keeps the node alive.
    h.step(3);
    EXPECT_EQ(selfScheduledDestroyed, 0);
    auto left = h.teardown();
    EXPECT_EQ(selfScheduledDestroyed, 1);
    EXPECT_TRUE(left.empty());
}


}  // namespace

namespace {

// Two services of the test's own, made on first use.
struct TallyService : Service {
    int n = 0;
};
struct OtherTallyService : Service {
    int n = 0;
};

// A service is one per type and per runtime: asked for twice it is the same
// one, another type has its own, and a later runtime starts without it.
TEST(Services, OnePerTypeAndRuntime) {
    {
        Headless h;
        Runtime& rt = h.runtime();
        // findService looks without creating, whereas service creates on first use, so the absence
        // has to be checked first.
        EXPECT_EQ(rt.findService<TallyService>(), nullptr);
        rt.service<TallyService>().n = 5;
        EXPECT_EQ(rt.findService<TallyService>(), &rt.service<TallyService>());
        EXPECT_EQ(rt.service<TallyService>().n, 5);
        EXPECT_EQ(rt.findService<OtherTallyService>(), nullptr);
        rt.service<OtherTallyService>().n = 7;
        // Read again after the other type was set to 7: a slot shared between the types would show
        // 7 here.
        EXPECT_EQ(rt.service<TallyService>().n, 5);
        EXPECT_EQ(rt.service<OtherTallyService>().n, 7);
    }
    Headless h;
    EXPECT_EQ(h.runtime().findService<TallyService>(), nullptr);
    EXPECT_EQ(h.runtime().findService<OtherTallyService>(), nullptr);
    EXPECT_EQ(h.runtime().service<TallyService>().n, 0);
}

}  // namespace
