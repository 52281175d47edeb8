// The platform layer on Windows, through the C runtime (built with mingw-w64).
#include "platform.h"

#include <cerrno>
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <sys/utime.h>
#include <windows.h>

namespace file {

static void fill(const struct _stat64& s, file_status& st) {
    st.mode = static_cast<unsigned>(s.st_mode);
    st.rdev = static_cast<std::uint32_t>(s.st_rdev);
    st.size = s.st_size;
    st.atime = {s.st_atime, 0};
    st.mtime = {s.st_mtime, 0};
}

bool status_of_name(const char* name, file_status& st) {
    struct _stat64 s;
    if (_stat64(name, &s) != 0) return false;
    fill(s, st);
    return true;
}

bool status_of_handle(int handle, file_status& st) {
    struct _stat64 s;
    if (_fstat64(handle, &s) != 0) return false;
    fill(s, st);
    return true;
}

int open_read(const char* name) { return _open(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT); }

void set_binary(int handle) { _setmode(handle, _O_BINARY); }

long read_handle(int handle, void* buf, std::size_t n) {
    return _read(handle, buf, static_cast<unsigned>(n));
}

void close_handle(int handle) { _close(handle); }

void write_handle(int handle, const char* text, std::size_t n) {
    while (n > 0) {
        int w = _write(handle, text, static_cast<unsigned>(n));
        if (w <= 0) return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}

void set_times(const char* name, const file_status& st) {
    struct __utimbuf64 t;
    t.actime = st.atime.sec;
    t.modtime = st.mtime.sec;
    _utime64(name, &t);
}

bool readable(const char* name) { return _access(name, 4) == 0; }

bool exists(const char* name) { return _access(name, 0) == 0; }

bool stdin_is_terminal() { return _isatty(0) != 0; }

std::string current_directory() {
    char buf[MAX_PATH + 1];
    return _getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool is_dbcs_lead(unsigned char c) { return IsDBCSLeadByte(c) != 0; }

// Walks the command line by the C runtime's rules for splitting it (quotes group,
// backslashes escape a quote) and notes which arguments held quotes.
std::vector<bool> quoted_arguments() {
    std::vector<bool> quoted;
    const char* p = GetCommandLineA();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    bool in_quotes = false;
    while (*p && (in_quotes || !blank(*p))) {  // the program name: quotes only delimit
        if (*p == '"') in_quotes = !in_quotes;
        ++p;
    }
    quoted.push_back(false);
    for (;;) {
        while (blank(*p)) ++p;
        if (!*p) break;
        bool was_quoted = false;
        in_quotes = false;
        while (*p && (in_quotes || !blank(*p))) {
            if (*p == '\\') {
                std::size_t n = 0;
                while (*p == '\\') ++n, ++p;
                if (*p == '"') {
                    if (n % 2 == 0) in_quotes = !in_quotes, was_quoted = true;
                    ++p;
                }
            } else if (*p == '"') {
                if (in_quotes && p[1] == '"') ++p;
                else in_quotes = !in_quotes, was_quoted = true;
                ++p;
            } else {
                ++p;
            }
        }
        quoted.push_back(was_quoted);
    }
    return quoted;
}

std::vector<std::string> wildcard_matches(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((dir + name).c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return found;
    do found.emplace_back(d.cFileName);
    while (FindNextFileA(h, &d));
    FindClose(h);
    return found;
}

bool make_pipe(int handles[2], unsigned size) {
    return _pipe(handles, size, _O_BINARY | _O_NOINHERIT) == 0;
}

int dup_handle(int handle) { return _dup(handle); }

int dup2_handle(int from, int to) { return _dup2(from, to); }

long spawn(const char* program, const char* const argv[], bool wait) {
    intptr_t r = _spawnvp(wait ? _P_WAIT : _P_NOWAIT, program, argv);
    return r == -1 ? -1 : static_cast<long>(r);
}

void wait_child(long child) {
    int status;
    _cwait(&status, static_cast<intptr_t>(child), 0);
}

std::string temp_name(const char* dir, const char* prefix) {
    static unsigned counter = 0;
    std::string name;
    do name = std::string(dir) + prefix + std::to_string(_getpid()) + "_" + std::to_string(counter++);
    while (exists(name.c_str()));
    return name;
}

int create_exclusive(const char* name) {
    return _open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

}  // namespace file
