"""The vocabulary of the command-line tables: builds, cases and the files a case needs."""
import csv
import dataclasses
import os
import pathlib
import socket
import stat
import subprocess
import tty
import typing

@dataclasses.dataclass
class Build:
    name: str
    path: pathlib.Path
    bits: int                 # the class: the width of the platform's int
    system: str               # what it stands for: posix, windows, os2 or dos
    layer: str                # the OS layer it runs on: posix or windows
    wine: bool = False

    def argv0(self, binary):
        """argv[0] as the program sees it: wine hands it a Windows path."""
        return "Z:" + str(binary).replace("/", "\\") if self.wine else str(binary)


def read_builds(directory):
    """The builds of a build directory, as CMake lists them in its builds.tsv; none
    when it lists none."""
    listing = directory / "builds.tsv"
    if not listing.exists():
        return []
    with open(listing, newline="") as f:
        return [Build(row["name"], directory / row["program"], int(row["class"]), row["system"],
                      row["layer"], wine=row["layer"] == "windows")
                for row in csv.DictReader(f, delimiter="\t")]


# The builds by class and kind, as cases name the builds they concern: the 32-bit and
# the 16-bit class, every build, those on the POSIX layer, and those standing for OS/2.
# Set by `use_builds` from the builds found, before the tables are loaded.
C32 = C16 = ALL = POSIX = OS2 = frozenset()


def use_builds(builds):
    global C32, C16, ALL, POSIX, OS2
    C32 = frozenset(b.name for b in builds if b.bits == 32)
    C16 = frozenset(b.name for b in builds if b.bits == 16)
    ALL = C32 | C16
    POSIX = frozenset(b.name for b in builds if b.layer == "posix")
    OS2 = frozenset(b.name for b in builds if b.system == "os2")


def pick(value, build):
    """A value given per build or per class ("c32", "c16"), or for all."""
    if isinstance(value, dict):
        for key in (build.name, "c%d" % build.bits, "all"):
            if key in value:
                return value[key]
        return None
    return value


# ---- Files of a case's scratch directory ------------------------------------------

@dataclasses.dataclass
class File:
    content: typing.Union[bytes, str] = b""
    mode: typing.Optional[int] = None
    times: typing.Optional[tuple] = None   # access and modification times to set
    times_ns: typing.Optional[tuple] = None  # the same, in nanoseconds


@dataclasses.dataclass
class Dir:
    mode: typing.Optional[int] = None


class Fifo:
    pass


class Socket:
    pass


@dataclasses.dataclass
class Link:
    target: str


@dataclasses.dataclass
class Device:
    block: bool
    major: int
    minor: int


def make_file(path, spec):
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(spec, (bytes, str)):
        spec = File(spec)
    if isinstance(spec, File):
        data = spec.content.encode("latin-1") if isinstance(spec.content, str) else spec.content
        path.write_bytes(data)
        if spec.times is not None:
            os.utime(path, spec.times)
        if spec.times_ns is not None:
            os.utime(path, ns=spec.times_ns)
        if spec.mode is not None:
            os.chmod(path, spec.mode)
    elif isinstance(spec, Dir):
        path.mkdir(exist_ok=True)
        if spec.mode is not None:
            os.chmod(path, spec.mode)
    elif isinstance(spec, Fifo):
        os.mkfifo(path)
        os.chmod(path, 0o644)
    elif isinstance(spec, Socket):
        s = socket.socket(socket.AF_UNIX)
        s.bind(str(path))
        s.close()
        os.chmod(path, 0o755)
    elif isinstance(spec, Link):
        os.symlink(spec.target, path)
    elif isinstance(spec, Device):
        kind = stat.S_IFBLK if spec.block else stat.S_IFCHR
        os.mknod(path, kind | 0o644, os.makedev(spec.major, spec.minor))
    else:
        raise TypeError(spec)


def read_terminal(master):
    """What a finished child wrote to the terminal whose other end is `master` (the
    child's end closed), then that end closed too."""
    out = b""
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:  # the other end is gone and all was read
            break
        if not chunk:
            break
        out += chunk
    os.close(master)
    return out


# Standard input given as a special kind rather than bytes; TTY also as standard output.
TTY = "tty"
CLOSED = "closed"


@dataclasses.dataclass
class Case:
    name: str
    args: list
    stdout: object = ""          # exact text, a dict per build/class, a check function, or None
    stderr: object = ""
    status: object = 0
    files: dict = dataclasses.field(default_factory=dict)
    db: typing.Optional[str] = ""   # written to ./db unless None
    stdin: object = b""          # bytes, TTY, CLOSED, or "<name" for a file of the case
    stdout_to: typing.Optional[str] = None   # a path to send standard output to, or TTY
    builds: typing.Optional[frozenset] = None   # None: every build
    wine: typing.Optional[str] = None        # why the Windows build cannot show the case
    unprivileged: bool = False
    binary_dir: typing.Optional[str] = None  # run a copy of the binary from this directory
    env: dict = dataclasses.field(default_factory=dict)
    unset: list = dataclasses.field(default_factory=list)
    timeout: int = 60
    check: typing.Optional[typing.Callable] = None
    prelude: typing.Optional[str] = None     # shell commands run just before the program, in its process
    unwrapped: typing.Optional[str] = None   # why the program runs without run.py's --wrap command

    def concerns(self, build):
        return self.builds is None or build.name in self.builds

    def skip_reason(self, build):
        if any(isinstance(s, Device) for s in self.files.values()) and os.geteuid() != 0:
            return "device nodes are made as root only"
        if not build.wine:
            return None
        if self.wine:
            return self.wine
        kinds = {type(s) for s in self.files.values()}
        if kinds & {Fifo, Socket, Device}:
            return "Windows has no FIFOs, sockets or device nodes in its file system"
        if self.unprivileged or any(isinstance(s, (File, Dir)) and s.mode is not None
                                    for s in self.files.values()):
            return "permissions cannot be shown under Windows"
        return None

    def fields(self, build, work):
        return {"prog": build.path.name, "argv0": build.argv0(build.path), "work": str(work),
                "wwork": build.argv0(work), "build": build.name}

    def make_files(self, work, build):
        if self.db is not None:
            make_file(work / "db", self.db)
        for name, spec in self.files.items():
            make_file(work / name, spec)

    def open_streams(self, work):
        """Standard input and output for the child, how to close them after, and how to
        read what went to a terminal (None unless standard output is one)."""
        opened = []
        terminal = None
        stdin = subprocess.DEVNULL
        if isinstance(self.stdin, bytes):
            r, w = os.pipe()
            assert len(self.stdin) <= 60000, "more than a pipe holds; use a file"
            os.write(w, self.stdin)
            os.close(w)
            stdin = r
            opened.append(r)
        elif self.stdin == TTY:
            master, slave = os.openpty()
            stdin = slave
            opened += [master, slave]
        elif isinstance(self.stdin, str) and self.stdin.startswith("<"):
            fd = os.open(work / self.stdin[1:], os.O_RDONLY)
            stdin = fd
            opened.append(fd)
        stdout = subprocess.PIPE
        if self.stdout_to == TTY:
            # Raw, so that the terminal adds no carriage returns to what is read back.
            master, slave = os.openpty()
            tty.setraw(slave)
            stdout = slave
            opened.append(slave)
            terminal = lambda: read_terminal(master)
        elif self.stdout_to:
            fd = os.open(self.stdout_to, os.O_WRONLY)
            stdout = fd
            opened.append(fd)

        def cleanup():
            for fd in opened:
                os.close(fd)
        return stdin, stdout, cleanup, terminal

    def preexec(self):
        if self.stdin == CLOSED:
            return lambda: os.close(0)
        return None
