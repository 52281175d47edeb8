#!/usr/bin/env bash
# Installs what the tests need (Debian packages) and runs every test: the host
# builds with their unit and command-line tests (gcc, warnings as errors), the same
# under AddressSanitizer and UndefinedBehaviorSanitizer (clang), the Windows build
# under wine64, and the i686 Windows compile.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends \
    cmake make g++ clang python3 libgtest-dev libgmock-dev groff-base man-db \
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 ncompress \
    libbenchmark-dev strace time >/dev/null

jobs=$(nproc)
cmake --preset win32 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset win32 -j "$jobs"
cmake --preset win32-i686 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build --preset win32-i686 -j "$jobs"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
echo "all tests passed"
