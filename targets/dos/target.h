// Settings of the DOS build: a 16-bit `int`, a fixed table, and a decompressor fed
// through temporary files. It runs on the host, with the host's separators.
#pragma once
#include <cstdint>

namespace target {
using int_type = std::int16_t;
inline constexpr bool sixteen_bit = true;
inline constexpr bool apptype_query = false;
inline constexpr bool decompress_via_files = true;
inline constexpr bool shell_expands_wildcards = false;
inline constexpr bool search_install_tree = false;
inline constexpr char path_list_separator = ':';
inline constexpr char dir_separator = '/';
inline constexpr const char* default_magic = "/etc/magic";
}  // namespace target
