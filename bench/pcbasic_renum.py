#!/usr/bin/env python3
"""Times /r against PC-BASIC's own RENUM on the same program.

  pcbasic_renum.py --tool TARVELIN --program NUMBERED.BAS --work DIR
                   [--rounds 5] [--params 10,,5]

PC-BASIC holds only about 64 KB of program, so the comparison uses the
longest prefix of the program that it loads and can save again, found by
bisection (a LOAD that runs out of memory keeps what fit, but leaves no room
for the SAVE). PC-BASIC runs headless
with its direct-mode commands piped in, each ended by a carriage return:

  LOAD "P.BAS" / RENUM 10,,5 / SAVE "R.BAS",A / SYSTEM

and, to take its start-up, LOAD and SAVE out of the figure, once more without
the RENUM. The runs alternate (RENUM, without RENUM, /r, ...). Prints the
medians and the ratios, and how many of the renumbered lines agree once
whitespace is normalised. Standard library only.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time


def pcbasic(work, commands):
    """Runs PC-BASIC in work with the commands typed in; returns (seconds, console text)."""
    env = dict(os.environ, HOME=os.path.join(work, "home"))  # its own settings and session
    os.makedirs(env["HOME"], exist_ok=True)
    keys = "".join(c + "\r" for c in commands).encode("ascii")
    start = time.perf_counter()
    done = subprocess.run(["pcbasic", "-n"], input=keys, cwd=work, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=600)
    return time.perf_counter() - start, done.stdout.decode("latin-1")


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read().split(b"\x1a")[0]
    return [line for line in data.decode("latin-1").split("\n") if line.strip()]


def loaded_lines(work, name):
    saved = "CHECK.BAS"
    if os.path.exists(os.path.join(work, saved)):
        os.remove(os.path.join(work, saved))
    pcbasic(work, ['LOAD "%s"' % name, 'SAVE "%s",A' % saved, "SYSTEM"])
    if not os.path.exists(os.path.join(work, saved)):
        return -1  # no room left to save it
    return len(read_lines(os.path.join(work, saved)))


def normalised(line):
    # PC-BASIC lists a constant above 32767 with the ! of single precision.
    return " ".join(re.sub(r"(?<=[0-9])!", "", line).split())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--params", default="10,,5")
    args = parser.parse_args()
    if shutil.which("pcbasic") is None:
        print("PC-BASIC is not installed (Debian package python3-pcbasic): no RENUM comparison.")
        return 0
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    with open(args.program, "rb") as f:
        all_lines = f.read().split(b"\r\n")

    def write_prefix(name, n):
        with open(os.path.join(work, name), "wb") as f:
            f.write(b"".join(line + b"\r\n" for line in all_lines[:n]))

    def loads(n):
        write_prefix("TRY.BAS", n)
        return loaded_lines(work, "TRY.BAS") == n

    # The longest prefix that loads whole and can be saved again: a LOAD that
    # runs out of memory keeps what fit, but then leaves no room for SAVE.
    low, high = 1, len([line for line in all_lines if line.strip()])
    if not loads(low):
        print("PC-BASIC loads not even the first line; no comparison.")
        return 1
    while low < high:
        mid = (low + high + 1) // 2
        if loads(mid):
            low = mid
        else:
            high = mid - 1
    count = low
    write_prefix("P.BAS", count)
    size = os.path.getsize(os.path.join(work, "P.BAS"))
    print("Longest prefix PC-BASIC loads: %d lines, %d bytes (one line more does not fit)."
          % (count, size))
    if loaded_lines(work, "P.BAS") != count:
        print("PC-BASIC did not load the prefix again; no comparison.")
        return 1

    renum = ['LOAD "P.BAS"', "RENUM " + args.params, 'SAVE "R.BAS",A', "SYSTEM"]
    control = ['LOAD "P.BAS"', 'SAVE "C.BAS",A', "SYSTEM"]
    tool = [os.path.abspath(args.tool), "/r", "P.BAS", "T.BAS", args.params]
    with_renum, without, ours = [], [], []
    built = True
    for _ in range(args.rounds):
        with_renum.append(pcbasic(work, renum)[0])
        without.append(pcbasic(work, control)[0])
        if built:
            start = time.perf_counter()
            done = subprocess.run(tool, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  stdin=subprocess.DEVNULL)
            ours.append(time.perf_counter() - start)
            if done.returncode != 0:
                built = False
                why = done.stdout.decode("latin-1")
                why = why[why.find("Error:"):].split("\n")[0] if "Error:" in why else "exit status != 0"
                print("tarvelin /r: %s" % why)

    a, b = statistics.median(with_renum), statistics.median(without)
    print("Median of %d runs each, in seconds:" % args.rounds)
    print("  PC-BASIC LOAD, RENUM %s, SAVE: %8.3f" % (args.params, a))
    print("  PC-BASIC LOAD, SAVE:              %8.3f" % b)
    print("  PC-BASIC RENUM alone:             %8.3f" % (a - b))
    if built:
        r = statistics.median(ours)
        print("  tarvelin /r (whole run):          %8.4f" % r)
        print("tarvelin /r is %.0fx faster than PC-BASIC's RENUM alone, %.0fx than the whole"
              " PC-BASIC run." % ((a - b) / r, a / r))
        theirs = read_lines(os.path.join(work, "R.BAS"))
        mine = read_lines(os.path.join(work, "T.BAS"))
        same = sum(1 for x, y in zip(theirs, mine) if normalised(x) == normalised(y))
        print("Renumbered lines that agree, whitespace and the ! of large constants aside:"
              " %d of %d (%d and %d lines)." % (same, max(len(theirs), len(mine)), len(theirs),
                                               len(mine)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
