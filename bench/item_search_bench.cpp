// The item search of 999 items over a file of many tiny data sets (the pathological request) and
// over the 4,000 long histories of the end-to-end run: one walk of the file against a rescan of it
// for every item.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "result_writer.h"
#include "convert/item_search.h"

namespace {

void BM_ItemSearch(benchmark::State& state, int (*gather)(com_val_csv&, int, gathered&)) {
    const int sets = static_cast<int>(state.range(0));
    const std::vector<float> values(static_cast<std::size_t>(state.range(1)), 1.5f);
    rfw::file_builder fb(rfw::layout::dp);
    for (int node = 1; node <= sets; ++node) fb.set(rfw::wave({"WAVE", 1, 1, 0, 1, node, 0, 0}, 0.01, values));
    const std::string& bytes = fb.bytes();

    com_val_csv com;
    com.ltp18 = true;
    com.tp18.open_bytes(bytes);
    com.lst.open_write("/dev/null");
    com.req.resize(1);
    output_request& r = com.r(1);
    r.iout = 1;
    r.nps = 999;
    // Spread over the file; every other item names a direction no set has.
    for (int i = 1; i <= r.nps; ++i) {
        output_item& it = com.item(i, 1);
        it.nond = 1 + i * 7919 % sets;
        it.ndrc = 1 + i % 2;
        it.nmdl = 1;
    }
    for (auto _ : state) {
        com.ix18 = set_index{};  // every request walks the file anew
        gathered g;
        benchmark::DoNotOptimize(gather(com, 1, g));
    }
    state.counters["sets"] = sets;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
// Arguments: sets, samples per set.
BENCHMARK_CAPTURE(BM_ItemSearch, index, gather_items)
    ->Args({20000, 3})
    ->Args({80000, 3})
    ->Args({4000, 8000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ItemSearch, rescan, gather_items_scan)
    ->Args({20000, 3})
    ->Args({4000, 8000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
