#pragma once

#include <typeinfo>

namespace gorvak {

// Logs "[ServiceSlot] no game state for CLASS" and ends the process: game
// code ran with no GameState alive, which is a programming error.
[[noreturn]] void NoOwner(const std::type_info& type);

// Where the one instance of a game-wide manager is reached. The game state
// (startup/GameState) owns every such instance and installs it here, so a
// manager in any layer can be found without that layer knowing the owner:
//
//   class CameraManager {
//    public:
//     static CameraManager& Get() { return ServiceSlot<CameraManager>::Get(); }
//     std::vector<Handle<GameObject>> cameraList;  // state: plain members
//     void Initialize();                            // operations: plain members
//   };
//   CameraManager::Get().Initialize();
template <class T>
class ServiceSlot {
 public:
  static T& Get() {
    if (!instance_) NoOwner(typeid(T));
    return *instance_;
  }
  // The instance, or none while there is none (a service made late).
  static T* Find() { return instance_; }

  // The owner's instance, or none when the owner goes.
  static void Install(T* instance) { instance_ = instance; }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace gorvak
