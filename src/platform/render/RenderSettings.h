#pragma once

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace gorvak {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's light and air: ambient light, fog and the sky behind
// everything. The ambient style sets these when a level starts.
class RenderSettings {
 public:
  static Color ambientLight;
  static bool fog;
  static FogMode fogMode;
  static Color fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
  static float fogDensity;
  // The sky a camera that clears to the sky shows: this picture wrapped
  // around the view, or without one a gradient from the horizon up.
  static TexturePtr skyTexture;
  static Color skyTopColor;
  static Color skyHorizonColor;

  // Back to the values a new scene starts with.
  static void Reset();
  // How much of a surface's own colour is left at this distance (1 = all,
  // 0 = only fog); 1 with fog off.
  static float FogVisibility(float distance);
};

}  // namespace gorvak
