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
    ("doctype-upper", b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">\n'),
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
