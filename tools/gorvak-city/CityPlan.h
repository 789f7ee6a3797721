#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace gorvak::city {

// The districts of the city; each has its own palette and building heights
// (docs/art.md).
enum class District { Downtown, OldTown, Industrial, Harbour, Residential };

// What stands on one block.
enum class BlockUse { Buildings, Park, Plaza, Landmark, Parking };

// The numbers that shape the city. Lengths in metres (units); the hero
// stands 1.85 tall and a lane is 3.5 wide.
struct CitySize {
  int blocks = 10;              // blocks along each side
  float laneWidth = 3.5f;
  int lanes = 4;                // per road, both directions together
  float blockSize = 50.0f;      // kerb to kerb, pavement included
  float pavementWidth = 3.0f;
  float kerbHeight = 0.2f;
  float margin = 24.0f;         // ground beyond the outer roads
  float wallHeight = 5.0f;
  float outskirts = 1000.0f;    // open land beyond the walls, for whatever flies over them
  std::uint32_t seed = 9;

  float roadWidth() const { return laneWidth * static_cast<float>(lanes); }
  float pitch() const { return blockSize + roadWidth(); }
  // Centre of the road with index i (0 .. blocks) across the city.
  float roadCentre(int i) const { return (static_cast<float>(i) - static_cast<float>(blocks) * 0.5f) * pitch(); }
  // Centre of the block with index i (0 .. blocks - 1).
  float blockCentre(int i) const { return roadCentre(i) + pitch() * 0.5f; }
  float halfExtent() const { return roadCentre(blocks) + roadWidth() * 0.5f + margin; }
};

// A shape written out as corners in metres and triangles over them
// (clockwise seen from outside), with the collider that goes with it: a box
// of that size about that centre, or, for a shape that is no box, the
// convex hull of the corners.
struct PieceMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> triangles;
  bool hullCollider = false;
  glm::vec3 colliderSize{1.0f};
  glm::vec3 colliderCenter{0.0f};
};

// One box of the city as a template instance: which template, its name,
// where its centre is (a building: the middle of its foot), its size and
// colour, and the shape it shows when it is not the template's.
struct Piece {
  std::string templatePath;
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  float yaw = 0.0f;
  std::string colour;  // #RRGGBB; empty keeps the template's
  std::string surface = {};  // a physic material path; empty keeps the template's
  std::optional<PieceMesh> mesh = {};
};

// The generated branches of the level.
struct CityPlan {
  std::vector<Piece> street;     // ground, walls, pavements, parks, markings, lamps, trees
  std::vector<Piece> buildings;  // one object per building, each a mesh of its own at scale 1
  std::vector<Piece> misc;       // benches, kiosks, bins, red barrels, crates
  std::vector<Piece> landmarks;  // the stacked landmarks: tower, hall, monument, water tower
};

// The height classes of the buildings, each an entry of "Destructibles":
// "BuildingLow" below 15 m, "BuildingMid" from 15 to 40 m, "BuildingTall"
// above.
const char* HeightClass(float height);

CityPlan PlanCity(const CitySize& size);
BlockUse UseOfBlock(const CitySize& size, int column, int row);
District DistrictOf(const CitySize& size, int column, int row);
const char* DistrictName(District district);

}  // namespace gorvak::city
