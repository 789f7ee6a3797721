/*
 * Holds the proportions of the shared humanoid as two tables, one of bones and one of body boxes,
 * and scales them to a figure. Boxes refer to bones by name, and their places are measured from
 * the bone, not from the ground.
 */
#include "platform/animation/HumanoidRig.h"

namespace gorvak {
namespace {

// Proportions as fractions of the height; x is also widened by the build.
struct BoneRow {
  const char* name;
  const char* parent;
  float x, y, z;
};

// Parents must come before their children, as the builder resolves them in one pass. The heights
// add up to the figure: the foot bone lies at 0.53 - 0.02 - 0.24 - 0.23 = 0.04, and the head bone
// at 0.87.
constexpr BoneRow kBones[] = {
    {"Bip", "", 0.0f, 0.53f, 0.0f},
    {"Spine1", "Bip", 0.0f, 0.05f, 0.0f},
    {"Spine2", "Spine1", 0.0f, 0.11f, 0.0f},
    {"Neck", "Spine2", 0.0f, 0.15f, 0.0f},
    {"Head", "Neck", 0.0f, 0.03f, 0.0f},
    {"LUpperArm", "Spine2", -0.125f, 0.13f, 0.0f},
    {"LForearm", "LUpperArm", 0.0f, -0.17f, 0.0f},
    {"LHand", "LForearm", 0.0f, -0.155f, 0.0f},
    {"RUpperArm", "Spine2", 0.125f, 0.13f, 0.0f},
    {"RForearm", "RUpperArm", 0.0f, -0.17f, 0.0f},
    {"RHand", "RForearm", 0.0f, -0.155f, 0.0f},
    {"LThigh", "Bip", -0.055f, -0.02f, 0.0f},
    {"LCalf", "LThigh", 0.0f, -0.24f, 0.0f},
    {"LFoot", "LCalf", 0.0f, -0.23f, 0.0f},
    {"RThigh", "Bip", 0.055f, -0.02f, 0.0f},
    {"RCalf", "RThigh", 0.0f, -0.24f, 0.0f},
    {"RFoot", "RCalf", 0.0f, -0.23f, 0.0f},
};

struct BoxRow {
  const char* bone;
  const char* colour;
  float w, h, d;  // w and d widen with the build
  float x, y, z;
  float jointBlend;
};

// The foot box reaches 0.04 below its bone, to the ground, and the head box 0.13 above its bone,
// to 1.0. Forearm and calf boxes start 0.005 above their joint, inside the box above, and share
// their top corners half and half with the parent bone.
constexpr BoxRow kBody[] = {
    {"Bip", "legs", 0.19f, 0.09f, 0.11f, 0.0f, 0.0f, 0.0f, 0.0f},
    {"Spine1", "torso", 0.18f, 0.11f, 0.11f, 0.0f, 0.055f, 0.0f, 0.3f},
    {"Spine2", "torso", 0.23f, 0.15f, 0.12f, 0.0f, 0.07f, 0.0f, 0.3f},
    {"Neck", "skin", 0.05f, 0.04f, 0.05f, 0.0f, 0.015f, 0.0f, 0.0f},
    {"Head", "skin", 0.095f, 0.13f, 0.11f, 0.0f, 0.065f, 0.005f, 0.0f},
    {"LUpperArm", "arms", 0.055f, 0.18f, 0.06f, 0.0f, -0.08f, 0.0f, 0.0f},
    {"LForearm", "arms", 0.05f, 0.16f, 0.05f, 0.0f, -0.075f, 0.0f, 0.5f},
    {"LHand", "skin", 0.035f, 0.08f, 0.05f, 0.0f, -0.04f, 0.0f, 0.0f},
    {"RUpperArm", "arms", 0.055f, 0.18f, 0.06f, 0.0f, -0.08f, 0.0f, 0.0f},
    {"RForearm", "arms", 0.05f, 0.16f, 0.05f, 0.0f, -0.075f, 0.0f, 0.5f},
    {"RHand", "skin", 0.035f, 0.08f, 0.05f, 0.0f, -0.04f, 0.0f, 0.0f},
    {"LThigh", "legs", 0.08f, 0.25f, 0.085f, 0.0f, -0.115f, 0.0f, 0.0f},
    {"LCalf", "legs", 0.065f, 0.23f, 0.07f, 0.0f, -0.11f, 0.0f, 0.5f},
    {"LFoot", "feet", 0.06f, 0.04f, 0.14f, 0.0f, -0.02f, 0.03f, 0.0f},
    {"RThigh", "legs", 0.08f, 0.25f, 0.085f, 0.0f, -0.115f, 0.0f, 0.0f},
    {"RCalf", "legs", 0.065f, 0.23f, 0.07f, 0.0f, -0.11f, 0.0f, 0.5f},
    {"RFoot", "feet", 0.06f, 0.04f, 0.14f, 0.0f, -0.02f, 0.03f, 0.0f},
};

}  // namespace

std::vector<RigBone> HumanoidBones(const FigureDescription& figure) {
  const float h = figure.height;
  std::vector<RigBone> bones;
  for (const BoneRow& row : kBones) {
    // Build moves the shoulders and hips sideways only: at height 1.85 and build 1.1 the upper arm
    // sits 0.125 * 1.85 * 1.1, about 0.254, from the middle.
    bones.push_back({row.name, row.parent, glm::vec3(row.x * h * figure.build, row.y * h, row.z * h)});
  }
  return bones;
}

std::vector<BodyBox> HumanoidBody(const FigureDescription& figure) {
  const float h = figure.height;
  const float b = figure.build;
  std::vector<BodyBox> body;
  for (const BoxRow& row : kBody) {
    // Width and depth take the build but height does not, so a broad figure keeps its height. The
    // centre takes only the height.
    body.push_back({{row.bone, row.colour, glm::vec3(row.w * h * b, row.h * h, row.d * h * b),
                     glm::vec3(row.x * h, row.y * h, row.z * h)},
                    row.jointBlend});
  }
  return body;
}

}  // namespace gorvak
