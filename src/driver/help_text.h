// The constant texts of the usage screen, the trademark notice and the long help.
#ifndef TARVELIN_DRIVER_HELP_TEXT_H_
#define TARVELIN_DRIVER_HELP_TEXT_H_

#include <array>
#include <string_view>

namespace tarvelin {

extern const std::string_view kUsageScreen;
extern const std::string_view kTrademarkNotice;
// The ten pages of the long help; each is written after a pause.
extern const std::array<std::string_view, 10> kHelpPages;

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_HELP_TEXT_H_
