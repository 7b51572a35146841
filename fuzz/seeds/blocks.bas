' $INCLUDE: 'common.bi'
REM $DYNAMIC
DECLARE SUB Show (n AS INTEGER)
TYPE Point
x AS INTEGER
y AS INTEGER
END TYPE
DEF FNsq (v) = v * v
DEF FNcube (v)
FNcube = v * v * v
END DEF
FOR i = 1 TO 3
DO WHILE j < i
j = j + 1
IF j = 2 THEN
PRINT "two"
ELSEIF j = 3 THEN
PRINT "three"
ELSE
PRINT "other"
END IF
LOOP
WHILE k < 2: k = k + 1: WEND
SELECT CASE i
CASE 1
PRINT "one"
CASE ELSE
PRINT "many"
END SELECT
NEXT i
SUB Show (n AS INTEGER) STATIC
IF n THEN PRINT n ELSE PRINT "none"
END SUB
FUNCTION Twice% (n%)
Twice% = n% * 2 ' REM inside a remark
END FUNCTION
