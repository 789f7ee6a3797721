#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace gorvak {

template <class T>
class FieldTable;

// The sky's own camera. It sits still at (0, verticalOffset, 0) inside the
// sky dome and after every frame takes the main camera's rotation, screen
// rectangle and field of view, so the sky turns with the view but never
// comes closer.
class SkyboxCameraScript : public Behaviour {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<SkyboxCameraScript>& Fields();

  SkyboxCameraScript() = default;
  SkyboxCameraScript(const SkyboxCameraScript& other)
      : Behaviour(other), verticalOffset(other.verticalOffset) {}

  float verticalOffset = 0.0f;
  Handle<Camera> skyboxCamera;
  Handle<Camera> parentCamera;

  // Finds its own camera and the active main camera.
  void GetCamera();
  // Takes the main camera's view now.
  void Follow();
  // Every working sky camera follows; the main camera calls this once it
  // has moved, whichever of the two steps first in the frame.
  static void FollowAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace gorvak
