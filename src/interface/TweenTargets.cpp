/*
 * Picks the parts of an object that a tween changes: its graphics for colour, its rectangle for
 * size or position. The list of graphics starts with the result of the single lookup, so both
 * agree on which graphic comes first.
 */
#include "interface/TweenTargets.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

Graphic* FindTweenGraphic(const GameObject& object) {
  if (Graphic* image = object.GetComponent<UiImage>()) return image;
  if (Graphic* raw = object.GetComponent<RawImage>()) return raw;
  return object.GetComponent<Text>();
}

std::vector<Graphic*> TweenGraphics(const GameObject& object, bool includeChildren) {
  std::vector<Graphic*> graphics;
  if (Graphic* own = FindTweenGraphic(object)) graphics.push_back(own);
  if (!includeChildren) return graphics;
  // Switched-off branches keep their look until they are shown again.
  for (Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
    // The search finds the object's own graphic again, so it is skipped here: an object with one
    // image and one child text gives two entries, not three.
    if (std::find(graphics.begin(), graphics.end(), graphic) == graphics.end()) graphics.push_back(graphic);
  }
  return graphics;
}

RectTransform* FindTweenRect(const GameObject& object) { return object.GetComponent<RectTransform>(); }

}  // namespace gorvak
