#include "interface/MinimapIcon.h"

#include <algorithm>
#include <cmath>

#include "interface/Minimap.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

// The pointer art lies along -x of its own frame; a quarter turn clockwise
// brings "straight ahead" to the top of the radar.
constexpr float kArtTurn = -90.0f;

}  // namespace

const FieldTable<MinimapIcon>& MinimapIcon::Fields() {
  static const FieldTable<MinimapIcon> table =
      FieldTable<MinimapIcon>().Add("minimap", &MinimapIcon::minimapPath).Add("stickNorth", &MinimapIcon::stickNorth);
  return table;
}

void MinimapIcon::Awake() {
  if (!minimap && !minimapPath.empty()) {
    if (GameObject* found = FindReferencedObject(gameObject(), minimapPath)) minimap = found->GetComponent<Minimap>();
  }
  // A pointer laid out inside a minimap (the north pointer) belongs to it.
  if (!minimap) minimap = gameObject().GetComponentInParent<Minimap>();
  if (!image) image = gameObject().GetComponentInChildren<UiImage>(true);
}

bool MinimapIcon::shown() const {
  const UiImage* picture = image.get();
  return picture && picture->enabled() && picture->gameObject().activeInHierarchy();
}

void MinimapIcon::SetShown(bool shown) {
  if (UiImage* picture = image.get()) picture->SetEnabled(shown);
}

// After the frame's moves, with the map's view of this frame.
void MinimapIcon::LateUpdate() {
  if (!stickNorth && !itemTransform) {
    // Its object is gone: so is the pointer, hero or not.
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  if (Minimap* owner = minimap.get()) mapTargetTransform = owner->TrackedObject();
  const GameObject* tracked = mapTargetTransform.get();
  if (!tracked) {
    // Nothing to point from: an item's pointer would point nowhere.
    if (!stickNorth) SetShown(false);
    return;
  }
  if (stickNorth) {
    PointNorth(*tracked);
  } else {
    PointAtItem(*tracked, *itemTransform);
  }
}

void MinimapIcon::PointNorth(const GameObject& tracked) {
  transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, tracked.transform().eulerAngles().y + kArtTurn));
}

void MinimapIcon::PointAtItem(const GameObject& tracked, const GameObject& item) {
  itemDirection = item.transform().position() - tracked.transform().position();
  itemDirection.y = 0.0f;
  itemDistance = glm::length(itemDirection);
  const Minimap* owner = minimap.get();
  const float radius = owner ? owner->ViewRadius() : 0.0f;
  if (itemDistance <= radius) {
    SetShown(false);  // on the radar itself
    return;
  }
  SetShown(true);
  // Measured on the ground from the tracked heading, as the radar turns.
  const float yaw = glm::radians(tracked.transform().eulerAngles().y);
  const glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
  const glm::vec3 direction = itemDirection / itemDistance;
  itemAngle = glm::degrees(std::acos(std::clamp(glm::dot(forward, direction), -1.0f, 1.0f)));
  if (glm::dot(direction, right) < 0.0f) itemAngle = 360.0f - itemAngle;
  transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -itemAngle + kArtTurn));
}

}  // namespace gorvak
