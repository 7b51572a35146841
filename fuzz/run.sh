#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time; fails when
# any target finds a crash, a sanitizer report, a leak, a hang or a broken property.
#
#   fuzz/run.sh [family ...]      families: a d s r i xref tokenized (default: all)
#   FUZZ_SECONDS=600 fuzz/run.sh r    longer, by hand
#
# Environment: FUZZ_SECONDS (per target, default 30), FUZZ_BUILD (build folder,
# default build-fuzz), FUZZ_TIMEOUT (seconds one input may take, default 10),
# FUZZ_RSS_MB (memory limit, default 2048), FUZZ_JOBS (targets run side by side,
# default 1). The corpus a target grows is kept in $FUZZ_BUILD/corpus/<family>,
# so later runs start from it; findings go to $FUZZ_BUILD/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
build=${FUZZ_BUILD:-build-fuzz}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-2048}
parallel=${FUZZ_JOBS:-1}
families=("$@")
[ ${#families[@]} -gt 0 ] || families=(a d s r i xref tokenized)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTARVELIN_FUZZ=ON -DTARVELIN_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target $(printf 'fuzz_%s ' "${families[@]}")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
findings="$build/findings"
mkdir -p "$findings"

# The seeds: every fixture, example and program of fuzz/seeds, behind each of
# the first 12 variant bytes (the first byte of an input picks the variant, by
# its value modulo the number of variants; libFuzzer drops the repeats). For
# tokenized, the tokenized fixtures, the variant byte in place of their 0xFF.
# The family's replay folder, tests/e2e/fixtures/fuzz/<family>, already holds
# its variant bytes and is read as a corpus of its own; a finding is added
# there, as it is, to be replayed by the tests.
make_seeds() {
  local dir="$build/seeds/$1" i f n=0 skip=0 pattern='*'
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ "$1" = tokenized ]; then
    skip=1
    pattern='*.tok'
  fi
  while IFS= read -r -d '' f; do
    n=$((n + 1))
    for ((i = 0; i < 12; i++)); do
      { printf "\\$(printf %03o "$i")"; tail -c +$((skip + 1)) "$f"; } >"$dir/$n-$i"
    done
  done < <(find tests/e2e/fixtures examples fuzz/seeds -path tests/e2e/fixtures/fuzz -prune -o \
    -type f -size -64k -name "$pattern" ! -name '.*' -print0 2>/dev/null)
}

run_one() {
  local family=$1 log="$findings/$1.log" status=0
  make_seeds "$family"
  mkdir -p "$build/corpus/$family"
  "$build/fuzz/fuzz_$family" "$build/corpus/$family" "$build/seeds/$family" \
    "tests/e2e/fixtures/fuzz/$family" \
    -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_mb" \
    -max_len=8192 -dict=fuzz/basic.dict -print_final_stats=1 -artifact_prefix="$findings/$family-" \
    >"$log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    echo "fuzz_$family: FAILED (status $status); the end of $log:"
    tail -n 40 "$log"
    return 1
  fi
  echo "fuzz_$family: ok, $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1)s"
}

export -f run_one make_seeds
export build seconds timeout rss_mb findings
printf '%s\n' "${families[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'
