/*
 * Maps between the world and a target's pixels, and decides which objects and cameras take part in
 * drawing. The viewport rectangle sets the pixel area, that area sets the aspect, and the aspect
 * feeds the projection; both point conversions follow this chain, so they agree for the same
 * target size. Enabled cameras sit in a list shared through RenderScene, which allCameras copies
 * and sorts.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/FieldRules.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderScene.h"

namespace gorvak {

Camera::Camera() = default;

PixelRect Camera::pixelRect(int targetWidth, int targetHeight) const {
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
  const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  PixelRect pixels;
  pixels.x = static_cast<int>(std::lround(x0 * targetWidth));
  pixels.y = static_cast<int>(std::lround(y0 * targetHeight));
  // Rounds both edges and subtracts, so neighbouring views meet without a gap: on a target 101
  // wide, the left half takes 51 pixels and the right half starts at 51 and takes 50.
  pixels.width = static_cast<int>(std::lround(x1 * targetWidth)) - pixels.x;
  pixels.height = static_cast<int>(std::lround(y1 * targetHeight)) - pixels.y;
  return pixels;
}

float Camera::aspect(int targetWidth, int targetHeight) const {
  const PixelRect pixels = pixelRect(targetWidth, targetHeight);
  // An area with no height gets a square aspect instead of a division by zero.
  return pixels.height > 0 ? static_cast<float>(pixels.width) / pixels.height : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
  // The world is left-handed (+Z forward); the view flips Z so the camera
  // looks down -Z. Scale on the camera object does not bend the view.
  const glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform().position()) *
                              glm::mat4_cast(transform().rotation());
  // The flip comes after the inverse, so it negates z in the camera's own space: a point 5 ahead
  // lands at z = -5.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float anAspect) const {
  if (orthographic) {
    const float halfWidth = orthographicSize * anAspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), anAspect, nearClipPlane, farClipPlane);
}

bool Camera::Draws(int layer, const glm::vec3& worldPoint) const {
  // The range test comes first because the layer then picks a mask bit and indexes
  // layerCullDistances.
  if (layer < 0 || layer >= Layers::kCount || !(cullingMask & Layers::Bit(layer))) return false;
  const float limit = layerCullDistances[layer];
  if (limit <= 0.0f) return true;
  const glm::vec3 offset = worldPoint - transform().position();
  // A point 30 ahead and 40 to the side measures 50 spherically but 30 along the view, so a limit
  // of 40 drops it only in the first case.
  const float distance = layerCullSpherical ? glm::length(offset) : glm::dot(offset, transform().forward());
  return distance <= limit;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint, int targetWidth, int targetHeight) const {
  const PixelRect pixels = pixelRect(targetWidth, targetHeight);
  const glm::vec4 clip =
      projectionMatrix(aspect(targetWidth, targetHeight)) * viewMatrix() * glm::vec4(worldPoint, 1.0f);
  const glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
  // Measured in the world, not taken from clip depth, so it is linear and turns negative behind
  // the camera.
  const float along = glm::dot(worldPoint - transform().position(), transform().forward());
  return glm::vec3(pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.width, pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.height,
                   along);
}

// Undoes WorldToScreenPoint for a pixel; the ray starts on the near plane, not at the camera's
// position.
ViewRay Camera::ScreenPointToRay(const glm::vec2& pixel, int targetWidth, int targetHeight) const {
  const PixelRect pixels = pixelRect(targetWidth, targetHeight);
  // The floor of 1 keeps an empty area from dividing by zero.
  const glm::vec2 ndc((pixel.x - pixels.x) / std::max(pixels.width, 1) * 2.0f - 1.0f,
                      (pixel.y - pixels.y) / std::max(pixels.height, 1) * 2.0f - 1.0f);
  const glm::mat4 inverse =
      glm::inverse(projectionMatrix(aspect(targetWidth, targetHeight)) * viewMatrix());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // Both points need their own divide by w before they are subtracted, or the direction would be
  // wrong under perspective.
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return ViewRay{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

std::vector<Camera*> Camera::allCameras() {
  // Sorts a copy, so the shared list keeps its order; cameras of equal depth stay in that order.
  std::vector<Camera*> list = RenderScene::cameras();
  std::stable_sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return list;
}

void Camera::OnEnable() { RenderScene::Join(RenderScene::cameras(), this); }
void Camera::OnDisable() { RenderScene::Leave(RenderScene::cameras(), this); }

namespace {

// Read both ways by the clearFlags field: value to name when getting, name to value when setting.
const Choices<CameraClear> kClears = {{"Skybox", CameraClear::Skybox},
                                      {"SolidColor", CameraClear::SolidColor},
                                      {"Depth", CameraClear::Depth},
                                      {"Nothing", CameraClear::Nothing}};

}  // namespace

const FieldTable<Camera>& Camera::Fields() {
  static const FieldTable<Camera> table =
      FieldTable<Camera>()
          .Add("fieldOfView", &Camera::fieldOfView)
          .Add("nearClipPlane", &Camera::nearClipPlane)
          .Add("farClipPlane", &Camera::farClipPlane)
          .Add("depth", &Camera::depth)
          .Add(
              "clearFlags", ValueKind::String, [](const Camera& c) { return ChoiceName(c.clearFlags, kClears); },
              [](Camera& c, const FieldValue& v) { c.clearFlags = Choose(v, kClears); })
          .Add("backgroundColor", &Camera::backgroundColor)
          .Add("orthographic", &Camera::orthographic)
          .Add("orthographicSize", &Camera::orthographicSize);
  return table;
}

}  // namespace gorvak
