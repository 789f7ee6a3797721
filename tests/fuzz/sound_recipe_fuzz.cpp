// libFuzzer target for sound recipes: whatever the bytes, reading returns
// recipes within their bounds or raises TextError at a line of the text.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/core/Log.h"

using namespace gorvak;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const SoundRecipe& recipe : ParseSoundRecipes(text, "Fuzz.txt")) {
      fuzz::Check(recipe.length > 0.0f && recipe.length <= 60.0f);
      for (const SoundLayer& layer : recipe.layers) {
        fuzz::Check(std::isfinite(layer.frequency) && std::isfinite(layer.gain) && std::isfinite(layer.start));
      }
    }
  } catch (const TextError& error) {
    fuzz::CheckPlace(error, text);
  }
  return 0;
}
