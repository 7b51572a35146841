#include "driver/help_text.h"

namespace tarvelin {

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

const std::string_view kTrademarkNotice =
    "\tBASICA, GWBASIC, QuickBasic, QB2, QB3, QB4, QB45, and QB6 are\n"
    "\tregistered trademarks of MicroSoft Inc.\n"
    "\n"
    "\tTurboBasic is a registered trademark of Borland International.\n";

const std::array<std::string_view, 10> kHelpPages = {
    "\nPage 1\n", "Page 2\n",    "\nPage 3\n", "\nPage 4\n", "\nPage 5\n",
    "\nPage 6\n", "\nPage 7\n\n", "\nPage 8\n", "\nPage 9\n", "\nPage 10\n",
};

}  // namespace tarvelin
