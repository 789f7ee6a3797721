#pragma once

#include <vector>

namespace gorvak {

class Canvas;

// Every canvas there is, kept as canvases are made and freed, so the
// interface finds its canvases each frame without a walk of the whole scene.
class CanvasList {
 public:
  static void Add(Canvas& canvas);
  static void Remove(Canvas& canvas);

  // The canvases on objects of the running world, shown or not, in no set
  // order (templates outside the world are left out).
  static std::vector<Canvas*> InWorld();
  // The shown top-level canvases in drawing order: by sortOrder, canvases of
  // one order as they come in the scene's tree. A canvas nested in another
  // draws as part of the one above it, so it is not among them.
  static std::vector<Canvas*> Shown();
};

}  // namespace gorvak
