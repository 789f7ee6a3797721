/*
 * Records requests for a scene change and carries them out in ProcessPendingLoads, so a scene is
 * not torn down under the code that asks for the change. LoadScene stores a name and
 * LoadSceneAsync a SceneLoad shared with the caller; both end in Build, which empties the world,
 * tells the replaced listener, runs the builder and then the built listeners. Everything is kept
 * in one process-wide record with a single slot for each kind of request, so a newer request
 * overwrites an older one of its kind.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

// A background load climbs this much each frame before it is ready.
constexpr float kAsyncProgressPerFrame = 0.3f;
constexpr float kAsyncReadyProgress = 0.9f;

struct Scenes {
  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::string> buildList;
  std::string active;
  std::string pending;
  // Shared with the caller of LoadSceneAsync, who reads the progress and may hold back activation.
  std::shared_ptr<SceneLoad> async;
  SceneManager::ReplacedListener replaced;
  std::vector<std::pair<int, SceneManager::BuiltListener>> built;
  int nextBuiltId = 1;
  std::uint64_t loads = 0;
};

Scenes& TheScenes() {
  static Scenes scenes;
  return scenes;
}

void Build(World& world, const std::string& name) {
  Scenes& s = TheScenes();
  const auto found = s.builders.find(name);
  world.DestroySceneObjects();
  // Set before the listeners and the builder run, so they see the new name and count. Both change
  // even when the scene turns out to have no builder.
  s.active = name;
  ++s.loads;
  // The old scene is gone either way: without the new one there is nothing
  // to play.
  if (s.replaced) {
    try {
      // An exception here is logged and the load goes on, while one from the builder below is
      // reported as fatal and skips the built listeners.
      s.replaced(name);
    } catch (const std::exception& e) {
      Log::Error("[SceneManager] Scene change to " + name + " failed: " + e.what());
    }
  }
  if (found == s.builders.end()) {
    FatalError::Report("[SceneManager] No scene named " + name);
    return;
  }
  Log::Info("[SceneManager] Loading scene " + name);
  try {
    found->second(world);
  } catch (const std::exception& e) {
    FatalError::Report("[SceneManager] Scene " + name + " failed to build: " + e.what());
    return;
  }
  // A copy: a listener may add or take away listeners.
  const auto listeners = s.built;
  for (const auto& [id, listener] : listeners) {
    try {
      // Caught one by one, so a listener that throws does not keep the later ones from running.
      listener(world, name);
    } catch (const std::exception& e) {
      Log::Error("[SceneManager] After building scene " + name + ": " + e.what());
    }
  }
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  TheScenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  const Scenes& s = TheScenes();
  return s.builders.find(name) != s.builders.end();
}

void SceneManager::SetBuildList(std::vector<std::string> names) { TheScenes().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return TheScenes().buildList; }

void SceneManager::LoadScene(std::string_view name) { TheScenes().pending = std::string(name); }

void SceneManager::LoadScene(int buildIndex) {
  const auto& list = TheScenes().buildList;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    // A bad index leaves a request made earlier in place.
    Log::Error("[SceneManager] No scene with build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(list[static_cast<std::size_t>(buildIndex)]);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  // A load still waiting here is dropped: its holder sees no more progress.
  TheScenes().async = load;
  return load;
}

bool SceneManager::CanLoadScene(std::string_view name) {
  const Scenes& s = TheScenes();
  const bool inBuild = std::find(s.buildList.begin(), s.buildList.end(), name) != s.buildList.end();
  return inBuild && IsRegistered(name);
}

bool SceneManager::CanLoadScene(int buildIndex) {
  const auto& list = TheScenes().buildList;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return false;
  return IsRegistered(list[static_cast<std::size_t>(buildIndex)]);
}

const std::string& SceneManager::ActiveSceneName() { return TheScenes().active; }

bool SceneManager::HasPendingLoad() {
  const Scenes& s = TheScenes();
  return !s.pending.empty() || s.async != nullptr;
}

void SceneManager::ProcessPendingLoads(World& world) {
  Scenes& s = TheScenes();
  // A direct load goes first. A background load makes no progress in that call but stays queued,
  // and can still replace the new scene later.
  if (!s.pending.empty()) {
    // Emptied before Build, so a LoadScene called by the builder or a listener is kept for the
    // next call instead of being wiped.
    const std::string name = std::exchange(s.pending, std::string());
    Build(world, name);
    return;
  }
  if (!s.async) return;
  std::shared_ptr<SceneLoad> load = s.async;
  // Progress goes 0.3, 0.6, 0.9 over three calls, so the scene can change on the fourth at the
  // earliest.
  if (load->progress < kAsyncReadyProgress) {
    load->progress = std::min(kAsyncReadyProgress, load->progress + kAsyncProgressPerFrame);
    return;
  }
  // Waits at 0.9, checked again on each call, until the caller allows the change.
  if (!load->allowSceneActivation) return;
  // Cleared before Build so that a background load started by the builder is not lost; the local
  // pointer keeps this one alive.
  s.async.reset();
  Build(world, load->sceneName);
  // Set after Build, so code that runs during the build still finds the load unfinished.
  load->progress = 1.0f;
  load->isDone = true;
}

void SceneManager::SetReplacedListener(ReplacedListener listener) { TheScenes().replaced = std::move(listener); }

int SceneManager::AddBuiltListener(BuiltListener listener) {
  Scenes& s = TheScenes();
  s.built.emplace_back(s.nextBuiltId, std::move(listener));
  return s.nextBuiltId++;
}

void SceneManager::RemoveBuiltListener(int id) {
  auto& built = TheScenes().built;
  // Ids are not reused, so removing one a second time does nothing.
  built.erase(std::remove_if(built.begin(), built.end(), [id](const auto& entry) { return entry.first == id; }),
              built.end());
}

std::uint64_t SceneManager::LoadCount() { return TheScenes().loads; }

void SceneManager::Reset() {
  Scenes& s = TheScenes();
  // Listeners and the load count stay too, so counts taken before a reset do not come round again.
  s.active.clear();
  s.pending.clear();
  s.async.reset();
}

}  // namespace gorvak
