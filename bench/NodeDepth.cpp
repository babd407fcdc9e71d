// One frame step over the same 3,000 shown nodes, once as children of one
// node (depth 1) and once at the end of a chain 30 nodes deep, in the same
// run; 300 actions move some of them in both. A node keeps its world
// transform until it or a parent changes, so the depth should cost little:
// the ratio should stay at 1.5x or below.
#include <benchmark/benchmark.h>

#include "platform/engine/Actions.h"
#include "tests/support/BareScene.h"

using namespace eng;

namespace {

constexpr int kNodes = 3000;
constexpr int kActions = 300;

void frames(benchmark::State& state, int depth) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    Node* holder = scene;
    for (int d = 1; d < depth; ++d) {
        Node* n = create<Node>();
        n->setPosition(float(d), float(2 * d));
        n->setScale(d % 2 ? 1.01f : 0.99f);
        holder->addChild(n);
        holder = n;
    }
    for (int i = 0; i < kNodes; ++i) {
        Node* n = create<Node>();
        n->setPosition(float(i % 1280), float(i % 720));
        n->setContentSize(Size(20, 20));
        holder->addChild(n, i % 3);
        if (i % (kNodes / kActions) == 0)
            n->runAction(RepeatForever::create(Sequence::make(MoveBy::create(0.5f, Vec2(4, 0)),
                                                              MoveBy::create(0.5f, Vec2(-4, 0)))));
    }
    h.step(2);
    for (auto _ : state) h.step(1);
    state.counters["depth"] = depth;
    state.SetLabel(depth > 1 ? "depth-30 ratio, at most 1.5x" : "the same nodes at depth 1");
}

void BM_NodeDepthOneBaseline(benchmark::State& state) { frames(state, 1); }
void BM_NodeDepthThirty(benchmark::State& state) { frames(state, 30); }
BENCHMARK(BM_NodeDepthOneBaseline);
BENCHMARK(BM_NodeDepthThirty);

}  // namespace

BENCHMARK_MAIN();
