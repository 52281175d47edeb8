// A tar header built for tests: a name, a magic field, and a checksum field written
// the usual way (six octal digits, NUL, blank) unless the test writes its own.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

// The sum that a tar reader recomputes: every byte unsigned, the checksum field as
// eight blanks.
inline int tar_sum(const std::vector<unsigned char>& h) {
    int sum = 0;
    for (int i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : h[i];
    return sum;
}

// Writes `field` (at most eight bytes, NULs allowed) into the checksum field.
inline void set_chksum(std::vector<unsigned char>& h, const std::string& field) {
    std::memset(&h[148], 0, 8);
    std::memcpy(&h[148], field.data(), field.size());
}

inline std::vector<unsigned char> tar_header(const std::string& name, const std::string& magic = "") {
    std::vector<unsigned char> h(512, 0);
    std::memcpy(h.data(), name.data(), name.size());
    std::memcpy(&h[257], magic.data(), magic.size());
    char field[16];
    std::snprintf(field, sizeof field, "%06o", tar_sum(h));
    set_chksum(h, std::string(field, 6) + '\0' + ' ');
    return h;
}

}  // namespace fixture
