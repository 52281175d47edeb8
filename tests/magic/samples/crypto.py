"""Samples for magic/crypto: OpenPGP packets, DER structures and encrypted files."""
from samplelib import Sample, at, be16, be32, le16, le32, pad

SAMPLES = []


def add(name, data, desc):
    SAMPLES.append(Sample("crypto-" + name, data, desc))


# 2021-01-17 11:18:36 UTC, the creation time of a real archive key
T2021 = be32(1610882316)
T2021_TEXT = "Sun Jan 17 11:18:36 2021"
ED25519_OID = b"\x09\x2b\x06\x01\x04\x01\xda\x47\x0f\x01"

# OpenPGP keys: tag and length, version 4, time, algorithm, key material.
add("pgp-pub-rsa.gpg", b"\x99\x02\x0d\x04" + T2021 + b"\x01" + be16(4096) + b"\xc2" * 40,
    "OpenPGP public key, version 4, RSA 4096 bits, created " + T2021_TEXT)
add("pgp-pub-dsa.gpg", b"\x99\x01\xa2\x04" + T2021 + b"\x11" + be16(1024) + b"\xc2" * 40,
    "OpenPGP public key, version 4, DSA, created " + T2021_TEXT)
add("pgp-pub-ed.gpg", b"\x98\x33\x04" + T2021 + b"\x16" + ED25519_OID + b"\x01\x07\x40" + bytes(32),
    "OpenPGP public key, version 4, EdDSA, created " + T2021_TEXT)
add("pgp-pub-rsa1024.gpg", b"\x98\x8d\x04" + be32(0x4006E452) + b"\x01" + be16(1024) + b"\xcb" * 40,
    "OpenPGP public key, version 4, RSA 1024 bits, created Thu Jan 15 19:04:50 2004")
add("pgp-pub-new.gpg", b"\xc6\x33\x04" + T2021 + b"\x16" + ED25519_OID + b"\x01\x07\x40" + bytes(32),
    "OpenPGP public key, version 4, EdDSA, created " + T2021_TEXT)
add("pgp-sec-rsa.gpg", b"\x95\x03\x98\x04" + T2021 + b"\x01" + be16(2048) + b"\xbe" * 40,
    "OpenPGP secret key, version 4, RSA 2048 bits, created " + T2021_TEXT)
add("pgp-sec-ed.gpg", b"\x94\x58\x04" + T2021 + b"\x16" + ED25519_OID + b"\x01\x07\x40" + bytes(32),
    "OpenPGP secret key, version 4, EdDSA, created " + T2021_TEXT)
# An old key of 1999 (time's top byte 0x36) with a one-byte length is not named:
# only two bytes would be left to check.
add("pgp-pub-1999.gpg", b"\x98\x8d\x04\x36\x90\x00\x00\x01" + bytes(24), "data")

# Signatures: detached (binary, text), a revocation, and the one-byte-length forms.
add("pgp-sig-rsa.sig", b"\x89\x01\x33\x04\x00\x01\x0a\x00\x1d\x16\x21\x04" + bytes(32),
    "OpenPGP signature, binary document, RSA, SHA-512")
add("pgp-sig-revoke.sig", b"\x89\x02\x36\x04\x20\x01\x08\x00\x20\x16\x21\x04" + bytes(32),
    "OpenPGP signature, key revocation, RSA, SHA-256")
add("pgp-sig-ed.sig", b"\x88\x75\x04\x01\x16\x08\x00\x1d\x16\x21\x04" + bytes(32),
    "OpenPGP signature, text document, EdDSA, SHA-256")
add("pgp-sig-new.sig", b"\xc2\x75\x04\x00\x1b\x0a\x00\x1d\x16\x21\x04" + bytes(32),
    "OpenPGP signature, binary document, Ed25519, SHA-512")
# A one-byte-length packet of type 0x13 (a certification) is not a detached
# signature and not named.
add("pgp-sig-cert.bin", b"\x88\x75\x04\x13\x16\x08" + bytes(24), "data")

# Encrypted messages.
add("pgp-enc-rsa.gpg", b"\x85\x01\x0c\x03\x0f\x51\xd3\xec\x70\xb1\x75\x9a\x01\x08\x00" + bytes(32),
    "OpenPGP encrypted data, to a public key, RSA")
add("pgp-enc-ecdh.gpg", b"\x84\x5e\x03\xaf\xe2\x21\x66\x69\x2a\xf9\x1d\x12\x01\x07\x40" + bytes(32),
    "OpenPGP encrypted data, to a public key, ECDH")
add("pgp-enc-hidden.gpg", b"\x84\x5e\x03" + bytes(8) + b"\x12\x01\x07\x40" + b"\x11" * 32,
    "OpenPGP encrypted data, to a public key, ECDH, anonymous recipient")
add("pgp-enc-new.gpg", b"\xc1\x5e\x03\xaf\xe2\x21\x66\x69\x2a\xf9\x1d\x19" + b"\x11" * 32,
    "OpenPGP encrypted data, to a public key, X25519")
add("pgp-enc-sym.gpg", b"\x8c\x0d\x04\x09\x03\x02\x3e\xea\x3d\xec\x43\x5e\x92\xb6\xff\xd2" + bytes(16),
    "OpenPGP encrypted data, with a passphrase, AES-256")
add("pgp-enc-sym-new.gpg", b"\xc3\x0d\x04\x07\x03\x08" + bytes(16),
    "OpenPGP encrypted data, with a passphrase, AES-128")

# Compressed and signed messages; stored deflate blocks (type 0) and the invalid
# type 3 are not what an OpenPGP program writes, and are not named.
add("pgp-zip-fixed.gpg", b"\xa3\x01\x9b\xc0\xcb\xcc\xc0\x21\xf6\xdd" + bytes(16),
    "OpenPGP compressed data, deflate")
add("pgp-zip-dynamic.gpg", b"\xa3\x01\xec\xbd\x07\x60\x1c\x49" + bytes(16),
    "OpenPGP compressed data, deflate")
add("pgp-zip-stored.bin", b"\xa3\x01\x01\x05\x00\xfa\xff" + bytes(16), "data")
add("pgp-zlib.gpg", b"\xa3\x02\x78\x9c\x5b\x23\x99\xc4" + bytes(16), "OpenPGP compressed data, zlib")
add("pgp-bzip2.gpg", b"\xa3\x03BZh91AY&SY" + bytes(16), "OpenPGP compressed data, bzip2")
add("pgp-onepass.gpg", b"\x90\x0d\x03\x00\x08\x01\x62\xc3\x67\x17\xb0\x11\xac\x41\x01" + bytes(16),
    "OpenPGP signed message")
add("pgp-onepass-new.gpg", b"\xc4\x0d\x03\x00\x0a\x16\x62\xc3\x67\x17\xb0\x11\xac\x41\x01" + bytes(16),
    "OpenPGP signed message")
add("pgp-marker.gpg", b"\xa8\x03PGP\x8c\x0d\x04\x09" + bytes(16), "OpenPGP marker packet")
add("gpg-trustdb", b"\x01gpg\x03\x03\x01\x05\x01\x02\x00\x00" + bytes(28), "GnuPG trust database, version 3")

# DER.  A certificate's start, with the serial number's length deciding where the
# signature algorithm lies.
RSA_SHA256 = b"\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x0b\x05\x00"
ECDSA_SHA384 = b"\x30\x0a\x06\x08\x2a\x86\x48\xce\x3d\x04\x03\x03"
ED25519 = b"\x30\x05\x06\x03\x2b\x65\x70"


def cert(serial, alg):
    return (b"\x30\x82\x02\xff\x30\x82\x01\xe7\xa0\x03\x02\x01\x02\x02" + bytes([len(serial)]) + serial
            + alg + b"\x30\x0f\x31\x0d\x30\x0b\x06\x03\x55\x04\x03\x0c\x04test" + bytes(32))


add("x509-rsa.der", cert(bytes(range(1, 21)), RSA_SHA256), "DER X.509 certificate, version 3, RSA with SHA-256")
add("x509-ecdsa.der", cert(b"\x7d\x57", ECDSA_SHA384), "DER X.509 certificate, version 3, ECDSA with SHA-384")
add("x509-ed25519.der", cert(b"\x01", ED25519), "DER X.509 certificate, version 3, Ed25519")

CRL_RSA = b"\x02\x01\x01" + RSA_SHA256
add("crl-large.crl", b"\x30\x82\x9b\x21\x30\x82\x9a\x0b" + CRL_RSA + bytes(32),
    "DER X.509 certificate revocation list, RSA")
add("crl-few.crl", b"\x30\x82\x01\xa7\x30\x81\x91" + CRL_RSA + bytes(32),
    "DER X.509 certificate revocation list, RSA")
add("crl-empty.crl", b"\x30\x82\x01\x67\x30\x51" + CRL_RSA + bytes(32),
    "DER X.509 certificate revocation list, RSA")
add("crl-ecdsa.crl", b"\x30\x82\x4c\x6e\x30\x82\x4c\x14\x02\x01\x01" + ECDSA_SHA384 + bytes(32),
    "DER X.509 certificate revocation list, ECDSA")

PKCS7 = b"\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07"
add("p7-signed.p7s", b"\x30\x82\x05\x74" + PKCS7 + b"\x02\xa0\x82\x05\x65\x30\x82\x05\x61\x02\x01\x01" + bytes(16),
    "DER PKCS #7 signed data")
add("p7-enveloped.p7m", b"\x30\x82\x01\x8a" + PKCS7 + b"\x03\xa0\x82\x01\x7b\x30\x82\x01\x77\x02\x01\x00" + bytes(16),
    "DER PKCS #7 enveloped data")
add("p7-stream.p7s", b"\x30\x80" + PKCS7 + b"\x02\xa0\x80\x30\x80\x02\x01\x01" + bytes(16),
    "BER PKCS #7 signed data")
add("p7-large.p7m", b"\x30\x83\x01\x86\xa0" + PKCS7 + b"\x01\xa0\x83\x01\x86\x90\x04\x83" + bytes(16),
    "DER PKCS #7 data")

P12_AUTHSAFE = b"\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x01"
add("p12.p12", b"\x30\x82\x09\xcf\x02\x01\x03\x30\x82\x09\x85" + P12_AUTHSAFE + b"\xa0\x82\x09\x76\x04\x82"
    + bytes(16), "DER PKCS #12 key store")
add("p12-large.p12", b"\x30\x83\x02\x85\x10\x02\x01\x03\x30\x83\x02\x84\xc6" + P12_AUTHSAFE + b"\xa0\x83"
    + bytes(16), "DER PKCS #12 key store")
add("p12-ber.p12", b"\x30\x80\x02\x01\x03\x30\x80" + P12_AUTHSAFE + b"\xa0\x80\x24\x80\x04\x82" + bytes(16),
    "BER PKCS #12 key store")

add("p8-rsa.der", b"\x30\x82\x04\xbd\x02\x01\x00\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00"
    b"\x04\x82\x04\xa7" + bytes(16), "DER PKCS #8 private key, RSA")
add("p8-ec.der", b"\x30\x81\x87\x02\x01\x00\x30\x13\x06\x07\x2a\x86\x48\xce\x3d\x02\x01"
    b"\x06\x08\x2a\x86\x48\xce\x3d\x03\x01\x07\x04\x6d" + bytes(16), "DER PKCS #8 private key, EC P-256")
add("p8-ec384.der", b"\x30\x81\xb6\x02\x01\x00\x30\x10\x06\x07\x2a\x86\x48\xce\x3d\x02\x01"
    b"\x06\x05\x2b\x81\x04\x00\x22\x04\x81\x9e" + bytes(16), "DER PKCS #8 private key, EC P-384")
add("p8-x25519.der", b"\x30\x2e\x02\x01\x00\x30\x05\x06\x03\x2b\x65\x6e\x04\x22\x04\x20" + bytes(32),
    "DER PKCS #8 private key, X25519")
add("p8-enc.der", b"\x30\x82\x05\x2d\x30\x57\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x05\x0d\x30\x4a" + bytes(16),
    "DER PKCS #8 encrypted private key, PBES2")
add("p8-enc-small.der", b"\x30\x81\xec\x30\x57\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x05\x0d\x30\x4a" + bytes(16),
    "DER PKCS #8 encrypted private key, PBES2")


def pkcs1(bits):
    size = bits // 8 + 1
    return (b"\x30\x82\x04\xa3\x02\x01\x00\x02\x82" + be16(size) + b"\x00" + b"\xca" * (size - 1)
            + b"\x02\x03\x01\x00\x01\x02\x82\x01\x00" + bytes(16))


for bits in (2048, 3072, 4096):
    add("p1-%d.der" % bits, pkcs1(bits), "DER PKCS #1 RSA private key, %d bits" % bits)
# The public key has the exponent at the same place, and nothing after it.
add("p1-public.der", b"\x30\x82\x01\x0a\x02\x82\x01\x01\x00" + b"\xca" * 256 + b"\x02\x03\x01\x00\x01", "data")

add("sec1-p256.der", b"\x30\x77\x02\x01\x01\x04\x20" + bytes(32) + b"\xa0\x0a\x06\x08", "DER EC private key, 256 bits")
add("sec1-p384.der", b"\x30\x81\xa4\x02\x01\x01\x04\x30" + bytes(48) + b"\xa0\x07\x06\x05", "DER EC private key, 384 bits")
add("spki-rsa.der", b"\x30\x82\x01\x22\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00\x03\x82\x01\x0f\x00"
    + bytes(16), "DER public key, RSA")
add("spki-ec.der", b"\x30\x59\x30\x13\x06\x07\x2a\x86\x48\xce\x3d\x02\x01\x06\x08\x2a\x86\x48\xce\x3d\x03\x01\x07"
    + b"\x03\x42\x00\x04" + bytes(64), "DER public key, EC P-256")
add("spki-ed25519.der", b"\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00" + bytes(32), "DER public key, Ed25519")

# Tools' encrypted files and key stores.
add("age.age", b"age-encryption.org/v1\n-> X25519 TiF4Ll4lC2w\nabc\n--- xyz\n\x8a\x01",
    "age encrypted file, X25519 recipient")
add("age-scrypt.age", b"age-encryption.org/v1\n-> scrypt 3Gd8 18\nabc\n--- xyz\n\x8a\x01",
    "age encrypted file, passphrase")
add("age-armor.age", b"-----BEGIN AGE ENCRYPTED FILE-----\nYWdlLWVuY3J5cHRpb24ub3JnL3YxCi0+\n",
    "age encrypted file, armored")
add("openssl-enc.bin", b"Salted__\x8e\x1a\x02\x7f\x11\x22\x33\x44" + bytes(16), "OpenSSL encrypted data, salted")
add("ansible-vault.yml", b"$ANSIBLE_VAULT;1.1;AES256\n6162636465666768\n", "Ansible Vault encrypted data, version 1.1, AES256")
add("putty.ppk", b"PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\n", "PuTTY private key, version 3")
add("minisign.pub", b"untrusted comment: minisign public key 1E2D3C4B5A697887\nRWQ=\n",
    "signify or minisign key or signature")
add("keychain", b"kych\x00\x01\x00\x00" + be32(0x14) + be32(0) + bytes(16), "Mac OS X keychain file")

# PGP 2 keyrings: version 3 (and 2) keys with a validity period, RSA only.
T1996 = be32(0x31a7e680)
T1996_TEXT = "Sun May 26 05:05:04 1996"
add("pgp2-pub.pgp", b"\x99\x00\x8d\x03" + T1996 + be16(0) + b"\x01" + be16(1024) + b"\xd5" * 40,
    "OpenPGP public key, version 3, RSA 1024 bits, created " + T1996_TEXT)
add("pgp2-pub-v2.pgp", b"\x99\x00\x8d\x02" + T1996 + be16(0) + b"\x01" + be16(512) + b"\xd5" * 40,
    "OpenPGP public key, version 2, RSA 512 bits, created " + T1996_TEXT)
add("pgp2-sec.pgp", b"\x95\x01\xd8\x03" + T1996 + be16(0) + b"\x01" + be16(2048) + b"\xd5" * 40,
    "OpenPGP secret key, version 3, RSA 2048 bits, created " + T1996_TEXT)

# CMS content types of S/MIME.
CT = b"\x06\x0b\x2a\x86\x48\x86\xf7\x0d\x01\x09\x10\x01"
add("cms-compressed.p7z", b"\x30\x82\x01\x2a" + CT + b"\x09\xa0\x82\x01\x1b\x30\x82\x01\x17\x02\x01\x00" + bytes(16),
    "DER CMS compressed data")
add("cms-authdata.der", b"\x30\x82\x02\x10" + CT + b"\x02\xa0\x82\x02\x01\x30\x82\x01\xfd\x02\x01\x00" + bytes(16),
    "DER CMS authenticated data")
add("cms-authenv.p7m", b"\x30\x80" + CT + b"\x17\xa0\x80\x30\x80\x02\x01\x00" + bytes(16),
    "BER CMS authenticated enveloped data")
add("cms-compressed-ber.p7z", b"\x30\x80" + CT + b"\x09\xa0\x80\x30\x80\x02\x01\x00" + bytes(16),
    "BER CMS compressed data")


def der(tag, body):
    """A DER element with a two-byte long-form length, as large structures have."""
    return bytes([tag, 0x82]) + be16(len(body)) + body


# Timestamped data (RFC 5544, .tsd): version 1, the document's address, the
# document, then its evidence, a list of time-stamp tokens (signed data).
TST = der(0x30, b"\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x02" + der(0xa0, der(0x30, b"\x02\x01\x03" + bytes(300))))
TSD = der(0x30, b"\x02\x01\x01" + b"\x16\x14https://ex.org/a.pdf" + der(0x04, b"%PDF-1.7\n" + bytes(280))
          + der(0xa0, der(0x30, TST)))
add("timestamped.tsd", der(0x30, CT + b"\x1f" + der(0xa0, TSD)), "DER CMS timestamped data")
add("timestamped-ber.tsd", b"\x30\x80" + CT + b"\x1f\xa0\x80\x30\x80\x02\x01\x01" + der(0x04, b"%PDF-1.7\n" + bytes(64)),
    "BER CMS timestamped data")

# Armored labels and OpenSSH certificates.
add("dsaparam.pem", b"-----BEGIN DSA PARAMETERS-----\nMIIBHgKBgQDf\n", "PEM DSA parameters")
add("cms.pem", b"-----BEGIN CMS-----\nMIAGCSqGSIb3\n", "PEM CMS data")
add("attrcert.pem", b"-----BEGIN ATTRIBUTE CERTIFICATE-----\nMIIB\n", "PEM attribute certificate")
add("ssh.sig", b"-----BEGIN SSH SIGNATURE-----\nU1NIU0lHAAAAAQ\n", "OpenSSH signature")
add("ssh2-enc.key", b"---- BEGIN SSH2 ENCRYPTED PRIVATE KEY ----\nComment: \"rsa-key\"\n", "SSH2 encrypted private key")
add("id_rsa-cert.pub", b"ssh-rsa-cert-v01@openssh.com AAAAHHNzaC1yc2EtY2VydC12MDFAb3BlbnNzaC5jb20 user@host\n",
    "OpenSSH RSA certificate")
add("id_ed25519-cert.pub", b"ssh-ed25519-cert-v01@openssh.com AAAAIHNzaC1lZDI1NTE5LWNlcnQ user@host\n",
    "OpenSSH ED25519 certificate")
for bits in (256, 384, 521):
    add("id_ecdsa%d-cert.pub" % bits, b"ecdsa-sha2-nistp%d-cert-v01@openssh.com AAAAKGVjZHNh user@host\n" % bits,
        "OpenSSH ECDSA certificate, P-%d" % bits)
add("gpg-protected.key", b"(21:protected-private-key(3:rsa(1:n257:\x00\xc2", "GnuPG protected private key")
add("gpg-plain.key", b"(11:private-key(3:ecc(5:curve7:Ed25519)", "GnuPG private key")

# Windows CryptoAPI keys.
add("key.pvk", le32(0xB0B5F11E) + le32(0) + le32(2) + le32(1) + le32(16) + le32(596) + bytes(16),
    "MS Windows private key (PVK), signature, encrypted")
add("plain.pvk", le32(0xB0B5F11E) + le32(0) + le32(1) + le32(0) + le32(0) + le32(596) + b"\x07\x02" + bytes(14),
    "MS Windows private key (PVK), key exchange")
add("pub.blob", b"\x06\x02\x00\x00\x00\xa4\x00\x00RSA1" + le32(2048) + le32(65537) + b"\xa5" * 16,
    "MS Windows CryptoAPI RSA public key, 2048 bits")
add("sign-pub.blob", b"\x06\x02\x00\x00\x00\x24\x00\x00RSA1" + le32(1024) + le32(65537) + b"\xa5" * 16,
    "MS Windows CryptoAPI RSA public key, signature, 1024 bits")
add("priv.blob", b"\x07\x02\x00\x00\x00\xa4\x00\x00RSA2" + le32(2048) + le32(65537) + b"\xa5" * 16,
    "MS Windows CryptoAPI RSA private key, 2048 bits")
add("strongname.snk", b"\x07\x02\x00\x00\x00\x24\x00\x00RSA2" + le32(1024) + le32(65537) + b"\xa5" * 16,
    "MS Windows CryptoAPI RSA private key, signature, 1024 bits")

# Encrypted volumes and files.
add("encrypted.dmg", b"encrcdsa" + be32(2) + be32(16) + bytes.fromhex("1db2b4a4b7e2d0117a32c8d2b7f1a20c") + bytes(16),
    "Mac OS X encrypted disk image, version 2")
add("privatedisk.vol", pad(b"PrivateDisk Virtual Disk\x00\x02\x00\x00", 64), "SafeGuard PrivateDisk encrypted volume")
add("evidence.ad1", pad(b"ADCRYPT\x00" + le32(1) + le32(0x200), 64), "AccessData encrypted image (AD1)")
add("secret.axx", bytes.fromhex("c0b9072e4f93f146a015792ca1d9e821") + le32(0x15) + b"\x02" + bytes(16),
    "AxCrypt encrypted file")
add("user.pwl", at(0x250, (0, b"\xe3\x82\x85\x96" + le32(0)), (8, bytes([0xff]) * 0x100),
                  (0x208, le32(0x3d1a5b27) + bytes.fromhex("8f21c4e09b37a6552ce1d40b7fa39e16"))),
    "MS Windows 95 password list (PWL)")
add("vault.psafe3", b"PWS3" + bytes(range(32)) + le32(2048) + bytes(16), "Password Safe V3 database")

# Keys of TPM 2.0, OpenVPN, Tor onion services and git-crypt.
add("tpm2.pem", b"-----BEGIN TSS2 PRIVATE KEY-----\nMIICNQYGZ4EFCgEDoAMBAf8CBEAAAAE\n", "PEM TPM 2.0 private key")
add("openvpn.key", b"#\n# 2048 bit OpenVPN static key\n#\n-----BEGIN OpenVPN Static key V1-----\n", "OpenVPN static key text")
add("hs_ed25519_secret_key", b"== ed25519v1-secret: type0 ==\x00\x00\x00" + bytes(range(64)), "Tor onion service secret key")
add("hs_ed25519_public_key", b"== ed25519v1-public: type0 ==\x00\x00\x00" + bytes(range(32)), "Tor onion service public key")
add("secret.txt.crypt", b"\x00GITCRYPT\x00" + bytes.fromhex("5d41402abc4b2a76b9719d91") + b"\x9c" * 16, "git-crypt encrypted file")
add("git-crypt.key", b"\x00GITCRYPTKEY" + be32(2) + be32(0) + be32(1) + be32(4) + be32(0), "git-crypt key file")
