// libFuzzer target for animation files: the first byte picks the reader
// (clip, controller or figure), the rest is its text. Whatever the bytes,
// reading returns or raises TextError at a line of the text; a controller's
// clips folder never leads out of its tree. Built and run by scripts/fuzz.sh
// (not by CMake).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "../TestTempDir.h"
#include "FuzzCheck.h"
#include "platform/animation/ClipFile.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/FigureDescription.h"
#include "platform/core/Log.h"

using namespace gorvak;

namespace fs = std::filesystem;

namespace {

// A small asset tree of our own: Animation/Controllers beside Animation/Clips
// with two clips, as the shipped controllers expect, removed when the
// fuzzer exits.
const fs::path& Tree() {
  static const test::TestTempDir folder("fuzz-animation");
  static const fs::path tree = folder.path() / "assets";
  return tree;
}

void MakeTree() {
  fs::create_directories(Tree() / "Animation/Controllers");
  fs::create_directories(Tree() / "Animation/Clips/Humanoid");
  fs::create_directories(Tree() / "Animation/Figures");
  std::ofstream(Tree() / "Animation/Clips/Humanoid/Idle.clip") << "length 1\nloop\nrotate Spine1 0 0 0 0 | 1 0 5 0\n";
  std::ofstream(Tree() / "Animation/Clips/Humanoid/Run.clip") << "length 0.6\nmove Bip 0 0 0 0 | 0.6 0 0.1 0\n";
  std::ofstream(Tree() / "Animation/Controllers/Enemy.controller")
      << "clips ../Clips/Humanoid\nfloat Speed 0\nlayer Base 1\nstate Idle Idle\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  MakeTree();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: ParseClip(text, "Fuzz.clip", "Fuzz"); break;
      case 1: ParseController(text, (Tree() / "Animation/Controllers/Fuzz.controller").string()); break;
      default: {
        const std::string file = (Tree() / "Animation/Figures/Fuzz.figure").string();
        const FigureDescription figure = ParseFigure(text, file, "Fuzz");
        if (!figure.controller.empty()) {
          const fs::path controller = FigureControllerFile(figure, file);
          fuzz::Check(controller.string().rfind(fs::canonical(Tree()).string(), 0) == 0);
        }
      }
    }
  } catch (const TextError& error) {
    fuzz::CheckPlace(error, text);
  }
  return 0;
}
