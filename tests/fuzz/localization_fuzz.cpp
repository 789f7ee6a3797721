// libFuzzer target for language files: whatever the bytes, reading gives
// texts and problems on lines of the text, and never crashes.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "interface/KLocalization.h"
#include "interface/KLocalize.h"
#include "platform/core/Log.h"

using namespace gorvak;

// The fuzz build links the table without the interface: the one call into it,
// filling the registered texts again on a language change, never happens here.
void KLocalize::LoadKey() {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LocalizationText read = KLocalization::Read(text);
  const auto lines = static_cast<int>(1 + std::count(text.begin(), text.end(), '\n'));
  for (const TextProblem& problem : read.problems) {
    fuzz::Check(problem.line >= 1 && problem.line <= lines);
    fuzz::Check(!problem.message.empty());
  }
  fuzz::Check(read.texts.size() <= static_cast<std::size_t>(lines));
  for (const LocalizationText::Entry& entry : read.texts) {
    // A line is cut at its first " = ": the key holds none, and no line break.
    fuzz::Check(entry.key.find(" = ") == std::string::npos);
    fuzz::Check(entry.key.find('\n') == std::string::npos);
  }
  return 0;
}
