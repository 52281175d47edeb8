// The database reader (lines into records, warnings, the table's room) and the listing
// of a record, in the settings of the build these tests are compiled for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "apprentice.h"
#include "image.h"
#include "index.h"
#include "records.h"

using namespace file;
namespace fs = std::filesystem;

namespace {

constexpr bool c16 = tint_bits == 16;
constexpr int piece = target::magic_line_max;  // the most one read of a line takes

struct loaded {
    int result;
    std::string out, err;
};

// Loads `text` as the magic file "db" of a scratch directory, with what it writes to
// standard output and error. Warnings name the file "db", the name the loader is given.
loaded load(const std::string& text, tint check = 0) {
    static const fs::path dir =
        fs::temp_directory_path() / ("file-unit-apprentice-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "db", std::ios::binary) << text;
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    apprentice_reset();
    const char* saved = progname;
    progname = "file";
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loaded r;
    r.result = apprentice("db", check);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    progname = saved;
    fs::current_path(old);
    fs::remove_all(dir);
    return r;
}

// A warning about line `n` as magwarn writes it.
std::string warning(int n, const std::string& message) {
    return "file: db, " + std::to_string(n) + ": " + message + "\n";
}

std::string escaped(const char* s, int n) {
    std::string e;
    for (int i = 0; i < n; ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        bool plain = c >= 32 && c < 127 && c != '\\' && c != '"';
        e += plain ? std::string(1, static_cast<char>(c)) : hex;
    }
    return e;
}

// Every field of a record in one line, written much as the magic file would say it:
// levels, offset (indirect as "(offset.size+delta)"), type, mask, relation, value
// ("text"/length for strings), the no-space mark, 'description'. Fields that must be
// zero but are not show up as [stray ...].
std::string fields(const magic_entry& m) {
    auto name = [](int code) {
        if (code < 0 || code > last_type) return "??";
        return type_names[code].empty() ? "?" : type_names[code].data();
    };
    std::string s(static_cast<std::size_t>(m.level), '>');
    if (m.offset_flags & OFF_INDIRECT) {
        char ind[64];
        std::snprintf(ind, sizeof ind, "(%d.%s%+d)", m.offset, name(m.indirect_type),
                      m.indirect_delta);
        s += ind;
    } else {
        s += std::to_string(m.offset);
        if (m.indirect_type || m.indirect_delta) s += " [stray indirect part]";
    }
    if (m.offset_flags & ~OFF_INDIRECT) s += " [stray flags]";
    s += std::string(" ") + name(m.type);
    if (m.mask) s += "&" + std::to_string(m.mask);
    s += std::string(" ") + static_cast<char>(m.relation);
    if (m.type == STRING) {
        s += " \"" + escaped(m.value.s, m.value_length) + "\"/" + std::to_string(m.value_length);
        if (m.value_length < 0 || m.value_length > 31 || m.value.s[m.value_length] != '\0')
            s += " [unterminated]";
    } else {
        s += " " + std::to_string(m.value.l);
        if (m.value_length) s += " [stray length]";
    }
    if (m.no_space) s += " \\b";
    s += " '" + std::string(m.desc ? m.desc : "(null)") + "'";
    return s;
}

// ---- One line: the record it gives, or none, and its warnings -------------------------

struct line_case {
    std::string line;
    std::string record;  // "" when the line is refused
    std::string warnings;
};

void expect_lines(const std::vector<line_case>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE("line: " + escaped(row.line.data(), static_cast<int>(row.line.size())));
        loaded r = load(row.line + "\n");
        EXPECT_EQ(r.err, row.warnings);
        EXPECT_EQ(r.out, "");
        if (row.record.empty()) {
            EXPECT_EQ(r.result, -1);
            EXPECT_EQ(nmagic, 0);
        } else {
            EXPECT_EQ(r.result, 0);
            ASSERT_EQ(nmagic, 1);
            EXPECT_EQ(fields(magic[0]), row.record);
        }
    }
}

std::string W(const std::string& message) { return warning(1, message); }

TEST(Parse, LevelsAndOffsets) {
    expect_lines({
        {"0 long 263 a.out", "0 long = 263 'a.out'", ""},
        {"   0 byte 1 t", "0 byte = 1 't'", ""},  // the number reading skips blanks
        {"> 4 byte 1 t", ">4 byte = 1 't'", ""},
        {">>>8 byte 1 t", ">>>8 byte = 1 't'", ""},
        {"08 byte 1 t", "0 byte = 1 't'", ""},  // octal stops at 8, which is skipped
        {"0x10 byte 1 t", "16 byte = 1 't'", ""},
        {"-1 byte 1 t", "-1 byte = 1 't'", ""},
        {"40000 byte 1 t", c16 ? "-25536 byte = 1 't'" : "40000 byte = 1 't'", ""},
        {"99999999999 byte 1 t", c16 ? "-1 byte = 1 't'" : "2147483647 byte = 1 't'", ""},
        // No number: warned, offset 0, and the line goes on.
        {"byte 1 t", "0 byte = 1 't'", W("offset byte 1 t invalid")},
        {"0x byte 1 t", "", W("offset 0x byte 1 t invalid") + W("type x byte 1 t invalid")},
        {"(4.l) byte 0 t", "",  // no indirect offset at level 0
         W("offset (4.l) byte 0 t invalid") + W("type (4.l) byte 0 t invalid")},
        {"> (4) byte 1 t", "",  // nor with a blank before the '('
         W("offset  (4) byte 1 t invalid") + W("type (4) byte 1 t invalid")},
        {"  # not a comment", "",
         W("offset   # not a comment invalid") + W("type # not a comment invalid")},
        {" \t ", "", W("offset  \t  invalid") + W("type  invalid")},
    });
}

TEST(Parse, IndirectOffsets) {
    expect_lines({
        {">(4.s+2) byte 1 t", ">(4.short+2) byte = 1 't'", ""},
        {">(4.l) byte 1 t", ">(4.long+0) byte = 1 't'", ""},
        {">(4.b-3) byte 1 t", ">(4.byte-3) byte = 1 't'", ""},
        {">(0x10) byte 1 t", ">(16.long+0) byte = 1 't'", ""},
        {">( 4+0x20) byte 1 t", ">(4.long+32) byte = 1 't'", ""},
        {">(4+) byte 1 t", ">(4.long+0) byte = 1 't'", ""},  // a lone sign is consumed
        {">(4.q) byte 1 t", ">(4.long+0) byte = 1 't'", W("indirect offset type q invalid")},
        {">(4.\xe9) byte 1 t", ">(4.long+0) byte = 1 't'", W("indirect offset type \xe9 invalid")},
        // The character where ')' belongs is consumed.
        {">(4.s byte 1 t", ">(4.short+0) byte = 1 't'", W("missing ')' in indirect offset")},
        {">(4.sXbyte 1 t", ">(4.short+0) byte = 1 't'", W("missing ')' in indirect offset")},
        {">(4+ 5) byte 1 t", "",
         W("missing ')' in indirect offset") + W("type ) byte 1 t invalid")},
        // The line ends inside the parentheses: nothing is read past it.
        {">(4.", "", W("missing ')' in indirect offset") + W("type  invalid")},
        {">(", "", W("offset  invalid") + W("missing ')' in indirect offset") + W("type  invalid")},
    });
}

TEST(Parse, TypesAndMasks) {
    expect_lines({
        {"0 short 1", "0 short = 1 ''", ""},
        {"0 date 1", "0 date = 1 ''", ""},
        {"0 beshort 1", "0 beshort = 1 ''", ""},
        {"0 belong 1", "0 belong = 1 ''", ""},
        {"0 bedate 1", "0 bedate = 1 ''", ""},
        {"0 leshort 1", "0 leshort = 1 ''", ""},
        {"0 lelong 1", "0 lelong = 1 ''", ""},
        {"0 ledate 1", "0 ledate = 1 ''", ""},
        {"0 bytes 1 t", "0 byte = 0 's 1 t'", ""},  // keywords match as prefixes
        {"0 quad 1 t", "", W("type quad 1 t invalid")},
        {"0 Byte 1 t", "", W("type Byte 1 t invalid")},
        {"0", "", W("type  invalid")},
        {"0 long&0xff 5 text", "0 long&255 = 5 'text'", ""},
        {"0 long &0xff text", "0 long & 255 'text'", ""},  // after a blank, '&' is a relation
        {"0 long&0xffff0000 0 t", "0 long&2147483647 = 0 't'", ""},  // signed, saturated
        {"0 beshort&-2 0 t", "0 beshort&-2 = 0 't'", ""},
        {"0 byte&x 1 t", "0 byte x 0 '1 t'", ""},  // no mask number: 0, no mask
    });
}

TEST(Parse, Relations) {
    expect_lines({
        {"0 byte <5 t", "0 byte < 5 't'", ""},
        {"0 byte >5 t", "0 byte > 5 't'", ""},
        {"0 byte =5 t", "0 byte = 5 't'", ""},
        {"0 byte &5 t", "0 byte & 5 't'", ""},
        {"0 byte ^5 t", "0 byte ^ 5 't'", ""},
        {"0 byte !0 y", "0 byte ! 0 'y'", ""},
        {"0 string !x y", "0 string = \"!x\"/2 'y'", ""},  // the '!' is part of the string
        {"0 string x text", "0 string x \"\"/0 'text'", ""},
        {"0 byte x\tt", "0 byte x 0 't'", ""},
        {"0 string xy text", "0 string = \"xy\"/2 'text'", ""},
        {"0 long x", "0 long = 0 'x'", ""},  // 'x' must be followed by whitespace
        {"0 byte ?1 t", "0 byte = 0 '?1 t'", ""},
    });
}

TEST(Parse, NumericValues) {
    expect_lines({
        {"0 byte foo", "0 byte = 0 'foo'", ""},  // no number: the text is the description
        {"0 byte", "0 byte = 0 ''", ""},
        {"0 byte 255 t", "0 byte = -1 't'", ""},
        {"0 byte 0xff t", "0 byte = -1 't'", ""},
        {"0 byte -1 t", "0 byte = -1 't'", ""},
        {"0 byte 0x180 t", "0 byte = -128 't'", ""},
        {"0 byte 99999999999 t", "0 byte = -1 't'", ""},  // saturated, then cut to 8 bits
        {"0 byte 017 t", "0 byte = 15 't'", ""},
        {"0 short 0xffff t", "0 short = -1 't'", ""},
        {"0 leshort 65537 t", "0 leshort = 1 't'", ""},
        {"0 long 0xffffffff t", "0 long = -1 't'", ""},
        {"0 long -1 t", "0 long = -1 't'", ""},
        {"0 lelong 0x80000000 t", "0 lelong = -2147483648 't'", ""},
        {"0 belong 4294967296 t", "0 belong = -1 't'", ""},  // saturated at 2^32-1
        {"0 ledate -0x7fffffff t", "0 ledate = -2147483647 't'", ""},
        {"0 long +7 t", "0 long = 7 't'", ""},
        {"0 long -foo", "0 long = 0 'foo'", ""},  // the sign is taken before the digits
        {"0 byte 0x t", "0 byte = 0 '0x t'", ""},
        {"0 byte \xb2 t", "0 byte = 0 '\xb2 t'", ""},  // no byte of 128 or above is a digit
    });
}

TEST(Parse, StringValues) {
    std::string a31(31, 'a');
    expect_lines({
        {"0 string ab desc", "0 string = \"ab\"/2 'desc'", ""},
        {"0 string", "0 string = \"\"/0 ''", ""},
        {"0 string ab\\\\\\ \\x41\\101\\0 d", "0 string = \"ab\\x5c AA\\x00\"/7 'd'", ""},
        {"0 string \\0 d", "0 string = \"\\x00\"/1 'd'", ""},
        {"0 string \\n\\r\\b\\t\\f\\v d",
         "0 string = \"\\x0a\\x0d\\x08\\x09\\x0c\\x0b\"/6 'd'", ""},
        {"0 string \\400\\x141\\xg\\a\\1234 d", "0 string = \"\\x00AxgaS4\"/7 'd'", ""},
        {"0 string \\777\\08 d", "0 string = \"\\xff\\x008\"/3 'd'", ""},
        {"0 string ab\\", "0 string = \"ab\"/2 ''", ""},  // a backslash at the line's end
        {"0 string a\xa0\x85z d", "0 string = \"a\\xa0\\x85z\"/4 'd'", ""},  // not whitespace
        {"0 string a\\\tb d", "0 string = \"a\\x09b\"/3 'd'", ""},
        {"0 string " + a31 + " d", "0 string = \"" + a31 + "\"/31 'd'", ""},
        {"0 string " + a31, "0 string = \"" + a31 + "\"/31 ''", ""},
        // The character after the 31st is consumed; the rest begins the description.
        {"0 string " + a31 + "BC d", "0 string = \"" + a31 + "\"/31 'C d'",
         "String too long: " + a31 + "BC d\n"},
        {"0 string " + a31 + "\\x41 d", "0 string = \"" + a31 + "\"/31 'x41 d'",
         "String too long: " + a31 + "\\x41 d\n"},
    });
}

TEST(Parse, NoSpaceMarkAndDescription) {
    std::string d60(60, 'd');
    expect_lines({
        {"0 byte 1 \\bnext", "0 byte = 1 \\b 'next'", ""},
        {"0 byte 1 \bnext", "0 byte = 1 \\b 'next'", ""},
        {"0 byte 1\t\\b", "0 byte = 1 \\b ''", ""},
        {"0 byte 1 \\\\b", "0 byte = 1 '\\\\b'", ""},
        {"0 byte 1 \\", "0 byte = 1 '\\'", ""},
        {"0 byte 1 " + d60, "0 byte = 1 '" + d60.substr(0, 49) + "'", ""},
        {"0 byte 1 a %s %d \t ", "0 byte = 1 'a %s %d \t '", ""},  // trailing blanks stay
        {"0 string x \\bfoo", "0 string x \"\"/0 \\b 'foo'", ""},
    });
}

// ---- The file loop ------------------------------------------------------------------------

TEST(Apprentice, SkipsCommentsAndEmptyLinesAndCountsEveryLine) {
    const std::string text =
        "# a comment\n"          // 1
        "\n"                     // 2
        "0 byte 1 one\n"         // 3
        " # not a comment\n"     // 4
        "\t\n"                   // 5
        ">2 string two\n"        // 6
        "bad\n"                  // 7
        "1 byte 2 last";         // 8, without a newline
    loaded r = load(text);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, warning(4, "offset  # not a comment invalid") +
                         warning(4, "type # not a comment invalid") +
                         warning(5, "offset \t invalid") + warning(5, "type  invalid") +
                         warning(7, "offset bad invalid") + warning(7, "type bad invalid"));
    ASSERT_EQ(nmagic, 3);
    EXPECT_EQ(fields(magic[0]), "0 byte = 1 'one'");
    EXPECT_EQ(fields(magic[1]), ">2 string = \"two\"/3 ''");
    EXPECT_EQ(fields(magic[2]), "1 byte = 2 'last'");
    EXPECT_EQ(lineno, 9);

    // In check mode: the header, each record as it is accepted, the same warnings.
    r = load(text, 1);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.out, "cont\toffset\ttype\topcode\tmask\tvalue\tdesc\ntwo\t");
    EXPECT_EQ(r.err, "[absolute,0,byte,=,1,one]\n" + warning(4, "offset  # not a comment invalid") +
                         warning(4, "type # not a comment invalid") +
                         warning(5, "offset \t invalid") + warning(5, "type  invalid") +
                         "[absolute,2,string,=,,]\n" + warning(7, "offset bad invalid") +
                         warning(7, "type bad invalid") + "[absolute,1,byte,=,2,last]\n");
}

TEST(Apprentice, CleanAndEmptyFiles) {
    loaded r = load("0 byte 1 a\n>1 byte 2 b\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nmagic, 2);

    r = load("", 1);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.out, "cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nmagic, 0);
    EXPECT_EQ(lineno, 1);

    // A last line of a single character is as short as an empty line.
    r = load("0 byte 1 a\n5");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nmagic, 1);
    EXPECT_EQ(lineno, 3);
}

// A load makes a table of its own: an index built for the table before is not used,
// wherever the new table lies.
TEST(Apprentice, IndexOfAnEarlierLoadIsNotUsed) {
    load("0 string AB ab\n");
    index_table();
    load("0 string XY xy\n");
    unsigned char data[] = "XY";
    testing::internal::CaptureStdout();
    EXPECT_EQ(softmagic(data, 2), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "xy");
    drop_index();
}

TEST(Apprentice, MissingFile) {
    apprentice_reset();
    const char* saved = progname;
    progname = "file";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(apprentice("/nonexistent/db", 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "file: can't read magic file /nonexistent/db\n");
    progname = saved;
}

// A stream that yields `text`, then fails: a disk error part-way through the file. Its
// state is static, so that a test whose process exits with the stream open leaks nothing.
std::FILE* failing_stream(const std::string& text) {
    struct state {
        std::string text;
        std::size_t at = 0;
    };
    static state current;
    current = {text, 0};
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buf, std::size_t n) -> ssize_t {
        auto* s = static_cast<state*>(cookie);
        if (s->at == s->text.size()) {
            errno = EIO;
            return -1;
        }
        n = std::min(n, s->text.size() - s->at);
        s->text.copy(buf, n, s->at);
        s->at += n;
        return static_cast<ssize_t>(n);
    };
    return fopencookie(&current, "r", io);
}

// Whatever was read before the error, the database is not loaded: no table cut short
// passes for the whole file, in check mode or not.
TEST(Apprentice, ReadErrorPartWayIsAnError) {
    apprentice_reset();
    const char* saved = progname;
    progname = "file";
    std::FILE* f = failing_stream("0 byte 1 one\n0 byte 2 two\n");
    ASSERT_NE(f, nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(apprentice_stream(f, "db", 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "file: can't read magic file db\n");
    EXPECT_EQ(nmagic, 0);
    std::fclose(f);

    f = failing_stream("0 byte 1 one\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EXIT(apprentice_stream(f, "db", 0), testing::ExitedWithCode(1),
                "^file: can't read magic file db\n$");
    std::fclose(f);
    progname = saved;
}

// A magic file that holds the text of the built-in image byte for byte takes the
// image's table; one that differs anywhere, also at its last byte or in its length, is
// parsed, and so is every file in check mode, which lists what it reads.
TEST(Apprentice, BuiltInImage) {
    const std::string text = "0 string AB from the text\n";
    magic_entry table[] = {records::text(0, 0, "AB", '=', "from the image")};
    magic_image image{text, table, 1};
    builtin_image = &image;
    struct row {
        std::string file;
        tint check;
        bool image;
    } rows[] = {
        {text, 0, true},
        {"0 string AB from the tex!\n", 0, false},
        {text + "\n", 0, false},
        {text.substr(0, text.size() - 1), 0, false},
        {text, 1, false},
    };
    for (const row& r : rows) {
        load(r.file, r.check);
        ASSERT_EQ(nmagic, 1) << r.file;
        EXPECT_EQ(magic == table, r.image) << r.file;
        EXPECT_STREQ(magic[0].desc, r.image ? "from the image" : r.file.substr(12, 13).c_str()) << r.file;
    }
    builtin_image = nullptr;
}

TEST(Apprentice, LongLinesAreReadInPieces) {
    // A line of exactly one read: its newline comes as a piece of its own, skipped.
    std::string exact = "0 byte 1 " + std::string(piece - 9, 'e');
    loaded r = load(exact + "\nbad\n");
    EXPECT_EQ(r.err, warning(3, "offset bad invalid") + warning(3, "type bad invalid"));
    ASSERT_EQ(nmagic, 1);
    EXPECT_EQ(fields(magic[0]), "0 byte = 1 '" + std::string(49, 'e') + "'");

    // Three reads and five characters: the first piece is the test, the others are
    // lines of d's, and the next line is the fifth.
    std::string d(piece, 'd');
    r = load("0 byte 1 " + std::string(3 * piece - 4, 'd') + "\nbad\n");
    auto refused = [](int n, const std::string& text) {
        return warning(n, "offset " + text + " invalid") + warning(n, "type " + text + " invalid");
    };
    EXPECT_EQ(r.err, refused(2, d) + refused(3, d) + refused(4, "ddddd") + refused(5, "bad"));
    EXPECT_EQ(nmagic, 1);
    EXPECT_EQ(lineno, 6);
}

// The file is read in blocks that double from 256 KiB: lines across the boundaries
// of the first two are whole.
TEST(Apprentice, LargeFilesAreReadWhole) {
    std::string text;
    auto pad_to = [&](std::size_t size) {
        while (text.size() + 100 < size) text += "#" + std::string(98, '-') + "\n";
        text += "#" + std::string(size - text.size() - 6, '-') + "\n";  // 5 bytes short
    };
    pad_to(std::size_t{1} << 18);
    text += "0 byte 1 first\n";
    pad_to(std::size_t{3} << 18);
    text += "0 byte 2 second";
    loaded r = load(text);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(nmagic, 2);
    EXPECT_EQ(fields(magic[0]), "0 byte = 1 'first'");
    EXPECT_EQ(fields(magic[1]), "0 byte = 2 'second'");
    EXPECT_EQ(lineno, std::count(text.begin(), text.end(), '\n') + 2);
}

TEST(Apprentice, NulBytesEndTheLineButNotTheRead) {
    using namespace std::string_literals;
    loaded r = load("0 byte 1 ab\0cd\n"s + "\0 byte 2 x\n"s + "0 string a\0b t\n"s + "bad\n");
    EXPECT_EQ(r.err, warning(4, "offset bad invalid") + warning(4, "type bad invalid"));
    ASSERT_EQ(nmagic, 2);
    EXPECT_EQ(fields(magic[0]), "0 byte = 1 'ab'");
    EXPECT_EQ(fields(magic[1]), "0 string = \"a\"/1 ''");
}

TEST(Apprentice, TableRoomOfEachClass) {
    // The 32-bit class grows past its first 1000 records; the 16-bit class stores
    // 1087 and refuses every further test line, in check mode without ending.
    const int lines = c16 ? 1090 : 5000;
    std::string text, dumps;
    for (int i = 0; i < lines; ++i) {
        std::string n = std::to_string(i), v = std::to_string(i * 3);
        text += n + " long " + v + " d" + n + "\n";
        if (i < 1087 || !c16)
            dumps += "[absolute," + n + ",long,=," + v + ",d" + n + "]\n";
        else
            dumps += "file: magic file too large.\n";
    }
    text += "# the end\n";
    loaded r = load(text, 1);
    EXPECT_EQ(r.result, c16 ? -1 : 0);
    EXPECT_EQ(r.err, dumps);
    ASSERT_EQ(nmagic, c16 ? 1087 : lines);
    for (int i = 0; i < nmagic; ++i) {
        std::string n = std::to_string(i);
        ASSERT_EQ(fields(magic[i]), n + " long = " + std::to_string(i * 3) + " 'd" + n + "'");
    }
}

TEST(Apprentice, LineNumbersLiveInThePlatformsInt) {
    std::string text;
    for (int i = 0; i < 33000; ++i) text += "#\n";
    loaded r = load(text + "bad\n");
    int n = c16 ? 33001 - 65536 : 33001;
    EXPECT_EQ(r.err, warning(n, "offset bad invalid") + warning(n, "type bad invalid"));
}

// ---- Numbers and helpers ----------------------------------------------------------------

TEST(Numbers, FormsAndSaturation) {
    struct row {
        const char* text;
        std::int32_t sl;
        std::uint32_t ul;
        int used;  // characters taken; 0 when there is no number
    } rows[] = {
        {"123x", 123, 123, 3},
        {" \t\n+7", 7, 7, 5},
        {"-7", -7, 4294967289u, 2},
        {"0x1fG", 31, 31, 4},
        {"0XAb", 171, 171, 4},
        {"0x", 0, 0, 0},  // "0x" needs a hexadecimal digit
        {"0xg", 0, 0, 0},
        {"017", 15, 15, 3},
        {"08", 0, 0, 1},
        {"0", 0, 0, 1},
        {"- 1", 0, 0, 0},
        {"+", 0, 0, 0},
        {"", 0, 0, 0},
        {"x1", 0, 0, 0},
        {"\xb2", 0, 0, 0},
        {"\xa0" "1", 0, 0, 0},  // not whitespace
        {"2147483647", 2147483647, 2147483647u, 10},
        {"2147483648", 2147483647, 2147483648u, 10},
        {"-2147483648", INT32_MIN, 2147483648u, 11},
        {"-2147483649", INT32_MIN, 2147483647u, 11},
        {"4294967295", 2147483647, 4294967295u, 10},
        {"4294967296", 2147483647, 4294967295u, 10},
        {"-4294967296", INT32_MIN, 4294967295u, 11},
        {"0xffffffffffffffffffff1", 2147483647, 4294967295u, 23},
        {"99999999999999999999999", 2147483647, 4294967295u, 23},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const char* end;
        EXPECT_EQ(strtol32(r.text, &end), r.sl);
        EXPECT_EQ(end - r.text, r.used);
        EXPECT_EQ(strtoul32(r.text, &end), r.ul);
        EXPECT_EQ(end - r.text, r.used);
    }
}

TEST(Numbers, Hextoint) {
    EXPECT_EQ(hextoint('0'), 0);
    EXPECT_EQ(hextoint('9'), 9);
    EXPECT_EQ(hextoint('a'), 10);
    EXPECT_EQ(hextoint('F'), 15);
    for (int c : {'g', 'G', '/', ':', '@', '`', '\0', '\xb2', '\xe1'})  // bytes as signed chars
        EXPECT_EQ(hextoint(c), -1) << c;
    for (int c : {0xb2, 0xe1, 0xff}) EXPECT_EQ(hextoint(c), -1) << c;  // and as unsigned
}

// ---- The listing of one record ---------------------------------------------------------

struct dumped {
    std::string out, err;
};

dumped dump(const magic_entry& m) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    mdump(&m);
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

magic_entry entry(std::int8_t type, std::int32_t offset, char relation, std::int32_t value,
                  const char* desc) {
    return records::test(0, offset, type, relation, value, desc);
}

TEST(Mdump, Labels) {
    struct row {
        magic_entry m;
        const char* err;
    } rows[] = {
        {entry(LONG, 0, '=', 263, "a.out"), "[absolute,0,long,=,263,a.out]\n"},
        {entry(BESHORT, -5, '&', -1, ""), "[absolute,-5,beshort,&,-1,]\n"},
        {entry(LEDATE, 2147483647, 'x', 0, "%s"), "[absolute,2147483647,ledate,x,0,%s]\n"},
        {entry(0, 1, '<', 2, "t"), "[absolute,1,invalid,<,2,t]\n"},
        {entry(3, 1, '>', 2, "t"), "[absolute,1,invalid,>,2,t]\n"},
        {entry(13, 1, '^', 2, "t"), "[absolute,1,*bad*,^,2,t]\n"},
        {entry(-1, 1, '!', 2, "t"), "[absolute,1,*bad*,!,2,t]\n"},
    };
    for (const auto& r : rows) {
        dumped d = dump(r.m);
        EXPECT_EQ(d.err, r.err);
        EXPECT_EQ(d.out, "");
    }

    magic_entry m = entry(BYTE, 4, '=', 1, "t");
    m.offset_flags = OFF_INDIRECT;
    struct ind {
        std::int8_t type;
        std::int32_t delta;
        const char* err;
    } inds[] = {
        {SHORT, 2, "[indirect,4,byte,=,(short,2)1,t]\n"},
        {LONG, -3, "[indirect,4,byte,=,(long,-3)1,t]\n"},
        {5, 0, "[indirect,4,byte,=,(string,0)1,t]\n"},
        {6, 0, "[indirect,4,byte,=,(*bad*,0)1,t]\n"},
    };
    for (const auto& i : inds) {
        m.indirect_type = i.type;
        m.indirect_delta = i.delta;
        EXPECT_EQ(dump(m).err, i.err);
    }
}

TEST(Mdump, StringValuesGoToStandardOutputEscaped) {
    struct row {
        std::string value;
        const char* out;
    } rows[] = {
        {"ab", "ab\t"},
        {"", "\t"},
        {" ~\\\"", " ~\\\"\t"},
        {"\b\t\n\v\f\r", "\\b\\t\\n\\v\\f\\r\t"},
        {"\x01\x07\x0e\x1f\x7f\x80\xff", "\\001\\007\\016\\037\\177\\200\\377\t"},
        {std::string("ab\0cd", 5), "ab\t"},  // a NUL ends what is shown
    };
    for (const auto& r : rows) {
        magic_entry m = entry(STRING, 0, '=', 0, "desc");
        std::copy(r.value.begin(), r.value.end(), m.value.s);
        dumped d = dump(m);
        EXPECT_EQ(d.out, r.out);
        EXPECT_EQ(d.err, "[absolute,0,string,=,,desc]\n");
    }
}

}  // namespace
