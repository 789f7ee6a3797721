#pragma once

#include <string>
#include <vector>

#include "platform/animation/FigureDescription.h"

namespace gorvak {

// A bone of the humanoid rig every figure shares, placed against its
// parent at rest. The clips name these bones; the figure puts its type in
// front ("Gorvak Spine1").
struct RigBone {
  std::string name;
  std::string parent;  // empty for the root, "Bip"
  glm::vec3 offset{0.0f};
};

// A body box on a bone; a box with a joint blend lets the vertices at its
// top follow the parent bone that much, so knees and elbows bend softly.
struct BodyBox {
  FigurePart part;
  float jointBlend = 0.0f;
};

// The rig scaled to a figure's height and build. Feet stand on y = 0, the
// top of the head is at the figure's height, the figure faces +Z.
std::vector<RigBone> HumanoidBones(const FigureDescription& figure);
// The plain body (before the figure's own parts), coloured skin, torso,
// arms, legs and feet.
std::vector<BodyBox> HumanoidBody(const FigureDescription& figure);

}  // namespace gorvak
