/*
 * Turns a figure description into one skinned mesh and a tree of objects that carries it. Bones
 * and body boxes come from the humanoid rig, each box is added to shared vertex arrays weighted to
 * its bone, and the same bone order then serves the weights, the bind poses and the renderer's
 * bone list. One assembly routine fills the tree through a callback, so a figure made in a world
 * and a detached template get the same shape. Loading by file or type first reads the description,
 * then the controller it names, and builds last.
 */
#include "platform/animation/FigureBuilder.h"

#include <functional>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerFile.h"
#include "platform/animation/HumanoidRig.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/core/Paths.h"
#include "platform/resources/ResourceStore.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace gorvak {
namespace {

// The height of the figure the clips' moves are written for.
constexpr float kClipFigureHeight = 1.85f;

// The six faces of a unit box: normal, and two axes spanning the face.
struct Face {
  glm::vec3 normal, u, v;
};
constexpr Face kFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// The three arrays run in parallel: one index is the same bone in each, and also the bone number
// written into the vertex weights.
struct RestBones {
  std::vector<std::string> names;       // rig names ("Spine1")
  std::vector<int> parents;
  std::vector<glm::vec3> figurePlaces;  // at rest, in the figure's space
};

// Adds up offsets down the rig in one pass, so a parent must be listed before its children. At
// height 1.85, Bip lies at y 0.9805 and Spine1, 0.0925 above it, at 1.073. A bone whose parent is
// empty or not yet listed counts as a root, with its offset as its place.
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

// The arrays of a mesh while it is put together.
struct MeshArrays {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<Color> colours;
  std::vector<BoneWeight> weights;
  std::vector<std::uint32_t> triangles;
};

// Appends 24 vertices and 12 triangles for one box. Corners are repeated for each face because
// every face needs its own flat normal. A box on a bone the rig lacks adds nothing.
void AddBox(MeshArrays& mesh, const RestBones& rest, const BodyBox& box, const glm::vec3& colour) {
  const int bone = BoneIndex(rest, box.part.bone);
  if (bone < 0) return;
  const int parent = rest.parents[bone];
  const glm::vec3 half = box.part.size * 0.5f;
  const glm::vec3 centre = rest.figurePlaces[bone] + box.part.at;
  for (const Face& face : kFaces) {
    // Triangle indices count from the start of the whole mesh, so this face's corners are offset
    // by the vertices already there.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      // Each component comes out as -1 or 1, so multiplying by half the size reaches a corner of
      // the box. The test for the top below relies on this sign.
      const glm::vec3 unit = face.normal + corner.x * face.u + corner.y * face.v;
      mesh.positions.push_back(centre + unit * half);
      mesh.normals.push_back(face.normal);
      mesh.colours.push_back(Color(colour, 1.0f));
      // The top of a jointed box bends with the bone above.
      const bool atJoint = box.jointBlend > 0.0f && parent >= 0 && unit.y > 0.0f;
      BoneWeight weight;
      // Unused slots name bone 0 with weight 0, and the weights in use add up to 1. With a joint
      // blend of 0.3, a top corner follows its own bone by 0.7 and the parent by 0.3.
      weight.bones = {bone, atJoint ? parent : 0, 0, 0};
      weight.weights = {atJoint ? 1.0f - box.jointBlend : 1.0f, atJoint ? box.jointBlend : 0.0f, 0.0f, 0.0f};
      mesh.weights.push_back(weight);
    }
    // The corners go round anticlockwise seen from outside; the renderer's
    // front faces wind the other way.
    for (const std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.triangles.push_back(first + i);
  }
}

}  // namespace

// The figure's own parts follow the body with a joint blend of 0, so they move rigidly with their
// bone. Bones have no rotation at rest, which is why a bind pose is just a move by the negated
// place: for Bip at y 0.9805, down by 0.9805.
MeshPtr BuildFigureMesh(const FigureDescription& figure) {
  const RestBones rest = PlaceBones(HumanoidBones(figure));
  MeshArrays arrays;
  for (const BodyBox& box : HumanoidBody(figure)) AddBox(arrays, rest, box, figure.Colour(box.part.colour));
  for (const FigurePart& part : figure.parts) AddBox(arrays, rest, {part, 0.0f}, figure.Colour(part.colour));
  std::vector<glm::mat4> bindposes;
  for (const glm::vec3& place : rest.figurePlaces) bindposes.push_back(glm::translate(glm::mat4(1.0f), -place));
  auto mesh = std::make_shared<Mesh>(figure.type);
  mesh->SetVertices(std::move(arrays.positions));
  mesh->SetNormals(std::move(arrays.normals));
  mesh->SetColors(std::move(arrays.colours));
  mesh->SetTriangles(std::move(arrays.triangles));
  mesh->SetBoneWeights(std::move(arrays.weights));
  mesh->SetBindposes(std::move(bindposes));
  return mesh;
}

namespace {

// Makes an object named so under a parent of the tree being built.
using MakeObject = std::function<GameObject*(const std::string& name, GameObject& parent)>;

// The grips hang this far below the wrists: where a hand closes on a weapon.
constexpr float kGripBelowWrist = 0.07f;
// The wrist's rig name, then the ending of the grip object's name. The first must match a bone of
// the rig, or that grip is not made.
constexpr std::pair<const char*, const char*> kGrips[] = {{"RHand", "R Hand"}, {"LHand", "L Hand"}};

// Fills the figure's root: the body, the bones and their grips, the skin and
// the animator.
void AssembleFigure(GameObject& root, const MakeObject& make, const FigureDescription& figure,
                    std::shared_ptr<const AnimatorController> controller) {
  // Made before the bones so that it becomes the root's first child.
  GameObject* body = make(figure.type, root);
  std::map<std::string, GameObject*> made;
  std::vector<GameObject*> bones;
  for (const RigBone& bone : HumanoidBones(figure)) {
    // Looks up the parent by rig name, without the type in front. The rig must list parents first
    // here too, since at() throws for a name not made yet.
    GameObject* above = bone.parent.empty() ? &root : made.at(bone.parent);
    GameObject* object = make(figure.type + " " + bone.name, *above);
    object->transform().SetLocalPosition(bone.offset);
    made[bone.name] = object;
    bones.push_back(object);
  }
  for (const auto& [wrist, grip] : kGrips) {
    if (const auto found = made.find(wrist); found != made.end()) {
      GameObject* object = make(figure.type + " " + grip, *found->second);
      object->transform().SetLocalPosition(glm::vec3(0.0f, -kGripBelowWrist, 0.0f));
    }
  }
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(BuildFigureMesh(figure));
  // The colours live in the vertices; one plain material serves every figure.
  static const MaterialPtr kFigureMaterial = std::make_shared<Material>("Figure");
  skin->SetSharedMaterial(kFigureMaterial);
  // Index i here must be the bone that the mesh's weights and bind poses call i. Both lists follow
  // HumanoidBones, and the grips are left out because no vertex follows them.
  skin->SetBones(bones);
  if (controller) {
    auto* animator = root.AddComponent<Animator>();
    // Fits the clips' moves to this figure's size: a height of 2.0 gives 2.0 / 1.85, about 1.08.
    animator->motionScale = figure.height / kClipFigureHeight;
    animator->SetController(std::move(controller));
  }
}

// Figures of one kind share their controller and its clips.
std::shared_ptr<const AnimatorController> ControllerOf(const FigureDescription& figure, const std::string& file) {
  if (figure.controller.empty()) return nullptr;
  static std::map<std::filesystem::path, std::shared_ptr<const AnimatorController>> loaded;
  const std::filesystem::path controllerFile = FigureControllerFile(figure, file);
  // Keyed by the resolved file, so figures naming the same controller share one object, kept until
  // the program ends. If loading throws, the entry stays null and the next call tries again.
  auto& cached = loaded[controllerFile];
  if (!cached) cached = LoadControllerFile(controllerFile.string());
  return cached;
}

}  // namespace

GameObject* BuildFigure(World& world, const FigureDescription& figure,
                        std::shared_ptr<const AnimatorController> controller, GameObject* parent) {
  GameObject* root = world.CreateObject(figure.type + "_Prefab", parent);
  AssembleFigure(
      *root, [&world](const std::string& name, GameObject& above) { return world.CreateObject(name, &above); }, figure,
      std::move(controller));
  return root;
}

std::unique_ptr<GameObject> BuildFigureTemplate(const FigureDescription& figure,
                                                std::shared_ptr<const AnimatorController> controller) {
  std::unique_ptr<GameObject> root = GameObject::CreateDetached(figure.type + "_Prefab");
  AssembleFigure(
      *root,
      [](const std::string& name, GameObject& above) {
        // The parent takes ownership of the new object, so the returned root owns the whole tree.
        return above.AdoptDetachedChild(GameObject::CreateDetached(name));
      },
      figure, std::move(controller));
  return root;
}

std::unique_ptr<GameObject> LoadFigureTemplate(const std::filesystem::path& file) {
  const FigureDescription figure = LoadFigureFile(file.string());
  return BuildFigureTemplate(figure, ControllerOf(figure, file.string()));
}

GameObject* LoadFigure(World& world, const std::string& type, GameObject* parent) {
  const std::string resourcePath = "Animation/Figures/" + type + ".figure";
  const auto file = ResourceStore::Resolve(resourcePath);
  if (!file) throw TextError(Paths::AssetsDir() + "/" + resourcePath, 0, "cannot be read");
  const FigureDescription figure = LoadFigureFile(file->string());
  // The controller is loaded as an argument, before BuildFigure runs, so a faulty one throws
  // before any object of the figure enters the world.
  return BuildFigure(world, figure, ControllerOf(figure, file->string()), parent);
}

}  // namespace gorvak
