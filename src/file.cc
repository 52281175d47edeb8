// file - the program's entry and its per-file loop: wildcard expansion, the options,
// locating and loading the magic file, then one output line per file named on the
// command line, in a name list, or read from standard input.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "file.h"
#include "index.h"
#include "startup.h"
#include "workers.h"

namespace file {

const char* progname = nullptr;
tint debug = 0;
tint zflag = 0;

// The name `tryit` hands to `apptype`: set per file, taken once, so that nested
// classification of decompressed data passes none.
static const char* apptypeName = nullptr;

static const char usage_format[] = "Usage: %s [-cz] [-f namefile] [-m magicfile] file...\n";

static bool is_separator(char c) { return c == '/' || c == '\\' || c == ':'; }

const char* getname(const char* path) {
    if constexpr (target::dbcs_names) {
        // Forward, so that the second byte of a double-byte character is never taken
        // for a separator.
        const char* name = path;
        for (const char* p = path; *p; ++p) {
            if (is_dbcs_lead(static_cast<unsigned char>(*p)) && p[1]) {
                ++p;
                continue;
            }
            if (is_separator(*p)) name = p + 1;
        }
        return name;
    } else {
        for (const char* p = path + std::strlen(path); p > path; --p)
            if (is_separator(p[-1])) return p;
        return path;
    }
}

path_parts splitpath(const char* path) {
    path_parts parts;
    std::string_view rest(path);
    if (rest.size() >= 2 && rest[1] == ':') {
        parts.drive = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    if (auto last = rest.find_last_of("/\\"); last != std::string_view::npos) {
        parts.dir = rest.substr(0, last + 1);
        rest.remove_prefix(last + 1);
    }
    if (auto dot = rest.rfind('.'); dot != std::string_view::npos) {
        parts.ext = rest.substr(dot);
        rest = rest.substr(0, dot);
    }
    parts.base = rest;
    return parts;
}

int create_temporary(const char* suffix, std::string& name) {
    static unsigned counter = 0;
    do name = "./tmp" + std::to_string(process_id()) + "_" + std::to_string(counter++);
    while (exists(name.c_str()));
    return create_exclusive((name + suffix).c_str());
}

// ---- Option parser ----------------------------------------------------------------

tint optind = 1;
const char* optarg = nullptr;
tint opterr = 1;
static const char* nextchar = nullptr;  // the next letter inside a group such as "-cz"

void getopt_reset() {
    optind = 1;
    optarg = nullptr;
    nextchar = nullptr;
}

// Writes one diagnostic in the build's words, `argv0` unshortened in front.
static void option_diagnostic(const char* argv0, unsigned char c, bool missing_argument) {
    if (!opterr) return;
    if constexpr (target::runtime16_messages) {
        // The 16-bit run time writes its three pieces straight to the handle.
        const char* what = missing_argument ? ": option requires an argument -- " : ": illegal option -- ";
        const char tail[2] = {static_cast<char>(c), '\n'};
        write_handle(2, argv0, std::strlen(argv0));
        write_handle(2, what, std::strlen(what));
        write_handle(2, tail, 2);
    } else if (missing_argument) {
        std::fprintf(stderr, "%s: no argument for `%c%c' option\n", argv0, '-', c);
    } else if (c < 0x20 || c > 0x7e) {
        std::fprintf(stderr, "%s: invalid option; character code=0x%.2x\n", argv0, c);
    } else {
        std::fprintf(stderr, "%s: invalid option `%c%c'\n", argv0, '-', c);
    }
}

int getopt(int argc, char* const argv[], const char* optstring) {
    optarg = nullptr;
    if (!nextchar || !*nextchar) {
        if (optind >= argc) return -1;
        const char* arg = argv[optind];
        if (arg[0] != '-' || arg[1] == '\0') return -1;  // a file name, or "-"
        if (arg[1] == '-' && arg[2] == '\0') {           // "--" ends the options
            ++optind;
            return -1;
        }
        nextchar = arg + 1;
    }
    unsigned char c = static_cast<unsigned char>(*nextchar++);
    bool word_ends = *nextchar == '\0';
    const char* known = c == ':' ? nullptr : std::strchr(optstring, c);
    if (!known) {
        option_diagnostic(argv[0], c, false);
        if (word_ends) ++optind;
        return '?';
    }
    if (known[1] != ':') {
        if (word_ends) ++optind;
        return c;
    }
    // The argument is the rest of this word or, when that is empty, the next word.
    ++optind;
    if (!word_ends) {
        optarg = nextchar;
    } else if (optind < argc) {
        optarg = argv[optind++];
    } else {
        nextchar = nullptr;
        option_diagnostic(argv[0], c, true);
        return '?';
    }
    nextchar = nullptr;
    return c;
}

// ---- Wildcards and the search along a variable ---------------------------------------

// Whether `name` matches `pattern`: '*' stands for any run of bytes, '?' for one byte,
// and every other byte for itself (ASCII letters of either case where the file system
// ignores case). Backtracks to the last '*' only, so the cost stays linear in practice.
bool wildcard_match(std::string_view pattern, std::string_view name) {
    auto same = [](char a, char b) {
        if (names_ignore_case && a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (names_ignore_case && b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        return a == b;
    };
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> expand_wildcards(const std::vector<std::string>& args,
                                          const std::vector<bool>& quoted) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool wild = i > 0 && arg.find_first_of("*?") != std::string::npos &&
                    !(i < quoted.size() && quoted[i]);
        // Where the shell has expanded the command line already, an argument that names
        // a file is that file (the shell's match, or a quoted name), not a pattern.
        // A link counts as the name it is, wherever it points.
        if constexpr (target::shell_expands_wildcards)
            if (wild && entry_exists(arg.c_str())) wild = false;
        if (!wild) {
            out.push_back(arg);
            continue;
        }
        std::size_t name_at = target::slash_only_in_patterns
                                  ? arg.rfind('/') + 1  // 0 when there is none
                                  : static_cast<std::size_t>(getname(arg.c_str()) - arg.c_str());
        std::string dir = arg.substr(0, name_at);
        std::string_view pattern = std::string_view(arg).substr(dir.size());
        std::vector<std::string> names = directory_entries(dir);
        std::erase_if(names, [&](const std::string& n) {
            return n == "." || n == ".." || !wildcard_match(pattern, n);
        });
        if constexpr (target::sorted_wildcards) std::sort(names.begin(), names.end());
        if (names.empty()) out.push_back(arg);
        for (const std::string& n : names) out.push_back(dir + n);
    }
    return out;
}

// The 16-bit run time tests for existence and names a hit in the current directory in
// full; the 32-bit one tests for read access and names it bare.
static bool search_hit(const std::string& path) {
    if (path.size() > max_path) return false;
    if constexpr (target::runtime16_search)
        return exists(path.c_str());
    else
        return readable(path.c_str());
}

static std::string joined(std::string dir, const char* name) {
    if (!dir.empty() && !is_separator(dir.back())) dir += target::dir_separator;
    return dir + name;
}

// The 32-bit run time's rules: a hit in the current directory is the bare name; along
// the list, empty entries are skipped and blanks and tabs around an entry ignored.
[[maybe_unused]] static std::string search32(const char* name, std::string_view list) {
    if (search_hit(name)) return name;
    while (!list.empty()) {
        std::size_t end = std::min(list.find(target::path_list_separator), list.size());
        std::string_view entry = list.substr(0, end);
        list.remove_prefix(end < list.size() ? end + 1 : end);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t')) entry.remove_prefix(1);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.remove_suffix(1);
        if (entry.empty()) continue;
        std::string path = joined(std::string(entry), name);
        if (search_hit(path)) return path;
    }
    return {};
}

// The 16-bit run time's rules: a hit in the current directory is named in full; along
// the list, a run of separators is one, and an empty entry (a leading separator) ends
// the search.
[[maybe_unused]] static std::string search16(const char* name, std::string_view list) {
    if (exists(name)) {
        std::string cwd = current_directory();
        std::string path = cwd.empty() || cwd.size() > max_path ? std::string() : joined(cwd, name);
        return path.size() <= max_path ? path : std::string();
    }
    const char sep = target::path_list_separator;
    while (!list.empty()) {
        std::size_t end = std::min(list.find(sep), list.size());
        if (end == 0) break;
        std::string path = joined(std::string(list.substr(0, end)), name);
        if (search_hit(path)) return path;
        list.remove_prefix(end);
        while (!list.empty() && list.front() == sep) list.remove_prefix(1);
    }
    return {};
}

// A variable that is not set has no entries, but the current directory is still tried.
std::string searchenv(const char* name, const char* var) {
    const char* value = std::getenv(var);
    std::string_view list = value ? value : "";
    if constexpr (target::runtime16_search)
        return search16(name, list);
    else
        return search32(name, list);
}

// ---- The per-file loop ------------------------------------------------------------------

void tryit(unsigned char* buf, tint nbytes) {
    const char* name = apptypeName;
    apptypeName = nullptr;
    if (apptype(name, buf, nbytes) == 1) return;
    if (softmagic(buf, nbytes) == 1) return;
    if (ascmagic(buf, nbytes) == 1) return;
    ckfputs("data", stdout);
}

// The named file being read whose times must be put back by hand (where the platform
// cannot read without moving them), so that they go back however the run ends: after
// its line, or at the exit a fatal error makes (`main` has `put_back_at_exit` run then).
namespace {
struct open_file_record {
    const char* name;
    int handle;
    file_status status;
};
}  // namespace
static open_file_record* reading = nullptr;

static void put_back(const open_file_record& f) {
    close_handle(f.handle);
    set_times(f.name, f.status);
}

static void put_back_at_exit() {
    if (open_file_record* f = reading) {
        reading = nullptr;
        put_back(*f);
    }
}

// What "%s:%*s " prints with an empty string: the name, a colon, the padding and a
// space. The padding is the platform's int arithmetic; a negative width pads as much,
// on the left side, as printf does.
static void print_prefix(const char* name, tint width) {
    tint pad = static_cast<tint>(width - static_cast<tint>(shown_length(name, stdout)));
    std::fputs(shown_name(name, stdout).c_str(), stdout);
    std::putchar(':');
    static const char spaces[] = "                                ";
    for (long n = std::labs(static_cast<long>(pad)) + 1; n > 0; n -= sizeof spaces - 1)
        std::fwrite(spaces, 1, std::min<long>(n, sizeof spaces - 1), stdout);
}

// Opens the named file of status `sb`; -1 after the reason has ended its line.
static int open_named(const char* name, const file_status& sb, bool& restore) {
    int fd = open_examined(name, sb, restore);
    if (fd < 0) {
        int err = errno;
        if (sb.mode & 0002) ckfputs("writeable, ", stdout);
        if (sb.mode & 0111) ckfputs("executable, ", stdout);
        ckfprintf(stdout, "can't read `%s' (%s).\n", shown_name(name, stdout).c_str(), std::strerror(err));
    }
    return fd;
}

// Reads the first block of `fd` with one request and describes it.
static void classify_block(int fd) {
    set_binary(fd);
    unsigned char buf[max_data + 1];
    long nbytes = read_handle(fd, buf, max_data);
    if (nbytes < 0) error("read failed (%s).\n", std::strerror(errno));
    if (nbytes == 0) {
        ckfputs("empty", stdout);
    } else {
        buf[nbytes] = '\0';
        tryit(buf, static_cast<tint>(nbytes));
    }
}

void process(const char* name, tint width) {
    static const char stdname[] = "standard input";
    const bool is_stdin = std::strcmp(name, "-") == 0;
    file_status sb;

    apptypeName = name;
    if (is_stdin) {
        if (!status_of_handle(0, sb)) error("cannot fstat `%s' (%s).\n", stdname, std::strerror(errno));
        name = stdname;
        if (static_cast<tuint>(width) < sizeof stdname - 1) width = sizeof stdname - 1;
        apptypeName = nullptr;
    }
    if (width > 0) print_prefix(name, width);

    if (is_stdin) {
        classify_block(0);  // standard input stays open
    } else {
        if (fsmagic(name, sb)) {
            std::putchar('\n');
            return;
        }
        bool restore = false;
        open_file_record f{name, open_named(name, sb, restore), sb};
        if (f.handle < 0) return;
        if (restore) reading = &f;
        classify_block(f.handle);
        reading = nullptr;
        if (restore)
            put_back(f);
        else
            close_handle(f.handle);
    }
    std::putchar('\n');
}

// Lines longer than the buffer are read in pieces, each piece a name of its own.
// A list is read twice: once for the width, once for the names. A list that cannot
// be read twice (a pipe, a FIFO, a terminal) would lose every name to the first pass,
// so its names are kept from that pass instead. A list that cannot be read to its end
// is an error, not a shorter list.
void unwrap(const char* namefile) {
    std::FILE* f = std::fopen(namefile, "r");
    if (!f) {
        int err = errno;
        error("Cannot open `%s' (%s).\n", shown_name(namefile, stderr).c_str(), std::strerror(err));
    }
    // Large reads keep a long list to a few system calls. One list is open at a time.
    static char list_buffer[1 << 16];
    std::setvbuf(f, list_buffer, _IOFBF, sizeof list_buffer);
    const bool rereadable = std::fseek(f, 0, SEEK_CUR) == 0;
    char buf[max_path + 1];
    auto next_name = [&]() -> const char* {
        if (!std::fgets(buf, sizeof buf, f)) {
            if (std::ferror(f)) {
                int err = errno;
                error("Cannot read `%s' (%s).\n", shown_name(namefile, stderr).c_str(), std::strerror(err));
            }
            return nullptr;
        }
        std::size_t len = std::strlen(buf);
        if (len > 0 && buf[len - 1] == '\n') buf[len - 1] = '\0';
        return buf;
    };

    std::vector<std::string> kept;
    tint width = 0;
    while (const char* name = next_name()) {
        width = std::max(width, static_cast<tint>(shown_length(name, stdout)));
        if (!rereadable) kept.emplace_back(name);
    }
    if (rereadable) {
        std::rewind(f);
        while (const char* name = next_name()) classify(name, width);
    } else {
        for (const std::string& name : kept) classify(name.c_str(), width);
    }
    std::fclose(f);
}

// ---- Start-up ---------------------------------------------------------------------------

[[noreturn]] static void usage() {
    std::fprintf(stderr, usage_format, progname);
    std::exit(2);
}

// Output that could not be written must not end as success, also when it failed
// only at the last flush of a buffered standard output.
[[noreturn]] static void finish(int status) {
    settle();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) error("write failed.\n");
    std::exit(status);
}

// Standard output is written in large blocks when no terminal shows the lines as they
// come: a run over many files then costs few writes. Messages during classification
// flush it first, and the end of the run checks the last write.
static void buffer_output() {
    static char output_buffer[1 << 16];
    if (!stdout_is_terminal()) std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
}

// The command line with its wildcards expanded (argv[0] "file" where the system gave
// none), and the pointers to its words that the option parser reads, null-terminated.
// Both live until the program ends.
static std::vector<std::string> words;
static std::vector<char*> word_pointers;

static void expand_command_line(int argc, char** argv) {
    try {
        words.assign(argv, argv + argc);
        if (words.empty()) words.emplace_back("file");
        words = expand_wildcards(words, quoted_arguments());
        for (std::string& w : words) word_pointers.push_back(w.data());
        word_pointers.push_back(nullptr);
    } catch (const std::bad_alloc&) {
        if constexpr (target::runtime16_messages)
            std::fputs("Not enough space for arguments\n", stderr);
        else
            std::fputs("Out of memory while expanding wildcards\n", stderr);
        std::exit(255);
    }
}

namespace {
struct options {
    tint check = 0;                      // -c count
    const char* magic_name = target::default_magic;
    std::vector<const char*> namelists;  // -f, in order
};
}  // namespace

// The options, up to the first operand (then `optind`); the usage message after any
// that is not known or lacks its argument. -L is accepted, and has no action.
static options read_options(int argc, char** argv) {
    options o;
    tint errors = 0;
    for (int c; (c = getopt(argc, argv, "cdf:Lm:z")) != -1;) {
        switch (c) {
        case 'c': ++o.check; break;
        case 'd': ++debug; break;
        case 'f': o.namelists.push_back(optarg); break;
        case 'm': o.magic_name = optarg; break;
        case 'z': ++zflag; break;
        default: ++errors; break;  // '?', and -L
        }
    }
    if (errors) usage();
    return o;
}

// <directory of the real executable>/../share/file/<name>, so that an installed tree
// finds its database wherever it was put; "" when the location cannot be had, and in
// the builds that keep their platform's search.
static std::string installed_place(const char* name) {
    if constexpr (!target::search_install_tree) return {};
    std::string self = executable_path();
    if (self.empty()) return {};
    path_parts p = splitpath(self.c_str());
    const std::string sep(1, target::dir_separator);
    return p.drive + p.dir + ".." + sep + "share" + sep + "file" + sep + name;
}

// The magic file to load: `name` when it is readable, else the file of that name beside
// the program's own executable, then (host build) where an installed tree keeps it,
// then along PATH and DPATH; `name` when none is found.
static const char* locate_magic(const char* name, const char* argv0) {
    if (readable(name)) return name;
    static std::string candidate;  // lives until the program ends
    path_parts self = splitpath(argv0);
    const char* base = getname(name);
    if (self.drive.size() <= drive_max && self.dir.size() <= part_max &&
        self.drive.size() + self.dir.size() + std::strlen(base) <= max_path)
        candidate = self.drive + self.dir + base;
    if (candidate.empty() || !readable(candidate.c_str())) {
        std::string installed = installed_place(base);
        if (!installed.empty()) candidate = installed;
    }
    if (candidate.empty() || !readable(candidate.c_str())) {
        candidate = searchenv(base, "PATH");
        if (candidate.empty()) candidate = searchenv(base, "DPATH");
    }
    return candidate.empty() ? name : candidate.c_str();
}

// Classifies the files: those of the name lists, then the operands padded to one
// column or, without operands, standard input when it is not a terminal. With neither
// files nor lists, the usage message. Where the build has workers, they take the files
// from the second on, and the lines still come in this order.
[[noreturn]] static void classify_files(const options& o, int argc, char** argv) {
    for (const char* list : o.namelists) unwrap(list);
    if (optind == argc) {
        bool from_stdin = !stdin_is_terminal();
        if (from_stdin) classify("-", 1);
        if (!from_stdin && o.namelists.empty()) usage();
        finish(0);
    }
    tint width = 0;
    for (int i = optind; i < argc; ++i) width = std::max(width, static_cast<tint>(shown_length(argv[i], stdout)));
    for (int i = optind; i < argc; ++i) classify(argv[i], width);
    finish(0);
}

int main(int argc, char** argv) {
    std::atexit(put_back_at_exit);
    buffer_output();
    expand_command_line(argc, argv);
    argc = static_cast<int>(words.size());
    argv = word_pointers.data();
    progname = getname(argv[0]);
    options o = read_options(argc, argv);

    int loaded = apprentice(locate_magic(o.magic_name, argv[0]), o.check);
    if (o.check) finish(loaded);
    // The index pays for itself from the second file on; one file walks the table.
    if (!o.namelists.empty() || argc - optind > 1) index_table();
    // Name lists are classified once the table is loaded, so that it describes them.
    classify_files(o, argc, argv);
}

}  // namespace file
