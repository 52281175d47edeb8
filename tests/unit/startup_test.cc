// The start-up helpers: option parser, path names, the search along a variable and
// wildcard expansion, in the settings of the build these tests are compiled for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "scratch.h"
#include "startup.h"

using namespace file;
namespace fs = std::filesystem;

namespace {

// The command-line tables expect of each build what its class in the build table
// (CMakeLists.txt) says; its settings must make its int that wide.
TEST(Settings, ClassAsTheBuildTableGivesIt) { EXPECT_EQ(tint_bits, FILE_TEST_CLASS); }

// One parse of `words` (argv[0] first): each option as its letter and argument,
// then the index of the first operand.
struct parsed {
    // One character per value getopt returns, so '?' marks each unknown option or missing
    // argument.
    std::string letters;
    std::vector<std::string> arguments;
    int operands;
};

// Takes the words by value so the char pointers taken from them stay valid for the whole parse;
// argv is null-terminated after the last word, as the option loop expects.
parsed parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // Called before every parse, since each row counts optind from the first word and must not
    // inherit the previous parse's position.
    getopt_reset();
    // Silences diagnostics here; their text is checked separately in DiagnosticsInTheBuildsWords.
    file::opterr = 0;
    parsed p;
    for (int c; (c = file::getopt(static_cast<int>(words.size()), argv.data(), "cdf:Lm:z")) != -1;) {
        p.letters += static_cast<char>(c);
        // A null optarg is stored as "" so arguments stay aligned one to one with letters: "-czm
        // db" gives {"", "", "db"}.
        p.arguments.push_back(file::optarg ? file::optarg : "");
    }
    // After getopt returns -1, optind is the first operand: for "-f names x" it is 3, the index of
    // "x".
    p.operands = file::optind;
    // Restored so later tests that capture stderr see the messages again.
    file::opterr = 1;
    return p;
}

TEST(Getopt, ParsesGroupsArgumentsAndTheEndOfOptions) {
    struct row {
        std::vector<std::string> words;
        std::string letters;
        std::vector<std::string> arguments;
        int operands;
    } rows[] = {
        {{"file", "-cz", "x"}, "cz", {"", ""}, 2},
        {{"file", "-fnames", "x"}, "f", {"names"}, 2},
        {{"file", "-f", "names", "x"}, "f", {"names"}, 3},
        {{"file", "-czm", "db"}, "czm", {"", "", "db"}, 3},
        {{"file", "-m", "-c"}, "m", {"-c"}, 3},           // the next word, even with a '-'
        {{"file", "-", "-c"}, "", {}, 1},                 // a lone "-" is a file
        {{"file", "--", "-c"}, "", {}, 2},                // "--" is consumed
        {{"file", "x", "-c"}, "", {}, 1},                 // options end at the first file
        {{"file", "-x"}, "?", {""}, 2},
        {{"file", "-:"}, "?", {""}, 2},                   // ':' is never an option
        {{"file", "-cx", "y"}, "c?", {"", ""}, 2},
        {{"file", "-f"}, "?", {""}, 2},                   // argument missing at the end
        {{"file", "-L"}, "L", {""}, 2},
        {{"file", "--x"}, "??", {"", ""}, 2},             // no long options
    };
    // Each failure is labelled with the first word after the program name, which tells the rows
    // apart.
    for (const auto& r : rows) {
        parsed p = parse(r.words);
        std::string where = r.words.size() > 1 ? r.words[1] : "";
        EXPECT_EQ(p.letters, r.letters) << where;
        EXPECT_EQ(p.arguments, r.arguments) << where;
        EXPECT_EQ(p.operands, r.operands) << where;
    }
}

// Each row holds two expected messages, and the build's runtime16_messages setting picks which one
// must appear on stderr.
TEST(Getopt, DiagnosticsInTheBuildsWords) {
    struct row {
        std::vector<std::string> words;
        std::string bit32, bit16;
    } rows[] = {
        {{"prog/x", "-q"}, "prog/x: invalid option `-q'\n", "prog/x: illegal option -- q\n"},
        {{"prog/x", "-\x01"}, "prog/x: invalid option; character code=0x01\n",
         "prog/x: illegal option -- \x01\n"},
        {{"prog/x", "-\xe9"}, "prog/x: invalid option; character code=0xe9\n",
         "prog/x: illegal option -- \xe9\n"},
        {{"prog/x", "-m"}, "prog/x: no argument for `-m' option\n",
         "prog/x: option requires an argument -- m\n"},
    };
    // Rows are copied so the words are non-const and data() yields the char* that getopt takes.
    for (auto r : rows) {
        std::vector<char*> argv;
        for (auto& w : r.words) argv.push_back(w.data());
        getopt_reset();
        testing::internal::CaptureStderr();
        // argc is 2, so only the program name and the one option word are read; the unterminated
        // argv is never read past them.
        EXPECT_EQ(file::getopt(2, argv.data(), "cdf:Lm:z"), '?');
        EXPECT_EQ(testing::internal::GetCapturedStderr(), target::runtime16_messages ? r.bit16 : r.bit32);
    }
}

// getname returns what follows the last '/', '\\' or ':', and "" when the path ends in a
// separator.
TEST(Paths, GetnameAndSplitpath) {
    EXPECT_STREQ(getname("/usr/share/file/magic"), "magic");
    EXPECT_STREQ(getname("c:\\bin\\file.exe"), "file.exe");
    EXPECT_STREQ(getname("a:b"), "b");
    EXPECT_STREQ(getname("plain"), "plain");
    EXPECT_STREQ(getname("dir/"), "");

    // The extension comes from the last dot of the base only: in "a/b.c/d" the dot belongs to the
    // directory, and "x.tar.gz" splits into "x.tar" and ".gz".
    struct row {
        const char* path;
        path_parts parts;
    } rows[] = {
        {"prog", {"", "", "prog", ""}},
        {"c:prog.exe", {"c:", "", "prog", ".exe"}},
        {"d:\\bin\\prog.exe", {"d:", "\\bin\\", "prog", ".exe"}},
        {"a/b.c/d", {"", "a/b.c/", "d", ""}},
        {"x.tar.gz", {"", "", "x.tar", ".gz"}},
        {"dir/", {"", "dir/", "", ""}},
    };
    for (const auto& r : rows) {
        path_parts p = splitpath(r.path);
        EXPECT_EQ(p.drive, r.parts.drive) << r.path;
        EXPECT_EQ(p.dir, r.parts.dir) << r.path;
        EXPECT_EQ(p.base, r.parts.base) << r.path;
        EXPECT_EQ(p.ext, r.parts.ext) << r.path;
    }
}

using Searchenv = Scratch;

// The file is in the current directory and the variable is unset, so the current directory must be
// searched first; the 16-bit class returns the full path, the 32-bit class the bare name.
TEST_F(Searchenv, CurrentDirectoryFirst) {
    write("db");
    std::string want = target::runtime16_search ? (fs::current_path() / "db").string() : "db";
    EXPECT_EQ(searchenv("db", "FILE_TEST_UNSET_VARIABLE"), want);
}

TEST_F(Searchenv, EntriesInOrderWithEachClassRules) {
    fs::create_directories("a");
    fs::create_directories("b");
    write("b/db");
    // The list separator differs between builds, so it is taken from the target rather than
    // written as ':'.
    std::string sep(1, target::path_list_separator);
    std::string a = (dir / "a").string(), b = (dir / "b").string();

    // The trailing "/" on the second entry must not be doubled: the result is b + "/db", not b +
    // "//db".
    setenv("FILE_TEST_PATH", (a + sep + b + "/").c_str(), 1);
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), b + "/db");  // no second separator
    setenv("FILE_TEST_PATH", (a + sep + sep + b).c_str(), 1);
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), b + "/db");  // a run of separators
    setenv("FILE_TEST_PATH", (sep + b).c_str(), 1);
    // An empty first entry: skipped in the 32-bit class, the end in the 16-bit class.
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), target::runtime16_search ? "" : b + "/db");
    // Surrounding blanks are trimmed in the 32-bit class, but in the 16-bit class they make the
    // entry name no existing directory.
    setenv("FILE_TEST_PATH", (" " + b + "\t").c_str(), 1);
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), target::runtime16_search ? "" : b + "/db");
    // A lone entry without the file, and then an unset variable, both give "".
    setenv("FILE_TEST_PATH", a.c_str(), 1);
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), "");
    unsetenv("FILE_TEST_PATH");
    EXPECT_EQ(searchenv("db", "FILE_TEST_PATH"), "");
}

// A 250-character directory plus a 20-character name, under the scratch directory, is too long for
// searchenv to build, so the file is reported missing even though it exists.
TEST_F(Searchenv, PathsThatDoNotFitAreNotFound) {
    std::string deep(250, 'd');
    fs::create_directories(deep);
    write(deep + "/" + std::string(20, 'n'));
    setenv("FILE_TEST_PATH", (dir / deep).c_str(), 1);
    EXPECT_EQ(searchenv(std::string(20, 'n').c_str(), "FILE_TEST_PATH"), "");
    unsetenv("FILE_TEST_PATH");
}

using Wildcards = Scratch;

TEST_F(Wildcards, ExpandsUnquotedPatternsWithTheirDirectory) {
    fs::create_directories("d");
    for (const char* n : {"d/b.txt", "d/a.txt", "d/c.dat", "d/.h.txt"}) write(n);
    std::vector<std::string> out =
        expand_wildcards({"file", "d/*.txt", "d/?.dat", "d/none*", "*.md", "d/*.txt"},
                         {false, false, false, false, false, true});
    // 8 words: the program name, three .txt names, c.dat, the two unmatched patterns and the
    // quoted one.
    ASSERT_EQ(out.size(), 8u);
    std::vector<std::string> first(out.begin() + 1, out.begin() + 4);
    // "*" matches a leading dot here, so ".h.txt" is among the results.
    if (!target::sorted_wildcards) std::sort(first.begin(), first.end());  // directory order otherwise
    EXPECT_EQ(first, (std::vector<std::string>{"d/.h.txt", "d/a.txt", "d/b.txt"}));
    EXPECT_EQ(out[4], "d/c.dat");
    // Patterns without a match, like "*.md" below, pass through as they were written.
    EXPECT_EQ(out[5], "d/none*");  // nothing matches: unchanged
    EXPECT_EQ(out[6], "*.md");
    EXPECT_EQ(out[7], "d/*.txt");  // quoted: unchanged
    EXPECT_EQ(out[0], "file");
}

// Only '*' and '?' are special: brackets, '!' and backslashes match themselves, and a byte above
// 0x7f is an ordinary character.
TEST(WildcardMatch, StarAndQuestionMarkOnly) {
    struct row {
        const char* pattern;
        const char* name;
        bool matches;
    } rows[] = {
        {"*", "", true},          {"?", "", false},         {"?", "a", true},
        {"*.c", "x.c", true},     {"*.c", "x.cc", false},   {"a*b*c", "aXbYbc", true},
        {"*x", "xxx", true},      {"**a", "ba", true},      {"a*", "b", false},
        {"[x]?", "[x]1", true},   {"[x]?", "x1", false},    {"[!x]", "a", false},
        {"a\\?", "a\\b", true}, {"a\\?", "a?", false},   {"\xe9*", "\xe9t\xe9", true},
    };
    for (const row& r : rows)
        EXPECT_EQ(wildcard_match(r.pattern, r.name), r.matches) << r.pattern << " on " << r.name;
}

TEST_F(Wildcards, BracketsStandForThemselves) {
    for (const char* n : {"[x]1", "x1", "[x]"}) write(n);
    // "[x]?" matches only "[x]1" and "*]" matches only "[x]", which shows the brackets are literal
    // characters.
    std::vector<std::string> out = expand_wildcards({"file", "[x]?", "*]"}, {});
    EXPECT_EQ(out, (std::vector<std::string>{"file", "[x]1", "[x]"}));
}

// Where the shell has expanded the command line, a name that exists is the file it
// names: `file *` over "a?" and "ab" classifies each once.
TEST_F(Wildcards, ANameThatExistsIsTakenAsItStandsWhereTheShellExpands) {
    write("a?");
    write("ab");
    std::vector<std::string> out = expand_wildcards({"file", "a?", "ab"}, {});
    // Chosen at compile time, since each build has one of the two behaviours.
    if constexpr (target::shell_expands_wildcards) {
        EXPECT_EQ(out, (std::vector<std::string>{"file", "a?", "ab"}));
    } else {
        // Without the shell's expansion, "a?" expands to both "a?" and "ab", and "ab" stays
        // itself, giving four words.
        ASSERT_EQ(out.size(), 4u);
        std::vector<std::string> first(out.begin() + 1, out.begin() + 3);
        if (!target::sorted_wildcards) std::sort(first.begin(), first.end());
        EXPECT_EQ(first, (std::vector<std::string>{"a?", "ab"}));
        EXPECT_EQ(out[3], "ab");
    }
}

TEST_F(Wildcards, NeverDotEntriesAndProgramNameUntouched) {
    fs::create_directories("e");
    // The first word is the program name and is never expanded, even when it is "*".
    std::vector<std::string> out = expand_wildcards({"*", "e/*", ".*"}, {});
    EXPECT_EQ(out[0], "*");
    EXPECT_EQ(out[1], "e/*");  // an empty directory: only . and .., never included
    EXPECT_EQ(out[2], ".*");  // matches only . and ..
}

}  // namespace
