#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSynth.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/core/Paths.h"

namespace gorvak {

namespace {

struct Store {
  std::optional<std::vector<SoundRecipe>> recipes;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::vector<SoundRecipe> ReadRecipes() {
  std::vector<SoundRecipe> recipes;
  const std::filesystem::path folder = std::filesystem::path(Paths::AssetsDir()) / AudioClips::kRecipeFolder;
  if (!std::filesystem::is_directory(folder)) return recipes;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    for (SoundRecipe& r : ParseSoundRecipes(ReadWholeFile(file.string()), file.string())) {
      recipes.push_back(std::move(r));
    }
  }
  return recipes;
}

}  // namespace

const std::vector<SoundRecipe>& AudioClips::Recipes() {
  Store& store = TheStore();
  if (!store.recipes) store.recipes = ReadRecipes();
  return *store.recipes;
}

AudioClipPtr AudioClips::Load(std::string_view resourcePath) {
  Store& store = TheStore();
  if (const auto found = store.clips.find(resourcePath); found != store.clips.end()) return found->second;
  for (const SoundRecipe& recipe : Recipes()) {
    if (recipe.path != resourcePath) continue;
    auto clip = std::make_shared<const AudioClip>(ClipName(resourcePath), AudioDevice::kSampleRate,
                                                  SoundSynth::Render(recipe, AudioDevice::kSampleRate));
    store.clips.emplace(std::string(resourcePath), clip);
    return clip;
  }
  return nullptr;
}

void AudioClips::Register(std::string resourcePath, AudioClipPtr clip) {
  TheStore().clips[std::move(resourcePath)] = std::move(clip);
}

std::vector<std::string> AudioClips::Made() {
  std::vector<std::string> paths;
  for (const auto& [path, clip] : TheStore().clips) paths.push_back(path);
  return paths;
}

std::string AudioClips::ClipName(std::string_view resourcePath) {
  const std::size_t slash = resourcePath.rfind('/');
  return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void AudioClips::Clear() {
  TheStore().clips.clear();
  TheStore().recipes.reset();
}

}  // namespace gorvak
