// bytes.h - the one way the classifiers read a block of data, a view that knows where
// it ends, and numbers assembled from bytes in a stated order, whatever the host's.
#pragma once
#include <cstdint>

namespace file {

// Bytes that may be looked at: `size` of them from `buf`. A classifier's view holds the
// data; the matcher's holds the NUL after them too.
struct byte_view {
    const unsigned char* buf;
    long long size;
};

// The `n` bytes at `offset`, when all of them lie in the view; else null. Zero bytes
// are "inside" from offset 0 up to the view's end.
inline const unsigned char* peek(const byte_view& d, long long offset, long long n) {
    if (offset < 0 || n < 0 || offset > d.size - n) return nullptr;
    return d.buf + offset;
}

// The byte at `offset`, or 0 outside the view: the NUL that ends the data, for any
// position past them.
inline unsigned char byte_at(const byte_view& d, long long offset) {
    const unsigned char* p = peek(d, offset, 1);
    return p ? *p : 0;
}

inline std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint16_t be16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}
inline std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}
inline std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace file
