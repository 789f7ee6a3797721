#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "CityPlan.h"

namespace gorvak::city {

// One flat rectangle of the street plan the radar looks down on: its
// centre on the ground, its size, how far above the plan's base it lies
// (later layers cover earlier ones) and its look.
struct MapQuad {
  std::string name;
  float x = 0.0f;
  float z = 0.0f;
  float width = 1.0f;
  float depth = 1.0f;
  float height = 0.0f;
  std::string material;  // a material by resource path
};

// The street plan of the whole map square (sideOfMap metres across, the
// city in the middle): the land beyond the walls, the walls, the roads,
// each block's pavement and what stands on it in its district's colour
// (buildings), grass and paths (parks), paving (the square), tarmac (the
// car park).
std::vector<MapQuad> PlanMap(const CitySize& size, float sideOfMap);

// Writes the plan as the template "MapPlane" of flat quads on the layer
// "Map"; false, with the reason on stderr, when it cannot.
bool WriteMapPlane(const std::filesystem::path& file, const std::vector<MapQuad>& quads, const std::string& header);

}  // namespace gorvak::city
