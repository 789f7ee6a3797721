/*
 * Works out where a skin's bones are now, relative to the body object, and can skin the vertices
 * on the CPU. Bones are looked up by name when first needed and again when one is lost.
 */
#include "platform/animation/SkinnedFigure.h"

#include <algorithm>
#include <functional>

namespace gorvak {

void SkinnedFigure::FindBones() {
  bones_.assign(mesh_->boneNames.size(), Handle<GameObject>());
  // The bones may hang beside the body rather than below it, so the search starts at its parent.
  GameObject& figure = gameObject().parent() ? *gameObject().parent() : gameObject();
  const std::function<void(GameObject&)> visit = [&](GameObject& object) {
    const auto& names = mesh_->boneNames;
    const auto found = std::find(names.begin(), names.end(), object.name());
    // If two objects share a bone's name, the one visited last wins.
    if (found != names.end()) bones_[found - names.begin()] = Handle<GameObject>(&object);
    for (const auto& child : object.children()) visit(*child);
  };
  visit(figure);
}

std::vector<glm::mat4> SkinnedFigure::BoneToMesh() {
  if (!mesh_) return {};
  const bool lost = std::any_of(bones_.begin(), bones_.end(), [](const Handle<GameObject>& b) { return !b; });
  if (bones_.size() != mesh_->boneNames.size() || lost) FindBones();
  const glm::mat4 worldToMesh = transform().worldToLocalMatrix();
  std::vector<glm::mat4> matrices;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // A missing bone leaves its vertices at rest.
    matrices.push_back(bones_[i] ? worldToMesh * bones_[i]->transform().localToWorldMatrix()
                                 : glm::inverse(mesh_->inverseBind[i]));
  }
  return matrices;
}

std::vector<glm::vec3> SkinnedFigure::WorldPositions() {
  if (!mesh_) return {};
  std::vector<glm::vec3> positions = SkinPositions(*mesh_, BoneToMesh());
  // Skinning ends in this object's space, so one more step leads to the world.
  for (glm::vec3& p : positions) p = transform().TransformPoint(p);
  return positions;
}

}  // namespace gorvak
