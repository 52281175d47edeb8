// The platform layer on POSIX systems: the host build and the three builds that
// stand for OS/2 and DOS run on it.
#include "platform.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace file {

static void fill(const struct stat& s, file_status& st) {
    st.mode = static_cast<unsigned>(s.st_mode);
    st.rdev = (static_cast<std::uint32_t>(major(s.st_rdev)) << 16) |
              (static_cast<std::uint32_t>(minor(s.st_rdev)) & 0xffffu);
    st.size = s.st_size;
    st.atime = {s.st_atim.tv_sec, s.st_atim.tv_nsec};
    st.mtime = {s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
    st.owner = static_cast<std::uint32_t>(s.st_uid);
}

bool status_of_name(const char* name, file_status& st) {
    struct stat s;
    if (stat(name, &s) != 0) return false;
    fill(s, st);
    return true;
}

bool status_of_handle(int handle, file_status& st) {
    struct stat s;
    if (fstat(handle, &s) != 0) return false;
    fill(s, st);
    return true;
}

bool status_of_stream(std::FILE* stream, file_status& st) { return status_of_handle(fileno(stream), st); }

int open_read(const char* name) { return open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY); }

// O_NOATIME keeps the access time where it was, so nothing needs putting back: setting
// the times back would itself mark the file changed (its ctime), and for a file of
// another user it cannot succeed at all. The owner may ask for O_NOATIME, and so may a
// process with the privilege over every file, which root normally has; the first
// refusal shows that this one lacks it. Any other file is read plainly.
int open_examined(const char* name, const file_status& st, bool& restore) {
    static const uid_t me = geteuid();
    static bool privileged = me == 0;
    restore = false;
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
    if (st.owner == me || privileged) {
        int fd = open(name, flags | O_NOATIME);
        if (fd >= 0 || errno != EPERM) return fd;
        if (st.owner != me) privileged = false;
    }
    return open(name, flags);
}

void set_binary(int) {}  // POSIX handles never translate

long read_handle(int handle, void* buf, std::size_t n) {
    ssize_t r;
    do r = read(handle, buf, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}

void close_handle(int handle) { close(handle); }

long write_handle(int handle, const char* text, std::size_t n) {
    long done = 0;
    while (n > 0) {
        ssize_t w = write(handle, text, n);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && done == 0) return -1;
        if (w == 0) errno = EIO;  // took nothing and gave no reason
        if (w <= 0) break;
        text += w;
        n -= static_cast<std::size_t>(w);
        done += w;
    }
    return done;
}

void set_times(const char* name, const file_status& st) {
    struct timespec ts[2];
    ts[0].tv_sec = static_cast<time_t>(st.atime.sec);
    ts[0].tv_nsec = static_cast<long>(st.atime.nsec);
    ts[1].tv_sec = static_cast<time_t>(st.mtime.sec);
    ts[1].tv_nsec = static_cast<long>(st.mtime.nsec);
    utimensat(AT_FDCWD, name, ts, 0);
}

std::string executable_path() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool readable(const char* name) { return access(name, R_OK) == 0; }

bool exists(const char* name) { return access(name, F_OK) == 0; }

bool entry_exists(const char* name) {
    struct stat s;
    return lstat(name, &s) == 0;
}

bool stdin_is_terminal() { return isatty(0) != 0; }

bool stdout_is_terminal() { return isatty(1) != 0; }

bool stderr_is_terminal() { return isatty(2) != 0; }

std::string current_directory() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool is_dbcs_lead(unsigned char) { return false; }  // no double-byte code pages here

std::vector<bool> quoted_arguments() { return {}; }  // the shell has removed the quotes

std::vector<std::string> directory_entries(const std::string& dir) {
    std::vector<std::string> found;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return found;
    while (struct dirent* e = readdir(d)) found.emplace_back(e->d_name);
    closedir(d);
    return found;
}

const bool names_ignore_case = false;

// A handle of 0, 1 or 2 moved above them; -1 stays -1.
static int above_standard(int handle) {
    if (handle < 0 || handle > 2) return handle;
    int moved = fcntl(handle, F_DUPFD_CLOEXEC, 3);
    int err = errno;
    close(handle);
    errno = err;
    return moved;
}

bool make_pipe(int handles[2], unsigned size) {
    int h[2];
    if (pipe2(h, O_CLOEXEC) != 0) return false;
    h[0] = above_standard(h[0]);
    h[1] = above_standard(h[1]);
    int err = errno;
    // The kernel rounds the size up to whole pages. A pipe that it will not make large
    // enough is refused: a writer that fills it before starting the reader would wait
    // forever.
    int got = -1;
    if (h[0] >= 0 && h[1] >= 0) {
        got = fcntl(h[0], F_SETPIPE_SZ, static_cast<int>(size));
        err = errno;
        if (got < 0) got = fcntl(h[0], F_GETPIPE_SZ);
    }
    if (got < static_cast<int>(size)) {
        if (h[0] >= 0) close(h[0]);
        if (h[1] >= 0) close(h[1]);
        errno = err;
        return false;
    }
    handles[0] = h[0];
    handles[1] = h[1];
    return true;
}

int dup_handle(int handle) { return fcntl(handle, F_DUPFD_CLOEXEC, 3); }

int dup2_handle(int from, int to) { return dup2(from, to); }

long spawn(const char* program, const char* const argv[], bool wait) {
    pid_t pid;
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    if (!wait) return pid;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void wait_child(long child) {
    int status;
    while (waitpid(static_cast<pid_t>(child), &status, 0) < 0 && errno == EINTR) {
    }
}

long process_id() { return static_cast<long>(getpid()); }

int create_exclusive(const char* name) {
    return open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

}  // namespace file
