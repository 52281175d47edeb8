// The matcher and its description output, in the settings of the build these tests
// are compiled for: tables of records built here, data bytes, and the exact text and
// result `softmagic` gives. The data are handed over with the NUL the program puts
// after them, in a block of exactly that size, so that AddressSanitizer catches any
// read past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "index.h"
#include "records.h"
#include "format.h"

using namespace file;
using namespace std::string_literals;

namespace {

// True when the build's `tint` is 16 bits; rows whose text or result depends on the class choose
// between two values with it.
constexpr bool c16 = tint_bits == 16;

// Dates are local time; the tests fix the zone.
const bool in_utc = [] {
    // Runs during static initialisation, before any test; `tzset` makes the C library read the new
    // TZ, so dates print in UTC. `in_utc` exists only to run this.
    setenv("TZ", "UTC", 1);
    tzset();
    return true;
}();

using namespace records;

// Over data that start with 'A': `yes` holds, `no` fails, and `poison` ends the
// program if it is ever tested (type code 3 does not exist).
magic_entry yes(int level, const char* desc) { return test(level, 0, BYTE, '=', 'A', desc); }
// 'Z' never equals the first byte 'A' of the data these helpers are used with, so `no` always
// fails there.
magic_entry no(int level, const char* desc) { return test(level, 0, BYTE, '=', 'Z', desc); }
magic_entry poison(int level) { return test(level, 0, 3, '=', 0, "poison"); }

// ---- Running the walk --------------------------------------------------------------------

struct outcome {
    // Everything `softmagic` wrote to standard output during the walk.
    std::string out;
    int result;
};

// One walk of `table` over `bytes`: the whole table, or through its index.
outcome run_once(std::vector<magic_entry> table, const std::string& bytes, bool indexed) {
    // The buffer is exactly the data plus one byte, and the NUL goes at index `bytes.size()`,
    // outside the length handed to `softmagic`.
    std::unique_ptr<unsigned char[]> buf(new unsigned char[bytes.size() + 1]);
    std::memcpy(buf.get(), bytes.data(), bytes.size());
    buf[bytes.size()] = '\0';
    // The table the loader's tests left behind is put back, so it is not lost.
    magic_entry* saved = magic;
    // Restored at the end, after the index is dropped.
    tint saved_count = nmagic;
    // `table` is a by-value parameter, so the array the matcher points at lives until this call
    // returns.
    use_table(table.data(), static_cast<tint>(table.size()));
    // Without the index, any index left from before is dropped, so the whole table is walked.
    if (indexed)
        index_table();
    else
        drop_index();
    testing::internal::CaptureStdout();
    int result = softmagic(buf.get(), static_cast<tint>(bytes.size()));
    // Flushes C stdio before the capture ends, so buffered `printf` output is not lost from the
    // result.
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // Each walk leaves no index behind, so the next `run_once` starts from the state its `indexed`
    // argument asks for.
    drop_index();
    use_table(saved, saved_count);
    // Only the data bytes are compared; the NUL after them is not part of `bytes`.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf.get()), bytes.size()), bytes)
        << "the data changed";
    return {out, result};
}

// The walk of the whole table; the walk through the index must print and return the
// same.
outcome run(std::vector<magic_entry> table, const std::string& bytes) {
    // The whole walk gives the expected answer; the indexed walk is checked only for agreement
    // with it, and each row is checked both ways.
    outcome whole = run_once(table, bytes, false);
    outcome indexed = run_once(table, bytes, true);
    EXPECT_EQ(indexed.out, whole.out) << "through the index";
    EXPECT_EQ(indexed.result, whole.result) << "through the index";
    return whole;
}

// One table, one data string, and the exact output and result expected from them.
struct row {
    const char* name;
    std::vector<magic_entry> table;
    std::string bytes;
    std::string out;
    int result;
};

void check(const std::vector<row>& rows) {
    for (const row& r : rows) {
        outcome got = run(r.table, r.bytes);
        EXPECT_EQ(got.out, r.out) << r.name;
        EXPECT_EQ(got.result, r.result) << r.name;
    }
}

// ---- The walk ------------------------------------------------------------------------

TEST(Softmagic, WalksGroupsLevelsAndSeparators) {
    // Starts with 'A', so every `yes` holds and every `no` fails on it.
    const std::string A = "ABCD";
    // Descriptions are joined by one space; a glued entry gets none, and an empty description
    // prints nothing and adds no space.
    check({
        {"empty table", {}, A, "", 0},
        {"no level-0 entry holds", {no(0, "a"), no(0, "b")}, A, "", 0},
        {"the first group that holds wins; the next is never tested",
         {no(0, "a"), yes(0, "first"), poison(0)}, A, "first", 1},
        {"continuations of a failed group are not tested",
         {no(0, "a"), poison(1), poison(2), yes(0, "b"), yes(1, "c")}, A, "b c", 1},
        {"a group that holds prints nothing with an empty description", {yes(0, ""), no(1, "x")}, A, "", 1},
        {"a failed level 1 skips its level 2, the next level 1 is tested",
         {yes(0, "A"), no(1, "B"), poison(2), yes(1, "C")}, A, "A C", 1},
        {"a failed level 2 leaves the next level 1 tested",
         {yes(0, "A"), yes(1, "B"), no(2, "X"), yes(1, "C")}, A, "A B C", 1},
        {"level 3 directly under a level 1 is skipped",
         {yes(0, "A"), yes(1, "B"), poison(3), yes(2, "C")}, A, "A B C", 1},
        {"back at a shallower level, deeper ones follow its result",
         {yes(0, "A"), yes(1, "B"), yes(2, "C"), no(1, "X"), poison(2), yes(1, "D"), yes(2, "E")}, A,
         "A B C D E", 1},
        {"no_space glues; an empty description between changes nothing",
         {yes(0, "A"), yes(1, "B"), yes(1, ""), glued(yes(1, "C"))}, A, "A BC", 1},
        {"a glued description still sets the flag", {yes(0, "A"), glued(yes(1, "B")), yes(1, "C")}, A,
         "AB C", 1},
        {"no space before the first description", {yes(0, ""), yes(1, "B"), glued(yes(1, "C")), yes(1, "D")},
         A, "BC D", 1},
        {"the space follows the description text, not what it printed",
         {yes(0, "A"), text(1, 1, "", '=', "%s"), yes(1, "C")}, "A\0CD"s, "A  C", 1},
        {"a table may start with continuations; the level is then 1",
         {yes(1, "X"), poison(2), yes(1, "Y"), yes(0, "Z")}, A, "X Y", 1},
        {"a failed leading continuation skips to level 0", {no(1, "X"), poison(1), yes(0, "Z")}, A, "Z", 1},
        {"the table may end inside a failed group", {no(0, "a"), yes(1, "b"), yes(2, "c")}, A, "", 0},
        {"levels are signed", {yes(0, "A"), yes(-1, "B"), yes(1, "C")}, A, "A B", 1},
    });
}

// ---- Values and relations ---------------------------------------------------------------

TEST(Softmagic, FetchesEachTypeAndAppliesMaskAndRelation) {
    // Worked example: "\xff\xfe" read little-endian is 0xfeff, sign-extended to -257; read
    // big-endian it is 0xfffe, which is -2. A byte 0xff is -1, so it is less than 0 and not
    // greater than 1.
    check({
        {"byte 0x80 equals -128", {test(0, 0, BYTE, '=', -128, "%ld")}, "\x80", "-128", 1},
        {"byte 0xff is not greater than 1", {test(0, 0, BYTE, '>', 1, "x")}, "\xff", "", 0},
        {"byte 0xff is less than 0", {test(0, 0, BYTE, '<', 0, "%ld")}, "\xff", "-1", 1},
        {"short is little-endian, sign-extended", {test(0, 0, SHORT, '=', -257, "%ld")}, "\xff\xfe", "-257", 1},
        {"beshort ff fe is -2", {test(0, 0, BESHORT, '=', -2, "%ld")}, "\xff\xfe", "-2", 1},
        {"leshort ff fe is -257", {test(0, 0, LESHORT, '=', -257, "%ld")}, "\xff\xfe", "-257", 1},
        {"long is little-endian", {test(0, 0, LONG, '=', 0x04030201, "%lx")}, "\x01\x02\x03\x04", "4030201", 1},
        {"belong 00 00 80 00 is 32768", {test(0, 0, BELONG, '=', 32768, "%ld")}, "\0\0\x80\0"s, "32768", 1},
        {"lelong 00 80 00 00 is 32768", {test(0, 0, LELONG, '=', 32768, "%ld")}, "\0\x80\0\0"s, "32768", 1},
        {"belong 80 00 00 00 is negative", {test(0, 0, BELONG, '<', 0, "%ld")}, "\x80\0\0\0"s,
         "-2147483648", 1},
        {"lelong over the top byte", {test(0, 0, LELONG, '>', 0, "%ld")}, "\xff\xff\xff\x7f", "2147483647", 1},
        {"date is tested as long", {test(0, 0, DATE, '=', 0x04030201, "ok")}, "\x01\x02\x03\x04", "ok", 1},
        {"bedate is tested as belong", {test(0, 0, BEDATE, '=', 0x01020304, "ok")}, "\x01\x02\x03\x04", "ok", 1},
        {"ledate is tested as lelong", {test(0, 0, LEDATE, '=', 0x04030201, "ok")}, "\x01\x02\x03\x04", "ok", 1},
        {"the mask applies before the relation, and to the printed value",
         {masked(test(0, 0, LONG, '=', 0x41, "%ld"), 0xff)}, "A\x12\x34\x56", "65", 1},
        {"the mask applies to a date's test", {masked(test(0, 0, BEDATE, '=', 0, "ok"), 0xff)}, "\1\2\3\0"s, "ok",
         1},
        {"! differs", {test(0, 0, BYTE, '!', 0, "ok")}, "\x01", "ok", 1},
        {"! fails on equal", {test(0, 0, BYTE, '!', 1, "ok")}, "\x01", "", 0},
        {"> is signed over longs", {test(0, 0, BELONG, '>', -1, "ok")}, "\0\0\0\0"s, "ok", 1},
        {"& needs every bit of the value", {test(0, 0, BYTE, '&', 0x41, "ok")}, "\x43", "ok", 1},
        {"& fails on a missing bit", {test(0, 0, BYTE, '&', 0x41, "ok")}, "\x42", "", 0},
        {"^ holds on a missing bit", {test(0, 0, BYTE, '^', 0x41, "ok")}, "\x42", "ok", 1},
        {"^ fails with every bit", {test(0, 0, BYTE, '^', 0x41, "ok")}, "\x41", "", 0},
        {"& with 0 always holds", {test(0, 0, BELONG, '&', 0, "ok")}, "\x12\x34\x56\x78", "ok", 1},
        {"^ with 0 never holds", {test(0, 0, BELONG, '^', 0, "ok")}, "\x12\x34\x56\x78", "", 0},
        {"x holds whatever the value", {test(0, 0, BYTE, 'x', 99, "%ld")}, "\x07", "7", 1},
        {"string of length 0 holds", {text(0, 0, "", '=', "ok")}, "zz", "ok", 1},
        {"string equal", {text(0, 0, "abc", '=', "ok")}, "abcd", "ok", 1},
        {"string stops at the first difference: abd > abc", {text(0, 0, "abc", '>', "ok")}, "abd", "ok", 1},
        {"abd is not abc", {text(0, 0, "abc", '=', "ok")}, "abd", "", 0},
        {"abb < abc", {text(0, 0, "abc", '<', "ok")}, "abb", "ok", 1},
        {"string bytes are unsigned", {text(0, 0, "\x01", '>', "ok")}, "\xff", "ok", 1},
        {"string compares NUL bytes", {text(0, 0, "a\0b"s, '=', "ok")}, "a\0b"s, "ok", 1},
        {"string NUL differs from a byte", {text(0, 0, "a\0b"s, '=', "ok")}, "axb", "", 0},
        {"string & always holds", {text(0, 0, "q", '&', "ok")}, "z", "ok", 1},
        {"string ^ never holds", {text(0, 0, "z", '^', "ok")}, "q", "", 0},
        {"string mask applies to the difference", {masked(text(0, 0, "abc", '=', "ok"), 2)}, "abd", "ok", 1},
        {"string at an offset", {text(0, 2, "cd", '=', "ok")}, "abcd", "ok", 1},
        {"indirect byte pointer 0xf0 is -16", {via(test(0, 0, BYTE, '=', 'Q', "%c"), BYTE, 20)},
         "\xf0\0\0\0Q"s, "Q", 1},
        {"indirect short pointer is little-endian", {via(test(0, 0, BYTE, '=', 'Q', "%c"), SHORT, 0)},
         "\x03\0\0Q"s, "Q", 1},
        {"indirect long pointer is the default size", {via(test(0, 1, BYTE, '=', 'Q', "%c"), LONG, 0)},
         "_\x06\0\0\0_Q"s, "Q", 1},
        {"indirect with a negative displacement", {via(test(0, 3, BYTE, '=', 'Q', "%c"), BYTE, -3)},
         "_Q_\x04"s, "Q", 1},
    });
}

// ---- Printing ---------------------------------------------------------------------------

TEST(Softmagic, PrintsNumbersTextsAndDates) {
    // A 16-bit class keeps the low 16 bits for plain %d: 70000 is 0x11170, so 0x1170 = 4464, and
    // 40000 is 0x9c40, which is -25536 as a signed 16-bit value. A byte 0xff sign-extends to -1,
    // so %lu shows 4294967295.
    check({
        {"a text is cut at its newline and the carriage return before",
         {text(0, 0, "A", '=', "%s")}, "AB\r\nC", "AB", 1},
        {"cut at the last carriage return before the newline",
         {text(0, 0, "A", '=', "%s")}, "A\rB\nC", "A", 1},
        {"carriage returns without a newline: cut at the last, the one left shown",
         {text(0, 0, "A", '=', "%s")}, "A\rB\rC", "A\\015B", 1},
        {"a later test still sees the newline", {text(0, 0, "A", '=', "%s"), test(1, 2, BYTE, '=', 10, "nl")},
         "AB\nC", "AB nl", 1},
        {"a text without NUL runs to the end of the data", {text(0, 0, "he", '=', "[%s]")}, "hello",
         "[hello]", 1},
        {"a text ends at a NUL, not at value_length", {text(0, 0, "h", '=', "[%s]")}, "hel\0lo"s, "[hel]", 1},
        {"a text starts at the tested place", {text(0, 3, "l", '=', "%s")}, "hello", "lo", 1},
        {"byte 0xff prints -1", {test(0, 0, BYTE, '=', -1, "%d")}, "\xff", "-1", 1},
        {"plain %u is the platform's unsigned", {test(0, 0, BYTE, 'x', 0, "%u")}, "\xff",
         c16 ? "65535" : "4294967295", 1},
        {"plain %x", {test(0, 0, BYTE, 'x', 0, "%x")}, "\xff", c16 ? "ffff" : "ffffffff", 1},
        {"%lu shows 32 bits in every class", {test(0, 0, BYTE, 'x', 0, "%lu")}, "\xff", "4294967295", 1},
        {"plain %d of 70000", {test(0, 0, BELONG, 'x', 0, "%d")}, "\0\x01\x11\x70"s, c16 ? "4464" : "70000", 1},
        {"plain %d of 40000", {test(0, 0, BELONG, 'x', 0, "%d")}, "\0\0\x9c\x40"s, c16 ? "-25536" : "40000", 1},
        {"%ld of 40000", {test(0, 0, BELONG, 'x', 0, "%ld")}, "\0\0\x9c\x40"s, "40000", 1},
        {"beshort 01 02 prints 258", {test(0, 0, BESHORT, 'x', 0, "%d")}, "\x01\x02", "258", 1},
        {"leshort 01 02 prints 513", {test(0, 0, LESHORT, 'x', 0, "%d")}, "\x01\x02", "513", 1},
        {"belong with mask 0xff prints 65", {masked(test(0, 0, BELONG, 'x', 0, "%d"), 0xff)},
         "\x12\x34\x56\x41", "65", 1},
        {"an indirect entry prints the value, not the pointer",
         {via(test(0, 0, BYTE, 'x', 0, "v=%d"), BYTE, 0)}, "\x02\0\x07"s, "v=7", 1},
        {"the value in its description", {test(0, 0, BESHORT, 'x', 0, "version %d.x,")}, "\0\x03"s,
         "version 3.x,", 1},
        {"date 0", {test(0, 0, DATE, 'x', 0, "%s")}, "\0\0\0\0"s, "Thu Jan  1 00:00:00 1970", 1},
        {"date inside a description", {test(0, 0, LEDATE, 'x', 0, "made %s, ok")}, "\x80\x51\x01\0"s,
         "made Fri Jan  2 00:00:00 1970, ok", 1},
        {"bedate with its top bit set is after 2038", {test(0, 0, BEDATE, 'x', 0, "%s")}, "\x80\0\0\0"s,
         "Tue Jan 19 03:14:08 2038", 1},
        {"ledate ff ff ff ff is the last date", {test(0, 0, LEDATE, 'x', 0, "%s")}, "\xff\xff\xff\xff",
         "Sun Feb  7 06:28:15 2106", 1},
        {"a date prints unmasked", {masked(test(0, 0, LEDATE, '=', 0, "%s"), 0xff)}, "\0\x01\0\0"s,
         "Thu Jan  1 00:04:16 1970", 1},
        {"%c of a number", {test(0, 0, BYTE, 'x', 0, "<%c>")}, "Z", "<Z>", 1},
    });
}

// ---- Offsets outside the data ---------------------------------------------------------------

TEST(Softmagic, ReadsNothingOutsideTheData) {
    // Eight bytes: offset 8 is the NUL, which can be read, and offset 9 is the first byte that
    // cannot. A long at 5 reads 'F', 'G', 'H' and the NUL little-endian, giving 0x00484746.
    const std::string H = "ABCDEFGH";
    check({
        {"a long in the last four bytes", {test(0, 4, LONG, 'x', 0, "ok")}, H, "ok", 1},
        // The NUL after the data can be tested like any byte; nothing past it can.
        {"a long over the last three bytes and the NUL", {test(0, 5, LONG, 'x', 0, "%#lx")}, H, "0x484746", 1},
        {"a long one byte past the NUL", {test(0, 6, LONG, 'x', 0, "ok")}, H, "", 0},
        {"the NUL after the data as a byte", {test(0, 8, BYTE, '=', 0, "ok")}, H, "ok", 1},
        {"a byte past the NUL", {test(0, 9, BYTE, 'x', 0, "ok")}, H, "", 0},
        {"a leshort over the last byte and the NUL", {test(0, 7, LESHORT, '=', 'H', "ok")}, H, "ok", 1},
        {"a C string that ends with the data", {text(0, 5, "FGH\0"s, '=', "[%s]")}, H, "[FGH]", 1},
        {"a C string one byte longer than the data", {text(0, 5, "FGH\0\0"s, '=', "ok")}, H, "", 0},
        {"a negative offset", {test(0, -1, BYTE, 'x', 0, "ok")}, H, "", 0},
        {"the largest offset", {test(0, std::numeric_limits<std::int32_t>::max(), BYTE, 'x', 0, "ok")}, H, "", 0},
        // The 16-bit class's offset is its low 16 bits (the parser stores no other there).
        {"the smallest offset", {test(0, std::numeric_limits<std::int32_t>::min(), LONG, 'x', 0, "ok")}, H,
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"offset 0x10000 - 1", {test(0, 0xffff, BYTE, 'x', 0, "ok")}, H, "", 0},
        {"a string over the data and the NUL compares the NUL", {text(0, 0, "ABC", '<', "ok")}, "AB", "ok", 1},
        {"a string running past the NUL does not hold, even for <", {text(0, 0, "ABCD", '<', "ok")}, "AB", "", 0},
        {"an empty string at the end of the data", {text(0, 8, "", '=', "[%s]")}, H, "[]", 1},
        {"an empty string past the NUL", {text(0, 10, "", '=', "[%s]")}, H, "", 0},
        {"a pointer partly outside", {via(test(0, 6, BYTE, 'x', 0, "ok"), LONG, 0)}, H, "", 0},
        {"a pointer past the end", {via(test(0, 0, BYTE, 'x', 0, "ok"), BYTE, 0)}, "\x64zz", "", 0},
        {"a pointer before the start", {via(test(0, 0, BYTE, 'x', 0, "ok"), BYTE, 0)}, "\xf0zz", "", 0},
        {"a displacement past the end", {via(test(0, 0, BYTE, 'x', 0, "ok"), BYTE, 100)}, "\x01zz", "", 0},
        {"a pointer of unknown size", {via(test(0, 0, BYTE, 'x', 0, "ok"), 3, 0)}, "\0zz"s, "", 0},
        {"an overlong string length stops at the value area",
         {[] {
             // `test` starts from a zeroed entry, so the value past "AB" is zeros and matches the
             // 38 NUL bytes that follow "AB" in the data.
             magic_entry m = text(0, 0, "AB", '=', "ok");
             // Far more than the value area holds; the row expects the comparison to stop at the
             // area's end and still hold.
             m.value_length = 100;
             return m;
         }()},
         "AB" + std::string(38, '\0'), "ok", 1},
        // The 16-bit class keeps the low 16 bits of pointer and displacement and wraps the sum.
        {"a long pointer of 0x10004", {via(test(0, 0, BYTE, '=', 'Q', "ok"), LONG, 0)}, "\x04\0\x01\0Q"s,
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"a long pointer of 0xffff0004", {via(test(0, 0, BYTE, '=', 'Q', "ok"), LONG, 0)}, "\x04\0\xff\xffQ"s,
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"a displacement of 0x10002", {via(test(0, 0, BYTE, '=', 'Q', "ok"), BYTE, 0x10002)}, "\x02_\0\0Q"s,
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"pointer 0xfffe plus 6 wraps to 4", {via(test(0, 0, BYTE, '=', 'Q', "ok"), LONG, 6)}, "\xfe\xff\0\0Q"s,
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"pointer 0x7fffffff plus 1 wraps", {via(test(0, 0, BYTE, 'x', 0, "ok"), LONG, 1)}, "\xff\xff\xff\x7f",
         c16 ? "ok" : "", c16 ? 1 : 0},
        {"a short pointer of -2 plus 6", {via(test(0, 0, BYTE, '=', 'Q', "ok"), SHORT, 6)}, "\xfe\xff__Q"s, "ok",
         1},
    });
}

// ---- The trace --------------------------------------------------------------------------------

TEST(Softmagic, TracesEveryTestTried) {
    // The second entry sits under a failing level-0 entry, so it is never tried and never traced.
    std::vector<magic_entry> table = {
        test(0, 0, BYTE, '=', 1, "one"),
        test(1, 0, BYTE, '=', 2, "two"),  // under a failed entry: not traced
        text(0, 0, "hel", '=', "greeting"),
        text(1, 6, "w", '=', "%s"),
    };
    // In the expected output, each test tried prints "mcheck:", a space, at most ten bytes of the
    // data (stopping at a NUL) right-aligned in ten columns, and a space. A string match also
    // prints the tested string and a tab before its description.
    struct {
        std::string bytes, out;
    } rows[] = {
        {"hello\0world"s,
         "mcheck:      hello mcheck:      hello hel\tgreetingmcheck:      hello w\t world"},
        {"hello world, and more",
         "mcheck: hello worl mcheck: hello worl hel\tgreetingmcheck: hello worl w\t world, and more"},
    };
    // The trace shows every test tried, also when the table has an index.
    for (const auto& r : rows) {
        // The global trace switch is turned on only around the walk and off again, so other tests
        // print no trace.
        debug = 1;
        testing::internal::CaptureStderr();
        // Walked through the index, to show the trace lists the same tests as a whole walk.
        outcome got = run_once(table, r.bytes, true);
        std::string err = testing::internal::GetCapturedStderr();
        debug = 0;
        EXPECT_EQ(got.out, r.out);
        // One line per record tried, on standard error, in table order; the entry under the failed
        // one is absent.
        EXPECT_EQ(err,
                  "[absolute,0,byte,=,1,one]\n[absolute,0,string,=,,greeting]\n[absolute,6,string,=,,%s]\n");
    }

    // Data shorter than ten bytes and without a NUL: only the data are shown.
    debug = 1;
    testing::internal::CaptureStderr();
    // Offset 5 lies past "abc" and its NUL, so the test fails and only the trace line is printed:
    // seven blanks and "abc" fill the ten columns.
    outcome got = run_once({test(0, 5, BYTE, '=', 1, "x")}, "abc", true);
    // The record line on standard error is not checked here.
    testing::internal::GetCapturedStderr();
    debug = 0;
    EXPECT_EQ(got.out, "mcheck:        abc ");
}

// ---- The index over the top-level tests --------------------------------------------------
//
// Every row of this file runs both ways (see `run`); these rows aim at the choices the
// index makes: which byte a test needs, where, and in which order candidates count.

TEST(SoftmagicIndex, FindsTheFirstGroupThatHolds) {
    const std::string A = "ABCDE";
    std::vector<magic_entry> many_places;  // 100 places, more than are filed
    // The data never contain 'a', so all 100 of these fail.
    for (int i = 0; i < 100; ++i) many_places.push_back(test(0, i, BYTE, '=', 'a', "never"));
    // Two entries that hold, at 90 and 95; the one earlier in the table, at 90, must win.
    many_places[90] = test(0, 90, BYTE, '=', 'Z', "at 90");
    many_places[95] = test(0, 95, BYTE, '=', 'Y', "at 95");
    // 90 dots, then 'Z' at offset 90 and 'Y' at offset 95.
    const std::string hundred = std::string(90, '.') + "Z....Y....";
    // Two filed places that hold, or a general test ahead of a filed one: table order decides,
    // never the index.
    check({
        {"a general test before a filed one that holds wins",
         {test(0, 0, BYTE, '>', 0x40, "general"), text(0, 0, "AB", '=', "filed")}, A, "general", 1},
        {"filed at two places: the first in the table wins",
         {test(0, 4, BYTE, '=', 'E', "at 4"), text(0, 0, "A", '=', "at 0")}, A, "at 4", 1},
        {"and the other way round", {text(0, 0, "A", '=', "at 0"), test(0, 4, BYTE, '=', 'E', "at 4")}, A,
         "at 0", 1},
        {"beshort needs its bytes in big-endian order", {test(0, 1, BESHORT, '=', 0x4243, "ok")}, A, "ok", 1},
        {"leshort", {test(0, 1, LESHORT, '=', 0x4342, "ok")}, A, "ok", 1},
        {"short is little-endian", {test(0, 1, SHORT, '=', 0x4342, "ok")}, A, "ok", 1},
        {"belong", {test(0, 1, BELONG, '=', 0x42434445, "ok")}, A, "ok", 1},
        {"lelong", {test(0, 1, LELONG, '=', 0x45444342, "ok")}, A, "ok", 1},
        {"long and the dates as their orders",
         {test(0, 0, LONG, '=', 0x44434241, "long"), test(1, 0, BEDATE, '=', 0x41424344, "bedate"),
          test(0, 0, LEDATE, '=', 0x44434241, "never")},
         A, "long bedate", 1},
        {"a byte the mask clears is not needed",
         {masked(test(0, 0, LELONG, '=', 0x44430041, "ok"), static_cast<std::int32_t>(0xffff00ff))}, A, "ok", 1},
        {"a byte the mask keeps in part is not needed", {masked(test(0, 0, BYTE, '=', 0x40, "ok"), 0xf0)}, A,
         "ok", 1},
        {"a value with bits the mask clears never holds", {masked(test(0, 0, BYTE, '=', 0x41, "ok"), 0x0f)}, A,
         "", 0},
        {"a sign-extended byte", {test(0, 0, BYTE, '=', -1, "ok")}, "\xff", "ok", 1},
        {"a string with NUL bytes first", {text(0, 0, "\0\0AB"s, '=', "ok")}, "\0\0AB"s, "ok", 1},
        {"and data that differ in its last byte", {text(0, 0, "\0\0AB"s, '=', "ok")}, "\0\0AC"s, "", 0},
        {"a place just past the end of the data", {text(0, 5, "Z", '=', "far"), yes(0, "near")}, A, "near", 1},
        {"a place at the NUL after the data", {text(0, 5, "\0"s, '=', "nul"), yes(0, "A")}, A, "nul", 1},
        {"a place past the NUL", {text(0, 6, "\0"s, '=', "far"), yes(0, "near")}, A, "near", 1},
        {"a masked string needs none of its bytes", {masked(text(0, 0, "abc", '=', "ok"), 4)}, "cbc", "ok", 1},
        {"a negative offset", {test(0, -1, BYTE, '=', 0, "x"), yes(0, "A")}, A, "A", 1},
        // Eight needed bytes are compared in one load before a test is tried.
        {"a string that differs past its eighth byte",
         {text(0, 0, "ABCDEFGHIJ", '=', "long"), yes(0, "other")}, "ABCDEFGHIXKLMNOPQRS", "other", 1},
        {"and one that holds", {text(0, 0, "ABCDEFGHIJ", '=', "long"), yes(0, "other")}, "ABCDEFGHIJKLMNOPQRS",
         "long", 1},
        {"continuations: one that differs within eight bytes, one near the end",
         {yes(0, "A"), text(1, 1, "BCDX", '=', "no"), text(1, 14, "OPQR", '=', "end")}, "ABCDEFGHIJKLMNOPQR",
         "A end", 1},
        {"more places than are filed", many_places, hundred, "at 90", 1},
        // The 16-bit class's offset is its low 16 bits, where the byte is needed too.
        {"an offset of 0x10002", {test(0, 0x10002, BYTE, '=', 'C', "ok")}, A, c16 ? "ok" : "", c16 ? 1 : 0},
    });
}

// A table the index was not built for is walked whole: another array, or the same
// array given again with another count.
TEST(SoftmagicIndex, BelongsToOneTable) {
    std::vector<magic_entry> indexed = {text(0, 0, "AB", '=', "AB")};
    std::vector<magic_entry> other = {yes(0, "other")};
    // Five bytes with the literal's NUL; `softmagic` is given 4, so the NUL sits just past the
    // data.
    unsigned char buf[] = "ABCD";
    magic_entry* saved = magic;
    tint saved_count = nmagic;
    // Captures what one walk prints; its return value is not checked.
    auto walk = [&] {
        testing::internal::CaptureStdout();
        softmagic(buf, 4);
        return testing::internal::GetCapturedStdout();
    };
    // The index is built for this array with a count of 1.
    use_table(indexed.data(), 1);
    index_table();
    EXPECT_EQ(walk(), "AB");
    // Another array: the index does not apply, and the whole walk finds "other".
    use_table(other.data(), 1);
    EXPECT_EQ(walk(), "other");
    // The same array with more entries: the new one is not filed, but is found.
    indexed.reserve(2);
    indexed.insert(indexed.begin(), yes(0, "first"));
    use_table(indexed.data(), 1);
    index_table();
    // The same array with a count of 2 differs from the one the index was built for, so the table
    // is walked whole; "first" is entry 0 and holds on 'A'.
    use_table(indexed.data(), 2);
    EXPECT_EQ(walk(), "first");
    // Restores the loader's table and leaves no index attached, as `run_once` does.
    drop_index();
    use_table(saved, saved_count);
}

// Random tables over data of a few byte values, so that many tests hold and groups
// compete: every kind of entry, level, mask and relation, and the walk through the
// index against the whole walk.
TEST(SoftmagicIndex, AgreesWithTheWholeWalkOnRandomTables) {
    // A fixed seed, so every run builds the same 400 tables and any failing round can be repeated.
    std::mt19937 rng(20240609);
    // Returns 0 to n-1 by taking the remainder.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Few values, including NUL, 0x7f and bytes with the top bit set, so sign extension and
    // unsigned string bytes are both exercised.
    const unsigned char alphabet[] = {0x00, 0x01, 'A', 'B', ' ', 0x7f, 0x80, 0xff};
    const std::int8_t types[] = {BYTE, SHORT, LONG, STRING, DATE, BESHORT, BELONG, BEDATE, LESHORT, LELONG, LEDATE};
    // Twelve characters, six of them '=', so `pick(12)` chooses equality half the time and never
    // reaches the NUL.
    const char relations[] = "======!<>&^x";
    const std::int32_t masks[] = {0xff, 0xff00, static_cast<std::int32_t>(0xffff00ff), 0xf0, 0x7f7f7f7f, -256};
    static const char* const descs[] = {"a", "b %d", "c", "", "\bd", "e %s", "f", "g"};
    int held = 0, failed = 0;
    for (int round = 0; round < 400; ++round) {
        // Between 8 and 47 bytes of data.
        std::string data(8 + pick(40), '\0');
        // Early rounds draw from the first four alphabet values only; with fewer values, more
        // tests hold.
        for (char& c : data) c = static_cast<char>(alphabet[pick(4 + round % 5)]);
        std::vector<magic_entry> table;
        int entries = 1 + pick(30);
        for (int e = 0; e < entries; ++e) {
            // The first entry is level 1 one time in eight; later entries are level 0 one time in
            // three, and otherwise level 1 or 2.
            int level = e == 0 ? (pick(8) == 0) : (pick(3) == 0 ? 0 : 1 + pick(2));
            // One offset in ten is anywhere below 80, which may lie past the data and its NUL.
            int offset = pick(10) == 0 ? pick(80) : pick(static_cast<int>(data.size()));
            std::int8_t type = types[pick(11)];
            char relation = relations[pick(12)];
            magic_entry m;
            if (type == STRING) {
                // A string value copied from the data at its offset, so '=' often holds; the `min`
                // keeps `substr` from throwing when the offset lies past the data.
                std::string value = data.substr(std::min<std::size_t>(offset, data.size()), 1 + pick(6));
                if (pick(4) == 0 && !value.empty()) value.back() = static_cast<char>(alphabet[pick(8)]);
                if (pick(10) == 0) value.clear();
                // String entries never get '!'.
                if (relation == '!') relation = '=';
                m = text(level, offset, value, relation, descs[pick(8)]);
            } else {
                // Mostly the value the data hold there, so that '=' holds often.
                std::int32_t value = 0;
                // A random four-byte value from alphabet bytes, shifted in as unsigned to avoid
                // signed overflow.
                for (int k = 0; k < 4; ++k)
                    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << 8 |
                                                      alphabet[pick(8)]);
                m = test(level, offset, type, relation, value, descs[pick(8)]);
                if (pick(3) != 0) {
                    // Four NULs are appended, so `b(0)` to `b(3)` exist even when the offset is
                    // near or past the end.
                    std::string bytes = data.substr(std::min<std::size_t>(offset, data.size()), 4) + "\0\0\0\0"s;
                    auto b = [&](int k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])); };
                    // Worked example: bytes 'A', 'B', 0, 0 give `le` 0x00004241 and `be`
                    // 0x41420000.
                    std::uint32_t le = b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
                    std::uint32_t be = b(3) | b(2) << 8 | b(1) << 16 | b(0) << 24;
                    switch (type) {
                    // Byte values are sign-extended, and shorts keep 16 bits: the low half of
                    // `le`, or the high half of `be`. Every other number type uses `le` or `be`
                    // whole.
                    case BYTE: m.value.l = static_cast<std::int8_t>(b(0)); break;
                    case SHORT: case LESHORT: m.value.l = static_cast<std::int16_t>(le); break;
                    case BESHORT: m.value.l = static_cast<std::int16_t>(be >> 16); break;
                    case BELONG: case BEDATE: m.value.l = static_cast<std::int32_t>(be); break;
                    default: m.value.l = static_cast<std::int32_t>(le); break;
                    }
                }
                // One entry in four gets a mask; half of those also have the value masked, so '='
                // can still hold.
                if (pick(4) == 0) {
                    m.mask = masks[pick(6)];
                    if (pick(2) == 0) m.value.l &= m.mask;
                }
            }
            // One entry in twelve reads its offset through a pointer: a byte one time in three,
            // otherwise a short or a long, with a displacement from -2 to 2.
            if (pick(12) == 0) m = via(m, types[pick(3) == 0 ? 0 : pick(2) == 0 ? 1 : 2], pick(5) - 2);
            if (pick(5) == 0) m.no_space = 1;
            table.push_back(m);
        }
        // Dates print the local time; the walks compare each other, not a text.
        outcome whole = run_once(table, data, false);
        outcome indexed = run_once(table, data, true);
        // ASSERT stops at the first round that disagrees and reports its number.
        ASSERT_EQ(indexed.out, whole.out) << "round " << round;
        ASSERT_EQ(indexed.result, whole.result) << "round " << round;
        (whole.result ? held : failed) += 1;
    }
    // Both outcomes come up often, so the comparison says something.
    EXPECT_GT(held, 100);
    // Both thresholds show the random tables reach both outcomes often enough for the comparison
    // to mean something.
    EXPECT_GT(failed, 50);
}

// ---- Codes that no parser produces ------------------------------------------------------------

TEST(SoftmagicDeathTest, BadCodesEndTheProgram) {
    // The messages are regular expressions, hence the escaped parentheses and dots.
    struct {
        magic_entry m;
        const char* message;
    } rows[] = {
        {test(0, 0, 3, '=', 0, ""), "file: invalid type 3 in mcheck\\(\\)\\.\n"},
        {test(0, 0, -5, '=', 0, ""), "file: invalid type -5 in mcheck\\(\\)\\.\n"},
        {test(0, 0, BYTE, '?', 0, ""), "file: mcheck: can't happen: invalid relation 63\\.\n"},
        {test(0, 0, BYTE, static_cast<char>(200), 0, ""), "file: mcheck: can't happen: invalid relation 200\\.\n"},
        // Whatever the data hold: also when the value lies outside them.
        {test(0, 100, 0, '=', 0, ""), "file: invalid type 0 in mcheck\\(\\)\\.\n"},
        {test(0, 100, LONG, 'y', 0, ""), "file: mcheck: can't happen: invalid relation 121\\.\n"},
    };
    for (const auto& r : rows) {
        for (bool indexed : {false, true}) {
            // Each bad entry ends the program in a child process, once for each walk; `progname`
            // is set inside the child so the message begins with "file".
            EXPECT_EXIT(
                {
                    progname = "file";
                    run_once({r.m}, "ABCD", indexed);
                },
                testing::ExitedWithCode(1), r.message);
        }
    }
    // Through the index, a bad code ends the program when it comes before the first
    // group that holds, and is never tested after it.
    EXPECT_EXIT(
        {
            progname = "file";
            run_once({no(0, "a"), test(0, 0, 3, '=', 0, ""), text(0, 0, "AB", '=', "AB")}, "ABCD", true);
        },
        testing::ExitedWithCode(1), "file: invalid type 3 in mcheck");
    // A poison entry after the group that holds is never tested, in either walk.
    EXPECT_EQ(run({text(0, 0, "AB", '=', "AB"), poison(0)}, "ABCD").out, "AB");
}

// ---- The formatter ----------------------------------------------------------------------------

std::string number(const char* desc, std::int32_t v) { return format_desc(desc, {false, v, {}}); }
// Formats `desc` with a text argument; `number` passes a 32-bit number instead.
std::string texted(const char* desc, std::string_view t) { return format_desc(desc, {true, 0, t}); }

// Every fitting conversion prints what the C library prints for the argument as the
// platform hands it over: the plain conversions as the class's int, l as 32 bits.
TEST(FormatDesc, FittingConversionsPrintAsPrintf) {
    // Every combination of these with each conversion is checked against `snprintf`.
    const char* flag_sets[] = {"", "-", "+", " ", "#", "0", "-0", "+0", " +", "#0", "-#"};
    const char* widths[] = {"", "1", "6", "12"};
    const char* precisions[] = {"", ".0", ".", ".3", ".8"};
    const char* lengths[] = {"", "hh", "h", "l"};
    const std::int32_t values[] = {0, 1, -1, 7, 42, -42, 127, -129, 255, 0x8000, -32768, 65535, 70000,
                                   -70000, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()};
    int compared = 0;
    for (char conv : std::string_view("diouxXc")) {
        for (std::string_view flags : flag_sets) {
            // Leave out what C leaves undefined: '#' with d, i, u, c; '0' and precision with c.
            if (flags.find('#') != flags.npos && std::string_view("diuc").find(conv) != std::string_view::npos)
                continue;
            if (conv == 'c' && flags.find('0') != flags.npos) continue;
            for (std::string_view width : widths) {
                for (std::string_view precision : precisions) {
                    if (conv == 'c' && !precision.empty()) continue;
                    for (std::string_view length : lengths) {
                        if (conv == 'c' && !length.empty()) continue;
                        std::string ours = "<%" + std::string(flags) + std::string(width) +
                                           std::string(precision) + std::string(length) + conv + ">";
                        // The C library's int is 32 bits; a 16-bit int is its short.
                        std::string_view host_length = length == "l" ? "" : length;
                        // In the 16-bit class a plain conversion prints like the C library's
                        // short, hence the "h" length on the host side.
                        if (length.empty() && c16 && conv != 'c') host_length = "h";
                        std::string host = "<%" + std::string(flags) + std::string(width) +
                                           std::string(precision) + std::string(host_length) + conv + ">";
                        // A character outside printable ASCII is shown escaped, and
                        // the width counts what is shown: as %s of that form.
                        std::string host_text = "<%" + std::string(flags) + std::string(width) + "s>";
                        for (std::int32_t v : values) {
                            char want[64];
                            // `%c` uses only the low byte of `v`; `visible` gives the form that is
                            // expected to be shown for it.
                            char ch = static_cast<char>(v);
                            std::string shown = visible(std::string_view(&ch, 1));
                            // The widths (at most 12) and precisions (at most 8) keep every result
                            // inside `want`.
                            int n = conv == 'c' ? std::snprintf(want, sizeof want, host_text.c_str(), shown.c_str())
                                                : std::snprintf(want, sizeof want, host.c_str(), v);
                            ASSERT_EQ(number(ours.c_str(), v), std::string(want, n)) << ours << " of " << v;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    // The count shows the nested loops actually ran the comparisons.
    EXPECT_GT(compared, 10000);

    // Each `%s` form is checked directly against `snprintf` of the same text.
    for (const char* s : {"", "a", "hello", "two words"}) {
        for (const char* f : {"%s", "%-s", "%8s", "%-8s", "%.0s", "%.3s", "%8.3s", "%-8.3s", "%.s", "%2s"}) {
            char want[64];
            int n = std::snprintf(want, sizeof want, f, s);
            EXPECT_EQ(texted(f, s), std::string(want, n)) << f << " of " << s;
        }
    }
}

// A description that does not fit its one argument prints its other conversions as
// written, and never reads or stores anything else.
TEST(FormatDesc, ConversionsThatDoNotFitPrintAsWritten) {
    struct {
        const char* desc;
        bool is_text;
        std::string want;
    } rows[] = {
        {"%d and %d", false, "5 and %d"},
        {"%s", false, "%s"},
        {"%s then %d", false, "%s then 5"},
        {"%n", false, "%n"},
        {"%d%n", false, "5%n"},
        {"%hhn%ln", false, "%hhn%ln"},
        {"%*d", false, "%*d"},
        {"%.*d|%d", false, "%.*d|5"},
        {"%5.*x", false, "%5.*x"},
        {"%f %e %g %a %p", false, "%f %e %g %a %p"},
        {"%lld %jd %zd %td %qd %Ld", false, "%lld %jd %zd %td %qd %Ld"},
        {"%lc %hc", false, "%lc %hc"},
        {"%y%k", false, "%y%k"},
        {"%d", true, "%d"},
        {"%c", true, "%c"},
        {"%ls %hs", true, "%ls %hs"},
        {"%-*s", true, "%-*s"},
        {"%s and %s", true, "abc and %s"},
        {"%n%s", true, "%nabc"},
        {"%%", false, "%"},
        {"100%% %d", false, "100% 5"},
        {"%5%", false, "%"},
        {"100%", false, "100%"},
        {"size %-5", false, "size %-5"},
        {"%l", false, "%l"},
        {"%.", true, "%."},
        {"", false, ""},
        {"plain words", true, "plain words"},
    };
    // Numbers are given 5 and texts "abc", so the rows show which conversions took the argument.
    for (const auto& r : rows)
        EXPECT_EQ(r.is_text ? texted(r.desc, "abc") : number(r.desc, 5), r.want) << r.desc;

}

// What comes from the data never reaches the output raw: every byte of a text or a %c
// outside printable ASCII shows as a backslash and three octal digits; a width or a
// precision counts the characters shown, and no escape is cut.
TEST(FormatDesc, BytesOfTheDataAreShownVisibly) {
    struct {
        const char* desc;
        std::string_view text;
        std::string want;
    } rows[] = {
        {"%s", "\x01\xff\r", "\\001\\377\\015"},
        {"[%s]", "a\x1b[2Jb", "[a\\033[2Jb]"},
        {"%s", "tab\there \x7f", "tab\\011here \\177"},
        {"%s", "caf\xc3\xa9", "caf\\303\\251"},
        {"%s", "back\\slash", "back\\slash"},
        {"[%.6s]", "ab\x1b", "[ab\\033]"},
        {"[%.5s]", "ab\x1b", "[ab]"},
        {"[%.0s]", "\x1b", "[]"},
        {"[%8s]", "\x1b", "[    \\033]"},
        {"[%-6s]", "a\x07", "[a\\007 ]"},
        {"[%2s]", "\x1b\x1b", "[\\033\\033]"},
    };
    for (const auto& r : rows) EXPECT_EQ(texted(r.desc, r.text), r.want) << r.desc;

    // An escape is four characters, so width 5 adds one blank before `\351`.
    EXPECT_EQ(number("[%c]", 0), "[\\000]");
    EXPECT_EQ(number("[%c]", 0x1b), "[\\033]");
    EXPECT_EQ(number("[%5c]", 0xe9), "[ \\351]");
    EXPECT_EQ(number("[%c]", '~'), "[~]");
    // The database's own words are printed as written.
    EXPECT_EQ(number("\x01%d", 5), "\x01" "5");
}

TEST(FormatDesc, WidthsAndPrecisionsAreBounded) {
    // The width is capped so the whole field is 5120 characters: 5119 blanks and the digit.
    EXPECT_EQ(number("%999999999d", 1), std::string(5119, ' ') + "1");
    EXPECT_EQ(number("%.999999999d", 1), std::string(5119, '0') + "1");
    EXPECT_EQ(number("%-99999999999999999999d|", 7), "7" + std::string(5119, ' ') + "|");
    // The sign, 5118 zeros and the digit also make 5120.
    EXPECT_EQ(number("%05120d", -3), "-" + std::string(5118, '0') + "3");
    // 5117 blanks and "abc" make the same 5120.
    EXPECT_EQ(texted("%99999999999s", "abc"), std::string(5117, ' ') + "abc");
    // A precision larger than the text shows the text whole.
    EXPECT_EQ(texted("%.99999999999s", "abc"), "abc");
    std::string long_text(5120, 'x');
    // A text of 5120 characters with precision 6000 is shown whole, uncut.
    EXPECT_EQ(texted("%.6000s", long_text), long_text);
}

// ---- Dates ------------------------------------------------------------------------------------

TEST(DateText, LocalTimeInCtimeForm) {
    // Like `ctime`, each result ends in a newline; 951782400 falls on the leap day of 2000.
    EXPECT_EQ(date_text(0), "Thu Jan  1 00:00:00 1970\n");
    EXPECT_EQ(date_text(951782400), "Tue Feb 29 00:00:00 2000\n");
    EXPECT_EQ(date_text(0x80000000LL), "Tue Jan 19 03:14:08 2038\n");
    EXPECT_EQ(date_text(0xffffffffLL), "Sun Feb  7 06:28:15 2106\n");

    // A zone five hours west of UTC; UTC is set again at once so later tests see it.
    setenv("TZ", "EST5", 1);
    tzset();
    EXPECT_EQ(date_text(0), "Wed Dec 31 19:00:00 1969\n");
    setenv("TZ", "UTC", 1);
    tzset();

    // Beyond what the platform's local time can hold.
    EXPECT_EQ(date_text(std::numeric_limits<std::int64_t>::max()), "*invalid date*");
    EXPECT_EQ(date_text(std::int64_t{1} << 62), "*invalid date*");
}

}  // namespace
