"""Samples for magic/images: one or more per top-level test, a few for the
continuations that tell kinds apart or read fields through a pointer."""
import struct
import zlib

from samplelib import Sample, at, be16, be32, le16, le32, pad


def png_chunk(kind, data):
    return be32(len(data)) + kind + data + be32(zlib.crc32(kind + data))


def png(width, height, depth, colour, interlace, extra=b""):
    ihdr = be32(width) + be32(height) + bytes([depth, colour, 0, 0, interlace])
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + extra + png_chunk(b"IEND", b"")


def tiff_le(entries, ifd=8):
    """Little-endian TIFF whose first directory holds (tag, type, value) entries."""
    body = le16(len(entries))
    for tag, kind, value in entries:
        field = le16(value) + b"\0\0" if kind == 3 else le32(value)
        body += le16(tag) + le16(kind) + le32(1) + field
    return pad(b"II*\0" + le32(ifd), ifd) + body + le32(0)


def targa(cmap, kind, spec, width, height, depth):
    return (bytes([0, cmap, kind]) + spec + b"\0\0\0\0" + le16(width) + le16(height)
            + bytes([depth, 0x20]) + b"\0" * 32)


def card(text):
    return text.ljust(80).encode()


SAMPLES = [
    Sample("images-png-rgba", png(16, 16, 8, 6, 0),
           "PNG image data, 16 x 16, 8-bit/color RGBA, non-interlaced"),
    Sample("images-png-gray-interlaced", png(640, 480, 16, 0, 1),
           "PNG image data, 640 x 480, 16-bit grayscale, interlaced"),
    Sample("images-png-palette", png(13, 7, 1, 3, 0),
           "PNG image data, 13 x 7, 1-bit colormap, non-interlaced"),
    Sample("images-apng", png(100, 100, 8, 6, 0, png_chunk(b"acTL", be32(20) + be32(0))),
           "PNG image data, 100 x 100, 8-bit/color RGBA, non-interlaced, animated (20 frames)"),
    Sample("images-png-cgbi",
           b"\x89PNG\r\n\x1a\n" + png_chunk(b"CgBI", b"P\0 \x02")
           + png_chunk(b"IHDR", be32(17) + be32(7) + b"\x08\x06\0\0\0"),
           "PNG image data, Apple CgBI, 17 x 7"),
    Sample("images-mng", b"\x8aMNG\r\n\x1a\n" + be32(28) + b"MHDR" + be32(64) + be32(48) + b"\0" * 24,
           "MNG video data, 64 x 48"),
    Sample("images-jng", b"\x8bJNG\r\n\x1a\n" + be32(16) + b"JHDR" + be32(32) + be32(24) + b"\0" * 12,
           "JNG image data, 32 x 24"),
    Sample("images-gif87", b"GIF87a" + le16(25) + le16(7) + b"\x80\x01\0" + b"\0" * 8 + b";",
           "GIF image data, version 87a, 25 x 7"),
    Sample("images-gif89-wide", b"GIF89a" + le16(40000) + le16(300) + b"\0\0\0;",
           "GIF image data, version 89a, 40000 x 300"),
    Sample("images-jpegls",
           b"\xff\xd8\xff\xf7\x00\x0b\x08" + be16(225) + be16(300) + b"\x03\x01\x11\x00",
           "JPEG-LS image data, 300 x 225, 8-bit, 3 components"),
    Sample("images-jpeg-jfif",
           b"\xff\xd8\xff\xe0\x00\x10JFIF\0\x01\x02\x01" + be16(72) + be16(96) + b"\0\0\xff\xdb",
           "JPEG image data, JFIF standard 1.02, resolution (DPI), density 72x96"),
    Sample("images-jpeg-jfif-version-high",
           b"\xff\xd8\xff\xe0\x00\x10JFIF\0\x81\x82\x01" + be16(72) + be16(96) + b"\0\0\xff\xdb",
           "JPEG image data, JFIF standard 129.130, resolution (DPI), density 72x96"),
    Sample("images-jpeg-exif", b"\xff\xd8\xff\xe1\x1e\x31Exif\0\0MM\0*" + be32(8) + b"\0\x10",
           "JPEG image data, Exif standard: [TIFF image data, big-endian]"),
    Sample("images-jpeg-exif-odd", b"\xff\xd8\xff\xe1\x00\x20Exif\0\0XX\0\0\0\0\0\0",
           "JPEG image data, Exif standard"),
    Sample("images-jpeg-raw", b"\xff\xd8\xff\xdb\x00\x43\x00" + b"\x01" * 64,
           "JPEG image data"),
    Sample("images-jp2",
           b"\0\0\0\x0cjP  \r\n\x87\n" + be32(20) + b"ftypjp2 \0\0\0\0jp2 "
           + be32(45) + b"jp2h" + be32(22) + b"ihdr" + be32(125) + be32(92) + be16(3) + b"\x07\x07\0\0",
           "JPEG 2000 image data, JP2, 92 x 125, 3 components"),
    Sample("images-jpm", b"\0\0\0\x0cjP  \r\n\x87\n" + be32(20) + b"ftypjpm \0\0\0\0jpm ",
           "JPEG 2000 image data, JPM (compound)"),
    Sample("images-j2c",
           b"\xff\x4f\xff\x51\x00\x2f\x00\x00" + be32(70) + be32(46) + b"\0" * 24 + be16(3) + b"\x07\x01\x01",
           "JPEG 2000 codestream, 70 x 46, 3 components"),
    Sample("images-jpegxs", b"\xff\x10\xff\x50\x00\x12" + b"\0" * 16, "JPEG XS codestream"),
    Sample("images-jxl-box", b"\0\0\0\x0cJXL \r\n\x87\n" + be32(20) + b"ftypjxl \0\0\0\0jxl ",
           "JPEG XL image data, ISO media container"),
    Sample("images-jxl-bare", b"\xff\x0a\x00\x10\x10\x54\xee\xad\xa2\x08", "JPEG XL codestream"),
    Sample("images-jxr", b"II\xbc\x01" + le32(32) + b"\0" * 24, "JPEG XR image data, version 1"),
    Sample("images-bmp-win3",
           b"BM" + le32(79856) + le32(0) + le32(54) + le32(40) + le32(200) + le32(133)
           + le16(1) + le16(24) + le32(0) + le32(0) + b"\0" * 16,
           "PC bitmap, Windows 3.x format, 200 x 133 x 24"),
    Sample("images-bmp-v5-topdown",
           b"BM" + le32(1000) + le32(0) + le32(138) + le32(124) + le32(64) + le32(-48)
           + le16(1) + le16(8) + le32(1) + b"\0" * 100,
           "PC bitmap, Windows 98/2000 and newer format, 64 x -48 x 8, RLE8 compressed"),
    Sample("images-bmp-os2",
           b"BM" + le32(64) + le32(0) + le32(32) + le32(12) + le16(13) + le16(7) + le16(1) + le16(1),
           "PC bitmap, OS/2 1.x format, 13 x 7 x 1"),
    Sample("images-ico",
           b"\0\0\1\0" + le16(2) + bytes([32, 32, 0, 0]) + le16(1) + le16(32) + le32(4264) + le32(38)
           + bytes([0, 0, 0, 0]) + le16(1) + le16(32) + le32(9000) + le32(4302),
           "MS Windows icon resource - 2 icons, 32x32, 32 bits/pixel"),
    Sample("images-ico-png",
           b"\0\0\1\0" + le16(1) + bytes([0, 0, 0, 0]) + le16(1) + le16(32) + le32(79) + le32(22)
           + png(256, 256, 8, 6, 0),
           "MS Windows icon resource - 1 icon, 256x256, 32 bits/pixel, PNG image"),
    Sample("images-cur",
           b"\0\0\2\0" + le16(1) + bytes([60, 60, 0, 0]) + le16(4) + le16(7) + le32(14920) + le32(22),
           "MS Windows cursor resource - 1 icon, 60x60, hotspot @4x7"),
    Sample("images-tiff-le", tiff_le([(0x100, 3, 200), (0x101, 3, 133), (0x102, 3, 8)]),
           "TIFF image data, little-endian, direntries=3, width=200, height=133"),
    Sample("images-tiff-le-subfile-long", tiff_le([(0xfe, 4, 0), (0x100, 4, 6000), (0x101, 4, 4000)], ifd=16),
           "TIFF image data, little-endian, direntries=3, width=6000, height=4000"),
    Sample("images-cr2", b"II*\0" + le32(16) + b"CR\x02\x00" + le32(0) + le16(0),
           "Canon CR2 raw image data, version 2.0"),
    Sample("images-tiff-le-header-only", b"II*\0", "TIFF image data, little-endian"),
    Sample("images-tiff-be",
           b"MM\0*" + be32(8) + be16(2) + be16(0x100) + be16(3) + be32(1) + be16(640) + b"\0\0"
           + be16(0x101) + be16(4) + be32(1) + be32(480) + be32(0),
           "TIFF image data, big-endian, direntries=2, width=640, height=480"),
    Sample("images-tiff-be-far", b"MM\0*" + be32(300) + b"\0" * 16, "TIFF image data, big-endian"),
    Sample("images-bigtiff-le", b"II+\0\x08\0\0\0" + le32(16) + le32(0), "Big TIFF image data, little-endian"),
    Sample("images-bigtiff-be", b"MM\0+\0\x08\0\0" + be32(0) + be32(16), "Big TIFF image data, big-endian"),
    Sample("images-orf", b"IIRO" + le32(8) + le16(0), "Olympus ORF raw image data, little-endian"),
    Sample("images-orf-rs", b"IIRS" + le32(8) + le16(0), "Olympus ORF raw image data, little-endian"),
    Sample("images-orf-be", b"MMOR" + be32(8) + be16(0), "Olympus ORF raw image data, big-endian"),
    Sample("images-rw2", b"IIU\0" + le32(24) + b"\0" * 16, "Panasonic RW2 raw image data"),
    Sample("images-raf", pad(b"FUJIFILMCCD-RAW 0201FF136102GFX 50R", 64),
           "Fujifilm RAF raw image data, format version 0201, GFX 50R"),
    Sample("images-crw", b"II\x1a\0\0\0HEAPCCDR\0\0\1\0", "Canon CIFF raw image data (CRW)"),
    Sample("images-mrw", b"\0MRM\0\0\1\0\0PRD\0\0\0\x18", "Minolta MRW raw image data"),
    Sample("images-x3f", b"FOVb\0\0\2\0" + b"\0" * 16, "Sigma X3F raw image data"),
    Sample("images-psd",
           b"8BPS" + be16(1) + b"\0" * 6 + be16(3) + be32(133) + be32(200) + be16(8) + be16(3) + b"\0" * 8,
           "Adobe Photoshop Image, 200 x 133, RGB, 3x 8-bit channels"),
    Sample("images-psb",
           b"8BPS" + be16(2) + b"\0" * 6 + be16(4) + be32(30000) + be32(40000) + be16(16) + be16(4) + b"\0" * 8,
           "Adobe Photoshop Image (PSB), 40000 x 30000, CMYK, 4x 16-bit channels"),
    Sample("images-xcf", b"gimp xcf v011\0" + be32(200) + be32(133) + be32(0) + be32(150),
           "GIMP XCF image data, version 011, 200 x 133, RGB Color"),
    Sample("images-xcf-v0", b"gimp xcf file\0" + be32(64) + be32(64) + be32(1),
           "GIMP XCF image data, version 0, 64 x 64, Greyscale"),
    Sample("images-gbr-gray", be32(35) + be32(2) + be32(19) + be32(21) + be32(1) + b"GIMP" + be32(20) + b"Star\0",
           'GIMP brush data, grayscale, 19 x 21, "Star"'),
    Sample("images-gbr-rgba", be32(34) + be32(2) + be32(64) + be32(64) + be32(4) + b"GIMP" + be32(25) + b"Pepper\0",
           'GIMP brush data, RGBA, 64 x 64, "Pepper"'),
    Sample("images-pat", be32(30) + be32(1) + be32(32) + be32(32) + be32(3) + b"GPAT" + b"Stone\0",
           'GIMP pattern data, RGB, 32 x 32, "Stone"'),
    Sample("images-qoi", b"qoif" + be32(13) + be32(7) + b"\x04\x01" + b"\0" * 7 + b"\x01",
           "QOI image data, 13 x 7, RGBA, linear"),
    Sample("images-bpg", b"BPG\xfb\x60\x10\x82\x40\x81\x5e", "BPG (Better Portable Graphics) image data, 4:4:4"),
    Sample("images-bpg-alpha", b"BPG\xfb\x90\x10\x82\x40\x81\x5e",
           "BPG (Better Portable Graphics) image data, 4:2:0 (MPEG2 chroma), with alpha"),
    Sample("images-ktx",
           b"\xabKTX 11\xbb\r\n\x1a\n" + le32(0x04030201) + le32(0) * 5 + le32(32) + le32(16) + le32(0) * 5,
           "Khronos KTX texture, 32 x 16"),
    Sample("images-ktx-be",
           b"\xabKTX 11\xbb\r\n\x1a\n" + be32(0x04030201) + be32(0) * 5 + be32(64) + be32(8) + be32(0) * 5,
           "Khronos KTX texture, 64 x 8"),
    Sample("images-ktx2", b"\xabKTX 20\xbb\r\n\x1a\n" + le32(37) + le32(1) + le32(256) + le32(128) + le32(0) * 4,
           "Khronos KTX2 texture, 256 x 128"),
    Sample("images-icns", b"icns" + be32(1021785) + b"s8mk" + be32(264),
           'Mac OS X icon, 1021785 bytes, "s8mk" type'),
    Sample("images-dds",
           at(128, (0, b"DDS |\0\0\0"), (8, le32(0x1007)), (12, le32(256)), (16, le32(512)),
              (76, le32(32)), (80, le32(4)), (84, b"DXT5")),
           "DirectDraw Surface, 512 x 256, compressed with DXT5"),
    Sample("images-vtf", b"VTF\0" + le32(7) + le32(2) + le32(80) + le16(512) + le16(256) + b"\0" * 8,
           "Valve Texture Format, version 7.2, 512 x 256"),
    Sample("images-dicom", at(140, (128, b"DICM"), (132, b"\x02\x00\x00\x00UL\x04\x00")),
           "DICOM medical imaging data"),
    Sample("images-tga-rgb", targa(0, 2, b"\0" * 5, 640, 480, 24), "Targa image data - RGB 640 x 480 x 24"),
    Sample("images-tga-mono", targa(0, 3, b"\0" * 5, 13, 5, 8), "Targa image data - Mono 13 x 5 x 8"),
    Sample("images-tga-rle-rgb", targa(0, 10, b"\0" * 5, 320, 200, 32),
           "Targa image data - RLE RGB 320 x 200 x 32"),
    Sample("images-tga-rle-mono", targa(0, 11, b"\0" * 5, 13, 5, 8), "Targa image data - RLE Mono 13 x 5 x 8"),
    Sample("images-tga-map", targa(1, 1, b"\0\0\0\x01\x18", 64, 64, 8), "Targa image data - Map 64 x 64 x 8"),
    Sample("images-tga-rle-map", targa(1, 9, b"\0\0\0\x01\x18", 64, 32, 8),
           "Targa image data - RLE Map 64 x 32 x 8"),
    Sample("images-pcx",
           at(128, (0, b"\x0a\x05\x01\x08"), (4, le16(0) + le16(0) + le16(199) + le16(132)),
              (12, le16(72) + le16(72)), (65, b"\x03")),
           "PCX ver. 3.0 image data, bounding box [0, 0] - [199, 132], 8-bit, 3 planes"),
    Sample("images-pbm", b"P4\n13 7\n" + b"\0" * 14, "Netpbm image data, bitmap, rawbits, size = 13 7"),
    Sample("images-ppm-comment", b"P3\n# made by hand\n2 1\n255\n0 0 0 255 255 255\n",
           "Netpbm image data, pixmap, ASCII text"),
    Sample("images-pam", b"P7\nWIDTH 4\nHEIGHT 4\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n",
           "Netpbm image data, PAM"),
    Sample("images-exr", b"\x76\x2f\x31\x01\x02\x02\0\0channels\0", "OpenEXR image data, version 2, tiled"),
    Sample("images-exr-multipart", b"\x76\x2f\x31\x01\x02\x18\0\0", "OpenEXR image data, version 2, deep data, multi-part"),
    Sample("images-radiance", b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 4 +X 4\n", "Radiance HDR image data"),
    Sample("images-rgbe", b"#?RGBE\nFORMAT=32-bit_rle_rgbe\n\n-Y 4 +X 4\n", "Radiance HDR image data"),
    Sample("images-sgi",
           at(512, (0, be16(474) + b"\x01\x01" + be16(3) + be16(512) + be16(256) + be16(4)), (24, b"lake\0")),
           'SGI image data, RLE, 3-D, 512 x 256, 4 channel(s), "lake"'),
    Sample("images-sun", be32(0x59a66a95) + be32(64) + be32(48) + be32(8) + be32(3072) + be32(2) + be32(1) + be32(768),
           "Sun raster image data, 64 x 48, 8-bit, RLE compressed"),
    Sample("images-wmf-placeable", le32(0x9ac6cdd7) + b"\0" * 18, "Windows metafile, placeable"),
    Sample("images-wmf", b"\x01\0\x09\0\0\x03" + le32(100) + b"\0" * 8, "Windows metafile"),
    Sample("images-emf", at(88, (0, le32(1) + le32(108)), (40, b" EMF\0\0\x01\0")),
           "Windows Enhanced Metafile (EMF) image data"),
    Sample("images-xpm", b'/* XPM */\nstatic char *x[] = {\n"1 1 1 1",\n};\n', "X pixmap image text"),
    Sample("images-farbfeld", b"farbfeld" + be32(3) + be32(2) + b"\0" * 48, "farbfeld image data, 3 x 2"),
    Sample("images-jbig2", b"\x97JB2\r\n\x1a\n\x01\0\0\0\1", "JBIG2 image data"),
    Sample("images-xcursor", b"Xcur" + le32(16) + le32(0x10000) + le32(1), "X11 cursor data"),
    Sample("images-miff", b"id=ImageMagick  version=1.0\nclass=DirectClass\n", "MIFF image data"),
    Sample("images-psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0\x05\0", "Paint Shop Pro image data, version 5"),
    Sample("images-photocd", at(2056, (2048, b"PCD_IPI")), "Kodak Photo CD image pack file"),
    Sample("images-cineon", be32(0x802a5fd7) + be32(2048) + b"\0" * 24, "Cineon image data"),
    Sample("images-dpx-be", b"SDPX" + be32(8192) + b"V2.0\0\0\0\0", "DPX image data, big-endian, version 2.0"),
    # Formats whose headers are all text bytes are not named (FLIF, PFM)
    Sample("images-flif", b"FLIF\x31\x08\x81\x00", "data"),
    Sample("images-pfm-rgb.pfm", b"PF\n768 512\n-1.0\n" + bytes(24), "ascii text"),
    Sample("images-dpx-le", b"XPDS" + le32(2048) + b"V1.0\0\0\0\0", "DPX image data, little-endian, version 1.0"),
    Sample("images-nrrd", b"NRRD0004\ntype: float\n", "NRRD image data, version 4"),
    Sample("images-nifti", at(352, (0, le32(348)), (344, b"n+1\0")), "NIfTI-1 image data"),
    Sample("images-nifti-header", at(348, (0, le32(348)), (344, b"ni1\0")), "NIfTI-1 image header"),
    Sample("images-fits",
           card("SIMPLE  =                    T") + card("BITPIX  =                  -32") + card("NAXIS   =                    0"),
           "FITS image data, 32-bit floating point"),
    Sample("images-fits-int",
           card("SIMPLE  =                    T / conforms") + card("BITPIX  =                   16"),
           "FITS image data, 16-bit"),
]


def icondir(magic, count, entry):
    """An icon or cursor directory: the header and one 16-byte entry."""
    return magic + le16(count) + entry


ICON_ENTRY = bytes([16, 16, 0, 0]) + le16(1) + le16(8) + le32(1384) + le32(22)
SAMPLES += [
    # The count decides: 0, or above 255 (a Mac resource fork's map offset), is
    # no icon, and a file that ends before it is data too. Once the count holds,
    # the name is given, and the details where the entry holds what an icon has.
    Sample("images-ico-count0", icondir(b"\0\0\1\0", 0, ICON_ENTRY), "data"),
    Sample("images-ico-resource-fork", b"\0\0\1\0" + be32(0x1b6) + be32(0xb6) + be32(0x32), "data"),
    Sample("images-ico-reserved", icondir(b"\0\0\1\0", 1, bytes([16, 16, 0, 7]) + ICON_ENTRY[4:]), "MS Windows icon resource - 1 icon"),
    Sample("images-ico-planes", icondir(b"\0\0\1\0", 1, bytes([16, 16, 0, 0]) + le16(3) + ICON_ENTRY[6:]), "MS Windows icon resource - 1 icon"),
    Sample("images-ico-bits", icondir(b"\0\0\1\0", 1, ICON_ENTRY[:6] + le16(2) + ICON_ENTRY[8:]), "MS Windows icon resource - 1 icon, 16x16"),
    Sample("images-ico-size", icondir(b"\0\0\1\0", 1, ICON_ENTRY[:8] + le32(0x1000000) + le32(22)), "MS Windows icon resource - 1 icon, 16x16, 8 bits/pixel"),
    Sample("images-ico-offset", icondir(b"\0\0\1\0", 1, ICON_ENTRY[:12] + le32(0x10000)), "MS Windows icon resource - 1 icon, 16x16, 8 bits/pixel"),
    Sample("images-cur-count0", icondir(b"\0\0\2\0", 0, ICON_ENTRY), "data"),
    Sample("images-cur-reserved", icondir(b"\0\0\2\0", 1, bytes([16, 16, 0, 1]) + ICON_ENTRY[4:]), "MS Windows cursor resource - 1 icon"),
    Sample("images-cur-size", icondir(b"\0\0\2\0", 1, ICON_ENTRY[:8] + le32(0x2000000) + le32(22)), "MS Windows cursor resource - 1 icon, 16x16, hotspot @1x8"),
    Sample("images-cur-offset", icondir(b"\0\0\2\0", 1, ICON_ENTRY[:12] + le32(0x20016)), "MS Windows cursor resource - 1 icon, 16x16, hotspot @1x8"),
    Sample("images-ico-header-only", b"\0\0\1\0", "data"),
    Sample("images-cur-header-only", b"\0\0\2\0", "data"),
    Sample("images-ico-count-only", b"\0\0\1\0\2", "MS Windows icon resource - 2 icons"),
    Sample("images-ico-count-high", icondir(b"\0\0\1\0", 0x201, ICON_ENTRY), "data"),
    Sample("images-cur-count-high", icondir(b"\0\0\2\0", 0x301, ICON_ENTRY), "data"),
    Sample("images-cur-256", icondir(b"\0\0\2\0", 3, bytes([0, 0, 0, 0]) + le16(128) + le16(128) + le32(9000)
                                     + le32(54)), "MS Windows cursor resource - 3 icons, 256x256, hotspot @128x128"),
    # the spreadsheets that share the cursor's first four bytes
    Sample("images-lotus-wks.wks", bytes.fromhex("000002000404") + bytes(10), "Lotus 1-2-3 spreadsheet (WKS)"),
    Sample("images-lotus-wrk.wrk", bytes.fromhex("000002000504") + bytes(10), "Lotus Symphony spreadsheet (WRK)"),
    Sample("images-lotus-wk1.wk1", bytes.fromhex("0000020006040600080000000000"),
           "Lotus 1-2-3 spreadsheet (WK1 or WR1)"),
    Sample("images-quattro.wq1", bytes.fromhex("000002002051") + bytes(10), "Quattro Pro spreadsheet"),
    Sample("images-quattro2.wq2", bytes.fromhex("000002002151") + bytes(10), "Quattro Pro spreadsheet"),
    Sample("images-cur-other-version", bytes.fromhex("000002000710") + bytes(10), "data"),
    # new formats
    Sample("images-pdn.pdn", b"PDN3\x30\x01\0<pdnImage width=\"64\" height=\"48\" layerCount=\"1\">",
           "Paint.NET image data"),
    Sample("images-abr.abr", be16(6) + be16(2) + b"8BIMsamp" + be32(1000) + bytes(16), "Adobe Photoshop brushes, version 6"),
    Sample("images-pat.pat", b"8BPT" + be16(1) + be32(3) + bytes(20), "Adobe Photoshop patterns, 3 patterns"),
    Sample("images-gpl.gpl", b"GIMP Palette\nName: Web\nColumns: 16\n#\n  0   0   0\tBlack\n", "GIMP palette text"),
    Sample("images-ggr.ggr", b"GIMP Gradient\nName: Abstract 1\n6\n", "GIMP gradient text"),
    Sample("images-sun-icon.icon", b"/* Format_version=1, Width=64, Height=64, Depth=1, Valid_bits_per_item=16\n */\n",
           "Sun icon image text"),
    Sample("images-fig.fig", b"#FIG 3.2  Produced by xfig version 3.2.8\nLandscape\nCenter\n", "FIG image text, version 3.2"),
    Sample("images-xv-thumb", b"P7 332\n#IMGINFO:640x480 RGB (123456 bytes)\n#END_OF_COMMENTS\n80 60 255\n",
           "XV thumbnail image data"),
    Sample("images-vips-be.v", be32(0x08f2a6b6) + be32(64) + be32(48) + bytes(20), "VIPS image data, big-endian"),
    Sample("images-vips-le.v", be32(0xb6a6f208) + le32(64) + le32(48) + bytes(20), "VIPS image data, little-endian"),
    Sample("images-pds.lbl", b"PDS_VERSION_ID = PDS3\r\nRECORD_TYPE = FIXED_LENGTH\r\n", "PDS image label text"),
    Sample("images-astc.astc", le32(0x5ca1ab13) + bytes([6, 6, 1]) + b"\x00\x01\0" + b"\x00\x01\0" + b"\x01\0\0",
           "ASTC texture, 6x6 blocks"),
    Sample("images-pvr.pvr", le32(0x03525650) + le32(0) + le32(7) + le32(0) + le32(0) + le32(0) + le32(128)
           + le32(256) + le32(1) * 4 + le32(0), "PowerVR texture, 256 x 128"),
    Sample("images-softimage.pic", be32(0x5380f634) + b"\x40\x6c\xcc\xcd" + pad(b"comment", 80) + b"PICT" + be16(64)
           + be16(48), "Softimage PIC image data"),
    Sample("images-amiga.info", be32(0xe3100001) + bytes(28), "Amiga Workbench icon"),
    Sample("images-dcx.dcx", le32(0x3ade68b1) + le32(4100) + le32(0), "DCX multi-page PCX image data"),
    Sample("images-mdi.mdi", b"EP*\0" + le32(0x10) + bytes(12), "Microsoft Document Imaging (MDI) image data"),
]

SAMPLES += [
    Sample("images-pict2.pict", bytes(512) + be16(0x1000) + be16(0) * 2 + be16(48) + be16(64)
           + bytes.fromhex("001102ff0c00fffe0000") + bytes(20), "Macintosh PICT image data, version 2"),
    Sample("images-ase.ase", b"ASEF" + be16(1) + be16(0) + be32(12) + be16(0xc001) + be32(0), "Adobe Swatch Exchange, 12 blocks"),
    Sample("images-blp1-jpeg.blp", b"BLP1" + le32(0) + le32(8) + le32(64) + le32(64) + bytes(8),
           "Blizzard BLP texture, version 1, JPEG"),
    Sample("images-blp1-pal.blp", b"BLP1" + le32(1) + le32(8) + le32(64) + le32(64) + bytes(8),
           "Blizzard BLP texture, version 1, palette"),
    Sample("images-blp2.blp", b"BLP2" + le32(1) + b"\x02\x08\x07\x01" + le32(256) + le32(256) + bytes(8),
           "Blizzard BLP texture, version 2"),
    Sample("images-nifti2.nii", le32(540) + b"n+2\0\r\n\x1a\n" + le16(3) + bytes(40), "NIfTI-2 image data"),
    Sample("images-nifti2-hdr.hdr", le32(540) + b"ni2\0\r\n\x1a\n" + le16(3) + bytes(40), "NIfTI-2 image header"),
    Sample("images-mrc-le.mrc", at(1024, (0, le32(64)), (4, le32(64)), (8, le32(1)), (12, le32(2)),
                                   (208, b"MAP DD\0\0")), "MRC image data, little-endian"),
    Sample("images-mrc-le2.mrc", at(1024, (0, le32(64)), (208, b"MAP DA\0\0")), "MRC image data, little-endian"),
    Sample("images-mrc-be.mrc", at(1024, (0, be32(64)), (208, b"MAP \x11\x11\0\0")), "MRC image data, big-endian"),
    Sample("images-interfile.hdr", b"!INTERFILE :=\r\n!imaging modality := nucmed\r\n", "Interfile medical image header text"),
    Sample("images-envi.hdr", b"ENVI\ndescription = {x}\nsamples = 640\n", "ENVI image header text"),
    Sample("images-envi-crlf.hdr", b"ENVI\r\nsamples = 640\r\n", "ENVI image header text"),
    Sample("images-vicar.img", b"LBLSIZE=2048            FORMAT='BYTE'  TYPE='IMAGE'", "VICAR image data"),
    Sample("images-erdas.img", b"EHFA_HEADER_TAG\0" + le32(1) + le32(32) + bytes(16), "ERDAS IMAGINE image data"),
    Sample("images-nitf.ntf", b"NITF02.10" + b"03BF01" + b"I_3001A" + bytes(16), "NITF image data, version 02.10"),
    Sample("images-nsif.ntf", b"NSIF01.00" + b"03BF01" + bytes(16), "NSIF image data, version 01.00"),
]

SAMPLES += [
    Sample("images-xwd.xwd", be32(100) + be32(7) + be32(2) + be32(24) + be32(640) + be32(480) + bytes(76),
           "X Window dump image data, ZPixmap, 24-bit, 640 x 480"),
    Sample("images-xpm2.xpm", b"! XPM2\n16 16 2 1\n  c None\n. c #000000\n", "X pixmap image text, version 2"),
]

SAMPLES += [
    Sample("images-vbr.vbr", b"GIMP-VBR\n1.0\nGalaxy\n10.0\n", "GIMP parametric brush text"),
    Sample("images-jasc.pal", b"JASC-PAL\r\n0100\r\n256\r\n0 0 0\r\n", "Paint Shop Pro palette text"),
    Sample("images-jasc-lf.pal", b"JASC-PAL\n0100\n16\n", "Paint Shop Pro palette text"),
    # fields whose top bit is set print as the unsigned numbers they are
    Sample("images-png-depth-high", png(16, 16, 0x90, 2, 0), "PNG image data, 16 x 16, 144-bit/color RGB, non-interlaced"),
    Sample("images-tga-depth-high", targa(0, 2, b"\0" * 5, 64, 48, 0x80), "Targa image data - RGB 64 x 48 x 128"),
    Sample("images-jpegls-depth-high",
           b"\xff\xd8\xff\xf7\x00\x0b\xc0" + be16(2) + be16(3) + b"\x01\x01\x11\x00",
           "JPEG-LS image data, 3 x 2, 192-bit, grayscale"),
    Sample("images-pcx-depth-high",
           at(128, (0, b"\x0a\x05\x01\xa0"), (4, le16(0) + le16(0) + le16(9) + le16(9)), (65, b"\x01")),
           "PCX ver. 3.0 image data, bounding box [0, 0] - [9, 9], 160-bit"),
    Sample("images-cr2-version-high", b"II*\0" + le32(16) + b"CR\x82\xff" + le32(0) + le16(0),
           "Canon CR2 raw image data, version 130.255"),
    Sample("images-exr-version-high", le32(20000630) + b"\x82\0\0\0" + bytes(8), "OpenEXR image data, version 130"),
    Sample("images-astc-blocks-high", le32(0x5ca1ab13) + b"\x8c\xc0\x01" + bytes(9), "ASTC texture, 140x192 blocks"),
]


def tiff_head(order, ifd_entries=b"", count=0):
    """A TIFF header with the first directory at 8 (entries given as bytes)."""
    if order == "II":
        return b"II*\0" + le32(8) + le16(count) + ifd_entries
    return b"MM\0*" + be32(8) + be16(count) + ifd_entries


def gem_img(planes, patlen, width, height):
    return be16(1) + be16(8) + be16(planes) + be16(patlen) + be16(85) + be16(85) + be16(width) + be16(height)


def os2_bmp_header(kind, hot, width, height, bits):
    """An OS/2 1.x file header of `kind` (26 bytes) with its bitmap header."""
    return kind + le32(26) + le16(hot) + le16(hot) + le32(26 + 6) + le32(12) + le16(width) + le16(height) + le16(1) + le16(bits)


SAMPLES += [
    # Raw and TIFF-based formats told apart at a fixed place
    Sample("images-iiq.iiq", b"II*\0" + le32(0x1c38) + b"IIIICwaR" + le32(0x10000) + le32(0x1c38) + bytes(16),
           "Phase One IIQ raw image data"),
    Sample("images-phaseone-be.cap", b"MMMMRawT" + be32(0x20000) + be32(0x23f8) + bytes(16),
           "Phase One raw image data, big-endian"),
    Sample("images-phaseone-le.tif", b"IIIITwaR" + le32(0x10000) + le32(0x1c38) + bytes(16),
           "Phase One raw image data, little-endian"),
    Sample("images-xiff2.xif", b"II*\0" + le32(0x200) + b"XEROX DIFF\x02\0" + bytes(20),
           "Xerox XIFF image data, version 2"),
    Sample("images-xiff3.xif", b"II*\0" + le32(0x200) + b" eXtended \x03\0" + bytes(20),
           "Xerox XIFF image data, version 3"),
    Sample("images-corelchart4.cch", b"II*\0" + le32(0x2a00) + b"3DF.0002 04dec91" + bytes(40),
           "CorelCHART chart, version 3 or 4, TIFF header"),
    Sample("images-corelchart5.cch", b"II*\0" + le32(0x3c00) + b"CorelCHART V5\0\0\0" + bytes(40),
           "CorelCHART chart, version 5, TIFF header"),
    Sample("images-kdc.kdc", at(300, (0, b"II*\0" + le32(8) + le16(12)), (242, b"EASTMAN KODAK COMPANY\0")),
           "Kodak KDC raw image data"),
    Sample("images-erf.erf", at(400, (0, b"MM\0*" + be32(8) + be16(16)),
                                (308, b"EPSON DSC Picture\0SEIKO EPSON CORP.\0R-D1\0")),
           "Epson ERF raw image data, big-endian"),
    Sample("images-niff.nif", b"IIN1" + le32(8) + le16(10) + bytes(40), "NIFF image data"),
    Sample("images-rw2-ifd8.rw2", b"IIU\0" + le32(8) + le16(16) + bytes(40), "Panasonic RW2 raw image data"),
    # OS/2 graphics
    Sample("images-os2-array.ico", b"BA" + le32(0x28) + le32(0) + le16(1024) + le16(768)
           + os2_bmp_header(b"CI", 16, 32, 64, 1) + bytes(32),
           "OS/2 graphics array, 1.x format, color icons"),
    Sample("images-os2-array2.bmp", b"BA" + le32(0x5c) + le32(0) + le16(0) + le16(0)
           + b"BM" + le32(0x4e) + le32(0) + le32(0x5c) + le32(64) + bytes(64),
           "OS/2 graphics array, 2.x format, bitmaps"),
    Sample("images-os2-icon.ico", os2_bmp_header(b"IC", 16, 32, 64, 1) + bytes(8),
           "OS/2 icon, 1.x format, 32 x 64"),
    Sample("images-os2-pointer.ptr", os2_bmp_header(b"PT", 7, 32, 64, 1) + bytes(8),
           "OS/2 pointer, 1.x format, 32 x 64"),
    Sample("images-os2-color-pointer.ptr", b"CP" + le32(78) + le16(0) + le16(0) + le32(78 + 8) + le32(64)
           + le32(40) + le32(80) + le16(1) + le16(1) + bytes(52), "OS/2 color pointer, 2.x format, 40 x 80"),
    Sample("images-bmp-os2-short.bmp", b"BM" + le32(0x1030) + le32(0) + le32(30) + le32(16) + le32(64) + le32(64)
           + le16(1) + le16(8) + bytes(16), "PC bitmap, OS/2 2.x format, 64 x 64 x 8"),
    Sample("images-bmp-os2-2.bmp", b"BM" + le32(0x2470) + le32(0) + le32(0x4e) + le32(64) + le32(64) + le32(48)
           + le16(1) + le16(24) + le32(4) + bytes(44), "PC bitmap, OS/2 2.x format, 64 x 48 x 24, RLE24 compressed"),
    Sample("images-bmp-bitfields.bmp", b"BM" + le32(0x1842) + le32(0) + le32(0x42) + le32(40) + le32(64) + le32(48)
           + le16(1) + le16(16) + le32(3) + le32(0x1800) + bytes(16) + le32(0xf800) + le32(0x7e0) + le32(0x1f),
           "PC bitmap, Windows 3.x format, 64 x 48 x 16, bitfields"),
    Sample("images-bmp-v4.bmp", b"BM" + le32(0x247a) + le32(0) + le32(0x7a) + le32(108) + le32(64) + le32(48)
           + le16(1) + le16(24) + le32(0) + le32(0x2400) + bytes(88),
           "PC bitmap, Windows 95/NT4 and newer format, 64 x 48 x 24"),
]

PICT1_HEAD = bytes(512) + be16(0x0400) + be16(0) + be16(0) + be16(48) + be16(64)

SAMPLES += [
    # Painting and drawing programs of DOS, Windows, OS/2 and the Mac
    Sample("images-msp1.msp", b"DanM" + le16(64) + le16(48) + le16(1) + le16(1) + le16(0) + le16(0)
           + le16(64) + le16(48) + le16(0) + le16(0) + le16(0x1234) + bytes(6) + b"\xff" * 384,
           "Microsoft Paint image data, version 1, 64 x 48"),
    Sample("images-msp2.msp", b"LinS" + le16(640) + le16(480) + le16(1) + le16(1) + le16(0) + le16(0)
           + le16(640) + le16(480) + le16(0) + le16(0) + le16(0x4321) + bytes(6) + le16(80) * 480,
           "Microsoft Paint image data, version 2, 640 x 480"),
    Sample("images-gem-mono.img", gem_img(1, 1, 64, 48) + b"\x00\x08\x55\x00\x08\xaa" * 8,
           "GEM image data, monochrome, 64 x 48"),
    Sample("images-gem-4planes.img", gem_img(4, 2, 320, 200) + b"\x80\x28" + b"\0" * 40,
           "GEM image data, 4 planes, 320 x 200"),
    Sample("images-ximg.img", be16(1) + be16(11 + 48) + be16(4) + be16(2) + be16(372) + be16(372) + be16(320)
           + be16(200) + b"XIMG" + be16(0) + be16(1000) * 48, "GEM extended image data (XIMG), 4 planes, 320 x 200"),
    Sample("images-gem-metafile.gem", b"\xff\xff\x18\0" + le16(310) + le16(2) + le16(0) * 2 + le16(32767) * 2
           + le16(254) + le16(254) + bytes(8), "GEM metafile, version 310, raster coordinates"),
    Sample("images-gem-metafile-100.gem", b"\xff\xff\x18\0" + le16(100) + le16(0) + le16(0) * 2 + le16(32767) * 2
           + le16(85) + le16(85) + bytes(8), "GEM metafile, version 100, NDC"),
    Sample("images-macpaint.mac", be32(2) + b"\xff" * 8 + bytes.fromhex("ddff77ffddff77ff") + b"\0" * 288
           + bytes(204) + b"\xf3\0" * 8, "MacPaint image data"),
    Sample("images-pict1.pict", PICT1_HEAD + b"\x11\x01\x01\x00\x0a" + be16(0) * 2 + be16(48) + be16(64) + b"\xa0\x00\x82\xff",
           "Macintosh PICT image data, version 1, 64 x 48"),
    Sample("images-macdraw.drw", b"DRWGMD\0\x06" + bytes(24), "MacDraw drawing"),
    Sample("images-macdraw09.drw", b"MD\0\x04\0\0\0\0" + bytes(24), "MacDraw drawing, version 0.9"),
    Sample("images-macdraw2.drw", b"DRWG\0\0D2" + be16(0x0103) + bytes(24), "MacDraw II drawing"),
    Sample("images-macdrawpro.drw", b"dDocD2\xff\xff" + bytes(24), "MacDraw Pro drawing"),
    Sample("images-smartdraw.sdr", b"SMARTDRW\x01\x80" + bytes(22), "SmartDraw drawing"),
    Sample("images-qtif.qtif", be32(86) + b"idsc" + be32(86) + b"jpeg" + bytes(24) + be16(64) + be16(48) + bytes(40),
           "QuickTime image"),
    Sample("images-qd3d.3dmf", b"3DMF\0\0\0\x10\0\x01\0\x00\0\0\0\0\0\0\0\0" + bytes(12),
           "QuickDraw 3D metafile, version 1.0"),
    Sample("images-qd3d-text.3dmf", b"3DMetafile ( 1 6 Normal tableofcontents0> )\n\nContainer (\n",
           "QuickDraw 3D metafile text"),
    Sample("images-cpt8.cpt", b"CPT8FILE" + le32(0x10) + le32(64) + le32(48) + bytes(20), "Corel Photo-Paint image, version 8"),
    Sample("images-cdrcomp.cdx", b"CDRCOMP1" + le32(0x1000) + bytes(20), "CorelDRAW compressed drawing, version 1"),
    Sample("images-corelbmf.bmf", b"@CorelBMF\n\rCorel Corporation\n\r" + bytes(20), "Corel Gallery clipart (BMF)"),
    Sample("images-freehand3.fh3", b"FH31" + be32(0x2000) + bytes(24), "FreeHand drawing, version 3"),
    Sample("images-freehand7.fh7", b"AGD2" + be32(0xbe) + bytes(24), "FreeHand drawing, version 7"),
    Sample("images-freehand4.fh4", b"AGD1" + be32(0xbe) + bytes(92) + pad(b"Aldus FreeHand 4.0", 128),
           "FreeHand drawing, version 4 or 5"),
    Sample("images-freehand10.fh10", bytes.fromhex("1c0100000200041c0114000200141c0116000200081c011e000a")
           + b"FreeHand10" + bytes(16), "FreeHand drawing, version 10"),
    Sample("images-mgx-draw.drw", bytes.fromhex("01ff0204030200020002022105000000") + b"Windows Draw Drawing" + bytes(8),
           "Micrografx Draw drawing"),
    Sample("images-mgx-iav.pic", bytes.fromhex("01ff010403060001000401ffffff0020") + bytes(16),
           "Micrografx In-A-Vision drawing"),
    Sample("images-xar.xar", b"XARA\xa3\xa3\r\n" + le32(2) + le32(8) + b"CXN\0" + bytes(12), "Xara graphics data"),
    Sample("images-hvif.hvif", b"ncif\x02\x02\x00\x00\xff\xff\x00\xff\x01", "Haiku vector icon, 2 styles"),
    Sample("images-amidraw.sdw", b"AMI_METAFILE_FORMAT VERSION 1.0\0" + bytes(16), "AMI Draw vector image"),
    Sample("images-artsletters.ged", b"Arts & Letters Graphics Editor\0" + bytes(16), "Arts & Letters graphics"),
    Sample("images-visio2.vsd", b"Visio (TM) Drawing\r\n" + bytes(6) + b"\x02" + bytes(16), "Visio drawing"),
    Sample("images-skencil.sk", b"##Sketch 1 2\ndocument()\nlayout('A4',0)\n", "Skencil drawing text"),
    Sample("images-applix.ag", b"*BEGIN GRAPHICS VERSION=430/420 ENCODING=7BIT\n", "Applix Graphics image text"),
    Sample("images-cgm.cgm", b"BEGMF 'drawing';\nMFVERSION 1;\nMFDESC 'made by hand';\n", "Computer Graphics Metafile text"),
    Sample("images-os2-met.met", be16(0x10) + b"\xd3\xa8\xa8\0\0\0" + b"\xc6\xc9\xd3\xc5" + bytes(4) + be16(0x10)
           + b"\xd3\xa8\xc5\0\0\0", "OS/2 metafile (MO:DCA)"),
]

SAMPLES += [
    # Raster formats with a magic string
    Sample("images-jif.jif", b"JIF99a" + le16(64) + le16(48) + bytes(16), "Jeff's Image Format image data"),
    Sample("images-fif.fif", b"FIF\x01" + bytes(52) + b"\xc0" + bytes(11), "Fractal Image Format image data"),
    Sample("images-cpc.cpc", b"CPC\xb2" + le32(1) + le16(640) + le16(480) + bytes(8), "Cartesian Perceptual Compression image"),
    Sample("images-chasys.cd5", b"_CD5\x10\0\0\0\x1a\0\x03\0" + le32(64) + le32(48) + bytes(8), "Chasys Draw image"),
    Sample("images-leonardo.leo", b"Leo zone format 1.0\n" + bytes(12), "Leonardo image data"),
    Sample("images-maki.mag", b"MAKI02  PC98   user  comment\x1a" + bytes(16), "MAKIchan Graphics image, version 02"),
    Sample("images-maki01a.mki", b"MAKI01A PC98   user  " + bytes(16), "MAKIchan Graphics image, version 01A"),
    Sample("images-maxwell.mxi", b"\x1a\0MXI. Maxwell Image format.\0" + bytes(16), "Maxwell Render image"),
    Sample("images-aolart.art", b"JG\x04\x0e\0\0\0\0\x07\0\x40\0\x30\0" + bytes(8), "AOL ART image data, version 4"),
    Sample("images-autofx.afx", bytes.fromhex("884047590c0b1b0b0001010201010501") + bytes(16), "Auto FX PhotoGraphic Edges image"),
    Sample("images-arcsoft.psf", b"FSPA\x03\0\0\0" + le32(64) + le32(48) + bytes(16), "ArcSoft PhotoStudio image"),
    Sample("images-gww-thumb.thn", b"THNL" + le16(1) + le16(96) + le16(72) + bytes(16), "Graphic Workshop thumbnail"),
    Sample("images-pp5.pp5", b"PPUBII" + le16(5) + le32(64) + le32(48) + bytes(16), "Picture Publisher bitmap, version 5"),
    Sample("images-pp4.pp4", b"II\x02\x01\x01\0\x26\0" + le16(64) + le16(48) + bytes(16), "Picture Publisher bitmap, version 4"),
    Sample("images-psplus.psc", b"tm89PS" + le16(64) + le16(48) + bytes(16), "PaintShop Plus image"),
    Sample("images-jbf.jbf", b"JASC BROWS FILE\0" + le16(2) + le32(12) + bytes(16), "Paint Shop Pro browser cache"),
    Sample("images-pixart.pix", b"PIXT" + be16(1) + be16(64) + be16(48) + bytes(16), "PixArt bitmap"),
    Sample("images-ptm.ptm", b"PTM_1.2\nPTM_FORMAT_LRGB\n64 48\n", "Polynomial Texture Map"),
    Sample("images-powergfx.pgr", b"\0\x01\0\0\0\0\0\0PowerGFX" + bytes(16), "PowerGraphics image"),
    Sample("images-praat.prapic", b"PraatPictureFile" + bytes(16), "Praat picture"),
    Sample("images-psion.pic", b"PIC\xdc\x30\x30" + le16(1) + le16(0) + le16(64) + le16(48) + bytes(8), "Psion Series 3 bitmap"),
    Sample("images-sfw.sfw", b"SFW94A" + bytes(10) + le16(0) * 4 + bytes(8), "Seattle FilmWorks image"),
    Sample("images-vnm.vnm", b"VNM\x1a" + le16(1) + le16(64) + le16(48) + bytes(8), "Viacom New Media graphics"),
    Sample("images-erdas-spill.ige", b"ERDAS_IMG_EXTERNAL_RASTER\0" + le32(1) + bytes(8),
           "ERDAS IMAGINE external raster data"),
    Sample("images-dynpub.pct", b"DYNAMIC PUBLISHER SCREEN" + bytes(16), "Dynamic Publisher picture"),
    Sample("images-flowchart.gfi", b"\x0c\xaf\xcb\xed" + le32(1) + bytes(16), "Flow Charting graphic"),
    Sample("images-icdraw-group.ib3", b"ICB3" + le16(2) + bytes(16), "ICDRAW icon group"),
    Sample("images-icdraw.ibi", b"ICBI" + le16(32) + le16(32) + bytes(16), "ICDRAW icon"),
    Sample("images-mayaicons.swatches", b"MayaIcons" + be32(2) + b"Swatches" + bytes(8),
           "Maya icons or swatches"),
    Sample("images-maya-iff.iff", b"FOR4" + be32(0x1000) + b"CIMGFOR4" + be32(0x40) + b"TBHD" + be32(32)
           + be32(64) + be32(48) + bytes(8), "Maya IFF data, image"),
    Sample("images-atk.raster", b"\\begindata{raster,1}\n2 0 65536 65536 0 0 64 48\nbits 1 64 48\n",
           "Andrew Toolkit raster image text"),
    Sample("images-cals.cal", pad(b"srcdocid: NONE", 128, b" ") + pad(b"dstdocid: NONE", 128, b" "), "CALS raster image"),
    Sample("images-cmuwm.cmuwm", be32(0xf10040bb) + be32(64) + be32(48) + be16(1) + b"\xaa" * 16,
           "CMU window manager bitmap, 64 x 48"),
    Sample("images-interleaf.leaf", b"\x89OPS\0\x04\0K\0K\x01\x02\x03\x04" + bytes(4) + be16(64) + be16(48)
           + be16(1) + bytes(8), "Interleaf image"),
    Sample("images-lispm.lispm", b"This is a BitMap file" + be16(64) + be16(48) + be16(8) + bytes(8),
           "Lisp Machine bitmap"),
    Sample("images-mrf.mrf", b"MRF1" + be32(64) + be32(48) + b"\x02" + bytes(8), "Monochrome Recursive Format image, 64 x 48"),
    Sample("images-fiasco.fco", b"FIASCO\nsmall.fco\0\x01\0\x40\0\x40" + bytes(8), "FIASCO compressed image"),
    Sample("images-viff.xv", b"\xab\x01\x01\x03\x02\0\0\0" + bytes(512), "Khoros VIFF image data"),
    Sample("images-utah.rle", b"\x52\xcc" + le16(0) + le16(0) + le16(64) + le16(48) + b"\x0a\x03\x08\x00\x08\x00"
           + b"5\0HISTORY=pnmtorle\0", "Utah RLE image data, 64 x 48, 3 channels"),
    Sample("images-pgx.pgx", b"PG ML + 8 64 48\n" + b"\x66" * 32, "PGX image data, big-endian"),
    Sample("images-iplab.ipl", b"iiii\x04\x00\x00\x00" + b"100fdata" + le32(0x241c) + le32(64) + le32(48) + le32(3),
           "IPLab image data, little-endian"),
    Sample("images-mpc.mpc", b"id=MagickPixelCache\nmagick-signature=1951341353\nclass=DirectClass\n",
           "ImageMagick pixel cache (MPC)"),
    Sample("images-palm-imageviewer.pdb", at(96, (0, b"unnamed\0"), (36, be32(0xe7495de3) * 2), (60, b"vIMGView"),
                                             (76, be16(1))), "Palm ImageViewer image"),
    Sample("images-nokia.npm", b"NPM\0\0\0\x40\x30\x01\x01\0" + b"\x55" * 24, "Nokia picture message"),
    Sample("images-nokia.ngg", b"NGG\0\x01\0\x40\0\x30\0\x01\0\x01\0\x4a\0" + b"01" * 16, "Nokia group graphic"),
    Sample("images-nokia.nol", b"NOL\0\x01\0\x04\x01\x01\0\x40\0\x30\0\x01\0\x01\0\x53\0" + b"01" * 16,
           "Nokia operator logo"),
    Sample("images-mda.mda", b".MDAMicroDesignPCWv1.00\r\npbm2mda\r\n" + bytes(32), "MicroDesign page (MDA)"),
    Sample("images-sbig.st6", b"ST-6 Image\n\rHeight=48\n\rWidth=64\n\rSat_level=255\n\rEnd\n\r\x1a" + bytes(16),
           "SBIG CCD camera image"),
    Sample("images-sbig-compressed.st7", b"ST-7 Compressed Image\n\rHeight=242\n\rWidth=375\n\rEnd\n\r\x1a",
           "SBIG CCD camera image, compressed"),
]

SAMPLES += [
    # Home computers
    Sample("images-funpaint.fun", b"\xf0\x3fFUNPAINT (MT) \x00\x00" + bytes(16), "Funpaint 2 image (C64)"),
    Sample("images-gunpaint.gun", at(1100, (0, le16(0x4000)), (1002, b"GUNPAINT (JZ)   ")), "Gunpaint image (C64)"),
    Sample("images-koala-mi.pic", b"\xff\x80\xc9\xc7\x1a\x00\x12" + bytes(16), "Koala MicroIllustrator image"),
    Sample("images-taquart.tip", b"TIP\x01" + bytes([0x09, 0x03, 0x03, 0x00]) + bytes(16), "Taquart Interlace Picture (C64)"),
    Sample("images-msx-mig.mig", b"MSXMIG" + le16(256) + le16(212) + bytes(16), "MIG image (MSX)"),
    Sample("images-xlpaint.xlp", b"XLPM" + le16(512) + le16(212) + bytes(16), "XL-Paint MaX image (MSX)"),
    Sample("images-xlpaint.raw", b"XLPB" + le16(256) + le16(212) + bytes(16), "XL-Paint image (MSX)"),
    Sample("images-sxg.sxg", b"\x7fSXG\x03\x00\x01\x02" + le16(256) + le16(192) + bytes(8), "SXG image (ZX Spectrum)"),
    Sample("images-neodesk.nic", b".NIC\x03\0;NeoDesk Icon File format, Copyright \xbd 1990 Gribnif Software\0",
           "NeoDesk icon file"),
    Sample("images-pablo.pa3", b"PABLO PACKED PICTURE: Groupe CDND \r\n" + bytes(16), "Pablo Paint image"),
    Sample("images-cyberpaint.seq", b"\xfe\xdb\0\0" + be16(10) + be16(1) + bytes(16), "Cyber Paint sequence"),
    Sample("images-spooky.tru", b"tru?" + be16(320) + be16(240) + bytes(16), "Spooky Sprites true colour picture"),
    Sample("images-spooky.trs", b"TCSF" + be16(4) + bytes(16), "Spooky Sprites true colour sprites"),
    Sample("images-eggpaint.trp", b"TRUP" + be16(320) + be16(240) + bytes(16), "EggPaint image"),
    Sample("images-prism.pnt", b"PNT\0" + be16(0x100) + be16(256) + be16(320) + be16(240) + be16(8) + bytes(8),
           "Prism Paint image"),
    # Textures
    Sample("images-tim2.tm2", b"TIM2\x04\x00" + le16(1) + bytes(8) + le32(0x4030) + bytes(12), "PlayStation 2 TIM2 texture, version 4"),
    Sample("images-tpl.tpl", be32(0x0020af30) + be32(1) + be32(12) + be32(20) + be32(0) + bytes(12),
           "GameCube TPL texture, 1 images"),
    Sample("images-pkm1.pkm", b"PKM 10" + be16(0) + be16(64) + be16(48) + be16(64) + be16(48) + bytes(16),
           "PKM ETC1 texture, 64 x 48"),
    Sample("images-pkm2.pkm", b"PKM 20" + be16(1) + be16(256) + be16(128) + be16(250) + be16(125) + bytes(16),
           "PKM ETC2 texture, 250 x 125"),
    Sample("images-godot3.stex", b"GDST" + le16(256) + le16(0) + le16(128) + le16(0) + le32(7) + le32(0x10000) + bytes(8),
           "Godot texture (version 3), 256 x 128"),
    Sample("images-godot4.ctex", b"GST2" + le32(1) + le32(256) + le32(128) + le32(0) + bytes(12), "Godot texture (version 4)"),
    Sample("images-pvr2.pvr", le32(52) + le32(128) + le32(256) + le32(1) + le32(0x8010) + le32(0x10000) + le32(16)
           + le32(0xf800) + le32(0x7e0) + le32(0x1f) + le32(0) + b"PVR!" + le32(1),
           "PowerVR texture (legacy header), 256 x 128"),
    # Cinema and scientific cameras, microscopy, medical images
    Sample("images-r3d.r3d", be32(0x44) + b"RED2" + b"\x02\x00R2" + bytes(16), "REDCODE raw video (R3D), version 2"),
    Sample("images-imagej.roi", b"Iout" + be16(228) + b"\x01\0" + be16(10) + be16(12) + be16(58) + be16(80) + bytes(16),
           "ImageJ ROI, version 228"),
    Sample("images-gwyddion.gwy", b"GWYPGwyContainer\0" + le32(1000) + b"/0/data\0o" + bytes(8), "Gwyddion data"),
    Sample("images-vaa3d.v3draw", b"raw_image_stack_by_hpengL" + le16(1) + le32(64) + le32(48) + le32(10) + le32(1),
           "Vaa3D raw image stack"),
    Sample("images-metaimage.mha", b"ObjectType = Image\nNDims = 3\nDimSize = 64 64 10\nElementType = MET_SHORT\n",
           "MetaImage header text"),
    Sample("images-amira.am", b"# AmiraMesh BINARY-LITTLE-ENDIAN 2.1\n\ndefine Lattice 64 64 10\n",
           "AmiraMesh data, binary little-endian, version 2.1"),
    Sample("images-avizo.am", b"# Avizo BINARY-LITTLE-ENDIAN 2.1\n\ndefine Lattice 64 64 10\n",
           "AmiraMesh data (Avizo), binary little-endian, version 2.1"),
    Sample("images-vista.v", b"V-data 2 {\n\timage: image {\n\t\tdata: 0\n", "Vista image data"),
    Sample("images-ecat7.v", b"MATRIX72v\0\0\0\0\0" + b"scan.v" + bytes(26) + be16(0x48), "ECAT 7 PET image data"),
    Sample("images-philips.par", b"# === DATA DESCRIPTION FILE ======================================\n#\n",
           "Philips PAR/REC header text"),
    Sample("images-ies.ies", b"IESNA:LM-63-2002\r\n[TEST] 12345\r\n[MANUFAC] Lamps Inc\r\nTILT=NONE\r\n",
           "IESNA LM-63 photometric data text"),
    Sample("images-ies91.ies", b"IESNA91\r\n[TEST] 12345\r\nTILT=NONE\r\n", "IESNA LM-63 photometric data text"),
    Sample("images-diffrac.raw", b"RAW1.01\0" + le32(1) + le32(1) + b"12/31/99" + bytes(16),
           "Bruker DIFFRACplus raw data, version 1.01"),
    Sample("images-diffrac100.raw", b"RAW1.00\0" + le32(1) + le32(1) + b"06/15/98" + bytes(16),
           "Bruker DIFFRACplus raw data, version 1.00"),
    Sample("images-analyze.hdr", at(348, (0, le32(348)), (4, b"dsr\0"), (32, le32(16384)), (38, b"r"),
                                    (40, le16(4) + le16(64) + le16(64) + le16(10) + le16(1))),
           "Analyze 7.5 image header, little-endian"),
    Sample("images-analyze-be.hdr", at(348, (0, be32(348)), (32, be32(16384)), (38, b"r"),
                                       (40, be16(4) + be16(128) + be16(128) + be16(30) + be16(1))),
           "Analyze 7.5 image header, big-endian"),
    Sample("images-vrt.vrt", b'<VRTDataset rasterXSize="512" rasterYSize="512">\n  <SRS>EPSG:4326</SRS>\n',
           "GDAL virtual raster (VRT) text"),
    Sample("images-ogrvrt.vrt", b'<OGRVRTDataSource>\n  <OGRVRTLayer name="roads">\n', "GDAL virtual vector (VRT) text"),
    # Colour files
    Sample("images-acb.acb", b"8BCB\0\x01" + be16(3000) + be32(11) + "$$$/Book".encode("utf-16-be") + bytes(8),
           "Adobe Color Book, version 1"),
    Sample("images-grd.grd", b"8BGR\0\x05" + be32(16) + be32(0) + b"\0\0\0\x10" + bytes(16), "Adobe Photoshop gradients, version 5"),
    Sample("images-ccmx.ccmx", b'CCMX   \n\nDESCRIPTOR "Display correction"\nORIGINATOR "Argyll ccxxmake"\n',
           "ArgyllCMS colour correction matrix text"),
    Sample("images-it87.txt", b'IT8.7/2\nORIGINATOR\t"Kodak"\nDESCRIPTOR\t"Q-60R1"\n', "CGATS colour target data text, IT8.7/2"),
]

# The other marks of formats above, one sample each: the version or kind that
# each top-level test names
SAMPLES += [Sample(name, data, desc) for name, data, desc in [
    ("images-os2-icon2.ico", b"IC" + le32(78) + le16(16) + le16(16) + le32(86) + le32(64) + le32(32) + le32(64)
     + le16(1) + le16(1) + bytes(52), "OS/2 icon, 2.x format, 32 x 64"),
    ("images-os2-color-icon.ico", os2_bmp_header(b"CI", 16, 32, 64, 1) + bytes(8), "OS/2 color icon, 1.x format, 32 x 64"),
    ("images-os2-color-icon2.ico", b"CI" + le32(78) + le16(20) + le16(20) + le32(86) + le32(64) + le32(40) + le32(80)
     + le16(1) + le16(1) + bytes(52), "OS/2 color icon, 2.x format, 40 x 80"),
    ("images-os2-pointer2.ptr", b"PT" + le32(78) + le16(0) + le16(31) + le32(86) + le32(64) + le32(32) + le32(64)
     + le16(1) + le16(1) + bytes(52), "OS/2 pointer, 2.x format, 32 x 64"),
    ("images-os2-color-pointer1.ptr", os2_bmp_header(b"CP", 0, 32, 64, 1) + bytes(8),
     "OS/2 color pointer, 1.x format, 32 x 64"),
    ("images-gem-mono-pat2.img", gem_img(1, 2, 640, 400) + b"\0\x01\xff\x50" + bytes(8), "GEM image data, monochrome, 640 x 400"),
    ("images-gem-4planes-pat1.img", gem_img(4, 1, 320, 200) + b"\x80\x28" + bytes(8), "GEM image data, 4 planes, 320 x 200"),
    ("images-qtif-idat.qtif", be32(1024) + b"idat" + b"\xff\xd8\xff\xe0" + bytes(16), "QuickTime image"),
    ("images-cpt7.cpt", b"CPT7FILE" + le32(0x10) + le32(64) + le32(48) + bytes(20), "Corel Photo-Paint image, version 7"),
    ("images-cpt9.cpt", b"CPT9FILE" + le32(0x10) + le32(64) + le32(48) + bytes(20), "Corel Photo-Paint image, version 9"),
    ("images-cdrcomp2.cpx", b"CDRCOMP2" + le32(0x1000) + bytes(20), "CorelDRAW compressed drawing, version 2"),
    ("images-freehand1.fh", b"acf3" + be32(0x400) + bytes(24), "FreeHand drawing, version 1"),
    ("images-freehand2.fh", b"FHD2" + be32(0x800) + bytes(24), "FreeHand drawing, version 2"),
    ("images-freehand8.fh8", b"AGD3" + be32(0xbe) + bytes(24), "FreeHand drawing, version 8"),
    ("images-freehand9.fh9", b"AGD4" + be32(0xbe) + bytes(24), "FreeHand drawing, version 9"),
    ("images-artsletters-al.ged", b"A&L-\0Arts & Letters Graphics Editor\0" + bytes(16), "Arts & Letters graphics"),
    ("images-maki01b.mki", b"MAKI01B PC98   user  " + bytes(16), "MAKIchan Graphics image, version 01B"),
    ("images-aolart3.art", b"JG\x03\x0e\0\0\0\0\x07\0\x40\0\x30\0" + bytes(8), "AOL ART image data, version 3"),
    ("images-sfw98.sfw", b"SFW98A" + bytes(10) + le16(0) * 4 + bytes(8), "Seattle FilmWorks image"),
    ("images-pgx-le.pgx", b"PG LM - 12 64 48\n" + bytes(32), "PGX image data, little-endian"),
    ("images-iplab-be.ipl", b"mmmm\x00\x00\x00\x04" + b"100fdata" + be32(0x241c) + be32(64) + be32(48) + be32(3),
     "IPLab image data, big-endian"),
    ("images-r3d1.r3d", be32(0x44) + b"RED1" + b"\x01\x00R1" + bytes(16), "REDCODE raw video (R3D), version 1"),
]]


def emf_header(size, bounds=(0, 0, 639, 479)):
    """An EMF header record of `size` bytes (88, 100 or 108) without a description."""
    head = le32(1) + le32(size) + b"".join(le32(v) for v in bounds) + b"".join(le32(v) for v in (0, 0, 16933, 12700))
    head += b" EMF" + le32(0x10000) + le32(4096) + le32(12) + le16(3) + le16(0) + le32(0) + le32(0) + le32(0)
    head += le32(1920) + le32(1080) + le32(508) + le32(286)
    return pad(head, size) + le32(14) + le32(20) + bytes(12)


def nitf_21():
    """A NITF 2.1 file header up to the file's security fields."""
    return (b"NITF02.10" + b"03" + b"BF01" + b"I_3034C   " + b"20240115123000" + b"Test image".ljust(80)
            + b"U" + b"  " + b" " * 11 + b" " * 2 + b" " * 20 + b"  " + b" " * 8 + b" " * 4 + b" " + b" " * 8
            + b" " + b" " * 40 + b" " + b" " * 8 + b" " * 15 + b"00000" + b"00001" + b"0" + b"000000"
            + b"000000" + b"00000")


SAMPLES += [Sample(name, data, desc) for name, data, desc in [
    # Versions of formats named above
    ("images-psp3.psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(3) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 3"),
    ("images-psp4.psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(4) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 4"),
    ("images-psp6.psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(6) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 6"),
    ("images-psp7.psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(7) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 7"),
    ("images-psp8.pspimage", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(8) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 8"),
    ("images-psp9.pspimage", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(9) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 9"),
    ("images-psp10.pspimage", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + le16(10) + le16(0) + b"~BK\0" + bytes(8),
     "Paint Shop Pro image data, version 10"),
    ("images-pcx0.pcx", at(128, (0, b"\x0a\x00\x01\x01"), (4, le16(0) * 2 + le16(639) + le16(349)), (65, b"\x01")),
     "PCX ver. 2.5 image data, bounding box [0, 0] - [639, 349], 1-bit"),
    ("images-pcx2.pcx", at(128, (0, b"\x0a\x02\x01\x01"), (4, le16(0) * 2 + le16(639) + le16(349)), (65, b"\x04")),
     "PCX ver. 2.8 image data, with palette, bounding box [0, 0] - [639, 349], 1-bit, 4 planes"),
    ("images-pcx3.pcx", at(128, (0, b"\x0a\x03\x01\x08"), (4, le16(0) * 2 + le16(319) + le16(199)), (65, b"\x01")),
     "PCX ver. 2.8 image data, without palette, bounding box [0, 0] - [319, 199], 8-bit"),
    ("images-pcx4.pcx", at(128, (0, b"\x0a\x04\x01\x01"), (4, le16(0) * 2 + le16(639) + le16(479)), (65, b"\x04")),
     "PCX for Windows image data, bounding box [0, 0] - [639, 479], 1-bit, 4 planes"),
    ("images-nrrd1.nrrd", b"NRRD0001\ntype: unsigned char\ndimension: 2\nsizes: 64 48\nencoding: raw\n\n",
     "NRRD image data, version 1"),
    ("images-nrrd2.nrrd", b"NRRD0002\ntype: short\ndimension: 3\nsizes: 64 64 10\nencoding: gzip\n\n",
     "NRRD image data, version 2"),
    ("images-nrrd3.nrrd", b"NRRD0003\ntype: float\ndimension: 2\nsizes: 64 48\nencoding: raw\n\n",
     "NRRD image data, version 3"),
    ("images-nrrd5.nrrd", b"NRRD0005\ntype: double\ndimension: 2\nsizes: 64 48\nencoding: raw\n\n",
     "NRRD image data, version 5"),
    ("images-emf1.emf", emf_header(88), "Windows Enhanced Metafile (EMF) image data"),
    ("images-emf2.emf", emf_header(100), "Windows Enhanced Metafile (EMF) image data"),
    ("images-emf3.emf", emf_header(108), "Windows Enhanced Metafile (EMF) image data"),
    ("images-nitf21.ntf", nitf_21(), "NITF image data, version 02.10"),
    ("images-jph.jph", b"\0\0\0\x0cjP  \r\n\x87\n" + be32(20) + b"ftypjph \0\0\0\0jph " + be32(45) + b"jp2h" + be32(22)
     + b"ihdr" + be32(480) + be32(640) + be16(3) + b"\x07\x07\0\0", "JPEG 2000 image data, HTJ2K, 640 x 480, 3 components"),
    ("images-photocd-ff.pcd", at(2056, *[(i, b"\xff") for i in range(32)], (2048, b"PCD_IPI")),
     "Kodak Photo CD image pack file"),
    ("images-exr-scanline.exr", b"\x76\x2f\x31\x01\x02\0\0\0channels\0chlist\0" + le32(55), "OpenEXR image data, version 2"),
    ("images-pbm-plain.pbm", b"P1\n# plain\n4 2\n0 1 0 1\n1 0 1 0\n", "Netpbm image data, bitmap, ASCII text"),
    ("images-pgm-plain.pgm", b"P2\n4 2\n255\n0 64 128 255\n255 128 64 0\n", "Netpbm image data, greymap, ASCII text, size = 4 2"),
    ("images-pgm-blank.pgm", b"P2 4 2 255\n0 64 128 255\n255 128 64 0\n", "Netpbm image data, greymap, ASCII text"),
    ("images-pbm-blank.pbm", b"P1 4 2\n0 1 0 1\n1 0 1 0\n", "Netpbm image data, bitmap, ASCII text"),
    ("images-x10.xwd", be32(40) + be32(6) + be32(0) + be32(1) + be32(1) + be32(640) + be32(480) + be32(0) + be32(0)
     + be32(0) + b"xwd\0", "X10 window dump image data, 640 x 480"),
    ("images-spiff.spf", b"\xff\xd8\xff\xe8\x00\x20SPIFF\0\x01\x00\x00\x03" + be32(480) + be32(640) + b"\x0a\x08\x05\x01"
     + be32(72) + be32(72) + b"\xff\xe8\x00\x06\x00\x00\x00\x01", "JPEG image data, SPIFF, version 1.0"),
    # More raster and vector formats
    ("images-cdr1.cdr", b"WLe\0E\0\0\0" + bytes(77) + bytes.fromhex("80400100008040") + bytes(16), "CorelDRAW drawing, version 1"),
    ("images-cdr2.cdr", b"WLm\0\x25\x05\xed\x08\0\0" + bytes(22), "CorelDRAW drawing, version 2"),
    ("images-corwav.wvl", b"CORWAV" + le16(1) + le32(640) + le32(480) + bytes(16), "Corel wavelet compressed bitmap"),
    ("images-pgf.pgf", b"PGF\x06" + le32(16) + le32(640) + le32(480) + b"\x05\x08\x03\x02" + bytes(8),
     "Progressive Graphics File image"),
    ("images-pgf2.pgf", b"PGF\x02" + le32(16) + le32(640) + le32(480) + b"\x05\x08\x03\x02" + bytes(8),
     "Progressive Graphics File image"),
    ("images-pgf5.pgf", b"PGF\x05" + le32(16) + le32(640) + le32(480) + b"\x05\x08\x03\x02" + bytes(8),
     "Progressive Graphics File image"),
    ("images-pgf7.pgf", b"PGF\x07" + le32(16) + le32(640) + le32(480) + b"\x05\x08\x03\x02" + bytes(8),
     "Progressive Graphics File image"),
    ("images-lead1bit.cmp", b"LTRI\x01\0" + le16(640) + le16(480) + bytes(16), "LEADTOOLS 1-bit compressed image"),
    ("images-nec-thermo.tmp", b"5100 3.9J 5102\x11A" + bytes(16), "NEC Thermo Tracer image"),
    ("images-svf1.svf", b"SVF v1.1\0" + bytes(23), "Simple Vector Format drawing, version 1"),
    ("images-svf2.svf", b"SVF v2.0\0" + bytes(23), "Simple Vector Format drawing, version 2"),
    ("images-xld4.q4d", b"=" * 15 + b">>>>> XLD4 GRAPHIC DATA  DOCUMENT <<<<<" + b"=" * 15 + b"\r\n\x1a", "XLD4 graphic data document"),
    ("images-cintel.cri", b"\x01\0\0\0\x04\0\0\0DVCC" + le32(4096) + le32(2160) + bytes(16), "Cintel raw image"),
    ("images-esri.hdr", b"# ARC/INFO file created from ER Mapper dataset: dem.ers\nbyteorder M\nnbits 16\n"
     b"xdim 25.0\nydim 25.0\nncols 640\nnrows 480\nnbands 1\nulxmap 310000.0\nulymap 5820000.0\n",
     "ESRI raw raster header text"),
    ("images-nitf20.ntf", b"NITF02.00" + b"01" + b"    " + b"TESTSTA01 " + b"15123000ZJAN24" + b"Test image".ljust(80)
     + b"U" + b" " * 40, "NITF image data, version 02.00"),
    ("images-nitf11.ntf", b"NITF01.10" + b"01" + b"    " + b"TESTSTA01 " + b"15123000ZJAN24" + b"Test image".ljust(80)
     + b"U" + b" " * 40, "NITF image data, version 01.10"),
    ("images-godot.4bt", b"GOD0" + bytes(16), "GoDot 4-bit image (C64)"),
    ("images-rip.rip", b"RIP1.0" + bytes(16), "Rocky Interlace Picture (C64)"),
]]

SAMPLES += [Sample(name, data, desc) for name, data, desc in [
    ("images-wmf-disk.wmf", b"\x02\0\x09\0\0\x03" + le32(0x1a4) + le16(3) + le32(0x48) + le16(0), "Windows metafile"),
    ("images-wmf-win2.wmf", b"\x01\0\x09\0\0\x01" + le32(0x90) + le16(1) + le32(0x20) + le16(0), "Windows metafile, Windows 2.x"),
    ("images-wmf-win2-disk.wmf", b"\x02\0\x09\0\0\x01" + le32(0x90) + le16(1) + le32(0x20) + le16(0),
     "Windows metafile, Windows 2.x"),
    ("images-stad.pac", b"pM86" + b"\x00\x55\x80" + bytes(16), "STAD packed image (Atari)"),
    ("images-stad85.pac", b"pM85" + b"\x00\x55\x80" + bytes(16), "STAD packed image (Atari)"),
    ("images-neo-anim.ani", be32(0xbabeebea) + be16(40) + be16(30) + be16(1200) + bytes(16), "NEOchrome animation (Atari)"),
    ("images-spectrum512.spc", b"SP\0\0" + be32(12000) + be32(6000) + bytes(16),
     "Spectrum 512 compressed image (Atari), 12000 bytes of data"),
    ("images-shg.shg", b"lp\x01\0\x08\0\0\0" + b"\x06\x01" + bytes(16), "Windows Help segmented graphics (SHG)"),
    ("images-mrb1.mrb", b"lP\x01\0\x08\0\0\0" + b"\x06\x01" + bytes(16), "Windows Help multi-resolution bitmap (MRB)"),
    ("images-mrb2.mrb", b"lP\x02\0\x0c\0\0\0" + le32(0x400) + b"\x06\x01" + bytes(16),
     "Windows Help multi-resolution bitmap (MRB), 2 images"),
    ("images-mrb3.mrb", b"lP\x03\0\x10\0\0\0" + le32(0x400) + le32(0x800) + b"\x06\x01" + bytes(16),
     "Windows Help multi-resolution bitmap (MRB), 3 images"),
    ("images-clip.clip", b"CSFCHUNK" + be32(0) + be32(0x2d000) + be32(0) + be32(24) + b"CHNKHead"
     + bytes(8), "Clip Studio Paint document"),
    ("images-aseprite.aseprite", le32(0x2f1) + le16(0xa5e0) + le16(3) + le16(32) + le16(32) + le16(32) + le32(1)
     + le16(100) + bytes(8) + b"\0\0\0\0", "Aseprite sprite, 3 frames, 32 x 32, 32-bit"),
    ("images-imod.mod", b"IMODV1.2" + pad(b"IMOD-NewModel", 128) + be32(512) + be32(512) + be32(60), "IMOD model data, version V1.2"),
    ("images-quake.spr", b"IDSP" + le32(1) + le32(2) + b"\0\0\x80\x41" + le32(32) + le32(32) + le32(4) + b"\0\0\0\0"
     + le32(0), "Quake sprite, 4 frames"),
    ("images-halflife.spr", b"IDSP" + le32(2) + le32(2) + le32(3) + b"\0\0\x80\x41" + le32(64) + le32(64) + le32(8)
     + b"\0\0\0\0" + le32(0), "Half-Life sprite, 8 frames"),
    ("images-bntx.bntx", b"BNTX\0\0\0\0" + le32(0x40000) + b"\xff\xfe" + b"\x03\x0c" + bytes(16),
     "Nintendo Switch texture (BNTX)"),
    ("images-ncgr.ncgr", b"RGCN\xff\xfe\x01\x01" + le32(0x2030) + le16(16) + le16(2) + b"RAHC" + bytes(8),
     "Nintendo DS graphics (NCGR)"),
    ("images-nclr.nclr", b"RLCN\xff\xfe\x00\x01" + le32(0x228) + le16(16) + le16(1) + b"TTLP" + bytes(8),
     "Nintendo DS palette (NCLR)"),
    ("images-nscr.nscr", b"RCSN\xff\xfe\x00\x01" + le32(0x824) + le16(16) + le16(1) + b"NRCS" + bytes(8),
     "Nintendo DS screen (NSCR)"),
    ("images-ncer.ncer", b"RECN\xff\xfe\x00\x01" + le32(0x200) + le16(16) + le16(3) + b"KBEC" + bytes(8),
     "Nintendo DS cells (NCER)"),
    ("images-nanr.nanr", b"RNAN\xff\xfe\x00\x01" + le32(0x300) + le16(16) + le16(3) + b"KNBA" + bytes(8),
     "Nintendo DS animation (NANR)"),
]]

SAMPLES += [
    # as netpbm's pamtompfont writes an MPlayer font bitmap: the width 0, the real width at 28
    Sample("images-hsi-mpfont", b"mhwanh" + be16(0) + be16(0) + be16(48) + bytes(16) + be32(64) + b"\xff\0" * 16,
           "HSI raw image data"),
    Sample("images-hsi.raw", b"mhwanh" + be16(4) + be16(640) + be16(480) + be16(256) + be16(72) + be16(72) + be16(100)
           + bytes(12) + b"\0\0\0" * 8, "HSI raw image data"),
    Sample("images-mrsid.sid", b"msid\x02" + bytes(3) + be32(4096) + be32(4096) + bytes(16), "MrSID image data"),
]

SAMPLES += [
    Sample("images-tgif.obj", b"%TGIF 4.2.5\nstate(0,37,100.000,0,0,0,16,1,9,1,1,0,0,0,0,1,0,'Courier',0,80640,0,0,0,10,0,0,1,1,0,16,0,0,1,1,1,1,1050,1485,1,0,2880,0).\n",
           "Tgif drawing text"),
    Sample("images-dia.dia", b'<?xml version="1.0" encoding="UTF-8"?>\n<dia:diagram xmlns:dia="http://www.lysator.liu.se/~alla/dia/">\n'
           b'  <dia:diagramdata>\n', "Dia diagram text"),
]

SAMPLES += [
    # as ImageMagick writes PCX without compression
    Sample("images-pcx-unencoded.pcx", at(128, (0, b"\x0a\x05\x00\x08"), (8, le16(63) + le16(47) + le16(72) + le16(72)),
                                          (65, b"\x03" + le16(64) + le16(1))),
           "PCX ver. 3.0 image data, unencoded, bounding box [0, 0] - [63, 47], 3 planes"),
    Sample("images-pcx-unencoded-mono.pcx", at(128, (0, b"\x0a\x05\x00\x01"), (8, le16(639) + le16(479)),
                                               (65, b"\x01" + le16(80) + le16(1))),
           "PCX ver. 3.0 image data, unencoded, bounding box [0, 0] - [639, 479]"),
]

SAMPLES += [
    # the first AutoCAD releases: the release string in six bytes, then the
    # header's drawing limits and entity offsets
    Sample("images-dwg-%s.dwg" % name, pad(release, 6) + le16(0) + le32(0x1f0) + le32(0x5a4) + bytes(12),
           "DWG AutoCAD drawing, release %s (%s)" % (name, release.decode()))
    for release, name in [(b"MC0.0", "1.0"), (b"AC1.2", "1.2"), (b"AC1.3", "1.3"), (b"AC1.40", "1.4")]
] + [
    # a DXB file opens with its banner, then a number mode record (135) and lines (1)
    Sample("images-dxb.dxb", b"AutoCAD DXB 1.0\r\n\x1a\x00" + b"\x87" + le16(0) + b"\x01" + le16(0) * 4,
           "AutoCAD drawing interchange binary (DXB)"),
    # WordPerfect 6's graphics, version 2.0 of the format: product 1, file type 22
    Sample("images-wpg2.wpg", b"\xffWPC" + le32(16) + b"\x01\x16\x02\x00" + le16(0) + le16(0)
           + b"\x0f\x0a" + bytes(10), "WordPerfect graphics image"),
]


def scitex_ct(units, separations, mask):
    """A Scitex CT header: the name, "CT", the parameters at 1024 (height and width
    as 14-character numbers, then lines and pixels per line)."""
    return (b"Scan 42".ljust(80) + b"CT" + bytes(1024 - 82) + bytes([units, separations]) + be16(mask)
            + b"+2.54000000E+1" + b"+3.81000000E+1" + be32(300) + be32(450) + b"\0" + bytes(32))


SAMPLES += [
    Sample("images-scitex-ct-cmyk.sct", scitex_ct(1, 4, 15), "Scitex CT image data, CMYK, units inch"),
    Sample("images-scitex-ct-gray.ct", scitex_ct(0, 1, 8), "Scitex CT image data, grayscale, units mm"),
    Sample("images-scitex-ct-rgb.sct", scitex_ct(1, 3, 7), "Scitex CT image data, RGB, units inch"),
    # cut before the parameters: the name and the mark alone
    Sample("images-scitex-ct-cut.sct", scitex_ct(1, 3, 7)[:200], "Scitex CT image data"),
]



# AmiraMesh headers of each encoding: the first line, then the definitions
# (lattice sizes, parameters, the data sections and their markers).
AMIRA_BODY = (b"\n\ndefine Lattice 64 64 10\n\nParameters {\n    Content \"64x64x10 byte, uniform coordinates\",\n"
              b"    BoundingBox 0 63 0 63 0 9,\n    CoordType \"uniform\"\n}\n\nLattice { byte Data } @1\n\n")
SAMPLES += [
    Sample("images-amira-ascii-1.am", b"# AmiraMesh ASCII 1.0" + AMIRA_BODY + b"# Data section follows\n@1\n0\n",
           "AmiraMesh data, ASCII, version 1.0"),
    Sample("images-amira-binary-2.am", b"# AmiraMesh BINARY 2.0" + AMIRA_BODY + b"# Data section follows\n@1\n",
           "AmiraMesh data, binary big-endian, version 2.0"),
    Sample("images-amira-3d-ascii.am", b"# AmiraMesh 3D ASCII 2.0" + AMIRA_BODY + b"# Data section follows\n@1\n0\n",
           "AmiraMesh data, 3D ASCII, version 2.0"),
    Sample("images-amira-3d-binary.am", b"# AmiraMesh 3D BINARY 2.0" + AMIRA_BODY + b"# Data section follows\n@1\n",
           "AmiraMesh data, 3D binary big-endian, version 2.0"),
    Sample("images-amira-3d-le.am", b"# AmiraMesh 3D BINARY-LITTLE-ENDIAN 2.0" + AMIRA_BODY
           + b"# Data section follows\n@1\n", "AmiraMesh data, 3D binary little-endian, version 2.0"),
    # Binary greymaps and pixmaps as netpbm writes them, and with the comment
    # line that GIMP writes after the magic (then the size is not at a fixed place).
    Sample("images-pgm-raw.pgm", b"P5\n4 3\n255\n" + b"\x98" * 12, "Netpbm image data, greymap, rawbits, size = 4 3"),
    Sample("images-ppm-raw.ppm", b"P6\n4 3\n255\n" + b"\xff\x80\x00" * 12,
           "Netpbm image data, pixmap, rawbits, size = 4 3"),
    Sample("images-pgm-gimp.pgm", b"P5\n# CREATOR: GIMP PNM Filter Version 1.1\n4 3\n255\n" + b"\x98" * 12,
           "Netpbm image data, greymap, rawbits"),
    Sample("images-ppm-gimp.ppm", b"P6\n# CREATOR: GIMP PNM Filter Version 1.1\n4 3\n255\n" + b"\xff\x80\x00" * 12,
           "Netpbm image data, pixmap, rawbits"),
]
