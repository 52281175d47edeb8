// Settings of the Windows console build (cross-compiled, run under wine here).
#pragma once
#include <cstdint>

namespace target {
using int_type = std::int32_t;
inline constexpr bool sixteen_bit = false;
inline constexpr bool apptype_query = false;
inline constexpr bool decompress_via_files = false;
inline constexpr bool shell_expands_wildcards = false;
inline constexpr bool search_install_tree = false;
inline constexpr char path_list_separator = ';';
inline constexpr char dir_separator = '\\';
inline constexpr const char* default_magic = "/etc/magic";
}  // namespace target
