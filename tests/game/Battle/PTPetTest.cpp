// The pet beside a figure and the speech bubble over an enemy, on the
// virtual clock: where the pet stands and walks when its owner turns, its
// wander and fades; the bubble's look by language, its speech turns at the
// two speak chances, a kind without lines, and Clear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/PTCreatureDialog.h"
#include "Classes/Battle/PTPet.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FigureStage.h"
#include "tests/support/TextLanguage.h"

namespace ptpet_test {

using figuretest::FigureStage;

struct Pet : FigureStage {
    std::unique_ptr<PTPet> pet = std::make_unique<PTPet>();
    // The owner's node height is 180: the figure puts its pet at 1.55 of it.
    const eng::Vec2 start{200, 279};

    void init(int32_t dir) { ASSERT_TRUE(pet->Init(map, 7, "pet_cat", start, eng::Vec2(0, 0.5f), dir)); }
    float x() const { return pet->node()->position().x; }
};

TEST_F(Pet, StandsUnderItsOwnerWithItsSkeletonIdling) {
    init(0);
    eng::Node* n = pet->node();
    EXPECT_EQ(n->parent(), map);
    EXPECT_EQ(n->localZOrder(), 101);
    EXPECT_FLOAT_EQ(n->position().y, 279 * 0.52f);
    EXPECT_EQ(n->anchorPoint(), eng::Vec2(0, 0.5f));
    skel::SkeletonNode* s = pet->skeleton();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent(), n);
    EXPECT_EQ(s->localZOrder(), 70);
    ASSERT_NE(s->current(0), nullptr);
    EXPECT_EQ(s->current(0)->name, "idle");
    EXPECT_TRUE(s->current(0)->loop);
    // The fixture's 60 x 80 bounds at scale 0.7.
    EXPECT_FLOAT_EQ(n->contentSize().width, 42);
    EXPECT_FLOAT_EQ(n->contentSize().height, 56);
    const PTPet::Area& a = pet->GetArea();
    EXPECT_EQ(a.width, 42);
    EXPECT_EQ(a.height, 56);
    EXPECT_FLOAT_EQ(a.x, 200);
    EXPECT_EQ(pet->petDataId(), 7);
}

// The owner faces right with dir 1: the pet walks behind it, to the left.
TEST_F(Pet, WalksBehindItsOwnerAtOneHundredSeventyAPoint) {
    struct Case {
        int32_t dir;
        float target;
        float scaleX;
    };
    for (const Case c : {Case{1, 115, -1}, Case{0, 285, 1}}) {
        pet = std::make_unique<PTPet>();
        init(c.dir);
        EXPECT_FLOAT_EQ(pet->skeleton()->scaleX(), c.scaleX) << c.dir;
        // 85 units at 170 a second.
        h.advance(0.5f - 2 * h.dt());
        EXPECT_GT(std::fabs(x() - c.target), 1) << c.dir;
        h.step(3);
        EXPECT_FLOAT_EQ(x(), c.target) << c.dir;
        EXPECT_EQ(pet->node()->runningActionCount(), 0) << c.dir;
    }
}

TEST_F(Pet, ATurnCancelsTheWalkAndTheFarBoundTakesASecond) {
    init(1);
    h.advance(0.25f);
    pet->ChangeDir(0);
    EXPECT_EQ(pet->node()->runningActionCount(), 1);
    h.advance(1);
    pet->ChangeDir(1);  // from the right bound to the left one: 170 units
    EXPECT_FLOAT_EQ(x(), 285);
    h.advance(1 - 2 * h.dt());
    EXPECT_GT(x(), 116);
    h.step(3);
    EXPECT_FLOAT_EQ(x(), 115);
}

TEST_F(Pet, FadesOutAndInOverASecond) {
    init(0);
    pet->DisappearPet();
    h.advance(0.5f);
    EXPECT_GT(pet->skeleton()->opacity(), 0);
    EXPECT_LT(pet->skeleton()->opacity(), 255);
    h.advance(0.6f);
    EXPECT_EQ(pet->skeleton()->opacity(), 0);
    pet->AppearPet();
    h.advance(1.1f);
    EXPECT_EQ(pet->skeleton()->opacity(), 255);
}

TEST_F(Pet, WandersBetweenItsBoundsAfterAWait) {
    init(0);
    h.advance(0.6f);
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::srand(seed);
        pet->node()->stopAllActions();
        const float from = x();
        pet->randomAction();
        // At least 1.5 s before it moves, at most 3.4 s.
        h.advance(1.5f - 2 * h.dt());
        EXPECT_FLOAT_EQ(x(), from) << seed;
        bool moved = h.advanceUntil([&] { return x() != from; }, 2);
        if (!moved) {
            ADD_FAILURE() << "the pet never left " << from << " (seed " << seed << ")";
            continue;
        }
        // It looks where it goes, and goes on wandering after the walk.
        const bool right = x() > from;
        EXPECT_FLOAT_EQ(pet->skeleton()->scaleX(), right ? -1 : 1) << seed;
        h.advance(1.1f);
        EXPECT_GE(x(), 115) << seed;
        EXPECT_LT(x(), 285) << seed;
        EXPECT_EQ(pet->node()->runningActionCount(), 1) << seed;
    }
}

TEST_F(Pet, LeavesItsParentWhenDeleted) {
    init(1);
    eng::RefPtr<eng::Node> n = pet->node();
    pet.reset();
    EXPECT_EQ(n->parent(), nullptr);
    EXPECT_EQ(n->runningActionCount(), 0);
}

struct Bubble : FigureStage {
    std::unique_ptr<PTCreatureDialog> dialog = std::make_unique<PTCreatureDialog>();
};

TEST_F(Bubble, IsBuiltHiddenInTheSizeOfTheLanguage) {
    struct Case {
        int32_t language;
        eng::Size size;
        eng::Vec2 anchor;
    };
    eng::test::TextLanguage textLanguage;
    for (const Case c :
         {Case{TEXT_LANGUAGE_KOREAN, {165, 90}, {0.5f, 0.62f}}, Case{TEXT_LANGUAGE_ENGLISH, {133, 70}, {0.5f, 0.5f}}}) {
        textLanguage.Set(c.language);
        dialog = std::make_unique<PTCreatureDialog>();
        dialog->Init(map, eng::Vec2(15, 40), CREATURE_GREEN_SLIME);
        eng::NineSliceSprite* b = dialog->bubble();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->frameName(), "talkbox.png");
        EXPECT_EQ(b->contentSize(), c.size) << c.language;
        EXPECT_EQ(b->anchorPoint(), c.anchor) << c.language;
        EXPECT_EQ(b->position(), eng::Vec2(15, 40));
        EXPECT_EQ(b->opacity(), 0);
        EXPECT_TRUE(b->cascadeOpacity());
        EXPECT_EQ(b->localZOrder(), 100);
        eng::Label* l = dialog->label();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->parent(), b);
        EXPECT_EQ(l->position(), eng::Vec2(c.size.width * 0.5f, c.size.height * 0.55f));
        EXPECT_FLOAT_EQ(l->fontSize(), 19);
        EXPECT_EQ(l->textColor(), eng::Color4B(eng::Color3B::BLACK));
        EXPECT_EQ(dialog->speakChance(), 0);
    }
}

// A kind without lines ends the loop at a speaking turn, so the share of
// turns that end it is the speak chance.
TEST_F(Bubble, SpeaksAtItsChance) {
    struct Case {
        CreatureType type;
        int32_t chance;
        int low, high;  // turns in 2000 that speak
    };
    dialog->Init(map, eng::Vec2(0, 0), CREATURE_MUSHROOM);
    for (const Case c : {Case{CREATURE_MUSHROOM, 150, 240, 360}, Case{CREATURE_EVENT_RAID_2018TGD, 500, 900, 1100}}) {
        dialog->ChangeInfo(c.type, eng::Vec2(10, 20));
        EXPECT_EQ(dialog->speakChance(), c.chance);
        EXPECT_EQ(dialog->bubble()->position(), eng::Vec2(10, 20));
        std::srand(7);
        int spoke = 0;
        for (int i = 0; i < 2000; ++i) {
            dialog->Clear();
            dialog->randomSpeech();
            if (dialog->bubble()->runningActionCount() == 0) ++spoke;
        }
        EXPECT_GE(spoke, c.low) << c.type;
        EXPECT_LE(spoke, c.high) << c.type;
    }
}

TEST_F(Bubble, ShowsALineForTwoAndAHalfSecondsThenGoesOn) {
    TextManager::GetInstance()->Add({"BUBBLE_SLIME_1", "Boing!"});
    dialog->Init(map, eng::Vec2(0, 0), CREATURE_GREEN_SLIME);
    dialog->ChangeInfo(CREATURE_GREEN_SLIME, eng::Vec2(15, 96));
    std::srand(3);
    dialog->randomSpeech();
    eng::NineSliceSprite* b = dialog->bubble();
    ASSERT_TRUE(h.advanceUntil([&] { return b->opacity() == 255; }, 600));
    EXPECT_EQ(dialog->label()->text(), "Boing!");
    h.advance(2.5f - 2 * h.dt());
    EXPECT_EQ(b->opacity(), 255);
    h.step(3);
    EXPECT_EQ(b->opacity(), 0);
    // The loop goes on.
    EXPECT_EQ(b->runningActionCount(), 1);
}

TEST_F(Bubble, ClearStopsTheLoopAndHidesIt) {
    TextManager::GetInstance()->Add({"BUBBLE_SLIME_1", "Boing!"});
    dialog->Init(map, eng::Vec2(0, 0), CREATURE_GREEN_SLIME);
    dialog->ChangeInfo(CREATURE_GREEN_SLIME, eng::Vec2(0, 0));
    std::srand(3);
    dialog->randomSpeech();
    eng::NineSliceSprite* b = dialog->bubble();
    ASSERT_TRUE(h.advanceUntil([&] { return b->opacity() == 255; }, 600));
    dialog->Clear();
    EXPECT_EQ(b->opacity(), 0);
    EXPECT_EQ(b->runningActionCount(), 0);
    h.advance(20);
    EXPECT_EQ(b->opacity(), 0);
    eng::RefPtr<eng::Node> held = b;
    dialog.reset();
    EXPECT_EQ(held->parent(), nullptr);
}

}  // namespace ptpet_test
