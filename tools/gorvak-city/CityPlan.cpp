/*
 * Plans a city on a square grid of blocks and returns it as lists of pieces, each with a template
 * path, name, position, scale, turn and colour. PlanCity runs a Planner, which lays the ground,
 * walls and road markings first and then fills the blocks column by column. UseOfBlock picks what
 * a block holds and DistrictOf picks its palette and building heights; both depend on the grid
 * alone and draw nothing at random. The random sources are shared by all blocks, so adding,
 * dropping or reordering a draw changes everything drawn later from the same source.
 */
#include "CityPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace gorvak::city {

namespace {

// A small random source of our own, so the same seed gives the same city
// with every compiler and library.
class Dice {
 public:
  // A state of zero would stay zero through the shifts and xors in Next, so a zero seed is swapped
  // for a fixed non-zero one.
  explicit Dice(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // The draw is cut to 0..9999, so there are 10000 even steps and high itself is left out.
  // Between(5, 10) with a draw of 5000 gives 7.5.
  float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() % 10000) / 10000.0f; }
  // Gives 0 to count - 1. The count must be positive, since the remainder by zero is undefined.
  int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }
  bool Chance(float share) { return Between(0.0f, 1.0f) < share; }
  // Costs one draw whichever element comes out, so a call whose result is dropped still moves the
  // sequence on.
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  std::uint32_t state_;
};

// The palette and the building heights of each district (docs/art.md).
struct DistrictStyle {
  District district;
  std::array<const char*, 6> walls;
  float minHeight;
  float maxHeight;
  int maxSplit;  // lots along each side of a block
};

// Heights are for the body of a building; a stepped top comes on top of them. A maxSplit of 3
// allows up to 3 by 3 lots, so nine buildings on one block.
const DistrictStyle kStyles[] = {
    {District::Downtown, {"#5b6f86", "#6f8599", "#8797a8", "#4a5a6e", "#9fb0bf", "#3d4b5c"}, 34.0f, 96.0f, 2},
    {District::OldTown, {"#a0523d", "#b8734e", "#c9955c", "#8c4a3b", "#d2b48c", "#a86b4f"}, 9.0f, 21.0f, 3},
    {District::Industrial, {"#7d6e5d", "#8a8f7a", "#6b6f5e", "#9a5b3c", "#a8a59b", "#5f6661"}, 8.0f, 16.0f, 2},
    {District::Harbour, {"#7fb3c8", "#e0c97a", "#d98c7a", "#9cc5a1", "#e8e2d0", "#b6a6cf"}, 10.0f, 24.0f, 3},
    {District::Residential, {"#d8c3a5", "#c9b79c", "#b9c7b1", "#e3d5c0", "#a9b8c9", "#d4a89a"}, 7.0f, 18.0f, 3},
};

const DistrictStyle& StyleOf(District district) {
  for (const DistrictStyle& s : kStyles) {
    if (s.district == district) return s;
  }
  // A district without a row falls back to the first one, Downtown, so the order of the table
  // matters.
  return kStyles[0];
}

// Shared colours of the streets and parks.
constexpr const char* kAsphalt = "#3b3e42";
constexpr const char* kPavement = "#a7a49c";
constexpr const char* kPlaza = "#c2b8a3";
constexpr const char* kGrass = "#6e9b4f";
constexpr const char* kPath = "#c8b88a";
constexpr const char* kLineWhite = "#e8e8e0";
constexpr const char* kLineYellow = "#e0b53a";
constexpr const char* kWall = "#6c6a64";

constexpr const char* kAsphaltSurface = "PhysicMaterials/Asphalt";
constexpr const char* kGrassSurface = "PhysicMaterials/Grass";

constexpr const char* kBox = "Prefabs/City/Box_Prefab";
constexpr const char* kMarking = "Prefabs/City/Marking_Prefab";
constexpr const char* kBuilding = "Prefabs/City/Building_Prefab";
constexpr const char* kSteppedBuilding = "Prefabs/City/BuildingStepped_Prefab";
constexpr const char* kCylinder = "Prefabs/City/BuildingCylinder_Prefab";
constexpr const char* kSphere = "Prefabs/City/BuildingSphere_Prefab";
constexpr const char* kCone = "Prefabs/City/BuildingCone_Prefab";
constexpr const char* kLamp = "Prefabs/City/StreetLamp_Prefab";
constexpr const char* kTree = "Prefabs/City/Tree_Prefab";
constexpr const char* kBench = "Prefabs/City/Bench_Prefab";
constexpr const char* kKiosk = "Prefabs/City/Kiosk_Prefab";
constexpr const char* kBin = "Prefabs/City/Bin_Prefab";
constexpr const char* kTrafficLight = "Prefabs/City/TrafficLight_Prefab";
constexpr const char* kHydrant = "Prefabs/City/Hydrant_Prefab";
constexpr const char* kRedBarrel = "Prefabs/City/RedBarrel_Prefab";
constexpr const char* kCrate = "Prefabs/City/Crate_Prefab";
constexpr const char* kFields = "#8a9a62";

// How far above the ground each prop template has its origin (the middle of
// its main part); the templates in assets/Prefabs/City say the same.
struct PropTemplate {
  const char* path;
  float originHeight;
};
const PropTemplate kProps[] = {{kLamp, 3.0f},    {kTree, 1.5f},       {kBench, 0.225f},
                               {kKiosk, 1.3f},   {kBin, 0.45f},       {kTrafficLight, 2.5f},
                               {kHydrant, 0.4f}, {kRedBarrel, 0.45f}, {kCrate, 0.5f}};

// Compares the text of the paths, not their addresses. A path without a row gives 0, which leaves
// the origin of the piece at the height the caller passed.
float OriginHeight(const char* path) {
  for (const PropTemplate& p : kProps) {
    if (std::string_view(p.path) == path) return p.originHeight;
  }
  return 0.0f;
}

// The turn about the up axis that points a template's +X toward a direction
// on the ground.
float YawToward(float dx, float dz) { return glm::degrees(std::atan2(-dz, dx)); }

std::string Cell(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }

// Adds a box from its lowest to its highest corner to a mesh: eight corners
// and twelve triangles, each turned so it faces away from the box's middle.
void AddBox(PieceMesh& mesh, const glm::vec3& low, const glm::vec3& high) {
  // Indices count from the vertices already in the mesh, so a second box can be added to the same
  // mesh: its corners are 8 to 15.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The bits of k choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is high x,
  // low y, high z. The face table below relies on this numbering.
  for (int k = 0; k < 8; ++k) {
    mesh.vertices.emplace_back(k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z);
  }
  const glm::vec3 middle = (low + high) * 0.5f;
  // The four corners of each face, going round it.
  constexpr std::array<std::array<std::uint32_t, 4>, 6> kFaces = {
      {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
  for (const auto& face : kFaces) {
    std::array<std::uint32_t, 4> f = face;
    const glm::vec3 a = mesh.vertices[first + f[0]];
    const glm::vec3 b = mesh.vertices[first + f[1]];
    const glm::vec3 c = mesh.vertices[first + f[2]];
    // Corners 0 and 2 of a face lie on its diagonal, so their midpoint is the centre of the face.
    // For the low x face 0, 2, 6, 4 the cross product points to +x while the face lies to -x, so
    // the test below swaps two corners and the ring becomes 0, 4, 6, 2.
    const glm::vec3 centre = (a + c) * 0.5f;
    // Clockwise seen from outside: the cross product points out.
    if (glm::dot(glm::cross(b - a, c - a), centre - middle) < 0.0f) std::swap(f[1], f[3]);
    // Two triangles share the diagonal from f[0] to f[2]. Swapping f[1] and f[3] turns both round
    // and keeps that diagonal.
    for (const std::uint32_t corner : {f[0], f[1], f[2], f[0], f[2], f[3]}) mesh.triangles.push_back(first + corner);
  }
}

}  // namespace

// Both 15 and 40 count as mid. The result becomes the start of a building's name, so changing a
// string here renames the pieces.
const char* HeightClass(float height) {
  if (height < 15.0f) return "BuildingLow";
  if (height <= 40.0f) return "BuildingMid";
  return "BuildingTall";
}

namespace {

// Holds the plan while it grows. It keeps only a reference to the CitySize, which must outlive it,
// and each Planner is good for one Run because the plan is moved out at the end.
class Planner {
 public:
  // The second source starts from a changed seed so that the two sequences differ. If the xor
  // happens to give zero, Dice replaces it like any other zero seed.
  explicit Planner(const CitySize& size) : size_(size), dice_(size.seed), yardDice_(size.seed ^ 0x5A17u) {}

  CityPlan Run() {
    AddGroundAndWalls();
    AddRoadMarkings();
    // Columns outside, rows inside: this order decides which draws each block gets, so swapping
    // the loops would give another city for the same seed.
    for (int column = 0; column < size_.blocks; ++column) {
      for (int row = 0; row < size_.blocks; ++row) AddBlock(column, row);
    }
    return std::move(plan_);
  }

 private:
  // Height of the pavement's upper face. Whatever stands on a block starts from here, while the
  // roads lie at 0.
  float Top() const { return size_.kerbHeight; }
  // Side of the square left inside the pavement, which runs round all four sides of the block and
  // so is taken off twice.
  float LotSize() const { return size_.blockSize - 2.0f * size_.pavementWidth; }

  // Appends to the street list. Callers that need a surface set it on street.back() straight
  // afterwards, so no other piece may be added in between. A null colour becomes an empty one.
  void Street(const char* path, std::string name, glm::vec3 position, glm::vec3 scale, const char* colour,
              float yaw = 0.0f) {
    plan_.street.push_back(Piece{path, std::move(name), position, scale, yaw, colour ? colour : ""});
  }

  void AddGroundAndWalls() {
    const float half = size_.halfExtent();
    // One unit thick with its middle at -0.5, so the upper face lies at 0, the level of the roads.
    Street(kBox, "Street_Ground", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, kAsphalt);
    plan_.street.back().surface = kAsphaltSurface;
    // Below the city's ground and reaching far beyond the walls: whoever
    // flies over them still lands on something.
    const float land = 2 * (half + size_.outskirts);
    // The upper face lies at -0.05, a little under the city's ground, so the two large faces never
    // share a plane and flicker.
    Street(kBox, "Street_Outskirts", {0, -0.55f, 0}, {land, 1, land}, kFields);
    plan_.street.back().surface = kGrassSurface;
    const float h = size_.wallHeight;
    // The walls stand just outside the ground, with their inner faces at half. North and south are
    // 2 longer, which fills the corners without overlap: with half at 100 they run from -101 to
    // 101 and the east and west walls from -100 to 100.
    Street(kBox, "Street_WallNorth", {0, h / 2, half + 0.5f}, {2 * half + 2, h, 1}, kWall);
    Street(kBox, "Street_WallSouth", {0, h / 2, -half - 0.5f}, {2 * half + 2, h, 1}, kWall);
    Street(kBox, "Street_WallEast", {half + 0.5f, h / 2, 0}, {1, h, 2 * half}, kWall);
    Street(kBox, "Street_WallWest", {-half - 0.5f, h / 2, 0}, {1, h, 2 * half}, kWall);
  }

  // Doubling i avoids halving an odd block count. With 10 blocks the roads 4, 5 and 6 are central;
  // with 9 blocks only 4 and 5 are.
  bool IsCentral(int i) const { return std::abs(2 * i - size_.blocks) <= 2; }

  void AddRoadMarkings() {
    const float w = size_.roadWidth();
    const float y = 0.02f;
    // There is one more road than blocks in each direction, since roads also run along the outer
    // edges; hence <= here and < for the segments between crossings.
    for (int road = 0; road <= size_.blocks; ++road) {
      for (int segment = 0; segment < size_.blocks; ++segment) {
        const float along = size_.blockCentre(segment);
        const float across = size_.roadCentre(road);
        // Each yellow line stops 2 short of the block's corners at both ends, which keeps it out
        // of the crossing.
        const float length = size_.blockSize - 4.0f;
        Street(kMarking, "Street_LineX_" + Cell(segment, road), {along, y, across}, {length, 0.04f, 0.3f}, kLineYellow);
        Street(kMarking, "Street_LineZ_" + Cell(road, segment), {across, y, along}, {0.3f, 0.04f, length}, kLineYellow);
      }
    }
    // Crossings are visited at every pair of roads, the outer edges included.
    for (int i = 0; i <= size_.blocks; ++i) {
      for (int j = 0; j <= size_.blocks; ++j) AddCrossing(i, j, w, y);
    }
  }

  // Traffic lights on two corners of the busy crossings in the middle.
  void AddTrafficLights(int i, int j, float w) {
    // The height starts from Top() because both lights stand past the road's edges, on the
    // pavement.
    const glm::vec3 centre(size_.roadCentre(i), Top() + OriginHeight(kTrafficLight), size_.roadCentre(j));
    // Both offsets are measured from the middle of the crossing. With a road 14 wide, the lights
    // stand 7.8 to one side and 10.5 along; the second is the first mirrored through the centre
    // and turned by 180 degrees.
    const float nearEdge = w / 2 + 0.8f;
    const float along = w / 2 + 3.5f;
    plan_.street.push_back(Piece{kTrafficLight, "TrafficLight_" + Cell(i, j) + "_0",
                                 centre + glm::vec3(nearEdge, 0, along), glm::vec3(1), 180.0f, ""});
    plan_.street.push_back(Piece{kTrafficLight, "TrafficLight_" + Cell(i, j) + "_1",
                                 centre + glm::vec3(-nearEdge, 0, -along), glm::vec3(1), 0.0f, ""});
  }

  // Stop lines on every side of a crossing; zebra stripes in the middle of
  // the city, where the most people walk.
  void AddCrossing(int i, int j, float w, float y) {
    const glm::vec3 centre(size_.roadCentre(i), y, size_.roadCentre(j));
    // The markings lie 1.5 outside the square where the two roads meet, so they cross the arms of
    // the road and not the junction.
    const float edge = w / 2 + 1.5f;
    // Both roads must be central, so the zebras and lights form a small square group in the middle
    // and not whole streets.
    const bool zebra = IsCentral(i) && IsCentral(j);
    if (zebra) AddTrafficLights(i, j, w);
    const std::array<glm::vec2, 4> sides = {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)};
    for (std::size_t s = 0; s < sides.size(); ++s) {
      const glm::vec2 d = sides[s];
      const std::string name = "Street_Crossing_" + Cell(i, j) + "_" + std::to_string(s);
      // For a side along x the marking must run along z to span the road, and the other way round;
      // the scales and stripe offsets below swap on this flag.
      const bool alongX = d.x != 0.0f;
      const glm::vec3 at = centre + glm::vec3(d.x * edge, 0, d.y * edge);
      if (!zebra) {
        Street(kMarking, name, at, alongX ? glm::vec3(0.5f, 0.04f, w - 1) : glm::vec3(w - 1, 0.04f, 0.5f), kLineWhite);
        continue;
      }
      for (int stripe = 0; stripe < 6; ++stripe) {
        // Six stripes at a fixed step of 2.2 cover 11 between the first and last middle. With a
        // road 14 wide they run from -5.5 to 5.5, evenly about the centre line.
        const float offset = -w / 2 + 1.5f + static_cast<float>(stripe) * 2.2f;
        const glm::vec3 p = at + (alongX ? glm::vec3(0, 0, offset) : glm::vec3(offset, 0, 0));
        Street(kMarking, name + "_" + std::to_string(stripe), p,
               alongX ? glm::vec3(2.5f, 0.04f, 1.0f) : glm::vec3(1.0f, 0.04f, 2.5f), kLineWhite);
      }
    }
  }

  void AddBlock(int column, int row) {
    const glm::vec3 centre(size_.blockCentre(column), 0, size_.blockCentre(row));
    const BlockUse use = UseOfBlock(size_, column, row);
    const float kerb = size_.kerbHeight;
    // The pavement is one solid box under the whole block, its middle at half the kerb height, so
    // it stands on the ground and ends at Top(). Grass, asphalt and buildings go on it.
    Street(kBox, "Street_Pavement_" + Cell(column, row), centre + glm::vec3(0, kerb / 2, 0),
           {size_.blockSize, kerb, size_.blockSize}, use == BlockUse::Plaza ? kPlaza : kPavement);
    AddCornerLamps(column, row, centre);
    const float kerbSide = size_.blockSize / 2 - 0.6f;
    // The hydrant takes one draw in every block, before the use is looked at, and stands 0.6 in
    // from the south kerb.
    plan_.street.push_back(Piece{kHydrant, "Hydrant_" + Cell(column, row),
                                 centre + glm::vec3(dice_.Between(-12, 12), Top() + OriginHeight(kHydrant), -kerbSide),
                                 glm::vec3(1), 0.0f, ""});
    const District district = DistrictOf(size_, column, row);
    switch (use) {
      case BlockUse::Park: AddPark(column, row, centre); break;
      case BlockUse::Plaza: AddPlaza(column, row, centre); break;
      case BlockUse::Landmark: AddLandmark(column, row, centre); break;
      case BlockUse::Parking: AddParking(column, row, centre); break;
      case BlockUse::Buildings: AddBuildings(column, row, centre, district); break;
    }
    // Trees go only round blocks with buildings in these two districts; parks plant their own.
    // They are drawn after the buildings, so a change here reaches the following blocks and not
    // this one's buildings.
    if (use == BlockUse::Buildings && (district == District::Residential || district == District::OldTown)) {
      AddStreetTrees(column, row, centre);
    }
    // Only the district counts here, not the use, so every industrial block gets barrels and
    // crates.
    if (district == District::Industrial) AddYardProps(column, row, centre);
  }

  // Red barrels in a row on the north pavement of an industrial block, close
  // enough that one going up takes the next, and two crates on its east side.
  void AddYardProps(int column, int row, const glm::vec3& centre) {
    // The middle line of the pavement strip, used both for the north side (+z) and the east side
    // (+x).
    const float middle = size_.blockSize / 2 - size_.pavementWidth / 2;
    const int barrels = 3 + yardDice_.Below(3);
    // With five barrels, 1.2 apart, the last one stands 4.8 past the start, so the row stays
    // between -14 and 10.8 along the block.
    const float start = yardDice_.Between(-14, 6);
    for (int k = 0; k < barrels; ++k) {
      const glm::vec3 at = centre + glm::vec3(start + 1.2f * static_cast<float>(k), Top(), middle);
      Misc(kRedBarrel, "RedBarrel_" + Cell(column, row) + "_" + std::to_string(k), at, yardDice_.Between(0, 360));
    }
    const float along = yardDice_.Between(-12, 8);
    for (int k = 0; k < 2; ++k) {
      const glm::vec3 at = centre + glm::vec3(middle, Top(), along + 1.6f * static_cast<float>(k));
      Misc(kCrate, "Crate_" + Cell(column, row) + "_" + std::to_string(k), at, yardDice_.Between(-10, 10));
    }
  }

  void AddCornerLamps(int column, int row, const glm::vec3& centre) {
    const float inset = size_.blockSize / 2 - 1.0f;
    const std::array<glm::vec2, 4> corners = {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)};
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const glm::vec3 at = centre + glm::vec3(corners[k].x * inset, Top() + OriginHeight(kLamp), corners[k].y * inset);
      // The arm reaches out over the crossing.
      const float yaw = YawToward(corners[k].x, corners[k].y);
      plan_.street.push_back(Piece{kLamp, "Lamp_" + Cell(column, row) + "_" + std::to_string(k), at, glm::vec3(1), yaw, ""});
    }
  }

  void AddStreetTrees(int column, int row, const glm::vec3& centre) {
    const float edge = size_.blockSize / 2 - size_.pavementWidth / 2;
    for (int side = 0; side < 4; ++side) {
      for (int k = -1; k <= 1; k += 2) {
        // Two trees on each side, a quarter of the block either way from its middle. Sides 0 and 1
        // are +z and -z, 2 and 3 are +x and -x; with "a" or "b" added the eight names stay
        // distinct.
        const float along = static_cast<float>(k) * size_.blockSize / 4;
        const glm::vec3 offset = side < 2 ? glm::vec3(along, 0, side == 0 ? edge : -edge)
                                          : glm::vec3(side == 2 ? edge : -edge, 0, along);
        AddTree("Tree_" + Cell(column, row) + "_" + std::to_string(side) + (k < 0 ? "a" : "b"),
                centre + offset + glm::vec3(0, Top(), 0));
      }
    }
  }

  // Takes the foot of the tree and raises it by the template's origin height, so callers must not
  // add that height themselves. Each tree costs one draw for its turn.
  void AddTree(std::string name, const glm::vec3& at) {
    plan_.street.push_back(
        Piece{kTree, std::move(name), at + glm::vec3(0, OriginHeight(kTree), 0), glm::vec3(1), dice_.Between(0, 360), ""});
  }

  void AddPark(int column, int row, const glm::vec3& centre) {
    const float lot = LotSize();
    const float grassTop = Top() + 0.1f;
    Street(kBox, "Street_Park_" + Cell(column, row), centre + glm::vec3(0, Top() + 0.05f, 0), {lot, 0.1f, lot}, kGrass);
    plan_.street.back().surface = kGrassSurface;
    Street(kMarking, "Street_ParkPathX_" + Cell(column, row), centre + glm::vec3(0, grassTop + 0.01f, 0),
           {lot, 0.04f, 4.0f}, kPath);
    Street(kMarking, "Street_ParkPathZ_" + Cell(column, row), centre + glm::vec3(0, grassTop + 0.01f, 0),
           {4.0f, 0.04f, lot}, kPath);
    int tree = 0;
    for (int qx = -1; qx <= 1; qx += 2) {
      for (int qz = -1; qz <= 1; qz += 2) {
        for (int k = 0; k < 4; ++k) {
          // The paths are 4 wide, so trees at least 5 from both middle lines stay clear of them,
          // and the other bound keeps them 3 inside the lawn. The lot must be wider than 16 for
          // the range to run upward.
          const glm::vec3 at = centre + glm::vec3(qx * dice_.Between(5, lot / 2 - 3), grassTop, qz * dice_.Between(5, lot / 2 - 3));
          AddTree("Tree_Park_" + Cell(column, row) + "_" + std::to_string(tree++), at);
        }
        const glm::vec3 bench = centre + glm::vec3(qx * 4.0f, grassTop, qz * 9.0f);
        // The tree counter has moved on by four in each quarter, so the benches get the distinct
        // endings 4, 8, 12 and 16.
        Misc(kBench, "Bench_" + Cell(column, row) + "_" + std::to_string(tree), bench, qx > 0 ? 90.0f : 270.0f);
      }
    }
    Misc(kBin, "Bin_" + Cell(column, row), centre + glm::vec3(3.2f, grassTop, 3.2f), 0.0f);
  }

  // A car park: asphalt with bays along two sides, the drive in the middle.
  void AddParking(int column, int row, const glm::vec3& centre) {
    const float lot = LotSize();
    const float y = Top() + 0.05f;
    Street(kBox, "Street_Parking_" + Cell(column, row), centre + glm::vec3(0, Top() + 0.025f, 0), {lot, 0.05f, lot}, kAsphalt);
    plan_.street.back().surface = kAsphaltSurface;
    for (int side = -1; side <= 1; side += 2) {
      for (int bay = 0; bay <= 14; ++bay) {
        const float x = -lot / 2 + 1.0f + static_cast<float>(bay) * 3.0f;
        // The side goes into the name as 0 or 2, which avoids a minus sign. Each line is 5.5 long
        // and ends 0.25 inside the edge of the lot.
        Street(kMarking, "Street_ParkingBay_" + Cell(column, row) + "_" + std::to_string(side + 1) + "_" + std::to_string(bay),
               centre + glm::vec3(x, y, static_cast<float>(side) * (lot / 2 - 3.0f)), {0.15f, 0.04f, 5.5f}, kLineWhite);
      }
    }
  }

  // For loose props: takes the foot position and adds the origin height by path, so callers pass
  // the height of the surface the prop stands on.
  void Misc(const char* path, std::string name, const glm::vec3& at, float yaw) {
    plan_.misc.push_back(Piece{path, std::move(name), at + glm::vec3(0, OriginHeight(path), 0), glm::vec3(1), yaw, ""});
  }

  // A part of a landmark: a template shape scaled to its size.
  void Landmark(const char* path, std::string name, const glm::vec3& base, const glm::vec3& size, const char* colour) {
    // The cylinder mesh is 2 tall at scale 1; every other shape is 1.
    const glm::vec3 scale = path == kCylinder ? glm::vec3(size.x, size.y / 2, size.z) : size;
    // The caller gives the foot of the part and its full size; the piece is placed by its middle.
    // A drum 5 tall on a base at 14 has its middle at 16.5 and a y scale of 2.5.
    plan_.landmarks.push_back(Piece{path, std::move(name), base + glm::vec3(0, size.y / 2, 0), scale, 0.0f, colour});
  }

  // A building of one box, or of a box with a smaller one stepped back on
  // its roof (its top, of the same colour), standing with the middle of its
  // foot at base.
  void Building(const std::string& place, const glm::vec3& base, const glm::vec3& size, float top, const char* colour) {
    // The mesh is built at true size with its origin at the foot, so the piece needs scale 1 and,
    // unlike a landmark, no lift by half its height.
    PieceMesh mesh;
    const glm::vec3 half(size.x / 2, 0, size.z / 2);
    AddBox(mesh, glm::vec3(-half.x, 0, -half.z), glm::vec3(half.x, size.y, half.z));
    const float height = size.y + top;
    if (top > 0.0f) {
      // The upper box starts at the roof and has 0.6 of the lower one's width and depth: a body 20
      // wide carries a top 12 wide.
      AddBox(mesh, glm::vec3(-half.x * 0.6f, size.y, -half.z * 0.6f), glm::vec3(half.x * 0.6f, height, half.z * 0.6f));
      mesh.hullCollider = true;
    }
    // Size and centre describe the lower box alone, also when there is a top; hullCollider marks
    // the stepped meshes.
    mesh.colliderSize = size;
    mesh.colliderCenter = glm::vec3(0, size.y / 2, 0);
    plan_.buildings.push_back(Piece{top > 0.0f ? kSteppedBuilding : kBuilding,
                                    std::string(HeightClass(height)) + "_" + place,
                                    base,
                                    glm::vec3(1),
                                    0.0f,
                                    colour,
                                    {},
                                    std::move(mesh)});
  }

  void AddPlaza(int column, int row, const glm::vec3& centre) {
    const glm::vec3 base = centre + glm::vec3(0, Top(), 0);
    // The parts stack without gaps: base 0 to 2, shaft 2 to 36, tip 36 to 40. Each part's foot
    // must follow if the one below changes height. The names carry no cell, which works because
    // UseOfBlock gives a single plaza.
    Landmark(kBuilding, "Building_MonumentBase", base, {8, 2, 8}, "#b9ae98");
    Landmark(kBuilding, "Building_Monument", base + glm::vec3(0, 2, 0), {3, 34, 3}, "#d9d2c0");
    Landmark(kCone, "Building_MonumentTip", base + glm::vec3(0, 36, 0), {3, 4, 3}, "#e0b53a");
    const std::array<glm::vec2, 4> spots = {glm::vec2(14, 14), glm::vec2(-14, 14), glm::vec2(-14, -14), glm::vec2(14, -14)};
    for (std::size_t k = 0; k < spots.size(); ++k) {
      Misc(kKiosk, "Kiosk_" + Cell(column, row) + "_" + std::to_string(k), base + glm::vec3(spots[k].x, 0, spots[k].y),
           90.0f * static_cast<float>(k));
      Misc(kBench, "Bench_Plaza_" + std::to_string(k), base + glm::vec3(spots[k].x * 0.5f, 0, spots[k].y * 0.5f),
           45.0f + 90.0f * static_cast<float>(k));
    }
  }

  void AddLandmark(int column, int row, const glm::vec3& centre) {
    const glm::vec3 base = centre + glm::vec3(0, Top(), 0);
    const int mid = size_.blocks / 2;
    if (column == mid && row == mid) {
      // The tallest thing in the city: seen from every street.
      Landmark(kBuilding, "Building_TowerPodium", base, {40, 10, 40}, "#4a5a6e");
      Landmark(kBuilding, "Building_Tower", base + glm::vec3(0, 10, 0), {22, 140, 22}, "#3d4b5c");
      Landmark(kBuilding, "Building_TowerCrown", base + glm::vec3(0, 150, 0), {15, 10, 15}, "#9fb0bf");
      Landmark(kCone, "Building_TowerSpire", base + glm::vec3(0, 160, 0), {3, 24, 3}, "#d9d2c0");
    } else if (column == mid - 1) {
      Landmark(kBuilding, "Building_Hall", base, {36, 14, 26}, "#d2b48c");
      Landmark(kCylinder, "Building_HallDrum", base + glm::vec3(0, 14, 0), {14, 5, 14}, "#c9955c");
      // The ball spans 12 to 25 with its middle at 18.5, so its lower half is sunk in the hall and
      // the drum, which ends at 19, and the rest shows as a dome.
      Landmark(kSphere, "Building_HallDome", base + glm::vec3(0, 12, 0), {13, 13, 13}, "#6f9a8c");
    } else {
      // The legs stand at the corners of a square 7 wide and end at 18, where the tank begins; the
      // tank ends at 26, where the roof begins.
      for (int leg = 0; leg < 4; ++leg) {
        const glm::vec3 at(leg < 2 ? -3.5f : 3.5f, 0, leg % 2 ? -3.5f : 3.5f);
        Landmark(kBuilding, "Building_WaterTowerLeg_" + std::to_string(leg), base + at, {0.8f, 18, 0.8f}, "#5f6661");
      }
      Landmark(kCylinder, "Building_WaterTower", base + glm::vec3(0, 18, 0), {10, 8, 10}, "#9a5b3c");
      Landmark(kCone, "Building_WaterTowerRoof", base + glm::vec3(0, 26, 0), {10.5f, 3, 10.5f}, "#6b6f5e");
      AddBuildings(column, row, centre + glm::vec3(0, 0, 0), District::Industrial, true);
    }
  }

  // Splits the block into lots and puts a building on each; with
  // keepCentre the middle of the block stays free (a landmark stands there).
  void AddBuildings(int column, int row, const glm::vec3& centre, District district, bool keepCentre = false) {
    const DistrictStyle& style = StyleOf(district);
    // Each split is drawn on its own, so lots need not be square: 1 by 3 is as possible as 2 by 2.
    const int splitX = 1 + dice_.Below(style.maxSplit);
    const int splitZ = 1 + dice_.Below(style.maxSplit);
    const float lot = LotSize();
    const float cellX = lot / static_cast<float>(splitX);
    const float cellZ = lot / static_cast<float>(splitZ);
    int index = 0;
    for (int x = 0; x < splitX; ++x) {
      for (int z = 0; z < splitZ; ++z) {
        // Cells are placed by their middles. A lot of 40 split in two has cells 20 wide, with
        // middles at -10 and 10 from the block's centre.
        const glm::vec3 cellCentre = centre + glm::vec3(-lot / 2 + cellX * (static_cast<float>(x) + 0.5f), 0,
                                                        -lot / 2 + cellZ * (static_cast<float>(z) + 0.5f));
        // On a lot of 40 split 2 by 2 the middles are about 14.1 away and all four stay; an
        // unsplit lot has its only middle at 0 and gets no building. A skipped cell uses up
        // neither a draw nor an index.
        if (keepCentre && glm::length(glm::vec2(cellCentre.x - centre.x, cellCentre.z - centre.z)) < 12.0f) continue;
        AddLotBuilding(column, row, index++, cellCentre, cellX, cellZ, style, keepCentre);
      }
    }
  }

  void AddLotBuilding(int column, int row, int index, const glm::vec3& cellCentre, float cellX, float cellZ,
                      const DistrictStyle& style, bool small) {
    // Gaps between buildings leave alleys the hero can walk through.
    const float width = std::max(6.0f, cellX - dice_.Between(2.0f, 6.0f));
    const float depth = std::max(6.0f, cellZ - dice_.Between(2.0f, 6.0f));
    float height = dice_.Between(style.minHeight, style.maxHeight);
    // The limits for small buildings come after the draws, so being small does not itself change
    // how many numbers are used. At 12 or less they also stay under the height that allows a
    // stepped top.
    if (small) height = std::min(height, 12.0f);
    const glm::vec3 base(cellCentre.x + dice_.Between(-1, 1), Top(), cellCentre.z + dice_.Between(-1, 1));
    const float w = small ? std::min(width, 10.0f) : width;
    const float d = small ? std::min(depth, 10.0f) : depth;
    const char* walls = dice_.Pick(style.walls);
    // Tall buildings step back at the top: a clearer outline against the sky.
    float top = 0.0f;
    // Only Downtown is above 30, and there every building is, as its heights start at 34. For
    // lower buildings the chance is not drawn at all, so they use fewer numbers.
    if (height > 30.0f && dice_.Chance(0.6f)) {
      top = dice_.Between(4.0f, 10.0f);
      dice_.Pick(style.walls);  // the top once had a colour of its own: the same draws keep the same city
    }
    Building(Cell(column, row) + "_" + std::to_string(index), base, {w, height, d}, top, walls);
  }

  const CitySize& size_;
  Dice dice_;
  // The barrels and crates draw from a source of their own, so adding them
  // left every building where it stood.
  Dice yardDice_;
  CityPlan plan_;
};

}  // namespace

// The first match wins, so the order settles clashes on small grids: with 4 blocks the tower and a
// park both claim (2, 2), and the tower gets it. With 10 blocks the tower is at (5, 5), the hall
// at (4, 5), the plaza at (4, 4), the water tower at (8, 1) and the car park at (7, 5).
BlockUse UseOfBlock(const CitySize& size, int column, int row) {
  const int n = size.blocks;
  const int mid = n / 2;
  if (column == mid && row == mid) return BlockUse::Landmark;       // the tower
  if (column == mid - 1 && row == mid) return BlockUse::Landmark;   // the hall
  if (column == mid - 1 && row == mid - 1) return BlockUse::Plaza;  // the monument square
  if (column == n - 2 && row == 1) return BlockUse::Landmark;       // the water tower
  if (column == mid + 2 && row == mid) return BlockUse::Parking;
  const std::array<std::array<int, 2>, 4> parks = {{{1, n - 3}, {n - 3, n - 2}, {2, 2}, {mid + 1, mid - 2}}};
  for (const auto& p : parks) {
    if (p[0] == column && p[1] == row) return BlockUse::Park;
  }
  return BlockUse::Buildings;
}

District DistrictOf(const CitySize& size, int column, int row) {
  // The middle of the block indices, which falls between two blocks when the count is even: 4.5
  // for 10 blocks.
  const float mid = static_cast<float>(size.blocks - 1) / 2.0f;
  const float dx = static_cast<float>(column) - mid;
  const float dz = static_cast<float>(row) - mid;
  // Taking the larger distance makes Downtown a square. With 10 blocks the limit is 1.6, so
  // columns and rows 3 to 6 belong to it. It must be tested before the quarters, which would
  // otherwise claim these blocks.
  if (std::max(std::abs(dx), std::abs(dz)) <= static_cast<float>(size.blocks) * 0.16f) return District::Downtown;
  // The rest is split into quarters by sign. On an odd grid the middle column and row have
  // distance 0 and count to the positive side.
  if (dx < 0 && dz >= 0) return District::OldTown;
  if (dx >= 0 && dz < 0) return District::Industrial;
  if (dx < 0) return District::Harbour;
  return District::Residential;
}

const char* DistrictName(District district) {
  switch (district) {
    case District::Downtown: return "Downtown";
    case District::OldTown: return "Old Town";
    case District::Industrial: return "Industrial";
    case District::Harbour: return "Harbour";
    case District::Residential: return "Residential";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new district lacks a name.
  return "";
}

// The Planner lives only for this call, so its reference to size stays valid throughout.
CityPlan PlanCity(const CitySize& size) { return Planner(size).Run(); }

}  // namespace gorvak::city
