/*
 * Turns recipe texts into clips and keeps them in one static store. A path moves from recipe to
 * pending samples to finished clip, or straight to a clip when Load finds nothing prepared, and is
 * never in both maps at once. The store has no lock: its functions belong on one thread, while the
 * worker threads touch nothing but their own recipe copy.
 */
#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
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
  // Unset means not read yet, which differs from read and found empty.
  std::optional<std::vector<SoundRecipe>> recipes;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  // Samples being made on threads of their own, taken in by the first Load.
  std::map<std::string, std::future<std::vector<float>>, std::less<>> pending;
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
  // Directory order is unspecified. Sorting fixes the recipe order, and so which one FindRecipe
  // returns when two share a path: the first.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    for (SoundRecipe& r : ParseSoundRecipes(ReadWholeFile(file.string()), file.string())) {
      recipes.push_back(std::move(r));
    }
  }
  return recipes;
}

}  // namespace

// The pointer leads into the cached list and is valid until Clear.
const SoundRecipe* AudioClips::FindRecipe(std::string_view resourcePath) {
  for (const SoundRecipe& recipe : Recipes()) {
    if (recipe.path == resourcePath) return &recipe;
  }
  return nullptr;
}

const std::vector<SoundRecipe>& AudioClips::Recipes() {
  Store& store = TheStore();
  // If reading throws, the list stays unset and the next call reads the files again.
  if (!store.recipes) store.recipes = ReadRecipes();
  return *store.recipes;
}

AudioClipPtr AudioClips::Load(std::string_view resourcePath) {
  Store& store = TheStore();
  if (const auto found = store.clips.find(resourcePath); found != store.clips.end()) return found->second;
  std::vector<float> samples;
  if (const auto made = store.pending.find(resourcePath); made != store.pending.end()) {
    // A future gives its result once, so the entry is erased and the samples live on in the clip.
    samples = made->second.get();  // waits for it if it is not done yet
    store.pending.erase(made);
  } else if (const SoundRecipe* recipe = FindRecipe(resourcePath)) {
    samples = SoundSynth::Render(*recipe, AudioDevice::kSampleRate);
  } else {
    return nullptr;
  }
  auto clip = std::make_shared<const AudioClip>(ClipName(resourcePath), AudioDevice::kSampleRate, std::move(samples));
  store.clips.emplace(std::string(resourcePath), clip);
  return clip;
}

bool AudioClips::Prepare(std::string_view resourcePath) {
  Store& store = TheStore();
  if (store.clips.contains(resourcePath) || store.pending.contains(resourcePath)) return true;
  const SoundRecipe* recipe = FindRecipe(resourcePath);
  if (!recipe) return false;
  // A recipe is plain data and the synthesizer keeps no state: the thread
  // works on its own copy.
  store.pending.emplace(std::string(resourcePath),
                        std::async(std::launch::async, [recipe = *recipe] {
                          return SoundSynth::Render(recipe, AudioDevice::kSampleRate);
                        }));
  return true;
}

bool AudioClips::Ready(std::string_view resourcePath) {
  const Store& store = TheStore();
  if (store.clips.contains(resourcePath)) return true;
  const auto made = store.pending.find(resourcePath);
  // A wait of zero seconds asks for the state without blocking, and leaves the samples for Load to
  // take.
  return made != store.pending.end() && made->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClips::Register(std::string resourcePath, AudioClipPtr clip) {
  Store& store = TheStore();
  if (const auto made = store.pending.find(resourcePath); made != store.pending.end()) {
    // The prepared samples are given up for the registered clip; erasing their entry keeps the
    // path from appearing twice in Made.
    made->second.wait();
    store.pending.erase(made);
  }
  store.clips[std::move(resourcePath)] = std::move(clip);
}

std::vector<std::string> AudioClips::Made() {
  const Store& store = TheStore();
  std::vector<std::string> paths;
  for (const auto& [path, clip] : store.clips) paths.push_back(path);
  for (const auto& [path, samples] : store.pending) paths.push_back(path);
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string AudioClips::ClipName(std::string_view resourcePath) {
  // "Audio/SFX/Interface/Buy_SFX" gives "Buy_SFX"; a path without a slash is its own name.
  const std::size_t slash = resourcePath.rfind('/');
  return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

// Clips already handed out live on through their shared pointers, but references and pointers to
// recipes become invalid.
void AudioClips::Clear() {
  TheStore().pending.clear();  // each waits for its thread
  TheStore().clips.clear();
  TheStore().recipes.reset();
}

}  // namespace gorvak
