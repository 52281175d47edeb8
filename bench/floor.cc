// floor - the least a classifier of first blocks does per file, as a yardstick for
// whole runs of `file`: for each name read from standard input (one per line), one
// status query, one open, one read of 5120 bytes, one close and one setting of the
// times back (as classifiers that restore the times do), through the platform calls
// the program makes. With --no-times it sets no time. It prints the name and a newline
// per file, through the same fully buffered standard output the program uses, and
// nothing else, so that the runs differ only by the classifying itself.
//
// With --processes N the names are dealt to N processes that share nothing, the k-th
// name to process k mod N, and the lines come in no particular order: the most a run
// on N CPUs can gain from the machine, with no work of keeping order.
//
//     floor [--no-times] [--processes N] < LIST
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform.h"

namespace {

void visit(const char* name, bool set_times) {
    unsigned char buf[5121];
    file::file_status st;
    if (!file::status_of_name(name, st)) return;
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

bool next_name(char (&name)[4096]) {
    if (!std::fgets(name, sizeof name, stdin)) return false;
    std::size_t len = std::strlen(name);
    if (len > 0 && name[len - 1] == '\n') name[len - 1] = '\0';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool set_times = true;
    long processes = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-times") == 0) set_times = false;
        else if (std::strcmp(argv[i], "--processes") == 0 && i + 1 < argc) processes = std::atol(argv[++i]);
    }
    // The program's own settings: names read through a large buffer, output fully
    // buffered when it is not a terminal.
    static char in[1 << 16], out[1 << 16];
    std::setvbuf(stdin, in, _IOFBF, sizeof in);
    if (!file::stdout_is_terminal()) std::setvbuf(stdout, out, _IOFBF, sizeof out);

    char name[4096];
    if (processes <= 1) {
        while (next_name(name)) visit(name, set_times);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // The names are read before the processes part, so that none waits on another.
    std::vector<std::string> names;
    while (next_name(name)) names.emplace_back(name);
    long self = 0;
    std::vector<pid_t> children;
    for (long k = 1; k < processes; ++k) {
        pid_t pid = fork();
        if (pid == 0) {
            self = k;
            children.clear();
            break;
        }
        if (pid > 0) children.push_back(pid);
    }
    for (std::size_t i = static_cast<std::size_t>(self); i < names.size(); i += static_cast<std::size_t>(processes))
        visit(names[i].c_str(), set_times);
    bool ok = std::fflush(stdout) == 0;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok ? 0 : 1;
}
