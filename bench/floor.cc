// floor - the least a classifier of first blocks does per file, as a yardstick for
// whole runs of `file`: for each name read from standard input (one per line), one
// status query, one open, one read of 5120 bytes, one close and one setting of the
// times back (as classifiers that restore the times do), through the platform calls
// the program makes. With --no-times it sets no time. It prints the name and a newline
// per file, through the same fully buffered standard output the program uses, and
// nothing else, so that the runs differ only by the classifying itself.
//
//     floor [--no-times] < LIST
#include <cstdio>
#include <cstring>

#include "platform.h"

int main(int argc, char** argv) {
    const bool set_times = !(argc > 1 && std::strcmp(argv[1], "--no-times") == 0);
    // The program's own settings: names read through a large buffer, output fully
    // buffered when it is not a terminal.
    static char in[1 << 16], out[1 << 16];
    std::setvbuf(stdin, in, _IOFBF, sizeof in);
    if (!file::stdout_is_terminal()) std::setvbuf(stdout, out, _IOFBF, sizeof out);

    char name[4096];
    unsigned char buf[5121];
    while (std::fgets(name, sizeof name, stdin)) {
        std::size_t len = std::strlen(name);
        if (len > 0 && name[len - 1] == '\n') name[--len] = '\0';
        file::file_status st;
        if (!file::status_of_name(name, st)) continue;
        int fd = file::open_read(name);
        if (fd >= 0) {
            long n = file::read_handle(fd, buf, 5120);
            if (n >= 0) buf[n] = '\0';
            file::close_handle(fd);
        }
        if (set_times) file::set_times(name, st);
        std::fputs(name, stdout);
        std::putchar('\n');
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
