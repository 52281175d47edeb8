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
