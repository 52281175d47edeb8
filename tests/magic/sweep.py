#!/usr/bin/env python3
"""What the database names on a whole machine, and what it leaves unnamed.

Classifies every regular file under the given roots (default /usr /etc /var/lib
/opt; symbolic links are not followed) with the program and database given, through
name lists split over two processes, and reports:

- the number of files, and the shares named, generic text (the words of the built-in
  text rules, read from src/names.h and src/ascmagic.cc), "data", "empty", and the
  files that could not be read (counted apart);
- among the binary files (the first 5120 bytes hold a NUL or a control byte other
  than tab, newline, vertical tab, form feed and carriage return, and are not
  UTF-16 or UTF-32 text), those that end as "data" or generic text: the unnamed;
- the unnamed binary files grouped by their first bytes and by their extension, most
  frequent first, with an example path for each group;
- every line longer than 200 characters or holding bytes outside printable ASCII
  (the name before it not counted), with the database group that printed it.

Names that hold a newline, or are too long for a line of a name list (259 bytes),
cannot be listed: they are skipped and counted. Run it as root so that every file
can be read. The whole image of a machine (about 140,000 files) takes a few
minutes on two cores.
"""
import argparse
import collections
import os
import pathlib
import re
import stat
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from mutate import Groups, bad_line, describe, shown, source_lines  # noqa: E402

DEFAULT_ROOTS = ["/usr", "/etc", "/var/lib", "/opt"]
BLOCK = 5120           # what the program reads of each file
MAX_NAME = 259         # the longest line of a name list read as one name
# Control bytes that text holds: tab, newline, vertical tab, form feed, return.
TEXT_CONTROLS = set(b"\t\n\v\f\r")
BINARY_BYTES = bytes(c for c in range(32) if c not in TEXT_CONTROLS)


def text_rule_words(root=ROOT):
    """The descriptions the built-in text rules print (a set), and the note they may
    add, read from the sources so that they cannot drift."""
    names = (root / "src" / "names.h").read_text()
    types = re.search(r"types\[\]\s*=\s*\{(.*?)\};", names, re.S).group(1)
    words = set(re.findall(r'"((?:[^"\\]|\\.)*)"', types))
    rules = (root / "src" / "ascmagic.cc").read_text()
    words |= {w for w in re.findall(r'ckfputs\("([^"]*)"', rules) if w.endswith(" text")}
    note = re.search(r'escape_note\s*=\s*"([^"]*)"', rules).group(1)
    if len(words) < 5 or not note:
        raise SystemExit("sweep: the text rules' words were not found in src/")
    return {w.encode() for w in words}, note.encode()


def is_binary(head):
    """Whether the first bytes of a file are binary: a NUL or a control byte other
    than the text ones, unless they are UTF-16 or UTF-32 text."""
    if len(head.translate(None, BINARY_BYTES)) == len(head):
        return False
    return not is_wide_text(head)


def is_wide_text(head):
    boms = [(b"\xff\xfe\0\0", "utf-32-le"), (b"\0\0\xfe\xff", "utf-32-be"),
            (b"\xff\xfe", "utf-16-le"), (b"\xfe\xff", "utf-16-be")]
    for bom, codec in boms:
        if head.startswith(bom):
            return readable_text(head[len(bom):], codec)
    # Without a byte order mark: ASCII-range text leaves every other byte zero.
    for codec in ("utf-32-le", "utf-32-be", "utf-16-le", "utf-16-be"):
        if readable_text(head, codec, ascii_share=0.5):
            return True
    return False


def readable_text(data, codec, ascii_share=0.0):
    """Whether `data` decode as printable text, with at least this share of ASCII."""
    unit = 4 if "32" in codec else 2
    data = data[:len(data) - len(data) % unit]
    try:
        text = data.decode(codec)
    except UnicodeDecodeError as e:
        # A character cut by the end of the block is not a fault.
        if e.start < len(data) - 4:
            return False
        text = data[:e.start].decode(codec, "ignore")
    if not text:
        return False
    if sum(ch < "\x80" for ch in text) < ascii_share * len(text):
        return False
    return all(ch.isprintable() or ch in "\t\n\v\f\r" for ch in text)


# Other software that tells file types apart: its programs, libraries and data are
# never read, not even their first bytes. Its files are those its Debian packages
# list, and whatever these patterns match on a machine without dpkg.
OTHER_IDENTIFIERS = re.compile(r"(file|libmagic[\w.+-]*|python3?-magic|shared-mime-info)(:\w+)?\.list")
OTHER_PATHS = re.compile(rb"(^|/)libmagic|^/usr/share/mime/|^/usr/share/(misc|file)/magic|"
                         rb"^/usr/lib/file/|^/etc/magic|^/usr/lib/python3[.\d]*/(imghdr|sndhdr)\.py$")


def other_identifiers(info=pathlib.Path("/var/lib/dpkg/info")):
    """The paths of the files of other file-type identifiers' packages."""
    paths = set()
    if info.is_dir():
        for listing in info.iterdir():
            if OTHER_IDENTIFIERS.fullmatch(listing.name):
                paths.update(line for line in listing.read_bytes().split(b"\n") if line)
    return paths


def walk(roots, skipped):
    """The regular files under `roots` (as bytes), in order; unlistable names and
    files of other identifiers are counted in `skipped`."""
    seen = set()
    found = []
    others = other_identifiers()

    def add(path):
        if path in seen:
            return
        seen.add(path)
        if path in others or OTHER_PATHS.search(path):
            skipped["file of another file-type identifier (not read)"] += 1
        elif b"\n" in path:
            skipped["name holds a newline"] += 1
        elif len(path) > MAX_NAME:
            skipped["name longer than %d bytes" % MAX_NAME] += 1
        else:
            found.append(path)

    def failed(error):
        skipped["directory not readable"] += 1

    for root in roots:
        root = os.fsencode(root)
        try:
            st = os.lstat(root)
        except OSError:
            skipped["root missing"] += 1
            continue
        if stat.S_ISREG(st.st_mode):
            add(root)
            continue
        for top, dirs, files in os.walk(root, onerror=failed):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(top, name)
                try:
                    if stat.S_ISREG(os.lstat(path).st_mode):
                        add(path)
                except OSError:
                    skipped["vanished"] += 1
    return found


def read_heads(paths, heads):
    """The first block of each path, or None when it cannot be read."""
    flags = os.O_RDONLY | getattr(os, "O_NOATIME", 0) | getattr(os, "O_NOCTTY", 0)
    for path in paths:
        try:
            try:
                fd = os.open(path, flags)
            except PermissionError:
                fd = os.open(path, os.O_RDONLY)  # O_NOATIME needs the owner or root
            try:
                heads.append(os.read(fd, BLOCK))
            finally:
                os.close(fd)
        except OSError:
            heads.append(None)


def classify_all(program, magic, paths, jobs):
    """Descriptions of all paths, from `jobs` processes over interleaved parts."""
    parts = [paths[k::jobs] for k in range(jobs)]
    results = [None] * jobs
    errors = []

    def run(k):
        try:
            results[k] = describe(program, magic, parts[k])
        except Exception as e:  # reported once the other parts are done
            errors.append(e)

    threads = [threading.Thread(target=run, args=(k,)) for k in range(jobs)]
    for t in threads:
        t.start()
    return threads, parts, results, errors


def kind_of(desc, words, note):
    """named, generic text, data, empty, unreadable or failed (the run stopped)."""
    if desc is None:
        return "failed"
    while desc.startswith((b"setuid ", b"setgid ")):
        desc = desc[7:]
    if desc == b"data":
        return "data"
    if desc == b"empty":
        return "empty"
    if re.match(rb"(writeable, )?(executable, )?can't (read|stat) `", desc):
        return "unreadable"
    if desc.endswith(note):
        desc = desc[:-len(note)]
    return "generic text" if desc in words else "named"


def extension(path):
    """The extension of a file name, version numbers after it dropped
    (libz.so.1.2.13 is "so"); "(none)" without one."""
    parts = os.path.basename(path).decode("utf-8", "replace").split(".")
    parts = parts[1:] if parts[0] else parts[2:]
    while parts and parts[-1].isdigit():
        parts.pop()
    if not parts or not parts[-1] or len(parts[-1]) > 12:
        return "(none)"
    return "." + parts[-1].lower()


def first_bytes(head, n):
    key = head[:n]
    printable = "".join(chr(c) if 0x20 <= c <= 0x7E else "." for c in key)
    return "%-*s %s" % (3 * n - 1, key.hex(" "), printable)


def share(n, total):
    return "%.2f%%" % (100.0 * n / total) if total else "-"


def table(title, groups, facet, limit, out):
    """Groups of unnamed files, largest first: the count, the key, the commonest
    values of another facet and the commonest folder, and an example path (one of the
    commonest facet value)."""
    rows = sorted(groups.items(), key=lambda kv: (-len(kv[1]), kv[0]))
    shown_rows = rows if limit is None else rows[:limit]
    print("\n%s (%d groups%s):" % (title, len(rows), "" if len(shown_rows) == len(rows)
                                    else ", the %d largest" % len(shown_rows)), file=out)
    for key, items in shown_rows:
        facets = collections.Counter(facet(p, h) for p, h, _ in items)
        folders = collections.Counter(os.path.dirname(p) for p, _, _ in items)
        top = facets.most_common(1)[0][0]
        example = next(p for p, h, _ in items if facet(p, h) == top)
        folder, n = folders.most_common(1)[0]
        print("%7d  %s  [%s]  %d in %s\n         e.g. %s" % (
            len(items), key, ", ".join("%s %d" % kv for kv in facets.most_common(3)),
            n, os.fsdecode(folder), os.fsdecode(example)), file=out)


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("roots", nargs="*", help="files or directories (default: %s)"
                    % " ".join(DEFAULT_ROOTS))
    ap.add_argument("--list", type=pathlib.Path,
                    help="sweep the paths listed in this file, one a line, instead")
    ap.add_argument("--program", type=pathlib.Path, default=ROOT / "build" / "file")
    ap.add_argument("--magic", type=pathlib.Path, default=ROOT / "build" / "magic")
    ap.add_argument("--jobs", type=int, default=2, help="processes (default 2)")
    ap.add_argument("--groups", type=int, default=40,
                    help="groups shown per table (default 40; 0 for all)")
    ap.add_argument("--prefix", type=int, default=4,
                    help="first bytes that make a group (default 4)")
    ap.add_argument("--out", type=pathlib.Path,
                    help="also write here: unnamed.txt (every unnamed binary path), "
                         "groups.txt (every group), odd-lines.txt, all.tsv (every file)")
    opts = ap.parse_args()
    program, magic = opts.program.resolve(), opts.magic.resolve()
    limit = opts.groups or None
    words, note = text_rule_words()
    if os.geteuid() != 0:
        print("sweep: not run as root: files only root may read are counted apart",
              file=sys.stderr)

    began = time.monotonic()
    skipped = collections.Counter()
    if opts.list:
        listed = [line for line in opts.list.read_bytes().split(b"\n") if line]
        paths = walk([os.fsdecode(p) for p in listed], skipped)
    else:
        paths = walk(opts.roots or DEFAULT_ROOTS, skipped)
    print("sweep: %d files; classifying" % len(paths), file=sys.stderr)

    threads, parts, results, errors = classify_all(program, magic, paths, max(1, opts.jobs))
    heads = []
    read_heads(paths, heads)
    for t in threads:
        t.join()
    if errors:
        raise errors[0]
    descs = [None] * len(paths)
    for k, r in enumerate(results):
        descs[k::len(results)] = r
    elapsed = time.monotonic() - began

    kinds = collections.Counter()
    binary = collections.Counter()
    unnamed = []     # (path, head, desc)
    odd = []         # (path, desc, why)
    for path, head, desc in zip(paths, heads, descs):
        kind = kind_of(desc, words, note)
        if kind not in ("unreadable", "failed") and head is None:
            kind = "unreadable"  # by the sweep itself
        kinds[kind] += 1
        if desc is not None:
            why = bad_line(desc)
            if why:
                odd.append((path, desc, why))
        if kind in ("named", "generic text", "data") and is_binary(head):
            binary[kind] += 1
            if kind != "named":
                unnamed.append((path, head, desc))

    out = sys.stdout
    total = len(paths)
    print("program %s, database %s" % (program, magic), file=out)
    swept = ("the paths listed in %s" % opts.list if opts.list
             else " ".join(opts.roots or DEFAULT_ROOTS))
    print("swept: %s, in %.0f s" % (swept, elapsed), file=out)
    print("\nfiles: %d" % total, file=out)
    for kind in ("named", "generic text", "data", "empty", "unreadable", "failed"):
        if kinds[kind] or kind in ("named", "generic text", "data"):
            print("  %-13s %7d  %s" % (kind, kinds[kind], share(kinds[kind], total)), file=out)
    for why, n in sorted(skipped.items()):
        print("  not listed: %s: %d" % (why, n), file=out)
    nbinary = sum(binary.values())
    print("\nbinary files: %d" % nbinary, file=out)
    print("  named         %7d  %s" % (binary["named"], share(binary["named"], nbinary)), file=out)
    print("  unnamed       %7d  %s  (data %d, generic text %d)" % (
        len(unnamed), share(len(unnamed), nbinary), binary["data"], binary["generic text"]),
        file=out)

    by_bytes = collections.defaultdict(list)
    by_ext = collections.defaultdict(list)
    for item in unnamed:
        path, head, _ = item
        by_bytes[first_bytes(head, opts.prefix)].append(item)
        by_ext[extension(path)].append(item)

    def tables(out, limit):
        table("Unnamed binary files by their first %d bytes" % opts.prefix, by_bytes,
              lambda p, h: extension(p), limit, out)
        table("Unnamed binary files by extension", by_ext,
              lambda p, h: first_bytes(h, opts.prefix), limit, out)

    tables(out, limit)

    print("\nLines longer than %d characters or not printable ASCII: %d" % (200, len(odd)),
          file=out)
    odd_lines = []
    if odd:
        groups = Groups(magic.read_bytes())
        where = source_lines(groups.database)
        culprits = groups.naming(program, [p for p, _, _ in odd])
        by_group = collections.defaultdict(list)
        for (path, desc, why), g in zip(odd, culprits):
            if g is None:
                place = "no group (the text rules)"
            else:
                number, lines = groups.groups[g]
                place = "%s: %s" % (where(number), lines[0].decode("latin-1"))
            by_group[place].append((path, desc, why))
            odd_lines.append("%s\t%s\t%s\t%s" % (os.fsdecode(path), place, why, shown(desc, 10 ** 6)))
        for place, items in sorted(by_group.items(), key=lambda kv: -len(kv[1])):
            path, desc, why = items[0]
            print("%7d  %s\n         e.g. %s (%s): %s" % (len(items), place, os.fsdecode(path),
                                                        why, shown(desc, 160)), file=out)

    if opts.out:
        opts.out.mkdir(parents=True, exist_ok=True)
        (opts.out / "unnamed.txt").write_bytes(b"".join(p + b"\n" for p, _, _ in unnamed))
        with open(opts.out / "groups.txt", "w") as f:
            tables(f, None)
        (opts.out / "odd-lines.txt").write_text("".join(line + "\n" for line in odd_lines))
        with open(opts.out / "all.tsv", "w") as f:
            for path, head, desc in zip(paths, heads, descs):
                f.write("%s\t%s\t%s\n" % (os.fsdecode(path), kind_of(desc, words, note),
                                          shown(desc or b"", 10 ** 6)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
