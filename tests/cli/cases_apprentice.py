"""The database reader and its listing (-c): records, warnings, the table's room, and
input that is not a well-formed database."""
from cli import Case, Dir

HEADER = "cont\toffset\ttype\topcode\tmask\tvalue\tdesc\n"
C = ["-c", "-m", "db"]


def warn(n, message):
    return "{prog}: db, %d: %s\n" % (n, message)


def pieces(line, size):
    """The reads one line takes: at most `size` characters each, the newline included."""
    text = line + "\n"
    return [text[i:i + size].rstrip("\n") for i in range(0, len(text), size)]


def refused(n, text):
    """The two warnings of a line that holds no offset and no type."""
    return warn(n, "offset %s invalid" % text) + warn(n, "type %s invalid" % text)


# The listing of the examples, one line each: standard output gets the header and the
# string values, standard error the rest of each record.
EXAMPLES = (
    "0 long 263 a.out\n"
    ">(4.s+2) byte 1 t\n"
    "0 string ab desc\n"
    "0 string \\n\\001\\377 esc\n"
    "0 byte 1\n"
    "-4 long 0xffffffff negative\n"
    "0 string x any\n"
    ">>(8.b-1) lelong x %d\n"
    "0 beshort&0xff00 !0x1200 masked\n"
)
EXAMPLES_ERR = (
    "[absolute,0,long,=,263,a.out]\n"
    "[indirect,4,byte,=,(short,2)1,t]\n"
    "[absolute,0,string,=,,desc]\n"
    "[absolute,0,string,=,,esc]\n"
    "[absolute,0,byte,=,1,]\n"
    "[absolute,-4,long,=,-1,negative]\n"
    "[absolute,0,string,x,,any]\n"
    "[indirect,8,lelong,x,(byte,-1)0,%d]\n"
    "[absolute,0,beshort,!,4608,masked]\n"
)

# The two classes' tables: 1087 records at most in the 16-bit class.
FULL = "".join("%d byte %d r%d\n" % (i, i % 100, i) for i in range(1090))
FULL_ERR = {
    "c32": "".join("[absolute,%d,byte,=,%d,r%d]\n" % (i, i % 100, i) for i in range(1090)),
    "c16": "".join("[absolute,%d,byte,=,%d,r%d]\n" % (i, i % 100, i) for i in range(1087))
    + "{prog}: magic file too large.\n" * 3,
}

# 100,000 lines.
HUGE = "".join("%d byte 1 h\n" % i for i in range(100000))
HUGE_ERR = {
    "c32": "".join("[absolute,%d,byte,=,1,h]\n" % i for i in range(100000)),
    "c16": "".join("[absolute,%d,byte,=,1,h]\n" % i for i in range(1087))
    + "{prog}: magic file too large.\n" * (100000 - 1087),
}

# A line of 100,000 characters: a test, then pieces without offset or type.
LONG_LINE = "0 byte 1 " + "d" * 99991


def long_line_err(size):
    parts = pieces(LONG_LINE, size)
    return ("[absolute,0,byte,=,1,%s]\n" % ("d" * 49)
            + "".join(refused(n, p) for n, p in enumerate(parts[1:], start=2))
            + refused(len(parts) + 1, "bad"))


# A comment of 100,000 characters: every piece starts with '#', so only the count of
# lines shows the pieces.
LONG_COMMENT_LINES = {"c32": len(pieces("#" * 100000, 5119)), "c16": len(pieces("#" * 100000, 511))}

CASES = [
    # ---- Listing -------------------------------------------------------------------
    Case("check: the examples listed", C, db=EXAMPLES,
         stdout=HEADER + "ab\t\\n\\001\\377\t\t", stderr=EXAMPLES_ERR),
    Case("check: a refused line makes the status 255", C,
         db="0 byte 1 one\n# note\nbad line\n0 byte 2 two\n",
         stdout=HEADER,
         stderr="[absolute,0,byte,=,1,one]\n" + refused(3, "bad line")
         + "[absolute,0,byte,=,2,two]\n",
         status=255),
    Case("check: warnings that keep the line", C,
         db=">(4.q) byte 1 t\n>(4.s byte 2 u\n0 string " + "a" * 32 + "z v\n",
         stdout=HEADER + "a" * 31 + "\t",
         stderr=warn(1, "indirect offset type q invalid") + "[indirect,4,byte,=,(long,0)1,t]\n"
         + warn(2, "missing ')' in indirect offset") + "[indirect,4,byte,=,(short,0)2,u]\n"
         + "String too long: " + "a" * 32 + "z v\n" + "[absolute,0,string,=,,z v]\n"),
    # The 16-bit class keeps offsets in its int; the displacement stays 32 bits wide.
    Case("check: offsets of each class", C, db="40000 byte 1 t\n>(70000.s+70000) byte 1 u\n",
         stdout=HEADER,
         stderr={"c32": "[absolute,40000,byte,=,1,t]\n[indirect,70000,byte,=,(short,70000)1,u]\n",
                 "c16": "[absolute,-25536,byte,=,1,t]\n[indirect,4464,byte,=,(short,70000)1,u]\n"}),
    Case("check: empty database", C, db="", stdout=HEADER),
    Case("check: only comments and empty lines", C, db="# one\n\n#\n\n", stdout=HEADER),

    # ---- Outside check mode ---------------------------------------------------------
    Case("load: warnings do not change the status", ["-m", "db", "a"], files={"a": "\x80"},
         db="0 byte 1 x\n\n0 quad 1 y\n\n\n\n 7\n",
         stdout="a: data\n",
         stderr=warn(3, "type quad 1 y invalid") + warn(7, "type  invalid")),

    # ---- The table's room -----------------------------------------------------------
    Case("room: 1087 records in the 16-bit class", C, db=FULL, stdout=HEADER,
         stderr=FULL_ERR, status={"c32": 0, "c16": 255}),
    Case("room: a full table ends a normal run", ["-m", "db", "a"], files={"a": "\x80"}, db=FULL,
         stdout={"c32": "a: data\n", "c16": ""},
         stderr={"c32": "", "c16": "{prog}: magic file too large.\n"},
         status={"c32": 0, "c16": 1}),
    Case("room: a database of 100,000 lines", C, db=HUGE, stdout=HEADER, stderr=HUGE_ERR,
         status={"c32": 0, "c16": 255}, timeout=300),

    # ---- Input that is not a well-formed database -------------------------------------
    Case("bad input: a line of 100,000 characters", C, db=LONG_LINE + "\nbad\n",
         stdout=HEADER,
         stderr={"c32": long_line_err(5119), "c16": long_line_err(511)}, status=255),
    Case("bad input: a comment of 100,000 characters", C, db="#" * 100000 + "\nbad\n",
         stdout=HEADER,
         stderr={k: refused(n + 1, "bad") for k, n in LONG_COMMENT_LINES.items()},
         status=255),
    Case("bad input: NUL bytes end a line", C,
         db="0 byte 1 ab\0cd\n\0 byte 2\n0 string a\0b c\nbad\n",
         stdout=HEADER + "a\t",
         stderr="[absolute,0,byte,=,1,ab]\n[absolute,0,string,=,,]\n" + refused(4, "bad"),
         status=255),
    Case("bad input: bytes of 128 and above", C,
         db="0 string \xe9\xa0\xff caf\xe9\n\xb2 byte 1 t\n0 byte \xb9 x\n>(0.\xe8) byte 1 y\n",
         stdout=HEADER + "\\351\\240\\377\t",
         stderr="[absolute,0,string,=,,caf\xe9]\n"
         + warn(2, "offset \xb2 byte 1 t invalid") + warn(2, "type \xb2 byte 1 t invalid")
         + "[absolute,0,byte,=,0,\xb9 x]\n"
         + warn(4, "indirect offset type \xe8 invalid") + "[indirect,0,byte,=,(long,0)1,y]\n",
         status=255),
    # The Windows build reads the database as text: CR LF arrives as one newline.
    Case("bad input: CR LF line ends", C, db="0 byte 1 one\r\n0 string ab\r\n0 byte\r\n",
         stdout=HEADER + "ab\t",
         stderr={"all": "[absolute,0,byte,=,1,one\r]\n[absolute,0,string,=,,]\n"
                        "[absolute,0,byte,=,0,]\n",
                 "win32": "[absolute,0,byte,=,1,one]\n[absolute,0,string,=,,]\n"
                          "[absolute,0,byte,=,0,]\n"}),
    # POSIX opens a directory and its first read fails; Windows does not open it. Either
    # way the database cannot be read: no empty table passes for it.
    Case("bad input: a directory as the database", ["-c", "-m", "d"], db=None,
         files={"d": Dir()}, stderr="{prog}: can't read magic file d\n", status=255),
    Case("bad input: a directory outside check mode", ["-m", "d", "a"], db=None,
         files={"d": Dir(), "a": "\x80"}, stderr="{prog}: can't read magic file d\n", status=1),
]
