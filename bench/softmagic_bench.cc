// The cost of matching one data block against a table of 1,000 top-level groups,
// per block, through the table's index and by walking the whole table, and of
// formatting one description.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "index.h"
#include "records.h"
#include "format.h"

using namespace file;

namespace {

magic_entry entry(int level, std::int32_t offset, std::int8_t type, char relation, std::int32_t value) {
    return records::test(level, offset, type, relation, value, "");
}

// 1,000 groups of a mix of types at offsets spread over the block, each with two
// continuations; none of their level-0 tests holds on the block unless `last_holds`
// makes the final group hold (its descriptions are empty, so nothing is printed).
std::vector<magic_entry> table(bool last_holds) {
    std::vector<magic_entry> t;
    for (int g = 0; g < 1000; ++g) {
        std::int32_t offset = (g * 37) % 5000;
        magic_entry m;
        switch (g % 5) {
        case 0: m = records::text(0, offset, "MAGIC" + std::to_string(g), '=', ""); break;
        case 1: m = entry(0, offset, BELONG, '=', 0x7f454c46 + g); break;
        case 2: m = entry(0, offset, LESHORT, '=', 0x5a4d + g); break;
        case 3: m = entry(0, offset, BYTE, '>', 126); break;
        default:
            m = entry(0, offset, LELONG, '=', g);
            m.mask = 0x7fff0000;
            break;
        }
        t.push_back(m);
        t.push_back(entry(1, offset + 4, BYTE, 'x', 0));
        t.push_back(entry(2, offset + 8, BESHORT, '>', 0));
    }
    if (last_holds) t[t.size() - 3] = entry(0, 0, BYTE, 'x', 0);
    return t;
}

// A block whose bytes are never 127, so no BYTE > 126 test holds.
std::vector<unsigned char> block() {
    std::vector<unsigned char> b(max_data + 1);
    unsigned x = 12345;
    for (int i = 0; i < max_data; ++i) {
        x = x * 1103515245 + 12345;
        b[i] = static_cast<unsigned char>((x >> 16) % 127);
    }
    b[max_data] = 0;
    return b;
}

void run(benchmark::State& state, bool last_holds) {
    std::vector<magic_entry> t = table(last_holds);
    std::vector<unsigned char> b = block();
    use_table(t.data(), static_cast<tint>(t.size()));
    bool indexed = state.range(0) != 0;
    if (indexed)
        index_table();
    else
        drop_index();
    for (auto _ : state) benchmark::DoNotOptimize(softmagic(b.data(), max_data));
    if (softmagic(b.data(), max_data) != (last_holds ? 1 : 0)) state.SkipWithError("unexpected result");
    drop_index();
    use_table(nullptr, 0);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(indexed ? "indexed" : "whole table");
}

void BM_SoftmagicNoGroupHolds(benchmark::State& state) { run(state, false); }
void BM_SoftmagicLastGroupHolds(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_SoftmagicNoGroupHolds)->Arg(1)->Arg(0);
BENCHMARK(BM_SoftmagicLastGroupHolds)->Arg(1)->Arg(0);

void BM_FormatDescription(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(format_desc("version %d, %-8.4x kind", {false, 1234567, {}}));
}
BENCHMARK(BM_FormatDescription);

}  // namespace
