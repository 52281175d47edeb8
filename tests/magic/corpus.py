#!/usr/bin/env python3
"""How well the default database recognises real sample files.

Classifies every sample of a manifest (path, family, expected pattern, note) with the
given program and database, and prints the share of samples whose description matches
their family's pattern, per family and in all. Samples whose note says that their
signature cannot be seen in the first 5120 bytes, or that they are deliberately
broken, are reported apart and not counted. Fails below the required share.
"""
import argparse
import collections
import csv
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# Notes that put a sample outside what any rule on the first 5120 bytes can see.
UNCOUNTED = re.compile(r"first 5120 bytes|intentionally (corrupt|malformed)|expects NO detection",
                       re.IGNORECASE)


def describe(program, database, paths):
    """Descriptions of `paths`, in order, from one run over a name list."""
    with tempfile.NamedTemporaryFile("w", suffix=".list", delete=False) as f:
        f.write("".join(str(p) + "\n" for p in paths))
        names = f.name
    try:
        out = subprocess.run([str(program), "-m", str(database), "-f", names],
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=dict(os.environ, TZ="UTC"),
                             check=False, timeout=600).stdout
    finally:
        os.unlink(names)
    lines = out.decode("latin-1").split("\n")
    result = []
    for path, line in zip(paths, lines):
        prefix = str(path) + ":"
        assert line.startswith(prefix), (path, line)
        result.append(line[len(prefix):].strip())
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--program", type=pathlib.Path, required=True)
    ap.add_argument("--magic", type=pathlib.Path, required=True)
    ap.add_argument("--corpus", type=pathlib.Path, required=True, help="folder with manifest.tsv")
    ap.add_argument("--require", type=float, default=95.0, help="least share in percent")
    ap.add_argument("-v", action="store_true", help="list every sample that missed")
    opts = ap.parse_args()

    with open(opts.corpus / "manifest.tsv", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    paths = [opts.corpus / r["path"] for r in rows]
    descriptions = describe(opts.program, opts.magic, paths)

    per_family = collections.defaultdict(lambda: [0, 0])
    missed, apart = [], []
    for row, desc in zip(rows, descriptions):
        hit = re.search(row["expect"], desc, re.IGNORECASE) is not None
        if UNCOUNTED.search(row["note"]):
            apart.append((row, desc, hit))
            continue
        per_family[row["format"]][0] += hit
        per_family[row["format"]][1] += 1
        if not hit:
            missed.append((row, desc))

    print("%-16s %5s %5s" % ("family", "hits", "of"))
    for family in sorted(per_family):
        hits, total = per_family[family]
        mark = "" if hits == total else "  <"
        print("%-16s %5d %5d%s" % (family, hits, total, mark))
    hits = sum(h for h, _ in per_family.values())
    total = sum(t for _, t in per_family.values())
    share = 100.0 * hits / total if total else 0.0
    print("\nin all: %d of %d samples, %.1f%%" % (hits, total, share))
    if missed and (opts.v or share < opts.require):
        print("\nmissed:")
        for row, desc in missed:
            print("  %s [%s] %s" % (row["path"], row["format"], desc))
    if apart:
        print("\nnot counted (signature outside the first 5120 bytes, or deliberately broken):")
        for row, desc, hit in apart:
            print("  %s [%s] %s -> %s" % (row["path"], row["format"], row["note"][:60], desc))
    if share < opts.require:
        print("\nbelow the required %.1f%%" % opts.require)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
