"""Samples for magic/system: boot and disk images, file systems, system files."""
import struct

from samplelib import Sample, at, be16, be32, le16, le32, pad


def mbr(partitions, size=512):
    """A boot sector with (status, type, start, sectors) partition entries."""
    pieces = [(510, b"\x55\xaa")]
    for i, (status, kind, start, count) in enumerate(partitions):
        pieces.append((0x1be + 16 * i, bytes([status, 0, 0, 0, kind, 0, 0, 0]) + le32(start) + le32(count)))
    return at(size, *pieces)


def fat_boot(oem, kind, label):
    """A FAT12/16 boot sector."""
    bpb = oem + le16(512) + b"\x04" + le16(1) + b"\x02" + le16(512) + le16(2880) + b"\xf0"
    return at(512, (0, b"\xeb\x3c\x90" + bpb), (38, b"\x29\x78\x56\x34\x12" + label + kind), (510, b"\x55\xaa"))


def ext(incompat, compat=0x3c, name=b""):
    return at(2048, (1080, le16(0xef53)), (1100, le32(1)), (1116, le32(compat) + le32(incompat)),
              (1144, name))


def pcap(magic, order, linktype):
    e = "<" if order == "le" else ">"
    return pad(struct.pack(e + "IHHiIII", magic, 2, 4, 0, 0, 65535, linktype), 40)


def icc(cls, space, pcs, version=0x04300000):
    return at(132, (0, be32(132) + b"lcms" + be32(version) + cls + space + pcs), (36, b"acspAPPL"))


SAMPLES = [
    # Kernels and boot images.
    Sample("system-bzimage",
           at(2048, (0x1f1, b"\x1b"), (0x1fe, b"\x55\xaa"), (0x202, b"HdrS\x0c\x02"), (0x20e, le16(0x300)),
              (0x211, b"\x01"), (0x500, b"4.19.0-6-686 (debian-kernel@lists.debian.org) #1\0")),
           "Linux kernel x86 boot executable, bzImage, version 4.19.0-6-686 "
           "(debian-kernel@lists.debian.org) #1"),
    Sample("system-zimage", at(1024, (0x1fe, b"\x55\xaa"), (0x202, b"HdrS\x02\x02"), (0x211, b"\x00")),
           "Linux kernel x86 boot executable, zImage"),
    Sample("system-arm64-image", at(128, (0, b"\x1f\x20\x03\xd5"), (0x18, le32(0xa)), (0x38, b"ARMd")),
           "Linux kernel ARM64 boot executable Image, little-endian"),
    # arm64 and RISC-V kernels with an EFI stub: the first instruction reads "MZ"
    Sample("system-arm64-efi-image",
           at(128, (0, b"MZ\x40\xfa"), (0x18, le32(0xa)), (0x38, b"ARMd"), (0x3c, le32(0x40)), (0x40, b"PE\0\0")),
           "Linux kernel ARM64 boot executable Image, with EFI stub"),
    Sample("system-riscv-efi-image",
           at(128, (0, b"MZo\x10"), (0x30, b"RISCV\0\0\0"), (0x38, b"RSC\x05"), (0x3c, le32(0x40)), (0x40, b"PE\0\0")),
           "Linux kernel RISC-V boot executable Image, with EFI stub"),
    # x86 kernels before 6.x jump right after "MZ", which no DOS header does
    Sample("system-bzimage-old-efi",
           at(1024, (0, b"MZ\xea\x07\x00\xc0"), (0x3c, le32(0x82)), (0x82, b"PE\0\0"), (0x1fe, b"\x55\xaa"),
              (0x202, b"HdrS\x0d\x02"), (0x211, b"\x01")),
           "Linux kernel x86 boot executable, bzImage"),
    Sample("system-riscv-image", at(128, (0x30, b"RISCV\0\0\0"), (0x38, b"RSC\x05")),
           "Linux kernel RISC-V boot executable Image"),
    Sample("system-arm-zimage", at(128, (0x24, le32(0x016f2818) + le32(0) + le32(0x3000) + le32(0x04030201))),
           "Linux kernel ARM boot executable zImage, little-endian"),
    Sample("system-android-boot",
           pad(b"ANDROID!" + struct.pack("<10I", 8000000, 0x8000, 2000000, 0x1000000, 0, 0, 0x100, 2048, 2, 0)
               + pad(b"pixel", 16), 1024),
           "Android bootimg, version 2, kernel 8000000 bytes, ramdisk 2000000 bytes, name \"pixel\""),
    Sample("system-android-boot-v4",
           pad(b"ANDROID!" + struct.pack("<8I", 9000000, 3000000, 0, 1584, 0, 0, 0, 0) + le32(4), 1024),
           "Android bootimg, version 4, kernel 9000000 bytes, ramdisk 3000000 bytes"),
    Sample("system-uimage",
           pad(be32(0x27051956) + be32(0) + be32(0) + be32(4000000) + be32(0x8000) + be32(0x8000) + be32(0)
               + bytes([5, 2, 2, 1]) + pad(b"Linux-5.10.0", 32), 96),
           "u-boot legacy uImage, Linux-5.10.0, Linux, ARM, OS kernel image, gzip compressed, 4000000 bytes"),
    Sample("system-dtb", pad(be32(0xd00dfeed) + be32(1200) + be32(56) + be32(1000) + be32(40) + be32(17), 64),
           "Device Tree Blob, version 17, size 1200"),
    Sample("system-android-sparse",
           pad(le32(0xed26ff3a) + le16(1) + le16(0) + le16(28) + le16(12) + le32(4096) + le32(1000) + le32(5), 64),
           "Android sparse image, version 1.0, block size 4096, 1000 blocks, 5 chunks"),
    Sample("system-ubi", pad(b"UBI#\x01", 64), "UBI image, version 1"),
    Sample("system-uefi-capsule",
           pad(bytes.fromhex("bd86663b760d3040b70eb5519e2fc5a0") + le32(28) + le32(0x50000) + le32(4096), 64),
           "UEFI capsule image, header 28 bytes, total 4096 bytes"),
    Sample("system-uefi-fmp-capsule",
           pad(bytes.fromhex("edd5cb6d2de8444cbda17194199ad92a") + le32(32) + le32(0x40000) + le32(8192), 64),
           "UEFI firmware management capsule image, header 32 bytes, total 8192 bytes"),
    Sample("system-uefi-fv", at(72, (32, struct.pack("<Q", 0x20000) + b"_FVH" + le32(0x4feff) + le16(72)
                                     + le16(0) + b"\x00\x00\x00\x02")),
           "UEFI firmware volume, 131072 bytes, revision 2"),

    # Partition tables and boot sectors; the plain MBR test comes last.
    Sample("system-gpt",
           at(1024, (510, b"\x55\xaa"), (0x1c2, b"\xee"), (512, b"EFI PART" + le32(0x10000) + le32(92)),
              (592, le32(128) + le32(128))),
           "GPT partition table, version 1.0, 128 partition entries"),
    Sample("system-gpt-4k", at(4608, (510, b"\x55\xaa"), (4096, b"EFI PART" + le32(0x10000)), (4176, le32(128))),
           "GPT partition table, 4096-byte sectors, version 1.0, 128 partition entries"),
    Sample("system-ntfs", at(512, (0, b"\xeb\x52\x90NTFS    " + le16(512) + b"\x08"), (510, b"\x55\xaa")),
           "NTFS boot sector, 512 bytes/sector, 8 sectors/cluster"),
    Sample("system-exfat", at(512, (0, b"\xeb\x76\x90EXFAT   "), (108, b"\x09\x03"), (510, b"\x55\xaa")),
           "exFAT boot sector, 2^9 bytes/sector"),
    Sample("system-bitlocker", at(512, (0, b"\xeb\x58\x90-FVE-FS-" + le16(512)), (510, b"\x55\xaa")),
           "BitLocker encrypted volume"),
    Sample("system-fat12", fat_boot(b"mkfs.fat", b"FAT12   ", b"BOOTDISK   "),
           "FAT boot sector, FAT12, OEM-ID \"mkfs.fat\", 512 bytes/sector, label \"BOOTDISK   \""),
    Sample("system-fat16", fat_boot(b"MSDOS5.0", b"FAT16   ", b"NO NAME    "),
           "FAT boot sector, FAT16, OEM-ID \"MSDOS5.0\", 512 bytes/sector, label \"NO NAME    \""),
    Sample("system-fat32",
           at(512, (0, b"\xeb\x58\x90mkfs.fat" + le16(4096)), (66, b"\x29\x11\x22\x33\x44EFI        FAT32   "),
              (510, b"\x55\xaa")),
           "FAT boot sector, FAT32, OEM-ID \"mkfs.fat\", 4096 bytes/sector, label \"EFI        \""),

    # File systems.
    Sample("system-ext4", ext(0x2c2, name=b"rootfs"),
           "Linux rev 1.0 ext4 filesystem data, volume name \"rootfs\" (extents) (64bit)"),
    Sample("system-ext3", ext(0x2, compat=0x3c), "Linux rev 1.0 ext3 filesystem data"),
    Sample("system-ext2", ext(0x2, compat=0x38), "Linux rev 1.0 ext2 filesystem data"),
    Sample("system-squashfs",
           pad(b"hsqs" + struct.pack("<IIIIHHHHHHQQ", 1500, 0x60000000, 131072, 20, 4, 17, 0xc0, 1, 4, 0,
                                     0x100, 9000000), 96),
           "Squashfs filesystem, little endian, version 4.0, xz compressed, 9000000 bytes, 1500 inodes, "
           "blocksize: 131072 bytes"),
    Sample("system-squashfs-be", pad(b"sqsh" + bytes(24) + be16(3) + be16(1), 96),
           "Squashfs filesystem, big endian, version 3.1"),
    Sample("system-cramfs",
           pad(le32(0x28cd3d45) + le32(4096) + le32(3) + le32(0) + b"Compressed ROMFS" + bytes(16) + b"initrd", 64),
           "Linux Compressed ROM File System data, little endian, size 4096, version 2, name \"initrd\""),
    Sample("system-cramfs-be",
           pad(be32(0x28cd3d45) + be32(8192) + be32(0) + be32(0) + b"Compressed ROMFS" + bytes(16) + b"rom", 64),
           "Linux Compressed ROM File System data, big endian, size 8192, name \"rom\""),
    Sample("system-romfs", pad(b"-rom1fs-" + be32(2048) + be32(0) + b"rootfs\0", 64),
           "romfs filesystem, version 1, 2048 bytes, named \"rootfs\""),
    Sample("system-xfs", at(512, (0, b"XFSB" + be32(4096)), (100, be16(0xb4a5)), (108, b"data")),
           "SGI XFS filesystem data, block size 4096, version 5, label \"data\""),
    Sample("system-erofs", at(1200, (1024, le32(0xe0f5e1e2))), "EROFS filesystem"),
    Sample("system-f2fs", at(1200, (1024, le32(0xf2f52010) + le16(1) + le16(16))), "F2FS filesystem, version 1.16"),
    Sample("system-hfsplus", at(1536, (1024, b"H+\0\x04")), "Macintosh HFS Extended version 4 data"),
    Sample("system-hfsx", at(1536, (1024, b"HX\0\x05")), "Macintosh HFSX version 5 data"),
    Sample("system-apfs", at(128, (32, b"NXSB" + le32(4096))), "Apple File System (APFS), block size 4096"),
    Sample("system-lvm2", at(1024, (512, b"LABELONE" + le32(1) + bytes(4) + le32(0) + le32(32) + b"LVM2 001"
                                     + b"x2ngm5C3d3D1ZzHMbHyB3Z0ShCNBfLZA" + le32(0x1000))),
           "LVM2 PV (Linux Logical Volume Manager), UUID: x2ngm5C3d3D1ZzHMbHyB3Z0ShCNBfLZA"),
    Sample("system-swap", at(4096, (1024, le32(1) + le32(1000) + le32(0) + bytes(16) + b"swap0"),
                             (4086, b"SWAPSPACE2")),
           "Linux swap file, version 1, label \"swap0\""),
    Sample("system-swap-old", at(4096, (4086, b"SWAP-SPACE")), "Linux swap file, version 0"),
    Sample("system-luks1", pad(b"LUKS\xba\xbe\0\x01" + pad(b"aes", 32) + pad(b"xts-plain64", 32)
                               + pad(b"sha256", 32) + bytes(64) + b"0b8f6a3c-1d2e-4f5a-8b9c-0d1e2f3a4b5c", 256),
           "LUKS encrypted file, ver 1, cipher aes, mode xts-plain64, hash sha256, "
           "UUID: 0b8f6a3c-1d2e-4f5a-8b9c-0d1e2f3a4b5c"),

    # Disk images.
    Sample("system-qcow2", pad(b"QFI\xfb" + be32(3) + bytes(16) + be32(0) + be32(1 << 30), 128),
           "QEMU QCOW2 Image (v3), 1073741824 bytes"),
    Sample("system-qcow1", pad(b"QFI\xfb" + be32(1) + bytes(16) + be32(1) + be32(0), 64),
           "QEMU QCOW Image (v1)"),
    Sample("system-vmdk", pad(b"KDMV" + le32(1) + le32(3), 512), "VMware4 disk image, version 1"),
    Sample("system-vmdk2", pad(b"KDMV" + le32(2) + le32(3), 512), "VMware4 disk image, version 2"),
    Sample("system-vmdk3", pad(b"KDMV" + le32(3) + le32(3), 512), "VMware4 disk image, version 3"),
    Sample("system-vmdk-cowd", pad(b"COWD" + le32(1), 512), "VMware3 disk image"),
    Sample("system-vmdk-descriptor", b"# Disk DescriptorFile\nversion=1\nCID=fffffffe\n",
           "VMware4 disk image descriptor"),
    Sample("system-vhd", pad(b"conectix" + be32(2) + be32(0x10000) + be32(0x200) + be32(0) + be32(0x2a000000)
                             + b"qemu" + be32(0x50003) + b"Wi2k" + bytes(20) + be32(3), 512),
           "Microsoft Disk Image, Virtual Server or Virtual PC, dynamic, created by qemu"),
    Sample("system-vhdx", pad(b"vhdxfile" + "QEMU".encode("utf-16-le"), 128), "Microsoft Disk Image eXtended"),
    Sample("system-vdi", at(512, (0, b"<<< Oracle VM VirtualBox Disk Image >>>\n"), (64, le32(0xbeda107f) + le32(0x10001))),
           "VirtualBox Disk Image, version 1.1"),
    Sample("system-parallels", pad(b"WithoutFreeSpace" + le32(2), 64), "Parallels disk image"),
    Sample("system-parallels-ext", pad(b"WithouFreSpacExt" + le32(2), 64), "Parallels disk image, expanding"),

    # Linux system files.
    Sample("system-tzif", pad(b"TZif2" + bytes(15) + be32(0) + be32(0) + be32(0) + be32(236) + be32(8) + be32(20), 64),
           "timezone data (TZif), version 2, 236 transition times, 8 local time types, no leap seconds"),
    Sample("system-tzif3", pad(b"TZif3" + bytes(15) + be32(0) + be32(0) + be32(2) + be32(100) + be32(4) + be32(8), 64),
           "timezone data (TZif), version 3, 100 transition times, 4 local time types, 2 leap seconds"),
    Sample("system-tzif4", pad(b"TZif4" + bytes(15) + be32(0) + be32(0) + be32(0) + be32(0) + be32(1) + be32(4), 64),
           "timezone data (TZif), version 4, 0 transition times, 1 local time types, no leap seconds"),
    Sample("system-tzif-text", b"TZif you must: notes on the zone files.\n", "English text"),
    Sample("system-tzif1", pad(b"TZif" + bytes(16) + be32(1) + be32(1) + be32(27) + be32(0) + be32(1) + be32(4), 64),
           "timezone data (TZif), version 1, 0 transition times, 1 local time types, 27 leap seconds"),
    Sample("system-journal", pad(b"LPKSHHRH" + le32(0) + le32(0x1c) + b"\x02", 64),
           "Journal file, archived, zstd compressed, compact"),
    Sample("system-hwdb", pad(b"KSLPHHRH" + le32(256), 64), "systemd hwdb database"),
    Sample("system-ldcache", pad(b"glibc-ld.so.cache1.1" + le32(800), 64),
           "GNU libc dynamic linker cache, format 1.1"),
    Sample("system-ldcache-old", pad(b"ld.so-1.7.0" + le32(800), 64),
           "GNU libc dynamic linker cache, old format"),
    Sample("system-terminfo", pad(le16(0o432) + le16(34) + le16(44) + le16(15) + le16(180) + le16(1100)
                                  + b"xterm-256color|xterm with 256 colors\0", 128),
           "Compiled terminfo entry \"xterm-256color|xterm with 256 colors\""),
    Sample("system-terminfo32", pad(le16(0o1036) + le16(10) + le16(44) + le16(15) + le16(180) + le16(1100)
                                    + b"foot|foot\0", 128),
           "Compiled terminfo entry \"foot|foot\", 32-bit numbers"),

    # Packet captures.
    Sample("system-pcap-le", pcap(0xa1b2c3d4, "le", 1),
           "pcap capture file, microsecond ts (little-endian), version 2.4, Ethernet, capture length 65535"),
    Sample("system-pcap-ns-be", pcap(0xa1b23c4d, "be", 127),
           "pcap capture file, nanosecond ts (big-endian), version 2.4, 802.11 with radiotap header, "
           "capture length 65535"),
    Sample("system-pcap-linktype-fcs", pcap(0xa1b2c3d4, "le", 0x10000000 | 113),
           "pcap capture file, microsecond ts (little-endian), version 2.4, Linux cooked v1, "
           "capture length 65535"),

    # Windows system files.
    Sample("system-regf", pad(b"regf" + le32(5) + le32(5) + bytes(8) + le32(1) + le32(5) + le32(0), 512),
           "MS Windows registry file, NT/2000 or above, version 1.5"),
    Sample("system-creg", pad(b"CREG" + le32(0x10000), 64), "MS Windows 95/98/ME registry file"),
    Sample("system-lnk", pad(le32(0x4c) + bytes.fromhex("0114020000000000c000000000000046") + le32(0xdb)
                             + le32(0x20) + bytes(24) + le32(3072), 76),
           "MS Windows shortcut, item id list, file or directory, relative path, working directory, icon, "
           "length=3072"),
    Sample("system-lnk-dir", pad(le32(0x4c) + bytes.fromhex("0114020000000000c000000000000046") + le32(0x3)
                                 + le32(0x10), 76),
           "MS Windows shortcut, item id list, file or directory, directory, length=0"),
    Sample("system-evtx", pad(b"ElfFile\0" + bytes(24) + le32(128) + le16(1) + le16(3) + le16(4096) + le16(7), 128),
           "MS Windows Vista Event Log, version 3.1, 7 chunks"),
    Sample("system-evt", pad(le32(0x30) + b"LfLe" + le32(1) + le32(1), 48), "MS Windows Event Log"),
    Sample("system-prefetch", pad(le32(30) + b"SCCA" + le32(17) + le32(3000) + "NOTEPAD.EXE".encode("utf-16-le"), 128),
           "MS Windows prefetch file, Windows 10/11"),
    *[Sample("system-prefetch-%d" % version, pad(le32(version) + b"SCCA" + le32(17) + le32(3000), 128),
             "MS Windows prefetch file, " + system)
      for version, system in ((17, "Windows XP/2003"), (23, "Windows Vista/7"), (26, "Windows 8.1"))],
    Sample("system-prefetch-mam", pad(b"MAM\x04" + le32(20000), 16), "MS Windows 10 compressed prefetch file"),
    Sample("system-thumbcache", pad(b"CMMM" + le32(21) + le32(1), 32), "MS Windows thumbnail cache"),
    Sample("system-thumbcache-idx", pad(b"IMMM" + le32(21), 32), "MS Windows thumbnail cache index"),
    Sample("system-minidump", pad(b"MDMP" + le32(0xa793) + le32(13) + le32(32) + le32(0) + le32(1700000000), 64),
           "Mini DuMP crash report, 13 streams, Tue Nov 14 22:13:20 2023"),

    # Apple system files.
    Sample("system-ds-store", pad(b"\0\0\0\x01Bud1" + be32(0x1000) + be32(0x800), 64), "Apple Desktop Services Store"),
    Sample("system-bookmark", pad(b"book\0\0\0\0mark\0\0\0\0" + le32(0x38), 64), "macOS alias (bookmark data)"),
    Sample("system-bplist", b"bplist00\xd1\x01\x02Q", "Apple binary property list"),
    Sample("system-bplist15", pad(b"bplist15\x13", 32), "Apple binary property list, version 15"),

    # Console ROMs and game data.
    Sample("system-nes", pad(b"NES\x1a\x02\x01\x03\x00", 64),
           "NES ROM image (iNES), 2 x 16k PRG, 1 x 8k CHR, vertical mirroring, battery-backed"),
    Sample("system-nes2", pad(b"NES\x1a\x20\x00\x00\x08", 64),
           "NES ROM image (NES 2.0), 32 x 16k PRG, 0 x 8k CHR, horizontal mirroring"),
    Sample("system-gameboy", at(0x150, (0x104, bytes.fromhex("ceed6666cc0d000b03730083000c000d")),
                                (0x134, b"POKEMON YELLOW\0\x80")),
           "Game Boy ROM image: \"POKEMON YELLOW\" (Color)"),
    Sample("system-gba", at(0xc0, (4, bytes.fromhex("24ffae51699aa221")), (0xa0, b"METROID4USA\0AMTE")),
           "Game Boy Advance ROM image: \"METROID4USA\""),
    Sample("system-n64", at(0x40, (0, be32(0x80371240)), (0x20, b"SUPER MARIO 64      \0")),
           "Nintendo 64 ROM image: \"SUPER MARIO 64      \""),
    Sample("system-n64-swapped", at(0x40, (0, be32(0x37804012))), "Nintendo 64 ROM image (byte-swapped)"),
    Sample("system-genesis", at(0x200, (0x100, b"SEGA MEGA DRIVE (C)SEGA 1991.APR")),
           "Sega Mega Drive / Genesis ROM image"),
    Sample("system-iwad", pad(b"IWAD" + le32(2306) + le32(4000000), 32), "Doom IWAD data, 2306 lumps"),
    Sample("system-pwad", pad(b"PWAD" + le32(6) + le32(240), 32), "Doom PWAD data, 6 lumps"),
    Sample("system-wad2", pad(b"WAD2" + le32(40) + le32(90000), 32), "Quake WAD2 texture data, 40 entries"),
    Sample("system-wad3", pad(b"WAD3" + le32(12) + le32(50000), 32), "Half-Life WAD3 texture data, 12 entries"),

    # Colour profiles and application data.
    Sample("system-icc", icc(b"mntr", b"RGB ", b"XYZ "),
           "ICC color profile, version 4.3, display device, RGB data, PCS XYZ"),
    Sample("system-icc-v2", icc(b"prtr", b"CMYK", b"Lab ", 0x02100000),
           "ICC color profile, version 2.1, output device, CMYK data, PCS Lab"),
    # Version 5 profiles (iccMAX) bring device classes of their own
    Sample("system-icc-max", icc(b"mvis", b"RGB ", b"XYZ ", 0x05000000),
           "ICC color profile, version 5.0 (iccMAX), multiplex visualization, RGB data, PCS XYZ"),
    Sample("system-dwg", pad(b"AC1032\0\0\0\0\0\x00\x03", 128), "DWG AutoCAD drawing, AutoCAD 2018 (AC1032)"),
    Sample("system-dwg-r14", pad(b"AC1014\0\0\0\0\0\x01", 128), "DWG AutoCAD drawing, release 14 (AC1014)"),
    Sample("system-dxf-binary", b"AutoCAD Binary DXF\r\n\x1a\x00\x00\x00SECTION\x00",
           "AutoCAD binary DXF"),
    Sample("system-blend", pad(b"BLENDER-v293REND" + le32(72), 64),
           "Blender3D, saved as 64-bits little endian with version 2.93"),
    Sample("system-blend-32-be", pad(b"BLENDER_V249REND", 64),
           "Blender3D, saved as 32-bits big endian with version 2.49"),
    Sample("system-blend5", pad(b"BLENDER17-01v0500" + bytes(7), 64),
           "Blender3D, saved as 64-bits little endian with version 5.00"),
    # 3D models and CAD exchange files
    Sample("system-glb", pad(b"glTF" + le32(2) + le32(1924) + le32(1000) + b"JSON", 32),
           "glTF binary model, version 2, 1924 bytes"),
    Sample("system-glb1", pad(b"glTF" + le32(1) + le32(17754) + le32(1000) + le32(0), 32),
           "glTF binary model, version 1, 17754 bytes"),
    Sample("system-ply-ascii.ply", b"ply\nformat ascii 1.0\nelement vertex 8\n", "PLY 3D model, ASCII"),
    Sample("system-ply-crlf.ply", b"ply\r\nformat ascii 1.0\r\nelement vertex 8\r\n", "PLY 3D model, ASCII"),
    Sample("system-ply-le.ply", b"ply\nformat binary_little_endian 1.0\nelement vertex 8\nend_header\n\0\0\x80?",
           "PLY 3D model, binary, little-endian"),
    Sample("system-ply-be.ply", b"ply\nformat binary_big_endian 1.0\nend_header\n?\x80\0\0",
           "PLY 3D model, binary, big-endian"),
    Sample("system-dxf.dxf", b"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n", "AutoCAD DXF drawing text"),
    Sample("system-dxf-crlf.dxf", b"  0\r\nSECTION\r\n  2\r\nHEADER\r\n", "AutoCAD DXF drawing text"),
    Sample("system-dxf-left.dxf", b"0\nSECTION\n2\nENTITIES\n0\nLINE\n", "AutoCAD DXF drawing text"),
    Sample("system-dxf-left-crlf.dxf", b"0\r\nSECTION\r\n2\r\nENTITIES\r\n", "AutoCAD DXF drawing text"),
    Sample("system-step.stp", b"ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('a'),'2;1');\n",
           "STEP product data exchange text"),
    Sample("system-iges.igs", b"IGES file written by a CAD program".ljust(72) + b"S      1\n"
           + b"1H,,1H;,4HPART".ljust(72) + b"G      1\n", "IGES product data exchange text"),
    Sample("system-iges-crlf.igs", b"".ljust(72) + b"S      1\r\n", "IGES product data exchange text"),
    Sample("system-iges-zero.igs", b"Start".ljust(72) + b"S0000001\n", "IGES product data exchange text"),
    Sample("system-iges-zero-crlf.igs", b"Start".ljust(72) + b"S0000001\r\n", "IGES product data exchange text"),
    Sample("system-vrml2.wrl", b"#VRML V2.0 utf8\nShape {}\n", "VRML 2.0 model text"),
    Sample("system-vrml1.wrl", b"#VRML V1.0 ascii\nSeparator {}\n", "VRML 1.0 model text"),
    Sample("system-x3dv.x3dv", b"#X3D V3.3 utf8\nPROFILE Interchange\n", "X3D model text, classic VRML encoding, version 3.3"),
    Sample("system-dwf.dwf", b"(DWF V06.00)PK\x03\x04", "Autodesk Design Web Format (DWF), version 06.00"),
    Sample("system-fbx", pad(b"Kaydara FBX Binary  \0\x1a\0" + le32(7500), 64), "Kaydara FBX model, version 7500"),
    Sample("system-fbx-ascii", b"; FBX 7.4.0 project file\n; ----\n", "Kaydara FBX model, ASCII, 7.4.0 project file"),
    Sample("system-draco", pad(b"DRACO\x02\x02\x01\x01\x00\x00", 32),
           "Google Draco 3D data, version 2.2, triangular mesh, edgebreaker encoding"),
    Sample("system-sketchup", pad(b"\xff\xfe\xff\x0e" + "SketchUp Model".encode("utf-16-le"), 64), "SketchUp model"),
    Sample("system-mie-be", pad(b"~\x10\x04\xfe0MIE\0\0\0\0~\x10\x04\x00Meta", 32), "MIE meta information, big-endian"),
    Sample("system-mie-le", pad(b"~\x18\x04\xfe0MIE\0\0\0\0~\x10\x04\x00Meta", 32),
           "MIE meta information, little-endian"),

    Sample("system-mbr", mbr([(0x80, 0x83, 2048, 1000000), (0, 0x82, 1002048, 8192)]),
           "DOS/MBR boot sector; partition 1: ID=0x83, active, start-sector 2048, 1000000 sectors; "
           "partition 2: ID=0x82, start-sector 1002048, 8192 sectors"),
    Sample("system-mbr-4", mbr([(0, 0, 0, 0), (0, 0, 0, 0), (0, 0, 0, 0), (0x80, 0xee, 1, 0xffffffff)]),
           "DOS/MBR boot sector; partition 4: ID=0xee, active, start-sector 1, 4294967295 sectors"),
    Sample("system-mbr-3", mbr([(0, 0, 0, 0), (0, 0, 0, 0), (0, 0x07, 63, 204800)]),
           "DOS/MBR boot sector; partition 3: ID=0x7, start-sector 63, 204800 sectors"),
    Sample("system-boot-sector", mbr([]), "DOS/MBR boot sector"),
]

# Files of the C library, systemd, desktop libraries and package tools.
LOCALE_MAGICS = [
    (0x20031114, "LC_NUMERIC"), (0x20031117, "LC_TIME"), (0x20031111, "LC_MONETARY"),
    (0x20031110, "LC_MESSAGES"), (0x20031112, "LC_PAPER"), (0x2003111D, "LC_NAME"),
    (0x2003111C, "LC_ADDRESS"), (0x2003111F, "LC_TELEPHONE"), (0x2003111E, "LC_MEASUREMENT"),
    (0x20031119, "LC_IDENTIFICATION"), (0x20090720, "LC_CTYPE"), (0x20051017, "LC_COLLATE"),
]
for magic, category in LOCALE_MAGICS:
    # Small 7-bit files, which the text rules would take for text.
    SAMPLES.append(Sample("system-locale-" + category.lower(),
                          le32(magic) + le32(6) + le32(0x20) + le32(0x22) + b"UTF-8\0",
                          "GNU libc locale data, " + category))
SAMPLES += [
    Sample("system-locale-other", le32(0x20031113) + le32(1) + le32(12), "GNU libc locale data"),
    Sample("system-locale-archive", pad(le32(0xDE020109) + le32(0) + le32(0x38), 64),
           "GNU libc locale archive"),
    Sample("system-ldconfig-aux", pad(b"glibc-ld.so.auxcache-2.0" + le32(555), 64),
           "GNU libc ldconfig auxiliary cache, format 2.0"),
    Sample("system-gconv-cache", pad(le32(0x20010324) + le16(16) + le16(0x39da) + le16(0x89b) + le16(0x5c46)
                                     + le16(0x695a) + b"\0\0NF_Z_62-010//", 64),
           "GNU libc iconv module cache"),
    Sample("system-journal-catalog", pad(b"RHHHKSLP" + bytes(8) + le32(0x28) + bytes(4) + le32(541) + bytes(4)
                                         + le32(0x38), 64),
           "systemd journal message catalog, 541 entries"),
    Sample("system-gvdb-le", pad(b"GVariant" + bytes(8) + le32(0x18) + le32(0x57c), 64),
           "GVariant database (GVDB), little-endian"),
    Sample("system-gvdb-be", pad(b"raVGtnai" + bytes(8) + be32(0x18) + be32(0x57c), 64),
           "GVariant database (GVDB), big-endian"),
    Sample("system-mime-magic", b"MIME-Magic\0\n[50:text/x-example]\n>0=\0\x04ABCD\n",
           "shared MIME-info magic data"),
    Sample("system-mime-treemagic", b"MIME-TreeMagic\0\n[50:x-content/example]\n>\"a\"=directory\n",
           "shared MIME-info tree magic data"),
    Sample("system-fontconfig", pad(le32(0xFC02FC04) + le32(8) + le32(144) + bytes(4) + le32(64), 64),
           "Fontconfig cache, version 8"),
    Sample("system-fontconfig-alloc", pad(le32(0xFC02FC05) + le32(7) + le32(144), 64),
           "Fontconfig cache, version 7"),
    Sample("system-xmlb", pad(b"XMLb" + le32(8) + bytes(range(16)) + le32(29), 64),
           "libxmlb binary XML silo, version 8"),
    Sample("system-apt-cache", pad(le32(0x98FE76DC) + le16(16) + le16(0) + b"\0\0\x1c\x2c", 64),
           "APT package cache, version 16.0"),
    Sample("system-nss-chk", pad(b"\xf1\xc5\x01\x02" + be32(12) + be32(1) + be32(0x101), 64),
           "NSS library signature (chk), version 1.2"),
    Sample("system-asoc-topology", pad(b"CoSA" + le32(5) + le32(0) + le32(8) + le32(36), 64),
           "ALSA SoC topology firmware, ABI 5, type 8"),
    # Windows code page tables: single-byte 1252 and double-byte 932.
    Sample("system-nls-cp1252", pad(le16(13) + le16(1252) + le16(1) + b"?\0?\0?\0?\0" + bytes(12) + le16(0x103), 64),
           "Windows NLS code page table, code page 1252"),
    Sample("system-nls-cp936", pad(le16(13) + le16(936) + le16(2) + b"?\0?\0?\0?\0\x81\xfe" + bytes(10), 64),
           "Windows NLS code page table, code page 936, double-byte"),
    Sample("system-nls-norm", pad("normnfc.nlp".encode("utf-16-le") + bytes(10) + le32(15), 64),
           "Windows NLS normalization table"),
    Sample("system-nls-idna", pad("normidna.nlp".encode("utf-16-le") + bytes(8) + le32(15), 64),
           "Windows NLS normalization table (IDNA)"),
]
SAMPLES += [
    Sample("system-nls-cp037", pad(le16(13) + le16(37) + le16(1) + b"o\0?\0?\0o\0" + bytes(12) + le16(0x103), 64),
           "Windows NLS code page table, EBCDIC, code page 37"),
    Sample("system-nls-cp932", pad(le16(13) + le16(932) + le16(2) + b"?\0\xfb\x30?\0\x45\x81\x81\x9f" + bytes(10), 64),
           "Windows NLS code page table, Japanese, code page 932, double-byte"),
]
SAMPLES += [
    Sample("system-vbmeta", pad(b"AVB0" + be32(1) + be32(2) + be32(0x240), 256), "Android vbmeta image, version 1.2"),
    Sample("system-dtbo", pad(be32(0xD7B7AB1E) + be32(4096) + be32(32) + be32(32) + be32(3) + be32(256), 64),
           "Android DTB/DTBO table, 3 entries"),
]

# Thumbnail caches of every Windows release, and drawings of every AutoCAD
# release: a group each, since the version joins the tag in the test.
SAMPLES += [
    Sample("system-thumbcache-%s-v%x" % (tag.decode().lower(), v), pad(tag + le32(v) + le32(1), 32), desc)
    for v in (0x14, 0x1a, 0x1c, 0x1e, 0x1f, 0x20)
    for tag, desc in ((b"CMMM", "MS Windows thumbnail cache"), (b"IMMM", "MS Windows thumbnail cache index"))
] + [
    Sample("system-dwg-ac10%s" % d, pad(b"AC10" + d.encode() + bytes(6), 128),
           "DWG AutoCAD drawing, %s (AC10%s)" % (name, d))
    for d, name in (("02", "release 2.5"), ("03", "release 2.6"), ("04", "release 9"), ("06", "release 10"),
                    ("09", "release 11/12"), ("12", "release 13"), ("15", "AutoCAD 2000"),
                    ("18", "AutoCAD 2004"), ("21", "AutoCAD 2007"), ("24", "AutoCAD 2010"),
                    ("27", "AutoCAD 2013"))
] + [
    # text with the same first letters is not named
    Sample("system-dwg-text", b"AC10 adapter, 12 V\n", "ascii text"),
    Sample("system-creg-text", b"CREG members meet on Monday.\n", "ascii text"),
]

# 3D models and game data, console and home computer images.
SAMPLES += [
    Sample("system-quake.mdl", pad(b"IDPO\x06\0\0\0" + bytes(8), 64), "Quake model (MDL)"),
    Sample("system-quake2.md2", pad(b"IDP2\x08\0\0\0" + le32(220) + le32(193) + le32(1504), 64),
           "Quake II model (MD2), skins 220 x 193"),
    Sample("system-quake3.md3", pad(b"IDP3\x0f\0\0\0models/a.md3\0", 64), "Quake III model (MD3)"),
    Sample("system-rtcw.mdc", pad(b"IDPC\x02\0\0\0Scene\0", 64), "Return to Castle Wolfenstein model (MDC)"),
    Sample("system-halflife.mdl", pad(b"IDST\x0a\0\0\0models/scientist.mdl\0", 96),
           'Half-Life model (MDL), "models/scientist.mdl"'),
    Sample("system-halflife01.mdl", pad(b"IDSQ\x0a\0\0\0models\\man01.mdl\0", 96),
           "Half-Life model sequence group (MDL)"),
    Sample("system-iqm.iqm", pad(b"INTERQUAKEMODEL\0" + le32(2) + le32(0x3ef10), 64), "Inter-Quake Model (IQM), version 2"),
    Sample("system-ms3d.ms3d", pad(b"MS3D000000" + le32(4) + le16(2117), 64), "MilkShape 3D model, version 4"),
    Sample("system-cob-bin.cob", b"Caligari V00.01BLH             \n" + bytes(32), "Caligari trueSpace object, binary"),
    Sample("system-cob-text.cob", b"Caligari V00.01ALH             \nPolH V0.08 Id 1\n",
           "Caligari trueSpace object, text"),
    Sample("system-q3o.q3o", pad(b"quick3Do30\x1c\0\0\0\x07\0", 32), "Quick3D object"),
    Sample("system-q3s.q3s", pad(b"quick3Ds30\x1c\0\0\0\x07\0", 32), "Quick3D scene"),
    Sample("system-x-text.x", b"xof 0303txt 0032\ntemplate Header {\n", "DirectX 3D model, version 3.3, text"),
    Sample("system-x-bin.x", b"xof 0302bin 0032\x01\x00\x06\x00\x00\x00Header", "DirectX 3D model, version 3.2, binary"),
    Sample("system-x-tzip.x", b"xof 0303tzip0032\x10\x27\0\0", "DirectX 3D model, version 3.3, compressed text"),
    Sample("system-x-bzip.x", b"xof 0303bzip0064\x10\x27\0\0", "DirectX 3D model, version 3.3, compressed binary"),
    Sample("system-terragen.ter", b"TERRAGENTERRAIN SIZE\0\x01\0\0XPTS\x01\x01\0\0", "Terragen terrain data"),
    Sample("system-3ds.3ds", b"MM\x91\x13\0\0\x02\0\x0a\0\0\0\x03\0\0\0==\x18\x03\0\0", "3D Studio model (3DS), version 3"),
    Sample("system-3ds-v4.3ds", b"MM\x91\x13\0\0\x02\0\x0a\0\0\0\x04\0\0\0==\x18\x03\0\0", "3D Studio model (3DS), version 4"),
    Sample("system-b3d.b3d", b"BB3D\xe1\x54\x01\0\x01\0\0\0TEXS\0\0\0\0BRUS", "Blitz3D model (B3D)"),
    Sample("system-b3d-brus.b3d", b"BB3D\xe1\x54\x01\0\x01\0\0\0BRUS\x04\0\0\0", "Blitz3D model (B3D)"),
    Sample("system-b3d-node.b3d", b"BB3D\xe1\x54\x01\0\x01\0\0\0NODE\x04\0\0\0", "Blitz3D model (B3D)"),
    Sample("system-ac3d.ac", b"AC3Db\nMATERIAL \"ac3dmat1\" rgb 1 1 1\n", "AC3D model text"),
    Sample("system-ac3d-c.ac", b"AC3Dc\nOBJECT world\n", "AC3D model text"),
    Sample("system-ase.ase", b"*3DSMAX_ASCIIEXPORT\t200\n*COMMENT \"AsciiExport\"\n", "3ds Max ASCII scene export text"),
    Sample("system-bvh.bvh", b"HIERARCHY\nROOT Hips\n{\n", "BioVision motion capture text"),
    Sample("system-bvh-crlf.bvh", b"HIERARCHY\r\nROOT Hips\r\n{\r\n", "BioVision motion capture text"),
    Sample("system-md5.md5mesh", b"MD5Version 10\ncommandline \"mesh models/cube\"\n",
           "id Tech 4 MD5 model or animation text"),
    Sample("system-smd.smd", b"version 1\nnodes\n0 \"Cylinder01\" -1\nend\n", "Valve StudioMDL data text"),
    Sample("system-smd-blank.smd", b"version 1\n\nnodes\n  0 \"Tri\"  -1\n", "Valve StudioMDL data text"),
    Sample("system-smd-crlf.smd", b"version 1\r\nnodes\r\n0 \"root\" -1\r\n", "Valve StudioMDL data text"),
    Sample("system-lws.lws", b"LWSC\n5\n\nRenderRangeType 0\n", "LightWave 3D scene text"),
    Sample("system-ogex.ogex", b'Metric (key = "distance") {float {1.0}}\n', "OpenGEX scene text"),
    Sample("system-csm.csm", b"$Filename ThomasFechten2.csm\n$Date 2008/02/12\n", "Character Studio motion capture text"),
    Sample("system-xgl.xgl", b"<WORLD>\n <BACKGROUND>\n", "XGL 3D model text"),
    Sample("system-m3d-text.a3d", b"3dmodel 1.0\nmodel name\n", "Model 3D text"),
    Sample("system-obj.obj", b"mtllib cube.mtl\nv 0 0 0\n", "Wavefront OBJ model text"),
    Sample("system-mtl.mtl", b"newmtl Material\nKa 1.000 1.000 1.000\n", "Wavefront MTL material text"),
    Sample("system-mtl-blender.mtl", b"# Blender MTL File: 'None'\n# Material Count: 1\n", "Wavefront MTL material text"),
    Sample("system-vpk.vpk", pad(b"\x34\x12\xaa\x55\x01\0\0\0" + le32(1000), 16), "Valve VPK package, version 1"),
    Sample("system-vpk2.vpk", pad(b"\x34\x12\xaa\x55\x02\0\0\0" + le32(1000), 32), "Valve VPK package, version 2"),
    Sample("system-vbsp19.bsp", pad(b"VBSP\x13\0\0\0", 64), "Valve BSP map, version 19"),
    Sample("system-vbsp20.bsp", pad(b"VBSP\x14\0\0\0", 64), "Valve BSP map, version 20"),
    Sample("system-vbsp21.bsp", pad(b"VBSP\x15\0\0\0", 64), "Valve BSP map, version 21"),
    Sample("system-q2.bsp", pad(b"IBSP\x26\0\0\0", 64), "Quake II BSP map"),
    Sample("system-q3.bsp", pad(b"IBSP\x2e\0\0\0", 64), "Quake III BSP map"),
    Sample("system-unreal.upk", pad(b"\xc1\x83\x2a\x9e" + le16(868) + le16(0), 64), "Unreal Engine package, version 868"),
    Sample("system-nds.nds", at(0x200, (0, b"POKEMON D\0\0\0ADAE01"), (0xc0, b"\x24\xff\xae\x51\x69\x9a\xa2\x21\x3d\x84\x82\x0a")),
           'Nintendo DS ROM image: "POKEMON D"'),
    Sample("system-gamecube.iso", at(0x80, (0, b"GALE01"), (0x1c, be32(0xc2339f3d)), (0x20, b"Super Smash Bros Melee\0")),
           'Nintendo GameCube disc image: "Super Smash Bros Melee"'),
    Sample("system-wii.iso", at(0x80, (0, b"RSBE01"), (0x18, be32(0x5d1c9ea3)), (0x20, b"SUPER SMASH BROS. BRAWL\0")),
           'Nintendo Wii disc image: "SUPER SMASH BROS. BRAWL"'),
    Sample("system-psx.exe", pad(b"PS-X EXE" + bytes(8) + le32(0x80010000), 64), "Sony PlayStation executable"),
    Sample("system-lynx.lnx", pad(b"LYNX\0\x04\0\0\x01\0", 64), "Atari Lynx ROM image"),
    Sample("system-tzx.tzx", b"ZXTape!\x1a\x01\x14\x10\xe8\x03\x13\0", "ZX Spectrum tape image (TZX), version 1.20"),
    Sample("system-cpc.dsk", pad(b"MV - CPCEMU Disk-File\r\nDisk-Info\r\n", 256), "Amstrad CPC disk image"),
    Sample("system-cpc-ext.dsk", pad(b"EXTENDED CPC DSK File\r\nDisk-Info\r\n", 256), "Amstrad CPC disk image, extended"),
    Sample("system-amiga.adf", pad(b"DOS\x00" + be32(0x12345678) + be32(880), 1024), "Amiga disk image, OFS"),
    Sample("system-amiga-ffs.adf", pad(b"DOS\x01" + be32(0x12345678) + be32(880), 1024), "Amiga disk image, FFS"),
    Sample("system-btsnoop.log", b"btsnoop\0\0\0\0\x01\0\0\x03\xe9" + bytes(16), "btsnoop Bluetooth capture, HCI UART (H4)"),
]
SAMPLES += [
    Sample("system-source-v%d.mdl" % v, pad(b"IDST" + le32(v) + le32(0x12345678) + b"props/chair.mdl\0", 96),
           "Source engine model (MDL), version %d" % v)
    for v in range(44, 50)
]


# Boot sectors of OS/2 and old DOS, Apple and BSD disk labels.
def old_dos_boot(oem, sectors, media, per_cluster=2, fat_sectors=2):
    """A DOS 2.x-3.x boot sector: jump, OEM name and the short BIOS parameter block."""
    bpb = (oem + le16(512) + bytes([per_cluster]) + le16(1) + b"\x02" + le16(112) + le16(sectors) + bytes([media])
           + le16(fat_sectors) + le16(9) + le16(2) + le16(0))
    return at(512, (0, b"\xeb\x34\x90" + bpb), (0x1fe, b"\x55\xaa"))


SAMPLES += [
    Sample("system-pcdos33.img", old_dos_boot(b"IBM  3.3", 720, 0xFD),
           "FAT boot sector, OEM-ID \"IBM  3.3\", 512 bytes/sector, media 0xfd, 720 sectors (360 KB floppy)"),
    Sample("system-msdos32.img", old_dos_boot(b"MSDOS3.2", 1440, 0xF9, fat_sectors=3),
           "FAT boot sector, OEM-ID \"MSDOS3.2\", 512 bytes/sector, media 0xf9, 1440 sectors (720 KB floppy)"),
    Sample("system-pcdos20.img", old_dos_boot(b"IBM  2.0", 640, 0xFF, fat_sectors=1),
           "FAT boot sector, OEM-ID \"IBM  2.0\", 512 bytes/sector, media 0xff, 640 sectors (320 KB floppy)"),
    Sample("system-msdos33-hd.img", old_dos_boot(b"MSDOS3.3", 41616, 0xF8, per_cluster=4, fat_sectors=41),
           "FAT boot sector, OEM-ID \"MSDOS3.3\", 512 bytes/sector, media 0xf8, 41616 sectors"),
    *[Sample("system-%s-%d.img" % (oem, sectors), old_dos_boot(oem.encode(), sectors, media),
             "FAT boot sector, OEM-ID \"%s\", 512 bytes/sector, media 0x%x, %d sectors (%s floppy)"
             % (oem, media, sectors, size))
      for oem, sectors, media, size in (("IBM  1.1", 320, 0xFE, "160 KB"), ("IBM  2.1", 360, 0xFC, "180 KB"),
                                        ("MSDOS3.3", 2400, 0xF9, "1.2 MB"), ("IBM  3.3", 2880, 0xF0, "1.44 MB"))],
    Sample("system-hpfs.img", at(512, (0, b"\xeb\x3c\x90IBM 20.0" + le16(512) + b"\x08\x01\x00\x00\x00\x00\x00\x00"
                                       + b"\xf8\x00\x00\x3f\x00\xff\x00"), (36, b"\x80\x00\x29\x11\x22\x33\x44OS2 DATA   HPFS    "),
                                  (510, b"\x55\xaa")),
           "HPFS boot sector, OEM-ID \"IBM 20.0\", label \"OS2 DATA   \""),
    Sample("system-refs.img", at(512, (0, b"\x00\x00\x00ReFS\x00\x00\x00\x00FSRS\x00\x02"), (510, b"\x55\xaa")),
           "ReFS file system"),
    Sample("system-apm.img", at(1024, (0, b"ER\x02\x00" + be32(40960) + be16(1)),
                                (512, b"PM\x00\x00" + be32(3) + be32(1) + be32(63) + pad(b"Apple", 32)
                                 + pad(b"Apple_partition_map", 32))),
           "Apple Partition Map, 512-byte blocks, 3 partitions"),
    Sample("system-apm-cd.iso", at(2560, (0, b"ER\x08\x00" + be32(300000) + be16(1)),
                                   (2048, b"PM\x00\x00" + be32(2) + be32(1) + be32(2) + pad(b"Apple", 32))),
           "Apple Partition Map, 2048-byte blocks, 2 partitions"),
    Sample("system-apm-nodd.img", at(1024, (512, b"PM\x00\x00" + be32(4) + be32(1) + be32(63) + pad(b"Apple", 32)
                                           + pad(b"Apple_partition_map", 32))),
           "Apple Partition Map, 512-byte blocks, 4 partitions"),
    Sample("system-bsdlabel.img", at(1024, (510, b"\x55\xaa"), (512, le32(0x82564557) + le16(4) + le16(0) + pad(b"ad0s1", 16)),
                                     (552, le32(512) + le32(63) + le32(16)), (644, le32(0x82564557) + le16(0x1234) + le16(8))),
           "BSD disklabel, \"ad0s1\", 8 partitions"),
]

# File systems: Minix, JFFS2 and UBIFS as mkfs.minix, mkfs.jffs2 and mkfs.ubifs
# write them; BFS, md RAID, dm-verity, kdump and SELinux files.
def minix(magic, blocks=1440, v3=False):
    if v3:
        return at(2048, (1024, le32(480) + le16(0) + le16(1) + le16(1) + le16(34) + le16(0) + le16(0) + le32(0x7fffffff)
                         + le32(1440) + le16(0x4d5a) + le16(0) + le16(1024) + b"\x03"))
    return at(2048, (1024, le16(480) + le16(blocks) + le16(1) + le16(1) + le16(19) + le16(0) + le32(0x10081c00)
                     + le16(magic) + le16(1)))


SAMPLES += [
    Sample("system-minix1.img", minix(0x137F), "Minix filesystem, V1, 14 char names"),
    Sample("system-minix1-30.img", minix(0x138F), "Minix filesystem, V1, 30 char names"),
    Sample("system-minix2.img", minix(0x2468), "Minix filesystem, V2, 14 char names"),
    Sample("system-minix2-30.img", minix(0x2478), "Minix filesystem, V2, 30 char names"),
    Sample("system-minix3.img", minix(0, v3=True), "Minix filesystem, V3, 1024 bytes/block"),
    # a state of 2 (errors) is not named: the state completes the magic's test
    Sample("system-minix1-errors.img", at(2048, (0, b"\xeb\xfe" * 8), (1024, le16(480) + le16(1440) + le16(1) + le16(1)
                                                                             + le16(19) + le16(0) + le32(0x10081c00)
                                                                             + le16(0x137F) + le16(2))), "data"),
    Sample("system-jffs2.img", bytes.fromhex("85190320 0c000000 b1b01ee4 851901e0 2f000000 b1f944f2 01000000") + bytes(36),
           "Linux jffs2 filesystem data, little endian"),
    Sample("system-jffs2-dirent.img", bytes.fromhex("851901e0 2f000000 b1f944f2 01000000") + bytes(32),
           "Linux jffs2 filesystem data, little endian"),
    Sample("system-jffs2-inode.img", bytes.fromhex("851902e0 44000000 5a3b1c2d 02000000") + bytes(32),
           "Linux jffs2 filesystem data, little endian"),
    Sample("system-jffs2-be.img", bytes.fromhex("19852003 0000000c e41eb0b1 1985e001 0000002f") + bytes(36),
           "Linux jffs2 filesystem data, big endian"),
    Sample("system-jffs2-be-dirent.img", bytes.fromhex("1985e001 0000002f f244f9b1") + bytes(36),
           "Linux jffs2 filesystem data, big endian"),
    Sample("system-jffs2-be-inode.img", bytes.fromhex("1985e002 00000044 2d1c3b5a") + bytes(36),
           "Linux jffs2 filesystem data, big endian"),
    Sample("system-ubifs.img", bytes.fromhex("31181006 c2eac1b1 21000000 00000000 00100000 06000000") + bytes(40),
           "UBIFS image, superblock node"),
    Sample("system-bfs.img", at(1024, (512, pad(b"Haiku", 32) + b"1SFBEGIB" + le32(2048) + le32(11))),
           "BeOS/Haiku BFS filesystem, \"Haiku\""),
    Sample("system-mdraid11.img", at(256, (0, le32(0xA92B4EFC) + le32(1) + le32(0) + le32(0) + bytes(range(16))
                                           + pad(b"nas:0", 32) + bytes(8) + le32(5) + le32(2) + bytes(8) + le32(1024)
                                           + le32(4))),
           "Linux Software RAID, version 1.1, name \"nas:0\", RAID5, 4 devices"),
    Sample("system-mdraid12.img", at(4352, (4096, le32(0xA92B4EFC) + le32(1) + le32(0) + le32(0) + bytes(range(16))
                                            + pad(b"debian:root", 32) + bytes(8) + le32(1) + le32(0) + bytes(8)
                                            + le32(0) + le32(2))),
           "Linux Software RAID, version 1.2, name \"debian:root\", RAID1, 2 devices"),
    Sample("system-verity.img", bytes.fromhex("76657269747900000100000001000000f4669648fcc1464fb22e0c75f032b1a2")
           + pad(b"sha256", 32) + le32(4096) + le32(4096) + struct.pack("<Q", 1024) + le16(32) + bytes(14),
           "dm-verity hash tree, version 1, sha256"),
    Sample("system-kdump", pad(b"KDUMP   " + le32(6) + b"Linux".ljust(65, b"\0"), 512), "Linux kdump compressed dump, version 6"),
    Sample("system-selinux-policy", le32(0xF97CFF8C) + le32(8) + b"SE Linux" + le32(33) + le32(0) + le32(8) + le32(9),
           "SELinux binary policy, version 33"),
    Sample("system-selinux-fc.bin", le32(0xF97CFF8A) + le32(5) + le32(6) + b"pcre2\0" + bytes(16),
           "SELinux compiled file contexts, version 5"),
    Sample("system-luks2", pad(b"LUKS\xba\xbe\0\x02" + struct.pack(">QQ", 16384, 3) + pad(b"mylabel", 48)
                               + pad(b"sha256", 32) + bytes(64) + b"6c2d3e79-1efb-4c26-80d5-6af34bbac3ab", 512),
           "LUKS encrypted file, ver 2, label \"mylabel\", UUID: 6c2d3e79-1efb-4c26-80d5-6af34bbac3ab"),
]

# Disk images of emulators, floppy images, forensic images.
def diskcopy(name, data, tags, disk, fmt):
    return pad(bytes([len(name)]) + pad(name, 63) + be32(data) + be32(tags) + be32(0x2f9a6c1e) + be32(0)
               + bytes([disk, fmt]) + be16(0x100), 256)


SAMPLES += [
    Sample("system-qed.qed", bytes.fromhex("51454400000001000400000001000000") + bytes(26) + b"\x01" + bytes(5)
           + bytes.fromhex("0000a00000000000") + bytes(16), "QEMU QED Image, cluster size 65536"),
    Sample("system-bochs.img", pad(pad(b"Bochs Virtual HD Image", 32) + pad(b"Redolog", 16) + pad(b"Growing", 16)
                                   + le32(0x00020000) + le32(512), 512),
           "Bochs disk image, Redolog Growing"),
    Sample("system-chd.chd", pad(b"MComprHD" + be32(124) + be32(5) + b"zstd", 128), "MAME CHD compressed disk image, version 5"),
    Sample("system-diskcopy400.image", diskcopy(b"System Tools", 409600, 9600, 0, 0x02),
           "Apple DiskCopy 4.2 image, 400 KB, \"System Tools\""),
    Sample("system-diskcopy800.image", diskcopy(b"Disk Tools", 819200, 19200, 1, 0x22),
           "Apple DiskCopy 4.2 image, 800 KB, \"Disk Tools\""),
    Sample("system-diskcopy800-notags.image", diskcopy(b"ProDOS", 819200, 0, 1, 0x24),
           "Apple DiskCopy 4.2 image, 800 KB, \"ProDOS\""),
    Sample("system-diskcopy720.image", diskcopy(b"Data", 737280, 0, 2, 0x22), "Apple DiskCopy 4.2 image, 720 KB, \"Data\""),
    Sample("system-diskcopy1440.image", diskcopy(b"Install 1", 1474560, 0, 3, 0x22),
           "Apple DiskCopy 4.2 image, 1440 KB, \"Install 1\""),
    Sample("system-2mg.2mg", pad(b"2IMGWOOF" + le16(64) + le16(1) + le32(1) + le32(1600) + le32(64) + le32(819200), 64),
           "Apple II 2IMG disk image, creator WOOF, ProDOS order"),
    Sample("system-woz2.woz", b"WOZ2\xff\n\r\n" + le32(0x1e8c3b05) + b"INFO" + le32(60) + b"\x02\x01\x00\x00\x01", "Apple II WOZ disk image, version 2"),
    Sample("system-woz1.woz", b"WOZ1\xff\n\r\n" + le32(0x1e8c3b05) + b"INFO" + le32(60) + b"\x01\x01\x00\x00\x01", "Apple II WOZ disk image, version 1"),
    Sample("system-imd.imd", b"IMD 1.18: 12/03/2004 21:14:35\r\nDOS 3.3 system disk\r\n\x1a\x00\x00\x00\x09\x02",
           "ImageDisk floppy image, version 1.18"),
    Sample("system-hfe.hfe", pad(b"HXCPICFE\x00\x50\x02\x00" + le16(250) + le16(300) + b"\x07\x01" + le16(1), 512),
           "HxC floppy image (HFE), 80 tracks, 2 sides"),
    Sample("system-hfe3.hfe", pad(b"HXCHFEV3\x00\x28\x01\x00" + le16(250) + le16(300) + b"\x07\x01" + le16(1), 512),
           "HxC floppy image (HFE), version 3, 40 tracks, 1 sides"),
    Sample("system-ipf.ipf", b"CAPS" + be32(12) + be32(0x1c7f3ae2) + b"INFO" + be32(96) + be32(0x66c9bb4a) + be32(1) + bytes(16),
           "IPF floppy image (SPS)"),
    Sample("system-stx.stx", b"RSY\x00" + le16(3) + le16(1) + le16(0) + b"\x50\x02" + bytes(4) + bytes(16),
           "Pasti Atari ST floppy image, 80 tracks"),
    Sample("system-dms.dms", b"DMS!" + b"PRO!" + be32(0) + be32(0x2d4b6a10) + be16(0) + be16(79) + bytes(40), "DMS Amiga disk archive"),
    Sample("system-g64.g64", b"GCR-1541\x00\x54" + le16(7928) + bytes(32), "Commodore G64 disk image, 84 half-tracks"),
    Sample("system-sap.sap", b"\x01SYSTEME D'ARCHIVAGE PUKALL S.A.P. (c) Alexandre PUKALL Avril 1998" + bytes(16),
           "Thomson SAP disk image"),
    Sample("system-uef.uef", b"UEF File!\x00\x0a\x00\x00\x01\x08\x00\x00\x00UEFWalk\x00", "Acorn UEF tape image, version 0.10"),
    Sample("system-amiga-blank.adf", pad(b"DOS\x00" + be32(0) + be32(880), 1024), "Amiga disk image, OFS"),
    Sample("system-e01.E01", b"EVF\x09\r\n\xff\x00\x01\x01\x00\x00\x00header\x00" + bytes(60),
           "EnCase evidence file (E01), segment 1"),
    Sample("system-l01.L01", b"LVF\x09\r\n\xff\x00\x01\x02\x00\x00\x00header\x00" + bytes(60),
           "EnCase logical evidence file (L01), segment 2"),
    Sample("system-ex01.Ex01", b"EVF2\r\n\x81\x00\x02\x01\x01\x00" + bytes(64), "EnCase evidence file, version 2 (Ex01)"),
    Sample("system-lx01.Lx01", b"LEF2\r\n\x81\x00\x02\x01\x01\x00" + bytes(64), "EnCase logical evidence file, version 2 (Lx01)"),
    Sample("system-aff.aff", b"AFF10\r\n\x00AFF\x00" + be32(0) + b"\x00\x00\x00\x0bbadflag" + bytes(32), "Advanced Forensic Format (AFF)"),
    Sample("system-ad1.ad1", pad(b"ADSEGMENTEDFILE\x00" + le32(1) + le32(2) + le32(0x200), 512), "AccessData image (AD1)"),
]

# Captures of Network Monitor, snoop and Sniffer.
SAMPLES += [
    Sample("system-netmon1.cap", pad(b"RTSS\x00\x01" + le16(1) + le16(1996) + le16(5) + bytes(20), 128),
           "Microsoft Network Monitor capture, version 1.0, Ethernet"),
    Sample("system-netmon2.cap", pad(b"GMBU\x01\x02" + le16(1) + le16(2008) + le16(3) + bytes(20), 128),
           "Microsoft Network Monitor capture, version 2.1, Ethernet"),
    Sample("system-netmon2-wifi.cap", pad(b"GMBU\x03\x02" + le16(6) + le16(2010), 128),
           "Microsoft Network Monitor capture, version 2.3, 802.11"),
    Sample("system-netmon1-tr.cap", pad(b"RTSS\x00\x01" + le16(2), 128), "Microsoft Network Monitor capture, version 1.0, Token Ring"),
    Sample("system-netmon2-fddi.cap", pad(b"GMBU\x00\x02" + le16(3), 128), "Microsoft Network Monitor capture, version 2.0, FDDI"),
    Sample("system-snoop.snoop", b"snoop\x00\x00\x00" + be32(2) + be32(4) + be32(60) + be32(60) + bytes(16),
           "Sun snoop capture, Ethernet"),
    Sample("system-snoop-fddi.snoop", b"snoop\x00\x00\x00" + be32(2) + be32(8) + bytes(16), "Sun snoop capture, FDDI"),
    Sample("system-sniffer.enc", b"TRSNIFF data    \x1a\x01\x00\x12\x00\x04\x00\x00\x00" + bytes(16),
           "Network General Sniffer capture"),
]

# Windows system files.
def dos_pif(title, program):
    data = bytearray(545)
    data[2:32] = title.ljust(30)
    data[0x24:0x24 + len(program)] = program
    data[0x171:0x181] = b"MICROSOFT PIFEX\0"
    data[0x181:0x187] = le16(0x187) + le16(0) + le16(0x171)
    return bytes(data)


def grp(name, items):
    head = b"PMCC" + le16(0x3c1a) + le16(0x120) + le16(1) + le16(20) + le16(30) + le16(400) + le16(300) + le16(0xffff) * 2
    head += le16(34 + 2 * items) + le16(96) + le16(96) + le16(8) + le16(1) + le16(items) + le16(0) * items
    return pad(head + name + b"\0", 256)


SAMPLES += [
    Sample("system-pagedump.dmp", pad(b"PAGEDUMP" + le32(0xf) + le32(2600) + le32(0x39000), 4096),
           "MS Windows 32-bit crash dump, build 2600"),
    Sample("system-pagedu64.dmp", pad(b"PAGEDU64" + le32(0xf) + le32(19045) + struct.pack("<Q", 0x1ad000), 8192),
           "MS Windows 64-bit crash dump, build 19045"),
    Sample("system-hiberfil.sys", pad(b"hibr" + le32(0) + le32(0x71d0) + le32(0x1000), 512), "MS Windows hibernation file"),
    Sample("system-hiberfil8.sys", pad(b"HIBR" + le32(0) + le32(0x71d0) + le32(0x1000), 512), "MS Windows hibernation file"),
    Sample("system-boot.sdi", pad(b"$SDI0001" + struct.pack("<QQ", 0, 0x1000), 512), "MS Windows System Deployment Image (SDI)"),
    Sample("system-sysmain.sdb", le32(3) + le32(0) + b"sdbf" + b"\x01\x78" + le32(0x20) + bytes(24),
           "MS Windows application compatibility database, version 3.0"),
    Sample("system-evtx-chunk", pad(b"ElfChnk\x00" + struct.pack("<QQQQ", 1, 42, 1, 42) + le32(0x80), 512),
           "MS Windows Vista Event Log chunk"),
    Sample("system-mft-entry", pad(b"FILE0\x00\x03\x00" + struct.pack("<Q", 0x1800b2d4) + le16(1) + le16(1) + le16(0x38)
                                   + le16(1) + le32(0x1a0) + le32(0x400), 1024),
           "NTFS MFT entry"),
    Sample("system-mft-dir", pad(b"FILE0\x00\x03\x00" + struct.pack("<Q", 0x2200) + le16(5) + le16(1) + le16(0x38)
                                 + le16(3) + le32(0x200) + le32(0x400), 1024),
           "NTFS MFT entry, directory"),
    Sample("system-mft-free-nt4", pad(b"FILE*\x00\x03\x00" + struct.pack("<Q", 0x10) + le16(2) + le16(0) + le16(0x30)
                                      + le16(0) + le32(0x98) + le32(0x400), 1024),
           "NTFS MFT entry, unused"),
    Sample("system-ntfs-indx", pad(b"INDX(\x00\x09\x00" + struct.pack("<QQ", 0x19f0b, 0) + le32(0x28), 4096),
           "NTFS index record"),
    Sample("system-ntfs-logfile", pad(b"RSTR\x1e\x00\x09\x00" + struct.pack("<Q", 0) + le32(4096) + le32(4096), 4096),
           "NTFS log restart area"),
    Sample("system-recycle-i1", struct.pack("<QQQ", 1, 74543, 0x01d2a4b5c6d7e8f9) + "C:\\Users\\me\\notes.txt".encode("utf-16-le")
           + bytes(16), "MS Windows Recycle Bin information ($I), version 1, 74543 bytes"),
    Sample("system-recycle-i2", struct.pack("<QQQ", 2, 1048576, 0x01d7a4b5c6d7e8f9) + le32(20)
           + "D:\\data\\report.docx\0".encode("utf-16-le"), "MS Windows Recycle Bin information ($I), version 2, 1048576 bytes"),
    Sample("system-dos.pif", dos_pif(b"Norton Commander", b"C:\\NC\\NC.EXE"),
           "MS Windows program information file (PIF), \"C:\\NC\\NC.EXE\""),
    Sample("system-main.grp", grp(b"Main", 8), "MS Windows 3.x Program Manager group, \"Main\""),
    Sample("system-reg.dat", pad(b"SHCC3.10" + le32(0x20) + le32(0x1c0) + le32(7) + le32(0x3a), 512),
           "MS Windows 3.1 registration database"),
    Sample("system-desktop.ini", b"[.ShellClassInfo]\r\nIconResource=C:\\Windows\\system32\\imageres.dll,-3\r\n",
           "MS Windows folder settings (desktop.ini) text"),
]

# DOS and OS/2 system files, disk catalogs.
SAMPLES += [
    Sample("system-os2.ini", le32(0xFFFFFFFF) + le32(20) + le32(18924) + le32(0) + le32(0) + b"PM_Workplace:Location\0"
           + bytes(16), "OS/2 INI file, 18924 bytes"),
    Sample("system-oso001.msg", b"\xffMKMSGF\x00SYS" + le16(2120) + le16(1) + b"\x01" + le16(2) + bytes(16),
           "DOS/OS/2 message file, component SYS, 2120 messages"),
    Sample("system-country.sys", pad(b"\xffCOUNTRY\x00" + bytes(11) + b"\x01\x00\x01" + le32(0x1a), 128),
           "DOS/OS/2 country information (COUNTRY.SYS)"),
    Sample("system-keyboard.sys", pad(b"\xffKEYB   \x00" + bytes(8) + le16(40) + b"GR", 128),
           "DOS keyboard layouts (KEYBOARD.SYS)"),
    Sample("system-treeinfo.ncd", b"PNCI" + le16(0x50) + le16(42) + b"C:\\" + bytes(32), "Norton Change Directory tree data (TREEINFO.NCD)"),
    Sample("system-catalog.adc", b"\x0b\x00\x00\x00ADC.Catalog" + le32(3) + bytes(16), "Advanced Disk Catalog"),
    Sample("system-catalog.gtk", b"\x1f\x8b\x00\x00gtktalog 0.2.2\n", "GTKtalog catalog"),
    Sample("system-cdrdao.toc", b"CD_ROM\n\n// Track 1\nTRACK MODE1\n", "cdrdao CD table of contents text"),
    Sample("system-cdrdao-da.toc", b"CD_DA\n\nTRACK AUDIO\nFILE \"a.wav\" 0\n", "cdrdao CD table of contents text"),
    Sample("system-cdrdao-xa.toc", b"CD_ROM_XA\n\nTRACK MODE2_FORM1\n", "cdrdao CD table of contents text"),
    Sample("system-qic.qic", pad(b"VTBL" + le32(120) + b"Backup of drive C:".ljust(44) + le32(0x1f2c3b4a), 256),
           "QIC tape volume table: \"Backup of drive C:                          \""),
]

# Mac system files.
def apple_single(magic, version, entries, filler=bytes(16)):
    return pad(magic + be32(version << 16) + filler + be16(len(entries))
               + b"".join(be32(e) + be32(0x300) + be32(32) for e in entries), 128)


def macbinary(name, ftype, creator, iii=False):
    head = bytearray(128)
    head[1] = len(name)
    head[2:2 + len(name)] = name
    head[65:73] = ftype + creator
    head[83:87] = be32(0x1a3c)
    head[87:91] = be32(0x2f6)
    head[91:99] = be32(0xB1C6F2A0) + be32(0xB1C6F2B4)
    if iii:
        head[102:106] = b"mBIN"
    head[122:124] = b"\x82\x81" if iii else b"\x81\x81"
    return bytes(head)


SAMPLES += [
    Sample("system-applesingle1", apple_single(b"\x00\x05\x16\x00", 1, [3, 9, 1], b"Macintosh       "),
           "AppleSingle encoded Macintosh file, version 1, 3 entries"),
    Sample("system-applesingle2", apple_single(b"\x00\x05\x16\x00", 2, [3, 9, 2, 1]),
           "AppleSingle encoded Macintosh file, version 2, 4 entries"),
    Sample("system-appledouble1", apple_single(b"\x00\x05\x16\x07", 1, [9, 2], b"Mac OS X        "),
           "AppleDouble encoded Macintosh file, version 1, 2 entries"),
    Sample("system-appledouble2", apple_single(b"\x00\x05\x16\x07", 2, [9, 2], b"Mac OS X        "),
           "AppleDouble encoded Macintosh file, version 2, 2 entries"),
    Sample("system-macbinary3.bin", macbinary(b"SimpleText", b"APPL", b"ttxt", iii=True),
           "MacBinary III, \"SimpleText\", type APPL, creator ttxt"),
    Sample("system-macbinary2.bin", macbinary(b"Read Me", b"TEXT", b"ttxt"),
           "MacBinary II, \"Read Me\", type TEXT, creator ttxt"),
    Sample("system-bom.bom", pad(b"BOMStore" + be32(1) + be32(26) + be32(0x200) + be32(0x1a4), 512),
           "Mac OS X bill of materials (BOM)"),
    Sample("system-kernelcache", pad(b"complzss" + be32(0x5b3a5c1e) + be32(0x1a2b3c0) + be32(0x7c1a33), 512),
           "Mac OS X kernel cache, LZSS compressed"),
    Sample("system-img3", pad(b"3gmI" + le32(0x2000) + le32(0x1fc0) + le32(0x1f00) + b"nrbk" + b"EPYT", 128),
           "Apple IMG3 firmware image, tag nrbk"),
    Sample("system-iemac.waf", b".WAF\x00\x00\x00L" + be32(2) + bytes(24), "Internet Explorer for Mac cache"),
    Sample("system-ipod-fw", pad(b"S T O P" + bytes(249) + b"[hi]", 512), "iPod firmware image"),
]

# 3D models, CAD, embroidery and console images.
RHINO = b"3D Geometry File Format "
SAMPLES += [
    Sample("system-rhino1.3dm", RHINO + b"       1" + b"\x01\x00\x00\x00" + bytes(20), "Rhinoceros 3D model (3DM), version 1"),
    *[Sample("system-rhino%d.3dm" % v, RHINO + b"       %d" % v + b"\x01\x00\x00\x00" + bytes(20),
             "Rhinoceros 3D model (3DM), version %d" % v) for v in (2, 3, 4)],
    Sample("system-rhino5.3dm", RHINO + b"      50" + b"\x01\x00\x00\x00" + bytes(20), "Rhinoceros 3D model (3DM), version 5"),
    Sample("system-rhino7.3dm", RHINO + b"      70" + b"\x01\x00\x00\x00" + bytes(20), "Rhinoceros 3D model (3DM), version 7"),
    Sample("system-alias-studio.wire", at(128, (12, b"Alias Studio"), (36, b"08.5")),
           "Alias Studio wire file, version 8.5"),
    Sample("system-alias-studio9.wire", at(128, (12, b"Alias Studio"), (36, b"09.0")), "Alias Studio wire file, version 9.0"),
    Sample("system-alias-pa9.wire", at(128, (12, b"Alias PowerAnimator"), (36, b"09.0")), "Alias PowerAnimator wire file, version 9.0"),
    Sample("system-alias-pa7.wire", at(128, (12, b"Alias PowerAnimator"), (36, b"07.5")), "Alias PowerAnimator wire file, version 7.5"),
    Sample("system-maya.ma", b"//Maya ASCII 2024 scene\n//Name: cube.ma\n", "Maya ASCII scene text, 2024 scene"),
    Sample("system-maya64.mb", b"FOR8" + be32(0) + struct.pack(">Q", 0x60) + b"MAYAFOR8" + be32(0) + struct.pack(">Q", 0x30), "Maya binary scene, 64-bit"),
    Sample("system-c4d5.c4d", b"MC50" + be32(0x200) + b"CAT5" + be32(0x20) + b"DOK5" + bytes(16), "Cinema 4D scene, version 5"),
    Sample("system-c4d.c4d", b"QC4DC4D6" + be32(0x1a) + bytes(24), "Cinema 4D scene, version 6 or later"),
    Sample("system-bodypaint.b3d", b"AC4DBody" + be32(0x100) + bytes(20), "BodyPaint 3D document"),
    Sample("system-e57.e57", b"ASTM-E57" + le32(1) + le32(0) + struct.pack("<QQQ", 0x1c000, 0x1b800, 1024), "ASTM E57 3D imaging data, version 1.0"),
    Sample("system-einscan.rge", b"3DScan3.0 Range File.\x00" + le32(640) + le32(480), "EinScan 3D range file"),
    Sample("system-qsplat.qs", b"QSplat11" + be32(0x2000) + be32(3) + bytes(16), "QSplat model"),
    Sample("system-agisoft.oc3", b"OC\x01\x02" + le32(0x1000) + bytes(24), "Agisoft point cloud"),
    Sample("system-agisoft.tls", b"TL\x01\x02" + le32(0x2000) + bytes(24), "Agisoft tiled model"),
    Sample("system-maxwell.mxs", b"\xf9\xb2\x2a\xd1" + le32(4) + b"mxst" + bytes(20), "Maxwell Render scene"),
    Sample("system-ogre.mesh", b"\x00\x10[MeshSerializer_v1.8]\n\x00\x30" + bytes(16), "Ogre mesh"),
    Sample("system-inventor.iv", b"#Inventor V2.1 ascii\n\nSeparator {\n", "Open Inventor scene, version 2.1, ASCII"),
    Sample("system-inventor1.iv", b"#Inventor V1.0 binary\n\x00\x00\x00\x09", "Open Inventor scene, version 1.0, binary"),
    Sample("system-u3d.u3d", b"U3D\x00" + le32(0x24) + le32(0) + le32(0x100) + bytes(16), "Universal 3D model (U3D)"),
    Sample("system-usda.usda", b"#usda 1.0\n(\n    defaultPrim = \"World\"\n)\n", "Universal Scene Description text (USDA)"),
    Sample("system-usdc.usdc", b"PXR-USDC" + bytes([0, 8, 0, 0, 0, 0, 0, 0]) + struct.pack("<Q", 0x3a8) + bytes(16),
           "Universal Scene Description (USDC)"),
    Sample("system-x3d30.x3d", b'<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE X3D PUBLIC "ISO//Web3D//DTD X3D 3.0//EN" '
           b'"http://www.web3d.org/specifications/x3d-3.0.dtd">\n', "X3D model text, XML encoding, version 3.0"),
    *[Sample("system-x3d3%d.x3d" % v, b'<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE X3D PUBLIC "ISO//Web3D//DTD X3D 3.'
             + b"%d" % v + b'//EN" "http://www.web3d.org/specifications/x3d-3.%d.dtd">\n' % v,
             "X3D model text, XML encoding, version 3.%d" % v) for v in (1, 2, 3)],
    Sample("system-leapfrog.lfsc", b"%Leapfrog-Scene 2.0\n", "Leapfrog Geo scene"),
    Sample("system-godot.tscn", b"[gd_scene load_steps=3 format=3 uid=\"uid://b2\"]\n", "Godot scene text"),
    # CAD
    Sample("system-plotter.pc3", b"PIAFILEVERSION_2.0,PC3VER1,compress\r\npmzlibcodec" + b"\x78\x9c" + bytes(8),
           "AutoCAD plot configuration, plotter configuration (PC3)"),
    Sample("system-styles.stb", b"PIAFILEVERSION_2.0,STBVER1,compress\r\npmzlibcodec" + b"\x78\x9c" + bytes(8),
           "AutoCAD plot configuration, named plot style table (STB)"),
    Sample("system-styles.ctb", b"PIAFILEVERSION_2.0,CTBVER1,compress\r\npmzlibcodec" + b"\x78\x9c" + bytes(8),
           "AutoCAD plot configuration, color-dependent plot style table (CTB)"),
    Sample("system-model.pmp", b"PIAFILEVERSION_2.0,PMPVER1,compress\r\npmzlibcodec" + b"\x78\x9c" + bytes(8),
           "AutoCAD plot configuration, plot model parameters (PMP)"),
    Sample("system-batch.bp2", b"AutoCAD Extended Batch Plot List File\r\nVersion 2.0\r\n", "AutoCAD batch plot list text"),
    Sample("system-batch.bp3", b"AutoCAD 2000 Batch Plot List File\r\n", "AutoCAD batch plot list text, 2000"),
    Sample("system-custom.cus", b"ACAD\r\nACIS\r\nAutoCAD\r\nAutoCDM\r\nAutodesk\r\nAutoEDM\r\nAutoFlix\r\nAutoLathe\r\n"
           b"AutoLISP\r\nAutoShade\r\nAutoSketch\r\nAutoSolid\r\nAutoSurf\r\nAutoVision\r\nDXF\r\n", "AutoCAD custom dictionary text"),
    Sample("system-autocad.dmp", b"[Main]\r\nDumpEntries=3\r\n", "AutoCAD DMP file text"),
    Sample("system-ustn.mat", b"MV_AS--0" + bytes(24), "MicroStation material library"),
    Sample("system-ustn.pal", b"MS_PL--0" + bytes(24), "MicroStation material palette"),
    Sample("system-ustn.rsc", b"MicroStation Resource File - Version 5\r\n\x1a" + bytes(8), "MicroStation resource file"),
    Sample("system-minicad6.mcd", b"\x00\x00\x08\x1c\x00\x00\x00\x00" + be32(0x54) + bytes(20), "MiniCAD 6 drawing"),
    Sample("system-minicad7.mcd", b"\x00\x00\x08\x22\x00\x00\x00\x00" + be32(0x54) + bytes(20), "MiniCAD 7 drawing"),
    Sample("system-vw8.mcd", b"\x00\x00\x09\x4e\x00\x00\x00\x00" + be32(0x54) + bytes(20), "Vectorworks drawing, version 8"),
    Sample("system-vw9.mcd", at(64, (0, b"\x00\x00\x09\x8a"), (14, b"VectorWorks 9.5")), "Vectorworks drawing, version 9"),
    Sample("system-vw11.vwx", at(64, (0, b"\x00\x00\x09\xc4"), (14, b"VectorWorks 11.5")), "Vectorworks drawing, version 11"),
    Sample("system-vw12.vwx", b"\x00\x00\x08\x58\x00\x00\x00\x00\x00\x00\x00\x94\x00\x20VW12.5\x00\x20VW12.5 VectorWorks" + bytes(8),
           "Vectorworks drawing, version 12.5"),
    Sample("system-vw2015.vwx", b"\x00\x00\x08\xa8\x00\x00\x00\x00\x00\x00\x00\x94\x00\x20VW20.0\x00\x20VW20.0 VectorWorks" + bytes(8),
           "Vectorworks drawing, version 20.0"),
    Sample("system-vw.vso", b"MCVS" + be32(0x10) + bytes(24), "Vectorworks plug-in"),
    Sample("system-orcad.max", b"\x01\x00,\x00OrCAD INC., Layout Database \x00\x10" + bytes(16), "OrCAD Layout design"),
    Sample("system-gerber.gbr", b"G04 #@! TF.GenerationSoftware,KiCad*\nG04 Layer F.Cu*\n", "Gerber RS-274X photoplot text"),
    Sample("system-gerber-fs.gbr", b"%FSLAX46Y46*%\n%MOMM*%\n", "Gerber RS-274X photoplot text"),
    Sample("system-gerber-tf.gbr", b"%TF.GenerationSoftware,KiCad,Pcbnew,7.0*%\n", "Gerber RS-274X photoplot text"),
    Sample("system-gerber-mm.gbr", b"%MOMM*%\n%FSLAX46Y46*%\n", "Gerber RS-274X photoplot text"),
    Sample("system-gerber-in.gbr", b"%MOIN*%\n%FSLAX25Y25*%\n", "Gerber RS-274X photoplot text"),
    Sample("system-pes.pes", b"#PES0001" + le32(0x3c2) + bytes(20), "Brother PES embroidery design, version 0001"),
    Sample("system-vp3.vp3", b"%vsm%\x00\x00\x00\x02\x00" + bytes(20), "Husqvarna Viking VP3 embroidery design"),
    Sample("system-vp4.vp4", b"%Vp4%\x01\x00\x00\x00\x02" + bytes(20), "Husqvarna Viking VP4 embroidery design"),
    Sample("system-viking.shv", b"Embroidery disk created using software licensed from Viking Sewing Machines AB, Sweden"
           + bytes(8), "Husqvarna Viking Designer 1 embroidery design"),
    # console images
    Sample("system-32x.32x", at(0x200, (0x100, b"SEGA 32X        (C)SEGA 1994.OCT")), "Sega 32X ROM image"),
    Sample("system-pico.md", at(0x200, (0x100, b"SEGA PICO       (C)SEGA 1994.JUN")), "Sega Pico ROM image"),
    Sample("system-segacd.iso", at(0x200, (0, b"SEGADISCSYSTEM  SEGABOOTDISC"), (0x100, b"SEGA MEGA DRIVE ")),
           "Sega Mega-CD disc image"),
    Sample("system-segacd-raw.bin", at(0x220, (0, b"\x00" + b"\xff" * 10 + b"\x00"), (16, b"SEGADISCSYSTEM  SEGABOOTDISC"),
                                       (0x110, b"SEGA MEGA DRIVE ")), "Sega Mega-CD disc image"),
    Sample("system-saturn.iso", at(0x100, (0, b"SEGA SEGASATURN SEGA TP T-81    ")), "Sega Saturn disc image"),
    Sample("system-saturn-raw.bin", at(0x110, (0, b"\x00" + b"\xff" * 10 + b"\x00"), (16, b"SEGA SEGASATURN SEGA TP T-81    ")),
           "Sega Saturn disc image"),
    Sample("system-dreamcast.bin", at(0x110, (0, b"\x00" + b"\xff" * 10 + b"\x00"), (16, b"SEGA SEGAKATANA SEGA ENTERPRISES")),
           "Sega Dreamcast disc image"),
    Sample("system-fds.fds", b"\x01*NINTENDO-HVC*\x01ZEL \x00\x00" + bytes(24), "Nintendo Famicom Disk System image"),
    Sample("system-fds-header.fds", b"FDS\x1a\x02" + bytes(11) + b"\x01*NINTENDO-HVC*", "Nintendo Famicom Disk System image, with header, 2 sides"),
    Sample("system-n3ds.3ds", at(0x200, (0x100, b"NCSD" + le32(0x10000) + bytes(8))), "Nintendo 3DS ROM image"),
    Sample("system-a7800.a78", pad(b"\x01ATARI7800\x00\x00\x00\x00\x00\x00\x00Asteroids".ljust(49, b"\0"), 128),
           "Atari 7800 ROM image: \"Asteroids\""),
    Sample("system-ngp.ngp", pad(b"COPYRIGHT BY SNK CORPORATION    " + le32(0x200040) + b"SONIC POCKET", 64),
           "Neo Geo Pocket ROM image: \"SONIC POCKET\""),
    Sample("system-ngp-lic.ngp", pad(b" LICENSED BY SNK CORPORATION    " + le32(0x200040) + b"METAL SLUG  ", 64),
           "Neo Geo Pocket ROM image: \"METAL SLUG  \""),
    Sample("system-gameboy-dmg.gb", at(0x150, (0x104, bytes.fromhex("ceed6666cc0d000b03730083000c000d0008111f8889000e")),
                                     (0x134, b"TETRIS\0\0\0\0\0\0\0\0\0\x00")),
           "Game Boy ROM image: \"TETRIS\""),
    Sample("system-dwf55.dwf", b"(DWF V00.55)PK\x03\x04", "Autodesk Design Web Format (DWF), version 00.55"),
    Sample("system-dwf22.dwf", b"(DWF V00.22)\x00\x01", "Autodesk Design Web Format (DWF), version 00.22"),
]
SAMPLES += [
    # GRUB 2's boot.img as grub-install writes it, with one Linux partition
    Sample("system-grub-mbr", at(512, (0, b"\xeb\x63\x90"), (0x180, b"GRUB \x00Geom\x00Hard Disk\x00Read\x00 Error\r\n\x00"),
                                 (0x1be, bytes([0x80, 0, 0, 0, 0x83, 0, 0, 0]) + le32(2048) + le32(2000000)), (510, b"\x55\xaa")),
           "DOS/MBR boot sector, GRUB boot loader; partition 1: ID=0x83, active, start-sector 2048, 2000000 sectors"),
]
SAMPLES += [
    Sample("system-vw10.mcd", at(64, (0, b"\x00\x00\x09\xa6"), (14, b"VectorWorks 10.5")), "Vectorworks drawing, version 10"),
    *[Sample("system-vw%s.vwx" % v.decode(), b"\x00\x00\x08\x58\x00\x00\x00\x00\x00\x00\x00\x94\x00\x20VW" + v
             + b"\x00\x20VW" + v + b" VectorWorks" + bytes(8), "Vectorworks drawing, version " + v.decode())
      for v in (b"14.0", b"15.0")],
    Sample("system-sandboxels.sbxl", b'{"meta":{"saveVersion":"sb12","gameVersion":"1.9.5","name":"Lab"},"pixels":[]}',
           "Sandboxels save text"),
    Sample("system-thedraw.td", b"\x15TheDraw Save File\x1a\x01\x00" + bytes(16), "TheDraw save file"),
    Sample("system-zoombrowser.info", b"zbex" + le32(0x10) + le32(3) + bytes(20), "Canon ZoomBrowser EX thumbnail cache"),
    Sample("system-xdcam.bim", b"\x00\x1f\x01\x34urn:schemas-professionalDisc:realTimeMeta:cameraMeta\x1c"
           b"./RealTimeMetaCameraMeta.xsd\x00" + bytes(8), "Sony XDCAM real-time metadata (BiM)"),
]
SAMPLES += [
    Sample("system-dblspace.000", at(512, (0, b"\xeb\x3c\x90MSDSP6.0" + le16(512) + b"\x10\x6c\x00\x00\x02\x00\x02"),
                                     (510, b"\x55\xaa")), "DoubleSpace/DriveSpace compressed volume file"),
    Sample("system-bcache-backing", at(4352, (4096, struct.pack("<QQQ", 0x1234abcd, 8, 1) + bytes.fromhex(
        "c68573f64e1a45ca8265f57f48ba6d81") + bytes(range(32)) + pad(b"home", 32))),
           "bcache device, backing device, label \"home\""),
    Sample("system-bcache-cache", at(4352, (4096, struct.pack("<QQQ", 0x5678ef01, 8, 3) + bytes.fromhex(
        "c68573f64e1a45ca8265f57f48ba6d81") + bytes(range(32)))),
           "bcache device, cache device"),
]
SAMPLES += [
    # the start of GDAL's seed files, 2D and 3D
    Sample("system-seed_2d.dgn", at(1536, (0, bytes.fromhex("0809fe0201080000")), (0x1c, bytes.fromhex("20804042"))),
           "MicroStation design file (DGN), version 7"),
    Sample("system-seed_3d.dgn", at(1536, (0, bytes.fromhex("c809fe0208010000")), (0x1c, bytes.fromhex("20008040"))),
           "MicroStation design file (DGN), version 7"),
]
SAMPLES += [
    # as depmod and updatedb write them
    Sample("system-modules.dep.bin", bytes.fromhex("b007f45700020001 0000000c") + bytes(20), "Linux kernel module index, version 2.1"),
    Sample("system-plocate.db", bytes.fromhex("00706c6f63617465 01000000 2f000000 10000000 01000000 c8000000") + bytes(24),
           "plocate database, version 1"),
    Sample("system-mlocate.db", b"\x00mlocate" + be32(0x1c) + b"\x00\x00\x00\x00/\x00" + bytes(16), "mlocate database"),
    # the tables of a Firecracker virtual machine
    Sample("system-acpi-dsdt", b"DSDT" + le32(3923) + b"\x02\x77FIRECKFCVMDSDT" + le32(0) + b"FCAT" + le32(0x20240119)
           + b"\x5b\x82\x46\x05._SB_VGE", "ACPI table, DSDT (AML), revision 2, OEM \"FIRECK\""),
    Sample("system-acpi-ssdt", b"SSDT" + le32(1024) + b"\x02\x11INTEL sensrhub" + le32(0) + b"INTL" + le32(0x20200925)
           + b"\x10\x40\x0b", "ACPI table, SSDT (AML), revision 2, OEM \"INTEL \""),
    Sample("system-acpi-facp", b"FACP" + le32(276) + b"\x06\x66FIRECKFCVMFADT" + le32(0) + b"FCAT" + le32(0x20240119) + bytes(16),
           "ACPI table, FADT, revision 6, OEM \"FIRECK\""),
    Sample("system-acpi-apic", b"APIC" + le32(72) + b"\x06\x56FIRECKFCVMMADT" + le32(0) + b"FCAT" + le32(0x20240119)
           + le32(0xfee00000) + le32(0) + b"\x01\x0c\x00\x00", "ACPI table, MADT, revision 6, OEM \"FIRECK\""),
]
SAMPLES.append(Sample("system-tape.pzx", b"PZXT" + le32(13) + b"\x01\x00Manic Miner\x00" + b"PULS" + le32(8) + bytes(8),
                      "ZX Spectrum tape image (PZX), version 1.0"))


# Game Boy Color cartridges: the whole logo at 0x104, a 15-character title (the
# last four the maker's code), the CGB flag at 0x143 (0x80 works on both, 0xC0
# Color only), licensee, SGB flag, cartridge type (0x10 MBC3 with timer, RAM and
# battery; 0x1B MBC5 with RAM and battery), ROM and RAM sizes, region, old
# licensee 0x33, version and the header checksum over 0x134..0x14C.
NINTENDO_LOGO = bytes.fromhex("ceed6666cc0d000b03730083000c000d0008111f8889000edccc6ee6dddd"
                              "d999bbbb67636e0eecccdddc999fbbb9333e")


def gameboy_color(title, cgb, kind, rom, ram):
    head = bytearray(0x150)
    head[0x100:0x104] = b"\x00\xc3\x50\x01"
    head[0x104:0x134] = NINTENDO_LOGO
    head[0x134:0x143] = title.ljust(15, b"\0")
    head[0x143:0x14d] = bytes([cgb]) + b"01" + bytes([3, kind, rom, ram, 1, 0x33, 0])
    check = 0
    for b in head[0x134:0x14d]:
        check = (check - b - 1) & 0xff
    head[0x14d] = check
    return bytes(head)


SAMPLES += [
    Sample("system-gameboy-color.gbc", gameboy_color(b"POKEMON_GLDAAUE", 0x80, 0x10, 6, 3),
           "Game Boy ROM image: \"POKEMON_GLDAAUE\" (Color)"),
    Sample("system-gameboy-color-only.gbc", gameboy_color(b"ZELDA", 0xc0, 0x1b, 5, 2),
           "Game Boy ROM image: \"ZELDA\" (Color only)"),
    # Neo Geo Pocket Color: the start address at 0x1C, the software number and
    # version, then the system byte 0x10 at 0x23 and the title.
    Sample("system-ngpc.ngc", pad(b"COPYRIGHT BY SNK CORPORATION" + le32(0x200040) + le16(0x0061) + b"\x00\x10"
                                  + b"SONIC POCKET" + bytes(16), 64),
           "Neo Geo Pocket ROM image: \"SONIC POCKET\" (Color)"),
    Sample("system-ngpc-lic.ngc", pad(b" LICENSED BY SNK CORPORATION" + le32(0x200040) + le16(0x0002) + b"\x01\x10"
                                      + b"METAL SLUG 2" + bytes(16), 64),
           "Neo Geo Pocket ROM image: \"METAL SLUG 2\" (Color)"),
    # A QIC-113 volume table entry of a backup program: the first and last
    # segment, the description, the date, flags 0 and the cartridge sequence
    # number 1, vendor data (the standard's number 113 first), sizes, the OS
    # version, the source drive, and the reserved bytes at 126.
    Sample("system-qic-vtbl.qic",
           at(256, (0, b"VTBL" + le16(3) + le16(96)), (8, b"Weekly backup".ljust(44)), (52, le32(0x2a4c1b20)),
              (56, b"\x00\x01"), (58, le16(113)), (92, le32(8192)), (96, le32(1966080) + le32(0)),
              (104, b"\x03\x0a"), (106, b"C:".ljust(16, b"\0")), (125, b"\x01"), (128, b"VTBL")),
           "QIC tape volume table: \"Weekly backup                               \""),
]

# Disc and floppy images of copy tools and emulators.
# cloop as create_compressed_fs writes it: the 128-byte shell header, then 64 KiB
# blocks, 9 of them, and the start of the block offsets.
CLOOP_HEAD = pad(b"#!/bin/sh\n#V2.0 Format\nmodprobe cloop file=$0 && mount -r -t iso9660 /dev/cloop $1\nexit $?\n", 128)
SAMPLES += [
    Sample("system-cloop.img", CLOOP_HEAD + be32(65536) + be32(9) + struct.pack(">QQ", 216, 0x1f20c),
           "cloop compressed disk image, V2.0, 65536-byte blocks, 9 blocks"),
    # UltraISO: a 48-byte header of version 1, the serial, 2048-byte sectors,
    # the sector count, no password, one segment, 64 KiB blocks.
    Sample("system-image.isz", b"IsZ!\x30\x01" + le32(0x5a3c9e12) + le16(2048) + le32(333000) + b"\x00"
           + struct.pack("<Q", 0) + le32(10407) + le32(65536) + b"\x03\x00" + le32(48) + le32(0) + le32(31269) + b"\x00",
           "ISZ compressed disc image, version 1, 2048-byte sectors"),
    # CopyQM: 512-byte sectors, 2880 of them, 18 a track, 2 heads, the comment.
    Sample("system-disk.cqm", at(133, (0, b"CQ\x14" + le16(512) + le16(2880)), (16, le16(18) + le16(2)),
                                 (0x58, b"DOS 6.22 boot disk\0")),
           "CopyQM floppy image"),
    Sample("system-disk.86f", b"86BF" + le16(0x020c) + le16(0x0001) + le32(0x0e) + bytes(24),
           "86Box floppy image (86F), version 2.12"),
    Sample("system-old.adf", b"UAE--ADF" + (b"\x44\x89" + be16(12668)) * 8, "Amiga extended disk image (UAE--ADF)"),
    Sample("system-ext.adf", b"UAE-1ADF" + be16(0) + be16(160) + (be16(0) + be16(1) + be32(11968) + be32(95744)) * 4,
           "Amiga extended disk image (UAE-1ADF), 160 tracks"),
]
