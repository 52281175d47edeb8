// compress - data in the compress format, and their decompression by the outside
// program `compress`: through pipes, or through temporary files where the platform
// cannot run a child alongside the program.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "bytes.h"
#include "file.h"

namespace file {

tint is_compress(const unsigned char* buf, tint nbytes, tint* block) {
    const unsigned char* p = peek(byte_view{buf, nbytes}, 0, 3);
    if (!p || p[0] != 0x1f || p[1] != 0x9d) return 0;
    *block = static_cast<tint>(p[2] & 0x80);
    return static_cast<tint>(p[2] & 0x1f);
}

// Room for the decompressed bytes: never more than the compressed ones, and a NUL.
static unsigned char* new_buffer(tint nbytes) {
    auto* newbuf = new (std::nothrow) unsigned char[static_cast<std::size_t>(nbytes) + 1];
    if (!newbuf) error("out of memory.\n");
    return newbuf;
}

// Ends the program when the decompressor's output could not be read (`got` < 0, for
// the reason `err`) or was empty (`got` 0): a short or damaged stream gives no data,
// and no system error stands behind that.
[[noreturn]] static void no_output(long got, int err) {
    if (got == 0) error("uncompress has produced no data.\n");
    error("read failed (%s).\n", std::strerror(err));
}

// Reads at most `nbytes` decompressed bytes from `fd` with one request into a new
// buffer, a NUL after them: what that read delivers is the decompressed data, however
// much more follows. The count; when nothing was read, the read's result with errno,
// and no buffer.
static long read_output(int fd, unsigned char** newbuf, tint nbytes) {
    *newbuf = new_buffer(nbytes);
    long got = read_handle(fd, *newbuf, static_cast<std::size_t>(nbytes));
    if (got <= 0) {
        int err = errno;
        delete[] *newbuf;
        errno = err;
        return got;
    }
    (*newbuf)[got] = '\0';
    return got;
}

// ---- Through pipes --------------------------------------------------------------------

// The decompressor's arguments. The pipe variant adds "-d" to the "-c" that the
// name "uncompress" implies: a compress that does not take its mode from its name
// (Debian's) would otherwise compress the data once more.
static const char* const pipe_argv[] = {"uncompress", "-d", "-c", nullptr};

// Starts the decompressor with `in` as its standard input and `out` as its standard
// output and error, both closed here then. The program's own standard handles are
// swapped out meanwhile, so nothing may be printed until they are back. A handle that
// was closed before is closed again, so that no copy of the output pipe's write end
// stays here and the reads of the output see its end. The child's id, or -1 with errno.
static long start_decompressor(int in, int out) {
    int saved[3];
    for (int h = 0; h < 3; ++h) saved[h] = dup_handle(h);
    dup2_handle(in, 0);
    dup2_handle(out, 1);
    dup2_handle(out, 2);
    close_handle(in);
    close_handle(out);

    long child = spawn("compress", pipe_argv, false);
    int spawn_error = errno;
    for (int h = 0; h < 3; ++h) {
        if (saved[h] >= 0) {
            dup2_handle(saved[h], h);
            close_handle(saved[h]);
        } else {
            close_handle(h);
        }
    }
    errno = spawn_error;
    return child;
}

// Writes all of the data into one pipe before the decompressor starts, then reads its
// output (and its complaints, on standard error) from a second pipe while it runs.
[[maybe_unused]] static tint uncompress_pipe(const unsigned char* buf, unsigned char** newbuf,
                                             tint nbytes) {
    constexpr unsigned pipe_size = 8192;  // holds the largest data whole
    int in[2], out[2];
    if (!make_pipe(in, pipe_size)) error("cannot create pipe (%s).\n", std::strerror(errno));
    if (!make_pipe(out, pipe_size)) error("cannot create pipe (%s).\n", std::strerror(errno));
    set_binary(in[1]);
    set_binary(out[0]);

    long written = write_handle(in[1], reinterpret_cast<const char*>(buf), static_cast<std::size_t>(nbytes));
    if (written != nbytes) error("write failed (%s).\n", std::strerror(errno));
    close_handle(in[1]);

    long child = start_decompressor(in[0], out[1]);
    if (child < 0) error("could not execute `uncompress' (%s).\n", std::strerror(errno));

    long got = read_output(out[0], newbuf, nbytes);
    if (got <= 0) no_output(got, errno);
    // The rest is read and dropped, so that the decompressor never waits on a full pipe.
    unsigned char scratch[256];
    while (read_handle(out[0], scratch, sizeof scratch) > 0) {
    }
    close_handle(out[0]);
    wait_child(child);
    return static_cast<tint>(got);
}

// ---- Through temporary files ----------------------------------------------------------

// The compressed data go to a new temporary file "<name>.Z" (see create_temporary),
// which the decompressor replaces by "<name>". Both are removed on every path once
// made; a ".Z" file that existed already belongs to someone else and is left alone.

// Writes the data to "<name>.Z"; its name goes to `name`.
static void write_compressed(const unsigned char* buf, tint nbytes, std::string& name) {
    int fd = create_temporary(".Z", name);
    std::string zname = name + ".Z";
    if (fd < 0) error("cannot open tmp file %s (%s).\n", zname.c_str(), std::strerror(errno));
    long written = write_handle(fd, reinterpret_cast<const char*>(buf), static_cast<std::size_t>(nbytes));
    int err = errno;
    close_handle(fd);
    if (written != nbytes) {
        std::remove(zname.c_str());
        error("write failed (%s).\n", std::strerror(err));
    }
}

// Runs the decompressor on "<name>.Z" and waits for it.
static void decompress_file(const std::string& name) {
    std::string zname = name + ".Z";
    const char* const argv[] = {"compress", "-d", zname.c_str(), nullptr};
    long status = spawn("compress", argv, true);
    int err = errno;
    if (status != 0) {
        // A decompressor that failed half-way may have left part of its output.
        std::remove(zname.c_str());
        std::remove(name.c_str());
        if (status < 0) error("could not execute `uncompress' (%s).\n", std::strerror(err));
        error("uncompress has failed on `%s'.\n", zname.c_str());
    }
    // Should the decompressor have kept its input, it must not stay behind either.
    std::remove(zname.c_str());
}

[[maybe_unused]] static tint uncompress_files(const unsigned char* buf, unsigned char** newbuf,
                                              tint nbytes) {
    std::string name;
    write_compressed(buf, nbytes, name);
    decompress_file(name);
    int fd = open_read(name.c_str());
    if (fd < 0) {
        int err = errno;
        std::remove(name.c_str());
        error("cannot open tmp file %s (%s).\n", name.c_str(), std::strerror(err));
    }
    set_binary(fd);
    long got = read_output(fd, newbuf, nbytes);
    int err = errno;
    close_handle(fd);
    std::remove(name.c_str());
    if (got <= 0) no_output(got, err);
    return static_cast<tint>(got);
}

tint uncompress(const unsigned char* buf, unsigned char** newbuf, tint nbytes) {
    if constexpr (target::decompress_via_files)
        return uncompress_files(buf, newbuf, nbytes);
    else
        return uncompress_pipe(buf, newbuf, nbytes);
}

}  // namespace file
