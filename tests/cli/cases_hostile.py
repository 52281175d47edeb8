"""Hostile input and the behaviour each gets: odd and overlong names, directories that
cannot be listed, name lists that are not plain files, files that change while they
are classified, standard input that is a FIFO without a writer, a database of a
million lines and one with every conversion, data at the edge of the block, offsets
and pointers at and past the data's end; and nothing lost: every file as it was and
no temporary file left, after a run over a tree of every kind of file and after runs
that end in a fatal error.

Covered in the other tables and not repeated here: a symbolic link loop and an
unreadable directory on the way, standard input closed, a name-list line of more
than 259 characters (cases_driver); a database of 100,000 lines, lines of 100,000
characters and bytes above 127 in a database (cases_apprentice); offsets and pointers
far outside the data and conversions that do not fit their value (cases_softmagic);
-z with standard input closed and decompressors that fail (cases_text).
"""
import errno
import importlib.util
import os
import pathlib
import struct
import sys

from cli import C16, C32, POSIX, TTY, Case, Dir, Fifo, File, Link
import cases_apptype
import cases_text

M = ["-m", "db"]
HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ENOENT = "No such file or directory"
TOO_LONG = os.strerror(errno.ENAMETOOLONG)
BLOCK16 = " (block compressed data - 16 bits)"
# The 16-bit class holds at most this many records.
ROOM16 = 1087


def padded(*rows):
    """The lines of one run: each name padded to the longest, as the program pads."""
    width = max(len(name) for name, _ in rows)
    return "".join("%s:%s %s\n" % (name, " " * (width - len(name)), desc) for name, desc in rows)


def fs(name):
    """A file name given as bytes, as the scratch directory's dictionary keys it."""
    return os.fsdecode(name)


# ---- Names -----------------------------------------------------------------------------

DEEP = "/".join(["d" * 200] * 14) + "/" + "f" * 100     # 2914 characters, in reach
NAME_4096 = "n" * 4096
NAME_40000 = "n" * 40000


def long_name_lines(width):
    """A deep file, a name of 4096 characters and a short one, in a column of `width`."""
    def pad(name):
        return name + ":" + " " * (width - len(name)) + " "
    return (pad(DEEP) + "ascii text\n"
            + pad(NAME_4096) + "can't stat `%s' (%s).\n" % (NAME_4096, TOO_LONG)
            + pad("a") + "ascii text\n")


NAMES = [
    # A name is printed as it is, whatever bytes it holds: a newline inside it splits
    # its line in two, bytes that are not UTF-8 pass unchanged.
    Case("names: a newline inside a name", M + ["a\nb", "c"], files={"a\nb": "1", "c": "2"},
         wine="a Windows name cannot hold a newline",
         stdout="a\nb: ascii text\nc:   ascii text\n"),
    # A list holds one name per line, so it cannot name that file.
    Case("names: a list cannot name a name with a newline", M + ["-f", "list"],
         files={"a\nb": "1", "list": "a\nb\n"},
         wine="a Windows name cannot hold a newline",
         stdout="a: can't stat `a' (%s).\nb: can't stat `b' (%s).\nstandard input: empty\n"
                % (ENOENT, ENOENT)),
    Case("names: bytes that are not UTF-8", M + ["-f", "list", b"caf\xe9", b"\xff\xfe\x80"],
         files={fs(b"caf\xe9"): "1", fs(b"\xff\xfe\x80"): "\x80", "list": b"caf\xe9\n"},
         wine="wine reads a name's bytes as UTF-8, which these are not",
         stdout="caf\xe9: ascii text\ncaf\xe9: ascii text\n\xff\xfe\x80:  data\n"),
    # Paths of a few thousand characters are classified; a name of 4096 characters and
    # more is beyond the system's limit on a path. Each sets the column.
    Case("names: 2914 characters in reach, 4096 beyond", M + [DEEP, NAME_4096, "a"],
         files={DEEP: "1", "a": "2"}, wine="Windows paths are shorter",
         stdout=long_name_lines(4096)),
    # 40,000 characters: the 16-bit class's int wraps, so that the width is negative:
    # alone, the name gets no prefix at all (as with width 0); beside a short name the
    # column is the short one's, and the long name is padded by the wrapped difference.
    Case("names: 40,000 characters, alone", M + [NAME_40000],
         wine="a Windows command line holds at most 32,767 characters",
         stdout={"c32": NAME_40000 + ": can't stat `%s' (%s).\n" % (NAME_40000, TOO_LONG),
                 "c16": "can't stat `%s' (%s).\n" % (NAME_40000, TOO_LONG)}),
    Case("names: 40,000 characters and a short name", M + [NAME_40000, "a"], files={"a": "1"},
         wine="a Windows command line holds at most 32,767 characters",
         stdout={"c32": NAME_40000 + ": can't stat `%s' (%s).\n" % (NAME_40000, TOO_LONG)
                 + "a:" + " " * 39999 + " ascii text\n",
                 "c16": NAME_40000 + ":" + " " * (1 - (40000 - 65536)) + " can't stat `%s' (%s).\n"
                 % (NAME_40000, TOO_LONG) + "a: ascii text\n"}),
    # A directory that can be searched but not read: its files are classified by name,
    # while a wildcard finds nothing in it and stays as written.
    Case("names: a directory that can be searched but not listed", M + ["d/x", "d/*"],
         files={"d/x": "1", "d": Dir(0o311)}, unprivileged=True,
         stdout="d/x: ascii text\nd/*: can't stat `d/*' (%s).\n" % ENOENT),
]


# ---- Name lists ----------------------------------------------------------------------------

def long_list(count):
    """A list of `count` names longer than the workers' window: files of text, missing
    names, directories and empty files in turn, with the lines they give."""
    files, names, rows = {}, [], []
    for k in range(count):
        name = "n%04d" % k
        if k % 7 == 3:
            rows.append((name, "can't stat `%s' (%s)." % (name, ENOENT)))
        elif k % 11 == 5:
            files[name] = Dir()
            rows.append((name, "directory"))
        elif k % 13 == 6:
            files[name] = ""
            rows.append((name, "empty"))
        else:
            files[name] = "word %d\n" % k
            rows.append((name, "ascii text"))
        names.append(name)
    files["list"] = "".join(n + "\n" for n in names)
    return files, padded(*rows) + "standard input: empty\n"


LONG_LIST_FILES, LONG_LIST_LINES = long_list(1500)

LISTS = [
    # More names than workers take at once: the lines come in the order of the list,
    # whatever the number of workers.
    Case("list: longer than the workers' window", M + ["-f", "list"], files=LONG_LIST_FILES,
         stdout=LONG_LIST_LINES),
    # The list names a directory, itself, and (where there are FIFOs) a FIFO, which is
    # reported by its kind and never opened, so no writer is waited for.
    Case("list: names a directory and itself", M + ["-f", "list"],
         files={"d": Dir(), "list": "d\nlist\n"},
         stdout="d:    directory\nlist: ascii text\nstandard input: empty\n"),
    Case("list: names a FIFO", M + ["-f", "list"], files={"f": Fifo(), "list": "f\nlist\n"},
         stdout={"c32": "f:    fifo (named pipe)\nlist: ascii text\nstandard input: empty\n",
                 "c16": "f:    "},
         stderr={"c32": "", "c16": "{prog}: invalid mode 010644.\n"}, status={"c32": 0, "c16": 1}),
    # A list that cannot be read twice keeps every name: the width is found without
    # reading it again.
    Case("list: a FIFO with a writer", M + ["-f", "f"], files={"f": Fifo(), "a": "1", "bb": "2"},
         prelude="printf 'a\\nbb\\n' > f 2>/dev/null &",
         stdout="a:  ascii text\nbb: ascii text\nstandard input: empty\n"),
    Case("list: read from standard input", M + ["-f", "/dev/stdin"], files={"a": "1", "bb": "2"},
         stdin=b"a\nbb\n", builds=POSIX,
         stdout="a:  ascii text\nbb: ascii text\nstandard input: empty\n"),
    # A list that cannot be read is an error, as standard input that cannot be.
    Case("list: a directory", M + ["-f", "d", "a"], files={"d": Dir(), "a": "1"},
         stderr={"all": "{prog}: Cannot read `d' (Is a directory).\n",
                 "win32": "{prog}: Cannot open `d' (Permission denied).\n"},
         status=1),
]


# ---- Files that change while they are classified --------------------------------------------
#
# The decompressor runs while its file is being classified, after the one read of it.
# A stand-in for it, put first on PATH, decompresses to a line of text and meanwhile
# makes the file grow or shrink. The description is of what the read delivered; the
# file keeps what was done to it, with the modification time of that change, and the
# read leaves its access time as it was. The Windows build puts both times back after
# the read, to those the file had when its status was taken.

STAND_IN = """#!/bin/sh
# compress -d -c (pipes), or compress -d NAME.Z (temporary files)
if [ "$2" = -c ]; then
    cat >/dev/null
    printf 'hello world\\n'
else
    printf 'hello world\\n' > "${2%.Z}"
    rm -f "$2"
fi
case "$CHANGE" in
    grow) printf 'more' >> victim.Z ;;
    shrink) : > victim.Z ;;
esac
"""
STAND_IN_PATH = {"PATH": "{work}/bin:/usr/bin:/bin", "WINEPATH": "{wwork}\\bin"}
OLD = (1000000000, 1000000000)


def changed(want):
    def check(work, fields):
        victim = work / "victim.Z"
        st = victim.stat()  # before reading it here changes its access time
        if victim.read_bytes() != want:
            return "victim.Z holds %r" % victim.read_bytes()[:40]
        times = (int(st.st_atime), int(st.st_mtime))
        if fields["build"] == "win32" and times != OLD:
            return "the times of victim.Z are now %s, were %s" % (times, OLD)
        if fields["build"] != "win32" and (times[0] != OLD[0] or times[1] == OLD[1]):
            return "the times of victim.Z are now %s: want the access time %d and the" \
                   " modification time of the change" % (times, OLD[0])
        return cases_text.no_tmp_files()(work, fields)
    return check


CHANGING = [
    Case("changing: a file that grows while it is classified", ["-z"] + M + ["victim.Z"],
         files={"victim.Z": File(cases_text.TEXT_Z, times=OLD), "bin/compress": STAND_IN},
         prelude="chmod 755 bin/compress", env=dict(STAND_IN_PATH, CHANGE="grow"),
         stdout="victim.Z: ascii text" + BLOCK16 + "\n", check=changed(cases_text.TEXT_Z + b"more")),
    Case("changing: a file that shrinks while it is classified", ["-z"] + M + ["victim.Z"],
         files={"victim.Z": File(cases_text.TEXT_Z, times=OLD), "bin/compress": STAND_IN},
         prelude="chmod 755 bin/compress", env=dict(STAND_IN_PATH, CHANGE="shrink"),
         stdout="victim.Z: ascii text" + BLOCK16 + "\n", check=changed(b"")),
]


# ---- Standard input -------------------------------------------------------------------------
#
# A FIFO as standard input: the shell holds it open for writing just long enough to
# open it for reading too (an open for reading alone would wait for a writer, in the
# shell), then lets go. With no writer left the one read takes what is in the FIFO,
# or meets its end at once: the program never waits. (A program that is itself a
# writer of its standard input, as after `<>`, would wait for ever, as any reader.)

STDIN = [
    Case("stdin: a FIFO whose writer has gone, with data in it", M, files={"f": Fifo()},
         prelude="exec 3<>f; printf 'left behind' >&3; exec 0<f 3>&-",
         stdout="standard input: ascii text\n"),
    Case("stdin: a FIFO whose writer has gone, empty", M, files={"f": Fifo()},
         prelude="exec 3<>f; exec 0<f 3>&-", stdout="standard input: empty\n"),
    Case("stdin: 5121 bytes, of which 5120 are examined", M,
         stdin=b"x" * 5120 + b"\x80", stdout="standard input: ascii text\n"),
]


# ---- Databases -------------------------------------------------------------------------------

# A million test lines, of which only the last holds on a one-byte file; in the
# 16-bit class the table is full long before.
MILLION = "".join("%d byte 1 h\n" % i for i in range(999999)) + "0 byte 0 last of a million\n"
# A million lines, and a warning on the last: the 16-bit class counts lines in its int.
MILLION_COMMENTS = "#\n" * 999999 + "bad\n"


def warnings_at(n):
    return "{prog}: db, %d: offset bad invalid\n{prog}: db, %d: type bad invalid\n" % (n, n)


# Every conversion a description can hold, each the first of its own description.
# The data: "CONV", the number -74565 (0xfffedcbb) big-endian, the number 65, the
# text "Hello" and its line end, and the date 0. The 16-bit class shows the low 16
# bits where no length modifier says otherwise.
CONV_DATA = b"CONV" + struct.pack(">iI", -74565, 65) + b"Hello\n" + struct.pack("<I", 0)
NUMBER_ROWS = [  # (conversion, 32-bit class, 16-bit class) for -74565
    ("%d", "-74565", "-9029"), ("%i", "-74565", "-9029"), ("%o", "37777556273", "156273"),
    ("%u", "4294892731", "56507"), ("%x", "fffedcbb", "dcbb"), ("%X", "FFFEDCBB", "DCBB"),
    ("%c", "\\273", "\\273"), ("%hhd", "-69", "-69"), ("%hhu", "187", "187"),
    ("%hd", "-9029", "-9029"), ("%hu", "56507", "56507"), ("%hx", "dcbb", "dcbb"),
    ("%ld", "-74565", "-74565"), ("%li", "-74565", "-74565"), ("%lo", "37777556273", "37777556273"),
    ("%lu", "4294892731", "4294892731"), ("%lx", "fffedcbb", "fffedcbb"),
    ("%lX", "FFFEDCBB", "FFFEDCBB"),
    ("%d and %d", "-74565 and %d", "-9029 and %d"),
    ("%%d", "%d", "%d"), ("%5%", "%", "%"), ("100%", "100%", "100%"),
]
# Conversions that do not fit a number print as written.
NUMBER_AS_WRITTEN = ["%lld", "%jd", "%zd", "%td", "%qd", "%Lf", "%e", "%E", "%f", "%F", "%g",
                     "%G", "%a", "%A", "%s", "%p", "%n", "%lc", "%ls", "%*d", "%.*d", "%C", "%S",
                     "%m", "%y", "%hhn"]
FLAG_ROWS = [  # (conversion, output) for 65, alike in both classes
    ("%+d", "+65"), ("% d", " 65"), ("%#x", "0x41"), ("%#X", "0X41"), ("%#o", "0101"),
    ("%06d", "000065"), ("%-6d|", "65    |"), ("%6.3d", "   065"), ("%08.3d", "     065"),
    ("%.0d", "65"), ("%+.3d", "+065"), ("%c", "A"), ("%5c|", "    A|"), ("%-3c|", "A  |"),
    ("%#10.4x", "    0x0041"), ("%-+5d|", "+65  |"),
]
TEXT_ROWS = [  # (conversion, output) for the text "Hello"
    ("%s", "Hello"), ("%10s|", "     Hello|"), ("%-10s|", "Hello     |"), ("%.3s", "Hel"),
    ("%10.2s|", "        He|"), ("%s %s", "Hello %s"), ("%d", "%d"), ("%c", "%c"),
    ("%ls", "%ls"), ("%n", "%n"), ("%5%s", "%s"), ("%.*s", "%.*s"),
]
DATE_ROWS = [  # (conversion, output) for the date 0
    ("%s", "Thu Jan  1 00:00:00 1970"), ("%.10s", "Thu Jan  1"), ("%d", "%d"), ("%lu", "%lu"),
]
CONV_DB = "0\tstring\tCONV\tconversions:\n" + "".join(
    ">4\tbelong\tx\t%s\n" % c for c, _, _ in NUMBER_ROWS) + "".join(
    ">4\tbelong\tx\t%s\n" % c for c in NUMBER_AS_WRITTEN) + "".join(
    ">8\tbelong\tx\t%s\n" % c for c, _ in FLAG_ROWS) + "".join(
    ">12\tstring\tx\t%s\n" % c for c, _ in TEXT_ROWS) + "".join(
    ">18\tledate\tx\t%s\n" % c for c, _ in DATE_ROWS)


def conv_line(bits):
    outs = ([r[1] if bits == 32 else r[2] for r in NUMBER_ROWS] + NUMBER_AS_WRITTEN
            + [o for _, o in FLAG_ROWS] + [o for _, o in TEXT_ROWS] + [o for _, o in DATE_ROWS])
    return "conv: conversions: " + " ".join(outs) + "\n"


DATABASES = [
    Case("database: a million test lines", M + ["a"], db=MILLION, files={"a": "\x00"},
         stdout={"c32": "a: last of a million\n", "c16": ""},
         stderr={"c32": "", "c16": "{prog}: magic file too large.\n"},
         status={"c32": 0, "c16": 1}, timeout=120),
    Case("database: a warning on line 1,000,000", M + ["a"], db=MILLION_COMMENTS, files={"a": "x"},
         stdout="a: ascii text\n",
         stderr={"c32": warnings_at(1000000), "c16": warnings_at(1000000 % 65536)}, timeout=120),
    # A database from a FIFO is read once, as from a file.
    Case("database: a FIFO with a writer", ["-m", "dbf", "a"], db=None,
         files={"dbf": Fifo(), "a": "1"}, prelude="printf '0 byte 0x31 one\\n' > dbf 2>/dev/null &",
         stdout="a: one\n"),
    Case("database: every conversion", M + ["conv"], db=CONV_DB, files={"conv": CONV_DATA},
         stdout={"c32": conv_line(32), "c16": conv_line(16)}),
]


# ---- What a line shows of the data and of names -------------------------------------------
#
# A byte from a file that a description prints is shown as a backslash and three octal
# digits when it is not printable ASCII, so that an escape sequence in a file cannot
# reach the terminal; a precision or width counts the characters shown, and an escape
# is never cut. The database's own words print as written. Names are shown so on a
# terminal only: into a pipe or a file they pass unchanged, for scripts to read back.

SHOW_DB = ("0\tstring\tSHOW\tshow\n>4\tstring\tx\t[%s]\n>4\tstring\tx\t[%.6s]\n"
           ">4\tstring\tx\t[%.5s]\n>6\tbyte\tx\t[%c]\n>10\tstring\tx\t[%-12s]\n"
           ">11\tbyte\tx\t[%3c]\n")
SHOW_DATA = b"SHOWab\x1b[2J\x7f\xe9\r\n"
SHOW_LINE = r"show [ab\033[2J\177\351] [ab\033] [ab] [\033] [\177\351    ] [\351]"
ODD = "a\x1b[31mb"   # a name that would turn a terminal red


def only_visible(want):
    """Output of printable ASCII, tabs and newlines only, holding `want`."""
    def check(got, fields):
        odd = sorted({c for c in got if not (" " <= c <= "~" or c in "\t\n")})
        if odd:
            return "bytes that reach the terminal raw: %r" % odd
        if want not in got:
            return "want %r in it" % want
    return check


def times_to_the_tick(name, times_ns):
    """The access and modification times of `name` as they were set, to the 100 ns that
    every platform's file system keeps."""
    def check(work, fields):
        st = os.stat(work / name)
        got = (st.st_atime_ns // 100, st.st_mtime_ns // 100)
        if got != tuple(t // 100 for t in times_ns):
            return "times of %s are now %s, were %s" % (name, got, times_ns)
    return check


# An access time before the modification time, which reading would move forward.
FINE_TIMES = (1000000000123456700, 1200000000765432100)

SHOWN = [
    Case("shown: bytes of the data in descriptions", M + ["f"], db=SHOW_DB,
         files={"f": SHOW_DATA}, stdout="f: " + SHOW_LINE + "\n"),
    Case("shown: -d shows the start of the data so too", ["-d"] + M + ["f"], db=SHOW_DB,
         files={"f": SHOW_DATA}, stdout=only_visible("mcheck: SHOWab\\033[2J "), stderr=None),
    Case("shown: names on a terminal", M + [ODD, "nothere\x07", "c"], files={ODD: "1", "c": "2"},
         stdout_to=TTY, wine="a Windows name cannot hold control characters",
         stdout="a\\033[31mb:  ascii text\n"
                "nothere\\007: can't stat `nothere\\007' (" + ENOENT + ").\n"
                "c:           ascii text\n"),
    Case("shown: names into a pipe as they are", M + [ODD, "c"], files={ODD: "1", "c": "2"},
         wine="a Windows name cannot hold control characters",
         stdout=padded((ODD, "ascii text"), ("c", "ascii text"))),
    Case("shown: a list's names on a terminal", M + ["-f", "list"],
         files={ODD: "1", "list": ODD + "\nc\n", "c": "2"}, stdout_to=TTY,
         wine="a Windows name cannot hold control characters",
         stdout="a\\033[31mb: ascii text\nc:          ascii text\nstandard input: empty\n"),
    # Traces of -d come with their files' lines, in order, also from workers.
    Case("shown: -d over several files", ["-d"] + M + ["-f", "list", "c"], db=SHOW_DB,
         files={"a": SHOW_DATA, "b": "SHOWxy", "c": "none", "list": "a\nb\n"},
         stdout='a: mcheck: SHOWab\\033[2J SHOW\tshowmcheck: SHOWab\\033[2J \t [ab\\033[2J\\177\\351]mcheck: SHOWab\\033[2J \t [ab\\033]mcheck: SHOWab\\033[2J \t [ab]mcheck: SHOWab\\033[2J  [\\033]mcheck: SHOWab\\033[2J \t [\\177\\351    ]mcheck: SHOWab\\033[2J  [\\351]\n'
                'b: mcheck:     SHOWxy SHOW\tshowmcheck:     SHOWxy \t [xy]mcheck:     SHOWxy \t [xy]mcheck:     SHOWxy \t [xy]mcheck:     SHOWxy  [\\000]mcheck:     SHOWxy \tmcheck:     SHOWxy \n'
                'c: mcheck:       none SHOW\tascii text\n',
         stderr=('[absolute,0,string,=,,show]\n'
                 '[absolute,4,string,x,,[%s]]\n'
                 '[absolute,4,string,x,,[%.6s]]\n'
                 '[absolute,4,string,x,,[%.5s]]\n'
                 '[absolute,6,byte,x,0,[%c]]\n'
                 '[absolute,10,string,x,,[%-12s]]\n'
                 '[absolute,11,byte,x,0,[%3c]]\n'
                 '[absolute,0,string,=,,show]\n'
                 '[absolute,4,string,x,,[%s]]\n'
                 '[absolute,4,string,x,,[%.6s]]\n'
                 '[absolute,4,string,x,,[%.5s]]\n'
                 '[absolute,6,byte,x,0,[%c]]\n'
                 '[absolute,10,string,x,,[%-12s]]\n'
                 '[absolute,11,byte,x,0,[%3c]]\n'
                 '[absolute,0,string,=,,show]\n')),
    # Reading a file leaves its times as they were, to the file system's precision.
    Case("times: kept to the tick", M + ["f"], files={"f": File("1", times_ns=FINE_TIMES)},
         stdout="f: ascii text\n", check=times_to_the_tick("f", FINE_TIMES)),
]


# ---- The edge of the block: 5120 bytes are examined, then the NUL after them, the ------------
# ---- 5121st byte never --------------------------------------------------------------------

EDGE_DB = """\
0\tstring\tEDGE\tedge
>5116\tbelong\tx\tlast word %#lx
>5119\tbyte\tx\tlast byte %c
>5118\tstring\tx\ttail "%s"
>5117\tbelong\tx\twith the NUL %#lx
>5120\tbyte\tx\tNUL=%d
>5120\tstring\t\\0\tNUL as a text
>5118\tstring\tYZ\\0\tC string
>5118\tbelong\tx\tstraddling
>5121\tbyte\tx\tbeyond
"""
EDGE = b"EDGE" + b"." * 5112 + b"WXYZ"
assert len(EDGE) == 5120
EDGE_LINE = 'edge last word 0x5758595a last byte Z tail "YZ" with the NUL 0x58595a00 NUL=0 NUL as a text C string'

EDGES = [
    Case("edge: 5120 bytes and 5121", M + ["5120", "5121", "text5120", "text5121", "tail80"],
         db=EDGE_DB,
         files={"5120": EDGE, "5121": EDGE + b"Q", "text5120": b"t" * 5120,
                "text5121": b"t" * 5120 + b"\x80", "tail80": b"t" * 5119 + b"\x80"},
         stdout=padded(("5120", EDGE_LINE), ("5121", EDGE_LINE), ("text5120", "ascii text"),
                       ("text5121", "ascii text"), ("tail80", "data"))),
]


# ---- Offsets and pointers at and past the data's end, in both classes -------------------------
#
# Twelve bytes: "OFFS", then bytes 4 to 7 (11, 12, 6, 0), then 8 to 11 (11, 0, 1, 0:
# the long 65547, whose low 16 bits are 11), and the NUL after them at 12. A test holds
# only when every byte it reads is data or that NUL; the 16-bit class keeps the low 16
# bits of pointers and displacements and wraps their sum.
OFFSETS = b"OFFS" + bytes([11, 12, 6, 0]) + bytes([11, 0, 1, 0])
OFFSETS_DB = """\
0\tstring\tOFFS\toffsets:
>11\tbyte\tx\tlast=%d
>12\tbyte\tx\tnul=%d
>13\tbyte\tx\tpast
>8\tlelong\tx\tlast-long=%ld
>9\tlelong\tx\twith-nul=%ld
>10\tlelong\tx\tstraddling
>-1\tbyte\tx\tnegative
>(4.b)\tbyte\tx\tvia-byte=%d
>(5.b)\tbyte\tx\tvia-byte-nul=%d
>(4.b+2)\tbyte\tx\tvia-byte-past
>(6.s+5)\tbyte\tx\tvia-short+5=%d
>(11.s)\tbyte\tx\tpointer-with-nul=%c
>(12.s)\tbyte\tx\tpointer-straddling
>(12.l)\tbyte\tx\tpointer-past
>(0.l)\tbyte\tx\tpointer-huge
>(8.l)\tbyte\tx\tlow-16-bits=%d
>(8.l-65536)\tbyte\tx\tback-65536=%d
>(4.b+32756)\tbyte\tx\tto-32767
>(4.b+65525)\tbyte\tx\twraps-to-0=%c
>(4.b-12)\tbyte\tx\tto--1
"""
OFFSETS_LINES = {
    "c32": "offs: offsets: last=0 nul=0 last-long=65547 with-nul=256 via-byte=0 via-byte-nul=0"
           " via-short+5=0 pointer-with-nul=O back-65536=0\n",
    "c16": "offs: offsets: last=0 nul=0 last-long=65547 with-nul=256 via-byte=0 via-byte-nul=0"
           " via-short+5=0 pointer-with-nul=O low-16-bits=0 back-65536=0 wraps-to-0=O\n",
}

POINTERS = [
    Case("offsets: at and past the data's end", M + ["offs"], db=OFFSETS_DB,
         files={"offs": OFFSETS}, stdout=OFFSETS_LINES),
]


# ---- Nothing lost ----------------------------------------------------------------------------
#
# A tree of a few hundred files of every kind the default database and the built-in
# rules know, with odd names, directories, links and empty files, every file with old
# times of its own. After a run over all of it (with -z, and standard input among
# the names, which the OS/2 builds show to their query through a temporary file),
# and after runs that end in a fatal error while a file is being classified, every
# file holds what it held, with the times it had (on POSIX its status-change time too,
# which a run that sets times back would move), and nothing else is in the scratch
# directory: no temporary file is left.

def load_samples():
    sys.path.insert(0, str(ROOT / "tests" / "magic"))
    samples = []
    for path in sorted((ROOT / "tests" / "magic" / "samples").glob("*.py")):
        spec = importlib.util.spec_from_file_location("hostile_samples_" + path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        samples += module.SAMPLES
    return samples


def databases():
    """The default database's sources joined, and for the 16-bit class the whole groups
    of it that fit in its table."""
    text = "".join((ROOT / "magic" / f).read_text(encoding="latin-1")
                   for f in sorted(os.listdir(ROOT / "magic")))
    groups = [[]]
    for line in text.split("\n"):
        if line and not line.startswith(("#", ">")):
            groups.append([])
        groups[-1].append(line)
    small, records = [], 0
    for group in groups:
        count = sum(1 for line in group if line and not line.startswith("#"))
        if records + count > ROOM16:
            break
        small += group
        records += count
    return text, "\n".join(small) + "\n"


DB32, DB16 = databases()
CUT_Z = b"\x1f\x9d\x90"  # a header and nothing to decompress: a fatal error in every build


def tree(posix):
    """The files of the tree, under tree/, and the names to classify, in order."""
    files = {}
    n = 0

    def add(name, content):
        nonlocal n
        n += 1
        files["tree/" + fs(name) if isinstance(name, bytes) else "tree/" + name] = File(
            content, times=(1000000000 + n, 1100000000 + 3 * n))

    samples = load_samples()
    # A Windows command line holds at most 32,767 characters; there the samples are
    # spread thinner, so the names fit whatever the size of the database.
    step = 3 if posix else max(3, -(-len(samples) // 600))
    for s in samples[::step]:
        add(s.name, s.data)
    for rows in (cases_text.TEXT_ROWS, cases_text.TAR_ROWS, cases_text.Z_ROWS, cases_text.ZZ_ROWS,
                 cases_apptype.KINDS, cases_apptype.COMS, cases_apptype.Z_ROWS):
        for name, data, _ in rows:
            # Data the decompressor rejects end the run in some builds.
            if name != "plain12.Z":
                add("rows-" + name, data)
    for name in ("with space", "-dash", "..dots..txt", "x" * 200, "UPPER.COM", "noext", "empty-1",
                 "empty-2"):
        add(name, b"" if name.startswith("empty") else b"odd name\n")
    if posix:
        for name in (b"new\nline", b"caf\xe9", "na\u00efve.txt".encode()):
            add(name, b"odd name\n")
    files["tree/sub"] = Dir()
    add("sub/inner.txt", b"inner\n")
    files["tree/link"] = Link("rows-prog.c")
    files["tree/dirlink"] = Link("sub")
    files["tree/dangling"] = Link("gone")
    names = sorted(files)
    return files, names


def entries(work):
    """Every path under the scratch directory, without following links."""
    found = set()
    for root, dirs, names in os.walk(work):
        for name in dirs + names:
            found.add(os.path.relpath(os.path.join(root, name), work))
    return found


def intact(files, ctime):
    """A check: every file as it was, with its access and modification times, and with
    `ctime` its status-change time too (a run that sets times back changes that one)."""
    made = set()
    for name in list(files) + ["db"]:
        parts = pathlib.PurePath(name).parts
        made.update(str(pathlib.PurePath(*parts[:i])) for i in range(1, len(parts) + 1))

    def check(work, fields):
        problems = []
        extra = sorted(entries(work) - made)
        missing = sorted(made - entries(work))
        if extra:
            problems.append("left behind: %s" % extra)
        if missing:
            problems.append("gone: %s" % missing)
        for name, spec in files.items():
            if not isinstance(spec, File) or name in missing:
                continue
            path = work / name
            st = path.stat()  # before the read below, which sets the access time
            content = spec.content.encode("latin-1") if isinstance(spec.content, str) else spec.content
            if path.read_bytes() != content:
                problems.append("%r changed" % name)
            if spec.times and (st.st_atime_ns, st.st_mtime_ns) != tuple(t * 10**9 for t in spec.times):
                problems.append("%r has times %s, had %s" % (name, (st.st_atime, st.st_mtime), spec.times))
            if ctime and st.st_ctime_ns != fields["ctimes"].get(name, st.st_ctime_ns):
                problems.append("%r has a new status-change time" % name)
        return "; ".join(problems) or None
    return check


def lines_for(names):
    """A check of standard output: a line begins with each name, in order."""
    def check(got, fields):
        at = 0
        for name in names:
            text = "standard input" if name == "-" else os.fsencode(name).decode("latin-1")
            found = got.find(text + ":", at)
            if found < 0:
                return "no line for %r" % text
            at = found + len(text)
    return check


def nothing_lost(name, builds, posix, db, **kw):
    files, names = tree(posix)
    args = ["-z", "-m", "db"] + names[:len(names) // 2] + ["-"] + names[len(names) // 2:]
    stdin = cases_apptype.compress(cases_apptype.lx(0x300) + cases_apptype.NOISE)
    return Case(name, args, db=db, files=files, builds=builds, stdin=stdin,
                env=cases_text.WINE_PATH, stdout=lines_for(args[3:]), check=intact(files, posix),
                timeout=300, **kw)


def fatal_midway(name, builds, posix, db, via_stdin=False):
    """A run that ends while a file, or standard input, is being classified: its data
    decompress to nothing."""
    files, names = tree(posix)
    if via_stdin:
        middle, stdin = "-", CUT_Z
    else:
        middle, stdin = "tree/cut.Z", b""
        files[middle] = File(CUT_Z, times=(1000000000, 1000000000))
    args = ["-z", "-m", "db"] + names[:40] + [middle] + names[40:]
    return Case(name, args, db=db, files=files, builds=builds, stdin=stdin,
                env=cases_text.WINE_PATH, stdout=lines_for(args[3:44]),
                stderr="{prog}: uncompress has produced no data.\n", status=1, check=intact(files, posix),
                timeout=300)


def fatal_from_midway(name, builds):
    """Every file from the middle on ends the run: on several workers each of them, this
    process among them, meets one ahead of its turn, and the first in name order is the
    one whose message is written, after every line before it."""
    good = ["g%03d" % k for k in range(300)]
    cut = ["z%03d.Z" % k for k in range(200)]
    files = {n: "WORD\n" for n in good}
    files.update({n: File(CUT_Z) for n in cut})
    return Case(name, ["-z", "-m", "db"] + good + cut, db="0\tstring\tWORD\tword file\n",
                files=files, builds=builds,
                stdout="".join("%s:   word file\n" % n for n in good) + "z000.Z: ",
                stderr="{prog}: uncompress has produced no data.\n", status=1, timeout=300)


NOTHING_LOST = [
    nothing_lost("nothing lost: a tree of every kind (32-bit class)", C32 & POSIX, True, DB32),
    nothing_lost("nothing lost: a tree of every kind (16-bit class)", C16, True, DB16),
    nothing_lost("nothing lost: a tree of every kind (Windows)", {"win32"}, False, DB32),
    fatal_midway("nothing lost: a fatal error midway (32-bit class)", C32 & POSIX, True, DB32),
    fatal_midway("nothing lost: a fatal error midway (16-bit class)", C16, True, DB16),
    fatal_midway("nothing lost: a fatal error midway (Windows)", {"win32"}, False, DB32),
    fatal_midway("nothing lost: a fatal error on standard input (32-bit class)", C32 & POSIX,
                 True, DB32, via_stdin=True),
    fatal_from_midway("nothing lost: fatal errors from the middle on", C32 & POSIX),
    fatal_midway("nothing lost: a fatal error on standard input (16-bit class)", C16, True, DB16,
                 via_stdin=True),
    fatal_midway("nothing lost: a fatal error on standard input (Windows)", {"win32"}, False, DB32,
                 via_stdin=True),
]

CASES = NAMES + LISTS + CHANGING + STDIN + SHOWN + DATABASES + EDGES + POINTERS + NOTHING_LOST
