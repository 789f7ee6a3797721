/*
 * Creates the level's pickups, keeps a list of handles to them and hands out their rewards. A drop
 * goes through AddPickUps or straight to AddPickUp, which reads the shared record, loads the
 * template, sets up the PickUp and registers it. A collected pickup calls back with its reward
 * name: PickUpReward gets the hero through findHero, GiveReward changes him, and the resulting
 * name goes to the game panel. Initialize starts a new list and looks up the holder, which
 * AddPickUp can also do on demand.
 */
#include "missions/PickUpManager.h"

#include <algorithm>
#include <cmath>

#include "data/Data.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "missions/MapIcons.h"
#include "missions/PickUp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

constexpr const char* kHolderName = "PickUps";
constexpr float kEffectSeconds = 1.2f;

// The gadgets in the order the gadget manager declares them.
constexpr const char* kGadgets[] = {"TimeFreeze", "Pigeon", "Magnet", "CashForKills", "RapidFire"};
constexpr const char* kSkins[] = {"SkinBrask", "SkinOlvar", "SkinDremik", "SkinHaldo"};
// A fixed amount, whatever the pickup's value says.
constexpr float kSmallHealth = 10.0f;

const DataDictionary& SharedSet(std::string_view name) {
  if (!Data::Get().Shared) throw DataError("there is no shared data to read " + std::string(name) + " from");
  return Data::Get().Shared->At(name).d();
}

bool IsSkin(std::string_view type) {
  return std::any_of(std::begin(kSkins), std::end(kSkins), [&](const char* skin) { return type == skin; });
}

}  // namespace

// Only the list is emptied; the pickups it held are not destroyed here.
void PickUpManager::Initialize() {
  pickUps.clear();
  pickUpMagnetActive = false;
  pickupHolder = {};
  FindHolder();
}

void PickUpManager::FindHolder() {
  if (!World::HasCurrent()) return;
  World& world = World::Current();
  GameObject* holder = world.Find(kHolderName);
  if (!holder || holder->IsDestroying()) holder = world.CreateObject(kHolderName);
  pickupHolder = holder;
}

GameObject* PickUpManager::AddPickUp(std::string_view aType, const glm::vec3& aPosition) {
  if (aType == "None") return nullptr;
  PickUpData data;
  // Parsing comes before loading, so an entry that does not parse fails before any object is made.
  GenericFunctionsScript::ParseDictionaryToClass(SharedSet("PickUps").At(aType).d(), data);
  GameObject* object = Loader::LoadGameObject("PickUps/" + data.prefab + "_Prefab");
  if (!object) return nullptr;
  PickUp* pickUp = object->AddComponent<PickUp>();
  // Must run before the object goes under the holder, because its size is measured where the
  // template placed it.
  pickUp->Initialize(data, aPosition);
  // A pickup made before any set-up (or after the scene changed) still gets a holder.
  if (!pickupHolder) FindHolder();
  if (pickupHolder) object->SetParent(pickupHolder.get(), true);
  pickUps.emplace_back(object);
  MapIcons::Create(*object, aType);
  return object;
}

// Missing shared data, an unknown name or a record that does not parse is passed over without a
// message, so a bad list cannot stop the preloading of the other names.
void PickUpManager::PreloadTemplates(const std::vector<std::string>& aPickups) const {
  const DicEntry* set = Data::Get().Shared ? Data::Get().Shared->Find("PickUps") : nullptr;
  if (!set || set->type != EntryType::DICT) return;
  for (const std::string& type : aPickups) {
    const DicEntry* entry = set->d().Find(type);
    if (!entry || entry->type != EntryType::DICT || !entry->d().Contains("prefab")) continue;
    PickUpData data;
    try {
      GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
    } catch (const DataError&) {
      continue;
    }
    ResourceStore::LoadTemplate(std::string(Loader::kPrefabs) + "PickUps/" + data.prefab + "_Prefab");
  }
}

// aPickups is a copy because the random pick erases from it. Random, Weapon and Gadget together
// drop either Weapon or Gadget at aPosition itself; a list without Random drops every name, and
// with two or more each gets its own offset.
void PickUpManager::AddPickUps(const glm::vec3& aPosition, std::vector<std::string> aPickups, float aRadius) {
  if (aPickups.empty()) return;
  if (std::find(aPickups.begin(), aPickups.end(), "Random") != aPickups.end()) {
    AddPickUp(GetRandomPickupFromList(aPickups), aPosition);
    return;
  }
  const bool scatter = aPickups.size() > 1;
  for (const std::string& name : aPickups) {
    glm::vec3 position = aPosition;
    if (scatter) {
      const glm::vec2 offset = Random::InsideUnitCircle() * aRadius;
      // The offset is flat, on x and z; the height is settled by PickUp::Initialize, which looks
      // for the ground below the shifted point.
      position += glm::vec3(offset.x, 0.0f, offset.y);
    }
    AddPickUp(name, position);
  }
}

// Takes the Random marker out of the caller's list before drawing. With nothing left it returns
// None, for which AddPickUp makes no pickup.
std::string PickUpManager::GetRandomPickupFromList(std::vector<std::string>& aPickups) {
  const auto random = std::find(aPickups.begin(), aPickups.end(), "Random");
  if (random != aPickups.end()) aPickups.erase(random);
  if (aPickups.empty()) {
    Log::Error("[PickUpManager] a pickups list holds only Random: nothing is dropped");
    return "None";
  }
  return aPickups[static_cast<std::size_t>(Random::Range(0, static_cast<int>(aPickups.size())))];
}

// aType is the reward name cut from the template name, not the key that AddPickUp takes. Without a
// hero the reward is lost, since the pickup destroys itself right after this call.
void PickUpManager::PickUpReward(std::string_view aType, const PickUpData& aPickupData) {
  const std::shared_ptr<RewardHero> hero = findHero ? findHero() : nullptr;
  if (!hero) {
    Log::Warning("[PickUpManager] " + std::string(aType) + " collected without a hero: nothing is given");
    return;
  }
  Announce(GiveReward(aType, *hero), aPickupData.value);
}

// Returns the name to announce, which can differ from the type: Weapon and Gadget return the item
// drawn, and Gadget returns GadgetBonus when the hero already owns every gadget listed. A type
// with no branch changes nothing and comes back as it is.
std::string PickUpManager::GiveReward(std::string_view aType, RewardHero& hero) {
  const std::string type(aType);
  if (type == "HealthSmall") {
    // With a maximum of 100, a health of 50 becomes 60 and 95 becomes 100.
    hero.SetHealth(std::min(hero.maxHealth(), hero.health() + kSmallHealth));
  } else if (type == "HealthBig") {
    hero.SetHealth(hero.maxHealth());
  } else if (type == "Weapon") {
    // The pistol at index 0 is never handed out.
    const std::vector<std::string> weapons = hero.AvailableWeapons();
    // With fewer than two weapons to choose from nothing is given, and the plain type Weapon is
    // announced.
    if (weapons.size() < 2) return type;
    const std::string& weapon = weapons[static_cast<std::size_t>(Random::Range(1, static_cast<int>(weapons.size())))];
    hero.AddWeapon(weapon);
    return weapon;
  } else if (type == "Explosive") {
    // The amount comes from the shared Grenade entry; the pickup's own value is only announced.
    hero.AddExplosiveAmmo(SharedSet("Explosives").At("Grenade").d().At("ammo").i());
  } else if (type == "Gadget") {
    const std::vector<std::string> owned = hero.OwnedGadgets();
    std::vector<std::string> candidates;
    for (const char* gadget : kGadgets) {
      if (std::find(owned.begin(), owned.end(), gadget) == owned.end()) candidates.emplace_back(gadget);
    }
    if (candidates.empty()) return "GadgetBonus";
    const std::string& gadget =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    hero.AddGadget(gadget);
    return gadget;
  } else if (IsSkin(type)) {
    hero.ChangeSkin(type);
  }
  return type;
}

void PickUpManager::Announce(const std::string& name, std::int32_t value) const {
  Behaviour* panel = Scripts::Get().gamePanel.get();
  // The reward has been given by now, so a missing panel costs only the announcement.
  if (!panel) return;
  panel->CallOperation("PickUp", name + " " + std::to_string(value));
}

void PickUpManager::ShowEffect(const std::string& effect, const glm::vec3& aPosition) {
  if (effect == "None") return;
  if (effect.empty()) {
    // insert reports true only for a name not yet in the set, so an effect is warned about once
    // however many pickups use it.
    if (warnedEffects_.insert(effect).second) {
      Log::Warning("[PickUpManager] a PickUps entry has an empty effect; it is taken for None");
    }
    return;
  }
  GameObject* shown = Loader::LoadGameObject("Effects/" + effect + "_PS");
  if (!shown) {
    if (warnedEffects_.insert(effect).second) {
      Log::Warning("[PickUpManager] no effect template Effects/" + effect + "_PS; pickups are collected without it");
    }
    return;
  }
  shown->transform().SetPosition(aPosition);
  World::Current().Destroy(shown, kEffectSeconds);
}

void PickUpManager::Remove(const GameObject& pickUp) {
  // Sweeps out dead handles and objects already being destroyed along with the pickup asked for.
  std::erase_if(pickUps, [&](const Handle<GameObject>& entry) {
    return !entry || entry.get() == &pickUp || entry->IsDestroying();
  });
}

// The list can hold pickups that are already gone until the next Remove, so its size may exceed
// this count.
std::size_t PickUpManager::LiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      pickUps.begin(), pickUps.end(), [](const Handle<GameObject>& entry) { return entry && !entry->IsDestroying(); }));
}

}  // namespace gorvak
