// Settings of the POSIX host build: the program Linux and Unix users install.
#pragma once
#include <cstdint>

namespace target {
using int_type = std::int32_t;                 // the platform's `int`
inline constexpr bool sixteen_bit = false;     // behaviour class
inline constexpr bool apptype_query = false;   // OS/2 application-type report
inline constexpr bool decompress_via_files = false;
inline constexpr bool shell_expands_wildcards = true;  // a quoted pattern cannot be told apart
inline constexpr bool search_install_tree = true;  // <exe>/../share/file/<name>
inline constexpr char path_list_separator = ':';
inline constexpr char dir_separator = '/';
// The installed data path, set by the build; /etc/magic belongs to other software here.
inline constexpr const char* default_magic = FILE_DEFAULT_MAGIC;
}  // namespace target
