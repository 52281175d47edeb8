// The database reader on arbitrary text: every line read, parsed and listed as -c
// lists it, in the class of the build linked. Check mode, so that a table the
// 16-bit class cannot hold is refused line by line rather than ending the run.
#include "apprentice.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_stdout();
    file::progname = "file";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fuzz::stream_of(data, size);
    int result = file::apprentice_stream(f, "fuzz", 1);
    std::fclose(f);
    if (result != 0 && result != -1) fuzz::fail("the loader's result is neither 0 nor -1");
    for (file::tint i = 0; i < file::nmagic; ++i) {
        const file::magic_entry& m = file::magic[i];
        // What every reader of the table relies on.
        if (m.type < file::BYTE || m.type > file::LEDATE || m.type == 3) fuzz::fail("type code");
        if (!std::strchr("=!<>&^x", m.relation) || m.relation == 0) fuzz::fail("relation code");
        if (m.value_length < 0 || m.value_length > 31) fuzz::fail("string length");
        if (!m.desc || std::strlen(m.desc) > 49) fuzz::fail("description");
        if (m.level < 0) fuzz::fail("level");
        if ((m.offset_flags & file::OFF_INDIRECT) && m.level == 0) fuzz::fail("indirect at level 0");
    }
    file::apprentice_reset();
    return 0;
}
