/*
 * Keeps one shared set of lighting, fog and sky values for the whole program and turns a distance
 * into a fog factor. The values get their defaults from Reset while static data is being
 * initialized, and later calls overwrite them in place.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace gorvak {

Color RenderSettings::ambientLight;
bool RenderSettings::fog;
FogMode RenderSettings::fogMode;
Color RenderSettings::fogColor;
float RenderSettings::fogStartDistance;
float RenderSettings::fogEndDistance;
float RenderSettings::fogDensity;
TexturePtr RenderSettings::skyTexture;
Color RenderSettings::skyTopColor;
Color RenderSettings::skyHorizonColor;

namespace {
// Statics of one file are initialized from top to bottom, so this has to stay below the
// definitions above, or their own initialization could wipe what Reset wrote.
const bool kReset = (RenderSettings::Reset(), true);
}

void RenderSettings::Reset() {
  ambientLight = ColorFrom8Bit(40, 55, 55);
  fog = false;
  fogMode = FogMode::Linear;
  fogColor = ColorFrom8Bit(177, 170, 156);
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  fogDensity = 0.01f;
  skyTexture.reset();
  skyTopColor = ColorFrom8Bit(74, 128, 204);
  skyHorizonColor = ColorFrom8Bit(196, 210, 222);
}

float RenderSettings::FogVisibility(float distance) {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // With no distance between start and end the division below is impossible, so the fog
      // becomes a hard wall at the end distance.
      if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
      // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75, and anything past 300 is
      // held at 0.
      return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
      return std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared:
      return std::exp(-(fogDensity * distance) * (fogDensity * distance));
  }
  return 1.0f;
}

}  // namespace gorvak
