// ascmagic - the built-in text rules, tried when the magic table says nothing: troff
// input, FORTRAN, texts told by a keyword (program sources, makefiles, assembler,
// mail, news, English), tar archives, compressed data, and plain ASCII text.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "bytes.h"
#include "file.h"
#include "names.h"

namespace file {

// Character classes of the C locale; a byte above 0x7F belongs to none.
static bool is_alnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c);
}

// A dot, optional blanks, then a request or macro name ("TH", "\"", "\f").
static bool is_troff(const byte_view& d) {
    if (byte_at(d, 0) != '.') return false;
    int i = 1;
    while (is_blank(byte_at(d, i))) ++i;
    unsigned char c = byte_at(d, i), next = byte_at(d, i + 1);
    return (is_alnum(c) || c == '\\') && (is_alnum(next) || next == '"');
}

// For each byte: whether it separates tokens (vertical tab is blank, but does not),
// and the keywords that begin with it (their entries in `names`, as bits); and the
// keywords' lengths.
namespace {
struct keyword_index {
    bool separator[256] = {};
    std::uint32_t first[256] = {};
    std::size_t length[std::size(names) - 1] = {};
};
}  // namespace

static constexpr keyword_index make_keyword_index() {
    keyword_index x;
    for (unsigned char c : {' ', '\t', '\n', '\r', '\f'}) x.separator[c] = true;
    for (std::size_t k = 0; names[k].name; ++k) {
        x.length[k] = std::char_traits<char>::length(names[k].name);
        x.first[static_cast<unsigned char>(names[k].name[0])] |= std::uint32_t{1} << k;
    }
    return x;
}
static constexpr keyword_index keywords = make_keyword_index();
static_assert(std::size(names) - 1 <= 32, "one bit per keyword");

// The class of the first token that is a keyword, or -1. The text ends at its first
// NUL; tokens are the runs between separators. A keyword can only be the token that
// starts where it starts, so only token starts whose first byte begins a keyword are
// looked at, and the keyword matches when the token ends right after it.
static int keyword_class(const byte_view& d) {
    const void* nul = std::memchr(d.buf, '\0', static_cast<std::size_t>(d.size));
    const unsigned char* end = nul ? static_cast<const unsigned char*>(nul) : d.buf + d.size;
    bool after_separator = true;
    for (const unsigned char* p = d.buf; p < end; ++p) {
        if (after_separator && keywords.first[*p]) {
            auto room = static_cast<std::size_t>(end - p);
            for (std::uint32_t set = keywords.first[*p]; set; set &= set - 1) {
                int k = std::countr_zero(set);
                std::size_t len = keywords.length[k];
                if (len <= room && std::memcmp(p, names[k].name, len) == 0 &&
                    (len == room || keywords.separator[p[len]]))
                    return names[k].type;
            }
        }
        after_separator = keywords.separator[*p];
    }
    return -1;
}

// Eight bytes at a time: no byte above 0x7F is a set top bit in any of them.
static bool all_ascii(const byte_view& d) {
    auto n = static_cast<std::size_t>(d.size);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, d.buf + i, 8);
        if (word & 0x8080808080808080u) return false;
    }
    for (; i < n; ++i)
        if (d.buf[i] > 0x7f) return false;
    return true;
}

// Compress-format data of `bits` bits: with -z, what is inside is described first,
// then the compression around it.
static void print_compressed(const unsigned char* buf, tint nbytes, tint bits, tint block) {
    const char* prefix = block ? "block " : "";
    if (zflag) {
        unsigned char* newbuf = nullptr;
        tint n = uncompress(buf, &newbuf, nbytes);
        tryit(newbuf, n);
        delete[] newbuf;
        std::printf(" (%scompressed data - %d bits)", prefix, static_cast<int>(bits));
    } else {
        std::printf("%scompressed data - %d bits", prefix, static_cast<int>(bits));
    }
}

// The scans over the whole view (keywords, escapes, ASCII) take its bounds from it.
int ascmagic(unsigned char* buf, tint nbytes) {
    const byte_view d{buf, nbytes};
    if (is_troff(d)) {
        ckfputs("troff or preprocessor input text", stdout);
        return 1;
    }
    unsigned char first = byte_at(d, 0);
    if ((first == 'c' || first == 'C') && is_blank(byte_at(d, 1))) {
        ckfputs("fortran program text", stdout);
        return 1;
    }

    // An ESC anywhere counts, also past a NUL that ends the keyword search.
    bool escapes = std::memchr(d.buf, 0x1b, static_cast<std::size_t>(d.size)) != nullptr;
    const char* const escape_note = " (with escape sequences)";

    if (int type = keyword_class(d); type >= 0) {
        ckfputs(types[type], stdout);
        if (escapes) ckfputs(escape_note, stdout);
        return 1;
    }

    switch (is_tar(buf, nbytes)) {
    case 1: ckfputs("tar archive", stdout); return 1;
    case 2: ckfputs("POSIX tar archive", stdout); return 1;
    }

    tint block = 0;
    if (tint bits = is_compress(buf, nbytes, &block)) {
        print_compressed(buf, nbytes, bits, block);
        return 1;
    }

    if (!all_ascii(d)) return 0;
    ckfputs("ascii text", stdout);
    if (escapes) ckfputs(escape_note, stdout);
    return 1;
}

}  // namespace file
