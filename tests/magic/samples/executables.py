"""Samples for magic/executables: headers of programs, objects and byte-code."""
import struct

from samplelib import Sample, at, be16, be32, le16, le32, pad


def elf(cls, order, etype, machine, osabi=0, flags=0, extra=()):
    """An ELF header (and `extra` pieces); cls 1/2, order 1 (LSB) or 2 (MSB)."""
    e = "<" if order == 1 else ">"
    ident = b"\x7fELF" + bytes([cls, order, 1, osabi]) + bytes(8)
    if cls == 1:
        head = ident + struct.pack(e + "HHIIIIIHHHHHH", etype, machine, 1, 0x8048000, 0, 0,
                                   flags, 52, 32, 0, 40, 0, 0)
    else:
        head = ident + struct.pack(e + "HHIQQQIHHHHHH", etype, machine, 1, 0x401000, 0, 0,
                                   flags, 64, 56, 0, 64, 0, 0)
    return at(512, (0, head), *extra)


def elf64_dynamic():
    """x86-64 executable whose second program header is the interpreter."""
    phdr = struct.pack("<II", 6, 4) + bytes(48) + struct.pack("<II", 3, 4) + bytes(48)
    head = elf(2, 1, 2, 62)
    return at(512, (0, head[:64]), (32, struct.pack("<Q", 64)), (64, phdr),
              (0xb0, b"/lib64/ld-linux-x86-64.so.2\0"))


def mz(newheader_at=0x80, size=1024, pieces=()):
    """A DOS header whose pointer at 0x3c names `newheader_at`."""
    return at(size, (0, b"MZ\x90\0\x03\0\0\0\x04\0\0\0\xff\xff"), (0x18, le16(0x40)),
              (0x3c, le32(newheader_at)), *pieces)


def pe(magic, machine, subsystem, characteristics=0x102, sections=4, cli=False, at_=0x80,
       extra=()):
    """A PE file: COFF header, optional header (PE32 or PE32+) and data directories."""
    opt_size = 224 if magic == 0x10b else 240
    coff = b"PE\0\0" + struct.pack("<HHIIIHH", machine, sections, 0x5f000000, 0, 0, opt_size,
                                   characteristics)
    opt = bytearray(opt_size)
    opt[0:2] = le16(magic)
    opt[68:70] = le16(subsystem)
    dirs = 96 if magic == 0x10b else 112
    opt[dirs - 4:dirs] = le32(16)
    if cli:
        opt[dirs + 14 * 8:dirs + 14 * 8 + 8] = struct.pack("<II", 0x2008, 0x48)
    return mz(at_, 1024, [(at_, coff + bytes(opt))] + list(extra))


def ne(target, flags=0):
    return mz(0x80, 1024, [(0x80, b"NE\x05\x0a"), (0x80 + 0x0c, le16(flags)),
                           (0x80 + 0x36, bytes([target]))])


def macho(magic, order, cpu, subtype, filetype):
    e = "<" if order == "le" else ">"
    return pad(struct.pack(e + "7I", magic, cpu, subtype, filetype, 12, 1000, 0x85), 256)


def pyc(magic, flags=0):
    return pad(le16(magic) + b"\r\n" + le32(flags) + le32(0x65000000) + le32(100) + b"\xe3", 64)


SAMPLES = [
    # ELF: class, byte order, type, machine, ABI version, OS/ABI and flags.
    Sample("executables-elf64-dyn", elf64_dynamic(),
           "ELF 64-bit LSB executable, x86-64, version 1 (SYSV), dynamically linked"),
    Sample("executables-elf32-arm", elf(1, 1, 2, 40, flags=0x05000400),
           "ELF 32-bit LSB executable, ARM, EABI5, version 1 (SYSV)"),
    Sample("executables-elf64-riscv", elf(2, 1, 1, 243, flags=0x5),
           "ELF 64-bit LSB relocatable, RISC-V, RVC, double-float ABI, version 1 (SYSV)"),
    Sample("executables-elf64-core", elf(2, 1, 4, 62, osabi=3),
           "ELF 64-bit LSB core file, x86-64, version 1 (GNU/Linux)"),
    Sample("executables-elf32-freebsd", elf(1, 1, 3, 3, osabi=9),
           "ELF 32-bit LSB shared object, Intel 80386, version 1 (FreeBSD)"),
    Sample("executables-elf32-mips-msb", elf(1, 2, 3, 8),
           "ELF 32-bit MSB shared object, MIPS, version 1 (SYSV)"),
    Sample("executables-elf64-ppc64-msb", elf(2, 2, 2, 21),
           "ELF 64-bit MSB executable, 64-bit PowerPC, version 1 (SYSV)"),
    Sample("executables-elf-proc-type", elf(1, 1, 0xff00, 0x9026),
           "ELF 32-bit LSB processor-specific, Alpha, version 1 (SYSV)"),

    # PE: format, DLL flag, subsystem, machine, .NET, section count.
    Sample("executables-pe32-gui", pe(0x10b, 0x14c, 2),
           "MS-DOS executable, PE32 executable (GUI) Intel 80386, for MS Windows, 4 sections"),
    Sample("executables-pe64-dll", pe(0x20b, 0x8664, 3, characteristics=0x2022, sections=6),
           "MS-DOS executable, PE32+ executable (DLL) (console) x86-64, for MS Windows, 6 sections"),
    Sample("executables-pe32-dotnet", pe(0x10b, 0x14c, 3, sections=3, cli=True),
           "MS-DOS executable, PE32 executable (console) Intel 80386 Mono/.Net assembly, for MS Windows, 3 sections"),
    Sample("executables-pe64-arm64", pe(0x20b, 0xaa64, 2, sections=1),
           "MS-DOS executable, PE32+ executable (GUI) Aarch64, for MS Windows, 1 section"),
    Sample("executables-pe-efi", pe(0x20b, 0x8664, 10, characteristics=0x206, sections=2),
           "MS-DOS executable, PE32+ executable (EFI application) x86-64, 2 sections"),
    Sample("executables-linux-efi-stub",
           pe(0x20b, 0x8664, 10, characteristics=0x206, sections=3, at_=0x40,
              extra=[(0x1f1, b"\x1b"), (0x202, b"HdrS\x0f\x02"), (0x20e, le16(0x200)),
                     (0x211, b"\x01"), (0x400, b"6.1.0-18-amd64 (debian-kernel@lists.debian.org) #1 SMP\0")]),
           "MS-DOS executable, Linux kernel x86 boot executable, bzImage, version 6.1.0-18-amd64 "
           "(debian-kernel@lists.debian.org) #1 SMP"),
    Sample("executables-arm64-efi-stub",
           pe(0x20b, 0xaa64, 10, characteristics=0x206, sections=2, at_=0x40,
              extra=[(0x38, b"ARMd")]),
           "MS-DOS executable, Linux kernel ARM64 boot executable Image, with EFI stub"),
    # NE, LE and LX through the same pointer; plain DOS without one.
    Sample("executables-ne-win3", ne(2), "MS-DOS executable, NE for MS Windows 3.x"),
    Sample("executables-ne-dll", ne(2, 0x8302), "MS-DOS executable, NE for MS Windows 3.x (DLL or font)"),
    Sample("executables-le-vxd", mz(0x80, 1024, [(0x80, b"LE\0\0" + le32(0) + le16(2) + le16(4))]),
           "MS-DOS executable, LE for MS Windows (VxD)"),
    Sample("executables-lx-dll", mz(0x80, 1024, [(0x80, b"LX\0\0\0\0\0\0\x01\0\x01\0"),
                                                 (0x90, le32(0x8000))]),
           "MS-DOS executable, LX for OS/2 (DLL)"),
    Sample("executables-le-dll", mz(0x80, 1024, [(0x80, b"LE\0\0\0\0\0\0\x02\0\x01\0"),
                                                 (0x90, le32(0x8000))]),
           "MS-DOS executable, LE for OS/2 (DLL)"),
    Sample("executables-le-pdd", mz(0x80, 1024, [(0x80, b"LE\0\0\0\0\0\0\x02\0\x04\0"),
                                                 (0x90, le32(0x28000))]),
           "MS-DOS executable, LE for MS Windows (VxD) (virtual device driver)"),
    # Itanium images as the linker places them: the PE header at 0x80
    Sample("executables-pe64-ia64", pe(0x20b, 0x200, 3, characteristics=0x22, sections=5),
           "MS-DOS executable, PE32+ executable (console) Intel Itanium, for MS Windows, 5 sections"),
    Sample("executables-dos", mz(0x1c, 600, [(0x18, le16(0x1c)), (0x1c, le32(0x00230001))]),
           "MS-DOS executable"),
    Sample("executables-dos-far-pointer", mz(0x12345678, 2000),
           "MS-DOS executable"),
    # a PE file cut before its new header
    Sample("executables-pe-cut", mz(0x400, 256), "MS-DOS executable"),

    # 0xcafebabe: universal binaries and class files.
    Sample("executables-macho-fat",
           pad(be32(0xcafebabe) + be32(2) + struct.pack(">5I", 0x01000007, 3, 0x4000, 0x1000, 14)
               + struct.pack(">5I", 0x0100000c, 0, 0x8000, 0x1000, 14), 128),
           "Mach-O universal binary with 2 architectures: [x86_64] [arm64]"),
    Sample("executables-macho-fat-one",
           pad(be32(0xcafebabe) + be32(1) + struct.pack(">5I", 18, 10, 0x1000, 0x1000, 12), 64),
           "Mach-O universal binary with 1 architecture: [ppc]"),
    Sample("executables-class-java17", pad(be32(0xcafebabe) + be16(0) + be16(61) + be16(30), 64),
           "compiled Java class data, version 61.0 (Java 17)"),
    Sample("executables-class-preview", pad(be32(0xcafebabe) + be16(0xffff) + be16(65), 64),
           "compiled Java class data, version 65 (preview features) (Java 21)"),
    Sample("executables-macho-fat-four",
           pad(be32(0xcafebabe) + be32(4) + struct.pack(">5I", 7, 3, 0x1000, 0x1000, 12)
               + struct.pack(">5I", 18, 0, 0x2000, 0x1000, 12) + struct.pack(">5I", 0x01000012, 0, 0x3000, 0x1000, 12)
               + struct.pack(">5I", 0x01000007, 3, 0x4000, 0x1000, 12), 128),
           "Mach-O universal binary with 4 architectures: [i386] [ppc] [ppc64] [x86_64]"),
    Sample("executables-macho-fat-three",
           pad(be32(0xcafebabe) + be32(3) + struct.pack(">5I", 6, 0, 0x1000, 0x1000, 12)
               + struct.pack(">5I", 14, 0, 0x2000, 0x1000, 12) + struct.pack(">5I", 11, 0, 0x3000, 0x1000, 12), 128),
           "Mach-O universal binary with 3 architectures: [m68k] [sparc] [hppa]"),
    # more architectures than the groups by count list, a class file of a
    # release to come, and a file too short to tell
    Sample("executables-macho-fat-seven", pad(be32(0xcafebabe) + be32(7) + struct.pack(">5I", 7, 3, 0x1000, 0x1000, 12), 160),
           "compiled Java class or Mach-O universal binary, 7 architectures"),
    Sample("executables-class-future", pad(be32(0xcafebabe) + be16(0) + be16(72) + be16(30), 64),
           "compiled Java class or Mach-O universal binary, class file version 72.0"),
    Sample("executables-cafebabe-short", be32(0xcafebabe) + b"\0\0", "compiled Java class or Mach-O universal binary"),
    Sample("executables-class-java11-preview", pad(be32(0xcafebabe) + be16(0xffff) + be16(55), 64),
           "compiled Java class data, version 55 (preview features)"),
    Sample("executables-class-45-3", pad(be32(0xcafebabe) + be16(3) + be16(45) + be16(30), 64),
           "compiled Java class data, version 45.3 (Java 1.1)"),
]
# class files of every release, minor version 0
JAVA = {45: "1.1", 46: "1.2", 47: "1.3", 48: "1.4"}
SAMPLES += [Sample("executables-class-%d" % major, pad(be32(0xcafebabe) + be16(0) + be16(major) + be16(20), 48),
                   "compiled Java class data, version %d.0 (Java %s)" % (major, JAVA.get(major, major - 44)))
            for major in range(45, 72) if major not in (61, 70)]
SAMPLES += [
    # Mach-O thin files in both sizes and byte orders.
    Sample("executables-macho32-i386", macho(0xfeedface, "le", 7, 3, 2),
           "Mach-O 32-bit i386 executable"),
    Sample("executables-macho32-armv7", macho(0xfeedface, "le", 12, 9, 6),
           "Mach-O 32-bit armv7 dynamically linked shared library"),
    Sample("executables-macho32-ppc", macho(0xfeedface, "be", 18, 10, 8),
           "Mach-O 32-bit ppc7400 bundle"),
    Sample("executables-macho64-arm64e", macho(0xfeedfacf, "le", 0x0100000c, 2, 6),
           "Mach-O 64-bit arm64e dynamically linked shared library"),
    Sample("executables-macho64-x86_64", macho(0xfeedfacf, "le", 0x01000007, 0x80000003, 2),
           "Mach-O 64-bit x86_64 executable"),
    Sample("executables-macho64-ppc64", macho(0xfeedfacf, "be", 0x01000012, 0, 1),
           "Mach-O 64-bit ppc64 object"),
    Sample("executables-dyld-cache", pad(b"dyld_v1  x86_64h" + le32(0x200), 64),
           "Apple dyld shared cache"),
    Sample("executables-pef", pad(b"Joy!peffpwpc" + be32(1), 64),
           "Preferred Executable Format (PowerPC)"),

    Sample("executables-dex", pad(b"dex\n035\0", 112), "Dalvik dex file version 035"),
    Sample("executables-odex", pad(b"dey\n036\0", 64), "Dalvik dex file (optimized for host) version 036"),
    Sample("executables-java-ser", b"\xac\xed\x00\x05sr\x00\x10java.util.Date",
           "Java serialization data, version 5"),
    Sample("executables-aout-omagic", pad(le32(0x00640107) + le32(0x100), 64),
           "Linux/i386 impure executable (OMAGIC)"),
    Sample("executables-aout-nmagic", pad(le32(0x00640108) + le32(0x1000), 64),
           "Linux/i386 pure executable (NMAGIC)"),
    Sample("executables-aout-zmagic", pad(le32(0x0064010b) + le32(0x1000), 64),
           "Linux/i386 demand-paged executable (ZMAGIC)"),
    Sample("executables-aout-qmagic", pad(le32(0x006400cc) + le32(0x1000), 64),
           "Linux/i386 demand-paged executable (QMAGIC)"),
    Sample("executables-coff-i386", pad(struct.pack("<HHIIIHH", 0x14c, 3, 0, 0x200, 11, 0, 0), 64),
           "Intel 80386 COFF object file, 3 sections, not stripped"),
    Sample("executables-coff-x86-64", pad(struct.pack("<HHIIIHH", 0x8664, 5, 0, 0, 0, 0, 0), 64),
           "x86-64 COFF object file, 5 sections"),
    Sample("executables-coff-arm64", pad(struct.pack("<HHIIIHH", 0xaa64, 2, 0, 0x100, 4, 0, 0), 64),
           "Aarch64 COFF object file, 2 sections, not stripped"),
    Sample("executables-pdb", pad(b"Microsoft C/C++ MSF 7.00\r\n\x1aDS\0\0\0" + le32(4096), 64),
           "MSVC program database, version 7.00, 4096 bytes/page"),
    Sample("executables-amiga", pad(be32(0x3f3) + be32(0) + be32(1), 32),
           "AmigaOS loadseg()able executable"),
    Sample("executables-llvm-bc", b"BC\xc0\xde\x35\x14\x00\x00\x05\x00\x00\x00",
           "LLVM IR bitcode"),
    Sample("executables-llvm-wrapper", pad(le32(0x0b17c0de) + le32(0) + le32(20), 32),
           "LLVM IR bitcode, wrapper"),
    Sample("executables-wasm", b"\0asm\x01\0\0\0\x01\x04\x01\x60\0\0",
           "WebAssembly (wasm) binary module version 0x1 (MVP)"),
    Sample("executables-lua54", pad(b"\x1bLua\x54\x00\x19\x93\r\n\x1a\n", 32),
           "Lua bytecode, version 5.4"),
    Sample("executables-luajit", pad(b"\x1bLJ\x02\x02", 16), "LuaJIT bytecode, version 2"),
    Sample("executables-beam", pad(b"FOR1" + be32(1000) + b"BEAMAtU8", 32), "Erlang BEAM file"),

    # Python: the number picks the release; pcapng shares the first bytes.
    Sample("executables-pyc-3.4", pyc(3310), "Python 3.4 byte-compiled"),
    Sample("executables-pyc-3.5-low", pyc(3320), "Python 3.5 byte-compiled"),
    Sample("executables-pyc-3.5", pyc(3351), "Python 3.5 byte-compiled"),
    Sample("executables-pyc-3.11", pyc(3495), "Python 3.11 byte-compiled"),
    Sample("executables-pyc-3.12", pyc(3531), "Python 3.12 byte-compiled"),
    Sample("executables-pyc-3.14", pyc(3627), "Python 3.14 byte-compiled"),
    Sample("executables-pyc-2.6", pyc(62161), "Python 2.6 byte-compiled"),
    Sample("executables-pyc-2.7-low", pyc(62171), "Python 2.7 byte-compiled"),
    Sample("executables-pyc-2.7", pyc(62211), "Python 2.7 byte-compiled"),
    Sample("executables-pyc-2.0", pyc(50823), "Python 2.0 byte-compiled"),
    Sample("executables-pyc-2.1", pyc(60202), "Python 2.1 byte-compiled"),
    Sample("executables-pyc-2.2", pyc(60717), "Python 2.2 byte-compiled"),
    Sample("executables-pcapng-le",
           pad(be32(0x0a0d0d0a) + le32(28) + le32(0x1a2b3c4d) + le16(1) + le16(0) + b"\xff" * 8
               + le32(28), 64),
           "pcapng capture file, little-endian, version 1.0"),
    Sample("executables-pcapng-be",
           pad(be32(0x0a0d0d0a) + be32(28) + be32(0x1a2b3c4d) + be16(1) + be16(0) + b"\xff" * 8
               + be32(28), 64),
           "pcapng capture file, big-endian, version 1.0"),
    # AppImages: the runtime is an ELF program with "AI" and the type at 8.
    Sample("executables-appimage2", elf(2, 1, 2, 62, extra=[(8, b"AI\x02")]),
           "ELF 64-bit LSB executable, x86-64, version 1 (SYSV), AppImage (type 2)"),
    Sample("executables-appimage1", elf(1, 1, 2, 3, extra=[(8, b"AI\x01")]),
           "ELF 32-bit LSB executable, Intel 80386, version 1 (SYSV), AppImage (type 1)"),
    Sample("executables-class-java26", pad(be32(0xcafebabe) + be16(0) + be16(70) + be16(30), 64),
           "compiled Java class data, version 70.0 (Java 26)"),
    # ART's verified dex and boot image files; text with the same first word.
    Sample("executables-vdex", pad(b"vdex027\0" + le32(0x5f5f5f5f), 64), "Android vdex file, version 027"),
    Sample("executables-art", pad(b"art\n106\0" + le32(0x70000000), 64), "Android ART image, version 106"),
    Sample("executables-art-old", pad(b"art\n074\0" + le32(0x70000000), 64), "Android ART image, version 074"),
    Sample("executables-art-text", b"art\ncraft\n", "ascii text"),
    Sample("executables-dex-text", b"dex\nindex\n", "ascii text"),
    # "MZ" then text is no DOS header: the size of its last page would exceed 511
    Sample("executables-mz-text", b"MZ records\n", "ascii text"),
    Sample("executables-luajit1", pad(b"\x1bLJ\x01\x00", 16), "LuaJIT bytecode, version 1"),
    Sample("executables-jmp", pad(b"\xff\xff\0\0\x07\0\0\0\x04\0\0\0\x01\0\x01\0", 64), "JMP data table"),
]

# DOS packers, object formats of other systems, virtual machines and
# consoles. Where a tool of the format was at hand (nasm, as86 and ld86,
# objcopy), the sample is the start of what it wrote.
def dos_packed(mark_at, mark, version=b""):
    """A DOS header of a packed program: its packer's mark in the reserved words."""
    return mz(0x1c, 512, [(0x18, le16(0x1c)), (0x1c, version), (mark_at, mark)])


def coff_obj(machine, sections=3, symtab=0x200):
    return pad(struct.pack("<HHIIIHH", machine, sections, 0x6523b089, symtab, 11, 0, 0), 64)


def real(hexdigits):
    return bytes.fromhex(hexdigits)


SAMPLES += [
    Sample("executables-pklite.exe",
           dos_packed(0x1e, b"PKLITE Copr. 1990-92 PKWARE Inc. All Rights Reserved", b"\x0f\x01"),
           "PKLITE compressed MS-DOS executable, version 1.15"),
    Sample("executables-pklite-extra.exe",
           dos_packed(0x1e, b"PKLITE Copr. 1990-92 PKWARE Inc. All Rights Reserved", b"\x0e\x31"),
           "PKLITE compressed MS-DOS executable, version 1.14, extra compression, large model"),
    Sample("executables-lzexe91.exe", dos_packed(0x1c, b"LZ91"),
           "LZEXE compressed MS-DOS executable, version 0.91"),
    Sample("executables-lzexe90.exe", dos_packed(0x1c, b"LZ09"),
           "LZEXE compressed MS-DOS executable, version 0.90"),
    # nasm -f obj; a THEADR of a library module; library headers by page size
    Sample("executables-omf.obj", real("80070005742e61736d9188210000001d546865204e65747769646520417373656d626c6572"),
           "Intel OMF object file"),
    Sample("executables-omf-lheadr.obj", b"\x82\x08\x00\x06CRT0.C\x4b\x88\x05\x00\x00\x9f\x01\x00",
           "Intel OMF object file, library module"),
] + [
    Sample("executables-omf-lib%d.lib" % page, pad(b"\xf0" + le16(page - 3) + le32(0x2400) + le16(3) + b"\x01", 64),
           "Intel OMF library, page size %d" % page)
    for page in (16, 32, 64, 128, 256, 512)
] + [
    Sample("executables-lx-bare.sys", at(256, (0, b"LX\0\0\0\0\0\0\x02\0\x01\0"), (0x10, le32(0x28000))),
           "OS/2 linear executable (LX) without DOS stub, virtual device driver, 80386"),
    Sample("executables-lx-bare-dll", at(256, (0, b"LX\0\0\0\0\0\0\x02\0\x01\0"), (0x10, le32(0x8000))),
           "OS/2 linear executable (LX) without DOS stub, DLL, 80386"),
    Sample("executables-nlm", at(512, (0, b"NetWare Loadable Module\x1a" + le32(4) + b"\x08CLIB.NLM"),
                                 (0x40, le32(0x210) + le32(0x1f40))),
           'NetWare Loadable Module (NLM), version 4, "CLIB.NLM"'),
    Sample("executables-le-bare.vxd", at(256, (0, b"LE\0\0\0\0\0\0\x02\0\x04\0"), (0x10, le32(0x38000))),
           "Linear executable (LE) without DOS stub, for MS Windows (VxD)"),
    Sample("executables-coff-arm.obj", coff_obj(0x1c0), "ARM COFF object file, 3 sections"),
    Sample("executables-coff-armnt.obj", coff_obj(0x1c4, 1), "ARMv7 Thumb COFF object file, 1 section"),
    Sample("executables-coff-ia64.obj", coff_obj(0x200, 5), "Intel Itanium COFF object file, 5 sections"),
    Sample("executables-coff-arm64ec.obj", coff_obj(0xa641, 4), "ARM64EC COFF object file, 4 sections"),
    Sample("executables-coff-mips.obj", coff_obj(0x166, 2), "MIPS R4000 COFF object file, 2 sections"),
    # objcopy -O ecoff-littlemips, ecoff-bigmips, ecoff-littlealpha, aixcoff-rs6000,
    # aixcoff64-rs6000 and aix5coff64-rs6000
    Sample("executables-ecoff-mipsel.o", real("62010100000000008800000060000000380005010701000000000000080000"),
           "MIPS ECOFF object, little-endian, 1 section, not stripped"),
    Sample("executables-ecoff-mipseb.o", real("01600001000000000000008800000060003802050107000000000000000000"),
           "MIPS ECOFF object, big-endian, 1 section, not stripped"),
    Sample("executables-ecoff-mips-exec", real("620103000000000000000000600000003800070107010000") + bytes(40),
           "MIPS ECOFF executable, little-endian, 3 sections"),
    Sample("executables-ecoff-alpha.o", real("8301010000000000b800000000000000900000005000050107010000020000"),
           "Alpha ECOFF object, 1 section"),
    # Flags at 22 (after the 8-byte symbol pointer): 0x2000 shared, 0x0002 executable
    Sample("executables-ecoff-alpha.so", at(64, (0, le16(0x183) + le16(5) + le32(0x3a000000)),
                                            (20, le16(80) + le16(0x2007))),
           "Alpha ECOFF shared library, 5 sections"),
    Sample("executables-ecoff-alpha-exec", at(64, (0, le16(0x183) + le16(3) + le32(0x3a000000)),
                                              (16, le32(0x100) + le16(80) + le16(0x100f))),
           "Alpha ECOFF executable, 3 sections"),
    Sample("executables-xcoff32.o", real("01df0001000000000000006000000003001c0204010700020000000000000008"),
           "AIX XCOFF 32-bit object, 1 section, not stripped"),
    Sample("executables-xcoff32-shr.o", real("01df0004000000000000000000000000001c3002010b00020000000000000008"),
           "AIX XCOFF 32-bit shared object, 4 sections"),
    Sample("executables-xcoff64-43.o", real("01ef000100000000000000000000006800000204000000032e64617461"),
           "AIX XCOFF 64-bit (AIX 4.3) object, 1 section"),
    Sample("executables-xcoff64.o", real("01f7000100000000000000000000006800000204000000032e64617461"),
           "AIX XCOFF 64-bit object, 1 section"),
    Sample("executables-xcoff64-exec", real("01f7000500000000000000000000006800780002000000032e74657874"),
           "AIX XCOFF 64-bit executable, 5 sections"),
    # nasm -f aoutb and -f as86; ld86 -0 and -3
    Sample("executables-aout-netbsd.o", real("008601070800000008000000000000001800000000000000000000000000000066b8"),
           "NetBSD/i386 a.out relocatable object, text 8 bytes"),
    Sample("executables-aout-netbsd-zmagic", pad(be32(0x0086010b) + le32(0x3000) + le32(0x1000), 64),
           "NetBSD/i386 a.out demand-paged executable"),
    Sample("executables-aout-netbsd-nmagic", pad(be32(0x00860108) + le32(0x3000) + le32(0x1000), 64),
           "NetBSD/i386 a.out pure executable"),
    Sample("executables-as86.o", real("a38601002a330000000a0000000c0000005555555500000082040006000200"),
           "Linux-8086 object file (as86)"),
    Sample("executables-elks.out", real("0103100420000000040000000000000000000000000000000480000010000000b80100c3"),
           "Minix/ELKS a.out executable, 8086"),
    Sample("executables-elks-sep.out", real("0103200420000000100000000400000000000000000000000080000010000000"),
           "Minix/ELKS a.out executable, 8086, separate I&D"),
    Sample("executables-minix386.out", real("0103101020000000040000000000000000000000000000000480000010000000b80100c3"),
           "Minix a.out executable, 80386"),
] + [
    Sample("executables-plan9-%s" % arch.split()[-1].lower(), pad(be32(magic) + be32(0x4f20) + be32(0x1a8)
                                                                 + be32(0x1c40) + be32(0x2b0c) + be32(0x1020), 64),
           "Plan 9 executable, %s" % arch)
    for magic, arch in ((0x1eb, "Intel 386"), (0x8a97, "AMD64"), (0x647, "ARM"), (0x8c47, "ARM64"),
                        (0x407, "MIPS"), (0x2ab, "SPARC"), (0x6eb, "PowerPC"), (0x8b6b, "PowerPC 64"))
] + [
    Sample("executables-som-10", pad(be16(0x20b) + be16(0x107) + bytes(60), 128), "HP PA-RISC1.0 SOM relocatable object"),
    Sample("executables-som-11", pad(be16(0x210) + be16(0x10b) + bytes(60), 128), "HP PA-RISC1.1 SOM demand-load executable"),
    Sample("executables-som-20", pad(be16(0x214) + be16(0x10e) + bytes(60), 128), "HP PA-RISC2.0 SOM shared library"),
    Sample("executables-gemdos.prg", pad(be16(0x601a) + be32(0x1234) + be32(0x200) + be32(0x400) + be32(0)
                                         + be32(0) + be32(0) + be16(0) + b"\x4e\x56", 64),
           "GEMDOS executable (Atari ST), text 4660 bytes, data 512 bytes, relocatable"),
    Sample("executables-amiga-unit.o", pad(be32(0x3e7) + be32(2) + b"main.c\0\0" + be32(0x3e8), 32),
           'AmigaOS object module, "main.c"'),
    Sample("executables-amiga-lib.lib", pad(be32(0x3fa) + be32(40) + be32(0x3e9), 32), "AmigaOS link library"),
] + [
    Sample("executables-te-%04x.efi" % machine, pad(b"VZ" + le16(machine) + b"\x03\x0b" + le16(0x1e0)
                                                    + le32(0x2a0) + le32(0x240) + bytes(16), 64),
           "UEFI Terse Executable (TE), %s, 3 sections" % name)
    for machine, name in ((0x14c, "Intel 80386"), (0x8664, "x86-64"), (0xaa64, "Aarch64"),
                          (0x200, "Intel Itanium"), (0x1c2, "ARM Thumb"), (0x5064, "RISC-V 64-bit"))
] + [
    Sample("executables-win32.res", b"\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0" + bytes(16)
           + le32(0x2e8) + le32(0x20) + b"\xff\xff\x03\0\xff\xff\x01\0", "MS Windows 32-bit compiled resources"),
    Sample("executables-dotnet.resources", b"\xce\xca\xef\xbe\x01\0\0\0" + le32(0x91)
           + b"\x6cSystem.Resources.ResourceReader, mscorlib", ".NET managed resources"),
    Sample("executables-typelib.tlb", b"MSFT\x02\0\x01\0" + le32(0) + le32(0x409) + bytes(16), "Microsoft type library (MSFT)"),
    Sample("executables-pdb2.pdb", b"Microsoft C/C++ program database 2.00\r\n\x1aJG\0\0" + le32(0x400) + le16(0x52),
           "MSVC program database, version 2.00, 1024 bytes/page"),
    Sample("executables-installshield.inx", b"aLuZ\0\0Copyright (c) 1990-1999 Stirling Technologies, Ltd.\0\x01",
           "InstallShield compiled rules"),
    Sample("executables-squeak.image", pad(le32(6504) + le32(64) + le32(0x1400000) + le32(0x4b000000), 64),
           "Smalltalk image (Squeak), format 6504"),
    Sample("executables-squeak6502.image", pad(le32(6502) + le32(64) + le32(0x100000), 64),
           "Smalltalk image (Squeak), format 6502"),
    Sample("executables-squeak6505.image", pad(le32(6505) + le32(64) + le32(0x100000), 64),
           "Smalltalk image (Squeak), format 6505"),
    Sample("executables-spur.image", pad(le32(6521) + le32(64) + le32(0x3000000), 64), "Smalltalk image (Spur), format 6521"),
    Sample("executables-spur64.image", pad(le32(68021) + le32(128) + struct.pack("<Q", 0x6000000), 128),
           "Smalltalk image (Spur 64-bit), format 68021"),
    Sample("executables-chez.boot", b"\0\0\0\0chez\x0b9.5.9\x00\x01\x02", "Chez Scheme fasl data"),
    Sample("executables-dart.dill", be32(0x90abcdef) + be32(106) + b"8b5ed8bc2a1d\0" + bytes(8),
           "Dart kernel binary, format version 106"),
    Sample("executables-parrot.pbc", b"\xfePBC\r\n\x1a\n\x08\x00\x00\x06\x00\x00\x00\x00", "Parrot bytecode, 8-byte words"),
    Sample("executables-tads2.gam", b"TADS2 bin\n\r\x1av2.5.17\0\n\rThu Mar 14 12:00:00 2002\0",
           "TADS 2 compiled game"),
    Sample("executables-tads2.sav", b"TADS2 save\n\r\x1a\x0e\x00game.gam\0", "TADS 2 saved game"),
    Sample("executables-tads3.t3", b"T3-image\r\n\x1a\x01\x00" + bytes(32), "TADS 3 image"),
    Sample("executables-adrift.taf", bytes.fromhex("3c423fc96a87c2cf92453e613030") + bytes.fromhex("c9bc4f1e22a0") * 8,
           "ADRIFT text adventure (TAF)"),
    Sample("executables-glulx.ulx", b"Glul\x00\x03\x01\x02" + be32(0x4800) + be32(0x1e00) + be32(0x5200), "Glulx game, version 3.1.2"),
    Sample("executables-yarb.yarb", b"YARB" + le32(3) + le32(2) + le32(1200) + le32(0) + le32(1), "Ruby YARV compiled code, version 3.2"),
    Sample("executables-yarb2.yarb", b"YARB" + le32(2) + le32(7) + le32(1200) + le32(0) + le32(1), "Ruby YARV compiled code, version 2.7"),
    Sample("executables-sbcl.fasl", b"# FASL\n  compiled from \"hello.lisp\"\n  using SBCL version 2.2.9\n",
           "Lisp FASL file (SBCL or CMUCL)"),
    Sample("executables-squirrel.cnut", b"\xfa\xfaRIQS\x01\0\0\0\x04\0\0\0", "Squirrel bytecode"),
    Sample("executables-hashlink.hl", b"HLB\x04\x01\x05\x0a\x03", "HashLink bytecode, version 4"),
    Sample("executables-hashlink5.hl", b"HLB\x05\x01\x05\x0a\x03", "HashLink bytecode, version 5"),
    Sample("executables-3dsx.3dsx", b"3DSX\x2c\x00\x08\x00" + le32(0) + le32(0x3000) + le32(0x1000), "Nintendo 3DS homebrew executable (3DSX)"),
    Sample("executables-3dsx-plain.3dsx", b"3DSX\x20\x00\x08\x00" + le32(0) + le32(0x3000) + le32(0x1000),
           "Nintendo 3DS homebrew executable (3DSX)"),
    Sample("executables-nso.nso", b"NSO0" + le32(0) + le32(0) + le32(0x3f) + bytes(16), "Nintendo Switch executable (NSO)"),
    Sample("executables-nro.nro", b"\0\0\0\0" + le32(0x80) + le32(0) + le32(0) + b"NRO0" + le32(0) + le32(0x25000) + le32(0),
           "Nintendo Switch homebrew executable (NRO), 151552 bytes"),
    Sample("executables-self.self", b"SCE\0\0\0\0\x02\0\0\0\x01" + be32(0x350) + bytes(12), "PlayStation 3 signed executable (SELF)"),
    Sample("executables-pbp.pbp", b"\0PBP\0\0\x01\0" + le32(0x28) + le32(0x3a8) + bytes(16), "PSP package (PBP)"),
    Sample("executables-psp-prx.prx", b"~PSP\x00\x08\x01\x01hello_module\0" + bytes(8), "PSP encrypted executable (PRX)"),
    Sample("executables-xex.xex", b"XEX2\0\0\0\x01" + be32(0x3000) + be32(0) + be32(0x200), "Xbox 360 executable (XEX)"),
    # registry cases: the Python releases by their own numbers, Mach-O file kinds
] + [
    Sample("executables-pyc-%s-%d" % (ver, num), pyc(num), "Python %s byte-compiled" % ver)
    for num, ver in ((20121, "1.5"), (50428, "1.6"), (62011, "2.3"), (62061, "2.4"), (62131, "2.5"), (3131, "3.0"), (3151, "3.1"),
                     (3180, "3.2"), (3230, "3.3"), (3350, "3.5"), (3379, "3.6"))
] + [
    Sample("executables-macho32-ppc-core", macho(0xfeedface, "be", 18, 0, 4), "Mach-O 32-bit ppc core"),
    Sample("executables-macho64-dsym", macho(0xfeedfacf, "le", 0x01000007, 3, 10),
           "Mach-O 64-bit x86_64 dSYM companion file"),
    Sample("executables-macho64-dylinker", macho(0xfeedfacf, "le", 0x0100000c, 0, 7),
           "Mach-O 64-bit arm64 dynamic linker"),
    Sample("executables-macho32-fvmlib", macho(0xfeedface, "be", 6, 1, 3),
           "Mach-O 32-bit m68k fixed virtual memory shared library"),
    Sample("executables-macho64-kext", macho(0xfeedfacf, "le", 0x01000007, 3, 11),
           "Mach-O 64-bit x86_64 kext bundle"),
    Sample("executables-macho32-preload", macho(0xfeedface, "le", 12, 9, 5),
           "Mach-O 32-bit armv7 preload executable"),
    Sample("executables-macho32-stub", macho(0xfeedface, "le", 7, 3, 9),
           "Mach-O 32-bit i386 dynamically linked shared library stub"),
]

# SunOS 4 a.out, RISC OS AIF and Symbian E32 images.
SAMPLES += [
] + [
    Sample("executables-sunos-%08x" % magic, pad(be32(magic) + be32(0x2000) + be32(0x1000) + be32(0), 64), desc)
    for magic, desc in (
        (0x8103010b, "SunOS/SPARC dynamically linked executable"),
        (0x8003010b, "SunOS/SPARC dynamically linked executable"),
        (0x0103010b, "SunOS/SPARC demand-paged executable"),
        (0x0003010b, "SunOS/SPARC demand-paged executable"),
        (0x01030108, "SunOS/SPARC pure executable"), (0x00030108, "SunOS/SPARC pure executable"),
        (0x01030107, "SunOS/SPARC impure executable or object"),
        (0x00030107, "SunOS/SPARC impure executable or object"),
        (0x8102010b, "SunOS/mc68020 dynamically linked executable"),
        (0x0102010b, "SunOS/mc68020 demand-paged executable"),
        (0x0002010b, "SunOS/mc68020 demand-paged executable"))
] + [
    Sample("executables-riscos-aif", pad(le32(0xe1a00000) + le32(0xe1a00000) + le32(0xeb00000c) + le32(0xeb00001b)
                                         + le32(0xef000011) + le32(0x1000) + le32(0x200) + le32(0), 128),
           "RISC OS AIF executable, not compressed"),
    Sample("executables-e32-exe", pad(le32(0x1000007a) + le32(0x100039ce) + le32(0x10005b8a) + le32(0x2b3c4d5e)
                                      + b"EPOC" + le32(0x1000), 128), "Symbian OS executable (E32 image), program"),
    Sample("executables-e32-dll", pad(le32(0x10000079) + le32(0x1000008d) + le32(0x10005b8b) + le32(0x2b3c4d5e)
                                      + b"EPOC" + le32(0x1000), 128), "Symbian OS executable (E32 image), DLL"),
]


# A Java object stream of GeoGebra 1, and Emacs Lisp byte code of Emacs 19.
SAMPLES += [
    Sample("executables-geogebra1.geo", b"\xac\xed\x00\x05sr\x00\x1bgeogebra.GeoGebraAppletData" + b"\x00" * 8 + b"\x02\x00\x01",
           "Java serialization data, version 5, GeoGebra 1 construction"),
    Sample("executables-openproj.pod", b"\xac\xed\x00\x05\x77\x06\x00\x04\x31\x2e\x32\x00sr\x00\x23"
           b"com.projity.server.data.ProjectData" + b"\x5c\x8a\x1e\x07\x3b\x44\x91\x02\x02\x00\x00xp",
           "Java serialization data, version 5, OpenProj project"),
    Sample("executables-emacs19.elc", b";ELC\x13\x00\x00\x00\n;;; Compiled by rms@gnu.ai.mit.edu on Tue Jun  1 1993\n",
           "Emacs Lisp byte-compiled code, version 19"),
]
