#!/usr/bin/env python3
"""A run on several workers ends as a run on one: when the reader of its output stops
early (`| head -1`), and when it is interrupted (Ctrl-C). Each case runs the host
build with one worker and with three, in a session of its own, and requires the same
status and output of both, and that no process of the run and no temporary file is
left once it has ended.

    workers.py [--build build]
"""
import argparse
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import cases_text  # noqa: E402


def scratch(count, compressed):
    """A directory of `count` files and their list; compressed files keep the
    decompressor busy."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="file-workers-"))
    (work / "db").write_text("0\tstring\tWORD\tword file\n")
    names = []
    for k in range(count):
        name = "f%05d%s" % (k, ".Z" if compressed else "")
        (work / name).write_bytes(cases_text.TEXT_Z if compressed else b"WORD %d\n" % k)
        names.append(name)
    (work / "list").write_text("".join(n + "\n" for n in names))
    return work


def session_gone(pgid, wait=5.0):
    """Whether every process of the session's group has ended."""
    end = time.monotonic() + wait
    while time.monotonic() < end:
        try:
            os.killpg(pgid, 0)
        except ProcessLookupError:
            return True
        time.sleep(0.05)
    return False


def start(program, work, workers, args):
    env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C", "FILE_WORKERS": str(workers)}
    return subprocess.Popen([str(program), "-m", "db"] + args, cwd=work, env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, start_new_session=True)


def early_reader(program, workers):
    """The first line read, then the pipe closed: the run ends by SIGPIPE, quietly."""
    work = scratch(6000, False)
    try:
        proc = start(program, work, workers, ["-f", "list"])
        first = proc.stdout.readline()
        proc.stdout.close()
        err = proc.stderr.read()
        status = proc.wait(timeout=120)
        return (status, first, err), session_gone(proc.pid)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def interrupted(program, workers):
    """SIGINT to the whole session while the decompressor runs for most files."""
    work = scratch(4000, True)
    try:
        proc = start(program, work, workers, ["-z", "-f", "list"])
        proc.stdout.readline()  # under way
        os.killpg(proc.pid, signal.SIGINT)
        proc.stdout.read()
        err = proc.stderr.read()
        status = proc.wait(timeout=120)
        left = sorted(p.name for p in work.iterdir() if p.name.startswith("tmp"))
        return (status, err, left), session_gone(proc.pid)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=pathlib.Path, default=HERE.parent.parent / "build")
    opts = ap.parse_args()
    program = opts.build.resolve() / "file"
    failed = False
    for name, case, want in (("an early reader", early_reader, -signal.SIGPIPE),
                             ("an interrupt", interrupted, -signal.SIGINT)):
        one, gone_one = case(program, 1)
        many, gone_many = case(program, 3)
        problems = []
        if one != many:
            problems.append("one worker gave %r, three gave %r" % (one, many))
        if one[0] != want:
            problems.append("status %d, want %d" % (one[0], want))
        if not (gone_one and gone_many):
            problems.append("processes of the run are left")
        failed |= bool(problems)
        print("%-16s %s" % (name, "; ".join(problems) or "ok"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
