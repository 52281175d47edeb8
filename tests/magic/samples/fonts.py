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


def fnt_header(version, size, copyright, kind, points):
    """A Windows font (or printer font metrics) header up to dfPoints."""
    return le16(version) + le32(size) + pad(copyright, 60) + le16(kind) + le16(points)


def pfm_header():
    """Printer font metrics of a PostScript font: the header, its extension and the device name."""
    head = fnt_header(0x100, 0x5c2, b"Copyright (c) 1990 Adobe Systems Incorporated.", 0x81, 10)
    head += le16(300) + le16(300) + le16(718) + le16(0) + le16(196) + b"\0\0\0" + le16(400) + b"\0"
    head += le16(0) + le16(1000) + b"\x21" + le16(444) + le16(1000) + b"\x20\xff\x95\x20" + le16(0)
    head += le32(199) + le32(210) + le32(0) + le32(0)
    ext = le16(30) + le32(147) + le32(230) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0)
    return pad(head + ext, 199) + b"PostScript\0Helvetica\0" + bytes(16)


SAMPLES += [
    Sample("fonts-cpi.cpi", b"\xffFONT   " + bytes(8) + le16(1) + b"\x01" + le32(0x17) + le16(2) + le32(0x1c) + le16(1),
           "MS-DOS code page font (CPI), 2 code pages"),
    Sample("fonts-cpi-nt.cpi", b"\xffFONT.NT" + bytes(8) + le16(1) + b"\x01" + le32(0x17) + le16(1) + bytes(8),
           "MS-DOS code page font (CPI), Windows NT"),
    Sample("fonts-cpi-dr.cpi", b"\x7fDRFONT " + bytes(8) + le16(2) + b"\x01" + le32(0x2c) + b"\x04" + b"\x06\x08\x0e\x10"
           + bytes(16), "MS-DOS code page font (CPI), DR-DOS"),
    Sample("fonts-fnt3.fnt", pad(fnt_header(0x300, 0x1840, b"Copyright (C) 1991 Some Foundry", 0, 10)
                                 + le16(96) + le16(96), 148),
           "Windows font, version 3.0, raster, 10 points"),
    Sample("fonts-fnt2-vector.fnt", pad(fnt_header(0x200, 0x2400, b"Copyright 1987 Microsoft", 1, 12), 118),
           "Windows font, version 2.0, vector, 12 points"),
    Sample("fonts-pfm.pfm", pfm_header(), "Windows printer font metrics (PFM), 10 points"),
    Sample("fonts-os2.fnt", le32(0xfffffffe) + le32(20) + b"OS/2 FONT 2\0" + le32(1) + le32(0xb8) + bytes(16),
           "OS/2 bitmap font"),
    Sample("fonts-shx.shx", b"AutoCAD-86 shapes 1.0\r\n\x1a" + le16(1) + le16(255) + le16(1), "AutoCAD compiled shapes (SHX)"),
    Sample("fonts-shx-big.shx", b"AutoCAD-86 bigfont 1.0\r\n\x1a" + le16(8) + le16(200) + le16(3),
           "AutoCAD compiled big font (SHX)"),
    Sample("fonts-shx-uni.shx", b"AutoCAD-86 unifont 1.0\r\n\x1a" + le32(1024) + le16(20), "AutoCAD compiled Unicode font (SHX)"),
    Sample("fonts-speedo.spd", b"D1.0\r\n\0\0" + be32(0x2000) + be32(0x1a0) + bytes(84)
           + b"Copyright 1989-1991 by Bitstream Inc. All rights reserved.", "Bitstream Speedo font"),
    Sample("fonts-fontlist.lst", b"%!Adobe-FontList 1.13\n%Locale:1.0\n\n%BeginFont\nHandler:DirectoryHandler\n",
           "Adobe font list text"),
    Sample("fonts-framemaker.fnt", b"<MakerScreenFont 1.5>\n<Font Times-Roman>\n", "FrameMaker screen font text"),
    Sample("fonts-ttx.ttx", b'<?xml version="1.0" encoding="UTF-8"?>\n<ttFont sfntVersion="\\x00\\x01\\x00\\x00" '
           b'ttLibVersion="4.38">\n\n  <GlyphOrder>\n', "TrueType XML font (TTX) text"),
    Sample("fonts-ttx-bare.ttx", b'<ttFont sfntVersion="OTTO" ttLibVersion="4.38">\n  <GlyphOrder>\n',
           "TrueType XML font (TTX) text"),
    Sample("fonts-glyphs.glyphs", b'{\n.appVersion = "3219";\n.formatVersion = 3;\nfamilyName = "Test";\n',
           "Glyphs font source text"),
    Sample("fonts-hbf.hbf", b"HBF_START_FONT 1.1\nHBF_CODE_SCHEME GB2312-1980\nFONT -cclib-song-medium-r-normal--16\n",
           "HBF font text, version 1.1"),
    Sample("fonts-libgrx.fnt", le32(0x19590214) + le16(8) + le16(16) + le16(32) + le16(255) + bytes(16), "LIBGRX font"),
    Sample("fonts-dynpub.fnt", b"DYNAMIC PUBLISHER FONT" + bytes(16), "Dynamic Publisher font"),
    Sample("fonts-daisydot.nlq", b"DAISY-DOT NLQ FONT\x9b" + bytes(16), "Daisy-Dot NLQ font"),
    Sample("fonts-envision.svf", bytes.fromhex("4483f9f8f8f9f9f911faf8f9f8f9d9f919f9") + bytes(16), "Envision Publisher font"),
    Sample("fonts-typ1.otf", pad(b"typ1" + be16(6) + be16(64) + be16(2) + be16(32) + b"TYP1" + be32(0) + be32(0x100)
                                 + be32(0x4000), 128), "PostScript Type 1 font (sfnt wrapper), 6 tables"),
]

SAMPLES += [
    Sample("fonts-pcl.sfp", b"\x1b)s64W" + be16(64) + b"\0\0" + be16(32) + be16(127) + be16(30) + bytes(16),
           "HP PCL bitmap soft font"),
]

SAMPLES += [
    # as vptovf writes a virtual font: no comment, then the first font definition
    # (fnt_def1, font 0, its checksum, scale 1.0, design size 10pt and name)
    Sample("fonts-vf-fntdef.vf", b"\xf7\xca\x00" + be32(0x4bf16079) + be32(0xa00000) + b"\xf3\x00"
           + be32(0x4bf16079) + be32(0x100000) + be32(0xa00000) + b"\x00\x05cmr10" + b"\x80",
           "TeX virtual font data"),
]

SAMPLES += [
    # FileMaker Pro databases (versions 3 to 6, and 7 on with "HBAM7") open with the
    # TrueType tag and 2 where a font has its table count: no font's table directory
    Sample("fonts-not-filemaker.fp5", bytes.fromhex("0001000000020001000500020002c0") + bytes(527) + b"Pro 5.0" + bytes(32),
           "FileMaker Pro database, version 5"),
    Sample("fonts-not-filemaker.fmp12", bytes.fromhex("0001000000020001000500020002c0") + b"HBAM7" + bytes(32),
           "FileMaker Pro database, version 7 or later"),
] + [
    # the table count ends the first test: every count a font may have, and one past
    Sample("fonts-ttf-%d-tables" % n, sfnt(b"\0\1\0\0", n),
           "TrueType Font data, %d table%s" % (n, "" if n == 1 else "s") if n < 64 else "data")
    for n in [1] + list(range(3, 65))
]

SAMPLES += [
    # an LWFN file's resource fork: its header (data at 256, the map after the data),
    # the file's type and creator where the Finder copy keeps them, then the first
    # POST resource: its length, type 1 (text) and the font program's first line
    Sample("fonts-lwfn-resource-fork", pad(be32(256) + be32(0x9100) + be32(0x8e00) + be32(0x300), 82)
           + pad(b"LWFNASPF", 256 - 82) + be32(2046) + b"\x01\x00"
           + b"%!PS-AdobeFont-1.0: Times-Roman 001.007\r%%CreationDate: Thu May 1 1997\r",
           "PostScript Type 1 font, Macintosh resource fork"),
]

