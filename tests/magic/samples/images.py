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
    Sample("images-psp", b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0\x05\0", "Paint Shop Pro image data"),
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
