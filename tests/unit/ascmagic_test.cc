// The built-in text rules: each step, the order between them, the keyword table and
// the escape suffix, on small buffers with their exact output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file.h"
#include "tar_header.h"

using namespace file;

namespace {

// What one `ascmagic` call gives back: its return value and everything it wrote to standard output
// while it ran.
struct outcome {
    int result;
    std::string printed;
};

// Classifies `data` as a data buffer (the bytes and a NUL), and checks that the
// buffer is left as it was.
outcome classify(const std::string& data) {
    // The NUL goes after the bytes but is not counted in the length passed below, so `ascmagic`
    // sees `data.size()` bytes with a terminator just past them.
    std::vector<unsigned char> buf(data.begin(), data.end());
    buf.push_back(0);
    // The copy includes the trailing NUL, so a write to the terminator is caught too.
    const std::vector<unsigned char> before = buf;
    // Capture starts before the call and `GetCapturedStdout` ends it, so only what `ascmagic`
    // prints is collected.
    testing::internal::CaptureStdout();
    int result = ascmagic(buf.data(), static_cast<tint>(data.size()));
    outcome o{result, testing::internal::GetCapturedStdout()};
    // EXPECT rather than ASSERT, so the outcome is still returned and the row's own checks still
    // run.
    EXPECT_EQ(buf, before) << "the caller's buffer was changed";
    return o;
}

// Copies byte for byte, so NULs inside a built header stay in the string.
std::string bytes(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// "" in `printed` means: nothing printed and 0 returned, so that "data" follows.
struct row {
    const char* what;
    std::string data;
    const char* printed;
};

// The expected result comes from the first character of `printed`: any text means 1, an empty
// string means 0.
void check(const std::vector<row>& rows) {
    for (const auto& r : rows) {
        outcome o = classify(r.data);
        EXPECT_EQ(o.printed, r.printed) << r.what;
        EXPECT_EQ(o.result, *r.printed ? 1 : 0) << r.what;
    }
}

// Expected texts shared by the tests; `ascii_esc` is the plain text with the suffix that an ESC
// byte adds.
const char* const troff = "troff or preprocessor input text";
const char* const fortran = "fortran program text";
const char* const ascii = "ascii text";
const char* const ascii_esc = "ascii text (with escape sequences)";

// A dot, then any blanks, newlines included, then a two-character name: two letters, a digit and a
// letter, or a backslash and a letter. A newline or the end of the data in place of the name falls
// through to ascii; a byte above 0x7F after the letter also fails the later ascii step, so nothing
// is printed.
TEST(Ascmagic, Troff) {
    check({
        {"dot and two letters", ".TH FOO 1\n", troff},
        {"comment line", ".\\\" a comment\n", troff},
        {"dot, backslash, letter", ".\\fB", troff},
        {"blanks before the name", ". \t\v\r SH x", troff},
        {"digit and letter", ".1x", troff},
        {"dot and newline", ".\n", ascii},
        {"the blanks cross lines", ".\n\nSH", troff},
        {"two dots", "..\n", ascii},
        {"digit and newline", ".1\n", ascii},
        {"the name ends with the data", ".T", ascii},
        {"only blanks after the dot", ". \n", ascii},
        {"letter and a byte above 0x7F", ".T\xe9", ""},
        {"no escape suffix", ".TH\x1b", troff},
    });
}

// A `c` or `C` as the first byte must be followed by a blank; for a lone `c` that byte is the NUL
// past the data, so the rule fails. The rule runs before the keyword scan, so a later `struct`
// does not change the result.
TEST(Ascmagic, Fortran) {
    check({
        {"capital C and a blank", "C     PROGRAM X\n", fortran},
        {"small c and a newline", "c\n", fortran},
        {"vertical tab is blank", "c\vx", fortran},
        {"before any keyword", "C the struct", fortran},
        {"a lone c: the byte after it is the NUL", "c", ascii},
        {"c and a letter", "cc -o x\n", ascii},
        {"no escape suffix", "C \x1b", fortran},
    });
}

TEST(Ascmagic, EveryKeyword) {
    struct kw {
        const char* keyword;
        const char* printed;
    } table[] = {
        {"/*", "c program text"}, {"#include", "c program text"}, {"char", "c program text"},
        {"double", "c program text"}, {"extern", "c program text"}, {"float", "c program text"},
        {"real", "c program text"}, {"struct", "c program text"}, {"union", "c program text"},
        {"CFLAGS", "make commands text"}, {"LDFLAGS", "make commands text"},
        {"all:", "make commands text"}, {".PRECIOUS", "make commands text"},
        {"dcl", "pl/1 program text"},
        {".ascii", "assembler program text"}, {".asciiz", "assembler program text"},
        {".byte", "assembler program text"}, {".even", "assembler program text"},
        {".globl", "assembler program text"}, {"clr", "assembler program text"},
        {"The", "English text"}, {"the", "English text"},
        {"(input,", "pascal program text"},
        {"Received:", "mail text"}, {">From", "mail text"}, {"Return-Path:", "mail text"},
        {"Cc:", "mail text"},
        {"Newsgroups:", "news text"}, {"Path:", "news text"}, {"Organization:", "news text"},
    };
    for (const auto& k : table) {
        std::string word = k.keyword;
        // A token of its own, wherever the separators put it.
        EXPECT_EQ(classify("x " + word + "\n").printed, k.printed) << word;
        // Tab, form feed, carriage return and newline before it, and the end of the data after it,
        // also delimit it.
        EXPECT_EQ(classify("x\t\f\r\n" + word).printed, k.printed) << word;
        // Only whole tokens count, and case matters.
        EXPECT_EQ(classify("x " + word + ";").printed, ascii) << word;
        EXPECT_EQ(classify("x _" + word).printed, ascii) << word;
        std::string shorter = word.substr(0, word.size() - 1);
        if (shorter != ".ascii") {  // ".asciiz" less its last letter is a keyword too
            EXPECT_EQ(classify("x " + shorter).printed, ascii) << word;
        }
        // Swaps the case of ASCII letters by adding or subtracting 32 and leaves every other byte
        // alone; "all:" becomes "ALL:".
        std::string flipped = word;
        for (char& c : flipped) c = c >= 'a' && c <= 'z' ? c - 32 : c >= 'A' && c <= 'Z' ? c + 32 : c;
        // Keywords with no letters flip to themselves and are skipped, since they would only
        // repeat the positive check.
        if (flipped != word && flipped != "The" && flipped != "the") {
            EXPECT_EQ(classify("x " + flipped).printed, ascii) << flipped;
        }
    }
}

// The first keyword met in the text decides, whatever its place in the table. A NUL ends the
// keyword scan, but an ESC anywhere, even after the NUL, still adds the suffix. Once a keyword is
// found, later bytes above 0x7F do not undo it.
TEST(Ascmagic, Keywords) {
    check({
        {"char as a token", "int main() { char c; }\n", "c program text"},
        {"char without blanks", "int main(){char*c;}\n", ascii},
        {"mail header", "Return-Path: <a@b>\n", "mail text"},
        {"news header", "Newsgroups: comp.lang.c\n", "news text"},
        {"English", "I saw the cat\n", "English text"},
        {"makefile rule", "all: prog\n", "make commands text"},
        {"rule without its colon", "all prog\n", ascii},
        {"the first keyword in the text decides", "a struct of The\n", "c program text"},
        {"... not the table order", "see The struct\n", "English text"},
        {"vertical tab does not separate", "x\vthe\n", ascii},
        {"a keyword after a NUL is not seen", std::string("abc\0the\n", 8), ascii},
        {"a keyword before a NUL is", std::string("the\0\x80", 5), "English text"},
        {"ESC before the keyword", "\x1b[1mbold\x1b[0m the\n", "English text (with escape sequences)"},
        {"ESC after a NUL", std::string("Cc: x\0\x1b", 7), "mail text (with escape sequences)"},
        {"high bytes after the keyword", "struct \xff\xfe", "c program text"},
    });
}

// Control bytes, DEL and NUL are all allowed in ascii text; a single byte above 0x7F anywhere,
// even after a NUL, means nothing is printed and 0 is returned.
TEST(Ascmagic, AsciiText) {
    check({
        {"control bytes and NUL", std::string("\x01\x02\0\x7f\n", 5), ascii},
        {"ESC without keywords", "plain \x1b[0m words", ascii_esc},
        {"ESC after a NUL", std::string("plain\0\x1b", 7), ascii_esc},
        {"one byte above 0x7F", "plain\x80", ""},
        {"after a NUL too", std::string("plain\0\xff", 7), ""},
        {"high byte and ESC", "\x1b\xc3\xa9", ""},
    });
    // The check goes eight bytes at a time: a byte above 0x7F counts at every place of
    // a word and of the bytes left over after the last whole word.
    for (std::size_t at = 0; at < 21; ++at) {
        // 21 bytes are two whole eight-byte words plus five left over; the byte at `at` is 0x80 +
        // at, from 0x80 to 0x94, so every value is above 0x7F.
        std::string text(21, 'x');
        text[at] = static_cast<char>(0x80 + at);
        EXPECT_EQ(classify(text).printed, "") << "high byte at " << at;
    }
}

// The third byte's top bit gives "block" and its low five bits give the width: 0x90 is block with
// 16, 0x0c is 12, 0x6c is also 12. A width of 0, or only two bytes of data, gives nothing.
TEST(Ascmagic, CompressedWithoutZ) {
    check({
        {"block mode, 16 bits", "\x1f\x9d\x90rest", "block compressed data - 16 bits"},
        {"12 bits", "\x1f\x9d\x0c", "compressed data - 12 bits"},
        {"bits 5 and 6 ignored", "\x1f\x9d\x6c", "compressed data - 12 bits"},
        {"no escape suffix", "\x1f\x9d\x90\x1b", "block compressed data - 16 bits"},
        {"width 0 is not compressed data", "\x1f\x9d\x80", ""},
        {"truncated header", "\x1f\x9d", ""},
    });
}

// The member name sits at the start of the header bytes, so names that match the troff, fortran or
// keyword steps are classified by those steps first. A header one byte short of 512 falls through
// to ascii.
TEST(Ascmagic, TarOnlyWhenEarlierStepsLetItThrough) {
    using fixture::tar_header;
    // The length argument keeps the NUL as the eighth byte of the field.
    std::string posix_magic("ustar  \0", 8);
    check({
        {"plain", bytes(tar_header("notes/a.txt")), "tar archive"},
        {"POSIX", bytes(tar_header("notes/a.txt", posix_magic)), "POSIX tar archive"},
        {"no escape suffix", bytes(tar_header("a\x1b")), "tar archive"},
        {"member named the", bytes(tar_header("the")), "English text"},
        {"member named .TH", bytes(tar_header(".TH")), troff},
        {"member named c x", bytes(tar_header("c x")), fortran},
        {"short of a header", bytes(tar_header("a")).substr(0, 511), ascii},
    });
}

}  // namespace
