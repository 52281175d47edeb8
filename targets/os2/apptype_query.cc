// apptype_query - what the OS/2 application-type query answers, worked out from the
// executable's headers: the DOS header and the new-format header it points to (NE for
// 16-bit OS/2 and Windows modules, LX and LE for 32-bit OS/2 modules), or a `.com`
// name for a DOS program without a header.
//
// The flags word produced:
//   DOS program (an MZ header without a new-format header we know, or a `.com`
//   name whose data do not begin with "MZ"):     0x0020
//   NE module for OS/2 (target system 1, or 0 as the early linkers left it):
//                         application type bits (0x0300 of the NE flags) as the
//                         window-compatibility field; 0x0010 for a library; 0x0100
//                         as well for a library marked protected-mode only (0x0008);
//                         0x0008 for a bound (family API) program (0x0800)
//   NE module for Windows: the window-compatibility field and 0x0010 as above;
//                         0x0400 when it runs in protected mode only, with 0x1000
//                         when it expects Windows 3.10 or later; else 0x0200
//   LX or LE module (behind a DOS header, or at the start of the file; target
//   system OS/2 or unspecified):
//                         0x4000, the window-compatibility field (0x0300 of the
//                         module flags), and by module type: program nothing,
//                         library 0x0010, protected-memory library 0x0110, physical
//                         device driver 0x0040, virtual device driver 0x0080
// A DOS header leads to a new-format header when its pointer at 0x3C is non-zero and
// the two bytes there are "NE", "LX" or "LE"; the signature alone decides, whatever
// the relocation-table offset says.
// Anything else is not an executable OS/2 runs, and the answer is an error code:
// no MZ header and no `.com` name (191); a module marked invalid by its linker (192);
// a DOS header shorter than its 28 fixed bytes, a truncated new-format header, one
// for another system, or fields out of range (193).
//
// Every read is checked against the size of the file first: a header that does not
// fit in the file is an answer (193 or, for a DOS header's pointer, a DOS program),
// never a read past its end.
#include "os2/apptype_query.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "bytes.h"
#include "platform.h"

namespace file {

static constexpr std::uint32_t error_read_fault = 30;

// The sizes of the headers read, and where their fields are.
static constexpr std::size_t mz_fixed = 0x1C;    // the DOS header without its extension
static constexpr std::size_t mz_header = 0x40;   // with it, up to the new-header pointer
static constexpr std::size_t mz_lfanew = 0x3C;
static constexpr std::size_t ne_header = 0x40;
static constexpr std::size_t ne_flags = 0x0C;
static constexpr std::size_t ne_exetyp = 0x36;
static constexpr std::size_t ne_expver = 0x3E;
static constexpr std::size_t lx_header = 0xC4;
static constexpr std::size_t lx_border = 0x02;
static constexpr std::size_t lx_worder = 0x03;
static constexpr std::size_t lx_level = 0x04;
static constexpr std::size_t lx_os = 0x0A;
static constexpr std::size_t lx_mflags = 0x10;

// NE flags word.
static constexpr std::uint16_t ne_protmode = 0x0008;  // runs in protected mode only
static constexpr std::uint16_t ne_bound = 0x0800;     // OS/2: family API; Windows: self-loading
static constexpr std::uint16_t ne_errors = 0x2000;    // the linker found errors
static constexpr std::uint16_t ne_library = 0x8000;

// NE target systems.
static constexpr unsigned char ne_os_unknown = 0;     // left so by the early OS/2 linkers
static constexpr unsigned char ne_os_os2 = 1;
static constexpr unsigned char ne_os_windows = 2;
static constexpr unsigned char ne_os_windows386 = 4;

// LX module flags.
static constexpr std::uint32_t lx_not_loadable = 0x00002000;
static constexpr std::uint32_t lx_module_type = 0x00038000;
static constexpr std::uint32_t lx_program = 0x00000000;
static constexpr std::uint32_t lx_library = 0x00008000;
static constexpr std::uint32_t lx_protected_library = 0x00018000;
static constexpr std::uint32_t lx_physical_driver = 0x00020000;
static constexpr std::uint32_t lx_virtual_driver = 0x00028000;

// The executable being examined: an open file and its size, fixed when it was opened.
struct executable {
    std::FILE* f = nullptr;
    std::uint64_t size = 0;
};

static bool read_at(executable& exe, std::uint64_t at, unsigned char* out, std::size_t n) {
    if (at > exe.size || n > exe.size - at || at > static_cast<std::uint64_t>(LONG_MAX)) return false;
    if (std::fseek(exe.f, static_cast<long>(at), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, exe.f) == n;
}

static bool signature(const unsigned char* p, const char* sig) {
    return p[0] == static_cast<unsigned char>(sig[0]) && p[1] == static_cast<unsigned char>(sig[1]);
}

// OS/2 ignores dots at the end of a name: "prog." is "prog", a name without an
// extension (the caller writes it so to mean just that).
static std::string without_trailing_dots(std::string name) {
    while (!name.empty() && name.back() == '.') {
        std::size_t final = name.find_last_of("/\\:");
        std::string_view last = std::string_view(name).substr(final == std::string::npos ? 0 : final + 1);
        if (last.find_first_not_of('.') == std::string_view::npos) break;  // "." and ".."
        name.pop_back();
    }
    return name;
}

// Opens `file`, or else `name` as OS/2 would find it: as written, or without its
// trailing dots. Its status goes to `st`; like the program's own read, the query's
// leaves the file's times alone, or `restore` says that they must be put back.
static std::uint32_t open_executable(const char* name, const char* file, std::string& path,
                                     executable& exe, file_status& st, bool& restore) {
    path = file ? file : name;
    if (!status_of_name(path.c_str(), st)) {
        if (file) return error_file_not_found;
        path = without_trailing_dots(path);
        if (!status_of_name(path.c_str(), st)) return error_file_not_found;
    }
    if ((st.mode & mode_type) != mode_reg) return error_access_denied;
    exe.size = static_cast<std::uint64_t>(st.size);
    int fd = open_examined(path.c_str(), st, restore);
    if (fd < 0) return errno == ENOENT ? error_file_not_found : error_access_denied;
    exe.f = fdopen(fd, "rb");
    if (!exe.f) {
        close_handle(fd);
        return error_access_denied;
    }
    return 0;
}

static std::uint32_t ne_module(executable& exe, std::uint64_t at, std::uint32_t& flags) {
    unsigned char h[ne_header];
    if (!read_at(exe, at, h, sizeof h)) return error_bad_exe_format;
    std::uint16_t f = le16(h + ne_flags);
    if (f & ne_errors) return error_exe_marked_invalid;
    std::uint32_t out = (f >> 8) & fapptyp_windowapi;
    if (f & ne_library) out |= fapptyp_dll;
    switch (h[ne_exetyp]) {
    case ne_os_unknown:
    case ne_os_os2:
        if (f & ne_bound) out |= fapptyp_bound;
        if ((f & ne_library) && (f & ne_protmode)) out |= fapptyp_protdll;
        break;
    case ne_os_windows:
    case ne_os_windows386:
        // 0x0800 means self-loading here, not bound.
        if (f & ne_protmode) {
            out |= fapptyp_windowsprot;
            if (le16(h + ne_expver) >= 0x030A) out |= fapptyp_windowsprot31;
        } else {
            out |= fapptyp_windowsreal;
        }
        break;
    default:
        return error_bad_exe_format;  // European DOS 4, and systems OS/2 does not run
    }
    flags = out;
    return 0;
}

static std::uint32_t lx_module(executable& exe, std::uint64_t at, std::uint32_t& flags) {
    unsigned char h[lx_header];
    if (!read_at(exe, at, h, sizeof h)) return error_bad_exe_format;
    // Little-endian byte and word order, format level 0, and for OS/2 (or unspecified).
    if (h[lx_border] != 0 || h[lx_worder] != 0 || le32(h + lx_level) != 0) return error_bad_exe_format;
    if (le16(h + lx_os) > 1) return error_bad_exe_format;
    std::uint32_t m = le32(h + lx_mflags);
    if (m & lx_not_loadable) return error_exe_marked_invalid;
    std::uint32_t out = fapptyp_32bit | ((m >> 8) & fapptyp_windowapi);
    switch (m & lx_module_type) {
    case lx_program: break;
    case lx_library: out |= fapptyp_dll; break;
    case lx_protected_library: out |= fapptyp_dll | fapptyp_protdll; break;
    case lx_physical_driver: out |= fapptyp_physdrv; break;
    case lx_virtual_driver: out |= fapptyp_virtdrv; break;
    default: return error_bad_exe_format;
    }
    flags = out;
    return 0;
}

static std::uint32_t classify(executable& exe, const std::string& path, std::uint32_t& flags) {
    unsigned char head[mz_header];
    std::size_t n = exe.size < sizeof head ? static_cast<std::size_t>(exe.size) : sizeof head;
    if (!read_at(exe, 0, head, n)) return error_read_fault;

    if (n >= 2 && signature(head, "MZ")) {
        if (n < mz_fixed) return error_bad_exe_format;
        // A new-format header is where the pointer says and carries its signature;
        // without one (no pointer, past the end, or another system's such as "PE"),
        // OS/2 runs the DOS program in front.
        std::uint32_t at = n >= mz_header ? le32(head + mz_lfanew) : 0;
        unsigned char sig[2];
        if (at != 0 && read_at(exe, at, sig, sizeof sig)) {
            if (signature(sig, "NE")) return ne_module(exe, at, flags);
            if (signature(sig, "LX") || signature(sig, "LE")) return lx_module(exe, at, flags);
        }
        flags = fapptyp_dos;
        return 0;
    }
    if (has_com_extension(without_trailing_dots(path))) {
        flags = fapptyp_dos;
        return 0;
    }
    // A linear module needs no DOS header in front of it.
    if (n >= 2 && (signature(head, "LX") || signature(head, "LE"))) return lx_module(exe, 0, flags);
    return error_invalid_exe_signature;
}

std::uint32_t apptype_of_stream(std::FILE* f, std::uint64_t size, const std::string& path,
                                std::uint32_t* flags) {
    *flags = 0;
    executable exe{f, size};
    std::uint32_t found = 0;
    std::uint32_t rc = classify(exe, path, found);
    if (rc == 0) *flags = found;
    return rc;
}

std::uint32_t dosqueryapptype(const char* name, std::uint32_t* flags, const char* file) {
    *flags = 0;
    if (std::strlen(name) > max_path) return error_filename_exced_range;
    std::string path;
    executable exe;
    file_status st;
    bool restore = false;
    std::uint32_t rc = open_executable(name, file, path, exe, st, restore);
    if (rc != 0) return rc;
    rc = apptype_of_stream(exe.f, exe.size, path, flags);
    std::fclose(exe.f);
    if (restore) set_times(path.c_str(), st);
    return rc;
}

std::uint16_t dosqapptype(const char* name, std::uint16_t* flags, const char* file) {
    std::uint32_t wide = 0;
    std::uint32_t rc = dosqueryapptype(name, &wide, file);
    *flags = static_cast<std::uint16_t>(wide);  // every bit it sets fits in 16
    return static_cast<std::uint16_t>(rc);
}

}  // namespace file
