// apptype_query.h - our own OS/2 application-type query. OS/2 is not where these
// builds run, so the two OS/2 builds link this stand-in for the system's query: it
// reads the executable's headers and answers as OS/2 would.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace file {

// The application-type flags word. The same bit values in the 32-bit and the 16-bit
// query; the 16-bit word simply has no room above bit 15.
inline constexpr std::uint32_t fapptyp_notwindowcompat = 0x0001;  // two-bit field:
inline constexpr std::uint32_t fapptyp_windowcompat = 0x0002;     // 1, 2 or 3,
inline constexpr std::uint32_t fapptyp_windowapi = 0x0003;        // 0 unspecified
inline constexpr std::uint32_t fapptyp_bound = 0x0008;
inline constexpr std::uint32_t fapptyp_dll = 0x0010;
inline constexpr std::uint32_t fapptyp_dos = 0x0020;
inline constexpr std::uint32_t fapptyp_physdrv = 0x0040;
inline constexpr std::uint32_t fapptyp_virtdrv = 0x0080;
inline constexpr std::uint32_t fapptyp_protdll = 0x0100;
inline constexpr std::uint32_t fapptyp_windowsreal = 0x0200;
inline constexpr std::uint32_t fapptyp_windowsprot = 0x0400;
inline constexpr std::uint32_t fapptyp_windowsprot31 = 0x1000;
inline constexpr std::uint32_t fapptyp_32bit = 0x4000;

// The system's answers other than 0, by their OS/2 error codes.
inline constexpr std::uint32_t error_file_not_found = 2;
inline constexpr std::uint32_t error_access_denied = 5;
inline constexpr std::uint32_t error_invalid_exe_signature = 191;  // not an executable
inline constexpr std::uint32_t error_exe_marked_invalid = 192;     // linker marked it bad
inline constexpr std::uint32_t error_bad_exe_format = 193;         // malformed, or not for OS/2
inline constexpr std::uint32_t error_filename_exced_range = 206;

// Stands for DosQueryAppType (DOSCALLS): examines the executable `name` and answers 0
// with its flags in `*flags`, or an error code with `*flags` 0. OS/2 takes a name with
// and without trailing dots for one file, and this file system does not: `file`, when
// given, is the file that `name` stands for here, and the one read.
std::uint32_t dosqueryapptype(const char* name, std::uint32_t* flags, const char* file = nullptr);

// The answer for an executable already open as `f`, of `size` bytes, found under
// `path` (whose extension tells a `.com` program): what the query answers once it has
// found and opened the file. The stream is left open.
std::uint32_t apptype_of_stream(std::FILE* f, std::uint64_t size, const std::string& path,
                                std::uint32_t* flags);

// Whether the last component of `name` ends in the extension ".com", in any case.
inline bool has_com_extension(std::string_view name) {
    std::size_t final = name.find_last_of("/\\:");
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || (final != std::string_view::npos && dot < final)) return false;
    if (name.size() - dot != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = name[dot + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ".com"[i]) return false;
    }
    return true;
}

// Stands for the 16-bit query (DOSCALLS ordinal 163): the same answer, in a 16-bit
// result and a 16-bit flags word.
std::uint16_t dosqapptype(const char* name, std::uint16_t* flags, const char* file = nullptr);

}  // namespace file
