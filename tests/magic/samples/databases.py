"""Samples for magic/databases: database files, data containers and dumps."""
import struct

from samplelib import Sample, at, be16, be32, le16, le32, pad


def sqlite(app_id=0, user_version=0, encoding=1, page_size=4096, pages=2):
    head = bytearray(b"SQLite format 3\0" + be16(page_size) + b"\x01\x01\x00\x40\x20\x20")
    head += be32(1) + be32(pages) + bytes(8) + be32(1) + be32(4)
    head += bytes(60 - len(head)) + be32(user_version) + be32(0) + be32(app_id)
    head += bytes(92 - len(head)) + be32(1) + be32(3045001)
    head[56:60] = be32(encoding)
    return pad(bytes(head), 512)


def bdb(magic, order, version=9, pagesize=4096):
    e = "<" if order == "le" else ">"
    return pad(bytes(12) + struct.pack(e + "III", magic, version, pagesize), 256)


SAMPLES = [
    Sample("databases-sqlite", sqlite(),
           "SQLite 3.x database, last written using SQLite version 3045001, page size 4096, "
           "2 pages, UTF-8"),
    Sample("databases-sqlite-gpkg", sqlite(app_id=0x47504b47, user_version=10300, page_size=1, pages=1),
           "SQLite 3.x database, OGC GeoPackage, last written using SQLite version 3045001, "
           "page size 65536, 1 page, user version 10300, UTF-8"),
    Sample("databases-sqlite-utf16", sqlite(app_id=0x4d504258, encoding=2),
           "SQLite 3.x database, MBTiles, last written using SQLite version 3045001, page size 4096, "
           "2 pages, UTF-16 little endian"),
    Sample("databases-sqlite2", pad(b"** This file contains an SQLite 2.1 database **\0", 128),
           "SQLite 2.x database"),
    Sample("databases-bdb-btree-le", bdb(0x053162, "le"),
           "Berkeley DB (Btree, version 9, page size 4096, little-endian)"),
    Sample("databases-bdb-btree-be", bdb(0x053162, "be"),
           "Berkeley DB (Btree, version 9, page size 4096, big-endian)"),
    Sample("databases-bdb-hash-le", bdb(0x061561, "le", 10, 8192),
           "Berkeley DB (Hash, version 10, page size 8192, little-endian)"),
    Sample("databases-bdb-hash-be", bdb(0x061561, "be", 8),
           "Berkeley DB (Hash, version 8, page size 4096, big-endian)"),
    Sample("databases-bdb-queue-le", bdb(0x042253, "le", 4),
           "Berkeley DB (Queue, version 4, page size 4096, little-endian)"),
    Sample("databases-bdb-queue-be", bdb(0x042253, "be", 4, 512),
           "Berkeley DB (Queue, version 4, page size 512, big-endian)"),
    Sample("databases-bdb185-le", pad(le32(0x061561) + le32(2) + le32(0), 64),
           "Berkeley DB 1.85 (Hash, version 2, little-endian)"),
    Sample("databases-bdb185-be", pad(be32(0x061561) + be32(2) + be32(0), 64),
           "Berkeley DB 1.85 (Hash, version 2, big-endian)"),
    Sample("databases-gdbm-le", pad(le32(0x13579acf) + le32(4096), 64),
           "GNU dbm database, little endian, 64-bit offsets"),
    Sample("databases-gdbm-be", pad(be32(0x13579ace) + be32(4096), 64),
           "GNU dbm database, big endian, old format"),
    Sample("databases-lmdb", pad(bytes(10) + le16(8) + bytes(4) + le32(0xbeefc0de) + le32(1), 64),
           "LMDB database, version 1"),
    Sample("databases-lmdb32", pad(bytes(6) + le16(8) + bytes(4) + le32(0xbeefc0de) + le32(1), 64),
           "LMDB database, 32-bit, version 1"),
    Sample("databases-bolt", pad(bytes(8) + le16(4) + bytes(6) + le32(0xed0cdaed) + le32(2), 64),
           "BoltDB database, version 2"),
    Sample("databases-tdb", pad(b"TDB file\n" + bytes(23) + le32(0x26011967), 64),
           "TDB database, version 0x26011967"),
    Sample("databases-lucene", pad(be32(0x3fd76c17) + b"\x0bLucene90SegmentInfo" + be32(0), 64),
           "Apache Lucene index file, codec Lucene90SegmentInfo"),
    Sample("databases-access-jet4", pad(b"\0\1\0\0Standard Jet DB\0" + le32(1), 128),
           "Microsoft Access Database, Jet 4 (Access 2000-2003)"),
    Sample("databases-access-ace", pad(b"\0\1\0\0Standard ACE DB\0" + le32(3), 128),
           "Microsoft Access Database, ACE 14 (Access 2010)"),
    Sample("databases-ese", pad(le32(0x1234) + le32(0x89abcdef) + le32(0x620) + le32(0), 128),
           "Extensible Storage Engine Database, database, version 0x620"),
    Sample("databases-matlab5",
           at(128, (0, pad(b"MATLAB 5.0 MAT-file, Platform: GLNXA64, Created on: Mon Jan  1 00:00:00 2024",
                           116, b" ")), (124, b"\x00\x01IM")),
           "Matlab v5 mat-file (little endian)"),
    Sample("databases-matlab73",
           at(1024, (0, pad(b"MATLAB 7.3 MAT-file, Platform: GLNXA64", 116, b" ")), (124, b"\x00\x02IM"),
              (512, b"\x89HDF\r\n\x1a\n")),
           "Matlab v7.3 mat-file (HDF5)"),
    Sample("databases-hdf5", pad(b"\x89HDF\r\n\x1a\n\x02\x08\x08\x00", 64),
           "Hierarchical Data Format (version 5) data, superblock version 2"),
    Sample("databases-hdf5-512", at(1024, (512, b"\x89HDF\r\n\x1a\n\x00")),
           "Hierarchical Data Format (version 5) data, 512-byte user block"),
    Sample("databases-hdf5-1024", at(1100, (1024, b"\x89HDF\r\n\x1a\n\x00")),
           "Hierarchical Data Format (version 5) data, 1024-byte user block"),
    Sample("databases-hdf5-2048", at(2100, (2048, b"\x89HDF\r\n\x1a\n\x00")),
           "Hierarchical Data Format (version 5) data, 2048-byte user block"),
    Sample("databases-hdf5-4096", at(4200, (4096, b"\x89HDF\r\n\x1a\n\x00")),
           "Hierarchical Data Format (version 5) data, 4096-byte user block"),
    Sample("databases-hdf4", pad(be32(0x0e031301) + be16(30), 64),
           "Hierarchical Data Format (version 4) data"),
    Sample("databases-netcdf", pad(b"CDF\x02" + be32(0) + be32(0), 32),
           "NetCDF Data Format data, 64-bit offset"),
    Sample("databases-npy", pad(b"\x93NUMPY\x01\x00v\x00{'descr': '<f8', 'fortran_order': False, }", 128,
                                b" "),
           "NumPy array data, version 1.0"),
    Sample("databases-parquet", b"PAR1\x15\x00\x15\xb4\x01\x15\xa2\x01,\x15\x18", "Apache Parquet"),
    Sample("databases-arrow", pad(b"ARROW1\0\0\xff\xff\xff\xff\x88\0\0\0", 64), "Apache Arrow columnar file"),
    Sample("databases-feather", pad(b"FEA1", 32), "Feather v1 data (Apache Arrow)"),
    Sample("databases-avro", b"Obj\x01\x04\x14avro.codec\x08null", "Apache Avro data file"),
    Sample("databases-rrd", pad(b"RRD\x000003\0\0\0" + struct.pack("<d", 8.642135e130), 64),
           "RRDTool DB, version 0003"),
    Sample("databases-sas7bdat",
           at(512, (12, be32(0xc2ea8160) + be32(0xb31411cf) + be32(0xbd920800) + be32(0x09c7318c)),
              (32, b"\x33"), (37, b"\x01"), (84, b"SAS FILE"), (156, b"DATA    ")),
           "SAS 7 data, data set (sas7bdat), little-endian"),
    Sample("databases-stata", b"<stata_dta><header><release>118</release><byteorder>LSF</byteorder>",
           "Stata data file, release 118"),
    Sample("databases-rdata2", b"RDX2\nX\n\0\0\0\x02\0\x04\x03\x00", "R saved workspace, version 2"),
    Sample("databases-rdata3", b"RDX3\nX\n\0\0\0\x03\0\x04\x03\x00", "R saved workspace, version 3"),
    Sample("databases-rdata2-ascii", b"RDA2\nA\n2\n263169\n131840\n1026\n1\n262153\n1\nx\n",
           "R saved workspace, version 2, ASCII"),
    Sample("databases-rdata3-ascii", b"RDA3\nA\n3\n263425\n197888\n5\nUTF-8\n1026\n1\n262153\n1\nx\n",
           "R saved workspace, version 3, ASCII"),
    Sample("databases-pgdump", pad(b"PGDMP\x01\x0e\x00\x04\x08\x08\x01", 64),
           "PostgreSQL custom database dump, v1.14-0"),
    Sample("databases-redis", pad(b"REDIS0011\xfa\x09redis-ver\x057.2.4", 64),
           "Redis RDB file, version 0011"),
]

# SQLite's journal files beside a database.
SAMPLES += [
    Sample("databases-sqlite-wal", be32(0x377f0682) + be32(3007000) + be32(4096) + be32(0) + bytes(16),
           "SQLite write-ahead log, version 3007000, page size 4096, checkpoint 0"),
    Sample("databases-sqlite-shm", le32(3007000) + bytes(4) + le32(2) + b"\x01\x00" + le16(4096) + bytes(16),
           "SQLite write-ahead log index, little-endian"),
    Sample("databases-sqlite-shm-be", be32(3007000) + bytes(4) + be32(2) + b"\x01\x00" + be16(4096) + bytes(16),
           "SQLite write-ahead log index, big-endian"),
    Sample("databases-sqlite-journal", b"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7" + be32(1) + be32(0x17d713fd)
           + be32(2) + be32(512) + be32(4096) + bytes(16),
           "SQLite rollback journal, page size 4096, database of 2 pages"),
    Sample("databases-bdb185-btree-le", pad(le32(0x053162) + le32(3) + le32(4096), 64),
           "Berkeley DB 1.85 (Btree, version 3, page size 4096, little-endian)"),
    Sample("databases-bdb185-btree-be", pad(be32(0x053162) + be32(3) + be32(1024), 64),
           "Berkeley DB 1.85 (Btree, version 3, page size 1024, big-endian)"),
    # FITS: two cards of 80 characters
    Sample("databases-fits", b"SIMPLE  =" + b"T".rjust(21) + b" / conforms to FITS standard".ljust(50)
           + b"BITPIX  =" + b"-32".rjust(21) + b" / array data type".ljust(50) + b"NAXIS   =" + b"2".rjust(21),
           "FITS image data, 32-bit floating point"),
    Sample("databases-fits16", b"SIMPLE  =" + b"T".rjust(21) + b" ".ljust(50) + b"BITPIX  =" + b"16".rjust(21),
           "FITS image data, 16-bit"),
    Sample("databases-grib2", b"GRIB\x00\x00\x00\x02" + be32(0) + be32(0x4a6) + bytes(16),
           "GRIB weather data, edition 2"),
    Sample("databases-grib1", b"GRIB\x00\x0b\x26\x01" + bytes(24), "GRIB weather data, edition 1"),
    Sample("databases-bufr", b"BUFR\x00\x00\xb6\x04" + bytes(24), "BUFR weather data, edition 4"),
    Sample("databases-shp", be32(9994) + bytes(20) + be32(50 + 14) + le32(1000) + le32(5) + bytes(64),
           "ESRI Shapefile, version 1000, polygons"),
    Sample("databases-shx-z", be32(9994) + bytes(20) + be32(50 + 4) + le32(1000) + le32(11) + bytes(64),
           "ESRI Shapefile, version 1000, points with Z"),
    Sample("databases-rds", b"X\n\x00\x00\x00\x03\x00\x04\x03\x00\x00\x03\x05\x00", "R serialized data (RDS), version 3"),
    Sample("databases-stata114", pad(b"\x72\x02\x01\x00" + le16(2) + le32(3) + bytes(24) + b"panel data".ljust(81, b"\0") + b"14 Mar 2011 09:30\0", 128),
           "Stata data file, release 114, little-endian"),
    Sample("databases-stata113", pad(b"\x71\x01\x01\x00" + be16(2) + be32(3) + bytes(24) + b"panel data".ljust(81, b"\0") + b"14 Mar 2011 09:30\0", 128),
           "Stata data file, release 113, big-endian"),
    Sample("databases-spss", b"$FL2@(#) SPSS DATA FILE GNU pspp 1.6.2".ljust(64) + le32(2) + le32(3),
           "SPSS system data file"),
    Sample("databases-zsav", b"$FL3@(#) IBM SPSS STATISTICS 64-bit Linux 25.0.0.0".ljust(64) + le32(2),
           "SPSS compressed system data file (ZSAV)"),
    Sample("databases-binlog", b"\xfebin" + le32(1700000000) + b"\x0f" + le32(1) + le32(122) + le32(126) + le16(1)
           + le16(4) + pad(b"8.0.36-0+deb12u1", 50) + bytes(16),
           "MySQL replication log, binlog version 4, server 8.0.36-0+deb12u1"),
    Sample("databases-prom-chunks", be32(0x85BD40DD) + b"\x01\x00\x00\x00" + bytes(16), "Prometheus TSDB chunks, version 1"),
    Sample("databases-prom-index", be32(0xBAAAD700) + b"\x02" + bytes(16), "Prometheus TSDB index, version 2"),
    Sample("databases-prom-tombstones", be32(0x0130BA30) + b"\x01" + bytes(16), "Prometheus TSDB tombstones, version 1"),
    Sample("databases-prom-head", be32(0x0130BC91) + b"\x01\x00\x00\x00" + bytes(16), "Prometheus TSDB head chunks, version 1"),
    Sample("databases-pst", b"!BDN" + le32(0x1234abcd) + b"SM" + le16(23) + le16(19) + b"\x01\x01" + bytes(48),
           "Microsoft Outlook data file, personal folders (PST), Unicode"),
    Sample("databases-ost-ansi", b"!BDN" + le32(0x1234abcd) + b"SO" + le16(14) + le16(19) + b"\x01\x01" + bytes(48),
           "Microsoft Outlook data file, offline folders (OST), ANSI"),
]


def pg_page(special, lower, upper, flags=0, checksum=0):
    """The first 8 KiB page of a PostgreSQL relation file, its header filled in."""
    return at(8192, (0, le32(0) + le32(0x014cf3d8) + le16(checksum) + le16(flags) + le16(lower) + le16(upper)
                     + le16(special) + le16(0x2004)), (upper, b"\x2f\x00\x01\x00"))


def pg_wal(magic):
    return pad(le16(magic) + le16(2) + le32(1) + le32(0) + le32(0x01000000) + bytes(8) + le32(0x0faa28c2)
               + le32(0x6a0de0f2) + le32(0x01000000) + le32(8192), 64)


SAMPLES += [
    Sample("databases-pg-heap", pg_page(8192, 36, 8072, flags=4),
           "PostgreSQL relation page, 8 KiB, all visible"),
    Sample("databases-pg-fsm", pg_page(8192, 24, 8192, checksum=0xb1f3),
           "PostgreSQL relation page, 8 KiB, no items, checksum 0xb1f3"),
    Sample("databases-pg-btree", pg_page(8176, 72, 8176), "PostgreSQL index page, 8 KiB"),
    Sample("databases-pg-gin", pg_page(8184, 24, 8184, checksum=0x12), "PostgreSQL index or sequence page, 8 KiB, checksum 0x12"),
    Sample("databases-pg-control", at(8192, (0, le32(0x0faa28c2) + le32(0x6a0de0f2) + le32(1300) + le32(202209061)
                                            + le32(6)), (204, le32(8) + struct.pack("<d", 1234567.0) + le32(8192))),
           "PostgreSQL control file, version 1300, catalog 202209061, in production"),
    Sample("databases-pg-wal15", pg_wal(0xD110), "PostgreSQL write-ahead log, PostgreSQL 15, timeline 1"),
    Sample("databases-pg-wal11", pg_wal(0xD098), "PostgreSQL write-ahead log, PostgreSQL 11, timeline 1"),
    Sample("databases-pg-filenode-map", pad(le32(0x592717) + le32(17) + le32(1262) + le32(1262), 512),
           "PostgreSQL relation map, 17 mappings"),
    Sample("databases-pg-stat", pad(le32(0x01A5BCA7), 64), "PostgreSQL statistics file, PostgreSQL 15"),
    Sample("databases-pg-replorigin", le32(0x1257DADE) + le32(0x6a00b236),
           "PostgreSQL replication origin checkpoint"),
]

SAMPLES += [
    Sample("databases-idl.sav", b"SR\0\x04\0\0\0\x0a\0\0\x04\x44" + bytes(16), "IDL save file"),
    Sample("databases-idl-z.sav", b"SR\0\x06\0\0\0\x0a\0\0\0\x4f" + bytes(16), "IDL save file, compressed"),
    Sample("databases-influx.tsm", b"\x16\xd1\x16\xd1\x01" + bytes(27), "InfluxDB TSM data"),
    Sample("databases-tokyo.tch", pad(b"ToKyO CaBiNeT\n1.0:911\n", 64), "Tokyo Cabinet database, version 1.0:911"),
    Sample("databases-datrie.tri", b"\xd9\xfc\xd9\xfc\0\0\0\x01\0\0\0\x10" + bytes(20), "libdatrie trie data"),
]


# SQLite files of other programs, told by the application id at 68.
SAMPLES += [
    Sample("databases-sqlite-" + name, sqlite(app_id=app_id), "SQLite 3.x database, " + desc
           + ", last written using SQLite version 3045001, page size 4096, 2 pages, UTF-8")
    for name, app_id, desc in (
        ("fossil", 0x0F055111, "Fossil repository"), ("fossil-ckout", 0x0F055112, "Fossil checkout"),
        ("fossil-global", 0x0F055113, "Fossil global configuration"),
        ("monotone", 0x5F4D544E, "Monotone repository"), ("besqlite", 0x42654462, "Bentley BeSQLite database"),
        ("bentley-l10n", 0x42654C6E, "Bentley localization database"),
        ("esri", 0x45737269, "Esri mobile geodatabase"), ("gpkg10", 0x47503130, "OGC GeoPackage 1.0"))
]

# Berkeley DB: the versions 2, 3 and 5 wrote, and a log file.
SAMPLES += [
    Sample("databases-bdb-btree-v6", bdb(0x053162, "le", 6), "Berkeley DB (Btree, version 6, page size 4096, little-endian)"),
    Sample("databases-bdb-hash-v5", bdb(0x061561, "be", 5, 1024),
           "Berkeley DB (Hash, version 5, page size 1024, big-endian)"),
    Sample("databases-bdb-btree-v8", bdb(0x053162, "le", 8, 8192),
           "Berkeley DB (Btree, version 8, page size 8192, little-endian)"),
    Sample("databases-bdb-hash-v7", bdb(0x061561, "le", 7), "Berkeley DB (Hash, version 7, page size 4096, little-endian)"),
    Sample("databases-bdb-hash-v9", bdb(0x061561, "le", 9), "Berkeley DB (Hash, version 9, page size 4096, little-endian)"),
    Sample("databases-bdb-log", pad(le32(0) + le32(40) + le32(0x5a3c19e2) + le32(0x040988) + le32(22) + le32(10485760)
                                    + le32(0) + le32(0o600), 128),
           "Berkeley DB log, version 22, little-endian"),
    Sample("databases-bdb-log-be", pad(be32(0) + be32(28) + be32(0x5a3c19e2) + be32(0x040988) + be32(13)
                                       + be32(10485760), 128),
           "Berkeley DB log, version 13, big-endian"),
]


def jet_page(tag, version):
    """The first page of a Jet or MSISAM file: magic, the tag, the version at 0x14."""
    return pad(b"\x00\x01\x00\x00" + pad(tag, 16) + le32(version) + bytes.fromhex("b56e0362600922c2"), 2048)


def dbf(version, fields, records, memo=True):
    """A FoxPro table's header: version, date, counts and sizes, then the fields
    (name, type, length); Visual FoxPro adds 263 bytes for the container's path."""
    length = 1 + sum(f[2] for f in fields)
    size = 32 + 32 * len(fields) + 1 + (263 if version == 0x30 else 0)
    head = bytes([version, 124, 3, 15]) + le32(records) + le16(size) + le16(length) + bytes(16)
    head += bytes([0x02 if memo else 0, 0x03]) + bytes(2)
    where = 1
    for name, kind, width in fields:
        head += pad(name, 11) + kind + le32(where) + bytes([width, 0]) + bytes(14)
        where += width
    return pad(head + b"\r", size)


def fields(names, memo, length_low):
    """A field list: (name, type, width) for each "NAME:T" (memo fields as wide as
    the version keeps a block number), widening the first character field so that
    the record length (with its deletion flag) ends in the byte `length_low`."""
    widths = {"C": 8, "N": 10, "L": 1, "M": memo, "I": 4}
    out = [(n.split(":")[0].encode(), n.split(":")[1].encode(), widths[n.split(":")[1]]) for n in names]
    short = (length_low - 1 - sum(f[2] for f in out)) % 256
    first_c = next(i for i, f in enumerate(out) if f[1] == b"C")
    out[first_c] = (out[first_c][0], b"C", out[first_c][2] + short)
    return out


# The report table (.frx) of FoxPro 2.x, 74 fields; Visual FoxPro adds USER.
FRX_NAMES = ("PLATFORM:C UNIQUEID:C TIMESTAMP:N OBJTYPE:N OBJCODE:N NAME:M EXPR:M VPOS:N HPOS:N HEIGHT:N WIDTH:N "
             "STYLE:M PICTURE:M ORDER:M UNIQUE:L COMMENT:M ENVIRON:L BOXCHAR:C FILLCHAR:C TAG:M TAG2:M PENRED:N "
             "PENGREEN:N PENBLUE:N FILLRED:N FILLGREEN:N FILLBLUE:N PENSIZE:N PENPAT:N FILLPAT:N FONTFACE:M "
             "FONTSTYLE:N FONTSIZE:N MODE:N RULER:N RULERLINES:N GRID:L GRIDV:N GRIDH:N FLOAT:L STRETCH:L "
             "STRETCHTOP:L TOP:L BOTTOM:L SUPTYPE:N SUPREST:N NOREPEAT:L RESETRPT:N PAGEBREAK:L COLBREAK:L "
             "RESETPAGE:L GENERAL:N SPACING:N DOUBLE:L SWAPHEADER:L SWAPFOOTER:L EJECTBEFOR:L EJECTAFTER:L PLAIN:L "
             "SUMMARY:L ADDALIAS:L OFFSET:N TOPMARGIN:N BOTMARGIN:N TOTALTYPE:N RESETTOTAL:N RESOID:N CURPOS:L "
             "SUPALWAYS:L SUPOVFLOW:L SUPRPCOL:N SUPGROUP:N SUPVALCHNG:L SUPEXPR:M").split()
FRX_FP2 = fields(FRX_NAMES, 10, 0x1D)
FRX_VFP = fields(FRX_NAMES + ["USER:M"], 4, 0xE5)
VCX = [(b"PLATFORM", b"C", 8), (b"UNIQUEID", b"C", 10), (b"TIMESTAMP", b"N", 10), (b"CLASS", b"M", 4),
       (b"CLASSLOC", b"M", 4), (b"BASECLASS", b"M", 4), (b"OBJNAME", b"M", 4)]
# Projects (.pjx): 31 fields in FoxPro 2.x, 28 in Visual FoxPro.
PJX_FP2 = fields(("NAME:M TYPE:C TIMESTAMP:N OUTFILE:M HOMEDIR:M EXCLUDE:L MAINPROG:L SAVECODE:L DEFNAME:L "
                  "OPENSCREEN:L CLOSEPROG:L DEBUG:L ENCRYPT:L NOLOGO:L CMNTSTYLE:N OBJREV:N COMMANDS:L DEVINFO:M "
                  "SYMBOLS:M OBJECT:M CKVAL:N CPID:N OSTYPE:C OSCREATOR:C COMMENTS:M RESERVED1:M RESERVED2:M "
                  "SCCDATA:M LOCAL:L KEY:C USER:M").split(), 10, 0x88)
PJX_VFP = fields(("NAME:M TYPE:C ID:N TIMESTAMP:N OUTFILE:M HOMEDIR:M EXCLUDE:L MAINPROG:L SAVECODE:L DEBUG:L "
                  "ENCRYPT:L NOLOGO:L CMNTSTYLE:N OBJREV:N DEVINFO:M SYMBOLS:M OBJECT:M CKVAL:N CPID:N OSTYPE:C "
                  "OSCREATOR:C COMMENTS:M RESERVED1:M RESERVED2:M SCCDATA:M LOCAL:L KEY:C USER:M").split(), 4, 0x82)
DBC = [(b"OBJECTID", b"I", 4), (b"PARENTID", b"I", 4), (b"OBJECTTYPE", b"C", 10), (b"OBJECTNAME", b"C", 128)]


def paradox(version, records, keyed=True, block=2):
    """The header of a Paradox table: record size, header size 2048, file type,
    block size in KiB, record count, blocks in use, ..., field count at 0x21,
    key fields, the format version at 0x39."""
    return at(2048, (0, le16(62) + le16(0x800) + bytes([0 if keyed else 2, block]) + le32(records) + le16(2)
                     + le16(2) + le16(1) + le16(2)),
              (0x21, le16(5) + le16(1 if keyed else 0)), (0x38, bytes([0, version]) + le16(128)))


SAMPLES += [
    Sample("databases-mdw", jet_page(b"Jet System DB", 1),
           "Microsoft Access workgroup information file, Jet 4"),
    Sample("databases-money.mny", jet_page(b"MSISAM Database", 1), "Microsoft Money file (MSISAM database)"),
    Sample("databases-foxpro-frx", dbf(0xF5, FRX_FP2, 42), "FoxPro report or screen, FoxPro 2, 42 records"),
    Sample("databases-vfp-frx", dbf(0x30, FRX_VFP, 17), "FoxPro report or screen, Visual FoxPro, 17 records"),
    Sample("databases-vfp-vcx", dbf(0x30, VCX, 9), "Visual FoxPro class library or form, 9 records"),
    Sample("databases-foxpro-pjx", dbf(0xF5, PJX_FP2, 12), "FoxPro project, FoxPro 2, 12 files"),
    Sample("databases-vfp-pjx", dbf(0x30, PJX_VFP, 30), "FoxPro project, Visual FoxPro, 30 files"),
    Sample("databases-vfp-dbc", dbf(0x30, DBC, 8), "Visual FoxPro database container, 8 objects"),
    Sample("databases-dbase4-frg", pad(b"dBASE IV Generic Design File Version 1.0\x1a" + le16(3), 128),
           "dBASE IV design file, version 1.0"),
    Sample("databases-dbase-wfm", b"** END HEADER -- do not remove this line*\r\n* Generated on 03/15/96\r\n*\r\n"
           b"local f\r\nf = new CUSTOMERFORM()\r\n", "dBASE for Windows form source text"),
    Sample("databases-paradox3.db", paradox(3, 120), "Paradox table, version 3.0, keyed, 120 records, 2 KiB blocks"),
    Sample("databases-paradox4.db", paradox(6, 5, keyed=False, block=4),
           "Paradox table, version 4.x, 5 records, 4 KiB blocks"),
    Sample("databases-paradox5.db", paradox(10, 7000), "Paradox table, version 5.x, keyed, 7000 records, 2 KiB blocks"),
    Sample("databases-paradox7.db", paradox(12, 1, block=16), "Paradox table, version 7.x, keyed, 1 records, 16 KiB blocks"),
    # MySQL: a MyISAM index with 2 keys, table definitions of 5.x
    Sample("databases-myisam.MYI", pad(b"\xfe\xfe\x07\x01" + be16(0x0003) + be16(0x0184) + be16(0xb0) + be16(0x64)
                                       + be16(0x124) + be16(3) + be16(0) + b"\x02\x00\x08\x01\x00\x00", 1024),
           "MySQL MyISAM index file, 2 keys"),
    Sample("databases-innodb.frm", at(8192, (0, b"\xfe\x01\x0a\x0c\x03\x00\x00\x10\x01\x00\x00\x30\x00\x00\x10\x00"),
                                      (27, b"\x02"), (33, b"\x05"), (51, le32(50741))),
           "MySQL table definition, version 10, InnoDB"),
    Sample("databases-myisam.frm", at(4096, (0, b"\xfe\x01\x09\x09\x03\x00\x00\x10\x01\x00\x00\x30"), (27, b"\x02")),
           "MySQL table definition, version 9, MyISAM"),
    Sample("databases-firebird.fdb", pad(b"\x01\x00\x39\x30" + le32(0) + le32(0) + le32(0) + le16(4096) + le16(0x800b)
                                         + le16(0) + le32(1), 4096),
           "Firebird/InterBase database, Firebird, ODS 11, page size 4096"),
    Sample("databases-interbase.gdb", pad(b"\x01\x00\x39\x30" + bytes(12) + le16(1024) + le16(10), 1024),
           "Firebird/InterBase database, ODS 10, page size 1024"),
]


def cdf3(compressed=False):
    """A CDF 3 file: the magic words, then the CDF descriptor record (record size
    as 8 bytes, type 1, the GDR's offset, version, release, encoding, flags)."""
    if compressed:
        return pad(be32(0xCDF30001) + be32(0xCCCC0001) + be32(0) + be32(0x1c) + be32(10) + be32(0x194), 512)
    return pad(be32(0xCDF30001) + be32(0x0000FFFF) + be32(0) + be32(0x138) + be32(1) + be32(0) + be32(0x140)
               + be32(3) + be32(8) + be32(6) + be32(3), 512)


SAMPLES += [
    # Scientific and laboratory data
    Sample("databases-cdf3.cdf", cdf3(), "NASA Common Data Format (CDF), version 3.8"),
    Sample("databases-cdf3-z.cdf", cdf3(True), "NASA Common Data Format (CDF), compressed"),
    Sample("databases-cdf26.cdf", pad(be32(0xCDF26002) + be32(0x0000FFFF) + be32(0x130) + be32(1) + be32(0x138)
                                      + be32(2) + be32(6) + be32(2), 512),
           "NASA Common Data Format (CDF), version 2.6"),
    Sample("databases-cdf25.cdf", pad(be32(0x0000FFFF) + be32(0x0000FFFF) + be32(0x130) + be32(1) + be32(0x138)
                                      + be32(2) + be32(5) + be32(2), 512),
           "NASA Common Data Format (CDF), version 2.5"),
    Sample("databases-netcdf-classic.nc", pad(b"CDF\x01" + be32(0) + be32(0x0a) + be32(1), 64), "NetCDF Data Format data"),
    Sample("databases-hdf5-sb0.h5", pad(b"\x89HDF\r\n\x1a\n\x00\x00\x00\x00\x00\x08\x08\x00", 96),
           "Hierarchical Data Format (version 5) data, superblock version 0"),
    Sample("databases-hdf5-sb1.h5", pad(b"\x89HDF\r\n\x1a\n\x01\x00\x00\x00\x00\x08\x08\x00", 96),
           "Hierarchical Data Format (version 5) data, superblock version 1"),
    Sample("databases-cram3.cram", pad(b"CRAM\x03\x01" + b"-".ljust(20, b"\0") + le32(26) + b"\x02\x00\x00\x00", 64),
           "CRAM sequence alignment data, version 3.1"),
    Sample("databases-cram2.cram", pad(b"CRAM\x02\x01sample.bam".ljust(26, b"\0"), 64),
           "CRAM sequence alignment data, version 2.1"),
    Sample("databases-cram1.cram", pad(b"CRAM\x01\x00sample.bam".ljust(26, b"\0"), 64),
           "CRAM sequence alignment data, version 1.0"),
    Sample("databases-cram4.cram", pad(b"CRAM\x04\x00sample.bam".ljust(26, b"\0"), 64),
           "CRAM sequence alignment data, version 4.0"),
    Sample("databases-vcf.vcf", b"##fileformat=VCFv4.2\n##FILTER=<ID=PASS,Description=\"All filters passed\">\n",
           "Variant Call Format text, version 4.2"),
    Sample("databases-vcf33.vcf", b"##fileformat=VCFv3.3\n##INFO=NS,1,Integer,\"Samples\"\n",
           "Variant Call Format text, version 3.3"),
    Sample("databases-scf.scf", pad(b".scf" + be32(8000) + be32(128) + be32(650) + be32(0) + be32(0) + be32(48128)
                                    + be32(60) + be32(54000) + b"3.00" + be32(2) + be32(2), 128),
           "SCF DNA chromatogram, version 3.00, 8000 samples, 650 bases"),
    Sample("databases-fcs30.fcs", b"FCS3.0    " + b"256".rjust(8) + b"1545".rjust(8) + b"1792".rjust(8)
           + b"202455".rjust(8) + b"0".rjust(8) + b"0".rjust(8), "Flow Cytometry Standard data, version 3.0"),
    Sample("databases-fcs31.fcs", b"FCS3.1    " + b"58".rjust(8) + b"1959".rjust(8), "Flow Cytometry Standard data, version 3.1"),
    Sample("databases-fcs20.fcs", b"FCS2.0    " + b"256".rjust(8) + b"1023".rjust(8), "Flow Cytometry Standard data, version 2.0"),
    Sample("databases-fcs10.fcs", b"FCS1.0    " + b"256".rjust(8) + b"768".rjust(8), "Flow Cytometry Standard data, version 1.0"),
    Sample("databases-fcs32.fcs", b"FCS3.2    " + b"64".rjust(8) + b"3000".rjust(8), "Flow Cytometry Standard data, version 3.2"),
    Sample("databases-jeol.jdf", pad(b"JEOL.NMR\x00\x01\x00\x00" + b"\x00\x00\x00\x01", 64), "JEOL NMR spectroscopy data, big-endian"),
    Sample("databases-jeol-le.jdf", pad(b"RMN.LOEJ\x01\x01\x00\x00", 64), "JEOL NMR spectroscopy data, little-endian"),
    Sample("databases-omnic.spa", pad(b"Spectral Data File\r\n\x1a" + bytes(9) + b"Polystyrene film", 256),
           "OMNIC infrared spectrum (SPA)"),
    Sample("databases-bknas.bknas", pad(b"BKNAS  1.0\r\nSTATION=KMA01\r\n", 64), "BKNAS seismic data, version 1.0"),
]


def sas_header(magic_end, kind, os_char, release, wide=True):
    """The first bytes of a SAS 7 file: the magic, alignments (byte 32 '3' for
    8-byte alignment), byte order, OS type, "SAS FILE", the name, the kind and the
    release."""
    magic = bytes(12) + be32(magic_end) + bytes.fromhex("b31411cfbd92080009c7318c181f1011")
    a1 = 4 if wide else 0
    return at(1024, (0, magic), (32, b"3" if wide else b"\x22"), (35, b"\x22"), (37, b"\x01"), (39, os_char),
              (84, b"SAS FILE"), (92, b"CUSTOMERS".ljust(64)), (156, kind.ljust(8)), (216 + a1, release),
              (224 + a1, b"X64_10PR"))


SAMPLES += [
    Sample("databases-sas7bdat-win", sas_header(0xC2EA8160, b"DATA", b"2", b"9.0401M6"),
           "SAS 7 data, data set (sas7bdat), little-endian, Windows, release 9.0401M6"),
    Sample("databases-sas7bdat-unix32", sas_header(0xC2EA8160, b"DATA", b"1", b"8.0202M0", wide=False),
           "SAS 7 data, data set (sas7bdat), little-endian, Unix, release 8.0202M0"),
    Sample("databases-sas7bcat", sas_header(0xC2EA8163, b"CATALOG", b"1", b"9.0300M2"),
           "SAS 7 catalog (sas7bcat), little-endian, Unix, release 9.0300M2"),
    Sample("databases-sas7bcat-32", sas_header(0xC2EA8163, b"CATALOG", b"2", b"9.0101M3", wide=False),
           "SAS 7 catalog (sas7bcat), little-endian, Windows, release 9.0101M3"),
    Sample("databases-xport.xpt", b"HEADER RECORD*******LIBRARY HEADER RECORD!!!!!!!000000000000000000000000000000  "
           b"SAS     SAS     SASLIB  6.06    bsd4.2                          13APR89:10:20:06",
           "SAS transport file (XPORT), created 13APR89:10:20:06"),
    Sample("databases-xport8.xpt", b"HEADER RECORD*******LIBV8   HEADER RECORD!!!!!!!000000000000000000000000000000  "
           b"SAS     SAS     SASLIB  9.4     X64_10PR                        05JAN24:14:02:41",
           "SAS transport file (XPORT), version 8, created 05JAN24:14:02:41"),
    Sample("databases-sas6.sd2", pad(b"SAS     6.12    WIN_NT  " + bytes(8), 256), "SAS 6 data set"),
    Sample("databases-sas6-7.sd2", pad(b"SAS     7.00    " + bytes(8), 256), "SAS 6 data set"),
    Sample("databases-sas6-8.sd2", pad(b"SAS     8.0     " + bytes(8), 256), "SAS 6 data set"),
    Sample("databases-sas6-9.sd2", pad(b"SAS     9.0     " + bytes(8), 256), "SAS 6 data set"),
    Sample("databases-spss.por", "ASCII SPSS PORT FILE".ljust(40).encode("cp500") + b"ASCII SPSS PORT FILE".ljust(40)
           + b"\r\n00000-0000-0000-0000--------------------!3#))0303300/240&),%00000000000000000000\r\n"
           + b"0200002'220'&)3000#000000000000000000000000000000000000000000000000000000000000",
           "SPSS portable data file"),
    Sample("databases-stata117.dta", b"<stata_dta><header><release>117</release><byteorder>LSF</byteorder>",
           "Stata data file, release 117"),
    Sample("databases-stata104.dta", pad(b"\x68\x02\x01\x00" + le16(3) + le32(120) + b"census 1990".ljust(32, b"\0"), 128),
           "Stata data file, release 104, little-endian"),
    Sample("databases-stata105.dta", pad(b"\x69\x01\x01\x00" + be16(3) + be32(120) + b"census".ljust(32, b"\0"), 128),
           "Stata data file, release 105, big-endian"),
    Sample("databases-stata108.dta", pad(b"\x6c\x02\x01\x00" + le16(9) + le32(74) + bytes(81), 128),
           "Stata data file, release 108, little-endian"),
    Sample("databases-stata110.dta", pad(b"\x6e\x02\x01\x00" + le16(9) + le32(74) + bytes(81), 128),
           "Stata data file, release 110, little-endian"),
    Sample("databases-stata111.dta", pad(b"\x6f\x01\x01\x00" + be16(9) + be32(74) + bytes(81), 128),
           "Stata data file, release 111, big-endian"),
    Sample("databases-stata115.dta", pad(b"\x73\x02\x01\x00" + le16(9) + le32(74) + bytes(81), 128),
           "Stata data file, release 115, little-endian"),
]

# GIS data
SAMPLES += [
    Sample("databases-shx", be32(9994) + bytes(20) + be32(50 + 8) + le32(1000) + le32(5) + bytes(64) + be32(50)
           + be32(60) + be32(64) + be32(60), "ESRI Shapefile, version 1000, polygons, index (.shx)"),
    Sample("databases-sbn.sbn", be32(9994) + be32(0xfffffe70) + bytes(16) + be32(1032) + be32(120) + bytes(64),
           "ESRI spatial index (SBN), 1032 words"),
    Sample("databases-aig.adf", be32(9994) + be32(0xfffffc14) + bytes(16) + be32(2048) + bytes(72),
           "ESRI ArcInfo binary grid"),
    Sample("databases-aigx.adf", be32(9994) + be32(0xfffffbf8) + bytes(16) + be32(52) + bytes(72),
           "ESRI ArcInfo binary grid"),
    Sample("databases-annotation.txt", be32(9994) + be32(0xffffffbd) + bytes(16) + be32(420) + bytes(72),
           "ESRI ArcInfo coverage annotation"),
    Sample("databases-grid.nit", bytes(16) + b"\x02\xff\xff\x00\x01\x00\x04" + bytes(41), "ESRI ArcInfo grid .nit file"),
    Sample("databases-attr.ain", b"\x41\xce\xae\x19\x40\x06\x00\x00" + le32(4) + bytes(52), "ESRI attribute index (.ain)"),
    Sample("databases-arcview3.apr", b"/3.1\r\n(ODB.1\r\n\tFirstRootClassName:\t\"Project\"\r\n",
           "ArcView GIS project text, version 3.1"),
    Sample("databases-arcview2.apr", b"/2.1\n(Project.1\n\tName:\t\"Untitled\"\n", "ArcView GIS project text, version 2.1"),
    Sample("databases-arcview2-crlf.apr", b"/2.0\r\n(Project.1\r\n\tName:\t\"Parcels\"\r\n",
           "ArcView GIS project text, version 2.0"),
    Sample("databases-arcexplorer.aep", b"[ARCEXPLORER]\r\nVersion=2.0\r\n", "ArcExplorer project text"),
    Sample("databases-mapinfo.tab", b"!table\r\n!version 300\r\n!charset WindowsLatin1\r\n", "MapInfo table text, version 300"),
    Sample("databases-mapinfo-lf.tab", b"!table\n!version 450\n!charset Neutral\n", "MapInfo table text, version 450"),
    Sample("databases-mapinfo.wor", b"!Workspace\r\n!Version 600\r\n!Charset WindowsLatin1\r\n",
           "MapInfo workspace text, version 600"),
    Sample("databases-mapinfo-lf.wor", b"!Workspace\n!Version 950\n!Charset Neutral\n", "MapInfo workspace text, version 950"),
    Sample("databases-dted.dt1", b"UHL1" + b"0100000E" + b"0450000N" + b"0030" + b"0030" + b"NA  " + b"U  "
           + b"            " + b"1201" + b"1201" + b"0" + bytes(24).replace(b"\0", b" ") + b"DSIU" + b" " * 60,
           "Digital Terrain Elevation Data (DTED), longitude 0100000E, latitude 0450000N"),
    Sample("databases-las.las", at(227, (0, b"LASF" + le16(0) + le16(1)), (24, b"\x01\x02"), (26, b"OTHER"),
                                  (58, b"PDAL 2.5.0"), (94, le16(1)), (96, le16(2024)), (98, le16(227)), (104, b"\x03")),
           "LAS point cloud data, version 1.2, generated by PDAL 2.5.0"),
    Sample("databases-las10.las", at(227, (0, b"LASF"), (24, b"\x01\x00"), (58, b"TerraScan"), (104, b"\x01")),
           "LAS point cloud data, version 1.0, generated by TerraScan"),
    Sample("databases-las11.las", at(227, (0, b"LASF"), (24, b"\x01\x01"), (58, b"LAStools (c) by rapidlasso GmbH"),
                                     (104, b"\x01")),
           "LAS point cloud data, version 1.1, generated by LAStools (c) by rapidlasso GmbH"),
    Sample("databases-laz.laz", at(375, (0, b"LASF"), (24, b"\x01\x04"), (58, b"laszip"), (104, b"\x86")),
           "LAS point cloud data, version 1.4, LAZ (LASzip), generated by laszip"),
    Sample("databases-mapsforge.map", pad(b"mapsforge binary OSM" + be32(120) + be32(5) + bytes(8), 64),
           "Mapsforge map, version 5"),
    Sample("databases-osm.pbf", be32(14) + b"\x0a\x09OSMHeader\x18\xb8\x01" + b"\x10\xa8\x01\x1a\xa4\x01x\x9c",
           "OpenStreetMap PBF data"),
    Sample("databases-garmin.img", at(1024, (0, b"\x00" * 16), (16, b"DSKIMG\0\x02"), (65, b"GARMIN\0\x01"),
                                      (73, b"OSM street map      ")),
           "Garmin map image, \"OSM street map      \""),
    Sample("databases-garmin.gmn", b"<@gArMiN@>\x00\x01\x00\x03\x00\x00\x00" + bytes(16), "Garmin track log (GMN)"),
]

# Mail, address and genealogy stores
SAMPLES += [
    Sample("databases-pst-ansi", b"!BDN" + le32(0x0badcafe) + b"SM" + le16(14) + le16(19) + b"\x01\x01" + bytes(48),
           "Microsoft Outlook data file, personal folders (PST), ANSI"),
    Sample("databases-pab", b"!BDN" + le32(0x2a9e13c0) + b"AB" + le16(14) + le16(19) + b"\x01\x01" + bytes(48),
           "Microsoft Outlook data file, personal address book (PAB), ANSI"),
    Sample("databases-pab-old", b"!BDN" + le32(0x2a9e13c0) + b"AB" + le16(14) + le16(12) + b"\x00\x00" + bytes(48),
           "Microsoft Outlook data file, personal address book (PAB)"),
    Sample("databases-wab.wab", bytes.fromhex("9ccbcb8d1375d211915800c04f7956a4") + le32(0x200) + le32(4)
           + bytes(40) + bytes.fromhex("813284c18505d011b29000aa003cf676"), "Windows Address Book"),
    Sample("databases-winmail.dat", b"\x78\x9f\x3e\x22\x4c\x0d\x01\x06\x90\x08\x00\x04\x00\x00\x00\x00\x00\x01\x00"
           b"\x01\x00", "Microsoft TNEF data"),
    Sample("databases-novell.nab", b":::TAGMAP:::0FFE0003:***\r\n:::0FFE0003:::", "Novell address book"),
    Sample("databases-foxmail.box", bytes.fromhex("1010101010101011111111111153") + bytes(18), "Foxmail mailbox"),
    Sample("databases-babyl", b"BABYL OPTIONS: -*- rmail -*-\nVersion: 5\nLabels:\nNote:   This is the header of an rmail file.\n\x1f",
           "Emacs RMAIL mailbox (Babyl) text"),
    Sample("databases-mmdf", b"\x01\x01\x01\x01\nReturn-Path: <root@example.org>\nFrom: root\n",
           "MMDF mailbox"),
    Sample("databases-mbx", b"*mbx*\r\n" + b"65a1b2c3" + b"00000001\r\n" + b" " * 40, "UW IMAP mbx mailbox"),
    Sample("databases-gedcom.ged", b"0 HEAD\r\n1 SOUR PAF\r\n2 VERS 5.2.18.0\r\n1 GEDC\r\n2 VERS 5.5\r\n",
           "GEDCOM genealogy text"),
    Sample("databases-gedcom-lf.ged", b"0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n", "GEDCOM genealogy text"),
    Sample("databases-gedcom-cr.ged", b"0 HEAD\r1 GEDC\r2 VERS 5.5\r", "GEDCOM genealogy text"),
    Sample("databases-gedcom-bom.ged", b"\xef\xbb\xbf0 HEAD\r\n1 GEDC\r\n2 VERS 7.0\r\n",
           "GEDCOM genealogy text, UTF-8 with BOM"),
    Sample("databases-paf3.paf", pad(b"PAF\x00300\x00300\x00" + le16(1) + le32(250), 256), "Personal Ancestral File database, PAF 3"),
    Sample("databases-paf4.paf", pad(b"PAF\x00300\x00400\x00" + le16(1) + le32(250), 256), "Personal Ancestral File database, PAF 4"),
    Sample("databases-paf5.paf", pad(b"500\x00500\x00PAF\x00" + le16(1) + le32(250), 256), "Personal Ancestral File database, PAF 5"),
]

# Other desktop databases, full-text indexes and ISA-Tab descriptions.
SAMPLES += [
    Sample("databases-oa3.ext", b"\x03LT2j\x00\x00\x00" + le16(12) + b"CUSTOMER" + bytes(22), "Open Access III document"),
    Sample("databases-pdb1.pdb", b"!<><PDB><>!\r\n" + bytes(20), "Portable Database, version 1"),
    Sample("databases-pdb2.pdb", b"!<<PDB:II>>!\r\n" + bytes(20), "Portable Database, version 2"),
    Sample("databases-pdb3.pdb", b"!<<PDB:3>>!\r\n" + bytes(20), "Portable Database, version 3"),
    Sample("databases-quicken.qdf", b"\xac\x9e\xbd\x8f\x00\x00\x14\x00" + le32(0x1000) + bytes(20), "Quicken data file (QDF)"),
    Sample("databases-quicken3.qst", b"QW Ver. 3.00.00 \x1a" + bytes(15), "Quicken 3 database"),
    Sample("databases-quickbooks.qbb", b"\x45\x86\x00\x00\x06\x00" + le32(0x3a) + b"Company.QBW\0" + bytes(16), "QuickBooks backup"),
    Sample("databases-folio3.nfo", at(512, (212, b"\xef\xcd\xab\x89\x00\x00\x03\x00" + le32(0x400))), "Folio infobase, version 3"),
    Sample("databases-folio3.sdw", at(512, (212, b"\xef\xcd\xab\x89\x01\x00\x03\x00" + le32(0x400))), "Folio shadow file, version 3"),
    Sample("databases-folio4.nfo", at(512, (224, b"\x04\x00\x00\x00\x00\x00\x00\x00\xfc\xae\x56\x89\x62\x74\xbf\xae")),
           "Folio infobase, version 4"),
    Sample("databases-folio4.sdw", at(512, (224, b"\x04\x00\x00\x00\x01\x00\x00\x00\xfc\xae\x56\x89\x62\x74\xbf\xae")),
           "Folio shadow file, version 4"),
    Sample("databases-verity.abt", b"$control: 1\ncollection_about:\n{\n  name: \"docs\"\n", "Verity collection about file text"),
    Sample("databases-verity.ddd", at(160, (0, b"tWbc" + le32(1)), (64, b"$$$"), (124, b"$$f\x00")), "Verity collection descriptor"),
    Sample("databases-isatab-i.txt", b"ONTOLOGY SOURCE REFERENCE\nTerm Source Name\t\"OBI\"\n", "ISA-Tab investigation text"),
    Sample("databases-isatab-s.txt", b"\"Source Name\"\t\"Characteristics[organism]\"\t\"Sample Name\"\n", "ISA-Tab study text"),
    Sample("databases-isatab-a.txt", b"\"Sample Name\"\t\"Protocol REF\"\t\"Extract Name\"\n", "ISA-Tab assay text"),
]
SAMPLES.append(Sample("databases-paradox.mb", at(4096, (0, b"\x00\x01\x00\x00\x10\x00\x00\x00\x00\x00\x00\x00\x10\x00\x10\x00"
                                                      + b"\x10\x40\x00\x00\x08")),
                      "Paradox memo file"))

# Embedded stores and more GIS and seismic data.
def segy(card1, fmt):
    text = (card1 + b" CLIENT ACME SURVEY").ljust(80).decode("ascii").encode("cp500")
    text += b"".join(("C%2d" % n).ljust(80).encode("cp500") for n in range(2, 41))
    binary = be32(1) + be32(1) + be32(1) + be16(48) + be16(0) + be16(2000) + be16(0) + be16(1500) + be16(0) + be16(fmt)
    return text + binary + bytes(400 - len(binary))


SAMPLES += [
    Sample("databases-h2.mv.db", pad(b"H:2,block:0,blockSize:1000,chunk:0,created:18c5f0a2b1d,format:2,version:0,"
                                     b"fletcher:8e1c2f3a\n", 4096, b" "), "H2 database (MVStore)"),
    Sample("databases-default.realm", struct.pack("<QQ", 0x1a0, 0) + b"T-DB\x16\x16\x00\x00" + bytes(40),
           "Realm database, file format 22"),
    Sample("databases-Packages.db", b"RpmP" + le32(0) + le32(1) + le32(32) + bytes(48), "RPM package database (ndb)"),
    Sample("databases-coverage.e00", b"EXP  0 /HOME/GIS/ROADS.E00                                                  \n"
           b"ARC  2\n", "ArcInfo interchange (E00) text"),
    Sample("databases-coverage-z.e00", b"EXP  1 /HOME/GIS/ROADS.E00                                                  \n",
           "ArcInfo interchange (E00) text, compressed"),
    Sample("databases-surfer.grd", b"DSAA\r\n50 40\r\n0 49\r\n0 39\r\n", "Surfer ASCII grid text"),
    Sample("databases-surfer-lf.grd", b"DSAA\n50 40\n0 49\n", "Surfer ASCII grid text"),
    Sample("databases-surfer6.grd", b"DSBB" + le16(50) + le16(40) + struct.pack("<6d", 0, 49, 0, 39, -2.5, 118.0),
           "Surfer 6 binary grid, 50 x 40"),
    Sample("databases-surfer7.grd", b"DSRB" + le32(4) + le32(2) + b"GRID" + le32(72) + le32(40) + le32(50) + bytes(40),
           "Surfer 7 grid, version 2"),
    Sample("databases-segy.sgy", segy(b"C 1", 5), "SEG-Y seismic data, IEEE floating point"),
    Sample("databases-segy-ibm.sgy", segy(b"C01", 1), "SEG-Y seismic data, IBM floating point"),
]

# SAS files of the releases 8.2 to 9.3, on Unix and Windows.
SAMPLES += [
    Sample("databases-sas-%s-%s-%s" % (kind.decode().lower(), system.lower(), release.decode()), sas_header(magic, kind, os_char, release),
           "SAS 7 %s, little-endian, %s, release %s" % (desc, system, release.decode()))
    for magic, kind, desc in ((0xC2EA8160, b"DATA", "data, data set (sas7bdat)"), (0xC2EA8163, b"CATALOG", "catalog (sas7bcat)"))
    for os_char, system in ((b"1", "Unix"), (b"2", "Windows"))
    for release in (b"8.0202M0", b"9.0101M3", b"9.0202M3", b"9.0301M2")
]


def ntv2(order):
    """An NTv2 overview header: eleven records of a name and a value."""
    e = "<" if order == "le" else ">"
    num = lambda n: struct.pack(e + "ii", n, 0)  # noqa: E731
    dbl = lambda v: struct.pack(e + "d", v)  # noqa: E731
    return (b"NUM_OREC" + num(11) + b"NUM_SREC" + num(11) + b"NUM_FILE" + num(1) + b"GS_TYPE SECONDS "
            + b"VERSION NTv2.0  " + b"SYSTEM_FDHDN90  " + b"SYSTEM_TETRS89  " + b"MAJOR_F " + dbl(6377397.155)
            + b"MINOR_F " + dbl(6356078.963) + b"MAJOR_T " + dbl(6378137.0) + b"MINOR_T " + dbl(6356752.314)
            + b"SUB_NAMEDHDN90  ")


SAMPLES += [
    # the header of PROJ's BETA2007.gsb, and of a big-endian file
    Sample("databases-ntv2.gsb", ntv2("le"), "NTv2 grid shift data, little-endian, NTv2.0"),
    Sample("databases-ntv2-be.gsb", ntv2("be"), "NTv2 grid shift data, big-endian, NTv2.0"),
]
SAMPLES.append(Sample("databases-ntv2-ign.gsb", ntv2("le").replace(b"VERSION NTv2.0  ", b"VERSION IGN07_01"),
                      "NTv2 grid shift data, little-endian, IGN07_01"))

# GIS stores as GDAL and OGR write them.
SAMPLES += [
    Sample("databases-mapinfo.map", at(1024, (0, bytes.fromhex("000a0e150e161ba2a6ab1a2a2fa5a9b5")),
                                       (256, le32(42424242) + le16(500) + le16(512) + bytes(6) + b"\x00\x00\xf0\x3f")),
           "MapInfo map file, version 500"),
    Sample("databases-mapinfo.mif", b'Version 300\nCharset "Neutral"\nDelimiter ","\nColumns 3\n',
           "MapInfo interchange text (MIF), version 300"),
    Sample("databases-mapinfo-crlf.mif", b'Version 300\r\nCharset "WindowsLatin1"\r\n', "MapInfo interchange text (MIF), version 300"),
    Sample("databases-mapinfo450.mif", b'Version 450\nCharset "WindowsLatin1"\n', "MapInfo interchange text (MIF), version 450"),
    Sample("databases-mapinfo450-crlf.mif", b'Version 450\r\nCharset "Neutral"\r\n', "MapInfo interchange text (MIF), version 450"),
    Sample("databases-mapinfo650.mif", b'Version 650\nCharset "WindowsLatin1"\n', "MapInfo interchange text (MIF), version 650"),
    Sample("databases-mapinfo650-crlf.mif", b'Version 650\r\nCharset "WindowsLatin1"\r\n',
           "MapInfo interchange text (MIF), version 650"),
    Sample("databases-pcidsk.pix", pad(b"PCIDSK  SDK V1.0" + b"76".rjust(16) + b" " * 16 + b"x.pix".ljust(64), 512, b" "),
           "PCIDSK database file"),
    Sample("databases-ermapper.ers", b'DatasetHeader Begin\n\tVersion\t= "6.0"\n\tName\t= "x.ers"\n', "ER Mapper dataset header text"),
    Sample("databases-ilwis.mpr", b"[BaseMap]\nDomain=value.dom\nRange=1.000:4.000:1.000000:offset=0\n", "ILWIS raster map text"),
    Sample("databases-ilwis-crlf.mpr", b"[BaseMap]\r\nDomain=value.dom\r\n", "ILWIS raster map text"),
]
SAMPLES.append(Sample("databases-raw.hdr", b"# ARC/INFO file created from ER Mapper dataset /data/dem.ers\nbyteorder M\n"
                      b"nbits 16\nxdim 0.000833\nydim 0.000833\nncols 1201\nnrows 1201\nnbands 1\nulxmap 6.000000\n"
                      b"ulymap 47.000000\n", "ESRI raw raster header text"))


# Programs that give their SQLite files an application id, and the three
# FileMaker generations: the product name at 542 before version 7, the format's
# name at 525 after it.
SAMPLES += [
    Sample("databases-audacity.aup3", sqlite(app_id=0x41554459, user_version=0x03000300),
           "SQLite 3.x database, Audacity project, last written using SQLite version 3045001, page size 4096, "
           "2 pages, user version 50332416, UTF-8"),
    Sample("databases-texnicard", sqlite(app_id=0x6A035744),
           "SQLite 3.x database, TeXnicard card database, last written using SQLite version 3045001, "
           "page size 4096, 2 pages, UTF-8"),
    Sample("databases-filemaker3.fp3", bytes.fromhex("0001000000020001000500020002c0") + bytes(527) + b"Pro 3.0" + bytes(64),
           "FileMaker Pro database, version 3"),
    Sample("databases-filemaker7.fp7", bytes.fromhex("0001000000020001000500020002c0") + b"HBAM7" + bytes(505)
           + b"HBAM2101OCT99\xc1\x02H\x07Pro 7.0\xc0\xc0" + bytes(64),
           "FileMaker Pro database, version 7 or later, fp7 format"),
    Sample("databases-filemaker12.fmp12", bytes.fromhex("0001000000020001000500020002c0") + b"HBAM7" + bytes(505)
           + b"HBAM2125JAN11\xc1\x02H\x08Pro 12.0\xc0\xc0" + bytes(64),
           "FileMaker Pro database, version 7 or later, fmp12 format"),
]


# A DuckDB file of storage version 64 (DuckDB 0.9 to 1.1).
SAMPLES += [
    Sample("databases-duckdb.duckdb", le32(0x9a3c2e11) + le32(0x5b0d77e0) + b"DUCK" + le32(64) + le32(0) + le32(1)
           + le32(0) + b"v1.1.3".ljust(32, b"\0") + b"fd6c3e2ba2".ljust(32, b"\0") + bytes(128),
           "DuckDB database, storage version 64"),
    Sample("databases-h2.h2.db", b"-- H2 0.5/B -- \n".ljust(48, b" ") + b"-- H2 0.5/B -- \n".ljust(48, b" ") + bytes(32),
           "H2 database (page store)"),
]
