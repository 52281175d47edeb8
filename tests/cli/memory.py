#!/usr/bin/env python3
"""Memory that grows with the number of files: each native build runs under valgrind
over one file, and over a tree of a few hundred (with -z, and standard input among
them), named in a list. Both runs must end with the same memory in use (the table the program loaded
and keeps until it ends), lose no block, and show no error; so must the workers that
the host build forks for the second run (as many as FILE_WORKERS says, or the CPUs).

    memory.py [--build build]
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import cases_apptype  # noqa: E402
import cases_hostile  # noqa: E402
from cli import make_file, read_builds  # noqa: E402

# A database that each class holds whole.
DATABASES = {32: cases_hostile.DB32, 16: cases_hostile.DB16}


def run(program, work, names, stdin):
    # The names come in a list, so that both runs have the same command line, which the
    # program keeps until it ends.
    (work / "list").write_bytes(b"".join(os.fsencode(n) + b"\n" for n in names))
    command = ["valgrind", "--leak-check=full", "--show-leak-kinds=all", "--error-exitcode=97",
               str(program), "-z", "-m", "db", "-f", "list"]
    env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C"}
    proc = subprocess.Popen(command, cwd=work, env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = proc.communicate(stdin, timeout=1200)[1].decode("latin-1")
    # Workers the run forks report too: what stays in use is the program's own
    # (valgrind's lines carry the process id), errors and lost blocks are everyone's.
    own = "\n".join(line for line in err.splitlines() if line.startswith("==%d==" % proc.pid))
    in_use = re.search(r"in use at exit: ([\d,]+) bytes in ([\d,]+) blocks", own)
    errors = sum(int(n) for n in re.findall(r"ERROR SUMMARY: (\d+) errors", err))
    lost = re.findall(r"(definitely|indirectly|possibly) lost: ([\d,]+) bytes", err)
    return {"status": proc.returncode, "in use": in_use.group(1, 2) if in_use else None,
            "errors": errors if "ERROR SUMMARY" in err else None,
            "lost": [kind for kind, n in lost if n != "0"], "log": err}


def check(program, db):
    work = pathlib.Path(tempfile.mkdtemp(prefix="file-memory-"))
    try:
        files, names = cases_hostile.tree(posix=True)
        names = [n for n in names if "\n" not in n]  # a list holds one name per line
        make_file(work / "db", db)
        for name, spec in files.items():
            make_file(work / name, spec)
        stdin = cases_apptype.compress(cases_apptype.lx(0x300) + cases_apptype.NOISE)
        one = run(program, work, [names[0]], b"")
        many = run(program, work, names + ["-"], stdin)
        problems = []
        for label, r in (("one file", one), ("%d files" % (len(names) + 1), many)):
            if r["status"] != 0 or r["errors"] != 0 or r["lost"]:
                problems.append("%s: status %s, %s errors, lost %s\n%s" % (
                    label, r["status"], r["errors"], r["lost"], r["log"][-3000:]))
        if one["in use"] != many["in use"]:
            problems.append("in use at exit after one file %s, after %d files %s" % (
                one["in use"], len(names) + 1, many["in use"]))
        return problems, one["in use"]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=pathlib.Path, default=HERE.parent.parent / "build")
    opts = ap.parse_args()
    failed = False
    builds = read_builds(opts.build.resolve())
    if not builds:
        print("no builds.tsv under", opts.build, "(configure it again)")
        return 1
    for build in builds:
        problems, in_use = check(build.path, DATABASES[build.bits])
        failed |= bool(problems)
        print("%-12s %s" % (build.path.name, "\n  ".join(problems) if problems else
                            "ok: %s bytes in %s blocks in use at exit, whatever the files" % in_use))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
