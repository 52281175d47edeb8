// The text rules on a full buffer: the keyword search over every token of a text
// that holds none (the longest path), and a text whose first token decides.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "file.h"

namespace {

std::string words(std::size_t size) {
    static const char* const pool[] = {"lorem", "ipsum", "dolor", "sit", "amet", "tempor",
                                       "incididunt", "labore", "et", "magna", "aliqua\n"};
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) text += std::string(pool[i % 11]) + ' ';
    text.resize(size);
    return text;
}

// The descriptions go to /dev/null while the loop runs; the report needs stdout after.
void classify(benchmark::State& state, std::string text) {
    std::fflush(stdout);
    int saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    text.push_back('\0');
    auto* buf = reinterpret_cast<unsigned char*>(text.data());
    auto n = static_cast<file::tint>(text.size() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(file::ascmagic(buf, n));
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(null);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}

void BM_AscmagicNoKeyword(benchmark::State& state) { classify(state, words(file::max_data)); }
void BM_AscmagicKeywordFirst(benchmark::State& state) {
    classify(state, "struct " + words(file::max_data - 7));
}

BENCHMARK(BM_AscmagicNoKeyword);
BENCHMARK(BM_AscmagicKeywordFirst);

}  // namespace
