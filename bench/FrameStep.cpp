// One frame step over a lobby-sized graph: 30,000 nodes, 90 % of them in
// nine hidden subtrees (built panels that are not shown), against the 3,000
// shown nodes alone, in the same run. Both run 500 actions spread over their
// nodes, so the ratio is what the 27,000 hidden nodes add to a frame; it
// should stay at 2x or below.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Actions.h"
#include "tests/support/BareScene.h"

using namespace eng;

namespace {

constexpr int kShownNodes = 3000;
constexpr int kHiddenPanels = 9;
constexpr int kActions = 500;

void buildTree(Node* parent, int count, int fanout) {
    // Breadth-first into a tree of the given fan-out, like nested panels and rows.
    std::vector<Node*> level{parent};
    int made = 0;
    while (made < count) {
        std::vector<Node*> next;
        for (Node* p : level) {
            for (int i = 0; i < fanout && made < count; ++i, ++made) {
                Node* n = create<Node>();
                n->setPosition(float(i * 3), float(made % 700));
                n->setContentSize(Size(20, 20));
                p->addChild(n, i % 3);
                next.push_back(n);
            }
            if (made >= count) break;
        }
        level.swap(next);
    }
}

// The shown panel of kShownNodes nodes, then `hidden` panels of as many that
// are not shown, and kActions actions spread over every node.
void frames(benchmark::State& state, int hidden) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    Node* shown = create<Node>();
    scene->addChild(shown);
    buildTree(shown, kShownNodes - 1, 8);
    for (int p = 0; p < hidden; ++p) {
        Node* panel = create<Node>();
        panel->setVisible(false);
        scene->addChild(panel);
        buildTree(panel, kShownNodes - 1, 8);
    }
    std::vector<Node*> all;
    test::Headless::findAll(scene, [scene](Node* n) { return n != scene; }, all);
    for (int i = 0; i < kActions; ++i) {
        Node* n = all[(size_t(i) * 61) % all.size()];
        n->runAction(RepeatForever::create(Sequence::make(MoveBy::create(0.5f, Vec2(4, 0)),
                                                          MoveBy::create(0.5f, Vec2(-4, 0)))));
    }
    h.step(2);
    for (auto _ : state) h.step(1);
    state.counters["nodes"] = double(all.size());
    state.SetLabel(hidden ? "hidden-graph ratio, at most 2x" : "the shown nodes alone");
}

void BM_FrameStepShownOnlyBaseline(benchmark::State& state) { frames(state, 0); }
void BM_FrameStepHiddenGraph(benchmark::State& state) { frames(state, kHiddenPanels); }
BENCHMARK(BM_FrameStepShownOnlyBaseline);
BENCHMARK(BM_FrameStepHiddenGraph);

}  // namespace

BENCHMARK_MAIN();
