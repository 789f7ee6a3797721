#pragma once

#include <string>

#include <glm/glm.hpp>

#include "interface/Minimap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

// One edge pointer on the radar's rim, turned toward its object from the
// tracked object's heading, shown only while the object is beyond the
// radar's reach. A north pointer (stickNorth, set in the layout) always
// shows which way north lies.
//
// The pointer turns about its own pivot at the radar's centre; its image
// sits on the rim along the pointer's -x axis, so a turn of -90 degrees
// puts it at the top.
class MinimapIcon : public Behaviour {
 public:
  static const FieldTable<MinimapIcon>& Fields();

  Handle<Minimap> minimap;
  std::string minimapPath;  // the layout names the minimap by path
  Handle<GameObject> itemTransform;
  Handle<GameObject> mapTargetTransform;
  bool stickNorth = false;
  glm::vec3 itemDirection{0.0f};
  float itemAngle = 0.0f;
  float itemDistance = 0.0f;
  Handle<UiImage> image;

  // Whether the image shows now.
  bool shown() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void PointNorth(const GameObject& tracked);
  void PointAtItem(const GameObject& tracked, const GameObject& item);
  void SetShown(bool shown);
};

}  // namespace gorvak
