#pragma once

#include <string>
#include <string_view>

namespace gorvak {

// Opens a web address from a button. Only "http://" and "https://"
// addresses are handed on, to the desktop's own opener and as one argument,
// never built into a command; anything else is refused with a warning.
namespace LinkOpener {

bool IsWebAddress(std::string_view url);
// True when the address was handed on; false headless or when refused.
bool Open(const std::string& url);

}  // namespace LinkOpener

}  // namespace gorvak
