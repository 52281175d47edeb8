// is_tar - tells whether data begin with a tar archive header, by recomputing the
// header's checksum and comparing it with the one the header records.
#include <cstdint>
#include <cstring>

#include "bytes.h"
#include "file.h"

namespace file {

static constexpr int header_size = 512;
static constexpr int chksum_offset = 148, chksum_size = 8;
static constexpr int magic_offset = 257;

// The value of an octal field of `digits` bytes: optional leading blanks, octal
// digits, then a NUL, a blank or the end of the field. -1 when it is not such a
// number, also for a field of blanks only. Reads nothing outside the field.
static std::int32_t from_oct(int digits, const unsigned char* where) {
    while (is_blank(*where)) {
        ++where;
        if (--digits <= 0) return -1;
    }
    std::int32_t value = 0;
    while (digits > 0 && *where >= '0' && *where <= '7') {
        value = value * 8 + (*where - '0');
        ++where;
        --digits;
    }
    if (digits > 0 && *where != '\0' && !is_blank(*where)) return -1;
    return value;
}

int is_tar(const unsigned char* buf, tint nbytes) {
    // Bytes past the data were not set by the file: short data hold no header.
    const unsigned char* h = peek(byte_view{buf, nbytes}, 0, header_size);
    if (!h) return 0;

    std::int32_t recorded = from_oct(chksum_size, h + chksum_offset);

    // The checksum field counts as eight blanks, whatever it holds.
    std::int32_t sum = 0;
    for (int i = 0; i < header_size; ++i) sum += h[i];
    for (int i = chksum_offset; i < chksum_offset + chksum_size; ++i) sum -= h[i];
    sum += ' ' * chksum_size;
    if (sum != recorded) return 0;  // never equal to -1: the sum is at least 256

    // "ustar", two blanks and a NUL mark the POSIX kind.
    static const char posix_magic[] = "ustar  ";
    if (std::memcmp(h + magic_offset, posix_magic, sizeof posix_magic) == 0) return 2;
    return 1;
}

}  // namespace file
