"""Samples for magic/misc (and, for terminfo, Java serialization, Lua and Git's
binary files, and the releases of the statistics and science formats that the
databases family names, the entries of magic/system, magic/executables,
magic/development and magic/databases that hold them): message catalogs, Git
and Mercurial files, editor files, serialized data, key stores, torrents and
application containers; geographic, scientific and engineering data."""
import struct
import zlib

from samplelib import Sample, at, be16, be32, le16, le32

SAMPLES = []


def be64(v): return struct.pack(">Q", v)


def add(name, data, desc):
    SAMPLES.append(Sample("misc-" + name, data, desc))


# Message catalogs: magic, revision (major.minor in the high and low halves), count.
add("mo-le", le32(0x950412DE) + le32(0x00010002) + le32(42) + le32(28) + bytes(16),
    "GNU message catalog, little-endian, revision 1.2, 42 messages")
add("mo-be", be32(0x950412DE) + be32(0) + be32(7) + be32(28) + bytes(16),
    "GNU message catalog, big-endian, revision 0.0, 7 messages")

TERM = b"xterm-256color|xterm with 256 colors\0"
add("terminfo", le16(0o432) + le16(len(TERM)) + le16(38) + le16(15) + le16(413) + le16(1500)
    + TERM + bytes(64), 'Compiled terminfo entry "xterm-256color|xterm with 256 colors"')
add("terminfo-ext", le16(0o1036) + le16(6) + le16(1) + le16(1) + le16(1) + le16(4)
    + b"vt100\0" + bytes(16), 'Compiled terminfo entry "vt100", 32-bit numbers')
# the longest names known, a TeleVideo entry of 152 characters, are shown whole
TVI = (b'tvi920b-vb-p|tvi920c-vb-p|tvi920b-p-vb|tvi920c-p-vb|TeleVideo TVI-920B or TVI-920C '
       b'(second page memory option "visible bell"; no attributes; page print)')
add("terminfo-long-names", le16(0o1036) + le16(len(TVI) + 1) + le16(1) + le16(1) + le16(1) + le16(4)
    + TVI + b"\0" + bytes(16), 'Compiled terminfo entry "%s", 32-bit numbers' % TVI.decode())

add("git-index", b"DIRC" + be32(2) + be32(12) + bytes(40), "Git index, version 2, 12 entries")
add("git-pack", b"PACK" + be32(2) + be32(311) + b"\x95\x0e", "Git pack, version 2, 311 objects")
# Text that starts with the four letters of a pack is text.
add("packages-found.rst", b"PACKAGES_FOUND\n--------------\n\nList of packages which were found during the run.\n",
    "English text")
add("git-idx", b"\377tOc" + be32(2) + bytes(32), "Git pack index, version 2")
add("git-bundle2", b"# v2 git bundle\n0123456789abcdef0123456789abcdef01234567 refs/heads/main\n",
    "Git bundle, version 2")
add("git-bundle3", b"# v3 git bundle\n@object-format=sha1\n", "Git bundle, version 3")
add("git-graph", b"CGPH\x01\x01\x04\x00OIDF" + bytes(16), "Git commit graph, version 1")
add("git-midx", b"MIDX\x01\x01\x04\x00" + bytes(16), "Git multi-pack index, version 1")

add("hg-bz", b"HG10BZh91AY&SY", "Mercurial bundle, bzip2 compressed")
add("hg-gz", b"HG10GZx\x9c", "Mercurial bundle, gzip compressed")
add("hg-un", b"HG10UN\0\0", "Mercurial bundle, uncompressed")
add("hg2", b"HG20\0\0\0\x0eCompression=BZ", "Mercurial bundle, version 2")

add("vim-swap", at(1024, (0, b"b0VIM 8.2\0"), (24, le32(4242)), (28, b"alice\0"),
                  (68, b"box\0"), (108, b"~/notes.txt\0")),
    "Vim swap file, version 8.2, pid 4242, user alice, host box, file ~/notes.txt")
add("vim-swap-anon", at(1024, (0, b"b0VIM 9.0\0"), (24, le32(7))),
    "Vim swap file, version 9.0, pid 7")
add("elc", b";ELC\x1b\0\0\0\n;;; Compiled\n", "Emacs Lisp byte-compiled code, version 27")

add("java-ser", b"\xac\xed\x00\x05sr\x00\x04Date", "Java serialization data, version 5")
add("storable", b"pst0\x04\x0b\x0812345678\x04\x08\x08\x08\x03", "Perl Storable data, version 2.11")
add("storable-net", b"pst0\x05\x0b\x03\0\0\0\x01", "Perl Storable data, network order, version 2.11")
add("pickle4", b"\x80\x04\x95\x10\0\0\0\0\0\0\0}\x94.", "Python pickle data, protocol 4")
add("pickle5", b"\x80\x05\x95\x10\0\0\0\0\0\0\0]\x94.", "Python pickle data, protocol 5")
add("pickle2-dict", b"\x80\x02}q\x00(X\x01\x00\x00\x00aq\x01K\x01u.", "Python pickle data, protocol 2")
add("pickle3-list", b"\x80\x03]q\x00(K\x01K\x02e.", "Python pickle data, protocol 3")
add("pickle3-class", b"\x80\x03cgoogle.oauth2.credentials\nCredentials\nq\x00)\x81q\x01}", "Python pickle data, protocol 3")
# A protocol 2 start followed by a byte that no pickler writes first is not named.
add("pickle2-odd", b"\x80\x02\xfe\x00" + bytes(12), "data")
add("vim-spell", b"VIMspell2\x00\x01\x00\x00\x00\x0ausaucagbnz\x02\x01" + bytes(16), "Vim spell file, version 50")
add("vim-sug", b"VIMsug\x01\x00\x00\x00\x00\x56\x90\xfa\x88\x00" + bytes(16), "Vim spell suggestion file, version 1")
add("psl-dafsa", b".DAFSA@PSL_0   \n@BJ\xd7@\xc1B\xc1P\xc9C\xb7", "Public suffix list (DAFSA), version 0")
for minor in range(5):
    add("luac-5%d" % minor, b"\x1bLua" + bytes([0x50 + minor]) + b"\0\x19\x93\r\n",
        "Lua bytecode, version 5.%d" % minor)
add("applescript", b"FasdUAS 1.101.10\x0e\0\0\0", "AppleScript compiled script")

add("jks", be32(0xFEEDFEED) + be32(2) + be32(1), "Java KeyStore, version 2")
add("jceks", be32(0xCECECECE) + be32(2) + be32(1), "Java JCE KeyStore")
add("kdb", le32(0x9AA2D903) + le32(0xB54BFB65) + le32(3) + bytes(20),
    "KeePass password database, version 1.x")
add("kdbx", le32(0x9AA2D903) + le32(0xB54BFB67) + le16(0) + le16(4) + bytes(20),
    "KeePass password database, KDBX format 4.0")
add("keybox", be32(32) + b"\x01\x01\0\x02KBXf" + bytes(20), "GnuPG keybox database, version 1")

for name, data in [("announce", b"d8:announce35:udp://tracker.example.org:1337/ann"),
                   ("list", b"d13:announce-listll"), ("comment", b"d7:comment4:test"),
                   ("created", b"d10:created by13:mktorrent 1.1"),
                   ("date", b"d13:creation datei1600000000e"), ("info", b"d4:infod6:lengthi5e")]:
    add("torrent-" + name, data + b"e", "BitTorrent file")

add("android-backup", b"ANDROID BACKUP\n5\n1\nnone\nx\x9c",
    "Android backup, version 5, compressed, not encrypted")
add("android-backup-aes", b"ANDROID BACKUP\n4\n0\nAES-256\n",
    "Android backup, version 4, encrypted (AES-256)")
add("jsonlz4", b"mozLz40\0" + le32(5000) + b"\xf0\x05{\"version\"",
    "Mozilla LZ4-compressed data, original size 5000")
add("clamav", b"ClamAV-VDB:14 Oct 2020 10-00 +0000:25957:4321:63:", "ClamAV virus database")
add("unity", b"UnityFS\0" + be32(6) + b"5.x.x\x002019.4.1f1\0", "Unity asset bundle, format 6")
add("godot", b"GDPC" + le32(1) + le32(3) + le32(5) + le32(1) + bytes(64),
    "Godot resource pack, format 1, engine 3.5.1")
add("godot4", b"GDPC" + le32(2) + le32(4) + le32(2) + le32(2) + bytes(64),
    "Godot resource pack, format 2, engine 4.2.2")
add("flash-lso", b"\x00\xbf" + be32(60) + b"TCSO\0\x04\0\0\0\0" + be16(5) + b"prefs\0\0\0\x03",
    'Flash local shared object "prefs"')


# ---- Geographic data ----------------------------------------------------------------

def dted(level, lon, lat):
    uhl = b"UHL1" + lon + lat + b"0030" + b"0030" + b"NA  " + b"U  " + b" " * 12 \
        + b"1201" + b"1201" + b"0" + b" " * 24
    dsi = (b"DSIU" + b" " * 2 + b" " * 27 + b" " * 26 + b"DTED" + bytes([0x30 + level])).ljust(648, b" ")
    return uhl + dsi


add("dted1", dted(1, b"0080000E", b"0460000N"),
    "Digital Terrain Elevation Data (DTED), longitude 0080000E, latitude 0460000N")
add("bt", b"binterr1.3" + le32(1201) + le32(1201) + le16(4) + le16(1) + le16(1) + le16(32)
    + le16(6326) + bytes(32) + le16(1) + b"\0\0\x80\x3f" + bytes(190),
    "VTP binary terrain data (BT), version 1.3, 1201 x 1201, floating point")
add("hf2", b"HF2\0" + le16(0) + le32(1025) + le32(513) + le16(256) + b"\0\0\x80\x3f"
    + b"\xcd\xcc\x4c\x3d" + le32(0) + bytes(32),
    "HF2 heightfield data, 1025 x 513, tiles of 256")
add("erdas-lan", b"HEAD74" + le16(2) + le16(3) + bytes(6) + le32(512) + le32(400) + bytes(100),
    "ERDAS LAN/GIS image data, version 7.4, 16-bit, 3 bands, 512 x 400")
for packing, bits in [(0, 8), (1, 4), (2, 16)]:
    add("erdas-gis-%d" % bits, b"HEADER" + le16(packing) + le16(1) + bytes(6)
        + b"\0\0\0\x44\0\0\xc8\x43" + bytes(100), "ERDAS LAN/GIS image data, %d-bit, 1 bands" % bits)
add("elas", be32(1024) + be32(512) + be32(1) + be32(480) + be32(1) + be32(512) + be32(4)
    + be32(4321) + b"NOR " + be32(46) + b"EAS " + be32(8) + bytes(64),
    "ELAS image data, 4 channels, elements to 512")
add("northwood-grd", b"HGPC1" + b"\0\0\0\x40" + le16(300) + le16(200) + bytes(64),
    "Northwood numeric grid, 300 x 200")
add("northwood-grc", b"HGPC8" + b"\0\0\0\x40" + le16(64) + le16(48) + bytes(64),
    "Northwood classified grid, 64 x 48")
add("pcraster", at(256, (0, b"RUU CROSS SYSTEM MAP FORMAT"), (32, le16(2)), (38, le16(1)),
                  (44, le16(1)), (46, le32(1)), (64, le16(0xEB)), (66, le16(0x5A)),
                  (100, le32(240)), (104, le32(320))),
    "PCRaster map (CSF), version 2, scalar, 320 x 240")
add("rmf", b"RSW\0" + le32(0x200) + le32(0x818) + bytes(64), "Panorama raster matrix (RMF), version 0x200")
add("rmf-mtw", b"MTW\0" + le32(0x200) + le32(0x818) + bytes(64), "Panorama elevation matrix (RMF), version 0x200")
add("sigdem", b"SIGDEM" + be16(1) + be32(4326) + b"\x40\x20" + bytes(54),
    "Scaled integer gridded DEM (SIGDEM), version 1")
add("surfer-ascii", b"DSAA\r\n20 20\r\n8.025 8.975\r\n46.025 46.975\r\n7 7\r\n",
    "Surfer ASCII grid text")
add("surfer-ascii-lf", b"DSAA\n3 2\n0 2\n0 1\n1.5 3\n1.5 2 3\n2 2.5 1.75\n",
    "Surfer ASCII grid text")
add("surfer6", b"DSBB" + le16(100) + le16(80) + b"\xcd\xcc\xcc\xcc\xcc\x0c\x20\x40" + bytes(40),
    "Surfer 6 binary grid, 100 x 80")
add("surfer7", b"DSRB" + le32(4) + le32(2) + b"GRID" + le32(72) + le32(80) + le32(100) + bytes(64),
    "Surfer 7 grid, version 2")
add("pcidsk", b"PCIDSK  " + b"SDK V1.0".ljust(16) + b"143".rjust(16) + b" " * 16
    + b"dem.pix".ljust(64) + b"PCI Geomatics, Markham, Canada.".ljust(64),
    "PCIDSK database file")
add("ers", b'DatasetHeader Begin\n\tVersion\t= "6.0"\n\tDataSetType\t= ERStorage\n', "ER Mapper dataset header text")
add("mff", b"IMAGE_FILE_FORMAT = MFF\nFILE_TYPE = IMAGE\nIMAGE_LINES = 20\n", "Vexcel MFF raster header text")
add("paux", b"AuxilaryTarget: dem.raw\nRawDefinition: 20 20 1\nChanDefinition-1: 16S 0 2 40 Swapped\n",
    "PCI raw raster header text")
add("idrisi-rdc", b"file format : IDRISI Raster A.1\r\nfile title  : \r\ndata type   : integer\r\n",
    "Idrisi raster documentation text")
add("idrisi-rdc-gdal", b"file format : Idrisi Raster A.1\r\nfile title  : \r\ndata type   : real\r\n",
    "Idrisi raster documentation text")
add("idrisi-vdc", b"file format : IDRISI Vector A.1\r\nfile title  : roads\r\nid type     : integer\r\n",
    "Idrisi vector documentation text")
add("isis3", b"Object = IsisCube\n  Object = Core\n    StartByte   = 65537\n    Format      = Tile\n",
    "ISIS3 cube")
add("arcgrid-hdr", b"GRID1.2\0" + be32(0) + be32(0) + bytes(8) + be32(2) + bytes(4) + be32(256) + be32(4),
    "ArcInfo binary grid header")
add("arcgrid-tile", be32(9994) + be32(0xFFFFFC14) + bytes(16) + be32(4096) + bytes(72),
    "ESRI ArcInfo binary grid")
add("arcgrid-tile-x", be32(9994) + be32(0xFFFFFBF8) + bytes(16) + be32(250) + bytes(72),
    "ESRI ArcInfo binary grid")
add("shp-sbn", be32(9994) + be32(0xFFFFFE70) + bytes(16) + be32(540) + be32(1) + bytes(64),
    "ESRI spatial index (SBN), 540 words")
add("qix", b"SQT\x01\x01\0\0\0" + le32(1234) + le32(6) + bytes(40),
    "MapServer shapefile quadtree index, little-endian, 1234 shapes")
add("qix-be", b"SQT\x02\x01\0\0\0" + be32(88) + be32(4) + bytes(40),
    "MapServer shapefile quadtree index, big-endian, 88 shapes")
add("esri-ascii-grid", b"ncols         20\nnrows         20\nxllcorner     8.0\n", "ESRI ASCII grid text")
add("esri-ascii-grid-uc", b"NCOLS 4\nNROWS 3\nXLLCENTER 0\nYLLCENTER 0\nCELLSIZE 1\n", "ESRI ASCII grid text")


def las(minor, fmt, points, software, laz=False):
    header = {0: 227, 1: 227, 2: 227, 3: 235, 4: 375}[minor]
    return at(header, (0, b"LASF"), (4, le16(0)), (6, le16(1)), (24, bytes([1, minor])),
              (26, b"PDAL"), (58, software), (90, le16(200)), (92, le16(2021)),
              (94, le16(header)), (96, le32(header)), (104, bytes([fmt | (0x80 if laz else 0)])),
              (105, le16(34)), (107, le32(points)))


add("las10", las(0, 1, 12, b"TerraScan"), "LAS point cloud data, version 1.0, generated by TerraScan")
add("las11", las(1, 0, 9000, b"Leica Cyclone"), "LAS point cloud data, version 1.1, generated by Leica Cyclone")
add("las12", las(2, 3, 1500, b"PDAL 2.4.3 (Releas)"),
    "LAS point cloud data, version 1.2, generated by PDAL 2.4.3 (Releas)")
add("laz14", las(4, 6, 0, b"LAStools (c) by rapidlasso GmbH", laz=True),
    "LAS point cloud data, version 1.4, LAZ (LASzip), generated by LAStools (c) by rapidlasso GmbH")

NTV2 = b"".join(k.ljust(8) + v for k, v in [
    (b"NUM_OREC", le32(11) + bytes(4)), (b"NUM_SREC", le32(11) + bytes(4)),
    (b"NUM_FILE", le32(1) + bytes(4)), (b"GS_TYPE", b"SECONDS "), (b"VERSION", b"NTv2.0  "),
    (b"SYSTEM_F", b"NAD27   "), (b"SYSTEM_T", b"NAD83   ")])
add("ntv2", NTV2, "NTv2 grid shift data, little-endian, NTv2.0")
add("ctable2", at(160, (0, b"CTABLE V2.0     "), (16, b"NAD27 to NAD83 (conus)"), (128, le32(273)), (132, le32(121))),
    "CTable2 grid shift data, 273 x 121")

add("mapinfo-map", at(512, (256, le32(42424242)), (260, le16(500)), (262, le16(512))),
    "MapInfo map file, version 500")
add("mapinfo-tab", b"!table\n!version 300\n!charset Neutral\n\nDefinition Table\n",
    "MapInfo table text, version 300")
add("mapinfo-tab-crlf", b"!table\r\n!version 450\r\n!charset WindowsLatin1\r\n",
    "MapInfo table text, version 450")
add("dgn-2d", b"\x08\x09\xfe\x02\x01\x08" + bytes(22) + b"\x20\x80\x40\x42" + bytes(32),
    "MicroStation design file (DGN), version 7")
add("dgn-3d", b"\xc8\x09\xfe\x02\x08\x01" + bytes(22) + b"\x20\x00\x80\x40" + bytes(32),
    "MicroStation design file (DGN), version 7")
add("fgb", b"fgb\x03fgb\x01" + le32(0x42c) + bytes(24), "FlatGeobuf data, version 3.1")
add("pmtiles", at(127, (0, b"PMTiles\x03"), (8, le32(127)), (96, bytes([1, 2, 2, 1, 0, 14]))),
    "PMTiles archive, version 3, vector tiles (MVT), zoom 0-14")
add("mapsforge", b"mapsforge binary OSM" + be32(120) + be32(5) + bytes(16), "Mapsforge map, version 5")
add("osm-pbf", be32(14) + b"\x0a\x09OSMHeader\x18\x7c\x10\x71\x1a", "OpenStreetMap PBF data")
add("o5m", b"\xff\xe0\x04o5m2\xdc\x0e", "OpenStreetMap o5m data")
add("o5c", b"\xff\xe0\x04o5c2\xdc\x0e", "OpenStreetMap o5c change data")
add("gmt", b"# @VGMT1.0\n# @R8.5/8.6/47.3/47.4\n# @GPOINT\n", "GMT vector data text")
add("iso8211-s57", b"00241" + b"3LE1 09" + b"00064" + b" ! " + b"3404" + b"0000190000DSID" + bytes(16),
    "ISO 8211 data descriptive file")
add("iso8211-adrg", b"008182L   060011" + b"5   3404" + b"0000310000001042" + bytes(16),
    "ISO 8211 data descriptive file")
add("arcview-apr3", b"/3.1\r\n(ODB.1\r\n\tFirstRootClassName:\t\"Project\"\r\n", "ArcView GIS project text, version 3.1")
add("arcview-apr2", b"/2.1\n(Project.1\n\tName:\t\"Untitled\"\n", "ArcView GIS project text, version 2.1")
add("arcview-apr2-crlf", b"/2.0\r\n(Project.1\r\n\tName:\t\"roads.apr\"\r\n", "ArcView GIS project text, version 2.0")
add("arcexplorer", b"[ARCEXPLORER]\r\nVersion=2\r\n", "ArcExplorer project text")


def segy(first, second, fmt):
    cards = first + b"\x40" * 76 + second + b"\x40" * 76
    return at(3600, (0, cards), (3212, be16(48)), (3216, be16(2000)), (3220, be16(1501)),
              (3224, be16(fmt)), (3500, be16(0x0100)))


add("segy", segy(b"\xc3\x40\xf1\x40", b"\xc3\x40\xf2\x40", 5),
    "SEG-Y seismic data, IEEE floating point")
add("segy-c01", segy(b"\xc3\xf0\xf1\x40", b"\xc3\xf0\xf2\x40", 1),
    "SEG-Y seismic data, IBM floating point")
add("seg2", b"\x55\x3a\x01\x00" + le16(96) + le16(24) + b"\x01\x00\x00\x01\x0a" + bytes(20),
    "SEG-2 seismic data, little-endian, 24 traces")
add("seg2-be", b"\x3a\x55\x00\x01" + be16(48) + be16(12) + b"\x01\x00\x00\x01\x0a" + bytes(20),
    "SEG-2 seismic data, big-endian, 12 traces")

add("garmin-fit", bytes([14, 0x20]) + le16(2132) + le32(92104) + b".FIT" + le16(0x6a3b) + b"\x40\0\0\0\0\x07",
    "Garmin FIT data, protocol 2, profile 2132, 92104 bytes")
add("garmin-srf", b"GARMIN BITMAP 01" + le32(0) + le32(3) + bytes(16), "Garmin vehicle image")
add("nmea", b"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n",
    "NMEA 0183 GPS log text")
for sentence in [b"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
                 b"$GNRMC,092750.000,A,5321.6802,N,00630.3372,W,0.02,31.66,280511,,,A*43",
                 b"$GNGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,,*76"]:
    add("nmea-" + sentence[1:6].decode().lower(), sentence + b"\r\n", "NMEA 0183 GPS log text")


# ---- Science and engineering -----------------------------------------------------------

add("cram3", b"CRAM\x03\x00a.cram".ljust(26, b"\0") + le32(0x15a) + bytes(8), "CRAM sequence alignment data, version 3.0")
add("cram31", b"CRAM\x03\x01HG002.GRCh38.cram".ljust(26, b"\0") + le32(0x200) + bytes(8),
    "CRAM sequence alignment data, version 3.1")
add("cram1", b"CRAM\x01\x00-".ljust(26, b"\0") + le32(0x100) + bytes(8), "CRAM sequence alignment data, version 1.0")
add("cram21", b"CRAM\x02\x01-".ljust(26, b"\0") + le32(0x100) + bytes(8), "CRAM sequence alignment data, version 2.1")
add("bai", b"BAI\x01" + le32(2) + le32(2) + le32(4681) + le32(1) + bytes(16), "BAM index, 2 reference sequences")
add("2bit", le32(0x1A412743) + le32(0) + le32(25) + le32(0) + b"\x04chr1" + le32(0x1f0),
    "UCSC 2bit sequence data, little-endian, 25 sequences")
add("2bit-be", be32(0x1A412743) + be32(0) + be32(3) + be32(0) + b"\x04chrM" + be32(0x40),
    "UCSC 2bit sequence data, big-endian, 3 sequences")
add("bigwig", le32(0x888FFC26) + le16(4) + le16(10) + le32(0x158) + bytes(28),
    "UCSC bigWig data, version 4, 10 zoom levels")
add("bigbed", le32(0x8789F2EB) + le16(4) + le16(5) + le32(0x110) + bytes(28),
    "UCSC bigBed data, version 4, 5 zoom levels")
add("hic", b"HIC\0" + le32(8) + le32(0x9b7c2d) + bytes(4) + b"hg19\0", "Hi-C contact map (hic), version 8")
add("sff", b".sff\0\0\0\x01" + bytes([0] * 4) + be32(0x3a0f0) + be32(0x2d8) + be32(600) + be16(840)
    + be16(4) + be16(800) + b"\x01" + b"TACG" * 4,
    "Standard Flowgram Format (SFF) data, 600 reads, 800 flows per read")
add("abif", b"ABIF" + be16(101) + b"tdir" + be32(1) + be16(1023) + be16(28) + be32(94) + be32(2632)
    + be32(0x1d3e4) + bytes(4) + bytes(94 * 2),
    "Applied Biosystems trace data (ABIF), version 101, 94 entries")
add("scf", b".scf" + be32(10220) + be32(128) + be32(812) + be32(0) + be32(0) + be32(41008)
    + be32(54) + be32(50752) + b"3.00" + be32(2) + be32(0) + be32(0) + be32(0) + bytes(72),
    "SCF DNA chromatogram, version 3.00, 10220 samples, 812 bases")
add("gff3", b"##gff-version 3\n##sequence-region ctg123 1 1497228\n", "GFF3 genome annotation text")
add("gff3-tab", b"##gff-version\t3.1.26\n", "GFF3 genome annotation text")
add("gff2", b"##gff-version 2\n##source-version geneious 2023.0.4\n", "GFF2 genome annotation text")
add("vcf33", b"##fileformat=VCFv3.3\n##INFO=NS,1,Integer,\"Number of Samples\"\n", "Variant Call Format text, version 3.3")
add("vcf", b"##fileformat=VCFv4.2\n##FILTER=<ID=PASS,Description=\"All filters passed\">\n",
    "Variant Call Format text, version 4.2")
add("sam", b"@HD\tVN:1.6\tSO:coordinate\n@SQ\tSN:chr1\tLN:29\n", "SAM sequence alignment text, version 1.6")
add("genbank", b"LOCUS       NC_001422               5386 bp    DNA     circular PHG 06-JUL-2018\n",
    "GenBank sequence text")
add("nexus", b"#NEXUS\nBEGIN TAXA;\n\tDIMENSIONS NTAX=4;\n", "NEXUS phylogenetic data text")
add("nexus-crlf", b"#NEXUS\r\nbegin trees;\r\n", "NEXUS phylogenetic data text")
add("nexus-lc", b"#nexus\nbegin data;\n", "NEXUS phylogenetic data text")
add("stockholm", b"# STOCKHOLM 1.0\n#=GF ID   CBS\n", "Stockholm multiple alignment text")
add("clustalw", b"CLUSTAL W (1.83) multiple sequence alignment\n\n", "Clustal multiple alignment text")
add("clustalo", b"CLUSTAL O(1.2.4) multiple sequence alignment\n\n", "Clustal multiple alignment text")
add("hmmer3", b"HMMER3/f [3.3.2 | Nov 2020]\nNAME  7tm_1\n", "HMMER3 profile HMM text, format f")
add("maf", b"##maf version=1 scoring=tba.v8\n", "MAF multiple alignment text")
add("psl", b"psLayout version 3\n\nmatch\tmis- \trep. \n", "BLAT PSL alignment text")
for version in (b"2.0", b"3.0", b"3.1", b"3.2"):
    add("fcs" + version.decode().replace(".", ""), b"FCS" + version + b"    " + b"256".rjust(8)
        + b"1545".rjust(8) + b"1792".rjust(8) + b"202455".rjust(8) + b"0".rjust(8) + b"0".rjust(8),
        "Flow Cytometry Standard data, version %s" % version.decode())

add("jeol", b"JEOL.NMR" + b"\x00\x01\x00\x00\x00\x01" + bytes(18), "JEOL NMR spectroscopy data, big-endian")
add("jeol-le", b"RMN.LOEJ" + b"\x01\x01\x00\x00\x00\x01" + bytes(18), "JEOL NMR spectroscopy data, little-endian")
add("nmrpipe", at(2048, (0, be32(0) + be32(0x4F6EEEEF) + be32(0x4016147B)), (36, be32(0x40000000))),
    "NMRPipe spectrum data, big-endian")
add("nmrpipe-le", at(2048, (0, le32(0) + le32(0x4F6EEEEF) + le32(0x4016147B)), (36, le32(0x40000000))),
    "NMRPipe spectrum data, little-endian")
add("sparky", b"UCSF NMR\0\0" + bytes([2, 1, 0, 2]) + bytes(166), "Sparky NMR data (UCSF), 2 dimensions")
add("omnic-spa", b"Spectral Data File" + bytes(12) + b"Polystyrene film".ljust(256, b"\0"),
    "OMNIC infrared spectrum (SPA)")
add("jcamp", b"##TITLE=Ethanol IR spectrum\r\n##JCAMP-DX=4.24\r\n##DATA TYPE=INFRARED SPECTRUM\r\n",
    "JCAMP-DX spectrum text")
add("vamas", b"VAMAS Surface Chemical Analysis Standard Data Transfer Format 1988 May 4\r\nNot Specified\r\n",
    "VAMAS surface analysis data text")
add("thermo-raw", b"\x01\xa1" + "Finnigan".encode("utf-16-le") + bytes(18) + le32(66) + bytes(16),
    "Thermo RAW mass spectrometry data")

add("cdx", b"VjCD0100\x04\x03\x02\x01" + bytes(16) + b"\x00\x80\x01\x00\x00\x00", "ChemDraw CDX chemical structure data")
add("pdb", b"HEADER    HYDROLASE                               29-MAY-98   1A2B              \n"
    b"TITLE     CRYSTAL STRUCTURE OF A HYDROLASE\n", "Protein Data Bank (PDB) structure text, ID 1A2B")
add("mol2", b"@<TRIPOS>MOLECULE\nethanol\n 9 8 0 0 0\nSMALL\n", "Tripos Mol2 molecule text")
add("cif2", b"#\\#CIF_2.0\ndata_quartz\n_cell_length_a 4.916\n",
    "Crystallographic Information File text, version 2.0")
add("cif11", b"#\\#CIF_1.1\n\ndata_global\n", "Crystallographic Information File text, version 1.1")
add("molden", b"[Molden Format]\n[Atoms] AU\nO 1 8 0.0 0.0 0.22\n", "Molden molecular data text")
add("gaussian-log", b" Entering Gaussian System, Link 0=g16\n Input=water.gjf\n", "Gaussian output text")
add("dcd", le32(84) + b"CORD" + le32(1000) + le32(0) + le32(1) + le32(1000) + bytes(20) + le32(0x3c23d70a)
    + bytes(36) + le32(24) + le32(84), "CHARMM/NAMD DCD trajectory, little-endian, 1000 frames")
add("dcd-be", be32(84) + b"CORD" + be32(50) + be32(0) + be32(10) + be32(500) + bytes(64) + be32(84),
    "CHARMM/NAMD DCD trajectory, big-endian, 50 frames")
add("gromacs-trr", be32(1993) + be32(13) + be32(12) + b"GMX_trn_file" + be32(0) * 13, "GROMACS TRR trajectory")

add("czi", b"ZISRAWFILE".ljust(16, b"\0") + le32(512) + le32(0) + le32(512) + le32(0)
    + le32(1) + le32(0) + bytes(8) + bytes(16), "Zeiss CZI image data, version 1.0")
lifxml = "<LMSDataContainerHeader Version=\"2\">".encode("utf-16-le")
add("lif", le32(0x70) + le32(len(lifxml) + 5) + b"\x2a" + le32(len(lifxml) // 2) + lifxml, "Leica LIF image data")
add("nd2", le32(0x0ABECEDA) + le32(32) + le32(112) + le32(0) + b"ND2 FILE SIGNATURE CHUNK NAME01!"
    + b"Ver3.0" + bytes(58), "Nikon ND2 image data, version 3.0")
add("andor-sif", b"Andor Technology Multi-Channel File\n65538 1\n", "Andor SIF image data")
add("ics1", b"\t\nics_version\t1.0\nfilename\tembryo\n", "ICS image header text")
add("ics", b"\t\nics_version\t2.0\nfilename\tcells\nlayout\tparameters\t4\n", "ICS image header text")

add("bdf", b"\xffBIOSEMI" + b"Patient X".ljust(80) + b"Recording 1".ljust(80) + b"01.02.23" + b"10.11.12"
    + b"2560".ljust(8) + b"24BIT".ljust(44), "BioSemi data format (BDF)")
add("gdf2", b"GDF 2.20" + b"P1 M 01-JAN-1980".ljust(66) + bytes(10), "General Data Format for biosignals (GDF), version 2.20")
add("gdf1", b"GDF 1.25" + b"X".ljust(80) + bytes(10), "General Data Format for biosignals (GDF), version 1.25")
add("brainvision-vhdr", b"Brain Vision Data Exchange Header File Version 1.0\r\n; Data created by the Vision Recorder\r\n",
    "BrainVision EEG header text")
add("brainvision-vmrk", b"Brain Vision Data Exchange Marker File, Version 1.0\r\n\r\n[Common Infos]\r\n",
    "BrainVision EEG marker text")
add("brainvision-vhdr2", b"BrainVision Data Exchange Header File Version 2.0\r\n", "BrainVision EEG header text")
add("brainvision-vmrk2", b"BrainVision Data Exchange Marker File Version 2.0\r\n", "BrainVision EEG marker text")
add("fiff", be32(100) + be32(31) + be32(20) + be32(0) + be32(1) + be32(0x2a1b3c4d) + be32(0) * 3, "Neuromag FIFF data")
add("abf2", b"ABF2" + bytes([0, 0, 6, 2]) + le32(0x1000) + bytes(20), "Axon Binary Format (ABF), version 2")
add("nex", b"NEX1" + le32(104) + b"recorded with Plexon".ljust(256, b"\0"), "NeuroExplorer data (NEX), version 104")
add("nex5", b"NEX5" + le32(501) + b"".ljust(256, b"\0"), "NeuroExplorer data (NEX5), version 501")

# Every portable file opens with the same 200-byte splash: the format's name in
# EBCDIC and ASCII, then in three more character sets, in 80-column lines.
add("spss-por", "ASCII SPSS PORT FILE".encode("cp500").ljust(40, b"\x40") + b"ASCII SPSS PORT FILE".ljust(40)
    + b"\r\n" + b"00000-0000-0000-0000".ljust(40, b"-") + b"!3#))0303300/240&),%".ljust(40, b"0")
    + b"\r\n" + b"0200002'220'&)3000#".ljust(40, b"0") + b"\r\n",
    "SPSS portable data file")
add("sas-xport", b"HEADER RECORD*******LIBRARY HEADER RECORD!!!!!!!000000000000000000000000000000  "
    b"SAS     SAS     SASLIB  9.4     X64_10PR                        14MAR23:10:11:12",
    "SAS transport file (XPORT), created 14MAR23:10:11:12")
add("sas-xport8", b"HEADER RECORD*******LIBV8   HEADER RECORD!!!!!!!000000000000000000000000000000  ",
    "SAS transport file (XPORT), version 8")
# SAS files of each release and platform: the release string at 216.
for kind, magic, word, desc in [("bcat", "c2ea8163", b"CATALOG ", "SAS 7 catalog (sas7bcat), little-endian"),
                                ("bdat", "c2ea8160", b"DATA    ", "SAS 7 data, data set (sas7bdat), little-endian")]:
    for platform, plname in [(b"1", "Unix"), (b"2", "Windows")]:
        for release in (b"8.0202M0", b"9.0101M3", b"9.0202M0", b"9.0301M2", b"9.0401M6"):
            if kind == "bcat" and release.startswith(b"8"):
                continue
            add("sas7%s-%s-%s" % (kind, plname.lower(), release[:6].decode()),
                at(1024, (12, bytes.fromhex(magic + "b31411cfbd92080009c7318c181f1011")),
                   (32, b"\x22\x22\x00\x32\x33\x01\x02" + platform + b"\x01"), (84, b"SAS FILE"),
                   (92, b"FORMATS"), (156, word), (216, release), (224, b"W32_7PRO" if platform == b"2" else b"Linux")),
                desc + ", %s, release %s" % (plname, release.decode()))
for release, byte in [(104, 0x68), (105, 0x69), (108, 0x6C), (110, 0x6E), (111, 0x6F)]:
    for order, name in [(1, "big"), (2, "little")]:
        pack = be16 if order == 1 else le16
        pack32 = be32 if order == 1 else le32
        add("stata%d-%s" % (release, name), bytes([byte, order, 1, 0]) + pack(3) + pack32(74)
            + b"1978 Automobile Data".ljust(81, b"\0") + b" 7 Jul 2006 13:51\0",
            "Stata data file, release %d, %s-endian" % (release, name))
# The releases of Stata 8 to 12 (113 to 115), which the general Stata group
# names.
for release, byte in [(113, 0x71), (114, 0x72), (115, 0x73)]:
    add("stata%d-le" % release, bytes([byte, 2, 1, 0]) + le16(12) + le32(74)
        + b"1978 Automobile Data".ljust(81, b"\0") + b"13 Apr 2011 17:45\0",
        "Stata data file, release %d, little-endian" % release)
add("stata117", b"<stata_dta><header><release>117</release><byteorder>LSF</byteorder><K>",
    "Stata data file, release 117")

add("netcdf-classic", b"CDF\x01" + be32(10) + be32(0x0a) + be32(1) + be32(4) + b"time" + be32(0),
    "NetCDF Data Format data")
add("root", b"root\0\0\xf3\x1a" + be32(100) + be32(0x5a3c) + be32(0x5b08) + be32(0x2a) + be32(3) + bytes(20),
    "ROOT data, version 62234")
add("pdblib2", b"!<<PDB:II>>!\x06\x18\x01\x02\x04\x08\x10" + bytes(16), "Portable Database, version 2")
add("pdblib3", b"!<<PDB:3>>!\n\x06\x18\x01\x02\x04\x08\x10" + bytes(16), "Portable Database, version 3")
add("pdblib1", b"!<><PDB><>!\n\x02\x04\x04\x08" + bytes(16), "Portable Database, version 1")
add("tdms", b"TDSm" + le32(0x0e) + le32(4713) + le32(0x200) + le32(0) + le32(0x110) + le32(0) + le32(1),
    "LabVIEW TDMS data, version 2.0")
add("tdms-index", b"TDSh" + le32(0x0e) + le32(4712) + le32(0x80) + le32(0) + le32(0x60) + le32(0),
    "LabVIEW TDMS index, version 1.0")
add("labview-vi", b"RSRC\r\n\0\x03LVINLBVW" + be32(0x3c00) + be32(0x54) + be32(0x3e0) + bytes(16),
    "LabVIEW resource file, virtual instrument (VI)")
add("labview-ctl", b"RSRC\r\n\0\x03LVCCLBVW" + be32(0x1400) + be32(0x54) + bytes(16),
    "LabVIEW resource file, control")
add("labview-llb", b"RSRC\r\n\0\x03LVARLBVW" + be32(0x9c00) + be32(0x54) + bytes(16),
    "LabVIEW resource file, VI library")
add("mdf4", b"MDF     4.10    amdf6010" + bytes(4) + le16(410) + bytes(30), "ASAM MDF measurement data, version 4.10")
add("mdf3", b"MDF     3.30    CANape  " + le16(0) + le16(0) + le16(0) + le16(330) + bytes(30),
    "ASAM MDF measurement data, version 3.30")
add("mdf-unfin", b"UnFinMF 4.10    amdf6010" + bytes(4) + le16(410) + bytes(30),
    "ASAM MDF measurement data, unfinalized, version 4.10")
add("blf", b"LOGG" + le32(144) + b"\x01\x0a\x02\x05\x02\x08\x01\x00" + bytes(24), "Vector BLF bus log")
add("pcan-trc", b";$FILEVERSION=2.1\n;$STARTTIME=44883.4516821296\n", "PCAN trace text")
add("vtk", b"# vtk DataFile Version 3.0\nvtk output\nBINARY\nDATASET POLYDATA\n", "VTK legacy data, version 3.0")
add("gmsh", b"$MeshFormat\n4.1 0 8\n$EndMeshFormat\n", "Gmsh mesh text, version 4.1")
add("gmsh-crlf", b"$MeshFormat\r\n2.2 0 8\r\n$EndMeshFormat\r\n", "Gmsh mesh text, version 2.2")
add("tecplot", b"#!TDV112" + le32(1) + le32(0) + "Title".encode("utf-32-le"), "Tecplot binary data, version 112")
add("vcd", b"$date\n   Mon Mar 13 10:11:12 2023\n$end\n$version\n   Icarus Verilog\n$end\n", "Value Change Dump (VCD) text")
add("vcd-crlf", b"$date\r\n\tToday\r\n$end\r\n", "Value Change Dump (VCD) text")
add("vcd-version", b"$version\n   Generated by VerilatedVcd\n$end\n", "Value Change Dump (VCD) text")
add("vcd-timescale", b"$timescale\n  1ps\n$end\n", "Value Change Dump (VCD) text")

add("ser", b"LUCAM-RECORDER" + le32(0) + le32(100) + le32(0) + le32(640) + le32(480) + le32(8)
    + le32(2000) + b"Observer".ljust(40, b"\0") + b"ZWO ASI224MC".ljust(40, b"\0") + b"C8".ljust(40, b"\0"),
    "SER astronomy video, 640 x 480, 8-bit, 2000 frames")
add("xisf", b"XISF0100" + le32(1844) + le32(0) + b'<?xml version="1.0" encoding="UTF-8"?>\n<xisf version="1.0"',
    "XISF astronomy image")
add("asdf", b"#ASDF 1.0.0\n#ASDF_STANDARD 1.5.0\n%YAML 1.1\n", "ASDF scientific data, version 1.0.0")


def daf(kind, arch):
    return at(1024, (0, kind), (8, le32(2)), (12, le32(6)), (16, b"NIO2SPK".ljust(60)),
              (76, le32(4)), (80, le32(4)), (84, le32(0x5d3)), (88, arch))


add("spice-spk", daf(b"DAF/SPK ", b"LTL-IEEE"), "SPICE ephemeris kernel (SPK), little-endian")
add("spice-ck", daf(b"DAF/CK  ", b"BIG-IEEE"), "SPICE orientation kernel (CK), big-endian")
add("spice-bpck", daf(b"DAF/PCK ", b"LTL-IEEE"), "SPICE planetary constants kernel (binary PCK), little-endian")
add("spice-dsk", at(1024, (0, b"DAS/DSK "), (8, b"LTL-IEEE")), "SPICE shape kernel (DSK)")
add("spice-ek", at(1024, (0, b"DAS/EK  "), (8, b"BIG-IEEE")), "SPICE events kernel (EK)")
for kind, desc in [(b"LSK", "leapseconds kernel"), (b"FK", "frames kernel"),
                   (b"PCK", "planetary constants kernel"), (b"IK", "instrument kernel"),
                   (b"SCLK", "clock kernel"), (b"MK", "meta-kernel")]:
    add("spice-" + kind.decode().lower(), b"KPL/" + kind + b"\n\nThis kernel was written for the tests.\n\n\\begindata\n",
        "SPICE %s text" % desc)
add("nexrad", b"AR2V0006.001" + le32(19470) + le32(43200000) + b"KTLX", "NEXRAD Level II radar data, version 06")
add("nexrad-old", b"ARCHIVE2.001" + bytes(12), "NEXRAD Level II radar data")
add("seabird", b"* Sea-Bird SBE 9 Data File:\n* FileName = C:\\data\\cast01.hex\n", "Sea-Bird CTD data text")

# NASA CDF: the descriptor record follows the two magic words.
add("nasa-cdf3", b"\xcd\xf3\x00\x01\x00\x00\xff\xff" + bytes(4) + be32(312) + be32(1) + be64(0x140) + be32(3),
    "NASA Common Data Format (CDF), version 3")
add("nasa-cdf3z", b"\xcd\xf3\x00\x01\xcc\xcc\x00\x01" + bytes(4) + be32(32) + be32(10), "NASA Common Data Format (CDF), compressed")
add("nasa-cdf26", b"\xcd\xf2\x60\x02\x00\x00\xff\xff" + be32(304) + be32(1) + be32(0x130) + be32(2),
    "NASA Common Data Format (CDF), version 2")
add("nasa-cdf26z", b"\xcd\xf2\x60\x02\xcc\xcc\x00\x01" + be32(28) + be32(10), "NASA Common Data Format (CDF), compressed")
add("cdx-index", b" CDX N b a m s k r M S V g\ncom,example)/ 20230101000000 http://example.com/ text/html 200\n",
    "web archive CDX index text")
add("cdx-nolead", b"CDX N b a m s k r V g\n", "web archive CDX index text")
add("cdx-a", b" CDX A b e a m s c k r V v D d g n\n", "web archive CDX index text")
add("cdxj", b"!OpenWayback-CDXJ 1.0\n(com,example,)/ 20230101000000 {\"url\": \"http://example.com/\"}\n",
    "OpenWayback CDXJ web archive index text, version 1.0")


# ---- CAD, 3D, electronics, embroidery, 3D printing ------------------------------------

for version, digits in [(1, b"       1"), (4, b"       4"), (5, b"      50"), (7, b"      70")]:
    add("rhino3dm-v%d" % version, b"3D Geometry File Format " + digits + le32(1) + le32(0x94)
        + b" 3DM I/O processor: OpenNURBS toolkit", "Rhinoceros 3D model (3DM), version %d" % version)
add("dwg-ac1001", b"AC1001" + bytes(58), "DWG AutoCAD drawing, release 2.22 (AC1001)")
add("dwg-ac210", b"AC2.10" + bytes(58), "DWG AutoCAD drawing, release 2.10 (AC2.10)")
add("dwg-ac150", b"AC1.50" + bytes(58), "DWG AutoCAD drawing, release 2.05 (AC1.50)")
for kind, desc in [(b"PC3VER1", "plotter configuration (PC3)"), (b"CTBVER1", "color-dependent plot style table (CTB)"),
                   (b"STBVER1", "named plot style table (STB)"), (b"PMPVER1", "plot model parameters (PMP)")]:
    add("acad-" + kind[:3].decode().lower(), b"PIAFILEVERSION_2.0," + kind + b",compress\r\npmzlibcodec"
        + le32(0x1a2b3c4d) + le32(1843) + le32(412) + b"x\x9c", "AutoCAD plot configuration, " + desc)
add("acad-sld", b"AutoCAD Slide\r\n\x1a\0" + le16(0x56) + le16(2) + le16(1023) + le16(767), "AutoCAD slide")
add("acad-slb", b"AutoCAD Slide Library 1.0\r\n\x1a\0\0\0" + b"FLOOR".ljust(32, b"\0"), "AutoCAD slide library")
add("acad-fas", b"\r\n FAS4-FILE ; Do not change it!\r\n201\r\n37 $\x14", "AutoLISP compiled program (FAS)")
add("acad-vlx", b"VRTLIB-1" + le32(0x2c) + b"MYAPP\0", "Visual LISP application (VLX)")
add("acad-bp2", b"AutoCAD Extended Batch Plot List\r\n[Layouts]\r\n", "AutoCAD batch plot list text")
add("acad-bp3", b"AutoCAD 2000 Batch Plot List File\r\n", "AutoCAD batch plot list text, 2000")
add("catia5", b"V5_CFV2\0\0\0\x01\x00\x00\x00" + bytes(32), "CATIA V5 document")
add("parasolid", b"**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
    b"**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n",
    "Parasolid transmit text")
add("acis-sab", b"ACIS BinaryFile" + b"\x04\x00\x00\x00" + b"\x04\x00\x00\x00" + bytes(16), "ACIS binary solid model (SAB)")
for version in ("8.0", "8.1", "8.2", "9.0", "9.1", "9.2", "9.3", "9.4", "9.5", "10.0", "10.5"):
    add("jt-" + version, ("Version %s JT" % version).encode().ljust(75) + b" \n\x01" + le32(0x4a6a) + bytes(8),
        "JT 3D model, version " + version)
add("solvespace", b"\xb1\xb2\xb3SolveSpaceREVa\n\n\nGroup.h.v=00000001\n", "SolveSpace sketch text")
add("e57", b"ASTM-E57" + le32(1) + le32(0) + le32(0x2d800) + le32(0) + le32(0x2c000) + le32(0) + le32(0x1320)
    + le32(0) + le32(1024) + le32(0), "ASTM E57 3D imaging data, version 1.0")
add("pcd", b"# .PCD v0.7 - Point Cloud Data file format\nVERSION 0.7\nFIELDS x y z\n",
    "Point Cloud Library data (PCD) text, version 0.7")
add("maya-mb64", b"FOR8" + be32(0) + be32(0) + be32(0x5a10) + b"MayaFOR8" + bytes(8) + b"HEAD",
    "Maya binary scene, 64-bit")
add("maya-ma", b"//Maya ASCII 2018 scene\n//Name: cube.ma\n", "Maya ASCII scene text, 2018 scene")
add("c4d", b"QC4DC4D6BIN1" + bytes(4) + b"\x13\x88" + bytes(16), "Cinema 4D scene, version 6 or later")
add("inventor-ascii", b"#Inventor V2.1 ascii\n\nSeparator {\n", "Open Inventor scene, version 2.1, ASCII")
add("inventor-binary", b"#Inventor V2.0 binary  \n\x00\x00\x00\x09Separator", "Open Inventor scene, version 2.0, binary")
add("u3d", b"U3D\0" + le32(0x24) + le32(0) + le16(0) + le16(0) + le32(0) + le32(0x3a) + bytes(4) + le32(106),
    "Universal 3D model (U3D)")
add("usda", b"#usda 1.0\n(\n    defaultPrim = \"World\"\n)\n", "Universal Scene Description text (USDA)")
add("usdc", b"PXR-USDC\x00\x08\x00\x00\x00\x00\x00\x00" + le32(0x1c8) + le32(0), "Universal Scene Description (USDC)")
add("alembic", b"Ogawa\xff\x00\x01" + le32(0x1f0) + le32(0), "Alembic scene (Ogawa)")
add("alembic-open", b"Ogawa\x00\x00\x01" + bytes(8), "Alembic scene (Ogawa), incomplete")
add("openvdb", b"\x20BDV\0\0\0\0" + le32(224) + le32(10) + le32(0) + b"\0" + b"8f8bb59f-d3b9-4c3f-9d0d-4d9c4b1a2b3c",
    "OpenVDB volume data, version 224, library 10.0")
add("vox150", b"VOX \x96\0\0\0MAIN" + le32(0) + le32(0x4d4) + b"SIZE", "MagicaVoxel model, version 150")
add("vox200", b"VOX \xc8\0\0\0MAIN" + le32(0) + le32(0x9e8) + b"SIZE", "MagicaVoxel model, version 200")
add("ptex", b"Ptex" + le32(1) + le32(1) + le32(3) + le32(0xffffffff) + le16(3) + le16(8) + le32(6) + bytes(16),
    "Ptex texture, quad mesh, 3 channels, 6 faces")
add("pmx20", b"PMX \0\0\0\x40\x08\x00\x01\x01\x02\x01\x01\x01", "MikuMikuDance model (PMX), version 2.0")
add("pmx21", b"PMX \x66\x66\x06\x40\x08\x00\x01\x01\x02\x01\x01\x01", "MikuMikuDance model (PMX), version 2.1")
add("pmd", b"Pmd\0\0\x80\x3f" + "初音ミク".encode("shift_jis").ljust(20, b"\0"), "MikuMikuDance model (PMD)")
add("vmd", b"Vocaloid Motion Data 0002\0\0\0\0\0" + b"Miku".ljust(20, b"\0"), "MikuMikuDance motion (VMD)")
add("vmd-old", b"Vocaloid Motion Data file\0\0\0\0\0" + b"Miku".ljust(10, b"\0"), "MikuMikuDance motion (VMD), old format")
add("nif-gamebryo", b"Gamebryo File Format, Version 20.2.0.7\n\x07\x00\x02\x14\x01\x0c\x00\x00\x00",
    "Gamebryo model, version 20.2.0.7")
add("nif-netimmerse", b"NetImmerse File Format, Version 4.0.0.2\n\x02\x00\x00\x04", "NetImmerse model")
add("ogre-mesh", b"\x00\x10[MeshSerializer_v1.100]\n\x00\x30\x06\x00\x00\x00", "Ogre mesh")
add("ogre-skeleton", b"\x00\x10[Serializer_v1.10]\n\x00\x20", "OGRE skeleton")
add("cal3d-mesh", b"CMF\0" + le32(1200) + le32(1), "Cal3D mesh, version 1200")
add("cal3d-skeleton", b"CSF\0" + le32(1000) + le32(23), "Cal3D skeleton, version 1000")
add("cal3d-material", b"CRF\0" + le32(1000) + bytes(16), "Cal3D material, version 1000")
add("assbin", b"ASSIMP.binary-dump.Thu Dec 17 10:08:09 2026\n" + le32(1) + le32(0), "Assimp binary scene dump")
add("wings", b"#!WINGS-1.0\r\n\x1a\x04" + be32(0x2bc) + b"\x83\x68\x03", "Wings 3D model")
add("metasequoia", b"Metasequoia Document\r\nFormat Text Ver 1.0\r\n", "Metasequoia model text")
add("houdini-geo", b"PGEOMETRY V5\nNPoints 8 NPrims 6\n", "Houdini geometry text")
add("vmf", b"versioninfo\n{\n\t\"editorversion\" \"400\"\n", "Valve map source (VMF) text")
add("vmf-crlf", b"versioninfo\r\n{\r\n\t\"editorversion\" \"400\"\r\n", "Valve map source (VMF) text")
add("off", b"OFF\n8 6 0\n-0.5 -0.5 0.5\n", "OFF 3D model text")
add("off-crlf", b"OFF\r\n4 4 6\r\n", "OFF 3D model text")
add("rib", b"##RenderMan RIB\nversion 3.04\nDisplay \"cube.tif\" \"file\" \"rgba\"\n", "RenderMan scene (RIB) text")

add("kicad-pcb", b"(kicad_pcb (version 20221018) (generator pcbnew)\n", "KiCad board text")
add("kicad-sch", b"(kicad_sch (version 20230121) (generator eeschema)\n", "KiCad schematic text")
add("kicad-sym", b"(kicad_symbol_lib (version 20220914) (generator kicad_symbol_editor)\n", "KiCad symbol library text")
add("kicad-fp", b"(footprint \"R_0603\" (version 20221018) (generator pcbnew)\n", "KiCad footprint text")
add("kicad-fptable", b"(fp_lib_table\n  (version 7)\n", "KiCad footprint library table text")
add("kicad-symtable", b"(sym_lib_table\n  (version 7)\n", "KiCad symbol library table text")
add("kicad-sch-legacy", b"EESchema Schematic File Version 4\nEELAYER 30 0\n", "KiCad schematic text, legacy")
add("kicad-lib-legacy", b"EESchema-LIBRARY Version 2.4\n#encoding utf-8\n", "KiCad symbol library text, legacy")
add("kicad-pcb-legacy", b"PCBNEW-BOARD Version 1 date 2013-05-01\n", "KiCad board text, legacy")
for name, text in [("g04", b"G04 #@! TF.GenerationSoftware,KiCad,Pcbnew,7.0.1*\n"),
                   ("fsla", b"%FSLAX46Y46*%\n%MOMM*%\n"), ("fsta", b"%FSTAX24Y24*%\n%MOIN*%\n"),
                   ("tf", b"%TF.GenerationSoftware,Altium Limited,Altium Designer,23.1.1*%\n"),
                   ("momm", b"%MOMM*%\n%FSLAX35Y35*%\n"), ("moin", b"%MOIN*%\n%FSLAX25Y25*%\n")]:
    add("gerber-" + name, text, "Gerber RS-274X photoplot text")
add("excellon", b"M48\n;DRILL file {KiCad 7.0.1} date 2023-03-13\nFMAT,2\nMETRIC\n", "Excellon drill text")
add("excellon-crlf", b"M48\r\nINCH,LZ\r\nT01C0.0350\r\n", "Excellon drill text")
add("ltspice", b"Version 4\nSHEET 1 880 680\nWIRE 176 96 96 96\n", "LTspice schematic text")
add("ltspice-crlf", b"Version 4\r\nSHEET 1 1084 680\r\n", "LTspice schematic text")

add("pes", b"#PES0060" + le32(0x1b4) + le16(1) + le16(1) + le16(0) + bytes(16), "Brother PES embroidery design, version 0060")
add("pec", b"#PEC0001" + b"LA:rose".ljust(20) + b"\r", "Brother PEC embroidery design")
add("dst", (b"LA:" + b"rose".ljust(16) + b"\r" + b"ST:   4521\r" + b"CO:  2\r" + b"+X:  411\r"
            + b"-X:  402\r" + b"+Y:  398\r" + b"-Y:  405\r").ljust(512, b" "),
    'Tajima DST embroidery design "rose            "')
add("vp3", b"%vsm%\0" + b"\0\x26" + "Produced by     Software Ltd".encode("utf-16-be"), "Husqvarna Viking VP3 embroidery design")
add("vp4", b"%Vp4%\x01\0" + bytes(24), "Husqvarna Viking VP4 embroidery design")
add("shv", b"Embroidery disk created using software licensed from Viking Sewing Machines AB, Sweden\x20\x20",
    "Husqvarna Viking Designer 1 embroidery design")
add("bgcode", b"GCDE\x01\x00\x00\x00\x01\x00" + le16(0) + le16(0) + le32(0x3c), "binary G-code, CRC32 checksums")
add("gcode-cura", b";FLAVOR:Marlin\n;TIME:6666\n;Filament used: 1.2m\n", "G-code text, Cura")
add("gcode-prusa", b"; generated by PrusaSlicer 2.6.0 on 2023-07-01 at 10:11:12 UTC\n", "G-code text, PrusaSlicer")
add("gcode-super", b"; generated by SuperSlicer 2.5.59 on 2023-07-01\n", "G-code text, SuperSlicer")
add("gcode-orca", b"; generated by OrcaSlicer 1.6.3 on 2023-07-01 at 10:11:12\n", "G-code text, OrcaSlicer")
add("gcode-bambu", b"; HEADER_BLOCK_START\n; BambuStudio 01.07.04.52\n", "G-code text, Bambu Studio or OrcaSlicer")


# ---- Games and emulators ------------------------------------------------------------------

add("3ds-ncch", at(0x200, (0x100, b"NCCH" + le32(0x1a40) + bytes.fromhex("0003000000055d00")), (0x110, b"01"),
                   (0x112, le16(2)), (0x150, b"CTR-P-AMKE\0\0\0\0\0\0")),
    "Nintendo 3DS content (NCCH), product CTR-P-AMKE")
add("3ds-cia", le32(0x2020) + le16(0) + le16(0) + le32(0xa00) + le32(0x350) + le32(0xb34) + le32(0x3ac0) + bytes(16),
    "Nintendo 3DS installable archive (CIA)")
add("switch-xci", at(0x200, (0x100, b"HEAD" + le32(0x1a2) + le32(0xffffffff) + b"\x00\xf8\x00\x00")),
    "Nintendo Switch cartridge image (XCI), 2 GB")
for kind, desc in [(b"Is", ""), (b"ib", ", boot2"), (b"Bk", ", backup")]:
    add("wii-wad-" + kind.decode().lower(), be32(0x20) + kind + b"\0\0" + be32(0xa00) + be32(0) + be32(0x2a4)
        + be32(0x208) + be32(0x2c4b0) + be32(0), "Wii WAD package" + desc)
add("brres", b"bres\xfe\xff\x00\x00" + be32(0x1c40) + be16(0x10) + be16(3) + b"root", "Nintendo Wii resource archive (BRRES)")
add("nsbtx", b"BTX0\xff\xfe\x01\x00" + le32(0x820) + le16(0x10) + le16(1), "Nintendo DS 3D textures (NSBTX)")
add("msbt", b"MsgStdBn\xff\xfe\x00\x00\x01\x03" + le16(3) + le16(0) + le32(0x3f0) + bytes(10) + b"LBL1",
    "Nintendo message text (MSBT), little-endian, UTF-16")
add("msbt-be", b"MsgStdBn\xfe\xff\x00\x00\x00\x03" + be16(3) + be16(0) + be32(0x1f0) + bytes(10) + b"LBL1",
    "Nintendo message text (MSBT), big-endian, UTF-8")
add("msbp", b"MsgPrjBn\xff\xfe\x00\x00\x00\x03" + le16(10) + bytes(16), "Nintendo message project (MSBP)")
add("msbf", b"MsgFlwBn\xff\xfe\x00\x00\x00\x03" + le16(2) + bytes(16), "Nintendo message flow (MSBF)")
add("n64-le", b"\x40\x12\x37\x80\x0f\x00\x00\x00\x00\x04\x00\x80" + bytes(20), "Nintendo 64 ROM image (little-endian)")

add("param-sfo", b"\0PSF\x01\x01\0\0" + le32(0xa4) + le32(0x130) + le32(9) + bytes(16), "Sony PlayStation parameter file (SFO), 9 entries")
add("psx-mcr", at(256, (0, b"MC"), (127, b"\x0e"), (128, b"\xa0"), (255, b"\xa0")), "Sony PlayStation memory card image")
add("psx-gme", b"123-456-STD" + bytes(5) + b"\x00\x00\x01\x00\x01MQ" + bytes(16), "Sony PlayStation memory card image (DexDrive)")
add("psx-vgs", b"VgsM" + le32(1) + le32(1) + le32(0) + le32(0x200) + bytes(44) + b"MC", "Sony PlayStation memory card image (VGS)")
add("ps2-mc", b"Sony PS2 Memory Card Format 1.2.0.0\0" + le16(512) + le16(16), "Sony PlayStation 2 memory card image, version 1.2.0.0")
add("ps2-max", b"Ps2PowerSave" + le32(0x1e5cf4a3) + b"BESLES-50366".ljust(32, b"\0"), "Sony PlayStation 2 save (Action Replay MAX)")
add("ps2-sps", le32(13) + b"SharkPortSave" + le32(0x10000) + le32(14), "Sony PlayStation 2 save (SharkPort)")
add("ps3-psv", b"\0VSP\0\0\0\0" + bytes(20) + le32(0x14) + le32(1), "Sony PlayStation 3 exported save (PSV)")
add("xdbf", b"XDBF\0\x01\0\0" + be32(0x200) + be32(0x1c) + be32(0x200) + be32(0x1a), "Xbox 360 dashboard data (XDBF)")

add("t64", b"C64 tape image file".ljust(32, b"\0") + le16(0x101) + le16(30) + le16(1) + le16(0)
    + b"GAMES TAPE".ljust(24, b" "), 'Commodore 64 tape image (T64) "GAMES TAPE              "')
add("t64s", b"C64S tape file\r\nDemo tape\x1a".ljust(32, b"\0") + le16(0x100) + le16(1) + le16(1) + le16(0)
    + b"DEMO".ljust(24, b" "), 'Commodore 64 tape image (T64) "DEMO                    "')
add("c64-tap", b"C64-TAPE-RAW" + bytes([1, 0, 0, 0]) + le32(0x12c88), "Commodore tape image (TAP), version 1, C64")
add("c64-crt", b"C64 CARTRIDGE   " + be32(0x40) + be16(0x100) + be16(0) + b"\x00\x01" + bytes(6)
    + b"SIMONS BASIC".ljust(32, b"\0") + b"CHIP", 'Commodore 64 cartridge image (CRT) "SIMONS BASIC"')
add("c128-crt", b"C128 CARTRIDGE  " + be32(0x40) + be16(0x100) + bytes(10) + b"KERNAL".ljust(32, b"\0"),
    "Commodore 128 cartridge image (CRT)")
add("vic20-crt", b"VIC20 CARTRIDGE " + be32(0x40) + be16(0x200) + bytes(10) + b"GORF".ljust(32, b"\0"),
    "Commodore VIC-20 cartridge image (CRT)")
add("p00", b"C64File\0" + b"GIANA SISTERS".ljust(16, b"\0") + b"\0\0\x01\x08", 'Commodore 64 PC64 file (P00) "GIANA SISTERS"')
add("vice-vsf", b"VICE Snapshot File\x1a\x02\x00" + b"C64SC".ljust(16, b"\0") + b"VICE Version\x1a" + bytes(8),
    "VICE emulator snapshot, version 2.0, C64SC")
add("x64", b"\x43\x15\x41\x64\x01\x02\x00\x23" + bytes(56), "Commodore 1541 disk image (X64)")
add("nib", b"MNIB-1541-RAW\x03\x00\x00" + bytes([0x24, 0x03, 0x26, 0x03]), "Commodore 1541 raw disk image (NIB)")

add("szx", b"ZXST\x01\x04\x02\x01" + b"CRTR" + le32(37) + b"Fuse".ljust(32, b"\0"), "ZX Spectrum snapshot (SZX), version 1.4, 128K")
add("pzx", b"PZXT" + le32(2) + b"\x01\x00" + b"PULS", "ZX Spectrum tape image (PZX), version 1.0")
add("csw", b"Compressed Square Wave\x1a\x02\x01" + le32(44100) + le32(0x1f402) + b"\x02\x01\x00" + b"CSW tool",
    "CSW tape image, version 2.1")
add("rzx", b"RZX!\x00\x0d" + le32(0) + b"\x10" + le32(29) + b"Spectaculator", "ZX Spectrum input recording (RZX), version 0.13")
add("plus3dos", b"PLUS3DOS\x1a\x01\x00" + le32(0x1b80) + b"\x03\x00\x1b\x00\x40", "ZX Spectrum +3DOS file")
add("rs-ide", b"RS-IDE\x1a\x11\x00\x80\x00" + bytes(11), "RS-IDE hard disk image, revision 0x11")
add("scl", b"SINCLAIR\x03" + b"boot    B" + le16(0x1a3) + le16(0x1a3) + b"\x02", "TR-DOS disk image (SCL), 3 files")
add("cpc-sna", b"MV - SNA" + bytes(8) + b"\x03" + bytes(16), "Amstrad CPC snapshot, version 3")
add("msx-cas", b"\x1f\xa6\xde\xba\xcc\x13\x7d\x74" + b"\xd3" * 10 + b"GAME  ", "MSX tape image (CAS)")
add("fdi", b"Formatted Disk Image file\r\n" + b"DiskImageCreator 1.0".ljust(30) + b"\r\n" + b"Amiga".ljust(80) + b"\x1a",
    "FDI floppy disk image")
add("unif7", b"UNIF" + le32(7) + bytes(24) + b"MAPR" + le32(12) + b"NES-NROM-256\0", "NES ROM image (UNIF), revision 7")
add("unif8", b"UNIF" + le32(8) + bytes(24) + b"NAME" + le32(5) + b"GAME\0", "NES ROM image (UNIF), revision 8")
add("vectrex", b"g GCE 1982\x80\xfd\x0d\xf8\x50\x20\xd0MINE STORM\x80\x00", "Vectrex ROM image")

add("zsnes", b"ZSNES Save State File V0.6\x1a\x3c" + bytes(16), "ZSNES save state")
add("snes9x", b"#!s9xsnp:0011\nNAM:000019:Super Mario World\n", "Snes9x save state, version 0011")
add("mednafen", b"MDFNSVST" + le32(0x1040) + le32(0x3c20) + bytes(8), "Mednafen save state")
add("mame-sta", b"MAMESAVE\x02\x00sf2\0" + bytes(6), "MAME save state, version 2")
add("smv", b"SMV\x1a" + le32(5) + le32(0x5f3a) + le32(1200) + le32(0), "Snes9x movie (SMV), version 5")
add("vbm", b"VBM\x1a" + le32(1) + le32(0x4d3a) + le32(3000), "VisualBoyAdvance movie (VBM)")
add("m64", b"M64\x1a" + le32(3) + le32(0x3a5b) + le32(6000), "Mupen64 movie (M64), version 3")
add("fcm", b"FCM\x1a" + le32(2) + le32(0) + le32(4000), "FCE Ultra movie (FCM), version 2")
add("gmv", b"Gens Movie TESTA" + le32(1800) + b"Speedrun".ljust(40, b"\0"), "Gens movie (GMV)")

add("esm-morrowind", b"TES3" + le32(0x134) + le32(0) + le32(0) + b"HEDR" + le32(300) + b"\x66\x66\xa6\x3f", "Elder Scrolls plugin, Morrowind")
add("esm-oblivion", b"TES4" + le32(0x3a) + le32(1) + le32(0) + le32(0) + b"HEDR" + le16(12) + b"\x00\x00\x80\x3f",
    "Elder Scrolls plugin, Oblivion")
add("esm-skyrim", b"TES4" + le32(0x2c) + le32(0x81) + le32(0) + le32(0) + le16(40) + le16(0) + b"HEDR" + le16(12)
    + b"\x9a\x99\xd9\x3f", "Elder Scrolls plugin, Fallout 3 or later, Skyrim")
add("hl-demo", b"HLDEMO\0\0" + le32(5) + le32(48) + b"crossfire".ljust(260, b"\0") + b"valve".ljust(260, b"\0"),
    "Half-Life demo, protocol 5, map crossfire")
add("source-demo", b"HL2DEMO\0" + le32(3) + le32(24) + b"localhost:27015".ljust(260, b"\0")
    + b"player".ljust(260, b"\0") + b"de_dust2".ljust(260, b"\0") + b"cstrike".ljust(260, b"\0"),
    "Source engine demo, protocol 3, map de_dust2")
add("vvd", b"IDSV\x04\x00\x00\x00" + le32(0x7a3e11d4) + le32(1) + le32(1204) + bytes(28), "Source engine model vertices (VVD)")
add("cryengine", b"CryTek\0\0" + le32(0xffff0000) + le32(0x746) + le32(12) + le32(0x1c), "CryEngine chunk file")
add("godot-res", b"RSRC" + le32(0) + le32(0) + le32(3) + le32(5) + le32(3) + le32(19) + b"SpatialMaterial\0\0\0\0",
    "Godot resource, engine 3.5, SpatialMaterial")
add("godot-rscc", b"RSCC" + le32(2) + le32(4096) + le32(0x1b0), "Godot compressed resource")
add("godot-gdsc", b"GDSC" + le32(13) + le32(0x24) + le32(4), "Godot compiled script, version 13")
add("godot-tres", b'[gd_resource type="Environment" load_steps=2 format=2]\n', "Godot resource text")
add("ags-clib", b"CLIB\x1a\x15\x00" + le32(0x5a3c), "Adventure Game Studio resource library, version 21")
add("mugen-sff", b"ElecbyteSpr\0\x00\x01\x00\x01" + le32(24) + le32(1204) + le32(512), "M.U.G.E.N sprites (SFF), version 1")
add("mugen-snd", b"ElecbyteSnd\0\x00\x01\x00\x01" + le32(37) + le32(512), "M.U.G.E.N sounds (SND)")
add("sims-far", b"FAR!byAZ" + le32(1) + le32(0x2f5c0), "The Sims archive (FAR), version 1")
add("sims-iff", b"IFF FILE 2.5:TYPE FOLLOWED BY SIZE\0 JAMIE DOORNBOS & MAXIS 1996\0" + be32(0x1a0),
    "The Sims object data (IFF), version 2.5")
add("dbpf", b"DBPF" + le32(2) + le32(0) + bytes(24) + le32(7) + le32(0x1a33), "Maxis package (DBPF), version 2.0")
add("terraria-wld", le32(279) + b"relogic\x02" + le32(0x3a) + bytes(8), "Terraria data, world, version 279")
add("terraria-map", le32(248) + b"relogic\x01" + le32(0x4) + bytes(8), "Terraria data, map, version 248")
add("rm2k-lmt", b"\x0aLcfMapTree" + b"\x51\x02\x0b", "RPG Maker 2000 map tree")
add("rm2k-lmu", b"\x0aLcfMapUnit" + b"\x01\x01\x00", "RPG Maker 2000 map")
add("rm2k-ldb", b"\x0bLcfDataBase" + b"\x0b\x86\x0c", "RPG Maker 2000 database")
add("rm2k-lsd", b"\x0bLcfSaveData" + b"\x64\x10\x01", "RPG Maker 2000 saved game")
add("rpgmv", b"RPGMV\0\0\0\x00\x03\x01\0\0\0\0\0" + bytes(16), "RPG Maker MV encrypted resource")
add("renpy-rpyc", b"RENPY RPC2" + le32(1) + le32(0x2e) + le32(0x1c3), "Ren'Py compiled script")
add("pico8", b"pico-8 cartridge // http://www.pico-8.com\nversion 41\n__lua__\n", "PICO-8 cartridge text")
add("scratch1", b"ScratchV02" + be32(0x3a1c) + b"ObjS\x01Stch\x01", "Scratch 1.x project")
add("wc3-replay", b"Warcraft III recorded game\x1a\0" + le32(0x44) + le32(0x1b3a0) + le32(1) + le32(0x5f22),
    "Warcraft III replay")
add("aoe-drs", b"Copyright (c) 1997 Ensemble Studios.\x1a\0\0\0" + b"1.00tribe" + bytes(12), "Age of Empires resources (DRS)")
add("infinity-key", b"KEY V1  " + le32(0x1c) + le32(0x4a3) + bytes(16), "BioWare KEY resource index, 28 archives")
add("infinity-biff", b"BIFFV1  " + le32(0x1c) + le32(0x4a3) + bytes(16), "BioWare BIFF resource archive, 28 files")
add("infinity-bifc", b"BIFCV1.0" + le32(0x1c) + le32(0x4a3) + bytes(16), "BioWare BIFF resource archive, compressed")
# The talk table: a 16-bit language, then the count of strings and where they start.
add("infinity-tlk", b"TLK V1  " + le16(0) + le32(0x4a3) + le32(0x9a1e) + bytes(16), "BioWare talk table, 1187 strings")
for name, head, desc in [("are", b"ARE V1.0", "area (ARE), version 1.0"), ("cre", b"CRE V9.0", "creature (CRE), version 9.0"),
                         ("itm", b"ITM V1  ", "item (ITM)"), ("spl", b"SPL V1  ", "spell (SPL)"),
                         ("dlg", b"DLG V1.0", "dialog (DLG)"), ("bam", b"BAM V1  ", "animation (BAM)"),
                         ("bamc", b"BAMCV1  ", "animation (BAM), compressed"), ("mos", b"MOS V1  ", "map image (MOS)"),
                         ("mosc", b"MOSCV1  ", "map image (MOS), compressed"), ("wed", b"WED V1.3", "area layout (WED)"),
                         ("tis", b"TIS V1  ", "tile set (TIS)"), ("gam", b"GAM V2.0", "saved game (GAM)"),
                         ("sto", b"STORV1.0", "store (STO)")]:
    add("infinity-" + name, head + le32(0x1c) + le32(0x4a3) + bytes(16), "Infinity Engine " + desc)


# ---- Serialized data, metadata and tools ----------------------------------------------

add("sereal2", b"=srl\x02\x00\x2a", "Sereal data, version 2")
add("sereal3", b"=\xf3rl\x23\x00\x50\x61\x62", "Sereal data, version 3")
add("cbor", b"\xd9\xd9\xf7\xa2\x61a\x01\x61b\x82\x02\x03", "CBOR data (self-described)")
add("eris-link", b"\xd9\xd9\xf7\x84\xd9\x01\x14\x58\x42\x00" + bytes(65) + b"\x19\x04\x00", "CBOR data (self-described), ERIS link")
add("ion", b"\xe0\x01\x00\xea\xee\x8b\x81\x83\xde\x87", "Amazon Ion binary data, version 1.0")
add("zim", b"ZIM\x04" + le16(6) + le16(1) + bytes(16) + le32(120344) + le32(0) + le32(12), "ZIM archive, version 6.1, 120344 entries")
add("jigdo-template", b"JigsawDownload template 1.1 jigdo-file/0.7.3\r\nSee http://www.einval.com/~steve/software/jigdo/\r\n",
    "Jigdo template, version 1.1")
add("gnunet-dir", b"\x89GND\r\n\x1a\n" + be32(0) + bytes(8), "GNUnet directory")
add("flatpak-bundle", b"flatpak\0\x01\0\x89\xe5\0\0\0\0\0\0\x03\x20", "Flatpak application bundle")
add("xdg-app-bundle", b"xdg-app\0\x01\0\x89\xe5\0\0\0\0\0\0\x02\x10", "Flatpak application bundle")
add("fluid", b"# data file for the Fltk User Interface Designer (fluid)\nversion 1.0308\n", "FLTK Fluid user interface text")
add("xmp-packet", b'<?xpacket begin="\xef\xbb\xbf" id="W5M0MpCehiHzreSzNTczkc9d"?>\n<x:xmpmeta xmlns:x="adobe:ns:meta/">',
    "XMP metadata packet text")
add("xmp", b'<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="XMP Core 6.0.0">\n', "XMP metadata text")
add("activemime", b"ActiveMime\0\0\x01\xf0\0\0\0\0\xff\xff\xff\xff" + le32(0x3c) + bytes(8) + b"x\x9c", "ActiveMime object")
add("ms-agent", le32(0xABCDABC3) + le32(0x3c) + le32(0x160) + le32(0x19c) + le32(0x4a), "Microsoft Agent character")
add("xbf", b"XBF\0" + le32(0x1f4) + le32(0x88) + le32(2) + le32(1) + bytes(24), "XAML binary (XBF), version 2.1")
add("xbin", b"XBIN\x1a" + le16(80) + le16(25) + b"\x10\x0b" + bytes(48), "XBIN text-mode art, 80 x 25")
add("endnote-style", be16(8) + bytes(6) + b"RSFTSTYL" + bytes(16), "EndNote style")
add("endnote-filter", be16(8) + bytes(6) + b"ENDNENFT" + bytes(16), "EndNote filter")
add("stos-bank", b"Lionpoubnk" + b"\x00\x03\x00\x00\x12\x4a" + b"sprites " + bytes(8), "STOS memory bank")
add("virtools", b"Nemo Fi\0" + le32(0x2a3b4c5d) + le32(0x05030000) + le32(8) + bytes(12), "Virtools composition")
add("pvr-pod", le32(1000) + le32(11) + b"AB.POD.2.0\0" + le32(1000 | 0x80000000) + le32(0) + le32(2000),
    "PowerVR POD scene, version 2.0")
add("awd", b"AWD\x02\x01\x00\x00\x01" + le32(0x3a20) + b"x\x9c", "Away3D model (AWD), version 2.1, zlib compressed")
add("clonecd", b"[CloneCD]\r\nVersion=3\r\n[Disc]\r\nTocEntries=4\r\n", "CloneCD control text")
add("hp-cva", b"[CVA File Information]\r\nCVATimeStamp=20230101\r\nCVASyntaxVersion=2.1\r\n", "HP SoftPaq description text (CVA)")
add("trim", b"[TRIM Context Reference]\r\nDatasetId=45\r\n", "TRIM context reference text")
add("kdelnk", b"[KDE Desktop Entry]\nType=Link\nURL=file:/usr/doc\n", "KDE desktop entry text")
add("kde-config", b"# KDE Config File\n[KDE Desktop Entry]\nName=Trash\n", "KDE desktop entry text")
add("obo", b"format-version: 1.2\ndata-version: go/releases/2023-01-01\nontology: go\n", "OBO ontology text, version 1.2")
add("obo14", b"format-version: 1.4\nontology: pato\n", "OBO ontology text, version 1.4")


# ---- More geographic, scientific and engineering files, and tools' data -----------------

for name, text in [("projcs", b'PROJCS["WGS_1984_UTM_Zone_32N",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984"'),
                   ("geogcs", b'GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0'),
                   ("projcrs", b'PROJCRS["WGS 84 / UTM zone 32N",BASEGEOGCRS["WGS 84",'),
                   ("geogcrs", b'GEOGCRS["WGS 84",ENSEMBLE["World Geodetic System 1984 ensemble",'),
                   ("geodcrs", b'GEODCRS["WGS 84",DATUM["World Geodetic System 1984",')]:
    add("wkt-" + name, text, "WKT coordinate reference system text")
add("ozi-map", b"OziExplorer Map Data File Version 2.2\r\nzurich\r\nzurich.png\r\n", "OziExplorer map calibration text")
add("ozi-plt", b"OziExplorer Track Point File Version 2.1\r\nWGS 84\r\n", "OziExplorer track text")
add("ozi-wpt", b"OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\n", "OziExplorer waypoint text")
add("rinex-obs", b"     3.04           OBSERVATION DATA    M                   RINEX VERSION / TYPE\n"
    b"sbf2rin-13.8.1                          20230101 000000 UTC PGM / RUN BY / DATE\n",
    "RINEX GNSS data text, version 3.04, observations")
add("rinex-nav", b"     2.11           N: GPS NAV DATA                         RINEX VERSION / TYPE\n",
    "RINEX GNSS data text, version 2.11, navigation")
add("ionex", b"     1.0            IONOSPHERE MAPS     GPS                 IONEX VERSION / TYPE\n", "IONEX ionosphere map text")
add("nasa-cdf25", b"\x00\x00\xff\xff\x00\x00\xff\xff" + be32(296) + be32(1) + be32(0x128) + be32(2), "NASA Common Data Format (CDF), version 2")
add("zx-tap-program", b"\x13\x00\x00\x00" + b"manic     " + le16(0x2a0) + le16(10) + le16(0x2a0) + b"\x4b"
    + le16(0x2a2) + b"\xff\x00\x0a", 'ZX Spectrum tape image (TAP), program "manic     "')
add("zx-tap-bytes", b"\x13\x00\x00\x03" + b"screen    " + le16(6912) + le16(16384) + le16(32768) + b"\x2e"
    + le16(6914) + b"\xff\x00", 'ZX Spectrum tape image (TAP), bytes "screen    "')

add("octave-text", b"# Created by Octave 6.4.0, Mon Jan 02 10:11:12 2023 UTC <user@host>\n# name: a\n", "GNU Octave data text")
add("octave-binary", b"Octave-1-L\x00" + le32(1) + b"a" + bytes(8), "GNU Octave binary data, little-endian")
add("octave-binary-be", b"Octave-1-B\x00" + be32(1) + b"b" + bytes(8), "GNU Octave binary data, big-endian")
add("arff", b"@relation weather\n\n@attribute outlook {sunny, overcast, rainy}\n", "Weka ARFF data text")
add("arff-uc", b"@RELATION iris\n\n@ATTRIBUTE sepallength REAL\n", "Weka ARFF data text")
add("origin-opj", b"CPYA 4.2673 552#\n" + le32(0x3a) + b"\n" + bytes(16), "Origin project")
add("scidavis", b"SciDAVis 1.D013 project file\n<scripting-lang>\tmuParser\n", "SciDAVis project text")
add("grace", b"# Grace project file\n#\n@version 50125\n", "Grace plot text")
add("isatab-inv", b"ONTOLOGY SOURCE REFERENCE\nTerm Source Name\t\"OBI\"\n", "ISA-Tab investigation text")
add("isatab-study", b"\"Source Name\"\t\"Characteristics[organism]\"\t\"Sample Name\"\n", "ISA-Tab study text")
add("isatab-assay", b"\"Sample Name\"\t\"Protocol REF\"\t\"Extract Name\"\n", "ISA-Tab assay text")

add("amber-prmtop", b"%VERSION  VERSION_STAMP = V0001.000  DATE = 01/02/23  10:11:12\n%FLAG TITLE\n", "AMBER topology text")
add("psf", b"PSF\n\n       1 !NTITLE\n REMARKS\n", "CHARMM/X-PLOR structure (PSF) text")
add("psf-crlf", b"PSF\r\n\r\n       1 !NTITLE\r\n", "CHARMM/X-PLOR structure (PSF) text")
add("psf-ext", b"PSF EXT CMAP XPLOR\n\n         2 !NTITLE\n", "CHARMM/X-PLOR structure (PSF) text")
add("psf-cmap", b"PSF CMAP CHEQ\n\n         1 !NTITLE\n", "CHARMM/X-PLOR structure (PSF) text")
add("lammps-data", b"LAMMPS data file via write_data, version 2 Aug 2023, timestep = 1000\n\n8000 atoms\n", "LAMMPS data text")
add("lammps-dump", b"ITEM: TIMESTEP\n0\nITEM: NUMBER OF ATOMS\n4000\n", "LAMMPS dump text")

add("snapgene", b"\x09\x00\x00\x00\x0eSnapGene\x00\x01\x00\x0f\x00\x14" + b"\x00" * 8, "SnapGene DNA file")
add("ztr", b"\xaeZTR\r\n\x1a\n\x01\x03" + b"SMP4" + be32(0) + be32(1600), "ZTR DNA trace data, version 1.3")
add("ncbi-sra", b"NCBI.sra\x88\x19\x03\x05" + le32(1) + bytes(12), "NCBI SRA archive")
add("pod5", b"\x8bPOD\r\n\x1a\n" + bytes(8) + b"ARROW1\0\0", "Oxford Nanopore POD5 reads")
add("blow5", b"BLOW5\x01\x00\x02\x00\x01" + le32(1) + bytes(16), "BLOW5 nanopore signal data, version 0.2")
add("slow5", b"#slow5_version\t0.2.0\n#num_read_groups\t1\n", "SLOW5 nanopore signal text, version 0.2.0")
add("ucsc-track", b"track name=\"ChIP\" description=\"ChIP-seq peaks\" visibility=2\nchr1\t100\t200\n", "UCSC genome browser track text")
add("ucsc-wig", b"track type=wiggle_0 name=\"signal\"\nfixedStep chrom=chr1 start=1 step=1\n", "UCSC genome browser track text")
add("ucsc-browser", b"browser position chr7:127471196-127495720\ntrack name=pos\n", "UCSC genome browser track text")

add("freesurfer-surf", b"\xff\xff\xfecreated by greve on Thu Jun  8 10:11:12 2023\n\n" + be32(163842) + be32(327680),
    "FreeSurfer triangle surface")
add("neuralynx", (b"######## Neuralynx Data File Header\r\n## File Name C:\\CSC1.ncs\r\n").ljust(256, b"\0"), "Neuralynx data")
add("blackrock-nev", b"NEURALEV\x02\x03" + le16(1) + le32(0x1a0) + le32(104) + le32(30000), "Blackrock neural events (NEV), version 2.3")
add("blackrock-ns21", b"NEURALSG" + b"1 kS/s".ljust(16, b"\0") + le32(30) + le32(3), "Blackrock continuous data (NSx), version 2.1")
add("blackrock-nsx", b"NEURALCD\x02\x03" + le32(0x1e0) + b"30 kS/s".ljust(16, b"\0"), "Blackrock continuous data (NSx), version 2.3")
add("intan-rhd", le32(0xC6912702) + le16(3) + le16(2) + b"\x00\x00\xfa\x46" + bytes(16), "Intan RHD2000 data, version 3.2")
add("open-ephys", (b"header.format = 'Open Ephys Data Format'; \nheader.version = 0.4;\n").ljust(1024, b" "), "Open Ephys data")
add("spike2", le16(6) + b"(C) CED 87" + le16(32) + le32(0) + bytes(16), "CED Spike2 data (SON)")

add("hepmc3", b"HepMC::Version 3.02.05\nHepMC::Asciiv3-START_EVENT_LISTING\n", "HepMC event text, version 3.02.05")
add("hepmc2", b"\nHepMC::Version 2.06.09\nHepMC::IO_GenEvent-START_EVENT_LISTING\n", "HepMC event text, version 2.06.09")
add("lsdyna", b"*KEYWORD\n*TITLE\nbeam impact\n*CONTROL_TERMINATION\n", "LS-DYNA keyword input text")
add("cgns-adf", b"@(#)ADF Database Version A02011>@(#)ADF Database Version A02011>" + b"IEEE_LITTLE_32", "ADF database (CGNS)")
add("ensight", b"C Binary".ljust(80, b" ") + b"geometry file".ljust(80, b" "), "EnSight Gold binary data")
add("ensight-fortran", b"Fortran Binary".ljust(80, b" "), "EnSight Gold binary data, Fortran records")

add("edif", b"(edif counter\n  (edifVersion 2 0 0)\n  (edifLevel 0)\n", "EDIF netlist text")
add("edif-uc", b"(EDIF DESIGN\n  (EDIFVERSION 2 0 0)\n", "EDIF netlist text")
add("ibis", b"[IBIS Ver]   5.0\n[File Name]  buffer.ibs\n", "IBIS model text")
for version, word in [(3, b"\x00\x03"), (5, b"\x00\x05"), (7, b"\x00\x07"), (600, b"\x02\x58")]:
    add("gdsii-%d" % version, b"\x00\x06\x00\x02" + word + b"\x00\x1c\x01\x02" + be16(2023) * 6 + be16(1) * 6
        + b"\x00\x0a\x02\x06LIB.DB", "GDSII stream (IC layout), version %d" % version)
add("oasis", b"%SEMI-OASIS\r\n\x01\x031.0\x00\x01", "OASIS IC layout")
add("pads", b"!PADS-POWERPCB-V9.5-METRIC! DESIGN DATABASE ASCII FILE 1.0\r\n", "PADS PCB layout text")
add("qucs", b"<Qucs Schematic 0.0.19>\n<Properties>\n", "Qucs schematic text")

add("drawio", b"<mxfile host=\"app.diagrams.net\" modified=\"2023-01-01T10:11:12.000Z\">\n", "draw.io diagram text")
add("drawio-model", b"<mxGraphModel dx=\"1000\" dy=\"600\" grid=\"1\">\n  <root>\n", "draw.io diagram text")
add("reaper", b"<REAPER_PROJECT 0.1 \"6.75/linux-x86_64\" 1677654321\n  RIPPLE 0\n", "REAPER project text")
add("xer", b"ERMHDR\t19.12\t2023-01-01\tProject\tADMIN\tadmin\tdbxDatabaseNoName\tProject Management\tUSD\n",
    "Primavera P6 project export (XER) text")
add("zim-wiki", b"Content-Type: text/x-zim-wiki\nWiki-Format: zim 0.6\nCreation-Date: 2023-01-01\n", "Zim wiki page text")
add("kwallet", b"KWALLET\n\r\x00\r\n\x00\x01\x03\x00" + bytes(20), "KDE wallet, version 0.1")
add("gnome-keyring", b"GnomeKeyring\n\r\x00\n\x00\x00\x00\x00" + be32(0) + b"login", "GNOME keyring, version 0.0")

add("borg-seg", b"BORG_SEG" + le32(0x5a3f1c2d) + le32(41) + b"\x00" + bytes(32), "Borg backup segment")
add("borg-idx", b"BORG_IDX" + le32(1031) + le32(1031) + le32(32) + b"\x28" + b"\x2c", "Borg backup index")
add("amanda", (b"AMANDA: FILE 20230101101112 host /home lev 0 comp .gz program /bin/tar\n").ljust(512, b"\0"),
    "AMANDA backup header text")
add("amanda-tapestart", (b"AMANDA: TAPESTART DATE 20230101 TAPE DailySet1-01\n").ljust(512, b"\0"), "AMANDA backup header text")
add("amanda-split", (b"AMANDA: SPLIT_FILE 20230101 host /srv part 1/5\n").ljust(512, b"\0"), "AMANDA backup header text")
add("bzr-format", b"Bazaar-NG meta directory, format 1\n", "Bazaar control file text")
add("bzr-pack", b"Bazaar pack format 1 (introduced in 0.18)\nB77\n", "Bazaar repository pack")
add("git-lfs", b"version https://git-lfs.github.com/spec/v1\noid sha256:4d7a214614ab2935c943f9e0ff69d22eadbb8f32b1258daaa5e2ca24d17e2393\nsize 12345\n",
    "Git LFS pointer text")

add("vim-undo", b"Vim\x9fUnDo\xe5\x00\x03" + bytes(32), "Vim undo file, version 3")
add("viminfo", b"# This viminfo file was generated by Vim 9.0.\n# You may edit it if you're careful!\n", "Vim viminfo text")
add("typescript", b"Script started on 2023-01-01 10:11:12+00:00 [TERM=\"xterm\" TTY=\"/dev/pts/0\"]\n", "script(1) typescript text")
add("chromium-index", le32(0xC103CAC3) + le32(0x20001) + le32(120) + le32(0x1a2b) + bytes(16), "Chromium disk cache index, version 0x20001")
add("chromium-block", le32(0xC104CAC3) + le32(0x20000) + le16(0) + le16(1) + le32(36), "Chromium disk cache block file, version 0x20000")
add("chromium-pak", b"\x05\x00\x00\x00\x01\x00\x00\x00" + le16(812) + le16(3) + le16(100) + le32(0x1a00), "Chromium resource pack, version 5, 812 resources")
add("ie-index-dat", b"Client UrlCache MMF Ver 5.2\x00" + le32(0x8000) + le32(0x5000) + bytes(16), "Internet Explorer cache index, version 5.2")
add("gvfs-metadata", b"\xda\x1ameta\x01\x00" + be32(0x5f3a2b1c) + be32(0x20) + be32(0x40), "GVfs metadata, version 1.0")

add("hp48", b"HPHP48-R" + b"\x92\x2b\x02\x00", "HP 48 calculator object")
add("hp49", b"HPHP49-C" + b"\x2c\x2a\x00", "HP 49/50 calculator object")
add("ti83p", b"**TI83F*\x1a\x0a\x00" + b"Created by TI Connect".ljust(42, b"\0") + le16(0x1d), 'TI-83 Plus/84 Plus calculator file "Created by TI Connect"')
for model in (b"TI83**", b"TI82**", b"TI85**", b"TI86**", b"TI89**", b"TI92P*", b"TI73**"):
    name = model.rstrip(b"*").decode()
    desc = {"TI83": "TI-83", "TI82": "TI-82", "TI85": "TI-85", "TI86": "TI-86", "TI89": "TI-89", "TI92P": "TI-92 Plus",
            "TI73": "TI-73"}[name] + " calculator file"
    add("ti-" + name.lower(), b"**" + model + b"\x1a\x0a\x00" + b"Program".ljust(42, b"\0") + le16(0x20), desc)

add("hl7", b"MSH|^~\\&|EPIC|HOSP|LAB|HOSP|202301011012||ORU^R01|123|P|2.5\r", "HL7 version 2 message text")
add("x12", b"ISA*00*          *00*          *ZZ*SENDER         *ZZ*RECEIVER       *230101*1012*U*00401*000000001*0*P*>~",
    "ANSI X12 EDI interchange text")
add("edifact-una", b"UNA:+.? 'UNB+UNOC:3+SENDER+RECEIVER+230101:1012+1'", "UN/EDIFACT interchange text")
add("edifact-unb", b"UNB+UNOA:2+5412345678908:14+8798765432106:14+230101:1012+12345555'", "UN/EDIFACT interchange text")
add("swift", b"{1:F01BANKBEBBAXXX0000000000}{2:I103BANKDEFFXXXXN}{4:\r\n:20:REF123\r\n", "SWIFT FIN message text")
add("ofx", b"OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n", "Open Financial Exchange (OFX) text")
add("qif", b"!Type:Bank\nD01/01/2023\nT-12.50\nPGrocery\n^\n", "Quicken interchange (QIF) text")
add("cabrillo", b"START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nCALLSIGN: W1AW\n", "Cabrillo contest log text, version 3.0")
add("across-lite", at(64, (0, le16(0x5a3c)), (2, b"ACROSS&DOWN\0"), (0x18, b"1.3\0"), (0x2c, bytes([15, 15])), (0x2e, le16(78))),
    "Across Lite crossword (PUZ), 15 x 15")


# ---- Releases of formats named elsewhere or above ------------------------------------

for version in (2, 3):
    add("rhino3dm-v%d" % version, b"3D Geometry File Format        %d" % version + le32(1) + le32(0x94)
        + b" 3DM I/O processor: OpenNURBS toolkit", "Rhinoceros 3D model (3DM), version %d" % version)
add("inventor-v1", b"#Inventor V1.0 ascii\n\nSeparator {\n", "Open Inventor scene, version 1.0, ASCII")
add("dwf-v0055", b"(DWF V00.55)\x00\x01\x02(W2D V06.00)", "Autodesk Design Web Format (DWF), version 00.55")
add("dwf-v0022", b"(DWF V00.22)(DWFHeader)", "Autodesk Design Web Format (DWF), version 00.22")
add("sereal1", b"=srl\x01\x00\x28", "Sereal data, version 1")
add("hdf5-sb1", b"\x89HDF\r\n\x1a\n\x01\x00\x00\x00\x00\x08\x08\x00\x04\x00\x10\x00\x00\x00\x00\x00",
    "Hierarchical Data Format (version 5) data, superblock version 1")
# A shapefile's index (.shx) has the header of the .shp file; its records,
# offsets and lengths in 16-bit words, start at 100 with the first shape's
# offset, 50.
add("shx", at(124, (0, be32(9994)), (24, be32(62)), (28, le32(1000)), (32, le32(5)),
              (100, be32(50) + be32(64) + be32(118) + be32(64) + be32(186) + be32(40))),
    "ESRI Shapefile, version 1000, polygons, index (.shx)")


# ---- Game, geographic, scientific and tool files, continued --------------------------

for tag, bom, desc in [(b"RLYT", b"\xfe\xff", "Nintendo Wii layout (BRLYT)"), (b"CLYT", b"\xff\xfe", "Nintendo 3DS layout (BCLYT)"),
                       (b"FLYT", b"\xfe\xff", "Nintendo layout (BFLYT), big-endian"),
                       (b"FLYT", b"\xff\xfe", "Nintendo layout (BFLYT), little-endian"),
                       (b"RLAN", b"\xfe\xff", "Nintendo Wii layout animation (BRLAN)"),
                       (b"CLAN", b"\xff\xfe", "Nintendo 3DS layout animation (BCLAN)"),
                       (b"FLAN", b"\xfe\xff", "Nintendo layout animation (BFLAN), big-endian"),
                       (b"FLAN", b"\xff\xfe", "Nintendo layout animation (BFLAN), little-endian")]:
    pack = be16 if bom == b"\xfe\xff" else le16
    add("nintendo-%s-%s" % (tag.decode().lower(), "be" if bom == b"\xfe\xff" else "le"),
        tag + bom + pack(0x14) + b"\x02\x02\x00\x00" + bytes(4) + pack(6) + b"\0\0" + b"lyt1", desc)
add("smdh", b"SMDH\0\0\0\0" + "Super Game".encode("utf-16-le").ljust(128, b"\0"), "Nintendo 3DS icon (SMDH)")
add("gc-banner", b"BNR1" + bytes(28) + b"\x80\x00" * 16, "Nintendo GameCube banner")
add("gc-banner2", b"BNR2" + bytes(28) + b"\x80\x00" * 16, "Nintendo GameCube banner, multilingual")
add("atari-car", b"CART" + be32(1) + be32(0x1a2b3c) + be32(0) + bytes(16), "Atari 8-bit cartridge image (CAR), type 1")
add("skyrim-ess", b"TESV_SAVEGAME" + le32(0x2d2) + le32(12) + le32(14), "Skyrim saved game")
add("fo4-fos", b"FO4_SAVEGAME" + le32(0x2ee) + le32(15) + le32(3), "Fallout 4 saved game")
add("fo3-fos", b"FO3SAVEGAME" + le32(0x3a) + b"|\x30\x00\x00\x00", "Fallout 3 or New Vegas saved game")
add("oblivion-ess", b"TES4SAVEGAME" + b"\x00\x7d" + bytes(16), "Oblivion saved game")
add("war2-pud", b"TYPE" + le32(10) + b"WAR2 MAP\0\0" + b"VER " + le32(2) + le16(0x13), "Warcraft II map (PUD)")
add("steam-shortcuts", b"\x00shortcuts\x00\x000\x00\x02appid\x00\x1a\x2b\x3c\x8d", "Steam shortcuts (binary VDF)")
add("steam-acf", b"\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n", "Steam application manifest text")
add("steam-libraryfolders", b"\"libraryfolders\"\n{\n\t\"0\"\n\t{\n", "Steam library folders text")
add("dehacked", b"Patch File for DeHackEd v3.0\n# Created with WhackEd4 1.2.4\n", "DeHackEd patch text, version 3.0")
add("ppf1", b"PPF10\x00" + b"Translation patch".ljust(50, b" "), "PlayStation patch (PPF), version 1.0")
add("ppf2", b"PPF20\x01" + b"Translation patch".ljust(50, b" ") + le32(0x2b5d6000), "PlayStation patch (PPF), version 2.0")
add("ppf3", b"PPF30\x02" + b"Translation patch".ljust(50, b" ") + b"\x00\x00\x00\x00", "PlayStation patch (PPF), version 3.0")
add("aps", b"APS10\x00\x01" + b"Fan translation".ljust(50, b" "), "APS patch")

add("garmin-gdb", b"MsRcf\x00\x02\x00\x00\x00DMsRcd\x00\x02\x00\x00\x00", "Garmin MapSource data (GDB)")
for tag, desc in [(b"b3dm", "3D Tiles batched model (b3dm)"), (b"i3dm", "3D Tiles instanced model (i3dm)"),
                  (b"pnts", "3D Tiles point cloud (pnts)"), (b"cmpt", "3D Tiles composite tile (cmpt)")]:
    add("3dtiles-" + tag.decode(), tag + le32(1) + le32(18752) + le32(0x58) + le32(0) + bytes(8), desc + ", 18752 bytes")
add("gsf", be32(12) + be32(1) + b"GSF-v03.09\0\0", "Generic Sensor Format (GSF) sonar data, version 03.09")
add("vis5d", b"V5D\n" + be32(1) + be32(0x3a) + b"4.3\0", "Vis5D data")
add("landsat-mtl", b"GROUP = L1_METADATA_FILE\n  GROUP = METADATA_FILE_INFO\n", "Landsat metadata text")
add("landsat-mtl2", b"GROUP = LANDSAT_METADATA_FILE\n  GROUP = PRODUCT_CONTENTS\n", "Landsat metadata text")
for line, desc in [(b"#cP2023  1  1  0  0  0.00000000      96 ORBIT IGb14 HLM  IGS", "SP3 GNSS orbit text, version c"),
                   (b"#dP2023  1  1  0  0  0.00000000     288 ORBIT IGS20 FIT  IGS", "SP3 GNSS orbit text, version d"),
                   (b"#cV2023  1  1  0  0  0.00000000      96 ORBIT IGb14 HLM  IGS", "SP3 GNSS orbit text, version c"),
                   (b"#dV2023  1  1  0  0  0.00000000     288 ORBIT IGS20 FIT  IGS", "SP3 GNSS orbit text, version d")]:
    add("sp3-" + line[1:3].decode().lower(), line + b"\n## 2243      0.00000000   300.00000000 59945 0.0000000000000\n", desc)
add("antex", b"     1.4            M                                       ANTEX VERSION / SYSTEM\n", "ANTEX antenna data text")
add("crinex", b"3.0                 COMPACT RINEX FORMAT                    CRINEX VERS   / TYPE\n", "Hatanaka-compressed RINEX text")
add("sinex", b"%=SNX 2.02 IGS 23:001:00000 IGS 22:365:00000 23:001:00000 P 00123 2 S E\n", "SINEX geodetic solution text")

add("cbf", b"###CBF: VERSION 1.5\n# CBF file written by CBFlib v0.7.8\n", "Crystallographic Binary File (CBF)")
add("smv-diffraction", b"{\nHEADER_BYTES=  512;\nDIM=2;\nBYTE_ORDER=little_endian;\n", "SMV diffraction image")
add("tia-ser", b"\x49\x49\x97\x01" + le16(0x210) + le32(0x4120) + le32(0x4152) + le32(1) + le32(1) + le32(0x400),
    "FEI TIA series data (SER), version 2.10")
add("maestro", b"{ \n  s_m_m2io_version\n  :::\n  2.0.0 \n}\n", "Maestro molecular structure text")
add("affy-cel4", b"\x40\x00\x00\x00\x04\x00\x00\x00" + le32(1164) + le32(1164) + le32(1354896), "Affymetrix CEL data, version 4")
add("affy-cel3", b"[CEL]\r\nVersion=3\r\n\r\n[HEADER]\r\n", "Affymetrix CEL data text, version 3")
add("affy-cel3-lf", b"[CEL]\nVersion=3\n", "Affymetrix CEL data text, version 3")
add("affy-cdf", b"[CDF]\r\nVersion=GC3.0\r\n", "Affymetrix chip description text")
add("affy-cdf-lf", b"[CDF]\nVersion=GC3.0\n", "Affymetrix chip description text")
add("idat", b"IDAT\x03\x00\x00\x00\x00\x00\x00\x00" + le32(19) + le16(1000) + le32(0x1c4), "Illumina IDAT data, version 3")
add("atf", b"ATF\t1.0\n8\t4\n\"AcquisitionMethod=Episodic Stimulation\"\n", "Axon Text File (ATF)")
add("atf-space", b"ATF 1.0\r\n0\t3\r\n\"Time (s)\"\t\"Trace #1 (pA)\"\r\n", "Axon Text File (ATF)")
add("imagej-roi", b"Iout" + be16(227) + b"\x01\x00" + be16(10) + be16(20) + be16(110) + be16(220), "ImageJ ROI, version 227")
add("plink-bed", b"\x6c\x1b\x01" + b"\xff\xfb\xea\x0f" * 4, "PLINK binary genotype table (bed)")
add("plink2-pgen", b"\x6c\x1b\x10" + le32(100) + le32(2000) + b"\x40", "PLINK 2 genotype data (pgen)")
add("bgen", le32(20) + le32(20) + le32(1000) + le32(500) + b"bgen" + le32(0x80000009), "BGEN genotype data")
add("ucsc-nib", le32(0x6BE93D3A) + le32(248956422) + b"\xee\xee", "UCSC nib sequence data, 248956422 bases")

add("labview-lvm", b"LabVIEW Measurement\t\nWriter_Version\t2\nReader_Version\t2\n", "LabVIEW measurement text")
add("diadem", b"DIAEXTENDED  {@:ENGLISH\r\n#BEGINGLOBALHEADER\r\n", "DIAdem header text")
add("famos", b"|CF,2,1,1;|CK,1,3,1,1;\r\n|NO,1,7,1,3,imc,0,;\r\n", "FAMOS measurement data")
add("tek-isf", b":WFMPRE:BYT_NR 2;BIT_NR 16;ENCDG BIN;BN_FMT RI;BYT_OR MSB;NR_PT 10000;", "Tektronix waveform (ISF)")
add("xilinx-bit", b"\x00\x09\x0f\xf0\x0f\xf0\x0f\xf0\x0f\xf0\x00\x00\x01a" + be16(38)
    + b"top;UserID=0XFFFFFFFF;Version=2022.2\0" + b"b\x00\x0d7a35tcpg236\0",
    'Xilinx FPGA bitstream, "top;UserID=0XFFFFFFFF;Version=2022.2"')

add("figma", b"fig-kiwi" + le32(20) + le32(0x1f3a) + b"\x8d\x1c", "Figma design")
add("keynote-knt", b"#!GFKNT 2.0\r\n#?Notes\r\n", "KeyNote notes text")
add("partclone", b"partclone-image\0" + b"0002" + b"0.3.20\0" + bytes(16), "Partclone image, version 0002")
add("partimage", b"PaRtImAgE-VoLuMe\0" + b"0.6.1" + bytes(16), "Partimage volume")
add("emacs-pdmp", b"DUMPEDGNUEMACS" + bytes(18) + b"2c42f4a1", "Emacs portable dump")
add("fish-history", b"- cmd: ls -la\n  when: 1672567890\n- cmd: cd /tmp\n", "fish shell history text")
add("hs-err", b"#\n# A fatal error has been detected by the Java Runtime Environment:\n#\n", "Java crash log text")
add("abx", b"ABX\x00\x10\x00\x00\x2f\x73\x65\x74", "Android binary XML (ABX)")
add("bitcoin-blk", b"\xf9\xbe\xb4\xd9" + le32(285) + le32(1) + bytes(32), "Bitcoin block data, first block 285 bytes")
add("bitcoin-blk-testnet", b"\x0b\x11\x09\x07" + le32(285) + le32(1) + bytes(32), "Bitcoin block data, testnet")
add("pajek", b"*Vertices 34\n1 \"Actor 1\"\n", "Pajek network text")
add("pajek-lc", b"*vertices 5\n*arcs\n1 2\n", "Pajek network text")
add("turtle", b"@prefix rdf: <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .\n", "Turtle RDF text")
# PDB files as Open Babel, PyMOL and simulation tools write them.
add("pdb-compnd", b"COMPND    UNNAMED\nAUTHOR    GENERATED BY OPEN BABEL 3.1.1\nHETATM    1  C   UNL     1       1.067  -0.060   0.056  1.00  0.00           C  \n",
    "Protein Data Bank (PDB) structure text")
add("pdb-cryst1", b"CRYST1   61.950   61.950   61.950  90.00  90.00  90.00 P 1           1\nATOM      1  N   ALA A   1\n",
    "Protein Data Bank (PDB) structure text")
add("pdb-atom", b"ATOM      1  N   MET A   1      27.340  24.430   2.614  1.00  9.67           N  \n",
    "Protein Data Bank (PDB) structure text")
add("pdb-hetatm", b"HETATM    1  O   HOH A 201      12.081  15.432   3.210  1.00 20.00           O  \n",
    "Protein Data Bank (PDB) structure text")


# ---- Serialized objects of runtimes, continued --------------------------------------------

add("ruby-marshal-object", b"\x04\x08o:\x0bPerson\x06:\x0a@nameI\"\x08Bob\x06:\x06ET", "Ruby marshal data, version 4.8")
add("ruby-marshal-hash", b"\x04\x08{\x07:\x08keyi\x06", "Ruby marshal data, version 4.8")
add("ruby-marshal-array", b"\x04\x08[\x08i\x06i\x07i\x08", "Ruby marshal data, version 4.8")
add("ruby-marshal-string", b"\x04\x08I\"\x0ahello\x06:\x06ET", "Ruby marshal data, version 4.8")
add("qt-rcc", b"qres\x00\x00\x00\x03" + be32(0x1a4) + be32(0x14) + be32(0x160) + be32(0), "Qt binary resource (rcc), version 3")
add("registry-pol", b"PReg\x01\x00\x00\x00" + "[Software\\Policies".encode("utf-16-le"), "Windows registry policy file")


# ---- Applications of science, engineering, design and the office ----------------------------

# DIF: the TABLE item (vector 0, value 1, the title), then VECTORS, TUPLES, DATA.
add("dif", b'TABLE\r\n0,1\r\n"Sales"\r\nVECTORS\r\n0,3\r\n""\r\nTUPLES\r\n0,2\r\n""\r\nDATA\r\n0,0\r\n""\r\n',
    "DIF spreadsheet text")
# Powerproject: the file id, two zero bytes, the version as eleven digits (major, build), the ODL comment.
for version, build in ((7, 6), (8, 20), (9, 6), (10, 8), (11, 4), (12, 2), (12, 5)):
    add("powerproject-%d-%d" % (version, build),
        b"\x0c\x00\x00\x00PP\x01\x00\x00\x00\x00\x00\x00\x00\x00" + b"%08d%03d " % (version, build)
        + b"//dodl version and file id\r\n" + b"Project\r\n",
        "Asta Powerproject plan, version %d" % version)
add("brio-bqy", b"#BRIF BIN\x00\x05\x00\x00\x00" + bytes(20), "Brio Query document")
add("moxcel", b"MOXCEL" + b"\x00\x03" + le16(256) + le16(64) + bytes(16), "MOXCEL spreadsheet")
add("nero-ncd", b"COVER EDITOR" + b"\x00\x06" + le32(0x200) + bytes(16), "Nero CoverDesigner document")
add("first-choice-graph", b"\x00\x01\x00\x10\x00\x00\x00\x00\x00" + b"RABBITGRAPH" + bytes(20), "PFS:First Choice graph")
add("winava", b"WinAVA  " + b"3.1\x00" + bytes(20), "SIDOUN WinAVA document")
add("inspiration", b"application/x-inspiration    Created by software from Inspiration Software, Inc."
    + bytes(120) + b"\xff\xd8\xff\xe0\x00\x10JFIF", "Inspiration diagram")
add("fineprint", b"FINCE\x01\x02\x00" + le32(2) + le32(0x40) + bytes(16), "FinePrint document")
add("prism-3", b"PCFFGRAF" + be32(0x300) + bytes(20), "GraphPad Prism graph, version 1-3")
add("prism-4", b"PCFFGRA4" + be32(0x400) + bytes(20), "GraphPad Prism graph, version 4")
for gen, versions in ((b"Be", "2"), (b"Cj", "3-4"), (b"Em", "5-7"), (b"Fk", "8-12")):
    add("paperport-max-" + versions, b"ViG" + gen + b"\x1a" + le16(1) + le32(0x80) + bytes(20),
        "PaperPort image (MAX), version " + versions)
add("powercadd", b"????\x02W\x02W" + be32(0x100) + bytes(20), "PowerCADD drawing")
add("powerdraw", b"Pd%4\x02\x00\x00\x00" + be32(0x100) + bytes(20), "PowerDraw 6 drawing")
add("zbrush-zmt", b"ZBrush File." + bytes(4) + le32(1) + bytes(16), "ZBrush data")
add("zmodeler-1", b"Z3DM" + le32(1) + le32(3) + bytes(16), "ZModeler Z3D model, version 1")
add("zmodeler-2", b"ZM2S\x02\x00\x00\x00" + le32(3) + bytes(16), "ZModeler Z3D model, version 2")
add("zmodeler-3", b"ZM3S\x03\x00\x00\x00" + le32(3) + bytes(16), "ZModeler Z3D model, version 3")
add("superscape-svr", b"SVR\x08\x00\x00\x00\x01\xec" + bytes(23), "Superscape virtual reality world (SVR)")
add("quadrispace", be32(0x9f087c4e) + le32(2) + bytes(24), "QuadriSpace document")
add("red-rtn", b"REDTHUMBNAIL\x03\x18" + b"\x00\x00\x00rdi\x01" + bytes(6) + b"\x18"
    + bytes(3) + b"\x0c\x58\x11\x02\x03\xe8" + bytes(2) + b"\x61\xa8" + bytes(8), "RED camera thumbnail")
add("after-effects", b"RIFX" + be32(20000) + b"Egg!LIST" + be32(0x10) + b"head", "Adobe After Effects project (RIFX)")
add("coke-tg1", b"COKE format." + be16(320) + be16(240) + be16(18) + bytes(16), "COKE image (Atari Falcon), 320 x 240")
for planes in (1, 2, 4, 8):
    add("multiartist-mg%d" % planes, b"MGH\x01" + bytes([planes]) + bytes(3) + be16(320) + be16(200) + bytes(16),
        "multiArtist image, %d bitplane%s" % (planes, "" if planes == 1 else "s"))

# NMRView: the magic, spare words, the 2048-byte file header size.
add("nmrview-be", be32(0xcdab1834) + bytes(8) + be32(2048) + be32(0) + be32(0) + be32(2), "NMRView spectrum data, big-endian")
add("nmrview-le", le32(0xcdab1834) + bytes(8) + le32(2048) + le32(0) + le32(0) + le32(2), "NMRView spectrum data, little-endian")
add("sds", b"SDS2\x00\x02\x00\x02" + be32(96) + bytes(20), "Life Technologies SDS run data")
add("niton-ndt", b"\xba\xfe\xd5\x46\x01\x00\x11\x22" + le32(1) + bytes(20), "Niton XRF analyzer data (NDT)")
add("snap-mdf", b"SNAP Main data file\x00" + le32(3) + bytes(16), "SNAP main data file")
add("snap-pdf", b"SNAP Processed data file\x00" + le32(3) + bytes(16), "SNAP processed data file")
add("reflex-rxd", b"\x00\x023Q.!&@#$!&&\x00\x01" + le16(0x200) + bytes(20), "Borland Reflex database")
add("lightwright-1", b"LW VERSION 1\r\nShow\r\n", "Lightwright show file, version 1")
for v in (2, 3, 4):
    add("lightwright-%d" % v, b"LWFORMAT V%d\r\nShow\r\n" % v, "Lightwright show file, version %d" % v)
add("etc-express", b"ETC EXP 3.1\r\nSHOW\r\n", "ETC Express show file")
add("atco-cif", b"ATCO-CIF0500Bus timetables    ACME Buses          20090101120000\r\n",
    "ATCO-CIF bus timetable text")
add("canon-cif", b"CI\x01\x00\x11\x14\x11\x10" + le32(0x40) + bytes(20), "Canon CIF data")
add("canon-mif", b"MI\x01\x01\x02\x00\x00\x00" + le32(0x40) + bytes(20), "Canon MIF data")
add("pgs-binder", b"8\x00\x00\x00TGBN" + le32(1) + bytes(52), "Sony PictureGear Studio binder")
add("hmm-pak", b"HMMSYS PackFile\n\x1a" + bytes(15) + le32(12) + bytes(16), "HMMSYS PackFile archive")
add("unisig", b"\xdc\xdc\r\n\x1a\n\x00" + bytes.fromhex("0c3a7f2e5b9d4c1a8e6f2b7d9a1c3e5f") + b"data",
    "Unisig data, UUID identifier")
add("spyne", b"\xa7\x02\x20\xa0\xe5\xa9\x0a\x8d" + le32(1) + bytes(20), "SPYne container")
add("tundra", b"\x18TUNDRA24" + b"\x00\x01" + bytes(20), "TUNDRA data")
add("autorun-maestro", b"MENU\x01\x00" + le16(3) + le32(0x40) + bytes(20), "Autorun Maestro menu")
add("cloudcompare-bin", b"CCB2" + le32(48) + le32(1) + bytes(20), "CloudCompare entity data (BIN)")
add("locofile", b"FIL\x01\x01\x02\x00\x00" + le32(1) + bytes(20), "LocoFile data")
add("gst-art", le32(0x20) + le32(1) + bytes(8) + b"GST:ART\x00" + le32(2) + bytes(12), "GST Art file")
add("sony-slv", b"slvg" + be32(0x28) + b"fill" + be32(1) + bytes(16), "Sony SLV data")
for lead in (b"\n", b"\r\n"):
    add("guymager-info-%d" % len(lead), lead + b"GUYMAGER ACQUISITION INFO FILE\n==============================\n",
        "Guymager acquisition info text")
add("easy-cd-creator", b"\x05\x10\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x11\x00\x00\x00" + le32(2) + bytes(16),
    "Roxio Easy CD Creator layout")
for n, tag in ((1, b"B"), (2, b"C")):
    add("cif-ci%d" % n, b"\x00" * 15 + tag + b"\xbd\x0a\x00\x01" + le32(0x100) + bytes(6) + b"v1.0a\x00" + bytes(16)
        + le32(512), "Common Instrument File %d (CI%d), v1.0a" % (n, n))
add("mathematica-5", b"(************** Content-type: application/mathematica **************\n"
    b"                     CreatedBy='Mathematica 5.2'\n", "Mathematica notebook text")
# Siegfried signatures as the program saves them: the magic, version 1.10,
# then the deflated signature data.
_sf = zlib.compressobj(1, zlib.DEFLATED, -15)
add("siegfried.sig", b"sf\x00\xff\x01\x0a" + _sf.compress(b"\x01\x00pronom\x00DROID_SignatureFile_V118.xml" * 4)
    + _sf.flush(), "Siegfried signature file, version 1.10")
# A GSSI SIR-3000 radar profile: tag 0x00FF, data at 1024, 512 samples of 16
# bits (zero level 0x8000), 64 scans per second, the range 50 ns, gain and text
# offsets, one channel, permittivity 9, the antenna model at 98 and the file's
# name at 114; then the first scan.
add("gssi.dzt", at(1040, (0, le16(0xff) + le16(1024) + le16(512) + le16(16) + le16(0x8000)
                          + struct.pack("<fffff", 64.0, 0.0, 0.0, 0.0, 50.0) + le16(0)),
                   (32, le32(0x5a8c4e21) * 2 + le16(128) + le16(2) + le16(136) + le16(16) + le16(0) + le16(0)
                    + le16(1) + struct.pack("<fff", 9.0, 0.0, 2.5)),
                   (98, b"5106"), (114, b"FILE____017"), (1028, le16(0x7ff0) * 6)),
    "GSSI SIR radar data (DZT), 512 samples per scan, 16-bit, antenna 5106")
