#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace gorvak {

template <class T>
class FieldTable;

// What a camera paints before it draws its objects.
//   Skybox      the sky (RenderSettings), and a fresh depth;
//   SolidColor  the background colour;
//   Depth       nothing but a fresh depth, so it draws over earlier cameras;
//   Nothing     keeps colour and depth.
enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

// A part of the target in [0, 1] from the bottom left, as a share of its size.
struct ViewportRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
};

// A rectangle of pixels from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ViewRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A view of the scene along the object's forward axis. Every working camera
// draws each frame, lowest depth first, into its rectangle of the window or
// of its target texture.
class Camera : public Component {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<Camera>& Fields();

  Camera();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Draws out to its far plane whatever share of it the quality level
  // draws (a sky camera: its dome is the far plane).
  bool fullDrawDistance = false;
  ViewportRect rect;
  float depth = 0.0f;
  std::uint32_t cullingMask = Layers::kEverything;
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in metres
  RenderTexturePtr targetTexture;

  // Per layer, how far objects on it are drawn; 0 leaves it to the far
  // plane. Spherical measures the distance from the camera, otherwise along
  // the view.
  std::array<float, Layers::kCount> layerCullDistances{};
  bool layerCullSpherical = false;

  // The part of a target of this size the camera draws in.
  PixelRect pixelRect(int targetWidth, int targetHeight) const;
  float aspect(int targetWidth, int targetHeight) const;

  // World to view: the view looks down its -Z, as the graphics card wants.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float anAspect) const;

  // Whether an object on that layer with its centre there is drawn: in the
  // culling mask and within the layer's distance.
  bool Draws(int layer, const glm::vec3& worldPoint) const;

  // Pixels from the bottom left of the target, z the distance along the view.
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint, int targetWidth, int targetHeight) const;
  ViewRay ScreenPointToRay(const glm::vec2& pixel, int targetWidth, int targetHeight) const;

  // Working cameras, lowest depth first.
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gorvak
