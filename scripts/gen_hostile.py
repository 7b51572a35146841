#!/usr/bin/env python3
"""Writes small BASIC programs full of bytes and shapes that the jobs must
survive, the same bytes for the same seed.

  gen_hostile.py OUT_DIR [--count N] [--seed N]

writes OUT_DIR/h00000.bas ... : numbered, unnumbered and mixed programs of
jumps, blocks, remarks, metacommands, literals and DATA, with tabs, vertical
tabs, form feeds, NUL, CR alone (in a few programs at every line end), LF
alone, bytes of 0x80 and above (0xFF too), Ctrl-Z at a line start and
inside a line, unterminated quotes, lines of more than 257 characters, names
and numbers past the token capacity, runs of blanks and tabs for the tab
conversion, out-of-order, repeated and too large line numbers, and files
with no final line end. Uses only the standard library.
"""

import argparse
import os
import random

KEYWORDS = ("PRINT", "LET", "INPUT", "DIM", "FOR", "TO", "STEP", "NEXT", "IF",
            "THEN", "ELSE", "ELSEIF", "END", "GOTO", "GOSUB", "RETURN", "ON",
            "ERROR", "RESUME", "RESTORE", "RUN", "ERL", "ERR", "DATA", "READ",
            "DO", "LOOP", "WHILE", "WEND", "UNTIL", "SELECT", "CASE", "SUB",
            "FUNCTION", "DEF", "FN", "TYPE", "AS", "INTEGER", "CALL", "EXIT",
            "MID$", "LEFT$", "CHR$", "PRINT#", "INPUT#", "OPEN", "CLOSE",
            "STATIC", "SHARED", "DECLARE", "USR1", "XOR", "ABS", "REM")
JUMPS = ("GOTO", "GOSUB", "THEN", "ELSE", "ERL =", "RETURN", "RESUME",
         "RESTORE", "RUN", "ON X GOTO", "ON ERROR GOTO", "IF ERL =")
HOSTILE = ("\t", "\v", "\f", "\0", "\r", "\x1a", "\xff", "\x80", "\xa0",
           "\xe9", "\x7f", "\x01", "\x1b")


class Maker:
    def __init__(self, rng):
        self.rng = rng

    def name(self):
        r = self.rng
        k = r.random()
        if k < 0.05:
            n = r.randint(38, 60)  # around the 41-character cut of the index
            text = "".join(r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.") for _ in range(n))
            text = r.choice("ABCXYZ") + text
        elif k < 0.1:
            text = r.choice(("REMARK", "PREMIUM", "THEOREM", "Rem1", "rEmX", "FNA", "FN", "GOTO100",
                             "A.B", "E5", "HFF", "LEFT", "left$"))
        else:
            text = r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz")
            if r.random() < 0.5:
                text += r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.")
        return text + r.choice(("", "", "", "$", "%", "!", "#", "&"))

    def number(self, targets):
        r = self.rng
        k = r.random()
        if k < 0.4 and targets:
            return str(r.choice(targets))
        if k < 0.6:
            return str(r.randint(0, 100))
        if k < 0.7:
            return str(r.choice((0, 65529, 65530, 65535, 65536, 65636, 99999, 4294967396)))
        if k < 0.75:
            return "".join(r.choice("0123456789") for _ in range(r.randint(38, 50)))
        if k < 0.85:
            return "%d.%d" % (r.randint(0, 999), r.randint(0, 99))
        if k < 0.9:
            return r.choice(("1E5", "&HFF", ".5", "1.2.3", "007", "9.", "-5", "+7", "1D3"))
        return str(r.randint(100, 70000))

    def literal(self):
        r = self.rng
        body = r.choice(("GOTO 100", "REM x", "it's", "A:B", "", "  ", "THEN 20", "'", "\t", ":"))
        if r.random() < 0.1:
            return '"' + body  # unterminated
        return '"' + body + '"'

    def remark(self):
        r = self.rng
        text = r.choice(("", " note", " GOTO 100", " $DYNAMIC", " \"quoted", ": X = 1", " REM"))
        return r.choice(("REM", "'", "rem", "Rem", "' $INCLUDE: 'X.BI'", "REM $STATIC", "'$DYNAMIC",
                         "REM\t", "REMARK")) + text

    def statement(self, targets):
        r, num = self.rng, lambda: self.number(targets)
        k = r.random()
        if k < 0.22:
            jump = r.choice(JUMPS)
            refs = ", ".join(num() for _ in range(r.randint(1, 4)))
            return "%s %s" % (jump, refs) if r.random() < 0.8 else "%s%s" % (jump, refs.replace(" ", ""))
        if k < 0.3:
            return "IF %s = %s THEN %s ELSE %s" % (self.name(), num(), num(), num())
        if k < 0.4:
            return "PRINT %s; %s" % (self.literal(), self.name())
        if k < 0.5:
            return "%s = %s %s %s" % (self.name(), num(), r.choice("+-*/^\\"), self.name())
        if k < 0.56:
            return self.remark()
        if k < 0.6:
            return "DATA %s" % ", ".join(r.choice((num(), self.literal(), "ITEM", "REM")) for _ in range(r.randint(1, 5)))
        if k < 0.66:
            return r.choice(("FOR I = 1 TO 10", "NEXT I", "NEXT", "DO", "LOOP", "DO WHILE X", "LOOP UNTIL X",
                             "WHILE X", "WEND", "SELECT CASE X", "CASE 1", "CASE ELSE", "END SELECT",
                             "SUB S (A)", "END SUB", "FUNCTION F (A)", "END FUNCTION", "DEF FNA(X) = X",
                             "DEF FNB(X)", "END DEF", "TYPE T", "END TYPE", "IF X THEN", "ELSE",
                             "ELSEIF Y THEN", "END IF", "ENDIF", "EXIT FOR", "STATIC", "DECLARE SUB S ()"))
        if k < 0.72:
            return " ".join(r.choice(KEYWORDS) for _ in range(r.randint(1, 6)))
        if k < 0.76:
            return "PRINT#1, %s: INPUT #2, %s" % (self.name(), self.name())
        if k < 0.8:
            return "%s: %s" % (self.statement(targets), self.statement(targets))
        if k < 0.84:
            return "ON %s GOSUB %s" % (self.name(), ",".join(num() for _ in range(r.randint(1, 6))))
        if k < 0.88:
            return "RESUME NEXT" if r.random() < 0.5 else "RETURN"
        if k < 0.92:
            return "".join(r.choice(" :;,()=+-<>\"'!#$%&.?") for _ in range(r.randint(1, 8)))
        return "%s = %s(%s)" % (self.name(), r.choice(("MID$", "CHR$", "USR", "FNA", "SQR")), self.name())

    def spoil(self, text):
        """Hostile bytes put into the line here and there."""
        r = self.rng
        out = list(text)
        for _ in range(r.choice((0, 0, 0, 1, 1, 2, 4))):
            out.insert(r.randint(0, len(out)), r.choice(HOSTILE))
        return "".join(out)

    def indentation(self):
        r = self.rng
        k = r.random()
        if k < 0.5:
            return ""
        if k < 0.7:
            return " " * r.randint(1, 20)
        if k < 0.85:
            return "".join(r.choice(" \t") for _ in range(r.randint(1, 12)))
        return "\t" * r.randint(1, 4)

    def program(self):
        r = self.rng
        count = r.choice((0, 1, 2, 5, 10, 20, 40, 80, 150))
        style = r.choice(("numbered", "numbered", "unnumbered", "mixed", "odd"))
        step = r.choice((1, 5, 10, 100))
        first = r.choice((1, 10, 100, 1000, 65000))
        numbers = [first + i * step for i in range(count)]
        if style == "odd":
            for _ in range(max(1, count // 5)):
                if numbers:
                    numbers[r.randrange(len(numbers))] = r.choice((0, 5, 65529, 65530, 70000, numbers[0]))
        targets = [n for n in numbers if 0 < n < 65530] or [10]
        no_line_feeds = r.random() < 0.03  # every line ended by CR alone
        lines = []
        for i in range(count):
            parts = [self.statement(targets) for _ in range(r.choice((1, 1, 1, 2, 3)))]
            body = ": ".join(parts)
            if r.random() < 0.15:
                body += r.choice(("  ", " \t", "\t", "   ' tail", " REM tail"))
            if r.random() < 0.04:
                filler = "".join(r.choice("AB1 :\"'\t") for _ in range(r.randint(240, 700)))
                body += " " + filler  # longer than a line read
            numbered = style in ("numbered", "odd") or (style == "mixed" and r.random() < 0.5)
            if numbered:
                sep = r.choice((" ", " ", " ", "\t", "", "  ", " \t "))
                lead = r.choice(("", "", "", "", " ", "\t", "0", "+", "-"))
                line = "%s%d%s%s%s" % (lead, numbers[i], sep, self.indentation(), body)
            else:
                line = self.indentation() + body
            if r.random() < 0.03:
                line = ""
            line = self.spoil(line)
            ending = r.choices(("\r\n", "\n", "\r", "\n\r", "\r\r\n"), (90, 5, 2, 1, 2))[0]
            if no_line_feeds:
                ending = "\r"
            lines.append(line + ending)
        if lines and r.random() < 0.05:
            lines.insert(r.randrange(len(lines) + 1), "\x1a" + r.choice(("", "\r\n", "10 PRINT\r\n")))
        text = "".join(lines)
        if text and r.random() < 0.1:
            text = text.rstrip("\r\n")  # no final line end
        if r.random() < 0.05:
            text += "\x1a"
        return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=19)
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    for index in range(args.count):
        maker = Maker(random.Random(args.seed * 1000003 + index))
        with open(os.path.join(args.out_dir, "h%05d.bas" % index), "wb") as f:
            f.write(maker.program().encode("latin-1"))


if __name__ == "__main__":
    main()
