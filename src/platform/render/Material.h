#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace gorvak {

// How a surface mixes with what is behind it.
//   Opaque       hides what is behind;
//   Transparent  blends by the colour's opacity (glass, smoke);
//   Additive     adds its light (fire, muzzle flashes, sparks).
enum class BlendMode { Opaque, Transparent, Additive };

// How a surface looks: its colour, its main texture and where that texture
// sits (tank tracks scroll by moving the offset), lighting and blending.
// Materials are shared by the renderers that use them; a renderer asked for
// its own material gets a private copy.
class Material {
 public:
  explicit Material(std::string aName = {}) : name(std::move(aName)) {}

  std::string name;
  Color color{1.0f};
  TexturePtr mainTexture;
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};
  BlendMode blendMode = BlendMode::Opaque;
  // Unlit surfaces show their colour as it is (sky dome, interface, effects).
  bool lit = true;
  bool receiveFog = true;
  // Both sides drawn: leaves, flags, the inside of the sky dome.
  bool twoSided = false;
  bool castShadows = true;

  bool transparent() const { return blendMode != BlendMode::Opaque; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace gorvak
