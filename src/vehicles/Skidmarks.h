#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace gorvak {

// One point of a skid strip: where, facing how, its two edges and how dark.
struct markSection {
  glm::vec3 pos{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec4 tangent{0.0f};
  glm::vec3 posl{0.0f};
  glm::vec3 posr{0.0f};
  float intensity = 0.0f;
  std::int32_t lastIndex = 0;  // the mark before it in its strip; -1 starts a strip
};

// One wheel's skid marks: a fixed ring of sections (mark n at n mod
// maxMarks, so the oldest are overwritten) drawn as one mesh, rebuilt after
// the frame's logic only when a mark was added.
class Skidmarks : public Behaviour {
 public:
  std::int32_t maxMarks = 1024;
  float markWidth = 0.5f;
  float groundOffset = 0.02f;
  std::int32_t numMarks = 0;  // marks added so far; never wraps
  std::vector<markSection> skidmarks;
  bool updated = false;

  // Adds a point after lastIndex (-1: a new strip); the new mark's number,
  // or -1 when the intensity is below 0.
  std::int32_t AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity, std::int32_t lastIndex);
  // Writes the live segments into aMesh (what the after-frame step does).
  void BuildMesh(Mesh& aMesh) const;
  // The segments the mesh holds now.
  std::size_t SegmentCount() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  markSection& At(std::int32_t aMark) { return skidmarks[static_cast<std::size_t>(aMark % maxMarks)]; }
  const markSection& At(std::int32_t aMark) const { return skidmarks[static_cast<std::size_t>(aMark % maxMarks)]; }
  bool Live(const markSection& aSection) const;
};

}  // namespace gorvak
