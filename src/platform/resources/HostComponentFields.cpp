/*
 * Fills the field tables through which a text file sets values on the host's components: an entry
 * pairs a field name with a member pointer, or with a value kind and a small setter. A setter
 * converts and checks the FieldValue first and changes the component last, so a refused value
 * throws FieldError and leaves the component as it was. Fields take effect in the order a file
 * writes them, and some build on earlier ones: triangles need vertices, and friction adjusts the
 * material set before it. MaterialOfColour keeps the one cache held here, while materials, physic
 * materials and clips come from their own loaders by resource path.
 */
#include "platform/resources/HostComponentFields.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentFields.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

namespace {

// Pairs in a vector keep their written order, which is also the order in which Choose searches
// them and lists them in its message.
template <class E>
using Choices = std::vector<std::pair<const char*, E>>;

// The member of a small set of named choices, or a FieldError that lists them.
template <class E>
E Choose(const FieldValue& value, const Choices<E>& choices) {
  // The names are gathered during the search, so the list is complete exactly when the loop ends
  // without a match. For kRolloffs and the text "Log" the message reads: no choice named "Log"
  // (Logarithmic, Linear).
  std::string known;
  for (const auto& [name, member] : choices) {
    // The comparison is exact and minds upper and lower case, so "box" does not find "Box".
    if (value.AsString() == name) return member;
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  throw FieldError("no choice named \"" + value.AsString() + "\" (" + known + ")");
}

// The quoted names are what files write, so renaming one breaks the files that use it, while the
// enum member behind it may change freely. These tables are vectors filled during static
// initialisation, so Choose must not be reached from a static initialiser in another source file,
// which could run before they are filled.
const Choices<PrimitiveType> kPrimitives = {{"Box", PrimitiveType::Box},         {"Sphere", PrimitiveType::Sphere},
                                            {"Cylinder", PrimitiveType::Cylinder}, {"Cone", PrimitiveType::Cone},
                                            {"Capsule", PrimitiveType::Capsule},   {"Plane", PrimitiveType::Plane}};
const Choices<LightShadows> kShadows = {
    {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};
const Choices<CameraClear> kClears = {{"Skybox", CameraClear::Skybox},
                                      {"SolidColor", CameraClear::SolidColor},
                                      {"Depth", CameraClear::Depth},
                                      {"Nothing", CameraClear::Nothing}};
const Choices<ParticleShape> kParticleShapes = {
    {"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Hemisphere", ParticleShape::Hemisphere},
    {"Cone", ParticleShape::Cone},   {"Box", ParticleShape::Box},       {"Circle", ParticleShape::Circle}};
const Choices<ParticleSpace> kParticleSpaces = {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}};
// Serves the particle system's blendMode. BlendFrom in MaterialFiles.cpp has its own list of the
// same three names, so a new mode has to be added in both places.
const Choices<BlendMode> kBlends = {
    {"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}, {"Additive", BlendMode::Additive}};
const Choices<AudioRolloffMode> kRolloffs = {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                            {"Linear", AudioRolloffMode::Linear}};

// One shared material per colour, so every building of a colour shares a
// material and the renderer can draw same-looking objects together.
MaterialPtr MaterialOfColour(const glm::vec4& colour) {
  // The map lasts until the program ends and keeps its materials alive. Callers asking for the
  // same colour get the same object, so a change made to it later shows wherever that colour is
  // used.
  static std::map<std::tuple<float, float, float, float>, MaterialPtr> materials;
  // For a new colour operator[] inserts an empty pointer, and the reference names that slot, so
  // the assignment below fills the cache itself. The four floats are compared exactly: alpha 1.0
  // and alpha 0.99 give two materials.
  MaterialPtr& material = materials[{colour.r, colour.g, colour.b, colour.a}];
  if (!material) {
    material = std::make_shared<Material>("Colour");
    material->color = colour;
    // An alpha of 0.5 makes the material Transparent; at 1 or above it keeps the mode a new
    // Material starts with.
    if (colour.a < 1.0f) material->blendMode = BlendMode::Transparent;
  }
  return material;
}

// Turns list items into floats and insists that the whole item was used up: "1.5" uses 3 of 3
// characters and passes, "1.5m" uses 3 of 4 and is refused. An empty list gives an empty vector,
// which Corners and CornerNumbers refuse themselves.
std::vector<float> Numbers(const FieldValue& value) {
  std::vector<float> numbers;
  for (const std::string& item : value.AsList()) {
    std::size_t used = 0;
    float number = 0.0f;
    try {
      number = std::stof(item, &used);
    } catch (const std::exception&) {
      // stof throws both for text that does not start with a number and for a number outside the
      // range of float. Setting used to 0 sends both to the refusal below.
      used = 0;
    }
    // The test for 0 is needed beside the length test: an empty item has length 0, so used and
    // size would agree and it would pass as the number 0.
    if (used == 0 || used != item.size()) throw FieldError("\"" + item + "\" is not a number");
    numbers.push_back(number);
  }
  return numbers;
}

// Mesh data written in a file: corner positions, three numbers each.
std::vector<glm::vec3> Corners(const FieldValue& value) {
  const std::vector<float> numbers = Numbers(value);
  // 9 numbers make 3 corners; 7 would leave one over and are refused. The same check lets the loop
  // below read i + 1 and i + 2 without running past the end.
  if (numbers.empty() || numbers.size() % 3 != 0) throw FieldError("the corners are written as x, y, z, x, y, z, ...");
  std::vector<glm::vec3> corners;
  for (std::size_t i = 0; i < numbers.size(); i += 3) corners.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  return corners;
}

// Triangles over cornerCount corners, three corner numbers each.
std::vector<std::uint32_t> CornerNumbers(const FieldValue& value, std::size_t cornerCount) {
  const std::vector<float> numbers = Numbers(value);
  // An empty list is refused too, since 0 divides by 3 and would otherwise count as a valid set of
  // no triangles.
  if (numbers.empty() || numbers.size() % 3 != 0) throw FieldError("the triangles are written as three corner numbers each");
  std::vector<std::uint32_t> indices;
  for (const float number : numbers) {
    const auto index = static_cast<std::size_t>(number);
    // Casting to a whole number and back shows a fraction: 2.5 becomes 2, which no longer equals
    // 2.5. With 4 corners the numbers 0 to 3 pass and 4 is refused, so callers can index their
    // corner list with the result without checking again.
    if (number < 0.0f || static_cast<float>(index) != number || index >= cornerCount) {
      throw FieldError("corner " + std::to_string(static_cast<long long>(number)) + " is not one of the " +
                       std::to_string(cornerCount) + " corners (counted from 0)");
    }
    indices.push_back(static_cast<std::uint32_t>(index));
  }
  return indices;
}

// Leaves the filter with corners and no triangles yet, the state SetMeshTriangles starts from. The
// name "FileMesh" is how that function recognises a mesh written in a file, so the two places must
// use the same text. Making a new mesh leaves the previous one untouched, which other filters may
// still be using.
void SetMeshVertices(MeshFilter& filter, const FieldValue& value) {
  auto mesh = std::make_shared<Mesh>("FileMesh");
  mesh->SetVertices(Corners(value));
  filter.SetSharedMesh(mesh);
}

// The triangles over the corners, three indices each, clockwise seen from
// outside. Every triangle gets corners of its own, so each face lights flat;
// a copy that changes its mesh writes vertices and triangles again.
void SetMeshTriangles(MeshFilter& filter, const FieldValue& value) {
  const MeshPtr& mesh = filter.sharedMesh();
  // Covers a filter without a mesh, one whose mesh carries another name, and one without corners.
  // Without this a triangles line could rebuild a mesh the file never described.
  if (!mesh || mesh->name() != "FileMesh" || mesh->vertexCount() == 0) {
    throw FieldError("set vertices before triangles");
  }
  const std::vector<glm::vec3> shared = mesh->vertices();
  std::vector<glm::vec3> corners;
  std::vector<std::uint32_t> triangles;
  // An index turns into a new corner, numbered by its place in the new list. Indices 0, 1, 2, 0,
  // 2, 3 over 4 corners give 6 corners and the triangles 0, 1, 2, 3, 4, 5, with the first and
  // third corner stored twice. From then on the mesh holds 6 corners, so another triangles line
  // without fresh vertices would count over those 6 and not over the 4 in the file.
  for (const std::uint32_t index : CornerNumbers(value, shared.size())) {
    triangles.push_back(static_cast<std::uint32_t>(corners.size()));
    corners.push_back(shared[index]);
  }
  // A new mesh: the old one may be a template's, shared with its copies.
  auto made = std::make_shared<Mesh>("FileMesh");
  made->SetVertices(std::move(corners));
  made->SetTriangles(std::move(triangles));
  // Normals come from the triangles and the places of their corners, so both must be set before
  // this step. Since no two triangles share a corner here, there is nothing to average between
  // neighbouring faces.
  made->RecalculateNormals();
  made->RecalculateBounds();
  // The filter gets the mesh once it is complete. A bad corner number throws before this point and
  // leaves the filter with the mesh it had.
  filter.SetSharedMesh(made);
}

// A collision mesh written in a file: its corners first (enough for a convex
// collider), then the triangles over them. A new mesh each time: the old one
// may be a template's, shared with its copies.
void SetColliderVertices(MeshCollider& collider, const FieldValue& value) {
  collider.SetMesh(CollisionMesh::Make(Corners(value), {}));
}

// Passes the corner list on as it is, where SetMeshTriangles gives triangles corners of their own.
// There is no check of the mesh's name either: a mesh with corners is enough, such as one that
// came with an instance's template.
void SetColliderTriangles(MeshCollider& collider, const FieldValue& value) {
  const std::shared_ptr<const CollisionMesh>& mesh = collider.mesh();
  if (!mesh || mesh->vertices.empty()) throw FieldError("set vertices before triangles");
  collider.SetMesh(CollisionMesh::Make(mesh->vertices, CornerNumbers(value, mesh->vertices.size())));
}

// A physics surface material by resource path ("PhysicMaterials/Tyre").
PhysicMaterial PhysicMaterialAt(const std::string& path) {
  // CheckPath answers with a description of what is wrong, or with an empty text when the path may
  // be used. It runs before the load, so a refused path is never looked up.
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  std::optional<PhysicMaterial> material;
  try {
    material = PhysicMaterialFiles::Load(path);
  } catch (const ContentError& e) {
    // The reader's ReadField catches FieldError around a setter and adds the place of the value. A
    // ContentError let through would name the physic material's file but not the scene or template
    // that asked for it, so it is wrapped with its message kept.
    throw FieldError("the physic material " + path + " is broken: " + e.what());
  }
  // An empty result means that nothing was found, which gets a message of its own, apart from a
  // file that exists but cannot be read properly.
  if (!material) throw FieldError("no physic material at \"" + path + "\"");
  return *material;
}

// A surface look by resource path ("Materials/Vehicles/TankTrack_Material").
MaterialPtr MaterialAt(const std::string& path) {
  // MaterialFiles::Load resolves the path as it is given, so the check has to come first, here.
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  MaterialPtr material;
  try {
    // Load gives back the cached object for a path it has read before, so renderers naming the
    // same path share one material, and null when there is no such file.
    material = MaterialFiles::Load(path);
  } catch (const ContentError& e) {
    throw FieldError("the material " + path + " is broken: " + e.what());
  }
  if (!material) throw FieldError("no material at \"" + path + "\"");
  return material;
}

// A sound clip by resource path ("Audio/SFX/Vehicles/Engine_SFX").
AudioClipPtr ClipAt(const std::string& path) {
  if (const std::string problem = ResourceStore::CheckPath(path); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + path + "\"");
  }
  AudioClipPtr clip;
  try {
    // A std::exception from loading is reported as a mistake in the sound recipes and not in this
    // path. A path without a clip comes back as null and is handled below.
    clip = AudioClips::Load(path);
  } catch (const std::exception& e) {
    throw FieldError(std::string("the sound recipes are broken: ") + e.what());
  }
  if (!clip) throw FieldError("no sound clip at \"" + path + "\"");
  return clip;
}

// Accepts 0 and refuses numbers below it. Setters call it inside the argument or assignment, so it
// throws before the component changes. Values with stricter limits, such as mass, make their own
// check.
float NonNegative(const FieldValue& value) {
  if (value.AsFloat() < 0.0f) throw FieldError("must not be below 0");
  return value.AsFloat();
}

void RegisterRenderFields() {
  // All three fields replace the same shared mesh, so the last one written wins: a mesh line after
  // vertices and triangles throws the written shape away.
  FieldTable<MeshFilter>("MeshFilter")
      .Add("mesh", ValueKind::String,
           [](MeshFilter& f, const FieldValue& v) { f.SetSharedMesh(Primitives::Get(Choose(v, kPrimitives))); })
      .Add("vertices", ValueKind::List, SetMeshVertices)
      .Add("triangles", ValueKind::List, SetMeshTriangles);
  // The color and material fields both set the shared material as a whole. A color written after a
  // material therefore replaces that material, texture and all, and does not tint it.
  FieldTable<SurfaceRenderer>("Renderer")
      .Add("color", ValueKind::Colour,
           [](SurfaceRenderer& r, const FieldValue& v) { r.SetSharedMaterial(MaterialOfColour(v.AsColour())); })
      .Add("material", ValueKind::String,
           [](SurfaceRenderer& r, const FieldValue& v) { r.SetSharedMaterial(MaterialAt(v.AsString())); })
      .Add("castShadows", &SurfaceRenderer::castShadows)
      .Add("receiveShadows", &SurfaceRenderer::receiveShadows);
  // Adds no fields of its own. Here and for Collider the table that is inherited from is filled
  // before the tables that name it.
  FieldTable<MeshRenderer>("MeshRenderer").Inherit("Renderer");
  FieldTable<Light>("Light")
      .Add("color", &Light::color)
      .Add("intensity", &Light::intensity)
      .Add("shadows", ValueKind::String, [](Light& l, const FieldValue& v) { l.shadows = Choose(v, kShadows); })
      .Add("shadowStrength", &Light::shadowStrength)
      .Add("shadowBias", &Light::shadowBias);
  FieldTable<Camera>("Camera")
      .Add("fieldOfView", &Camera::fieldOfView)
      .Add("nearClipPlane", &Camera::nearClipPlane)
      .Add("farClipPlane", &Camera::farClipPlane)
      .Add("depth", &Camera::depth)
      .Add("clearFlags", ValueKind::String, [](Camera& c, const FieldValue& v) { c.clearFlags = Choose(v, kClears); })
      .Add("backgroundColor", &Camera::backgroundColor)
      .Add("orthographic", &Camera::orthographic)
      .Add("orthographicSize", &Camera::orthographicSize);
  // The component keeps a pair of numbers for startLifetime, startSpeed and startSize, while a
  // file writes one. It goes into both places, so startSpeed = 5 becomes {5, 5}.
  FieldTable<ParticleSystem>("ParticleSystem")
      .Add("duration", &ParticleSystem::duration)
      .Add("looping", &ParticleSystem::looping)
      .Add("playOnAwake", &ParticleSystem::playOnAwake)
      .Add("startLifetime", ValueKind::Float,
           [](ParticleSystem& p, const FieldValue& v) { p.startLifetime = {v.AsFloat(), v.AsFloat()}; })
      .Add("startSpeed", ValueKind::Float,
           [](ParticleSystem& p, const FieldValue& v) { p.startSpeed = {v.AsFloat(), v.AsFloat()}; })
      .Add("startSize", ValueKind::Float,
           [](ParticleSystem& p, const FieldValue& v) { p.startSize = {v.AsFloat(), v.AsFloat()}; })
      .Add("startColor", &ParticleSystem::startColor)
      .Add("gravityModifier", &ParticleSystem::gravityModifier)
      .Add("drag", &ParticleSystem::drag)
      .Add("simulationSpace", ValueKind::String,
           [](ParticleSystem& p, const FieldValue& v) { p.simulationSpace = Choose(v, kParticleSpaces); })
      .Add("maxParticles", &ParticleSystem::maxParticles)
      .Add("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Add("rateOverTime", &ParticleSystem::rateOverTime)
      .Add("shape", ValueKind::String, [](ParticleSystem& p, const FieldValue& v) { p.shape = Choose(v, kParticleShapes); })
      .Add("shapeRadius", &ParticleSystem::shapeRadius)
      .Add("shapeAngle", &ParticleSystem::shapeAngle)
      .Add("endSize", &ParticleSystem::endSize)
      .Add("endColor", &ParticleSystem::endColor)
      .Add("blendMode", ValueKind::String, [](ParticleSystem& p, const FieldValue& v) { p.blendMode = Choose(v, kBlends); });
}

// The motor's settings, named as its members are ("movement.gravity").
void RegisterMotorFields() {
  using Motor = CharacterMotor;
  // Pointers to members let one loop register a whole group. The pointer type names the struct it
  // points into, which is why movement, jumping and sliding need an array each. A setting added to
  // one of those structs can be written in files once it has a line here.
  const std::pair<const char*, float Motor::Movement::*> movement[] = {
      {"maxForwardSpeed", &Motor::Movement::maxForwardSpeed},
      {"maxSidewaysSpeed", &Motor::Movement::maxSidewaysSpeed},
      {"maxBackwardsSpeed", &Motor::Movement::maxBackwardsSpeed},
      {"maxGroundAcceleration", &Motor::Movement::maxGroundAcceleration},
      {"maxAirAcceleration", &Motor::Movement::maxAirAcceleration},
      {"gravity", &Motor::Movement::gravity},
      {"maxFallSpeed", &Motor::Movement::maxFallSpeed}};
  const std::pair<const char*, float Motor::Jumping::*> jumping[] = {
      {"baseHeight", &Motor::Jumping::baseHeight},
      {"extraHeight", &Motor::Jumping::extraHeight},
      {"perpAmount", &Motor::Jumping::perpAmount},
      {"steepPerpAmount", &Motor::Jumping::steepPerpAmount}};
  const std::pair<const char*, float Motor::Sliding::*> sliding[] = {
      {"slidingSpeed", &Motor::Sliding::slidingSpeed},
      {"sidewaysControl", &Motor::Sliding::sidewaysControl},
      {"speedControl", &Motor::Sliding::speedControl}};

  FieldTable<Motor> table("CharacterMotor");
  // The enabled switches go through lambdas because they sit in structs inside the motor, and a
  // C++ pointer to member cannot reach a member of a nested struct.
  table.Add("canControl", &Motor::canControl)
      .Add("useFixedUpdate", &Motor::useFixedUpdate)
      .Add("jumping.enabled", ValueKind::Bool, [](Motor& m, const FieldValue& v) { m.jumping.enabled = v.AsBool(); })
      .Add("sliding.enabled", ValueKind::Bool, [](Motor& m, const FieldValue& v) { m.sliding.enabled = v.AsBool(); })
      .Add("movingPlatform.enabled", ValueKind::Bool,
           [](Motor& m, const FieldValue& v) { m.movingPlatform.enabled = v.AsBool(); });
  // The numbers of all three groups pass through NonNegative, so gravity is written as a positive
  // strength: movement.gravity = 20 is accepted and -20 is refused.
  for (const auto& [name, member] : movement) {
    // The capture copies the member pointer into the setter. The setter runs when a file is read,
    // long after this function and its local arrays are gone, so capturing by reference would
    // leave it pointing at nothing.
    table.Add(std::string("movement.") + name, ValueKind::Float,
              [member = member](Motor& m, const FieldValue& v) { m.movement.*member = NonNegative(v); });
  }
  for (const auto& [name, member] : jumping) {
    table.Add(std::string("jumping.") + name, ValueKind::Float,
              [member = member](Motor& m, const FieldValue& v) { m.jumping.*member = NonNegative(v); });
  }
  for (const auto& [name, member] : sliding) {
    table.Add(std::string("sliding.") + name, ValueKind::Float,
              [member = member](Motor& m, const FieldValue& v) { m.sliding.*member = NonNegative(v); });
  }
}

void RegisterPhysicsFields() {
  FieldTable<Collider>("Collider")
      .Add("isTrigger", ValueKind::Bool, [](Collider& c, const FieldValue& v) { c.SetIsTrigger(v.AsBool()); })
      .Add("center", ValueKind::Vector3, [](Collider& c, const FieldValue& v) { c.SetCenter(v.AsVector3()); })
      .Add("material", ValueKind::String,
           [](Collider& c, const FieldValue& v) { c.SetMaterial(PhysicMaterialAt(v.AsString())); })
      .Add("friction", ValueKind::Float,
           [](Collider& c, const FieldValue& v) {
             // Works on a copy of the collider's material and sets it back, so the other values
             // survive and a material loaded from a file is not changed for its other users.
             // Written after a material line, friction adjusts that material; written before, it
             // is overwritten.
             PhysicMaterial m = c.material();
             // One number serves both kinds of friction: friction = 0.4 gives 0.4 at rest and 0.4
             // while sliding.
             m.dynamicFriction = m.staticFriction = NonNegative(v);
             c.SetMaterial(m);
           })
      .Add("bounciness", ValueKind::Float, [](Collider& c, const FieldValue& v) {
        // Reads, changes and sets back in the same way as friction, so the two can be written in
        // either order without undoing each other.
        PhysicMaterial m = c.material();
        m.bounciness = NonNegative(v);
        c.SetMaterial(m);
      });
  FieldTable<BoxCollider>("BoxCollider").Inherit("Collider").Add("size", ValueKind::Vector3, [](BoxCollider& c, const FieldValue& v) {
    // One negative part refuses the whole size: (1, -2, 1) throws, while (1, 0, 1) is accepted.
    if (glm::any(glm::lessThan(v.AsVector3(), glm::vec3(0.0f)))) throw FieldError("a size must not be below 0");
    c.SetSize(v.AsVector3());
  });
  FieldTable<SphereCollider>("SphereCollider").Inherit("Collider").Add("radius", ValueKind::Float, [](SphereCollider& c, const FieldValue& v) {
    c.SetRadius(NonNegative(v));
  });
  FieldTable<CapsuleCollider>("CapsuleCollider")
      .Inherit("Collider")
      .Add("radius", ValueKind::Float, [](CapsuleCollider& c, const FieldValue& v) { c.SetRadius(NonNegative(v)); })
      .Add("height", ValueKind::Float, [](CapsuleCollider& c, const FieldValue& v) { c.SetHeight(NonNegative(v)); })
      .Add("direction", ValueKind::Int, [](CapsuleCollider& c, const FieldValue& v) {
        // Both ends are accepted, so SetDirection is handed 0, 1 or 2 from here and nothing else.
        if (v.AsInt() < 0 || v.AsInt() > 2) throw FieldError("the axis is 0 (X), 1 (Y) or 2 (Z)");
        c.SetDirection(v.AsInt());
      });
  FieldTable<Rigidbody>("Rigidbody")
      .Add("mass", ValueKind::Float,
           [](Rigidbody& b, const FieldValue& v) {
             // Zero is refused as well, unlike for drag, because acceleration is force divided by
             // mass.
             if (v.AsFloat() <= 0.0f) throw FieldError("a mass must be above 0");
             b.SetMass(v.AsFloat());
           })
      .Add("drag", ValueKind::Float, [](Rigidbody& b, const FieldValue& v) { b.SetDrag(NonNegative(v)); })
      .Add("angularDrag", ValueKind::Float, [](Rigidbody& b, const FieldValue& v) { b.SetAngularDrag(NonNegative(v)); })
      .Add("isKinematic", ValueKind::Bool, [](Rigidbody& b, const FieldValue& v) { b.SetIsKinematic(v.AsBool()); })
      .Add("useGravity", ValueKind::Bool, [](Rigidbody& b, const FieldValue& v) { b.SetUseGravity(v.AsBool()); })
      .Add("freezeRotation", ValueKind::Bool, [](Rigidbody& b, const FieldValue& v) { b.SetFreezeRotation(v.AsBool()); })
      .Add("centerOfMass", ValueKind::Vector3,
           [](Rigidbody& b, const FieldValue& v) { b.SetCenterOfMass(v.AsVector3()); });
  // A triangles line needs corners from a vertices line above it or from the collision mesh the
  // collider already has.
  FieldTable<MeshCollider>("MeshCollider")
      .Inherit("Collider")
      .Add("convex", ValueKind::Bool, [](MeshCollider& c, const FieldValue& v) { c.SetConvex(v.AsBool()); })
      .Add("vertices", ValueKind::List, SetColliderVertices)
      .Add("triangles", ValueKind::List, SetColliderTriangles);
  FieldTable<CharacterController>("CharacterController")
      .Inherit("Collider")
      .Add("radius", ValueKind::Float, [](CharacterController& c, const FieldValue& v) { c.SetRadius(NonNegative(v)); })
      .Add("height", ValueKind::Float, [](CharacterController& c, const FieldValue& v) { c.SetHeight(NonNegative(v)); })
      .Add("slopeLimit", ValueKind::Float,
           [](CharacterController& c, const FieldValue& v) {
             // The limits themselves are allowed: 0 and 90 pass, 90.5 is refused.
             if (v.AsFloat() < 0.0f || v.AsFloat() > 90.0f) throw FieldError("a slope limit is 0 to 90 degrees");
             c.SetSlopeLimit(v.AsFloat());
           })
      .Add("stepOffset", ValueKind::Float,
           [](CharacterController& c, const FieldValue& v) { c.SetStepOffset(NonNegative(v)); })
      .Add("skinWidth", ValueKind::Float,
           [](CharacterController& c, const FieldValue& v) { c.SetSkinWidth(NonNegative(v)); })
      .Add("pushForce", ValueKind::Float,
           [](CharacterController& c, const FieldValue& v) { c.SetPushForce(NonNegative(v)); });
  RegisterMotorFields();
}

// The clip and rolloffMode fields turn a text into something else and need a setter; the rest are
// bound straight to the member of the same name.
void RegisterAudioFields() {
  FieldTable<AudioSource>("AudioSource")
      .Add("clip", ValueKind::String, [](AudioSource& a, const FieldValue& v) { a.clip = ClipAt(v.AsString()); })
      .Add("volume", &AudioSource::volume)
      .Add("pitch", &AudioSource::pitch)
      .Add("mute", &AudioSource::mute)
      .Add("loop", &AudioSource::loop)
      .Add("playOnAwake", &AudioSource::playOnAwake)
      .Add("priority", &AudioSource::priority)
      .Add("dopplerLevel", &AudioSource::dopplerLevel)
      .Add("rolloffMode", ValueKind::String,
           [](AudioSource& a, const FieldValue& v) { a.rolloffMode = Choose(v, kRolloffs); })
      .Add("minDistance", &AudioSource::minDistance)
      .Add("maxDistance", &AudioSource::maxDistance)
      .Add("spatialBlend", &AudioSource::spatialBlend)
      .Add("spread", &AudioSource::spread);
}

}  // namespace

// No group inherits from a table of another group: Renderer is used within the render fields and
// Collider within the physics fields.
void RegisterHostComponentFields() {
  RegisterRenderFields();
  RegisterPhysicsFields();
  RegisterAudioFields();
}

}  // namespace gorvak
