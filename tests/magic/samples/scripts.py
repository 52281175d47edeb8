"""Samples for magic/scripts: interpreter lines, markup, armored keys, cards,
subtitles, mail, registry exports, patches, configuration files, sources with a
telling first line, and text behind a byte-order mark."""
from samplelib import Sample

SAMPLES = []


def add(name, data, desc):
    SAMPLES.append(Sample("scripts-" + name, data, desc))


# Every interpreter line the database knows, with the name it gives.
INTERPRETERS = [
    ("POSIX shell", ["/bin/sh", "/usr/bin/sh", "/usr/bin/env sh", " /bin/sh"]),
    ("Bourne-Again shell", ["/bin/bash", "/usr/bin/bash", "/usr/local/bin/bash",
                            "/usr/bin/env bash", " /bin/bash"]),
    ("Z shell", ["/bin/zsh", "/usr/bin/zsh", "/usr/local/bin/zsh", "/usr/bin/env zsh"]),
    ("Korn shell", ["/bin/ksh", "/usr/bin/ksh", "/usr/bin/env ksh"]),
    ("C shell", ["/bin/csh", "/usr/bin/csh", "/usr/bin/env csh", " /bin/csh"]),
    ("Tenex C shell", ["/bin/tcsh", "/usr/bin/tcsh", "/usr/bin/env tcsh"]),
    ("Debian Almquist shell", ["/bin/dash", "/usr/bin/dash", "/usr/bin/env dash"]),
    ("Almquist shell", ["/bin/ash"]),
    ("fish shell", ["/usr/bin/fish", "/usr/local/bin/fish", "/usr/bin/env fish"]),
    ("Python", ["/usr/bin/python", "/usr/local/bin/python", "/usr/bin/env python", "/bin/python",
                " /usr/bin/python", " /usr/local/bin/python", " /usr/bin/env python"]),
    ("Perl", ["/usr/bin/perl", "/usr/local/bin/perl", "/usr/bin/env perl", "/bin/perl",
              " /usr/bin/perl"]),
    ("Ruby", ["/usr/bin/ruby", "/usr/local/bin/ruby", "/usr/bin/env ruby"]),
    ("Node.js", ["/usr/bin/node", "/usr/local/bin/node", "/usr/bin/env node", " /usr/bin/env node"]),
    ("PHP", ["/usr/bin/php", "/usr/local/bin/php", "/usr/bin/env php"]),
    ("awk", ["/usr/bin/awk", "/bin/awk", "/usr/bin/env awk", "/usr/bin/mawk"]),
    ("GNU awk", ["/usr/bin/gawk", "/bin/gawk", "/usr/bin/env gawk"]),
    ("new awk", ["/usr/bin/nawk"]),
    ("Tcl", ["/usr/bin/tclsh", "/usr/local/bin/tclsh", "/usr/bin/env tclsh"]),
    ("Tcl/Tk", ["/usr/bin/wish", "/usr/bin/env wish"]),
    ("Lua", ["/usr/bin/lua", "/usr/local/bin/lua", "/usr/bin/env lua"]),
    ("makefile", ["/usr/bin/make", "/bin/make"]),
    ("sed", ["/bin/sed", "/usr/bin/sed"]),
    ("PowerShell", ["/usr/bin/pwsh", "/usr/bin/env pwsh"]),
    ("R", ["/usr/bin/Rscript", "/usr/bin/env Rscript"]),
    ("AppleScript", ["/usr/bin/osascript", "/usr/bin/env osascript"]),
    ("Expect", ["/usr/bin/expect", "/usr/bin/env expect"]),
]
# Typical arguments and versions after the name change nothing.
TAILS = {"/usr/bin/env python": "3\n", " /usr/bin/env python": "3\n", "/usr/bin/mawk": " -f\n", "/usr/bin/python": "2.7 -u\n", "/usr/bin/make": " -f\n",
         "/bin/sed": " -f\n", "/usr/bin/perl": " -w\r\n", "/usr/bin/env node": "js\n"}
for kind, paths in INTERPRETERS:
    for path in paths:
        name = "sb-" + path.strip().replace("/", "-").replace(" ", "_") + ("-spaced" if path[0] == " " else "")
        body = ("#!" + path + TAILS.get(path, "\n") + "echo hi\n").encode()
        add(name, body, kind + " script text executable")

add("sb-unknown", b"#!/opt/tool/bin/frob -q\nfrob all\n",
    "a /opt/tool/bin/frob -q script text executable")
add("sb-unknown-crlf", b"#! /usr/bin/env -S deno run\r\nconsole.log(1)\r\n",
    "a /usr/bin/env -S deno run script text executable")
# a path that does not go on with a printable character is not printed
add("sb-bare-slash", b"#!/\n\xff\xfe", "a script text executable")
add("rnews", b"#! rnews 1234\nPath: a!b\n", "Usenet news batch text")
add("rust-attr", b"#![no_std]\nfn f() {}\n", "Rust source text")

# XML: a declaration alone, then the vocabularies found after the common ones.
XML10 = b'<?xml version="1.0"?>'
XML8 = b'<?xml version="1.0" encoding="UTF-8"?>'
XMLSA = b'<?xml version="1.0" encoding="UTF-8" standalone="no"?>'
XMLSAY = b"<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
XMLISO = b'<?xml version="1.0" encoding="ISO-8859-1"?>'
add("xml", b'<?xml version="1.0" encoding="UTF-8"?>\n<doc>\n\n</doc>\n', "XML 1.0 document text")
add("xml-1.1", b"<?xml version='1.1'?>\n<doc/>\n", "XML 1.1 document text")
add("xml-odd-version", b'<?xml version = "1.0"?>\n<doc/>\n', "XML document text")
XMLKINDS = [
    (b"<svg xmlns='http://www.w3.org/2000/svg'/>", "SVG Scalable Vector Graphics image"),
    (b'<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN">', "SVG Scalable Vector Graphics image"),
    (b"<!-- Created with Inkscape (http://www.inkscape.org/) -->",
     "SVG Scalable Vector Graphics image"),
    (b"<!-- Generator: Adobe Illustrator 24.0.0, SVG Export Plug-In -->",
     "SVG Scalable Vector Graphics image"),
    (b'<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN">', "Apple property list"),
    (b'<plist version="1.0">', "Apple property list"),
    (b'<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN">', "XHTML document"),
    (b'<html xmlns="http://www.w3.org/1999/xhtml">', "XHTML document"),
    (b'<rss version="2.0">', "RSS feed"),
    (b'<feed xmlns="http://www.w3.org/2005/Atom">', "Atom feed"),
    (b'<xsl:stylesheet version="1.0">', "XSL stylesheet"),
    (b'<kml xmlns="http://www.opengis.net/kml/2.2">', "KML geographic data"),
    (b'<gpx version="1.1">', "GPX GPS exchange data"),
    (b'<?mso-application progid="Excel.Sheet"?>', "Microsoft Excel 2003 XML spreadsheet"),
    (b'<?mso-application progid="Word.Document"?>', "Microsoft Word 2003 XML document"),
]
# The rarer declarations look for the common kinds only; right after "?>" no
# comment is looked for.
RARE = (b"Inkscape", b"Illustrator", b"<kml", b"<gpx", b"<xsl")
for decl, sep, tag, rare in [(XML10, b"\n", "short", True), (XML10, b"\r\n", "short-crlf", False),
                             (XML10, b"", "short-joined", True), (XML8, b"\n", "utf8", True),
                             (XML8, b"\r\n", "crlf", True), (XML8, b"", "joined", True),
                             (XMLISO, b"\n", "iso", False), (XMLISO, b"\r\n", "iso-crlf", False),
                             (XMLSA, b"\n", "standalone", True), (XMLSA, b"\r\n", "standalone-crlf", False),
                             (XMLSAY, b"\n", "standalone-yes", False),
                             (XMLSAY, b"\r\n", "standalone-yes-crlf", False)]:
    for i, (root, kind) in enumerate(XMLKINDS):
        if sep == b"" and root.startswith(b"<!--"):
            continue
        looked_for = rare or not any(r in root for r in RARE)
        add("xml-%s-%d" % (tag, i), decl + sep + root + b"\n",
            (kind + ", " if looked_for else "") + "XML 1.0 document text")

add("xml-utf16le", '<?xml version="1.0"?>\n<a/>\n'.encode("utf-16-le"),
    "XML 1.0 document text, UTF-16 little-endian")
add("xml-utf16be", '<?xml version="1.0"?>\n<a/>\n'.encode("utf-16-be"),
    "XML 1.0 document text, UTF-16 big-endian")

# HTML.
HTML = [
    ("doctype", b"<!DOCTYPE html>\n<html lang=en>\n"),
    ("doctype-upper", b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">\n'),
    ("doctype-lower", b"<!doctype html>\n<title>x</title>\n"),
    ("doctype-lower-upper", b"<!doctype HTML>\n"),
    ("html", b"<html>\r\n<head><title>301 Moved Permanently</title></head>\r\n"),
    ("html-upper", b"<HTML><BODY>old</BODY></HTML>\n"),
    ("head", b"<head>\n<meta charset=utf-8>\n"),
    ("head-upper", b"<HEAD><TITLE>x</TITLE></HEAD>\n"),
    ("title", b"<title>x</title>\n<p>y\n"),
    ("title-upper", b"<TITLE>x</TITLE>\n"),
    ("saved", b"<!-- saved from url=(0014)about:internet -->\n<html>\n"),
    ("nl-doctype", b"\n<!DOCTYPE html>\n<html lang=en>\n"),
    ("nl-doctype-lower", b"\n<!doctype html>\n"),
    ("nl2-doctype", b'\n\n<!DOCTYPE html\n     PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN"\n'),
    ("crlf-doctype", b"\r\n<!DOCTYPE html>\r\n"),
    ("nl-html", b"\n<html>\n<body>\n"),
]
for name, data in HTML:
    add("html-" + name, data, "HTML document text")
add("bookmarks", b"<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV>\n",
    "Netscape bookmark file, HTML document text")

add("svg", b'<svg version="1.1" viewBox="0 0 10 10"></svg>\n', "SVG Scalable Vector Graphics image")
add("svg-doctype", b'<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN">\n<svg/>\n',
    "SVG Scalable Vector Graphics image")
add("plist", b'<plist version="1.0">\n  <integer>255</integer>\n</plist>',
    "Apple property list, XML document text")
add("plist-doctype", b'<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN">\n<plist/>\n',
    "Apple property list, XML document text")

add("php", b'<?php echo "hi"; ?>', "PHP script text")
add("php-upper", b"<?PHP\nphpinfo();\n", "PHP script text")

TEX = [
    ("latex", b"\\documentclass{article}\n\\begin{document}\n", "LaTeX 2e document text"),
    ("latex209", b"\\documentstyle[12pt]{article}\n", "LaTeX 2.09 document text"),
    ("sty", b"\\NeedsTeXFormat{LaTeX2e}\n\\ProvidesPackage{x}\n", "LaTeX 2e package or class text"),
    ("sty2", b"\\ProvidesPackage{x}[2020/01/01]\n", "LaTeX 2e package or class text"),
    ("chapter", b"\\chapter{Intro}\nText.\n", "LaTeX document text"),
    ("section", b"\\section{Intro}\nText.\n", "LaTeX document text"),
    ("texinfo", b"\\input texinfo   @c -*-texinfo-*-\n", "Texinfo source text"),
    ("tex", b"\\input macros\n\\bye\n", "TeX document text"),
    ("bib-article", b"@article{knuth84,\n  author = {Knuth},\n}\n", "BibTeX bibliography text"),
    ("bib-book", b"@book{k,\n}\n", "BibTeX bibliography text"),
    ("bib-inproc", b"@inproceedings{k,\n}\n", "BibTeX bibliography text"),
]
for name, data, desc in TEX:
    add(name, data, desc)

ARMOR = [
    ("csr", "CERTIFICATE REQUEST", "PEM certificate request"),
    ("csr-new", "NEW CERTIFICATE REQUEST", "PEM certificate request"),
    ("cert", "CERTIFICATE", "PEM certificate"),
    ("cert-trusted", "TRUSTED CERTIFICATE", "PEM trusted certificate"),
    ("crl", "X509 CRL", "PEM certificate revocation list"),
    ("rsa", "RSA PRIVATE KEY", "PEM RSA private key"),
    ("dsa", "DSA PRIVATE KEY", "PEM DSA private key"),
    ("ec", "EC PRIVATE KEY", "PEM EC private key"),
    ("pkcs8", "PRIVATE KEY", "PEM private key"),
    ("pkcs8-enc", "ENCRYPTED PRIVATE KEY", "PEM encrypted private key"),
    ("pub", "PUBLIC KEY", "PEM public key"),
    ("rsa-pub", "RSA PUBLIC KEY", "PEM RSA public key"),
    ("dh", "DH PARAMETERS", "PEM Diffie-Hellman parameters"),
    ("ecparam", "EC PARAMETERS", "PEM EC parameters"),
    ("pkcs7", "PKCS7", "PEM PKCS #7 data"),
    ("openssh", "OPENSSH PRIVATE KEY", "OpenSSH private key"),
    ("pgp-pub", "PGP PUBLIC KEY BLOCK", "PGP public key block"),
    ("pgp-priv", "PGP PRIVATE KEY BLOCK", "PGP private key block"),
    ("pgp-signed", "PGP SIGNED MESSAGE", "PGP signed message"),
    ("pgp-msg", "PGP MESSAGE", "PGP message"),
    ("pgp-sig", "PGP SIGNATURE", "PGP signature"),
    ("other", "X9.42 DH PARAMETERS", "PEM encoded data"),
]
for name, label, desc in ARMOR:
    add("armor-" + name, ("-----BEGIN %s-----\nMIIBszCCAVmgAwIBAgIUV\n" % label).encode(), desc)
add("bag-attributes", b"Bag Attributes\n    friendlyName: key\n    localKeyID: 22 7E\n"
    b"Key Attributes: <No Attributes>\n-----BEGIN PRIVATE KEY-----\n", "PEM encoded data, with bag attributes")
add("cert-text", b"Certificate:\n    Data:\n        Version: 3 (0x2)\n", "X.509 certificate text dump")
add("ssh2-pub", b'---- BEGIN SSH2 PUBLIC KEY ----\nComment: "k"\n', "SSH2 public key")
add("rsa1", b"SSH PRIVATE KEY FILE FORMAT 1.1\n\0\0", "OpenSSH RSA1 private key")
add("ssh-rsa", b"ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAABAQ== u@h\n", "OpenSSH RSA public key")
add("ssh-dss", b"ssh-dss AAAAB3NzaC1kc3MAAACBAP== u@h\n", "OpenSSH DSA public key")
add("ssh-ed25519", b"ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAI u@h\n", "OpenSSH ED25519 public key")
add("ssh-ecdsa", b"ecdsa-sha2-nistp384 AAAAE2VjZHNh u@h\n", "OpenSSH ECDSA public key, P-384")
add("ssh-ecdsa-521", b"ecdsa-sha2-nistp521 AAAAE2VjZHNh u@h\n", "OpenSSH ECDSA public key, P-521")
add("ssh-ecdsa-256", b"ecdsa-sha2-nistp256 AAAAE2VjZHNh u@h\n", "OpenSSH ECDSA public key, P-256")
add("ssh-sk", b"sk-ssh-ed25519@openssh.com AAAAGnNr u@h\n", "OpenSSH ED25519-SK public key")
add("putty", b"PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\n", "PuTTY private key, version 3")

add("vcard", b"BEGIN:VCARD\nVERSION:3.0\nN:Gump;Forrest\nEND:VCARD\n",
    "vCard visiting card text, version 3.0")
add("vcard-crlf", b"BEGIN:VCARD\r\nVERSION:2.1\r\nN:Gump\r\nEND:VCARD\r\n",
    "vCard visiting card text, version 2.1")
add("vcard-4", b"BEGIN:VCARD\nVERSION:4.0\nEND:VCARD\n", "vCard visiting card text, version 4.0")
add("vcard-crlf-3", b"BEGIN:VCARD\r\nVERSION:3.0\r\n", "vCard visiting card text, version 3.0")
add("vcard-crlf-4", b"BEGIN:VCARD\r\nVERSION:4.0\r\n", "vCard visiting card text, version 4.0")
add("vcard-2", b"BEGIN:VCARD\nVERSION:2.1\n", "vCard visiting card text, version 2.1")
add("vcard-late", b"BEGIN:VCARD\nFN:x\nVERSION:3.0\n", "vCard visiting card text")
add("vcalendar", b"BEGIN:VCALENDAR\nVERSION:1.0\nEND:VCALENDAR\n",
    "vCalendar calendar text, version 1.0")
add("vcalendar-crlf", b"BEGIN:VCALENDAR\r\nVERSION:1.0\r\n", "vCalendar calendar text, version 1.0")
add("ics", b"BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//x//EN\n", "iCalendar calendar text, version 2.0")
add("ics-crlf", b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", "iCalendar calendar text, version 2.0")
add("ics-prodid", b"BEGIN:VCALENDAR\r\nPRODID:-//x//EN\r\nVERSION:2.0\r\n",
    "iCalendar calendar text")
add("vtt", b"WEBVTT\n\n00:11.000 --> 00:13.000\nHello\n", "WebVTT subtitle text")
add("srt", b"1\n00:00:00,000 --> 00:00:02,000\nHello, World!\n", "SubRip subtitle text")
add("srt-crlf", b"1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n", "SubRip subtitle text")
add("ssa", b"[Script Info]\nScriptType: v4.00+\n", "SubStation Alpha subtitle text")

add("git-patch", b"From 0123456789abcdef0123456789abcdef01234567 Mon Sep 17 00:00:00 2001\n"
    b"From: A <a@b>\nSubject: [PATCH] x\n", "Git patch mail text, commit 0123456789ab")
add("mbox-mozilla", b"From - Fri Jul  8 12:08:34 2011\nX-Mozilla-Status: 0001\n", "Unix mailbox text")
add("mbox-daemon", b"From MAILER-DAEMON Fri Jul  8 12:08:34 2011\nDate: 8 Jul 2011\n", "Unix mailbox text")
add("mbox-pine", b"From ???@??? Fri Jul  8 12:08:34 2011\nReturn-Path: <a@b>\n", "Unix mailbox text")
# Other "From " lines are left to the text rules: a mailbox is mail by its
# headers, and prose that starts with "From" stays prose.
add("mbox-address", b"From alice@example.org Fri Jul  8 12:08:34 2011\nReturn-Path: <alice@example.org>\n"
    b"Received: from mail.example.org\nSubject: x\n\nhi\n", "mail text")
add("prose-from", b"From the XZ Utils README (included in the xz-utils package):\n\n"
    b"The documentation of the program is in the manual.\n", "English text")
add("mht-saved", b"From: <Saved by Blink>\r\nSnapshot-Content-Location: https://example.org/\r\n",
    "MIME entity text, web archive (MHTML)")
for name, head in [("return-path", "Return-Path: <a@b>"), ("delivered-to", "Delivered-To: a@b"),
                   ("received", "Received: by 10.0.0.1"), ("original-to", "X-Original-To: a@b"),
                   ("mozilla", "X-Mozilla-Status: 0001")]:
    add("mail-" + name, (head + "\r\nSubject: x\r\n\r\nhi\r\n").encode(), "RFC 822 mail text")
add("mime", b"MIME-Version: 1.0\nContent-Type: text/plain\n\nhi\n", "MIME entity text")
add("mht", b'MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary="b"\r\n',
    "MIME entity text, web archive (MHTML)")
add("mht-lf", b'MIME-Version: 1.0\nContent-Type: multipart/related; boundary="b"\n',
    "MIME entity text, web archive (MHTML)")
for name, head in [("newsgroups", "Newsgroups: comp.lang.c"), ("xref", "Xref: news comp.lang.c:1"),
                   ("relay", "Relay-Version: B 2.10")]:
    add("news-" + name, (head + "\nSubject: x\n\nhi\n").encode(), "Usenet news text")
add("news-path", b"Path: news!not-for-mail\nSubject: x\n\nhi\n", "news text")

add("reg4", b'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Test]\n"A"="B"\n',
    "Windows Registry text, REGEDIT4")
add("reg5", b"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\X]\r\n",
    "Windows Registry text, version 5.00")
add("reg5-utf16", "\ufeffWindows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\X]\r\n"
    .encode("utf-16-le"), "Windows Registry text, version 5.00, UTF-16 little-endian")

add("git-diff", b"diff --git a/x.c b/x.c\nindex 1..2 100644\n", "Git diff output text")
add("diff", b"diff -u a/x.c b/x.c\n--- a/x.c\n+++ b/x.c\n", "diff output text")
add("unidiff", b"--- a/x.c\t2020-01-01\n+++ b/x.c\t2020-01-02\n@@ -1 +1 @@\n",
    "unified diff output text")

add("m3u", b"#EXTM3U\n#EXTINF:123,Artist - Title\nsong.mp3\n", "M3U playlist text")
add("hls", b"#EXTM3U\n#EXT-X-VERSION:3\n", "M3U playlist text, HTTP Live Streaming")
add("hls-crlf", b"#EXTM3U\r\n#EXT-X-TARGETDURATION:10\r\n", "M3U playlist text, HTTP Live Streaming")
add("pls", b"[playlist]\nFile1=a.mp3\n", "PLS playlist text")
add("desktop", b"[Desktop Entry]\nName=x\nExec=x\n", "freedesktop.org desktop entry text")
add("url", b"[InternetShortcut]\r\nURL=http://example.org/\r\n", "Windows URL shortcut text")
add("systemd", b"[Unit]\nDescription=x\n", "systemd unit text")
for section in ["Service", "Socket", "Timer", "Mount", "Automount", "Install"]:
    add("systemd-" + section.lower(), ("[%s]\nExecStart=\n" % section).encode(), "systemd unit text")
add("dbus-service", b"[D-BUS Service]\nName=org.freedesktop.PackageKit\nExec=/usr/libexec/packagekitd\n",
    "D-Bus service description text")
add("gitconfig", b"[core]\n\trepositoryformatversion = 0\n", "Git configuration text")
# [core] heads other INI files too: Git's is the one with the format version
add("ini-core", b"[core]\n\tengine = vulkan\n\tthreads = 4\n", "ascii text")
add("manifest", b"Manifest-Version: 1.0\r\nCreated-By: 1.8\r\n", "Java manifest text, version 1.0")
add("xcode", b"// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n", "Xcode project text")
add("cmake", b"cmake_minimum_required(VERSION 3.20)\nproject(x)\n", "CMake script text")
add("cmake-space", b"cmake_minimum_required (VERSION 2.8)\nproject(x)\n", "CMake script text")
add("cmake-upper", b"CMAKE_MINIMUM_REQUIRED(VERSION 2.6)\nPROJECT(x)\n", "CMake script text")
# CMake's help page for the command is reStructuredText
add("cmake-help.rst", b"cmake_minimum_required\n----------------------\n\nRequire a minimum version of cmake.\n",
    "ascii text")
add("m4", b"dnl Process this file with autoconf\nAC_INIT\n", "M4 macro script text")
add("dockerfile-syntax", b"# syntax=docker/dockerfile:1\n\nARG PYTHON_VERSION=3.11\n",
    "Dockerfile text")
add("dockerfile", b"FROM debian:stable\nRUN true\n", "Dockerfile text")
add("yaml", b"%YAML 1.2\n---\na: 1\n", "YAML document text, version 1.2")
add("ppd", b'*PPD-Adobe: "4.3"\n', "PostScript Printer Description text")
add("svndump", b"SVN-fs-dump-format-version: 2\n\nUUID: x\n", "Subversion dump text, version 2")

SOURCES = [
    ("rust-use", b"use std::fs::File;\n", "Rust source text"),
    ("rust-crate", b"extern crate libc;\n", "Rust source text"),
    ("zig", b'const std = @import("std");\n\npub fn main() void {}\n', "Zig source text"),
    ("swift", b"import Foundation\n\nlet s = 1\n", "Swift source text"),
    ("swiftui", b"import SwiftUI\n", "Swift source text"),
    ("uikit", b"import UIKit\n", "Swift source text"),
    ("csharp", b"using System;\nclass A {}\n", "C# source text"),
    ("objc", b"#import <Foundation/Foundation.h>\n", "Objective-C source text"),
    ("js-strict", b'"use strict";\nvar a = 1;\n', "JavaScript source text"),
    ("js-strict-single", b"'use strict'\n", "JavaScript source text"),
    ("ts-ref", b'/// <reference types="node" />\n', "TypeScript source text"),
    ("py-future", b"from __future__ import annotations\n", "Python script text"),
    ("py-docstring", b'"""Helpers for the command line."""\n', "Python script text"),
    ("py-docstring-single", b"'''\nTests.\n'''\n", "Python script text"),
    ("py-from", b"from typing import Any\n", "Python script text"),
    ("js-import-braces", b"import { Minimatch } from 'minimatch';\n", "JavaScript source text"),
    ("js-import-star", b"import * as os from 'node:os';\n", "JavaScript source text"),
    # an ES module that imports a default binding is not Python, whatever the name
    ("js-import-default", b"import os from 'node:os';\nexport default os;\n", "ascii text"),
    ("info-dir", b"-*- Text -*-\nThis is the file .../info/dir, which contains the\n\x1f\nFile: dir,\tNode: Top\n",
     "GNU Info directory text"),
    ("troff-preprocessor", b"'\\\" t\n.TH JAVA 1\n", "troff or preprocessor input text"),
    ("lilypond", b'\\version "2.24.0"\n{ c d }\n', "LilyPond music text"),
    ("vim", b'" Vim syntax file\n" Language: CMake\n', "Vim script text"),
    ("ruby-frozen", b"# frozen_string_literal: true\n\nclass A; end\n", "Ruby script text"),
    ("perl-strict", b"use strict;\nuse warnings;\n", "Perl script text"),
    ("perl-warnings", b"use warnings;\n", "Perl script text"),
    ("pod", b"=head1 NAME\n\nx - y\n", "Perl POD document text"),
    ("pod2", b"=pod\n\nText\n", "Perl POD document text"),
    ("haskell", b"{-# LANGUAGE GADTs #-}\nmodule Main where\n", "Haskell source text"),
    ("erlang", b"-module(hello).\n-export([start/0]).\n", "Erlang source text"),
    ("elixir", b"defmodule Hello do\nend\n", "Elixir source text"),
    ("css", b'@charset "UTF-8";\nbody { margin: 0 }\n', "CSS stylesheet text"),
    ("batch", b"@echo off\necho %1\n", "DOS batch file text"),
    ("batch-upper", b"@ECHO OFF\r\nREM x\r\n", "DOS batch file text"),
    ("batch-mixed", b"@Echo Off\r\n", "DOS batch file text"),
    ("asm-section", b".section .text\n  xor %eax,%eax\n", "assembler source text"),
    ("asm-section-tab", b".section\t.rodata\n", "assembler source text"),
    ("asm-text", b".text\n.globl main\n", "assembler source text"),
    ("asm-globl", b".globl _start\n_start:\n", "assembler source text"),
    ("asm-globl-tab", b".globl\tmain\n", "assembler source text"),
    ("asm-intel", b".intel_syntax noprefix\n", "assembler source text"),
    ("asm-file", b'.file\t"x.c"\n', "assembler source text"),
    ("asm-gcc", b'\t.file\t"x.c"\n\t.text\n', "assembler source text"),
    ("mysql", b"-- MySQL dump 10.13  Distrib 8.0\n", "MySQL database dump text"),
    ("pgsql", b"--\n-- PostgreSQL database dump\n--\n", "PostgreSQL database dump text"),
    ("phpmyadmin", b"-- phpMyAdmin SQL Dump\n-- version 5\n", "phpMyAdmin SQL dump text"),
    ("sqlite", b"PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n", "SQLite database dump text"),
    ("dot", b"digraph G {\n a -> b;\n}\n", "Graphviz DOT graph text"),
    ("dot-strict", b"strict digraph {\n}\n", "Graphviz DOT graph text"),
    ("plantuml", b"@startuml\nA -> B\n@enduml\n", "PlantUML diagram text"),
    ("yara-pe", b'import "pe"\n\nrule r { condition: pe.is_dll() }\n', "YARA rule text"),
    ("yara-elf", b'import "elf"\n', "YARA rule text"),
    ("yara-math", b'import "math"\n', "YARA rule text"),
    ("yara-hash", b'import "hash"\n', "YARA rule text"),
]
for name, data, desc in SOURCES:
    add(name, data, desc)
for module in ["os", "sys", "re", "io", "abc", "ast", "json", "errno", "base64", "logging", "argparse",
               "unittest", "warnings", "functools", "itertools", "contextlib", "collections",
               "subprocess", "lit.formats"]:
    add("py-import-" + module, ("import %s\nprint(1)\n" % module).encode(), "Python script text")
add("py-import-os-sys", b"import os, sys\n", "Python script text")
add("py-import-sys-os", b"import sys,os\n", "Python script text")
# Smali names the class by its descriptor; other Java assemblers do not.
for i, mods in enumerate([b"", b"public ", b"public final ", b"public abstract ",
                          b"public interface abstract ", b"final "]):
    add("smali-%d" % i, b".class " + mods + b"LHelloWorld;\n.super Ljava/lang/Object;\n",
        "Java assembler source text, smali")
add("jasmin", b".class public HelloWorld\n.super java/lang/Object\n", "Java assembler source text")

add("jupyter", b'{\n "cells": [\n  {\n', "Jupyter notebook, JSON text")
for name, data in [("compact", b'{"a":1}'), ("array", b'[{"a":1}]\n'), ("indent2", b'{\n  "a": 1\n}\n'),
                   ("indent4", b'{\n    "3gp": {\n'), ("tab", b'{\n\t"a": 1\n}\n'),
                   ("crlf", b'{\r\n  "a": 1\r\n}\r\n'), ("indent1", b'{\n "kind": "discovery"\n}\n'),
                   ("array-obj", b'[\n{"a": 1}\n]\n'), ("array-obj2", b'[\n  {\n    "a": 1\n  }\n]\n'),
                   ("array-obj4", b'[\n    {"a": 1}\n]\n'), ("array-obj-tab", b'[\n\t{"a": 1}\n]\n'),
                   ("array-str2", b'[\n  "a",\n  "b"\n]\n'), ("array-str4", b'[\n    "a"\n]\n'),
                   ("array-str-tab", b'[\n\t"AG"\n]\n'), ("array-rows", b'[\n["0","1"]\n]\n')]:
    add("json-" + name, data, "JSON text data")

for mode in ["644", "664", "666", "755", "600"]:
    add("uu-" + mode, ("begin %s a.txt\nM86)C\n`\nend\n" % mode).encode(),
        'uuencoded text, file name "a.txt"')
add("base64", b"begin-base64 644 a.bin\nAAAA\n====\n", 'base64 encoded text, file name "a.bin"')
add("binhex", b"(This file must be converted with BinHex 4.0)\n:", "BinHex binary text")
add("shar", b"# This is a shell archive.  Save it in a file\n", "shell archive text")
add("po", b'msgid ""\nmsgstr ""\n', "GNU gettext message catalog text")
add("pot", b"# SOME DESCRIPTIVE TITLE.\n# Copyright\n", "GNU gettext message catalog text")
add("rcs", b"head\t1.2;\naccess;\n", "RCS/CVS archive text")
add("pgn", b'[Event "F/S Return Match"]\n[Site "x"]\n', "PGN chess game text")
add("sgf", b"(;FF[4]GM[1]SZ[19])\n", "SGF game record text")
add("sgf-gm", b"(;GM[1]FF[4])\n", "SGF game record text")
add("stl", b"solid SQUARE\n  facet normal 0 0 1\n", "STL stereolithography model")

BOM = b"\xef\xbb\xbf"
add("bom-xml", BOM + b'<?xml version="1.0" encoding="UTF-8"?>\n<a/>\n',
    "XML 1.0 document text, UTF-8 with BOM")
add("bom-xml-1.1", BOM + b'<?xml version="1.1"?>\n<a/>\n', "XML 1.1 document text, UTF-8 with BOM")
add("bom-html", BOM + b"<!DOCTYPE html>\n", "HTML document text, UTF-8 with BOM")
add("bom-html-lower", BOM + b"<!doctype html>\n", "HTML document text, UTF-8 with BOM")
add("bom-html-tag", BOM + b"<html>\n", "HTML document text, UTF-8 with BOM")
add("bom-php", BOM + b"<?php\n", "PHP script text, UTF-8 with BOM")
add("bom-vtt", BOM + b"WEBVTT\n\n", "WebVTT subtitle text, UTF-8 with BOM")
add("bom-srt", BOM + b"1\n00:00:01,000 --> 00:00:02,000\n", "SubRip subtitle text, UTF-8 with BOM")
add("bom-srt-crlf", BOM + b"1\r\n00:00:01,000 --> 00:00:02,000\r\n",
    "SubRip subtitle text, UTF-8 with BOM")
add("sln", BOM + b"\r\nMicrosoft Visual Studio Solution File, Format Version 12.00\r\n",
    "Microsoft Visual Studio solution text")
add("bom-utf8", BOM + "caf\u00e9\n".encode(), "UTF-8 Unicode text, with BOM")
add("bom-xml-utf16le", '\ufeff<?xml version="1.0" encoding="UTF-16"?>\n<a/>\n'.encode("utf-16-le"),
    "XML 1.0 document text, UTF-16 little-endian")
add("bom-xml-utf16be", '\ufeff<?xml version="1.0" encoding="UTF-16"?>\n<a/>\n'.encode("utf-16-be"),
    "XML 1.0 document text, UTF-16 big-endian")
add("bom-utf32le", "\ufeffhi\n".encode("utf-32-le"), "UTF-32 little-endian Unicode text")
add("bom-utf16le", "\ufeffhi\n".encode("utf-16-le"), "UTF-16 little-endian Unicode text")
add("bom-utf16be", "\ufeffhi\n".encode("utf-16-be"), "UTF-16 big-endian Unicode text")
add("bom-utf32be", "\ufeffhi\n".encode("utf-32-be"), "UTF-32 big-endian Unicode text")

# Fragments of pages.
add("frag-div", b"<div class=x>\n<p>hi</p>\n</div>\n", "HTML document text")
add("frag-body", b"<body>\n<p>hi\n", "HTML document text")
add("frag-body-upper", b"<BODY BGCOLOR=white>\n", "HTML document text")
add("frag-meta", b'<meta charset="utf-8">\n<title>x</title>\n', "HTML document text")
add("frag-comment-tail", b"-->\n<div id='mypage'>\n<h1>HTML page</h1>\n", "HTML document text")

add("vim-menu", b'" Menu Translations:\tAfrikaans\n" Maintainer:\tx\n', "Vim script text")
add("pascal-mode", b"{$mode objfpc}{$H+}\nprogram splitwords;\n", "Pascal source text")
add("pascal-mode-upper", b"{$MODE DELPHI}\nunit x;\n", "Pascal source text")
add("pascal-ifndef", b"{$ifndef ALLPACKAGES}\n{$mode objfpc}\n", "Pascal source text")
add("pascal-ifndef-upper", b"{$IFNDEF FPC_DOTTEDUNITS}\nunit x;\n", "Pascal source text")
add("commonjs", b"module.exports = function archy (obj, prefix, opts) {\n", "JavaScript source text")
add("dep5", b"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: x\n",
    "Debian machine-readable copyright text")
add("dep5-http", b"Format: http://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n",
    "Debian machine-readable copyright text")
add("sami", b"<SAMI>\n<HEAD>\n<TITLE>x</TITLE>\n", "SAMI subtitle text")
add("wpl", b'<?wpl version="1.0"?>\n<smil>\n', "Windows Media Player playlist text")
add("asx", b'<asx version="3.0">\n<entry><ref href="a.wma"/></entry>\n', "ASX playlist text")
add("asx-upper", b'<ASX version="3.0">\n', "ASX playlist text")

SOURCES2 = [
    ("vagrant", b"# -*- mode: ruby -*-\n# vi: set ft=ruby :\nVagrant.configure(\"2\") do |config|\n", "Ruby script text"),
    ("emacs-python", b"# -*- mode: python -*-\nenv = Environment()\n", "Python script text"),
    ("gemfile", b'source "https://rubygems.org"\n\ngem "rails"\n', "Ruby script text"),
    ("gemfile-single", b"source 'https://rubygems.org'\n", "Ruby script text"),
    ("go-main", b'package main\n\nimport "fmt"\n', "Go source text"),
    ("dart", b"import 'package:flutter/material.dart';\n", "Dart source text"),
    ("dart-double", b'import "package:test/test.dart";\n', "Dart source text"),
    ("solidity", b"pragma solidity ^0.8.0;\n\ncontract C {}\n", "Solidity source text"),
    ("proto3", b'syntax = "proto3";\n\npackage x;\n', "Protocol Buffers source text"),
    ("proto2", b'syntax = "proto2";\n', "Protocol Buffers source text"),
    ("terraform", b'terraform {\n  required_version = ">= 1.0"\n}\n', "Terraform configuration text"),
    ("meson", b"project('hello', 'c',\n  version : '1.0')\n", "Meson build text"),
    ("ninja", b"ninja_required_version = 1.5\n\nrule cc\n", "Ninja build text"),
]
for name, data, desc in SOURCES2:
    add(name, data, desc)
# XML vocabularies of build and configuration files, after the two commonest declarations
for i, (root, kind) in enumerate([
        (b'<project xmlns="http://maven.apache.org/POM/4.0.0">', "Maven POM"),
        (b'<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN">', "D-Bus configuration"),
        (b"<busconfig>", "D-Bus configuration"),
        (b'<!DOCTYPE policyconfig PUBLIC "-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN">',
         "polkit policy"),
        (b'<!DOCTYPE fontconfig SYSTEM "fonts.dtd">', "fontconfig configuration"),
        (b"<fontconfig>", "fontconfig configuration"),
        (b'<schemalist gettext-domain="x">', "GSettings schema"),
        (b'<component type="desktop-application">', "AppStream metadata")]):
    for decl, sep, tag in [(XML10, b"\n", "short"), (XML8, b"\n", "utf8")]:
        add("xml-config-%s-%d" % (tag, i), decl + sep + root + b"\n", kind + ", XML 1.0 document text")

SOURCES3 = [
    ("glsl-110", b"#version 110\nvoid main() {}\n", "GLSL shader source text"),
    ("glsl-450", b"#version 450 core\nlayout(location = 0) out vec4 c;\n", "GLSL shader source text"),
    ("glsl-300es", b"#version 300 es\nprecision mediump float;\n", "GLSL shader source text"),
    ("glsl-310es", b"#version 310 es\n", "GLSL shader source text"),
    ("glsl-320es", b"#version 320 es\n", "GLSL shader source text"),
    ("glsl-330", b"#version 330 core\n", "GLSL shader source text"),
    ("verilog", b"`timescale 1ns / 1ps\nmodule top;\nendmodule\n", "Verilog source text"),
    ("vhdl", b"library ieee;\nuse ieee.std_logic_1164.all;\n", "VHDL source text"),
    ("vhdl-upper", b"library IEEE;\nuse IEEE.STD_LOGIC_1164.ALL;\n", "VHDL source text"),
    ("tcl-package", b"package require Tk\n", "Tcl script text"),
    ("perl-bang", b"#!perl -w\nuse strict;\n", "Perl script text executable"),
    ("racket", b"#lang racket\n(define x 1)\n", "Racket source text"),
    ("clojure", b"(ns hello.core\n  (:gen-class))\n", "Clojure source text"),
    ("prolog", b":- module(lists, [append/3]).\n", "Prolog source text"),
    ("lisp-in-package", b"(in-package :cl-user)\n", "Common Lisp source text"),
    ("lisp-defpackage", b"(defpackage :hello\n  (:use :cl))\n", "Common Lisp source text"),
    ("ada", b"with Ada.Text_IO; use Ada.Text_IO;\nprocedure Hello is\n", "Ada source text"),
    ("powershell-requires", b"#Requires -Version 5.1\nparam()\n", "PowerShell script text"),
    ("vb-module", b'Attribute VB_Name = "Module1"\r\nOption Explicit\r\n', "Visual Basic source text"),
    ("vb-option", b"Option Explicit\r\nDim x\r\n", "Visual Basic source text"),
    ("autohotkey", b"#NoEnv\nSendMode Input\n", "AutoHotkey script text"),
    ("qml", b"import QtQuick 2.15\nRectangle { }\n", "QML source text"),
    ("llvm-ir", b"; ModuleID = 'hello.c'\nsource_filename = \"hello.c\"\n", "LLVM IR source text"),
    ("dts", b'/dts-v1/;\n\n/ {\n\tmodel = "x";\n};\n', "Device Tree source text"),
    ("starlark", b'load("//tools:defs.bzl", "x")\n', "Starlark source text"),
    ("starlark-repo", b'load("@rules_cc//cc:defs.bzl", "cc_library")\n', "Starlark source text"),
    ("sql-create", b"CREATE TABLE users (\n  id INTEGER PRIMARY KEY\n);\n", "SQL text"),
    ("jenkinsfile", b"pipeline {\n    agent any\n}\n", "Jenkins pipeline text"),
    ("ld-script", b"/* GNU ld script\n   Use the shared library, but some functions are only in\n",
     "GNU ld script text"),
    ("locale", b"comment_char %\nescape_char /\n\nLC_IDENTIFICATION\n", "glibc locale definition text"),
    ("locale-escape", b"escape_char /\ncomment_char %\n", "glibc locale definition text"),
    ("charmap", b"<code_set_name> UTF-8\n<comment_char> %\n", "glibc character map text"),
    ("pkg-info", b"Metadata-Version: 2.1\nName: example\nVersion: 1.0\n", "Python package metadata text"),
    ("pam", b"#%PAM-1.0\nauth required pam_unix.so\n", "PAM configuration text"),
    ("xorg", b'Section "Device"\n\tIdentifier "Card0"\nEndSection\n', "X11 configuration text"),
    ("apparmor", b"#include <tunables/global>\n\nprofile x {\n}\n", "AppArmor profile text"),
    ("krb5", b"[libdefaults]\n\tdefault_realm = EXAMPLE.ORG\n", "Kerberos configuration text"),
    ("my-cnf", b"[mysqld]\nport = 3306\n", "MySQL configuration text"),
    ("tox", b"[tox]\nenvlist = py311\n", "tox configuration text"),
    ("pyproject", b'[build-system]\nrequires = ["setuptools"]\n', "Python project configuration text"),
    ("gitmodules", b'[submodule "lib"]\n\tpath = lib\n', "Git submodules text"),
    ("inf", b"[Version]\r\nSignature=\"$Windows NT$\"\r\n", "Windows setup information text"),
    ("inf-lf", b'[Version]\nSignature="$CHICAGO$"\n', "Windows setup information text"),
    ("prefs-js", b'// Mozilla User Preferences\n\nuser_pref("a", 1);\n', "Mozilla preferences text"),
    ("cookies", b"# Netscape HTTP Cookie File\n# https://curl.se/docs/http-cookies.html\n", "Netscape cookie file text"),
    ("cookies-short", b"# HTTP Cookie File\n.example.org\tTRUE\t/\n", "Netscape cookie file text"),
    ("robots", b"User-agent: *\nDisallow: /private/\n", "robots exclusion rules text"),
    ("http11", b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", "HTTP response text"),
    ("http10", b"HTTP/1.0 404 Not Found\r\n", "HTTP response text"),
    ("ldif", b"version: 1\ndn: cn=admin,dc=example,dc=org\n", "LDIF text"),
    ("ldif-cn", b"dn: cn=admin,dc=example,dc=org\nobjectClass: top\n", "LDIF text"),
    ("ldif-dc", b"dn: dc=example,dc=org\n", "LDIF text"),
    ("ldif-uid", b"dn: uid=jdoe,ou=people,dc=example,dc=org\n", "LDIF text"),
    ("ldif-ou", b"dn: ou=people,dc=example,dc=org\n", "LDIF text"),
    ("dsc", b"Format: 3.0 (quilt)\nSource: hello\nBinary: hello\n", "Debian source control text"),
    ("dsc-1", b"Format: 1.0\nSource: hello\n", "Debian source control text"),
    ("changes", b"Format: 1.8\nDate: Mon, 01 Jan 2024 00:00:00 +0000\nSource: hello\n", "Debian changes text"),
]
for name, data, desc in SOURCES3:
    add(name, data, desc)
add("apport", b"ProblemType: Crash\nArchitecture: amd64\nDate: Mon Jan  1 00:00:00 2024\n", "Apport crash report text")

# Texts that the built-in rules misname, by what their first bytes prove: the
# linker's scripts, makefiles that open with .PHONY, text in UTF-16 or UTF-32
# without a byte-order mark, files that start with a run of NUL bytes; and
# the near misses that stay with the built-in rules.
add("ldscript-default", b"/* Default linker script, for normal executables */\n/* Copyright (C) 2014-2023 "
    b"Free Software Foundation, Inc.\n", "GNU ld script text")
add("ldscript-for", b"/* Script for -z combreloc */\n/* Copyright (C) 2014-2023 Free Software Foundation */\n"
    b"OUTPUT_FORMAT(\"elf64-x86-64\", \"elf64-x86-64\",\n", "GNU ld script text")
add("ldscript-near-miss", b"/* Default settings for the board */\n#include <stdio.h>\nint x;\n", "c program text")
add("makefile-phony", b".PHONY: all clean\nall:\n\t$(CC) -o hello hello.c\n", "makefile script text")
add("makefile-phony-space", b".PHONY : docs\ndocs:\n\tsphinx-build docs build\n", "makefile script text")
add("troff-near-miss", b".PP\nThis is a paragraph.\n.SH NAME\n", "troff or preprocessor input text")
add("utf16le-nobom", "DateTime,Value\r\n2024-01-01,3\r\n".encode("utf-16-le"),
    "UTF-16 little-endian Unicode text, without BOM")
add("utf16be-nobom", "foo\nbar\n".encode("utf-16-be"), "UTF-16 big-endian Unicode text, without BOM")
add("utf16le-html-nobom", "<html><body>Hi</body></html>\n".encode("utf-16-le"),
    "XML/HTML text, UTF-16 little-endian, without BOM")
add("utf16le-doctype-nobom", "<!DOCTYPE html>\n<html>\n".encode("utf-16-le"),
    "XML/HTML text, UTF-16 little-endian, without BOM")
add("utf16be-html-nobom", "<html><body>Hi</body></html>\n".encode("utf-16-be"),
    "XML/HTML text, UTF-16 big-endian, without BOM")
add("utf16be-doctype-nobom", "<!DOCTYPE html>\n".encode("utf-16-be"),
    "XML/HTML text, UTF-16 big-endian, without BOM")
add("utf32le-xml-nobom", '<?xml version="1.0" encoding="UTF-32"?>\n'.encode("utf-32-le"),
    "XML text, UTF-32 little-endian, without BOM")
add("utf32be-xml-nobom", '<?xml version="1.0" encoding="UTF-32"?>\n'.encode("utf-32-be"),
    "XML text, UTF-32 big-endian, without BOM")
add("utf32le-html-nobom", "<!DOCTYPE html>\n".encode("utf-32-le"),
    "XML/HTML text, UTF-32 little-endian, without BOM")
add("utf32be-html-nobom", "<!DOCTYPE html>\n".encode("utf-32-be"),
    "XML/HTML text, UTF-32 big-endian, without BOM")
# digits in UTF-16, and a header size of 64 as a long, are not taken
add("utf16-digits-near-miss", "12345 apples\n".encode("utf-16-le"), "ascii text")
add("le32-size-near-miss", b"@\0\0\0" + bytes(range(1, 60)), "ascii text (with escape sequences)")
add("nul-run", bytes(4096), "data")
add("nul-run-then-text", bytes(64) + b"hello world\n", "data")
add("nul-short-near-miss", bytes(16) + b"hello world\n", "ascii text")

# Server pages, scripts and data in text with a first line of their own.
TEXTS4 = [
    ("aspx", b'<%@ Page Language="C#" AutoEventWireup="true" CodeBehind="Default.aspx.cs" %>\n', "ASP.NET page text"),
    ("ascx", b'<%@ Control Language="C#" ClassName="Header" %>\n', "ASP.NET user control text"),
    ("master", b'<%@ Master Language="C#" %>\n', "ASP.NET master page text"),
    ("asmx", b'<%@ WebService Language="C#" CodeBehind="Svc.asmx.cs" Class="Svc" %>\n', "ASP.NET web service text"),
    ("asax", b'<%@ Application Language="C#" CodeBehind="Global.asax.cs" Inherits="App.Global" %>\n',
     "ASP.NET application directives text"),
    ("ashx", b'<%@ WebHandler Language="C#" Class="Handler" %>\n', "ASP.NET handler text"),
    ("jsp", b'<%@ page contentType="text/html;charset=UTF-8" language="java" %>\n', "Java Server Page text"),
    ("jsp-taglib", b'<%@ taglib prefix="c" uri="http://java.sun.com/jsp/jstl/core" %>\n', "Java Server Page text"),
    ("jsp-include", b'<%@ include file="header.jsp" %>\n', "Java Server Page text"),
    ("asp", b'<%@ LANGUAGE="VBSCRIPT" %>\n<% Response.Write("hi") %>\n', "ASP script text"),
    ("asp-mixed", b'<%@ Language=VBScript %>\n', "ASP script text"),
    ("frontpage", b"vti_encoding:SR|utf8-nl\r\nvti_author:SR|WEB\\\\admin\r\n",
     "Microsoft FrontPage server extension data text"),
    ("jse", b"#@~^XgAAAA==@#@&W+^Tr:PQFi@#@&p8AAAA==^#~@", "Windows Script Encoder encoded script text"),
    ("nu", b"#!/usr/bin/env nu\n\ndef main [] { ls }\n", "Nushell script text executable"),
    ("nu-path", b"#!/usr/bin/nu\nls\n", "Nushell script text executable"),
    ("wolfram", b"#!/usr/bin/env wolframscript\nPrint[1+1]\n", "Wolfram Language script text executable"),
    ("gjs", b"#!/usr/bin/gjs\nconst GLib = imports.gi.GLib;\n", "GJS script text executable"),
    ("gjs-env", b"#!/usr/bin/env gjs\nprint('hi');\n", "GJS script text executable"),
    ("raml", b"#%RAML 1.0\ntitle: Example API\nversion: v1\n", "RAML API description text, version 1.0"),
    ("appcache", b"CACHE MANIFEST\n# v1\nindex.html\n", "HTML5 application cache manifest text"),
    ("appcache-crlf", b"CACHE MANIFEST\r\nindex.html\r\n", "HTML5 application cache manifest text"),
    ("appcache-comment", b"CACHE MANIFEST # 2024-01-01\nindex.html\n", "HTML5 application cache manifest text"),
    ("xmcd", b"# xmcd\n#\n# Track frame offsets:\n#\t150\n", "xmcd CD database entry text"),
    ("imelody", b"BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nMELODY:c2d2e2\r\nEND:IMELODY\r\n",
     "iMelody ringtone text"),
    ("iptables", b"# Generated by iptables-save v1.8.9 on Mon Jan  1 00:00:00 2024\n*filter\n"
     b":INPUT ACCEPT [0:0]\n:FORWARD ACCEPT [0:0]\n:OUTPUT ACCEPT [0:0]\n-A INPUT -i lo -j ACCEPT\nCOMMIT\n",
     "iptables rules text"),
    ("ip6tables", b"# Generated by ip6tables-save v1.8.9\n*filter\n:INPUT ACCEPT [0:0]\n", "ip6tables rules text"),
    ("iptables-bare", b"*filter\n:INPUT DROP [0:0]\n:FORWARD DROP [0:0]\n:OUTPUT ACCEPT [0:0]\nCOMMIT\n",
     "iptables rules text"),
    ("sdp", b"v=0\r\no=- 20518 0 IN IP4 203.0.113.1\r\ns=Session\r\nc=IN IP4 203.0.113.1\r\n",
     "SDP session description text"),
    ("sdp-lf", b"v=0\no=- 1 1 IN IP4 127.0.0.1\ns=stream\n", "SDP session description text"),
    ("subviewer", b"[INFORMATION]\n[TITLE]Movie\n[AUTHOR]\n[END INFORMATION]\n", "SubViewer subtitle text"),
    ("microdvd", b"{1}{1}25.000\n{100}{200}Hello there.\n", "MicroDVD subtitle text"),
    ("microdvd-0", b"{0}{25}Hello.\n", "MicroDVD subtitle text"),
    ("mpl2", b"[1][25]Hello.\n[30][55]World.\n", "MPL2 subtitle text"),
    ("mpl2-0", b"[0][25]Hello.\n", "MPL2 subtitle text"),
    ("mup", b"//!Mup-Arkkra-6.8\nscore\n  staffs=1\n", "Mup music text"),
    ("gvp", b"#.download.the.free.Google.Video.Player.from.http://video.google.com/\nurl:http://x\n",
     "Google Video pointer text"),
    ("gvp-spaces", b"# download the free Google Video Player from http://video.google.com/\n", "Google Video pointer text"),
    ("xgcode", b"xgcode 1.0\n\0\0\0\0\x58\0\0\0\xb0\x01\0\0", "XGCode 3D printer file"),
    ("jad", b"MIDlet-1: Game, /icon.png, com.example.Game\nMIDlet-Jar-URL: game.jar\n",
     "Java ME application descriptor (JAD) text"),
    ("jabref", b"% This file was created with JabRef 2.10.\n% Encoding: UTF8\n\n@Article{a,}\n",
     "BibTeX bibliography text"),
    ("pcf", b"[main]\r\nDescription=Office\r\nHost=vpn.example.org\r\nAuthType=1\r\n", "Cisco VPN client profile text"),
    ("pcf-lf", b"[main]\nDescription=\nHost=vpn.example.org\nAuthType=1\n", "Cisco VPN client profile text"),
    ("autorun", b"[autorun]\r\nopen=setup.exe\r\nicon=setup.ico\r\n", "Windows autorun configuration text"),
    ("autorun-caps", b"[AutoRun]\r\nOPEN=setup.exe\r\nICON=setup.ico\r\n", "Windows autorun configuration text"),
    ("autorun-title", b"[Autorun]\nopen=start.exe\n", "Windows autorun configuration text"),
    ("inf-lower", b"[version]\r\nsignature=\"$Windows NT$\"\r\n", "Windows setup information text"),
    ("vbnet", b"Imports System\r\nModule Program\r\n    Sub Main()\r\n", "Visual Basic .NET source text"),
    ("t2t", b"%!postproc(html): a b\n", "txt2tags text"),
    ("t2t-enc", b"%!encoding: UTF-8\n", "txt2tags text"),
    ("chat", b"@UTF8\n@Begin\n@Languages:\teng\n@Participants:\tCHI Target_Child\n", "CHAT transcript text"),
    ("yaodl", b"#YAODL\r\n(object box)\r\n", "YAODL object description text"),
    ("applet-effects", b"CONFIG DATA FOR APPLET EFFECTS FACTORY\r\n", "Applet Effect Factory configuration text"),
    ("lpk", b"LPK License Package\r\n\r\n// WARNING: The information in this file is protected\r\n",
     "ActiveX license package text"),
    ("cdx", b" CDX N b a m s k r M S V g\nexample.org/ 20240101000000 http://example.org/\n",
     "web archive CDX index text"),
    ("cdx-nospace", b"CDX N b a m s k r V g\n", "web archive CDX index text"),
    ("solaris-pkg", b"# PaCkAgE DaTaStReAm\nSUNWhello 1 12\n# end of header\n", "Solaris package datastream"),
    ("flatpakref", b"[Flatpak Ref]\nName=org.gnome.Maps\nBranch=stable\n", "Flatpak application reference text"),
    ("flatpakrepo", b"[Flatpak Repo]\nTitle=Flathub\nUrl=https://dl.flathub.org/repo/\n",
     "Flatpak repository description text"),
    ("vs-sln", b"\r\nMicrosoft Visual Studio Solution File, Format Version 12.00\r\n", "Microsoft Visual Studio solution text"),
    ("vs-sln-nolead", b"Microsoft Visual Studio Solution File, Format Version 11.00\r\n",
     "Microsoft Visual Studio solution text"),
    ("yenc", b"=ybegin line=128 size=1024 name=photo.jpg\r\n", "yEnc encoded text"),
    ("ihex-ela", b":020000040800F2\r\n:10000000000002200D0100080F0100081101000898\r\n", "Intel HEX text"),
    ("ihex-seg", b":020000021000EC\n:10000000", "Intel HEX text"),
    ("ihex-data", b":10000000214601360121470136007EFE09D2190140\n:00000001FF\n", "Intel HEX text"),
    ("ihex-32", b":20000000" + b"00" * 32 + b"E0\n", "Intel HEX text"),
    ("wincim", b"VIS000\x1a\x01\x00" + bytes(8), "CompuServe WinCIM message"),
    # the registry's cases of formats named before: a PowerShell requirement, a
    # catalog template, WebVTT cues, HTML by its document type
    ("ps1-edition", b"#Requires -PSEdition Core\nparam([string]$Name)\n", "PowerShell script text"),
    ("pot-fuzzy", b'# SOME DESCRIPTIVE TITLE.\n# This file is distributed under the same license.\n#\n#, fuzzy\n'
     b'msgid ""\nmsgstr ""\n"Project-Id-Version: hello 1.0\\n"\n', "GNU gettext message catalog text"),
    ("vtt-cue", b"WEBVTT\n\n00:00:01.000 --> 00:00:04.000\nHello.\n", "WebVTT subtitle text"),
    ("html2", b'<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML 2.0//EN">\n<HTML>\n', "HTML document text, HTML 2.0"),
    ("html32", b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">\n<HTML>\n', "HTML document text, HTML 3.2"),
    ("html401", b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN"\n "http://www.w3.org/TR/html4/strict.dtd">\n',
     "HTML document text, HTML 4.01"),
]
for name, data, desc in TEXTS4:
    add(name, data, desc)

# XML vocabularies after the two commonest declarations.
XML_DECL = b'<?xml version="1.0"?>\n'
XML_DECL_UTF8 = b'<?xml version="1.0" encoding="UTF-8"?>\n'
XMLS = [
    ("xliff", b'<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">', "XLIFF translation document"),
    ("xspf", b'<playlist version="1" xmlns="http://xspf.org/ns/0/">', "XSPF playlist"),
    ("opml", b'<opml version="2.0">', "OPML outline"),
    ("metalink", b'<metalink xmlns="urn:ietf:params:xml:ns:metalink">', "Metalink download description"),
    ("docbook", b'<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN" "docbookx.dtd">', "DocBook document"),
    ("docbook-article", b'<!DOCTYPE article PUBLIC "-//OASIS//DTD DocBook XML V4.2//EN">', "DocBook document"),
    ("qt-ts", b'<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">', "Qt Linguist translation source"),
    ("qt-ts-nodoctype", b'<TS version="2.1" language="fr">', "Qt Linguist translation source"),
    ("its", b'<its:rules xmlns:its="http://www.w3.org/2005/11/its" version="2.0">', "ITS translation rules"),
    ("owl", b'<Ontology xmlns="http://www.w3.org/2002/07/owl#" ontologyIRI="http://example.org/o">', "OWL ontology"),
    ("mpd", b'<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" type="static">', "MPEG-DASH manifest"),
    ("jnlp", b'<jnlp spec="1.0+" codebase="http://example.org/app">', "Java Web Start descriptor (JNLP)"),
    ("appinstaller", b'<AppInstaller Uri="https://example.org/app.appinstaller" Version="1.0.0.0">',
     "Windows app installer description"),
    ("droid-sig", b'<FFSignatureFile xmlns="http://www.nationalarchives.gov.uk/pronom/SignatureFile" Version="1">',
     "DROID signature file"),
    ("droid-coll", b'<FileCollection xmlns="http://www.nationalarchives.gov.uk/pronom/FileCollection">\n'
     b'<DROIDVersion>6.5</DROIDVersion>', "DROID file collection"),
    ("tei", b'<TEI xmlns="http://www.tei-c.org/ns/1.0">', "TEI document"),
    ("tei-p4", b'<TEI.2>\n<teiHeader>', "TEI document"),
    ("tei-corpus", b'<teiCorpus xmlns="http://www.tei-c.org/ns/1.0">', "TEI corpus"),
    ("gml", b'<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml">', "GML geographic data"),
    ("acsm", b'<fulfillmentToken fulfillmentType="buy" auth="user" xmlns="http://ns.adobe.com/adept">',
     "Adobe Content Server message (ACSM)"),
    ("xbel", b'<xbel version="1.0">', "XBEL bookmarks"),
    ("xbel-doctype", b'<!DOCTYPE xbel PUBLIC "+//IDN python.org//DTD XML Bookmark Exchange Language 1.0//EN//XML">',
     "XBEL bookmarks"),
]
# After the UTF-8 declaration, the documents' own groups name OPML, DocBook,
# TEI and ACSM; the version-only declaration is left to the XML group.
DOCUMENTS_NAME = ("opml", "docbook", "docbook-article", "tei", "acsm", "opf", "ncx")
for name, root, kind in XMLS:
    add("xml-" + name, XML_DECL + root + b"\n", kind + ", XML 1.0 document text")
    if name not in DOCUMENTS_NAME:
        add("xml-utf8-" + name, XML_DECL_UTF8 + root + b"\n", kind + ", XML 1.0 document text")

# Declaration-less XML, geodata, workspaces, spec files, bundled libraries;
# the registries' versions of TEI, GML, DigiDoc, IMF and Metalink.
TEXTS5 = [
    ("dash-mpd", b'<MPD xmlns="urn:mpeg:dash:schema:mpd:2011" profiles="urn:mpeg:dash:profile:isoff-live:2011">\n',
     "MPEG-DASH manifest, XML document text"),
    ("acsm", b'<fulfillmentToken fulfillmentType="loan" auth="user" xmlns="http://ns.adobe.com/adept">\n'
     b'  <distributor>urn:uuid:00000000-0000-0000-0000-000000000001</distributor>\n'
     b'  <operatorURL>https://acs.example.org/fulfillment</operatorURL>\n'
     b'  <transaction>ACS4-1234-5678</transaction>\n  <expiration>2024-01-08T00:00:00+00:00</expiration>\n'
     b'  <resourceItemInfo>\n    <resource>urn:uuid:00000000-0000-0000-0000-000000000002</resource>\n'
     b'    <metadata>\n      <dc:title>Book</dc:title>\n    </metadata>\n'
     b'    <licenseToken>\n      <resource>urn:uuid:2</resource>\n',
     "Adobe Content Server message (ACSM), XML text"),
    ("mrml", b'<mrml session-id="1">\n<get-configuration/>\n</mrml>\n', "MRML multimedia retrieval markup text"),
    ("rpm-spec", b"%define version 1.2\nName: hello\nSummary: Greets\n", "RPM spec file text"),
    ("jquery", b"/*! jQuery v3.7.1 | (c) OpenJS Foundation and other contributors | jquery.org/license */\n",
     "JavaScript source text, jQuery"),
    ("jquery-full", b"/*! jQuery JavaScript Library v1.12.4\n * http://jquery.com/\n", "JavaScript source text, jQuery"),
] + [
    ("sosi-%s" % v, b".HODE\n..TEGNSETT UTF-8\n..TRANSPAR\n...KOORDSYS 22\n..SOSI-VERSJON " + v.encode()
     + b"\n..SOSI-NIVA 2\n", "SOSI geographic data text") for v in ("4.0", "4.1", "4.5", "8.1")
]
for name, data, desc in TEXTS5:
    add(name, data, desc)
for name, root, kind in [
        ("tei-p4-corpus", b"<teiCorpus.2>", "TEI corpus"),
        ("gml32", b'<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2">', "GML geographic data"),
        ("metalink3", b'<metalink version="3.0" xmlns="http://www.metalinker.org/">', "Metalink download description"),
        ("digidoc13", b'<SignedDoc format="DIGIDOC-XML" version="1.3" xmlns="http://www.sk.ee/DigiDoc/v1.3.0#">',
         "DigiDoc signed document"),
        ("digidoc11", b'<SignedDoc format="DIGIDOC-XML" version="1.1">', "DigiDoc signed document"),
        ("digidoc12", b'<SignedDoc format="DIGIDOC-XML" version="1.2">', "DigiDoc signed document"),
        ("skxml", b'<SignedDoc format="SK-XML" version="1.0">', "DigiDoc signed document (SK-XML)"),
        ("imf-assetmap", b'<AssetMap xmlns="http://www.smpte-ra.org/schemas/429-9/2007/AM">', "IMF asset map"),
        ("imf-pkl", b'<PackingList xmlns="http://www.smpte-ra.org/schemas/2067-2/2016/PKL">', "IMF packing list")]:
    add("xml-utf8-" + name, XML_DECL_UTF8 + root + b"\n", kind + ", XML 1.0 document text")
    add("xml-" + name, XML_DECL + root + b"\n", kind + ", XML 1.0 document text")

# Style sheets, templates, build files, manifests, sources and reports with a
# first line of their own; XML vocabularies of developers' tools, with and
# without a declaration.
TEXTS6 = [
    ("css-root", b":root {\n  --accent: #0a84ff;\n}\n", "CSS stylesheet text"),
    ("css-body", b"body {\n  margin: 0;\n  font-family: sans-serif;\n}\n", "CSS stylesheet text"),
    ("css-body-crlf", b"body {\r\n  margin: 0;\r\n}\r\n", "CSS stylesheet text"),
    ("css-html-body", b"html, body {\n  height: 100%;\n}\n", "CSS stylesheet text"),
    ("css-font-face", b"@font-face {\n  font-family: 'Inter';\n  src: url(inter.woff2);\n}\n", "CSS stylesheet text"),
    # a class rule first stays with the built-in rules, which cannot tell it from troff
    ("css-class-near-miss", b".message {\n  color: red;\n}\n", "troff or preprocessor input text"),
    ("django", b'{% extends "base.html" %}\n{% block content %}\n', "Django or Jinja template text"),
    ("pug", b"doctype html\nhtml(lang=\"en\")\n  head\n", "Pug template text"),
    ("configure-ac", b"AC_INIT([hello], [1.0], [bug@example.org])\nAM_INIT_AUTOMAKE\n", "Autoconf script text"),
    ("configure-ac-prereq", b"AC_PREREQ([2.69])\nAC_INIT([hello], [1.0])\n", "Autoconf script text"),
    ("makefile-am", b"## Process this file with automake to produce Makefile.in\nbin_PROGRAMS = hello\n",
     "Automake makefile template text"),
    ("inno-wizard", b"; Script generated by the Inno Setup Script Wizard.\n; SEE THE DOCUMENTATION FOR DETAILS\n",
     "Inno Setup script text"),
    ("inno-setup", b"[Setup]\r\nAppName=My Program\r\nAppVersion=1.5\r\n", "Inno Setup script text"),
    ("inno-setup-lf", b"[Setup]\nAppName=My Program\n", "Inno Setup script text"),
    ("gradle", b"plugins {\n    id 'java'\n}\n", "Gradle build script text"),
    ("gradle-apply", b"apply plugin: 'com.android.application'\n", "Gradle build script text"),
    ("swift-package", b"// swift-tools-version:5.9\nimport PackageDescription\n", "Swift package manifest text"),
    ("podspec", b"Pod::Spec.new do |s|\n  s.name = 'Foo'\n", "CocoaPods podspec text"),
    ("gemspec", b"Gem::Specification.new do |s|\n  s.name = 'foo'\n", "Ruby gem specification text"),
    ("cargo-toml", b'[package]\nname = "hello"\nversion = "0.1.0"\nedition = "2021"\n', "Cargo manifest text"),
    ("cargo-workspace", b'[workspace]\nmembers = ["a", "b"]\n', "Cargo manifest text"),
    ("openapi", b"openapi: 3.0.3\ninfo:\n  title: Example\n", "OpenAPI description text"),
    ("swagger", b'swagger: "2.0"\ninfo:\n  title: Example\n', "OpenAPI (Swagger 2.0) description text"),
    ("swagger-sq", b"swagger: '2.0'\ninfo:\n", "OpenAPI (Swagger 2.0) description text"),
    ("erlang-app", b'{application, hello,\n [{description, "Hello"},\n  {vsn, "1.0"}]}.\n',
     "Erlang application resource text"),
    ("rd-roxygen", b"% Generated by roxygen2: do not edit by hand\n% Please edit documentation in R/hello.R\n"
     b"\\name{hello}\n", "R documentation (Rd) text"),
    ("rd", b"\\name{hello}\n\\alias{hello}\n\\title{Say Hello}\n", "R documentation (Rd) text"),
    ("r-namespace", b"# Generated by roxygen2: do not edit by hand\n\nexport(hello)\n", "R package namespace text"),
    ("tclindex", b"# Tcl autoload index file, version 2.0\n# This file is generated by the \"auto_mkindex\" command\n",
     "Tcl autoload index text"),
    ("cobol", b"       IDENTIFICATION DIVISION.\n       PROGRAM-ID. HELLO.\n", "COBOL source text"),
    ("cobol-lower", b"       identification division.\n       program-id. hello.\n", "COBOL source text"),
    ("modula2-def", b"DEFINITION MODULE InOut;\n", "Modula-2 source text"),
    ("modula2-imp", b"IMPLEMENTATION MODULE InOut;\n", "Modula-2 source text"),
    ("st-squeak", b"'From Squeak5.3 of 3 March 2020 [latest update: #19458] on 1 January 2024 at 10:00:00 am'!\n",
     "Smalltalk source text (file-out)"),
    ("st-pharo", b"'From Pharo11.0.0 of 10 May 2023 [Build information: Pharo-11.0.0]'!\n",
     "Smalltalk source text (file-out)"),
    ("st-cuis", b"'From Cuis 6.0 [latest update: #5000] on 1 January 2024 at 10:00:00 am'!\n",
     "Smalltalk source text (file-out)"),
    ("capnp", b"@0x85150b117366d14b;\n\nstruct Person {\n", "Cap'n Proto schema text"),
    ("ld-map", b"Archive member included to satisfy reference by file (symbol)\n\n", "GNU ld link map text"),
    ("gprof", b"Flat profile:\n\nEach sample counts as 0.01 seconds.\n", "gprof profile report text"),
    ("lcov", b"TN:\nSF:/home/user/src/hello.c\nFN:3,main\n", "lcov coverage tracefile text"),
    ("gcov", b"        -:    0:Source:hello.c\n        -:    0:Graph:hello.gcno\n", "gcov coverage report text"),
    ("tap", b"TAP version 13\n1..2\nok 1 - first\nok 2 - second\n", "TAP test output text"),
    ("msbuild-sdk", b'<Project Sdk="Microsoft.NET.Sdk">\n  <PropertyGroup>\n', "MSBuild project, XML document text"),
    ("msbuild-tools", b'<Project ToolsVersion="15.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">\n',
     "MSBuild project, XML document text"),
    ("msbuild-targets", b'<Project DefaultTargets="Build">\n', "MSBuild project, XML document text"),
    ("gtkbuilder", b"<interface>\n  <requires lib=\"gtk\" version=\"4.0\"/>\n", "GtkBuilder UI definition, XML text"),
    ("qt-ui", b'<ui version="4.0">\n <class>MainWindow</class>\n', "Qt Designer UI definition, XML text"),
    ("qrc", b"<RCC>\n    <qresource prefix=\"/\">\n", "Qt resource collection, XML document text"),
    ("xsd", b'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">\n', "XML Schema, XML document text"),
    ("xsd-prefix", b'<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n', "XML Schema, XML document text"),
    ("wsdl", b'<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/">\n',
     "WSDL service description, XML text"),
    ("junit", b'<testsuites tests="3" failures="0">\n', "JUnit test report, XML document text"),
    ("junit-suite", b'<testsuite name="t" tests="3">\n', "JUnit test report, XML document text"),
    ("wix", b'<Wix xmlns="http://wixtoolset.org/schemas/v4/wxs">\n', "WiX installer source, XML document text"),
    ("sitemap", b'<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n', "XML sitemap, XML document text"),
]
for name, data, desc in TEXTS6:
    add(name, data, desc)
for name, root, kind in [
        ("msbuild", b'<Project Sdk="Microsoft.NET.Sdk">', "MSBuild project"),
        ("msbuild-tv", b'<Project ToolsVersion="4.0" DefaultTargets="Build">', "MSBuild project"),
        ("msbuild-dt", b'<Project DefaultTargets="Build" ToolsVersion="4.0">', "MSBuild project"),
        ("gtkbuilder", b"<interface>", "GtkBuilder UI definition"),
        ("gtkbuilder-domain", b'<interface domain="gnome-calculator">', "GtkBuilder UI definition"),
        ("qt-ui", b'<ui version="4.0">', "Qt Designer UI definition"),
        ("qrc", b"<RCC>", "Qt resource collection"),
        ("xsd", b'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">', "XML Schema"),
        ("xsd-prefix", b'<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema">', "XML Schema"),
        ("wsdl", b'<wsdl:definitions name="Svc">', "WSDL service description"),
        ("junit", b'<testsuites tests="3">', "JUnit test report"),
        ("junit-suite", b'<testsuite name="t">', "JUnit test report"),
        ("wix", b'<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">', "WiX installer source"),
        ("sitemap", b'<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">', "XML sitemap"),
        ("sitemapindex", b'<sitemapindex xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">', "XML sitemap index"),
        ("soap", b'<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">', "SOAP message"),
        ("soap-env", b'<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">', "SOAP message"),
        ("web-app", b'<web-app xmlns="https://jakarta.ee/xml/ns/jakartaee" version="5.0">', "Java web application descriptor"),
        ("spring", b'<beans xmlns="http://www.springframework.org/schema/beans">', "Spring bean definitions"),
        ("ant", b'<project name="hello" default="jar" basedir=".">', "Ant build file"),
        ("ant-default", b'<project default="jar">', "Ant build file"),
        ("eclipse-project", b"<projectDescription>", "Eclipse project description"),
        ("eclipse-classpath", b"<classpath>", "Eclipse classpath"),
        ("iml", b'<module type="JAVA_MODULE" version="4">', "IntelliJ IDEA module"),
        ("android-manifest", b'<manifest xmlns:android="http://schemas.android.com/apk/res/android">', "Android manifest"),
        ("packages-config", b"<packages>", "NuGet package list"),
        ("nuspec", b'<package xmlns="http://schemas.microsoft.com/packaging/2013/05/nuspec.xsd">',
         "NuGet package specification"),
        ("opf", b'<package xmlns="http://www.idpf.org/2007/opf" version="3.0">', "EPUB package document (OPF)"),
        ("ncx", b'<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" version="2005-1">', "EPUB navigation (NCX)"),
        ("ocf", b'<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">', "OCF container"),
        ("opc-types", b'<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">', "OPC content types"),
        ("opc-rels", b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">',
         "OPC relationships"),
        ("osm", b'<osm version="0.6" generator="JOSM">', "OpenStreetMap data"),
        ("ttml", b'<tt xmlns="http://www.w3.org/ns/ttml" xml:lang="en">', "TTML timed text"),
        ("cyclonedx", b'<bom xmlns="http://cyclonedx.org/schema/bom/1.5" version="1">', "CycloneDX SBOM"),
        ("opensearch", b'<OpenSearchDescription xmlns="http://a9.com/-/spec/opensearch/1.1/">', "OpenSearch description")]:
    if name not in DOCUMENTS_NAME:
        add("xml-dev-utf8-" + name, XML_DECL_UTF8 + root + b"\n", kind + ", XML 1.0 document text")
    add("xml-dev-" + name, XML_DECL + root + b"\n", kind + ", XML 1.0 document text")

# A shell archive as GNU shar writes it: the interpreter line, then the comment.
add("shar-gnu.shar", b"#!/bin/sh\n# This is a shell archive (produced by GNU sharutils 4.15.2).\n"
    b"# To extract the files from this archive, save it to some FILE, remove\n", "shell archive text")
# Management Console files (.msc): the declaration, CR LF, the root with its version.
add("mmc.msc", b'<?xml version="1.0"?>\r\n<MMC_ConsoleFile ConsoleVersion="3.0" ProgramMode="Author">\r\n'
    b'  <ConsoleFileID>a8b3c2d1-0e4f-4a5b-9c6d-7e8f9a0b1c2d</ConsoleFileID>\r\n',
    "Microsoft Management Console document, XML 1.0 document text")
# RED camera metadata (.RMD): a standalone declaration, then the REDXIF doctype.
add("red.rmd", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<!DOCTYPE REDXIF>\n'
    b'<redxif version="1.0">\n  <clip_metadata>\n', "RED camera metadata (RMD), XML 1.0 document text")
# Windows Media profiles: UTF-16 with the mark, the <PRX> root, then the profile.
add("wm-profile.prx", '\ufeff<PRX>\r\n  <profile version="589824" storageformat="1" name="Video 256K">\r\n'
    .encode("utf-16-le"), "Windows Media profile (PRX) text, UTF-16 little-endian")
# UFO glyphs as font editors write them, with and without the encoding.
add("ufo-a.glif", b'<?xml version="1.0" encoding="UTF-8"?>\n<glyph name="A" format="2">\n  <advance width="600"/>\n'
    b'  <unicode hex="0041"/>\n', "UFO glyph (GLIF), XML 1.0 document text")
add("ufo-b.glif", b'<?xml version="1.0"?>\n<glyph name="B" format="1">\n  <advance width="580"/>\n',
    "UFO glyph (GLIF), XML 1.0 document text")
# Windows manifests: as the manifest tool embeds them (standalone, CR LF), and
# the application manifest template of Visual Studio (LF and CR LF).
add("app.exe.manifest", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
    b'<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">\r\n',
    "Windows application manifest, XML 1.0 document text")
add("app-lf.manifest", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    b'<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">\n',
    "Windows application manifest, XML 1.0 document text")
add("app.manifest", b'<?xml version="1.0" encoding="utf-8"?>\r\n'
    b'<assembly manifestVersion="1.0" xmlns="urn:schemas-microsoft-com:asm.v1">\r\n',
    "Windows application manifest, XML 1.0 document text")
add("app-lf.manifest2", b'<?xml version="1.0" encoding="utf-8"?>\n'
    b'<assembly manifestVersion="1.0" xmlns="urn:schemas-microsoft-com:asm.v1">\n',
    "Windows application manifest, XML 1.0 document text")
