// The BASIC keywords that the cross-reference tells apart from variable names.
#ifndef TARVELIN_XREF_KEYWORD_TABLE_H_
#define TARVELIN_XREF_KEYWORD_TABLE_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace tarvelin {

inline constexpr std::size_t kKeywordCount = 270;

// Upper case, type suffixes included, strictly ascending as unsigned bytes.
// FN stands alone, so a function name such as FNA is no keyword.
// clang-format off
inline constexpr std::array<std::string_view, kKeywordCount> keyword_table = {{
    "ABS", "ABSOLUTE", "ACCESS", "ALIAS", "AND", "ANY", "APPEND", "AS", "ASC", "ATN", "AUTO",
    "BASE", "BEEP", "BIN$", "BINARY", "BLOAD", "BSAVE", "BYVAL",
    "CALL", "CALLS", "CASE", "CDBL", "CDECL", "CEIL", "CHAIN", "CHDIR", "CHR$", "CINT", "CIRCLE",
    "CLEAR", "CLNG", "CLOSE", "CLS", "COLOR", "COM", "COMMAND$", "COMMON", "CONST", "CONT", "COS",
    "CSNG", "CSRLIN", "CVD", "CVDMBF", "CVI", "CVL", "CVMD", "CVMS", "CVS", "CVSMBF",
    "DATA", "DATE$", "DECLARE", "DECR", "DEF", "DEFDBL", "DEFINT", "DEFLNG", "DEFSNG", "DEFSTR",
    "DELAY", "DELETE", "DIM", "DO", "DOUBLE", "DRAW", "DYNAMIC",
    "EDIT", "ELSE", "ELSEIF", "END", "ENDIF", "ENDMEM", "ENVIRON", "ENVIRON$", "EOF", "EQV",
    "ERADR", "ERASE", "ERDEV", "ERDEV$", "ERL", "ERR", "ERROR", "EXIT", "EXP", "EXP10", "EXP2",
    "EXTERR",
    "FIELD", "FILEATTR", "FILES", "FIX", "FN", "FOR", "FRE", "FREEFILE", "FUNCTION",
    "GET", "GET$", "GOSUB", "GOTO",
    "HEX$",
    "IF", "INCR", "INKEY$", "INP", "INPUT", "INPUT#", "INPUT$", "INSTAT", "INSTR", "INT", "INTEGER",
    "INTERRUPT", "IOCTL", "IOCTL$", "IS",
    "KEY", "KILL",
    "LBOUND", "LCASE$", "LEFT$", "LEN", "LET", "LINE", "LIST", "LLIST", "LOAD", "LOC", "LOCAL",
    "LOCATE", "LOCK", "LOF", "LOG", "LOG10", "LOG2", "LONG", "LOOP", "LPOS", "LPRINT", "LSET",
    "LTRIM$",
    "MEMSET", "MERGE", "MID$", "MKD$", "MKDIR", "MKDMBF$", "MKI$", "MKL$", "MKMD$", "MKMS$", "MKS$",
    "MKSMBF$", "MOD", "MTIMER",
    "NAME", "NEW", "NEXT", "NOT",
    "OCT$", "OFF", "ON", "OPEN", "OPTION", "OR", "OUT", "OUTPUT",
    "PAINT", "PALETTE", "PCOPY", "PEEK", "PEN", "PLAY", "PMAP", "POINT", "POKE", "POS", "PRESET",
    "PRINT", "PRINT#", "PSET", "PUT", "PUT$",
    "RANDOM", "RANDOMIZE", "READ", "REDIM", "REG", "REM", "RENUM", "RESET", "RESTORE", "RESUME",
    "RETURN", "RIGHT$", "RMDIR", "RND", "RSET", "RTRIM$", "RUN",
    "SADD", "SAVE", "SCREEN", "SEEK", "SEG", "SELECT", "SERVICE", "SETMEM", "SGN", "SHARED",
    "SHELL", "SIGNAL", "SIN", "SINGLE", "SLEEP", "SOUND", "SPACE$", "SPC", "SQR", "STATIC", "STEP",
    "STICK", "STOP", "STR$", "STRIG", "STRING", "STRING$", "SUB", "SWAP", "SYSTEM",
    "TAB", "TAN", "THEN", "TIME$", "TIMER", "TO", "TROFF", "TRON", "TYPE",
    "UBOUND", "UCASE$", "UEVENT", "UNLOCK", "UNTIL", "USING", "USR", "USR1", "USR2", "USR3", "USR4",
    "USR5", "USR6", "USR7", "USR8", "USR9",
    "VAL", "VARPTR", "VARPTR$", "VARSEG", "VIEW",
    "WAIT", "WEND", "WHILE", "WIDTH", "WINDOW", "WRITE", "WRITE#",
    "XOR",
}};
// clang-format on

// The entry equal to token, or nullptr. Case counts (the caller upper-cases a
// name first) and bytes compare as unsigned; a binary search makes at most 9
// comparisons.
const std::string_view* keyword_lookup(std::string_view token);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_KEYWORD_TABLE_H_
