/*
 * Places characters in the mission and answers questions about those already there. AddCharacter
 * runs a fixed chain: cap, data record, class row, registered behaviour, template, set-up, and
 * last the move under the holder. A step that stops the chain decides the result, so the order of
 * the checks is part of what callers see. The queries walk the holder's children and sort them by
 * the class table, so a character counts only once it hangs there. AutoAimEnemy and
 * AllowInputEnemies both build on that walk.
 */
#include "characters/CharacterManager.h"

#include <cmath>
#include <exception>
#include <string>

#include <glm/glm.hpp>

#include "characters/BoughtItems.h"
#include "characters/Character.h"
#include "characters/CharacterData.h"
#include "data/BuildPlatform.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "missions/SpawnerManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "resources/Loader.h"

namespace gorvak {

namespace {

// Names the scene object, while kCharactersSet names a data set; the equal text does not tie them
// together.
constexpr const char* kHolderName = "Characters";
constexpr const char* kCharactersSet = "Characters";
// The shop item that swaps the hero's pistol for the magnum.
constexpr const char* kMagnumItem = "ShopItem12";
constexpr const char* kMagnum = "Magnum";
// How far below the aiming object's up axis an enemy may stand.
constexpr float kAutoAimDepth = 2.0f;

std::string Text(std::string_view text) { return std::string(text); }

// A zero-length vector gives 0 degrees, so an enemy exactly at the aiming point passes the angle
// test.
float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0.0f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return NaN;
  // hence the clamp.
  return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

// className has to match a name in ComponentRegistry, and folder needs its closing slash because
// the template path is joined without one.
std::vector<CharacterManager::CharacterClass> CharacterManager::DefaultClasses() {
  const std::string hero(kHeroClass), enemy(kEnemyClass), boss(kBossClass);
  return {
      {"Gorvak", hero, "Gorvak/", false},          {"EnemySuit", enemy, "Enemies/", true},
      {"EnemySwat", enemy, "Enemies/", true},      {"EnemyArmored", enemy, "Enemies/", true},
      {"EnemySoldier", enemy, "Enemies/", true},   {"EnemyZelka", boss, "Enemies/", true},
      {"EnemyJuggernaut", boss, "Enemies/", true}, {"EnemyBigBoss", boss, "Enemies/", true},
  };
}

// The pointer leads into classes, so it holds only until that vector is changed.
const CharacterManager::CharacterClass* CharacterManager::FindClass(std::string_view aType) const {
  for (const CharacterClass& row : classes) {
    if (row.type == aType) return &row;
  }
  return nullptr;
}

void CharacterManager::Initialize() {
  World& world = World::Current();
  GameObject* holder = world.Find(kHolderName);
  characterHolder = holder ? holder : world.CreateObject(kHolderName);
  // The cap is only ever lowered here; a later call on a desktop build does not raise it again.
  if (IsWebBuild() || GameData::Get().mobile) maximumAllowedCharacters = kSmallCap;
}

GameObject& CharacterManager::Holder() {
  // Characters placed before any mission set-up (tests, tools) still get one.
  if (!characterHolder) Initialize();
  return *characterHolder;
}

std::shared_ptr<CharacterData> CharacterManager::ReadCharacterData(std::string_view aType) {
  const std::string where = std::string(kCharactersSet) + "/" + Text(aType);
  const DicEntry* set = Data::Get().Shared ? Data::Get().Shared->Find(kCharactersSet) : nullptr;
  if (!set || set->type != EntryType::DICT) throw DataError("no set Characters in SharedData.txt");
  const DicEntry* entry = set->d().Find(aType);
  if (!entry) throw DataError("no entry " + where + " in SharedData.txt");
  if (entry->type != EntryType::DICT) throw DataError(where + " is not a dictionary");
  // Checked before parsing, so a bad field stops the read with a message; only the first problem
  // found is reported.
  const auto problems = CheckPresentFields(CharacterData::DataFields(), entry->d());
  if (!problems.empty()) throw DataError(where + ": " + problems.front().message);
  // A new record for each call, so what PrepareHeroData changes for the hero does not reach other
  // characters.
  auto data = std::make_shared<CharacterData>();
  GenericFunctionsScript::ParseDictionaryToClass(entry->d(), *data);
  return data;
}

// Runs after the entry is read, so these settings override the data; without the magnum the
// entry's own weapon stays.
void CharacterManager::PrepareHeroData(CharacterData& data) const {
  const GameData& game = GameData::Get();
  data.godMode = game.godMode;
  data.autoAim = game.mobile;
  if (IsShopItemBought(kMagnumItem)) data.weapon = kMagnum;
}

PlacementResult CharacterManager::AddCharacter(std::string_view aType, CONTROLLER aController,
                                               GameObject& aSpawnObject) {
  return AddCharacter(aType, aController, SpawnerManager::GetExistingSpawnData(nullptr, aSpawnObject));
}

PlacementResult CharacterManager::AddCharacter(std::string_view aType, CONTROLLER aController,
                                               const SpawnData& aSpawnData) {
  GameObject& holder = Holder();
  // Comes before the type is looked at, so a full holder refuses even an unknown type. With a cap
  // of 21, the 21st character is still placed and the 22nd refused.
  if (static_cast<std::int64_t>(holder.childCount()) >= maximumAllowedCharacters) return PlacementResult::Refused;

  std::shared_ptr<CharacterData> data;
  try {
    data = ReadCharacterData(aType);
  } catch (const std::exception& error) {
    Log::Error("[CharacterManager] AddCharacter(" + Text(aType) + "): " + error.what());
    return PlacementResult::Failed;
  }

  // Looked up after the data was read: a type with neither entry nor row therefore fails, while
  // one with an entry but no row counts as placed.
  const CharacterClass* row = FindClass(aType);
  if (!row) {
    Log::Warning("[CharacterManager] AddCharacter(" + Text(aType) +
                 "): the type has no character class; nothing is placed");
    return PlacementResult::Placed;
  }
  if (row->ai && !GameData::Get().buildAI) return PlacementResult::Refused;
  // Asked before the template is loaded, so a refusal leaves no object to clean up.
  if (!ComponentRegistry::Find(row->className)) {
    // A class this build does not have (a boss still to come): its units
    // wait, and the level plays on without them.
    if (missingClasses_.insert(row->className).second) {
      Log::Warning("[CharacterManager] AddCharacter(" + Text(aType) + "): this game has no character class " +
                   row->className + " yet; its units are not placed");
    }
    return PlacementResult::Refused;
  }
  // Has to happen before Initialize, which is handed this record.
  if (!row->ai) PrepareHeroData(*data);

  const std::string path = row->folder + data->prefab + "_Prefab";
  GameObject* object = Loader::LoadGameObject(path);
  if (!object) {
    Log::Error("[CharacterManager] AddCharacter(" + Text(aType) + "): no template Prefabs/" + path);
    return PlacementResult::Failed;
  }
  // Null both when no component was made and when it is no Character; the throw below sends either
  // case through the same clean-up as a failed set-up.
  Character* character = dynamic_cast<Character*>(object->AddComponent(row->className));
  try {
    if (!character) throw std::runtime_error(row->className + " is not a character class");
    character->Initialize(aType, aController, data, aSpawnData);
  } catch (const std::exception& error) {
    // Nothing half built stays: the object goes before anyone can see it.
    Log::Error("[CharacterManager] AddCharacter(" + Text(aType) + "): " + object->name() +
               " could not be set up: " + error.what());
    object->SetActive(false);
    World::Current().Destroy(object);
    return PlacementResult::Failed;
  }
  // Joining the holder comes last, so an object that failed its set-up is neither counted against
  // the cap nor found by CharactersOfClass.
  object->SetParent(&holder);
  return PlacementResult::Placed;
}

std::vector<Character*> CharacterManager::CharactersOfClass(std::string_view aClassName) const {
  std::vector<Character*> found;
  const GameObject* holder = characterHolder.get();
  // Being const, this does not make a missing holder as Holder() would; it finds nobody.
  if (!holder) return found;
  for (const auto& child : holder->children()) {
    Character* character = child->GetComponent<Character>();
    if (!character) continue;
    // The class comes from the table row of the character's type, not from its C++ type, so
    // editing classes changes who is found here.
    const CharacterClass* row = FindClass(character->type);
    if (row && row->className == aClassName) found.push_back(character);
  }
  return found;
}

Character* CharacterManager::AutoAimEnemy(const GameObject& anObject, float aMaxSqrMagnitude, float aMaxAngle) const {
  const Transform& aim = anObject.transform();
  const glm::vec3 origin = aim.position();
  glm::vec3 forward = aim.forward();
  forward.y = 0.0f;
  // Looking straight up or down leaves no horizontal heading to compare with, so there is no
  // target.
  if (glm::length(forward) <= 0.0f) return nullptr;
  forward = glm::normalize(forward);
  // Compared with squared distances, which saves a root per enemy: a reach of 20 gives 400.
  const float limit = aMaxSqrMagnitude * aMaxSqrMagnitude;

  Character* best = nullptr;
  float bestDistance = 0.0f;
  for (Character* enemy : CharactersOfClass(kEnemyClass)) {
    const glm::vec3 position = enemy->gameObject().transform().position();
    // Only forward is flattened, the offset is not, so height adds to the angle: an enemy 10 ahead
    // and 2 below is already about 11 degrees off.
    if (AngleDegrees(position - origin, forward) > aMaxAngle) continue;
    // Measured in the aiming object's own space, so its tilt and scale count. A depth of exactly 2
    // passes, level with the origin does not.
    const float below = aim.InverseTransformPoint(position).y;
    if (!(below < 0.0f && below >= -kAutoAimDepth)) continue;
    const glm::vec3 offset = position - origin;
    const float distance = glm::dot(offset, offset);
    if (distance > limit) continue;
    if (!best || distance <= bestDistance) {
      best = enemy;
      bestDistance = distance;
    }
  }
  return best;
}

// Reaches only the enemies under the holder at the time of the call; one added afterwards is not
// touched.
void CharacterManager::AllowInputEnemies(bool aState) {
  for (Character* enemy : CharactersOfClass(kEnemyClass)) enemy->AllowInput(aState);
}

}  // namespace gorvak
