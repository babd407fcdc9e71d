// Loading every cached table at start-up: the synthetic full-size cache
// (about 30 MB once inflated) through the data store, against inflating and
// parsing the same streams with zlib and tinyxml2 alone in the same run; and
// the same at ten times the size. Each cache is generated once per process.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "framework/Base/Log.h"
#include "tests/support/Headless.h"
#include "tests/support/SyntheticCache.h"
#include "tests/support/TableFixtures.h"

namespace {

const std::vector<fixtures::SyntheticTable>& cacheAt(int scale) {
    static std::map<int, std::vector<fixtures::SyntheticTable>> made;
    auto it = made.find(scale);
    if (it == made.end()) it = made.emplace(scale, fixtures::MakeSyntheticTables(scale, 7, false)).first;
    return it->second;
}

std::string inflateAll(const std::string& stream) {
    std::string out;
    z_stream zs{};
    inflateInit(&zs);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    zs.avail_in = static_cast<uInt>(stream.size());
    char buf[65536];
    int ret;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        ret = inflate(&zs, Z_NO_FLUSH);
        out.append(buf, sizeof buf - zs.avail_out);
    } while (ret == Z_OK);
    inflateEnd(&zs);
    return out;
}

void baseline(benchmark::State& state, int scale) {
    const auto& tables = cacheAt(scale);
    for (auto _ : state) {
        tinyxml2::XMLDocument doc;
        size_t bytes = 0;
        for (const auto& t : tables) {
            const std::string raw = inflateAll(t.stream);
            bytes += raw.size();
            if (!fixtures::IsBinaryType(t.type)) doc.Parse(raw.data(), raw.size());
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixtures::InflatedSize(tables)));
}

void storeLoad(benchmark::State& state, int scale) {
    const auto& tables = cacheAt(scale);
    eng::test::HeadlessConfig c;
    c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
    eng::test::Headless h(c);
    Log::SetDebugEnabled(false);
    GameData* gd = GameData::GetInstance();
    gd->Load();  // over the empty cache: the start-up pass is not what is measured
    fixtures::StoreCacheEntries(h.kv(), tables, fixtures::kTestCacheKey);
    for (auto _ : state) benchmark::DoNotOptimize(gd->LoadAllCommonData());
    Log::SetDebugEnabled(true);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixtures::InflatedSize(tables)));
    state.counters["MB"] = double(fixtures::InflatedSize(tables)) / (1 << 20);
}

void BM_TableLoadBaseline(benchmark::State& state) { baseline(state, 1); }
void BM_TableLoad(benchmark::State& state) { storeLoad(state, 1); }
BENCHMARK(BM_TableLoadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond);

void BM_TableLoad10xBaseline(benchmark::State& state) { baseline(state, 10); }
void BM_TableLoad10x(benchmark::State& state) { storeLoad(state, 10); }
BENCHMARK(BM_TableLoad10xBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad10x)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
