/*
 * Builds a walking mesh with Recast and answers queries on it through Detour. NavigationGeometry
 * collects triangles, upright blocks and solid volumes; Build turns them into a grid of height
 * spans, strips what cannot be stood on, traces the rest into polygons and packs these as a single
 * Detour tile. The queries first snap a point to a nearby polygon, then search or cast from there.
 * Though const, they share the search state in query_ and FindPath reuses corridor_, so two
 * threads must not query the same mesh at once.
 */
#include "platform/navigation/NavigationMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace gorvak {

namespace {

// A corridor longer than this comes back cut short, and FindPath then reports no path.
constexpr int kMaxPathPolygons = 4096;
// Detour numbers its search nodes in 16 bits and refuses a larger pool, so this is the ceiling.
constexpr int kMaxQueryNodes = 65535;
constexpr unsigned short kWalkFlag = 1;
// Paths are searched leaning toward the goal: a step costs this much of its
// length. Across a grid of streets many ways are equally short, and a search
// that weighs them all fairly opens nearly every polygon of the city before
// it settles on one.
constexpr float kStepCost = 0.5f;

// Only the cost of ground covered is halved; Detour's estimate of what remains stays near the
// straight distance. Ten metres walked cost 5, ten still to go count as about 10, so polygons
// closer to the goal are opened first. The price is that the path found may not be the shortest.
dtQueryFilter PathFilter() {
  dtQueryFilter filter;
  filter.setAreaCost(RC_WALKABLE_AREA, kStepCost);
  return filter;
}

// The grid's intermediate results, freed however the build ends.
struct RecastParts {
  rcHeightfield* heightfield = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  RecastParts() = default;
  // A copy would hold the same pointers and free them a second time.
  RecastParts(const RecastParts&) = delete;
  RecastParts& operator=(const RecastParts&) = delete;
  ~RecastParts() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

struct Bounds {
  // Starting inside out lets the first point set both corners.
  glm::vec3 low{FLT_MAX};
  glm::vec3 high{-FLT_MAX};
  void Add(const glm::vec3& point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
};

// Solid volumes are left out because they only take ground away.
Bounds BoundsOf(const NavigationGeometry& geometry) {
  Bounds bounds;
  for (const glm::vec3& vertex : geometry.vertices) bounds.Add(vertex);
  for (const NavigationGeometry::Block& block : geometry.blocks) {
    bounds.Add(block.low);
    bounds.Add(block.high);
  }
  return bounds;
}

rcConfig ConfigFor(const NavigationGeometry& geometry, const NavigationSettings& s) {
  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.maxSlope;
  // Metres become whole cells, rounded to the strict side: height and radius up, climb down. With
  // the default settings a height of 1.8 over 0.2 gives 9 cells, and a climb of 0.45 over 0.2 is
  // 2.25, so 2 cells or 0.4 m.
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  config.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  config.maxSimplificationError = 1.3f;
  // Region sizes count cells, so their real area grows with cellSize: at 0.4 m, 64 cells are about
  // 10 square metres and 400 cells are 64. Isolated patches under the first are dropped; regions
  // under the second are merged into neighbours where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  // Detour rejects polygons with more corners than this.
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = s.cellSize * 6.0f;
  config.detailSampleMaxError = s.cellHeight;
  const Bounds bounds = BoundsOf(geometry);
  std::memcpy(config.bmin, &bounds.low.x, sizeof config.bmin);
  std::memcpy(config.bmax, &bounds.high.x, sizeof config.bmax);
  // The area's y is the world's z, hence index 2. Height is not cropped, and the area can only
  // shrink the bounds, not widen them. The crop has to come before the grid size is worked out
  // from these bounds.
  if (s.areaHigh.x > s.areaLow.x && s.areaHigh.y > s.areaLow.y) {
    config.bmin[0] = std::max(config.bmin[0], s.areaLow.x);
    config.bmin[2] = std::max(config.bmin[2], s.areaLow.y);
    config.bmax[0] = std::min(config.bmax[0], s.areaHigh.x);
    config.bmax[2] = std::min(config.bmax[2], s.areaHigh.y);
  }
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Ground steeper than the slope limit is no way, and an obstacle never is.
std::vector<unsigned char> Areas(const NavigationGeometry& geometry, const rcConfig& config, rcContext& context) {
  const int count = static_cast<int>(geometry.triangles.size() / 3);
  // Recast's marking only writes the triangles that are level enough and leaves the others as they
  // were, so they must start as no ground.
  std::vector<unsigned char> areas(static_cast<std::size_t>(count), RC_NULL_AREA);
  if (count == 0) return areas;
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &geometry.vertices[0].x,
                          static_cast<int>(geometry.vertices.size()), geometry.triangles.data(), count, areas.data());
  // The slope test alone would also pass level faces of obstacles, such as a flat roof, so those
  // are cleared again.
  for (int t = 0; t < count; ++t) {
    if (!geometry.walkable[static_cast<std::size_t>(t)]) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
  }
  return areas;
}

// A block fills the columns its outline overlaps from its bottom to its
// top, as its rasterized faces would.
void AddBlock(const NavigationGeometry::Block& block, rcHeightfield& field, int mergeClimb, rcContext& context) {
  const float across = 1.0f / field.cs, up = 1.0f / field.ch;
  const int x0 = std::max(0, static_cast<int>(std::floor((block.low.x - field.bmin[0]) * across)));
  // Rounding up and stepping back one keeps a block that ends on a cell line out of the next
  // column: with 0.5 m cells, 1.0 to 2.0 covers columns 2 and 3, not 4.
  const int x1 = std::min(field.width - 1, static_cast<int>(std::ceil((block.high.x - field.bmin[0]) * across)) - 1);
  const int z0 = std::max(0, static_cast<int>(std::floor((block.low.z - field.bmin[2]) * across)));
  const int z1 = std::min(field.height - 1, static_cast<int>(std::ceil((block.high.z - field.bmin[2]) * across)) - 1);
  const float top = field.bmax[1] - field.bmin[1];
  const float low = std::max(0.0f, block.low.y - field.bmin[1]);
  const float high = std::min(top, block.high.y - field.bmin[1]);
  // The grid may be cropped to the play area, so a block can lie wholly outside it; the clamped
  // column ranges then come out reversed.
  if (x0 > x1 || z0 > z1 || high < 0.0f || low > top) return;
  const int smin = std::clamp(static_cast<int>(std::floor(low * up)), 0, RC_SPAN_MAX_HEIGHT);
  // At least one cell tall, so a flat block still leaves a span: low and high both at 2 cells give
  // 2 to 3.
  const int smax = std::clamp(static_cast<int>(std::ceil(high * up)), smin + 1, RC_SPAN_MAX_HEIGHT);
  const unsigned char area = block.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      rcAddSpan(&context, field, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), area,
                mergeClimb);
    }
  }
}

// Ground first, then the obstacles on it: where spans merge, the one that
// tops them gives the area only if it comes later.
void Rasterize(const NavigationGeometry& geometry, const rcConfig& config, rcHeightfield& field, rcContext& context) {
  for (const NavigationGeometry::Block& block : geometry.blocks) {
    if (block.walkable) AddBlock(block, field, config.walkableClimb, context);
  }
  const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
  if (triangleCount > 0) {
    const std::vector<unsigned char> areas = Areas(geometry, config, context);
    rcRasterizeTriangles(&context, &geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()),
                         geometry.triangles.data(), areas.data(), triangleCount, field, config.walkableClimb);
  }
  // When Recast merges a new span with an older one, walkable wins if the merged top is within
  // walkableClimb cells of the older top. Take a street with its top at cell 5 and a wall from 5
  // to 60. With the wall added last, the tops differ by 55 and it stays blocked. With the street
  // added last, it would take over the wall's top, differ by 0 and make that top walkable.
  for (const NavigationGeometry::Block& block : geometry.blocks) {
    if (!block.walkable) AddBlock(block, field, config.walkableClimb, context);
  }
}

// The floor inside an obstacle is closed in by its walls, but rasterized
// triangles leave it standing: the solid volumes take it out.
void RemoveSolids(const NavigationGeometry& geometry, float climb, rcCompactHeightfield& compact, rcContext& context) {
  for (const NavigationGeometry::Volume& solid : geometry.solids) {
    // Fewer than three points enclose no area, and an empty outline has no first point to pass on.
    if (solid.footprint.size() < 3) continue;
    // Only x and z of the outline are read; the height range comes from low and high. Lowering the
    // bottom by one climb also catches a floor that lies slightly beneath the solid's base.
    rcMarkConvexPolyArea(&context, &solid.footprint[0].x, static_cast<int>(solid.footprint.size()), solid.low - climb,
                         solid.high, RC_NULL_AREA, compact);
  }
}

bool BuildPolygons(const NavigationGeometry& geometry, const rcConfig& config, RecastParts& parts, std::string& error) {
  rcContext context(false);
  if (!rcCreateHeightfield(&context, *parts.heightfield, config.width, config.height, config.bmin, config.bmax,
                           config.cs, config.ch)) {
    error = "the grid does not fit in memory";
    return false;
  }
  Rasterize(geometry, config, *parts.heightfield, context);
  // This filter can turn low obstacles on walkable ground walkable again, so it has to run before
  // the ledge filter, whose result it would otherwise override.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.heightfield);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.heightfield);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.heightfield);
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.heightfield,
                                 *parts.compact)) {
    error = "the walkable surface does not make a mesh";
    return false;
  }
  // It works on the compact spans, so it follows their building, and it comes before the erosion
  // so that the agent's radius is kept from the solids' outlines too.
  RemoveSolids(geometry, static_cast<float>(config.walkableClimb) * config.ch, *parts.compact, context);
  // Each step reads what the one before it produced, and the chain stops at the first that fails.
  // The 0 is the border size: there are no neighbouring tiles to overlap with.
  const bool built =
      rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) &&
      rcBuildDistanceField(&context, *parts.compact) &&
      rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
      rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen, *parts.contours) &&
      rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polygons) &&
      rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, config.detailSampleDist,
                            config.detailSampleMaxError, *parts.detail);
  if (!built) error = "the walkable surface does not make a mesh";
  return built;
}

// The box as its two corners when its edges run along the world's axes
// (turned by a quarter or not at all), to a millimetre.
std::optional<NavigationGeometry::Block> AlongTheAxes(const std::array<glm::vec3, 8>& corners) {
  constexpr float kTolerance = 0.001f;
  NavigationGeometry::Block block{corners[0], corners[0]};
  for (const glm::vec3& corner : corners) {
    block.low = glm::min(block.low, corner);
    block.high = glm::max(block.high, corner);
  }
  const auto onEdge = [&](float value, float low, float high) {
    return std::abs(value - low) <= kTolerance || std::abs(value - high) <= kTolerance;
  };
  // Every coordinate of every corner must sit on a face of the enclosing box. A square of side 2
  // turned by 45 degrees has corners at x = -1.41, 0 and 1.41; the 0 lies on neither face, so it
  // is refused.
  for (const glm::vec3& corner : corners) {
    if (!onEdge(corner.x, block.low.x, block.high.x) || !onEdge(corner.y, block.low.y, block.high.y) ||
        !onEdge(corner.z, block.low.z, block.high.z))
      return std::nullopt;
  }
  return block;
}

// The convex outline of the points seen from above (their hull in x and z),
// in order round it.
std::vector<glm::vec3> OutlineFromAbove(std::vector<glm::vec3> points) {
  // This is the monotone chain method: sorted by x, then z, the points are walked once forward for
  // one side of the hull and once back for the other.
  std::sort(points.begin(), points.end(),
            [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  // Positive when the way from o over a to b turns from x toward z. The loops drop the middle
  // point at zero or less, which removes points on a straight edge and those directly above one
  // another.
  const auto turn = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  std::vector<glm::vec3> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // The bound lower keeps this pass from popping the first side. The list must not be empty, or
  // size() - 1 would wrap; AddVolume returns before that.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
    hull[k++] = points[i - 1];
  }
  // The walk back ends on the starting point, so the last entry repeats the first.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

void NavigationGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isWalkable) {
  // Corners are not shared between triangles. The three lists grow in step, three vertices and
  // three indices for each walkable entry, and Build and Areas rely on that.
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  // Recast takes a triangle as walkable ground when it winds clockwise seen
  // from above, as the world's left-handed axes have it.
  triangles.insert(triangles.end(), {first, first + 1, first + 2});
  walkable.push_back(isWalkable);
}

// Looks only at the marks, not at slope or room to stand, so Build can still fail when this is
// true.
bool NavigationGeometry::HasGround() const {
  const auto ground = [](const Block& block) { return block.walkable; };
  return std::find(walkable.begin(), walkable.end(), true) != walkable.end() ||
         std::any_of(blocks.begin(), blocks.end(), ground);
}

void NavigationGeometry::AddBox(const glm::vec3& low, const glm::vec3& high, bool isWalkable) {
  // Sorting per axis accepts any two opposite corners; AddBlock counts on low being the lesser.
  blocks.push_back({glm::min(low, high), glm::max(low, high), isWalkable});
}

void NavigationGeometry::AddBox(const std::array<glm::vec3, 8>& p, bool isWalkable) {
  // Such a box needs neither triangles nor a volume, as a block already fills its columns.
  if (const std::optional<Block> block = AlongTheAxes(p)) {
    AddBox(block->low, block->high, isWalkable);
    return;
  }
  // The top faces up whichever way round the base runs; the sides and the
  // bottom only block.
  const glm::vec3 up = glm::cross(p[7] - p[4], p[6] - p[4]);
  // With p4 (0,1,0), p6 (1,1,1) and p7 (0,1,1) the cross product is (0,1,0), so 4, 7, 6 already
  // faces up. A base listed the other way round gives a negative y and takes the mirrored order.
  if (up.y >= 0.0f) {
    AddTriangle(p[4], p[7], p[6], isWalkable);
    AddTriangle(p[4], p[6], p[5], isWalkable);
  } else {
    AddTriangle(p[4], p[6], p[7], isWalkable);
    AddTriangle(p[4], p[5], p[6], isWalkable);
  }
  // Each row is two neighbouring base corners and the two above them. Their winding does not
  // matter, since faces marked false are cleared whatever their slope.
  const int sides[4][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& s : sides) {
    AddTriangle(p[s[0]], p[s[1]], p[s[2]], false);
    AddTriangle(p[s[0]], p[s[2]], p[s[3]], false);
  }
  AddTriangle(p[0], p[2], p[1], false);
  AddTriangle(p[0], p[3], p[2], false);
  // A walkable box gets no volume, because that reaches up to its top and could remove the very
  // ground it offers.
  if (isWalkable) return;
  AddVolume(std::vector<glm::vec3>(p.begin(), p.end()));
}

void NavigationGeometry::AddSolid(const std::vector<glm::vec3>& points, const std::vector<int>& faces) {
  // Indices must lie within points; one or two left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return points[static_cast<std::size_t>(faces[i + k])]; };
    AddTriangle(corner(0), corner(1), corner(2), false);
  }
  AddVolume(points);
}

void NavigationGeometry::AddVolume(const std::vector<glm::vec3>& points) {
  if (points.empty()) return;
  // The volume is an upright prism: the widest outline applies from the lowest point to the
  // highest, even where the solid tapers.
  Volume solid{OutlineFromAbove(points), points[0].y, points[0].y};
  for (const glm::vec3& point : points) {
    solid.low = std::min(solid.low, point.y);
    solid.high = std::max(solid.high, point.y);
  }
  solids.push_back(std::move(solid));
}

NavigationMesh::~NavigationMesh() {
  // Both calls accept null, so an object that Build abandons half way is cleaned up here as well.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavigationMesh> NavigationMesh::Build(const NavigationGeometry& geometry,
                                                      const NavigationSettings& settings, std::string& error) {
  if (geometry.empty() || geometry.walkable.size() * 3 != geometry.triangles.size()) {
    error = "no triangles to walk on";
    return nullptr;
  }
  const rcConfig config = ConfigFor(geometry, settings);
  RecastParts parts;
  if (!BuildPolygons(geometry, config, parts, error)) return nullptr;
  // Detour indexes a tile's corners in 16 bits and would refuse this many; checking first gives
  // the caller the real reason.
  if (parts.polygons->nverts >= 0xffff) {
    error = "the mesh has more corners than one tile holds: cut it coarser";
    return nullptr;
  }
  for (int i = 0; i < parts.polygons->npolys; ++i) {
    // The filters used by the queries pass only polygons with a flag set, so one left at 0 cannot
    // be found or crossed.
    if (parts.polygons->areas[i] == RC_WALKABLE_AREA) parts.polygons->flags[i] = kWalkFlag;
  }
  dtNavMeshCreateParams params{};
  params.verts = parts.polygons->verts;
  params.vertCount = parts.polygons->nverts;
  params.polys = parts.polygons->polys;
  params.polyAreas = parts.polygons->areas;
  params.polyFlags = parts.polygons->flags;
  params.polyCount = parts.polygons->npolys;
  params.nvp = parts.polygons->nvp;
  params.detailMeshes = parts.detail->meshes;
  params.detailVerts = parts.detail->verts;
  params.detailVertsCount = parts.detail->nverts;
  params.detailTris = parts.detail->tris;
  params.detailTriCount = parts.detail->ntris;
  // These three are in metres, unlike the cell counts in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  // Polygon corners are stored as cell counts from this low corner, so bmin, cs and ch must be
  // those of the grid.
  std::memcpy(params.bmin, parts.polygons->bmin, sizeof params.bmin);
  std::memcpy(params.bmax, parts.polygons->bmax, sizeof params.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (params.polyCount == 0 || !dtCreateNavMeshData(&params, &data, &size)) {
    error = "nothing walkable is left once the walls are kept at a distance";
    return nullptr;
  }
  std::unique_ptr<NavigationMesh> built(new NavigationMesh());
  built->mesh_ = dtAllocNavMesh();
  built->query_ = dtAllocNavMeshQuery();
  if (dtStatusFailed(built->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    // The tile takes over data only when init succeeds; from then on the mesh frees it.
    dtFree(data);
    error = "the mesh data does not load";
    return nullptr;
  }
  if (dtStatusFailed(built->query_->init(built->mesh_, kMaxQueryNodes))) {
    error = "no memory for path queries";
    return nullptr;
  }
  built->polygons_ = params.polyCount;
  return built;
}

unsigned int NavigationMesh::NearestPolygon(const glm::vec3& point, const float* extents, glm::vec3& nearest) const {
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  // The extents reach out to each side of the point. When nothing is found ref stays 0 and nearest
  // is not set, so callers must check the result before using the point.
  query_->findNearestPoly(&point.x, extents, &filter, &ref, &nearest.x);
  return ref;
}

std::vector<glm::vec3> NavigationMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  glm::vec3 start, end;
  const dtPolyRef startRef = NearestPolygon(from, searchExtents_, start);
  const dtPolyRef endRef = NearestPolygon(to, searchExtents_, end);
  if (!startRef || !endRef) return {};
  const dtQueryFilter filter = PathFilter();
  std::vector<dtPolyRef>& polygons = corridor_;
  // The buffer keeps its capacity between calls, so later searches do not allocate it again.
  polygons.resize(kMaxPathPolygons);
  int count = 0;
  // A blocked goal, a used-up node pool or a full buffer still yields a partial corridor toward
  // the goal, so the last polygon is what decides.
  query_->findPath(startRef, endRef, &start.x, &end.x, &filter, polygons.data(), &count, kMaxPathPolygons);
  // A path that stops short of the goal's polygon reaches only near it.
  if (count == 0 || polygons[static_cast<std::size_t>(count - 1)] != endRef) return {};
  // A straight path turns at most once at each polygon it crosses.
  std::vector<glm::vec3> corners(static_cast<std::size_t>(count) + 2);
  int cornerCount = 0;
  // Pulls the corridor tight into corners. The ends are the snapped points, which can differ from
  // the ones passed in.
  query_->findStraightPath(&start.x, &end.x, polygons.data(), count, &corners[0].x, nullptr, nullptr, &cornerCount,
                           static_cast<int>(corners.size()));
  corners.resize(static_cast<std::size_t>(cornerCount));
  return corners;
}

std::optional<glm::vec3> NavigationMesh::NearestPoint(const glm::vec3& point, float reach) const {
  // A box, not a sphere: with a reach of 1, a point 0.9 away along all three axes, about 1.56 in
  // all, is still found.
  const float extents[3] = {reach, reach, reach};
  glm::vec3 nearest;
  if (!NearestPolygon(point, extents, nearest)) return std::nullopt;
  return nearest;
}

bool NavigationMesh::Walkable(const glm::vec3& from, const glm::vec3& to) const {
  glm::vec3 start;
  const dtPolyRef startRef = NearestPolygon(from, searchExtents_, start);
  if (!startRef) return false;
  dtQueryFilter filter;
  float hit = 0.0f;
  float normal[3];
  dtPolyRef visited[kMaxPathPolygons];
  int count = 0;
  // The cast runs in x and z only, so the height of to plays no part.
  const glm::vec3 end(to.x, start.y, to.z);
  if (dtStatusFailed(
          query_->raycast(startRef, &start.x, &end.x, &filter, &hit, normal, visited, &count, kMaxPathPolygons)))
    return false;
  // Detour reports FLT_MAX when the ray reaches its end; otherwise hit is the fraction covered,
  // 0.4 for a wall 4 m along a 10 m line.
  return hit == FLT_MAX;
}

}  // namespace gorvak
