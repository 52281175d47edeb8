"""The built-in rules: text by its first bytes and keywords, tar archives, and
compress-format data, looked into with -z through the real decompressor."""
import io
import random
import re
import subprocess
import tarfile

from cli import CLOSED, Case

M = ["-m", "db"]
# Under wine the Windows build finds the Unix decompressor along its own path.
WINE_PATH = {"WINEPATH": "Z:\\usr\\bin"}
ENOENT = "No such file or directory"
BLOCK16 = " (block compressed data - 16 bits)"


def lines(*rows):
    """The lines of one run: each name padded to the longest, as the program pads."""
    width = max(len(name) for name, _ in rows)
    return "".join("%s:%s %s\n" % (name, " " * (width - len(name)), desc) for name, desc in rows)


def files_and_lines(rows):
    """(files, args, stdout) of a run over rows of (name, content, description)."""
    return ({n: c for n, c, _ in rows}, M + [n for n, _, _ in rows],
            lines(*[(n, d) for n, _, d in rows]))


def compress(data, *flags):
    """Data in the compress format, made by the real compress."""
    return subprocess.run(["compress", "-c", *flags], input=data, stdout=subprocess.PIPE,
                          check=False).stdout


def tar_archive(fmt, member):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=fmt) as tar:
        info = tarfile.TarInfo(member)
        info.size = 3
        info.mtime = 1000000000
        tar.addfile(info, io.BytesIO(b"hi\n"))
    return out.getvalue()


def tar_header(name, chksum):
    """A header of a name and NULs whose checksum field holds `chksum`."""
    h = bytearray(512)
    h[:len(name)] = name
    h[148:148 + len(chksum)] = chksum
    return bytes(h)


# Text that no rule but the last recognises, from letters in no keyword.
def plain_text(n, seed=1):
    r = random.Random(seed)
    return bytes(r.choice(b"bgkmpqvwxyz0123456789 \n") for _ in range(n))


def compressed_of_size(size):
    """Plain text whose compressed form is exactly `size` bytes."""
    lo, hi = 1, 4 * size
    while lo < hi:
        mid = (lo + hi) // 2
        if len(compress(plain_text(mid))) < size:
            lo = mid + 1
        else:
            hi = mid
    for n in range(lo, lo + 64):
        z = compress(plain_text(n))
        if len(z) == size:
            return z
    raise RuntimeError("no text compresses to %d bytes" % size)


def no_tmp_files(keep=()):
    """A check: the scratch directory holds no temporary file of the program's."""
    def check(work, fields):
        left = sorted(p.name for p in work.iterdir()
                      if p.name.startswith("tmp") and not any(re.fullmatch(k, p.name) for k in keep))
        if left:
            return "temporary files left behind: %s" % left
    return check


def kept(pattern):
    """A check: exactly one file matching `pattern` is there, and no other tmp file."""
    others = no_tmp_files(keep=(pattern,))

    def check(work, fields):
        if len([p for p in work.iterdir() if re.fullmatch(pattern, p.name)]) != 1:
            return "the file %s is gone" % pattern
        return others(work, fields)
    return check


def matches(regex):
    """Standard error as a regular expression; {prog} and the like stand for themselves."""
    def check(got, fields):
        want = regex.format(**{k: re.escape(v) for k, v in fields.items() if isinstance(v, str)})
        if not re.fullmatch(want, got):
            return "does not match %r" % want
    return check


# ---- Data ---------------------------------------------------------------------------

TEXT = b"hello world\n"
TEXT_Z = compress(TEXT)
ENGLISH_Z = compress(b"The cat sat on the mat.\n")
NESTED_Z = compress(TEXT_Z, "-f")         # compress keeps it though it grows
# The outer layer must be at least as long as the inner one, so that the one read of
# the outer decompression hands on the inner data whole.
assert NESTED_Z[:3] == b"\x1f\x9d\x90" and len(NESTED_Z) >= len(TEXT_Z)
BITS12_Z = compress(TEXT, "-b", "12")
EXACT_Z = compressed_of_size(5120)
LONGER_Z = compressed_of_size(6000)       # only its first 5120 bytes are handed on
EXPANDS_Z = compress(b"the end\n" * 25000)  # 200000 bytes from a few thousand
assert len(EXPANDS_Z) < 5120
WIDE_Z = b"\x1f\x9d\x9f" + b"x" * 40     # 31 bits: more than the decompressor takes

TEXT_ROWS = [
    ("troff", b".TH FILE 1\n.SH NAME\n", "troff or preprocessor input text"),
    ("troff-comment", b'.\\" a comment\n', "troff or preprocessor input text"),
    ("dot-newline", b".\n- plain\n", "ascii text"),
    ("fortran", b"C     PROGRAM MAIN\n", "fortran program text"),
    ("lone-c", b"c", "ascii text"),
    ("prog.c", b"#include <stdio.h>\nint main(void) { char c; }\n", "c program text"),
    ("joined.c", b"int main(){char*c;}\n", "ascii text"),
    ("Makefile", b"all: prog\n\tcc -o prog prog.c\n", "make commands text"),
    ("mail", b"Return-Path: <a@example.org>\nSubject: hi\n", "mail text"),
    ("news", b"Newsgroups: comp.lang.c\nSubject: hi\n", "news text"),
    ("english", b"It was the best of times.\n", "English text"),
    ("esc-keyword", b"\x1b[1mbold\x1b[0m and the rest\n", "English text (with escape sequences)"),
    ("esc-after-nul", b"plain\0\x1b", "ascii text (with escape sequences)"),
    ("after-nul", b"plain\0the struct\n", "ascii text"),
    ("control", b"\x01\x02\x03\x7f\x00\n", "ascii text"),
    ("latin1", b"caf\xe9 au lait\n", "data"),
]

TAR_ROWS = [
    ("ustar.tar", tar_archive(tarfile.USTAR_FORMAT, "notes.txt"), "tar archive"),
    ("gnu.tar", tar_archive(tarfile.GNU_FORMAT, "notes.txt"), "POSIX tar archive"),
    ("the.tar", tar_archive(tarfile.GNU_FORMAT, "the"), "English text"),
    ("troff.tar", tar_archive(tarfile.USTAR_FORMAT, ".TH"), "troff or preprocessor input text"),
    # 256 is octal 400: a header of NULs with that checksum is a tar header.
    ("zeros.tar", tar_header(b"", b"400\0") + b"\x80", "tar archive"),
    ("blanks.tar", tar_header(b"", b" 000400 ") + b"\x80", "tar archive"),
    ("nonoctal.tar", tar_header(b"", b"4x0\0") + b"\x80", "data"),
    ("eight.tar", tar_header(b"", b"4008    ") + b"\x80", "data"),
    ("short.tar", tar_header(b"", b"400\0")[:511] + b"\x80", "data"),
]

Z_ROWS = [
    ("text.Z", TEXT_Z, "block compressed data - 16 bits"),
    ("b12.Z", BITS12_Z, "block compressed data - 12 bits"),
    ("plain12.Z", b"\x1f\x9d\x0c\x01\x02", "compressed data - 12 bits"),
    ("width0.Z", b"\x1f\x9d\x80\x01\x02", "data"),
    ("half.Z", b"\x1f\x9d", "data"),
]

ZZ_ROWS = [
    ("text.Z", TEXT_Z, "ascii text" + BLOCK16),
    ("english.Z", ENGLISH_Z, "English text" + BLOCK16),
    ("b12.Z", BITS12_Z, "ascii text (block compressed data - 12 bits)"),
    ("nested.Z", NESTED_Z, "ascii text" + BLOCK16 + BLOCK16),
    ("exact.Z", EXACT_Z, "ascii text" + BLOCK16),
    ("longer.Z", LONGER_Z, "ascii text" + BLOCK16),
    ("expands.Z", EXPANDS_Z, "English text" + BLOCK16),
    ("plain.txt", TEXT, "ascii text"),
]
assert len(EXACT_Z) == 5120 and len(LONGER_Z) == 6000

# The NUL after decompressed data is tested like the one after a file's data: after
# short data, and at 5120 when the data fill the block (EXACT_Z decompresses to more).
NUL_DB = ("0\tstring\thello\\ world\\n\\0\texact text\n"
          "0\tstring\t%s\tfull block\n"
          ">5120\tbyte\tx\t\\b, NUL=%%d\n"
          ">5121\tbyte\tx\t\\b, beyond\n") % plain_text(8).decode().replace(" ", "\\ ").replace("\n", "\\n")

# The temporary-file variant names its files ./tmp<pid>_<n>.
TMP_Z = r"\./tmp\d+_\d+\.Z"


def run(name, rows, **kw):
    files, args, stdout = files_and_lines(rows)
    return Case(name, args, files=files, stdout=stdout, **kw)


def zrun(name, rows, **kw):
    files, args, stdout = files_and_lines(rows)
    return Case(name, ["-z"] + args, files=files, stdout=stdout, env=WINE_PATH,
                check=no_tmp_files(), **kw)


CASES = [
    # ---- Text -----------------------------------------------------------------------------
    run("text: first bytes, keywords, escapes and ASCII", TEXT_ROWS),
    Case("text: standard input", M, stdin=b"struct x { int y; };\n",
         stdout="standard input: c program text\n"),

    # ---- Tar archives -----------------------------------------------------------------------
    run("tar: kinds, and the text rules before them", TAR_ROWS),

    # ---- Compressed data without -z ---------------------------------------------------------
    run("compressed: header only", Z_ROWS),

    # ---- -z through the real decompressor ---------------------------------------------------
    zrun("-z: text, nested, 5120 bytes and more, much more than the buffer", ZZ_ROWS),
    Case("-z: standard input", ["-z"] + M, stdin=TEXT_Z, env=WINE_PATH,
         stdout="standard input: ascii text" + BLOCK16 + "\n", check=no_tmp_files()),
    # With standard input closed, a pipe must not take its place.
    Case("-z: standard input closed", ["-z"] + M + ["text.Z"], files={"text.Z": TEXT_Z},
         stdin=CLOSED, env=WINE_PATH,
         stdout="text.Z: ascii text" + BLOCK16 + "\n", check=no_tmp_files()),

    Case("-z: the NUL after the decompressed data", ["-z"] + M + ["text.Z", "exact.Z"],
         files={"text.Z": TEXT_Z, "exact.Z": EXACT_Z}, db=NUL_DB, env=WINE_PATH,
         check=no_tmp_files(),
         stdout=lines(("text.Z", "exact text" + BLOCK16), ("exact.Z", "full block, NUL=0" + BLOCK16))),
    # The decompressor's complaint is the data in the pipe variant; the temporary-file
    # variant stops on its exit status. Wine hands a Unix program no Windows standard
    # error: the complaint goes to the real one, and the pipe stays empty.
    Case("-z: data the decompressor rejects", ["-z"] + M + ["wide.Z", "text.Z"],
         files={"wide.Z": WIDE_Z, "text.Z": TEXT_Z}, env=WINE_PATH, check=no_tmp_files(),
         stdout={"all": "wide.Z: ascii text (block compressed data - 31 bits)\n"
                        "text.Z: ascii text" + BLOCK16 + "\n",
                 "dos": "wide.Z: ",
                 "win32": "wide.Z: "},
         stderr={"all": "",
                 "dos": matches("(" + TMP_Z + r"): compressed with 31 bits, can only handle "
                                r"16 bits\n{prog}: uncompress has failed on `\1'\.\n"),
                 "win32": "stdin: compressed with 31 bits, can only handle 16 bits\n"
                          "{prog}: uncompress has produced no data.\n"},
         status={"all": 0, "dos": 1, "win32": 1}),
    # A header and no codes: the decompressor writes nothing.
    Case("-z: truncated header, nothing decompressed", ["-z"] + M + ["cut.Z"],
         files={"cut.Z": b"\x1f\x9d\x90"}, env=WINE_PATH, check=no_tmp_files(),
         stdout="cut.Z: ", stderr="{prog}: uncompress has produced no data.\n", status=1),
    Case("-z: no decompressor along PATH", ["-z"] + M + ["text.Z"], files={"text.Z": TEXT_Z},
         env={"PATH": "{work}/nowhere"}, check=no_tmp_files(),
         unwrapped="valgrind starts the child without learning that it could not run",
         stdout="text.Z: ", stderr="{prog}: could not execute `uncompress' (" + ENOENT + ").\n",
         status=1),
    # A ".Z" file of the name the program picks is someone else's: it stops the run
    # and stays.
    Case("-z: leftover temporary file", ["-z"] + M + ["text.Z"], files={"text.Z": TEXT_Z},
         builds={"dos"}, prelude="touch tmp$$_0.Z", check=kept(r"tmp\d+_0\.Z"),
         stdout="text.Z: ",
         stderr=matches("{prog}: cannot open tmp file " + TMP_Z + r" \(File exists\)\.\n"),
         status=1),
]
