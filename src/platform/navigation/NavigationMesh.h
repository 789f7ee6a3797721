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

// What the mesh is built from, in world space: ground a character may walk
// on, and obstacles (buildings, walls) that he walks around and never onto.
struct NavigationGeometry {
  // Triangles, each ground or part of an obstacle.
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three vertex indices a triangle
  std::vector<bool> walkable;  // one a triangle
  // Boxes along the world's axes, solid from bottom to top: the streets,
  // pavements and most buildings of a city. They fill the grid column by
  // column, far cheaper than their faces would.
  struct Block {
    glm::vec3 low;
    glm::vec3 high;
    bool walkable = false;  // its top is ground
  };
  std::vector<Block> blocks;
  // Solid volumes: nothing inside them is ground, not even the floor
  // beneath them that their walls close in.
  struct Volume {
    std::vector<glm::vec3> footprint;  // a convex outline seen from above, in order round it
    float low = 0.0f;
    float high = 0.0f;
  };
  std::vector<Volume> solids;

  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isWalkable);
  // An axis-aligned box from its two corners: its top is walkable ground
  // (a raised pavement) or, for an obstacle, not, and it is solid.
  void AddBox(const glm::vec3& low, const glm::vec3& high, bool isWalkable);
  // A box turned any way: the four corners of its base in order round it,
  // then the four above them.
  void AddBox(const std::array<glm::vec3, 8>& corners, bool isWalkable);
  // A convex solid from its points (a hull): its faces block and nothing
  // inside it is ground.
  void AddSolid(const std::vector<glm::vec3>& points, const std::vector<int>& faces);

  // Whether anything is ground: without, no mesh is worth building.
  bool HasGround() const;
  bool empty() const { return triangles.empty() && blocks.empty(); }

 private:
  void AddVolume(const std::vector<glm::vec3>& points);
};

// The size of whoever walks the mesh, and how finely it is cut.
struct NavigationSettings {
  float cellSize = 0.4f;     // metres across a cell of the grid
  float cellHeight = 0.2f;   // metres up a cell
  float agentHeight = 1.8f;  // a ceiling lower than this is no way
  float agentRadius = 0.4f;  // kept from every wall
  float agentClimb = 0.45f;  // a step up he takes without jumping
  float maxSlope = 45.0f;    // degrees; steeper ground is no way
  // The longest edge along a wall, in metres: shorter makes more polygons
  // (a search opens more), longer thinner ones.
  float maxEdgeLength = 12.0f;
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
  // The polygons of the last path searched, kept for the next search.
  mutable std::vector<unsigned int> corridor_;
  float searchExtents_[3] = {2.0f, 4.0f, 2.0f};
};

}  // namespace gorvak
