#!/usr/bin/env python3
"""Writes the benchmark's BASIC programs, the same bytes for the same seed.

  gen_programs.py OUT_DIR [--seed N]

writes into OUT_DIR:
  numbered-10k.bas     10,000 numbered lines, dense GOTO/GOSUB/ON/IF/ERL/RESTORE
  numbered-16k.bas     16,250 numbered lines (a quarter of the next, for scaling)
  numbered-65k.bas     65,000 numbered lines
  structured-250k.bas  250,000 unnumbered lines: SUB, FUNCTION, SELECT CASE, DO, FOR
  structured-1m.bas    1,000,000 unnumbered lines
  labels-16k.bas       16,250 lines, every one a jump target
  labels-65k.bas       65,000 lines, every one a jump target
  numbered-64kb.bas    1,500 numbered lines, some 58 KB in the interpreter's
                       tokenized form: as large as it holds (bench/run.sh
                       has PC-BASIC save it tokenized and as text)
  one-line.bas         one short line, to time a run that does next to nothing
Every line ends in CR LF; no file ends with a Ctrl-Z line. Uses only the
standard library.

  gen_programs.py OUT_DIR --small N [--seed N]

writes only small-001.bas to small-N.bas instead: numbered programs of 1 to
600 lines, each under 64 KB, the size the interpreter holds (for the tests
that compare the tokenized form with the text form).
"""

import argparse
import os
import random

MAX_LINE = 65529

WORDS = ("total count index value result buffer record name file line page "
         "price stock order item list table score level speed color width "
         "height limit offset month year date time start end first last next "
         "sum mean error status flag key text code mode user report").split()

STRING_BITS = ("Enter a number", "Press any key", "Out of range", "Done",
               "File not found", "Total:", "Name", "Try again", "Saving...",
               "Record #", "  -- end of report --", "Y/N", "Invalid entry",
               "Average = ", "GOTO 100 is not a jump", "REM inside a string",
               "it's quoted", "A:B:C", "   ", "12,34,56")


class Words:
    """Random picks of names, strings and expressions from one generator."""

    def __init__(self, rng):
        self.rng = rng

    def var(self):
        r = self.rng
        name = r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
        if r.random() < 0.5:
            name += r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
        return name + r.choice(("", "", "", "%", "!", "#"))

    def svar(self):
        return self.rng.choice("ABCDEFGHNPRSTW") + self.rng.choice(("", "1", "2", "N", "X")) + "$"

    def longvar(self):
        r = self.rng
        return r.choice(WORDS).capitalize() + r.choice(WORDS).capitalize() + r.choice(("", "%", "&", "!"))

    def string(self):
        return '"' + self.rng.choice(STRING_BITS) + '"'

    def plain_string(self):
        # No colon: the indenter takes a colon in a literal on an ELSEIF or CASE
        # line for the end of the statement, and the depth would drift.
        return '"' + self.rng.choice([s for s in STRING_BITS if ":" not in s]) + '"'

    def number(self):
        r = self.rng
        k = r.random()
        if k < 0.6:
            return str(r.randint(0, 100))
        if k < 0.8:
            return str(r.randint(100, 99999))
        if k < 0.9:
            return "%d.%d" % (r.randint(0, 999), r.randint(0, 99))
        # Programs use a few hex constants over and over (screen segments,
        # masks); random ones would each read as a name of their own (&HFF is
        # & and the name HFF) and swell the cross-reference index.
        return r.choice(("&HFF", "&H7F", "&H8000", "&HB800", "&HB000", "&HF0", "&H0F", "&H40"))

    def expr(self, name=None):
        r = self.rng
        name = name or self.var
        k = r.random()
        if k < 0.3:
            return name()
        if k < 0.5:
            return self.number()
        if k < 0.75:
            return "%s %s %s" % (name(), r.choice("+-*/"), self.number())
        if k < 0.9:
            return "%s(%s)" % (r.choice(("INT", "ABS", "SQR", "SGN", "FIX", "LOG")), name())
        return "(%s + %s) * %s" % (name(), self.number(), name())

    def cond(self, name=None):
        r = self.rng
        name = name or self.var
        k = r.random()
        if k < 0.6:
            return "%s %s %s" % (name(), r.choice(("=", "<", ">", "<>", "<=", ">=")), self.number())
        if k < 0.8:
            return "%s = %s" % (self.svar(), self.plain_string())
        return "%s > %s AND %s < %s" % (name(), self.number(), name(), self.number())

    def remark(self):
        r = self.rng
        text = " ".join(r.choice(WORDS) for _ in range(r.randint(1, 8)))
        return r.choice(("REM ", "' ", "REM ", "'")) + text


def line_numbers(rng, count, first):
    """Ascending numbers from first, with gaps, never above MAX_LINE."""
    room = MAX_LINE - first - count
    mean_gap = max(1, min(10, room // max(count, 1)))
    numbers = []
    n = first
    for i in range(count):
        numbers.append(n)
        left = count - i - 1
        gap = rng.randint(1, 2 * mean_gap - 1) if mean_gap > 1 else 1
        gap = min(gap, max(1, MAX_LINE - n - left))
        n += gap
    return numbers


def numbered_statement(w, targets):
    """One statement of a numbered program; targets() picks an existing line."""
    r = w.rng
    k = r.random()
    if k < 0.14:
        return "PRINT %s; %s" % (w.string(), w.expr())
    if k < 0.26:
        return "%s = %s" % (w.var(), w.expr())
    if k < 0.34:
        return "IF %s THEN %d ELSE %d" % (w.cond(), targets(), targets())
    if k < 0.40:
        return "IF %s THEN GOSUB %d: PRINT %s" % (w.cond(), targets(), w.string())
    if k < 0.45:
        return "ON %s GOTO %s" % (w.var(), ", ".join(str(targets()) for _ in range(r.randint(2, 6))))
    if k < 0.49:
        return "ON %s GOSUB %s" % (w.var(), ",".join(str(targets()) for _ in range(r.randint(2, 5))))
    if k < 0.55:
        return "GOTO %d" % targets()
    if k < 0.61:
        return "GOSUB %d" % targets()
    if k < 0.64:
        return "RETURN"
    if k < 0.70:
        return "DATA %s" % ", ".join(r.choice((w.number(), w.string(), "ITEM")) for _ in range(r.randint(2, 8)))
    if k < 0.73:
        return "READ %s, %s" % (w.var(), w.svar())
    if k < 0.75:
        return "RESTORE %d" % targets()
    if k < 0.77:
        return "IF ERL = %d THEN RESUME %d" % (targets(), targets())
    if k < 0.79:
        return "ON ERROR GOTO %d" % targets()
    if k < 0.84:
        v = w.var().rstrip("%!#")
        return "FOR %s = 1 TO %s: %s = %s + %s: NEXT %s" % (v, w.number(), w.var(), w.var(), v, v)
    if k < 0.88:
        return "%s = MID$(%s, %s, 1) + CHR$(%d)" % (w.svar(), w.svar(), w.var(), r.randint(32, 126))
    if k < 0.91:
        return "INPUT %s; %s" % (w.string(), w.svar())
    if k < 0.94:
        return "LOCATE %d, %d: COLOR %d, %d" % (r.randint(1, 25), r.randint(1, 80), r.randint(0, 15), r.randint(0, 7))
    if k < 0.96:
        return "IF %s THEN PRINT %s ELSE %s = %s" % (w.cond(), w.string(), w.var(), w.expr())
    return "DIM %s(%d), %s(%d)" % (w.var().rstrip("%!#"), r.randint(1, 500), w.svar(), r.randint(1, 50))


def numbered_program(rng, count):
    """A numbered interpreter program: every reference names an existing line."""
    w = Words(rng)
    numbers = line_numbers(rng, count, 10 if count + 10 <= MAX_LINE else 1)
    out = []
    for i, n in enumerate(numbers):
        def target():
            # Mostly near jumps, some anywhere in the program.
            if rng.random() < 0.7:
                return numbers[min(count - 1, max(0, i + rng.randint(-40, 40)))]
            return numbers[rng.randrange(count)]
        k = rng.random()
        if k < 0.10:
            text = w.remark()
        elif k < 0.75:
            text = numbered_statement(w, target)
        else:
            parts = [numbered_statement(w, target) for _ in range(rng.randint(2, 4))]
            text = ": ".join(p for p in parts)
            if rng.random() < 0.3:
                text += " " + w.remark()
        if rng.random() < 0.03:
            text = "\t" + text  # a hand-edited line with a tab after its number
        out.append("%d %s" % (n, text))
    return out


class Structured:
    """Writes an unnumbered program of SUBs and FUNCTIONs, indented by blanks."""

    def __init__(self, rng):
        self.rng = rng
        self.w = Words(rng)
        self.out = []
        self.subs = ["Sub%d" % i for i in range(400)]
        self.funcs = ["Fn%d%%" % i for i in range(400)]
        self.label = 1000

    def put(self, depth, text):
        self.out.append("    " * depth + text if text else "")

    def simple(self, depth):
        r, w = self.rng, self.w
        k = r.random()
        if k < 0.2:
            self.put(depth, "%s = %s" % (w.longvar(), w.expr(w.longvar)))
        elif k < 0.35:
            self.put(depth, "PRINT %s; %s" % (w.string(), w.longvar()))
        elif k < 0.45:
            self.put(depth, "CALL %s(%s, %s)" % (r.choice(self.subs), w.longvar(), w.number()))
        elif k < 0.55:
            self.put(depth, "%s = %s(%s)" % (w.longvar(), r.choice(self.funcs), w.longvar()))
        elif k < 0.65:
            self.put(depth, w.remark())
        elif k < 0.72:
            self.put(depth, "IF %s THEN %s = %s ELSE PRINT %s" % (w.cond(w.longvar), w.longvar(), w.number(), w.string()))
        elif k < 0.78:
            self.put(depth, "%s = LEFT$(%s, %s) + %s  ' %s" % (w.svar(), w.svar(), w.number(), w.string(), r.choice(WORDS)))
        elif k < 0.83:
            self.put(depth, "DATA %s" % ", ".join(w.number() for _ in range(r.randint(2, 6))))
        elif k < 0.87:
            self.put(depth, "IF %s THEN EXIT %s" % (w.cond(w.longvar), r.choice(("FOR", "DO", "SUB", "FUNCTION"))))
        elif k < 0.90:
            self.put(depth, "")
        elif k < 0.93:
            self.put(depth, "IF %s THEN GOTO %d" % (w.cond(w.longvar), self.label))
        else:
            self.put(depth, "%s = %s: %s = %s" % (w.longvar(), w.number(), w.longvar(), w.expr(w.longvar)))

    def block(self, depth, budget):
        """Statements and nested blocks of about budget lines at depth."""
        r, w = self.rng, self.w
        while budget > 0:
            k = r.random()
            if depth >= 6 or budget < 6 or k < 0.55:
                self.simple(depth)
                budget -= 1
                continue
            inner = r.randint(2, min(budget - 2, 12))
            budget -= inner + 2
            if k < 0.66:
                v = w.longvar().rstrip("%&!")
                self.put(depth, "FOR %s = 1 TO %s" % (v, w.number()))
                self.block(depth + 1, inner)
                self.put(depth, "NEXT %s" % v)
            elif k < 0.74:
                self.put(depth, "DO WHILE %s" % w.cond(w.longvar))
                self.block(depth + 1, inner)
                self.put(depth, "LOOP")
            elif k < 0.79:
                self.put(depth, "DO")
                self.block(depth + 1, inner)
                self.put(depth, "LOOP UNTIL %s" % w.cond(w.longvar))
            elif k < 0.82:
                self.put(depth, "WHILE %s" % w.cond(w.longvar))
                self.block(depth + 1, inner)
                self.put(depth, "WEND")
            elif k < 0.92:
                self.put(depth, "IF %s THEN" % w.cond(w.longvar))
                half = max(1, inner // 2)
                self.block(depth + 1, half)
                if r.random() < 0.5:
                    self.put(depth, "ELSEIF %s THEN" % w.cond(w.longvar))
                    self.block(depth + 1, 1)
                self.put(depth, "ELSE")
                self.block(depth + 1, max(1, inner - half))
                self.put(depth, "END IF")
            else:
                self.put(depth, "SELECT CASE %s" % w.longvar())
                cases = max(1, inner // 3)
                for c in range(cases):
                    self.put(depth + 1, "CASE %d TO %d" % (c * 10, c * 10 + 9) if c % 2 else "CASE %d, %d" % (c, c + 100))
                    self.block(depth + 2, 2)
                self.put(depth + 1, "CASE ELSE")
                self.block(depth + 2, 1)
                self.put(depth, "END SELECT")

    def procedure(self, budget):
        r, w = self.rng, self.w
        self.put(0, "")
        self.put(0, "' " + " ".join(r.choice(WORDS) for _ in range(r.randint(3, 9))))
        if r.random() < 0.5:
            name, end = r.choice(self.subs), "END SUB"
            self.put(0, "SUB %s (%s, %s) STATIC" % (name, w.longvar(), w.svar()))
        else:
            name, end = r.choice(self.funcs), "END FUNCTION"
            self.put(0, "FUNCTION %s (%s)" % (name, w.longvar()))
        self.put(1, "DIM %s AS INTEGER, %s AS STRING" % (w.longvar().rstrip("%&!"), w.longvar().rstrip("%&!")))
        self.block(1, budget)
        if r.random() < 0.2:
            self.put(0, "%d PRINT \"Error \"; ERR: RESUME NEXT" % self.label)
            self.label += 10
        self.put(0, end)

    def program(self, count):
        r, w = self.rng, self.w
        self.put(0, "' Generated structured program, %d lines" % count)
        self.put(0, "DEFINT A-Z")
        self.put(0, "TYPE RecordType")
        for _ in range(6):
            self.put(1, "%s AS %s" % (w.longvar().rstrip("%&!"), r.choice(("INTEGER", "LONG", "STRING * 20", "DOUBLE"))))
        self.put(0, "END TYPE")
        for s in self.subs[:20]:
            self.put(0, "DECLARE SUB %s (A%%, B$)" % s)
        for f in self.funcs[:20]:
            self.put(0, "DECLARE FUNCTION %s (A%%)" % f)
        self.put(0, "ON ERROR GOTO %d" % self.label)
        while len(self.out) < count - 2:
            self.procedure(r.randint(10, 120))
        del self.out[count - 1:]
        self.out.append("END")
        return self.out


def labels_program(rng, count):
    """Every line is the target of a jump from the line before it."""
    w = Words(rng)
    first = 10 if count + 10 <= MAX_LINE else 1
    numbers = list(range(first, first + count))
    out = []
    for i, n in enumerate(numbers):
        nxt = numbers[(i + 1) % count]
        far = numbers[rng.randrange(count)]
        k = rng.random()
        if k < 0.3:
            text = "IF %s THEN %d ELSE %d" % (w.cond(), nxt, far)
        elif k < 0.5:
            text = "ON %s GOTO %d, %d, %d" % (w.var(), nxt, far, numbers[rng.randrange(count)])
        elif k < 0.7:
            text = "GOSUB %d: GOTO %d" % (far, nxt)
        elif k < 0.85:
            text = "%s = %s: GOTO %d" % (w.var(), w.expr(), nxt)
        else:
            text = "PRINT %s: RESTORE %d: GOTO %d" % (w.string(), far, nxt)
        out.append("%d %s" % (n, text))
    return out


def write(path, lines):
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--seed", type=int, default=1988)
    parser.add_argument("--small", type=int, default=0,
                        help="write only this many small numbered programs")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    if args.small:
        for i in range(args.small):
            rng = random.Random(args.seed * 1000 + 100 + i)
            lines = numbered_program(rng, rng.randint(1, 600))
            assert sum(len(l) + 2 for l in lines) < 65536
            write(os.path.join(args.out_dir, "small-%03d.bas" % (i + 1)), lines)
        return
    plan = [
        ("numbered-10k.bas", numbered_program, 10000),
        ("numbered-16k.bas", numbered_program, 16250),
        ("numbered-65k.bas", numbered_program, 65000),
        ("structured-250k.bas", lambda r, n: Structured(r).program(n), 250000),
        ("structured-1m.bas", lambda r, n: Structured(r).program(n), 1000000),
        ("labels-16k.bas", labels_program, 16250),
        ("labels-65k.bas", labels_program, 65000),
        ("numbered-64kb.bas", numbered_program, 1500),
        ("one-line.bas", lambda r, n: ["10 END"], 1),
    ]
    for index, (name, make, count) in enumerate(plan):
        rng = random.Random(args.seed * 1000 + index)
        lines = make(rng, count)
        assert len(lines) == count, (name, len(lines))
        write(os.path.join(args.out_dir, name), lines)


if __name__ == "__main__":
    main()
