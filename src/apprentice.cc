// apprentice - reads the magic file once at start-up into the table of records,
// warning about the lines it refuses, and in check mode (-c) lists every record it
// accepts.
#include "apprentice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace file {

magic_entry* magic = nullptr;
tint nmagic = 0;
tint lineno = 0;

// Records the table has room for. The 16-bit class has one block of 1088 and refuses
// lines once 1087 are stored; the 32-bit class starts with 1000 and grows.
static constexpr tint initial_room = target::sixteen_bit ? 1088 : 1000;
static tint maxmagic = 0;

// One read takes at most one byte less than this, up to and including a newline; a
// longer line comes in pieces, each a line of its own.
static constexpr int line_size = target::sixteen_bit ? 512 : 5120;

static constexpr std::size_t max_desc = 49;

// Only the six ASCII whitespace characters and ASCII digits: no locale, and no byte
// of 128 or above belongs to either class.
static bool is_space(char c) { return is_blank(static_cast<unsigned char>(c)); }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }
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

// Loading cannot go on: the message after the program name, fatal outside check mode.
static int failed(tint check, const char* message, const char* name = "") {
    if (progname) std::fprintf(stderr, "%s: ", progname);
    std::fprintf(stderr, "%s%s\n", message, name);
    if (!check) std::exit(1);
    return -1;
}

// Descriptions are kept in blocks of texts, each text exactly as long as it is with
// its NUL, rather than in one heap block each: loading many lines costs a handful of
// allocations. The blocks live as long as the table.
namespace {
struct desc_block {
    desc_block* next;
    char text[16384];
};
}  // namespace
static desc_block* desc_blocks = nullptr;
static std::size_t desc_used = sizeof desc_block::text;  // the newest block is full

// A lasting copy of the `n` bytes at `text` with a NUL after them; null when memory
// runs out.
static char* keep_desc(const char* text, std::size_t n) {
    if (sizeof desc_block::text - desc_used < n + 1) {
        auto* b = static_cast<desc_block*>(std::malloc(sizeof(desc_block)));
        if (!b) return nullptr;
        b->next = desc_blocks;
        desc_blocks = b;
        desc_used = 0;
    }
    char* d = desc_blocks->text + desc_used;
    std::memcpy(d, text, n);
    d[n] = '\0';
    desc_used += n + 1;
    return d;
}

// The whole file, as the platform reads text, in one heap block with room for a NUL
// after it; its length goes to *length. The stream reads straight into the block, in
// as few reads as the file allows. Null when memory runs out or a read fails (a
// directory, say, or a disk error part-way): a table cut short must not pass for the
// whole database, so the stream's error indicator then tells the caller which.
static char* read_all(std::FILE* f, std::size_t* length) {
    std::setvbuf(f, nullptr, _IONBF, 0);
    std::size_t room = 1 << 18, used = 0;
    char* text = static_cast<char*>(std::malloc(room + 1));
    if (!text) return nullptr;
    for (;;) {
        std::size_t want = room - used;
        std::size_t got = std::fread(text + used, 1, want, f);
        used += got;
        if (got < want) {
            if (!std::ferror(f)) break;  // the end
            std::free(text);
            return nullptr;
        }
        char* grown = static_cast<char*>(std::realloc(text, 2 * room + 1));
        if (!grown) {
            std::free(text);
            return nullptr;
        }
        text = grown;
        room *= 2;
    }
    *length = used;
    return text;
}

int apprentice(const char* filename, tint check) {
    std::FILE* f = std::fopen(filename, "r");
    if (!f) return failed(check, "can't read magic file ", filename);
    int result = apprentice_stream(f, filename, check);
    std::fclose(f);
    return result;
}

int apprentice_stream(std::FILE* f, const char* filename, tint check) {
    maxmagic = initial_room;
    magic = static_cast<magic_entry*>(std::malloc(sizeof(magic_entry) * maxmagic));
    std::size_t length = 0;
    char* text = magic ? read_all(f, &length) : nullptr;
    if (!text) {
        std::free(magic);
        magic = nullptr;
        maxmagic = 0;
        if (std::ferror(f)) return failed(check, "can't read magic file ", filename);
        return failed(check, "Out of memory.");
    }

    if (check) std::fputs("cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n", stdout);

    // Only whether it is zero matters; it is wider than the platform's int so that no
    // number of refused lines can wrap it back to zero and report a clean file.
    long long failures = 0;
    // Lines are read as a line buffer of `line_size` bytes takes them: up to and
    // including a newline, at most line_size - 1 characters, a longer line in pieces.
    // Each is parsed where it lies, its end marked by a NUL for the while.
    lineno = 1;
    for (std::size_t at = 0; at < length; ++lineno) {
        char* line = text + at;
        std::size_t most = std::min(length - at, static_cast<std::size_t>(line_size - 1));
        const auto* newline = static_cast<const char*>(std::memchr(line, '\n', most));
        std::size_t piece = newline ? static_cast<std::size_t>(newline - line) + 1 : most;
        at += piece;
        char next = line[piece];
        line[piece] = '\0';
        std::size_t len = std::strlen(line);  // a NUL byte ends the line early
        if (line[0] != '#' && len >= 2) {
            if (line[len - 1] == '\n') line[len - 1] = '\0';
            if (parse(line, &nmagic, check) != 0) ++failures;
        }
        line[piece] = next;
    }
    std::free(text);
    // Check mode lists the table and ends; a run classifies with it.
    if (!check) index_table();
    return failures ? -1 : 0;
}

// ---- One line ------------------------------------------------------------------------

int parse(const char* l, tint* count, tint check) {
    // Keep a free slot after the one filled now.
    if (*count + 1 >= maxmagic) {
        if constexpr (target::sixteen_bit) {
            return failed(check, "magic file too large.");
        } else {
            // The room is counted only once the block has grown, so after a failure
            // the table stays valid and the next line tries again. It grows by half
            // (20 records at least): growing by a fixed step copies the table once per
            // step, which for a database of a million lines is quadratic wherever
            // realloc copies (most allocators, and the sanitizers').
            long long want = maxmagic + std::max(20LL, maxmagic / 2LL);
            auto room = static_cast<tint>(std::min<long long>(want, std::numeric_limits<tint>::max()));
            void* grown = std::realloc(magic, sizeof(magic_entry) * static_cast<std::size_t>(room));
            if (!grown) return failed(check, "Out of memory.");
            magic = static_cast<magic_entry*>(grown);
            maxmagic = room;
        }
    }

    // Fields the line does not set (the value of an 'x' test, the indirect part of a
    // direct offset) stay zero, so no reader ever meets stale bytes.
    magic_entry* m = &magic[*count];
    std::memset(m, 0, sizeof *m);

    while (*l == '>') {
        ++l;
        ++m->level;
    }
    // Only a continuation line may have an indirect offset.
    if (m->level != 0 && *l == '(') {
        ++l;
        m->offset_flags |= OFF_INDIRECT;
    }

    const char* t;
    std::int32_t offset = strtol32(l, &t);
    if (t == l) magwarn("offset %s invalid", l);
    l = t;
    // The 16-bit platform holds offsets in its int.
    if constexpr (target::sixteen_bit) offset = static_cast<std::int16_t>(offset);
    m->offset = offset;

    if (m->offset_flags & OFF_INDIRECT) {
        m->indirect_type = LONG;
        m->indirect_delta = 0;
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
        if (is_digit(*l)) {
            // Starts at a digit, so it is not negative and can be negated.
            m->indirect_delta = strtol32(l, &l);
            if (sign == '-') m->indirect_delta = -m->indirect_delta;
        }
        if (*l != ')') magwarn("missing ')' in indirect offset");
        if (*l) ++l;
    }

    while (is_digit(*l)) ++l;
    l = skip_space(l);

    // Keywords match as prefixes, in this order: "bytes" is "byte" and leaves the 's'.
    static constexpr struct {
        std::string_view word;
        std::int8_t code;
    } types[] = {
        {"byte", BYTE},     {"short", SHORT},     {"long", LONG},      {"string", STRING},
        {"date", DATE},     {"beshort", BESHORT}, {"belong", BELONG},  {"bedate", BEDATE},
        {"leshort", LESHORT}, {"lelong", LELONG}, {"ledate", LEDATE},
    };
    for (const auto& k : types) {
        if (starts_with(l, k.word)) {
            m->type = k.code;
            l += k.word.size();
            break;
        }
    }
    if (m->type == 0) {
        magwarn("type %s invalid", l);
        return -1;
    }

    // A mask stands right after the keyword; after whitespace an '&' is a relation.
    if (*l == '&') {
        ++l;
        m->mask = strtol32(l, &l);
    }
    l = skip_space(l);

    bool has_value = true;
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
            ++l;
            has_value = false;
            break;
        }
        [[fallthrough]];
    default: m->relation = '='; break;
    }

    if (has_value) {
        l = skip_space(l);
        getvalue(m, &l);
    }
    l = skip_space(l);

    if (*l == '\b') {
        ++l;
        m->no_space = 1;
    } else if (l[0] == '\\' && l[1] == 'b') {
        l += 2;
        m->no_space = 1;
    }

    std::size_t n = std::min(std::strlen(l), max_desc);
    const char* desc = keep_desc(l, n);
    if (!desc) return failed(check, "Out of memory.");
    m->desc = desc;

    if (check) mdump(m);
    ++*count;
    return 0;
}

int getvalue(magic_entry* m, const char** p) {
    switch (m->type) {
    case STRING: {
        tint slen = 0;
        *p = getstr(*p, m->value.s, sizeof m->value.s, &slen);
        m->value_length = static_cast<std::int8_t>(slen);
        break;
    }
    case BYTE: m->value.l = static_cast<std::int8_t>(strtol32(*p, p)); break;
    case SHORT:
    case BESHORT:
    case LESHORT: m->value.l = static_cast<std::int16_t>(strtol32(*p, p)); break;
    default: {
        // The 32-bit types take their sign first and read the digits unsigned, so that
        // 0xffffffff is -1 rather than saturated. The sign stays consumed even when no
        // number follows it.
        bool negative = **p == '-';
        if (**p == '-' || **p == '+') ++*p;
        std::uint32_t v = strtoul32(*p, p);
        m->value.l = static_cast<std::int32_t>(negative ? 0u - v : v);
        break;
    }
    }
    return 0;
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
        c = *s++;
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
        *p++ = static_cast<char>(val & 0xff);
    }
    *p = '\0';
    *slen = static_cast<tint>(p - start);
    return s;
}

int hextoint(int c) {
    if (c >= '0' && c <= '9') return c - '0';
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
    } else if (!is_digit(*p)) {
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
    drop_index();
    while (desc_blocks) {
        desc_block* next = desc_blocks->next;
        std::free(desc_blocks);
        desc_blocks = next;
    }
    desc_used = sizeof desc_block::text;
    std::free(magic);
    magic = nullptr;
    nmagic = 0;
    maxmagic = 0;
}

}  // namespace file
