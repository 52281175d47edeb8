// apprentice - reads the magic file once at start-up into the table of records,
// warning about the lines it refuses, and in check mode (-c) lists every record it
// accepts.
#include "apprentice.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"

namespace file {

magic_entry* magic = nullptr;
tint nmagic = 0;
std::uint64_t table_generation = 1;  // the empty table's; 0 belongs to no table
const char* magicfile = nullptr;
tint lineno = 0;

// The records, and the text of the magic file that their descriptions point into;
// the copies of over-long lines' pieces hold the descriptions of those. All live until
// the program ends; `magic` points into `table`.
static std::vector<magic_entry> table;
static std::unique_ptr<char[]> text;
static std::deque<std::string> long_pieces;

// Where the table has a limit (the 16-bit platform), it is one block of this many
// records, and lines are refused once all but one are stored; elsewhere it grows
// without limit.
static constexpr std::size_t table_block = target::table_limit + 1;

// One read of a line takes at most this many characters, up to and including a
// newline; a longer line comes in pieces, each a line of its own.
static constexpr std::size_t line_max = target::magic_line_max;

static constexpr std::size_t max_desc = 49;

static bool is_space(char c) { return is_blank(static_cast<unsigned char>(c)); }
static bool is_number_start(char c) { return is_digit(static_cast<unsigned char>(c)); }
static bool is_octal(char c) { return c >= '0' && c <= '7'; }

static const char* skip_space(const char* l) {
    while (is_space(*l)) ++l;
    return l;
}

// Whether the text at `l` begins with `word`; the NUL that ends `l` stops the test.
static bool starts_with(const char* l, std::string_view word) {
    for (char c : word)
        if (*l++ != c) return false;
    return true;
}

const magic_image* builtin_image = nullptr;

static bool holds_image(std::FILE* f, const magic_image* image);

int apprentice(const char* filename, tint check) {
    std::FILE* f = std::fopen(filename, "r");
    if (!f) return load_failure(check, "can't read magic file %s\n", filename);
    std::setvbuf(f, nullptr, _IONBF, 0);  // the reads go straight into the loader's room
    int result = 0;
    if (!check && holds_image(f, builtin_image)) {
        apprentice_reset();
        use_table(builtin_image->table, builtin_image->count);
    } else {
        result = apprentice_stream(f, filename, check);
    }
    std::fclose(f);
    return result;
}

void use_table(magic_entry* table, tint count) {
    magic = table;
    nmagic = count;
    ++table_generation;
}

// Whether the open magic file holds the text of `image`, read block by block and
// compared as it comes, so that it costs no more memory than a block. When it does
// not, the stream is back at its start.
static bool holds_image(std::FILE* f, const magic_image* image) {
    file_status st;
    if (!image || !status_of_stream(f, st) || st.size != static_cast<std::int64_t>(image->text.size()))
        return false;
    static char block[1 << 15];
    std::string_view rest = image->text;
    bool same = true;
    while (same) {
        std::size_t got = std::fread(block, 1, sizeof block, f);
        if (got == 0) break;
        same = got <= rest.size() && rest.substr(0, got) == std::string_view(block, got);
        rest.remove_prefix(std::min(got, rest.size()));
    }
    if (same && rest.empty() && !std::ferror(f)) return true;
    std::rewind(f);
    return false;
}

// The whole file, as the platform reads text, with a NUL after it; its length goes to
// `length`. The room comes from the file's size where it has one, so a database
// arrives in one read; the stream reads straight into it, and the room is not cleared
// first (for the default database that alone was a tenth of loading). Null when a read
// fails (a directory, say, or a disk error part-way): a table cut short must not pass
// for the whole database. Memory that runs out throws.
static std::unique_ptr<char[]> read_all(std::FILE* f, std::size_t& length) {
    file_status st;
    std::size_t room = status_of_stream(f, st) && st.size > 0 ? static_cast<std::size_t>(st.size) : 1 << 16;
    std::unique_ptr<char[]> all;
    std::size_t used = 0;
    for (;;) {
        // A byte more than the size shows: the end then comes with the same read.
        std::unique_ptr<char[]> grown(new char[used + room + 1]);
        if (used) std::memcpy(grown.get(), all.get(), used);
        all = std::move(grown);
        std::size_t got = std::fread(all.get() + used, 1, room + 1, f);
        used += got;
        if (got < room + 1) break;
        room = used;  // a stream without a size, or a file that grew: twice the room
    }
    if (std::ferror(f)) return nullptr;
    all[used] = '\0';
    length = used;
    return all;
}

// Room for the records of a text of `length` bytes: lines of a database, comments
// included, are rarely shorter than this on average, so the table is allocated once;
// one of shorter lines grows.
static constexpr std::size_t bytes_per_record = 32;

// Reads the whole magic file into `text`, and makes room for its records: 0, or -1
// after the message when it cannot be read (fatal outside check mode).
static int read_database(std::FILE* f, const char* filename, tint check, std::size_t& length) {
    try {
        text = read_all(f, length);
        if (!text) return load_failure(check, "can't read magic file %s\n", filename);
        if constexpr (target::table_limit > 0)
            table.reserve(table_block);
        else
            table.reserve(length / bytes_per_record + 1);
    } catch (const std::bad_alloc&) {
        return load_failure(check, "Out of memory.\n");
    }
    return 0;
}

// The next line of the text from `at`, as a line buffer of line_max + 1 bytes takes it:
// up to and including a newline, at most line_max characters, a longer line in pieces.
// A line is parsed where it lies, its newline made its end; a piece that another piece
// follows is parsed from a copy, since its end is the next one's start. Null for a
// line that is skipped: a comment, one of fewer than two characters before a NUL byte
// (which ends a line early), or a piece that could not be copied (after the message).
static char* next_line(std::size_t& at, std::size_t length, tint check, long long& failures) {
    char* line = text.get() + at;
    std::size_t piece = std::min(length - at, line_max);
    if (char* newline = static_cast<char*>(std::memchr(line, '\n', piece)))
        piece = static_cast<std::size_t>(newline - line) + 1;
    at += piece;
    const void* nul = std::memchr(line, '\0', piece);
    std::size_t len = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - line) : piece;
    if (line[0] == '#' || len < 2) return nullptr;
    if (line[len - 1] == '\n') {
        line[len - 1] = '\0';
    } else if (len == piece && at < length) {
        try {
            line = long_pieces.emplace_back(line, piece).data();
        } catch (const std::bad_alloc&) {
            load_failure(check, "Out of memory.\n");
            ++failures;
            return nullptr;
        }
    }
    return line;
}

int apprentice_stream(std::FILE* f, const char* filename, tint check) {
    // A table of an earlier load points into the text that this one replaces.
    apprentice_reset();
    magicfile = filename;
    std::size_t length = 0;
    if (read_database(f, filename, check, length) != 0) return -1;
    if (check) std::fputs("cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n", stdout);

    // Only whether it is zero matters; it is wider than the platform's int so that no
    // number of refused lines can wrap it back to zero and report a clean file.
    long long failures = 0;
    lineno = 1;
    for (std::size_t at = 0; at < length; ++lineno)
        if (char* line = next_line(at, length, check, failures))
            if (parse(line, &nmagic, check) != 0) ++failures;
    return failures ? -1 : 0;
}

// ---- One line: level, offset, type, relation, value, description ----------------------

static const char* parse_level(const char* l, magic_entry* m);
static const char* parse_offset(const char* l, magic_entry* m);
static const char* parse_type(const char* l, magic_entry* m);
static const char* parse_relation(const char* l, magic_entry* m, bool& has_value);
static void parse_description(const char* l, magic_entry* m);
static int keep(const magic_entry& m, tint check);

int parse(char* line, tint* count, tint check) {
    const char* l = line;
    // Keep a free slot after the one filled now.
    if constexpr (target::table_limit > 0)
        if (static_cast<std::size_t>(*count) + 1 >= table_block)
            return load_failure(check, "magic file too large.\n");

    // Fields the line does not set (the value of an 'x' test, the indirect part of a
    // direct offset) stay zero, so no reader ever meets stale bytes.
    magic_entry m{};
    l = parse_level(l, &m);
    l = parse_offset(l, &m);
    l = parse_type(l, &m);
    if (!l) return -1;
    bool has_value = true;
    l = parse_relation(l, &m, has_value);
    if (has_value) getvalue(&m, &l);
    parse_description(skip_space(l), &m);
    // The description stays in the line, which the caller lends for good: cut there.
    char* desc = line + (m.desc - line);
    if (std::strlen(desc) > max_desc) desc[max_desc] = '\0';
    if (keep(m, check) != 0) return -1;
    ++*count;
    return 0;
}

static const char* parse_level(const char* l, magic_entry* m) {
    while (*l == '>') {
        ++l;
        ++m->level;
    }
    return l;
}

// The indirect part of an offset in parentheses, after the pointer's place: its size
// (.b, .s, .l; long when none is given), a displacement (+n, -n), and the ')'.
static const char* parse_indirect(const char* l, magic_entry* m) {
    m->indirect_type = LONG;
    if (*l == '.') {
        ++l;
        switch (*l) {
        case 'b': m->indirect_type = BYTE; break;
        case 's': m->indirect_type = SHORT; break;
        case 'l': m->indirect_type = LONG; break;
        // At the line's end there is no letter to name; the missing ')' is reported.
        case '\0': break;
        default: magwarn("indirect offset type %c invalid", *l); break;
        }
        if (*l) ++l;
    }
    char sign = 0;
    if (*l == '+' || *l == '-') sign = *l++;
    if (is_number_start(*l)) {
        // Starts at a digit, so it is not negative and can be negated.
        m->indirect_delta = strtol32(l, &l);
        if (sign == '-') m->indirect_delta = -m->indirect_delta;
    }
    if (*l != ')') magwarn("missing ')' in indirect offset");
    if (*l) ++l;
    return l;
}

// The offset, and for a continuation line in parentheses its indirect part.
static const char* parse_offset(const char* l, magic_entry* m) {
    if (m->level != 0 && *l == '(') {
        ++l;
        m->offset_flags |= OFF_INDIRECT;
    }
    const char* t;
    std::int32_t offset = strtol32(l, &t);
    if (t == l) magwarn("offset %s invalid", l);
    l = t;
    // The platform holds offsets in its int.
    m->offset = static_cast<tint>(offset);
    if (m->offset_flags & OFF_INDIRECT) l = parse_indirect(l, m);
    while (is_number_start(*l)) ++l;
    return skip_space(l);
}

// The type keyword, matched as a prefix in code order ("bytes" is "byte" and leaves the
// 's'), and a mask right after it; null when no keyword matches.
static const char* parse_type(const char* l, magic_entry* m) {
    for (int code = 1; code <= last_type; ++code) {
        std::string_view word = type_names[code];
        if (!word.empty() && starts_with(l, word)) {
            m->type = static_cast<std::int8_t>(code);
            l += word.size();
            break;
        }
    }
    if (m->type == 0) {
        magwarn("type %s invalid", l);
        return nullptr;
    }
    // After whitespace an '&' is a relation.
    if (*l == '&') {
        ++l;
        m->mask = strtol32(l, &l);
    }
    return skip_space(l);
}

// The relation character, '=' when none is written; an 'x' with a blank after it
// takes no value.
static const char* parse_relation(const char* l, magic_entry* m, bool& has_value) {
    switch (*l) {
    case '<':
    case '=':
    case '>':
    case '&':
    case '^': m->relation = static_cast<std::uint8_t>(*l++); break;
    case '!':
        // A string test has no '!': the character begins its value.
        if (m->type == STRING) {
            m->relation = '=';
        } else {
            m->relation = '!';
            ++l;
        }
        break;
    case 'x':
        if (is_space(l[1])) {
            m->relation = 'x';
            has_value = false;
            return skip_space(l + 1);
        }
        [[fallthrough]];
    default: m->relation = '='; break;
    }
    return skip_space(l);
}

// The rest of the line, after the no-space mark (\b, or a backspace byte).
static void parse_description(const char* l, magic_entry* m) {
    if (*l == '\b') {
        ++l;
        m->no_space = 1;
    } else if (l[0] == '\\' && l[1] == 'b') {
        l += 2;
        m->no_space = 1;
    }
    m->desc = l;
}

// Stores the record; lists it in check mode.
static int keep(const magic_entry& m, tint check) {
    try {
        table.push_back(m);
    } catch (const std::bad_alloc&) {
        return load_failure(check, "Out of memory.\n");
    }
    magic = table.data();
    if (check) mdump(&table.back());
    return 0;
}

int getvalue(magic_entry* m, const char** p) {
    type_layout layout = layout_of(m->type);
    if (layout.kind == value_kind::string) {
        tint slen = 0;
        *p = getstr(*p, m->value.s, sizeof m->value.s, &slen);
        m->value_length = static_cast<std::int8_t>(slen);
    } else if (layout.size == 1) {
        m->value.l = static_cast<std::int8_t>(strtol32(*p, p));
    } else if (layout.size == 2) {
        m->value.l = static_cast<std::int16_t>(strtol32(*p, p));
    } else {
        // The 32-bit types take their sign first and read the digits unsigned, so that
        // 0xffffffff is -1 rather than saturated. The sign stays consumed even when no
        // number follows it.
        bool negative = **p == '-';
        if (**p == '-' || **p == '+') ++*p;
        std::uint32_t v = strtoul32(*p, p);
        m->value.l = static_cast<std::int32_t>(negative ? 0u - v : v);
    }
    return 0;
}

// The byte that the escape after a backslash stands for (its first character at *s,
// the line's end not there), moving *s past the escape: \n \r \b \t \f \v, up to
// three octal digits, 'x' and up to three hexadecimal digits ('x' itself without one),
// and any other character for itself.
static char read_escape(const char*& s) {
    char c = *s++;
    int val;
    switch (c) {
    case 'n': val = '\n'; break;
    case 'r': val = '\r'; break;
    case 'b': val = '\b'; break;
    case 't': val = '\t'; break;
    case 'f': val = '\f'; break;
    case 'v': val = '\v'; break;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
        val = c - '0';
        for (int i = 0; i < 2 && is_octal(*s); ++i) val = val * 8 + (*s++ - '0');
        break;
    case 'x':
        if (hextoint(*s) < 0) {
            val = 'x';
            break;
        }
        val = 0;
        for (int i = 0, d; i < 3 && (d = hextoint(*s)) >= 0; ++i, ++s)
            val = val * 16 + d;
        break;
    default: val = static_cast<unsigned char>(c); break;
    }
    return static_cast<char>(val & 0xff);
}

const char* getstr(const char* s, char* p, int plen, tint* slen) {
    const char* const origs = s;
    char* const start = p;
    char* const pmax = p + plen - 1;  // room for the NUL
    while (*s) {
        char c = *s++;
        if (is_space(c)) break;
        if (p >= pmax) {
            std::fprintf(stderr, "String too long: %s\n", origs);
            break;
        }
        if (c != '\\') {
            *p++ = c;
            continue;
        }
        if (!*s) break;  // a backslash at the line's end stores nothing
        *p++ = read_escape(s);
    }
    *p = '\0';
    *slen = static_cast<tint>(p - start);
    return s;
}

int hextoint(int c) {
    if (is_digit(static_cast<unsigned char>(c))) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ---- Numbers ---------------------------------------------------------------------------

// The host's long is 64 bits wide, so the library's strtol would neither saturate nor
// wrap where the 32-bit platforms do. The magnitude is kept in 64 bits and capped just
// above the 32-bit range, which is enough for both readings to see an overflow.
struct number {
    bool negative;
    std::uint64_t magnitude;  // at most 2^32
};

static constexpr std::uint64_t magnitude_cap = std::uint64_t{1} << 32;

// Whitespace, a sign, then "0x" and hexadecimal digits, '0' and octal digits, or
// decimal digits. "0x" without a hexadecimal digit is no number at all.
static const char* scan_number(const char* s, number& n) {
    const char* p = skip_space(s);
    n.negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        if (hextoint(p[2]) < 0) return nullptr;
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    } else if (!is_number_start(*p)) {
        return nullptr;
    }
    n.magnitude = 0;
    for (int d; (d = hextoint(*p)) >= 0 && d < base; ++p) {
        n.magnitude = n.magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (n.magnitude > magnitude_cap) n.magnitude = magnitude_cap;
    }
    return p;
}

std::int32_t strtol32(const char* s, const char** end) {
    number n;
    const char* p = scan_number(s, n);
    *end = p ? p : s;
    if (!p) return 0;
    if (!n.negative)
        return n.magnitude > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n.magnitude);
    if (n.magnitude > std::uint64_t{INT32_MAX} + 1) return INT32_MIN;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(n.magnitude));
}

// As strtoul: an overflow gives the largest value whatever the sign, and a '-' negates
// modulo 2^32.
std::uint32_t strtoul32(const char* s, const char** end) {
    number n;
    const char* p = scan_number(s, n);
    *end = p ? p : s;
    if (!p) return 0;
    if (n.magnitude > UINT32_MAX) return UINT32_MAX;
    auto v = static_cast<std::uint32_t>(n.magnitude);
    return n.negative ? 0u - v : v;
}

// ---- Listing ---------------------------------------------------------------------------

void showstr(const char* s) {
    for (; *s; ++s) {
        auto c = static_cast<unsigned char>(*s);
        if (c >= 32 && c <= 126) {
            std::putchar(c);
            continue;
        }
        std::putchar('\\');
        switch (c) {
        case '\b': std::putchar('b'); break;
        case '\t': std::putchar('t'); break;
        case '\n': std::putchar('n'); break;
        case '\v': std::putchar('v'); break;
        case '\f': std::putchar('f'); break;
        case '\r': std::putchar('r'); break;
        default: std::printf("%.3o", c); break;
        }
    }
    std::putchar('\t');
}

void apprentice_reset() {
    table.clear();
    table.shrink_to_fit();
    text.reset();
    long_pieces.clear();
    use_table(nullptr, 0);
}

}  // namespace file
