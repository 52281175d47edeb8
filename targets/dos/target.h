// Settings of the DOS build. It runs on the host, with the host's separators.
#pragma once
#include <cstdint>

namespace target {
// What the table of builds tells apart, row for row.
using int_type = std::int16_t;  // the platform's `int`: the integer width
inline constexpr long table_limit = 1087;  // most magic entries held; 0: grows without limit
inline constexpr int magic_line_max = 511;  // most characters of a magic-file line one read takes
inline constexpr bool apptype_query = false;  // the OS/2 application-type report
inline constexpr bool decompress_via_files = true;  // through temporary files, not pipes
inline constexpr bool special_kinds_reported = false;  // FIFO, socket, set-user-id, set-group-id
inline constexpr bool sorted_wildcards = true;  // wildcard matches sorted, not in directory order

// Further differences of the platforms the builds stand for.
// Option diagnostics, and the want of room for arguments, in the 16-bit run time's words.
inline constexpr bool runtime16_messages = true;
// The search along PATH and DPATH by the 16-bit run time's rules.
inline constexpr bool runtime16_search = true;
// "dir/" is asked about as "dir".
inline constexpr bool strip_trailing_separator = true;
// The second byte of a double-byte character is never a separator in a name.
inline constexpr bool dbcs_names = false;
// The database is looked for at <exe>/../share/file too.
inline constexpr bool search_install_tree = false;
// The shell has expanded the command line: an argument that names a file is no pattern.
inline constexpr bool shell_expands_wildcards = false;
// Only '/' parts a wildcard pattern's directory from its name; '\\' and ':' are
// bytes of the name, as the file system takes them.
inline constexpr bool slash_only_in_patterns = false;
inline constexpr char path_list_separator = ':';
inline constexpr char dir_separator = '/';
inline constexpr const char* default_magic = "/etc/magic";
}  // namespace target
