#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gorvak {

// Reads a whole file as bytes, unchanged. A file that cannot be read (none
// there, a folder, no permission) is a TextError for the whole file, named
// `label` (the path when empty): "FILE: cannot read the file: No such file
// or directory".
std::string ReadWholeFile(const std::filesystem::path& file, const std::string& label = {});

// Writes the text to `temporary`, then renames it over `file`, so a reader
// finds the old file or the whole new one, never a part. False, with the
// reason in `error` and the temporary removed, when either step fails.
bool ReplaceWholeFile(const std::filesystem::path& file, const std::filesystem::path& temporary, std::string_view text,
                      std::string& error);

// The text without a leading UTF-8 byte order mark. Texts saved by editors
// that add one read the same as those without.
std::string_view StripUtf8Bom(std::string_view text);

}  // namespace gorvak
