// One frame step over a lobby-sized graph: 30,000 nodes, 90 % of them in
// hidden subtrees (built panels that are not shown), 500 running actions.
// The baseline is an empty frame in the same run.
#include <benchmark/benchmark.h>

#include "platform/engine/Actions.h"
#include "tests/support/BareScene.h"

using namespace eng;

namespace {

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

void BM_FrameStepBaseline(benchmark::State& state) {
    test::Headless h;
    test::startBareScene(h);
    h.step(2);
    for (auto _ : state) h.step(1);
}
BENCHMARK(BM_FrameStepBaseline);

void BM_FrameStepLobbyGraph(benchmark::State& state) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    // 3,000 shown nodes and 27,000 in nine hidden panels.
    Node* shown = create<Node>();
    scene->addChild(shown);
    buildTree(shown, 3000 - 1, 8);
    std::vector<Node*> animated;
    for (int p = 0; p < 9; ++p) {
        Node* panel = create<Node>();
        panel->setVisible(false);
        scene->addChild(panel);
        buildTree(panel, 3000 - 1, 8);
        if (p == 0) animated.push_back(panel);
    }
    // 500 running actions spread over shown and hidden nodes.
    std::vector<Node*> all;
    test::Headless::findAll(scene, [](Node*) { return true; }, all);
    for (int i = 0; i < 500; ++i) {
        Node* n = all[(size_t(i) * 61) % all.size()];
        n->runAction(RepeatForever::create(Sequence::make(MoveBy::create(0.5f, Vec2(4, 0)),
                                                          MoveBy::create(0.5f, Vec2(-4, 0)))));
    }
    h.step(2);
    for (auto _ : state) h.step(1);
    state.counters["nodes"] = double(all.size());
}
BENCHMARK(BM_FrameStepLobbyGraph);

}  // namespace

BENCHMARK_MAIN();
