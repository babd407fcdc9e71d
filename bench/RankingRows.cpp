// A duel ranking answer of 50 rows decoded into the ranking list: each row's
// record read, its name, level and points written to its labels, the header
// and the player's bar. The baseline, in the same run, makes as many text
// changes on bare labels (four a row and the bar's three), without the
// records or the panel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"

namespace {

constexpr int kRows = 50;
constexpr int kLabelsPerRow = 4;  // name, value, second value, and the header's or a rank's cell
constexpr int kBarLabels = 3;

// 83 of type 3 (one duel league, no header) with 50 ranked players.
std::vector<uint8_t> duelAnswer() {
    std::vector<uint8_t> body(2498, 0);
    body[0] = 3;
    for (int k = 0; k < kRows; ++k) {
        uint8_t* row = &body[3 + 49 * size_t(k)];
        row[0] = uint8_t(k + 1);
        row[8] = uint8_t(60 - k);
        row[12] = uint8_t(k * 7);
        row[13] = 4;
        const std::string name = "Ranker" + std::to_string(k);
        std::memcpy(row + 23, name.data(), name.size());
    }
    return body;
}

void BM_RankingRowsBaseline(benchmark::State& state) {
    Log::SetDebugEnabled(false);
    {
        eng::test::GameInScene game(SceneType::World);
        std::vector<eng::Label*> labels;
        for (int i = 0; i < kRows * kLabelsPerRow + kBarLabels; ++i) {
            eng::Label* l = eng::Label::create("", "Arial", 24);
            l->retain();
            labels.push_back(l);
        }
        std::vector<std::string> texts;
        for (int k = 0; k < kRows; ++k)
            for (const std::string& t : {"Ranker" + std::to_string(k), "Lv " + std::to_string(60 - k),
                                         std::to_string(k * 7 + 1024) + "pt", std::to_string(k + 1)})
                texts.push_back(t);
        for (int b = 0; b < kBarLabels; ++b) texts.push_back("bar " + std::to_string(b));
        for (auto _ : state) {
            for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(texts[i]);
            benchmark::DoNotOptimize(labels.back());
        }
        for (eng::Label* l : labels) l->release();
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
        const std::vector<uint8_t> body = duelAnswer();
        const PacketBase answer(GameMessage::GetRankingListRes, body.data(), body.size());
        for (auto _ : state) {
            list->ProcessPacket(&answer);
            benchmark::DoNotOptimize(list->RankedId(kRows - 1));
        }
        state.SetLabel("an 83 into 50 rows vs as many text changes on bare labels");
        eng::releaseAtFrameEnd(list);
        game.h.step(1);
    }
    Log::SetDebugEnabled(true);
}
BENCHMARK(BM_RankingRows);

}  // namespace

BENCHMARK_MAIN();
