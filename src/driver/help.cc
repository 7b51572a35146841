/*
 * Writes constant screens to the error stream, waiting for Enter before each one.
 */
#include "driver/help.h"

#include "driver/help_text.h"

namespace tarvelin {

void show_usage(Run& run) {
  run.wait_for_enter();
  run.console().err(kUsageScreen);
  run.console().err(kTrademarkNotice);
}

void show_help(Run& run) {
  for (std::string_view page : kHelpPages) {
    run.wait_for_enter();
    run.console().err(page);
  }
  show_usage(run);
  // Must not return, since show_help is declared [[noreturn]].
  run.finish(0);
}

}  // namespace tarvelin
