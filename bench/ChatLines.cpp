// Ten chat lines of one MessageNotify through both chat windows, the whole
// window's lists and the mini chat's, against as many bare label writes
// (ChatLinesBaseline): the lists recycle rows made at Init, so a line costs
// a few label writes and a list push, not a node.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/SimpleChattingPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "tests/support/ChatBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kLines = 10;

std::string lineText(int i) { return "a line of chat number " + std::to_string(i); }

// MessageNotify's body: the count, then ten 344-byte lines of every kind the
// whole tab keeps, one a whisper.
std::vector<uint8_t> tenLines() {
    std::vector<eng::test::ChatLineSpec> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back({int8_t(i == 4 ? 11 : i % 3 == 1 ? 2 : 1), "Speaker", lineText(i)});
    return eng::test::ChatNotifyBody(lines);
}

void BM_ChatLinesBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    std::vector<eng::RefPtr<eng::Label>> labels;
    for (int i = 0; i < kLines; ++i)
        labels.emplace_back(eng::Label::create("", TextManager::GetInstance()->GetChattingFont(), 24));
    int round = 0;
    for (auto _ : state) {
        // Texts that change every round, as chat lines do.
        for (int i = 0; i < kLines; ++i) labels[size_t(i)]->setText(lineText(i + (round & 1)));
        ++round;
    }
}
BENCHMARK(BM_ChatLinesBaseline);

void BM_ChatLinesTenThroughBothWindows(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    UiWorld* hud = w.ready() && w.scene() ? w.scene()->GetUiWorld() : nullptr;
    WholeChattingPanel* whole = hud ? hud->wholeChattingPanel() : nullptr;
    if (!whole) {
        state.SkipWithError(w.ready() ? "no chat window" : w.error().c_str());
        return;
    }
    eng::RefPtr<SimpleChattingPanel> mini(eng::create<SimpleChattingPanel>());
    mini->Init(w.scene());
    mini->ShowPanel();
    hud->ShowWholeChattingPanel();
    w.frame();
    const std::vector<uint8_t> body = tenLines();
    const PacketBase packet(0, GameMessage::MessageNotify, body.data(), body.size());
    for (auto _ : state) {
        whole->ProcessPacket(&packet);
        mini->ProcessPacket(&packet);
    }
    mini->HidePanel(false);
    eng::releaseAtFrameEnd(mini.get());
    w.frame();
}
BENCHMARK(BM_ChatLinesTenThroughBothWindows);

}  // namespace

BENCHMARK_MAIN();
