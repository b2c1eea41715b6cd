#!/usr/bin/env bash
# Builds and runs every test: once normally, once under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNEMTARO_SANITIZE=ON
cmake --build build-asan -j "$jobs"
# leaks are looked for too; should a system library ever leak, name that
# library (leak:libname.so) in a suppressions file given by LSAN_OPTIONS,
# never our own code and never all leaks
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
