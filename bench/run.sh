#!/usr/bin/env bash
# Builds the tool in Release in its own folder, writes the benchmark programs
# there (with PC-BASIC, when installed, also a tokenized program and its text
# save), times every job against the baseline (bench/measure.py), then /r
# against PC-BASIC's RENUM when PC-BASIC is installed (bench/pcbasic_renum.py).
#
#   bench/run.sh [--rounds N] [--jobs ADIRSKVXL] [--inputs NAME,...] [--cpu N|last|none]
#
# Environment: BENCH_BUILD (default build-bench), BENCH_SEED (default 1988),
# BENCH_PCBASIC=0 to leave out the RENUM comparison, CXX (default c++).
# Exits with 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD:-build-bench}
seed=${BENCH_SEED:-1988}
data=$build/bench-data
work=$build/bench-work

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTARVELIN_TESTS=OFF >/dev/null
cmake --build "$build" --target tarvelin >/dev/null
"${CXX:-c++}" -std=c++20 -O2 -o "$build/baseline" bench/baseline.cc
"${CXX:-c++}" -std=c++20 -O2 -o "$build/rusage_run" bench/rusage_run.cc

# The programs depend only on the generator and the seed: write them once.
stamp="$data/.seed-$seed-$(sha1sum bench/gen_programs.py | cut -c1-12)"
if [ ! -f "$stamp" ]; then
  rm -rf "$data"
  python3 bench/gen_programs.py "$data" --seed "$seed"
  touch "$stamp"
fi

# The tokenized program and its text save, as PC-BASIC writes them (DOS names
# in a folder of their own).
if command -v pcbasic >/dev/null && [ ! -f "$data/tokenized-64kb.bas" ]; then
  saves=$build/pcbasic-saves
  rm -rf "$saves"
  mkdir -p "$saves"
  cp "$data/numbered-64kb.bas" "$saves/N.BAS"
  (cd "$saves" && HOME=$PWD pcbasic -n -e='LOAD "N.BAS":SAVE "T.BAS":SAVE "L.BAS",A:SYSTEM' >/dev/null 2>&1)
  mv "$saves/T.BAS" "$data/tokenized-64kb.bas"
  mv "$saves/L.BAS" "$data/listed-64kb.bas"
fi

status=0
python3 bench/measure.py --tool "$build/tarvelin" --baseline "$build/baseline" \
  --runner "$build/rusage_run" --data "$data" --work "$work" "$@" || status=$?

if [ "${BENCH_PCBASIC:-1}" != 0 ]; then
  echo
  echo "/r against PC-BASIC's RENUM"
  python3 bench/pcbasic_renum.py --tool "$build/tarvelin" --program "$data/numbered-10k.bas" \
    --work "$build/pcbasic-work" || status=$?
fi
exit $status
