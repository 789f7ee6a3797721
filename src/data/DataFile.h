#pragma once

#include <string>
#include <string_view>

namespace gorvak {

// The text without a leading UTF-8 byte order mark. Data texts saved by
// editors that add one read the same as those without.
std::string_view StripUtf8Bom(std::string_view text);

// Reads a whole file as bytes. False with a reason in error when it cannot.
bool ReadFileBytes(const std::string& path, std::string& contents, std::string& error);

}  // namespace gorvak
