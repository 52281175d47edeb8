// fsmagic - the file-system kind of a named file, found before the file is opened:
// missing, directory, device, pipe, socket, empty, or a regular file with data.
#include <cerrno>
#include <cstring>
#include <string>

#include "file.h"

namespace file {

// The name to query. Some platforms cannot query a directory named with a trailing
// separator, so there one is removed from a copy (not from a lone separator or a
// drive's root); a name too long for their path buffer is queried as given.
static const char* query_name(const char* name, std::string& copy) {
    if constexpr (!target::strip_trailing_separator) return name;
    copy = name;
    path_parts parts = splitpath(name);
    if (copy.size() <= max_path && parts.base.empty() && parts.ext.empty() && parts.dir.size() > 1)
        copy.pop_back();
    return copy.c_str();
}

// A character device, with its major and minor number as the platform's int holds
// them: a 16-bit device number's high half, shifted with its sign, is 0 or -1.
static void print_character_device(const file_status& sb) {
    if constexpr (tint_bits == 16) {
        auto dev = static_cast<std::int16_t>(sb.rdev);
        std::printf("character special (%d/%d)", dev, dev >> 16);
    } else {
        auto dev = static_cast<std::int32_t>(sb.rdev);
        std::printf("character special (%d/%d)", dev & 0xffff, dev >> 16);
    }
}

// Prints the kind that the type bits of `sb` tell; 0 for a regular file with data.
// A kind the build does not know ends the program.
static int print_kind(const file_status& sb) {
    switch (sb.mode & mode_type) {
    case mode_dir:
        ckfputs("directory", stdout);
        return 1;
    case mode_chr:
        print_character_device(sb);
        return 1;
    case mode_fifo:
        if constexpr (!target::special_kinds_reported) break;
        ckfputs("fifo (named pipe)", stdout);
        return 1;
    case mode_sock:
        if constexpr (!target::special_kinds_reported) break;
        ckfputs("socket", stdout);
        return 1;
    case mode_reg:
        if (sb.size != 0) return 0;
        ckfputs("empty", stdout);
        return 1;
    default:
        break;
    }
    error("invalid mode 0%o.\n", sb.mode);
}

int fsmagic(const char* name, file_status& sb) {
    std::string copy;
    if (!status_of_name(query_name(name, copy), sb)) {
        int err = errno;
        ckfprintf(stdout, "can't stat `%s' (%s).", shown_name(name, stdout).c_str(), std::strerror(err));
        return 1;
    }
    if constexpr (target::special_kinds_reported) {
        if (sb.mode & mode_setuid) ckfputs("setuid ", stdout);
        if (sb.mode & mode_setgid) ckfputs("setgid ", stdout);
    }
    return print_kind(sb);
}

}  // namespace file
