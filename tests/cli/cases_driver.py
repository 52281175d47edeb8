"""Start-up, options, the per-file loop, file-system kinds and checked output."""
import errno
import os

from cli import (ALL, C16, C32, CLOSED, POSIX, TTY, Case, Device, Dir, Fifo, File, Link,
                 Socket)

USAGE = "Usage: {prog} [-cz] [-f namefile] [-m magicfile] file...\n"
M = ["-m", "db"]
ENOENT = "No such file or directory"


def same_lines_any_order(expected):
    """For the 32-bit class, whose wildcard matches come in directory order."""
    def check(got, fields):
        if sorted(got.splitlines()) != sorted(expected.splitlines()):
            return "want the lines of %r in any order" % expected
    return check


def times_kept(name, times):
    def check(work, fields):
        st = (work / name).stat()
        if (int(st.st_atime), int(st.st_mtime)) != times:
            return "times of %s are now %s, were %s" % (name, (st.st_atime, st.st_mtime), times)
    return check


LONG = "n" * 300


def long_list_output(too_long):
    """A list line of 300 characters read as names of 259 and 41, then "x"."""
    return "".join("%s:%s can't stat `%s' (%s).\n" % (
        n, " " * (259 - len(n)), n, too_long if len(n) > 255 else ENOENT)
        for n in (LONG[:259], LONG[259:], "x")) + "standard input: empty\n"

CASES = [
    # ---- Options and usage ----------------------------------------------------------
    Case("usage: -L alone", ["-L"], stderr=USAGE, status=2),
    Case("usage: unknown option", ["-x", "a"],
         stderr={"c32": "{argv0}: invalid option `-x'\n" + USAGE,
                 "c16": "{argv0}: illegal option -- x\n" + USAGE},
         status=2),
    Case("usage: unprintable option letter", ["-\x01"],
         stderr={"c32": "{argv0}: invalid option; character code=0x01\n" + USAGE,
                 "c16": "{argv0}: illegal option -- \x01\n" + USAGE},
         status=2),
    Case("usage: -f needs an argument", ["-f"],
         stderr={"c32": "{argv0}: no argument for `-f' option\n" + USAGE,
                 "c16": "{argv0}: option requires an argument -- f\n" + USAGE},
         status=2),
    Case("usage: -m needs an argument", ["-cm"],
         stderr={"c32": "{argv0}: no argument for `-m' option\n" + USAGE,
                 "c16": "{argv0}: option requires an argument -- m\n" + USAGE},
         status=2),
    Case("usage: option error classifies no name list",
         ["-f", "list", "-q", "a"], files={"list": "a\n", "a": "x"},
         stderr={"c32": "{argv0}: invalid option `-q'\n" + USAGE,
                 "c16": "{argv0}: illegal option -- q\n" + USAGE},
         status=2),
    Case("usage: nothing to do at a terminal", M, stdin=TTY, stderr=USAGE, status=2),
    Case("usage: magic file absent everywhere", ["-m", "nowhere.db"], stdin=TTY,
         stderr="{prog}: can't read magic file nowhere.db\n", status=1),

    # ---- Standard input ----------------------------------------------------------------
    Case("stdin: from a pipe", M, stdin=b"some bytes", stdout="standard input: ascii text\n"),
    Case("stdin: from a file", M, files={"in": "x" * 9000}, stdin="<in",
         stdout="standard input: ascii text\n"),
    Case("stdin: empty", M, stdin=b"", stdout="standard input: empty\n"),
    Case("stdin: a lone - among names", M + ["-", "abcdefghijklmnopq"],
         stdin=b"x", files={"abcdefghijklmnopq": "y"},
         stdout="standard input:    ascii text\nabcdefghijklmnopq: ascii text\n"),
    Case("stdin: a directory cannot be read", M, files={"d": Dir()}, stdin="<d",
         stdout="standard input: ", status=1,
         stderr={"all": "{prog}: read failed (Is a directory).\n",
                 "win32": "{prog}: read failed (Invalid argument).\n"},
         ),
    # Wine hands a program whose standard input is closed a handle that cannot be read.
    Case("stdin: closed", M, stdin=CLOSED, status=1,
         stdout={"all": "", "win32": "standard input: "},
         stderr={"all": "{prog}: cannot fstat `standard input' (Bad file descriptor).\n",
                 "win32": "{prog}: read failed (Invalid argument).\n"},
         ),

    # ---- Names and the column -----------------------------------------------------------
    Case("names: lengths 1 and 6 share a column", M + ["a", "abcdef"],
         files={"a": "1", "abcdef": "2"}, stdout="a:      ascii text\nabcdef: ascii text\n"),
    Case("names: lengths 3 and 14", M + ["abc", "abcdefghijklmn"],
         files={"abc": "1", "abcdefghijklmn": "2"},
         stdout="abc:" + " " * 11 + " ascii text\nabcdefghijklmn: ascii text\n"),
    Case("names: a single empty name has no prefix", M + [""],
         stdout="can't stat `' (" + ENOENT + ").\n",
         ),
    Case("names: -- ends the options", M + ["--", "-c"],
         stdout="-c: can't stat `-c' (" + ENOENT + ").\n"),
    Case("names: options after the first name are names", M + ["a", "-c"], files={"a": "1"},
         stdout="a:  ascii text\n-c: can't stat `-c' (" + ENOENT + ").\n"),
    Case("names: a fatal error leaves earlier lines whole", M + ["a", "fifo", "b"],
         files={"a": "1", "fifo": Fifo(), "b": "2"}, builds=C16,
         stdout="a:    ascii text\nfifo: ", stderr="{prog}: invalid mode 010644.\n", status=1),

    # ---- Check mode --------------------------------------------------------------------
    Case("check: lists and ignores names", ["-c", "-m", "db", "a"], files={"a": "1"},
         stdout="cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n"),
    Case("check: magic file missing", ["-c", "-m", "nowhere.db"],
         stderr="{prog}: can't read magic file nowhere.db\n", status=255),
    Case("check: classifies no name list", ["-f", "list", "-c", "-m", "db"],
         files={"list": "a\n", "a": "x"},
         stdout="cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n"),

    # ---- Locating the magic file ------------------------------------------------------
    Case("search: beside the program when the named file is missing",
         ["-c", "-m", "/no/such/dir/mydb"], binary_dir="bin", files={"bin/mydb": ""},
         stdout="cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n"),
    Case("search: nothing beside the program", ["-c", "-m", "/no/such/dir/mydb"],
         binary_dir="bin", stderr="{prog}: can't read magic file /no/such/dir/mydb\n", status=255),
    Case("search: in the current directory", ["-m", "/no/such/dir/db", "a"], files={"a": "1"},
         stdout="a: ascii text\n"),
    Case("search: along PATH", ["-m", "/no/such/dir/pathdb", "a"],
         files={"a": "1", "p/pathdb": ""}, env={"PATH": "/usr/bin:{work}/p"},
         builds=POSIX, stdout="a: ascii text\n"),
    Case("search: along DPATH after PATH", ["-m", "/no/such/dir/pathdb", "a"],
         files={"a": "1", "p/pathdb": ""}, env={"DPATH": "{work}/q:{work}/p"},
         builds=POSIX, stdout="a: ascii text\n"),
    Case("search: along DPATH (Windows)", ["-m", "/no/such/dir/pathdb", "a"],
         files={"a": "1", "p/pathdb": ""}, env={"DPATH": "{wwork}\\q;{wwork}\\p\\"},
         builds={"win32"}, stdout="a: ascii text\n"),
    Case("search: an empty first entry", ["-m", "/no/such/dir/pathdb", "a"],
         files={"a": "1", "p/pathdb": ""}, env={"DPATH": ":{work}/p"}, builds=POSIX,
         stdout={"c32": "a: ascii text\n", "c16": ""},
         stderr={"c32": "", "c16": "{prog}: can't read magic file /no/such/dir/pathdb\n"},
         status={"c32": 0, "c16": 1}),

    # ---- Name lists ----------------------------------------------------------------------
    Case("list: names share the longest width; no final newline",
         M + ["-f", "list"], files={"list": "a\nabcd\n\nlast", "a": "1", "abcd": "2", "last": "3"},
         stdout="a:    ascii text\nabcd: ascii text\n:     can't stat `' (" + ENOENT + ").\nlast: ascii text\n"
                "standard input: empty\n"),
    Case("list: a long line is read in pieces", M + ["-f", "list"],
         files={"list": LONG + "\nx\n"},
         stdout={"all": long_list_output(os.strerror(errno.ENAMETOOLONG)),
                 "win32": long_list_output(ENOENT)}),
    Case("list: cannot be opened", M + ["-f", "nolist"],
         stderr="{prog}: Cannot open `nolist' (" + ENOENT + ").\n", status=1),
    Case("list: several lists in order, then names", ["-f", "l1", "-m", "db", "-f", "l2", "c"],
         files={"l1": "a\n", "l2": "bb\n", "a": "1", "bb": "2", "c": "3"},
         stdout="a: ascii text\nbb: ascii text\nc: ascii text\n"),
    Case("list: - names standard input", M + ["-f", "list"], files={"list": "-\n"},
         stdin=b"z", stdout="standard input: ascii text\nstandard input: empty\n"),

    # ---- Wildcards -----------------------------------------------------------------------
    Case("wildcards: expanded with their directory part", M + ["d/*.txt", "d/?.dat"],
         files={"d/b.txt": "1", "d/a.txt": "2", "d/x.dat": "3"},
         stdout={"c16": "d/a.txt: ascii text\nd/b.txt: ascii text\nd/x.dat: ascii text\n",
                 "c32": same_lines_any_order("d/a.txt: ascii text\nd/b.txt: ascii text\nd/x.dat: ascii text\n")}),
    Case("wildcards: no match stays as written", M + ["*.none"],
         stdout="*.none: can't stat `*.none' (" + ENOENT + ").\n"),
    Case("wildcards: brackets stand for themselves", M + ["[x]?"], files={"[x]1": "1", "x1": "2"},
         stdout="[x]1: ascii text\n"),
    # The host build's shell has expanded the command line already: a name that exists
    # is the file it names.
    Case("wildcards: a name that exists", M + ["a?", "ab"], files={"a?": "1", "ab": "2"},
         stdout={"host": "a?: ascii text\nab: ascii text\n",
                 "c16": "a?: ascii text\nab: ascii text\nab: ascii text\n",
                 "c32": same_lines_any_order("a?: ascii text\nab: ascii text\nab: ascii text\n")},
         wine="Windows names cannot hold '?'"),
    Case("wildcards: in an option argument", ["-m", "d?", "a"], files={"a": "1"},
         stdout="a: ascii text\n"),
    # A link is a name that exists even when it points nowhere, so `file *` over it
    # and a file it would match lists each once.
    Case("wildcards: a dangling link that looks like a pattern", M + ["x*", "xa"],
         files={"x*": Link("nowhere"), "xa": "1"}, builds={"host"},
         stdout="x*: can't stat `x*' (" + ENOENT + ").\nxa: ascii text\n"),
    # Only '/' parts a pattern on POSIX systems; ':' and '\\' are bytes of a name.
    Case("wildcards: ':' and '\\' are ordinary in a pattern", M + ["a:*", "b\\?"],
         files={"a:1": "1", "a:2": "2", "b\\x": "3"}, builds={"host"},
         stdout=same_lines_any_order("a:1: ascii text\na:2: ascii text\nb\\x: ascii text\n")),

    # ---- File-system kinds ----------------------------------------------------------------
    Case("kind: missing file", M + ["nothere"],
         stdout="nothere: can't stat `nothere' (" + ENOENT + ").\n"),
    Case("kind: directory", M + ["d"], files={"d": Dir()}, stdout="d: directory\n"),
    Case("kind: directory with a trailing separator", M + ["d/"], files={"d": Dir()},
         stdout="d/: directory\n", builds=POSIX),
    Case("kind: empty file", M + ["e"], files={"e": ""}, stdout="e: empty\n"),
    Case("kind: fifo", M + ["f"], files={"f": Fifo()},
         stdout={"c32": "f: fifo (named pipe)\n", "c16": "f: "},
         stderr={"c32": "", "c16": "{prog}: invalid mode 010644.\n"}, status={"c32": 0, "c16": 1}),
    Case("kind: socket", M + ["s"], files={"s": Socket()},
         stdout={"c32": "s: socket\n", "c16": "s: "},
         stderr={"c32": "", "c16": "{prog}: invalid mode 0140755.\n"}, status={"c32": 0, "c16": 1}),
    Case("kind: character device numbers", M + ["c"], files={"c": Device(False, 5, 3)},
         stdout={"c32": "c: character special (3/5)\n", "c16": "c: character special (3/0)\n"}),
    Case("kind: /dev/null", M + ["/dev/null"], builds=POSIX,
         stdout={"c32": "/dev/null: character special (3/1)\n",
                 "c16": "/dev/null: character special (3/0)\n"}),
    Case("kind: block device is fatal", M + ["b"], files={"b": Device(True, 7, 0)},
         stdout="b: ", stderr="{prog}: invalid mode 060644.\n", status=1),
    Case("kind: setuid file with data", M + ["s"], files={"s": File("x", 0o4755)},
         stdout={"c32": "s: setuid ascii text\n", "c16": "s: ascii text\n"}),
    Case("kind: setgid directory", M + ["d"], files={"d": Dir(0o2755)},
         stdout={"c32": "d: setgid directory\n", "c16": "d: directory\n"}),
    Case("kind: symbolic link followed", M + ["l"], files={"t": "", "l": Link("t")},
         stdout="l: empty\n"),
    Case("kind: dangling symbolic link", M + ["l"], files={"l": Link("gone")},
         stdout="l: can't stat `l' (" + ENOENT + ").\n"),
    Case("kind: symbolic link loop", M + ["l"], files={"l": Link("l")},
         stdout={"all": "l: can't stat `l' (Too many levels of symbolic links).\n",
                 "win32": "l: can't stat `l' (" + ENOENT + ").\n"}),

    # ---- Permissions (as an unprivileged user) --------------------------------------------
    Case("perm: unreadable file", M + ["u"], files={"u": File("x", 0o600)}, unprivileged=True,
         stdout="u: can't read `u' (Permission denied).\n"),
    Case("perm: unreadable, writeable and executable by others", M + ["u"],
         files={"u": File("x", 0o333)}, unprivileged=True,
         stdout="u: writeable, executable, can't read `u' (Permission denied).\n"),
    Case("perm: unreadable directory on the way", M + ["d/x"],
         files={"d/x": "1", "d": Dir(0o700)}, unprivileged=True,
         stdout="d/x: can't stat `d/x' (Permission denied).\n"),
    Case("perm: unreadable magic file beside a readable name", ["-m", "db", "a"],
         files={"a": "1"}, db=File("", 0o600), unprivileged=True,
         stderr={"c32": "{prog}: can't read magic file db\n",
                 "c16": "{prog}: can't read magic file {work}/db\n"}, status=1),

    # ---- Output and times ----------------------------------------------------------------
    Case("output: a full disk is a failure", M + ["a"], files={"a": "1"}, stdout_to="/dev/full",
         stdout=None, stderr="{prog}: write failed.\n", status=1),
    Case("times: access and modification times are kept", M + ["t"],
         files={"t": File("data", times=(1000000000, 1100000000))},
         stdout="t: ascii text\n", check=times_kept("t", (1000000000, 1100000000))),
]
