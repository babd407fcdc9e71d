// A duel ranking answer of 50 rows decoded into the ranking list: each row's
// record read, its name, level and points written to its labels, the header
// and the player's bar. The baseline, in the same run, does the same the
// plain way: the same answer's rows read with the bounded accessors and their
// texts formatted and written to bare labels (three a row, the header and the
// bar's three). Both take two answers in turn, so every text really changes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "tests/support/GameInScene.h"

namespace {

constexpr int kRows = 50;
constexpr size_t kRowsAt = 3, kRowSize = 49, kNameAt = 23, kNameField = 26;
constexpr int kBarLabels = 3;

// 83 of type 3 (one duel league, no header) with 50 ranked players; the
// second answer's names and numbers differ from the first's.
std::vector<uint8_t> duelAnswer(int which) {
    std::vector<uint8_t> body(2498, 0);
    body[0] = 3;
    for (int k = 0; k < kRows; ++k) {
        uint8_t* row = &body[kRowsAt + kRowSize * size_t(k)];
        row[0] = uint8_t(k + 1);
        row[8] = uint8_t(60 - k - which);
        row[12] = uint8_t(k * 7 + which);
        row[13] = 4;
        const std::string name = (which ? "Rival" : "Ranker") + std::to_string(k);
        std::memcpy(row + kNameAt, name.data(), name.size());
    }
    return body;
}

struct Answers {
    std::vector<uint8_t> bodies[2] = {duelAnswer(0), duelAnswer(1)};
    PacketBase packet(int which) const {
        return PacketBase(GameMessage::GetRankingListRes, bodies[which].data(), bodies[which].size());
    }
};

void BM_RankingRowsBaseline(benchmark::State& state) {
    Log::SetDebugEnabled(false);
    {
        eng::test::GameInScene game(SceneType::World);
        std::vector<eng::RefPtr<eng::Label>> labels;
        for (int i = 0; i < kRows * 3 + 1 + kBarLabels; ++i) labels.emplace_back(eng::Label::create("", "Arial", 24));
        const Answers answers;
        const std::string level = TextManager::GetInstance()->GetTextData("USER_HERO_LEVEL");
        int which = 0;
        for (auto _ : state) {
            const PacketBase p = answers.packet(which);
            which ^= 1;
            labels[0]->setText(TextFormat::Format("[%d]", int(p.i16(1))));
            size_t l = 1;
            for (int k = 0; k < kRows; ++k) {
                const size_t at = kRowsAt + kRowSize * size_t(k);
                if (p.i64(at) == 0) break;
                labels[l++]->setText(std::string(p.cstr(at + kNameAt, kNameField)));
                labels[l++]->setText(TextFormat::Format("%s %d", level, p.i32(at + 8)));
                labels[l++]->setText(TextFormat::Format("%dpt", int(p.i16(at + 12))));
            }
            labels[l++]->setText(TextFormat::Format("%lld", (long long)(p.i64(2453) + 1)));
            labels[l++]->setText("Player");
            labels[l]->setText(TextFormat::Format("%dpt", int(p.i16(2453 + 12))));
            benchmark::DoNotOptimize(labels.back().get());
        }
        state.SetLabel("the answers read and their texts written on bare labels");
    }
    Log::SetDebugEnabled(true);
}
BENCHMARK(BM_RankingRowsBaseline);

void BM_RankingRows(benchmark::State& state) {
    Log::SetDebugEnabled(false);
    {
        eng::test::GameInScene game(SceneType::World);
        RankingListPanel* list = MakeRankingList(RANKING_TYPE_DUEL_LEAGUE, 1);
        list->Init(game.scene());
        const Answers answers;
        int which = 0;
        for (auto _ : state) {
            const PacketBase answer = answers.packet(which);
            which ^= 1;
            list->ProcessPacket(&answer);
            benchmark::DoNotOptimize(list->RankedId(kRows - 1));
        }
        state.SetLabel("two 83s in turn into 50 rows");
        eng::releaseAtFrameEnd(list);
        game.h.step(1);
    }
    Log::SetDebugEnabled(true);
}
BENCHMARK(BM_RankingRows);

}  // namespace

BENCHMARK_MAIN();
