// ascmagic - the built-in text rules, tried when the magic table says nothing: troff
// input, FORTRAN, texts told by a keyword (program sources, makefiles, assembler,
// mail, news, English), tar archives, compressed data, and plain ASCII text.
#include <cstdio>
#include <cstring>

#include "file.h"
#include "names.h"

namespace file {

// Character classes of the C locale; a byte above 0x7F belongs to none.
static bool is_blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
static bool is_alnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
// Vertical tab is blank, but does not separate tokens.
static bool is_separator(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The byte at `i`, or the NUL that ends the data for any position past them.
static unsigned char at(const unsigned char* buf, tint nbytes, int i) {
    return i < nbytes ? buf[i] : 0;
}

// A dot, optional blanks, then a request or macro name ("TH", "\"", "\f").
static bool is_troff(const unsigned char* buf, tint nbytes) {
    if (at(buf, nbytes, 0) != '.') return false;
    int i = 1;
    while (is_blank(at(buf, nbytes, i))) ++i;
    unsigned char c = at(buf, nbytes, i), d = at(buf, nbytes, i + 1);
    return (is_alnum(c) || c == '\\') && (is_alnum(d) || d == '"');
}

// The class of the first token that is a keyword, or -1. The text ends at its first
// NUL; tokens are the runs between separators.
static int keyword_class(const unsigned char* buf, tint nbytes) {
    const void* nul = std::memchr(buf, '\0', static_cast<std::size_t>(nbytes));
    const unsigned char* end = nul ? static_cast<const unsigned char*>(nul) : buf + nbytes;
    for (const unsigned char* p = buf; p < end;) {
        if (is_separator(*p)) {
            ++p;
            continue;
        }
        const unsigned char* token = p;
        while (p < end && !is_separator(*p)) ++p;
        std::size_t len = static_cast<std::size_t>(p - token);
        for (const keyword* k = names; k->name; ++k)
            if (static_cast<unsigned char>(k->name[0]) == token[0] && std::strlen(k->name) == len &&
                std::memcmp(k->name, token, len) == 0)
                return k->type;
    }
    return -1;
}

static bool all_ascii(const unsigned char* buf, tint nbytes) {
    for (int i = 0; i < nbytes; ++i)
        if (buf[i] > 0x7f) return false;
    return true;
}

int ascmagic(unsigned char* buf, tint nbytes) {
    if (is_troff(buf, nbytes)) {
        ckfputs("troff or preprocessor input text", stdout);
        return 1;
    }
    unsigned char first = at(buf, nbytes, 0);
    if ((first == 'c' || first == 'C') && is_blank(at(buf, nbytes, 1))) {
        ckfputs("fortran program text", stdout);
        return 1;
    }

    // An ESC anywhere counts, also past a NUL that ends the keyword search.
    bool escapes = std::memchr(buf, 0x1b, static_cast<std::size_t>(nbytes)) != nullptr;
    const char* const escape_note = " (with escape sequences)";

    if (int type = keyword_class(buf, nbytes); type >= 0) {
        ckfputs(types[type], stdout);
        if (escapes) ckfputs(escape_note, stdout);
        return 1;
    }

    switch (is_tar(buf, nbytes)) {
    case 1: ckfputs("tar archive", stdout); return 1;
    case 2: ckfputs("POSIX tar archive", stdout); return 1;
    }

    tint block = 0;
    if (tint bits = is_compress(buf, &block)) {
        const char* prefix = block ? "block " : "";
        if (zflag) {
            // What is inside is described first, then the compression around it.
            unsigned char* newbuf = nullptr;
            tint n = uncompress(buf, &newbuf, nbytes);
            tryit(newbuf, n);
            delete[] newbuf;
            std::printf(" (%scompressed data - %d bits)", prefix, static_cast<int>(bits));
        } else {
            std::printf("%scompressed data - %d bits", prefix, static_cast<int>(bits));
        }
        return 1;
    }

    if (!all_ascii(buf, nbytes)) return 0;
    ckfputs("ascii text", stdout);
    if (escapes) ckfputs(escape_note, stdout);
    return 1;
}

}  // namespace file
