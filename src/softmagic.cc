// softmagic - tests the magic table against a data buffer and prints the
// descriptions of the first group that holds, with the values the tests looked at.
//
// Every byte is read through `peek` (bytes.h), over a view of the `nbytes` data bytes
// and the NUL stored after them, which can be tested too (so "abc\0" matches a file
// that holds exactly "abc"); a test, pointer or printed value that reaches past that
// NUL, or starts before the data, does not hold and reads nothing. The descriptions
// go through our own formatter (format.cc), never through printf with a format from
// the database.
#include <algorithm>
#include <cstring>

#include "bytes.h"
#include "format.h"
#include "index.h"

namespace file {

static int match(const byte_view& d);
static int match_indexed(const byte_view& d);
static int mcheck(const byte_view& d, const magic_entry* m);
static void mprint(const magic_entry* m, const byte_view& d);
static void printf_eol(const char* format, std::string_view text);

// The byte count bounds every read; the data themselves are not changed. The trace
// shows every test tried, so with -d the whole table is walked; otherwise the index,
// when it belongs to the table, leaves out the groups that cannot hold.
int softmagic(unsigned char* buf, tint nbytes) {
    byte_view d{buf, std::max<tint>(nbytes, 0) + 1LL};
    return (debug ? match(d) : match_indexed(d)) != 0;
}

// A record built by hand may lack its description; it then describes nothing.
static const char* desc_of(const magic_entry* m) { return m->desc ? m->desc : ""; }

// The group whose first entry, at `magindex`, has held: that entry's description and
// those of the continuations under it that hold.
static void print_group(const byte_view& d, tint magindex) {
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
        // Without the trace, a test whose probe fails is not tried: it would fail.
        if (!debug && !may_hold_entry(magindex, d.buf, d.size)) continue;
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

// Without the trace, a string compared at a fixed place whose first byte the data do
// not have there cannot hold; the test is passed over as failed without being tried.
static bool first_byte_differs(const byte_view& d, const magic_entry& m) {
    if (debug || m.type != STRING || m.relation != '=' || m.mask != 0 || m.value_length <= 0 ||
        (m.offset_flags & OFF_INDIRECT))
        return false;
    auto offset = static_cast<long long>(static_cast<tint>(m.offset));  // as the walk resolves it
    return offset >= 0 && offset < d.size && d.buf[offset] != static_cast<unsigned char>(m.value.s[0]);
}

// The first level-0 entry that holds, with the continuations under it that hold.
static int match(const byte_view& d) {
    tint magindex = 0;
    while (magindex < nmagic) {
        if (first_byte_differs(d, magic[magindex]) || !mcheck(d, &magic[magindex])) {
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
static int match_indexed(const byte_view& d) {
    tint first = first_indexed(d.buf, d.size, [](tint entry, const void* walk) {
        return mcheck(*static_cast<const byte_view*>(walk), &magic[entry]) != 0;
    }, &d);
    if (first < 0) return match(d);
    if (first == nmagic) return 0;
    print_group(d, first);
    return 1;
}

// ---- Reading the data ---------------------------------------------------------------

// The number of layout `l` at `offset`, with its sign extended when it is signed;
// false when its bytes are not all data.
static bool number_at(const byte_view& d, long long offset, type_layout l, std::int32_t& v) {
    const unsigned char* p = peek(d, offset, l.size);
    if (!p) return false;
    switch (l.size) {
    case 1: v = l.is_signed ? static_cast<std::int8_t>(p[0]) : p[0]; break;
    case 2: {
        std::uint16_t u = l.big_endian ? be16(p) : le16(p);
        v = l.is_signed ? static_cast<std::int16_t>(u) : u;
        break;
    }
    default: v = static_cast<std::int32_t>(l.big_endian ? be32(p) : le32(p)); break;
    }
    return true;
}

// Where the entry's value lies. An indirect offset reads its pointer (a byte, short or
// long, in the platform's order) from the data; when the pointer's bytes are not all
// data, or its size code is none of the three, the place is -1, which is outside any
// data. The arithmetic is the platform's int: in the 16-bit class only the low 16 bits
// of pointer and displacement count and the sum wraps there.
static tint resolve(const byte_view& d, const magic_entry* m) {
    auto offset = static_cast<tint>(m->offset);
    if (!(m->offset_flags & OFF_INDIRECT)) return offset;
    std::int8_t size_code = m->indirect_type;
    std::int32_t pointer = 0;
    if ((size_code != BYTE && size_code != SHORT && size_code != LONG) ||
        !number_at(d, offset, layout_of(size_code), pointer))
        return -1;
    return static_cast<tint>(static_cast<tuint>(pointer) + static_cast<tuint>(m->indirect_delta));
}

// The text at `offset`: up to the next NUL, which the data's end has at the latest;
// empty when the offset lies outside the buffer.
static std::string_view text_at(const byte_view& d, tint offset) {
    long long room = d.size - static_cast<long long>(offset);
    const unsigned char* p = peek(d, offset, room);
    if (!p) return {};
    const void* nul = std::memchr(p, 0, static_cast<std::size_t>(room));
    auto length = nul ? static_cast<const unsigned char*>(nul) - p : room;
    return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)};
}

// The entry's value at `offset`, before the mask: a number in the type's byte order
// and sign, or for a string the difference of the first bytes that differ. False when
// its bytes are not all data. An unknown type ends the program.
static bool fetch(const byte_view& d, const magic_entry* m, tint offset, std::int32_t& v) {
    type_layout layout = layout_of(m->type);
    if (layout.kind == value_kind::none) error("invalid type %d in mcheck().\n", static_cast<int>(m->type));
    if (layout.kind != value_kind::string) return number_at(d, offset, layout, v);
    int size = value_size(*m);
    const unsigned char* p = peek(d, offset, size);
    if (!p) return false;
    v = 0;
    for (int k = 0; k < size && v == 0; ++k) v = p[k] - static_cast<unsigned char>(m->value.s[k]);
    return true;
}

// ---- One test -------------------------------------------------------------------------

// Whether the entry's test holds on the data; traces the test under -d. A bad type or
// relation code ends the program, whatever the data hold.
static int mcheck(const byte_view& d, const magic_entry* m) {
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

// Prints `desc` with `arg`, formatted in one buffer whose room is kept from one
// description to the next.
static void put(std::string_view desc, const desc_arg& arg) {
    static std::string out;
    out.clear();
    format_into(out, desc, arg);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Prints the description of an entry whose test held, with the value the test looked at.
static void mprint(const magic_entry* m, const byte_view& d) {
    tint offset = resolve(d, m);
    type_layout layout = layout_of(m->type);
    std::int32_t v = 0;
    switch (layout.kind) {
    case value_kind::number:
        fetch(d, m, offset, v);
        if (m->mask) v &= m->mask;
        put(desc_of(m), {false, v, {}});
        break;
    case value_kind::string: printf_eol(desc_of(m), text_at(d, offset)); break;
    case value_kind::date: {
        // Dates carry no mask when printed. Unsigned seconds: a value with its top bit
        // set is a date from 2038 to 2106.
        fetch(d, m, offset, v);
        std::int64_t seconds = layout.is_signed ? v : std::int64_t{static_cast<std::uint32_t>(v)};
        printf_eol(desc_of(m), date_text(seconds));
        break;
    }
    case value_kind::none: error("invalid m->type (%d) in mprint().\n", static_cast<int>(m->type));
    }
}

// Prints the format with the text cut before its first newline, and then before the
// last carriage return left. The cut is a shorter view, so the data stay untouched.
static void printf_eol(const char* format, std::string_view text) {
    if (auto nl = text.find('\n'); nl != std::string_view::npos) text = text.substr(0, nl);
    if (auto cr = text.rfind('\r'); cr != std::string_view::npos) text = text.substr(0, cr);
    put(format, {true, 0, text});
}

}  // namespace file
