/*
 * Checks skeleton data, the nodes that play it and the parser of the text manifest it comes from.
 * SkeletonData gives bounds and durations and is shared by reference among SkeletonNodes; a node
 * keeps a TrackState for each track in use and advances it with h.step. In strict mode a missing
 * skeleton or animation is refused and logged, while lenient mode stands in for it and lists it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"

using namespace eng;
using namespace skel;
using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::engineLogged;
using eng::test::Match;

namespace {

using eng::test::fixtureConfig;

struct Skeleton : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
};

TEST_F(Skeleton, DataComesFromTheManifestAtItsScale) {
    SkeletonData* d = SkeletonData::load("skeletons/hero.skel", "skeletons/hero.atlas.txt", 0.5f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isStandIn());
    // The load scale applies to the bounds but not to times: attack lasts 0.8 s here at 0.5 and in
    // the next test at 1.
    EXPECT_EQ(d->bounds(), Rect(-20, 0, 40, 80));
    ASSERT_EQ(d->slots().size(), 2u);
    EXPECT_EQ(d->slot("body")->attachment, "body_default");
    EXPECT_EQ(d->slot("weapon")->attachment, "");
    EXPECT_EQ(d->slot("shield"), nullptr);
    EXPECT_EQ(d->skins(), (std::vector<std::string>{"default", "armour"}));
    EXPECT_FLOAT_EQ(d->duration("idle"), 1.5f);
    EXPECT_FLOAT_EQ(d->duration("attack"), 0.8f);
    EXPECT_TRUE(d->hasAnimation("die"));
    // die exists with length 0 and fly does not exist, yet duration gives 0 for both; hasAnimation
    // tells them apart.
    EXPECT_FLOAT_EQ(d->duration("die"), 0);
    EXPECT_FALSE(d->hasAnimation("fly"));
    EXPECT_FLOAT_EQ(d->duration("fly"), 0);
}

TEST_F(Skeleton, ANodePlaysForTheDurationTheManifestGives) {
    SkeletonNode* n = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt", 1.0f);
    ASSERT_NE(n, nullptr);
    scene->addChild(n);
    n->update(0);
    EXPECT_FLOAT_EQ(n->duration("attack"), 0.8f);
    TrackState* attack = n->play(0, "attack", false);
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.8f);
    TrackState* idle = n->play(1, "idle", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(n->current(0), attack);
    EXPECT_EQ(n->current(1), idle);
    EXPECT_EQ(n->current(2), nullptr);
    // 0.8 s at 60 frames a second: not done one frame early, done on time.
    h.step(47);
    EXPECT_FALSE(attack->complete);
    // 0.8 * 60 = 48 steps. Unlike an action, a track already advances in its first step.
    h.step(1);
    EXPECT_TRUE(attack->complete);
    h.step(60);
    EXPECT_FLOAT_EQ(attack->time, 0.8f) << "a finished animation holds its end";
    EXPECT_TRUE(idle->complete) << "a loop completes once per cycle";
    // idle has run 108 frames, or 1.8 s. Its time counts on past the cycle's 1.5 s and isn't
    // wrapped.
    EXPECT_FALSE(idle->time < 1.5f);
    // Track time scale counts.
    TrackState* fast = n->play(0, "attack", false);
    // At twice the speed 0.8 s pass in 24 steps.
    fast->timeScale = 2;
    h.step(23);
    EXPECT_FALSE(fast->complete);
    h.step(1);
    EXPECT_TRUE(fast->complete);
    // A zero-length animation is complete at its first step.
    TrackState* die = n->play(0, "die", false);
    h.step(1);
    EXPECT_TRUE(die->complete);
    n->clearTracks();
    EXPECT_EQ(n->current(0), nullptr);
}

TEST_F(Skeleton, StrictModeRefusesWhatTheSkeletonDoesNotHave) {
    SkeletonNode* n = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt");
    ASSERT_NE(n, nullptr);
    TrackState* idle = n->play(0, "idle", true);
    EXPECT_EQ(n->play(0, "fly", true), nullptr);
    EXPECT_TRUE(engineLogged("ERROR SkeletonNode: skeletons/hero.skel has no animation \"fly\"", Match::Part));
    EXPECT_EQ(n->current(0), idle) << "a refused play leaves the track as it was";
    EXPECT_EQ(n->play(-1, "idle", true), nullptr);
    // The list is for what was stood in for, and strict mode refuses instead.
    EXPECT_TRUE(h.missingAssets().empty());

    struct Case {
        const char* skel;
        const char* atlas;
        const char* log;
    } cases[] = {
        {"skeletons/missing.skel", "skeletons/hero.atlas.txt", "skeletons/missing.skel: missing"},
        {"skeletons/noatlas.skel", "skeletons/noatlas.atlas.txt", "atlas skeletons/noatlas.atlas.txt missing"},
        {"skeletons/broken.skel", "skeletons/broken.atlas.txt", "line 2: animation walk: bad duration fast"},
    };
    // The first case lacks the skeleton itself, the second its atlas, and the third has a manifest
    // line that does not parse. All three end in a null node and a log entry naming the cause.
    for (const Case& c : cases) {
        EXPECT_EQ(SkeletonNode::fromFile(c.skel, c.atlas), nullptr) << c.skel;
        EXPECT_TRUE(engineLogged(c.log, Match::Part)) << c.log;
    }
    EXPECT_EQ(SkeletonNode::fromData(nullptr), nullptr);
}

TEST(SkeletonLenient, MissingSkeletonsAndAnimationsAreStoodInForAndListed) {
    Headless h(fixtureConfig(AssetPolicy::Lenient));
    Scene* scene = test::startBareScene(h);
    SkeletonNode* ghost = SkeletonNode::fromFile("monster/slime.skel", "monster/slime.atlas.txt", 0.5f);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->data()->isStandIn());
    EXPECT_EQ(ghost->data()->bounds(), Rect(-25, 0, 50, 90));
    EXPECT_FLOAT_EQ(ghost->duration("anything"), 1.0f);
    scene->addChild(ghost);
    TrackState* t = ghost->play(0, "anything", false);
    ASSERT_NE(t, nullptr);
    h.step(59);
    EXPECT_FALSE(t->complete);
    h.step(1);
    EXPECT_TRUE(t->complete);

    SkeletonNode* hero = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt");
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->data()->isStandIn());
    TrackState* fly = hero->play(0, "fly", true);
    ASSERT_NE(fly, nullptr);
    EXPECT_FLOAT_EQ(fly->duration, 1.0f);
    // play lends the missing animation one second on its track only; the data isn't changed.
    EXPECT_FLOAT_EQ(hero->duration("fly"), 0) << "the manifest still says what it has";
    EXPECT_EQ(hero->play(0, "", true), nullptr);
    EXPECT_EQ(h.missingAssets(),
              (std::vector<std::string>{"skeleton monster/slime.skel", "animation fly of skeletons/hero.skel"}));
}

TEST_F(Skeleton, DataIsSharedByReferenceAndOutlivesTheNodeItCameWith) {
    // Counts live SkeletonData objects. A type with none may have no entry in the map, hence the
    // check before reading.
    auto count = [&] {
        auto m = h.liveObjects();
        return m.count("SkeletonData") ? m["SkeletonData"] : 0;
    };
    SkeletonNode* templ = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt", 0.8f);
    ASSERT_NE(templ, nullptr);
    // The template isn't in the scene, so this reference keeps it until the release below.
    templ->retain();
    SkeletonData* shared = templ->data();
    SkeletonNode* a = SkeletonNode::fromData(shared);
    SkeletonNode* b = SkeletonNode::fromData(shared);
    scene->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(a->data(), b->data());
    templ->release();
    h.step(1);
    EXPECT_EQ(count(), 1);
    ASSERT_NE(a->play(0, "idle", true), nullptr);
    EXPECT_FLOAT_EQ(a->data()->bounds().size.height, 128.0f);
    a->removeFromParent();
    b->removeFromParent();
    h.step(1);
    EXPECT_EQ(count(), 0);

    // A node may take over the reference its caller holds.
    SkeletonData* own = SkeletonData::load("skeletons/hero.skel", "skeletons/hero.atlas.txt", 1);
    own->retain();
    // With true the node adopts the reference from the retain above and gives it up when it goes,
    // so the test must not release it as well. An added reference instead would leave the count at
    // 1 in the end.
    SkeletonNode* c = SkeletonNode::fromData(own, true);
    scene->addChild(c);
    h.step(1);
    EXPECT_EQ(count(), 1);
    c->removeFromParent();
    h.step(1);
    EXPECT_EQ(count(), 0);
}

TEST_F(Skeleton, BoundingBoxIsTheBoundsThroughTheNodesTransform) {
    SkeletonNode* n = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt", 0.5f);
    ASSERT_NE(n, nullptr);
    scene->addChild(n);
    n->setPosition(100, 50);
    EXPECT_EQ(n->boundingBox(), Rect(80, 50, 40, 80));
    n->setScale(2);
    // 100 + 2 * -20 = 60, and both sides double.
    EXPECT_EQ(n->boundingBox(), Rect(60, 50, 80, 160));
    n->setScaleX(-2);  // mirrored: the box flips round the position
    // The bounds are symmetric about x = 0, so mirroring gives the same box, still with a positive
    // width.
    EXPECT_EQ(n->boundingBox(), Rect(60, 50, 80, 160));
}

TEST_F(Skeleton, TheDumpShowsTheSkeletonAndTrackZero) {
    SkeletonNode* n = SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt");
    ASSERT_NE(n, nullptr);
    n->setPosition(640, 200);
    scene->addChild(n);
    EXPECT_NE(h.dump().find("  SkeletonNode pos=640,200 skel=\"skeletons/hero.skel\" upd\n"), std::string::npos)
        << h.dump();
    n->play(0, "idle", true);
    n->play(1, "attack", false);
    // 30 frames are 0.5 s. The attack on track 1 plays too but does not show in the dump.
    h.step(30);
    EXPECT_NE(h.dump().find("  SkeletonNode pos=640,200 skel=\"skeletons/hero.skel\" anim=\"idle\" loop t=0.5 upd\n"),
              std::string::npos)
        << h.dump();
}

TEST(SkeletonManifest, MalformedManifestsAreRefusedWithTheirLine) {
    Headless h;
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"slot a\n", "no bounds"},
        {"bounds 0 0 1\n", "line 1: bounds takes x y w h"},
        {"bounds 0 0 1 -2\n", "line 1: bounds: negative size"},
        {"bounds 0 0 1 nan\n", "line 1: bounds: not a number: nan"},
        {"bounds 0 0 1 1\nbounds 0 0 1 1\n", "line 2: bounds given twice"},
        {"bounds 0 0 1 1\n\n# note\nanimation run -1\n", "line 4: animation run: bad duration -1"},
        {"bounds 0 0 1 1\nanimation run 1\nanimation run 2\n", "line 3: animation run given twice"},
        {"bounds 0 0 1 1\nanimation run\n", "line 2: animation takes a name and seconds"},
        {"bounds 0 0 1 1\nslot a\nslot a b\n", "line 3: slot a given twice"},
        {"bounds 0 0 1 1\nslot a b c\n", "line 2: slot takes a name and an optional attachment"},
        {"bounds 0 0 1 1\nskin x\nskin x\n", "line 3: skin x given twice"},
        {"bounds 0 0 1 1\nbone root\n", "line 2: unknown entry bone"},
    };
    for (const Case& c : cases) {
        SkeletonData* d = SkeletonData::standIn("x.skel", "x.atlas", 1);
        std::string err;
        EXPECT_FALSE(d->parse(c.text, 2, err)) << c.text;
        EXPECT_EQ(err, c.error);
        // Nothing of a refused manifest is taken.
        EXPECT_TRUE(d->isStandIn());
        EXPECT_EQ(d->bounds(), Rect(-50, 0, 100, 180));
        EXPECT_TRUE(d->animations().empty());
    }
    SkeletonData* d = SkeletonData::standIn("x.skel", "x.atlas", 1);
    std::string err;
    ASSERT_TRUE(d->parse("bounds 1 2 3 4 # box\r\nanimation run 0.25\r\n", 2, err)) << err;
    // The scale argument 2 doubles the bounds while the 0.25 s stay. The text also has a trailing
    // comment and CRLF line ends, which the parser accepts.
    EXPECT_EQ(d->bounds(), Rect(2, 4, 6, 8));
    EXPECT_FLOAT_EQ(d->duration("run"), 0.25f);
    EXPECT_FALSE(d->isStandIn());
}

}  // namespace
