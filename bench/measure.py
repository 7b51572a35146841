#!/usr/bin/env python3
"""Times every job against the baseline on the generated programs.

  measure.py --tool TARVELIN --baseline BASELINE --runner RUSAGE_RUN
             --data DIR --work DIR
             [--rounds 5] [--jobs ADIRSKVXL] [--inputs NAME,...]

For each input and job it runs the job and the baseline alternately (job,
baseline, job, baseline, ...) --rounds times, each round going over every job
and input in turn, and prints the median wall and CPU time of the job and of
every run of the baseline on that input, the ratio job/baseline and the job's
peak memory (getrusage of the child, forked by the small rusage_run helper).
Then the scaling ratios between each pair of inputs of which the second is
four times the first, the cost of reading the tokenized program (the same
job on its text save, and a run on a one-line program for the start of a
process), and a summary of the targets. A job whose first
run fails is shown with its abort message and not measured. Every run is kept on one processor
(--cpu, by default the last one this process may use): a run the system moves
from one processor to another, or one that starts where another program has
just filled the caches, takes a fifth longer or more, which spreads the
figures of one measurement from the next. Standard library only.
"""

import argparse
import os
import statistics
import subprocess
import sys

LINE_JOBS = "ADIRS"
XREF_JOBS = "KVXL"
LINE_TARGET = 2.5
XREF_TARGET = 4.0
SCALING_TARGET = 4.4

# Input file, the jobs run on it, and the /r parameters that fit its numbering.
INPUTS = [
    ("numbered-10k.bas", "ADSIRKVXL", "100,,5"),
    ("numbered-16k.bas", "ADSIRKVXL", "10,,4"),
    ("numbered-65k.bas", "ADSIRKVXL", "10,,1"),
    ("structured-250k.bas", "ADSIKVXL", None),
    ("structured-1m.bas", "ADSIKVXL", None),
    ("labels-16k.bas", "L", None),
    ("labels-65k.bas", "L", None),
    # Written by bench/run.sh with PC-BASIC: the same program tokenized and as
    # text. Left out when they are not there.
    ("tokenized-64kb.bas", "ADSIRKVXL", "10,,1"),
    ("listed-64kb.bas", "ADSIRKVXL", "10,,1"),
    ("one-line.bas", "S", None),
]

# The tokenized input, its text save, and the one-line program: the listing
# must cost less than a process takes to start.
TOKENIZED, LISTED, ONE_LINE = "tokenized-64kb.bas", "listed-64kb.bas", "one-line.bas"
# Inputs not held to the baseline's targets: the baseline counts the lines of
# the tokenized bytes, and on one line it measures the start of a process only.
NO_BASELINE_TARGET = {TOKENIZED, ONE_LINE}

# Pairs whose second input has four times the lines of the first.
SCALING_PAIRS = [
    ("structured-250k.bas", "structured-1m.bas"),
    ("numbered-16k.bas", "numbered-65k.bas"),
    ("labels-16k.bas", "labels-65k.bas"),
]


class Sample:
    def __init__(self, wall, cpu, rss_kb, status):
        self.wall, self.cpu, self.rss_kb, self.status = wall, cpu, rss_kb, status


RUNNER = None  # the rusage_run helper: set from the command line


def run_once(argv, console_path):
    report = console_path + ".rusage"
    # The console file is made anew for every run, as the outputs are: emptying
    # the last run's file instead leaves the file system writing back and
    # freeing its pages while the next run writes, which slowed the job (two
    # passes of progress stars) by up to a fifth and the baseline hardly at all.
    if os.path.exists(console_path):
        os.remove(console_path)
    with open(console_path, "wb") as console:
        subprocess.run([RUNNER, report] + argv, stdin=subprocess.DEVNULL, stdout=console,
                       stderr=console, check=True)
    with open(report) as f:
        wall, cpu, rss_kb, status = f.read().split()
    return Sample(float(wall), float(cpu), int(rss_kb), int(status))


def abort_message(console_path):
    with open(console_path, "rb") as f:
        text = f.read().decode("latin-1")
    at = text.rfind("Error:")
    return text[at:].split("\n")[0].strip() if at >= 0 else "exit status != 0"


class Result:
    def __init__(self, job_samples, base_samples):
        self.wall = statistics.median(s.wall for s in job_samples)
        self.cpu = statistics.median(s.cpu for s in job_samples)
        self.rss_kb = max(s.rss_kb for s in job_samples)
        self.base_wall = statistics.median(s.wall for s in base_samples)
        self.base_cpu = statistics.median(s.cpu for s in base_samples)
        self.base_rss_kb = max(s.rss_kb for s in base_samples)

    @property
    def wall_ratio(self):
        return self.wall / self.base_wall

    @property
    def cpu_ratio(self):
        return self.cpu / self.base_cpu if self.base_cpu > 0 else float("nan")


def job_argv(tool, job, path, out, r_params):
    argv = [tool, "/" + job.lower(), path, out]
    if job == "R" and r_params:
        argv.append(r_params)
    return argv


def measure(args):
    """Runs every job on every input once to warm the file cache, then goes
    round after round over all of them, each run of a job followed by a run of
    the baseline on the same input. The machine's load changes over seconds;
    spread over the whole measurement, every job, and the small and the large
    input of a scaling pair alike, meet the same mix of busy and quiet spells."""
    results = {}  # (input, job) -> Result, or a string saying why there is none
    wanted_inputs = set(args.inputs.split(",")) if args.inputs else None
    console = os.path.join(args.work, "console.txt")
    out = os.path.join(args.work, "job.out")
    base_out = os.path.join(args.work, "baseline.out")

    def fresh(path):
        # An output that exists would be emptied inside the timed run.
        if os.path.exists(path):
            os.remove(path)
        return path

    runs = []  # (input name, job, job argv, baseline argv)
    for job in LINE_JOBS + XREF_JOBS:
        if job not in args.jobs:
            continue
        for name, jobs, r_params in INPUTS:
            if job not in jobs or (wanted_inputs and name not in wanted_inputs):
                continue
            path = os.path.join(args.data, name)
            if not os.path.exists(path):
                continue  # the tokenized input without PC-BASIC
            argv = job_argv(args.tool, job, path, out, r_params)
            fresh(out)
            first = run_once(argv, console)  # also warms the file cache
            if first.status != 0:
                message = abort_message(console)
                results[(name, job)] = message
                print("%-20s /%s  %s" % (name, job, results[(name, job)]), file=sys.stderr)
                continue
            runs.append((name, job, argv, [args.baseline, path, base_out]))
    samples = {(name, job): ([], []) for name, job, _, _ in runs}
    for round_number in range(args.rounds):
        for name, job, argv, base_argv in runs:
            fresh(out)
            samples[(name, job)][0].append(run_once(argv, console))
            fresh(base_out)
            samples[(name, job)][1].append(run_once(base_argv, console))
        print("round %d of %d done" % (round_number + 1, args.rounds), file=sys.stderr)
    # Every job on an input is measured against the baseline on that input:
    # all the baseline's runs on it, taken together, so that a quick or a slow
    # spell of the baseline next to one job does not move that job's ratio.
    base_runs = {}
    for name, job, _, _ in runs:
        base_runs.setdefault(name, []).extend(samples[(name, job)][1])
    for name, job, _, _ in runs:
        job_samples, base_samples = samples[(name, job)]
        if any(s.status != 0 for s in job_samples + base_samples):
            results[(name, job)] = "failed during timing"
            continue
        results[(name, job)] = r = Result(job_samples, base_runs[name])
        print("%-20s /%s  %8.1f ms  (baseline %.1f ms)" % (name, job, r.wall * 1e3, r.base_wall * 1e3),
              file=sys.stderr)
    return results


def print_report(results, rounds):
    print()
    print("Median of %d alternating runs (job, baseline, job, baseline, ...); the baseline's" % rounds)
    print("figures are the median of all its runs on that input, next to every job.")
    print("Times in milliseconds; peak memory in KiB (getrusage ru_maxrss).")
    print()
    head = "%-20s %-3s %9s %9s %9s %9s %7s %7s %9s" % (
        "input", "job", "wall", "cpu", "base wall", "base cpu", "x wall", "x cpu", "peak KiB")
    print(head)
    print("-" * len(head))
    order = [n for n, _, _ in INPUTS]
    jobs_order = LINE_JOBS + XREF_JOBS
    ordered = sorted(results.items(), key=lambda kv: (order.index(kv[0][0]), jobs_order.index(kv[0][1])))
    for (name, job), r in ordered:
        if isinstance(r, str):
            print("%-20s /%-2s %s" % (name, job, r))
            continue
        print("%-20s /%-2s %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f %9d" % (
            name, job, r.wall * 1e3, r.cpu * 1e3, r.base_wall * 1e3, r.base_cpu * 1e3,
            r.wall_ratio, r.cpu_ratio, r.rss_kb))

    print()
    print("Scaling: the larger input of each pair has four times the lines.")
    head = "%-42s %-3s %7s %7s %9s %9s" % ("pair", "job", "wall", "cpu", "peak KiB", "peak KiB")
    print(head)
    print("-" * len(head))
    scaling = {}
    for small, large in SCALING_PAIRS:
        jobs = sorted({j for (n, j) in results if n == small} & {j for (n, j) in results if n == large},
                      key=lambda j: (LINE_JOBS + XREF_JOBS).index(j))
        first = True
        for job in jobs:
            a, b = results[(small, job)], results[(large, job)]
            if isinstance(a, str) or isinstance(b, str):
                continue
            if first:
                print("%-42s %-3s %7.2f %7.2f %9d %9d" % (
                    small + " -> " + large, "base", b.base_wall / a.base_wall, b.base_cpu / a.base_cpu,
                    a.base_rss_kb, b.base_rss_kb))
                first = False
            scaling[(small, job)] = (b.wall / a.wall, b.cpu / a.cpu, a.rss_kb, b.rss_kb)
            print("%-42s /%-2s %7.2f %7.2f %9d %9d" % (
                small + " -> " + large, job, b.wall / a.wall, b.cpu / a.cpu, a.rss_kb, b.rss_kb))

    tokenized_misses = []
    start = results.get((ONE_LINE, "S"))
    if any(n == TOKENIZED for n, _ in results) and not isinstance(start, str) and start:
        print()
        print("Tokenized input: each job on %s and on its text save %s;" % (TOKENIZED, LISTED))
        print("the difference is what reading the tokenized form costs. A run on %s" % ONE_LINE)
        print("(/S) takes %.1f ms wall: about what a process takes to start." % (start.wall * 1e3))
        head = "%-3s %11s %11s %11s" % ("job", "tokenized", "text save", "difference")
        print(head)
        print("-" * len(head))
        for job in LINE_JOBS + XREF_JOBS:
            a, b = results.get((TOKENIZED, job)), results.get((LISTED, job))
            if a is None or b is None or isinstance(a, str) or isinstance(b, str):
                continue
            print("/%-2s %11.1f %11.1f %11.1f" % (job, a.wall * 1e3, b.wall * 1e3, (a.wall - b.wall) * 1e3))
            if a.wall - b.wall > start.wall:
                tokenized_misses.append("/%s on %s: reading the tokenized form took %.1f ms, more than a "
                                        "run on one line (%.1f ms)" % (job, TOKENIZED, (a.wall - b.wall) * 1e3,
                                                                       start.wall * 1e3))

    print()
    print("Targets: line jobs within %.1fx the baseline, cross-reference jobs within %.1fx;"
          % (LINE_TARGET, XREF_TARGET))
    print("4x the input at most %.1fx the time; line jobs' peak memory independent of input size."
          % SCALING_TARGET)
    misses = tokenized_misses
    for (name, job), r in results.items():
        if isinstance(r, str) or name in NO_BASELINE_TARGET:
            continue
        limit = LINE_TARGET if job in LINE_JOBS else XREF_TARGET
        if r.wall_ratio > limit:
            misses.append("/%s on %s: %.2fx the baseline (target %.1fx)" % (job, name, r.wall_ratio, limit))
    for (small, job), (wall, cpu, rss_a, rss_b) in scaling.items():
        if wall > SCALING_TARGET:
            misses.append("/%s from %s: 4x the input took %.2fx the time" % (job, small, wall))
        # A line job holds one line: allow a few pages of allocator noise.
        if job in LINE_JOBS and rss_b > rss_a + 512:
            misses.append("/%s from %s: peak memory grew from %d to %d KiB" % (job, small, rss_a, rss_b))
    print("All targets met." if not misses else "Missed:\n  " + "\n  ".join(misses))
    return misses


def pin_to_cpu(choice):
    """Keeps this process, and so every run it starts, on one processor."""
    if choice == "none" or not hasattr(os, "sched_setaffinity"):
        return
    allowed = sorted(os.sched_getaffinity(0))
    cpu = allowed[-1] if choice == "last" else int(choice)
    os.sched_setaffinity(0, {cpu})
    print("Every run on processor %d." % cpu, file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--runner", required=True, help="the rusage_run helper")
    parser.add_argument("--data", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--jobs", default=LINE_JOBS + XREF_JOBS)
    parser.add_argument("--inputs", default="")
    parser.add_argument("--cpu", default="last",
                        help="the processor every run is kept on: a number, last or none")
    args = parser.parse_args()
    pin_to_cpu(args.cpu)
    args.jobs = args.jobs.upper().replace("/", "")
    os.makedirs(args.work, exist_ok=True)
    global RUNNER
    RUNNER = os.path.abspath(args.runner)
    args.tool = os.path.abspath(args.tool)
    args.baseline = os.path.abspath(args.baseline)
    results = measure(args)
    misses = print_report(results, args.rounds)
    sys.exit(1 if misses else 0)


if __name__ == "__main__":
    main()
