// softmagic - tests the magic table against a data buffer and prints the
// descriptions of the first group that holds, with the values the tests looked at.
//
// Every byte is read through `peek`, which knows where the buffer ends: the `nbytes`
// data bytes and the NUL stored after them can be tested (so "abc\0" matches a file
// that holds exactly "abc"); a test, pointer or printed value that reaches past that
// NUL, or starts before the data, does not hold and reads nothing. The descriptions
// go through our own formatter, never through printf with a format from the database.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <tuple>
#include <vector>

#include "bytes.h"
#include "index.h"
#include "softmagic.h"

namespace file {

namespace {
// The bytes a walk may look at: the data and the NUL after them.
struct data {
    const unsigned char* buf;
    long long size;  // nbytes + 1
};
}  // namespace

static int match(const data& d);
static int match_indexed(const data& d);
static int mcheck(const data& d, const magic_entry* m);
static void mprint(const magic_entry* m, const data& d);
static void printf_eol(const char* format, std::string_view text);

// The byte count bounds every read; the data themselves are not changed. The trace
// shows every test tried, so with -d the whole table is walked; otherwise the index,
// when it belongs to the table, leaves out the groups that cannot hold.
int softmagic(unsigned char* buf, tint nbytes) {
    data d{buf, std::max<tint>(nbytes, 0) + 1LL};
    return (debug ? match(d) : match_indexed(d)) != 0;
}

// A record built by hand may lack its description; it then describes nothing.
static const char* desc_of(const magic_entry* m) { return m->desc ? m->desc : ""; }

// The group whose first entry, at `magindex`, has held: that entry's description and
// those of the continuations under it that hold.
static void print_group(const data& d, tint magindex) {
    const magic_entry* m = &magic[magindex];
    // Set when a description has been printed and no space has followed it yet.
    bool need_separator = false;
    mprint(m, d);
    if (*desc_of(m)) need_separator = true;

    // An entry deeper than `cont_level` sits under one that failed or was skipped.
    tint cont_level = 1;
    while (magindex + 1 < nmagic && magic[magindex + 1].level != 0) {
        m = &magic[++magindex];
        if (m->level > cont_level) continue;
        cont_level = m->level;
        if (!mcheck(d, m)) continue;
        // The rule looks at the description text, not at what it prints.
        if (need_separator && m->no_space == 0 && *desc_of(m)) {
            std::putchar(' ');
            need_separator = false;
        }
        mprint(m, d);
        if (*desc_of(m)) need_separator = true;
        cont_level = static_cast<tint>(m->level + 1);
    }
}

// The first level-0 entry that holds, with the continuations under it that hold.
static int match(const data& d) {
    tint magindex = 0;
    while (magindex < nmagic) {
        if (!mcheck(d, &magic[magindex])) {
            // Its continuations are never tried: on to the next level-0 entry.
            while (magindex + 1 < nmagic && magic[magindex + 1].level != 0) ++magindex;
            ++magindex;
            continue;
        }
        print_group(d, magindex);
        return 1;
    }
    return 0;
}

// The walk of `match` through the index: the first top-level entry that holds is found
// among the candidates for the data's bytes. A table the index was not built for is
// walked whole.
static int match_indexed(const data& d) {
    tint first = first_indexed(d.buf, d.size, [](tint entry, const void* walk) {
        return mcheck(*static_cast<const data*>(walk), &magic[entry]) != 0;
    }, &d);
    if (first < 0) return match(d);
    if (first == nmagic) return 0;
    print_group(d, first);
    return 1;
}

// ---- Reading the data ---------------------------------------------------------------

// The `n` bytes at `offset`, when all of them lie in the data and the NUL after them;
// else null. Zero bytes are "inside" from offset 0 up to just past that NUL.
static const unsigned char* peek(const data& d, long long offset, long long n) {
    if (offset < 0 || n < 0 || offset > d.size - n) return nullptr;
    return d.buf + offset;
}

// Where the entry's value lies. An indirect offset reads its pointer from the data;
// when the pointer's bytes are not all data (or its size code is none of the three)
// the place is -1, which is outside any data. The arithmetic is the platform's int:
// in the 16-bit class only the low 16 bits of pointer and displacement count and
// the sum wraps there.
static tint resolve(const data& d, const magic_entry* m) {
    auto offset = static_cast<tint>(m->offset);
    if (!(m->offset_flags & OFF_INDIRECT)) return offset;
    std::int32_t pointer = 0;
    const unsigned char* p = nullptr;
    switch (m->indirect_type) {
    case BYTE:
        if ((p = peek(d, offset, 1))) pointer = static_cast<std::int8_t>(p[0]);
        break;
    case SHORT:
        if ((p = peek(d, offset, 2))) pointer = static_cast<std::int16_t>(p[1] << 8 | p[0]);
        break;
    case LONG:
        if ((p = peek(d, offset, 4))) pointer = static_cast<std::int32_t>(le32(p));
        break;
    }
    if (!p) return -1;
    return static_cast<tint>(static_cast<tuint>(pointer) + static_cast<tuint>(m->indirect_delta));
}

// The text at `offset`: up to the next NUL, which the data's end has at the latest;
// empty when the offset lies outside the buffer.
static std::string_view text_at(const data& d, tint offset) {
    long long room = d.size - static_cast<long long>(offset);
    const unsigned char* p = peek(d, offset, room);
    if (!p) return {};
    const void* nul = std::memchr(p, 0, static_cast<std::size_t>(room));
    auto length = nul ? static_cast<const unsigned char*>(nul) - p : room;
    return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)};
}

// A STRING value compares its stored bytes, never more than the value area holds.
static int string_length(const magic_entry* m) {
    return std::clamp<int>(m->value_length, 0, sizeof m->value.s);
}

// The entry's value at `offset`, before the mask: a number in the type's byte order
// and sign, or for STRING the difference of the first bytes that differ. False when
// its bytes are not all data. An unknown type ends the program.
static bool fetch(const data& d, const magic_entry* m, tint offset, std::int32_t& v) {
    int size = 0;
    switch (m->type) {
    case BYTE: size = 1; break;
    case SHORT: case BESHORT: case LESHORT: size = 2; break;
    case LONG: case DATE: case BELONG: case BEDATE: case LELONG: case LEDATE: size = 4; break;
    case STRING: size = string_length(m); break;
    default: error("invalid type %d in mcheck().\n", static_cast<int>(m->type));
    }
    const unsigned char* p = peek(d, offset, size);
    if (!p) return false;

    switch (m->type) {
    case BYTE: v = static_cast<std::int8_t>(p[0]); break;
    case SHORT:
    case LESHORT: v = static_cast<std::int16_t>(p[1] << 8 | p[0]); break;
    case BESHORT: v = static_cast<std::int16_t>(p[0] << 8 | p[1]); break;
    case LONG:
    case DATE:
    case LELONG:
    case LEDATE: v = static_cast<std::int32_t>(le32(p)); break;
    case BELONG:
    case BEDATE: v = static_cast<std::int32_t>(be32(p)); break;
    case STRING:
        v = 0;
        for (int k = 0; k < size && v == 0; ++k)
            v = p[k] - static_cast<unsigned char>(m->value.s[k]);
        break;
    }
    return true;
}

// ---- One test -------------------------------------------------------------------------

// Whether the entry's test holds on the data; traces the test under -d. A bad type or
// relation code ends the program, whatever the data hold.
static int mcheck(const data& d, const magic_entry* m) {
    tint offset = resolve(d, m);

    if (debug) {
        // The start of the buffer, not the tested place: up to ten bytes before a NUL,
        // shown in the visible form, as every byte from the data is.
        std::string start = visible(text_at(d, 0).substr(0, 10));
        std::printf("mcheck: %10s ", start.c_str());
        mdump(m);
    }

    std::int32_t v = 0;
    bool inside = fetch(d, m, offset, v);
    if (m->mask) v &= m->mask;
    std::int32_t l = m->type == STRING ? 0 : m->value.l;

    bool holds = false;
    switch (m->relation) {
    case '=': holds = v == l; break;
    case '!': holds = v != l; break;
    case '<': holds = v < l; break;
    case '>': holds = v > l; break;
    case '&': holds = (v & l) == l; break;
    case '^': holds = (v & l) != l; break;
    case 'x': holds = true; break;
    default: error("mcheck: can't happen: invalid relation %d.\n", static_cast<int>(m->relation));
    }
    return inside && holds;
}

// ---- Description output ------------------------------------------------------------

static void format_into(std::string& out, std::string_view desc, const desc_arg& arg);

// Prints `desc` with `arg`, formatted in one buffer whose room is kept from one
// description to the next.
static void put(std::string_view desc, const desc_arg& arg) {
    static std::string out;
    out.clear();
    format_into(out, desc, arg);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Prints the description of an entry whose test held, with the value the test looked at.
static void mprint(const magic_entry* m, const data& d) {
    tint offset = resolve(d, m);
    std::int32_t v = 0;
    switch (m->type) {
    case BYTE: case SHORT: case LONG: case BESHORT: case BELONG: case LESHORT: case LELONG:
        fetch(d, m, offset, v);
        if (m->mask) v &= m->mask;
        put(desc_of(m), {false, v, {}});
        break;
    case STRING: printf_eol(desc_of(m), text_at(d, offset)); break;
    case DATE: case BEDATE: case LEDATE:
        // Dates carry no mask when printed. The four bytes count as unsigned
        // seconds, so a value with its top bit set is a date from 2038 to 2106.
        fetch(d, m, offset, v);
        printf_eol(desc_of(m), date_text(static_cast<std::uint32_t>(v)));
        break;
    default: error("invalid m->type (%d) in mprint().\n", static_cast<int>(m->type));
    }
}

// Prints the format with the text cut before its first newline, and then before the
// last carriage return left. The cut is a shorter view, so the data stay untouched.
static void printf_eol(const char* format, std::string_view text) {
    if (auto nl = text.find('\n'); nl != std::string_view::npos) text = text.substr(0, nl);
    if (auto cr = text.rfind('\r'); cr != std::string_view::npos) text = text.substr(0, cr);
    put(format, {true, 0, text});
}

// ---- The formatter -------------------------------------------------------------------
//
// A description is printf's format with one argument, and prints as printf would for
// the conversions that fit that argument: d, i, o, u, x, X and c with no length
// modifier or with hh, h or l for a number; s with no modifier for a text. Flags
// "-+ #0", widths and precisions as printf has them. In the 16-bit class a conversion
// without modifier shows the low 16 bits of the number, as the platform's int; l
// shows all 32 bits (long is 32 bits on every target).
//
// The argument comes from the data, so what it shows is in the visible form: a byte
// of a text or of %c outside printable ASCII prints as a backslash and three octal
// digits, and a width or precision counts the characters shown.
//
// The first conversion that fits consumes the argument. Everything else is printed
// as written, from its '%' to its conversion character: a second conversion, one that
// does not fit the argument (%s for a number, %d for a text, %f, %p, %lld, %ls, ...),
// %n (so nothing is ever stored), a width or precision given as '*' (nothing is read
// for it), and unknown conversions. A conversion cut off by the end of the
// description is printed as written too. "%%", and any conversion ending in '%',
// prints one '%'.
//
// Widths and precisions above 5120 (the largest data block, so no text is longer)
// count as 5120: "%999999999d" prints a bounded field.

static constexpr int max_field = max_data;

namespace {
struct conversion {
    bool minus = false, plus = false, space = false, alt = false, zero = false;
    bool star = false;       // a width or precision taken from an argument
    int width = 0;
    int precision = -1;      // -1: none
    std::string_view length; // the length modifier, "" for none
    char conv = 0;
};
}  // namespace

static std::size_t read_field(std::string_view d, std::size_t i, int& value) {
    value = 0;
    for (; i < d.size() && is_digit(static_cast<unsigned char>(d[i])); ++i)
        value = std::min(value * 10 + (d[i] - '0'), max_field);
    return i;
}

// Reads the conversion whose '%' is at d[i - 1]; the position after it, or npos when
// the description ends first.
static std::size_t read_conversion(std::string_view d, std::size_t i, conversion& c) {
    for (; i < d.size(); ++i) {
        char f = d[i];
        if (f == '-') c.minus = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '#') c.alt = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    if (i < d.size() && d[i] == '*') {
        c.star = true;
        ++i;
    } else {
        i = read_field(d, i, c.width);
    }
    if (i < d.size() && d[i] == '.') {
        if (++i < d.size() && d[i] == '*') {
            c.star = true;
            ++i;
        } else {
            i = read_field(d, i, c.precision);
        }
    }
    static constexpr std::string_view modifiers[] = {"hh", "ll", "h", "l", "j", "z", "t", "L", "q"};
    for (std::string_view mod : modifiers) {
        if (d.substr(i, mod.size()) == mod) {
            c.length = mod;
            i += mod.size();
            break;
        }
    }
    if (i >= d.size()) return std::string_view::npos;
    c.conv = d[i];
    return i + 1;
}

static bool fits(const conversion& c, const desc_arg& arg) {
    if (c.star) return false;
    if (arg.is_text) return c.conv == 's' && c.length.empty();
    if (c.conv == 'c') return c.length.empty();
    if (std::string_view("diouxX").find(c.conv) == std::string_view::npos) return false;
    return c.length.empty() || c.length == "hh" || c.length == "h" || c.length == "l";
}

static void pad_into(std::string& out, const conversion& c, std::string_view text) {
    std::size_t fill = static_cast<std::size_t>(c.width) > text.size() ? c.width - text.size() : 0;
    if (!c.minus) out.append(fill, ' ');
    out.append(text);
    if (c.minus) out.append(fill, ' ');
}

static void put_number(std::string& out, const conversion& c, std::int32_t number) {
    if (c.conv == 'c') {
        char ch = static_cast<char>(static_cast<unsigned char>(number));
        pad_into(out, c, visible(std::string_view(&ch, 1)));
        return;
    }

    // The bits the conversion shows, as the type printf would convert the argument to.
    int bits = 32;
    if (c.length == "hh") bits = 8;
    else if (c.length == "h") bits = 16;
    else if (c.length.empty()) bits = tint_bits;
    std::uint32_t field = static_cast<std::uint32_t>(number);
    if (bits < 32) field &= (std::uint32_t{1} << bits) - 1;

    bool is_signed = c.conv == 'd' || c.conv == 'i';
    bool negative = is_signed && (field >> (bits - 1) & 1);
    std::uint64_t magnitude = negative ? (std::uint64_t{1} << bits) - field : field;

    unsigned base = c.conv == 'o' ? 8 : c.conv == 'x' || c.conv == 'X' ? 16 : 10;
    const char* digit = c.conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    for (std::uint64_t rest = magnitude; rest; rest /= base) digits.insert(digits.begin(), digit[rest % base]);
    // No precision means one digit at least; precision 0 prints no digit for 0.
    std::size_t min_digits = c.precision < 0 ? 1 : static_cast<std::size_t>(c.precision);
    if (digits.size() < min_digits) digits.insert(0, min_digits - digits.size(), '0');
    if (c.alt && c.conv == 'o' && (digits.empty() || digits[0] != '0')) digits.insert(0, 1, '0');

    std::string prefix;
    if (negative) prefix = "-";
    else if (is_signed && c.plus) prefix = "+";
    else if (is_signed && c.space) prefix = " ";
    if (c.alt && magnitude != 0 && base == 16) prefix += c.conv == 'X' ? "0X" : "0x";

    std::size_t length = prefix.size() + digits.size();
    if (c.zero && !c.minus && c.precision < 0 && static_cast<std::size_t>(c.width) > length)
        digits.insert(0, c.width - length, '0');
    pad_into(out, c, prefix + digits);
}

// A precision counts the characters shown, and never cuts an escape in two.
static void put_text(std::string& out, const conversion& c, std::string_view text) {
    std::string shown;
    for (std::size_t k = 0; k < text.size(); ++k) {
        std::size_t width = is_visible(static_cast<unsigned char>(text[k])) ? 1 : 4;
        if (c.precision >= 0 && shown.size() + width > static_cast<std::size_t>(c.precision)) break;
        append_visible(shown, text.substr(k, 1));
    }
    pad_into(out, c, shown);
}

// Appends what `desc` prints with `arg` to `out`.
static void format_into(std::string& out, std::string_view desc, const desc_arg& arg) {
    bool consumed = false;
    std::size_t i = 0;
    while (i < desc.size()) {
        if (desc[i] != '%') {
            std::size_t next = std::min(desc.find('%', i), desc.size());
            out.append(desc.substr(i, next - i));
            i = next;
            continue;
        }
        conversion c;
        std::size_t end = read_conversion(desc, i + 1, c);
        if (end == std::string_view::npos) {
            out.append(desc.substr(i));
            break;
        }
        if (c.conv == '%') {
            out += '%';
        } else if (!consumed && fits(c, arg)) {
            consumed = true;
            if (arg.is_text)
                put_text(out, c, arg.text);
            else
                put_number(out, c, arg.number);
        } else {
            out.append(desc.substr(i, end - i));
        }
        i = end;
    }
}

std::string format_desc(std::string_view desc, const desc_arg& arg) {
    std::string out;
    format_into(out, desc, arg);
    return out;
}

// ---- Dates ------------------------------------------------------------------------------

// The local time through the platform, written in ctime's fixed English form here,
// so that every target prints the same words.
std::string date_text(std::int64_t seconds) {
    static const char invalid[] = "*invalid date*";
    static const char days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (seconds < std::numeric_limits<std::time_t>::min() ||
        seconds > std::numeric_limits<std::time_t>::max())
        return invalid;
    auto t = static_cast<std::time_t>(seconds);
    const std::tm* tm = std::localtime(&t);
    if (!tm || tm->tm_wday < 0 || tm->tm_wday > 6 || tm->tm_mon < 0 || tm->tm_mon > 11)
        return invalid;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s%3d %.2d:%.2d:%.2d ", days[tm->tm_wday],
                  months[tm->tm_mon], tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec);
    return text + std::to_string(1900LL + tm->tm_year) + "\n";
}

}  // namespace file
