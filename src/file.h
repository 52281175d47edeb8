// file.h - what the modules of `file` share: the magic record and table, the
// globals set at start-up, and the functions that cross modules.
#pragma once
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform.h"
#include "settings.h"

namespace file {

// The platform's `int`: 16 bits in the 16-bit class, 32 bits otherwise. Counters,
// widths, line numbers, byte counts and offsets live in it, and wrap as it does.
using tint = target::int_type;
using tuint = std::make_unsigned_t<tint>;
inline constexpr int tint_bits = sizeof(tint) * 8;

// ---- The magic table ----------------------------------------------------------

// Value type codes; 0 and 3 are never used.
enum : std::int8_t {
    BYTE = 1,
    SHORT = 2,
    LONG = 4,
    STRING = 5,
    DATE = 6,
    BESHORT = 7,
    BELONG = 8,
    BEDATE = 9,
    LESHORT = 10,
    LELONG = 11,
    LEDATE = 12,
};

// The keyword of each type code, as the parser reads it and the listing shows it;
// codes 0 and 3 name no type.
inline constexpr std::string_view type_names[] = {
    "", "byte", "short", "", "long", "string", "date",
    "beshort", "belong", "bedate", "leshort", "lelong", "ledate",
};
inline constexpr int last_type = LEDATE;

// How a value of each type code lies in the data and what it is: a number, a string
// (as long as the test's value) or a date (seconds since 1970); its size in bytes and
// byte order; and whether it is signed, so that a shorter number has its sign extended
// into 32 bits, and a date's seconds run to 2106 rather than to 2038. SHORT and LONG are
// in the platform's order, which is little-endian on every target.
enum class value_kind : std::int8_t { none, number, string, date };
struct type_layout {
    value_kind kind;
    int size;  // 0 for a string
    bool big_endian;
    bool is_signed;
};
inline constexpr type_layout type_layouts[] = {
    {value_kind::none, 0, false, false},    // code 0
    {value_kind::number, 1, false, true},   // BYTE
    {value_kind::number, 2, false, true},   // SHORT
    {value_kind::none, 0, false, false},    // code 3
    {value_kind::number, 4, false, true},   // LONG
    {value_kind::string, 0, false, false},  // STRING
    {value_kind::date, 4, false, false},    // DATE
    {value_kind::number, 2, true, true},    // BESHORT
    {value_kind::number, 4, true, true},    // BELONG
    {value_kind::date, 4, true, false},     // BEDATE
    {value_kind::number, 2, false, true},   // LESHORT
    {value_kind::number, 4, false, true},   // LELONG
    {value_kind::date, 4, false, false},    // LEDATE
};
static_assert(std::size(type_layouts) == std::size(type_names));
inline constexpr type_layout layout_of(int type) {
    return type >= 0 && type <= last_type ? type_layouts[type] : type_layouts[0];
}

inline constexpr std::int16_t OFF_INDIRECT = 1;  // offset_flags: the offset is indirect

// One test line of the magic file. The relation is stored as its character:
// '=', '!', '<', '>', '&', '^' or 'x'.
struct magic_entry {
    std::int16_t offset_flags;
    std::int16_t level;            // number of '>' before the test; 0 starts a group
    std::int8_t indirect_type;     // size of the pointer: BYTE, SHORT or LONG
    std::int32_t indirect_delta;   // added to the pointer read
    std::int32_t offset;
    std::uint8_t relation;
    std::int8_t type;
    std::int8_t value_length;      // bytes in a STRING value, 0 to 31
    union {
        std::int32_t l;
        char s[32];                // up to 31 bytes and a NUL; may hold NUL bytes
    } value;
    std::int32_t mask;             // 0: no mask
    std::uint8_t no_space;         // print right after the previous description
    const char* desc;              // print format, at most 49 characters
};

// The bytes a test of `m` compares: its type's size or, for a STRING, the bytes stored
// in its value, never more than the value area holds.
inline int value_size(const magic_entry& m) {
    type_layout layout = layout_of(m.type);
    if (layout.kind == value_kind::string) return std::clamp<int>(m.value_length, 0, sizeof m.value.s);
    return layout.size;
}

// The table the walk reads. The loader (apprentice) is its one writer, and so that
// nothing trusts a table by its address, every table it loads or is given has a
// generation number of its own, which the index checks.
extern magic_entry* magic;             // the accepted lines, in file order
extern tint nmagic;                    // records 0 .. nmagic-1 are valid
extern std::uint64_t table_generation;

// ---- Globals set at start-up --------------------------------------------------

extern const char* progname;   // null until set; messages leave it out then
extern tint debug;             // -d count
extern tint zflag;             // -z count
// The magic file being loaded and its line being parsed, as warnings name them; the
// loader is their one writer.
extern const char* magicfile;
extern tint lineno;

// The C locale's classes, whatever the locale: the six ASCII whitespace characters
// (space, tab, newline, vertical tab, form feed, carriage return) and the ASCII
// digits. No byte of 128 or above belongs to either.
inline bool is_blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Data handed to the content classifiers: 1 to `max_data` bytes followed by a NUL,
// read through the bounds-checked view of bytes.h.
inline constexpr int max_data = 5120;

// ---- Start-up, per-file loop (file) -------------------------------------------

int main(int argc, char** argv);
// Writes one whole line for `name` ("-": standard input), padded to `width`.
void process(const char* name, tint width);
// Prints one description of `buf`, without a newline.
void tryit(unsigned char* buf, tint nbytes);
// Classifies every name listed in `namefile`, one per line.
void unwrap(const char* namefile);
// The part of `path` after its last '/', '\\' or ':'.
const char* getname(const char* path);

// A path as the platform's splitter parts it: drive ("c:"), directory (up to and
// including the last '/' or '\\'), base name, and extension (from the last dot of
// the final component, the dot included).
struct path_parts {
    std::string drive, dir, base, ext;
};
path_parts splitpath(const char* path);
// The most a drive and each other part hold where the platform keeps them in fixed
// fields: a longer one cannot name a file there.
inline constexpr std::size_t drive_max = 2;
inline constexpr std::size_t part_max = 255;

// Creates a new file `name` + `suffix` in the current directory for data of this
// process. `name` is one that does not exist ("./tmp<process>_<n>"), unique to this
// process, so that parallel runs in one directory do not meet; the file is created
// exclusively, so a file of that name that is there already is someone else's and is
// left alone. The handle, or -1 with errno.
int create_temporary(const char* suffix, std::string& name);

// ---- Checked output and diagnostics (print) -----------------------------------

// How the write to standard output under way is checked: 0 not at all, 1 by its own
// result (ckfputs), 2 by the stream's error indicator after it (ckfprintf). A worker
// keeps it with the output it hands on, so that the writes are checked alike there.
extern int checked_write;
// Called where a checked write begins and where it ends, while `checked_write` still
// says how it is checked (null: nothing is): a worker that holds its output back in a
// buffer hands it on there, so that each piece goes with the check it had.
extern void (*at_checked_write)();
// Called first by a fatal error, before anything is written (null: nothing is).
extern void (*before_fatal)();

void ckfputs(const char* text, std::FILE* stream);
void ckfprintf(std::FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The fatal path: standard output flushed (a half-written line goes out first), the
// message after the program name on standard error, and exit status 1.
[[noreturn]] void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The database cannot be loaded: as `error`, but in check mode, where loading goes on
// and the rest is listed, only the message, and -1.
int load_failure(tint check, const char* format, ...) __attribute__((format(printf, 2, 3)));
void magwarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Lists one record: the string value to standard output, the rest to standard error.
void mdump(const magic_entry* m);

// The form in which bytes from outside reach a terminal: each byte outside printable
// ASCII (below 0x20, 0x7f and above) as a backslash and three octal digits ("\033"),
// so that no escape sequence in a file or a name can drive the terminal.
inline bool is_visible(unsigned char c) { return c >= 0x20 && c <= 0x7e; }
void append_visible(std::string& out, std::string_view bytes);
std::string visible(std::string_view bytes);
// A name as a line shows it on `stream`: as it stands into a pipe or a file, whose
// readers (scripts) take it back byte for byte; in the visible form on a terminal.
std::string shown_name(const char* name, std::FILE* stream);
// The length of that form: the column a name takes on `stream`.
std::size_t shown_length(const char* name, std::FILE* stream);

// ---- Database (apprentice) ------------------------------------------------------

// Loads `filename` into the table. 0 when every line was accepted, else -1.
int apprentice(const char* filename, tint check);
// Makes `table` the one the walk reads, as a table of its own generation: for tests
// and benchmarks with tables built by hand.
void use_table(magic_entry* table, tint count);
// Writes `s` with its unprintable bytes escaped, then a tab.
void showstr(const char* s);

// ---- Classifiers -----------------------------------------------------------------

// Each returns 1 when it has printed a whole description, 0 when the next stage goes on.
int fsmagic(const char* name, file_status& st);
int apptype(const char* name, unsigned char* buf, tint nbytes);
int softmagic(unsigned char* buf, tint nbytes);
int ascmagic(unsigned char* buf, tint nbytes);

// 0 when `buf` holds no tar header; 1 for a tar header, 2 for a POSIX ("ustar  ") one.
int is_tar(const unsigned char* buf, tint nbytes);
// The maximum code width of compress-format data (its block flag into `block`), or 0.
tint is_compress(const unsigned char* buf, tint nbytes, tint* block);
// Decompresses `buf` through the outside program into a new buffer (new[]) for the
// caller to delete[]; its byte count, at least 1 and at most `nbytes`, a NUL after them.
// Every failure is fatal.
tint uncompress(const unsigned char* buf, unsigned char** newbuf, tint nbytes);

}  // namespace file
