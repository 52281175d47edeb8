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
    Sample("databases-stata114", b"\x72\x02\x01\x00" + le16(2) + le32(3) + bytes(24),
           "Stata data file, release 114, little-endian"),
    Sample("databases-stata113", b"\x71\x01\x01\x00" + be16(2) + be32(3) + bytes(24),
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

