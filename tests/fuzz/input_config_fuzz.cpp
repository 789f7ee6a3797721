// libFuzzer target for the input configuration: whatever the bytes, reading
// returns named inputs with sane bindings or raises TextError at a line of
// the text. Built and run by scripts/fuzz.sh (not by CMake).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/input/InputConfig.h"

using namespace gorvak;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const InputConfig config = InputConfig::Parse(text, "Fuzz.txt");
    for (const NamedInput& input : config.inputs()) {
      fuzz::Check(config.Find(input.name) != nullptr);
      for (const InputBinding& binding : input.bindings) {
        fuzz::Check(binding.deadZone >= 0.0f && binding.deadZone < 1.0f);
        fuzz::Check(std::isfinite(binding.sensitivity));
      }
    }
  } catch (const TextError& error) {
    fuzz::CheckPlace(error, text);
  }
  return 0;
}
