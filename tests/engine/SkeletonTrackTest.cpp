// Tracks, queues, mixes and time scales; skins, slots and bounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/skeleton/SkeletonNode.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace skel;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

// hero.skel: idle 1.5 s, attack 0.8 s, die 0 s; slots body (body_default)
// and weapon (empty); skins default and armour.
struct Tracks : ::testing::Test {
    // Must stay declared before scene: members are built in declaration order, and scene's
    // initialiser passes h to startBareScene.
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    SkeletonNode* hero() {
        SkeletonNode* n = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt");
        scene->addChild(n);
        return n;
    }
    // An empty track gives "", so a wrong track fails as a readable string mismatch and not as a
    // null dereference.
    std::string playing(SkeletonNode* n, int track = 0) {
        TrackState* t = n->current(track);
        return t ? t->name : "";
    }
};

TEST_F(Tracks, AQueuedAnimationTakesOverAtTheEndOfANonLoopingOne) {
    SkeletonNode* n = hero();
    ASSERT_NE(n->play(0, "attack", false), nullptr);
    TrackState* idle = n->queue(0, "idle", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(n->next(0), idle);
    // No delay was passed, so queue worked one out: attack's 0.8 s, with no mix to take off.
    EXPECT_FLOAT_EQ(idle->delay, 0.8f);
    // 0.8 s: 48 frames of 1/60 s.
    h.step(47);
    EXPECT_EQ(playing(n), "attack");
    EXPECT_NE(h.dump(n).find("anim=\"attack>idle\""), std::string::npos) << h.dump(n);
    // The 48th frame brings attack to 48/60 = 0.8 s. That is exactly its length, so almost nothing
    // is left over for idle's own clock.
    h.step(1);
    EXPECT_EQ(n->current(0), idle);
    EXPECT_EQ(n->next(0), nullptr);
    EXPECT_NEAR(idle->time, 0, 1e-3) << "starts with the time left over";
    h.step(30);
    EXPECT_NEAR(idle->time, 0.5, 1e-3);
    EXPECT_NE(h.dump(n).find("anim=\"idle\" loop t=0.5"), std::string::npos) << h.dump(n);
}

// A delay of 0 means the end of the current animation, or of its current cycle if it loops, less
// the mix. Idle lasts 1.5 s: after 0.5 s the cycle has 1 s to run, and after 2 s the second cycle
// ends at 3 s, so both give 60 frames. Attack less a 0.3 s mix gives 0.5 s, or 30 frames, and a
// further -0.25 s gives 15. A positive 0.5 ignores the mix: with 0.25 s already played, 15 frames
// remain.
TEST_F(Tracks, WhenTheQueuedAnimationTakesOver) {
    struct Case {
        const char* what;
        const char* first;
        bool loop;
        float playedFirst;  // seconds played before queueing
        float mix;          // from the first to the second
        float delay;
        int handover;       // frames after the queueing
    } cases[] = {
        {"after a non-looping one", "attack", false, 0, 0, 0, 48},
        {"after a looping one, at the end of its cycle", "idle", true, 0.5f, 0, 0, 60},
        {"after a looping one in its second cycle", "idle", true, 2.0f, 0, 0, 60},
        {"less the mix", "attack", false, 0, 0.3f, 0, 30},
        {"less the mix, plus a negative delay", "attack", false, 0, 0.3f, -0.25f, 15},
        {"a positive delay counts from the start of the one before", "attack", false, 0.25f, 0.3f, 0.5f, 15},
        {"after one that has finished: next frame", "attack", false, 1.0f, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SkeletonNode* n = hero();
        n->setMix(c.first, "die", c.mix);
        EXPECT_FLOAT_EQ(n->mix(c.first, "die"), c.mix);
        n->play(0, c.first, c.loop);
        // Adding 0.5 rounds to the nearest whole frame, so a product just under an integer doesn't
        // lose one: 0.25 s gives 15.5, cut to 15.
        h.step(int(c.playedFirst * 60 + 0.5f));
        TrackState* next = n->queue(0, "die", false, c.delay);
        ASSERT_NE(next, nullptr) << c.what;
        // Stopping one frame short and then taking one more pins the handover to an exact frame; a
        // takeover that came early or late would fail one of the two checks.
        h.step(c.handover - 1);
        EXPECT_EQ(playing(n), c.first) << c.what;
        h.step(1);
        EXPECT_EQ(n->current(0), next) << c.what;
        // Each case adds a hero of its own, so the last one leaves the scene first.
        n->removeFromParent();
    }
}

TEST_F(Tracks, QueuesChainAndPlayDropsThem) {
    SkeletonNode* n = hero();
    // On an empty track the first entry plays after its delay.
    TrackState* attack = n->queue(1, "attack", false, 0.5f);
    EXPECT_EQ(n->current(1), attack);
    n->queue(1, "die", false);
    TrackState* idle = n->queue(1, "idle", true);
    // Attack became current at once although its delay is still running, so the queue holds just
    // die and idle.
    EXPECT_EQ(n->queuedCount(1), 2u);
    h.step(29);
    EXPECT_EQ(attack->time, 0) << "still waiting";
    // One frame completes the 0.5 s delay (30 frames) and 48 more play attack's 0.8 s.
    h.step(1 + 48);
    // attack ended; die lasts nothing, so idle follows in the same frame.
    EXPECT_EQ(n->current(1), idle);
    EXPECT_EQ(n->queuedCount(1), 0u);
    // Puts an entry behind idle so that the play below has something to drop.
    n->queue(1, "attack", false);
    n->play(1, "die", false);
    EXPECT_EQ(n->queuedCount(1), 0u) << "play replaces the queue";
    EXPECT_EQ(playing(n, 1), "die");
    // A refused queue leaves the track as it was.
    EXPECT_EQ(n->queue(1, "fly", false), nullptr);
    // Track numbers start at 0, so a negative one is refused with null, as an unknown animation
    // is.
    EXPECT_EQ(n->queue(-1, "idle", false), nullptr);
    EXPECT_EQ(n->queuedCount(1), 0u);
    n->clearTrack(1);
    EXPECT_EQ(n->current(1), nullptr);
}

TEST_F(Tracks, TrackAndNodeTimeScalesMultiply) {
    SkeletonNode* n = hero();
    TrackState* t = n->play(0, "attack", false);
    t->timeScale = 2;
    n->setTimeScale(0.5f);
    // 2 x 0.5 = 1, so attack still needs 48 frames for its 0.8 s and is one short here. If either
    // scale were ignored, it would take 24 or 96.
    h.step(47);
    EXPECT_FALSE(t->complete);
    h.step(1);
    EXPECT_TRUE(t->complete);
    n->setTimeScale(0);
    TrackState* idle = n->play(0, "idle", true);
    h.step(30);
    EXPECT_EQ(idle->time, 0) << "a stopped skeleton holds";
}

TEST_F(Tracks, AttachmentsSkinsAndColoursAreKeptPerSlot) {
    SkeletonNode* n = hero();
    EXPECT_EQ(n->slot("body")->attachment, "body_default");
    EXPECT_EQ(n->slot("weapon")->attachment, "");
    EXPECT_EQ(n->slot("shield"), nullptr);
    EXPECT_TRUE(n->setAttachment("weapon", "sword_01"));
    // A null attachment empties the slot, which then reads back as "". The call still succeeds,
    // because the result tells whether the slot exists.
    EXPECT_TRUE(n->setAttachment("body", nullptr));
    EXPECT_FALSE(n->setAttachment("shield", "round")) << "no such slot";
    EXPECT_EQ(n->slot("weapon")->attachment, "sword_01");
    EXPECT_EQ(n->slot("body")->attachment, "");
    n->slot("weapon")->a = 0.5f;
    EXPECT_TRUE(n->setSkin("armour"));
    EXPECT_FALSE(n->setSkin("cape"));
    // The refused "cape" leaves the skin set before it in force.
    EXPECT_EQ(n->skin(), "armour");
    bool logged = false;
    for (auto& e : h.engineLog()) logged |= e.text == "ERROR SkeletonNode: skeletons/hero.skel has no skin \"cape\"";
    EXPECT_TRUE(logged);
    // Another node of the same data keeps its own slots.
    SkeletonNode* other = SkeletonNode::fromData(n->data());
    EXPECT_EQ(other->slot("weapon")->attachment, "");
    // Slots are listed where they differ from the setup pose: body starts with body_default, so
    // emptying it shows as none, while weapon starts empty and shows its sword.
    EXPECT_EQ(h.dump(n),
              "SkeletonNode skel=\"skeletons/hero.skel\" skin=\"armour\" slot:body=none@1 "
              "slot:weapon=\"sword_01\"@0.5 upd\n");
    // Back to the setup pose: no longer listed.
    n->setAttachment("body", "body_default");
    n->setAttachment("weapon", "");
    n->slot("weapon")->a = 1;
    EXPECT_EQ(h.dump(n), "SkeletonNode skel=\"skeletons/hero.skel\" skin=\"armour\" upd\n");
}

TEST_F(Tracks, BoundsFollowTheNodeThroughAMirroringScale) {
    SkeletonData* d = SkeletonData::standIn("lopsided.skel", "lopsided.atlas.txt", 1);
    std::string why;
    // The 2 scales the numbers in the text, so bounds 10 0 30 50 become x 20, y 0, 60 wide and 100
    // high.
    ASSERT_TRUE(d->parse("bounds 10 0 30 50\nanimation stand 1\n", 2, why)) << why;
    SkeletonNode* n = SkeletonNode::fromData(d);
    Node* parent = create<Node>();
    parent->setPosition(Vec2(100, 100));
    parent->setScale(0.5f);
    scene->addChild(parent);
    parent->addChild(n);
    n->setPosition(Vec2(400, 0));
    // In the parent's space: 400 + 20 = 420. The parent's own scale has no part in it.
    EXPECT_EQ(n->boundingBox(), Rect(420, 0, 60, 100));
    n->setScaleX(-1);
    // Mirrored, the box runs left from the node's x: 400 - 20 - 60 = 320.
    EXPECT_EQ(n->boundingBox(), Rect(320, 0, 60, 100)) << "turned over around the node's x";
    // The parent halves and shifts the box: 100 + 320 x 0.5 = 260, and 60 x 100 becomes 30 x 50.
    EXPECT_EQ(n->worldBoundingBox(), Rect(260, 100, 30, 50));
    EXPECT_EQ(Headless::worldRect(n), Rect(260, 100, 30, 50));
}

TEST(SkeletonStandIn, TheLenientStandInTakesAnySlotAndSkin) {
    Headless h(fixtureConfig(AssetPolicy::Lenient));
    Scene* scene = test::startBareScene(h);
    SkeletonNode* n = SkeletonNode::fromFile("hero/knight.skel", "hero/knight.atlas.txt");
    ASSERT_NE(n, nullptr);
    scene->addChild(n);
    EXPECT_TRUE(n->setSkin("plate"));
    EXPECT_TRUE(n->setAttachment("Weapon", "weapon/sword"));
    EXPECT_TRUE(n->setAttachment("helmet", nullptr));
    // Asking for an unknown slot creates it here, where the strict hero returned null for
    // "shield". That makes hair the third slot, after Weapon and helmet.
    n->slot("hair")->a = 0;
    EXPECT_EQ(n->slot("Weapon")->attachment, "weapon/sword");
    EXPECT_EQ(n->slots().size(), 3u);
    std::string d = h.dump(n);
    EXPECT_NE(d.find("skin=\"plate\" slot:Weapon=\"weapon/sword\"@1 slot:hair=none@0"), std::string::npos) << d;
    TrackState* walk = n->play(0, "walk", true);
    TrackState* hit = n->queue(0, "hit", false);
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(hit, nullptr);
    h.step(60);
    EXPECT_EQ(n->current(0), hit) << "stand-in animations last 1 s";
}

}  // namespace
