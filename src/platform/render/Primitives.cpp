/*
 * Generates the built-in shapes as flat-shaded meshes and keeps one shared copy of each. The round
 * shapes are profiles of (radius, height) points that Lathe sweeps around the Y axis, with Cap
 * closing flat ends; the box and plane are made of quads directly. All of them pass through
 * FlatBuilder, which settles winding and normals and then hands its arrays to a mesh. Get caches
 * what Build makes, and Coarser matches a mesh against those cached shapes to find its low-detail
 * twin.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace gorvak {

namespace {

// Collects flat triangles. Every triangle is turned to face away from a
// point inside the shape, so the generators need not track winding.
class FlatBuilder {
 public:
  explicit FlatBuilder(glm::vec3 inside) : inside_(inside) {}

  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    const glm::vec3 face = glm::cross(b - a, c - a);
    // Drops triangles with practically no area, whose normal could not be normalized. Lathe relies
    // on this: at a pole two corners of its quad coincide, so one of the two triangles vanishes
    // here.
    if (glm::dot(face, face) < 1e-12f) return;
    // A negative dot product means the face looks toward the inside point. Swapping two corners
    // reverses it, and their texture coordinates must move along with them.
    if (glm::dot(face, (a + b + c) / 3.0f - inside_) < 0.0f) {
      std::swap(b, c);
      std::swap(ub, uc);
    }
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    // Vertices are not shared between triangles, since each needs its own face normal; a box
    // therefore has 6 x 2 x 3 = 36.
    for (const auto& [p, t] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
      indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
      vertices_.push_back(p);
      normals_.push_back(normal);
      uv_.push_back(t);
    }
  }
  // The corners must go around the edge in order, because the split runs along the diagonal from a
  // to c.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc,
            glm::vec2 ud) {
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
  }
  // Affects only the triangles added afterwards.
  void SetInside(glm::vec3 inside) { inside_ = inside; }

  // Moves the arrays out, so this is the last call on a builder.
  MeshPtr Finish(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUv(std::move(uv_));
    mesh->SetTriangles(std::move(indices_));
    return mesh;
  }

 private:
  glm::vec3 inside_;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uv_;
  std::vector<std::uint32_t> indices_;
};

constexpr float kTau = glm::two_pi<float>();

glm::vec3 Ring(float angle, float radius, float y) {
  return glm::vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

MeshPtr BuildBox() {
  FlatBuilder b(glm::vec3(0.0f));
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-0.5f, 0.5f}) {
      // The other two axes in cyclic order: for axis 1 (Y), u is Z and v is X. The corners then
      // wind outward on the positive side, and Triangle flips those on the negative side.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      glm::vec3 corner[4];
      const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
      const float vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
      for (int k = 0; k < 4; ++k) {
        corner[k][axis] = side;
        corner[k][u] = us[k];
        corner[k][v] = vs[k];
      }
      b.Quad(corner[0], corner[1], corner[2], corner[3], {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
  }
  return b.Finish("Box");
}

// A surface of revolution through the given (radius, height) profile points,
// top to bottom; the inside point is on the axis.
void Lathe(FlatBuilder& b, const std::vector<glm::vec2>& profile, int segments) {
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * s / segments;
    const float a1 = kTau * (s + 1) / segments;
    const float u0 = static_cast<float>(s) / segments;
    // The last segment ends at u = 1 rather than wrapping to 0, so the texture closes without
    // running backwards.
    const float u1 = static_cast<float>(s + 1) / segments;
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
      const glm::vec2 top = profile[r];
      const glm::vec2 bottom = profile[r + 1];
      // Spreads v evenly over the profile points, not by distance: with three points it is 1, 0.5
      // and 0.
      const float v0 = 1.0f - static_cast<float>(r) / (profile.size() - 1);
      const float v1 = 1.0f - static_cast<float>(r + 1) / (profile.size() - 1);
      b.SetInside(glm::vec3(0.0f, (top.y + bottom.y) * 0.5f, 0.0f));
      b.Quad(Ring(a0, top.x, top.y), Ring(a1, top.x, top.y), Ring(a1, bottom.x, bottom.y), Ring(a0, bottom.x, bottom.y),
             {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
    }
  }
}

// The cap faces away from insideY, so that height must differ from y: a cap at -1 with insideY 0
// faces down.
void Cap(FlatBuilder& b, float radius, float y, int segments, float insideY) {
  b.SetInside(glm::vec3(0.0f, insideY, 0.0f));
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * s / segments;
    const float a1 = kTau * (s + 1) / segments;
    b.Triangle(glm::vec3(0, y, 0), Ring(a0, radius, y), Ring(a1, radius, y), {0.5f, 0.5f},
               {0.5f + std::cos(a0) * 0.5f, 0.5f + std::sin(a0) * 0.5f},
               {0.5f + std::cos(a1) * 0.5f, 0.5f + std::sin(a1) * 0.5f});
  }
}

// Points of a half circle of the given radius, from the pole down to the rim,
// lifted by yOffset; the bottom half mirrors it.
std::vector<glm::vec2> Dome(float radius, int rings, float yOffset, bool top) {
  std::vector<glm::vec2> points;
  for (int r = 0; r <= rings; ++r) {
    // Radius 0.5 with 2 rings gives about (0, 0.5), (0.35, 0.35) and (0.5, 0) before the offset.
    // Zero rings would divide zero by zero.
    const float angle = glm::half_pi<float>() * r / rings;
    const float y = std::cos(angle) * radius;
    points.push_back({std::sin(angle) * radius, top ? yOffset + y : -(yOffset + y)});
  }
  return points;
}

// The round shapes at full detail and with half the segments.
struct Detail {
  int segments;  // around the axis
  int rings;     // from a pole to the rim, on rounded shapes
};
constexpr Detail kFullSphere{12, 4};
constexpr Detail kCoarseSphere{6, 2};
// Cylinders and cones never go through Dome, so their ring count is unused.
constexpr Detail kFullCylinder{16, 0};
constexpr Detail kCoarseCylinder{8, 0};
constexpr Detail kFullCapsule{12, 3};
constexpr Detail kCoarseCapsule{6, 2};

MeshPtr BuildSphere(Detail detail) {
  FlatBuilder b(glm::vec3(0.0f));
  std::vector<glm::vec2> profile = Dome(0.5f, detail.rings, 0.0f, true);
  std::vector<glm::vec2> lower = Dome(0.5f, detail.rings, 0.0f, false);
  // The lower half is appended from rim to pole, skipping its rim, which the upper half already
  // ended on. Four rings give 5 + 4 = 9 points.
  profile.insert(profile.end(), lower.rbegin() + 1, lower.rend());
  Lathe(b, profile, detail.segments);
  return b.Finish("Sphere");
}

MeshPtr BuildCylinder(Detail detail) {
  FlatBuilder b(glm::vec3(0.0f));
  Lathe(b, {{0.5f, 1.0f}, {0.5f, -1.0f}}, detail.segments);
  Cap(b, 0.5f, 1.0f, detail.segments, 0.0f);
  Cap(b, 0.5f, -1.0f, detail.segments, 0.0f);
  return b.Finish("Cylinder");
}

MeshPtr BuildCone(Detail detail) {
  FlatBuilder b(glm::vec3(0.0f));
  Lathe(b, {{0.0f, 0.5f}, {0.5f, -0.5f}}, detail.segments);
  Cap(b, 0.5f, -0.5f, detail.segments, 0.0f);
  return b.Finish("Cone");
}

MeshPtr BuildCapsule(Detail detail) {
  FlatBuilder b(glm::vec3(0.0f));
  std::vector<glm::vec2> profile = Dome(0.5f, detail.rings, 0.5f, true);
  std::vector<glm::vec2> lower = Dome(0.5f, detail.rings, 0.5f, false);
  // Both rims stay here, at heights 0.5 and -0.5; the band between them is the straight wall.
  profile.insert(profile.end(), lower.rbegin(), lower.rend());
  Lathe(b, profile, detail.segments);
  return b.Finish("Capsule");
}

MeshPtr BuildPlane() {
  // An inside point below the ground makes the quad face up.
  FlatBuilder b(glm::vec3(0.0f, -1.0f, 0.0f));
  b.Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
  return b.Finish("Plane");
}

const std::map<PrimitiveType, std::function<MeshPtr()>>& Builders() {
  static const std::map<PrimitiveType, std::function<MeshPtr()>> builders = {
      {PrimitiveType::Box, BuildBox},
      {PrimitiveType::Sphere, [] { return BuildSphere(kFullSphere); }},
      {PrimitiveType::Cylinder, [] { return BuildCylinder(kFullCylinder); }},
      {PrimitiveType::Cone, [] { return BuildCone(kFullCylinder); }},
      {PrimitiveType::Capsule, [] { return BuildCapsule(kFullCapsule); }},
      {PrimitiveType::Plane, BuildPlane},
  };
  return builders;
}

// Each round shared shape and its coarser twin, made on first use.
struct CoarseTwin {
  PrimitiveType type;
  MeshPtr coarse;
};

// The twins come from the same generators, so they carry the same mesh names as the full shapes.
std::vector<CoarseTwin> BuildTwins() {
  return {{PrimitiveType::Sphere, BuildSphere(kCoarseSphere)},
          {PrimitiveType::Cylinder, BuildCylinder(kCoarseCylinder)},
          {PrimitiveType::Cone, BuildCone(kCoarseCylinder)},
          {PrimitiveType::Capsule, BuildCapsule(kCoarseCapsule)}};
}

}  // namespace

// Runs the generator on every call, so the caller gets a mesh of its own; a type missing from the
// table makes at() throw.
MeshPtr Primitives::Build(PrimitiveType type) { return Builders().at(type)(); }

MeshPtr Primitives::Get(PrimitiveType type) {
  static std::map<PrimitiveType, MeshPtr> shared;
  // The first lookup inserts a null entry, which the next line fills through the reference.
  MeshPtr& mesh = shared[type];
  if (!mesh) mesh = Build(type);
  return mesh;
}

// The first call builds all four twins. The static list owns them, so the returned pointer stays
// valid after the call.
const Mesh* Primitives::Coarser(const Mesh& mesh) {
  static const std::vector<CoarseTwin> twins = BuildTwins();
  for (const CoarseTwin& twin : twins) {
    // Compares identity, not shape, and Get builds the full shape if nobody has asked for it yet.
    if (Get(twin.type)->id() == mesh.id()) return twin.coarse.get();
  }
  return nullptr;
}

// Matching is exact, including case, and type is left untouched when the name is unknown. "Cube"
// is a second name for Box.
bool Primitives::ParseType(const std::string& name, PrimitiveType& type) {
  static const std::map<std::string, PrimitiveType> names = {
      {"Box", PrimitiveType::Box},           {"Cube", PrimitiveType::Box},  {"Sphere", PrimitiveType::Sphere},
      {"Cylinder", PrimitiveType::Cylinder}, {"Cone", PrimitiveType::Cone}, {"Capsule", PrimitiveType::Capsule},
      {"Plane", PrimitiveType::Plane},
  };
  const auto found = names.find(name);
  if (found == names.end()) return false;
  type = found->second;
  return true;
}

}  // namespace gorvak
