"""The application-type report: the OS/2 builds describe executables by what the
system's query answers (our own query, reading the headers); the other builds leave
executables to the later stages.

The crafted files end in a byte above 0x7F, so that the text rules never take them
for text: what follows a DOS lead-in, and what the other builds print, is "data".
"""
import random
import struct
import subprocess

from cli import Case

M = ["-m", "db"]


def mz(lfanew=0x40, size=0x40):
    h = bytearray(size)
    h[0:2] = b"MZ"
    if size >= 0x40:
        struct.pack_into("<I", h, 0x3C, lfanew)
    return bytes(h)


def ne(flags, os=1, expver=0):
    h = bytearray(0x40)
    h[0:2] = b"NE"
    struct.pack_into("<H", h, 0x0C, flags)
    h[0x36] = os
    struct.pack_into("<H", h, 0x3E, expver)
    return mz() + bytes(h) + b"\xff"


def lx(mflags, sig=b"LX"):
    h = bytearray(0xC4)
    h[0:2] = sig
    struct.pack_into("<HHxxxxI", h, 0x08, 2, 1, mflags)  # 80386, OS/2, module flags
    return mz() + bytes(h) + b"\xff"


def compress(data):
    """Data in the compress format, made by the real compress."""
    return subprocess.run(["compress", "-c", "-f"], input=data, stdout=subprocess.PIPE,
                          check=True).stdout


DOS = mz(0) + b"\xff"
COM = b"\xb4\x4c\xcd\x21"  # mov ah,4Ch; int 21h


def lines(rows, decline=None):
    """The output of one run over `rows` of (name, description on OS/2); `decline`
    in place of each description for the builds without the report."""
    width = max(len(name) for name, _ in rows)
    return "".join("%s:%s %s\n" % (name, " " * (width - len(name)), decline or desc)
                   for name, desc in rows)


def os2_only(rows, decline="data"):
    """What the OS/2 builds print, and the others with `decline` for each file."""
    return {"os2-32": lines(rows), "os2-16": lines(rows), "all": lines(rows, decline)}


def no_temporary_files(work, fields):
    left = sorted(p.name for p in work.iterdir() if p.name.startswith("tmp"))
    if left:
        return "temporary files left behind: %s" % left


KINDS = [
    ("pm.exe", lx(0x300), "32-bit PM executable [WINDOWAPI]"),
    ("bound.exe", ne(0x0A00), "bound executable [WINDOWCOMPAT]"),
    ("vio.exe", ne(0x0200), "OS/2 executable [WINDOWCOMPAT]"),
    ("fullscr.exe", ne(0x0100), "OS/2 executable [NOTWINDOWCOMPAT]"),
    ("plain.exe", ne(0x0000), "OS/2 executable"),
    ("pm16.exe", ne(0x0300), "PM executable [WINDOWAPI]"),
    ("lx32.exe", lx(0x200), "32-bit OS/2 executable [WINDOWCOMPAT]"),
    ("le32.exe", lx(0x100, b"LE"), "32-bit OS/2 executable [NOTWINDOWCOMPAT]"),
    ("lib16.dll", ne(0x8000), "DLL"),
    ("prot16.dll", ne(0x8108), "protected DLL [NOTWINDOWCOMPAT]"),
    ("lib32.dll", lx(0x8200), "32-bit DLL [WINDOWCOMPAT]"),
    ("prot32.dll", lx(0x18300), "32-bit protected DLL [WINDOWAPI]"),
    ("pdd.sys", lx(0x20000), "32-bit physical device driver"),
    ("vdd.sys", lx(0x28000, b"LE"), "32-bit virtual device driver"),
    ("win.exe", ne(0x0308, 2, 0x030A), "Windows executable [WINDOWAPI]"),
    ("winreal.exe", ne(0x0000, 2), "Windows executable"),
    ("windll.dll", ne(0x8008, 2, 0x0300), "DLL"),
    ("dos.exe", DOS, "DOS executable, magic(4)-> data"),
    ("pe.exe", mz() + b"PE\0\0" + bytes(20) + b"\xff", "DOS executable, magic(4)-> data"),
    ("noexe.bin", bytes(range(256)), "data"),
]

COMS = [
    ("a.com", COM, "data"),
    ("B.COM", COM, "data"),
    ("c.CoM", COM, "data"),
    ("d.com", DOS, "DOS executable, magic(4)-> data"),  # an MZ program after all
    ("e.com", lx(0x300), "32-bit PM executable [WINDOWAPI]"),
    ("a.bin", COM, "data"),  # no `.com`: the query knows no DOS program here
]

# Decompressed data have no name: the query sees them through a temporary file.
# They are handed on only as far as the compressed data reach, so the programs end
# in bytes that do not compress.
NOISE = random.Random(6).randbytes(1000)
Z_ROWS = [
    ("pm.Z", compress(lx(0x300) + NOISE), "32-bit PM executable [WINDOWAPI]"),
    ("dos.Z", compress(DOS + NOISE), "DOS executable, magic(4)-> data"),
    ("com.Z", compress(COM + NOISE), "data"),  # no name, so no `.com`
]
BLOCK16 = " (block compressed data - 16 bits)"
# Under wine the Windows build finds the Unix decompressor along its own path.
WINE_PATH = {"WINEPATH": "Z:\\usr\\bin"}

# A database that knows DOS programs: after the lead-in on OS/2, and alone elsewhere.
DOS_DB = "0\tstring\tMZ\tMS-DOS executable\n0\tbyte\t0xb4\tDOS program\n"
DB_ROWS = [
    ("dos.exe", DOS, "DOS executable, magic(4)-> MS-DOS executable", "MS-DOS executable"),
    ("x.COM", COM, "DOS program", "DOS program"),
    ("x.exe", COM, "DOS program", "DOS program"),
    ("y.com", DOS, "DOS executable, magic(4)-> MS-DOS executable", "MS-DOS executable"),
    ("pm.exe", lx(0x300), "32-bit PM executable [WINDOWAPI]", "MS-DOS executable"),
]

LONG_DIR = "d" * 200
FITS = LONG_DIR + "/" + "n" * 54 + ".exe"    # 259 characters, the most the query takes
TOO_LONG = LONG_DIR + "/" + "n" * 55 + ".exe"

CASES = [
    Case("apptype: every kind, and the other builds decline", M + [n for n, _, _ in KINDS],
         files={n: data for n, data, _ in KINDS},
         stdout=os2_only([(n, d) for n, _, d in KINDS]), check=no_temporary_files),
    Case("apptype: .com programs in any case", M + [n for n, _, _ in COMS],
         files={n: data for n, data, _ in COMS},
         stdout=os2_only([(n, d) for n, _, d in COMS])),
    Case("apptype: the database completes the DOS line", M + [n for n, *_ in DB_ROWS],
         db=DOS_DB, files={n: data for n, data, *_ in DB_ROWS},
         stdout={"os2-32": lines([(n, d) for n, _, d, _ in DB_ROWS]),
                 "os2-16": lines([(n, d) for n, _, d, _ in DB_ROWS]),
                 "all": lines([(n, d) for n, _, _, d in DB_ROWS])}),
    Case("apptype: a name without extension is found", M + ["prog", "bin/tool"],
         files={"prog": lx(0x300), "bin/tool": ne(0x0A00)},
         stdout=os2_only([("prog", "32-bit PM executable [WINDOWAPI]"),
                          ("bin/tool", "bound executable [WINDOWCOMPAT]")]),
         check=lambda work, fields: "a file was made" if (work / "prog.").exists() else None),
    # "prog" is asked of OS/2 as "./prog.", which is another file here: the query
    # reads the file named, whatever a neighbour named "prog." holds.
    Case("apptype: the file named is read, not its neighbour with a dot", M + ["prog", "other."],
         files={"prog": b"\xff\xfe", "prog.": lx(0x300), "other.": ne(0x0A00), "other": b"\xff"},
         wine="a Windows name cannot end in a dot",
         stdout=os2_only([("prog", "data"), ("other.", "bound executable [WINDOWCOMPAT]")])),
    Case("apptype: names beyond the query's room are left to the other stages",
         M + [FITS, TOO_LONG], files={FITS: lx(0x300), TOO_LONG: lx(0x300)},
         stdout=os2_only([(FITS, "32-bit PM executable [WINDOWAPI]"), (TOO_LONG, "data")])),

    # Standard input reaches the query through a temporary file, gone after.
    Case("apptype: standard input, an executable", M, stdin=lx(0x18300),
         stdout=os2_only([("standard input", "32-bit protected DLL [WINDOWAPI]")]),
         check=no_temporary_files),
    Case("apptype: standard input, a DOS program", M, stdin=DOS,
         stdout=os2_only([("standard input", "DOS executable, magic(4)-> data")]),
         check=no_temporary_files),
    Case("apptype: standard input, not an executable", M, stdin=COM,
         stdout="standard input: data\n", check=no_temporary_files),
    Case("apptype: -z, decompressed data", ["-z"] + M + [n for n, _, _ in Z_ROWS],
         files={n: data for n, data, _ in Z_ROWS}, env=WINE_PATH,
         stdout=os2_only([(n, d + BLOCK16) for n, _, d in Z_ROWS], decline="data" + BLOCK16),
         check=no_temporary_files),
    Case("apptype: -z, standard input", ["-z"] + M, stdin=compress(ne(0x0A00) + NOISE),
         env=WINE_PATH,
         stdout=os2_only([("standard input", "bound executable [WINDOWCOMPAT]" + BLOCK16)],
                         decline="data" + BLOCK16),
         check=no_temporary_files),
    # With a name list and no names, standard input (at its end by then) is read again.
    Case("apptype: standard input as a name in a list", M + ["-f", "list"],
         files={"list": "-\nbound.exe\n", "bound.exe": ne(0x0A00)},
         stdin=ne(0x8008, 2, 0x030A),
         stdout={b: "standard input: %s\nbound.exe: %s\nstandard input: empty\n" % descs
                 for b, descs in (("os2-32", ("DLL", "bound executable [WINDOWCOMPAT]")),
                                  ("os2-16", ("DLL", "bound executable [WINDOWCOMPAT]")),
                                  ("all", ("data", "data")))},
         check=no_temporary_files),
]
