// records.h - magic records built by hand, for the tests and benchmarks that hand the
// matcher and the listing tables of their own.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "file.h"

namespace records {

using file::magic_entry;

// A test of a number (or of a code no parser makes) at a direct offset.
inline magic_entry test(int level, std::int32_t offset, std::int8_t type, char relation,
                        std::int32_t value, const char* desc) {
    magic_entry m{};
    m.level = static_cast<std::int16_t>(level);
    m.offset = offset;
    m.type = type;
    m.relation = static_cast<std::uint8_t>(relation);
    m.value.l = value;
    m.desc = desc;
    return m;
}

// A string test; `value` holds at most 31 bytes.
inline magic_entry text(int level, std::int32_t offset, std::string_view value, char relation,
                        const char* desc) {
    magic_entry m = test(level, offset, file::STRING, relation, 0, desc);
    std::memcpy(m.value.s, value.data(), value.size());
    m.value_length = static_cast<std::int8_t>(value.size());
    return m;
}

inline magic_entry masked(magic_entry m, std::int32_t mask) {
    m.mask = mask;
    return m;
}

// Printed right after the description before it.
inline magic_entry glued(magic_entry m) {
    m.no_space = 1;
    return m;
}

// Its offset read as a pointer of `pointer` size, plus `delta`.
inline magic_entry via(magic_entry m, std::int8_t pointer, std::int32_t delta) {
    m.offset_flags = file::OFF_INDIRECT;
    m.indirect_type = pointer;
    m.indirect_delta = delta;
    return m;
}

}  // namespace records
