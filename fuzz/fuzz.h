// fuzz.h - what the fuzz targets share: the two entry points libFuzzer (or the replay
// driver) calls, and the helpers that set up their input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Descriptions and listings are written by the thousand; only whether writing them
// goes wrong matters here, so they go where nobody reads them.
inline void quiet_stdout() {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

// A finding that is not a crash: the message, then the abort a fuzzer reports.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// Data as a classifier receives them: `n` bytes and a NUL, in a block of exactly that
// size, so that AddressSanitizer sees any read past it.
inline std::unique_ptr<unsigned char[]> data_block(const std::uint8_t* data, std::size_t n) {
    std::unique_ptr<unsigned char[]> buf(new unsigned char[n + 1]);
    if (n) std::memcpy(buf.get(), data, n);
    buf[n] = '\0';
    return buf;
}

// The bytes as a stream, as the readers take a file. fmemopen refuses an empty buffer.
inline std::FILE* stream_of(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = size ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb")
                        : std::fopen("/dev/null", "rb");
    if (!f) std::abort();
    return f;
}

}  // namespace fuzz
