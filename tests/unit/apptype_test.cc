// The application-type report: the name handed to the query, the description of its
// answer, our OS/2 query on crafted headers, and the report as a whole with its
// temporary file. The query exists in the two OS/2 builds only; the others decline.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "apptype.h"
#include "scratch.h"
#include "os2/apptype_query.h"

using namespace file;
namespace fs = std::filesystem;

namespace {

// Tests the application-type report in four layers: the name rebuilt before the query, the text
// printed for a flags word, the OS/2 queries themselves, and apptype as a caller uses it. Helpers
// build little-endian DOS, NE and LX headers in strings, and stubbed places a new header at 0x40,
// right after a DOS header that points there. The query and whole-report tests use the Scratch
// fixture, which writes files relative to the current directory and lists them through entries, so
// a test can check what was left behind. The os2 constant skips the query tests at compile time
// and chooses between the OS/2 answer and the empty answer of other builds.
constexpr bool os2 = target::apptype_query;

// ---- Crafted headers ------------------------------------------------------------

void put16(std::string& s, std::size_t at, std::uint16_t v) {
    // Stores v low byte first, as these headers hold their words; for example 0x0300 puts 0x00 at
    // `at` and 0x03 at `at + 1`. The caller must leave two bytes of room.
    s[at] = static_cast<char>(v & 0xff);
    s[at + 1] = static_cast<char>(v >> 8);
}

// Writes two little-endian halves, low half first: 0x18300 becomes 0x8300 at `at` and 0x0001 at
// `at + 2`.
void put32(std::string& s, std::size_t at, std::uint32_t v) {
    put16(s, at, static_cast<std::uint16_t>(v & 0xffff));
    put16(s, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// A DOS header of `size` bytes whose new-header pointer (when it has room) is `lfanew`.
std::string mz(std::uint32_t lfanew, std::size_t size = 0x40) {
    std::string s(size, '\0');
    s[0] = 'M';
    s[1] = 'Z';
    // The pointer occupies 0x3C..0x3F, so only a header of at least 0x40 bytes gets one; shorter
    // headers such as mz(0, 0x1C) stay zero after the signature.
    if (size >= 0x40) put32(s, 0x3C, lfanew);
    return s;
}

// An NE header: flags word, target system, expected Windows version.
std::string ne(std::uint16_t flags, unsigned char os = 1, std::uint16_t expver = 0) {
    // The flags word, target system byte and expected version go at 0x0C, 0x36 and 0x3E. The rows
    // below read os 1 or 0 as OS/2, 2 as Windows, 3 as European DOS 4 and 4 as Windows/386.
    std::string s(0x40, '\0');
    s[0] = 'N';
    s[1] = 'E';
    put16(s, 0x0C, flags);
    s[0x36] = static_cast<char>(os);
    put16(s, 0x3E, expver);
    return s;
}

// An LX (or LE) header: module flags, target system; byte order and level 0.
std::string lx(std::uint32_t mflags, const char* sig = "LX", std::uint16_t os = 1) {
    // Bytes 2, 3 and 4 (byte order, word order and format level) stay zero. The patched rows set
    // each of them to 1 and expect a bad format, so the query requires them to be zero.
    std::string s(0xC4, '\0');
    s[0] = sig[0];
    s[1] = sig[1];
    put16(s, 0x08, 2);  // 80386
    put16(s, 0x0A, os);
    put32(s, 0x10, mflags);
    return s;
}

// A new-format header behind a DOS header that points right after itself.
std::string stubbed(const std::string& header) { return mz(0x40) + header; }

// Takes its string by value, so a caller can patch one byte of a shared header without changing
// the original.
std::string patched(std::string s, std::size_t at, char c) {
    s[at] = c;
    return s;
}

// One call of apptype on `data`, as tryit makes it: what it printed and returned.
struct report {
    std::string out;
    int result;
};

// The copy gets a trailing zero byte past the length passed, so code that reads the data as text
// finds a terminator. Stdout is captured around this one call only, so out holds exactly what
// apptype printed.
report run_apptype(const char* name, const std::string& data) {
    std::vector<unsigned char> buf(data.begin(), data.end());
    buf.push_back(0);
    testing::internal::CaptureStdout();
    int result = apptype(name, buf.data(), static_cast<tint>(data.size()));
    return {testing::internal::GetCapturedStdout(), result};
}

// ---- The rebuilt name -------------------------------------------------------------

TEST(ApptypeRebuild, DefaultsForAnEmptyDirectoryAndExtension) {
    // A name with no directory gains "./", and a name with no extension gains a trailing dot; for
    // example "prog" becomes "./prog.", and "c:prog.exe" keeps its drive with "./" inserted after
    // it.
    struct row {
        const char* name;
        const char* rebuilt;
    } rows[] = {
        {"prog", "./prog."},
        {"c:prog.exe", "c:./prog.exe"},
        {"d:\\bin\\prog.exe", "d:\\bin\\prog.exe"},
        {"bin/prog", "bin/prog."},
        {"dir.d/prog", "dir.d/prog."},  // a dot in a directory is no extension
        {"prog.", "./prog."},
        {"a.b.c", "./a.b.c"},
        {".profile", "./.profile"},
        {"/abs/x.COM", "/abs/x.COM"},
    };
    for (const auto& r : rows) EXPECT_EQ(apptype_rebuild(splitpath(r.name)), r.rebuilt) << r.name;
}

TEST(ApptypeRebuild, NamesBeyondTheRoomDoNotFit) {
    // 200 + 1 + 54 + 4 makes 259 characters; one more letter in the base makes 260, and the
    // rebuild then returns an empty string.
    std::string dir(200, 'd');
    // dir + '/' + base + ".exe": 259 characters fit, 260 do not.
    std::string fits = dir + "/" + std::string(54, 'n') + ".exe";
    std::string longer = dir + "/" + std::string(55, 'n') + ".exe";
    ASSERT_EQ(fits.size(), 259u);
    EXPECT_EQ(apptype_rebuild(splitpath(fits.c_str())), fits);
    EXPECT_EQ(apptype_rebuild(splitpath(longer.c_str())), "");
    // The default directory counts: 257 characters become 259, 258 become 260.
    EXPECT_EQ(apptype_rebuild(splitpath((std::string(253, 'n') + ".exe").c_str())).size(), 259u);
    EXPECT_EQ(apptype_rebuild(splitpath((std::string(254, 'n') + ".exe").c_str())), "");
    // A part longer than its field of 255, though the whole would fit.
    EXPECT_EQ(apptype_rebuild(splitpath((std::string(256, 'd') + "/x").c_str())), "");
    EXPECT_EQ(apptype_rebuild(splitpath(std::string(256, 'n').c_str())), "");
}

// ---- The description of the flags word --------------------------------------------

TEST(ApptypePrint, KindsInTheirOrderAndTheSuffixes) {
    // The rows fix the precedence. DOS (0x20) beats bound (0x08) and drops the suffix. Windows
    // (0x200) beats DOS but gives way to DLL (0x10). A physical driver (0x40) beats a virtual one
    // (0x80) and DLL. The suffix comes from the low two bits, so 0x0007 prints WINDOWAPI, although
    // only an exact 3 makes "PM". 0x4000 adds "32-bit". Every kind except DOS returns 1.
    struct row {
        std::uint32_t flags;
        const char* ext;
        std::string data;
        const char* out;
        int result;
    } rows[] = {
        {0x4003, ".exe", "MZ", "32-bit PM executable [WINDOWAPI]", 1},
        {0x000A, ".exe", "MZ", "bound executable [WINDOWCOMPAT]", 1},
        {0x0113, ".dll", "MZ", "protected DLL [WINDOWAPI]", 1},
        {0x4110, ".dll", "MZ", "32-bit protected DLL", 1},
        {0x0011, ".dll", "MZ", "DLL [NOTWINDOWCOMPAT]", 1},
        {0x0100, ".exe", "MZ", "OS/2 executable", 1},  // 0x0100 only with a DLL
        {0x00D0, ".sys", "MZ", "physical device driver", 1},
        {0x4092, ".sys", "MZ", "32-bit virtual device driver [WINDOWCOMPAT]", 1},
        {0x0210, ".dll", "MZ", "DLL", 1},
        {0x0200, ".exe", "MZ", "Windows executable", 1},
        {0x1403, ".exe", "MZ", "Windows executable [WINDOWAPI]", 1},
        {0x0228, ".exe", "MZ", "Windows executable", 1},
        {0x0028, ".exe", "MZ", "DOS executable, magic(4)-> ", 0},
        {0x0023, ".exe", "MZ", "DOS executable, magic(4)-> ", 0},  // no suffix after DOS
        {0x000B, ".exe", "MZ", "bound executable [WINDOWAPI]", 1},
        {0x0003, "", "MZ", "PM executable [WINDOWAPI]", 1},
        {0x0007, "", "MZ", "OS/2 executable [WINDOWAPI]", 1},  // low three bits are 7
        {0x0002, "", "MZ", "OS/2 executable [WINDOWCOMPAT]", 1},
        {0x0001, "", "MZ", "OS/2 executable [NOTWINDOWCOMPAT]", 1},
        {0x0000, "", "MZ", "OS/2 executable", 1},
        {0x4000, "", "MZ", "32-bit OS/2 executable", 1},
        // The `.com` rule: by name in any case, unless the data are an MZ program.
        {0x0020, ".com", "\xb4\x4c\xcd\x21", "", 0},
        {0x0020, ".COM", "\xb4\x4c\xcd\x21", "", 0},
        {0x0020, ".cOm", "\xb4\x4c\xcd\x21", "", 0},
        {0x0020, ".com", "M", "", 0},
        {0x0020, ".com", "ZM", "", 0},
        {0x0020, ".com", "MZ", "DOS executable, magic(4)-> ", 0},
        {0x0020, ".exe", "\xb4\x4c\xcd\x21", "DOS executable, magic(4)-> ", 0},
        {0x0020, ".co", "\xb4\x4c", "DOS executable, magic(4)-> ", 0},
        {0x0020, ".comx", "\xb4\x4c", "DOS executable, magic(4)-> ", 0},
        {0x0020, "", "\xb4\x4c", "DOS executable, magic(4)-> ", 0},
    };
    for (const auto& r : rows) {
        std::vector<unsigned char> buf(r.data.begin(), r.data.end());
        buf.push_back(0);
        testing::internal::CaptureStdout();
        int result = apptype_print(r.flags, r.ext, buf.data(), static_cast<tint>(r.data.size()));
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, r.out) << std::hex << r.flags << " " << r.ext;
        EXPECT_EQ(result, r.result) << std::hex << r.flags << " " << r.ext;
    }
}

// ---- Our OS/2 query -----------------------------------------------------------------

struct answer {
    // One query's return code and flags, compared as a pair through the defaulted ==.
    std::uint32_t rc, flags;
    bool operator==(const answer&) const = default;
};

// Used in gtest failure messages; it switches back to decimal after the hex flags so that later
// output is not printed in hex.
std::ostream& operator<<(std::ostream& os, const answer& a) {
    return os << "{rc " << a.rc << ", flags 0x" << std::hex << a.flags << std::dec << "}";
}

// Both queries; the 16-bit one must give the same answer in its narrower words.
answer query(const char* name) {
    // In other builds this returns {0, 0} without calling anything; the tests that use it skip in
    // those builds.
    answer a{0, 0};
    if constexpr (os2) {
        a.rc = dosqueryapptype(name, &a.flags);
        // Seeded with 0xffff, so the equality below shows that the 16-bit query wrote its word,
        // including on failure, where the expected flags are 0.
        std::uint16_t word = 0xffff;
        std::uint16_t rc16 = dosqapptype(name, &word);
        EXPECT_EQ(answer({rc16, word}), a) << name;
    }
    return a;
}

using Os2Query = Scratch;

TEST_F(Os2Query, AnswersForEachKindOfFile) {
    if constexpr (!os2) GTEST_SKIP() << "the query exists in the OS/2 builds only";
    // Expected answers shared by many rows: a DOS program, plus three failures that must leave the
    // flags at zero.
    const answer dos{0, fapptyp_dos}, no_signature{error_invalid_exe_signature, 0},
        marked{error_exe_marked_invalid, 0}, bad{error_bad_exe_format, 0};
    // As the rows show, a DOS header that is whole but points at no readable NE, LX or LE
    // signature gives a DOS answer. A .com name gives DOS whatever its content, unless it holds an
    // NE program. An LX header is accepted without a DOS stub, but an NE header is not.
    struct row {
        const char* what;
        const char* name;
        std::string bytes;
        answer want;
    } rows[] = {
        {"MZ without a pointer", "d.exe", mz(0), dos},
        {"MZ of the fixed header only", "d.exe", mz(0, 0x1C), dos},
        {"MZ shorter than its fixed header", "d.exe", mz(0, 0x1B), bad},
        {"pointer past the end", "d.exe", mz(0x1000), dos},
        {"pointer to a PE header", "d.exe", stubbed(std::string("PE\0\0", 4) + std::string(40, '\0')), dos},
        {"pointer to a half signature", "d.exe", mz(0x40) + "N", dos},
        {".com by name", "p.com", "\xb4\x4c\xcd\x21", dos},
        {".com in capitals", "P.COM", "\xb4\x4c\xcd\x21", dos},
        {".com in mixed case", "p.cOM", "x", dos},
        {".com holding an NE program", "p.com", stubbed(ne(0x0300)), {0, 0x0003}},
        {"an extension like .com", "p.coms", "\xb4\x4c\xcd\x21", no_signature},
        {"text", "t.txt", "hello, world\n", no_signature},
        {"NE without a DOS header", "n.exe", ne(0x0300), no_signature},
        {"NE: window API", "n.exe", stubbed(ne(0x0300)), {0, 0x0003}},
        {"NE: window-compatible", "n.exe", stubbed(ne(0x0200)), {0, 0x0002}},
        {"NE: not window-compatible", "n.exe", stubbed(ne(0x0100)), {0, 0x0001}},
        {"NE: unspecified", "n.exe", stubbed(ne(0x0000)), {0, 0x0000}},
        {"NE: system unspecified is OS/2", "n.exe", stubbed(ne(0x0200, 0)), {0, 0x0002}},
        {"NE: bound", "n.exe", stubbed(ne(0x0A00)), {0, 0x000A}},
        {"NE: DLL", "n.dll", stubbed(ne(0x8000)), {0, 0x0010}},
        {"NE: protected-mode DLL", "n.dll", stubbed(ne(0x8208)), {0, 0x0112}},
        {"NE: protected-mode program", "n.exe", stubbed(ne(0x0308)), {0, 0x0003}},
        {"NE: marked invalid", "n.exe", stubbed(ne(0x2300)), marked},
        {"NE: Windows, real mode", "w.exe", stubbed(ne(0x0300, 2)), {0, 0x0203}},
        {"NE: Windows self-loading is not bound", "w.exe", stubbed(ne(0x0800, 2)), {0, 0x0200}},
        {"NE: Windows, protected mode", "w.exe", stubbed(ne(0x0308, 2, 0x0300)), {0, 0x0403}},
        {"NE: Windows 3.1, protected mode", "w.exe", stubbed(ne(0x0308, 2, 0x030A)), {0, 0x1403}},
        {"NE: Windows/386", "w.exe", stubbed(ne(0x0008, 4, 0x0300)), {0, 0x0400}},
        {"NE: Windows DLL", "w.dll", stubbed(ne(0x8008, 2, 0x030A)), {0, 0x1410}},
        {"NE: European DOS 4", "n.exe", stubbed(ne(0x0300, 3)), bad},
        {"LX: PM program", "l.exe", stubbed(lx(0x300)), {0, 0x4003}},
        {"LX: window-compatible", "l.exe", stubbed(lx(0x200)), {0, 0x4002}},
        {"LX: not window-compatible", "l.exe", stubbed(lx(0x100)), {0, 0x4001}},
        {"LX: unspecified", "l.exe", stubbed(lx(0x000)), {0, 0x4000}},
        {"LX: DLL", "l.dll", stubbed(lx(0x8000)), {0, 0x4010}},
        {"LX: protected DLL", "l.dll", stubbed(lx(0x18200)), {0, 0x4112}},
        {"LX: physical device driver", "l.sys", stubbed(lx(0x20000)), {0, 0x4040}},
        {"LX: virtual device driver", "l.sys", stubbed(lx(0x28000)), {0, 0x4080}},
        {"LX: module type 0x10000", "l.exe", stubbed(lx(0x10000)), bad},
        {"LX: module type 0x38000", "l.exe", stubbed(lx(0x38000)), bad},
        {"LX: not loadable", "l.exe", stubbed(lx(0x2300)), marked},
        {"LX: big-endian bytes", "l.exe", stubbed(patched(lx(0x300), 2, 1)), bad},
        {"LX: big-endian words", "l.exe", stubbed(patched(lx(0x300), 3, 1)), bad},
        {"LX: format level 1", "l.exe", stubbed(patched(lx(0x300), 4, 1)), bad},
        {"LX: for Windows", "l.exe", stubbed(lx(0x300, "LX", 2)), bad},
        {"LX: system unspecified", "l.exe", stubbed(lx(0x300, "LX", 0)), {0, 0x4003}},
        {"LX without a DOS header", "l.exe", lx(0x200), {0, 0x4002}},
        {"LE: program", "e.exe", stubbed(lx(0x200, "LE")), {0, 0x4002}},
        {"LE: virtual device driver", "e.386", stubbed(lx(0x28000, "LE")), {0, 0x4080}},
    };
    for (const auto& r : rows) {
        // Each row gets its own subdirectory, named from its index in rows, so rows that share a
        // name such as n.exe never overwrite each other's file.
        fs::path sub = std::to_string(&r - rows);
        fs::create_directory(sub);
        write(sub / r.name, r.bytes);
        EXPECT_EQ(query((sub / r.name).c_str()), r.want) << r.what;
    }
}

TEST_F(Os2Query, FindsNamesAsOs2Does) {
    if constexpr (!os2) GTEST_SKIP() << "the query exists in the OS/2 builds only";
    // The file is written as plain "prog", and each spelling below with trailing dots still finds
    // it.
    write("prog", stubbed(lx(0x300)));
    fs::create_directory("d");
    EXPECT_EQ(query("./prog."), answer({0, 0x4003}));  // a trailing dot: no extension
    EXPECT_EQ(query("./prog"), answer({0, 0x4003}));
    EXPECT_EQ(query("./prog.."), answer({0, 0x4003}));
    write("p.com", "\xb4\x4c\xcd\x21");
    EXPECT_EQ(query("./p.com."), answer({0, fapptyp_dos}));
    EXPECT_EQ(query("./none."), answer({error_file_not_found, 0}));
    // d is a directory, so the query fails with access denied rather than file not found.
    EXPECT_EQ(query("./d."), answer({error_access_denied, 0}));
    // 300 characters gives the range error, not file not found, even though no such file exists.
    EXPECT_EQ(query(("./" + std::string(300, 'n')).c_str()), answer({error_filename_exced_range, 0}));
}

// Every prefix of a sample gets an answer, and the right one: a header cut short is
// never read past the end of the file.
TEST_F(Os2Query, EveryTruncationIsAnAnswer) {
    if constexpr (!os2) GTEST_SKIP() << "the query exists in the OS/2 builds only";
    struct sample {
        std::string bytes;
        answer whole;
        bool known;  // a new-format header the query reads
    } samples[] = {
        {stubbed(ne(0x0A00)), {0, 0x000A}, true},
        {stubbed(lx(0x18300)), {0, 0x4113}, true},
        {stubbed(std::string("PE\0\0", 4) + std::string(20, '\0')), {0, fapptyp_dos}, false},
    };
    for (const auto& s : samples) {
        // Each prefix, from one byte to the whole sample, overwrites cut.exe in turn.
        for (std::size_t n = 1; n <= s.bytes.size(); ++n) {
            write("cut.exe", s.bytes.substr(0, n));
            // Under 2 bytes there is no MZ signature; under 0x1C the DOS fixed header is
            // incomplete. Up to 0x41 bytes, the pointer is either incomplete or points at fewer
            // than two signature bytes, which gives DOS. From 0x42, a known NE or LX signature is
            // present but its header is cut, which gives bad format, while PE stays DOS. For
            // example, stubbed(ne(0x0A00)) cut to 0x60 bytes is bad format, and at its full 0x80
            // bytes it is bound.
            answer want = n == s.bytes.size() ? s.whole
                          : n < 2             ? answer{error_invalid_exe_signature, 0}
                          : n < 0x1C          ? answer{error_bad_exe_format, 0}
                          : n < 0x42 || !s.known ? answer{0, fapptyp_dos}
                                                 : answer{error_bad_exe_format, 0};
            // ASSERT stops at the first wrong prefix. The signature at 0x40 in the message tells
            // the three samples apart.
            ASSERT_EQ(query("cut.exe"), want) << "first " << n << " bytes of " << s.bytes.substr(0x40, 2);
        }
    }
}

// ---- The whole report -----------------------------------------------------------------

using Apptype = Scratch;

TEST_F(Apptype, DescribesANamedFileInTheOs2BuildsOnly) {
    std::string pm = stubbed(lx(0x300));
    write("pm.exe", pm);
    report r = run_apptype("pm.exe", pm);
    // Only the OS/2 builds describe the file; elsewhere apptype prints nothing and returns 0.
    EXPECT_EQ(r.out, os2 ? "32-bit PM executable [WINDOWAPI]" : "");
    EXPECT_EQ(r.result, os2 ? 1 : 0);

    std::string dos = mz(0);
    write("prog", dos);  // found under its rebuilt name "./prog."
    r = run_apptype("prog", dos);
    // A DOS program is described but still returns 0, as apptype_print does for DOS.
    EXPECT_EQ(r.out, os2 ? "DOS executable, magic(4)-> " : "");
    EXPECT_EQ(r.result, 0);

    // The mixed-case name is a .com by name, so the report prints nothing for it in either build.
    write("x.Com", "\xb4\x4c\xcd\x21");
    r = run_apptype("x.Com", "\xb4\x4c\xcd\x21");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.result, 0);

    write("t.txt", "text\n");
    r = run_apptype("t.txt", "text\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(entries().size(), 4u);  // nothing made beside them
}

TEST_F(Apptype, NamesBeyondTheRebuiltRoomAreNotQueried) {
    std::string pm = stubbed(lx(0x300));
    std::string dir(200, 'd');
    fs::create_directory(dir);
    std::string fits = dir + "/" + std::string(54, 'n') + ".exe";   // 259 characters
    std::string longer = dir + "/" + std::string(55, 'n') + ".exe";  // 260
    write(fits, pm);
    write(longer, pm);
    // Both files exist; only the rebuilt name of the longer one fails to fit, so it alone gets no
    // description.
    report r = run_apptype(fits.c_str(), pm);
    EXPECT_EQ(r.out, os2 ? "32-bit PM executable [WINDOWAPI]" : "");
    r = run_apptype(longer.c_str(), pm);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.result, 0);
}

TEST_F(Apptype, UnnamedDataGoThroughATemporaryFileThatIsGoneAfter) {
    struct row {
        std::string data;
        const char* out;
        int result;
    } rows[] = {
        {stubbed(lx(0x300)), "32-bit PM executable [WINDOWAPI]", 1},
        {stubbed(ne(0x8208)), "protected DLL [WINDOWCOMPAT]", 1},
        {mz(0), "DOS executable, magic(4)-> ", 0},
        {"\xb4\x4c\xcd\x21", "", 0},  // no name, so no `.com`: not an executable
        {"plain text\n", "", 0},
    };
    for (const auto& r : rows) {
        // With a null name the data are written to a temporary file, which is then queried; the
        // empty listing after each row shows the file was removed.
        report got = run_apptype(nullptr, r.data);
        EXPECT_EQ(got.out, os2 ? r.out : "");
        EXPECT_EQ(got.result, os2 ? r.result : 0);
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // entries is not empty.
        EXPECT_TRUE(entries().empty()) << entries().front();
    }
}

using ApptypeDeathTest = Scratch;

TEST_F(ApptypeDeathTest, TemporaryFileThatCannotBeCreated) {
    if constexpr (!os2) GTEST_SKIP() << "the other builds make no temporary file";
    // A current directory that no longer exists refuses new files, also to root.
    fs::create_directory("gone");
    // The test enters gone and then removes it through its path under dir, so the process now sits
    // in a deleted directory, where creating a file fails with ENOENT.
    fs::current_path("gone");
    fs::remove(dir / "gone");
    // EXPECT_EXIT runs the call in a child process, which must exit with 1. The expected message
    // quotes a temporary name of "./tmp", then digits or underscores, then a trailing dot,
    // followed by the system error text.
    EXPECT_EXIT(run_apptype(nullptr, stubbed(lx(0x300))), testing::ExitedWithCode(1),
                "can't open tmp file '\\./tmp[0-9_]+\\.' \\(No such file or directory\\)\\.\n$");
}

TEST_F(ApptypeDeathTest, TemporaryFileThatCannotBeWrittenIsRemoved) {
    if constexpr (!os2) GTEST_SKIP() << "the other builds make no temporary file";
    // Files may not grow beyond 1000 bytes (room for the message on a redirected
    // standard error), and the data are 5000.
    auto with_small_files = [] {
        // Without this, exceeding the size limit would send SIGXFSZ and kill the child. With the
        // signal ignored, the write fails with EFBIG instead, which gives the "File too large"
        // text that the pattern expects.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The padding brings the data to 5000 bytes: 0x40 + 0xC4 = 260 header bytes, plus 4740
        // zeros.
        run_apptype(nullptr, stubbed(lx(0x300)) + std::string(5000 - 0x40 - 0xC4, '\0'));
    };
    EXPECT_EXIT(with_small_files(), testing::ExitedWithCode(1),
        "can't write tmp file '\\./tmp[0-9_]+\\.' \\(File too large\\)\\.\n$");
    // This check runs in the parent after the child has exited, so the limit no longer applies,
    // and an empty listing means the partly written temporary file was removed.
    EXPECT_TRUE(entries().empty());
}

}  // namespace
