#!/usr/bin/env python3
"""Output of `file` before and after a change: byte for byte the same, or the first
difference.

Builds the program of an earlier revision (default: main) from `git archive` in a
scratch directory, then runs it and the program of the build directory over the
benchmark's list of files (bench/run.py) with the same databases: the default
database, synthetic ones of 100, 1,000 and 10,000 groups, ones built from the first
bytes of the listed files (so that many groups hold and compete), and the default
database again with -z and, over the first files, with -d. Standard output, standard error
and the exit status must agree in every run.
"""
import argparse
import os
import pathlib
import random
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


def matching_database(names, groups, seed=2):
    """A database built from the first bytes of real files of the list, so that many
    of its tests hold and several groups compete for a file: strings and numbers in
    both byte orders, with and without masks, at small offsets, and now and then a test
    of all the bits of a value. What the first group that holds is decides the output."""
    rnd = random.Random(seed)
    heads = []
    for name in rnd.sample(names, min(len(names), 400)):
        try:
            with open(name, "rb") as f:
                head = f.read(64)
        except OSError:
            continue
        if len(head) == 64:
            heads.append(head)
    lines = [f"# matching: {groups} groups\n"]
    for g in range(groups):
        head = rnd.choice(heads)
        offset = rnd.choice([0, 0, 0, 1, 2, 4, 8, 16])
        kind = rnd.random()
        if kind < 0.5:
            value = "".join(f"\\x{b:02x}" for b in head[offset:offset + rnd.randrange(1, 7)])
            lines.append(f"{offset}\tstring\t{value}\tstring {g}\n")
        elif kind < 0.9:
            size, order = rnd.choice([(4, "big"), (4, "little"), (2, "big"), (2, "little"), (1, "big")])
            name = {1: "byte", 2: "short", 4: "long"}[size]
            name = name if size == 1 else ("be" if order == "big" else "le") + name
            value = int.from_bytes(head[offset:offset + size], order)
            mask = ""
            if size == 4 and rnd.random() < 0.3:
                m = rnd.choice([0xffffff00, 0xffff00ff, 0x00ffffff, 0xf0f0f0f0])
                mask, value = f"&0x{m:08x}", value & m
            lines.append(f"{offset}\t{name}{mask}\t0x{value:x}\tnumber {g}\n")
        else:
            # Every bit of four bytes set: holds on its own file and few others.
            value = int.from_bytes(head[offset:offset + 4], "big")
            lines.append(f"{offset}\tbelong\t&0x{value:x}\tbits {g}\n")
        lines.append(f">{rnd.randrange(32)}\tbyte\tx\t\\b, byte %d\n")
        lines.append(f">{rnd.randrange(32)}\tbelong\t>0\tpositive\n")
    return "".join(lines)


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
    for groups in (300, 3000):
        db = work / f"matching-{groups}"
        db.write_text(matching_database(names, groups))
        runs.append((f"database of {groups} groups from the files' own bytes", ["-m", db, "-f", lists["all"]]))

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
