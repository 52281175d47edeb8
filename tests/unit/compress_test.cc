// The compress-format header: magic bytes, block flag and code width.
#include <gtest/gtest.h>

#include "file.h"

using namespace file;

namespace {

TEST(IsCompress, Header) {
    constexpr tint untouched = 77;
    struct row {
        unsigned char bytes[4];  // three header bytes and the NUL after the data
        tint nbytes, width, block;
    } rows[] = {
        {{0x1f, 0x9d, 0x90, 0}, 3, 16, 128},
        {{0x1f, 0x9d, 0x0c, 0}, 3, 12, 0},
        {{0x1f, 0x9d, 0x6c, 0}, 3, 12, 0},    // bits 5 and 6 are ignored
        {{0x1f, 0x9d, 0x9f, 0}, 3, 31, 128},
        {{0x1f, 0x9d, 0x00, 0}, 3, 0, 0},     // width 0: not compressed data
        {{0x1f, 0x9d, 0x80, 0}, 3, 0, 128},
        {{0x1f, 0x9e, 0x90, 0}, 3, 0, untouched},
        {{0x1e, 0x9d, 0x90, 0}, 3, 0, untouched},
        {{0x1f, 0, 0x90, 0}, 1, 0, untouched},  // one byte of data and its NUL
    };
    for (const auto& r : rows) {
        tint block = untouched;
        EXPECT_EQ(is_compress(r.bytes, r.nbytes, &block), r.width) << std::hex << int(r.bytes[2]);
        EXPECT_EQ(block, r.block) << std::hex << int(r.bytes[2]);
    }
}

}  // namespace
