#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace gorvak {

template <class T>
class FieldTable;

enum class LightShadows { None, Hard, Soft };

// The sun: a light from far away along the object's forward axis. The scene
// is lit by one sun; with several, the first one switched on counts.
class Light : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<Light>& Fields();

  Color color{1.0f, 0.976f, 0.855f, 1.0f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;
  // 0 leaves shadowed ground fully lit, 1 leaves it to the ambient light.
  float shadowStrength = 1.0f;
  // Pushes shadow tests off the surface, against shadow acne.
  float shadowBias = 0.05f;

  // The light in use; none when there is no sun.
  static Light* Sun();
  // Toward the light, in the world.
  glm::vec3 directionToLight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gorvak
