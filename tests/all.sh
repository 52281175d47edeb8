#!/usr/bin/env bash
# Installs what the tests need (Debian packages) and runs every test: the host
# builds with their unit and command-line tests (gcc, warnings as errors), the
# command-line table again under valgrind, the same builds under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), a short run of every fuzz target on its seeds,
# the Windows build under wine64, and the i686 Windows compile.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends \
    cmake make g++ clang python3 libgtest-dev libgmock-dev groff-base man-db \
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 ncompress \
    libbenchmark-dev strace time valgrind libclang-rt-14-dev >/dev/null

jobs=$(nproc)
cmake --preset win32 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --preset win32-i686 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset win32-i686 -j "$jobs"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# Memory errors and leaks of the native builds, and memory that grows with the files.
python3 tests/cli/run.py --build build -j "$jobs" \
    --wrap "valgrind -q --error-exitcode=97 --leak-check=full --errors-for-leak-kinds=definite"
python3 tests/cli/memory.py --build build

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Each fuzz target for a bounded time on its seeds (longer runs: fuzz/run.py --seconds).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
python3 fuzz/run.py --build build-fuzz --seconds 20 --jobs "$jobs"
echo "all tests passed"
