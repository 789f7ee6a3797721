#pragma once

#include <string>
#include <vector>

#include "platform/render/Light.h"

namespace gorvak {

// What one quality level spends the graphics card on.
struct RenderQuality {
  std::string name;
  LightShadows shadows = LightShadows::None;  // the most the sun may cast
  int shadowResolution = 0;                   // texels along each side of the shadow map
  float shadowDistance = 0.0f;                // metres from the camera that get shadows
  int antiAliasing = 0;                       // samples per pixel, 0 for none
  float drawDistance = 1.0f;                  // share of each camera's far plane drawn
  bool postProcessing = false;                // bloom, vignette, colour grading allowed
  int maxParticles = 0;                       // cap per particle system, 0 for the system's own
};

// The named quality levels and the one in use. The game picks a level by
// name ("Fastest", "Simple", "Fantastic"; web builds the same names with
// "WebGL" in front).
class QualitySettings {
 public:
  static const std::vector<RenderQuality>& levels();
  static std::vector<std::string> names();
  // The index of the named level, or -1.
  static int Find(const std::string& name);

  static int GetQualityLevel();
  static const RenderQuality& current();
  // The renderer remakes its shadow map and anti-aliasing buffers for the
  // new level on the next frame it draws, whether or not the expensive
  // changes are asked for at once. An index out of range changes nothing and
  // returns false.
  static bool SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // Counts every change, so the renderer knows when to remake its buffers.
  static unsigned changeCount();

  // The render scale: RenderScale::kAutomatic (0), or the share of the
  // window's width and height the 3D view is drawn at (0.5 to 1). Full size
  // until the game applies the player's setting.
  static void SetRenderScale(float share);
  static float renderScale();

  static constexpr int kDefaultLevel = 1;  // "Simple"
};

}  // namespace gorvak
