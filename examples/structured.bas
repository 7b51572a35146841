' Count the words of a few lines of text
DECLARE FUNCTION CountWords% (Text$)
DIM Lines$(3)
Lines$(1) = "the quick brown fox"
Lines$(2) = "  jumps over   the lazy dog  "
Lines$(3) = ""
FOR I = 1 TO 3
PRINT I; CountWords%(Lines$(I))
NEXT I
END

FUNCTION CountWords% (Text$)
Count = 0: InWord = 0
FOR P = 1 TO LEN(Text$)
IF MID$(Text$, P, 1) = " " THEN
InWord = 0
ELSEIF InWord = 0 THEN
InWord = 1: Count = Count + 1
END IF
NEXT P
CountWords% = Count
END FUNCTION
