#pragma once

#include <string>

#include <glm/glm.hpp>

#include "interface/KTweener.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// Moves an object between two anchor objects: world position, world Euler
// angles, local scale and, for interface elements, the rectangle's size.
class KTweenTransform : public KTweener {
 public:
  struct Placement {
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngles{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec2 size{0.0f};
  };

  Handle<GameObject> from;
  Handle<GameObject> to;
  // What a layout file names instead of a handle: a path below this object,
  // or from the scene's top after "/", looked up each time a pass starts.
  std::string fromPath;
  std::string toPath;
  Placement start;
  Placement end;
  Placement value;

  // Takes an anchor's placement as the start or the end.
  void SetFromValues(const GameObject& anchor);
  void SetToValues(const GameObject& anchor);

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

  static Placement Capture(const GameObject& object);

  static const FieldTable<KTweenTransform>& Fields();

 protected:
  // The anchors: the handle when code set one, else the named object; none
  // when neither finds anything.
  GameObject* fromAnchor() const;
  GameObject* toAnchor() const;
};

}  // namespace gorvak
