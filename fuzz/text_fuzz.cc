// The text classifier on arbitrary data, without -z, with the tar and compress header
// tests it calls, also on their own.
#include "file.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t n = size < file::max_data ? size : file::max_data;
    if (n == 0) return 0;
    auto buf = fuzz::data_block(data, n);
    auto nbytes = static_cast<file::tint>(n);

    int tar = file::is_tar(buf.get(), nbytes);
    if (tar < 0 || tar > 2 || (tar && n < 512)) fuzz::fail("tar result");
    file::tint block = -1;
    file::tint bits = file::is_compress(buf.get(), nbytes, &block);
    if (bits < 0 || bits > 31 || (bits && block != 0 && block != 0x80)) fuzz::fail("compress header");

    int printed = file::ascmagic(buf.get(), nbytes);
    // Only a byte above 0x7F can leave the data undescribed.
    bool ascii = true;
    for (std::size_t i = 0; i < n; ++i) ascii = ascii && data[i] <= 0x7f;
    if (printed == 0 && ascii) fuzz::fail("ASCII data without a description");
    if (std::memcmp(buf.get(), data, n) != 0 || buf[n] != 0) fuzz::fail("the data changed");
    return 0;
}
