#!/usr/bin/env bash
# Cross-builds the Windows executable into build-windows/ with MinGW-w64 and runs
# the end-to-end tests against it under Wine: the Linux test binary (built in
# build/, or in $TARVELIN_LINUX_BUILD) runs the same fixtures through
# `wine tarvelin.exe` in a scratch Wine prefix that is removed afterwards. The
# tests of the executable's own handling of bytes (NUL, Ctrl-Z, lone carriage
# returns, 0x80-0xFF, over-long lines, through every job) run it too, and compare
# it byte for byte with the Linux executable; they may not be skipped here.
# Needs the Debian packages g++-mingw-w64-x86-64-posix, wine and wine64.
set -euo pipefail
cd "$(dirname "$0")/.."

linux_build=${TARVELIN_LINUX_BUILD:-build}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

echo "== cross-build build-windows/tarvelin.exe"
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTARVELIN_TESTS=OFF
cmake --build build-windows

echo "== the test binary ($linux_build/tarvelin_tests)"
cmake -S . -B "$linux_build"
cmake --build "$linux_build" --target tarvelin_tests

# The end-to-end suites are the ones defined under tests/e2e/; parameterised
# suites carry their instantiation's prefix.
suites=$(sed -nE 's/^[[:space:]]*TEST(_F|_P)?\([[:space:]]*([A-Za-z0-9_]+).*/\2/p' tests/e2e/*.cc |
  sort -u)
if [ -z "$suites" ]; then
  echo "no end-to-end suite found under tests/e2e/" >&2
  exit 1
fi
filter=$(for s in $suites; do printf '%s.*:*/%s.*:' "$s" "$s"; done)

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tarvelin-wine-XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

echo "== a scratch Wine prefix"
# The first start builds the prefix and talks about it; the server then stays
# up for the whole test run, so each test's start is quick.
wineserver -p
timeout 300 wineboot --init </dev/null >/dev/null 2>&1

run_suites() {
  TARVELIN_TEST_WRAPPER=wine TARVELIN_TEST_EXE="$PWD/build-windows/tarvelin.exe" \
    timeout 900 "$linux_build/tarvelin_tests" --gtest_filter="$1"
}

echo "== the end-to-end tests against build-windows/tarvelin.exe under Wine"
log="$WINEPREFIX/tests.log"
set +e
run_suites "${filter%:}" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
byte_suites='Jobs/HostileBytes|Jobs/InputFaults|Families/JobProperties'
if grep -qE "^\[  SKIPPED \] ($byte_suites)\." "$log"; then
  echo "tests of the Windows executable's byte handling were skipped under Wine" >&2
  exit 1
fi
if [ "$status" -eq 0 ]; then
  exit 0
fi
# Now and then Wine loses all the output of one process of the hundreds these
# tests start (seen once, in a fresh prefix: a run with both its streams into
# one file left the file empty, while the same run with two files was right).
# The tests that failed run once more, and must pass then; the same tests on
# Linux run once only.
failed=$(sed -nE 's/^\[  FAILED  \] ([A-Za-z][A-Za-z0-9_/.]*).*/\1/p' "$log" | sort -u | paste -sd: -)
if [ -z "$failed" ]; then
  exit 1
fi
echo "== once more under Wine: $failed"
run_suites "$failed"
