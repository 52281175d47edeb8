#!/usr/bin/env python3
"""Output of `file` before and after a change: byte for byte the same, or the first
difference.

Builds the program of an earlier revision (default: main) from `git archive` in a
scratch directory, then runs it and the program of the build directory over the
benchmark's list of files (bench/run.py) with the same databases: the default
database, synthetic ones of 100, 1,000 and 10,000 groups, and the default database
again with -z and, over the first files, with -d. Standard output, standard error
and the exit status must agree in every run.
"""
import argparse
import os
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(HERE))

import run as bench  # noqa: E402


def build_revision(rev, work):
    """The host program of `rev`, built in `work`; its path."""
    src, out = work / "src", work / "build"
    commit = subprocess.run(["git", "-C", str(ROOT), "rev-parse", rev], capture_output=True, text=True,
                            check=True).stdout.strip()
    stamp = work / "commit"
    if not (stamp.exists() and stamp.read_text() == commit and (out / "file").exists()):
        subprocess.run(["rm", "-rf", str(src), str(out)], check=True)
        src.mkdir(parents=True)
        archive = subprocess.run(["git", "-C", str(ROOT), "archive", commit], capture_output=True, check=True)
        subprocess.run(["tar", "-x", "-C", str(src)], input=archive.stdout, check=True)
        subprocess.run(["cmake", "-S", str(src), "-B", str(out), "-DBUILD_TESTING=OFF"],
                       stdout=subprocess.DEVNULL, check=True)
        subprocess.run(["cmake", "--build", str(out), "--target", "file", "-j2"], stdout=subprocess.DEVNULL,
                       check=True)
        stamp.write_text(commit)
    return out / "file"


def outputs(program, args, stdin=subprocess.DEVNULL):
    r = subprocess.run([str(program), *map(str, args)], stdin=stdin, capture_output=True,
                       env={**os.environ, "TZ": "UTC"})
    return r.stdout, r.stderr, r.returncode


def first_difference(a, b):
    la, lb = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"line {i + 1}:\n    before: {x[:200]!r}\n    after:  {y[:200]!r}"
    return f"lengths differ: {len(la)} and {len(lb)} lines"


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--base", default="main", help="revision to compare with (default: main)")
    p.add_argument("--build", default=str(ROOT / "build"), help="build directory of the program after")
    p.add_argument("--files", type=int, default=10000, help="files in the list (default 10000)")
    p.add_argument("--roots", default="/usr/bin,/usr/lib,/usr/share")
    p.add_argument("--list", help="use this name list instead of collecting one")
    p.add_argument("--traced", type=int, default=300, help="files run with -d (default 300)")
    args = p.parse_args()

    build = pathlib.Path(args.build).resolve()
    after = build / "file"
    magic = build / "magic"
    work = build / "bench-work" / "compare"
    work.mkdir(parents=True, exist_ok=True)
    before = build_revision(args.base, work / "base")

    if args.list:
        names = [n for n in pathlib.Path(args.list).read_bytes().split(b"\n") if n]
    else:
        names = bench.collect(args.roots.split(","), args.files)
    lists = {"all": work / "list-all", "traced": work / "list-traced"}
    bench.write_list(lists["all"], names)
    bench.write_list(lists["traced"], names[: args.traced])

    runs = [("default database", ["-m", magic, "-f", lists["all"]]),
            ("default database, -z", ["-z", "-m", magic, "-f", lists["all"]]),
            (f"default database, -d over {min(args.traced, len(names))} files",
             ["-d", "-m", magic, "-f", lists["traced"]])]
    for groups in (100, 1000, 10000):
        db = work / f"synthetic-{groups}"
        db.write_text(bench.synthetic_database(groups))
        runs.append((f"synthetic database of {groups} groups", ["-m", db, "-f", lists["all"]]))

    print(f"{len(names)} files; before: {args.base} ({before}); after: {after}")
    same = True
    for title, run_args in runs:
        a, b = outputs(before, run_args), outputs(after, run_args)
        lines = a[0].count(b"\n")
        if a == b:
            print(f"  same     {title}: {lines} lines, {len(a[0]) + len(a[1])} bytes")
            continue
        same = False
        print(f"  DIFFERS  {title}")
        for what, x, y in (("standard output", a[0], b[0]), ("standard error", a[1], b[1])):
            if x != y:
                print(f"    {what}, {first_difference(x, y)}")
        if a[2] != b[2]:
            print(f"    status {a[2]} and {b[2]}")
    print("outputs are the same" if same else "outputs differ")
    sys.exit(0 if same else 1)


if __name__ == "__main__":
    main()
