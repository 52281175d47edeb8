#!/usr/bin/env python3
"""Command-line tests: every built binary on a table of cases.

A case gives the arguments, the files of its scratch directory, standard input, and
the exact standard output, standard error and exit status it expects. It runs on the
builds it concerns: a class (32-bit or 16-bit), or named builds. The builds are those
each build directory lists in its builds.tsv (CMake writes it); the Windows build runs
under wine64.

The tables live in cases_*.py beside this file; each exposes CASES, a list of Case.
"""
import argparse
import concurrent.futures
import importlib.util
import os
import pathlib
import pwd
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import time
import traceback

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import cli  # noqa: E402
from cli import pick  # noqa: E402

WINE = "/usr/lib/wine/wine64"


def find_builds(build_dir, win32_dir):
    builds = cli.read_builds(build_dir) + (cli.read_builds(win32_dir) if win32_dir else [])
    return [b for b in builds if b.path.exists() and (not b.wine or os.path.exists(WINE))]


def load_cases():
    cases = []
    for path in sorted(HERE.glob("cases_*.py")):
        spec = importlib.util.spec_from_file_location(path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        cases.extend(module.CASES)
    return cases


# Root reads every file, so permission cases run as an unprivileged user, with a copy
# of each binary in a directory that user can reach.
NOBODY = None
if os.geteuid() == 0:
    try:
        pw = pwd.getpwnam("nobody")
        NOBODY = (pw.pw_uid, pw.pw_gid)
    except KeyError:
        pass


# A binary copied while another worker starts a child is open for writing in that
# child until it runs its program, and executing the copy then fails ("Text file
# busy"). Copies and starts therefore take turns.
SPAWN_LOCK = threading.Lock()


def shared_copy(build, cache={}):
    if build.name not in cache:
        d = pathlib.Path(tempfile.mkdtemp(prefix="file-cli-bin-"))
        os.chmod(d, 0o755)
        dest = d / build.path.name
        with SPAWN_LOCK:
            shutil.copy2(build.path, dest)
        os.chmod(dest, 0o755)
        cache[build.name] = dest
    return cache[build.name]


def difference(want, got, room=300):
    """Both texts, or around their first difference when they are long."""
    if len(want) <= room and len(got) <= room:
        return "    want %r\n    got  %r" % (want, got)
    at = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), min(len(want), len(got)))
    start = max(0, at - room // 3)
    return "    lengths %d and %d, first difference at byte %d\n    want ...%r...\n    got  ...%r..." % (
        len(want), len(got), at, want[start:start + room], got[start:start + room])


def status_change_times(work):
    """The status-change time (ctime) of every path under `work`, links not followed,
    for checks of what a run changed. The file system's clock ticks coarsely (a few
    milliseconds), so this waits a tick: a change the run makes then shows."""
    found = {}
    for root, dirs, names in os.walk(work):
        for name in dirs + names:
            path = os.path.join(root, name)
            found[os.path.relpath(path, work)] = os.lstat(path).st_ctime_ns
    time.sleep(0.02)
    return found


# A command put before every native binary (a memory checker), from --wrap.
WRAP = []
# The number of workers every run is given (FILE_WORKERS), from --workers; "" leaves
# the program to count the CPUs.
WORKERS = ""


def run_case(case, build):
    """Runs one case on one build; returns None when it passed, else a report."""
    reason = case.skip_reason(build)
    if reason:
        return ("skip", reason)
    work = pathlib.Path(tempfile.mkdtemp(prefix="file-cli-"))
    try:
        binary = build.path
        as_nobody = case.unprivileged and os.geteuid() == 0
        if as_nobody:
            if NOBODY is None:
                return ("skip", "no unprivileged user to run as")
            binary = shared_copy(build)
            os.chmod(work, 0o777)
        case.make_files(work, build)
        made = status_change_times(work) if case.check else {}
        if case.binary_dir:
            (work / case.binary_dir).mkdir(parents=True, exist_ok=True)
            binary = work / case.binary_dir / build.path.name
            with SPAWN_LOCK:
                shutil.copy2(build.path, binary)
        argv0 = build.argv0(binary)
        if build.wine:
            command = [WINE, str(binary)]
        else:
            # The wrapper runs the program itself, inside any shell prelude.
            command = ([] if case.unwrapped else WRAP) + [str(binary)]
        args = [a.format(**case.fields(build, work)) if isinstance(a, str) else a for a in case.args]
        command += args
        if case.prelude:
            # The shell execs the program, which so keeps the shell's process id ($$).
            command = ["/bin/sh", "-c", case.prelude + '\nexec "$@"', "sh"] + command
        if as_nobody:
            command = ["setpriv", "--reuid=%d" % NOBODY[0], "--regid=%d" % NOBODY[1],
                       "--clear-groups", "--"] + command
        env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": os.environ.get("HOME", "/root"),
            "TZ": "UTC",
            "LC_ALL": "C",
            "WINEDEBUG": "-all",
        }
        if WORKERS:
            env["FILE_WORKERS"] = WORKERS
        env.update({k: v.format(**case.fields(build, work)) for k, v in case.env.items()})
        for k in case.unset:
            env.pop(k, None)
        stdin, stdout, cleanup, terminal = case.open_streams(work)
        try:
            with SPAWN_LOCK:
                proc = subprocess.Popen(command, cwd=work, env=env, stdin=stdin, stdout=stdout,
                                        stderr=subprocess.PIPE, preexec_fn=case.preexec(),
                                        executable=command[0])
            try:
                out, err = proc.communicate(timeout=case.timeout * (10 if WRAP and not build.wine else 1))
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.communicate()
                raise
        finally:
            cleanup()
        if terminal:
            out = terminal()
        out = out if out is not None else b""
        if build.wine:
            out = out.replace(b"\r\n", b"\n")
            err = err.replace(b"\r\n", b"\n")
        fields = case.fields(build, work)
        fields["argv0"] = argv0
        fields["ctimes"] = made
        problems = []
        for label, got, want in (("stdout", out, case.stdout), ("stderr", err, case.stderr)):
            want = pick(want, build)
            if want is None:
                continue
            if callable(want):
                message = want(got.decode("latin-1"), fields)
                if message:
                    problems.append("%s: %s\n    got: %r" % (label, message, got))
                continue
            want = want.format(**fields).encode("latin-1") if isinstance(want, str) else want
            if got != want:
                problems.append("%s:\n%s" % (label, difference(want, got)))
        want_status = pick(case.status, build)
        if want_status is not None and proc.returncode != want_status:
            problems.append("status: want %d, got %d" % (want_status, proc.returncode))
        if case.check:
            message = case.check(work, fields)
            if message:
                problems.append("check: " + message)
        return ("fail", "\n  ".join(problems)) if problems else None
    except subprocess.TimeoutExpired:
        return ("fail", "timed out after %ss" % case.timeout)
    except Exception:
        return ("fail", traceback.format_exc())
    finally:
        # Undo modes that keep the scratch directory from being removed.
        for root, dirs, _ in os.walk(work):
            for d in dirs:
                p = os.path.join(root, d)
                if not os.path.islink(p):
                    os.chmod(p, 0o755)
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--build", type=pathlib.Path, default=HERE.parent.parent / "build")
    ap.add_argument("--win32", type=pathlib.Path, default=None,
                    help="directory of file.exe, to run the Windows build under wine64 too")
    ap.add_argument("--only", action="append", default=[], help="run only these builds")
    ap.add_argument("-k", default="", help="run only cases whose name holds this text")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("-v", action="store_true", help="list skipped cases with their reason")
    ap.add_argument("--wrap", default="",
                    help="command that runs each native binary, such as "
                         "\"valgrind -q --error-exitcode=97 --leak-check=full\"")
    ap.add_argument("--workers", default="",
                    help="the number of workers for every run (FILE_WORKERS); the same "
                         "output is expected whatever it is")
    opts = ap.parse_args()
    global WORKERS
    WORKERS = opts.workers
    WRAP[:] = opts.wrap.split()
    if WRAP:
        # Found now: a case may give the program a PATH without it.
        WRAP[0] = shutil.which(WRAP[0]) or WRAP[0]

    build_dir = opts.build.resolve()
    win32_dir = opts.win32.resolve() if opts.win32 else None
    builds = find_builds(build_dir, win32_dir)
    if opts.only:
        builds = [b for b in builds if b.name in opts.only]
    if not builds:
        print("no binaries found under", build_dir, "(or no builds.tsv: configure it again)")
        return 1
    cli.use_builds(builds)
    if any(b.wine for b in builds):
        # The first run makes the wine prefix; do it once, before the timed cases.
        subprocess.run([WINE, "cmd", "/c", "exit"], env=dict(os.environ, WINEDEBUG="-all"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)

    cases = [c for c in load_cases() if opts.k in c.name]
    names = [c.name for c in cases]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        print("duplicate case names:", sorted(duplicates))
        return 1
    jobs = [(c, b) for c in cases for b in builds if c.concerns(b)]
    failed = skipped = 0
    with concurrent.futures.ThreadPoolExecutor(opts.j) as pool:
        for (case, build), result in zip(jobs, pool.map(lambda j: run_case(*j), jobs)):
            if result is None:
                continue
            kind, text = result
            if kind == "skip":
                skipped += 1
                if opts.v:
                    print("SKIP %s [%s]: %s" % (case.name, build.name, text))
            else:
                failed += 1
                print("FAIL %s [%s]\n  %s" % (case.name, build.name, text))
    print("%d runs on %s: %d passed, %d failed, %d skipped" % (
        len(jobs), ", ".join(b.name for b in builds), len(jobs) - failed - skipped, failed, skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
