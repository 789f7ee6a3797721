#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace gorvak {

// A mesh whose vertices follow up to four bones each. Positions and normals
// are in the figure's space at rest; a bone's inverse bind matrix takes
// them from there into the bone's own space.
struct SkinnedMeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec3> colours;
  std::vector<glm::ivec4> boneIndices;
  std::vector<glm::vec4> boneWeights;
  std::vector<unsigned> indices;  // triangles
  std::vector<std::string> boneNames;
  std::vector<glm::mat4> inverseBind;
};

// Where the vertices are, given each bone's current matrix from its own
// space into the figure's (the renderer does the same on the GPU).
std::vector<glm::vec3> SkinPositions(const SkinnedMeshData& mesh, const std::vector<glm::mat4>& boneToFigure);

}  // namespace gorvak
