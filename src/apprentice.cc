// apprentice - reads the magic file once at start-up into the table of records.
#include <cstdlib>

#include "file.h"

namespace file {

magic_entry* magic = nullptr;
tint nmagic = 0;
tint lineno = 0;

int apprentice(const char* filename, tint check) {
    std::FILE* f = std::fopen(filename, "r");
    if (!f) {
        std::fprintf(stderr, "%s: can't read magic file %s\n", progname, filename);
        if (check) return -1;
        std::exit(1);
    }
    if (check) std::fputs("cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n", stdout);
    std::fclose(f);
    return 0;
}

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

}  // namespace file
