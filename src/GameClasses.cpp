#include "GameClasses.h"

#include "camera/CameraClasses.h"
#include "interface/InterfaceClasses.h"
#include "platform/core/SceneManager.h"

namespace gorvak {

// Each area of the game adds its registration call here.
void RegisterGameClasses() {
  RegisterInterfaceClasses();
  RegisterCameraClasses();
}

void StartGame() {
  const auto& scenes = SceneManager::BuildList();
  if (!scenes.empty() && SceneManager::CanLoadScene(scenes.front())) SceneManager::LoadScene(scenes.front());
}

}  // namespace gorvak
