// libFuzzer target for the mission progress string: whatever the bytes,
// decoding gives records (skipping what does not fit) and never crashes;
// the records encode to a string that decodes to the same records.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/DataDictionary.h"
#include "data/TextLoader.h"
#include "missions/MissionProgress.h"
#include "platform/core/Log.h"
#include "platform/text/TextFile.h"

using namespace gorvak;

namespace {

// The shipped shared data: its "Missions" set is what records are filled from.
DataDictionary& Shared() {
  static DataDictionary shared;
  return shared;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  const std::string text = ReadWholeFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt");
  TextLoader::LoadText(StripUtf8Bom(text), Shared());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto records = MissionProgress::Decode(text, Shared());
  const std::string encoded = MissionProgress::Encode(records);
  fuzz::Check(encoded.find(',') == std::string::npos);
  const auto again = MissionProgress::Decode(encoded, Shared());
  fuzz::Check(again.size() == records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    fuzz::Check(again[i]->mission == records[i]->mission);
    fuzz::Check(again[i]->completed == records[i]->completed);
    fuzz::Check(again[i]->totalTime == records[i]->totalTime);
    fuzz::Check(again[i]->totalScore == records[i]->totalScore);
    fuzz::Check(again[i]->hiddenPackage == records[i]->hiddenPackage);
  }
  fuzz::Check(MissionProgress::Encode(again) == encoded);
  return 0;
}
