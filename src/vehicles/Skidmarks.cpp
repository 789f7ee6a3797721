/*
 * Keeps the skid points of a wheel in a fixed ring and turns them into a mesh of quads.
 * AddSkidMark returns a mark's number, which the caller passes back as lastIndex to extend the
 * strip. Marks are known by their running number and At maps that to a slot, so a number can
 * outlive its slot's content; Live filters those out. LateUpdate rebuilds the whole mesh through
 * BuildMesh when a mark was added.
 */
#include "vehicles/Skidmarks.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Interpolation.h"
#include "platform/render/MeshFilter.h"

namespace gorvak {

void Skidmarks::Awake() {
  // At takes the mark's number modulo maxMarks, so zero would divide by zero.
  if (maxMarks < 1) maxMarks = 1;
  skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
  // mesh() gives the object a new empty mesh of its own when it has none.
  if (MeshFilter* filter = gameObject().GetComponent<MeshFilter>()) filter->mesh();
}

std::int32_t Skidmarks::AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity,
                                    std::int32_t lastIndex) {
  intensity = std::min(intensity, 1.0f);
  // Passing this -1 back as lastIndex makes the next mark start a new strip.
  if (intensity < 0.0f) return -1;
  // A mark may be added before Awake has sized the ring.
  if (skidmarks.empty()) skidmarks.assign(static_cast<std::size_t>(std::max(maxMarks, 1)), markSection{});
  markSection& current = At(numMarks);
  current.pos = pos + normal * groundOffset;
  current.normal = normal;
  current.intensity = intensity;
  current.lastIndex = lastIndex;
  // A strip's first mark has no earlier point to take a direction from, so its edges wait for the
  // second mark.
  if (lastIndex != -1) {
    markSection& last = At(lastIndex);
    // Two points in one place (drifting at a standstill) give no sideways
    // direction: the edges then meet in the middle instead of turning NaN.
    const glm::vec3 side = NormalizeOrZero(glm::cross(current.pos - last.pos, normal));
    // With a markWidth of 0.5 each edge lies 0.25 from the middle.
    const glm::vec3 half = side * markWidth * 0.5f;
    current.posl = current.pos + half;
    current.posr = current.pos - half;
    current.tangent = glm::vec4(side, 1.0f);
    if (last.lastIndex == -1) {
      last.tangent = current.tangent;
      last.posl = current.pos + half;
      last.posr = current.pos - half;
    }
  }
  const std::int32_t mark = numMarks;
  ++numMarks;
  updated = true;
  return mark;
}

// With 1024 slots and 1500 marks added, lastIndex must be at least 476. Mark 476 itself, linked to
// 475, is still in the ring but draws nothing.
bool Skidmarks::Live(const markSection& aSection) const {
  // Marks before numMarks - maxMarks have been overwritten; the one at it
  // is still in the ring, so its segment is drawn.
  return aSection.lastIndex != -1 && aSection.lastIndex >= numMarks - maxMarks;
}

std::size_t Skidmarks::SegmentCount() const {
  // Slots not yet written hold a lastIndex of 0, which Live would accept until the ring overflows,
  // so the search stops at the marks really added.
  const auto count = static_cast<std::size_t>(std::min(numMarks, maxMarks));
  return static_cast<std::size_t>(std::count_if(skidmarks.begin(),
                                                skidmarks.begin() + static_cast<std::ptrdiff_t>(count),
                                                [this](const markSection& section) { return Live(section); }));
}

void Skidmarks::BuildMesh(Mesh& aMesh) const {
  const std::size_t segments = SegmentCount();
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec4> tangents;
  std::vector<Color> colors;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> triangles;
  vertices.reserve(segments * 4);
  normals.reserve(segments * 4);
  tangents.reserve(segments * 4);
  colors.reserve(segments * 4);
  uv.reserve(segments * 4);
  triangles.reserve(segments * 6);
  const auto count = static_cast<std::size_t>(std::min(numMarks, maxMarks));
  for (std::size_t i = 0; i < count; ++i) {
    const markSection& c = skidmarks[i];
    if (!Live(c)) continue;
    const markSection& l = At(c.lastIndex);
    const auto k = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {l.posl, l.posr, c.posl, c.posr});
    normals.insert(normals.end(), {l.normal, l.normal, c.normal, c.normal});
    tangents.insert(tangents.end(), {l.tangent, l.tangent, c.tangent, c.tangent});
    const Color from(0.0f, 0.0f, 0.0f, l.intensity), to(0.0f, 0.0f, 0.0f, c.intensity);
    colors.insert(colors.end(), {from, from, to, to});
    uv.insert(uv.end(), {glm::vec2(0.0f, 0.0f), glm::vec2(0.25f, 0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(0.25f, 1.0f)});
    // Both triangles wind the same way; for k = 4 they are 4, 6, 5 and 6, 7, 5. Segments share no
    // vertices.
    triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
  }
  aMesh.Clear();
  aMesh.SetVertices(std::move(vertices));
  aMesh.SetNormals(std::move(normals));
  aMesh.SetTangents(std::move(tangents));
  aMesh.SetTriangles(std::move(triangles));
  aMesh.SetColors(std::move(colors));
  aMesh.SetUv(std::move(uv));
}

void Skidmarks::LateUpdate() {
  if (!updated) return;
  updated = false;
  MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter) return;
  if (const MeshPtr& mesh = filter->mesh()) BuildMesh(*mesh);
}

}  // namespace gorvak
