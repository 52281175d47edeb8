// magic_image - writes the C++ source of an image of a database (src/image.h): its text,
// its descriptions and its table as the loader makes them with this build's settings.
// It writes the image only of a database that loads without a word on standard error;
// for any other it writes a source without one, so that the program parses whatever
// it is given as before.
//
//     magic_image DATABASE OUTPUT.cc
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "apprentice.h"

namespace {

// `bytes` as a C++ string literal, in pieces of a line each.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    int column = 0;
    for (unsigned char c : bytes) {
        char esc[8];
        if (c == '\\' || c == '"') {
            std::snprintf(esc, sizeof esc, "\\%c", c);
        } else if (c >= 32 && c < 127 && c != '?') {  // '?' could begin a trigraph
            std::snprintf(esc, sizeof esc, "%c", c);
        } else {
            std::snprintf(esc, sizeof esc, "\\%03o", c);
        }
        out += esc;
        column += static_cast<int>(std::string(esc).size());
        if (c == '\n' || column > 100) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    return out + "\"";
}

std::string record(const file::magic_entry& m, std::size_t desc_at) {
    std::ostringstream r;
    r << "{" << m.offset_flags << ", " << m.level << ", " << int{m.indirect_type} << ", "
      << m.indirect_delta << ", " << m.offset << ", " << int{m.relation} << ", " << int{m.type} << ", "
      << int{m.value_length} << ", ";
    if (m.type == file::STRING) {
        r << "{.s = {";
        for (unsigned char c : m.value.s) r << int{static_cast<signed char>(c)} << ",";
        r << "}}";
    } else {
        r << "{.l = " << m.value.l << "}";
    }
    r << ", " << m.mask << ", " << int{m.no_space} << ", descs + " << desc_at << "}";
    return r.str();
}

bool write_image(const std::string& text, const char* out_path) {
    std::string descs;
    std::string table;
    for (file::tint i = 0; i < file::nmagic; ++i) {
        const file::magic_entry& m = file::magic[i];
        table += "    " + record(m, descs.size()) + ",\n";
        descs += std::string(m.desc) + '\0';
    }
    std::ofstream out(out_path, std::ios::binary);
    out << "// An image of the default database, written by tools/magic_image.cc; not to be edited.\n"
        << "#include \"image.h\"\n\nnamespace file {\nnamespace {\n\n"
        << "const char text[] =\n    " << literal(text) << ";\n\n"
        << "const char descs[] =\n    " << literal(descs) << ";\n\n"
        << "magic_entry table[] = {\n" << table << "};\n\n"
        << "const magic_image image{{text, sizeof text - 1}, table, " << file::nmagic << "};\n\n"
        << "}  // namespace\n\nconst magic_image* default_image() { return &image; }\n\n"
        << "}  // namespace file\n";
    return static_cast<bool>(out);
}

bool write_none(const char* out_path) {
    std::ofstream out(out_path, std::ios::binary);
    out << "// No image: the database drew warnings (tools/magic_image.cc).\n"
        << "#include \"image.h\"\n\nnamespace file {\n\n"
        << "const magic_image* default_image() { return nullptr; }\n\n}  // namespace file\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: magic_image DATABASE OUTPUT.cc\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in) {
        std::perror(argv[1]);
        return 1;
    }

    // Whatever the loader says goes to a scratch file: a clean load says nothing.
    std::string said = std::string(argv[2]) + ".log";
    std::fflush(stderr);
    if (!std::freopen(said.c_str(), "w", stderr)) return 1;
    file::progname = "file";
    std::FILE* f = std::fopen(argv[1], "r");
    int loaded = f ? file::apprentice_stream(f, argv[1], 0) : -1;
    if (f) std::fclose(f);
    std::fflush(stderr);
    bool quiet = std::ftell(stderr) == 0;
    std::fclose(stderr);
    unlink(said.c_str());

    bool ok = loaded == 0 && quiet && file::nmagic > 0 ? write_image(text, argv[2]) : write_none(argv[2]);
    return ok ? 0 : 1;
}
