// settings.h - what tells the five builds apart: a row per setting, its comment once and
// its five values side by side, in the order of the columns. The build files pass
// FILE_BUILD, the build's name in `build_name`, which picks the column. What differs with
// the operating system the program runs on is in the OS layers instead (posix/,
// windows/, and os2/ for the OS/2 query). Code reads a setting at the one place where it
// matters, as `if constexpr (target::...)`.
#pragma once
#include <cstdint>
#include <tuple>

namespace target {

// The builds, in the order of the columns: the POSIX host, Windows, OS/2 32-bit, DOS and
// OS/2 16-bit.
enum build_name { host, win32, os2_32, dos, os2_16 };
inline constexpr build_name build = FILE_BUILD;

// A setting's value in this build, of the five given in column order.
template <class T>
constexpr T per_build(T at_host, T at_win32, T at_os2_32, T at_dos, T at_os2_16) {
    const T values[] = {at_host, at_win32, at_os2_32, at_dos, at_os2_16};
    return values[build];
}
template <class Host, class Win32, class Os2_32, class Dos, class Os2_16>
using per_build_type = std::tuple_element_t<build, std::tuple<Host, Win32, Os2_32, Dos, Os2_16>>;

// ---- What the table of builds tells apart -----------------------------------------------
//                                                         host   win32  os2-32 dos    os2-16
// The platform's `int`: the integer width, 32 or 16 bits (the build's class).
using int_type = per_build_type<std::int32_t, std::int32_t, std::int32_t, std::int16_t, std::int16_t>;
// Most magic entries held; 0: the table grows without limit.
inline constexpr long table_limit              = per_build(0L,    0L,    0L,    1087L, 1087L);
// Most characters of a magic-file line that one read takes.
inline constexpr int  magic_line_max           = per_build(5119,  5119,  5119,  511,   511);
// The OS/2 application-type report.
inline constexpr bool apptype_query            = per_build(false, false, true,  false, true);
// The decompressor fed through temporary files, not pipes.
inline constexpr bool decompress_via_files     = per_build(false, false, false, true,  false);
// FIFOs, sockets, set-user-id and set-group-id reported.
inline constexpr bool special_kinds_reported   = per_build(true,  true,  true,  false, false);
// Wildcard matches sorted, not in directory order.
inline constexpr bool sorted_wildcards         = per_build(false, false, false, true,  true);

// ---- Further differences of the platforms the builds stand for --------------------------
//                                                         host   win32  os2-32 dos    os2-16
// Option diagnostics, and the want of room for arguments, in the 16-bit run time's words.
inline constexpr bool runtime16_messages       = per_build(false, false, false, true,  true);
// The search along PATH and DPATH by the 16-bit run time's rules.
inline constexpr bool runtime16_search         = per_build(false, false, false, true,  true);
// "dir/" is asked about as "dir".
inline constexpr bool strip_trailing_separator = per_build(false, false, false, true,  true);
// The second byte of a double-byte character is never a separator in a name.
inline constexpr bool dbcs_names               = per_build(true,  true,  true,  false, false);
// The database is looked for at <exe>/../share/file too.
inline constexpr bool search_install_tree      = per_build(true,  false, false, false, false);
// The shell has expanded the command line: an argument that names a file is no pattern.
inline constexpr bool shell_expands_wildcards  = per_build(true,  false, false, false, false);
// Only '/' parts a wildcard pattern's directory from its name; '\\' and ':' are bytes
// of the name, as the file system takes them.
inline constexpr bool slash_only_in_patterns   = per_build(true,  false, false, false, false);
// What parts the entries of PATH and DPATH. The OS/2 and DOS builds run on the host, so
// the separators that the host's environment and file system force are the host's.
inline constexpr char path_list_separator      = per_build(':',   ';',   ':',   ':',   ':');
// What joins a directory and a name.
inline constexpr char dir_separator            = per_build('/',   '\\',  '/',   '/',   '/');
// The database read when -m names none: for the host the installed data path that the
// build sets, since /etc/magic belongs to other software there.
inline constexpr const char* default_magic = per_build<const char*>(FILE_DEFAULT_MAGIC, "/etc/magic", "/etc/magic", "/etc/magic", "/etc/magic");

}  // namespace target
