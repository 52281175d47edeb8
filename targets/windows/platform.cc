// The platform layer on Windows, through the C runtime (built with mingw-w64).
#include "platform.h"

#include <cerrno>
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <winsock2.h>
#include <windows.h>

namespace file {

// The C runtime's status holds whole seconds; the file system keeps times to 100 ns,
// and putting a time back must not round it. Those are read from the system itself.
static void fill(const struct _stat64& s, file_status& st) {
    st.mode = static_cast<unsigned>(s.st_mode);
    st.rdev = static_cast<std::uint32_t>(s.st_rdev);
    st.size = s.st_size;
    st.atime = {s.st_atime, 0};
    st.mtime = {s.st_mtime, 0};
}

// 100-ns intervals since 1601 to seconds and nanoseconds since 1970, and back.
static constexpr std::int64_t ticks_1601_to_1970 = 116444736000000000LL;

static file_time time_of(const FILETIME& ft) {
    std::int64_t ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) |
                                                   ft.dwLowDateTime) - ticks_1601_to_1970;
    std::int64_t sec = ticks / 10000000, rest = ticks % 10000000;
    if (rest < 0) {
        --sec;
        rest += 10000000;
    }
    return {sec, rest * 100};
}

static FILETIME filetime_of(const file_time& t) {
    auto ticks = static_cast<std::uint64_t>(t.sec * 10000000 + t.nsec / 100 + ticks_1601_to_1970);
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

bool status_of_name(const char* name, file_status& st) {
    struct _stat64 s;
    if (_stat64(name, &s) != 0) return false;
    fill(s, st);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(name, GetFileExInfoStandard, &data)) {
        st.atime = time_of(data.ftLastAccessTime);
        st.mtime = time_of(data.ftLastWriteTime);
    }
    return true;
}

bool status_of_handle(int handle, file_status& st) {
    struct _stat64 s;
    if (_fstat64(handle, &s) != 0) return false;
    fill(s, st);
    FILETIME accessed, written;
    auto h = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    if (h != INVALID_HANDLE_VALUE && GetFileTime(h, nullptr, &accessed, &written)) {
        st.atime = time_of(accessed);
        st.mtime = time_of(written);
    }
    return true;
}

bool status_of_stream(std::FILE* stream, file_status& st) { return status_of_handle(_fileno(stream), st); }

int open_read(const char* name) { return _open(name, _O_RDONLY | _O_BINARY | _O_NOINHERIT); }

// A handle opened with the right to write attributes could be told to leave the access
// time alone (SetFileTime with 0xFFFFFFFF), but read-only files and shares refuse that
// right, and wine, where this build is tested, does not keep the time still that way:
// the times are put back after the read instead.
int open_examined(const char* name, const file_status&, bool& restore) {
    restore = true;
    return open_read(name);
}

void set_binary(int handle) { _setmode(handle, _O_BINARY); }

long read_handle(int handle, void* buf, std::size_t n) {
    return _read(handle, buf, static_cast<unsigned>(n));
}

void close_handle(int handle) { _close(handle); }

long write_handle(int handle, const char* text, std::size_t n) {
    long done = 0;
    while (n > 0) {
        int w = _write(handle, text, static_cast<unsigned>(n));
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
    HANDLE h = CreateFileA(name, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    FILETIME accessed = filetime_of(st.atime), written = filetime_of(st.mtime);
    SetFileTime(h, nullptr, &accessed, &written);
    CloseHandle(h);
}

std::string executable_path() {
    char buf[MAX_PATH + 1];
    DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

bool readable(const char* name) { return _access(name, 4) == 0; }

bool exists(const char* name) { return _access(name, 0) == 0; }

// Asks about the entry itself, as a reparse point is not followed here.
bool entry_exists(const char* name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

bool stdin_is_terminal() { return _isatty(0) != 0; }

bool stdout_is_terminal() { return _isatty(1) != 0; }

bool stderr_is_terminal() { return _isatty(2) != 0; }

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

std::vector<std::string> directory_entries(const std::string& dir) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((dir + "*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return found;
    do found.emplace_back(d.cFileName);
    while (FindNextFileA(h, &d));
    FindClose(h);
    return found;
}

const bool names_ignore_case = true;

// A handle of 0, 1 or 2 moved above them (the runtime hands out the lowest free
// number); -1 stays -1.
static int above_standard(int handle) {
    if (handle < 0 || handle > 2) return handle;
    int moved = above_standard(_dup(handle));
    int err = errno;
    _close(handle);
    errno = err;
    return moved;
}

// Under wine a pipe is an object of wine's own server, and a Unix program (such as
// the decompressor found along the Windows path) cannot be handed one: it would read
// and write /dev/null. A connected pair of loopback sockets is backed by a Unix
// descriptor and can be. (Wine passes a Unix program our standard input and output
// only; its standard error stays wine's own.) On Windows itself the pipe is a pipe.
static bool under_wine() {
    static const bool wine =
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// A socket that is neither overlapped nor inherited, so that plain reads and writes
// of the C runtime work on it.
static SOCKET plain_socket() {
    SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, 0);
    if (s != INVALID_SOCKET) SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    return s;
}

// Raises a socket's buffer to `size`, never lowers it. Wine's sockets are
// non-blocking underneath: a Unix program that writes into a full one fails, so they
// keep their large default buffers.
static void at_least(SOCKET s, int option, unsigned size) {
    int have = 0, len = sizeof have;
    int want = static_cast<int>(size);
    if (getsockopt(s, SOL_SOCKET, option, reinterpret_cast<char*>(&have), &len) != 0 || have < want)
        setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&want), sizeof want);
}

// handles[0] reads what handles[1] writes; each socket buffers at least `size` bytes.
static bool socket_pipe(int handles[2], unsigned size) {
    static const bool started = [] {
        WSADATA d;
        return WSAStartup(MAKEWORD(2, 2), &d) == 0;
    }();
    SOCKET listener = started ? plain_socket() : INVALID_SOCKET;
    SOCKET ends[2] = {INVALID_SOCKET, INVALID_SOCKET};
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof addr;
    auto* a = reinterpret_cast<sockaddr*>(&addr);
    bool ok = listener != INVALID_SOCKET && bind(listener, a, sizeof addr) == 0 &&
              listen(listener, 1) == 0 && getsockname(listener, a, &len) == 0 &&
              (ends[1] = plain_socket()) != INVALID_SOCKET && connect(ends[1], a, sizeof addr) == 0 &&
              (ends[0] = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;
    if (listener != INVALID_SOCKET) closesocket(listener);
    if (ok) {
        SetHandleInformation(reinterpret_cast<HANDLE>(ends[0]), HANDLE_FLAG_INHERIT, 0);
        at_least(ends[0], SO_RCVBUF, size);
        at_least(ends[1], SO_SNDBUF, size);
        handles[0] = _open_osfhandle(static_cast<intptr_t>(ends[0]), _O_BINARY);
        if (handles[0] >= 0) {
            ends[0] = INVALID_SOCKET;  // the runtime's handle owns it now
            handles[1] = _open_osfhandle(static_cast<intptr_t>(ends[1]), _O_BINARY);
            if (handles[1] >= 0) ends[1] = INVALID_SOCKET;
            else _close(handles[0]);
        }
        ok = handles[0] >= 0 && handles[1] >= 0;
    }
    if (!ok) {
        for (SOCKET s : ends)
            if (s != INVALID_SOCKET) closesocket(s);
        errno = EIO;
    }
    return ok;
}

bool make_pipe(int handles[2], unsigned size) {
    int h[2];
    if (under_wine() ? !socket_pipe(h, size) : _pipe(h, size, _O_BINARY | _O_NOINHERIT) != 0)
        return false;
    h[0] = above_standard(h[0]);
    h[1] = above_standard(h[1]);
    if (h[0] < 0 || h[1] < 0) {
        int err = errno;
        if (h[0] >= 0) _close(h[0]);
        if (h[1] >= 0) _close(h[1]);
        errno = err;
        return false;
    }
    handles[0] = h[0];
    handles[1] = h[1];
    return true;
}

// Not inherited, so that a child holds no copy of a saved standard handle.
int dup_handle(int handle) {
    int h = above_standard(_dup(handle));
    if (h >= 0) SetHandleInformation(reinterpret_cast<HANDLE>(_get_osfhandle(h)), HANDLE_FLAG_INHERIT, 0);
    return h;
}

int dup2_handle(int from, int to) { return _dup2(from, to); }

long spawn(const char* program, const char* const argv[], bool wait) {
    intptr_t r = _spawnvp(wait ? _P_WAIT : _P_NOWAIT, program, argv);
    return r == -1 ? -1 : static_cast<long>(r);
}

// Under wine a Unix child has no process handle (0): nothing can wait for it, and the
// caller has read its output to the end before it gets here.
void wait_child(long child) {
    int status;
    if (child == 0) return;
    _cwait(&status, static_cast<intptr_t>(child), 0);
}

long process_id() { return static_cast<long>(_getpid()); }

int create_exclusive(const char* name) {
    return _open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

}  // namespace file
