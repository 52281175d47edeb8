#!/usr/bin/env python3
"""The README's examples still hold: every `console` block is run and compared.

In a block, a line that begins with "$ " is a command, run with bash from the top
of the source tree with a terminal as standard input (as typed by a user); the lines
up to the next command are its exact output.
"""
import os
import pathlib
import re
import subprocess
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent


def examples(text):
    for block in re.findall(r"```console\n(.*?)```", text, re.S):
        command, output = None, []
        for line in block.splitlines():
            if line.startswith("$ "):
                if command:
                    yield command, output
                command, output = line[2:], []
            else:
                output.append(line)
        if command:
            yield command, output


def main():
    failed = 0
    count = 0
    for command, output in examples((TOP / "README.md").read_text()):
        count += 1
        master, slave = os.openpty()
        try:
            r = subprocess.run(["bash", "-c", command], cwd=TOP, stdin=slave,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60,
                               env=dict(os.environ, TZ="UTC", LC_ALL="C"))
        finally:
            os.close(master)
            os.close(slave)
        got = r.stdout.decode("latin-1").splitlines()
        if got != output:
            failed += 1
            print("FAIL $ %s\n  want %r\n  got  %r" % (command, output, got))
    print("%d examples, %d failed" % (count, failed))
    return 1 if failed or not count else 0


if __name__ == "__main__":
    sys.exit(main())
