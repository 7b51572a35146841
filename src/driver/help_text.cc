/*
 * Holds the wording of the screens as string literals that show_usage and show_help write
 * unchanged, so line breaks, empty lines and column alignment are all settled here. Adjacent
 * literals join into one text, and only a comma starts the next page of the array. Including the
 * header gives these constants external linkage; a const at namespace scope would otherwise be
 * local to this file and the callers would not link. The views point at literals, which live as
 * long as the program, so nothing is copied or released. The tests pin the layout and much of the
 * wording, so edits may need a matching change there.
 */
#include "driver/help_text.h"

namespace tarvelin {

// Fifteen lines: an opening empty line, five of description, an empty line, four command forms, an
// empty line, two credit lines and a closing empty line. show_usage writes kTrademarkNotice
// straight after this without a separator, so the closing empty line is what sets the notice
// apart. Both share one pause and take 15 + 4 = 19 lines together. The switch of every job has to
// appear here in lower case, because the test looks for it: seven share the first form, while /i
// and /r have their own for their optional last parameter. The test repeats everything above the
// credit lines byte for byte.
const std::string_view kUsageScreen =
    "\n"
    "TARVELIN Adds|Deletes line numbers from BASIC program files in ASCII format,\n"
    "           Renumbers lines, or produces Keyword, Line#, Variable, or X-ref\n"
    "           (Keyword & Variable) cross reference files.  It may also be used\n"
    "           to Indent programs to display program structure, or to Strip\n"
    "           REMarks or comments from BASIC program files.\n"
    "\n"
    "usage:  TARVELIN  /a|/d|/k|/l|/s|/v|/x  Input_File  Output_File\n"
    "   or:  TARVELIN  /i Input_File Output_File [#_spaces]\n"
    "   or:  TARVELIN  /r Input_File Output_File [new no],[old no],[increment]\n"
    "   or:  TARVELIN  ? or  TARVELIN  [help]  (for more help).\n"
    "\n"
    "        TARVELIN is kept by the TARVELIN project.\n"
    "        See the README that comes with it for how to reach the maintainers.\n"
    "\n";

// Four lines, compared in full by the test. The leading tabs are part of the text: the rule
// against tabs that the test applies to the help pages does not reach this notice, and how far
// they indent depends on the tab stops of the screen. It ends with a single newline, so whatever
// is written next starts on a fresh line with no gap. show_help reaches it through show_usage,
// which makes it the last text written there before the run is ended.
const std::string_view kTrademarkNotice =
    "\tBASICA, GWBASIC, QuickBasic, QB2, QB3, QB4, QB45, and QB6 are\n"
    "\tregistered trademarks of MicroSoft Inc.\n"
    "\n"
    "\tTurboBasic is a registered trademark of Borland International.\n";

// Pages are shown in array order. Losing a comma between two pages still compiles: the two merge
// and the tenth element becomes an empty view, while an eleventh page is a compile error. A page
// may have 23 lines of at most 79 characters, where an escaped quote counts as one. Page 2 uses
// all 23 lines, which leaves no room for the opening empty line that the other pages have. The
// FUNCTION line on page 9 is exactly 79 wide: 30 columns up to "blocks", 22 for that sentence and
// its gap, 27 for the rest.
const std::array<std::string_view, 10> kHelpPages = {
    // Page 1: what the program does.
    "\n"
    "TARVELIN adds or deletes line numbers in BASIC program files saved in ASCII\n"
    "format (the form that SAVE \"FILENAME.ASC\",A writes), or renumbers such\n"
    "files.  It can also produce several kinds of cross reference files, a\n"
    "pretty-printed file indented to show program structure, and a copy of a\n"
    "program with its REMarks or comments stripped.\n"
    "\n"
    "Adding line numbers (/a switch) lets such programs be loaded by BASIC\n"
    "interpreters such as BASIC, GWBASIC and BASICA.\n"
    "\n"
    "Deleting line numbers (/d switch) reduces the memory that the source needs\n"
    "with compilers such as BASCOM, QuickBasic, QB2, QB3, QB4, QB45, QB6 or\n"
    "TurboBasic.\n"
    "\n"
    "Stripping REMarks (/s switch) reduces the memory needed by the interpreter\n"
    "and by the compilers alike, while a fully commented source can still be\n"
    "kept for maintenance.\n"
    "\n"
    "Cross reference files can be made for BASIC keywords (/k switch), for the\n"
    "variables used (/v switch), or for both (/x switch).  The names are listed\n"
    "in ascending order, each followed by the physical line numbers on which it\n"
    "occurs in the source file.\n",

    // Page 2: physical lines in the cross references; what /d keeps.
    "Note:  Physical line numbers are used in the cross reference files because\n"
    "       the newer BASIC compilers do not require line numbers.\n"
    "\n"
    "Where line numbers are used as labels, a line number cross reference file\n"
    "can be made with the /l switch.\n"
    "\n"
    "For deletion, TARVELIN reads a BASIC program saved in ASCII format and\n"
    "writes it with the line numbers deleted from every line that no other line\n"
    "targets as a label.  Spaces are replaced with tabs in leading whitespace\n"
    "wherever possible.\n"
    "\n"
    "There are nine basic instances that may use line numbers as target labels.\n"
    "Specific cases handled include:\n"
    "\n"
    "    ELSE           Line#\n"
    "    ERL [=|<>|<|>] Line#\n"
    "    GOSUB          Line#,Line#,...,Line#,...\n"
    "    GOTO           Line#,Line#,...,Line#,...\n"
    "    RESUME         Line#\n"
    "    RESTORE        Line#\n"
    "    RETURN         Line#\n"
    "    RUN            Line#\n"
    "    THEN           Line#\n",

    // Page 3: the commands of the interpreters alone.
    "\n"
    "Several other commands also use line numbers as target labels.  They are\n"
    "used in direct or interpretive mode, and not when working with the BASCOM,\n"
    "TurboBasic, QuickBasic or QB3/QB4/QB6 compilers.\n"
    "\n"
    "    CHAIN \"FILENAME\",Line#  Overlay FILENAME, and then run program\n"
    "                   beginning execution at Line# by interpeter.\n"
    "    EDIT   Line#   Specifies line(s) to edit by interpreter.\n"
    "    DELETE Line#   Specifies line(s) to delete by interpreter.\n"
    "    LIST   Line#   Specifies line(s) to list on screen by interpreter.\n"
    "    LLIST  Line#   Specifies line(s) to list on printer by interpreter.\n"
    "\n"
    "If you use the RESUME NEXT commands, you should probably leave all the line\n"
    "numbers in place. . .\n",

    // Page 4: /a.
    "\n"
    "For addition, TARVELIN reads a BASIC, QuickBasic or TurboBasic program\n"
    "saved in ASCII format and writes it with line numbers added, so that the\n"
    "BASICA and GWBASIC interpreters can load it.\n"
    "\n"
    "The first line number is retained if it is other than zero.  Line numbers\n"
    "used as labels are retained, while the other lines are numbered in\n"
    "sequence.  Spaces are replaced with tabs in leading whitespace wherever\n"
    "possible.\n"
    "\n"
    "Warning:  TARVELIN does not replace text labels with line numbers, and\n"
    "          BASICA and GWBASIC cannot deal with them.  Using TARVELIN on a\n"
    "          file that has text labels may produce syntax errors.\n",

    // Page 5: /r and its parameters.
    "\n"
    "The /r switch renumbers the lines of BASIC program files saved in ASCII\n"
    "text format (SAVE \"FILENAME.ASC\",A).  Spaces are replaced with tabs in\n"
    "leading whitespace wherever possible, trailing whitespace is deleted, and\n"
    "code indentation patterns are retained.\n"
    "\n"
    "  TARVELIN /r Input_file Output_file [new number],[old number],[increment]\n"
    "\n"
    "    Input_file   is the name of the file that you wish to renumber.\n"
    "                 It MUST be saved as an ASCII text file.\n"
    "    Output_file  is the name of the new ASCII text file that you wish\n"
    "                 to create with lines renumbered.\n"
    "    [new number] is the first line number to be used in the new file.\n"
    "                 It defaults to ten (10).\n"
    "    [old number] is the line number in the input file where renumbering\n"
    "                 is to begin.  It defaults to the first line.\n"
    "    [increment]  is the increment that will be used when renumbering.\n"
    "                 The default increment is ten (10).\n"
    "\n"
    "  All items enclosed in [brackets] are optional.  If they are used,\n"
    "  they MUST be separated by commas as in the interpretive RENUM command.\n",

    // Page 6: how /r compares with the interpreters' RENUM.
    "\n"
    "The /r switch responds to the same commands as the RENUM command of the\n"
    "MBASIC, BASICA and GWBASIC interpreters, except that the input and output\n"
    "file names must be given.\n"
    "\n"
    "It does a little more checking than the interpreters do.\n"
    "\n"
    "o The input is tested for lines out of sequence, and the offending line\n"
    "  numbers are displayed.\n"
    "o The same \"Illegal function call\" message is issued for the same reasons\n"
    "  as by the interpreter, followed by an explanation of what triggered it.\n"
    "o For QuickBasic, TurboBasic and other BASICs without line numbers, lines\n"
    "  without numbers are left alone, while a gap in the numbering is left for\n"
    "  each of them.\n"
    "o It is all a little faster than loading the interpreter, loading the\n"
    "  ASCII file, renumbering and saving.\n",

    // Page 7: text labels and /r.
    "\n"
    "Warning:  As with line number addition, /r does not replace text labels\n"
    "          with line numbers, and BASICA and GWBASIC cannot deal with them.\n"
    "          A file with text labels may give syntax errors.\n"
    "\n",

    // Page 8: /i and its parameters.
    "\n"
    "The /i switch reads a BASIC, QuickBasic or TurboBasic program saved in\n"
    "ASCII format and writes it with a standardized indentation pattern, so\n"
    "that functions, subroutines, loops, cases and other control structures\n"
    "are clearly delimited by leading white space.\n"
    "\n"
    "  TARVELIN /i Input_file Output_file [# spaces]\n"
    "\n"
    "    Input_file   is the name of the source file that you wish to indent.\n"
    "                 It MUST be saved as an ASCII text file.\n"
    "    Output_file  is the name of the new ASCII text file that you wish\n"
    "                 to create with lines indented.\n"
    "    [# spaces]   is the number of spaces for each indentation level.\n"
    "                 It defaults to three (3), with a range of 0 - 10.\n",

    // Page 9: the structures /i indents.
    "\n"
    "Specific indentation patterns applied include:\n"
    "\n"
    "   FOR ... NEXT               loops are indented.  EXIT FOR is outdented.\n"
    "   DO  ... LOOP               loops are indented.  EXIT DO is outdented.\n"
    "   WHILE ... WEND             blocks are indented.\n"
    "   IF ... THEN ... ENDIF      blocks are indented.\n"
    "      ELSEIF & ELSE           statements within blocks are outdented.\n"
    "   IF ... THEN ... ELSE       single line statements are NOT indented.\n"
    "   SELECT CASE ... END SELECT blocks are indented.\n"
    "      CASE                    statements are outdented for clarity.\n"
    "   DEF FN ... END DEF         blocks are indented.\n"
    "   FUNCTION ... END FUNCTION  blocks are indented.  EXIT FUNCTION is outdented.\n"
    "   SUB ... END SUB            blocks are indented.  EXIT SUB is outdented.\n"
    "   TYPE ... END TYPE          blocks are indented.\n",

    // Page 10: /s.
    "\n"
    "The /s switch reads a BASIC, QuickBasic or TurboBasic program saved in\n"
    "ASCII format and writes it with its comments removed, so that a fully\n"
    "commented source can be maintained while the interpreters and compilers\n"
    "get the most code space.\n"
    "\n"
    "The /s switch leaves a \"'\" on a line that has no other executable code, to\n"
    "prevent the \"Undefined line number\" error of the interpreters.  It knows\n"
    "metacommands and does not delete them.  Line numbers are neither added nor\n"
    "deleted.  Spaces are replaced with tabs in leading whitespace wherever\n"
    "possible, trailing whitespace is deleted, and code indentation patterns\n"
    "are retained.\n",
};

}  // namespace tarvelin
