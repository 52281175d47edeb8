"""Samples for magic/development: compiled units, precompiled headers, coverage and
profile data, build logs, run-time images and model files."""
import struct

from samplelib import Sample, at, be16, be32, le16, le32, pad

SAMPLES = []


def add(name, data, desc):
    SAMPLES.append(Sample("dev-" + name, data, desc))


def le64(v):
    return le32(v & 0xFFFFFFFF) + le32(v >> 32)


# Free Pascal: the compiler word of 3.2.2 is (3 << 14) + (2 << 7) + 2.
add("ppu-x86-64", pad(b"PPU207" + le16(0xC102) + le16(8) + le16(26) + le32(0x80) + le32(7338), 64),
    "Free Pascal compiled unit, format 207, compiler 3.2.2, for x86-64")
add("ppu-arm", pad(b"PPU207" + le16(0xC081) + le16(10) + le16(33) + le32(0), 64),
    "Free Pascal compiled unit, format 207, compiler 3.1.1, for ARM")
add("ppu-text", b"PPU2 is the second picture processing unit.\n", "English text")
add("ocaml-cmi", b"Caml1999I031" + bytes(20), "OCaml compiled interface (cmi)")
add("ocaml-cmo", b"Caml1999O031" + bytes(20), "OCaml bytecode object (cmo)")
add("ocaml-cma", b"Caml1999A031" + bytes(20), "OCaml bytecode library (cma)")
add("ocaml-cmx", b"Caml1999Y031" + bytes(20), "OCaml native object information (cmx)")
add("ocaml-cmxa", b"Caml1999Z031" + bytes(20), "OCaml native library information (cmxa)")
add("ocaml-cmt", b"Caml1999T031" + bytes(20), "OCaml typed tree (cmt)")
add("qt-qm", bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd") + b"\x42\0\0\0\x10", "Qt translation file")
add("tcl-enc", b"# Encoding file: tis-620, single-byte\nS\n003F 0 1\n", "Tcl encoding table text, tis-620, single-byte")
add("tcl-enc-escape", b"# Encoding file: iso2022-kr, escape-driven\nE\nname\t\tiso2022-kr\n",
    "Tcl encoding table text, iso2022-kr, escape-driven")
add("gnat-ali", b'V "GNAT Lib v12"\nA -nostdinc\nA -O2\n', "GNAT Ada library information text, version 12")

# Java run-time files.
add("jmod", pad(b"JM\x01\x00PK\x03\x04\x14\x00\x08\x08\x08\x00", 64), "Java module (jmod), version 1.0")
add("jimage", pad(le32(0xCAFEDADA) + le32(0x00010000) + le32(0) + le32(29441) + le32(29441), 64),
    "Java runtime image (jimage), version 1.0, 29441 resources")
add("jsa-static", pad(le32(0xF00BABA2) + le32(0xBC52AAE2) + le32(11), 64),
    "OpenJDK class data sharing archive, version 11")
add("jsa-dynamic", pad(le32(0xF00BABA8) + le32(0x12345678) + le32(19), 64),
    "OpenJDK class data sharing archive, dynamic, version 19")
add("tzdb", b"\x01\x00\x04TZDB\x00\x01\x00\x052025a\x02\x5b\x00\x0eAfrica/Abidjan",
    "Java time-zone rules (tzdb.dat), version 2025a")
add("typelib", pad(b"GOBJ\nMETADATA\r\n\x1a\x04\x00", 64), "GObject introspection typelib, version 4.0")

# Precompiled headers, one per language of GCC, and Clang's.
for tag, lang in ((b"C", "C"), (b"+", "C++"), (b"o", "Objective-C"), (b"O", "Objective-C++")):
    add("gch-" + lang.lower().replace("+", "p"), pad(b"gpch" + tag + b"014" + bytes(range(16)), 48),
        "GCC precompiled header (%s)" % lang)
add("clang-pch", pad(b"CPCH\x01\x08\x00\x00\x22\x0b\x00\x00\x07\xc1\xb3\xd0", 48),
    "Clang precompiled header or module")

# gcov files in both byte orders; 'B22*' is GCC 12.2, 'A48*' GCC 4.8.
add("gcno-le", pad(b"oncg*22B" + le32(0x8163ba1e), 32), "GCC gcov notes (gcno), little-endian, GCC 12.2")
add("gcda-le", pad(b"adcg*84A" + le32(0x8163ba1e), 32), "GCC gcov data (gcda), little-endian, GCC 4.8")
add("gcno-be-old", pad(b"gcnoA48*" + be32(0x8163ba1e), 32), "GCC gcov notes (gcno), big-endian, GCC 4.8")
add("gcno-be", pad(b"gcnoB31*" + be32(0x8163ba1e), 32), "GCC gcov notes (gcno), big-endian, GCC 13.1")
add("gcda-be-old", pad(b"gcdaA73*" + be32(0x8163ba1e), 32), "GCC gcov data (gcda), big-endian, GCC 7.3")
add("gcda-be", pad(b"gcdaB22*" + be32(0x8163ba1e), 32), "GCC gcov data (gcda), big-endian, GCC 12.2")

# LLVM profiles: version 8 with the IR-level flag (bit 56), and the indexed form.
add("profraw", pad(b"\x81rforpl\xff" + le64(8 | 1 << 56), 64),
    "LLVM raw profile data, 64-bit, version 8, IR-level")
add("profraw32", pad(b"\x81Rforpl\xff" + le64(5), 64), "LLVM raw profile data, 32-bit, version 5")
add("profdata", pad(b"\xfflprofi\x81" + le64(7), 64), "LLVM indexed profile data, version 7")

# ccache: the 4.6+ common header (manifest and result) and the older magics.
ccache_head = b"\x01\x01\x01" + bytes(4) + be32(0x6b232c3e)
add("ccache-manifest", pad(b"\xcc\xac\x01\x01" + ccache_head + b"\x054.7.5\x00", 48),
    "ccache manifest, zstd compressed, ccache 4.7.5")
add("ccache-result", pad(b"\xcc\xac\x01\x00\x00\x00\x01" + bytes(4) + be32(0x6b232c3e) + b"\x064.10.2\x00", 48),
    "ccache result, ccache 4.10.2")
add("ccache-manifest-old", pad(b"cCmF\x02\x01\x01", 32), "ccache manifest, format 2, zstd compressed")
add("ccache-result-old", pad(b"cCrS\x01\x00\x00", 32), "ccache result, format 1")

# Rust metadata as rustc 1.63 (version 6) and 1.95 (version 10) write it.
add("rmeta-6", b"rust\0\0\0\x06" + be32(0x7b3) + b"\x0crustc 1.63.0\xc1\x03std",
    "Rust crate metadata (rmeta), version 6, rustc 1.63.0")
add("rmeta-10", b"rust\0\0\0\x0a" + le64(0x6aa) + b"#rustc 1.95.0 (59807616e 2026-04-14)",
    "Rust crate metadata (rmeta), version 10, rustc 1.95.0")

# Model files.
add("gguf-2", b"GGUF" + le32(2) + le64(291) + le64(19) + pad(b"", 16), "GGUF model data, version 2, 291 tensors, 19 metadata entries")
add("gguf-3", b"GGUF" + le32(3) + le64(201) + le64(24) + le64(20) + b"general.architecture",
    "GGUF model data, version 3, 201 tensors, 24 metadata entries")
header = b'{"__metadata__":{"format":"pt"},"w":{"dtype":"F32","shape":[2],"data_offsets":[0,8]}}'
add("safetensors", le64(len(header)) + header + bytes(8),
    "safetensors model data, header %d bytes, with metadata" % len(header))
header = b'{"bias":{"dtype":"F16","shape":[4],"data_offsets":[0,8]}}  '
add("safetensors-plain", le64(len(header)) + header + bytes(8),
    "safetensors model data, header %d bytes" % len(header))
add("tflite", pad(le32(0x1c) + b"TFL3" + le16(0x14) + le16(0x20), 64), "TensorFlow Lite model")

# ninja's logs.
add("ninja-log", b"# ninja log v5\n0\t69\t1797467399094462622\ta.o\t94346e7f\n", "ninja build log, version 5")
add("ninja-deps", b"# ninjadeps\n" + le32(4) + le32(8) + b"a.o\0" + le32(0xffffffff), "ninja dependency log, version 4")
# versions whose top bit is set print unsigned
add("typelib-version-high", pad(b"GOBJ\nMETADATA\r\n\x1a\x84\xc8", 64), "GObject introspection typelib, version 132.200")
add("rmeta-version-high", b"rust\0\0\0\x90" + be32(0x7b3) + b"\x0crustc 1.63.0\xc1\x03std",
    "Rust crate metadata (rmeta), version 144, rustc 1.63.0")
add("ninja-deps-version-high", b"# ninjadeps\n" + le32(0x80000004) + le32(8) + b"a.o\0" + le32(0xffffffff),
    "ninja dependency log, version 2147483652")

# Android compiled resources: a resource table and a binary XML manifest.
add("arsc", pad(le16(2) + le16(12) + le32(1234) + le32(1) + le16(1) + le16(28) + le32(300), 64),
    "Android resource table (resources.arsc)")
add("axml", pad(le16(3) + le16(8) + le32(2048) + le16(1) + le16(28) + le32(700) + le32(20), 64),
    "Android binary XML")

# Profiles and dumps of running programs.
# What rebase -x and splitsym leave: the header, then the section headers
def dbg(machine, sections):
    return at(48 + 40 * sections + 64, (0, b"DI" + le16(0) + le16(machine) + le16(0x10e) + le32(0x35a1c0d2)
                                         + le32(0x1f7e2) + le32(0x400000) + le32(0x24000) + le32(sections)
                                         + le32(0x1a4) + le32(0x38) + le32(0x1000)), (48, b".text\0\0\0"))


for machine, arch in ((0x14c, "Intel 80386"), (0x8664, "x86-64"), (0x184, "Alpha"),
                      (0x166, "MIPS R4000"), (0x1f0, "PowerPC"), (0x200, "Intel Itanium")):
    add("dbg-%04x" % machine, dbg(machine, 5), "Windows NT debug symbols (DBG), %s, 5 sections" % arch)
add("dbg-one", dbg(0x14c, 1), "Windows NT debug symbols (DBG), Intel 80386, 1 section")
add("perf", pad(b"PERFILE2" + le64(0x68) + le64(0x88), 64), "perf performance data, little-endian")
add("perf-be", pad(b"2ELIFREP" + bytes(7) + b"\x68", 64), "perf performance data, big-endian")
add("gmon", pad(b"gmon" + le32(1) + bytes(12) + b"\x00\x28\x12\x00", 48), "GNU gprof profile data (gmon.out), version 1")
add("jfr", pad(b"FLR\0" + be16(2) + be16(1) + be32(0) + be32(0x331a6), 64), "Java Flight Recorder data, version 2.1")
add("hprof", pad(b"JAVA PROFILE 1.0.2\0" + be32(8) + be32(0x1a281) + be32(0x71ba7d01), 64),
    "Java HPROF heap dump, version 1.0.2, 8-byte identifiers")

# git's repository files.
for version in (2, 3, 4):
    add("git-index-%d" % version, pad(b"DIRC" + be32(version) + be32(12) + be32(0x6b232f80), 64),
        "Git index, version %d, 12 entries" % version)
for version in (2, 3):
    add("git-pack-%d" % version, pad(b"PACK" + be32(version) + be32(3) + b"\x94\x07\x78\x9c", 64),
        "Git pack, version %d, 3 objects" % version)
add("git-pack-index", pad(b"\xfftOc" + be32(2) + bytes(8), 64), "Git pack index, version 2")
add("git-commit-graph", pad(b"CGPH\x01\x01\x04\x00OIDF", 64), "Git commit graph, version 1")
add("git-midx", pad(b"MIDX\x01\x01\x04\x00" + be32(1) + b"PNAM", 64), "Git multi-pack index, version 1")
add("git-text", b"PACK the boxes first.\n", "English text")

# GPU and CLI code.
add("spirv", pad(le32(0x07230203) + le32(0x00010600) + le32(0x00080001), 64), "SPIR-V binary module, little-endian, version 1.6")
add("spirv-be", pad(be32(0x07230203) + be32(0x00010300) + be32(0x00080001), 64), "SPIR-V binary module, big-endian, version 1.3")
add("cuda-fatbin", pad(le32(0xBA55ED50) + le16(1) + le16(16) + le64(4096), 64), "NVIDIA CUDA fat binary")
add("portable-pdb", pad(b"BSJB" + le16(1) + le16(1) + le32(0) + le32(12) + b"PDB v1.0\0\0\0\0", 64),
    "Microsoft CLI metadata (portable PDB)")

# Binary patches; bsdiff and xdelta3 wrote the first two.
add("bsdiff", bytes.fromhex("425344494646343034000000000000002e00000000000000c322000000000000425a6839314159265359"),
    "bsdiff binary patch, new file 8899 bytes")
add("bsdiff-n", b"BSDIFN40" + bytes.fromhex("2e00000000000000") + bytes.fromhex("0401000000000000")
    + bytes.fromhex("c322000000000000"), "bsdiff binary patch, uncompressed blocks, new file 8899 bytes")
add("vcdiff", bytes.fromhex("d6c3c40005020e62322e7478742f2f622e7478742f05c53d0015c5430006"),
    "VCDIFF binary diff, secondary compression, with application header")
add("vcdiff-plain", b"\xd6\xc3\xc4\x00\x00\x01\x8a\x05\x00", "VCDIFF binary diff")
add("bps", b"BPS1" + b"\x80\x80\x80\x83\x80\x80\x80\x83\x80" + bytes(8), "BPS patch")
add("ups", b"UPS1" + b"\x80\x80\x80\x83\x80\x80\x80\x83" + bytes(8), "UPS patch")
add("ips", b"PATCH" + b"\x00\x7f\xdc" + be16(4) + b"\xea\xea\xea\xea" + b"EOF", "IPS patch")
add("ips-text", b"PATCHES welcome: see HACKING.\n", "ascii text")
# Java and Android build products.
add("pack200", be32(0xcafed00d) + b"\x07\x96\x00\x01\x82\x01" + bytes(10), "Pack200 compressed Java archive")
add("art-profile", b"pro\x00010\x00\x01" + le32(0x30) + le32(0x1a4) + bytes(8), "Android ART profile, version 010")
add("art-profile-meta", b"prm\x00002\x00\x01" + le32(0x30) + bytes(8), "Android ART profile metadata, version 002")
add("jacoco", b"\x01\xc0\xc0\x00\x06JACOCO\x10\x07\x10\x00\x0bhost-1a2b3c", "JaCoCo coverage data, version 0x1007")
add("sancov64", bytes.fromhex("64ffffffffffbfc0") + struct.pack("<QQ", 0x4f1a20, 0x4f1b7c), "sanitizer coverage data (sancov), 64-bit")
add("sancov32", bytes.fromhex("32ffffffffffbfc0") + struct.pack("<II", 0x8041a20, 0x8041b7c), "sanitizer coverage data (sancov), 32-bit")
# Go packages and objects.
add("go-archive", b"!<arch>\n__.PKGDEF       0           0     0     644     1234      `\ngo object linux amd64 go1.21.6",
    "Go archive")
add("go-object", b"go object linux amd64 go1.21.6 X:regabiwrappers,regabiargs\n\n!\n",
    "Go object file, linux amd64 go1.21.6 X:regabiwrappers,re")
# Delphi forms, MSVC link state, FlatBuffers schemas.
add("dfm", b"TPF0\x06TForm1\x05Form1\x04Left\x02\x08\x03Top\x02\x08", "Delphi compiled form (DFM)")
add("ilk", b"Microsoft Linker Database\n\n\x07\x00\x01\x00\x00\x00" + bytes(16), "MSVC incremental linker database")
add("bfbs", le32(0x1c) + b"BFBS" + le32(0x14) + bytes(12), "FlatBuffers binary schema")
# Earlier llama.cpp models and fastText models.
add("ggml", b"lmgg" + le32(32000) + le32(4096) + bytes(8), "GGML model data, unversioned")
add("ggmf", b"fmgg" + le32(1) + le32(32000) + bytes(8), "GGML model data (GGMF), version 1")
add("ggjt", b"tjgg" + le32(3) + le32(32000) + le32(4096) + bytes(8), "GGML model data (GGJT), version 3")
add("fasttext", le32(793712314) + le32(12) + le32(100) + le32(5) + bytes(8), "fastText model, version 12")
# Tag files, cross-references, profiles, models in text.
add("ctags", b"!_TAG_FILE_FORMAT\t2\t/extended format/\n!_TAG_FILE_SORTED\t1\t/0=unsorted/\n", "ctags tag file text")
add("cscope", b"cscope 15 /home/user/src/project               0000041234\n", "cscope cross-reference text, version 15")
add("callgrind", b"# callgrind format\nversion: 1\ncreator: callgrind-3.19.0\n", "Callgrind profile data text")
add("cachegrind", b"desc: I1 cache:         32768 B, 64 B, 8-way associative\n", "Cachegrind profile data text")
add("lightgbm", b"tree\nversion=v3\nnum_class=1\nnum_tree_per_iteration=1\n", "LightGBM model text")
# the registry's SPIR-V 1.0
add("spirv-1.0", pad(le32(0x07230203) + le32(0x00010000) + le32(0x00080001) + le32(30), 64),
    "SPIR-V binary module, little-endian, version 1.0")
# PHP opcache, Sphinx inventories, wheel metadata, lock files, build tools' files.
add("opcache", b"OPCACHE" + b"a1b2c3d4e5f60718293a4b5c6d7e8f90" + bytes(8), "PHP opcache file")
add("wheel", b"Wheel-Version: 1.0\nGenerator: bdist_wheel (0.38.4)\nRoot-Is-Purelib: true\nTag: py3-none-any\n",
    "Python wheel metadata text, version 1.0")
add("bun-lockb", b"#!/usr/bin/env bun\nbun-lockfile-format-v0\n\x02\x00\x00\x00", "Bun lockfile (bun.lockb)")
add("yarn-lock", b"# THIS IS AN AUTOGENERATED FILE. DO NOT EDIT THIS FILE DIRECTLY.\n# yarn lockfile v1\n\n\n",
    "yarn lockfile text")
add("cargo-lock", b"# This file is automatically @generated by Cargo.\n# It is not intended for manual editing.\n"
    b"version = 3\n", "lock file text, Cargo")
add("poetry-lock", b"# This file is automatically @generated by Poetry 1.8.2 and should not be changed by hand.\n",
    "lock file text, Poetry")
add("gemfile-lock", b"GEM\n  remote: https://rubygems.org/\n  specs:\n    rake (13.0.6)\n",
    "Bundler lockfile (Gemfile.lock) text")
add("podfile-lock", b"PODS:\n  - Alamofire (5.8.1)\n\nDEPENDENCIES:\n", "CocoaPods lockfile (Podfile.lock) text")
add("pnpm-lock", b"lockfileVersion: '6.0'\n\nsettings:\n  autoInstallPeers: true\n", "pnpm lockfile text")
add("gradle-lock", b"# This is a Gradle generated file for dependency locking.\n# Manual edits can break the build "
    b"and are not advised.\n", "Gradle dependency lockfile text")
add("cmakecache", b"# This is the CMakeCache file.\n# For build in directory: /home/user/build\n",
    "CMake cache text")
add("config-log", b"This file contains any messages produced by compilers while\nrunning configure, to aid "
    b"debugging if configure makes a mistake.\n", "configure log text")
add("doxyfile", b"# Doxyfile 1.9.4\n\n# This file describes the settings to be used by doxygen\n",
    "Doxygen configuration text, version 1.9.4")
add("ebuild", b"# Copyright 1999-2024 Gentoo Authors\n# Distributed under the terms of the GNU General Public "
    b"License v2\n\nEAPI=8\n", "Gentoo ebuild or eclass text")
add("ebuild-old", b"# Copyright 1999-2019 Gentoo Foundation\n# Distributed under the terms of the GNU General\n",
    "Gentoo ebuild or eclass text")

# UF2 firmware: the first of 48 blocks of 256 bytes for address 0x2000, with
# the family ID flag (0x2000) and the ID of the RP2040.
add("firmware.uf2", le32(0x0A324655) + le32(0x9E5D5157) + le32(0x2000) + le32(0x10000000) + le32(256) + le32(0)
    + le32(48) + le32(0xe48bff56) + bytes(range(256)) + bytes(220) + le32(0x0AB16F30),
    "UF2 firmware image, 48 blocks, 256 bytes each, family ID 0xe48bff56")
# A NIB compiled by ibtool: the tag, format 1 and 9, then the counts and
# offsets of objects, keys, values and classes.
add("view.nib", b"NIBArchive" + le32(1) + le32(9) + le32(12) + le32(50) + le32(34) + le32(178) + le32(96)
    + le32(512) + le32(8) + le32(1270), "Interface Builder compiled NIB archive, version 9")
# An ICU resource bundle as genrb writes it (header of 32 bytes, ResB format
# 2.0, data version 1.4), and a converter table in big-endian order.
add("root.res", bytes.fromhex("2000da2714000000000002005265734202000000010400000000000000000000"
                              "07000050070000000a0000000f0000000f00000001000000000000000f000000"),
    "ICU data, little-endian, ResB format 2")
add("ibm-37.cnv", b"\x00\x20\xda'\x00\x14\x00\x00\x01\x00\x02\x00cnvt\x06\x02\x00\x00\x00\x00\x00\x00" + bytes(8)
    + be32(0) + be32(100), "ICU data, big-endian, cnvt format 6")
