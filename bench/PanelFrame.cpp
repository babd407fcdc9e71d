// One frame step over a panel-sized graph: ten open list views of 50 rows,
// each row a layout with a background, two labels, an icon and a button, as
// the list panels build them, in a frame where nothing changed. The
// baseline, in the same run, is a plain loop over the same nodes flattened
// into an array in drawing order, doing what such a frame does without the
// framework: the root reached, and each subtree in which nothing changed
// since it was drawn (and each hidden one) passed over whole. World
// transforms are worked out when asked for, so such a frame asks for none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"

using namespace eng;

namespace {

ui::Layout* panelFrameRow(int i) {
    ui::Layout* row = ui::Layout::create();
    row->setContentSize(Size(540, 85));
    row->setBackgroundImage("row_bg.png", ui::TextureType::FRAME);
    row->setBackgroundNineSlice(true);
    row->setCascadeOpacityEnabled(true);
    NineSliceSprite* box = NineSliceSprite::fromFrame("icon_box.png");
    box->setPosition(Vec2(60, 42));
    row->addChild(box, 100);
    Sprite* icon = Sprite::fromFrame("icon.png");
    icon->setPosition(Vec2(30, 30));
    box->addChild(icon, 100);
    Label* name = Label::create("Row " + std::to_string(i), "Arial", 24);
    name->setAnchorPoint(Vec2(0, 0.5f));
    name->setPosition(Vec2(120, 55));
    row->addChild(name, 100);
    Label* detail = Label::create("Lv." + std::to_string(i * 3), "Arial", 20);
    detail->setAnchorPoint(Vec2(0, 0.5f));
    detail->setPosition(Vec2(120, 25));
    row->addChild(detail, 100);
    ui::Button* go = ui::Button::create("button.png", "button.png", "", ui::TextureType::FRAME);
    go->setPosition(Vec2(470, 42));
    row->addChild(go, 100);
    return row;
}

// The ten open lists in a running scene.
void tenOpenLists(Scene* scene) {
    auto& frames = SpriteFrameCache::get();
    frames.addFrame("row_bg.png", Size(540, 85));
    frames.addFrame("icon_box.png", Size(60, 60));
    frames.addFrame("icon.png", Size(54, 54));
    frames.addFrame("button.png", Size(110, 50));
    for (int l = 0; l < 10; ++l) {
        ui::ListView* list = ui::ListView::create();
        list->setContentSize(Size(560, 400));
        list->setPosition(Vec2(100 + 100 * (l % 5), 200 + 200 * (l / 5)));
        list->setMargin(5);
        list->setGravity(ui::Gravity::CENTER_HORIZONTAL);
        scene->addChild(list, 100);
        for (int i = 0; i < 50; ++i) list->pushBack(panelFrameRow(i));
    }
}

struct PlainNode {
    size_t end;  // one past the last node of its subtree
    bool visible;
    bool changed;  // something in its subtree changed since it was drawn
};

// As drawn: nothing has changed since.
void flatten(const Node* n, std::vector<PlainNode>& out) {
    out.push_back({0, n->isVisible(), false});
    const size_t self = out.size() - 1;
    for (const Node* c : n->children()) flatten(c, out);
    out[self].end = out.size();
}

void BM_PanelFramePlainLoopBaseline(benchmark::State& state) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    tenOpenLists(scene);
    // Laid out as the framework lays the rows out, then taken out of it.
    h.step(2);
    std::vector<PlainNode> nodes;
    flatten(scene, nodes);
    for (auto _ : state) {
        size_t reached = 0;
        for (size_t i = 0; i < nodes.size();) {
            PlainNode& n = nodes[i];
            if (!n.visible || (i > 0 && !n.changed)) {
                i = n.end;
                continue;
            }
            ++reached;
            n.changed = false;
            ++i;
        }
        benchmark::DoNotOptimize(reached);
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = double(nodes.size());
    state.SetLabel("a plain loop over the same nodes, none changed");
}
BENCHMARK(BM_PanelFramePlainLoopBaseline);

void BM_PanelFrameTenOpenLists(benchmark::State& state) {
    test::Headless h;
    Scene* scene = test::startBareScene(h);
    tenOpenLists(scene);
    h.step(2);
    for (auto _ : state) h.step(1);
    std::vector<PlainNode> nodes;
    flatten(scene, nodes);
    state.counters["nodes"] = double(nodes.size());
}
BENCHMARK(BM_PanelFrameTenOpenLists);

}  // namespace

BENCHMARK_MAIN();
