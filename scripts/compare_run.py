#!/usr/bin/env python3
"""Runs an old and a new tarvelin on the same cases and compares what each
leaves: the exit status, both console streams and every file it writes.

  compare_run.py OLD_EXE NEW_EXE WORK_DIR CASE_FILE...

A case file holds one case a line: the input file, then the words of the
command line after the program name, separated by tabs; IN.BAS in the words
stands for the input, which each run finds under that name in a folder of its
own. The date, time and elapsed time of the run banners are masked in the
streams and the files. Prints one line per differing case (and keeps both
folders under WORK_DIR/differ/) and, last, "compared N differ M". Exits 1
when a case differs. Standard library only.
"""

import os
import re
import shutil
import subprocess
import sys

TIMEOUT = 300
# "run 12/25/26 17:43:46." in the banners and "Elapsed time for run was:  00:00:01".
STAMPS = re.compile(rb"(run \d{1,2}/\d{1,2}/\d{1,4} \d\d:\d\d:\d\d\.|Elapsed time for run was:  \d\d:\d\d:\d\d)")


def mask(data):
    return STAMPS.sub(lambda m: re.sub(rb"\d", b"#", m.group(0)), data)


def run(exe, folder, input_path, words):
    os.makedirs(folder)
    os.symlink(os.path.abspath(input_path), os.path.join(folder, "IN.BAS"))
    try:
        done = subprocess.run([exe] + words, cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=TIMEOUT)
        status, out, err = str(done.returncode), done.stdout, done.stderr
    except subprocess.TimeoutExpired as e:
        status, out, err = "timeout", e.stdout or b"", e.stderr or b""
    files = {}
    for name in sorted(os.listdir(folder)):
        if name == "IN.BAS":
            continue
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = mask(f.read())
    return {"status": status, "stdout": mask(out), "stderr": mask(err), "files": files}


def differences(old, new):
    found = []
    for key in ("status", "stdout", "stderr"):
        if old[key] != new[key]:
            found.append(key)
    if sorted(old["files"]) != sorted(new["files"]):
        found.append("files made: %s against %s" % (sorted(old["files"]), sorted(new["files"])))
    else:
        found += ["file " + n for n in old["files"] if old["files"][n] != new["files"][n]]
    return found


def main():
    old_exe, new_exe, work = sys.argv[1:4]
    compared = differ = 0
    for case_file in sys.argv[4:]:
        scratch = os.path.join(work, "run", os.path.basename(case_file))
        with open(case_file, encoding="utf-8") as f:
            cases = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        for number, (input_path, *words) in enumerate(cases):
            folder = os.path.join(scratch, str(number))
            name = "%s %s" % (input_path, " ".join(words))
            compared += 1
            try:
                old = run(old_exe, os.path.join(folder, "old"), input_path, words)
                new = run(new_exe, os.path.join(folder, "new"), input_path, words)
                found = differences(old, new)
            except Exception as e:  # a case that cannot be run counts as a difference
                found = ["not run: %r" % e]
            if found:
                differ += 1
                kept = os.path.join(work, "differ", "%s-%d" % (os.path.basename(case_file), number))
                shutil.rmtree(kept, ignore_errors=True)
                os.makedirs(folder, exist_ok=True)
                os.makedirs(os.path.dirname(kept), exist_ok=True)
                os.rename(folder, kept)
                with open(os.path.join(kept, "case.txt"), "w", encoding="utf-8") as f:
                    f.write(name + "\n" + "\n".join(found) + "\n")
                print("DIFFER %s: %s (kept in %s)" % (name, "; ".join(found), kept), flush=True)
            else:
                shutil.rmtree(folder)
        shutil.rmtree(scratch, ignore_errors=True)
    print("compared %d differ %d" % (compared, differ), flush=True)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
