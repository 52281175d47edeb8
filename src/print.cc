// print - the program's discipline for output and errors: checked writes to standard
// output, fatal messages, magic-file warnings, and the one-line listing of a record
// that -c and -d show.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "file.h"

namespace file {

int checked_write = 0;
void (*at_checked_write)() = nullptr;
void (*before_fatal)() = nullptr;

// Marks the start or the end of a checked write: `how` from here on.
static void check_writes(int how) {
    if (at_checked_write) at_checked_write();
    checked_write = how;
}

void ckfputs(const char* text, std::FILE* stream) {
    check_writes(1);
    int written = std::fputs(text, stream);
    check_writes(0);
    if (written == EOF) error("write failed.\n");
}

// The error indicator is sticky, so this also catches an earlier unchecked write.
void ckfprintf(std::FILE* stream, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    check_writes(2);
    std::vfprintf(stream, format, ap);
    check_writes(0);
    va_end(ap);
    if (std::ferror(stream)) error("write failed.\n");
}

// The message after the program name, on standard error.
static void say(const char* format, va_list ap) {
    if (progname) std::fprintf(stderr, "%s: ", progname);
    std::vfprintf(stderr, format, ap);
}

// Flushing first puts a half-written line (the name prefix) out before the message.
[[noreturn]] static void fail(const char* format, va_list ap) {
    if (before_fatal) before_fatal();
    std::fflush(stdout);
    say(format, ap);
    std::exit(1);
}

void error(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    fail(format, ap);
}

int load_failure(tint check, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    if (!check) fail(format, ap);
    say(format, ap);
    va_end(ap);
    return -1;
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

void append_visible(std::string& out, std::string_view bytes) {
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (is_visible(c)) {
            out += ch;
        } else {
            const char escape[] = {'\\', static_cast<char>('0' + (c >> 6)),
                                   static_cast<char>('0' + (c >> 3 & 7)), static_cast<char>('0' + (c & 7))};
            out.append(escape, sizeof escape);
        }
    }
}

std::string visible(std::string_view bytes) {
    std::string out;
    append_visible(out, bytes);
    return out;
}

// Asked once per stream: whether a stream is a terminal does not change in a run.
static bool shows_visible(std::FILE* stream) {
    static const bool out_terminal = stdout_is_terminal();
    static const bool err_terminal = stderr_is_terminal();
    return stream == stdout ? out_terminal : stream == stderr && err_terminal;
}

std::string shown_name(const char* name, std::FILE* stream) {
    return shows_visible(stream) ? visible(name) : std::string(name);
}

std::size_t shown_length(const char* name, std::FILE* stream) {
    std::size_t length = std::strlen(name);
    if (shows_visible(stream))
        for (const char* p = name; *p; ++p)
            if (!is_visible(static_cast<unsigned char>(*p))) length += 3;
    return length;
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
