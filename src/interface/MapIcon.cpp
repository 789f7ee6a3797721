/*
 * Keeps a radar icon over its object: Start notes the icon's height and places it, LateUpdate
 * moves it on, and either one destroys it once the object's handle is empty.
 */
#include "interface/MapIcon.h"

#include "platform/core/World.h"

namespace gorvak {

const FieldTable<MapIcon>& MapIcon::Fields() {
  static const FieldTable<MapIcon> table =
      FieldTable<MapIcon>().Add("staticItem", &MapIcon::staticItem).Add("turnWithItem", &MapIcon::turnWithItem);
  return table;
}

bool MapIcon::following() const {
  return !gameObject().IsDestroying() && itemTransform && !itemTransform->IsDestroying();
}

void MapIcon::Start() {
  if (!itemTransform) {
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  // Read before Follow, which writes it back as y: height 7 over an object at (120, 3, -40) gives
  // (120, 7, -40).
  initialHeight = transform().localPosition().y;
  Follow();
}

// After the frame's moves, as the map's camera.
void MapIcon::LateUpdate() {
  if (!itemTransform) {
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  // A static icon was placed once by Start but still goes with its object.
  if (!staticItem) Follow();
}

void MapIcon::Follow() {
  const Transform& item = itemTransform->transform();
  const glm::vec3 position = item.position();
  transform().SetLocalPosition(glm::vec3(position.x, initialHeight, position.z));
  if (turnWithItem) transform().SetLocalEulerAngles(glm::vec3(0.0f, item.eulerAngles().y, 0.0f));
}

}  // namespace gorvak
