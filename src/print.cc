// print - the program's discipline for output and errors: checked writes to standard
// output, fatal messages, magic-file warnings, and the one-line listing of a record
// that -c and -d show.
#include <cstdarg>
#include <cstdlib>

#include "file.h"

namespace file {

void ckfputs(const char* text, std::FILE* stream) {
    if (std::fputs(text, stream) == EOF) error("write failed.\n");
}

// The error indicator is sticky, so this also catches an earlier unchecked write.
void ckfprintf(std::FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stream, format, ap);
    va_end(ap);
    if (std::ferror(stream)) error("write failed.\n");
}

// Flushing first puts a half-written line (the name prefix) out before the message.
void error(const char* format, ...) {
    std::fflush(stdout);
    if (progname) std::fprintf(stderr, "%s: ", progname);
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stderr, format, ap);
    va_end(ap);
    std::exit(1);
}

void magwarn(const char* format, ...) {
    std::fflush(stdout);
    if (progname) std::fprintf(stderr, "%s: %s, %d: ", progname, magicfile, static_cast<int>(lineno));
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stderr, format, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

void mdump(const magic_entry* m) {
    static const char* const offs[] = {"absolute", "indirect"};
    // Only the codes up to `last` are known in that place.
    auto label = [](int code, int last) {
        if (code < 0 || code > last) return "*bad*";
        return type_names[code].empty() ? "invalid" : type_names[code].data();
    };
    bool indirect = (m->offset_flags & OFF_INDIRECT) != 0;

    std::fprintf(stderr, "[%s,%d,%s,%c,", offs[indirect], static_cast<int>(m->offset),
                 label(m->type, last_type), m->relation);
    if (indirect)
        std::fprintf(stderr, "(%s,%d)", label(m->indirect_type, STRING),
                     static_cast<int>(m->indirect_delta));
    if (m->type == STRING)
        showstr(m->value.s);
    else
        std::fprintf(stderr, "%d", static_cast<int>(m->value.l));
    std::fprintf(stderr, ",%s]\n", m->desc);
}

}  // namespace file
