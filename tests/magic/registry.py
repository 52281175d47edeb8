#!/usr/bin/env python3
"""How much of the public signature registries the default database names.

The registries are the tables of ../shared/signatures/ (PRONOM, Tika, freedesktop;
their README gives the grammar). For every registry format with a byte signature
this check tells whether the database names it, or whether tests/magic/
registry_explained.tsv says why it deliberately does not, and prints the coverage
per registry.

In reach. A format is in reach when at least one of its alternative signatures can
be decided from the first 5,120 bytes, the bytes the program reads: for PRONOM,
every sequence of the alternative anchored at the beginning of the file (BOF) and
ending within 5,120 bytes at most; for Tika and freedesktop, a rule with all the
rules it hangs from (a rule's children must hold too, any one of them), each
ending within 5,120 bytes (the end of its offset range plus the length of its
value). Sequences anchored at the end (EOF) or anywhere (VAR), searches without a
bound and regex rules are out of reach: such formats are counted apart, by reason,
and are not the database's to name. Formats without any signature are not counted.

How PRONOM fragments are read. The table writes a sequence as its left fragments,
the main sequence and its right fragments; `{n-m}F` is a fragment F at n to m
bytes from its neighbour towards the main sequence (left fragments are written in
file order, each followed by its distance; some rows instead give each gap before
its fragment, the first from the start of the sequence, as right fragments are
written, and both readings are taken). The table does not keep which
fragments share a place: fragments that the registry gives as alternatives at one
place, such as a version byte 03 or 04, come out as consecutive fragments at the
same distance, just like fragments at consecutive places. So a run of consecutive
fragments at one distance holds when some of them, at least one, in their order,
each at that distance from the one before, are found. Every reading the table
allows is then taken, so a file of the format never fails the signature; the price
is that a run alone may hold for files of other formats, which the weak-signature
rule below checks.

Named. A registry format counts as named when some real-looking file satisfies one
of its in-reach signatures, tested on the file's first 5,120 bytes, and that file
speaks for it. The files are the crafted samples (tests/magic/samples, with the
exact line each must print, which check_samples.py holds them to) and the corpus
of real files (classified once with --program and --magic). Files holding only a
registry's minimal bytes are never used: the database rightly checks more fields
than most registries do. A file that satisfies a signature does not speak for the
format when

1. our line for it is generic:
   - `data` and `empty`;
   - a line of the built-in text rules (`ascii text`, `English text`, `c program
     text`, ..., read from src/names.h and src/ascmagic.cc), with or without
     " (with escape sequences)";
   - the bare line of a container, which says no more than the container: `Zip
     archive data` with only zip's own remarks (version to extract, compression
     method, encryption, empty), `Composite Document File V2 Document` with only
     its byte order, `XML 1.0 document text` with only its encoding, `RIFF (...)
     data`, `IFF data`, `ISO Media`, `Ogg data`;
   except that a container's bare line does count for the registry formats that
   are that container (CONTAINERS below: ZIP Format, application/zip, the OLE2
   compound document, XML, RIFF, IFF, Ogg);
2. the signature holds no more than a container's own magic (it also holds for
   that magic followed by filler bytes), and the format is not the container: a
   format told apart from its container only by what the container holds is not
   named by a file of another member, such as a registry entry of "PK\x03\x04"
   alone by a Java archive;
3. the signature is weak, fewer than 4 fixed bytes (`%`, `//`, `MZ`; a run of
   fragments counts the bytes of its smallest), which many unrelated files hold by
   chance, and the format's name, media type and extensions have no word in
   common with our line or the file's name (past common words such as "data",
   "file", "image"; "pbm" in "netpbm" counts).

Explained. registry_explained.tsv (registry, id, name, reason) has a row for each
in-reach format that the database deliberately does not name, the reason taken
from REASONS. A row whose format is named, is unknown, has no signature in reach,
or whose reason or name is not the expected one, is an error (exit status 1).

    registry.py                  coverage per registry, and errors in the rows
    registry.py --todo           formats neither named nor explained, one per
                                 line (tab-separated: family of our database
                                 guessed from the media type and name, registry,
                                 id, name, media type, extensions, in-reach
                                 signatures), sorted by family
    registry.py --format ID      one format: its signatures, the files that
                                 satisfy them and what we print for each
    registry.py --require        exit status 1 while any format is neither
"""
import argparse
import collections
import csv
import dataclasses
import pathlib
import re
import signal
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from check_samples import load_samples  # noqa: E402
from mutate import describe  # noqa: E402

WINDOW = 5120
EXPLAINED = HERE / "registry_explained.tsv"
REGISTRIES = [("PRONOM", "pronom.tsv"), ("Tika", "tika.tsv"), ("freedesktop", "freedesktop.tsv")]

# Why the database deliberately does not name an in-reach format.
REASONS = (
    "signature past 5,120 bytes",
    "no fixed bytes",
    "needs a search the grammar lacks",
    "container told apart only by its members",
    "too weak to name alone",
    "string longer than the grammar allows",
    # The registry's bytes are not what files of the format hold (a version read in
    # the wrong order, a letter in the wrong case): no real file satisfies them.
    "signature matches no real file",
    # Nothing published tells the header's fields beyond the registry's own bytes: a
    # rule written from those alone would be a guess.
    "no public description of the header",
)

# Why a format is out of reach, for the counts.
OUT_PAST = "past 5,120 bytes or unbounded"
OUT_EOF = "EOF or VAR sequence"
OUT_REGEX = "regex rule"

INFINITE = float("inf")


# ---- Signatures ----------------------------------------------------------------------

@dataclasses.dataclass(eq=False)  # each signature is its own key
class Signature:
    """One alternative signature of a format: all of its parts must hold."""
    text: str             # as the registry writes it
    end: float            # the last byte it can look at, plus one (INFINITE: unbounded)
    out: str = ""         # why it is out of reach, or "" when in reach
    fixed: int = 0        # the fewest bytes of fixed value any match holds
    anchor: tuple = None  # (offset or None, bytes): a fixed run every match holds
    test: object = None   # data -> bool

    def holds(self, data):
        offset, run = self.anchor
        if offset is not None:
            if not data.startswith(run, offset):
                return False
        elif run not in data:
            return False
        return self.test(data)


@dataclasses.dataclass
class Format:
    registry: str
    id: str
    name: str
    mime: str
    extensions: str
    signatures: list

    @property
    def reach(self):
        return [s for s in self.signatures if not s.out]

    @property
    def out_reason(self):
        """Why no signature is in reach: the nearest miss of its alternatives."""
        reasons = {s.out for s in self.signatures}
        for r in (OUT_PAST, OUT_EOF, OUT_REGEX):
            if r in reasons:
                return r
        return ""


# PRONOM: hex bytes, ?? any byte, {n-m} a gap, [a:b] a range, [!x] not x, [&m] the
# bits of m set, (a|b) alternatives.
GAP = re.compile(r"\{(\d+)-(\d+|\*)\}")


def _byte_class(inner):
    """A bracketed PRONOM element: (regex, width, fixed bytes)."""
    negate = inner.startswith("!")
    body = inner[1:] if negate else inner
    if ":" in body:
        lo, hi = (bytes.fromhex(x) for x in body.split(":"))
        if len(lo) > 1:  # a big-endian number of several bytes in a range
            regex = _range_regex(lo, hi)
            return (b"(?!" + regex + b")" + b"." * len(lo) if negate else regex), len(lo), 0
        values = set(range(lo[0], hi[0] + 1))
    elif body.startswith("&"):
        mask = int(body[1:], 16)
        values = {v for v in range(256) if v & mask == mask}
    else:
        seq = bytes.fromhex(body)
        if len(seq) > 1:  # a sequence of bytes that must not (or must) be there
            if negate:
                return b"(?!" + re.escape(seq) + b")" + b"." * len(seq), len(seq), 0
            return re.escape(seq), len(seq), len(seq)
        values = {seq[0]}
    if negate:
        values = set(range(256)) - values
    fixed = 1 if len(values) == 1 else 0
    return b"[" + b"".join(re.escape(bytes([v])) for v in sorted(values)) + b"]", 1, fixed


def _range_regex(lo, hi):
    """A regex for the big-endian numbers from lo to hi, both of one length."""
    if len(lo) == 1:
        return b"[" + re.escape(bytes([lo[0]])) + b"-" + re.escape(bytes([hi[0]])) + b"]"
    if lo[0] == hi[0]:
        return re.escape(lo[:1]) + _range_regex(lo[1:], hi[1:])
    rest = len(lo) - 1
    parts = [re.escape(lo[:1]) + _range_regex(lo[1:], b"\xff" * rest)]
    if hi[0] - lo[0] > 1:
        parts.append(b"[" + re.escape(bytes([lo[0] + 1])) + b"-" + re.escape(bytes([hi[0] - 1]))
                     + b"]" + b"." * rest)
    parts.append(re.escape(hi[:1]) + _range_regex(b"\x00" * rest, hi[1:]))
    return b"(?:" + b"|".join(parts) + b")"


def _closing(text, i):
    """The index of the parenthesis that closes the one at i."""
    depth = 0
    for j in range(i, len(text)):
        depth += {"(": 1, ")": -1}.get(text[j], 0)
        if depth == 0:
            return j
    raise ValueError("unbalanced parenthesis in %r" % text)


def _split_top(text, sep):
    parts, depth, start = [], 0, 0
    for j, c in enumerate(text):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if c == sep and depth == 0:
            parts.append(text[start:j])
            start = j + 1
    return parts + [text[start:]]


def hex_pattern(text):
    """A PRONOM hex pattern as (regex, least length, most length, fixed bytes, runs),
    runs being its stretches of fixed bytes with their least offset when that
    offset is fixed (else None)."""
    out, lo, hi, fixed, runs = [], 0, 0, 0, []
    literal, literal_at = bytearray(), 0

    def flush():
        nonlocal literal
        if literal:
            runs.append((literal_at, bytes(literal)))
            literal = bytearray()

    i = 0
    while i < len(text):
        c = text[i]
        if text.startswith("??", i):
            flush()
            out.append(b".")
            lo, hi, i = lo + 1, hi + 1, i + 2
        elif c == "{":
            flush()
            m = GAP.match(text, i)
            most = INFINITE if m.group(2) == "*" else int(m.group(2))
            out.append(b".{%d,%s}" % (int(m.group(1)), b"" if most == INFINITE else b"%d" % most))
            lo, hi, i = lo + int(m.group(1)), hi + most, m.end()
        elif c == "[":
            flush()
            j = text.index("]", i)
            regex, width, f = _byte_class(text[i + 1:j])
            out.append(regex)
            lo, hi, fixed, i = lo + width, hi + width, fixed + f, j + 1
        elif c == "(":
            flush()
            j = _closing(text, i)
            alts = [hex_pattern(a) for a in _split_top(text[i + 1:j], "|")]
            out.append(b"(?:" + b"|".join(a[0] for a in alts) + b")")
            lo += min(a[1] for a in alts)
            hi += max(a[2] for a in alts)
            fixed += min(a[3] for a in alts)
            i = j + 1
        else:
            value = bytes.fromhex(text[i:i + 2])
            if not literal:
                literal_at = lo if lo == hi else None
            literal += value
            out.append(re.escape(value))
            lo, hi, fixed, i = lo + 1, hi + 1, fixed + 1, i + 2
    flush()
    return b"".join(out), lo, hi, fixed, runs


def _fragment_runs(token, left):
    """The fragments of a token as runs of fragments at one distance; each run as
    (regex, most length, fixed bytes). See the header for how a run is read."""
    pieces = [(int(a), INFINITE if b == "*" else int(b), f)
              for a, b, f in re.findall(r"\{(\d+)-(\d+|\*)\}([^{]*)", token)]
    if "".join("{%d-%s}%s" % (a, "*" if b == INFINITE else b, f) for a, b, f in pieces) != token:
        raise ValueError("cannot read fragments %r" % token)
    runs = []
    for least, most, frag in pieces:
        if runs and runs[-1][0] == (least, most):
            runs[-1][1].append(frag)
        else:
            runs.append(((least, most), [frag]))
    result = []
    for (least, most), frags in runs:
        gap = b".{%d,%s}" % (least, b"" if most == INFINITE else b"%d" % most)
        items = []
        for f in frags:
            regex, _, hi, fixed, _ = hex_pattern(f)
            items.append((regex + gap if left else gap + regex, most + hi, fixed))
        alternatives = [items[k][0] + b"".join(b"(?:" + it[0] + b")?" for it in items[k + 1:])
                        for k in range(len(items))]
        regex = alternatives[0] if len(items) == 1 else b"(?:" + b"|".join(alternatives) + b")"
        result.append((regex, sum(it[1] for it in items), min(it[2] for it in items)))
    return result


def pronom_sequence(text):
    """One BOF sequence: (regex, end, fixed bytes, anchor)."""
    m = re.fullmatch(r"BOF @(\d+)\.\.(\d+|\*) (.*)", text)
    regex, end, fixed, anchor = [b"\\A"], 0, 0, None
    for k, sub in enumerate(m.group(3).split(" ; ")):
        if k == 0:
            least, most = m.group(1), m.group(2)
        else:
            least, most, sub = re.fullmatch(r"@(\d+)\.\.(\d+|\*) (.*)", sub).groups()
        most = INFINITE if most == "*" else int(most)
        regex.append(b".{%d,%s}" % (int(least), b"" if most == INFINITE else b"%d" % most))
        end += most
        tokens = sub.split(" ")
        main = [j for j, t in enumerate(tokens) if not t.startswith("{")]
        if len(main) != 1:
            raise ValueError("no main sequence in %r" % sub)
        j = main[0]
        # Some rows write their left fragments in file order with each gap before
        # its fragment (the first gap counted from where the sequence starts, the
        # last fragment touching the main sequence), as right fragments are
        # written: both readings are taken.
        near, ahead = [], []
        for t in tokens[:j]:
            for r, most_len, f in _fragment_runs(t, left=True):
                near.append(r)
                end, fixed = end + most_len, fixed + f
            ahead += [r for r, _, _ in _fragment_runs(t, left=False)]
        if near:
            regex.append(b"(?:" + b"".join(near) + b"|" + b"".join(ahead) + b")")
        main_at = int(least) if k == 0 and j == 0 and most == int(least) else None
        r, _, hi, f, runs = hex_pattern(tokens[j])
        regex.append(r)
        if anchor is None and runs:
            # The longest fixed run of the first main sequence is in every match:
            # at its offset when the main sequence starts at a fixed place.
            at, run = max(runs, key=lambda x: len(x[1]))
            anchor = (main_at + at if main_at is not None and at is not None else None, run)
        end, fixed = end + hi, fixed + f
        for t in tokens[j + 1:]:
            for r, most_len, f in _fragment_runs(t, left=False):
                regex.append(r)
                end, fixed = end + most_len, fixed + f
    return re.compile(b"".join(regex), re.S), end, fixed, anchor


def pronom_signature(text):
    parts = text.split(" & ")
    if any(not p.startswith("BOF ") for p in parts):
        return Signature(text, INFINITE, OUT_EOF)
    compiled = [pronom_sequence(p) for p in parts]
    end = max(c[1] for c in compiled)
    sig = Signature(text, end, "" if end <= WINDOW else OUT_PAST,
                    sum(c[2] for c in compiled))
    anchors = [c[3] for c in compiled if c[3]]
    sig.anchor = max(anchors, key=lambda a: (a[0] is not None, len(a[1]))) if anchors else (None, b"")
    regexes = [c[0] for c in compiled]
    sig.test = lambda data: all(r.match(data) for r in regexes)
    return sig


# Tika and freedesktop: [priority] rule | rule || [priority] ..., a rule being
# OFFSET[:END]:TYPE=VALUE[&MASK] with its children in parentheses.
RULE = re.compile(r"(\d+)(?::(\d+))?:([A-Za-z0-9]+)=")
VALUE_END = re.compile(r"$| \| (?=%s)| \|\| \[| \((?=%s)" % (RULE.pattern, RULE.pattern))
# Within children, a value also ends where they close: at no more closing
# parentheses than are open, followed by the end, another rule or another group.
CLOSE_END = re.compile(r"(\)+)(?=$| \| | \|\| )")
NUMBERS = {"byte": (1, None), "big16": (2, "big"), "little16": (2, "little"),
           "host16": (2, "host"), "big32": (4, "big"), "little32": (4, "little"),
           "host32": (4, "host")}
ESCAPES = {"n": 10, "r": 13, "t": 9, "f": 12, "v": 11, "0": 0}


def _unescape(text):
    out, i = bytearray(), 0
    while i < len(text):
        c = text[i]
        if c != "\\" or i + 1 == len(text):
            out += c.encode()
            i += 1
            continue
        m = re.match(r"x([0-9a-fA-F]{1,2})|([0-7]{1,3})", text[i + 1:])
        if m and m.group(1):
            out.append(int(m.group(1), 16))
        elif m:
            out.append(int(m.group(2), 8) & 0xFF)
        else:
            out += bytes([ESCAPES[text[i + 1]]]) if text[i + 1] in ESCAPES else text[i + 1].encode()
        i += 1 + (m.end() if m else 1)
    return bytes(out)


@dataclasses.dataclass
class Rule:
    text: str
    start: int
    stop: int
    kind: str
    values: list = None   # the byte strings any of which may stand at the offset
    mask: list = None     # for each value its mask, or None
    children: list = dataclasses.field(default_factory=list)

    @property
    def width(self):
        return max(len(v) for v in self.values) if self.values else 0

    def holds(self, data):
        for value, mask in zip(self.values, self.mask or [None] * len(self.values)):
            n = len(value)
            if self.kind == "stringignorecase":
                if data[self.start:self.stop + n].lower().find(value.lower()) >= 0:
                    return True
            elif mask is None:
                if data.find(value, self.start, self.stop + n) >= 0:
                    return True
            else:
                mask = mask.ljust(n, b"\xff")[:n]
                want = bytes(v & m for v, m in zip(value, mask))
                for at in range(self.start, min(self.stop, len(data) - n) + 1):
                    if bytes(d & m for d, m in zip(data[at:at + n], mask)) == want:
                        return True
        return False


def _number(text):
    """A number as C reads it: 0x hexadecimal, a leading 0 octal."""
    if text[:2].lower() == "0x":
        return int(text[2:], 16)
    return int(text, 8) if text.startswith("0") else int(text)


def _rule_value(kind, value):
    """The byte strings a rule's value may be (a number of the host's order in
    either), with their masks (None: no mask); (None, None) for a regex."""
    mask = None
    m = re.fullmatch(r"(.*?)&(0x[0-9a-fA-F]+|\d+)", value, re.S)
    if m:
        value, mask = m.group(1), m.group(2)
    if kind in NUMBERS:
        size, order = NUMBERS[kind]
        number = _number(value)
        orders = ["big", "little"] if order == "host" else [order or "big"]
        values = [(number & (256 ** size - 1)).to_bytes(size, o) for o in orders]
        if mask is None:
            return values, None
        return values, [(_number(mask) & (256 ** size - 1)).to_bytes(size, o) for o in orders]
    if kind == "regex":
        return None, None
    if kind in ("string", "stringignorecase") and re.fullmatch(r"0x([0-9a-fA-F]{2})+", value):
        data = bytes.fromhex(value[2:])
    else:
        data = _unescape(value)
    if kind == "unicodeLE":
        data = data.decode("latin-1").encode("utf-16-le")
    if mask is not None:
        mask = [bytes.fromhex(mask[2:]) if mask.startswith("0x") else bytes([int(mask) & 0xFF])]
    return [data], mask


def _parse_rules(text, i, depth=0):
    rules = []
    while True:
        m = RULE.match(text, i)
        if not m:
            raise ValueError("no rule at %r" % text[i:i + 40])
        j = m.end()
        while not VALUE_END.match(text, j):
            close = CLOSE_END.match(text, j)
            if close and len(close.group(1)) <= depth:
                break
            j += 1
        start = int(m.group(1))
        stop = int(m.group(2)) if m.group(2) else start
        rule = Rule(text[i:j], start, stop, m.group(3))
        rule.values, rule.mask = _rule_value(rule.kind, text[m.end():j])
        i = j
        if text.startswith(" (", i):
            rule.children, i = _parse_rules(text, i + 2, depth + 1)
            if not text.startswith(")", i):
                raise ValueError("unclosed children at %r" % text[i:i + 40])
            i += 1
        rules.append(rule)
        if text.startswith(" | ", i) and RULE.match(text, i + 3):
            i += 3
            continue
        return rules, i


def magic_signatures(text):
    """The alternatives of a Tika or freedesktop magic: each rule with the rules it
    hangs from (all must hold)."""
    chains = []

    def walk(rules, above):
        for r in rules:
            if r.children:
                walk(r.children, above + [r])
            else:
                chains.append(above + [r])

    i = 0
    while i < len(text):
        m = re.compile(r"\[\d+\] ").match(text, i)
        rules, i = _parse_rules(text, m.end())
        walk(rules, [])
        if text.startswith(" || ", i):
            i += 4
        elif i != len(text):
            raise ValueError("cannot read magic after %r" % text[:i])
    signatures = []
    for chain in chains:
        shown = " > ".join(r.text for r in chain)
        if any(r.values is None for r in chain):
            signatures.append(Signature(shown, INFINITE, OUT_REGEX))
            continue
        end = max(r.stop + r.width for r in chain)
        sig = Signature(shown, end, "" if end <= WINDOW else OUT_PAST)
        sig.fixed = sum(r.width - (r.mask[0].count(0) if r.mask else 0) for r in chain)
        plain = [r for r in chain if r.mask is None and r.kind != "stringignorecase"
                 and len(r.values) == 1 and r.values[0]]
        if plain:
            r = max(plain, key=lambda r: (r.start == r.stop, len(r.values[0])))
            sig.anchor = (r.start if r.start == r.stop else None, r.values[0])
        else:
            sig.anchor = (None, b"")
        sig.test = lambda data, chain=chain: all(r.holds(data) for r in chain)
        signatures.append(sig)
    return signatures


def load_registries(folder):
    """Every format with a signature, keyed by (registry, id), in table order."""
    formats = {}
    for registry, name in REGISTRIES:
        with open(folder / name, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
        for row in rows:
            if registry == "PRONOM":
                key, text = row["puid"], row["signatures"]
                title = " ".join(x for x in (row["name"], row["version"]) if x)
                mime, exts = row["mime"], row["extensions"]
                signatures = [pronom_signature(t) for t in text.split(" || ")] if text else []
            else:
                key, text = row["mime"], row["magic"]
                title = row["name"]
                mime, exts = row["mime"], row["globs"].replace("*.", "")
                signatures = magic_signatures(text) if text else []
            old = formats.get((registry, key))
            if old:  # a type listed twice: one format with what both rows give
                if signatures and not old.signatures or not old.name:
                    old.name = title or old.name
                old.extensions = ",".join(dict.fromkeys(
                    x for x in (old.extensions + "," + exts).split(",") if x))
                old.signatures += signatures
            else:
                formats[(registry, key)] = Format(registry, key, title, mime, exts, signatures)
    return {k: f for k, f in formats.items() if f.signatures}


# ---- Generic lines and containers ----------------------------------------------------

def text_rule_lines(root=ROOT):
    """What the built-in text rules print (but tar and compress, which name formats)."""
    names = (root / "src" / "names.h").read_text()
    block = re.search(r"types\[\]\s*=\s*\{(.*?)\};", names, re.S).group(1)
    lines = set(re.findall(r'"([^"]*)"', block))
    ascmagic = (root / "src" / "ascmagic.cc").read_text()
    lines |= {s for s in re.findall(r'ckfputs\("([^"]*)"', ascmagic) if s.endswith(" text")}
    return lines


@dataclasses.dataclass
class Container:
    name: str
    line: str             # its bare line: the start, and the remarks that may follow
    remarks: str
    probes: list          # its own magic, at the start of a file
    ids: dict             # the registry formats that are this container


CONTAINERS = [
    Container("zip", r"Zip archive data( \(empty\))?",
              r"at least v[\d.]+ to extract|compression method=[^,]*|(AES )?encrypted",
              [b"PK\x03\x04", b"PK\x05\x06", b"PK\x07\x08"],
              {"PRONOM": {"x-fmt/263"}, "Tika": {"application/zip"},
               "freedesktop": {"application/zip"}}),
    Container("OLE2", r"Composite Document File V2 Document", r"(Little|Big) Endian",
              [bytes.fromhex("d0cf11e0a1b11ae1")],
              {"PRONOM": {"fmt/111"}, "Tika": {"application/x-tika-msoffice"},
               "freedesktop": {"application/x-ole-storage"}}),
    Container("XML", r"XML 1\.0 document text",
              r"UTF-8 with BOM|UTF-16 (little|big)-endian",
              [b'<?xml version="1.0" encoding="UTF-8"?>\n', b"\xef\xbb\xbf<?xml version=\"1.0\"?>\n"],
              {"PRONOM": {"fmt/101", "fmt/1776"}, "Tika": {"application/xml", "text/xml"},
               "freedesktop": {"application/xml", "text/xml"}}),
    Container("RIFF", r"RIFF \((little|big)-endian\) data", r"(?!)",
              [b"RIFF\x24\x00\x00\x00", b"RIFX\x00\x00\x00\x24"],
              {"PRONOM": {"fmt/1886"}, "freedesktop": {"application/x-riff"}}),
    Container("IFF", r"IFF data", r"(?!)", [b"FORM\x00\x00\x00\x24"],
              {"PRONOM": {"x-fmt/157"}, "freedesktop": {"application/x-iff"}}),
    Container("ISO Media", r"ISO Media", r"(?!)", [b"\x00\x00\x00\x18ftyp"], {}),
    Container("Ogg", r"Ogg data", r"(?!)", [b"OggS\x00\x02"],
              {"PRONOM": {"fmt/944"}, "Tika": {"application/ogg"},
               "freedesktop": {"application/ogg"}}),
]
FILLERS = (b"\x00", b"\xff", b" ")


def bare_container(line):
    """The container whose bare line this is, or None."""
    for c in CONTAINERS:
        if re.fullmatch(r"(?:%s)(?:, (?:%s))*" % (c.line, c.remarks), line):
            return c
    return None


def container_only(sig):
    """The container whose magic alone, followed by filler, satisfies `sig`, or None."""
    for c in CONTAINERS:
        for probe in c.probes:
            for fill in FILLERS:
                if sig.test(probe + fill * (WINDOW - len(probe))):
                    return c
    return None


class Judge:
    """Whether a file satisfying a format's signature speaks for it (see the header)."""

    def __init__(self, root=ROOT):
        self.text_lines = text_rule_lines(root)
        self.container_of = {}

    def generic(self, line):
        """Why a line is generic ("" when it is not), and the container it is the bare
        line of."""
        plain = line[:-len(" (with escape sequences)")] if line.endswith(
            " (with escape sequences)") else line
        if line in ("data", "empty") or plain in self.text_lines:
            return "generic", None
        c = bare_container(line)
        return ("bare %s" % c.name, c) if c else ("", None)

    def verdict(self, fmt, sig, file):
        """"" when `file`, which satisfies `sig`, names `fmt`; else why not."""
        if sig not in self.container_of:
            self.container_of[sig] = container_only(sig)
        own = self.container_of[sig]
        if own and fmt.id not in own.ids.get(fmt.registry, ()):
            return "%s magic only" % own.name
        why, container = self.generic(file.line)
        if why and not (container and fmt.id in container.ids.get(fmt.registry, ())):
            return why
        if sig.fixed < STRONG and not related(format_words(fmt), file_words(file)):
            return "weak signature, and no word in common"
        return ""


# A signature of fewer fixed bytes holds for many files by chance (%, //, MZ), so a
# file that satisfies it only names the format when the format's name, media type or
# extensions and our line or the file's name have a word in common.
STRONG = 4
COMMON_WORDS = set("""
    data file files format document documents image images picture audio video sound
    movie text archive source code script program application type stream version
    the and for with from of by in on to big little endian bit bits binary raw plain
    generic general standard old new vnd x tika microsoft ms windows win dos apple mac
    macintosh adobe ibm sun unix linux gnu google corel
""".split())


def words(text):
    """The words of a text, lower case, also with hyphens inside words left out
    (AC-3 is also ac3), past the common ones; digits alone are no words."""
    text = text.lower()
    found = set(re.findall(r"[a-z0-9]+", text))
    found |= set(re.findall(r"[a-z0-9]+", re.sub(r"(?<=[a-z0-9])-(?=[a-z0-9])", "", text)))
    return {w for w in found if len(w) > 1 and not w.isdigit() and w not in COMMON_WORDS}


def format_words(fmt):
    return words(fmt.name) | words(fmt.mime.split("/")[-1]) | words(fmt.extensions)


def file_words(file):
    return words(file.line) | words("/".join(file.name.split("/")[-2:]))


def related(a, b):
    """Whether two sets of words share one, or one holds another of 3 letters or more
    (pbm in netpbm, compress in compressed)."""
    return any(x == y or min(len(x), len(y)) >= 3 and (x in y or y in x) for x in a for y in b)


# ---- Files -----------------------------------------------------------------------------

@dataclasses.dataclass
class File:
    name: str    # samples/NAME or corpus/PATH
    data: bytes  # its first 5,120 bytes
    line: str    # what we print for it


def load_files(program, magic, corpus):
    """The samples with their lines, and the corpus files with the lines we print."""
    files = [File("samples/" + s.name, s.data[:WINDOW], s.desc) for s in load_samples()]
    if corpus:
        with open(corpus / "manifest.tsv", newline="") as f:
            paths = [corpus / r["path"] for r in csv.DictReader(f, delimiter="\t")]
        with tempfile.TemporaryDirectory(prefix="file-registry-") as tmp:
            lines = describe(program, magic, [str(p) for p in paths], tmp)
        for p, line in zip(paths, lines):
            with open(p, "rb") as f:
                data = f.read(WINDOW)
            files.append(File("corpus/" + str(p.relative_to(corpus)), data,
                                (line or b"").decode("latin-1")))
    return files


class Matcher:
    """Which files satisfy which signatures: each signature's fixed run picks the
    candidate files (by the bytes at a fixed offset, or by a search), and only
    those are tested."""

    def __init__(self, files):
        self.files = files
        self.at = collections.defaultdict(lambda: collections.defaultdict(list))
        self.cache = {}

    def satisfying(self, sig):
        if sig not in self.cache:
            offset, run = sig.anchor
            if offset is not None and run:
                head = run[:4]
                table = self.at[(offset, len(head))]
                if not table:
                    for f in self.files:
                        table[f.data[offset:offset + len(head)]].append(f)
                candidates = table.get(head, [])
            else:
                candidates = self.files
            self.cache[sig] = [f for f in candidates if sig.holds(f.data)]
        return self.cache[sig]


# ---- Explained rows --------------------------------------------------------------------

def load_explained(path=EXPLAINED):
    """The rows of registry_explained.tsv, as dicts with their line numbers."""
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    for number, row in enumerate(rows, 2):
        row["line"] = number
    return rows


# ---- Families --------------------------------------------------------------------------

# The database's family a format most likely joins, by its media type first and then
# by words of its name; the first that fits.
FAMILIES = [
    ("fonts", r"^font/|font", r"\bfonts?\b|typeface|glyph"),
    ("crypto", r"pgp|pkcs|x509|x-pem|pkix|keychain|-key\b|keystore|encrypted",
     r"\b(pgp|gpg|certificate|private key|public key|key ?store|keyring|encrypt\w*|"
     r"pkcs|x\.?509|cipher|crypt\w*|password)"),
    ("executables", r"x-(executable|msdownload|dosexec|sharedlib|mach-?o|elf|object|"
     r"java-vm|coff|ms-dos-executable|python-code|elc)|java-vm|wasm",
     r"\b(executable|bytecode|byte-compiled|compiled|object (code|file)|shared library|"
     r"dynamic link|dll|program file)\b"),
    ("images", r"^image/|nitf",
     r"\b(image|imagery|bitmap|graphics?|icons?|picture|photo\w*|raster|raw|texture|"
     r"paint\w*|draw\w*|vector|sprite|cursor|clip ?art|metafile|freehand|illustrat\w*|"
     r"colou?r|rle|ocr|scan\w*)\b"),
    ("audio-video", r"^(audio|video)/|mxf|music",
     r"\b(audio|video|sound|music|movie|midi|modules?|tracker|playlist|speech|voice|film|"
     r"animation|animator|flash|subtitl\w*|captions?|score|guitar|waveform|loudspeaker|"
     r"cue sheet|elementary stream|prores|flic|avchd|dvd|media|material exchange|"
     r"session|directmusic|notation|sibelius|finale|enigma|director)\b"),
    ("archives", r"zip|tar\b|x-tar|compress|archive|x-7z|rar|gzip|bzip|x-xz|lzma|lzh|"
     r"arj|cpio|package|installer|x-rpm|debian|x-cab|x-ace|x-stuffit|zstd|lz4|"
     r"applefile|appledouble|binhex",
     r"\b(archives?|archival|compress\w*|package|installer|zip|cpio|packed|"
     r"self-extracting|macbinary|applesingle|appledouble|binhex|diskdoubler|bsdiff)\b"),
    ("databases", r"database|sqlite|dbf|msaccess|x-hdf|netcdf|fcs|gedcom|stata|sas|spss|"
     r"filemaker|isatab|msmoney|-db\b",
     r"\b(databases?|db|dbase|foxpro|access|myisam|tables?|index|data ?set|records?|"
     r"catalog|address book|infobase|folio|genealog\w*|ancestral|gedcom|hdf\d?|"
     r"common data format|spectr\w*|nmr|chromatogram|seismic|cytometry|dna|cram|"
     r"photometric|lidar|elevation|terrain|esri|gis|grid|statistic\w*|sas|stata|spss|"
     r"quicken|quickbooks|money|variant call)\b"),
    ("documents", r"^application/(pdf|rtf|msword|vnd\.(ms-(word|excel|powerpoint|works|"
     r"project|publisher)|openxmlformats|oasis|wordperfect|lotus|stardivision|sun\.xml)|"
     r"postscript|epub|x-(mobipocket|fictionbook|tex|dvi|mswrite|abiword|kword|kspread|"
     r"mspublisher|gnumeric|project|quattro|kformula|kivio))|^text/rtf",
     r"\b(documents?|word ?processor|word|text processing|spreadsheets?|worksheet|"
     r"presentation|slides?|e-?book|publication|publisher|indesign|page ?layout|"
     r"desktop publishing|pdf|postscript|report|letter|templates?|writer|calc|impress|"
     r"notes?|outline|chart\w*|help|toolbook|stack|project|endnote|forms?|print\w*|"
     r"calendar|crossword|cardfile|frame ?maker)\b"),
    ("system", r"x-(iso9660|disk|raw-disk|cd-image|core|filesystem|vmdk|qemu|vhd|"
     r"virtualbox|apple-diskimage|ms-registry|ms-shortcut)|x-executable-core|model/",
     r"\b(file ?system|disk ?image|disc ?image|disk|volume|partition|boot|kernel|swap|"
     r"core dump|registry|log|rom|firmware|cad|autocad|minicad|3d|3dm|model\w*|mesh|"
     r"voxel|point cloud|render\w*|cinema 4d|maya|scene|game|save|map|shortcut|"
     r"virtual machine|vm|forensic|evidence|cache|capture|stitch|embroidery|gerber|"
     r"industry foundation|bim|wire|inventor|vectorworks|cadd|microstation|orcad|x3d|"
     r"tesselation|emulator|floppy|cartridge|tape)\b"),
    ("development", r"x-(java|class|git|subversion|mercurial|ms-pdb|llvm|debug|fossil|"
     r"monotone|bsdiff|ips-patch|bps-patch)",
     r"\b(debug|symbols?|profil\w*|coverage|git|subversion|mercurial|solution|"
     r"workspace|precompiled|ide|compiler|linker|sdk|source control|version control|"
     r"asp|directive|patch|diff|spir-v|type library)\b"),
    ("scripts", r"^text/|^message/|script|\+xml$|/xml$|xml|json|yaml|x-sh\b|perl|python|"
     r"ruby|php|tnef|foxmail|sparql|sdp\b|inf\b",
     r"\b(script|source|program|markup|xml|json|yaml|config\w*|settings|text|html|css|"
     r"language|ascii|mail|message|e-?mail)\b"),
]


def family_of(fmt):
    mime = fmt.mime.lower()
    for family, by_mime, _ in FAMILIES:
        if mime and re.search(by_mime, mime):
            return family
    name = fmt.name.lower()
    for family, _, by_name in FAMILIES:
        if re.search(by_name, name):
            return family
    return "misc"


FAMILY_ORDER = ["executables", "development", "archives", "images", "audio-video",
                "documents", "fonts", "databases", "crypto", "system", "scripts", "misc"]


# ---- The check -------------------------------------------------------------------------

def share(n, total):
    return "%d (%.1f%%)" % (n, 100.0 * n / total) if total else "0"


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", type=pathlib.Path, default=ROOT / "build" / "file")
    ap.add_argument("--magic", type=pathlib.Path, default=ROOT / "build" / "magic")
    ap.add_argument("--corpus", type=pathlib.Path, default=ROOT.parent / "shared" / "corpus",
                    help="folder with manifest.tsv (none: --corpus '')")
    ap.add_argument("--signatures", type=pathlib.Path,
                    default=ROOT.parent / "shared" / "signatures")
    ap.add_argument("--todo", action="store_true",
                    help="list the formats neither named nor explained, by family")
    ap.add_argument("--format", metavar="ID", help="show one format (PUID or media type)")
    ap.add_argument("--require", action="store_true",
                    help="fail while any format is neither named nor explained")
    opts = ap.parse_args()
    if hasattr(signal, "SIGPIPE"):
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quietly, into head or less
    corpus = opts.corpus if str(opts.corpus) not in ("", ".") else None
    if corpus and not (corpus / "manifest.tsv").exists():
        raise SystemExit("registry: no manifest.tsv in %s (give --corpus '' to go without)"
                         % corpus)

    formats = load_registries(opts.signatures)
    files = load_files(opts.program.resolve(), opts.magic.resolve(), corpus)
    matcher = Matcher(files)
    judge = Judge()

    def witnesses(fmt):
        """(signature, file, why not) for every in-reach signature's files."""
        return [(sig, f, judge.verdict(fmt, sig, f))
                for sig in fmt.reach for f in matcher.satisfying(sig)]

    named = {}
    for key, fmt in formats.items():
        if fmt.reach:
            found = [(sig, f) for sig, f, why in witnesses(fmt) if not why]
            if found:
                named[key] = found[0]

    problems = []
    explained = {}
    for row in load_explained():
        key = (row["registry"], row["id"])
        fmt = formats.get(key)
        wrong = []
        if row["reason"] not in REASONS:
            wrong.append("the reason %r is not one of REASONS" % row["reason"])
        if fmt is None:
            wrong.append("no such format with a signature")
        elif not fmt.reach:
            wrong.append("no signature in reach (%s): needs no row" % fmt.out_reason)
        elif key in named:
            wrong.append("named, by %s (%s): the row is stale" % (named[key][1].name,
                                                                  named[key][1].line))
        elif row["name"] != fmt.name:
            wrong.append("the registry names it %r" % fmt.name)
        if key in explained:
            wrong.append("a second row")
        problems += ["%s:%d: %s %s: %s" % (EXPLAINED.name, row["line"], row["registry"],
                                           row["id"], w) for w in wrong]
        if not wrong:
            explained[key] = row

    neither = [f for k, f in formats.items() if f.reach and k not in named and k not in explained]
    if opts.format:
        if not show_format(opts.format, formats, witnesses, named, explained):
            return 1
    elif opts.todo:
        print_todo(neither)
    else:
        print_coverage(formats, files, named, explained)
        if neither:
            print("\n%d formats neither named nor explained (--todo lists them)" % len(neither))
    out = sys.stderr if opts.todo else sys.stdout
    for p in problems:
        print("FAIL", p, file=out)
    if opts.require and neither:
        print("FAIL %d formats neither named nor explained" % len(neither), file=out)
        return 1
    return 1 if problems else 0


def print_coverage(formats, files, named, explained):
    print("%d files: %d samples, %d from the corpus\n" % (
        len(files), sum(f.name.startswith("samples/") for f in files),
        sum(f.name.startswith("corpus/") for f in files)))
    print("%-12s %7s %8s %14s %14s %14s" % ("registry", "signed", "in reach", "named",
                                            "explained", "neither"))
    for registry, _ in REGISTRIES:
        reach = [k for k, f in formats.items() if f.registry == registry and f.reach]
        signed = sum(f.registry == registry for f in formats.values())
        n = sum(k in named for k in reach)
        e = sum(k in explained for k in reach)
        print("%-12s %7d %8d %14s %14s %14s" % (registry, signed, len(reach), share(n, len(reach)),
                                                share(e, len(reach)),
                                                share(len(reach) - n - e, len(reach))))
    print("\nout of reach, not the database's to name:")
    for registry, _ in REGISTRIES:
        out = collections.Counter(f.out_reason for f in formats.values()
                                  if f.registry == registry and not f.reach)
        print("  %-12s %s" % (registry, ", ".join("%d %s" % (n, r) for r, n in
                                                  sorted(out.items())) or "none"))


def print_todo(neither):
    rows = sorted(neither, key=lambda f: (FAMILY_ORDER.index(family_of(f)), f.registry,
                                          f.name.lower()))
    for f in rows:
        print("\t".join((family_of(f), f.registry, f.id, f.name, f.mime, f.extensions,
                         " || ".join(s.text for s in f.reach))))
    counts = collections.Counter(family_of(f) for f in neither)
    print("%d formats neither named nor explained: %s" % (len(neither), ", ".join(
        "%s %d" % (fam, counts[fam]) for fam in FAMILY_ORDER if counts[fam])), file=sys.stderr)


def show_format(wanted, formats, witnesses, named, explained, most=8):
    found = [(key, f) for key, f in formats.items() if f.id == wanted]
    if not found:
        print("no format %s with a signature" % wanted)
        return False
    for key, fmt in found:
        if key in named:
            verdict = "named"
        elif key in explained:
            verdict = "explained: %s" % explained[key]["reason"]
        else:
            verdict = fmt.out_reason and "out of reach" or "neither named nor explained"
        print("%s %s: %s [%s] (%s): %s" % (fmt.registry, fmt.id, fmt.name, fmt.mime or "-",
                                           fmt.extensions or "-", verdict))
        print("  family guessed: %s" % family_of(fmt))
        seen = collections.defaultdict(list)
        for sig, f, why in witnesses(fmt):
            seen[sig].append((f, why))
        for sig in fmt.signatures:
            state = sig.out or "in reach, %d fixed bytes" % sig.fixed
            print("  signature (%s): %s" % (state, sig.text))
            files = sorted(seen[sig], key=lambda x: bool(x[1]))  # those that name it first
            for f, why in files[:most]:
                print("    %-5s %s: %s" % (why and "no" or "NAMES", f.name, f.line)
                      + ("   [%s]" % why if why else ""))
            if len(files) > most:
                print("    and %d more files (%d of them name it)" % (
                    len(files) - most, sum(not why for _, why in files[most:])))
            if not sig.out and not files:
                print("    no sample or corpus file satisfies it")
    return True


if __name__ == "__main__":
    sys.exit(main())
