/*
 * Turns the city's block grid into flat coloured rectangles and writes them as one template for
 * the radar. PlanMap runs a short-lived MapPlanner that lays the large quads first (land, roads,
 * walls) and then puts every block and its contents over the road quad, so the streets are simply
 * what the blocks leave bare. Height decides which quad covers which. WriteMapPlane takes the
 * finished list and writes it in the same order, converting metres to the scale of the quad
 * template.
 */
#include "MapPlan.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace gorvak::city {

namespace {

// The plan's looks: unlit and out of the fog, so the radar shows the colours
// of the city as they are (docs/art.md), seen from high above.
constexpr const char* kFields = "Materials/Map/Fields_Material";
constexpr const char* kWall = "Materials/Map/Wall_Material";
constexpr const char* kRoad = "Materials/Map/Road_Material";
constexpr const char* kPavement = "Materials/Map/Pavement_Material";
constexpr const char* kGrass = "Materials/Map/Grass_Material";
constexpr const char* kPath = "Materials/Map/Path_Material";
constexpr const char* kPlaza = "Materials/Map/Plaza_Material";
constexpr const char* kMonument = "Materials/Map/Monument_Material";

struct DistrictLook {
  District district;
  const char* material;
};
const DistrictLook kDistrictLooks[] = {
    {District::Downtown, "Materials/Map/Downtown_Material"},
    {District::OldTown, "Materials/Map/OldTown_Material"},
    {District::Industrial, "Materials/Map/Industrial_Material"},
    {District::Harbour, "Materials/Map/Harbour_Material"},
    {District::Residential, "Materials/Map/Residential_Material"},
};

const char* LookOf(District district) {
  for (const DistrictLook& look : kDistrictLooks) {
    if (look.district == district) return look.material;
  }
  // Reached only by a district without a row in the table; its lot then has the same look as the
  // pavement around it.
  return kPavement;
}

// Layers of the plan, bottom to top, 0.5 m apart: enough for the radar
// camera's depth to keep them apart, 300 m away.
constexpr float kLandLayer = 0.0f;
constexpr float kRoadLayer = 0.5f;
// Walls and blocks share this height, which works while the margin keeps them apart: at the
// default size the outer blocks end 313 m from the centre and the walls start at 351 m.
constexpr float kBlockLayer = 1.0f;
constexpr float kLotLayer = 1.5f;
constexpr float kDetailLayer = 2.0f;

std::string Cell(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }

// Writes at most three decimals and drops the zeros that say nothing: 6.5 goes from "6.500" to
// "6.5", and 100 from "100.000" to "100". The point stops the stripping, so the zeros of whole
// numbers stay. A tiny negative value would end as "-0" and becomes "0".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

class MapPlanner {
 public:
  MapPlanner(const CitySize& size, float side) : size_(size), side_(side) {}

  std::vector<MapQuad> Run() {
    // At the default size this is 320 + 7 + 24 = 351 m. The north and south walls are 4 m longer
    // than the city is wide, 706 m, so they also fill the corners that the east and west walls
    // leave open.
    const float half = size_.halfExtent();
    Add("Map_Fields", 0, 0, side_, side_, kLandLayer, kFields);
    Add("Map_Roads", 0, 0, 2 * half, 2 * half, kRoadLayer, kRoad);
    // The walls, drawn 2 m wide so the radar shows where the city ends.
    Add("Map_WallNorth", 0, half + 1, 2 * half + 4, 2, kBlockLayer, kWall);
    Add("Map_WallSouth", 0, -half - 1, 2 * half + 4, 2, kBlockLayer, kWall);
    Add("Map_WallEast", half + 1, 0, 2, 2 * half, kBlockLayer, kWall);
    Add("Map_WallWest", -half - 1, 0, 2, 2 * half, kBlockLayer, kWall);
    for (int column = 0; column < size_.blocks; ++column) {
      for (int row = 0; row < size_.blocks; ++row) AddBlock(column, row);
    }
    // Hands the list over without copying it, which leaves the planner spent: Run is meant for one
    // call per planner.
    return std::move(quads_);
  }

 private:
  void Add(std::string name, float x, float z, float width, float depth, float height, const char* material) {
    quads_.push_back(MapQuad{std::move(name), x, z, width, depth, height, material});
  }

  void AddBlock(int column, int row) {
    const float x = size_.blockCentre(column);
    const float z = size_.blockCentre(row);
    const std::string cell = Cell(column, row);
    // What is left inside the pavement on both sides: 50 - 2 * 3 = 44 m at the default size.
    // Centred on the block, it leaves a 3 m rim of the block quad showing.
    const float lot = size_.blockSize - 2.0f * size_.pavementWidth;
    const BlockUse use = UseOfBlock(size_, column, row);
    Add("Map_Block_" + cell, x, z, size_.blockSize, size_.blockSize, kBlockLayer,
        use == BlockUse::Plaza ? kPlaza : kPavement);
    switch (use) {
      case BlockUse::Park:
        Add("Map_Park_" + cell, x, z, lot, lot, kLotLayer, kGrass);
        Add("Map_ParkPathX_" + cell, x, z, lot, 4.0f, kDetailLayer, kPath);
        Add("Map_ParkPathZ_" + cell, x, z, 4.0f, lot, kDetailLayer, kPath);
        break;
      case BlockUse::Plaza: Add("Map_Monument_" + cell, x, z, 8.0f, 8.0f, kLotLayer, kMonument); break;
      case BlockUse::Parking: Add("Map_Parking_" + cell, x, z, lot, lot, kLotLayer, kRoad); break;
      // Landmarks are drawn like ordinary buildings, in the colour of their district.
      case BlockUse::Landmark:
      case BlockUse::Buildings:
        Add("Map_Lot_" + cell, x, z, lot, lot, kLotLayer, LookOf(DistrictOf(size_, column, row)));
        break;
    }
  }

  const CitySize& size_;
  float side_;
  std::vector<MapQuad> quads_;
};

}  // namespace

std::vector<MapQuad> PlanMap(const CitySize& size, float sideOfMap) { return MapPlanner(size, sideOfMap).Run(); }

bool WriteMapPlane(const std::filesystem::path& file, const std::vector<MapQuad>& quads, const std::string& header) {
  std::ofstream out(file, std::ios::binary);
  out << header << "// The radar's street plan: flat quads on the layer Map, seen from above by the map camera.\n"
      << "object MapPlane {\n  layer = Map\n";
  // The quad template is a plane of 10 x 10 m.
  for (const MapQuad& quad : quads) {
    // Position goes out as x, height, z. A scale of 1 stands for 10 m, so a 50 m block is written
    // with scale 5.
    out << "  instance Prefabs/2D/MapQuad_Prefab { name = " << quad.name << "; position = " << Number(quad.x) << " "
        << Number(quad.height) << " " << Number(quad.z) << "; scale = " << Number(quad.width / 10.0f) << " 1 "
        << Number(quad.depth / 10.0f) << "; MeshRenderer { material = " << quad.material << " } }\n";
  }
  out << "}\n";
  // Closing first flushes what is still buffered, so the test below catches a late write error as
  // well as a file that never opened.
  out.close();
  if (!out) {
    std::cerr << "gorvak-city: cannot write " << file.string() << '\n';
    return false;
  }
  std::cout << file.string() << ": " << quads.size() << " objects\n";
  return true;
}

}  // namespace gorvak::city
