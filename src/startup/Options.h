#pragma once

#include <string>

namespace gorvak {

// The visual settings and the full-screen switch.
class Options {
 public:
  Options() = delete;

  // Applies Data::Get().quality: the renderer's quality level of that name
  // ("WebGL" in front on a web build), post-processing exactly for
  // "Fantastic", and the camera's culling distances, all from one
  // QualityLevel. A name the renderer does not know logs a warning and
  // "Simple" is applied instead; the player's setting itself stays as it is.
  static void SetVisuals();
  // The same for a quality name of this run's own, leaving Data::Get().quality
  // as it is.
  static void ApplyQuality(const std::string& aQuality);

  // Leaves full screen when in it; otherwise switches to full screen at
  // Data::Get().fullScreenWidth by Data::Get().fullScreenHeight.
  static void ToggleFullScreen();
};

}  // namespace gorvak
