#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "data/ServiceSlot.h"
#include "missions/PickUpData.h"
#include "missions/RewardHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The mission's pickups: makes them from the shared "PickUps" set, drops
// what destroyed things leave behind, keeps the list of live ones, and
// hands out the reward of one collected.
class PickUpManager {
 public:
  static PickUpManager& Get() { return ServiceSlot<PickUpManager>::Get(); }

  // The object "PickUps" every pickup hangs under.
  Handle<GameObject> pickupHolder;
  // The live pickups, in the order they were made.
  std::vector<Handle<GameObject>> pickUps;
  // Set by the magnet gadget for the rest of the mission.
  bool pickUpMagnetActive = false;
  // The hero rewards go to; tests put their own in.
  RewardHeroFinder findHero = FindRewardHero;

  // At mission set-up: the holder found or made, the list emptied, the
  // magnet off.
  void Initialize();
  // One pickup of aType (a key of the shared "PickUps") above the ground
  // at aPosition; none for "None" or a type without a template. A type
  // missing from "PickUps" is a data error (DataError).
  GameObject* AddPickUp(std::string_view aType, const glm::vec3& aPosition);
  // What a destroyed thing leaves: one of the others when the list holds
  // "Random", else every name, scattered within aRadius when there are
  // several.
  void AddPickUps(const glm::vec3& aPosition, std::vector<std::string> aPickups, float aRadius = 1.0f);
  // Reads now (at set-up) the templates of the pickups such a list may
  // drop, so the frame that drops the first of them does not; a name
  // "PickUps" lacks is left to AddPickUp to report.
  void PreloadTemplates(const std::vector<std::string>& aPickups) const;
  // Takes the first "Random" out of the list and answers one of the
  // others; "None", with an error, when nothing else is listed.
  std::string GetRandomPickupFromList(std::vector<std::string>& aPickups);
  // Hands the reward of aType to the hero and announces it on the HUD.
  // Without a hero nothing is given or announced.
  void PickUpReward(std::string_view aType, const PickUpData& aPickupData);

  // The collect effect "Effects/" + effect + "_PS" at aPosition, gone
  // 1.2 s later. "None" shows none; an empty name is taken for "None" and a
  // missing template warned about, each once per name.
  void ShowEffect(const std::string& effect, const glm::vec3& aPosition);
  // Takes a pickup off the list, with any entry whose object has gone.
  void Remove(const GameObject& pickUp);
  std::size_t LiveCount() const;

 private:
  // The holder found by name, or made.
  void FindHolder();
  void Announce(const std::string& name, std::int32_t value) const;
  // The announced name of a reward given to hero.
  std::string GiveReward(std::string_view aType, RewardHero& hero);

  std::set<std::string> warnedEffects_;
};

}  // namespace gorvak
