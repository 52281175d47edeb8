"""Crafted samples for magic/archives: zip and its kinds, tar, ar, cpio, RPM, the
archivers and the stream compressors."""
import struct

from samplelib import Sample, at, be16, be32, le16, le32, pad


def zip_entry(name, data=b"", version=20, flags=0, method=0, extra=b""):
    """One zip local file header with its name, extra field and stored data."""
    return (b"PK\x03\x04" + le16(version) + le16(flags) + le16(method) + le32(0x5A6B0000)
            + le32(0x12345678) + le32(len(data)) + le32(len(data))
            + le16(len(name)) + le16(len(extra)) + name + extra + data)


def zip_archive(name, data=b"", **fields):
    """A zip whose first entry is `name`, followed by a second entry."""
    return zip_entry(name, data, **fields) + zip_entry(b"z.txt", b"zz\n")


ODF = b"application/vnd.oasis.opendocument."


def mimetype(media):
    return zip_archive(b"mimetype", media, version=10)


def gzip(flags, tail, mtime=0x5E9DB227, xfl=0, os=3):
    return b"\x1f\x8b\x08" + bytes([flags]) + le32(mtime) + bytes([xfl, os]) + tail + b"\x03\x00" + bytes(8)


def tar_header(name, magic, typeflag=b"0"):
    h = bytearray(512)
    h[0:len(name)] = name
    h[100:108] = b"0000644\0"
    h[124:136] = b"00000000004\0"
    h[156:157] = typeflag
    h[257:257 + len(magic)] = magic
    h[148:156] = b"        "
    h[148:156] = b"%06o\0 " % sum(h)
    return bytes(h) + b"abc\n".ljust(512, b"\0")


def ar_member(name, data):
    return (name.ljust(16) + b"1700000000  0     0     100644  " + str(len(data)).encode().ljust(10)
            + b"`\n" + data + (b"\n" if len(data) % 2 else b""))


SAMPLES = [
    # zip: plain archives with their version, method and flags
    Sample("archives-zip-deflate.zip", zip_archive(b"hello.txt", b"x" * 20, method=8),
           "Zip archive data, at least v2.0 to extract, compression method=deflate"),
    Sample("archives-zip-store-v10.zip", zip_archive(b"a/b.txt", b"abc", version=10),
           "Zip archive data, at least v1.0 to extract, compression method=store"),
    Sample("archives-zip-zipcrypto.zip", zip_archive(b"secret.txt", b"\x8a" * 24, flags=1),
           "Zip archive data, at least v2.0 to extract, compression method=store, encrypted"),
    Sample("archives-zip-aes.zip", zip_archive(b"secret.txt", b"\x8a" * 24, version=51, flags=1, method=99),
           "Zip archive data, at least v5.1 to extract, AES encrypted"),
    Sample("archives-zip-zstd.zip", zip_archive(b"big.bin", b"\x28\xb5\x2f\xfd", version=63, method=93),
           "Zip archive data, at least v6.3 to extract, compression method=Zstandard"),
    # names that start like a known kind but are not one
    Sample("archives-zip-wordlist.zip", zip_archive(b"words.txt", b"a\nb\n"),
           "Zip archive data"),
    Sample("archives-zip-mime.zip", zip_archive(b"mime.txt", b"text/plain"),
           "Zip archive data"),
    Sample("archives-zip-odd-mimetype.zip", mimetype(b"application/x-unheard-of"),
           "Zip archive data"),
    Sample("archives-zip-meta.zip", zip_archive(b"METADATA", b"Name: x\n"),
           "Zip archive data"),
    # OpenDocument and its kin, by the stored "mimetype" entry
    Sample("archives-odt.odt", mimetype(ODF + b"text"), "OpenDocument Text"),
    Sample("archives-ott.ott", mimetype(ODF + b"text-template"), "OpenDocument Text Template"),
    Sample("archives-odm.odm", mimetype(ODF + b"text-master"), "OpenDocument Text Master"),
    Sample("archives-ods.ods", mimetype(ODF + b"spreadsheet"), "OpenDocument Spreadsheet"),
    Sample("archives-ots.ots", mimetype(ODF + b"spreadsheet-template"),
           "OpenDocument Spreadsheet Template"),
    Sample("archives-odp.odp", mimetype(ODF + b"presentation"), "OpenDocument Presentation"),
    Sample("archives-otp.otp", mimetype(ODF + b"presentation-template"),
           "OpenDocument Presentation Template"),
    Sample("archives-odg.odg", mimetype(ODF + b"graphics"), "OpenDocument Drawing"),
    Sample("archives-otg.otg", mimetype(ODF + b"graphics-template"), "OpenDocument Drawing Template"),
    Sample("archives-odc.odc", mimetype(ODF + b"chart"), "OpenDocument Chart"),
    Sample("archives-odf.odf", mimetype(ODF + b"formula"), "OpenDocument Formula"),
    Sample("archives-odi.odi", mimetype(ODF + b"image"), "OpenDocument Image"),
    Sample("archives-odb.odb", mimetype(ODF + b"base"), "OpenDocument Database"),
    Sample("archives-odf-unknown.zip", mimetype(ODF + b"future"), "OpenDocument"),
    Sample("archives-sxw.sxw", mimetype(b"application/vnd.sun.xml.writer"),
           "OpenOffice.org 1.x Writer document"),
    Sample("archives-stc.stc", mimetype(b"application/vnd.sun.xml.calc.template"),
           "OpenOffice.org 1.x Calc spreadsheet template"),
    Sample("archives-sxi.sxi", mimetype(b"application/vnd.sun.xml.impress"),
           "OpenOffice.org 1.x Impress presentation"),
    Sample("archives-epub.epub", mimetype(b"application/epub+zip"), "EPUB document"),
    Sample("archives-epub-extra.epub",
           zip_archive(b"mimetype", b"application/epub+zip", version=10, extra=b"UT\x05\x00\x03\x10\x20\x30\x40"),
           "Zip archive data, EPUB document"),
    Sample("archives-odt-extra.odt",
           zip_archive(b"mimetype", ODF + b"text", version=10, extra=b"UT\x05\x00\x03\x10\x20\x30\x40"),
           "Zip archive data, OpenDocument Text"),
    # the local header alone: the first name lies past the data
    Sample("archives-zip-header-only.zip", zip_entry(b"")[:30], "Zip archive data"),
    Sample("archives-ora.ora", mimetype(b"image/openraster"), "OpenRaster image data"),
    Sample("archives-kra.kra", mimetype(b"application/x-krita"), "Krita image data"),
    Sample("archives-idml.idml", mimetype(b"application/vnd.adobe.indesign-idml-package"),
           "Zip archive data, Adobe InDesign IDML package"),
    Sample("archives-air.air", mimetype(b"application/vnd.adobe.air-application-installer-package+zip"),
           "Zip archive data, Adobe AIR application installer"),
    # Office Open XML
    Sample("archives-ooxml.docx", zip_archive(b"[Content_Types].xml", b"\x8d" * 30, method=8, flags=6),
           "Microsoft OOXML"),
    Sample("archives-docprops.xlsx", zip_archive(b"docProps/", version=10), "Zip archive data, Microsoft OOXML"),
    Sample("archives-rels.docx", zip_archive(b"_rels/.rels", b"<Relationships/>"),
           "Zip archive data, OOXML or other OPC package"),
    Sample("archives-customxml.xlsx", zip_archive(b"customXml/item1.xml", b"<b:Sources/>"),
           "Zip archive data, Microsoft OOXML"),
    Sample("archives-zip-rels-like.zip", zip_archive(b"_relsx.txt", b"x"), "Zip archive data"),
    Sample("archives-zip-custard.zip", zip_archive(b"custard.txt", b"x"), "Zip archive data"),
    Sample("archives-word.docx", zip_archive(b"word/numbering.xml", flags=8, method=8),
           "Zip archive data, Microsoft Word 2007+"),
    Sample("archives-excel.xlsx", zip_archive(b"xl/drawings/drawing1.xml", flags=8, method=8),
           "Zip archive data, Microsoft Excel 2007+"),
    Sample("archives-powerpoint.pptx", zip_archive(b"ppt/theme/theme1.xml", flags=8, method=8),
           "Zip archive data, Microsoft PowerPoint 2007+"),
    Sample("archives-visio.vsdx", zip_archive(b"visio/document.xml", flags=8, method=8),
           "Zip archive data, Microsoft Visio 2013+"),
    Sample("archives-xps.xps", zip_archive(b"FixedDocSeq.fdseq", b"<FixedDocumentSequence/>"),
           "Zip archive data, Microsoft XPS document"),
    # Java, Android, browser add-ons, Apple
    Sample("archives-jar.jar", zip_archive(b"META-INF/", version=10), "Zip archive data, Java archive data (JAR)"),
    Sample("archives-jar-manifest.jar", zip_archive(b"META-INF/MANIFEST.MF", b"Manifest-Version: 1.0\r\n"),
           "Zip archive data, Java archive data (JAR)"),
    # META-INF/ first, but not a Java archive: an EPUB or OpenDocument file
    # whose mimetype entry is missing or comes later
    Sample("archives-epub-container.epub", zip_archive(b"META-INF/container.xml", b"<container/>"),
           "Zip archive data, EPUB document"),
    Sample("archives-odf-manifest.odt", zip_archive(b"META-INF/manifest.xml", b"<manifest:manifest/>"),
           "Zip archive data, OpenDocument or OpenOffice.org document"),
    Sample("archives-jar-contents.jar", zip_archive(b"META-INF/contents.txt", b"x"),
           "Zip archive data, Java archive data (JAR)"),
    Sample("archives-jar-maniac.jar", zip_archive(b"META-INF/maniac.txt", b"x"),
           "Zip archive data, Java archive data (JAR)"),
    Sample("archives-war.war", zip_archive(b"WEB-INF/web.xml", b"<web-app/>"), "Zip archive data, Java web archive (WAR)"),
    Sample("archives-spring.jar", zip_archive(b"BOOT-INF/", version=10), "Zip archive data, Java archive data (JAR)"),
    Sample("archives-apk.apk", zip_archive(b"AndroidManifest.xml", b"\x03\x00\x08\x00"),
           "Zip archive data, Android package (APK)"),
    Sample("archives-apk-dex.apk", zip_archive(b"classes.dex", b"dex\n035\0"), "Zip archive data, Android package (APK)"),
    Sample("archives-apk-gradle.apk",
           zip_archive(b"META-INF/com/android/build/gradle/app-metadata.properties", b"appMetadataVersion=1.1\n"),
           "Zip archive data, Android package (APK)"),
    Sample("archives-xpi-signed.xpi", zip_archive(b"META-INF/mozilla.rsa", b"\x30\x82"),
           "Zip archive data, Mozilla add-on archive (XPI)"),
    Sample("archives-xpi-rdf.xpi", zip_archive(b"install.rdf", b"<?xml?>"), "Zip archive data, Mozilla add-on archive (XPI)"),
    Sample("archives-webext.zip", zip_archive(b"manifest.json", b'{"manifest_version": 2}'),
           "Zip archive data, Browser extension (WebExtension)"),
    Sample("archives-ipa.ipa", zip_archive(b"Payload/", version=10), "Zip archive data, iOS application package (IPA)"),
    Sample("archives-iwork.key", zip_archive(b"Index/Document.iwa"), "Zip archive data, Apple iWork document"),
    Sample("archives-3mf.3mf", zip_archive(b"3D/3dmodel.model", b"<model/>"), "Zip archive data, 3D Manufacturing Format (3MF)"),
    Sample("archives-kmz.kmz", zip_archive(b"doc.kml", b"<kml/>"), "Zip archive data, Google Earth KMZ archive"),
    Sample("archives-pytorch.pt", zip_archive(b"archive/data.pkl", b"\x80\x02}q\x00.", version=0, flags=8),
           "Zip archive data, PyTorch model checkpoint"),
    # One FictionBook book, deflated, under its own name
    Sample("archives-book.fb2.zip", zip_archive(b"Tolstoy_War_and_Peace.fb2", b"\xb5\x93\xcfn\xdb0", method=8),
           "Zip archive data, FictionBook document (fb2)"),
    # A name that only ends like one at a shorter length is no book
    Sample("archives-fb2-dir.zip", zip_archive(b"fb2", b"x"),
           "Zip archive data, at least v2.0 to extract, compression method=store"),
    Sample("archives-ibooks.ibooks", mimetype(b"application/x-ibooks+zip"), "Apple iBooks Author book"),
    Sample("archives-asice.asice", mimetype(b"application/vnd.etsi.asic-e+zip"),
           "ASiC signature container, extended (ASiC-E)"),
    Sample("archives-asics.asics", mimetype(b"application/vnd.etsi.asic-s+zip"),
           "ASiC signature container, simple (ASiC-S)"),
    Sample("archives-npz.npz", zip_archive(b"x.npy", b"\x93NUMPY\x01\x00v\x00{'descr': '<f8'", version=45,
                                           extra=b"\x01\x00\x10\x00" + bytes(16)),
           "Zip archive data, NumPy array archive (npz)"),
    Sample("archives-pickles.zip", zip_archive(b"models/tree.pkl", b"\x80\x04."),
           "Zip archive data"),
    # zip without a local header first
    Sample("archives-zip-empty.zip", b"PK\x05\x06" + bytes(18), "Zip archive data (empty)"),
    Sample("archives-zip-spanned.z01", b"PK\x07\x08" + zip_entry(b"part.txt", b"abc"),
           "Zip multi-volume archive data, at least v2.0 to extract"),
    Sample("archives-zip-spanned-pk00.zip", b"PK00" + zip_entry(b"part.txt", b"abc", version=10),
           "Zip multi-volume archive data, at least v1.0 to extract"),

    # tar: POSIX, pax and GNU magic
    Sample("archives-ustar.tar", tar_header(b"hello.txt", b"ustar\x0000"), "POSIX tar archive"),
    Sample("archives-pax.tar", tar_header(b"pax_global_header", b"ustar\x0000", b"g"),
           "POSIX tar archive, with pax global header"),
    Sample("archives-gnu.tar", tar_header(b"hello.txt", b"ustar  \x00"), "POSIX tar archive (GNU)"),

    # stream compressors
    Sample("archives-gzip-name.gz", gzip(0x08, b"notes.txt\0", xfl=2),
           'gzip compressed data, was "notes.txt", last modified: Mon Apr 20 14:31:03 2020, '
           "max compression, from Unix"),
    Sample("archives-gzip-extra.gz", gzip(0x0C, le16(6) + b"AB\x02\x00xy" + b"extra.bin\0", os=0),
           'gzip compressed data, extra field, was "extra.bin", last modified: Mon Apr 20 14:31:03 2020, '
           "from FAT filesystem (MS-DOS, OS/2, NT)"),
    Sample("archives-gzip-plain.gz", gzip(0x13, b"hi\0" + b"\x12\x34", mtime=0, xfl=4, os=11),
           "gzip compressed data, ASCII, has header CRC, has comment, max speed, from NTFS filesystem (NT)"),
    Sample("archives-bzip2.bz2", b"BZh91AY&SY" + bytes.fromhex("4863 2c44 0000 0089 8010"),
           "bzip2 compressed data, block size = 900k"),
    Sample("archives-bzip2-small.bz2", b"BZh11AY&SY" + bytes(8), "bzip2 compressed data, block size = 100k"),
    Sample("archives-xz.xz", b"\xfd7zXZ\x00\x00\x04\xe6\xd6\xb4\x46" + bytes(12), "XZ compressed data, checksum CRC64"),
    Sample("archives-xz-sha.xz", b"\xfd7zXZ\x00\x00\x0a" + bytes(16), "XZ compressed data, checksum SHA-256"),
    Sample("archives-zstd.zst", le32(0xFD2FB528) + b"\x24\x58\x55\x09\x00" + bytes(8),
           "Zstandard compressed data, with checksum"),
    Sample("archives-zstd-skippable.zst", le32(0x184D2A50) + le32(4) + b"meta" + le32(0xFD2FB528) + bytes(6),
           "Zstandard skippable frame, 4 bytes, followed by Zstandard data"),
    Sample("archives-zstd-dict", le32(0xEC30A437) + le32(123456) + bytes(24), "Zstandard dictionary, ID 123456"),
    Sample("archives-lz4.lz4", le32(0x184D2204) + b"\x64\x40\xa7" + bytes(8),
           "LZ4 compressed data (v1.4+), with checksum, max block 64KB"),
    Sample("archives-lz4-size.lz4", le32(0x184D2204) + b"\x4c\x70" + bytes(9) + b"\x11",
           "LZ4 compressed data (v1.4+), with content size, with checksum, max block 4MB"),
    Sample("archives-lz4-legacy.lz4", le32(0x184C2102) + le32(9) + bytes(9), "LZ4 compressed data (legacy format)"),
    Sample("archives-lzip.lz", b"LZIP\x01\x0c\x00\x36" + bytes(24), "lzip compressed data, version: 1"),
    Sample("archives-lzop.lzo", b"\x89LZO\x00\r\n\x1a\n" + be16(0x1040) + be16(0x2080) + be16(0x0940)
           + b"\x01\x05" + bytes(12), "lzop compressed data, LZO1X-1"),
    Sample("archives-lzop-old.lzo", b"\x89LZO\x00\r\n\x1a\n" + be16(0x0900) + be16(0x0900) + b"\x03\x09" + bytes(12),
           "lzop compressed data, LZO1X-999"),
    Sample("archives-snappy.sz", b"\xff\x06\x00\x00sNaPpY" + bytes(8), "snappy framed data"),
    Sample("archives-bzip3.bz3", b"BZ3v1" + le32(1 << 24) + bytes(8), "bzip3 compressed data"),
    Sample("archives-lrzip.lrz", b"LRZI\x00\x06" + bytes(18), "LRZIP compressed data, version 0.6"),
    Sample("archives-rzip.rz", b"RZIP\x02\x04" + bytes(8), "rzip compressed data, version 2.4"),
    Sample("archives-pack.z", b"\x1f\x1e" + be32(1234) + bytes(8), "packed data, 1234 characters originally"),
    Sample("archives-szdd.tx_", b"SZDD\x88\xf0\x27\x33A" + b"t" + le32(5000) + bytes(8),
           "MS-DOS compress.exe (SZDD) compressed data, last character of name 't', 5000 bytes originally"),
    Sample("archives-kwaj.ex_", b"KWAJ\x88\xf0\x27\xd1" + le16(3) + le16(14) + le16(0) + bytes(8),
           "MS-DOS compress.exe (KWAJ) compressed data, LZ+Huffman"),

    Sample("archives-bzip2-empty.bz2", b"BZh9\x17\x72\x45\x38\x50\x90\x00\x00\x00\x00",
           "bzip2 compressed data, empty"),

    # archivers
    Sample("archives-7z.7z", b"7z\xbc\xaf\x27\x1c\x00\x04" + bytes(24), "7-zip archive data, version 0.4"),
    Sample("archives-rar4.rar", bytes.fromhex("526172211a0700cf907300000d00000000000000") + bytes.fromhex(
        "b99a7420902d00040000000400000002a13421981499") + bytes(16),
        "RAR archive data, v4, os: Win32"),
    Sample("archives-rar4-solid.rar", bytes.fromhex("526172211a0700") + bytes.fromhex("00007309010d00")
           + bytes(6) + bytes.fromhex("0000748090") + bytes(32),
           "RAR archive data, v4, multi-volume, solid, os: MS-DOS"),
    Sample("archives-rar5.rar", b"Rar!\x1a\x07\x01\x00" + bytes.fromhex("3392b5e50a01050600050101") + bytes(8),
           "RAR archive data, v5"),
    Sample("archives-rar14.rar", b"RE~^\x07\x00\xc0\x07" + bytes(16), "RAR archive data, v1.4"),
    Sample("archives-cab.cab", at(80, (0, b"MSCF"), (8, le32(80)), (16, le32(44)), (24, b"\x03\x01"),
                                  (26, le16(1)), (28, le16(1)), (60, b"README.txt\0")),
           'Microsoft Cabinet archive data, version 1.3, 80 bytes, 1 file, first "README.txt"'),
    Sample("archives-cab-set.cab", at(64, (0, b"MSCF"), (8, le32(139226)), (24, b"\x03\x01"), (26, le16(1)),
                                      (28, le16(12)), (30, le16(0x0006))),
           "Microsoft Cabinet archive data, version 1.3, 139226 bytes, 12 files, multi-cabinet set"),
    Sample("archives-deb.deb", b"!<arch>\n" + ar_member(b"debian-binary", b"2.0\n")
           + ar_member(b"control.tar.gz", b"\x1f\x8b\x08\x00"), "Debian binary package (format 2.0)"),
    Sample("archives-ar.a", b"!<arch>\n" + ar_member(b"/", b"\0\0\0\0") + ar_member(b"a.o/", b"\x7fELF"),
           "current ar archive, with symbol table"),
    Sample("archives-ar-bsd.a", b"!<arch>\n" + ar_member(b"__.SYMDEF", b"\0\0\0\0"),
           "current ar archive, random library"),
    Sample("archives-ar-empty.a", b"!<arch>\n", "current ar archive"),
    Sample("archives-thin.a", b"!<thin>\n" + ar_member(b"/", b"\0\0\0\0"), "thin ar archive"),
    Sample("archives-odc.cpio", b"070707000047534751100644001750001750000001000000144114145510000060000000000006small\0",
           "ASCII cpio archive (pre-SVR4 or odc)"),
    Sample("archives-newc.cpio", b"070701" + b"0" * 104 + b"TRAILER!!!\0", "ASCII cpio archive (SVR4 with no CRC)"),
    Sample("archives-crc.cpio", b"070702" + b"0" * 104 + b"TRAILER!!!\0", "ASCII cpio archive (SVR4 with CRC)"),
    Sample("archives-rpm.rpm", at(96, (0, be32(0xEDABEEDB)), (4, b"\x03\x00"), (6, be16(0)), (8, be16(1)),
                                  (10, b"dummy-1.2-3"), (78, be16(1)), (80, be16(5))),
           "RPM v3.0 bin i386/x86_64 dummy-1.2-3"),
    Sample("archives-srpm.src.rpm", at(96, (0, be32(0xEDABEEDB)), (4, b"\x03\x00"), (6, be16(1)), (8, be16(1)),
                                       (10, b"hello-2.12-1")),
           "RPM v3.0 src hello-2.12-1"),
    Sample("archives-rpm-arm.rpm", at(96, (0, be32(0xEDABEEDB)), (4, b"\x03\x00"), (6, be16(0)), (8, be16(19)),
                                      (10, b"zsh-5.9-1")),
           "RPM v3.0 bin aarch64 zsh-5.9-1"),
    Sample("archives-xar.xar", b"xar!" + be16(28) + be16(1) + bytes(16) + be32(1) + b"\x78\xda",
           "xar archive, version 1, SHA-1 checksum"),
    Sample("archives-wim.wim", at(64, (0, b"MSWIM\0\0\0"), (8, le32(208)), (12, le32(0x10d00)),
                                  (16, le32(0x00020082)), (44, le32(2))),
           "Windows imaging (WIM) image, XPRESS compressed, 2 images"),
    Sample("archives-sit5.sit", b"StuffIt (c)1997-2002 Aladdin Systems, Inc., http://www.aladdinsys.com/StuffIt/\r\n",
           "StuffIt Archive (v5)"),
    Sample("archives-crx.crx", b"Cr24" + le32(3) + le32(0x45) + bytes(16), "Google Chrome extension, version 3"),
    Sample("archives-crx2.crx", b"Cr24" + le32(2) + le32(0x126) + le32(0x80) + bytes(16),
           "Google Chrome extension, version 2"),
    Sample("archives-mar.mar", b"MAR1" + be32(0x200) + bytes(8), "Mozilla archive (MAR)"),
    Sample("archives-alz.alz", b"ALZ\x01\x0a\x00\x00\x00BLZ\x01", "ALZip archive data"),
    Sample("archives-egg.egg", b"EGGA" + le16(0x0100) + bytes(10), "EGG archive data"),
    Sample("archives-zoo.zoo", pad(b"ZOO 2.10 Archive.\x1a", 20) + le32(0xFDC4A7DC) + le32(0x22) + le32(0xFFFFFFDE)
           + b"\x02\x01\x01" + bytes(8), "Zoo archive data, v2.1"),
    Sample("archives-ace.ace", bytes.fromhex("a4ff3100000090") + b"**ACE**" + bytes.fromhex("1414020000") + bytes(16),
           "ACE archive data, version 2.0, from Win32"),
    Sample("archives-ace-solid.ace", bytes.fromhex("0000310000") + le16(0x4400) + b"**ACE**"
           + bytes.fromhex("0a0a030000") + bytes(16),
           "ACE archive data, version 1.0, from Unix, solid, multi-volume"),
    Sample("archives-lha.lzh", bytes.fromhex("26b62d6c68352d6a3601003a460100d053834920001073616d706c652e6a7067") + bytes(16),
           "LHa archive data, method lh5, header level 0"),
    Sample("archives-lha-dir.lzh", b"\x1c\xa2-lhd-" + bytes(13) + b"\x02" + bytes(16),
           "LHa archive data, method lhd, header level 2"),
    Sample("archives-larc.lzs", b"\x1c\xa2-lz5-" + bytes(13) + b"\x00" + bytes(16), "LArc archive data, method lz5"),
    Sample("archives-asar.asar", le32(4) + le32(0x3C) + le32(0x38) + le32(0x31)
           + b'{"files":{"a.txt":{"size":3,"offset":"0"}}}\0\0\0abc', "Electron asar archive, index of 49 bytes"),
    Sample("archives-arj.arj", bytes.fromhex("60ea2f00220b0102100002") + bytes(27) + b"backup.arj\0\0\0",
           "ARJ archive data, v11, original name: backup.arj, os: Unix"),
    Sample("archives-zlib-default.zz", b"\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15",
           "zlib compressed data, default compression"),
    Sample("archives-zlib-best.zz", b"\x78\xda\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15",
           "zlib compressed data, best compression"),
    Sample("archives-zlib-none.zz", b"\x78\x01\x01\x05\x00\xfa\xffhello\x06\x2c\x02\x15",
           "zlib compressed data, no compression"),
    # git's loose objects: zlib at level 1, the first block compressed
    Sample("archives-zlib-git-object", bytes.fromhex("78012b294a4d55306000000a2c0201"),
           "zlib compressed data, fastest compression"),
    Sample("archives-lzma.lzma", b"\x5d\x00\x00\x80\x00" + b"\xff" * 8 + bytes(8), "LZMA compressed data, streamed"),
    Sample("archives-lzma-sized.lzma", b"\x5d\x00\x00\x10\x00" + le32(1000) + le32(0) + bytes(8),
           "LZMA compressed data, 1000 bytes"),
    Sample("archives-warc.warc", b"WARC/1.1\r\nWARC-Type: warcinfo\r\nWARC-Date: 2024-01-01T00:00:00Z\r\n",
           "WARC web archive, version 1.1"),
    Sample("archives-warc10.warc", b"WARC/1.0\r\nWARC-Type: response\r\n", "WARC web archive, version 1.0"),
    Sample("archives-arc.arc", b"filedesc://IA-001102.arc 0.0.0.0 19960923142103 text/plain 76\n"
           b"1 0 Alexa Internet\nURL IP-address Archive-date Content-type Archive-length\n\n",
           "Internet Archive ARC file"),
]

# Every method of LHa and LArc, and every dictionary size of LZMA, is a group
# of its own; the samples above show the details, these reach each group.
SAMPLES += [
    Sample("archives-lha-%s.lzh" % m, b"\x22\x10-" + m.encode() + b"-" + bytes(13) + b"\x01" + bytes(16),
           "LHa archive data, method %s, header level 1" % m)
    for m in ("lh0", "lh1", "lh4", "lh6", "lh7")
] + [
    Sample("archives-larc-%s.lzs" % m, b"\x1c\xa2-" + m.encode() + b"-" + bytes(30), "LArc archive data, method %s" % m)
    for m in ("lzs", "lz4")
] + [
    Sample("archives-lzma-dict-%x.lzma" % size, b"\x5d" + le32(size) + b"\xff" * 8 + bytes(8),
           "LZMA compressed data, streamed")
    for size in (1 << 16, 1 << 18, 1 << 21, 1 << 22, 1 << 24, 1 << 25, 1 << 26)
] + [
    # a little-endian count of 93 starts with the same three bytes
    Sample("archives-lzma-count.bin", le32(93) + le32(0xC350) + bytes(24), "data"),
]

# Archivers of DOS, CP/M, the Amiga, the Mac and the Apple II, and of later
# years; a real header for each, with the near misses their short magics meet.
def arc_entry(method, name, data=b"hello\n"):
    """An ARC/PAK member header: 0x1a, method, 13-byte name, sizes, date, CRC."""
    return (bytes([0x1a, method]) + name.ljust(13, b"\0") + le32(len(data)) + le16(0x2e4c)
            + le16(0x6000) + le16(0x1234) + le32(len(data)) + data)


SAMPLES += [
    Sample("archives-arc-crunched.arc", arc_entry(8, b"README.TXT") + b"\x1a\x00",
           'ARC archive data, crunched, first "README.TXT"'),
    Sample("archives-arc-stored.arc", arc_entry(2, b"A.TXT"), 'ARC archive data, stored, first "A.TXT"'),
    Sample("archives-arc-squeezed.arc", arc_entry(4, b"DOC.TXT"), 'ARC archive data, squeezed, first "DOC.TXT"'),
    Sample("archives-arc-squashed.arc", arc_entry(9, b"GAME.EXE"), 'ARC archive data, squashed, first "GAME.EXE"'),
] + [
    Sample("archives-arc-method%d.arc" % m, arc_entry(m, b"X.DAT"), 'ARC archive data, %s, first "X.DAT"' % name)
    for m, name in ((3, "packed"), (5, "crunched"), (6, "crunched"), (7, "crunched"))
] + [
    Sample("archives-pak-crushed.pak", arc_entry(10, b"SETUP.EXE"), 'PAK archive data, crushed, first "SETUP.EXE"'),
    Sample("archives-pak-distilled.pak", arc_entry(11, b"SETUP.EXE"),
           'PAK archive data, distilled, first "SETUP.EXE"'),
    # a terminfo entry starts with 0x1a and 1, the ARC method no longer written
    Sample("archives-arc-method1-terminfo", b"\x1a\x01\x19\x00\x02\x00\x05\x00\x87\x00\x75\x00adm1178|1178\0",
           'Compiled terminfo entry "adm1178|1178"'),
    Sample("archives-ha.ha", b"HA\x02\x00" + b"\x22" + le32(40) + le32(52) + le32(0x5a6b0000) + le32(0x1234)
           + b"\0README.TXT\0" + b"\x02\x2e", "HA archive data, 2 members, first HSC compressed"),
    Sample("archives-ha-stored.ha", b"HA\x01\x00" + b"\x20" + le32(6) + le32(6) + bytes(8) + b"\0A\0\x02\x2e",
           "HA archive data, 1 members, first stored"),
    # "HA" then text is not an archive: no NUL after the count
    Sample("archives-ha-text", b"HAS_CXX\n-------\nWhether the target has C++ sources.\n", "English text"),
    Sample("archives-hap.hap", b"\x913HF" + le16(1) + bytes(10), "HAP archive data"),
    Sample("archives-sqz.sqz", b"HLSQZ1" + b"\x1a\x00\x01" + bytes(16), "SQZ archive data, version 1"),
    Sample("archives-uc2.uc2", b"UC2\x1a" + le32(0x2c) + le32(0x2c) + b"\x01" + bytes(16), "UC2 archive data"),
    Sample("archives-freearc.arc", b"ArC\x01\x00\x00" + bytes(26), "FreeArc archive data"),
    Sample("archives-kgb.kgb", b"KGB_arch -3\r\n32\ta.txt\r\n8893\tb.txt\r\n\x1a\x0c\x00\xa1\xc3\xcf\xcd",
           "KGB archive data, level 3"),
    Sample("archives-qpress.qp", b"qpress10" + le32(0x10000) + bytes(4) + b"NEWFNEWF" + bytes(8), "qpress archive data"),
    # as zpaq 7.15 writes them: the locator tag, then the first block
    Sample("archives-zpaq.zpaq", bytes.fromhex("376b5374a03183d38cb228b0d37a50510201070000000000000000016a4443"),
           "ZPAQ archive data, level 2"),
    Sample("archives-zpaq-stream.zpaq", b"zPQ\x01\x01\x2a\x00\x03\x03\x00\x00\x08" + bytes(20),
           "ZPAQ compressed data, level 1"),
    Sample("archives-zpaq-stream2.zpaq", b"zPQ\x02\x01\x2a\x00\x03\x03\x00\x00\x08" + bytes(20),
           "ZPAQ compressed data, level 2"),
    Sample("archives-par2.par2", b"PAR2\0PKT" + le32(92) + le32(0) + bytes(32) + b"PAR 2.0\0Main\0\0\0\0"
           + le32(0x100000) + le32(0), "PAR2 recovery data, main packet"),
    Sample("archives-par2-slice.par2", b"PAR2\0PKT" + le32(200) + le32(0) + bytes(32) + b"PAR 2.0\0RecvSlic"
           + bytes(8), "PAR2 recovery data, recovery slice packet"),
    Sample("archives-par1.par", b"PAR\0\0\0\0\0" + le32(0x10000) + le32(0x02000900) + bytes(32),
           "PAR recovery data, version 1.0"),
    # as dar 2.7 writes a slice header
    Sample("archives-dar.dar", bytes.fromhex("0000007b07ae236b000000003036545480000000010003800000000a07ae236b"),
           "DAR archive data"),
    Sample("archives-nufx.shk", b"N\xf5F\xe9l\xe5" + le16(0x1234) + le32(3) + bytes(16) + le16(2) + bytes(8),
           "NuFX archive data (ShrinkIt), 3 records"),
    Sample("archives-wraptor.wra", b"\xffBL\xff" + bytes(12), "WRAptor compressed data"),
    Sample("archives-softdisk.ctx", b"\x03CT001" + bytes(10), "Softdisk Text Compressor data"),
    Sample("archives-diskdoubler", be32(0xabcd0054) + be32(0x4) + bytes(16), "DiskDoubler compressed data"),
    Sample("archives-stuffitx.sitx", b"StuffIt!" + b"\x00\x01\x00\x00\x00\x00\x01\x03" + bytes(8), "StuffIt X archive data"),
    Sample("archives-lbr.lbr", b"\0" + b" " * 11 + le16(0) + le16(4) + le16(0x1234) + bytes(18)
           + b"\0README  TXT" + le16(4) + le16(1), "CP/M LBR archive data, directory of 4 sectors"),
    Sample("archives-arcfs.arc", b"Archive\0" + le32(0x1c) + le32(0x1c + 36) + le32(40) + le32(260) + le32(0),
           "ArcFS archive data"),
    Sample("archives-ppmd.pmd", le32(0x84acaf8f) + le32(0x0b4c2a56) + le16(6) + bytes(10), "PPMd compressed data"),
    Sample("archives-applesingle2.as", b"\0\x05\x16\0\0\x02\0\0" + bytes(16) + be16(2) + be32(1) + be32(50)
           + be32(100) + be32(3) + be32(38) + be32(12), "AppleSingle encoded Macintosh file, version 2, 2 entries"),
    Sample("archives-applesingle1.as", b"\0\x05\x16\0\0\x01\0\0" + b"Macintosh       " + be16(1) + be32(1)
           + be32(38) + be32(10), "AppleSingle encoded Macintosh file, version 1, 1 entries"),
    Sample("archives-appledouble2", b"\0\x05\x16\x07\0\x02\0\0" + bytes(16) + be16(2) + be32(9) + be32(50)
           + be32(32) + be32(2) + be32(82) + be32(286), "AppleDouble encoded Macintosh file, version 2, 2 entries"),
    Sample("archives-appledouble1", b"\0\x05\x16\x07\0\x01\0\0" + b"Macintosh       " + be16(1) + be32(2)
           + be32(38) + be32(286), "AppleDouble encoded Macintosh file, version 1, 1 entries"),
    Sample("archives-powerpacker.pp", b"PP20\x09\x0a\x0c\x0d" + be32(0x12345678) + bytes(8),
           "PowerPacker compressed data, best"),
    Sample("archives-powerpacker-fast.pp", b"PP20\x09\x09\x09\x09" + bytes(12), "PowerPacker compressed data, fast"),
    Sample("archives-powerpacker-crypt.pp", b"PX20\x12\x34\x09\x0a\x0b\x0b" + bytes(12),
           "PowerPacker compressed data, encrypted"),
    Sample("archives-xpk.xpk", b"XPKF" + be32(1000) + b"SQSH" + be32(4096) + bytes(16),
           "XPK compressed data, SQSH method, 4096 bytes originally"),
    Sample("archives-rnc1.rnc", b"RNC\x01" + be32(20000) + be32(9000) + be16(0x1234) + be16(0x5678) + bytes(4),
           "RNC compressed data, method 1, 20000 bytes originally"),
    Sample("archives-rnc2.rnc", b"RNC\x02" + be32(512) + be32(300) + bytes(8), "RNC compressed data, method 2, 512 bytes originally"),
    Sample("archives-imploder.imp", b"IMP!" + be32(30000) + be32(12000) + be32(11900) + bytes(8),
           "Imploder compressed data, 30000 bytes originally"),
    Sample("archives-crunchmania.crm", b"CrM!" + be16(0) + be32(30000) + be32(12000) + bytes(4),
           "CrunchMania compressed data"),
    Sample("archives-crunchmania2.crm", b"CrM2" + be16(0) + be32(30000) + be32(12000) + bytes(4),
           "CrunchMania compressed data, LZH"),
    Sample("archives-yaz0.szs", b"Yaz0" + be32(0x1a40) + bytes(8) + b"\xff" + b"SARC", "Yaz0 compressed data, 6720 bytes originally"),
    Sample("archives-yay0.bin", b"Yay0" + be32(0x2000) + be32(0x100) + be32(0x180) + bytes(8),
           "Yay0 compressed data, 8192 bytes originally"),
    Sample("archives-lzfse.lzfse", b"bvx2" + le32(4096) + le32(0x1234) + bytes(20), "LZFSE compressed data"),
    Sample("archives-lzfse-raw.lzfse", b"bvx-" + le32(6) + b"hello\n" + b"bvx$", "LZFSE compressed data, stored block"),
    Sample("archives-lzvn.lzfse", b"bvxn" + le32(4096) + le32(900) + bytes(8), "LZFSE compressed data, LZVN block"),
    Sample("archives-lzfse-v1.lzfse", b"bvx1" + le32(4096) + bytes(20), "LZFSE compressed data, uncompressed block"),
    Sample("archives-pbzx", b"pbzx" + bytes.fromhex("0000000001000000") + bytes.fromhex("0000000001000000")
           + bytes.fromhex("00000000000a1b2c") + b"\xfd7zXZ\0", "Apple pbzx compressed data"),
    Sample("archives-ota-payload.bin", b"CrAU" + bytes.fromhex("0000000000000002") + bytes.fromhex("0000000000001a2b")
           + be32(267), "Android OTA update payload, version 2"),
    Sample("archives-rpm-header.hdr", b"\x8e\xad\xe8\x01\0\0\0\0" + be32(48) + be32(6000), "RPM header, 48 entries"),
    Sample("archives-gem.gem", tar_header(b"metadata.gz", b"ustar\x0000"), "Ruby gem package"),
    Sample("archives-sis.sis", le32(0x10005a3b) + le32(0x10003a12) + le32(0x10000419) + le32(0x1b2c3d4e) + bytes(16),
           "Symbian installation file (SIS), Symbian OS 6 or later"),
    Sample("archives-sis-epoc.sis", le32(0x10005a3b) + le32(0x1000006d) + le32(0x10000419) + le32(0x1b2c3d4e) + bytes(16),
           "Symbian installation file (SIS), EPOC Release 3 to 5"),
    Sample("archives-sisx.sisx", le32(0x10201a7a) + le32(0) + le32(0x2001f0a2) + le32(0x8d6bb2a1) + bytes(16),
           "Symbian OS 9 installation file (SISX)"),
    Sample("archives-aix-big.a", b"<bigaf>\n" + b"0".ljust(20) + b"0".ljust(20) + b"128".ljust(20), "AIX big archive"),
    Sample("archives-aix-small.a", b"<aiaff>\n" + b"0".ljust(12) + b"0".ljust(12) + b"68".ljust(12), "AIX small archive"),
    Sample("archives-installshield.z", le32(0x8c655d13) + b"\x3a\x01\x02\x00" + bytes(4) + le16(12) + bytes(20),
           "InstallShield Z archive"),
    Sample("archives-installshield.ex_", b"*\xab\x79\xd8Copyright (c) 1990-1995 Stirling Technologies, Inc. "
           b"All Rights Reserved.\0", "InstallShield compressed file"),
    # game engines and consoles
    Sample("archives-mpq.mpq", b"MPQ\x1a" + le32(32) + le32(100000) + le16(0) + le16(3) + le32(90000) + le32(95000)
           + le32(1024) + le32(64), "MPQ archive data (Blizzard), format 1"),
    Sample("archives-mpq2.mpq", b"MPQ\x1a" + le32(44) + le32(100000) + le16(1) + le16(3) + bytes(28),
           "MPQ archive data (Blizzard), format 2"),
    Sample("archives-mpq4.mpq", b"MPQ\x1a" + le32(208) + le32(100000) + le16(3) + le16(3) + bytes(28),
           "MPQ archive data (Blizzard), format 4"),
    Sample("archives-mpq3.mpq", b"MPQ\x1a" + le32(68) + le32(100000) + le16(2) + le16(3) + bytes(28),
           "MPQ archive data (Blizzard), format 3"),
    Sample("archives-mpq-user.sc2map", b"MPQ\x1b" + le32(0x200) + le32(0x400) + le32(0x6d) + bytes(16),
           "MPQ archive data (Blizzard), with user data"),
    Sample("archives-w3m.w3x", b"HM3W\0\0\0\0(4)Lost Temple\0" + le32(0x8000) + le32(4), 'Warcraft III map, "(4)Lost Temple"'),
    Sample("archives-rgssad.rgssad", b"RGSSAD\0\x01" + le32(0x1b2c3d4e) + bytes(8), "RPG Maker archive (RGSSAD), version 1"),
    Sample("archives-rgss3a.rgss3a", b"RGSSAD\0\x03" + le32(0x1b2c3d4e) + bytes(8), "RPG Maker archive (RGSSAD), version 3"),
    Sample("archives-rpa3.rpa", b"RPA-3.0 0000000000a1b2c3 42424242\nx\x9c", "Ren'Py archive, version 3.0"),
    Sample("archives-rpa2.rpa", b"RPA-2.0 0000000000a1b2c3\nx\x9c", "Ren'Py archive, version 2.0"),
    Sample("archives-bsa-skyrim.bsa", b"BSA\0" + le32(0x68) + le32(36) + le32(3) + le32(10) + le32(200)
           + le32(120) + le32(4000) + le32(1), "Bethesda archive (BSA), Fallout 3 or Skyrim"),
    Sample("archives-bsa-oblivion.bsa", b"BSA\0" + le32(0x67) + le32(36) + le32(3) + bytes(20),
           "Bethesda archive (BSA), Oblivion"),
    Sample("archives-bsa-sse.bsa", b"BSA\0" + le32(0x69) + le32(36) + le32(3) + bytes(20),
           "Bethesda archive (BSA), Skyrim Special Edition"),
    Sample("archives-ba2.ba2", b"BTDX" + le32(1) + b"GNRL" + le32(12) + le32(0x1234) + le32(0), "Bethesda archive (BA2), version 1, general"),
    Sample("archives-ba2-v2.ba2", b"BTDX" + le32(2) + b"DX10" + le32(12) + le32(0x1234) + le32(0),
           "Bethesda archive (BA2), version 2, textures"),
    Sample("archives-ba2-v3.ba2", b"BTDX" + le32(3) + b"GNRL" + le32(12) + le32(0x1234) + le32(0),
           "Bethesda archive (BA2), version 3, general"),
    Sample("archives-xnb.xnb", b"XNBw\x05\x00" + le32(1200) + b"\x01\x28Microsoft.Xna", "XNA compiled content (XNB), for Windows, version 5"),
    Sample("archives-xnb-lzx.xnb", b"XNBx\x05\x80" + le32(1200) + le32(4000), "XNA compiled content (XNB), for Xbox 360, version 5, compressed"),
    Sample("archives-xnb-phone.xnb", b"XNBm\x04\x00" + le32(1200), "XNA compiled content (XNB), for Windows Phone, version 4"),
    Sample("archives-sarc-be.sarc", b"SARC\0\x14\xfe\xff" + be32(0x2000) + be32(0x100) + be16(0x100) + be16(0) + b"SFAT",
           "Nintendo SARC archive, big-endian"),
    Sample("archives-sarc-le.sarc", b"SARC\x14\0\xff\xfe" + le32(0x2000) + le32(0x100) + le16(0x100) + le16(0) + b"SFAT",
           "Nintendo SARC archive, little-endian"),
    Sample("archives-narc.narc", b"NARC\xfe\xff\x00\x01" + le32(0x1000) + le16(16) + le16(3) + b"BTAF", "Nintendo DS archive (NARC)"),
    Sample("archives-u8.arc", b"\x55\xaa\x38\x2d" + be32(0x20) + be32(0x60) + be32(0x80) + bytes(16), "Nintendo U8 archive"),
    Sample("archives-rarc.arc", b"RARC" + be32(0x4000) + be32(0x20) + be32(0x3000) + bytes(16), "Nintendo RARC archive, 16384 bytes"),
    Sample("archives-grp.grp", b"KenSilverman" + le32(2) + b"TILES000.ART" + le32(1000), "Build engine group file (GRP), 2 files"),
    Sample("archives-rff.rff", b"RFF\x1a" + le16(0x301) + le16(0) + le32(0x1000) + le32(40) + bytes(16), "Blood resource file (RFF), version 3.1"),
    Sample("archives-lab.lab", b"LABN" + le32(0x10000) + le32(3) + le32(40) + bytes(16), "LucasArts LAB archive, 3 files"),
    Sample("archives-bigf.big", b"BIGF" + le32(300000) + be32(12) + be32(400) + bytes(12), "EA BIG archive, 12 files"),
    Sample("archives-big4.big", b"BIG4" + le32(300000) + be32(7) + be32(400) + bytes(12), "EA BIG archive, 7 files"),
    Sample("archives-cpk.cpk", b"CPK \xff\0\0\0" + le32(0x2b0) + le32(0) + b"@UTF" + be32(0x2a8), "CRI CPK archive"),
    Sample("archives-afs.afs", b"AFS\0" + le32(5) + le32(0x80000) + le32(4000) + bytes(16), "CRI AFS archive, 5 files"),
    Sample("archives-ps3.pkg", b"\x7fPKG\x80\x00\x00\x01" + be32(0xc0) + be32(5) + bytes(16), "PlayStation 3 or PSP package"),
    Sample("archives-ps4.pkg", b"\x7fCNT\x00\x00\x00\x01" + be32(0x1000) + be32(20) + bytes(16), "PlayStation 4 package"),
    Sample("archives-psarc.psarc", b"PSAR\0\x01\0\x04zlib" + be32(0x2000) + be32(30) + be32(30) + be32(0x10000),
           "PlayStation archive (PSARC), version 1.4, zlib compressed"),
    Sample("archives-psarc-lzma.psarc", b"PSAR\0\x01\0\x04lzma" + be32(0x2000) + be32(30) + bytes(8),
           "PlayStation archive (PSARC), version 1.4, LZMA compressed"),
    Sample("archives-unityweb.unity3d", b"UnityWeb\0" + be32(3) + b"3.x.x\x005.6.7f1\0", "Unity web player bundle, compressed, format 3"),
    Sample("archives-unityraw.unity3d", b"UnityRaw\0" + be32(2) + b"2.x.x\x003.5.7f6\0", "Unity web player bundle, format 2"),
    Sample("archives-nsp.nsp", b"PFS0" + le32(4) + le32(0x80) + le32(0) + bytes(24), "Nintendo Switch partition file system (PFS0), 4 files"),
    Sample("archives-hfs0.xci", b"HFS0" + le32(3) + le32(0x40) + le32(0) + bytes(24), "Nintendo Switch hashed file system (HFS0), 3 files"),
    Sample("archives-stuffit15.sit", b"SIT!" + be16(3) + be32(41234) + b"rLau\x01" + bytes(7) + b"\x02" + bytes(80),
           "StuffIt archive data, format 1, 3 entries, 41234 bytes"),
    Sample("archives-stuffit4.sit", b"ST46" + be16(1) + be32(2000) + b"rLau\x02" + bytes(100),
           "StuffIt archive data, format 2, 1 entries, 2000 bytes"),
    Sample("archives-pmarc.pma", b"\x22\x10-pm2-" + le32(100) + le32(200) + bytes(4) + b"\x00\x00\x08README.DOC",
           "PMarc archive data, method pm2"),
    Sample("archives-pmarc0.pma", b"\x22\x10-pm0-" + le32(100) + le32(100) + bytes(6), "PMarc archive data, method pm0"),
    Sample("archives-pmarc1.pma", b"\x22\x10-pm1-" + le32(100) + le32(200) + bytes(6), "PMarc archive data, method pm1"),
    Sample("archives-cpm-squeezed.sqz", b"\x76\xff" + le16(0x3a91) + b"README.TXT\0" + bytes(8),
           'CP/M squeezed data, original name "README.TXT"'),
    Sample("archives-cpm-crunched.zzz", b"\x76\xfeMANUAL.DOC\0" + b"\x20\x10\x01\x00" + bytes(8),
           'CP/M crunched data, original name "MANUAL.DOC"'),
    Sample("archives-cpm-crunched-lzh.yyy", b"\x76\xfdMANUAL.DOC\0" + b"\x20\x10\x01\x00" + bytes(8),
           'CP/M crunched data, LZH, original name "MANUAL.DOC"'),
]

# Versions that the registries tell apart: RAR's version to extract (2.0 made
# by WinRAR 2), RPM leads of format 1 and 2, StuffIt's "SIT!" of format 2,
# bsdiff's bzip2 blocks after the header, and compressed ISO images.
def rar_file(unpver):
    return (bytes.fromhex("526172211a0700cf907300000d00000000000000") + bytes.fromhex("b99a7420902d00")
            + le32(4) + le32(4) + b"\x00" + le32(0x98213421) + le32(0x5a6b1499) + bytes([unpver, 0x30])
            + le16(5) + le32(0x20) + b"a.txt" + b"abc\n")


SAMPLES += [
    Sample("archives-rar20.rar", rar_file(20), "RAR archive data, v4, os: MS-DOS, v2.0 to extract"),
    Sample("archives-rar29.rar", rar_file(29), "RAR archive data, v4, os: MS-DOS, v2.9 to extract"),
    Sample("archives-rar15.rar", rar_file(15), "RAR archive data, v4, os: MS-DOS, v1.5 to extract"),
    Sample("archives-rar26.rar", rar_file(26), "RAR archive data, v4, os: MS-DOS, v2.6 to extract"),
    Sample("archives-rar36.rar", rar_file(36), "RAR archive data, v4, os: MS-DOS, v3.6 to extract"),
    Sample("archives-rpm1.rpm", at(96, (0, be32(0xEDABEEDB)), (4, b"\x01\x00"), (6, be16(0)), (8, be16(1)),
                                   (10, b"bash-1.14.7-1")), "RPM v1.0 bin i386/x86_64 bash-1.14.7-1"),
    Sample("archives-rpm2.rpm", at(96, (0, be32(0xEDABEEDB)), (4, b"\x02\x00"), (6, be16(0)), (8, be16(1)),
                                   (10, b"bash-1.14.7-9")), "RPM v2.0 bin i386/x86_64 bash-1.14.7-9"),
    Sample("archives-stuffit-sit2.sit", b"SIT!" + be16(2) + be32(9000) + b"rLau\x02" + bytes(100),
           "StuffIt archive data, format 2, 2 entries, 9000 bytes"),
    Sample("archives-cso.cso", b"CISO" + le32(24) + struct.pack("<Q", 0x2a000000) + le32(2048) + b"\x01\x00\x00\x00",
           "Compressed ISO CD image (CSO), 2048-byte blocks"),
    Sample("archives-cso-old.cso", b"CISO" + le32(0) + struct.pack("<Q", 0x2a000000) + le32(2048) + b"\x01\x00\x00\x00",
           "Compressed ISO CD image (CSO), 2048-byte blocks"),
]

# BioWare's resource archives, Anno's RDA, Wii WADs.
SAMPLES += [
    Sample("archives-biff.bif", b"BIFFV1  " + le32(120) + le32(0) + le32(20) + le32(0x4000) + bytes(8),
           "BioWare BIFF resource archive, 120 files"),
    Sample("archives-bifc.bif", b"BIFCV1.0" + le32(0x20000) + le32(0x8000) + bytes(8),
           "BioWare BIFF resource archive, compressed"),
    Sample("archives-key.key", b"KEY V1  " + le32(4) + le32(900) + le32(24) + le32(200) + bytes(8),
           "BioWare KEY resource index, 4 archives"),
    Sample("archives-tlk.tlk", b"TLK V1  " + le16(0) + le32(34000) + le32(0x31b5c) + bytes(8),
           "BioWare talk table, 34000 strings"),
    Sample("archives-erf.erf", b"ERF V1.0" + le32(0) + le32(0) + le32(12) + le32(160) + bytes(16),
           "BioWare ERF resource file"),
    Sample("archives-mod.mod", b"MOD V1.0" + le32(1) + le32(20) + le32(40) + le32(160) + bytes(16),
           "BioWare ERF resource file, module"),
    Sample("archives-hak.hak", b"HAK V1.0" + le32(0) + le32(0) + le32(300) + le32(160) + bytes(16),
           "BioWare ERF resource file, hak pak"),
    Sample("archives-sav.sav", b"SAV V1.0" + le32(0) + le32(0) + le32(30) + le32(160) + bytes(16),
           "BioWare ERF resource file, saved game"),
    Sample("archives-rda.rda", "Resource File V2.0".encode() + bytes(770) + le32(0x800),
           "Anno RDA resource archive, version 2.0"),
    Sample("archives-wii.wad", be32(0x20) + b"Is\0\0" + be32(0xa00) + be32(0) + be32(0x2a4) + be32(0x358)
           + be32(0x2b0000) + be32(0), "Wii WAD package"),
    Sample("archives-wii-boot2.wad", be32(0x20) + b"ib\0\0" + be32(0xa00) + be32(0) + be32(0x2a4) + be32(0x208),
           "Wii WAD package, boot2"),
]


# KOffice 1 documents: gzipped tar files named by their original name up to
# version 1.3, zip files with a mimetype entry from 1.4 on; and Keynote 5.
SAMPLES += [
    Sample("archives-koffice-%s.gz" % kind, gzip(0x08, b"KOffice application/x-" + kind.encode() + b"\x04\x06\0" + b"\xed\x9d\x5b"),
           "gzip compressed data, KOffice %s, last modified: Mon Apr 20 14:31:03 2020, from Unix" % desc)
    for kind, desc in (("kword", "KWord document"), ("kspread", "KSpread spreadsheet"),
                       ("killustrator", "KIllustrator drawing"), ("kontour", "Kontour drawing"),
                       ("kchart", "KChart chart"), ("kformula", "KFormula formula"))
] + [
    # a name that only starts like KOffice's is still shown
    Sample("archives-gzip-koff-name.gz", gzip(0x08, b"KOffline.txt\0" + b"\xed\x9d\x5b"),
           'gzip compressed data, was "KOffline.txt", last modified: Mon Apr 20 14:31:03 2020, from Unix'),
] + [
    Sample("archives-koffice-%s.zip" % kind, mimetype(b"application/x-" + kind.encode()),
           "Zip archive data, KOffice " + desc)
    for kind, desc in (("kword", "KWord document"), ("kpresenter", "KPresenter presentation"),
                       ("karbon", "Karbon14 drawing"), ("kivio", "Kivio flowchart"))
] + [
    Sample("archives-keynote5.key", zip_archive(b"index.apxl", b"<?xml version=\"1.0\"?>", method=0),
           "Zip archive data, Apple Keynote 5 presentation"),
]


def packit_entry(mark, name, kind, creator, data):
    """One PackIt entry: the mark, the Mac file's header and its data fork."""
    return (mark + bytes([len(name)]) + name.ljust(63, b"\0") + kind + creator + le16(0) + le16(0)
            + be32(len(data)) + be32(0) + be32(0xA2B3C4D5) + be32(0xA2B3C4D5) + be16(0x1234) + data)


# PackIt archives of a stored and a compressed entry.
SAMPLES += [
    Sample("archives-packit.pit", packit_entry(b"PMag", b"Read Me", b"TEXT", b"ttxt", b"Hello\r") + b"PEnd",
           "PackIt archive data, first file of type 'TEXT'"),
    Sample("archives-packit-huffman.pit", packit_entry(b"PMa4", b"Chart", b"PICT", b"MDRW", b"\x8f\x13\x02") + b"PEnd",
           "PackIt archive data, compressed, first file of type 'PICT'"),
]


# zchunk: a lead with a SHA-256 header checksum (type 1), a header of 0x9e
# bytes, and the detached header of the same file.
SAMPLES += [
    Sample("archives-zchunk.zck", b"\0ZCK1\x81\x1e\x81" + bytes(range(32)) + b"\x80\x82" + bytes(24),
           "zchunk compressed data"),
    Sample("archives-zchunk-header.zck", b"\0ZHR1\x81\x1e\x81" + bytes(range(32)) + b"\x80\x82" + bytes(24),
           "zchunk detached header"),
]
