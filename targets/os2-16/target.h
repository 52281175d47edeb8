// Settings of the OS/2 16-bit build: a 16-bit `int` and the application-type
// report. It runs on the host, with the host's separators.
#pragma once
#include <cstdint>

namespace target {
using int_type = std::int16_t;
inline constexpr bool sixteen_bit = true;
inline constexpr bool apptype_query = true;
inline constexpr bool decompress_via_files = false;
inline constexpr bool shell_expands_wildcards = false;
inline constexpr bool search_install_tree = false;
inline constexpr char path_list_separator = ':';
inline constexpr char dir_separator = '/';
inline constexpr const char* default_magic = "/etc/magic";
}  // namespace target
