// platform.h - the services `file` asks of its operating system. One implementation
// per OS (targets/posix, targets/windows), chosen by the build; the same names in each.
// Failures return -1 or false and leave the reason in errno, for std::strerror.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace file {

// The longest path the platforms we stand for hold in their fixed buffers; a longer
// one is taken as not found rather than cut.
inline constexpr std::size_t max_path = 259;

// File-type field and permission bits, in the traditional encoding that every
// platform layer reports (Windows' C runtime uses the same values).
inline constexpr unsigned mode_type = 0170000;
inline constexpr unsigned mode_fifo = 0010000;
inline constexpr unsigned mode_chr = 0020000;
inline constexpr unsigned mode_dir = 0040000;
inline constexpr unsigned mode_reg = 0100000;
inline constexpr unsigned mode_sock = 0140000;
inline constexpr unsigned mode_setuid = 04000;
inline constexpr unsigned mode_setgid = 02000;

struct file_time {
    std::int64_t sec = 0;
    std::int64_t nsec = 0;
};

struct file_status {
    unsigned mode = 0;        // type and permission bits, as above
    std::uint32_t rdev = 0;   // device number of a device file: major << 16 | minor
    std::int64_t size = 0;
    file_time atime, mtime;
    std::uint32_t owner = 0;  // the owner's user id, where the system has one
};

// File status, following symbolic links.
bool status_of_name(const char* name, file_status& st);
bool status_of_handle(int handle, file_status& st);
bool status_of_stream(std::FILE* stream, file_status& st);

// Handles: open for reading in binary mode, one read request, close.
int open_read(const char* name);
// Opens the file `name`, whose status record is `st`, for reading in binary mode so
// that reading it leaves its times alone, as far as the system allows. `restore` tells
// whether the caller must put the times back with set_times once it has read.
int open_examined(const char* name, const file_status& st, bool& restore);
void set_binary(int handle);
long read_handle(int handle, void* buf, std::size_t n);
void close_handle(int handle);
// Writes straight to a handle, unbuffered, until all is written or a write fails:
// the count written, or -1 when the first write fails.
long write_handle(int handle, const char* text, std::size_t n);

// Puts back the access and modification times of a status record; ignores failure.
void set_times(const char* name, const file_status& st);

// The program's own executable, with links resolved; "" when it cannot be had.
std::string executable_path();

bool readable(const char* name);   // access test for reading
bool exists(const char* name);     // existence test
bool entry_exists(const char* name);  // the same, a symbolic link not followed
bool stdin_is_terminal();
bool stdout_is_terminal();
bool stderr_is_terminal();
std::string current_directory();   // empty when it cannot be had

// Whether a byte starts a double-byte character in the current code page.
bool is_dbcs_lead(unsigned char c);

// For each argument of the command line, whether it was quoted there; empty where
// the shell has removed the quotes already (POSIX).
std::vector<bool> quoted_arguments();

// Names of the entries of `dir` ("" for the current directory), in the order the
// directory yields them; none when it cannot be read.
std::vector<std::string> directory_entries(const std::string& dir);
// Whether the file system takes names that differ only in ASCII letter case for one.
extern const bool names_ignore_case;

// The decompressor's needs: pipes that children do not inherit, duplicated handles,
// and starting a program found along PATH. Pipe ends and duplicates are never 0, 1
// or 2, so that they cannot take the place of a standard handle that was closed.
// A pipe holds at least `size` bytes (a write of that many never waits for a reader).
bool make_pipe(int handles[2], unsigned size);
int dup_handle(int handle);   // not inherited by children
int dup2_handle(int from, int to);
// Starts `program` with `argv` (null-terminated). Without waiting: the child's id, or
// -1 when it could not be started. Waiting: its exit status, or -1 likewise.
long spawn(const char* program, const char* const argv[], bool wait);
void wait_child(long child);

long process_id();
// Creates a new file for writing in binary mode; fails if the name exists already.
int create_exclusive(const char* name);

}  // namespace file
