// The default database: loading it (reading, parsing and indexing the file the build
// assembles), and matching one block against it, through its index and by walking the
// whole table, for blocks the table recognises early, late, or not at all.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "apprentice.h"
#include "index.h"

namespace {

const char* const database = FILE_BENCH_MAGIC;

bool load() {
    file::progname = "file";
    file::apprentice_reset();
    if (file::apprentice(database, 0) != 0 || file::nmagic == 0) return false;
    file::index_table();
    return true;
}

void BM_LoadDefaultDatabase(benchmark::State& state) {
    for (auto _ : state) {
        if (!load()) state.SkipWithError("the default database did not load cleanly");
        state.PauseTiming();
        file::apprentice_reset();
        state.ResumeTiming();
    }
    load();
    state.counters["entries"] = file::nmagic;
}
BENCHMARK(BM_LoadDefaultDatabase)->Unit(benchmark::kMicrosecond);

// Blocks of the kinds a run meets most: an executable (the table's first family),
// a compressed file, a script, English text (no test holds), and bytes no test
// knows.
std::string block(int kind) {
    std::string b;
    switch (kind) {
    case 0: b = std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3e\0\x01\0\0\0", 24); break;
    case 1: b = std::string("\x1f\x8b\x08\x08\0\0\0\0\0\x03name\0", 15); break;
    case 2: b = "#!/usr/bin/env python3\nimport sys\n"; break;
    case 3: b = "The first block of an ordinary text, as most files of a tree hold them.\n"; break;
    default:
        for (int i = 0; i < 64; ++i) b += static_cast<char>(0x80 + i * 7 % 127);
        break;
    }
    while (b.size() < file::max_data) b += b;
    b.resize(file::max_data);
    return b;
}

const char* const kinds[] = {"executable", "gzip", "script", "text", "unknown"};

// The descriptions go to /dev/null while the loop runs; the report needs stdout after.
void match(benchmark::State& state, bool indexed) {
    if (!load()) {
        state.SkipWithError("the default database did not load cleanly");
        return;
    }
    if (!indexed) file::drop_index();
    std::string b = block(static_cast<int>(state.range(0)));
    std::vector<unsigned char> buf(b.begin(), b.end());
    buf.push_back(0);
    std::fflush(stdout);
    int saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    for (auto _ : state) benchmark::DoNotOptimize(file::softmagic(buf.data(), file::max_data));
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(null);
    state.SetLabel(kinds[state.range(0)]);
    file::apprentice_reset();
}

void BM_MatchIndexed(benchmark::State& state) { match(state, true); }
void BM_MatchWholeTable(benchmark::State& state) { match(state, false); }
BENCHMARK(BM_MatchIndexed)->DenseRange(0, 4);
BENCHMARK(BM_MatchWholeTable)->DenseRange(0, 4);

}  // namespace
