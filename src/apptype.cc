// apptype - the OS/2 application-type report: asks the system what kind of executable
// a file is and prints it. Data without a name (standard input, decompressed data) are
// shown to the system through a temporary file. Builds without the query decline.
#include "apptype.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bytes.h"
#include "os2/apptype_query.h"

namespace file {

std::string apptype_rebuild(const path_parts& parts) {
    if (parts.drive.size() > drive_max || parts.dir.size() > part_max ||
        parts.base.size() > part_max || parts.ext.size() > part_max)
        return {};
    std::string name = parts.drive + (parts.dir.empty() ? "./" : parts.dir) + parts.base +
                       (parts.ext.empty() ? "." : parts.ext);
    return name.size() <= max_path ? name : std::string();
}

int apptype_print(std::uint32_t flags, const std::string& ext, const unsigned char* buf,
                  tint nbytes) {
    if (flags & fapptyp_32bit) ckfputs("32-bit ", stdout);
    if (flags & fapptyp_physdrv) {
        ckfputs("physical device driver", stdout);
    } else if (flags & fapptyp_virtdrv) {
        ckfputs("virtual device driver", stdout);
    } else if (flags & fapptyp_dll) {
        if (flags & fapptyp_protdll) ckfputs("protected ", stdout);
        ckfputs("DLL", stdout);
    } else if (flags & (fapptyp_windowsreal | fapptyp_windowsprot)) {
        ckfputs("Windows executable", stdout);
    } else if (flags & fapptyp_dos) {
        // A `.com` program is DOS by its name alone; unless it is an MZ program after
        // all, the table and the text rules describe its bytes without a lead-in.
        const unsigned char* head = peek(byte_view{buf, nbytes}, 0, 2);
        bool mz = head && head[0] == 'M' && head[1] == 'Z';
        if (has_com_extension(ext) && !mz) return 0;
        ckfputs("DOS executable", stdout);
        ckfputs(", magic(4)-> ", stdout);
        return 0;
    } else if (flags & fapptyp_bound) {
        ckfputs("bound executable", stdout);
    } else if ((flags & 7) == fapptyp_windowapi) {
        ckfputs("PM executable", stdout);
    } else {
        ckfputs("OS/2 executable", stdout);
    }
    switch (flags & fapptyp_windowapi) {
    case fapptyp_notwindowcompat: ckfputs(" [NOTWINDOWCOMPAT]", stdout); break;
    case fapptyp_windowcompat: ckfputs(" [WINDOWCOMPAT]", stdout); break;
    case fapptyp_windowapi: ckfputs(" [WINDOWAPI]", stdout); break;
    default: break;
    }
    return 1;
}

// Writes the data to a new file in the current directory and gives its name, rebuilt
// as the query is asked it: a name without extension ends in a dot.
[[maybe_unused]] static std::string write_temporary(const unsigned char* buf, tint nbytes) {
    std::string name;
    int fd = create_temporary(".", name);
    std::string path = name + ".";
    if (fd < 0) error("can't open tmp file '%s' (%s).\n", path.c_str(), std::strerror(errno));
    auto n = static_cast<std::size_t>(nbytes);
    errno = 0;
    long written = write_handle(fd, reinterpret_cast<const char*>(buf), n);
    int err = errno;
    close_handle(fd);
    if (written != static_cast<long>(n)) {
        // Ending the program is no reason to leave the file behind.
        std::remove(path.c_str());
        error("can't write tmp file '%s' (%s).\n", path.c_str(), std::strerror(err ? err : EIO));
    }
    return path;
}

int apptype(const char* name, unsigned char* buf, tint nbytes) {
    if constexpr (!target::apptype_query) {
        return 0;
    } else {
        path_parts parts;
        std::string path;
        if (name) {
            parts = splitpath(name);
            path = apptype_rebuild(parts);
            // A name beyond the room of the rebuilt name would reach the query cut,
            // and could name another file: such a file is left to the other stages.
            if (path.empty()) return 0;
        } else {
            path = write_temporary(buf, nbytes);
        }

        // The 16-bit platform asks its 16-bit query. The rebuilt name is what OS/2 is
        // asked; the file read is the one named ("x" and "x." are two files here).
        const char* file = name ? name : path.c_str();
        std::uint32_t rc, flags;
        if constexpr (tint_bits == 16) {
            std::uint16_t word = 0;
            rc = dosqapptype(path.c_str(), &word, file);
            flags = word;
        } else {
            rc = dosqueryapptype(path.c_str(), &flags, file);
        }
        // Gone before the answer is read, whatever it was.
        if (!name) std::remove(path.c_str());

        if (rc != 0) return 0;
        return apptype_print(flags, parts.ext, buf, nbytes);
    }
}

}  // namespace file
