#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Character;
struct CharacterData;

// The registry of the mission's characters: the hero, the enemies and the
// bosses, all under one holder. It reads a character's "Characters" entry,
// copies its template, attaches the behaviour its class table names and
// sets it up, all or nothing.
class CharacterManager {
 public:
  enum class CONTROLLER { User = 0, AI = 1 };

  // One row of the class table: the behaviour a type gets (registered by
  // that name), the template folder it comes from and whether it is an AI.
  struct CharacterClass {
    std::string type;       // "EnemySwat"
    std::string className;  // "Enemy"
    std::string folder;     // "Enemies/": the template is folder + prefab + "_Prefab"
    bool ai = false;
  };
  static constexpr std::string_view kHeroClass = "Gorvak";
  static constexpr std::string_view kEnemyClass = "Enemy";
  static constexpr std::string_view kBossClass = "Boss";
  static constexpr std::int32_t kDesktopCap = 250;
  static constexpr std::int32_t kSmallCap = 21;  // web and mobile builds

  static CharacterManager& Get() { return ServiceSlot<CharacterManager>::Get(); }

  // Characters beyond this many under the holder are refused.
  std::int32_t maximumAllowedCharacters = kDesktopCap;
  // The object "Characters" every character hangs under.
  Handle<GameObject> characterHolder;
  // The boss set up last (it registers itself); empty once it is gone, so
  // the HUD's bar asks every frame without walking the characters.
  Handle<Character> liveBoss;

  // The type-to-class table: the hero, the four enemies and the three bosses.
  static std::vector<CharacterClass> DefaultClasses();
  std::vector<CharacterClass> classes = DefaultClasses();
  // The row of a type; none for a type outside the table.
  const CharacterClass* FindClass(std::string_view aType) const;

  // At mission set-up: finds or makes the holder, and lowers the cap on web
  // and mobile builds.
  void Initialize();
  // One character at the spawn record of an object already in the scene
  // (the hero at "GorvakSpawn").
  PlacementResult AddCharacter(std::string_view aType, CONTROLLER aController, GameObject& aSpawnObject);
  // One character at aSpawnData. Refused while the holder is full, the AI
  // is switched off or the type's class is not in this game (ask again
  // later); failed, leaving nothing behind,
  // when the type has no entry or its template or set-up fails. A type
  // outside the class table places nothing, with a warning, and counts as
  // placed.
  PlacementResult AddCharacter(std::string_view aType, CONTROLLER aController, const SpawnData& aSpawnData);
  // The enemy (no boss) to turn onto from anObject: within aMaxAngle degrees
  // of its flattened forward, 0 to 2 m below its up axis, the nearest one
  // within aMaxSqrMagnitude metres (a distance, squared here); on equal
  // distances the later one under the holder.
  Character* AutoAimEnemy(const GameObject& anObject, float aMaxSqrMagnitude, float aMaxAngle) const;
  // Input on or off for every enemy under the holder (bosses excepted).
  void AllowInputEnemies(bool aState);
  // The living characters under the holder whose class is aClassName, in
  // hierarchy order.
  std::vector<Character*> CharactersOfClass(std::string_view aClassName) const;

  // The record of a type filled from its "Characters" entry. Throws a
  // DataError naming the set, the entry and the key when it cannot be.
  static std::shared_ptr<CharacterData> ReadCharacterData(std::string_view aType);

 private:
  GameObject& Holder();
  // Classes named by the table that this game lacks, each warned about once.
  std::set<std::string, std::less<>> missingClasses_;
  void PrepareHeroData(CharacterData& data) const;
};

}  // namespace gorvak
