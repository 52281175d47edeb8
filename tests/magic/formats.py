#!/usr/bin/env python3
"""Writes or checks docs/formats.md, the list of what the default database recognises.

The list is made from the database sources (magic/*, in the order the build joins
them, a family per file) and the samples (tests/magic/samples/*.py): per family, a
row for each top-level test with the format it names, the exact line its first
sample prints and that sample's name. The program is run to get the lines, on the
database given, which must be the join of the sources. A last section lists the
registry formats the database deliberately does not name, with the reason, from
tests/magic/registry_explained.tsv (registry.py checks those rows).

    formats.py --write    writes docs/formats.md
    formats.py --check    fails when docs/formats.md is not what --write would write
    formats.py --counts   prints the counts: top-level tests, distinct formats, samples
    formats.py --readme   fails when README.md states other counts than those
"""
import argparse
import difflib
import pathlib
import re
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from check_samples import load_samples  # noqa: E402
from mutate import Groups, describe, magic_sources, parse_test  # noqa: E402
from registry import load_explained  # noqa: E402

DOC = ROOT / "docs" / "formats.md"
README = ROOT / "README.md"
COMMAND = "python3 tests/magic/formats.py --write --program build/file --magic build/magic"

# A printf conversion as the description formatter knows it.
CONVERSION = re.compile(r"%[-+ #0']*[0-9]*(?:\.[0-9]*)?(?:hh|h|l)?[diouxXcs]")


def printable(line):
    """A line as text, each byte outside printable ASCII shown as \\xNN."""
    return "".join(chr(c) if 0x20 <= c <= 0x7E else "\\x%02x" % c for c in line)


def format_name(group, test, line):
    """What a top-level test names: its description with each conversion shown as
    "...". A test that prints nothing itself is named by the first continuation
    that begins its sample's line, or else by that line up to the first comma."""
    name = CONVERSION.sub("...", test["desc"].decode("utf-8", "replace")).replace("%%", "%")
    if name.strip() or not line:
        return name.strip()
    for text in group[1:]:
        cont = parse_test(text)
        if not cont or cont["joined"] or not cont["desc"].strip():
            continue
        desc = cont["desc"].decode("utf-8", "replace").strip()
        pattern = ".*?".join(re.escape(piece) for piece in CONVERSION.split(desc))
        if re.match(pattern, line):
            return CONVERSION.sub("...", desc).replace("%%", "%")
    return line.split(", ")[0].strip()


# Qualifiers that tell variants of one format apart rather than formats.
QUALIFIERS = re.compile(
    r"\b(little|big)[- ]endian\b|\b(LSB|MSB)\b|\bversion\b|\b[vV]\d[\w.]*|"
    r"(?<![\w/#-])\d+(\.\d+)*(\.x)?(?![\w/-])|\b\d+-bit\b", re.IGNORECASE)


def format_key(name, line):
    """The key under which variants of one format count once (see the header). A
    name of one word ("Python", "XML") is only the start of what the test's group
    prints, so its sample's line stands for it."""
    if len(name.split()) == 1 and line.startswith(name):
        name = line
    key = re.split(r",\s| - |:(?:\s|$)", name)[0]
    key = re.sub(r"\([^)]*\)?", " ", key)
    key = QUALIFIERS.sub(" ", key)
    key = re.sub(r"\btext executable\b", "text", key)
    return " ".join(key.lower().split()).strip(" ,.;")


def md(text):
    """Plain Markdown text: the characters that would mark it up escaped."""
    return re.sub(r"([\\`*_\[\]<>|])", r"\\\1", text)


def code(text):
    """A Markdown code span that shows `text` as it is (a pipe escaped for tables)."""
    text = text.replace("|", "\\|")
    fence = "``" if "`" in text else "`"
    pad = " " if text.startswith("`") or text.endswith("`") else ""
    return "%s%s%s%s%s" % (fence, pad, text, pad, fence)


def build(program, magic):
    sources = magic_sources()
    joined = b"".join(s.read_bytes() for s in sources)
    if magic.read_bytes() != joined:
        raise SystemExit("formats: %s is not the join of magic/*: rebuild the database "
                         "target" % magic)
    groups = Groups(joined)
    # The family of each group: the source its first line comes from.
    starts, first = [], 1
    for s in sources:
        starts.append((first, s))
        first += s.read_bytes().count(b"\n")

    def family_of(number):
        return [s for begin, s in starts if begin <= number][-1]

    samples = load_samples()
    with tempfile.TemporaryDirectory(prefix="file-formats-") as tmp:
        work = pathlib.Path(tmp)
        for s in samples:
            (work / s.name).write_bytes(s.data)
        names = [s.name for s in samples]
        lines = describe(program, magic, names, work)
        naming = groups.naming(program, names, work)
    first_sample = {}
    for s, line, g in zip(samples, lines, naming):
        if g is not None and g not in first_sample:
            first_sample[g] = (s.name, line)

    rows = {s: [] for s in sources}
    for g, ((number, group_lines), test) in enumerate(zip(groups.groups, groups.tests)):
        if test is None:
            continue
        name_line = first_sample.get(g)
        line = printable(name_line[1]) if name_line else ""
        name = format_name(group_lines, test, line) or "(%s)" % group_lines[0].decode("latin-1")
        rows[family_of(number)].append((name, line, name_line[0] if name_line else None))
    return sources, rows, len(samples), load_explained()


def counts(rows, nsamples):
    """The top-level tests, the distinct formats (see the header of docs/formats.md)
    and the samples."""
    tests = sum(len(r) for r in rows.values())
    keys = {format_key(name, line) for r in rows.values() for name, line, _ in r}
    return {"top-level tests": tests, "distinct formats": len(keys), "samples": nsamples}


# Where README.md states each count, the number as group 1 (with a thousands comma).
README_COUNTS = {
    "top-level tests": r"It has ([\d,]+) top-level tests",
    "distinct formats": r"top-level tests for ([\d,]+)\s+distinct formats",
    "samples": r"under `tests/magic/samples/` \(([\d,]+)\s+in\s+all\)",
}


def check_readme(found):
    """The problems with the counts README.md states, each saying what to write."""
    text = README.read_text()
    problems = []
    for what, pattern in README_COUNTS.items():
        m = re.search(pattern, text)
        want = "{:,}".format(found[what])
        if not m:
            problems.append("README.md: no statement of the %s found (pattern %s)" % (what, pattern))
        elif m.group(1) != want:
            problems.append("README.md, section \"The database\": %s stated as %s; write %s" % (
                what, m.group(1), want))
    return problems


def render(sources, rows, nsamples, explained):
    found = counts(rows, nsamples)
    tests = found["top-level tests"]
    families = [s for s in sources if rows[s]]
    out = []
    out.append("# Recognised formats\n")
    out.append("What the default database recognises, made by `tests/magic/formats.py` from "
               "the database sources (`magic/*`, in the order the build joins them), the "
               "crafted samples (`tests/magic/samples/*.py`) and "
               "`tests/magic/registry_explained.tsv`. Do not edit it by hand: after a change "
               "to any of them, rebuild and run\n")
    out.append("```sh\n%s\n```\n" % COMMAND)
    out.append("- **%d top-level tests** in **%d families**, reached by %d samples." % (
        tests, len(families), nsamples))
    out.append("- **%d distinct formats.** A format is counted once however many top-level "
               "tests find it: the names of the tests are compared after keeping only the "
               "part before the first comma, \" - \" or colon, and removing parenthesised "
               "remarks, byte-order words (little-endian, big-endian, LSB, MSB), version "
               "numbers (\"version\", v2, 3.x, 2000), word sizes (32-bit) and the word "
               "\"executable\" after \"text\", ignoring case; a name of one word (\"Python\", "
               "\"XML\") is only the start of what its group prints, so its sample's line "
               "stands for it. So the Mach-O tests for 32 and 64 bits, in either byte "
               "order, count once, and so do all MPEG audio layers; formats that only "
               "continuation lines tell apart (WAVE and AVI inside RIFF) are not counted "
               "apart.\n" % found["distinct formats"])
    out.append("A row gives the format a top-level test names, the exact line its first "
               "sample prints, and that sample. The format is the test's description, "
               "`...` standing for a value printed; a test that prints nothing itself is "
               "named by the continuation that begins its sample's line, or else by that "
               "line up to the first comma.\n")
    out.append("The %d registry formats whose signature lies within the first 5,120 bytes "
               "but which the database deliberately does not name are "
               "[listed apart](#not-named-on-purpose), with the reason.\n" % len(explained))
    out.append("| Family | Top-level tests | Distinct formats |")
    out.append("|---|--:|--:|")
    for s in families:
        out.append("| [%s](#%s) | %d | %d |" % (s.name, s.name, len(rows[s]),
                                                len({format_key(n, line) for n, line, _ in rows[s]})))
    out.append("")
    for s in families:
        out.append("## %s\n" % s.name)
        out.append("From `magic/%s`.\n" % s.name)
        out.append("| Format | Prints | Sample |")
        out.append("|---|---|---|")
        for name, line, sample in rows[s]:
            out.append("| %s | %s | %s |" % (md(name), code(line) if sample else "(no sample)",
                                            code(sample) if sample else ""))
        out.append("")
    out.append("## Not named on purpose\n")
    out.append("Formats of the public signature registries (`../shared/signatures`: PRONOM, "
               "Tika, freedesktop) whose signature lies within the first 5,120 bytes, but "
               "which the database deliberately does not name, from "
               "`tests/magic/registry_explained.tsv`. `tests/magic/registry.py` checks these "
               "rows against the database and prints how much of each registry it names.\n")
    out.append("| Registry | Id | Name | Reason |")
    out.append("|---|---|---|---|")
    for row in explained:
        out.append("| %s | %s | %s | %s |" % (row["registry"], code(row["id"]), md(row["name"]),
                                           md(row["reason"])))
    out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", type=pathlib.Path, default=ROOT / "build" / "file")
    ap.add_argument("--magic", type=pathlib.Path, default=ROOT / "build" / "magic")
    what = ap.add_mutually_exclusive_group(required=True)
    what.add_argument("--write", action="store_true", help="write docs/formats.md")
    what.add_argument("--check", action="store_true",
                      help="fail when docs/formats.md is out of date")
    what.add_argument("--counts", action="store_true",
                      help="print the top-level tests, distinct formats and samples")
    what.add_argument("--readme", action="store_true",
                      help="fail when README.md states other counts")
    opts = ap.parse_args()
    sources, rows, nsamples, explained = build(opts.program.resolve(), opts.magic.resolve())
    if opts.counts:
        for what, n in counts(rows, nsamples).items():
            print("%s: %d" % (what, n))
        return 0
    if opts.readme:
        problems = check_readme(counts(rows, nsamples))
        print("\n".join(problems) or "README.md states the database's counts")
        return 1 if problems else 0
    text = render(sources, rows, nsamples, explained)
    if opts.write:
        DOC.write_text(text)
        return 0
    current = DOC.read_text() if DOC.exists() else ""
    if current == text:
        return 0
    print("docs/formats.md is out of date; run\n    %s" % COMMAND)
    diff = list(difflib.unified_diff(current.splitlines(), text.splitlines(),
                                     "docs/formats.md", "what it would be", lineterm="", n=0))
    print("\n".join(diff[:40]) + ("\n..." if len(diff) > 40 else ""))
    return 1


if __name__ == "__main__":
    sys.exit(main())
