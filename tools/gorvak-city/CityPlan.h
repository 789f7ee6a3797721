#pragma once

#include <cstdint>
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

// One box of the city as a template instance: which template, its name,
// where its centre is, its size and colour.
struct Piece {
  std::string templatePath;
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  float yaw = 0.0f;
  std::string colour;  // #RRGGBB; empty keeps the template's
  std::string surface = {};  // a physic material path; empty keeps the template's
};

// The three generated branches of the level.
struct CityPlan {
  std::vector<Piece> street;     // ground, walls, pavements, parks, markings, lamps, trees
  std::vector<Piece> buildings;  // one object per building
  std::vector<Piece> misc;       // benches, kiosks, bins
};

CityPlan PlanCity(const CitySize& size);
BlockUse UseOfBlock(const CitySize& size, int column, int row);
District DistrictOf(const CitySize& size, int column, int row);
const char* DistrictName(District district);

}  // namespace gorvak::city
