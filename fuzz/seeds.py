#!/usr/bin/env python3
"""Gathers the seeds of the fuzz targets, one directory per input surface:

  reader   the default database in pieces, and every database of the command-line tests
  data     the crafted samples of the default database, the command-line tests' files,
           the sample corpus (first 5120 bytes of each)
  matcher  each command-line test's database with each of its files (database, NUL,
           data), and pieces of the default database with samples of their family
  format   every description of the default database and of the tests, with a value,
           and every conversion with every length modifier
  text     the command-line tests' files, the samples and the corpus, as for data
  apptype  the application-type tests' executables, and the corpus files that have a
           DOS header

and, for each, the inputs crafted for it under fuzz/seeds/<surface>/. Every
directory is made anew; a file is named by the hash of its content.

    seeds.py --out DIR [--corpus DIR]
"""
import argparse
import hashlib
import importlib.util
import os
import pathlib
import re
import shutil
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(ROOT / "tests" / "cli"))
sys.path.insert(0, str(ROOT / "tests" / "magic"))

MAX_DATA = 5120
MAX_SEED = 16 * 1024  # databases beyond this hold nothing new, only more of the same
SURFACES = ("reader", "data", "matcher", "format", "text", "apptype")


def load(path, prefix):
    spec = importlib.util.spec_from_file_location(prefix + path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def as_bytes(spec):
    """The content of a test's file, or None for what is not a plain file."""
    from cli import File
    if isinstance(spec, File):
        spec = spec.content
    if isinstance(spec, str):
        return spec.encode("latin-1")
    if isinstance(spec, bytes):
        return spec
    return None


def cli_cases():
    cases = []
    for path in sorted((ROOT / "tests" / "cli").glob("cases_*.py")):
        cases += load(path, "seed_").CASES
    return cases


def samples():
    """(family, data) of every crafted sample of the default database."""
    out = []
    for path in sorted((ROOT / "tests" / "magic" / "samples").glob("*.py")):
        for s in load(path, "seed_samples_").SAMPLES:
            out.append((path.stem, s.data))
    return out


def database_pieces(lines_per_piece=60):
    """(family, text) pieces of the default database's sources, cut between groups."""
    pieces = []
    for path in sorted((ROOT / "magic").iterdir()):
        piece = []
        for line in path.read_bytes().split(b"\n"):
            if len(piece) >= lines_per_piece and line and not line.startswith((b">", b"#")):
                pieces.append((path.name, b"\n".join(piece) + b"\n"))
                piece = []
            piece.append(line)
        if any(piece):
            pieces.append((path.name, b"\n".join(piece) + b"\n"))
    return pieces


def default_corpus():
    """The folder of real sample files: where FILE_CORPUS says, else ../shared/corpus
    beside the source tree."""
    place = pathlib.Path(os.environ.get("FILE_CORPUS") or ROOT.parent / "shared" / "corpus")
    return place if (place / "manifest.tsv").is_file() else None


def corpus_files(corpus):
    if not corpus:
        return []
    return [p for p in sorted(pathlib.Path(corpus).rglob("*")) if p.is_file()
            and p.name not in ("manifest.tsv", "README.md")]


def descriptions(db):
    """(description, whether its value is a text) of each test line of a database."""
    out = []
    for line in db.split(b"\n"):
        if not line.strip() or line.startswith(b"#"):
            continue
        fields = re.split(rb"\s+", line.lstrip(b">"), maxsplit=3)
        if len(fields) < 4:
            continue
        kind = fields[1].split(b"&")[0]
        out.append((fields[3], kind in (b"string", b"date", b"bedate", b"ledate")))
    return out


def format_input(desc, is_text, value, text=b"a text\rwith its end\n"):
    return bytes([is_text]) + struct.pack("<i", value) + desc + b"\0" + text


def crafted_formats():
    """Every conversion letter with every length modifier, under a turn of flags,
    widths and precisions, for a negative number, a small one, zero, and a text."""
    flags = ("", "#", "0", "-", "+", " ", "#0", "-+", "0 ", "-0")
    fields = ("", "5", ".3", "8.3", ".0", "12.", "*", ".*")
    out = []
    n = 0
    for conv in "diouxXcsfFeEgGaApnm%CSy":
        for mod in ("", "hh", "h", "l", "ll", "j", "z", "t", "L", "q"):
            desc = ("%" + flags[n % len(flags)] + fields[n % len(fields)] + mod + conv).encode()
            for value in (-74565, 65, 0):
                out.append(format_input(b"<" + desc + b">", 0, value))
            out.append(format_input(desc + b" and %s", 1, 0, b"Hello"))
            n += 1
    return out


def gather(corpus):
    seeds = {s: [] for s in SURFACES}
    cases = cli_cases()
    sample_list = samples()
    pieces = database_pieces()
    corpus_list = corpus_files(corpus)

    for _, text in pieces:
        seeds["reader"].append(text)
    for case in cases:
        db = as_bytes(case.db) if case.db is not None else None
        files = [b for b in (as_bytes(s) for s in case.files.values()) if b]
        if isinstance(case.stdin, bytes) and case.stdin:
            files.append(case.stdin)
        if db:
            db = db[:MAX_SEED]
            seeds["reader"].append(db)
            for data in files:
                seeds["matcher"].append(db.split(b"\0")[0] + b"\0" + data[:MAX_DATA])
        for data in files:
            seeds["data"].append(data[:MAX_DATA])
            seeds["text"].append(data[:MAX_DATA])
            if data[:2] == b"MZ" or data[:2] in (b"LX", b"LE") or case.name.startswith("apptype"):
                seeds["apptype"].append(b"\0" + data)
                seeds["apptype"].append(b"\1" + data)

    by_family = {}
    for family, data in sample_list:
        by_family.setdefault(family, []).append(data)
        seeds["data"].append(data[:MAX_DATA])
        seeds["text"].append(data[:MAX_DATA])
    for i, (family, text) in enumerate(pieces):
        kin = by_family.get(family) or [b"\x80"]
        seeds["matcher"].append(text.replace(b"\0", b"") + b"\0" + kin[i % len(kin)][:MAX_DATA])

    values = (0, -1, 65, 0x1234, 0x7FFFFFFF, -0x80000000, 1000000000)
    dbs = [text for _, text in pieces] + [as_bytes(c.db) for c in cases if c.db is not None]
    descs = dict.fromkeys(d for db in dbs if db for d in descriptions(db[:MAX_SEED]))
    for i, (desc, is_text) in enumerate(descs):
        seeds["format"].append(format_input(desc[:200], is_text, values[i % len(values)]))

    seeds["format"] += crafted_formats()

    for path in corpus_list:
        with open(path, "rb") as f:
            head = f.read(64 * 1024)
        seeds["data"].append(head[:MAX_DATA])
        seeds["text"].append(head[:MAX_DATA])
        if head[:2] == b"MZ":
            seeds["apptype"].append(b"\0" + head)

    for surface in SURFACES:
        crafted = HERE / "seeds" / surface
        if crafted.is_dir():
            seeds[surface] += [p.read_bytes() for p in sorted(crafted.iterdir()) if p.is_file()]
    return seeds


def write(directory, inputs):
    """Makes `directory` anew with one file per distinct input; their number."""
    shutil.rmtree(directory, ignore_errors=True)
    directory.mkdir(parents=True)
    unique = {hashlib.sha1(data).hexdigest(): data for data in inputs}
    for name, data in unique.items():
        (directory / name).write_bytes(data)
    return len(unique)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", type=pathlib.Path, required=True)
    ap.add_argument("--corpus", type=pathlib.Path, default=default_corpus(),
                    help="folder of real sample files (default: the shared corpus, if found)")
    opts = ap.parse_args()
    for surface, inputs in gather(opts.corpus).items():
        print("%-8s %5d seeds" % (surface, write(opts.out / surface, inputs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
