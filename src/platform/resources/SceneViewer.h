#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace gorvak {

class World;

// A camera that flies freely over a scene, for looking at levels:
//   W A S D or the arrows   move        Q / E   down / up
//   mouse with the right button held (or the right stick)   look round
//   Left Shift   ten times faster       R   back to the start
class FreeCamera : public Behaviour {
 public:
  float speed = 20.0f;           // metres per second
  float fastFactor = 10.0f;
  float lookDegreesPerUnit = 2.0f;

  // Where R puts the camera back.
  void SetHome(const glm::vec3& position, float yawDegrees, float pitchDegrees);

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyRotation();
  void GoHome();

  glm::vec3 homePosition_{0.0f, 60.0f, -220.0f};
  float homeYaw_ = 0.0f;
  float homePitch_ = 18.0f;
  float yaw_ = 0.0f;
  float pitch_ = 18.0f;
};

// Loads the named scene with a free camera of its own (kept across the
// load) above its south edge, looking north. False, with the reason logged,
// when there is no scene of that name.
bool StartSceneViewer(World& world, const std::string& sceneName);

}  // namespace gorvak
