/*
 * Chooses the build list and first scene from the intro option, and loads a scene only after
 * asking whether it can be loaded. A refusal is logged with the caller's name and returned as
 * false, with the current scene untouched.
 */
#include "startup/BuildScenes.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "startup/MissionRunOptions.h"

namespace gorvak {

const std::vector<std::string>& BuildScenes::List() {
  static const std::vector<std::string> scenes = {kStartUp, kLoading, kGame};
  return scenes;
}

const std::vector<std::string>& BuildScenes::IntroList() {
  static const std::vector<std::string> scenes = {kIntro, kStartUp, kLoading, kGame};
  return scenes;
}

bool BuildScenes::LoadIfPossible(const std::string& aScene, const std::string& aCaller) {
  if (!SceneManager::CanLoadScene(aScene)) {
    Log::Error("[" + aCaller + "] The scene " + aScene + " cannot be loaded; staying in the scene " +
               (SceneManager::ActiveSceneName().empty() ? std::string("(none)") : SceneManager::ActiveSceneName()) +
               ".");
    return false;
  }
  SceneManager::LoadScene(aScene);
  return true;
}

void BuildScenes::LoadStartUp() {
  const bool intro = MissionRunOptions::Get().intro;
  // The list and the first scene follow the same flag, so the scene loaded is the one at index 0.
  SceneManager::SetBuildList(intro ? IntroList() : List());
  LoadIfPossible(intro ? kIntro : kStartUp, "Main");
}

}  // namespace gorvak
