#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg into a scratch root, runs
# the installed tarvelin, and checks that its manual page renders without a
# warning (mandoc -T lint and groff -man -ww, whichever are installed; at least
# one must be).
#
#   scripts/package-check.sh [--system]
#
# --system installs the package on this machine instead (dpkg -i), runs it
# from the PATH and shows the page with man, then removes the package again.
# Environment: PACKAGE_BUILD (default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PACKAGE_BUILD:-build-package}
system=0
[ "${1:-}" = "--system" ] && system=1

fail() { echo "package-check: $*" >&2; exit 1; }

echo "== build the package"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTARVELIN_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
rm -f "$build"/tarvelin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tarvelin_*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Installed-Size

# True when one alternative of a Depends entry ("name (>= version) | other")
# is installed here in a version that satisfies it.
satisfied() {
  local alternative name op version installed
  IFS='|' read -ra alternatives <<<"$1"
  for alternative in "${alternatives[@]}"; do
    read -r name op version <<<"$(echo "$alternative" | tr -d '()')"
    installed=$(dpkg-query -W -f='${Version}\n' "$name" 2>/dev/null | head -1) || continue
    [ -n "$installed" ] || continue
    [ -z "$op" ] && return 0
    dpkg --compare-versions "$installed" "$op" "$version" && return 0
  done
  return 1
}

echo "== dependencies present on this machine"
IFS=',' read -ra depends <<<"$(dpkg-deb --field "$deb" Depends)"
for dependency in "${depends[@]}"; do
  read -r dependency <<<"$dependency"
  satisfied "$dependency" || fail "dependency not met here: $dependency"
  echo "met: $dependency"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ $system = 1 ]; then
  root=""
  dpkg -i "$deb" >/dev/null
  trap 'dpkg -r tarvelin >/dev/null; rm -rf "$scratch"' EXIT
  exe=$(command -v tarvelin) || fail "tarvelin is not on the PATH after dpkg -i"
else
  echo "== install with dpkg into a scratch root"
  root=$scratch/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  # The scratch root holds no other package, so its own dependency check is
  # waived; they were checked against this machine above.
  dpkg --root="$root" --force-depends --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log"; fail "dpkg -i into the scratch root failed"; }
  dpkg --root="$root" -L tarvelin
  exe=$root/usr/bin/tarvelin
fi
page=$root/usr/share/man/man1/tarvelin.1
[ -x "$exe" ] || fail "no executable at $exe"
[ -f "$page" ] || fail "no manual page at $page"

echo "== run the installed tarvelin"
work=$scratch/work
mkdir -p "$work"
cp "$root/usr/share/doc/tarvelin/examples/primes.bas" "$work/PRIMES.BAS"
(cd "$work" && "$exe" /a PRIMES.BAS NUMBERED.BAS </dev/null >console.txt 2>&1) ||
  { cat "$work/console.txt"; fail "the installed tarvelin failed"; }
grep -q "All done." "$work/console.txt" || fail "no 'All done.' from the installed tarvelin"
[ "$(tail -c 1 "$work/NUMBERED.BAS" | od -An -tx1 | tr -d ' ')" = 1a ] ||
  fail "the output does not end with Ctrl-Z"
head -3 "$work/NUMBERED.BAS"
"$exe" </dev/null >/dev/null 2>&1 || fail "tarvelin without arguments did not exit with 0"

echo "== check the manual page"
checked=0
if command -v mandoc >/dev/null; then
  out=$(mandoc -T lint -W warning "$page" 2>&1) || true
  [ -z "$out" ] || fail "mandoc -T lint: $out"
  echo "mandoc -T lint: clean"
  checked=1
fi
if command -v groff >/dev/null; then
  out=$(groff -man -ww -z "$page" 2>&1) || true
  [ -z "$out" ] || fail "groff -man -ww: $out"
  echo "groff -man -ww: clean"
  checked=1
fi
[ $checked = 1 ] || fail "neither mandoc nor groff is installed to check the page"
if command -v man >/dev/null; then
  if [ $system = 1 ]; then out=$(MANWIDTH=80 man tarvelin 2>&1 >/dev/null) || fail "man tarvelin failed"
  else out=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || fail "man -l failed"; fi
  [ -z "$out" ] || fail "man: $out"
  echo "man: renders without warnings"
fi
echo "package-check: all good"
