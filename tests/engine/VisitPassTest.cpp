// The per-frame bookkeeping of the scene graph: the visit pass reaches only
// what has something to do, children come out in drawing order however
// they arrived, and each node's actions are found and stopped on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Actions.h"
#include "platform/engine/ListView.h"
#include "platform/engine/ParallaxNode.h"
#include "tests/support/BareScene.h"

using namespace eng;
using eng::test::Headless;

namespace {

struct VisitPass : ::testing::Test {
    Headless h;
    Scene* scene = test::startBareScene(h);
};

// A probe's hook counts the passes that reach it; it is no visit hook of
// its own kind, so a pass goes to it only when it has something to do.
struct Probe : Node {
    int visits = 0;
    void onVisit() override { ++visits; }
};

TEST_F(VisitPass, AStillTreeIsNotWalkedAgain) {
    Node* branch = create<Node>();
    auto* probe = create<Probe>();
    branch->addChild(probe);
    scene->addChild(branch);
    h.step(1);
    EXPECT_EQ(probe->visits, 1) << "a new node is reached once";
    probe->setPosition(Vec2(40, 30));
    h.step(5);
    EXPECT_EQ(probe->visits, 1) << "a move is computed when asked for, not walked to";
    EXPECT_EQ(probe->toWorld(Vec2(1, 1)), Vec2(41, 31));

    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a child added", [&] { probe->addChild(create<Node>()); }},
        {"a child put behind the others", [&] { probe->addChild(create<Node>(), -3); }},
        {"a child's z changed", [&] { probe->children().back()->setLocalZOrder(9); }},
        {"hidden, then shown", [&] {
             probe->setVisible(false);
             h.step(1);
             probe->setVisible(true);
         }},
    };
    for (const Step& s : steps) {
        const int before = probe->visits;
        s.change();
        h.step(3);
        EXPECT_EQ(probe->visits, before + 1) << s.what;
    }
}

// Nodes with a visit hook are reached every frame wherever they stand:
// added deep in a tree already walked, moved to another parent, or under a
// parent hidden and shown again.
TEST_F(VisitPass, ListsLayOutAndParallaxFollowsWhereverTheyStand) {
    Node* outer = create<Node>();
    Node* inner = create<Node>();
    outer->addChild(inner);
    scene->addChild(outer);
    Node* elsewhere = create<Node>();
    scene->addChild(elsewhere);
    h.step(2);

    ListView* list = ListView::create();
    inner->addChild(list);
    ParallaxNode* parallax = ParallaxNode::create();
    inner->addChild(parallax);
    Node* far = create<Node>();
    parallax->addChild(far, 0, Vec2(0.5f, 0.5f), Vec2(0, 0));
    h.step(1);

    auto pushed = [&](const char* what) {
        const uint64_t before = list->layoutCount();
        list->pushBack(Layout::create());
        h.step(1);
        EXPECT_EQ(list->layoutCount(), before + 1) << what;
    };
    auto followed = [&](const char* what, float x) {
        outer->setPosition(Vec2(x, 0));
        h.step(1);
        EXPECT_EQ(far->position(), Vec2(-0.5f * x, 0)) << what;
    };
    pushed("added deep in a walked tree");
    followed("the map moved", 100);

    outer->setVisible(false);
    h.step(2);
    outer->setVisible(true);
    pushed("under a parent shown again");
    followed("the map moved again", 300);

    list->retain();
    parallax->retain();
    list->removeFromParent(false);
    parallax->removeFromParent(false);
    elsewhere->addChild(list);
    elsewhere->addChild(parallax);
    list->release();
    parallax->release();
    elsewhere->setPosition(Vec2(60, 0));
    pushed("moved to another parent");
    h.step(1);
    EXPECT_EQ(far->position(), Vec2(-30, 0)) << "follows its new parent";

    // The old branch holds no hook any more: nothing below it is reached.
    auto* probe = create<Probe>();
    inner->addChild(probe);
    h.step(1);
    const int seen = probe->visits;
    h.step(3);
    EXPECT_EQ(probe->visits, seen);
}

// The drawing order is z, then arrival, whatever the road the children took.
TEST_F(VisitPass, ChildrenComeOutInDrawingOrderWhateverTheyArrivedBy) {
    struct Op {
        enum Kind { Add, SetZ, Remove } kind;
        int z;      // Add: the z; SetZ: the new z
        size_t at;  // SetZ, Remove: the index among those added so far
    };
    struct Case {
        const char* what;
        std::vector<Op> ops;
    } cases[] = {
        {"rising z", {{Op::Add, 0, 0}, {Op::Add, 1, 0}, {Op::Add, 1, 0}, {Op::Add, 5, 0}}},
        {"one lower behind a sorted run",
         {{Op::Add, 1, 0}, {Op::Add, 4, 0}, {Op::Add, 9, 0}, {Op::Add, 2, 0}, {Op::Add, 9, 0}}},
        {"falling z", {{Op::Add, 9, 0}, {Op::Add, 7, 0}, {Op::Add, 5, 0}, {Op::Add, 3, 0}, {Op::Add, 1, 0}}},
        {"a long unsorted tail",
         {{Op::Add, 50, 0}, {Op::Add, 3, 0}, {Op::Add, 40, 0}, {Op::Add, 2, 0}, {Op::Add, 30, 0},
          {Op::Add, 1, 0}, {Op::Add, 20, 0}, {Op::Add, 0, 0}, {Op::Add, 10, 0}, {Op::Add, -1, 0},
          {Op::Add, 5, 0}, {Op::Add, 5, 0}}},
        {"removed from the sorted run, then a lower one",
         {{Op::Add, 1, 0}, {Op::Add, 2, 0}, {Op::Add, 3, 0}, {Op::Add, 0, 0}, {Op::Remove, 0, 0},
          {Op::Add, 1, 0}}},
        {"a z changed behind an unsorted tail",
         {{Op::Add, 1, 0}, {Op::Add, 5, 0}, {Op::Add, 2, 0}, {Op::SetZ, 0, 1}, {Op::Add, 3, 0}}},
    };
    for (const Case& c : cases) {
        for (bool sortBetween : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (sortBetween ? ", read after each step" : ""));
            Node* p = create<Node>();
            scene->addChild(p);
            struct Want {
                Node* n;
                int z;
                int seq;
            };
            std::vector<Node*> added;
            std::vector<Want> want;
            int seq = 0;
            for (const Op& op : c.ops) {
                if (op.kind == Op::Add) {
                    Node* n = create<Node>();
                    p->addChild(n, op.z);
                    added.push_back(n);
                    want.push_back({n, op.z, seq++});
                } else if (op.kind == Op::SetZ) {
                    added[op.at]->setLocalZOrder(op.z);
                    for (Want& w : want)
                        if (w.n == added[op.at]) w = {w.n, op.z, seq++};
                } else {
                    Node* gone = added[op.at];
                    want.erase(std::find_if(want.begin(), want.end(), [&](const Want& w) { return w.n == gone; }));
                    p->removeChild(gone);
                }
                if (sortBetween) h.step(1);
            }
            std::stable_sort(want.begin(), want.end(),
                             [](const Want& a, const Want& b) { return a.z != b.z ? a.z < b.z : a.seq < b.seq; });
            std::vector<Node*> order;
            for (const Want& w : want) order.push_back(w.n);
            EXPECT_EQ(p->children(), order);
            scene->removeChild(p);
        }
    }
}

// Each node's actions are its own: stopping one node's, by tag or all, leaves
// every other running, also when a freed slot is taken by a later action.
TEST_F(VisitPass, EachNodeStopsOnlyItsOwnActions) {
    Node* a = create<Node>();
    Node* b = create<Node>();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> ran;
    auto every = [&](const std::string& name) {
        return RepeatForever::create(Sequence::make(Call::create([&ran, name] { ran.push_back(name); }),
                                                    Delay::create(1.0f / 60)));
    };
    auto tagged = [&](const std::string& name, int tag) {
        Action* act = every(name);
        act->setTag(tag);
        return act;
    };
    a->runAction(tagged("a1", 7));
    a->runAction(tagged("a2", 7));
    b->runAction(tagged("b1", 7));
    h.step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "b1"})) << "in order of addition";
    EXPECT_EQ(a->runningActionCount(), 2);

    a->stopActionByTag(7);
    ran.clear();
    h.step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b1"})) << "the first added of the tag, on that node";

    a->stopAllActions();
    h.step(1);  // the freed slots are given back
    b->runAction(every("b2"));
    a->runAction(every("a3"));
    a->stopAllActions();
    ran.clear();
    h.step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(a->runningActionCount(), 0);
    EXPECT_EQ(b->runningActionCount(), 2);

    // An action that stops its own node's actions and starts another.
    b->stopAllActions();
    b->runAction(Sequence::make(Call::create([&] {
        b->stopAllActions();
        b->runAction(every("b3"));
    })));
    b->runAction(every("never"));
    ran.clear();
    h.step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"b3"}));
    EXPECT_EQ(b->runningActionCount(), 1);
}

}  // namespace
