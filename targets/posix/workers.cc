// workers - the host build's files classified on every CPU the process may use, with
// the lines written in the order the names came, byte for byte as one process writes
// them.
//
// Worker processes are forked once the table is loaded: they share it copy on write,
// and each keeps the program's globals to itself, so the classifiers do not know that
// they run in a worker. Each worker reads names from a socket and classifies them with
// `process`; its standard output and standard error are caught as the list of the
// writes it makes (which stream, which bytes, how the write was checked), and the list
// of each file goes back through a pipe. This process replays the lists in the
// order of the names through its own streams: the same writes in the same order give
// the same bytes, the same buffering, the same point where a failing output stops the
// run, and the same fatal message where a worker met one.
//
// This process is one of the workers too. Whenever no worker needs names and the window
// has room, it classifies the next name itself, ahead of its turn, with its writes
// caught the same way into a list of its own; its lists and the workers' are written
// in name order between its files. So it never waits for a worker's list while there
// is work to do, and the workers never wait for names while it classifies. Standard
// input is read here, in its turn, straight to the streams.
//
// Names are handed out a window at a time, so a name list is read as the work goes
// and memory does not grow with it. A process that meets a fatal error ends the run
// when that name's turn comes: the lines before it are written, then what it wrote
// and its message, and the names after it are never written, as they would never
// have been classified.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "workers.h"

namespace file {

namespace {

// What a worker's list holds, each write as its code, a 4-byte length and its bytes.
enum : char {
    out_plain = 'o',     // standard output, not checked
    out_result = 'p',    // standard output, checked by its result (ckfputs)
    out_indicator = 'q', // standard output, checked by the error indicator after (ckfprintf)
    err_write = 'e',     // standard error
    out_flush = 'f',     // standard output flushed before a fatal message
    exit_code = 'x',     // the worker ended the run with this status (4 bytes)
    end_of_file = '.',   // the list of one file is complete
};

struct worker {
    pid_t pid = -1;
    int tasks = -1;          // the names go here (a socket: a worker gone is no signal)
    int results = -1;        // the lists come from here
    std::string to_send;     // names not yet written
    std::string received;    // lists read; those before `replayed` are written
    std::size_t replayed = 0;
    std::size_t in_flight = 0;  // names handed out whose lists are not yet replayed
    std::size_t scanned = 0;    // `received` is read as whole writes up to here
    std::size_t ready = 0;      // of `in_flight`, the names whose lists are here whole
    bool ended = false;      // its end of the lists is closed
};

// Names and lists move in batches of this many, so that each costs a fraction of a
// system call; a worker is sent a batch as soon as it has less than two to do.
constexpr std::size_t batch = 16;

// The window: this many names per process (the workers and this one) at most between
// being handed out and written. It is several batches deep, so that a worker always
// has names queued while its last batch of lists waits for its turn to be written.
constexpr std::size_t names_per_worker = 8 * batch;

// In `order`, a name this process classifies.
constexpr std::size_t self = static_cast<std::size_t>(-1);

struct queued_name {
    std::string name;
    tint width;
};

struct run_state {
    std::vector<worker> workers;    // the forked ones
    worker here;                    // this process's own lists, caught as a worker's
    std::deque<queued_name> pending;   // names read, not yet given to anyone
    std::deque<std::size_t> order;  // who has each name given out, in name order
    std::size_t written = 0;        // names whose lines are written
    std::size_t limit = static_cast<std::size_t>(-1);  // names that may be written now
    std::size_t taken = 0;          // names classified here ahead of their turn
    std::size_t catching_seq = 0;   // while `catching`, the number of the name
    std::FILE* real_out = nullptr;  // the streams the lines go to
    std::FILE* real_err = nullptr;
    pid_t parent = 0;               // the process that writes the lines
    bool started = false;           // the workers are there
    bool alone = false;             // decided: this run has no workers
    bool replaying = false;
    bool catching = false;          // a name is classified here with its writes caught
    bool held = false;              // the first name waits for a second one
    std::string held_name;
    tint held_width = 0;
};

run_state run;

// ---- How many --------------------------------------------------------------------------

// FILE_WORKERS, when it holds a positive number, or else the CPUs this process may
// run on.
std::size_t wanted_workers() {
    if (const char* env = std::getenv("FILE_WORKERS")) {
        char* end = nullptr;
        long n = std::strtol(env, &end, 10);
        if (end != env && *end == '\0' && n > 0) return static_cast<std::size_t>(std::min(n, 1024L));
    }
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
    return static_cast<std::size_t>(CPU_COUNT(&cpus));
}

// ---- Bytes in and out ---------------------------------------------------------------------

void put_u32(std::string& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.append(b, 4);
}

std::uint32_t get_u32(const char* p) {
    auto b = [&](int k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[k])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// Writes all of `data`, waiting as needed; false when the reader has gone.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t w = write(fd, data.data(), data.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(w));
    }
    return true;
}

// ---- Catching the writes ---------------------------------------------------------------------

std::string caught;          // the writes caught since the last hand-over

ssize_t catch_write(void* stream, const char* buf, std::size_t n) {
    char code = err_write;
    if (stream == nullptr)  // standard output
        code = checked_write == 1 ? out_result : checked_write == 2 ? out_indicator : out_plain;
    else
        std::fflush(stdout);  // what standard output holds back was written first
    caught += code;
    put_u32(caught, static_cast<std::uint32_t>(n));
    caught.append(buf, n);
    return static_cast<ssize_t>(n);
}

// Standard output goes to the list where a checked write begins or ends.
void hand_on_output() { std::fflush(stdout); }

// The streams that catch: standard output is held in a buffer, handed on where a
// checked write begins or ends, before a write to standard error and at the end of
// each file, so that the list keeps the order of the writes and how each was checked,
// in few pieces.
std::FILE* catching_out = nullptr;
std::FILE* catching_err = nullptr;

bool open_catchers() {
    cookie_io_functions_t io{};
    io.write = catch_write;
    catching_out = fopencookie(nullptr, "w", io);
    catching_err = fopencookie(reinterpret_cast<void*>(2), "w", io);
    if (!catching_out || !catching_err) return false;
    static char held[1 << 16];
    std::setvbuf(catching_out, held, _IOFBF, sizeof held);
    std::setvbuf(catching_err, nullptr, _IONBF, 0);
    return true;
}

// The end of one file's list.
void end_list() {
    std::fflush(stdout);
    caught += end_of_file;
    put_u32(caught, 0);
}

// ---- The worker's side ----------------------------------------------------------------------

int results_out = -1;        // this worker's end of its pipe
bool met_fatal = false;

void send_caught() {
    if (!write_all(results_out, caught)) _exit(0);  // nobody reads: the run is over
    caught.clear();
}

// The flush before the message; the message itself comes as writes to standard error.
void worker_before_fatal() {
    std::fflush(stdout);
    met_fatal = true;
    caught += out_flush;
    put_u32(caught, 0);
}

// The program ends in `error`: the list ends with the status it ends with.
void worker_at_exit() {
    if (results_out < 0) return;
    std::fflush(stdout);
    caught += exit_code;
    put_u32(caught, 4);
    put_u32(caught, met_fatal ? 1 : 0);
    send_caught();
}

// Each name comes as its length, the width, and its bytes.
[[noreturn]] void work(int tasks, int results) {
    results_out = results;
    stdout = catching_out;
    stderr = catching_err;
    at_checked_write = hand_on_output;
    before_fatal = worker_before_fatal;
    std::atexit(worker_at_exit);

    std::string in;
    std::size_t at = 0;
    std::size_t done = 0;
    for (;;) {
        if (in.size() - at < 8 || in.size() - at < 8 + get_u32(in.data() + at)) {
            // No whole name left: what was caught goes out before waiting for more.
            if (!caught.empty()) send_caught();
            in.erase(0, at);
            at = 0;
            char buf[1 << 16];
            ssize_t r = read(tasks, buf, sizeof buf);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) _exit(0);  // no more names
            in.append(buf, static_cast<std::size_t>(r));
            continue;
        }
        std::uint32_t length = get_u32(in.data() + at);
        auto width = static_cast<tint>(static_cast<std::int32_t>(get_u32(in.data() + at + 4)));
        std::string name(in, at + 8, length);
        at += 8 + length;
        process(name.c_str(), width);
        end_list();
        if (++done % batch == 0 || caught.size() > (1 << 16)) send_caught();
    }
}

// ---- This process's side ----------------------------------------------------------------------

// Ends the workers however the run ends: with their pipes closed they stop at their
// next read or write.
void stop_workers() {
    if (getpid() != run.parent) return;
    for (worker& w : run.workers) {
        if (w.tasks >= 0) close(w.tasks);
        if (w.results >= 0) close(w.results);
        w.tasks = w.results = -1;
    }
    for (worker& w : run.workers) {
        int status;
        while (w.pid > 0 && waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // Nothing of the workers stays in use: the memory at the end is that of a run
    // without them.
    std::vector<worker>().swap(run.workers);
    run.order.clear();
    std::deque<queued_name>().swap(run.pending);
    std::string().swap(run.here.received);
    std::string().swap(run.held_name);
    std::string().swap(caught);
    std::fclose(catching_out);
    std::fclose(catching_err);
    catching_out = catching_err = nullptr;
}

void drain();
void write_through(std::size_t last);
void stop_catching();

// A fatal error of this process. Met while one of its names was classified ahead,
// the lines before that name and what the name wrote come first, then the message;
// met elsewhere, every line owed comes first, as it would have.
void parent_before_fatal() {
    if (getpid() != run.parent || run.replaying) return;
    if (run.catching) {
        std::size_t last = run.catching_seq;
        stop_catching();
        write_through(last);
    } else {
        drain();
    }
}

// Forks `count` workers besides this process; false when none could be made.
bool start(std::size_t count) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (!open_catchers()) return false;
    for (std::size_t k = 0; k < count; ++k) {
        int tasks[2], results[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tasks) != 0) break;
        if (pipe2(results, O_CLOEXEC) != 0) {
            close(tasks[0]);
            close(tasks[1]);
            break;
        }
        pid_t pid = fork();
        if (pid < 0) {
            for (int fd : {tasks[0], tasks[1], results[0], results[1]}) close(fd);
            break;
        }
        if (pid == 0) {
            // The other workers' pipes are not this one's business.
            for (worker& w : run.workers) {
                close(w.tasks);
                close(w.results);
            }
            run.workers.clear();
            close(tasks[1]);
            close(results[0]);
            work(tasks[0], results[1]);
        }
        close(tasks[0]);
        close(results[1]);
        fcntl(tasks[1], F_SETFL, O_NONBLOCK);
        worker w;
        w.pid = pid;
        w.tasks = tasks[1];
        w.results = results[0];
        run.workers.push_back(w);
    }
    if (run.workers.empty()) return false;
    run.started = true;
    run.real_out = stdout;
    run.real_err = stderr;
    std::atexit(stop_workers);
    return true;
}

// Counts the lists that have come whole since the last look.
void count_ready(worker& w) {
    const std::string& r = w.received;
    while (r.size() - w.scanned >= 5) {
        std::size_t length = get_u32(r.data() + w.scanned + 1);
        if (r.size() - w.scanned - 5 < length) break;
        char code = r[w.scanned];
        w.scanned += 5 + length;
        if (code == end_of_file || code == exit_code) ++w.ready;
    }
}

// The names a worker has still to classify, as far as this process knows.
std::size_t backlog(const worker& w) { return w.in_flight - w.ready; }

// The list of the next file in `w`'s bytes: its length in bytes, or 0 while it is not
// whole.
std::size_t whole_list(const worker& w) {
    if (w.ready == 0) return 0;
    const std::string& r = w.received;
    std::size_t at = w.replayed;
    while (r.size() - at >= 5) {
        char code = r[at];
        std::size_t length = get_u32(r.data() + at + 1);
        if (r.size() - at - 5 < length) return 0;
        at += 5 + length;
        if (code == end_of_file || code == exit_code) return at - w.replayed;
    }
    return 0;
}

// Writes one file's list, the `size` bytes at `r`, as the worker's writes were made.
void replay(const char* r, std::size_t size) {
    run.replaying = true;
    for (std::size_t at = 0; at < size;) {
        char code = r[at];
        std::size_t length = get_u32(r + at + 1);
        const char* bytes = r + at + 5;
        at += 5 + length;
        switch (code) {
        case out_plain: std::fwrite(bytes, 1, length, stdout); break;
        case out_result:
            if (std::fwrite(bytes, 1, length, stdout) != length) error("write failed.\n");
            break;
        case out_indicator:
            std::fwrite(bytes, 1, length, stdout);
            if (std::ferror(stdout)) error("write failed.\n");
            break;
        case err_write: std::fwrite(bytes, 1, length, stderr); break;
        case out_flush: std::fflush(stdout); break;
        case exit_code: std::exit(static_cast<int>(get_u32(bytes)));
        default: break;
        }
    }
    run.replaying = false;
}

// A worker gone before its list came: the run ends as that worker did.
[[noreturn]] void lost(worker& w) {
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    w.pid = -1;
    std::fflush(stdout);
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

worker& holder(std::size_t who) { return who == self ? run.here : run.workers[who]; }

// Writes the lists that are whole, in name order, up to `run.limit` names.
void replay_ready() {
    while (!run.order.empty() && run.written < run.limit) {
        worker& w = holder(run.order.front());
        std::size_t size = whole_list(w);
        if (size == 0) {
            if (w.ended) lost(w);
            return;
        }
        run.order.pop_front();
        --w.in_flight;
        --w.ready;
        ++run.written;
        std::size_t at = w.replayed;
        w.replayed += size;
        replay(w.received.data() + at, size);
        // What is written goes once it is most of the buffer, so that little is moved.
        if (w.replayed > w.received.size() / 2) {
            w.received.erase(0, w.replayed);
            w.scanned -= w.replayed;
            w.replayed = 0;
        }
    }
}

// Writes what the socket takes of the names not yet sent.
void send_names(worker& w) {
    ssize_t n = send(w.tasks, w.to_send.data(), w.to_send.size(), MSG_NOSIGNAL);
    if (n > 0) w.to_send.erase(0, static_cast<std::size_t>(n));
    else if (n < 0 && errno != EAGAIN && errno != EINTR) w.to_send.clear();  // it has gone
}

// Sends names, reads lists and writes those that are whole, waiting (when `wait` and a
// worker's list is next) until one of these can be done.
void pump(bool wait = true) {
    replay_ready();
    if (run.order.empty() || run.written >= run.limit) return;
    std::vector<pollfd> fds;
    for (const worker& w : run.workers) {
        fds.push_back({w.ended ? -1 : w.results, POLLIN, 0});
        fds.push_back({w.to_send.empty() ? -1 : w.tasks, POLLOUT, 0});
    }
    if (poll(fds.data(), fds.size(), wait ? -1 : 0) < 0 && errno != EINTR) return;
    for (std::size_t k = 0; k < run.workers.size(); ++k) {
        worker& w = run.workers[k];
        if (fds[2 * k + 1].revents) send_names(w);
        if (fds[2 * k].revents) {
            char buf[1 << 16];
            ssize_t n = read(w.results, buf, sizeof buf);
            if (n > 0) {
                w.received.append(buf, static_cast<std::size_t>(n));
                count_ready(w);
            }
            else if (n == 0 || (errno != EINTR && errno != EAGAIN)) w.ended = true;
        }
    }
    replay_ready();
}

// Writes every line up to the `last`-th name of the run (counted from 0).
void write_through(std::size_t last) {
    run.limit = last + 1;
    while (run.written <= last) pump();
    run.limit = static_cast<std::size_t>(-1);
}

// The window: names given out and not yet written.
std::size_t window() { return names_per_worker * (run.workers.size() + 1); }

// Gives each worker with less than two batches still to do a batch of the names
// waiting, so that none runs dry while its last lists wait for their turn.
void feed() {
    for (std::size_t k = 0; k < run.workers.size(); ++k) {
        worker& w = run.workers[k];
        if (w.ended || run.pending.empty() || backlog(w) >= 2 * batch) continue;
        for (std::size_t n = 0; n < batch && !run.pending.empty(); ++n) {
            const queued_name& next = run.pending.front();
            put_u32(w.to_send, static_cast<std::uint32_t>(next.name.size()));
            put_u32(w.to_send, static_cast<std::uint32_t>(static_cast<std::int32_t>(next.width)));
            w.to_send += next.name;
            run.pending.pop_front();
            run.order.push_back(k);
            ++w.in_flight;
        }
        send_names(w);
    }
}

// Classifies the next name waiting here, ahead of its turn: its writes are caught as a
// worker's are and written in their turn.
void take_here() {
    queued_name next = std::move(run.pending.front());
    run.pending.pop_front();
    run.order.push_back(self);
    ++run.here.in_flight;
    run.catching_seq = run.written + run.order.size() - 1;
    run.catching = true;
    stdout = catching_out;
    stderr = catching_err;
    at_checked_write = hand_on_output;
    process(next.name.c_str(), next.width);
    stop_catching();
}

void stop_catching() {
    end_list();
    stdout = run.real_out;
    stderr = run.real_err;
    at_checked_write = nullptr;
    run.catching = false;
    run.here.received += caught;
    caught.clear();
    count_ready(run.here);
}

// One step of the run: the workers get names first; then this process classifies the
// next name waiting, looking at the pipes every few names; with nothing to classify,
// or the window full, it waits for lists and writes them.
void step() {
    feed();
    if (!run.pending.empty() && run.order.size() < window()) {
        take_here();
        if (++run.taken % 4 == 0) pump(false);
    } else {
        pump();
    }
}

void drain() {
    if (run.held) {
        run.held = false;
        process(run.held_name.c_str(), run.held_width);
    }
    while (!run.pending.empty() || !run.order.empty()) step();
}

void hold(const char* name, tint width) {
    run.held = true;
    run.held_name = name;
    run.held_width = width;
    run.parent = getpid();
    before_fatal = parent_before_fatal;
}

// Names are read until more wait than a batch for every worker; then the run steps
// until no more do.
void hand_out(const char* name, tint width) {
    run.pending.push_back({name, width});
    while (run.pending.size() > batch * run.workers.size()) step();
}

}  // namespace

void classify(const char* name, tint width) {
    if (std::strcmp(name, "-") == 0) {
        drain();
        process(name, width);
    } else if (run.started) {
        hand_out(name, width);
    } else if (run.alone) {
        process(name, width);
    } else if (!run.held) {
        hold(name, width);  // with no second name, the run is a one-file run
    } else if (std::size_t count = wanted_workers(); count < 2 || !start(count - 1)) {
        run.alone = true;
        drain();
        process(name, width);
    } else {
        run.held = false;
        hand_out(run.held_name.c_str(), run.held_width);
        hand_out(name, width);
    }
}

void settle() { drain(); }

}  // namespace file
