// Loading and indexing a database: 10,000 entries of the usual kinds, and 100,000,
// whose time per entry shows that growing the table stays cheap.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "apprentice.h"
#include "index.h"

namespace {

// A database of `entries` test lines: groups of a string test and its continuations,
// with masks, indirect offsets, escapes and the no-space mark.
std::string database(int entries) {
    std::string text = "# generated for the benchmark\n";
    for (int i = 0; i < entries; ++i) {
        std::string n = std::to_string(i);
        switch (i % 5) {
        case 0: text += "0\tstring\t\\177ELF\\001" + n + "\tformat " + n + "\n"; break;
        case 1: text += ">16\tbeshort&0xfff0\t0x1230\t\\b, version %d\n"; break;
        case 2: text += ">>(4.l+8)\tlelong\t>1000\tlarge\n"; break;
        case 3: text += ">0x20\tbelong\t0xcafebabe\tclass data\n"; break;
        case 4: text += ">>(0x3c.s-2)\tbyte\tx\t\\b, flags %x\n\n"; break;
        }
    }
    return text;
}

void BM_apprentice(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string name =
        "file-bench-apprentice-" + std::to_string(getpid()) + "-" + std::to_string(entries);
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << database(entries);
    file::progname = "file";
    file::apprentice_reset();
    for (auto _ : state) {
        benchmark::DoNotOptimize(file::apprentice(path.c_str(), 0));
        file::index_table();
        if (file::nmagic != entries) state.SkipWithError("not every entry was loaded");
        state.PauseTiming();
        file::apprentice_reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entries);
    std::filesystem::remove(path);
}
BENCHMARK(BM_apprentice)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
