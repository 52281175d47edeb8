"""Samples for magic/fonts: sfnt fonts and their wrappers, Type 1, bitmap fonts."""
from samplelib import Sample, at, be16, be32, le16, le32, pad


def sfnt(tag, tables):
    """An sfnt header with its first table record."""
    return pad(tag + be16(tables) + be16(128) + be16(3) + be16(16) + b"OS/2" + be32(0x1234)
               + be32(0x100) + be32(0x60), 256)


def eot(version, fstype):
    """An Embedded OpenType header up to the family name."""
    head = (le32(8256) + le32(8000) + le32(version) + le32(0) + bytes(10) + b"\x01\x00"
            + le32(400) + le16(fstype) + le16(0x504c))
    return pad(head, 128)


SAMPLES = [
    Sample("fonts-ttf", sfnt(b"\0\1\0\0", 14), "TrueType Font data, 14 tables"),
    Sample("fonts-otf", sfnt(b"OTTO", 9), "OpenType font data, 9 tables"),
    Sample("fonts-ttf-apple", sfnt(b"true", 11), "TrueType Font data (Apple), 11 tables"),
    Sample("fonts-ttc", pad(b"ttcf" + be32(0x00020000) + be32(3) + be32(24), 64),
           "TrueType font collection data, version 2.0, 3 fonts"),
    Sample("fonts-ttc-stub", b"ttcf\0", "TrueType font collection data"),
    Sample("fonts-woff-cff",
           pad(b"wOFF" + b"OTTO" + be32(35988) + be16(13) + be16(0) + be32(70084) + be16(1) + be16(1), 64),
           "Web Open Font Format, CFF, length 35988, version 1.1"),
    Sample("fonts-woff-ttf",
           pad(b"wOFF" + be32(0x00010000) + be32(71508) + be16(14) + be16(0) + be32(122092) + be16(2)
               + be16(0), 64),
           "Web Open Font Format, TrueType, length 71508, version 2.0"),
    Sample("fonts-woff2",
           pad(b"wOF2" + b"OTTO" + be32(21176) + be16(18) + be16(0) + be32(56324) + be32(21073)
               + be16(1) + be16(0), 64),
           "Web Open Font Format (Version 2), CFF, length 21176, version 1.0"),
    Sample("fonts-eot-installable", eot(0x00020001, 0), "Embedded OpenType (EOT), version 2.1, installable"),
    Sample("fonts-eot-preview", eot(0x00020002, 0x0104),
           "Embedded OpenType (EOT), version 2.2, preview and print"),
    # A file whose "LP" follows reserved fsType bits is no EOT header.
    Sample("fonts-eot-not", eot(0x00020001, 0x0040), "data"),
    Sample("fonts-type1", b"%!PS-AdobeFont-1.0: CMR10 003.002\n%%Title: CMR10\n",
           "PostScript Type 1 font text (CMR10 003.002)"),
    Sample("fonts-type1-fonttype", b"%!FontType1-1.1: Foo-Regular 1.0\n",
           "PostScript Type 1 font text (Foo-Regular 1.0)"),
    Sample("fonts-pfb", b"\x80\x01" + le32(0x1a2) + b"%!PS-AdobeFont-1.0: NimbusSans-Regular 1.00\r\n",
           "PostScript Type 1 font program data (NimbusSans-Regular 1.00)"),
    Sample("fonts-pfb-fonttype", b"\x80\x01" + le32(0x100) + b"%!FontType1-1.0: Bar 001.000\r\n",
           "PostScript Type 1 font program data (Bar 001.000)"),
    Sample("fonts-bdf", b"STARTFONT 2.1\nFONT -misc-fixed-medium-r-normal--13-120-75-75-c-70-iso10646-1\n",
           "BDF font text, version 2.1"),
    Sample("fonts-pcf", pad(b"\x01fcp" + le32(9) + le32(1) + le32(0), 64),
           "X11 Portable Compiled Font data, 9 tables"),
    Sample("fonts-psf1", pad(b"\x36\x04\x02\x10", 64),
           "Linux/i386 PC Screen Font v1 data, 256 characters, Unicode directory, 8x16"),
    Sample("fonts-psf1-512", pad(b"\x36\x04\x01\x08", 64),
           "Linux/i386 PC Screen Font v1 data, 512 characters, no directory, 8x8"),
    Sample("fonts-psf2",
           pad(le32(0x864ab572) + le32(0) + le32(32) + le32(1) + le32(512) + le32(32) + le32(16) + le32(8), 64),
           "Linux/i386 PC Screen Font v2 data, 512 glyphs, 8x16, Unicode directory"),
    Sample("fonts-sfd", b"SplineFontDB: 3.2\nFontName: Test\n", "Spline Font Database, version 3.2"),
    Sample("fonts-pk", pad(b"\xf7\x59\x0bmetafont 10" + be32(0xa0000), 32), "TeX packed font data"),
]

SAMPLES += [
    # GTK icon theme caches share the sfnt's first five bytes and are told by their
    # first eight; what else starts with those five is taken for a font
    Sample("fonts-icon-cache", be16(1) + be16(0) + be32(12) + be32(0xa0) + be32(11) + b"\xff" * 16,
           "GTK icon theme cache, version 1.0"),
    Sample("fonts-sfnt-version-only", b"\0\1\0\0\0", "TrueType Font data"),
    Sample("fonts-ttf-no-tables", be32(0x00010000) + be16(0) + be16(0) + be32(0) + bytes(8), "TrueType Font data"),
    Sample("fonts-woff-apple",
           pad(b"wOFF" + b"true" + be32(5000) + be16(10) + be16(0) + be32(9000) + be16(1) + be16(2), 64),
           "Web Open Font Format, TrueType (Apple), length 5000, version 1.2"),
    Sample("fonts-woff2-ttf",
           pad(b"wOF2" + be32(0x00010000) + be32(31000) + be16(16) + be16(0) + be32(80000) + be32(30000)
               + be16(2) + be16(5), 64),
           "Web Open Font Format (Version 2), TrueType, length 31000, version 2.5"),
    Sample("fonts-type42", b"%!PS-TrueTypeFont-1.0-2.22\n%%Creator: ttf2pt1\n", "PostScript Type 42 font text"),
    Sample("fonts-afm", b"StartFontMetrics 3.0\nComment Copyright (URW)++\nFontName C059-BdIta\n",
           "Adobe font metrics text, version 3.0"),
    Sample("fonts-acfm", b"StartCompFontMetrics 2.0\nDescendents 2\n", "Adobe composite font metrics text"),
    Sample("fonts-amfm", b"StartMasterFontMetrics 4.0\nFontName MyriadMM\n",
           "Adobe multiple master font metrics text"),
    Sample("fonts-grub.pf2", b"FILE" + be32(4) + b"PFF2NAME" + be32(22) + b"Unifont Regular 16\0", "GRUB2 font"),
    Sample("fonts-pfr.pfr", b"PFR0" + be16(1) + b"\r\n" + be16(58) + bytes(24),
           "Portable Font Resource (PFR), version 1"),
    Sample("fonts-figlet.flf", b"flf2a$ 6 5 16 15 11 0 24463\nStandard by Glenn Chappell\n", "FIGlet font text"),
    Sample("fonts-toilet.tlf", b"tlf2a$ 1 1 2 -1 1\nmono9\n", "TOIlet font text"),
    Sample("fonts-gf.gf", pad(b"\xf7\x83\x20 METAFONT output 2024.01.01:1200", 48), "TeX generic font data"),
    Sample("fonts-vf.vf", pad(b"\xf7\xca\x09VF label" + be32(0x12345678) + be32(0xa0000), 48),
           "TeX virtual font data"),
]

SAMPLES += [
    Sample("fonts-bgi.chr", b"PK\x08\x08BGI Stroked Font V1.1 - Oct 10 1987\r\nCopyright\x1a", "Borland BGI stroked font"),
    Sample("fonts-bmfont.fnt", b"BMF\x03\x01" + le32(20) + bytes(20), "AngelCode bitmap font"),
    Sample("fonts-bmfont-text.fnt", b'info face="Arial" size=32 bold=0 italic=0\ncommon lineHeight=32\n',
           "AngelCode bitmap font text"),
]
