#!/usr/bin/env python3
"""Whole processes of `file` measured against the least they could cost, side by side.

Yardsticks: `cat` of the same file for a run over one file, and for runs over many
files the floor (build/bench/floor), which does for each name read from standard input
what a classifier of first blocks must: one status query, one open, one read of 5120
bytes, one close, and (unless --no-times) one setting of the times back. Every figure
is a ratio or a difference of runs made in the same session, alternately, after a
warm-up, so that the machine's speed and its other load cancel out as far as they
can; times are medians.

Sections (all by default; --only picks some):
  onefile   one small file named on the command line against `cat` of it: the median
            of the ratios of alternate runs, and the page faults of one run
  whole     `file -m MAGIC -f LIST` against the floor, with and without setting times,
            on one CPU (FILE_WORKERS=1) and on every CPU the process may use; and
            the floor's names dealt to as many processes as CPUs, sharing nothing,
            for what the machine gives a run on all of them
  memory    peak resident memory over 1, a tenth of and all the files on one CPU; on
            all CPUs, the peak of all processes together, also over a list ten times
            as long
  syscalls  system calls per file (strace -c), start-up taken out
  platforms the one-file run of every build against `cat`, the 16-bit builds with the
            part of the database that fits their table, and with --before the same
            for the builds of an earlier revision
  sweep     synthetic databases of 100 to 10,000 top-level groups: cost per file

At the end one table holds every figure with its target; --check fails when one is
missed. The list holds regular files of /usr/bin, /usr/lib and /usr/share (or --roots),
an even sample of them in name order, so that two runs with the same options use the
same files.
"""
import argparse
import csv
import os
import pathlib
import random
import re
import shutil
import stat
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The longest line `file -f` takes as one name; longer ones are read in pieces.
MAX_NAME = 259


# ---- The list of files -----------------------------------------------------------------

def collect(roots, count):
    """An even sample of `count` regular files under `roots`, in name order."""
    found = []
    for root in roots:
        for top, dirs, files in os.walk(os.fsencode(root)):
            dirs.sort()
            for f in sorted(files):
                path = os.path.join(top, f)
                if b"\n" in path or len(path) > MAX_NAME:
                    continue
                try:
                    st = os.lstat(path)
                except OSError:
                    continue
                if stat.S_ISREG(st.st_mode):
                    found.append(path)
    if len(found) <= count:
        return found
    step = len(found) / count
    return [found[int(i * step)] for i in range(count)]


def write_list(path, names):
    with open(path, "wb") as f:
        for n in names:
            f.write(n + b"\n")


# ---- Running a program -----------------------------------------------------------------

class Run:
    def __init__(self, wall, cpu, status, faults):
        self.wall, self.cpu, self.status, self.faults = wall, cpu, status, faults


# The environment of a run of `file` on one worker, and on every CPU it may use.
ONE_CPU = dict(os.environ, FILE_WORKERS="1")
ALL_CPUS = {k: v for k, v in os.environ.items() if k != "FILE_WORKERS"}
CPUS = len(os.sched_getaffinity(0))


def run(argv, stdin_path=os.devnull, stdout_path=os.devnull, env=None):
    """Runs `argv` with standard input and output redirected; its wall time, its CPU
    time (user and system, from the kernel's account of the child and the children it
    waited for), exit status and minor page faults."""
    fin = os.open(stdin_path, os.O_RDONLY)
    fout = os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        actions = [(os.POSIX_SPAWN_DUP2, fin, 0), (os.POSIX_SPAWN_DUP2, fout, 1)]
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, env or os.environ, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(fin)
        os.close(fout)
    return Run(wall, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status), usage.ru_minflt)


def peak_kib(argv, stdin_path=os.devnull):
    """Peak resident memory of one run in KiB, as GNU time reports it, or None without
    /usr/bin/time. The kernel counts a child's peak from its start, before it becomes
    the program, so it must start from a small process rather than from Python."""
    if not os.path.exists("/usr/bin/time"):
        return None
    out = pathlib.Path(os.environ.get("TMPDIR", "/tmp")) / f"file-bench-peak-{os.getpid()}"
    with open(stdin_path, "rb") as fin:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", str(out), *map(str, argv)], stdin=fin,
                       stdout=subprocess.DEVNULL, check=True)
    kib = int(out.read_text().split()[-1])
    out.unlink()
    return kib


def tree_peak_kib(argv, env, stdin_path=os.devnull):
    """Peak memory of a process and the processes it forks, all together: the largest
    sum of their proportional set sizes (pages shared by several counted once in all),
    sampled every few milliseconds from /proc; None where the system has no such
    account."""
    fin = os.open(stdin_path, os.O_RDONLY)
    fout = os.open(os.devnull, os.O_WRONLY)
    try:
        actions = [(os.POSIX_SPAWN_DUP2, fin, 0), (os.POSIX_SPAWN_DUP2, fout, 1)]
        pid = os.posix_spawn(argv[0], list(map(str, argv)), env, file_actions=actions)
    finally:
        os.close(fin)
        os.close(fout)

    def tree(root):
        found, todo = [], [root]
        while todo:
            p = todo.pop()
            found.append(p)
            try:
                for task in os.listdir(f"/proc/{p}/task"):
                    with open(f"/proc/{p}/task/{task}/children") as f:
                        todo += [int(c) for c in f.read().split()]
            except OSError:
                pass
        return found

    def pss(p):
        try:
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return 0

    peak = 0
    seen = False
    while True:
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        total = sum(pss(p) for p in tree(pid))
        seen = seen or total > 0
        peak = max(peak, total)
        time.sleep(0.002)
    return peak if seen else None


def alternate(commands, rounds):
    """Runs the commands in turn, `rounds` times; the runs of each, in order. A command
    is its arguments, its standard input and, optionally, its environment."""
    runs = {name: [] for name in commands}
    for _ in range(rounds):
        for name, (argv, stdin_path, *env) in commands.items():
            r = run(argv, stdin_path, env=env[0] if env else None)
            if r.status != 0:
                sys.exit(f"{name}: {' '.join(map(str, argv))} ended with status {r.status}")
            runs[name].append(r)
    return runs


def median(values):
    return statistics.median(values)


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


def us(seconds):
    return f"{seconds * 1e6:.2f} us"


# ---- System calls ----------------------------------------------------------------------

STRACE_LINE = re.compile(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:(\d+)\s+)?(\w+)\s*$")


def syscalls(argv, stdin_path, work):
    """System calls of one run by name, from strace -c (children included)."""
    out = work / "strace.txt"
    fin = open(stdin_path, "rb")
    try:
        subprocess.run(["strace", "-f", "-c", "-o", str(out), *map(str, argv)], stdin=fin,
                       stdout=subprocess.DEVNULL, check=True)
    finally:
        fin.close()
    counts = {}
    for line in out.read_text().splitlines():
        m = STRACE_LINE.match(line)
        if m and m.group(3) != "total":
            counts[m.group(3)] = int(m.group(1))
    return counts


def per_file(many, one, files):
    """Calls per file by name: what `files` more files cost, over `files`."""
    names = sorted(set(many) | set(one))
    return {n: (many.get(n, 0) - one.get(n, 0)) / files for n in names}


# ---- Synthetic databases ---------------------------------------------------------------

def synthetic_database(groups, seed=1):
    """A database of `groups` top-level tests, each with two continuations, shaped like
    a real one: mostly strings at offset 0, some at other fixed offsets, numbers in
    either byte order with and without masks, and one in a hundred of another relation,
    which no index can narrow. Values are random, so hardly any test holds on real
    files and a whole walk meets every group."""
    rnd = random.Random(seed)
    lines = [f"# synthetic: {groups} groups\n"]

    def text(n):
        return "".join(f"\\x{rnd.randrange(256):02x}" for _ in range(n))

    for g in range(groups):
        kind = rnd.random()
        if kind < 0.70:
            lines.append(f"0\tstring\t{text(rnd.randrange(2, 9))}\tsynthetic {g}\n")
        elif kind < 0.80:
            offset = rnd.choice([2, 4, 8, 16, 32, 40, 60, 128, 257, 512, 1024, 2048, 4096])
            lines.append(f"{offset}\tstring\t{text(rnd.randrange(2, 7))}\tsynthetic {g}\n")
        elif kind < 0.88:
            lines.append(f"0\tbelong\t0x{rnd.randrange(1 << 32):08x}\tsynthetic {g}\n")
        elif kind < 0.95:
            lines.append(f"0\tlelong&0xffffff00\t0x{rnd.randrange(1 << 24) << 8:08x}\tsynthetic {g}\n")
        elif kind < 0.99:
            offset = rnd.choice([0, 2, 4, 6, 8, 20])
            lines.append(f"{offset}\tbeshort\t0x{rnd.randrange(1 << 16):04x}\tsynthetic {g}\n")
        else:
            lines.append(f"{rnd.randrange(64)}\tlong\t>0x7ff{rnd.randrange(1 << 20):05x}\tsynthetic {g}\n")
        lines.append(f">{rnd.randrange(64)}\tbyte\tx\t\\b, byte %d\n")
        lines.append(f">>{rnd.randrange(64)}\tleshort\t>0\tpositive\n")
    return "".join(lines)


# ---- Sections --------------------------------------------------------------------------

def section_whole(args, tools, lists, table):
    n = len(lists["all"][1])
    print(f"== whole run: {n} files, on one CPU and on all {CPUS}; {args.rounds} rounds, medians")
    whole = [tools["file"], "-m", tools["magic"], "-f", lists["all"][0]]
    runs = alternate({
        "file, one CPU": (whole, os.devnull, ONE_CPU),
        f"file, {CPUS} CPUs": (whole, os.devnull, ALL_CPUS),
        "floor": ([tools["floor"]], lists["all"][0]),
        "floor without times": ([tools["floor"], "--no-times"], lists["all"][0]),
        **({f"floor, {CPUS} processes": ([tools["floor"], "--processes", str(CPUS)], lists["all"][0])}
           if CPUS > 1 else {}),
    }, args.rounds)
    walls = {name: median(r.wall for r in rs) for name, rs in runs.items()}
    for name, rs in runs.items():
        print(f"   {name:<20} {ms(walls[name]):>12} wall {ms(median(r.cpu for r in rs)):>12} cpu"
              f"   {us(walls[name] / n)} per file")
    one, every = walls["file, one CPU"], walls[f"file, {CPUS} CPUs"]
    table.append((f"run over {n} files on one CPU, against the floor", f"{one / walls['floor']:.3f}",
                  "at most 0.8", one / walls["floor"] <= 0.8))
    table.append(("the same, against the floor that sets no times", f"{one / walls['floor without times']:.3f}",
                  "reported", None))
    if CPUS > 1:
        table.append((f"the same on all {CPUS} CPUs, against the floor", f"{every / walls['floor']:.3f}",
                      "at most 0.5", every / walls["floor"] <= 0.5))
        table.append((f"speed-up on {CPUS} CPUs", f"{one / every:.2f}", "at least 1.7", one / every >= 1.7))
        # What the machine itself gives: the floor's names dealt to processes that
        # share nothing and keep no order.
        split = walls[f"floor, {CPUS} processes"]
        table.append((f"the floor's own speed-up on {CPUS} processes sharing nothing",
                      f"{walls['floor'] / split:.2f}", "reported", None))


def work_list(lists, times):
    """The list repeated `times` times, beside it."""
    path = lists["all"][0]
    longer = path.with_name(f"{path.name}-x{times}")
    longer.write_bytes(path.read_bytes() * times)
    return longer


def section_memory(args, tools, lists, table):
    if not os.path.exists("/usr/bin/time"):
        print("== peak memory: /usr/bin/time is missing (Debian package time); skipped")
        return
    print("== peak resident memory (KiB), by number of files")
    rows = []
    for key in ("one", "tenth", "all"):
        path, names = lists[key]
        f = peak_kib(["env", "FILE_WORKERS=1", tools["file"], "-m", tools["magic"], "-f", path])
        rows.append((len(names), f))
        print(f"   {len(names):>7} files   file {f:>7}")
    peak = max(kib for _, kib in rows)
    growth = rows[-1][1] - rows[0][1]
    # The fixed buffers (64 KiB each for the list and the output) fill as they are
    # used; beyond them nothing may grow with the files.
    figures = " / ".join(f"{kib:,}" for _, kib in rows)
    table.append((f"peak memory over {' / '.join(f'{n:,}' for n, _ in rows)} files (KiB)", figures,
                  "at most 4,096, flat", peak <= 4096 and growth < 256))
    if CPUS > 1:
        # On all CPUs: the workers and this process together, shared pages counted once;
        # and over a list ten times as long, which must not need more.
        path, names = lists["all"]
        argv = [tools["file"], "-m", tools["magic"], "-f", path]
        one = tree_peak_kib(argv, ONE_CPU)
        every = tree_peak_kib(argv, ALL_CPUS)
        longer = work_list(lists, 10)
        every_longer = tree_peak_kib([tools["file"], "-m", tools["magic"], "-f", longer], ALL_CPUS)
        if None in (one, every, every_longer):
            print("   /proc has no proportional set sizes here: all-CPU memory skipped")
            return
        print(f"   all processes on {CPUS} CPUs, {len(names):,} files: {every:,} (one CPU {one:,});"
              f" {10 * len(names):,} files: {every_longer:,}")
        table.append((f"peak memory of all processes on {CPUS} CPUs, against one (KiB)",
                      f"{every / one:.2f} ({every:,} / {one:,})", "at most 3", every / one <= 3))
        table.append((f"the same over {10 * len(names):,} files (KiB)", f"{every_longer:,}",
                      "flat", every_longer - every < 256))


# The calls every file costs; the others (reading the name list, writing the output)
# come once per block of many files.
PER_FILE = ("newfstatat", "stat", "openat", "open", "read", "close")


def section_syscalls(args, tools, lists, table, work):
    if not shutil.which("strace"):
        print("== system calls: strace is missing (Debian package strace); skipped")
        return
    path, names = lists["all"]
    one, _ = lists["one"]
    n = len(names) - 1
    try:
        # On one CPU: the calls of classifying itself, without the workers' pipes.
        alone = ["env", "FILE_WORKERS=1", tools["file"], "-m", tools["magic"], "-f"]
        f = per_file(syscalls(alone + [path], os.devnull, work), syscalls(alone + [one], os.devnull, work), n)
        l = per_file(syscalls([tools["floor"]], path, work), syscalls([tools["floor"]], one, work), n)
    except subprocess.CalledProcessError:
        print("== system calls: strace cannot trace here (no ptrace?); skipped")
        return
    print(f"== system calls per file (strace -c; a run over {len(names)} files less a run over 1)")
    for name in sorted(set(f) | set(l), key=lambda k: -max(f.get(k, 0), l.get(k, 0))):
        if abs(f.get(name, 0)) >= 0.0005 or abs(l.get(name, 0)) >= 0.0005:
            print(f"   {name:<14} file {f.get(name, 0):8.3f}   floor {l.get(name, 0):8.3f}")
    ft, lt = sum(f.values()), sum(l.values())
    print(f"   {'total':<14} file {ft:8.3f}   floor {lt:8.3f}")
    # Empty files are never opened, so a few of the four fall below one per file; the
    # name list and the output take a call per block of many files. No time is set.
    worst = max(f.get(k, 0) for k in PER_FILE)
    ok = worst <= 1.01 and ft <= 4.01 and f.get("utimensat", 0) == 0
    table.append(("system calls per file", f"{ft:.3f} (floor {lt:.3f})",
                  "status, open, read, close", ok))


def one_small_file(lists):
    """The smallest file of the list with data: what a script hands the program."""
    sizes = [(os.stat(n).st_size, n) for n in lists["all"][1][:2000]]
    return min((s, n) for s, n in sizes if s > 0)[1]


def against_cat(argv, name, rounds):
    """Runs `argv` and `cat name` alternately; the median of the ratios of their wall
    times, the two medians, and the median page faults of `argv`."""
    ratios, walls, cats, faults = [], [], [], []
    cat = [shutil.which("cat"), name]
    for i in range(rounds):
        pair = [(argv, walls), (cat, cats)]
        if i % 2:
            pair.reverse()  # neither always runs right after the other
        for command, into in pair:
            r = run(command)
            if r.status != 0:
                sys.exit(f"{' '.join(map(str, command))} ended with status {r.status}")
            into.append(r.wall)
            if command is argv:
                faults.append(r.faults)
        ratios.append(walls[-1] / cats[-1])
    return median(ratios), median(walls), median(cats), median(faults)


def section_onefile(args, tools, lists, table):
    name = one_small_file(lists)
    print(f"== one-file run: {os.fsdecode(name)}, {args.onefile_rounds} alternate rounds with cat, medians")
    ratio, wall, cat, faults = against_cat([tools["file"], "-m", tools["magic"], name], name, args.onefile_rounds)
    print(f"   file {ms(wall)}   cat {ms(cat)}   median of the ratios {ratio:.3f}   page faults {faults:.0f}")
    table.append(("one small file, against cat of it", f"{ratio:.3f} ({ms(wall)}, cat {ms(cat)})",
                  "at most 0.8", ratio <= 0.8))
    table.append(("page faults of that run", f"{faults:.0f}", "reported", None))


def fitting_database(magic, room, work):
    """The whole groups of `magic` that fit a table of `room` records."""
    text = magic.read_bytes().decode("latin-1")
    kept, records, group = [], 0, []
    for line in text.split("\n") + ["end"]:
        if line and not line.startswith(("#", ">")):
            count = sum(1 for g in group if g and not g.startswith("#"))
            if records + count > room:
                break
            kept += group
            records += count
            group = []
        group.append(line)
    db = work / f"database-{room}"
    db.write_text("\n".join(kept) + "\n", encoding="latin-1")
    return db


WINE = "/usr/lib/wine/wine64"


def section_platforms(args, tools, lists, table, work):
    """Every build's one-file run against cat; the 16-bit builds hold 1087 records."""
    name = one_small_file(lists)
    small = fitting_database(tools["magic"], 1087, work)
    # The builds CMake lists for this build directory, each with a database its class holds.
    with open(tools["build"] / "builds.tsv", newline="") as f:
        builds = [(row["program"], tools["magic"] if row["class"] == "32" else small)
                  for row in csv.DictReader(f, delimiter="\t")]
    rounds = max(15, args.onefile_rounds // 5)
    print(f"== the builds' one-file runs against cat: {os.fsdecode(name)}, {rounds} rounds, medians")
    dirs = [("", tools["build"])] + ([("before", pathlib.Path(args.before).resolve())] if args.before else [])
    for program, db in builds:
        figures = {}
        for label, d in dirs:
            binary = d / program
            if not binary.exists():
                continue
            ratio, wall, cat, _ = against_cat([binary, "-m", db, name], name, rounds)
            figures[label] = (ratio, wall)
            print(f"   {label or 'now':<7} {program:<12} {ms(wall):>10}   against cat {ratio:.3f}")
        if "" in figures:
            text = f"{figures[''][0]:.3f} ({ms(figures[''][1])})"
            ok = None
            if "before" in figures:
                text += f", before {figures['before'][0]:.3f}"
                ok = figures[""][0] <= figures["before"][0] * 1.05
            table.append((f"{program}, one file, against cat", text,
                          "no slower than before" if ok is not None else "reported", ok))
    # The Windows build under wine64, whose start-up dwarfs cat's: its own time, now and
    # (file.exe in the --before directory) before, alternately.
    exes = [("", tools["build"].parent / "build-win32" / "file.exe")]
    if args.before:
        exes.append(("before", pathlib.Path(args.before).resolve() / "file.exe"))
    exes = [(label, exe) for label, exe in exes if exe.exists()]
    if exes and os.path.exists(WINE):
        os.environ["WINEDEBUG"] = "-all"
        walls = {label: [] for label, _ in exes}
        for _ in range(max(5, rounds // 3)):
            for label, exe in exes:
                walls[label].append(run([WINE, exe, "-m", tools["magic"], name]).wall)
        for label, _ in exes:
            print(f"   {label or 'now':<7} file.exe     {ms(median(walls[label])):>10}   under wine64")
        if "" in walls:
            text, ok = ms(median(walls[""])), None
            if "before" in walls:
                text += f", before {ms(median(walls['before']))}"
                ok = median(walls[""]) <= median(walls["before"]) * 1.05
            table.append(("file.exe, one file, under wine64", text,
                          "no slower than before" if ok is not None else "reported", ok))


def section_sweep(args, tools, lists, table, work):
    sizes = [int(s) for s in args.sweep.split(",")]
    path, names = lists["all"]
    one, _ = lists["one"]
    n = len(names) - 1
    print(f"== synthetic databases: cost per file over {len(names)} files on one CPU, {args.rounds} rounds, medians")
    costs = {}
    for groups in sizes:
        db = work / f"synthetic-{groups}"
        db.write_text(synthetic_database(groups))
        runs = alternate({
            "many": ([tools["file"], "-m", db, "-f", path], os.devnull, ONE_CPU),
            "one": ([tools["file"], "-m", db, "-f", one], os.devnull, ONE_CPU),
            "floor": ([tools["floor"]], path),
        }, args.rounds)
        many = median(r.wall for r in runs["many"])
        single = median(r.wall for r in runs["one"])
        floor = median(r.wall for r in runs["floor"])
        costs[groups] = (many - single) / n
        print(f"   {groups:>6} groups   {us(costs[groups]):>10} per file   "
              f"(floor {us(floor / len(names))}; a run over one file {ms(single)})")
    base = costs[sizes[0]]
    top = costs[sizes[-1]]
    print(f"   {sizes[-1]} groups against {sizes[0]}: {top / base:.3f}")
    table.append((f"cost per file, {sizes[-1]:,} groups against {sizes[0]}", f"{top / base:.3f}",
                  "at most 1.5", top / base <= 1.5))


def print_table(table):
    width = max(len(r[0]) for r in table)
    vwidth = max(len(r[1]) for r in table)
    print(f"\n{'figure':<{width}}  {'measured':<{vwidth}}  target")
    for figure, value, target, ok in table:
        mark = "" if ok is None else ("  met" if ok else "  MISSED")
        print(f"{figure:<{width}}  {value:<{vwidth}}  {target}{mark}")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=str(ROOT / "build"), help="build directory (default: build)")
    p.add_argument("--magic", help="database (default: BUILD/magic)")
    p.add_argument("--program", help="the program to measure (default: BUILD/file), such as an earlier"
                                     " build that bench/compare.py made")
    p.add_argument("--before", help="build directory of an earlier revision, for the platforms section")
    p.add_argument("--files", type=int, default=10000, help="files in the list (default 10000)")
    p.add_argument("--roots", default="/usr/bin,/usr/lib,/usr/share", help="where the files come from")
    p.add_argument("--rounds", type=int, default=7, help="rounds of each measurement (default 7)")
    p.add_argument("--onefile-rounds", type=int, default=150, help="rounds of the one-file run (default 150)")
    p.add_argument("--sweep", default="100,300,1000,3000,10000", help="database sizes in groups")
    p.add_argument("--only", help="comma-separated sections: onefile,whole,memory,syscalls,platforms,sweep")
    p.add_argument("--work", help="scratch directory (default: BUILD/bench-work)")
    p.add_argument("--list", help="use this name list instead of collecting one")
    p.add_argument("--check", action="store_true", help="exit with 1 when a target is missed")
    p.add_argument("--smoke", action="store_true",
                   help="a quick run that only shows the script works: a few files of the source"
                        " tree, one round, small databases; no targets")
    args = p.parse_args()
    if args.smoke:
        args.files, args.rounds, args.onefile_rounds, args.sweep = 40, 1, 2, "100,300"
        args.roots = ",".join(str(ROOT / d) for d in ("src", "magic", "tests/readme"))
        args.check = False

    build = pathlib.Path(args.build).resolve()
    tools = {"file": pathlib.Path(args.program).resolve() if args.program else build / "file",
             "floor": build / "bench" / "floor",
             "magic": pathlib.Path(args.magic).resolve() if args.magic else build / "magic"}
    for t in tools.values():
        if not t.exists():
            sys.exit(f"{t} is missing: build first (cmake -S . -B build -DFILE_TESTS=ON && cmake --build build)")
    tools["build"] = build
    work = pathlib.Path(args.work).resolve() if args.work else build / "bench-work"
    work.mkdir(parents=True, exist_ok=True)

    if args.list:
        names = [n for n in pathlib.Path(args.list).read_bytes().split(b"\n") if n]
    else:
        names = collect(args.roots.split(","), args.files)
    if len(names) < 2:
        sys.exit("fewer than two files to measure")
    lists = {}
    for key, part in (("all", names), ("tenth", names[: max(2, len(names) // 10)]), ("one", names[:1])):
        path = work / f"list-{key}"
        write_list(path, part)
        lists[key] = (path, part)
    print(f"{len(names)} files; file: {tools['file']}; database: {tools['magic']}")
    if args.smoke:
        print("smoke run: figures of a few files and one round say nothing about speed")

    # Warm-up: both programs read every file once, so that all runs find them cached.
    run([tools["file"], "-m", tools["magic"], "-f", lists["all"][0]])
    run([tools["floor"]], lists["all"][0])

    sections = ["onefile", "whole", "memory", "syscalls", "platforms", "sweep"]
    if args.only:
        sections = args.only.split(",")
    table = []
    for s in sections:
        if s == "onefile":
            section_onefile(args, tools, lists, table)
        elif s == "whole":
            section_whole(args, tools, lists, table)
        elif s == "memory":
            section_memory(args, tools, lists, table)
        elif s == "syscalls":
            section_syscalls(args, tools, lists, table, work)
        elif s == "platforms":
            section_platforms(args, tools, lists, table, work)
        elif s == "sweep":
            section_sweep(args, tools, lists, table, work)
        else:
            sys.exit(f"unknown section {s}")
    if table:
        print_table(table)
    if args.smoke:
        print("targets: not judged in a smoke run")
        return
    if args.check and any(ok is False for *_, ok in table):
        sys.exit(1)


if __name__ == "__main__":
    main()
