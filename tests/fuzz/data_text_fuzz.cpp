// libFuzzer target for the data text reader: whatever the bytes,
// the reader returns or raises DataFormatError with a sane position; it
// never crashes, hangs or reads out of bounds. Parsed data also goes through
// the writer, the reader again and the typed JSON of gorvak-data.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/DataError.h"
#include "data/DataJson.h"
#include "data/TextLoader.h"

using namespace gorvak;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckFormatError(const DataFormatError& error, std::string_view text) {
  Check(error.line() >= 1);
  Check(error.column() >= 1);
  Check(error.offset() <= text.size());
  Check(error.what()[0] != '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  DataDictionary dictionary;
  bool parsed = true;
  try {
    TextLoader::LoadText(text, dictionary);
  } catch (const DataFormatError& error) {
    CheckFormatError(error, text);
    parsed = false;
  }
  // Whatever was read, complete or partial, can be dumped.
  (void)ToTypedJson(dictionary).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!parsed) return 0;

  std::string saved;
  try {
    saved = TextLoader::SaveText(dictionary, dictionary.Keys());
  } catch (const DataError&) {
    return 0;  // an empty set cannot be written; that is the writer's rule
  }
  DataDictionary again;
  try {
    TextLoader::LoadText(saved, again);
  } catch (const DataFormatError& error) {
    // Writing does not always give a readable text (a key holding "_Begin"
    // read back as a set header); it must still fail cleanly.
    CheckFormatError(error, saved);
  }
  return 0;
}
