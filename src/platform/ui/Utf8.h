#pragma once

#include <string_view>
#include <vector>

namespace gorvak {

// The code points of a UTF-8 text. Broken sequences read as U+FFFD, so a
// bad byte shows as one replacement mark and never swallows what follows.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace gorvak
