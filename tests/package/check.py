#!/usr/bin/env python3
"""The release packages and the installed tree work the way a user meets them.

- The POSIX .tar.gz, unpacked into an empty folder, finds its own database from
  wherever it was unpacked (and through a symbolic link to the program).
- `cmake --install --prefix P` puts the program, its database and both manual pages
  in place; the pages render without warnings; the uninstall target removes them.
- The Windows .zip (when the Windows build exists), unpacked into an empty folder,
  runs under wine64 with the database beside file.exe and the pages as text.
A program finds "its own" database when its listing with -c and no -m is the listing
of the database it was packaged with.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tarfile
import tempfile
import zipfile

WINE = "/usr/lib/wine/wine64"
problems = []


def run(cmd, **kw):
    kw.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300, **kw)


def expect(what, ok, detail=""):
    print("%s %s" % ("ok  " if ok else "FAIL", what))
    if not ok:
        problems.append(what)
        if detail:
            print("    " + detail.replace("\n", "\n    "))


def same_listing(program_cmd, database, cwd, what, env=None):
    own = run(program_cmd + ["-c"], cwd=cwd, env=env)
    named = run(program_cmd + ["-c", "-m", str(database)], cwd=cwd, env=env)
    expect(what, own.returncode == 0 and own.stdout == named.stdout and own.stderr == named.stderr,
           "status %d\n%s" % (own.returncode, own.stderr.decode("latin-1")[:400]))


def make_package(build, scratch):
    out = scratch / "packages"
    r = run(["cpack", "--config", str(build / "CPackConfig.cmake"), "-B", str(out)], cwd=build)
    expect("cpack in %s" % build.name, r.returncode == 0, r.stderr.decode("latin-1")[-400:])
    found = [p for p in out.iterdir() if p.suffix in (".gz", ".zip")]
    return found[0] if found else None


def check_tarball(build, scratch):
    package = make_package(build, scratch)
    if not package:
        return
    root = scratch / "unpacked"
    root.mkdir()
    with tarfile.open(package) as t:
        t.extractall(root)
    for rel in ("bin/file", "share/file/magic", "share/man/man1/file.1", "share/man/man4/magic.4"):
        expect("tar.gz holds " + rel, (root / rel).exists())
    work = scratch / "work"
    work.mkdir()
    (work / "t.txt").write_text("hello\n")
    r = run([str(root / "bin/file"), "t.txt", "."], cwd=work)
    expect("unpacked program describes files", r.returncode == 0 and
           r.stdout == b"t.txt: ascii text\n.:     directory\n", repr(r.stdout + r.stderr))
    same_listing([str(root / "bin/file")], root / "share/file/magic", work,
                 "unpacked program finds its own database")
    link = work / "file"
    link.symlink_to(root / "bin/file")
    same_listing(["./file"], root / "share/file/magic", work,
                 "a link to the unpacked program finds its database")


def check_install(build, scratch):
    prefix = scratch / "prefix"
    r = run(["cmake", "--install", str(build), "--prefix", str(prefix)])
    expect("cmake --install", r.returncode == 0, r.stderr.decode("latin-1"))
    work = scratch / "work-install"
    work.mkdir()
    same_listing([str(prefix / "bin/file")], prefix / "share/file/magic", work,
                 "installed program finds its database")
    for page in ("share/man/man1/file.1", "share/man/man4/magic.4"):
        r = run(["groff", "-man", "-ww", "-z", str(prefix / page)])
        expect("%s renders without warnings" % page, r.returncode == 0 and not r.stderr,
               r.stderr.decode("latin-1"))
        r = run(["man", "-l", str(prefix / page)], env=dict(os.environ, MANPAGER="cat", PAGER="cat"))
        expect("man -l %s" % page, r.returncode == 0 and b"NAME" in r.stdout, r.stderr.decode("latin-1"))
    r = run(["cmake", "--build", str(build), "--target", "uninstall"])
    left = [p for p in prefix.rglob("*") if p.is_file()]
    expect("uninstall removes every installed file", r.returncode == 0 and not left, str(left))


def check_zip(win32):
    # Unpacked and run on wine's drive C:, as on a Windows machine. A first run of
    # wine makes its prefix (and drive C:) when this machine has none yet.
    run([WINE, "cmd", "/c", "exit"], env=dict(os.environ, WINEDEBUG="-all"))
    drive_c = pathlib.Path(os.environ.get("WINEPREFIX", pathlib.Path.home() / ".wine")) / "drive_c"
    if not drive_c.is_dir():
        expect("wine prefix with a drive C:", False, str(drive_c))
        return
    with tempfile.TemporaryDirectory(prefix="file-package-", dir=drive_c) as tmp:
        check_zip_in(win32, pathlib.Path(tmp))


def check_zip_in(win32, scratch):
    package = make_package(win32, scratch)
    if not package:
        return
    root = scratch / "unzipped"
    root.mkdir()
    with zipfile.ZipFile(package) as z:
        z.extractall(root)
    for rel in ("file.exe", "magic", "file.txt", "magic.txt"):
        expect("zip holds " + rel, (root / rel).exists())
    work = scratch / "work-win32"
    work.mkdir()
    env = dict(os.environ, WINEDEBUG="-all")
    # On Windows the build's default, \etc\magic on the current drive, is missing and
    # the database beside file.exe is found. Wine would hand the program the host's
    # own file of that path instead (it belongs to other software), so the default
    # is stood for by a missing file of the same name.
    same_listing([WINE, str(root / "file.exe"), "-m", "C:\\nowhere\\magic"], root / "magic",
                 work, "unzipped Windows program finds the database beside it", env=env)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--build", type=pathlib.Path, required=True)
    ap.add_argument("--win32", type=pathlib.Path)
    opts = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="file-package-") as tmp:
        scratch = pathlib.Path(tmp)
        check_tarball(opts.build.resolve(), scratch)
        check_install(opts.build.resolve(), scratch)
    if opts.win32 and (opts.win32 / "file.exe").exists() and os.path.exists(WINE):
        check_zip(opts.win32.resolve())
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
