// The player bot's own cost in a frame of mission 1 with 30 enemies alive
// around the hero: what it sees (the hero, the view, every figure, pickup and
// vehicle), and what it decides and presses (target, way, aim, fire, weapon),
// the path queries on the city's navigation mesh included, one a second.
// The engine's frame between two of the bot's is not counted: one iteration
// is the bot's part of one frame, timed by hand around it.
//
// Counters: figures (enemies the bot sees, on average), shots (frames in
// which it held or clicked the trigger, a share).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "GameContent.h"
#include "bot/BotChance.h"
#include "bot/BotInput.h"
#include "bot/BotNavigation.h"
#include "bot/BotView.h"
#include "bot/FootSkill.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"

namespace {

using namespace gorvak;

constexpr int kEnemies = 30;

// Enemies that neither fall nor stop: the bot always has 30 to look at.
void PlaceEnemies(const glm::vec3& centre) {
  for (int i = 0; i < kEnemies; ++i) {
    SpawnData spawn;
    spawn.position = centre + glm::vec3(Random::Range(-40.0f, 40.0f), 0.2f, Random::Range(-40.0f, 40.0f));
    CharacterManager::Get().AddCharacter("EnemySuit", CharacterManager::CONTROLLER::AI, spawn);
  }
  if (GameObject* holder = CharacterManager::Get().characterHolder.get()) {
    for (const auto& child : holder->children()) {
      if (Character* figure = child->GetComponent<Character>()) figure->characterData->godMode = true;
    }
  }
  CharacterManager::Get().AllowInputEnemies(true);
}

void BM_BotFrame(benchmark::State& state) {
  GameState gameState;
  bench::ReadGameData();
  Engine engine;
  bench::OpenCity(engine, LogLevel::Warning);
  GameData::Get().skipGetReady = true;
  MissionManager::Get().SetupMission(1);
  MissionManager::Get().StartMission();
  Random::Seed(5);
  const GameObject* spawn = engine.world().Find("GorvakSpawnDefault");
  PlaceEnemies(spawn ? spawn->transform().position() : glm::vec3(0.0f));
  for (int settle = 0; settle < 30; ++settle) engine.Step();

  BotInput input(Input::Virtual());
  BotChance chance(5);
  BotNavigation navigation;
  BotContext context{input, chance, navigation};
  FootSkill skill;
  BotView view;
  // The mesh is built at its first query: before the measured frames.
  navigation.NearestPoint(glm::vec3(0.0f), 1.0f);

  double figures = 0.0;
  double shots = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    input.BeginFrame();
    Perceive(view);
    view.deltaTime = view.realDeltaTime = 1.0f / 60.0f;
    if (skill.Takes(view)) skill.Play(view, context);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    figures += static_cast<double>(view.characters.size());
    shots += input.held(BotInput::kFire) ? 1.0 : 0.0;
    if (Character* hero = dynamic_cast<Character*>(Scripts::Get().gorvak.get())) hero->characterData->godMode = true;
    engine.Step();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["figures"] = figures / frames;
  state.counters["shots"] = shots / frames;
}
BENCHMARK(BM_BotFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
