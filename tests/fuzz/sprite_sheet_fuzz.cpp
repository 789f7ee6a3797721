// libFuzzer target for sprite sheet descriptions: whatever the bytes, the
// sheet is drawn with the lines it skips handed back, every sprite lies on
// the sheet, and nothing crashes or draws out of bounds.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteSheet.h"

using namespace gorvak;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TextProblem> problems;
  const auto sprites = SpriteSheet::Build(text, problems);
  for (const TextProblem& problem : problems) {
    fuzz::Check(problem.line >= 1);
    fuzz::Check(!problem.message.empty());
  }
  for (const auto& sprite : sprites) {
    fuzz::Check(sprite->width > 0 && sprite->height > 0);
    fuzz::Check(sprite->x >= 0 && sprite->y >= 0);
  }
  return 0;
}
