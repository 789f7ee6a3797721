/*
 * Bends a mesh to its bones on the CPU and hands the result out as an ordinary mesh in world
 * space. Bones are remembered as paths relative to the base object and looked up when first
 * needed, then held through handles. DrawnMesh turns each bone into a matrix, blends the matrices
 * per vertex and refills one mesh that is reused between calls.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Log.h"

namespace gorvak {

// The resolved bones are left out on purpose: the copy looks its paths up under its own base and
// so follows its own skeleton.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : SurfaceRenderer(other), bonePaths(other.bonePaths), mesh_(other.mesh_) {}

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

// Bones usually sit beside the renderer, so paths start at its parent, or at the object itself
// when it is a root.
GameObject* SkinnedMeshRenderer::Base() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent : &gameObject();
}

void SkinnedMeshRenderer::SetBones(const std::vector<GameObject*>& bones) {
  bonePaths.clear();
  bones_.clear();
  const std::string basePath = Base()->Path() + "/";
  for (GameObject* bone : bones) {
    bones_.emplace_back(bone);
    const std::string path = bone ? bone->Path() : std::string();
    // With base path Hero/, the bone Hero/Hips/Spine is stored as Hips/Spine; one outside the base
    // keeps its full path.
    bonePaths.push_back(path.rfind(basePath, 0) == 0 ? path.substr(basePath.size()) : path);
  }
}

void SkinnedMeshRenderer::ResolveBones() {
  bones_.clear();
  for (const std::string& path : bonePaths) {
    GameObject* bone = Base()->Find(path);
    if (!bone) Log::Warning("[SkinnedMeshRenderer] " + gameObject().Path() + ": no bone " + path);
    // A missing bone still takes its place, because the weights refer to bones by index; it also
    // keeps the counts equal, so the search and its warning are not repeated on each call.
    bones_.emplace_back(bone);
  }
}

std::vector<GameObject*> SkinnedMeshRenderer::bones() {
  if (bones_.size() != bonePaths.size()) ResolveBones();
  std::vector<GameObject*> found;
  for (const Handle<GameObject>& bone : bones_) found.push_back(bone.get());
  return found;
}

const Mesh* SkinnedMeshRenderer::DrawnMesh() {
  // A caller has to expect null, for no mesh as well as for one that reports a problem.
  if (!mesh_ || !mesh_->Problem().empty()) return nullptr;
  const std::vector<GameObject*> bonesNow = bones();
  const auto& weights = mesh_->boneWeights();
  const auto& bindposes = mesh_->bindposes();
  // Each bone's move from the bind pose into the world this frame; a missing
  // bone keeps its part of the mesh where the renderer is.
  std::vector<glm::mat4> skin(bindposes.size(), transform().localToWorldMatrix());
  for (std::size_t b = 0; b < bindposes.size() && b < bonesNow.size(); ++b) {
    if (bonesNow[b]) skin[b] = bonesNow[b]->transform().localToWorldMatrix() * bindposes[b];
  }
  std::vector<glm::vec3> positions(mesh_->vertexCount());
  const glm::mat4 own = transform().localToWorldMatrix();
  for (std::size_t v = 0; v < positions.size(); ++v) {
    const glm::vec4 p(mesh_->vertices()[v], 1.0f);
    // Without weights or bind poses the mesh moves rigidly with the renderer.
    if (weights.empty() || skin.empty()) {
      positions[v] = glm::vec3(own * p);
      continue;
    }
    glm::vec4 sum(0.0f);
    for (int k = 0; k < 4; ++k) {
      const int bone = weights[v].bones[k];
      const float weight = weights[v].weights[k];
      // Skipped influences are not made up for by the others: weights adding up to less than 1
      // pull the vertex toward the world origin.
      if (weight <= 0.0f || bone < 0 || bone >= static_cast<int>(skin.size())) continue;
      sum += weight * (skin[bone] * p);
    }
    positions[v] = glm::vec3(sum);
  }
  // These parts do not depend on the pose, so they are copied only when the triangle or texture
  // coordinate counts differ.
  if (skinned_.triangles().size() != mesh_->triangles().size() || skinned_.uv().size() != mesh_->uv().size()) {
    skinned_.SetTriangles(mesh_->triangles());
    skinned_.SetUv(mesh_->uv());
    skinned_.SetColors(mesh_->colors());
  }
  skinned_.SetVertices(std::move(positions));
  // The pointer refers to the reused member, so its vertices change with the next call.
  return &skinned_;
}

}  // namespace gorvak
