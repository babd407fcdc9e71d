// Ten chat lines of one MessageNotify through both chat windows, the whole
// window's lists and the mini chat's, against the same lines put in the
// same lists the plain way (ChatLinesBaseline): in each list that keeps a
// line, the oldest of its 51 rows taken, its labels emptied and written
// anew (name, text, its width measured and cut or wrapped), and the rows in
// view placed again; the lists recycle rows made at Init, so a line costs a
// few label writes and a list push, not a node.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/ChatLineRules.h"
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

// A list the plain way: its 51 rows of a name and a text label in a ring,
// the oldest first, and the label that measures a line's width.
struct PlainList {
    struct Row {
        eng::RefPtr<eng::Label> name, text;
    };
    int32_t channel;
    bool whole;
    std::deque<Row> rows;
    eng::RefPtr<eng::Label> measure;

    PlainList(int32_t c, bool w, const std::string& font) : channel(c), whole(w) {
        const float size = whole ? 24 : 21;
        for (int i = 0; i < 51; ++i)
            rows.push_back({eng::Label::create("", font, size), eng::Label::create("", font, size)});
        measure = eng::Label::create("", font, size);
    }
    void add(int8_t kind, const std::string& name, const std::string& text) {
        Row row = rows.front();
        rows.pop_front();
        row.name->setText("");
        row.text->setText("");
        row.name->setText(ChatLineRules::NamePrefix(kind, name));
        measure->setText(text);
        const float nameWidth = row.name->contentSize().width;
        if (whole) {
            const float room = 813 - nameWidth;
            const float height = room > 0 ? (float(int(measure->contentSize().width / room)) + 1) * 30 : 30;
            row.text->setBox(eng::Size(std::max(room, 0.0f), height));
            row.text->setText(text);
            row.name->setPosition(eng::Vec2(0, height));
            row.text->setPosition(eng::Vec2(nameWidth, height));
        } else {
            row.text->setText(text);
            if (row.text->contentSize().width >= 200) row.text->setText(text.substr(0, 10) + "..");
            row.text->setPositionX(nameWidth);
        }
        rows.push_back(row);
        // The rows in view placed again, newest at the bottom.
        float y = 0;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it, y += 30) {
            it->name->setPositionY(y);
            it->text->setPositionY(y);
        }
    }
};

void BM_ChatLinesBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    const std::string font = TextManager::GetInstance()->GetCharacterNameFont();
    // The whole window's four chat tabs, then the mini chat.
    std::vector<PlainList> lists;
    for (int32_t c : {CHAT_CHANNEL_ALL, CHAT_CHANNEL_GUILD, CHAT_CHANNEL_PARTY, CHAT_CHANNEL_WHISPER})
        lists.emplace_back(c, true, font);
    lists.emplace_back(CHAT_CHANNEL_ALL, false, font);
    const std::vector<uint8_t> body = tenLines();
    const PacketBase packet(0, GameMessage::MessageNotify, body.data(), body.size());
    for (auto _ : state) {
        for (PlainList& list : lists) {
            for (int i = 0; i < packet.i8(0); ++i) {
                ChatMessageInfo line;
                if (!line.Load(packet, 1 + size_t(i) * ChatMessageInfo::kSize)) break;
                if (!ChatLineRules::FilterOf(list.channel, line.kind()).kept) continue;
                list.add(line.kind(), std::string(line.senderName()), std::string(line.message()));
            }
        }
        benchmark::DoNotOptimize(lists.back().rows.back().text.get());
    }
    state.SetLabel("the same lines through the same lists on bare labels");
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
