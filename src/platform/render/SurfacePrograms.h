#pragma once

#include <map>
#include <memory>

#include "platform/render/GlProgram.h"

namespace gorvak {

// What one draw of surfaces needs of the surface shader. Each set of
// features is its own compiled program, so work that is off (shadows at
// "Fastest", fog on a material that takes none, the alpha test of a solid
// surface) is not in the shader at all. The software renderer pays for a
// branch per pixel even when it is never taken, and a shader that may
// discard pixels keeps it from rejecting hidden ones before shading.
struct SurfaceFeatures {
  int shadows = 0;   // 0 none, 1 hard, 2 soft
  int fogMode = -1;  // -1 none, 0 linear, 1 exponential, 2 exponential squared
  bool lit = true;
  bool textured = false;
  bool softDot = false;     // round particles without a texture
  bool alphaTest = false;   // pixels almost fully transparent are dropped
  bool fogToBlack = false;  // additive surfaces fade to nothing, not to the fog colour

  int Key() const;
};

// The surface programs made so far, each compiled the first time a draw
// needs it: only the variants the current quality level and scene use are
// ever compiled.
class SurfacePrograms {
 public:
  GlProgram& Get(const SurfaceFeatures& features);
  int compiledCount() const { return static_cast<int>(programs_.size()); }

 private:
  std::map<int, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace gorvak
