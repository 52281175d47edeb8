// The OS/2 application-type query on arbitrary executable headers, and the report
// of its answer. The first byte picks the name the file is found under (its
// extension tells a `.com` program); the rest is the file.
#include <string>

#include "apptype.h"
#include "fuzz.h"
#include "os2/apptype_query.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const names[] = {"prog.exe", "prog.com", "PROG.COM", "./prog."};
    std::string name = names[data[0] % 4];
    ++data, --size;

    std::FILE* f = fuzz::stream_of(data, size);
    std::uint32_t flags = 0;
    std::uint32_t rc = file::apptype_of_stream(f, size, name, &flags);
    std::fclose(f);

    constexpr std::uint32_t known = 0x0003 | 0x0008 | 0x0010 | 0x0020 | 0x0040 | 0x0080 | 0x0100 |
                                    0x0200 | 0x0400 | 0x1000 | 0x4000;
    if (flags & ~known) fuzz::fail("flags the query never sets");
    if (rc != 0 && flags != 0) fuzz::fail("flags with an error");
    if (rc == 0) {
        std::size_t n = size < file::max_data ? size : file::max_data;
        auto buf = fuzz::data_block(data, n);
        file::apptype_print(flags, file::splitpath(name.c_str()).ext, buf.get(), static_cast<file::tint>(n));
    }
    return 0;
}
