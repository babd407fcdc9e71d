// One frame step over a lobby-sized graph: 30,000 nodes, 90 % of them in
// nine hidden subtrees (built panels that are not shown), against the same
// frame without those subtrees, in the same run. Both run the same 500
// actions: the ones on shown nodes on the same shown nodes, the ones the
// graph puts on hidden nodes each on a bare hidden node of its own, so the
// ratio is what the 27,000 hidden nodes add to a frame; it should stay at 2x
// or below.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The shown panel of kShownNodes nodes and kActions actions spread over the
// nodes of the whole graph: the shown panel, then the nine hidden panels of
// as many nodes each. With `hiddenPanels` the hidden panels are built; without,
// each action that falls on one of them runs on a bare hidden node instead.
void frames(benchmark::State& state, bool hiddenPanels) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    Node* shown = create<Node>();
    scene->addChild(shown);
    buildTree(shown, kShownNodes - 1, 8);
    std::vector<Node*> targets;
    test::Headless::findAll(shown, [](Node*) { return true; }, targets);
    const size_t shownCount = targets.size();
    const size_t graph = shownCount * size_t(1 + kHiddenPanels);
    Node* bare = nullptr;
    if (hiddenPanels) {
        for (int p = 0; p < kHiddenPanels; ++p) {
            Node* panel = create<Node>();
            panel->setVisible(false);
            scene->addChild(panel);
            buildTree(panel, kShownNodes - 1, 8);
            test::Headless::findAll(panel, [](Node*) { return true; }, targets);
        }
    } else {
        bare = create<Node>();
        bare->setVisible(false);
        scene->addChild(bare);
    }
    size_t onHidden = 0;
    for (int i = 0; i < kActions; ++i) {
        const size_t at = (size_t(i) * 61) % graph;
        Node* n = nullptr;
        if (at < shownCount || hiddenPanels) {
            n = targets[std::min(at, targets.size() - 1)];
        } else {
            n = create<Node>();
            bare->addChild(n);
        }
        onHidden += at >= shownCount;
        n->runAction(RepeatForever::create(Sequence::make(MoveBy::create(0.5f, Vec2(4, 0)),
                                                          MoveBy::create(0.5f, Vec2(-4, 0)))));
    }
    h.step(2);
    for (auto _ : state) h.step(1);
    std::vector<Node*> all;
    test::Headless::findAll(scene, [scene](Node* n) { return n != scene; }, all);
    state.counters["nodes"] = double(all.size());
    state.counters["hiddenActions"] = double(onHidden);
    state.SetLabel(hiddenPanels ? "hidden-graph ratio, at most 2x" : "the same frame without the hidden panels");
}

void BM_FrameStepShownOnlyBaseline(benchmark::State& state) { frames(state, false); }
void BM_FrameStepHiddenGraph(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_FrameStepShownOnlyBaseline);
BENCHMARK(BM_FrameStepHiddenGraph);

}  // namespace

BENCHMARK_MAIN();
