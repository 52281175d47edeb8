"""Crafted samples for magic/documents: PDF, PostScript, RTF, compound documents, help
files, e-books and word processor formats."""
import uuid

from samplelib import Sample, at, be16, be32, le16, le32, pad

CDF = bytes.fromhex("d0cf11e0a1b11ae1")


def cdf(directory_sector, clsid=None, first_child="", sector_shift=9, sector0=b""):
    """A compound document header, sector 0, and the root directory entry in its sector."""
    size = 1 << sector_shift
    head = at(512, (0, CDF), (0x18, le16(0x3E)), (0x1A, le16(3 if sector_shift == 9 else 4)),
              (0x1C, le16(0xFFFE)), (0x1E, le16(sector_shift)), (0x20, le16(6)), (0x2C, le32(1)),
              (0x30, le32(directory_sector)), (0x38, le32(4096)), (0x3C, le32(0xFFFFFFFE)),
              (0x44, le32(0xFFFFFFFE)), (0x4C, le32(0)))
    head = pad(head, size)
    root = pad("Root Entry".encode("utf-16-le"), 64) + le16(22) + b"\x05\x01"
    root = pad(root, 80) + (uuid.UUID(clsid).bytes_le if clsid else bytes(16))
    root = pad(root, 128)
    child = pad(first_child.encode("utf-16-le"), 64) + le16(2 * len(first_child) + 2) + b"\x02\x01"
    child = pad(child, 128)
    body = bytearray(pad(sector0, size * (directory_sector + 1)))
    body[size * directory_sector:size * directory_sector + 256] = root + child
    return head + bytes(body)


WORD = "00020906-0000-0000-c000-000000000046"
PALM = bytes.fromhex("0008") + bytes(24)  # attributes, version, dates ... up to the type at 60


def palm(name, type_creator):
    return pad(name, 32) + PALM + bytes(2) + type_creator + bytes(16)


SAMPLES = [
    # PDF and PostScript
    Sample("documents-pdf.pdf", b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<</Type/Catalog>>\nendobj\n",
           "PDF document, version 1.7"),
    Sample("documents-pdf2.pdf", b"%PDF-2.0\r\n%\xe2\xe3\xcf\xd3\r\n", "PDF document, version 2.0"),
    Sample("documents-fdf.fdf", b"%FDF-1.2\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", "FDF document, version 1.2"),
    Sample("documents-ps.ps", b"%!PS-Adobe-3.0\n%%Creator: groff\n%%Pages: 1\n",
           "PostScript document text conforming DSC level 3.0"),
    Sample("documents-eps.eps", b"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n",
           "PostScript document text conforming DSC level 3.0, type EPS"),
    Sample("documents-ps-query.ps", b"%!PS-Adobe-3.0 Query\n%%?BeginFeatureQuery: *PageSize\n",
           "PostScript document text conforming DSC level 3.0, type Query"),
    Sample("documents-ps-ctrl-d.ps", b"\x04%!PS-Adobe-2.0 EPSF-1.2\r\n%%Creator: driver\r\n",
           "PostScript document text conforming DSC level 2.0, type EPS"),
    Sample("documents-ps-plain.ps", b"%!PS\n/Courier findfont 20 scalefont setfont\n", "PostScript document text"),
    Sample("documents-ps-plain-crlf.ps", b"%!PS\r\n72 72 moveto (hi) show showpage\r\n", "PostScript document text"),
    Sample("documents-eps-binary.eps", at(32, (0, bytes.fromhex("c5d0d3c6")), (4, le32(32)), (8, le32(40)),
                                          (20, le32(72)), (24, le32(8)), (28, b"\xff\xff"))
           + b"%!PS-Adobe-3.1 EPSF-3.0\n%%EOF\n", "DOS EPS Binary File, PostScript at 32, 40 bytes, "
           "with TIFF preview, DSC level 3.1, type EPS"),
    # RTF
    Sample("documents-rtf.rtf", b"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Times;}}hello}",
           "Rich Text Format data, version 1, ANSI"),
    Sample("documents-rtf-mac.rtf", b"{\\rtf1\\mac\\deff2 hello}", "Rich Text Format data, version 1, Apple Macintosh"),
    Sample("documents-rtf-pc.rtf", b"{\\rtf1\\pc\\deff0 hello}", "Rich Text Format data, version 1, IBM PC, code page 437"),
    Sample("documents-rtf-word.rtf", b"{\\rtf1\\adeflang1025\\ansi hello}", "Rich Text Format data, version 1"),
    # compound documents, the application from the root entry's CLSID
    Sample("documents-cdf-word.doc", cdf(1, WORD, "Data"),
           "Composite Document File V2 Document, Little Endian, Microsoft Word"),
    Sample("documents-cdf-excel.xls", cdf(0, "00020820-0000-0000-c000-000000000046", "Workbook"),
           "Composite Document File V2 Document, Little Endian, Microsoft Excel"),
    Sample("documents-cdf-powerpoint.ppt", cdf(8, "64818d10-4f9b-11cf-86ea-00aa00b929e8", "Pictures"),
           "Composite Document File V2 Document, Little Endian, Microsoft PowerPoint"),
    Sample("documents-cdf-msi.msi", cdf(3, "000c1084-0000-0000-c000-000000000046", "SummaryInformation"),
           "Composite Document File V2 Document, Little Endian, Windows Installer package (MSI)"),
    Sample("documents-cdf-msg.msg", cdf(2, "00020d0b-0000-0000-c000-000000000046", "__nameid_version1.0"),
           "Composite Document File V2 Document, Little Endian, Microsoft Outlook message"),
    Sample("documents-cdf-v4.doc", cdf(0, "00020900-0000-0000-c000-000000000046", sector_shift=12),
           "Composite Document File V2 Document, Little Endian, Microsoft Word 6.0/95"),
    Sample("documents-cdf-encrypted.docx", cdf(1, None, "EncryptedPackage"),
           "Composite Document File V2 Document, Little Endian, encrypted"),
    Sample("documents-cdf-unknown", cdf(5, "12345678-0000-0000-c000-000000000046", "Contents"),
           "Composite Document File V2 Document, Little Endian"),
    # directory out of sight: a Word or Excel stream in sector 0
    Sample("documents-cdf-fib.doc", cdf(9, WORD, sector0=bytes.fromhex("eca5c100332009040000f812")),
           "Composite Document File V2 Document, Little Endian, Microsoft Word"),
    Sample("documents-cdf-fib6.doc", cdf(12, None, sector0=bytes.fromhex("dca56500")),
           "Composite Document File V2 Document, Little Endian, Microsoft Word 6.0/95"),
    Sample("documents-cdf-v4-fib.doc", cdf(1, None, sector_shift=12, sector0=bytes.fromhex("eca5c100")),
           "Composite Document File V2 Document, Little Endian, Microsoft Word"),
    Sample("documents-cdf-bof.xls", cdf(9, None, sector0=bytes.fromhex("0908100000060500bb0dcc07")),
           "Composite Document File V2 Document, Little Endian, Microsoft Excel"),
    # help files and e-books
    Sample("documents-chm.chm", b"ITSF" + le32(3) + le32(0x60) + le32(1) + bytes(16),
           "Microsoft Compiled HTML Help (CHM), version 3"),
    Sample("documents-winhelp.hlp", le32(0x00035F3F) + le32(0x10) + le32(0xFFFFFFFF) + le32(9000),
           "MS Windows 3.x help file"),
    Sample("documents-lit.lit", b"ITOLITLS" + le32(1) + le32(0x28) + bytes(16), "Microsoft Reader eBook (LIT)"),
    Sample("documents-mobi.mobi", palm(b"Metamorphosis", b"BOOKMOBI"), 'Mobipocket E-book "Metamorphosis"'),
    Sample("documents-palmdoc.pdb", palm(b"Alice", b"TEXtREAd"), 'PalmDOC e-book "Alice"'),
    Sample("documents-ereader.pdb", palm(b"Emma", b"PNRdPPrs"), 'eReader e-book "Emma"'),
    Sample("documents-plucker.pdb", palm(b"News", b"DataPlkr"), 'Plucker e-book "News"'),
    Sample("documents-tealdoc.pdb", palm(b"Notes", b"TEXtTlDc"), 'TealDoc e-book "Notes"'),
    Sample("documents-ztxt.pdb", palm(b"Odyssey", b"zTXTGPlm"), 'zTXT e-book "Odyssey"'),
    Sample("documents-isilo.pdb", palm(b"Manual", b"ToGoToGo"), 'iSilo e-book "Manual"'),
    Sample("documents-lrf.lrf", b"L\0R\0F\0\0\0" + le16(999) + le16(0x30) + bytes(16),
           "Sony BBeB (LRF) e-book, version 999"),
    Sample("documents-fb2.fb2", b'<FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0">\n',
           "FictionBook document"),
    Sample("documents-fb2-decl.fb2", b'<?xml version="1.0" encoding="UTF-8"?>\n<FictionBook xmlns="">\n',
           "FictionBook document"),
    Sample("documents-fb2-crlf.fb2", b'<?xml version="1.0" encoding="utf-8"?>\r\n<FictionBook xmlns="">\r\n',
           "FictionBook document"),
    Sample("documents-djvu.djvu", b"AT&TFORM" + be16(0) + be16(0x100) + b"DJVUINFO" + bytes(14),
           "DjVu image or single page document"),
    Sample("documents-djvu-multi.djvu", b"AT&TFORM" + be16(0) + be16(0x100) + b"DJVMDIRM" + bytes(14),
           "DjVu multiple page document"),
    Sample("documents-dvi.dvi", bytes.fromhex("f702018392c01c3b000000000003e81b") + b" TeX output 2024.01.01:1200"
           + b"\x8b" + bytes(40), "TeX DVI file"),
    Sample("documents-indesign.indd", bytes.fromhex("0606edf5d81d46e5bd31efe7fe74b71d") + b"DOCUMENT\x01\x70\x0f\0"
           + bytes(16), "Adobe InDesign document, little-endian"),
    # word processors
    Sample("documents-wordperfect.wpd", b"\xffWPC" + le32(0x200) + b"\x01\x0a\x02\x01" + bytes(4),
           "WordPerfect document, version 6 or later"),
    Sample("documents-wpg.wpg", b"\xffWPC" + le32(0x10) + b"\x01\x16\x01\x00" + bytes(4),
           "WordPerfect graphics image"),
    Sample("documents-write.wri", at(128, (0, bytes.fromhex("31be000000ab")), (14, le32(0x480)), (96, le16(5)))
           + b"Text", "Microsoft Write 3.0 document"),
    Sample("documents-write-ole.wri", at(128, (0, bytes.fromhex("32be000000ab")), (14, le32(0x480)), (96, le16(7))),
           "Microsoft Write 3.1 document"),
    Sample("documents-word2.doc", bytes.fromhex("dba52d00") + bytes(28), "Microsoft Word 2.0 document"),
    Sample("documents-hwp.hwp", b"HWP Document File V3.00 \x1a\x01\x02\x03\x04\x05" + bytes(8),
           "Hangul (Korean) Word Processor document, version 3.00"),
    Sample("documents-frame.fm", b"<MakerFile 5.5Q>\n" + bytes(16), "FrameMaker document, version 5.5"),
    Sample("documents-mif.mif", b"<MIFFile 5.00> # Generated by FrameMaker\n", "FrameMaker MIF (ASCII) file, version 5.00"),
]

SAMPLES += [
    Sample("documents-ps-resource.ps", b"%!PS-Adobe-3.0 Resource-CIDFont\n%%DocumentNeededResources: ProcSet\n",
           "PostScript document text conforming DSC level 3.0, type Resource-CIDFont"),
    Sample("documents-wordperfect-encrypted.wpd", b"\xffWPC" + le32(0x200) + b"\x01\x0a\x02\x01" + le16(0x1234),
           "WordPerfect document, version 6 or later, encrypted"),
    Sample("documents-wordperfect-macro.wpm", b"\xffWPC" + le32(0x10) + b"\x01\x01\x02\x01" + bytes(4),
           "WordPerfect macro"),
    Sample("documents-word1.doc", bytes.fromhex("9ba52100") + bytes(28), "Microsoft Word 1.x document"),
    Sample("documents-word-mac4.doc", bytes.fromhex("fe37001c00000000") + bytes(24),
           "Microsoft Word for Macintosh 4.0 document"),
    Sample("documents-word-mac5.doc", bytes.fromhex("fe37002300000000") + bytes(24),
           "Microsoft Word for Macintosh 5.0 document"),
    Sample("documents-appleworks.cwk", bytes.fromhex("0607e100") + b"BOBO" + bytes.fromhex("0607e100") + bytes(8),
           "AppleWorks/ClarisWorks document, version 6"),
    Sample("documents-amipro.sam", b"[ver]\n\t4\n[sty]\n\t\n", "Ami Pro document text"),
    Sample("documents-amipro-crlf.sam", b"[ver]\r\n\t4\r\n", "Ami Pro document text"),
    Sample("documents-quark-le.qxd", b"\0\0IIXPR3" + bytes(24), "QuarkXPress document, little-endian"),
    Sample("documents-quark-be.qxd", b"\0\0MMXPR3" + bytes(24), "QuarkXPress document, big-endian"),
    # spreadsheets
    Sample("documents-lotus-wk3.wk3", bytes.fromhex("00001a0000100400") + bytes(24), "Lotus 1-2-3 WK3 spreadsheet"),
    Sample("documents-lotus-wk4.wk4", bytes.fromhex("00001a0002100400") + bytes(24), "Lotus 1-2-3 WK4 spreadsheet"),
    Sample("documents-lotus-123.123", bytes.fromhex("00001a0005100400") + bytes(24),
           "Lotus 1-2-3 spreadsheet (release 9)"),
    Sample("documents-excel2.xls", bytes.fromhex("09000400") + le16(2) + le16(0x10) + bytes(8),
           "Microsoft Excel 2.x worksheet"),
    Sample("documents-excel2-chart.xlc", bytes.fromhex("09000400") + le16(2) + le16(0x20) + bytes(8),
           "Microsoft Excel 2.x chart"),
    Sample("documents-excel3.xls", bytes.fromhex("09020600") + le16(0) + le16(0x10) + bytes(8),
           "Microsoft Excel 3.0 worksheet"),
    Sample("documents-excel3-macro.xlm", bytes.fromhex("09020600") + le16(0) + le16(0x40) + bytes(8),
           "Microsoft Excel 3.0 macro sheet"),
    Sample("documents-excel4.xls", bytes.fromhex("09040600") + le16(0) + le16(0x10) + bytes(8),
           "Microsoft Excel 4.0 worksheet"),
    Sample("documents-excel4-workbook.xlw", bytes.fromhex("09040600") + le16(0) + le16(0x100) + bytes(8),
           "Microsoft Excel 4.0 workbook"),
    Sample("documents-sylk.slk", b"ID;PWXL;N;E\r\nC;Y1;X1;K1\r\nE\r\n", "SYLK spreadsheet text"),
    Sample("documents-dif.dif", b'TABLE\n0,1\n"EXCEL"\nVECTORS\n', "DIF spreadsheet text"),
    Sample("documents-dif-crlf.dif", b'TABLE\r\n0,1\r\n""\r\n', "DIF spreadsheet text"),
    # note books and mail stores
    Sample("documents-onenote.one", bytes.fromhex("e4525c7b8cd8a74daeb15378d02996d3") + bytes(16),
           "Microsoft OneNote section"),
    Sample("documents-onetoc.onetoc2", bytes.fromhex("a12fff43d9ef764c9ee210ea5722765f") + bytes(16),
           "Microsoft OneNote table of contents"),
    Sample("documents-notes.nsf", bytes.fromhex("1a0000040000") + bytes(26), "Lotus Notes database"),
    Sample("documents-mork.msf", b'// <!-- <mdb:mork:z v="1.4"/> -->\n< <(a=c)> // (f=iso-8859-1)\n',
           "Mozilla Mork database text, version 1.4"),
    Sample("documents-mathematica.nb", b"(* Content-type: application/vnd.wolfram.mathematica *)\n\n",
           "Mathematica notebook text"),
    Sample("documents-mathematica.cdf", b"(* Content-type: application/vnd.wolfram.cdf.text *)\n\n",
           "Mathematica notebook text, CDF"),
    Sample("documents-maple.mws", b'{VERSION 6 0 "IBM INTEL NT" "6.0" }\n{USTYLETAB {CSTYLE "" -1 }}\n',
           "Maple worksheet text"),
    Sample("documents-ris.ris", b"TY  - JOUR\r\nAU  - Knuth, D.\r\nER  - \r\n", "RIS bibliography text"),
    # printer languages
    Sample("documents-pjl.prn", b"\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE=PCL\r\n", "HP Printer Job Language data"),
    Sample("documents-pcl.prn", b"\x1bE\x1b&l0O\x1b(s0p12h10v0s0b3T", "HP PCL printer data"),
]

SAMPLES += [
    Sample("documents-lyx.lyx", b"#LyX 2.3 created this file. For more info see https://www.lyx.org/\n\\lyxformat 544\n",
           "LyX document text"),
    Sample("documents-texmacs.tm", b"<TeXmacs|2.1>\n\n<style|generic>\n", "TeXmacs document text"),
    Sample("documents-org.org", b"#+TITLE: Notes\n#+AUTHOR: x\n* Heading\n", "Org mode document text"),
    Sample("documents-org-lower.org", b"#+title: Notes\n", "Org mode document text"),
    Sample("documents-medline.nbib", b"PMID- 12345678\nOWN - NLM\nSTAT- MEDLINE\n", "MEDLINE citation text"),
    Sample("documents-dbx-folders.dbx", bytes.fromhex("cfad12fec6fd746f66e3d1119a4e00c04fa309d4") + le32(5) + le32(5)
           + le32(0x24bc) + bytes(40), "Microsoft Outlook Express folder list (DBX), version 5"),
    Sample("documents-dbx-mail.dbx", bytes.fromhex("cfad12fec5fd746f66e3d1119a4e00c04fa309d4") + le32(5) + le32(5)
           + le32(0x7c00) + bytes(40), "Microsoft Outlook Express mail folder (DBX), version 5"),
    Sample("documents-dbx-other-id.dbx", bytes.fromhex("cfad12fec5fd746f0000000000000000") + bytes(24),
           "Microsoft Outlook Express mail folder (DBX)"),
    Sample("documents-pclxl.pxl", b") HP-PCL XL;2;0;Comment\r\n\xc0\x00\xf8\x86", "HP PCL XL printer data"),
    Sample("documents-pwg.pwg", b"RaS2PwgRaster\0" + bytes(50), "PWG raster printer data"),
    Sample("documents-urf.urf", b"UNIRAST\0" + be32(1) + bytes(20), "Apple raster (URF) printer data"),
]

SAMPLES += [
    Sample("documents-framemaker-book.book", b"<BookFile 5.0> \n" + bytes(16), "FrameMaker book file"),
    Sample("documents-interleaf.doc", b"<!OPS, Version = 8.0>\n<!Class, \"para\">\n", "Interleaf document text"),
    Sample("documents-tex-log.log", b"This is TeX, Version 3.141592653 (TeX Live 2022/Debian) (preloaded format=tex)\n",
           "TeX transcript text"),
    Sample("documents-pdftex-log.log", b"This is pdfTeX, Version 3.141592653-2.6-1.40.24 (TeX Live 2022)\n",
           "TeX transcript text"),
    Sample("documents-xetex-log.log", b"This is XeTeX, Version 3.141592653-2.6-0.999994\n", "TeX transcript text"),
    Sample("documents-luatex-log.log", b"This is LuaTeX, Version 1.15.0\n", "TeX transcript text"),
    Sample("documents-luahbtex-log.log", b"This is LuaHBTeX, Version 1.15.0\n", "TeX transcript text"),
    Sample("documents-etex-log.log", b"This is e-TeX, Version 3.141592653-2.6\n", "TeX transcript text"),
    Sample("documents-bbl.bbl", b"\\begin{thebibliography}{1}\n\n\\bibitem{knuth}\n", "LaTeX bibliography text"),
]

SAMPLES += [
    Sample("documents-chm2.chm", b"ITSF" + le32(2) + le32(0x58) + le32(1) + bytes(16),
           "Microsoft Compiled HTML Help (CHM), version 2"),
]

SAMPLES += [
    Sample("documents-sylk-starcalc.slk", b"ID;PSCALC3\nC;X1;Y1;K1\nE\n", "SYLK spreadsheet text"),
    Sample("documents-sylk-calc.slk", b"ID;PCALCOOO32\r\nE\r\n", "SYLK spreadsheet text"),
    # a semicolon-separated table with an ID column is no SYLK file
    Sample("documents-csv-id.csv", b"ID;Price;Name\n1;2;a\n", "ascii text"),
]


def wordstar(version):
    """A WordStar 5+ document header: the 128-byte extended sequence, then text."""
    head = b"\x1d\x7d\x00\x00" + bytes([version]) + pad(b"HP LaserJet III", 32) + bytes(88)
    return head + b"\x7d\x00\x1d" + b"Dear reader,\r\n"


def word_dos(kind, version_byte, pages=0, tool=0xAB):
    """The header shared by Word for MS-DOS and Write: magic, kind, tool, the text end."""
    return at(128, (0, le16(0xBE31)), (2, le16(kind)), (4, le16(tool << 8)), (14, le32(0x100 + 128)),
              (18, le16(3)), (96, le16(pages)), (116, bytes([version_byte]))) + b"Text of the letter.\r\n"


def aldus(order, app, version):
    """The header of Aldus applications: byte order mark at 6, application and version at 108."""
    return at(128, (6, order), (108, app + version)) + bytes(64)


XML_DECL = b'<?xml version="1.0" encoding="UTF-8"?>'

SAMPLES += [
    # WordPerfect versions and products
    Sample("documents-wp50.wp5", b"\xffWPC" + le32(0x10C) + b"\x01\x0a\x00\x00" + bytes(4) + bytes(16),
           "WordPerfect document, version 5.0"),
    Sample("documents-wp51.wp", b"\xffWPC" + le32(0x10C) + b"\x01\x0a\x00\x01" + bytes(4) + bytes(16),
           "WordPerfect document, version 5.1"),
    Sample("documents-wp-mac2.wp", b"\xffWPC" + le32(0x100) + b"\x01\x2c\x02\x00" + bytes(4) + bytes(16),
           "WordPerfect for Macintosh document, version 2"),
    Sample("documents-wp-mac3.wp", b"\xffWPC" + le32(0x100) + b"\x01\x2c\x03\x00" + bytes(4) + bytes(16),
           "WordPerfect for Macintosh document, version 3"),
    Sample("documents-wp-mac35.wp", b"\xffWPC" + le32(0x100) + b"\x01\x2c\x04\x00" + bytes(4) + bytes(16),
           "WordPerfect for Macintosh document, version 3.5 or later"),
    Sample("documents-wp-presentations2.shw", b"\xffWPC" + le32(0x100) + b"\x0f\x0a\x02\x00" + bytes(20),
           "WordPerfect Presentations file, format 2"),
    Sample("documents-corel-presentations3.shw", b"\xffWPC" + le32(0x100) + b"\x0f\x0f\x01\x00" + bytes(20),
           "WordPerfect Presentations file, format 1"),
    # Word for MS-DOS and Write: the page count at 96 tells them apart
    Sample("documents-word-dos4.doc", word_dos(0, 0), "Microsoft Word for MS-DOS document, version 1 to 4"),
    Sample("documents-word-dos50.doc", word_dos(0, 4), "Microsoft Word for MS-DOS document, version 5.0"),
    Sample("documents-word-dos55.doc", word_dos(0, 7), "Microsoft Word for MS-DOS document, version 5.5"),
    Sample("documents-word-dos60.doc", word_dos(0, 8), "Microsoft Word for MS-DOS document, version 6.0"),
    Sample("documents-word-dos.gly", word_dos(1, 0), "Microsoft Word for MS-DOS glossary"),
    Sample("documents-word-dos.sty", word_dos(2, 0), "Microsoft Word for MS-DOS style sheet"),
    Sample("documents-word-dos.prd", word_dos(3, 0), "Microsoft Word for MS-DOS printer description"),
    Sample("documents-word-mac1.mcw", bytes.fromhex("fe3200c1") + bytes(28), "Microsoft Word for Macintosh 1.0 document"),
    Sample("documents-word-mac3.mcw", bytes.fromhex("fe340000") + bytes(28), "Microsoft Word for Macintosh 3.0 document"),
    Sample("documents-word-mac3-c1.mcw", bytes.fromhex("fe3400c1") + bytes(28), "Microsoft Word for Macintosh 3.0 document"),
    # WordStar
    Sample("documents-wordstar5.ws5", wordstar(0x50), "WordStar document, version 5.0"),
    Sample("documents-wordstar55.ws", wordstar(0x55), "WordStar document, version 5.5"),
    Sample("documents-wordstar6.ws6", wordstar(0x60), "WordStar document, version 6.0"),
    Sample("documents-wordstar7.ws7", wordstar(0x70), "WordStar document, version 7.0"),
    Sample("documents-wordstar2000.ws2", b"\x7f WS2000\xff1.00\0" + bytes(20) + b"Letter\r\n",
           "WordStar 2000 document, version 1.00"),
    # other word processors
    Sample("documents-wordpro96.lwp", b"WordPro\r\xfb" + bytes(8) + bytes.fromhex("05985c8172030040ccc1bfffbdf950")
           + bytes(16), "Lotus Word Pro document, version 96"),
    Sample("documents-wordpro.lwp", b"WordPro" + bytes(9) + b"LWP7" + bytes(14) + b"\xff\xff\xff\xff\0\0\0\0." + bytes(8),
           "Lotus Word Pro document, version 97 or later"),
    Sample("documents-chiwriter3.chi", b"\\1cw 3.16\r\n\\m0\\f1 Title\r\n", "ChiWriter document, version 3.1"),
    Sample("documents-chiwriter4.chi", b"(CHIWRITER 4.20)\r\n\\m0 text\r\n", "ChiWriter document, version 4.2"),
    Sample("documents-locoscript.loco", b"JOY\x01\x02" + bytes(27) + b"Letter to the bank", "LocoScript document, version 2"),
    Sample("documents-locoscript1.loco", b"JOY\x01\x01" + bytes(27) + b"Memo", "LocoScript document, version 1"),
    Sample("documents-locoscript3.loco", b"JOY\x01\x04" + bytes(27) + b"Memo", "LocoScript document, version 4"),
    Sample("documents-locoscript4.loco", b"JOY\x01\x06" + bytes(27) + b"Memo", "LocoScript document, version 6"),
    Sample("documents-locoscript-pc.doc", b"DOC\x01\x01" + bytes(27) + b"Group 0", "LocoScript PC document"),
    Sample("documents-locoscript-pro.doc", b"DOC\x01\x02" + bytes(27) + b"Group 0", "LocoScript Professional document"),
    Sample("documents-locoscript-pro3.doc", b"DOC\x01\x03" + bytes(27) + b"Group 1", "LocoScript Professional document"),
    Sample("documents-justwrite.jw", b"FFFFIIII" + le16(3) + bytes(22), "JustWrite document"),
    Sample("documents-pocketword.psw", b"{\\pwd2\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}", "Pocket Word document"),
    Sample("documents-pocketword-ink.pwi", b"{\\pwi{\\fonttbl{\\f0\\fnil Tahoma;}}", "Pocket Word ink document"),
    Sample("documents-t602.602", b"@CT 0\r\n@LM 1\r\n@RM 60\r\nText\r\n", "T602 document text, Kamenicky"),
    Sample("documents-t602-l2.602", b"@CT 1\r\n@PL 60\r\n", "T602 document text, Latin 2"),
    Sample("documents-applix.aw", b"*BEGIN WORDS VERSION=430/320 ENCODING=7BIT\n<Applix Words>\n",
           "Applix Words document text"),
    Sample("documents-applix.as", b"*BEGIN SPREADSHEETS VERSION=420/320 ENCODING=7BIT\n",
           "Applix Spreadsheets document text"),
    Sample("documents-applix.ag", b"*BEGIN PRESENTS VERSION=430/320 ENCODING=7BIT\n", "Applix Presents document text"),
    Sample("documents-writenow.wn", b"WriteNow" + be16(2) + bytes(22), "WriteNow document"),
    # XML documents of office programs
    Sample("documents-abiword.abw", XML_DECL + b'\n<!DOCTYPE abiword PUBLIC "-//ABISOURCE//DTD AWML 1.0 Strict//EN" '
           b'"http://www.abisource.com/awml.dtd">\n<abiword template="false">\n', "AbiWord document"),
    Sample("documents-abiword.awt", XML_DECL + b'\n<!DOCTYPE abiword PUBLIC "-//ABISOURCE//DTD AWML 1.0 Strict//EN" '
           b'"http://www.abisource.com/awml.dtd">\n<abiword template="true" xmlns="http://www.abisource.com/awml.dtd">\n',
           "AbiWord document template"),
    Sample("documents-abiword-crlf.abw", XML_DECL + b'\r\n<!DOCTYPE abiword PUBLIC "-//ABISOURCE//DTD AWML 1.0 Strict//EN">\r\n',
           "AbiWord document"),
    Sample("documents-abiword-root.abw", XML_DECL + b'\n<abiword xmlns="http://www.abisource.com/awml.dtd" version="3.0">\n',
           "AbiWord document"),
    Sample("documents-abiword-bare.abw", b'<abiword version="0.7.14">\n<section>\n', "AbiWord document"),
    Sample("documents-gnumeric.gnumeric", XML_DECL + b'\n<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">\n',
           "Gnumeric spreadsheet"),
    Sample("documents-gnumeric-crlf.gnumeric", XML_DECL + b'\r\n<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">\r\n',
           "Gnumeric spreadsheet"),
    Sample("documents-gnumeric-old.gnumeric", XML_DECL + b'\n<gmr:Workbook xmlns:gmr="http://www.gnome.org/gnumeric/v7">\n',
           "Gnumeric spreadsheet"),
    Sample("documents-scribus.sla", XML_DECL + b'\n<SCRIBUSUTF8NEW Version="1.5.8">\n', "Scribus document"),
    Sample("documents-scribus-crlf.sla", XML_DECL + b'\r\n<SCRIBUSUTF8NEW Version="1.4.6">\r\n', "Scribus document"),
    Sample("documents-scribus-old.scd", b'<SCRIBUS Version="1.2">\n<DOKUMENT ANZPAGES="1">\n', "Scribus document"),
    Sample("documents-xfdf.xfdf", XML_DECL + b'\n<xfdf xmlns="http://ns.adobe.com/xfdf/" xml:space="preserve">\n',
           "XFDF (XML forms data) document"),
    Sample("documents-xfdf-crlf.xfdf", XML_DECL + b'\r\n<xfdf xmlns="http://ns.adobe.com/xfdf/">\r\n',
           "XFDF (XML forms data) document"),
]

INDESIGN = bytes.fromhex("0606edf5d81d46e5bd31efe7fe74b71d")


def indesign(kind, major, minor=0, order=1):
    """An InDesign master page: GUID, kind, byte order, the major version twice, the minor."""
    return at(64, (0, INDESIGN), (16, kind), (24, bytes([order, 2])), (29, be32(major)), (37, le32(major)),
              (41, bytes([minor])))


QUARK = [(0x39, "3.1"), (0x3C, "3.2"), (0x3E, "3.1"), (0x3F, "3.3"), (0x41, "4"), (0x42, "5"), (0x43, "6"),
         (0x44, "7"), (0x45, "8"), (0x46, "9"), (0x47, "9.1"), (0x48, "9.2"), (0x49, "10"), (0x4A, "10.1"),
         (0x4B, "2015"), (0x4C, "2016"), (0x4D, "2017"), (0x4E, "2018"), (0x4F, "2019"), (0x50, "2020"),
         (0x51, "2021")]

SAMPLES += [
    # QuarkXPress: the version word, in the file's byte order
    Sample("documents-quark-%x.qxd" % v, (b"\0\0MMXPR3" + be16(v) if v < 0x40 else b"\0\0IIXPR3" + le16(v)) + bytes(22),
           "QuarkXPress document, %s-endian, version %s" % ("big" if v < 0x40 else "little", name))
    for v, name in QUARK
] + [
    # InDesign: documents of each major version, a book and libraries
    Sample("documents-indesign-%d-%d.indd" % (major, minor), indesign(b"DOCUMENT", major, minor, order),
           "Adobe InDesign document, %s-endian, version %d.%d" % ("little" if order == 1 else "big", major, minor))
    for major, minor, order in [(2, 0, 1), (3, 0, 2), (4, 0, 1), (5, 0, 1), (6, 0, 1), (7, 0, 1), (7, 5, 1),
                                (8, 0, 1), (9, 0, 1), (10, 0, 1), (11, 0, 1), (12, 0, 1), (13, 0, 1), (14, 0, 1),
                                (16, 0, 1), (17, 0, 1), (18, 0, 1), (19, 0, 1)]
] + [
    Sample("documents-indesign.indb", INDESIGN + b"BOOKBOOK" + b"\x01" + bytes(39), "Adobe InDesign book, little-endian"),
    Sample("documents-indesign2.indl", INDESIGN + b"LIBRARY2" + b"\x02" + bytes(39),
           "Adobe InDesign library, version 2, big-endian"),
    Sample("documents-indesign4.indl", INDESIGN + b"LIBRARY4" + b"\x01" + bytes(39),
           "Adobe InDesign library, version 4, little-endian"),
] + [
    # FrameMaker: each version's stamp
    Sample("documents-frame-%s.fm" % stamp[:3], b"<MakerFile " + stamp + b">\n" + bytes(32),
           "FrameMaker document, version %s" % stamp[:3].decode())
    for stamp in (b"2.0J", b"3.0F", b"4.0K", b"5.0Y", b"6.0J", b"7.0H", b"8.0H", b"9.0H")
]

SAMPLES += [
    # spreadsheets
    Sample("documents-lotus-97.123", bytes.fromhex("00001a0003100400") + bytes(8) + bytes.fromhex("0600000000") + bytes(11),
           "Lotus 1-2-3 spreadsheet (release 97)"),
    Sample("documents-lotus.pic", bytes.fromhex("010000000100080044000000000c7f0906") + bytes.fromhex("0000000000000b50")
           + bytes(8), "Lotus 1-2-3 picture"),
    Sample("documents-excel2-sheet.xls", bytes.fromhex("09000400") + le16(0) + le16(0x10) + bytes.fromhex("0c000200")
           + bytes(4), "Microsoft Excel 2.x worksheet"),
    Sample("documents-excel2-macro.xlm", bytes.fromhex("09000400") + le16(0) + le16(0x40) + bytes(8),
           "Microsoft Excel 2.x macro sheet"),
    Sample("documents-excel3-chart.xlc", bytes.fromhex("09020600") + le16(0) + le16(0x20) + le16(0x1000) + bytes(6),
           "Microsoft Excel 3.0 chart"),
    Sample("documents-excel3-workspace.xlw", bytes.fromhex("09020600") + le16(0) + le16(0x100) + le16(0x1000) + bytes(6),
           "Microsoft Excel 3.0 workspace"),
    Sample("documents-excel5.xlw", bytes.fromhex("0908080000050001") + bytes.fromhex("bb0dcd07") + bytes.fromhex(
        "42000200e404" "3800040001000500" "3d001200") + bytes(18), "Microsoft Excel 5.0 workspace"),
    Sample("documents-excel4-chart.xlc", bytes.fromhex("09040600") + le16(0) + le16(0x20) + le16(0x1000) + bytes(6),
           "Microsoft Excel 4.0 chart"),
    Sample("documents-excel4-macro.xlm", bytes.fromhex("09040600") + le16(0) + le16(0x40) + le16(0x1000) + bytes(6),
           "Microsoft Excel 4.0 macro sheet"),
    Sample("documents-supercalc4.cal", b"SuperCalc ver.\x00\x104.00\x00" + bytes(16), "SuperCalc spreadsheet, version 4.0"),
    Sample("documents-supercalc5.cal", b"SuperCalc ver.\x00\x105.00\x00" + bytes(16), "SuperCalc spreadsheet, version 5.0"),
    Sample("documents-supercalc1.cal", b"SuperCalc ver.\x00\x101.00\x00" + bytes(16), "SuperCalc spreadsheet, version 1.0"),
    Sample("documents-turbocalc.tcd", b"\x01\x00\x0cTURBOCALC" + be16(5) + bytes(18), "TurboCalc spreadsheet"),
    Sample("documents-calc602.tc6", b"Software602\r\nCalc602 v.1.51 Tabulka\r\n\x1a" + bytes(12),
           "Calc602 version 1.51 spreadsheet"),
    Sample("documents-calc602-100.tc6", b"Software602\r\nCalc602 v.1.00 Tabulka\r\n\x1a" + bytes(12),
           "Calc602 version 1.00 spreadsheet"),
    Sample("documents-calc602.pc6", b"Software602\r\nCalc602 v.1.51 WorkSpace\r\n\x1a" + bytes(12),
           "Calc602 version 1.51 workspace"),
    Sample("documents-calc602-100.pc6", b"Software602\r\nCalc602 v.1.00 WorkSpace\r\n\x1a" + bytes(12),
           "Calc602 version 1.00 workspace"),
    Sample("documents-calc602.gc6", b"Software602\r\nCalc602 v.1.51 Graf\r\n\x1a" + bytes(12), "Calc602 version 1.51 chart"),
    Sample("documents-minitab.mtp", b"Minitab Portable Worksheet 14.00 \nWORKSHEET NAME: Worksheet 1\n",
           "Minitab portable worksheet text"),
    Sample("documents-minitab.mtw", b"WORKSHEET STORED BY MINITAB RELEASE 11\x00" + bytes(24), "Minitab worksheet"),
    Sample("documents-sc.sc", b"# This data file was generated by the Spreadsheet Calculator.\n# You almost certainly "
           b"shouldn't edit it.\n\nlet A0 = 1\n", "SC spreadsheet text"),
    Sample("documents-oleo.oleo", b"# This file was created by GNU Oleo\n\n# Cell formats\nF;DGFL8\n",
           "GNU Oleo spreadsheet text"),
    Sample("documents-pyspread.pysu", b"[Pyspread save file version]\n2.0\n[shape]\n1000\t100\t3\n",
           "Pyspread spreadsheet text"),
    # presentations
    Sample("documents-ppt2.ppt", bytes.fromhex("eddead0b") + le32(2) + le32(0x200) + bytes(20),
           "Microsoft PowerPoint presentation, version 2"),
    Sample("documents-ppt3.ppt", bytes.fromhex("eddead0b") + le32(3) + le32(0x200) + bytes(20),
           "Microsoft PowerPoint presentation, version 3"),
    Sample("documents-ppt-mac2.ppt", bytes.fromhex("0baddeed") + be32(2) + be32(0x200) + bytes(20),
           "Microsoft PowerPoint for Macintosh presentation, version 2"),
    Sample("documents-ppt-mac3.ppt", bytes.fromhex("0baddeed") + be32(3) + be32(0x200) + bytes(20),
           "Microsoft PowerPoint for Macintosh presentation, version 3"),
    Sample("documents-harvard.sh3", b"HGB1" + le16(0x300) + bytes(26), "Harvard Graphics show"),
    Sample("documents-harvard.ch3", b"HGB3" + le16(0x300) + bytes(26), "Harvard Graphics chart"),
    Sample("documents-freelance.prz", bytes.fromhex("00010f00") + b"FREELANCE\x04\x00\x0a" + bytes(16),
           "Lotus Freelance Graphics presentation"),
    Sample("documents-toolbook.tbk", b"\x03JBO\x02\x00" + bytes(18) + b"\x14" + bytes(7), "Asymetrix ToolBook file"),
    Sample("documents-compel.cpl", b"\x03JBON\xd3,A\x00" + bytes(15) + b"\x14" + bytes(7),
           "Asymetrix ToolBook file, Compel 1.0 presentation"),
    Sample("documents-compel2.cpl", b"\x03JBOO\xf5<U\x00" + bytes(15) + b"\x14" + bytes(7),
           "Asymetrix ToolBook file, Compel 2.0 presentation"),
    Sample("documents-persuasion2.pr2", aldus(b"\xff\x99", b"SP", b"\x05\x00\x02"), "Aldus Persuasion 2.0 presentation"),
    Sample("documents-persuasion3.pr3", aldus(b"\xff\x99", b"SP", b"\x00\x03\x02"), "Aldus Persuasion 3 presentation"),
    Sample("documents-persuasion.prf", b"ROOT\0\0\0\x40Presentation Interchange File Format\r\n" + bytes(16),
           "Aldus Persuasion interchange file"),
    Sample("documents-persuasion.atf", b"ROOT\0\0\0\x40AutoTemplate Interchange File Format\r\n" + bytes(16),
           "Aldus Persuasion interchange file, AutoTemplate"),
    Sample("documents-rfflow5.flo", b"RFLO5" + bytes(27), "RFFlow chart, version 5"),
    Sample("documents-rfflow6.flo", b"RFLO6" + bytes(27), "RFFlow chart, version 6"),
    Sample("documents-rfflow7.flo", b"RFLO7" + bytes(27), "RFFlow chart, version 7"),
    # desktop publishing
    Sample("documents-pagemaker4.pm4", aldus(b"\xff\x99", b"MP", b"\x00\x04"), "Aldus PageMaker document, version 4"),
    Sample("documents-pagemaker5.pm5", aldus(b"\xff\x99", b"MP", b"\x00\x05"), "Aldus PageMaker document, version 5"),
    Sample("documents-pagemaker4-mac.pm", aldus(b"\x99\xff", b"PM", b"\x04\x00"), "Aldus PageMaker document, version 4"),
    Sample("documents-pagemaker5-mac.pm", aldus(b"\x99\xff", b"PM", b"\x05\x00"), "Aldus PageMaker document, version 5"),
    Sample("documents-ragtime.rtd", b"C#+D\xa4CM\xa5Hdr" + b"\x00\x06" + bytes(19), "RagTime document"),
    Sample("documents-ragtime3.rtd", at(32, (0, b"\x00\x03"), (16, bytes.fromhex("688f688f688ffff3"))),
           "RagTime document, version 2 or 3"),
    Sample("documents-envision.evp", b"EnVision Publisher\x1a\x00" + le16(2) + bytes(12), "EnVision Publisher document"),
    Sample("documents-printshop.pds", b"PrintShopDeluxe\x00" + le16(4) + bytes(14), "Print Shop Deluxe project"),
    Sample("documents-printshop-psd.pds", b"PSDeluxe\x00" + le16(2) + bytes(21), "Print Shop Deluxe project"),
    Sample("documents-printshop.psproj", le32(1) + le32(0x40) + le32(0) + b"PSD5RDOC" + bytes(12), "Print Shop project"),
    Sample("documents-printmaster.sig", b"MLSDOC\x00\x01" + bytes(24), "PrintMaster project"),
]


def compobj(user_type):
    """A CompObj stream: its 28-byte header, then the user type as a counted string."""
    text = user_type + b"\0"
    return at(28, (0, bytes.fromhex("0100feff030a0000ffffffff")), (12, uuid.UUID(WORD).bytes_le)) + le32(len(text)) + text


SAMPLES += [
    # compound documents: more applications, and the streams that tell them
    Sample("documents-cdf-publisher.pub", cdf(2, "00021201-0000-0000-c000-000000000046", "Contents"),
           "Composite Document File V2 Document, Little Endian, Microsoft Publisher"),
    Sample("documents-cdf-ppt95.ppt", cdf(4, "ea7bae70-fb3b-11cd-a903-00aa00510ea3", "PowerPoint Document"),
           "Composite Document File V2 Document, Little Endian, Microsoft PowerPoint 4.0/95"),
    Sample("documents-cdf-ppt-stream.ppt", cdf(1, "64818d10-4f9b-11cf-86ea-00aa00b929e8", "PowerPoint Document"),
           "Composite Document File V2 Document, Little Endian, Microsoft PowerPoint"),
    Sample("documents-cdf-workbook.xls", cdf(1, "00020820-0000-0000-c000-000000000046", "Workbook"),
           "Composite Document File V2 Document, Little Endian, Microsoft Excel"),
    Sample("documents-cdf-excel5-compobj.xls", cdf(10, None, sector0=pad(bytes.fromhex("0908080000051000"), 1536)
                                                   + compobj(b"Microsoft Excel 5.0 Worksheet")),
           "Composite Document File V2 Document, Little Endian, Microsoft Excel 5.0/95"),
]


def clarisworks(version, kind):
    """A ClarisWorks/AppleWorks header: version, 07 E1 00 "BOBO", the kind after the header."""
    where = {1: 240, 2: 248, 3: 248, 4: 256, 5: 268, 6: 278}[version]
    return at(where + 16, (0, bytes([version]) + b"\x07\xe1\x00BOBO" + bytes([version]) + b"\x07\xe1\x00"),
              (where, bytes([kind])))


CW_KINDS = ["drawing", "word processor", "spreadsheet", "database", "painting", "presentation"]
PS_ILLUSTRATOR = b"%!PS-Adobe-3.0\n%%Creator: Adobe Illustrator(TM) for Windows, version 4.0\n%%For: (x) ()\n"

SAMPLES += [
    Sample("documents-clarisworks%d-%d.cwk" % (version, kind), clarisworks(version, kind),
           "AppleWorks/ClarisWorks document, version %d, %s" % (version, CW_KINDS[kind]))
    for version in (2, 4, 5, 6) for kind in range(6) if kind < 5 or version == 6
] + [
    Sample("documents-clarisworks1.cwk", clarisworks(1, 1), "AppleWorks/ClarisWorks document, version 1"),
    Sample("documents-clarisworks3.cwk", clarisworks(3, 2), "AppleWorks/ClarisWorks document, version 3, spreadsheet"),
    # PostScript levels and EPS versions, Illustrator's PostScript
    Sample("documents-ps21.ps", b"%!PS-Adobe-2.1\n%%Creator: dvips\n%%Pages: 2\n",
           "PostScript document text conforming DSC level 2.1"),
    Sample("documents-ps31.ps", b"%!PS-Adobe-3.1\n%%Creator: cairo\n", "PostScript document text conforming DSC level 3.1"),
    Sample("documents-eps20.eps", b"%!PS-Adobe-2.0 EPSF-2.0\n%%BoundingBox: 0 0 100 100\n",
           "PostScript document text conforming DSC level 2.0, type EPS"),
    Sample("documents-eps21.eps", b"%!PS-Adobe-3.0 EPSF-2.1\n%%BoundingBox: 0 0 100 100\n",
           "PostScript document text conforming DSC level 3.0, type EPS"),
    Sample("documents-illustrator4.ai", PS_ILLUSTRATOR,
           "PostScript document text conforming DSC level 3.0, Adobe Illustrator"),
    # e-books, help and notes
    Sample("documents-rocket.rb", bytes.fromhex("b00cb00c") + le16(2) + b"NUVO" + bytes(6) + le32(0x128) + bytes(12),
           "Rocket eBook"),
    Sample("documents-tcr.tcr", b"!!8-Bit!!" + bytes([4]) + b"the " + bytes([3]) + b"and" + b"\x01\x02", "TCR compressed e-book"),
    Sample("documents-os2.inf", b"HSP\x01" + le16(155) + le16(0x10) + le16(40) + bytes(22),
           "OS/2 INF document"),
    Sample("documents-os2.hlp", b"HSP\x10" + le16(155) + le16(0x10) + le16(12) + bytes(22), "OS/2 help file"),
    Sample("documents-cworthy.hlp", b"C-Worthy (R) Help Librarian Data File Version 2.0\x1a" + bytes(14),
           "C-Worthy Help Librarian data"),
    Sample("documents-help-contents.cnt", b":Base notepad.hlp>main\r\n:Title Notepad Help\r\n1 Using Notepad\r\n",
           "Windows help contents text"),
    Sample("documents-journal.jnt", b"NB*\0" + le32(0x40) + bytes.fromhex("5001001002000000") + bytes(16),
           "Windows Journal note"),
    Sample("documents-afp.afp", b"\x5a" + be16(16) + bytes.fromhex("d3a8a8000000") + bytes.fromhex("c4d6c3f0f0f0f0f1")
           + b"\x5a" + be16(16) + bytes.fromhex("d3a8ad000000") + bytes(8), "AFP (Advanced Function Presentation) document"),
    Sample("documents-afp-print.afp", b"\x5a" + be16(16) + bytes.fromhex("d3a8a5000000") + bytes.fromhex("d7d9c9d5e3f0f0f1")
           + bytes(8), "AFP (Advanced Function Presentation) print file"),
    Sample("documents-displaywrite.rft", bytes.fromhex("0005e103000020e2050001510100") + bytes.fromhex("000ae10300") + bytes(13),
           "IBM DisplayWrite document (DCA-RFT)"),
    Sample("documents-envoy1.evy", b"2^\x10\x10" + le32(0x100) + bytes(24), "Envoy document, version 1"),
    Sample("documents-envoy7.evy", bytes.fromhex("b297e169") + le32(0x100) + bytes(24), "Envoy document, version 7"),
    Sample("documents-perform.pff", b"PFF\0\x07\x02\0\x06" + le32(0x200) + bytes(20), "PerFORM portable form"),
    Sample("documents-mathcad.mcd", b".MCAD 303000000 7 0 0\n.CMD PLOTFORMAT\n", "Mathcad document"),
    Sample("documents-mpx.mpx", b"MPX,Microsoft Project for Windows,4.0,ANSI\r\n10,Standard,1,0\r\n",
           "Microsoft Project exchange text, version 4.0"),
    Sample("documents-mpx3.mpx", b"MPX,Microsoft Project for Windows,3.0,ANSI\r\n", "Microsoft Project exchange text, version 3.0"),
    Sample("documents-mpx1.mpx", b"MPX,Microsoft Project for Windows,1.0,ANSI\r\n", "Microsoft Project exchange text, version 1.0"),
    Sample("documents-endnote.enz", b"ENDNENZ3\0\0\0" + bytes(5) + bytes.fromhex("000000260005") + bytes(2)
           + bytes.fromhex("0000ffffffff") + bytes(8), "EndNote connection file"),
    Sample("documents-endnote.enf", b"ENDNEL2s\0\0\0" + bytes(5) + bytes.fromhex("000000260003") + bytes(2)
           + bytes.fromhex("0000ffffffff") + bytes(8), "EndNote filter file"),
    Sample("documents-cardfile.crd", b"MGC" + le16(2) + bytes(6) + le32(0x80) + b"\0" + pad(b"Smith", 40) + b"\0",
           "Windows Cardfile, 2 cards"),
    Sample("documents-cardfile-ole.crd", b"RRG" + le32(5) + le16(3) + bytes(6) + le32(0x90) + b"\0" + pad(b"Jones", 40)
           + b"\0", "Windows Cardfile, with objects, 3 cards"),
    Sample("documents-hypercard.stak", be32(0x800) + b"STAK" + b"\xff\xff\xff\xff" + be32(0) + be32(10) + bytes(12),
           "HyperCard stack, version 2.x"),
    Sample("documents-hypercard1.stak", be32(0x800) + b"STAK" + b"\xff\xff\xff\xff" + be32(0) + be32(8) + bytes(12),
           "HyperCard stack, version 1.x"),
    Sample("documents-livecode.livecode", b"REVO8100" + b"\x02" + bytes(23), "LiveCode stack, format 8100"),
    Sample("documents-livecode7.livecode", b"REVO7000" + b"\x02" + bytes(23), "LiveCode stack, format 7000"),
    Sample("documents-livecode8.livecode", b"REVO8000" + b"\x02" + bytes(23), "LiveCode stack, format 8000"),
    Sample("documents-livecode55.rev", b"REVO5500" + b"\x02" + bytes(23), "LiveCode stack, format 5500"),
    Sample("documents-revolution.rev", b"REVO2700" + b"\x02" + bytes(23), "LiveCode stack, format 2700"),
    Sample("documents-metacard.mc", b"#!/bin/sh\n# MetaCard 2.4 stack\nexec mc $0 \"$@\"\n\x0c\x00",
           "MetaCard stack, version 2.4"),
    Sample("documents-gdoc.gdoc", b'{"url": "https://docs.google.com/open?id=1AbC", "doc_id": "1AbC", '
           b'"email": "a@b.org", "resource_id": "document:1AbC"}', "Google Docs link"),
    Sample("documents-inx.inx", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n<?aid style="33" '
           b'type="document" DOMVersion="7.0" readerVersion="6.0" featureSet="257"?>\r\n',
           "Adobe InDesign interchange document"),
    Sample("documents-inx-lf.inx", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<?aid style="50" '
           b'type="document" readerVersion="6.0"?>\n', "Adobe InDesign interchange document"),
]


def xml_doc(root, decl=XML_DECL, eol=b"\n"):
    return decl + eol + root + eol


SA_DECL = b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
FDX_DECL = b'<?xml version="1.0" encoding="UTF-8" standalone="no" ?>'

SAMPLES += [
    # e-books, help, notes
    Sample("documents-softbook.imp", be16(2) + b"BOOKDOUG" + be32(0) + be32(0x10) + bytes(14), "SoftBook e-book (IMP), version 2"),
    Sample("documents-quickhelp.hlp", b"LN\x02\x00" + le16(0x0003) + le16(1) + le32(120) + bytes(20),
           "Microsoft QuickHelp database"),
    Sample("documents-zim.txt", b"Content-Type: text/x-zim-wiki\nWiki-Format: zim 0.6\nCreation-Date: 2024-01-01\n",
           "Zim wiki page text"),
    Sample("documents-opf.opf", xml_doc(b'<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id">'),
           "EPUB package document (OPF)"),
    Sample("documents-opf-crlf.opf", xml_doc(b'<package xmlns="http://www.idpf.org/2007/opf" version="2.0">', eol=b"\r\n"),
           "EPUB package document (OPF)"),
    Sample("documents-ncx.ncx", xml_doc(b'<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" version="2005-1">'),
           "EPUB navigation document (NCX)"),
    Sample("documents-ncx-crlf.ncx", xml_doc(b'<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/">', eol=b"\r\n"),
           "EPUB navigation document (NCX)"),
    Sample("documents-acsm.acsm", xml_doc(b'<fulfillmentToken fulfillmentType="buy" auth="user" '
                                          b'xmlns="http://ns.adobe.com/adept">'), "Adobe Content Server message"),
    Sample("documents-acsm-crlf.acsm", xml_doc(b'<fulfillmentToken fulfillmentType="loan">', eol=b"\r\n"),
           "Adobe Content Server message"),
    Sample("documents-opml.opml", xml_doc(b'<opml version="2.0">\n<head><title>Feeds</title></head>'), "OPML outline"),
    Sample("documents-opml-crlf.opml", xml_doc(b'<opml version="1.0">', eol=b"\r\n"), "OPML outline"),
    Sample("documents-opml-bare.opml", b'<opml version="1.1">\n<body>\n', "OPML outline"),
    Sample("documents-freemind.mm", b'<map version="1.0.1">\n<node CREATED="1" TEXT="Plans">\n', "FreeMind mind map"),
    Sample("documents-freeplane.mm", b'<map version="freeplane 1.9.13">\n<node TEXT="Plans">\n',
           "FreeMind mind map, Freeplane"),
    Sample("documents-evernote.enex", xml_doc(b'<!DOCTYPE en-export SYSTEM "http://xml.evernote.com/pub/evernote-export4.dtd">'),
           "Evernote export"),
    Sample("documents-evernote-crlf.enex", xml_doc(b'<!DOCTYPE en-export SYSTEM "evernote-export3.dtd">', eol=b"\r\n"),
           "Evernote export"),
    Sample("documents-tei.xml", xml_doc(b'<TEI xmlns="http://www.tei-c.org/ns/1.0">'), "TEI document"),
    Sample("documents-tei-crlf.xml", xml_doc(b'<TEI xmlns="http://www.tei-c.org/ns/1.0">', eol=b"\r\n"), "TEI document"),
    Sample("documents-docbook.xml", b'<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN" '
           b'"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd">\n<book>\n', "DocBook document, book"),
    Sample("documents-docbook-article.xml", b'<!DOCTYPE article PUBLIC "-//OASIS//DTD DocBook XML V4.2//EN">\n',
           "DocBook document"),
    Sample("documents-docbook-decl.xml", xml_doc(b'<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN">'),
           "DocBook document"),
    Sample("documents-docbook-decl-crlf.xml", xml_doc(b'<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.1.2//EN">',
                                                      eol=b"\r\n"), "DocBook document"),
    Sample("documents-docbook-article-decl.xml", xml_doc(b'<!DOCTYPE article PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN">'),
           "DocBook document"),
    Sample("documents-fodt.fodt", xml_doc(b'<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                                          b'office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">'),
           "OpenDocument flat XML document"),
    Sample("documents-fods-crlf.fods", xml_doc(b'<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:'
                                               b'office:1.0">', eol=b"\r\n"), "OpenDocument flat XML document"),
    Sample("documents-mspdi.xml", xml_doc(b'<Project xmlns="http://schemas.microsoft.com/project">'),
           "Microsoft Project XML document"),
    Sample("documents-mspdi-sa.xml", xml_doc(b'<Project xmlns="http://schemas.microsoft.com/project">', decl=SA_DECL),
           "Microsoft Project XML document"),
    # MSBuild projects share the root element, not the namespace
    Sample("documents-msbuild.targets", xml_doc(b'<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">',
                                                decl=b'<?xml version="1.0" encoding="utf-8"?>'), "XML 1.0 document text"),
    Sample("documents-fdx.fdx", xml_doc(b'<FinalDraft DocumentType="Script" Template="No" Version="1">', decl=FDX_DECL),
           "Final Draft document"),
    Sample("documents-fdx-crlf.fdx", xml_doc(b'<FinalDraft DocumentType="Script" Version="4">', decl=FDX_DECL, eol=b"\r\n"),
           "Final Draft document"),
    # page description and printers
    Sample("documents-interpress.ip", b"Interpress/Xerox/3.0 \xa0\x66\xc8\x0b", "Xerox Interpress document, version 3.0"),
    Sample("documents-impress.imp", b"@document(language impress, name \"report\")\xd5\x00", "Imagen imPRESS document"),
    Sample("documents-ditroff.out", b"x T ps\nx res 72000 1 1\nx init\np1\n", "troff output text, device ps"),
    Sample("documents-ditroff-utf8.out", b"x T utf8\nx res 240 24 40\nx init\n", "troff output text, device utf8"),
    Sample("documents-tex.fmt", b"W2TX" + be32(0x3a) + b"pdftex" + bytes(22), "TeX format file"),
    Sample("documents-escp2.prn", b"\x1b@\x1b(R\x08\x00\x00REMOTE1PM\x02\x00\x00\x00\x1b\x00\x00\x00\x1b@", "Epson ESC/P 2 printer data"),
    Sample("documents-cups1.ras", b"RaSt" + pad(b"PwgRaster", 64) + bytes(16), "CUPS raster data, version 1, big-endian"),
    Sample("documents-cups2.ras", b"2SaR" + pad(b"", 64) + bytes(16), "CUPS raster data, version 2, little-endian"),
    Sample("documents-cups3.ras", b"RaS3" + pad(b"", 64) + bytes(16), "CUPS raster data, version 3, big-endian"),
    Sample("documents-cups-le1.ras", b"tSaR" + bytes(80), "CUPS raster data, version 1, little-endian"),
    Sample("documents-cups-be2.ras", b"RaS2" + pad(b"Letter", 64) + bytes(16), "CUPS raster data, version 2, big-endian"),
    Sample("documents-cups-le3.ras", b"3SaR" + bytes(80), "CUPS raster data, version 3, little-endian"),
    Sample("documents-zjs.zjs", b"JZJZ" + be32(16) + be32(0) + be32(0) + bytes(16), "ZjStream printer data"),
    # other office programs
    Sample("documents-kword-crypt.kwd", bytes.fromhex("0d1a2701") + bytes(28), "KWord encrypted document"),
    Sample("documents-kspread-crypt.ksp", bytes.fromhex("0d1a2702") + bytes(28), "KSpread encrypted spreadsheet"),
    Sample("documents-qtiplot.qti", b"QtiPlot 0.9.8 project file\n<scripting-lang>\tmuParser\n<windows>\t1\n",
           "QtiPlot project text, version 0.9.8"),
    Sample("documents-eioffice.eio", bytes.fromhex("00000fffffffffff0100") + "EVERMORE SOFTWARE INC.".encode("utf-16-le")
           + bytes(8), "EIOffice document"),
    Sample("documents-omnipage.met", b"CCMET" + b"\x00\x09" + bytes(25), "OmniPage document"),
    Sample("documents-flowcharting4.gfc", le32(0xABCDEF0C) + le16(4) + bytes(26), "Flow Charting 4 chart"),
    Sample("documents-flowcharting5.fc5", le32(0xABCDFF0D) + le16(5) + bytes(26), "Flow Charting 5 chart"),
    Sample("documents-flowcharting-pdq.pdq", le32(0xABCDEF0D) + le16(1) + bytes(26), "Flow Charting PDQ chart"),
    Sample("documents-flowcharting6.fcx", b"FC61" + le16(6) + bytes(26), "Flow Charting 6 chart"),
    Sample("documents-pageplus.ppp", bytes.fromhex("ce19ce19") + le16(3) + bytes(26), "Serif PagePlus publication"),
    Sample("documents-labelpro.lpd", bytes.fromhex("ccaa0302") + le16(1) + bytes(26), "Avery LabelPro document"),
]

SAMPLES += [
    Sample("documents-framemaker.dict", b"<MakerDictionary 3.0> \n<Word colour>\n", "FrameMaker dictionary"),
    Sample("documents-framemaker.ipl", b"<Maker Intermediate Print File 4.0>\n", "FrameMaker intermediate print file"),
    Sample("documents-framemaker.mml", b"<MML 1.00 -- MML file written by hand>\n<Comment *** definitions ***>\n",
           "FrameMaker MML (Maker Markup Language) text"),
    Sample("documents-latex.aux", b"\\relax \n\\providecommand\\hyper@newdestlabel[2]{}\n\\@writefile{toc}{}\n",
           "LaTeX auxiliary text"),
    Sample("documents-latex-plain.aux", b"\\relax\n\\bibstyle{plain}\n\\citation{knuth84}\n", "LaTeX auxiliary text"),
    Sample("documents-latex.toc", b"\\contentsline {section}{\\numberline {1}Introduction}{1}{}%\n",
           "LaTeX table of contents text"),
    Sample("documents-latex.idx", b"\\indexentry{TeX|hyperpage}{3}\n\\indexentry{fonts}{7}\n", "LaTeX index entries text"),
    Sample("documents-latex.ind", b"\\begin{theindex}\n\n  \\item fonts, 7\n", "LaTeX index text"),
    Sample("documents-bibtex.blg", b"This is BibTeX, Version 0.99d (TeX Live 2022/Debian)\nCapacity: max_strings=200000\n",
           "BibTeX transcript text"),
    Sample("documents-makeindex.ilg", b"This is makeindex, version 2.17 [TeX Live 2022] (kpathsea + Thai support).\n",
           "makeindex transcript text"),
    Sample("documents-xetex.xdv", bytes.fromhex("f707018392c01c3b000000000003e800") + b"\x00" + bytes(8),
           "XeTeX extended DVI file, format 7"),
    Sample("documents-xetex6.xdv", bytes.fromhex("f706018392c01c3b000000000003e800") + b"\x00" + bytes(8),
           "XeTeX extended DVI file, format 6"),
    Sample("documents-xetex5.xdv", bytes.fromhex("f705018392c01c3b000000000003e800") + b"\x00" + bytes(8),
           "XeTeX extended DVI file, format 5"),
    Sample("documents-devhelp.devhelp2", xml_doc(b'<book xmlns="http://www.devhelp.net/book" title="libexslt Reference '
                                                 b'Manual" link="index.html" author="" name="libexslt">'), "Devhelp book"),
    Sample("documents-devhelp-crlf.devhelp2", xml_doc(b'<book xmlns="http://www.devhelp.net/book" title="x">', eol=b"\r\n"),
           "Devhelp book"),
    Sample("documents-mallard.page", xml_doc(b'<page xmlns="http://projectmallard.org/1.0/" type="topic" id="index">'),
           "Mallard help page"),
    Sample("documents-mallard-crlf.page", xml_doc(b'<page xmlns="http://projectmallard.org/1.0/" id="a">', eol=b"\r\n"),
           "Mallard help page"),
    Sample("documents-objects.inv", b"# Sphinx inventory version 2\n# Project: numpy\n# Version: 1.24\n"
           b"# The remainder of this file is compressed using zlib.\nx\x9c", "Sphinx documentation inventory, version 2"),
    Sample("documents-rd.Rd", b"% Generated by roxygen2: do not edit by hand\n% Please edit documentation in R/x.R\n"
           b"\\name{x}\n", "R documentation (Rd) text"),
    Sample("documents-xdp.xdp", xml_doc(b'<xdp:xdp xmlns:xdp="http://ns.adobe.com/xdp/" timeStamp="2024-01-01T00:00:00Z">'),
           "Adobe XML Data Package (XDP)"),
    Sample("documents-xdp-crlf.xdp", xml_doc(b'<xdp:xdp xmlns:xdp="http://ns.adobe.com/xdp/">', eol=b"\r\n"),
           "Adobe XML Data Package (XDP)"),
    # RTF of format version 0, as early writers stamped it
    Sample("documents-rtf0.rtf", b"{\\rtf0\\ansi\\deff0{\\fonttbl{\\f0\\froman Tms Rmn;}}\\pard hello\\par}",
           "Rich Text Format data, version 0, ANSI"),
]


def zip_first(name, data):
    """A zip whose first entry, stored, is `name` holding `data`, then one more entry."""
    def entry(n, d):
        return (b"PK\x03\x04" + le16(10) + le16(0) + le16(0) + le32(0x5A6B0000) + le32(0x12345678)
                + le32(len(d)) + le32(len(d)) + le16(len(n)) + le16(0) + n + d)
    return entry(name, data) + entry(b"content.xml", b"<?xml version=\"1.0\"?>\n")


def sketchup(version):
    """A SketchUp model's header: its name and the version that wrote it, in UTF-16."""
    text = ("{%s}" % version).encode("utf-16-le")
    return pad(b"\xff\xfe\xff\x0e" + "SketchUp Model".encode("utf-16-le") + b"\xff\xfe\xff"
               + bytes([len(text) // 2]) + text, 96)


SAMPLES += [
    # Project and settings files that name themselves
    Sample("documents-audacity-early-crlf.aup", b"AudacityProject\r\nVersion\r\n0.98\r\nprojName\r\nsong_data\r\n"
           b"sel0\r\n0\r\n", "Audacity project text, version 0.98"),
    Sample("documents-audacity-early-mac.aup", b"AudacityProject\rVersion\r0.95\rprojName\rtake1_data\r",
           "Audacity project text, version 0.95"),
    Sample("documents-autoshade.rnd", b"AutoShade Rendering Slide\r\nWritten by: AutoShade 2.0\r\n\x1a" + bytes(24),
           "AutoShade rendering slide"),
    Sample("documents-eclipsecrossword.ewl", b"; EclipseCrossword word list\r\n; Saved 2009\r\napple\r\nbanana\r\n",
           "EclipseCrossword word list text"),
    Sample("documents-screencam30.scm", b"\x80SCMOVv3.0" + bytes(6) + b"\x30\x02" + le16(640) + le16(480) + bytes(12),
           "Lotus ScreenCam movie, version 3.0"),
    Sample("documents-screencam31.scm", b"\x80SCMOVv3.1" + bytes(6) + b"\x30\x02" + le16(800) + le16(600) + bytes(12),
           "Lotus ScreenCam movie, version 3.1"),
    Sample("documents-orcad.opj", b'(ExpressProject "board"\r\n  (ProjectVersion "19981106")\r\n  (ProjectType "PCB")\r\n',
           "OrCAD project text"),
    Sample("documents-origin-unicode.opju", b"CPYUA 4.3276 164 #\n" + bytes([0x17, 0, 0, 0]) + b"\n" + bytes(16),
           "Origin project (Unicode)"),
    Sample("documents-ptgui.pts", b"# ptGui project file\n\np w3000 h1500 f2 v360 u0 n\"JPEG q95\"\n",
           "PTGui project text"),
    Sample("documents-firstchoice2.doc", b"\x01\x00\x00\x00\x00\x00\x00\x00\x00GERBILDOC " + bytes(45),
           "PFS:First Choice document, version 1 or 2"),
    Sample("documents-firstchoice3.doc", b"\x01\x00\x00\x00\x00\x00\x00\x00\x00GERBILDOC3" + bytes(45),
           "PFS:First Choice document, version 3"),
    Sample("documents-qa-write", b"TBWP\0" + bytes(59), "Q&A word processor document"),
    Sample("documents-qa-text", b"TBTX\0" + bytes(59), "Q&A text document"),
    Sample("documents-t602-printer.cfg", b"\x0bC602-v.1.00" + b"\x07LaserJ" + bytes(40),
           "Software602 printer configuration, version 1.00"),
    Sample("documents-tibetdoc.dct", b"\x01PKTC\x02\x00\x00TibetDoc" + bytes(48), "TibetDoc document"),
    Sample("documents-timeline3.tlm", b"B7D0BD924A584248A775ACA712FC4084" + bytes(32), "Timeline Maker document"),
    Sample("documents-timeline4.tlm4", b"06350501850F4926987292C87C53AD7F" + bytes(32), "Timeline Maker document"),
    Sample("documents-trelby.trelby", b"\xef\xbb\xbf#Version 3\n#Begin-Auto-Completion \n#Begin-Config \n",
           "Trelby screenplay text, version 3"),
    Sample("documents-vb5.frm", b"VERSION 5.00\r\nBegin VB.Form frmMain \r\n   Caption         =   \"Main\"\r\n",
           "Visual Basic form text, version 5.00"),
    Sample("documents-vb4.frm", b"VERSION 4.00\r\nBegin VB.Form Form1 \r\n   Caption         =   \"Form1\"\r\n",
           "Visual Basic form text, version 4.00"),
    Sample("documents-zcorp.zbd", b"%ZCorp System Software Version 7.11\r\n%Build\r\n", "ZCorp 3D print build file"),
    Sample("documents-navisworks.nwd", b"#LcUStream-V1.1 binary double release C lichunk-007 "
           b"#LcUStream-V1.1 binary double release utf8 navisworks:120\n" + bytes(16), "Navisworks model"),
    Sample("documents-navisworks2010.nwc", b"#LcUStream-V1.1 binary double release C lichunk-007 "
           b"#LcUStream-V1.1 binary double release utf8 navisworks:114\n" + bytes(16), "Navisworks model"),
    Sample("documents-latex-mode.tex", b"% -*-latex-*-\n\\documentclass{article}\n\\begin{document}\nHi\n\\end{document}\n",
           "LaTeX document text"),
    # Spreadsheets that start with a Lotus-style BOF record
    Sample("documents-qpw1.wb1", b"\x00\x00\x02\x00\x01\x10" + b"\x01\x00\x00\x00" + bytes(22),
           "Quattro Pro for Windows spreadsheet (WB1)"),
    Sample("documents-qpw6.wb2", b"\x00\x00\x02\x00\x02\x10" + b"\x01\x00\x00\x00" + bytes(22),
           "Quattro Pro for Windows spreadsheet (WB2)"),
    Sample("documents-lotus-fmt.fmt", b"\x00\x00\x02\x00\x06\x80" + b"\x96\x00\x02\x00\x00\x00" + bytes(20),
           "Lotus 1-2-3 formatting file (FMT)"),
    Sample("documents-gnumeric-gmr.gnumeric", xml_doc(b'<gmr:Workbook xmlns:gmr="http://www.gnumeric.org/v10.dtd">'),
           "Gnumeric spreadsheet"),
    # Office packages named by their stored "mimetype" entry
    Sample("documents-odf-chart-template.otc", zip_first(b"mimetype", b"application/vnd.oasis.opendocument.chart-template"),
           "OpenDocument Chart Template"),
    Sample("documents-odf-formula-template.otf", zip_first(b"mimetype",
                                                           b"application/vnd.oasis.opendocument.formula-template"),
           "OpenDocument Formula Template"),
    Sample("documents-odf-image-template.oti", zip_first(b"mimetype", b"application/vnd.oasis.opendocument.image-template"),
           "OpenDocument Image Template"),
    Sample("documents-odf-text-web.oth", zip_first(b"mimetype", b"application/vnd.oasis.opendocument.text-web"),
           "OpenDocument Text Web"),
    Sample("documents-sxd.sxd", zip_first(b"mimetype", b"application/vnd.sun.xml.draw"),
           "OpenOffice.org 1.x Draw drawing"),
    Sample("documents-std.std", zip_first(b"mimetype", b"application/vnd.sun.xml.draw.template"),
           "OpenOffice.org 1.x Draw drawing template"),
    Sample("documents-sxm.sxm", zip_first(b"mimetype", b"application/vnd.sun.xml.math"),
           "OpenOffice.org 1.x Math formula"),
    # SketchUp models of each version; the version string follows the name
    *[Sample("documents-sketchup%s.skp" % v.split(".")[0], sketchup(v), "SketchUp model")
      for v in ("2.0.11111", "3.0.11111", "4.0.11111", "5.0.11111", "6.0.515", "7.1.6860", "8.0.4811",
                "13.0.4812", "14.0.4900", "15.3.331", "16.1.1450", "18.0.16975", "19.2.253")],
]


def epoc(app_uid):
    """A Psion Series 5 document's UIDs and their checksum, then the stream dictionary offset."""
    return le32(0x10000037) + le32(0x1000006D) + le32(app_uid) + le32(0x5A1B2C3D) + le32(0x2C) + bytes(44)


SAMPLES += [
    Sample("documents-isilo3.pdb", palm(b"Field Guide", b"SDocSilX"), 'iSilo 3 e-book "Field Guide"'),
    Sample("documents-psion3.wrd", b"PSIONWPDATAFILE" + le16(1) + le16(0) + le16(0x2A) + bytes(32),
           "Psion Series 3 Word document"),
    *[Sample("documents-psion5-%s" % kind.lower().split()[0], epoc(uid), "Psion Series 5 document, " + kind)
      for uid, kind in ((0x1000007F, "Word"), (0x10000085, "Program (TextEd)"), (0x10000088, "Sheet"),
                        (0x10000086, "Data"), (0x10000084, "Agenda"), (0x1000007D, "Sketch"))],
    Sample("documents-psion5-other", epoc(0x10005ABC), "Psion Series 5 document"),
    Sample("documents-amigaguide.guide", b"@DATABASE Manual.guide\n@AUTHOR Someone\n@NODE MAIN \"Contents\"\n",
           "AmigaGuide hypertext document text"),
    Sample("documents-amigaguide-lower.guide", b"@database readme\n@node main \"Read me\"\nHello\n@endnode\n",
           "AmigaGuide hypertext document text"),
    Sample("documents-wincal.cal", b"\xb5\xa2\xb0\xb3\xb3\xb0\xa5\xb5" + le16(3) + le16(60) + le16(0) + bytes(54),
           "Windows Calendar file"),
    Sample("documents-topaz.tpz", b"TPZ0" + b"\x05" + b"\x63\x07metadata" + bytes(24), "Amazon Kindle Topaz e-book"),
    Sample("documents-docstrip.sty", b"%%\n%% This is file `mypkg.sty',\n%% generated with the docstrip utility.\n%%\n",
           "LaTeX docstrip output text"),
    Sample("documents-dtx.dtx", b"% \\iffalse meta-comment\n%\n% Copyright (C) 2020 by A. Author\n% \\fi\n",
           "LaTeX documented source (dtx) text"),
]
