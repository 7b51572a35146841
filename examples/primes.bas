5 REM Print the primes below a limit, with a sieve
7 DIM F(200)
9 PRINT "Primes below";: INPUT N
10 IF N < 2 OR N > 200 THEN PRINT "Out of range": GOTO 9
15 GOSUB 100
20 FOR I = 2 TO N - 1
25 IF F(I) = 0 THEN PRINT I;
30 NEXT I
35 PRINT
40 END
100 ' Mark the multiples of every number up to the square root
105 FOR I = 2 TO SQR(N)
110 IF F(I) THEN 130
115 FOR J = I * I TO N STEP I: F(J) = 1: NEXT J
130 NEXT I
135 RETURN
