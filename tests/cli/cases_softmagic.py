"""Files described by a database: groups and levels, the spaces between descriptions,
numbers, texts and dates inside descriptions, hostile descriptions and offsets, and
the -d trace."""
from cli import Case

M = ["-m", "db"]

# Groups, levels, and the separating spaces ("\b" glues a description to the last).
WALK_DB = """\
# groups, levels and the separating spaces
0\tstring\tABC\tabc file
>3\tbyte\t1\tversion 1
>3\tbyte\t2\tversion 2
>>4\tbeshort\tx\t\\b.%d
>3\tbyte\t>2\tversion %d or later
>8\tstring\tN\tnamed %s
0\tstring\tAB\tab file
0\tbelong\t0xcafebabe\tjava class
>4\tbeshort\tx\t\\b, %d
>6\tbeshort\tx\t\\b.%d
0\tstring\tAB\tnever reached
"""

# Plain integer conversions show the platform's int; l shows all 32 bits.
NUMBERS_DB = """\
0\tstring\tNUM\tnumbers
>4\tbelong\tx\td=%d
>4\tbelong\tx\tld=%ld
>4\tbelong\tx\tx=%x
>4\tbelong\tx\tlx=%#lx
>8\tbyte\tx\tc=%c
>9\tbyte\tx\tb=%d
>9\tbyte\tx\tu=%u
>10\tbeshort&0x0ff0\tx\tm=%04x
"""

# Dates are local time (the runner sets TZ=UTC); a top bit set is after 2038.
DATES_DB = """\
0\tstring\tDATE\tdated
>4\tledate\tx\t%s,
>8\tbedate\tx\tand %s
>12\tdate\tx\t\\b; %s
"""

# A text runs to its first line end; the data are unchanged after it is printed.
TEXT_DB = """\
0\tstring\tTXT\\ \ttext
>4\tstring\tL\t"%s"
>6\tbyte\t10\t(newline still there)
>4\tstring\tL\t[%.1s]
"""

# Conversions that do not fit print as written; offsets outside the data do not
# hold; the 16-bit class keeps the low 16 bits of pointers and displacements.
HOSTILE_DB = """\
0\tstring\tHOST\thostile
>4\tlong\tx\t%n%s%*d%d%d|
>100000\tbyte\tx\tfar
>-1\tbyte\tx\tbefore
>(4.l)\tbyte\tx\tpointed %c
>(8.b-9)\tbyte\tx\tback %c
>(12.l+2147483647)\tbyte\tx\twrapped
>4\tlong\tx\t%999999999d|
"""
HOSTILE = b"HOST" + b"\x02\x00\x01\x00" + b"\x0a\x00\x00\x00" + b"\x01\x00\x00\x00"

TRACE_DB = """\
0\tbyte\t1\tone
0\tstring\the\tgreeting
>6\tstring\tw\t%s
"""

CASES = [
    Case("match: first group, levels and spaces", M + ["a1", "a2", "a9", "ab", "jv", "no"],
         db=WALK_DB,
         files={"a1": b"ABC\x01\x00\x00\x00\x00Nora\nX",
                "a2": b"ABC\x02\x00\x07\x00\x00Ned\r\nX",
                "a9": b"ABC\x09\x00\x00\x00\x00no name",
                "ab": b"ABX",
                "jv": b"\xca\xfe\xba\xbe\x00\x03\x00\x2d",
                "no": b"\x00\x01\x02\xff"},
         stdout="a1: abc file version 1 named Nora\n"
                "a2: abc file version 2.7 named Ned\n"
                "a9: abc file version 9 or later\n"
                "ab: ab file\n"
                "jv: java class, 3.45\n"
                "no: data\n"),
    Case("match: numbers in descriptions", M + ["n"], db=NUMBERS_DB,
         files={"n": b"NUM\x00\x00\x01\x11\x70Q\xff\x12\x34"},
         stdout={"c32": "n: numbers d=70000 ld=70000 x=11170 lx=0x11170 c=Q b=-1 u=4294967295 m=0230\n",
                 "c16": "n: numbers d=4464 ld=70000 x=1170 lx=0x11170 c=Q b=-1 u=65535 m=0230\n"}),
    Case("match: dates in descriptions", M + ["d"], db=DATES_DB,
         files={"d": b"DATE" + b"\x00\x00\x00\x00" + b"\x80\x00\x00\x00" + b"\x80\x51\x01\x00"},
         stdout="d: dated Thu Jan  1 00:00:00 1970, and Tue Jan 19 03:14:08 2038;"
                " Fri Jan  2 00:00:00 1970\n"),
    Case("match: texts end at their line end", M + ["t1", "t2"], db=TEXT_DB,
         files={"t1": b"TXT Li\nX", "t2": b"TXT L\rM\nX"},
         stdout='t1: text "Li" (newline still there) [L]\n'
                't2: text "L" [L]\n'),
    Case("match: hostile descriptions and offsets", M + ["h"], db=HOSTILE_DB,
         files={"h": HOSTILE},
         stdout={"c32": "h: hostile %n%s%*d65538%d| back O " + " " * 5115 + "65538|\n",
                 "c16": "h: hostile %n%s%*d2%d| pointed S back O wrapped " + " " * 5119 + "2|\n"}),
    Case("match: -d traces every test tried", ["-d"] + M + ["hw"], db=TRACE_DB,
         files={"hw": b"hello\x00world"},
         stdout="hw: mcheck:      hello mcheck:      hello he\tgreeting"
                "mcheck:      hello w\t world\n",
         stderr="[absolute,0,byte,=,1,one]\n[absolute,0,string,=,,greeting]\n"
                "[absolute,6,string,=,,%s]\n"),
]
