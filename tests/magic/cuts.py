#!/usr/bin/env python3
"""Cut samples still get a description.

Every sample of tests/magic/samples/*.py is classified cut to each length from 1 to
512 bytes (or its own length, when shorter). A group whose first test holds must say
at least what that test established, so no cut may leave a line with the name and
nothing after it: a first test that prints nothing itself, over a file too short for
the continuations that name it, is the fault this finds.
"""
import argparse
import pathlib
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from check_samples import load_samples  # noqa: E402
from mutate import Groups, describe, shown, source_lines  # noqa: E402

LONGEST_CUT = 512


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", type=pathlib.Path, default=ROOT / "build" / "file")
    ap.add_argument("--magic", type=pathlib.Path, default=ROOT / "build" / "magic")
    opts = ap.parse_args()
    program, magic = opts.program.resolve(), opts.magic.resolve()

    database = magic.read_bytes()
    groups = Groups(database)
    where = source_lines(database)
    samples = load_samples()
    with tempfile.TemporaryDirectory(prefix="file-cuts-") as tmp:
        work = pathlib.Path(tmp)
        names, cuts = [], []
        for k, s in enumerate(samples):
            # Short names keep the name list small; the sample is known by its index.
            for length in range(1, min(len(s.data), LONGEST_CUT) + 1):
                name = "%d.%d" % (k, length)
                (work / name).write_bytes(s.data[:length])
                names.append(name)
                cuts.append((s, length))
        lines = describe(program, magic, names, work)
        empty = [(cut, name) for cut, name, line in zip(cuts, names, lines) if line == b""]
        culprits = groups.naming(program, [name for _, name in empty], work) if empty else []

    # One report per group and sample: its shortest cut that prints nothing.
    seen = set()
    for ((s, length), _), g in zip(empty, culprits):
        if (s.name, g) in seen:
            continue
        seen.add((s.name, g))
        if g is None:
            place, text = "no group", ""
        else:
            number, group_lines = groups.groups[g]
            place, text = where(number), group_lines[0].decode("latin-1")
        print("EMPTY %s (%s) cut to %d bytes: %s" % (s.name, s.origin, length, shown(s.data[:length], 60)))
        print("    group: %s: %s" % (place, text))
    print("%d samples, %d cuts, %d without a description" % (len(samples), len(names), len(empty)))
    return 1 if empty else 0


if __name__ == "__main__":
    sys.exit(main())
