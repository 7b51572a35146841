#!/usr/bin/env bash
# Runs the tool of an older revision and the tool of this tree side by side on
# every job and compares them byte for byte: the output files, both console
# streams (the banner dates, times and elapsed times masked) and the exit
# status. The inputs are the benchmark programs (bench/gen_programs.py), the
# shipped examples, the test fixtures, a few command lines of their own, and
# generated programs with hostile bytes (scripts/gen_hostile.py).
#
#   scripts/compare-builds.sh [--old REV | --old-exe PATH] [--new REV | --new-exe PATH]
#                             [--programs N] [--seed N] [--parallel N] [--no-bench]
#
# --old REV      the revision to compare against (default main), built in
#                Release from `git archive` of it; its executable is kept under
#                COMPARE_CACHE/<commit> for the next run
# --old-exe PATH take this executable as the old one instead
# --new REV      build the new one from this revision too; by default it is
#                built from the working tree as it stands, changes included
# --new-exe PATH take this executable as the new one
# --programs N   generated hostile programs (default 2000)
# --seed N       their seed (default 19)
# --parallel N   comparisons at once (default 4)
# --no-bench     leave out the benchmark programs (the largest inputs)
#
# Environment: COMPARE_WORK (default build-compare) holds the new build, the
# inputs and the cases; COMPARE_CACHE (default $COMPARE_WORK/old) the old
# builds. Prints the differing cases and a summary; exits 1 on any difference.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

old_rev=main old_exe="" new_rev="" new_exe="" programs=2000 seed=19 parallel=4 bench=1
while [ $# -gt 0 ]; do
  case $1 in
    --old) old_rev=$2; shift 2 ;;
    --old-exe) old_exe=$2; shift 2 ;;
    --new) new_rev=$2; shift 2 ;;
    --new-exe) new_exe=$2; shift 2 ;;
    --programs) programs=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --parallel) parallel=$2; shift 2 ;;
    --no-bench) bench=0; shift ;;
    *) sed -n '2,26s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done

work=$(mkdir -p "${COMPARE_WORK:-build-compare}" && cd "${COMPARE_WORK:-build-compare}" && pwd)
cache=${COMPARE_CACHE:-$work/old}
mkdir -p "$cache"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

# Release build of the tool alone, from source folder $1 into $2.
build_tool() {
  cmake -S "$1" -B "$2" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTARVELIN_TESTS=OFF >/dev/null
  cmake --build "$2" --target tarvelin -j "$parallel" >/dev/null
}

# The executable of revision $1, built once and kept under the cache.
revision_exe() {
  local commit kept source
  commit=$(git rev-parse --verify "$1^{commit}")
  kept=$cache/$commit/tarvelin
  if [ ! -x "$kept" ]; then
    source=$(mktemp -d "${TMPDIR:-/tmp}/compare-src.XXXXXX")
    git archive "$commit" | tar -x -C "$source"
    echo "building $1 ($commit)" >&2
    build_tool "$source" "$source/build"
    mkdir -p "$cache/$commit"
    cp "$source/build/tarvelin" "$kept"
    rm -rf "$source"
  fi
  echo "$kept"
}

if [ -z "$old_exe" ]; then old_exe=$(revision_exe "$old_rev"); fi
if [ -z "$new_exe" ]; then
  if [ -n "$new_rev" ]; then
    new_exe=$(revision_exe "$new_rev")
  else
    echo "building the working tree" >&2
    build_tool "$root" "$work/new-build"
    new_exe=$work/new-build/tarvelin
  fi
fi
old_exe=$(realpath "$old_exe")
new_exe=$(realpath "$new_exe")
echo "old: $old_exe"
echo "new: $new_exe"

# The inputs, written once for each generator and seed.
inputs=$work/inputs
mkdir -p "$inputs"
hostile=$inputs/hostile-$seed-$programs-$(sha1sum scripts/gen_hostile.py | cut -c1-12)
if [ ! -d "$hostile" ]; then
  rm -rf "$inputs"/hostile-*
  python3 scripts/gen_hostile.py "$hostile.tmp" --count "$programs" --seed "$seed"
  mv "$hostile.tmp" "$hostile"
fi
benchmark=$inputs/bench-$(sha1sum bench/gen_programs.py | cut -c1-12)
if [ "$bench" = 1 ] && [ ! -d "$benchmark" ]; then
  rm -rf "$inputs"/bench-*
  python3 bench/gen_programs.py "$benchmark.tmp"
  mv "$benchmark.tmp" "$benchmark"
fi

# The cases: every job on every input, /i and /r with several parameter
# forms; a generated program takes two of each, in turn, to keep the count down.
cases=$work/cases
rm -rf "$cases" "$work/differ" "$work/run"
mkdir -p "$cases" "$work/differ"
plain_jobs=(/a /d /s /k /v /x /l)
indent_forms=("" 2 "4,X" ",x" 0 10 11 "-1" "3	X")
renumber_forms=("" "100,,5" "1000,10,100" "10,5,5" ",,1" "65000,,100" "1	2	3" "5,100" "100,	20,	10")
emit() {  # input, then the words after the output name
  local input=$1 job=$2 out=OUT.BAS
  shift 2
  case $job in /k | /v | /x | /l) out=OUT.TXT ;; esac
  local line="$input	$job	IN.BAS	$out"
  [ $# -gt 0 ] && [ -n "$1" ] && line+="	$1"
  printf '%s\n' "$line"
}
all_forms() {
  local input=$1 job form
  for job in "${plain_jobs[@]}"; do emit "$input" "$job"; done
  for form in "${indent_forms[@]}"; do emit "$input" /i "$form"; done
  for form in "${renumber_forms[@]}"; do emit "$input" /r "$form"; done
}
{
  # the largest first, so that none is left running alone at the end
  if [ "$bench" = 1 ]; then
    for f in "$benchmark"/structured-1m.bas "$benchmark"/*.bas; do all_forms "$f"; done | awk '!seen[$0]++'
  fi
  for f in examples/*.bas tests/e2e/fixtures/*.bas; do all_forms "$root/$f"; done
  # command lines that stop before a job, or at its output
  any=$root/tests/e2e/fixtures/hello.bas
  printf '%s\n' "$any" "$any	?" "$any	HELP" "$any	help	more" "$any	/?" "$any	/HELP" \
    "$any	/Z	IN.BAS	OUT.BAS" "$any	/Z	IN.BAS	OUT.BAS	5" "$any	/A	IN.BAS	OUT.BAS	5" \
    "$any	/A	IN.BAS	in.bas" "$any	/A	NONE.BAS	OUT.BAS" "$any	/A	IN.BAS	NODIR/O.BAS" \
    "$any	/X	IN.BAS	NODIR/O.BAS" "$any	/R	IN.BAS	NODIR/O.BAS" "$any	/D	IN.BAS	NODIR/O.BAS" \
    "$any	HELP	IN.BAS	OUT.TXT" "$any	/R	IN.BAS	OUT.BAS	1	2	3	4	5	6" \
    "$any	/R	IN.BAS	OUT.BAS	1	2	3	4	5	6	7" "$any	/I	IN.BAS	OUT.BAS	4	X" \
    "$any	/A	IN.BAS	A_LONGER_NAME.BAS" "$any	/A	IN.BAS	OUT.BAS	"
  n=0
  for f in "$hostile"/*.bas; do
    for job in "${plain_jobs[@]}"; do emit "$f" "$job"; done
    emit "$f" /i "${indent_forms[$(((2 * n) % ${#indent_forms[@]}))]}"
    emit "$f" /i "${indent_forms[$(((2 * n + 1) % ${#indent_forms[@]}))]}"
    emit "$f" /r "${renumber_forms[$(((2 * n) % ${#renumber_forms[@]}))]}"
    emit "$f" /r "${renumber_forms[$(((2 * n + 1) % ${#renumber_forms[@]}))]}"
    n=$((n + 1))
  done
} >"$work/all-cases"
total=$(wc -l <"$work/all-cases")
# The benchmark's cases one to a batch, the rest a hundred to one.
bench_lines=$(grep -c "^$benchmark/" "$work/all-cases" || true)
head -n "$bench_lines" "$work/all-cases" | split -l 1 -a 4 - "$cases/a"
tail -n +"$((bench_lines + 1))" "$work/all-cases" | split -l 100 -a 4 - "$cases/b"

echo "comparing $total cases, $parallel at once"
start=$SECONDS
status=0
ls "$cases"/* | xargs -P "$parallel" -n 1 python3 scripts/compare_run.py "$old_exe" "$new_exe" "$work" \
  >"$work/report" || status=$?
grep '^DIFFER' "$work/report" || true
compared=$(awk '$1 == "compared" { n += $2 } END { print n + 0 }' "$work/report")
differ=$(awk '$1 == "compared" { n += $4 } END { print n + 0 }' "$work/report")
echo "summary: $compared of $total cases compared, $differ differ ($((SECONDS - start)) s)"
if [ "$status" != 0 ] || [ "$differ" != 0 ] || [ "$compared" != "$total" ]; then
  echo "compare-builds: the builds differ (cases kept in $work/differ)" >&2
  exit 1
fi
echo "compare-builds: identical"
