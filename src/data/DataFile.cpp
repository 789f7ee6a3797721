/*
 * Contents are returned byte for byte, so a leading byte order mark stays until StripUtf8Bom is
 * applied; that returns a view into the caller's text, which must outlive it.
 */
#include "data/DataFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gorvak {

std::string_view StripUtf8Bom(std::string_view text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  return text;
}

bool ReadFileBytes(const std::string& path, std::string& contents, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "is a directory";
    return false;
  }
  // Cleared so that a failure is not explained by an error left from an earlier call.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = errno ? std::strerror(errno) : "cannot open";
    return false;
  }
  std::ostringstream buffer;
  buffer << file.rdbuf();
  if (file.bad()) {
    error = errno ? std::strerror(errno) : "read error";
    return false;
  }
  contents = std::move(buffer).str();
  return true;
}

}  // namespace gorvak
