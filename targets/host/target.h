// Settings of the POSIX host build: the program Linux and Unix users install. It
// behaves as the 32-bit class of builds.
#pragma once
#include <cstdint>

namespace target {
// What the table of builds tells apart, row for row.
using int_type = std::int32_t;  // the platform's `int`: the integer width
inline constexpr long table_limit = 0;  // most magic entries held; 0: grows without limit
inline constexpr int magic_line_max = 5119;  // most characters of a magic-file line one read takes
inline constexpr bool apptype_query = false;  // the OS/2 application-type report
inline constexpr bool decompress_via_files = false;  // through temporary files, not pipes
inline constexpr bool special_kinds_reported = true;  // FIFO, socket, set-user-id, set-group-id
inline constexpr bool sorted_wildcards = false;  // wildcard matches sorted, not in directory order

// Further differences of the platforms the builds stand for.
// Option diagnostics, and the want of room for arguments, in the 16-bit run time's words.
inline constexpr bool runtime16_messages = false;
// The search along PATH and DPATH by the 16-bit run time's rules.
inline constexpr bool runtime16_search = false;
// "dir/" is asked about as "dir".
inline constexpr bool strip_trailing_separator = false;
// The second byte of a double-byte character is never a separator in a name.
inline constexpr bool dbcs_names = true;
// The database is looked for at <exe>/../share/file too.
inline constexpr bool search_install_tree = true;
// The shell has expanded the command line: an argument that names a file is no pattern.
inline constexpr bool shell_expands_wildcards = true;
// Only '/' parts a wildcard pattern's directory from its name; '\\' and ':' are
// bytes of the name, as the file system takes them.
inline constexpr bool slash_only_in_patterns = true;
inline constexpr char path_list_separator = ':';
inline constexpr char dir_separator = '/';
// The installed data path, set by the build; /etc/magic belongs to other software here.
inline constexpr const char* default_magic = FILE_DEFAULT_MAGIC;
}  // namespace target
