#include "platform/animation/FigureBuilder.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/HumanoidRig.h"
#include "platform/animation/SkinnedFigure.h"
#include "platform/app/Paths.h"
#include "platform/core/World.h"

namespace gorvak {
namespace {

// The six faces of a unit box: normal, and two axes spanning the face.
struct Face {
  glm::vec3 normal, u, v;
};
constexpr Face kFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

struct RestBones {
  std::vector<std::string> names;       // rig names ("Spine1")
  std::vector<int> parents;
  std::vector<glm::vec3> figurePlaces;  // at rest, in the figure's space
};

RestBones PlaceBones(const std::vector<RigBone>& rig) {
  RestBones rest;
  for (const RigBone& bone : rig) {
    int parent = -1;
    for (std::size_t i = 0; i < rest.names.size(); ++i) {
      if (rest.names[i] == bone.parent) parent = static_cast<int>(i);
    }
    rest.names.push_back(bone.name);
    rest.parents.push_back(parent);
    rest.figurePlaces.push_back(bone.offset + (parent >= 0 ? rest.figurePlaces[parent] : glm::vec3(0.0f)));
  }
  return rest;
}

int BoneIndex(const RestBones& rest, const std::string& name) {
  for (std::size_t i = 0; i < rest.names.size(); ++i) {
    if (rest.names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void AddBox(SkinnedMeshData& mesh, const RestBones& rest, const BodyBox& box, const glm::vec3& colour) {
  const int bone = BoneIndex(rest, box.part.bone);
  if (bone < 0) return;
  const int parent = rest.parents[bone];
  const glm::vec3 half = box.part.size * 0.5f;
  const glm::vec3 centre = rest.figurePlaces[bone] + box.part.at;
  for (const Face& face : kFaces) {
    const auto first = static_cast<unsigned>(mesh.positions.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      const glm::vec3 unit = face.normal + corner.x * face.u + corner.y * face.v;
      mesh.positions.push_back(centre + unit * half);
      mesh.normals.push_back(face.normal);
      mesh.colours.push_back(colour);
      // The top of a jointed box bends with the bone above.
      const bool atJoint = box.jointBlend > 0.0f && parent >= 0 && unit.y > 0.0f;
      mesh.boneIndices.emplace_back(bone, atJoint ? parent : 0, 0, 0);
      mesh.boneWeights.emplace_back(atJoint ? 1.0f - box.jointBlend : 1.0f, atJoint ? box.jointBlend : 0.0f, 0, 0);
    }
    for (const unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
  }
}

}  // namespace

std::shared_ptr<const SkinnedMeshData> BuildFigureMesh(const FigureDescription& figure) {
  const RestBones rest = PlaceBones(HumanoidBones(figure));
  auto mesh = std::make_shared<SkinnedMeshData>();
  for (std::size_t i = 0; i < rest.names.size(); ++i) {
    mesh->boneNames.push_back(figure.type + " " + rest.names[i]);
    mesh->inverseBind.push_back(glm::translate(glm::mat4(1.0f), -rest.figurePlaces[i]));
  }
  for (const BodyBox& box : HumanoidBody(figure)) AddBox(*mesh, rest, box, figure.Colour(box.part.colour));
  for (const FigurePart& part : figure.parts) AddBox(*mesh, rest, {part, 0.0f}, figure.Colour(part.colour));
  return mesh;
}

GameObject* BuildFigure(World& world, const FigureDescription& figure,
                        std::shared_ptr<const AnimatorController> controller, GameObject* parent) {
  GameObject* root = world.CreateObject(figure.type + "_Prefab", parent);
  world.CreateObject(figure.type, root)->AddComponent<SkinnedFigure>(BuildFigureMesh(figure));
  std::map<std::string, GameObject*> made;
  for (const RigBone& bone : HumanoidBones(figure)) {
    GameObject* above = bone.parent.empty() ? root : made.at(bone.parent);
    GameObject* object = world.CreateObject(figure.type + " " + bone.name, above);
    object->transform().SetLocalPosition(bone.offset);
    made[bone.name] = object;
  }
  if (controller) root->AddComponent<Animator>()->SetController(std::move(controller));
  return root;
}

GameObject* LoadFigure(World& world, const std::string& type, GameObject* parent) {
  const std::string folder = Paths::AssetsDir() + "/Animation/";
  const FigureDescription figure = LoadFigureFile(folder + "Figures/" + type + ".figure");
  std::shared_ptr<const AnimatorController> controller;
  if (!figure.controller.empty()) {
    // Figures of one kind share their controller and its clips.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> loaded;
    auto& cached = loaded[figure.controller];
    if (!cached) cached = LoadControllerFile(folder + "Controllers/" + figure.controller + ".controller");
    controller = cached;
  }
  return BuildFigure(world, figure, controller, parent);
}

}  // namespace gorvak
