#!/usr/bin/env python3
"""Damaged samples print short, printable lines.

For every sample of tests/magic/samples/*.py, the top-level test that names it is
found, and the sample is classified three times more with every byte after the end of
that test's value replaced: by 0xff, by 0x00, and by random bytes (the same for every
run; the length stays; the bytes before and within the value stay, so the same group,
or an earlier one, still holds). Each description must be at most 200 characters of
printable ASCII (0x20 to 0x7e): a `%s` without a precision, or a byte of the data
that reached the output unescaped, shows up here.

The group that names a file is found in one run, with a database made of the
top-level tests alone, each with a numbered tag for its description: the first
top-level test that holds picks the group, whatever its continuations do, so the
tag printed is that of the group the whole database describes the file with.

The helpers here (reading a test line as the program does, the tagged database,
running the program over a name list) are also used by sweep.py and formats.py.
"""
import argparse
import os
import pathlib
import random
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from check_samples import groups_of, load_samples  # noqa: E402

MAX_LINE = 200

# ---- Reading a test line as the database reader does ------------------------------

BLANKS = b" \t\n\v\f\r"
# Matched as prefixes, in this order, as the reader does.
TYPES = [(b"byte", 1), (b"short", 2), (b"long", 4), (b"string", 0), (b"date", 4),
         (b"beshort", 2), (b"belong", 4), (b"bedate", 4), (b"leshort", 2),
         (b"lelong", 4), (b"ledate", 4)]
ESCAPES = {ord("n"): 10, ord("r"): 13, ord("b"): 8, ord("t"): 9, ord("f"): 12, ord("v"): 11}
MAX_STRING = 31
MAX_DESC = 49


def _skip(line, i):
    while i < len(line) and line[i] in BLANKS:
        i += 1
    return i


def _number(line, i):
    """A number as the reader scans it: (value or None, index after it)."""
    j = _skip(line, i)
    negative = j < len(line) and line[j] == ord("-")
    if j < len(line) and line[j] in b"+-":
        j += 1
    digits = b"0123456789"
    if line[j:j + 2] in (b"0x", b"0X"):
        if j + 2 >= len(line) or chr(line[j + 2]) not in "0123456789abcdefABCDEF":
            return None, i
        base, j = 16, j + 2
        digits = b"0123456789abcdefABCDEF"
    elif line[j:j + 1] == b"0":
        base, digits = 8, b"01234567"
    elif j < len(line) and line[j] in digits:
        base = 10
    else:
        return None, i
    start = j
    while j < len(line) and line[j] in digits:
        j += 1
    value = int(line[start:j] or b"0", base)
    return (-value if negative else value), j


def _string(line, i):
    """A string value: (bytes, index after it), escapes resolved, at most 31 bytes."""
    out = bytearray()
    while i < len(line):
        c = line[i]
        i += 1
        if c in BLANKS:
            break
        if len(out) >= MAX_STRING:
            break
        if c != ord("\\"):
            out.append(c)
            continue
        if i >= len(line):
            break
        c = line[i]
        i += 1
        if c in ESCAPES:
            out.append(ESCAPES[c])
        elif ord("0") <= c <= ord("7"):
            val = c - ord("0")
            for _ in range(2):
                if i < len(line) and ord("0") <= line[i] <= ord("7"):
                    val = val * 8 + line[i] - ord("0")
                    i += 1
            out.append(val & 0xFF)
        elif c == ord("x") and i < len(line) and chr(line[i]) in "0123456789abcdefABCDEF":
            val, n = 0, 0
            while n < 3 and i < len(line) and chr(line[i]) in "0123456789abcdefABCDEF":
                val = val * 16 + int(chr(line[i]), 16)
                i, n = i + 1, n + 1
            out.append(val & 0xFF)
        else:
            out.append(c)
    return bytes(out), i


def parse_test(line):
    """One test line (bytes, without its newline) read as the database reader reads it.

    Returns a dict: level, offset, type (bytes), size (bytes a number reads; 0 for a
    string), relation, value (int, or bytes for a string), value_end (index in the
    line where the value ends), desc (bytes, without a leading \\b) and joined (whether
    it had one). None when the reader refuses the line.
    """
    i = 0
    level = 0
    while i < len(line) and line[i] == ord(">"):
        level, i = level + 1, i + 1
    if level and line[i:i + 1] == b"(":
        # An indirect offset: the pointer's place is enough here.
        close = line.find(b")", i)
        if close < 0:
            return None
        offset, _ = _number(line, i + 1)
        i = close + 1
        indirect = True
    else:
        offset, i = _number(line, i)
        indirect = False
        if offset is None:
            offset = 0
    while i < len(line) and line[i] in b"0123456789":
        i += 1
    i = _skip(line, i)
    for word, size in TYPES:
        if line.startswith(word, i):
            kind = word
            i += len(word)
            break
    else:
        return None
    if line[i:i + 1] == b"&":
        _, i = _number(line, i + 1)
    i = _skip(line, i)
    relation = b"="
    has_value = True
    c = line[i:i + 1]
    if c in (b"<", b"=", b">", b"&", b"^"):
        relation, i = c, i + 1
    elif c == b"!":
        if kind != b"string":
            relation, i = c, i + 1
    elif c == b"x" and line[i + 1:i + 2] != b"" and line[i + 1] in BLANKS:
        relation, i, has_value = c, i + 1, False
    value = b"" if kind == b"string" else 0
    if has_value:
        i = _skip(line, i)
        if kind == b"string":
            value, i = _string(line, i)
        else:
            number, i = _number(line, i)
            value = number or 0
    value_end = i
    i = _skip(line, i)
    desc = line[i:]
    joined = desc.startswith((b"\b", b"\\b"))
    if joined:
        desc = desc[1:] if desc.startswith(b"\b") else desc[2:]
    return {"level": level, "offset": offset, "indirect": indirect, "type": kind,
            "size": size, "relation": relation, "value": value, "value_end": value_end,
            "desc": desc[:MAX_DESC], "joined": joined}


def value_end_in_data(test):
    """Where the bytes a top-level test compares end, in the data."""
    width = len(test["value"]) if test["type"] == b"string" else test["size"]
    return max(0, test["offset"]) + width


# ---- The database and its sources --------------------------------------------------

def magic_sources(root=ROOT):
    """The database's source files, in the order the build joins them."""
    text = (root / "CMakeLists.txt").read_text()
    block = re.search(r"set\(MAGIC_SOURCES\s+(.*?)\)", text, re.S)
    return [root / name for name in block.group(1).split()]


def source_lines(database, root=ROOT):
    """A function from a line number of the joined database to "magic/FAMILY:LINE".
    When the database is not the join of the sources (they changed since it was
    built), a line is looked for by its text, and one found nowhere, or in more than
    one place, is given by its number in the database."""
    sources = magic_sources(root)
    texts = [s.read_bytes() for s in sources]
    starts = []
    first = 1
    for s, t in zip(sources, texts):
        starts.append((first, s))
        first += t.count(b"\n")
    joined = b"".join(texts) == database
    lines = database.split(b"\n")
    places = {}
    if not joined:
        for s, t in zip(sources, texts):
            for k, line in enumerate(t.split(b"\n"), 1):
                places.setdefault(line, []).append("%s:%d" % (s.relative_to(root), k))

    def where(number):
        if joined:
            begin, s = [(b, s) for b, s in starts if b <= number][-1]
            return "%s:%d" % (s.relative_to(root), number - begin + 1)
        found = places.get(lines[number - 1], []) if number <= len(lines) else []
        return found[0] if len(found) == 1 else "line %d of the database" % number
    return where


class Groups:
    """The top-level groups of a database, and a tagged copy that names them."""

    def __init__(self, database):
        self.database = database
        self.groups = groups_of(database)  # (line number, lines)
        self.tests = [parse_test(lines[0]) for _, lines in self.groups]
        tagged = []
        for n, ((_, lines), test) in enumerate(zip(self.groups, self.tests)):
            if test is None:
                continue  # refused by the reader too: it names nothing
            tagged.append(lines[0][:test["value_end"]] + b" @@%d@@" % n)
        self.tagged = b"\n".join(tagged) + b"\n"

    def naming(self, program, names, cwd=None):
        """The index of the group that describes each file, or None (no group holds)."""
        with tempfile.TemporaryDirectory(prefix="file-groups-") as tmp:
            db = pathlib.Path(tmp) / "tagged.magic"
            db.write_bytes(self.tagged)
            lines = describe(program, db, names, cwd)
        found = []
        for line in lines:
            m = re.fullmatch(rb"(?:set[ug]id )*@@(\d+)@@", line or b"")
            found.append(int(m.group(1)) if m else None)
        return found


# ---- Running the program -------------------------------------------------------------

def describe(program, database, names, cwd=None, env=None):
    """The description of each name (bytes), from runs over a name list.

    The output is cut at the names, not at newlines, so a description that holds a
    newline stays whole. A fatal error ends a run: the name it stopped at gets None
    and the run goes on after it. Names must not hold a newline.
    """
    names = [n if isinstance(n, bytes) else os.fsencode(n) for n in names]
    env = env or dict(os.environ, TZ="UTC", LC_ALL="C")
    result = []
    with tempfile.TemporaryDirectory(prefix="file-describe-") as tmp:
        listing = pathlib.Path(tmp) / "names.list"
        sentinel = os.fsencode(listing)
        fruitless = 0
        while len(result) < len(names):
            rest = names[len(result):]
            # A last name of our own ends the line of the last real one: what follows
            # it (the program also reads standard input) is not looked at.
            listing.write_bytes(b"".join(n + b"\n" for n in rest + [sentinel]))
            with open(pathlib.Path(tmp) / "out", "w+b") as out:
                proc = subprocess.run([str(program), "-m", str(database), "-f", str(listing)],
                                      cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                                      stderr=subprocess.PIPE, env=env)
                out.seek(0)
                text = out.read()
            got = split_output(text, rest + [sentinel])
            result.extend(got)
            if len(got) < len(rest):
                fruitless = fruitless + 1 if not got else 0
                if proc.returncode == 0 or fruitless == 3:
                    raise RuntimeError("%s stopped after %d names (status %d): %s" % (
                        program, len(got), proc.returncode,
                        proc.stderr.decode("latin-1").strip()))
                result.append(None)  # the name the run stopped at
    return result


def split_output(text, names):
    """The descriptions that `text` holds for `names`, in order, but for the last
    name, whose line only serves to end the one before; a line that is not whole (a
    run cut short) ends the list."""
    result = []
    pos = 0
    for name, following in zip(names, names[1:]):
        prefix = name + b":"
        if not text.startswith(prefix, pos):
            break
        start = pos + len(prefix)
        end = text.find(b"\n", start)
        while end >= 0 and not text.startswith(following + b":", end + 1):
            end = text.find(b"\n", end + 1)
        if end < 0:
            break
        # The padding to the common column, then one blank.
        result.append(text[start:end].lstrip(b" "))
        pos = end + 1
    return result


def bad_line(line):
    """Why a description breaks the rule, or None."""
    if len(line) > MAX_LINE:
        return "%d characters" % len(line)
    odd = sorted({c for c in line if not 0x20 <= c <= 0x7E})
    if odd:
        return "bytes outside printable ASCII: %s" % " ".join("%02x" % c for c in odd[:8])
    return None


def shown(line, most=300):
    """A description as printable text, cut after `most` characters."""
    text = "".join(chr(c) if 0x20 <= c <= 0x7E and c != 0x5C else "\\x%02x" % c for c in line)
    return text if len(text) <= most else text[:most] + "... (%d bytes)" % len(line)


# ---- The check -----------------------------------------------------------------------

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
    failures = []
    with tempfile.TemporaryDirectory(prefix="file-mutate-") as tmp:
        work = pathlib.Path(tmp)
        for s in samples:
            (work / s.name).write_bytes(s.data)
        naming = groups.naming(program, [s.name for s in samples], work)

        variants = []  # (sample, fill, name)
        outside = 0
        for s, g in zip(samples, naming):
            if g is None:
                outside += 1  # a sample of the text rules: no test of ours to damage
                continue
            end = value_end_in_data(groups.tests[g])
            rest = max(0, len(s.data) - end)
            noise = random.Random(s.name).randbytes(rest)
            for fill, tail in ((0xFF, b"\xff" * rest), (0x00, b"\0" * rest), (None, noise)):
                name = "%s.%s" % (s.name, "random" if fill is None else "%02x" % fill)
                (work / name).write_bytes(s.data[:end] + tail)
                variants.append((s, fill, name))
        names = [v[2] for v in variants]
        lines = describe(program, magic, names, work)
        culprits = groups.naming(program, names, work)
        for (s, fill, _), line, g in zip(variants, lines, culprits):
            why = "the run failed" if line is None else bad_line(line)
            if why:
                what = "random bytes" if fill is None else "bytes 0x%02x" % fill
                failures.append((s, what + " after the value", line, why, g))

    by_family = {}
    for s, variant, line, why, g in failures:
        if g is None:
            place, text = "no group", ""
        else:
            number, lines = groups.groups[g]
            place, text = where(number), lines[0].decode("latin-1")
        family = place.split(":")[0]
        by_family[family] = by_family.get(family, 0) + 1
        print("FAIL %s (%s), %s: %s" % (s.name, s.origin, variant, why))
        if line is not None:
            print("    line:  %s" % shown(line))
        print("    group: %s: %s" % (place, text))
    print("%d samples (%d described by the text rules), %d variants, %d failures" % (
        len(samples), outside, len(names), len(failures)))
    for family in sorted(by_family):
        print("    %-24s %d" % (family, by_family[family]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
