#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

class World;

// A scene being loaded in the background. Its progress climbs to 0.9 while
// it loads and reaches 1 when the scene has replaced the current one, which
// happens only once allowSceneActivation is set.
struct SceneLoad {
  std::string sceneName;
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Scenes by name. A scene's contents come from a builder registered under
// its name; the build list gives the scenes their build indices. Loading a
// scene replaces the current one at the end of the frame: every object not
// kept across loads is destroyed, then the builder fills the world.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // The scenes of the build, in build-index order.
  static void SetBuildList(std::vector<std::string> names);
  static const std::vector<std::string>& BuildList();

  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

  // Whether the scene is in the build and has a builder.
  static bool CanLoadScene(std::string_view name);
  static bool CanLoadScene(int buildIndex);

  static const std::string& ActiveSceneName();
  static bool HasPendingLoad();

  // Called when a scene replaces the current one, after the old scene's
  // objects are gone and before the new scene is built, with the new scene's
  // name. One listener (none: an empty function).
  using ReplacedListener = std::function<void(const std::string&)>;
  static void SetReplacedListener(ReplacedListener listener);

  // Called once a scene has been built into the world, with the world and
  // the scene's name; not after a build that failed. Host services that
  // keep something made from a scene (its navigation mesh) rebuild it here.
  // Listeners run in the order they were added; the id takes one away.
  using BuiltListener = std::function<void(World&, const std::string&)>;
  static int AddBuiltListener(BuiltListener listener);
  static void RemoveBuiltListener(int id);
  // How many scene loads have begun since the process started: what was made
  // from the scene of an older count is out of date.
  static std::uint64_t LoadCount();

  // For the main loop, at the end of each frame.
  static void ProcessPendingLoads(World& world);
  // Forgets the active scene and any load under way; registered scenes and
  // the build list stay (a fresh engine starts with no scene).
  static void Reset();
};

}  // namespace gorvak
