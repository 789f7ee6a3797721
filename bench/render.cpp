// Frame cost under the software OpenGL renderer at 1280x720, at each
// quality level:
// - BM_GameCity: the game's own city (the "Game" scene from the assets, its
//   sun, the sky dome behind it through the sky camera) seen from behind the
//   hero on the monument square, the camera turning slowly around;
// - BM_CityFrame: a synthetic grid of 2,000 static boxes, 100 moving objects,
//   a sun with shadows, fog and a smoke column (the web builds' levels too).
// Reports frames per second, frame time, draw calls and triangles per frame,
// and the render scale the renderer chose (share of each side drawn).
//
// Set GORVAK_BENCH_SHOT to a file name to also save a picture per level.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameContent.h"
#include "camera/QualityLevel.h"
#include "camera/SkyTextures.h"
#include "data/Data.h"
#include "data/GameLayers.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostEffects.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSettings.h"
#include "startup/GameState.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "startup/GameClasses.h"

namespace {

using namespace gorvak;

MaterialPtr Paint(const Color& color) {
  auto material = std::make_shared<Material>("City");
  material->color = color;
  return material;
}

GameObject* Shape(World& world, PrimitiveType type, const glm::vec3& position, const glm::vec3& scale,
                  const MaterialPtr& material, int layer) {
  GameObject* object = world.CreateObject("Shape");
  object->SetLayer(layer);
  object->transform().SetPosition(position);
  object->transform().SetLocalScale(scale);
  object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(type));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

// A grid of blocks with streets between them; returns the moving objects.
std::vector<GameObject*> BuildCity(World& world) {
  Random::Seed(7);
  const std::vector<MaterialPtr> walls = {Paint(ColorFrom8Bit(196, 178, 150)), Paint(ColorFrom8Bit(150, 160, 170)),
                                          Paint(ColorFrom8Bit(180, 120, 96)), Paint(ColorFrom8Bit(220, 214, 200))};
  Shape(world, PrimitiveType::Plane, {0, 0, 0}, {60, 1, 60}, Paint(ColorFrom8Bit(112, 128, 92)), 0);
  for (int i = 0; i < 2000; ++i) {
    const int gx = i % 50;
    const int gz = i / 50;
    const float height = i % 7 == 0 ? Random::Range(12.0f, 40.0f) : Random::Range(2.0f, 10.0f);
    const float width = Random::Range(3.0f, 6.0f);
    Shape(world, PrimitiveType::Box, {gx * 10.0f - 250.0f, height * 0.5f, gz * 10.0f - 100.0f},
          {width, height, Random::Range(3.0f, 6.0f)}, walls[i % walls.size()], 13);
  }
  std::vector<GameObject*> movers;
  const MaterialPtr car = Paint(ColorFrom8Bit(200, 40, 30));
  const MaterialPtr person = Paint(ColorFrom8Bit(60, 90, 160));
  for (int i = 0; i < 100; ++i) {
    const bool isCar = i % 2 == 0;
    movers.push_back(Shape(world, isCar ? PrimitiveType::Box : PrimitiveType::Capsule, {0, 1, 0},
                           isCar ? glm::vec3(1.8f, 1.4f, 4.0f) : glm::vec3(0.8f, 0.9f, 0.8f), isCar ? car : person,
                           isCar ? 15 : 11));
  }
  GameObject* smoke = world.CreateObject("Smoke");
  smoke->transform().SetPosition({10, 2, 40});
  smoke->transform().SetEulerAngles({-90, 0, 0});
  auto* puffs = smoke->AddComponent<ParticleSystem>();
  puffs->rateOverTime = 40.0f;
  puffs->startLifetime = {3.0f, 4.0f};
  puffs->startSize = {1.5f, 2.5f};
  puffs->endSize = 3.0f;
  puffs->startColor = ColorFrom8Bit(90, 90, 90, 160);
  puffs->blendMode = BlendMode::Transparent;
  return movers;
}

void MoveAlong(const std::vector<GameObject*>& movers, float time) {
  for (std::size_t i = 0; i < movers.size(); ++i) {
    const float street = (static_cast<int>(i) % 20) * 10.0f - 95.0f;
    const float along = std::fmod(time * (4.0f + i % 5) + i * 7.0f, 200.0f) - 100.0f;
    movers[i]->transform().SetPosition({street + 5.0f, 1.0f, along});
  }
}

// Processor time of every thread of the process (the software renderer's
// own threads included) in milliseconds: steadier than the frame's real
// time on a busy machine, and what two cores have to share.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Steps the timed frames, each after moving the scene on, and reports what
// the renderer drew per frame and the frame rate.
void MeasureFrames(benchmark::State& state, Engine& engine, const Renderer& renderer,
                   const std::function<void()>& moveOn) {
  double drawCalls = 0.0;
  double triangles = 0.0;
  double drawingMs = 0.0;
  double interfaceMs = 0.0;
  const double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    moveOn();
    engine.Step();
    drawCalls += renderer.stats().drawCalls;
    triangles += static_cast<double>(renderer.stats().triangles);
    const FrameRecord& record = engine.frameStats().last();
    drawingMs += record.systemMs[static_cast<std::size_t>(FrameSystem::Drawing)];
    interfaceMs += record.systemMs[static_cast<std::size_t>(FrameSystem::Interface)];
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / frames;
  state.counters["draw_calls"] = drawCalls / frames;
  state.counters["triangles"] = triangles / frames;
  state.counters["drawing_ms"] = drawingMs / frames;
  state.counters["interface_ms"] = interfaceMs / frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_CityFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  state.SetLabel(QualitySettings::current().name);
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogColor = ColorFrom8Bit(177, 170, 156);
  RenderSettings::fogStartDistance = 40.0f;
  RenderSettings::fogEndDistance = 320.0f;
  RenderSettings::ambientLight = ColorFrom8Bit(96, 104, 120);
  EngineSettings settings;
  settings.headless = false;
  settings.width = 1280;
  settings.height = 720;
  Engine engine(settings);
  auto& renderer = engine.AddSystem(std::make_unique<Renderer>(engine.window()));
  auto& capture = engine.AddSystem(std::make_unique<ScreenCapture>(engine.window()));
  World& world = engine.world();
  GameObject* sun = world.CreateObject("SunLight");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 0.9f;
  GameObject* eye = world.CreateObject("Camera");
  eye->transform().SetPosition({-20, 18, -70});
  eye->transform().LookAt({10, 4, 20});
  Camera* camera = eye->AddComponent<Camera>();
  camera->farClipPlane = 600.0f;
  eye->AddComponent<Bloom>();
  eye->AddComponent<Vignette>();
  eye->AddComponent<ColorGrading>();
  const std::vector<GameObject*> movers = BuildCity(world);
  float time = 0.0f;
  for (int warm = 0; warm < 3; ++warm) {
    MoveAlong(movers, time += 1.0f / 60.0f);
    engine.Step();
  }
  if (const char* shot = std::getenv("GORVAK_BENCH_SHOT")) {
    capture.RequestScreenshot(std::string(shot) + "-" + QualitySettings::current().name + ".png", 0);
  }
  MeasureFrames(state, engine, renderer, [&] { MoveAlong(movers, time += 1.0f / 60.0f); });
}

// The main camera as the game sets it up, with the culling distances of the
// level, and the sky camera that draws the dome first.
struct CityView {
  Camera* main = nullptr;
  Camera* sky = nullptr;
};

CityView BuildCityView(World& world, const QualityLevel& level) {
  GameObject* eye = world.CreateObject("Camera");
  Camera* main = eye->AddComponent<Camera>();
  main->fieldOfView = 60.0f;
  main->nearClipPlane = 0.5f;
  main->farClipPlane = 1000.0f;
  main->clearFlags = CameraClear::Depth;
  main->cullingMask = Layers::kEverything & ~Layers::Bit(GameLayers::kSkybox) & ~Layers::Bit(GameLayers::kMap) &
                      ~Layers::Bit(GameLayers::kInterface);
  main->layerCullDistances = level.cullingDistances;
  if (level.postEffects) {
    eye->AddComponent<Bloom>();
    eye->AddComponent<Vignette>();
    eye->AddComponent<ColorGrading>();
  }
  if (const GameObject* dome = ResourceStore::LoadTemplate("Prefabs/World/Skybox_Prefab")) {
    GameObject* copy = world.Instantiate(*dome);
    if (auto* renderer = copy->GetComponentInChildren<MeshRenderer>(true)) {
      renderer->material().mainTexture = SkyTextures::Load("Textures/World/SkyboxDay_Texture");
    }
  }
  GameObject* skyEye = world.CreateObject("SkyboxCamera");
  skyEye->SetLayer(GameLayers::kSkybox);
  Camera* sky = skyEye->AddComponent<Camera>();
  sky->depth = -1.0f;
  sky->nearClipPlane = 1.0f;
  sky->farClipPlane = 1000.0f;
  sky->fullDrawDistance = true;
  sky->cullingMask = Layers::Bit(GameLayers::kSkybox);
  sky->clearFlags = CameraClear::SolidColor;
  sky->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
  return {main, sky};
}

// Behind the hero on the monument square, 6 m back and 3 m up, turning once
// around in 20 s so every street is looked down.
void PlaceEye(const CityView& view, float time) {
  const glm::vec3 hero(-32.0f, 1.6f, -48.0f);
  const float angle = time * 6.2831853f / 20.0f;
  const glm::vec3 forward(std::sin(angle), 0.0f, std::cos(angle));
  Transform& eye = view.main->transform();
  eye.SetPosition(hero - forward * 6.0f + glm::vec3(0.0f, 3.0f, 0.0f));
  eye.LookAt(hero + forward * 20.0f);
  view.sky->transform().SetRotation(eye.rotation());
  view.sky->transform().SetPosition({0.0f, 0.0f, 0.0f});
}

void BM_GameCity(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  bench::PrepareGameContent();
  const std::string name = QualitySettings::levels()[static_cast<std::size_t>(state.range(0))].name;
  QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  state.SetLabel(name);
  RenderSettings::Reset();
  RenderSettings::ambientLight = ColorFrom8Bit(96, 104, 112);
  EngineSettings settings;
  settings.headless = false;
  settings.width = 1280;
  settings.height = 720;
  ResourceStore::ClearTemplateCache();
  SceneManager::Reset();
  // The level in "Game" reads the game's state; a start-up object kept across
  // loads keeps it in "Game" instead of going to start-up first.
  GameState gameState;
  Data::Get().Initialize(bench::ReadAsset("Texts/Globals.txt"), bench::ReadAsset("SharedData.txt"));
  Engine engine(settings);
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  AddHostServices(engine);
  Renderer& renderer = *engine.GetSystem<Renderer>();
  ScreenCapture& capture = *engine.GetSystem<ScreenCapture>();
  SceneManager::LoadScene("Game");
  engine.Step();
  engine.Step();
  const CityView view = BuildCityView(engine.world(), QualityLevel::For(name, false, false));
  // The render scale as the player sets it: a share in percent, or 0 for the
  // automatic choice, which gets frames enough to settle first.
  const float scaleSetting = static_cast<float>(state.range(1)) / 100.0f;
  QualitySettings::SetRenderScale(scaleSetting);
  const int warmFrames = scaleSetting == RenderScale::kAutomatic ? 8 * static_cast<int>(RenderScale::kWindow) : 3;
  float time = 0.0f;
  for (int warm = 0; warm < warmFrames; ++warm) {
    PlaceEye(view, time += 1.0f / 60.0f);
    engine.Step();
  }
  // Every run measures the same turn of the camera, however long it warmed.
  time = 0.0f;
  PlaceEye(view, time);
  engine.Step();
  if (const char* shot = std::getenv("GORVAK_BENCH_SHOT")) {
    capture.RequestScreenshot(std::string(shot) + "-game-" + name + "-" + std::to_string(state.range(1)) + ".png", 0);
  }
  MeasureFrames(state, engine, renderer, [&] { PlaceEye(view, time += 1.0f / 60.0f); });
  state.counters["render_scale"] = renderer.renderScale();
  QualitySettings::SetRenderScale(1.0f);
  SceneManager::Reset();
}

BENCHMARK(BM_GameCity)
    ->ArgsProduct({{0, 1, 2}, {100, 0}})
    ->ArgNames({"quality", "scale"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

BENCHMARK(BM_CityFrame)
    ->DenseRange(0, 5)
    ->ArgName("quality")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
