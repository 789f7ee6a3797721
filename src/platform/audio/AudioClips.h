#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace gorvak {

// The sound clips of the resource store, by resource path
// ("Audio/SFX/Interface/Buy_SFX"). The game has no recorded sounds: every
// clip is made from a recipe in the assets folder's recipe texts
// ("Audio/Recipes/*.txt"), once, on first request (or ahead of it, on a
// thread of its own, when asked to prepare it), and kept.
class AudioClips {
 public:
  static constexpr const char* kRecipeFolder = "Audio/Recipes";

  // The clip at that path; none when no recipe makes it. A fault in a recipe
  // text raises TextError with the file and line.
  static AudioClipPtr Load(std::string_view resourcePath);

  // Starts making the clip at that path on a thread of its own, so that it
  // is ready when first played (set-up asks for the sounds a busy frame will
  // play); Load takes it from there, waiting for it if it is not done yet.
  // False when no recipe makes it.
  static bool Prepare(std::string_view resourcePath);

  // Whether Load of that path would return at once: the clip is made, or
  // its thread is done.
  static bool Ready(std::string_view resourcePath);

  // A clip made elsewhere (tests, tools) answers its path from now on.
  static void Register(std::string resourcePath, AudioClipPtr clip);

  // The paths of the clips made, being made or registered so far, sorted:
  // what set-up has made ready.
  static std::vector<std::string> Made();

  // Every recipe the assets hold, read once.
  static const std::vector<SoundRecipe>& Recipes();
  // The recipe of that path, or none.
  static const SoundRecipe* FindRecipe(std::string_view resourcePath);

  // The clip name a resource path gives: its last element.
  static std::string ClipName(std::string_view resourcePath);

  // Forgets the clips made so far and the recipes read.
  static void Clear();
};

}  // namespace gorvak
