// The matcher on an arbitrary database: the input is a database, a NUL, and data.
// The table read from the database is tried on those data and on a few fixed hostile
// blocks (one byte, a short one, blocks of the largest size whose words point at and
// past their own end), in the class of the build linked. A database that begins with
// '#' (a comment) also has its test on the given data traced, as -d does.
#include <string>
#include <vector>

#include "apprentice.h"
#include "index.h"
#include "fuzz.h"

static std::vector<std::string> fixed_blocks;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_stdout();
    setenv("TZ", "UTC", 1);
    file::progname = "file";
    fixed_blocks.push_back(std::string(1, '\0'));
    fixed_blocks.push_back("\xff\xfe\x80");
    std::string ramp(512, '\0');
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<char>(i);
    fixed_blocks.push_back(ramp);
    // 5116 = 0x13fc: every aligned word points at the last four bytes; in between,
    // words that point just past the end, at -1, and at the 16-bit wrap.
    std::string edge;
    const char* words[] = {"\xfc\x13\x00\x00", "\x00\x14\x00\x00", "\xff\xff\xff\xff", "\xff\x7f\x01\x80"};
    for (std::size_t i = 0; edge.size() < file::max_data; ++i) edge.append(words[i % 4], 4);
    fixed_blocks.push_back(edge);
    fixed_blocks.push_back(std::string(file::max_data, '\x80'));
    return 0;
}

static void walk(const std::string& bytes) {
    auto buf = fuzz::data_block(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    file::softmagic(buf.get(), static_cast<file::tint>(bytes.size()));
    if (bytes.compare(0, bytes.size(), reinterpret_cast<char*>(buf.get()), bytes.size()) != 0)
        fuzz::fail("the data changed");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::size_t db_size = nul ? static_cast<std::size_t>(nul - data) : size;
    std::string given;
    if (nul) {
        std::size_t rest = size - db_size - 1;
        given.assign(reinterpret_cast<const char*>(nul + 1), rest < file::max_data ? rest : file::max_data);
    }

    // The 16-bit class ends the program on the 1088th record outside check mode.
    std::FILE* f = fuzz::stream_of(data, db_size);
    file::apprentice_stream(f, "fuzz", target::table_limit > 0 ? 1 : 0);
    std::fclose(f);
    file::index_table();

    for (const std::string& block : fixed_blocks) walk(block);
    if (!given.empty()) {
        file::debug = db_size > 0 && data[0] == '#';
        walk(given);
        file::debug = 0;
    }
    file::apprentice_reset();
    return 0;
}
