/*
 * Moves whole texts between disk and memory as raw bytes. Reading reports failure by throwing,
 * while replacing returns false and fills error, so callers handle the two differently.
 */
#include "platform/text/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/text/TextError.h"

namespace gorvak {

std::string ReadWholeFile(const std::filesystem::path& file, const std::string& label) {
  const std::string name = label.empty() ? file.string() : label;
  const auto fail = [&name](const std::string& why) { throw TextError(name, 0, "cannot read the file: " + why); };
  std::error_code code;
  // Some systems open a folder as a stream and fail only on reading, so it is caught first with a
  // clear reason.
  if (std::filesystem::is_directory(file, code)) fail("it is a folder");
  // Cleared so that a nonzero value below does not come from an older call.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(errno ? std::strerror(errno) : "cannot open it");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) fail(errno ? std::strerror(errno) : "a read error");
  return std::move(bytes).str();
}

bool ReplaceWholeFile(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view text,
                      std::string& error) {
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = std::strerror(errno);
      return false;
    }
    out << text;
    // Closing flushes buffered text, so a full disk shows in the check below, before the old file
    // is replaced.
    out.close();
    if (!out) {
      error = "the write did not complete";
      std::filesystem::remove(temporary);
      return false;
    }
  }
  std::error_code code;
  std::filesystem::rename(temporary, file, code);
  if (code) {
    error = code.message();
    std::filesystem::remove(temporary, code);
    return false;
  }
  return true;
}

std::string_view StripUtf8Bom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace gorvak
