#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class dtNavMesh;
class dtNavMeshQuery;

namespace gorvak {

// What the mesh is built from: triangles in world space, each either ground
// a character may walk on or part of an obstacle (a building, a wall) that
// he walks around and never onto.
struct NavigationGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three vertex indices a triangle
  std::vector<bool> walkable;  // one a triangle
  // Solid volumes: nothing inside them is ground, not even the floor
  // beneath them that their walls close in.
  struct Volume {
    std::array<glm::vec3, 4> footprint;  // the base's corners, in order round it
    float low = 0.0f;
    float high = 0.0f;
  };
  std::vector<Volume> solids;

  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isWalkable);
  // Whether any triangle is ground: without, no mesh is worth building.
  bool HasGround() const;
  // An axis-aligned box from its two corners: its top is walkable ground
  // (a raised pavement) or, for an obstacle, not, and it is solid.
  void AddBox(const glm::vec3& low, const glm::vec3& high, bool isWalkable);
  // A box turned any way: the four corners of its base in order round it,
  // then the four above them.
  void AddBox(const std::array<glm::vec3, 8>& corners, bool isWalkable);
};

// The size of whoever walks the mesh, and how finely it is cut.
struct NavigationSettings {
  float cellSize = 0.4f;     // metres across a cell of the grid
  float cellHeight = 0.2f;   // metres up a cell
  float agentHeight = 1.8f;  // a ceiling lower than this is no way
  float agentRadius = 0.4f;  // kept from every wall
  float agentClimb = 0.45f;  // a step up he takes without jumping
  float maxSlope = 45.0f;    // degrees; steeper ground is no way
  // The part of the ground the mesh covers, x and z from the low corner to
  // the high one (the play area, not the fields beyond it); all of it when
  // the corners are the same.
  glm::vec2 areaLow{0.0f};
  glm::vec2 areaHigh{0.0f};
};

// A navigation mesh built once from geometry, queried for paths, the nearest
// point on it and whether a straight line can be walked.
class NavigationMesh {
 public:
  ~NavigationMesh();
  NavigationMesh(const NavigationMesh&) = delete;
  NavigationMesh& operator=(const NavigationMesh&) = delete;

  // None, with the reason in error, when the geometry gives no mesh.
  static std::unique_ptr<NavigationMesh> Build(const NavigationGeometry& geometry, const NavigationSettings& settings,
                                               std::string& error);

  // The corners of a path from one point to the other, both ends included;
  // empty when either end is off the mesh or no way leads there.
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to) const;
  // The point of the mesh nearest to the point, looked for within reach
  // metres across and up and down; none when nothing is that near.
  std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float reach) const;
  // Whether the straight line between two points on the mesh stays on it.
  bool Walkable(const glm::vec3& from, const glm::vec3& to) const;

  int polygonCount() const { return polygons_; }

 private:
  NavigationMesh() = default;
  unsigned int NearestPolygon(const glm::vec3& point, const float* extents, glm::vec3& nearest) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
  float searchExtents_[3] = {2.0f, 4.0f, 2.0f};
};

}  // namespace gorvak
