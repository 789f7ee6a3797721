/*
 * Skins a mesh on the CPU by summing each vertex's place under its bones, scaled by their weights.
 */
#include "platform/animation/SkinnedMeshData.h"

namespace gorvak {

std::vector<glm::vec3> SkinPositions(const SkinnedMeshData& mesh, const std::vector<glm::mat4>& boneToFigure) {
  std::vector<glm::vec3> skinned(mesh.positions.size(), glm::vec3(0.0f));
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    const glm::vec4 rest(mesh.positions[v], 1.0f);
    for (int k = 0; k < 4; ++k) {
      const float weight = mesh.boneWeights[v][k];
      // Skips unused slots before their bone index is read. Weights are used as given, without
      // scaling them to a sum of 1.
      if (weight <= 0.0f) continue;
      const int bone = mesh.boneIndices[v][k];
      skinned[v] += weight * glm::vec3(boneToFigure[bone] * mesh.inverseBind[bone] * rest);
    }
  }
  return skinned;
}

}  // namespace gorvak
