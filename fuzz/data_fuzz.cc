// The matcher and its description output on arbitrary data against the default
// database, followed by the text rules where the table says nothing: what `tryit`
// does for a file's first block in the host build.
#include "file.h"
#include "index.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_stdout();
    setenv("TZ", "UTC", 1);
    file::progname = "file";
    file::apprentice(FILE_FUZZ_MAGIC, 0);
    file::index_table();
    if (file::nmagic < 100) fuzz::fail("the default database did not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t n = size < file::max_data ? size : file::max_data;
    if (n == 0) return 0;  // an empty file is "empty" before any classifier sees it
    auto buf = fuzz::data_block(data, n);
    file::tryit(buf.get(), static_cast<file::tint>(n));
    if (std::memcmp(buf.get(), data, n) != 0 || buf[n] != 0) fuzz::fail("the data changed");
    return 0;
}
