// Tar header detection: the checksum recomputed over unsigned bytes, the octal
// checksum field with its blank rules, and the magic field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file.h"
#include "tar_header.h"

using namespace file;
using fixture::set_chksum;
using fixture::tar_header;

namespace {

int tar(const std::vector<unsigned char>& h) { return is_tar(h.data(), static_cast<tint>(h.size())); }

TEST(IsTar, ChecksumField) {
    // A header of zero bytes sums to 256 (octal 400): only the field's form varies.
    struct row {
        const char* what;
        std::string field;
        int want;
    } rows[] = {
        {"digits and NUL", std::string("400\0", 4), 1},
        {"leading zeros, NUL", std::string("000400\0 ", 8), 1},
        {"blank, six digits, blank", " 000400 ", 1},
        {"eight digits, no terminator", "00000400", 1},
        {"leading tab and vertical tab", std::string("\t\v400\0", 6), 1},
        {"digits then a blank, then anything", "400 xyz9", 1},
        {"eight blanks", "        ", 0},
        {"blanks then NUL", std::string("   \0", 4), 0},
        {"digits then an 8", "4008    ", 0},
        {"digits then a letter", "400x    ", 0},
        {"another number", std::string("401\0", 4), 0},
        {"starts with NUL: reads as 0", std::string("\0" "400", 4), 0},
        {"a byte above 0x7F after the digits", "400\xa0    ", 0},
    };
    for (const auto& r : rows) {
        std::vector<unsigned char> h(512, 0);
        set_chksum(h, r.field);
        EXPECT_EQ(tar(h), r.want) << r.what;
    }
}

TEST(IsTar, BytesCountUnsigned) {
    // 256 + 255 + 128 = 639, octal 1177; as signed bytes the sum would be 127.
    std::vector<unsigned char> h(512, 0);
    h[0] = 0xff;
    h[511] = 0x80;
    set_chksum(h, std::string("1177\0", 5));
    EXPECT_EQ(tar(h), 1);
    set_chksum(h, std::string("177\0", 4));
    EXPECT_EQ(tar(h), 0);
}

TEST(IsTar, FieldContentsDoNotEnterTheSum) {
    auto h = tar_header("file.txt");
    ASSERT_EQ(tar(h), 1);
    int sum = fixture::tar_sum(h);
    char field[16];
    std::snprintf(field, sizeof field, "%7o", sum);  // leading blanks this time
    set_chksum(h, field);
    EXPECT_EQ(tar(h), 1);
}

TEST(IsTar, MagicField) {
    struct row {
        const char* what;
        std::string magic;
        int want;
    } rows[] = {
        {"none", "", 1},
        {"ustar, two blanks, NUL", std::string("ustar  \0", 8), 2},
        {"ustar and NUL", std::string("ustar\0", 6), 1},
        {"ustar, two blanks, then a letter", "ustar  X", 1},
        {"ustar, one blank", std::string("ustar \0", 7), 1},
    };
    for (const auto& r : rows) EXPECT_EQ(tar(tar_header("a", r.magic)), r.want) << r.what;
}

TEST(IsTar, ShortDataHoldNoHeader) {
    // The header is whole in the buffer, but only the first n bytes are data.
    auto h = tar_header("a", std::string("ustar  \0", 8));
    for (int n = 0; n < 512; ++n) ASSERT_EQ(is_tar(h.data(), static_cast<tint>(n)), 0) << n;
    EXPECT_EQ(is_tar(h.data(), 512), 2);
    h.resize(max_data, 'x');
    EXPECT_EQ(tar(h), 2);  // what follows the header does not count
}

}  // namespace
