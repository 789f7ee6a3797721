#include "platform/resources/PrefabViewer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Bounds.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {
namespace {

constexpr std::string_view kPrefabFolder = "Prefabs/";
constexpr std::string_view kDummySuffix = "_Dummy";
constexpr float kGravity = 9.81f;
constexpr float kFieldOfView = 40.0f;
// Three quarters on from the right and a little above, so a weapon's barrel
// (+Z) points across the picture and a smoke column rises in it.
const glm::vec3 kViewDirection = glm::normalize(glm::vec3(1.0f, 0.3f, 0.35f));
// Models of a few centimetres still fill part of the picture.
constexpr float kLeastRadius = 0.15f;
// A dummy's axis: its length against the shown thing's size, and its thickness against its length.
constexpr float kAxisShare = 0.2f;
constexpr float kAxisThickness = 0.06f;

struct AxisLook {
  const char* name;
  glm::vec3 along;
  Color color;
};

const AxisLook kAxes[] = {
    {"AxisX", {1.0f, 0.0f, 0.0f}, Color(0.95f, 0.15f, 0.1f, 1.0f)},
    {"AxisY", {0.0f, 1.0f, 0.0f}, Color(0.2f, 0.85f, 0.2f, 1.0f)},
    {"AxisZ", {0.0f, 0.0f, 1.0f}, Color(0.2f, 0.4f, 1.0f, 1.0f)},
};

bool IsDummy(const GameObject& object) {
  const std::string& name = object.name();
  return name.size() >= kDummySuffix.size() && name.ends_with(kDummySuffix);
}

void CollectDummies(GameObject& object, std::vector<GameObject*>& dummies) {
  if (IsDummy(object)) dummies.push_back(&object);
  for (const auto& child : object.children()) CollectDummies(*child, dummies);
}

// How far a system's particles reach from its emitter in their lives, near enough to frame them.
float ParticleReach(const ParticleSystem& system) {
  const float life = system.startLifetime.max;
  const float speed = system.startSpeed.max;
  const float flight = system.drag > 0.0f ? speed * (1.0f - std::exp(-system.drag * life)) / system.drag : speed * life;
  const float size = 0.5f * system.startSize.max * std::max(1.0f, system.endSize);
  // Most of them slow, fade or shrink before the end: frame the bulk, not the furthest.
  return system.shapeRadius + 0.6f * flight + size;
}

Bounds FrameOf(const GameObject& shown) {
  Bounds frame{shown.transform().position(), glm::vec3(0.0f)};
  // Skinned figures count as much as plain meshes.
  for (SurfaceRenderer* renderer : shown.GetComponentsInChildren<SurfaceRenderer>()) {
    const Bounds box = renderer->bounds();
    frame.Encapsulate(box.min());
    frame.Encapsulate(box.max());
  }
  for (const ParticleSystem* system : shown.GetComponentsInChildren<ParticleSystem>(true)) {
    const glm::vec3 from = system->transform().position();
    const float reach = ParticleReach(*system);
    const float life = system->startLifetime.max;
    const glm::vec3 fall(0.0f, -0.5f * kGravity * system->gravityModifier * life * life, 0.0f);
    for (const glm::vec3& centre : {from, from + fall}) {
      frame.Encapsulate(centre - glm::vec3(reach));
      frame.Encapsulate(centre + glm::vec3(reach));
    }
  }
  return frame;
}

void AddAxes(World& world, GameObject& dummy, float length) {
  // Undo the scale the dummy inherits, so its axes keep their length.
  const glm::vec3 scale = glm::max(glm::abs(dummy.transform().lossyScale()), glm::vec3(1e-4f));
  const float thickness = length * kAxisThickness;
  for (const AxisLook& axis : kAxes) {
    GameObject* line = world.CreateObject(axis.name, &dummy);
    line->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
    MeshRenderer* renderer = line->AddComponent<MeshRenderer>();
    renderer->material().color = axis.color;
    renderer->material().lit = false;
    renderer->castShadows = false;
    const glm::vec3 size = glm::vec3(thickness) + axis.along * (length - thickness);
    line->transform().SetLocalPosition(axis.along * (0.5f * length) / scale);
    line->transform().SetLocalScale(size / scale);
  }
}

}  // namespace

void PrefabViewer::Start() { Replay(); }

void PrefabViewer::Update() {
  sincePlay_ += Time::deltaTime();
  if (sincePlay_ >= replaySeconds) Replay();
}

void PrefabViewer::Replay() {
  sincePlay_ = 0.0f;
  ++plays_;
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    system->Stop(true);
    system->Play();
  }
}

std::string PrefabViewerPath(const std::string& path) {
  return path.starts_with(kPrefabFolder) ? path : std::string(kPrefabFolder) + path;
}

bool StartPrefabViewer(World& world, const std::string& path) {
  const std::string resourcePath = PrefabViewerPath(path);
  const GameObject* original = ResourceStore::LoadTemplate(resourcePath);
  if (!original) {
    // A broken file has had its mistake reported by the loader, with file and line.
    const std::string refused = ResourceStore::CheckPath(resourcePath);
    const bool broken = refused.empty() && ResourceStore::Resolve(resourcePath, {".prefab"});
    Log::Error("[PrefabViewer] " +
               std::string(broken ? "The template " + resourcePath + " does not load" : "No template " + resourcePath) +
               (refused.empty() ? "" : ": " + refused));
    return false;
  }
  GameObject* shown = world.Instantiate(*original);
  shown->transform().SetPosition(glm::vec3(0.0f));
  const Bounds frame = FrameOf(*shown);
  // Framed by its widest extent: the few particles that fly furthest may leave the picture.
  const float radius = std::max(kLeastRadius, std::max({frame.extents.x, frame.extents.y, frame.extents.z}));

  std::vector<GameObject*> dummies;
  CollectDummies(*shown, dummies);
  for (GameObject* dummy : dummies) AddAxes(world, *dummy, kAxisShare * radius);
  shown->AddComponent<PrefabViewer>();

  // The ground just under the model, or at the effect's origin, as in the game.
  GameObject* ground = world.CreateObject("Ground");
  ground->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Plane));
  ground->AddComponent<MeshRenderer>()->material().color = Color(0.42f, 0.45f, 0.40f, 1.0f);
  const float groundSize = std::max(0.2f, 0.8f * radius);  // the plane is 10 m square at scale 1
  ground->transform().SetLocalScale({groundSize, 1.0f, groundSize});
  ground->transform().SetPosition({frame.center.x, std::min(0.0f, frame.min().y) - 0.01f * radius, frame.center.z});

  GameObject* sun = world.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({50.0f, -135.0f, 0.0f});

  GameObject* eye = world.CreateObject("ViewerCamera");
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = std::max(0.01f, 0.05f * radius);
  camera->farClipPlane = std::max(100.0f, 40.0f * radius);
  // A dusky backdrop, so glowing effects and dark metal both read against it.
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color(0.33f, 0.37f, 0.43f, 1.0f);
  const float distance = 1.25f * radius / std::tan(glm::radians(0.5f * kFieldOfView));
  eye->transform().SetPosition(frame.center + kViewDirection * distance);
  eye->transform().LookAt(frame.center);

  Log::Info("[PrefabViewer] Viewing " + resourcePath + ": its particles start again every 2 s, " +
            std::to_string(dummies.size()) + " dummies shown (x red, y green, z blue)");
  return true;
}

}  // namespace gorvak
