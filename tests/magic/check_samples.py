#!/usr/bin/env python3
"""Every top-level test of the default database has a sample that reaches it.

Samples are small crafted files with the exact description the database must give
them (tests/magic/samples/*.py, each a list SAMPLES of Sample). This check

1. loads the database with -c and requires that no line draws a warning;
2. classifies every sample with the whole database and compares the description;
3. classifies every sample again with a copy of the database that is not its text
   byte for byte, which the program parses rather than take from an image it holds,
   and requires the same lines;
4. classifies every sample with each top-level group alone, and requires that each
   group is reached by some sample: that group alone describes the sample otherwise
   than an empty database does, and exactly as the whole database does (so no earlier
   group hides it).
"""
import argparse
import importlib.util
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))


def load_samples():
    samples = []
    for path in sorted((HERE / "samples").glob("*.py")):
        spec = importlib.util.spec_from_file_location("samples_" + path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for s in module.SAMPLES:
            s.origin = path.name
            samples.append(s)
    return samples


def groups_of(text):
    """The top-level groups of a database: (line number, lines), as the reader sees them."""
    groups = []
    for number, line in enumerate(text.split(b"\n"), 1):
        if line.startswith(b"#") or len(line) < 1:
            continue
        if not line.startswith(b">"):
            groups.append((number, []))
        if groups:
            groups[-1][1].append(line)
    return groups


def classify(program, database, names, work):
    listing = work / "names.list"
    listing.write_bytes(b"".join(n.encode() + b"\n" for n in names))
    out = subprocess.run([str(program), "-m", str(database), "-f", str(listing)], cwd=work,
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         env=dict(os.environ, TZ="UTC"), timeout=600).stdout
    lines = out.decode("latin-1").split("\n")
    return [line.split(":", 1)[1].strip() for line in lines[:len(names)]]


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--program", type=pathlib.Path, required=True)
    ap.add_argument("--magic", type=pathlib.Path, required=True)
    opts = ap.parse_args()
    program, magic = opts.program.resolve(), opts.magic.resolve()
    problems = []

    check = subprocess.run([str(program), "-c", "-m", str(magic)], stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    warnings = [l for l in check.stderr.decode("latin-1").splitlines() if not l.startswith("[")]
    if check.returncode != 0 or warnings:
        problems.append("the database draws warnings (status %d):\n    %s" % (
            check.returncode, "\n    ".join(warnings[:20])))

    samples = load_samples()
    seen = {}
    for s in samples:
        if s.name in seen:
            problems.append("two samples named %s (%s, %s)" % (s.name, seen[s.name], s.origin))
        seen[s.name] = s.origin
    with tempfile.TemporaryDirectory(prefix="file-samples-") as tmp:
        work = pathlib.Path(tmp)
        names = []
        for s in samples:
            (work / s.name).write_bytes(s.data)
            names.append(s.name)
        full = classify(program, magic, names, work)
        for s, got in zip(samples, full):
            if got != s.desc:
                problems.append("%s (%s):\n    want %r\n    got  %r" % (s.name, s.origin, s.desc, got))

        # The program may hold an image of the database the build made; a copy with a
        # comment more is not that text, so it is parsed, and must answer the same.
        (work / "parsed.db").write_bytes(magic.read_bytes() + b"# not the built-in text\n")
        parsed = classify(program, work / "parsed.db", names, work)
        for s, a, b in zip(samples, full, parsed):
            if a != b:
                problems.append("%s: the database as built in and as parsed differ:\n    %r\n    %r"
                                % (s.name, a, b))

        (work / "empty.db").write_bytes(b"")
        empty = classify(program, work / "empty.db", names, work)
        groups = groups_of(magic.read_bytes())
        uncovered = []
        for number, lines in groups:
            db = work / "group.db"
            db.write_bytes(b"\n".join(lines) + b"\n")
            alone = classify(program, db, names, work)
            if not any(a != e and a == f for a, e, f in zip(alone, empty, full)):
                uncovered.append("line %d: %s" % (number, lines[0].decode("latin-1")))
        if uncovered:
            problems.append("%d top-level tests that no sample reaches:\n    %s" % (
                len(uncovered), "\n    ".join(uncovered)))

    print("%d samples, %d top-level tests" % (len(samples), len(groups)))
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
