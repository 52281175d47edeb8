"""Samples for magic/misc (and, for terminfo, Java serialization, Lua and Git's
binary files, the entries of magic/system, magic/executables and
magic/development that hold them): message catalogs, Git and Mercurial files,
editor files, serialized data, key stores, torrents and application containers."""
from samplelib import Sample, at, be16, be32, le16, le32

SAMPLES = []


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
