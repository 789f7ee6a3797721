/*
 * Throws one kind of explosive for its owner. Initialize must succeed first, as Update and Restock
 * do nothing before that. Update is given the fire state, counts rof down while fire is held and,
 * when it runs out, calls UseExplosive, which launches the projectile, spends ammunition and plays
 * the sound.
 */
#include "weapons/Explosive.h"

#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "data/Data.h"
#include "data/DataDictionary.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr float kThrowHeight = 1.0f;  // above the thrower's feet
constexpr float kThrowAhead = 0.3f;   // in front of him

const DataDictionary& EntryOf(const std::string& aKind) { return Data::Get().SharedEntry("Explosives", aKind).d(); }

}  // namespace

Explosive::Explosive(std::string aClassName) : className_(std::move(aClassName)) {}

Explosive::~Explosive() = default;

// "ExplosiveGrenade" gives "Grenade"; a name of nine characters or fewer gives an empty kind. The
// prefix is cut by length, not compared.
std::string Explosive::KindOf(const std::string& aClassName) {
  constexpr std::size_t kPrefix = 9;  // "Explosive"
  return aClassName.size() > kPrefix ? aClassName.substr(kPrefix) : std::string();
}

void Explosive::Initialize(GameObject* aParent) {
  parent = aParent;
  const std::string kind = KindOf(className_);
  // Filled as a local, so a failed parse leaves explosiveData as it was.
  ExplosiveData data;
  try {
    GenericFunctionsScript::ParseDictionaryToClass(EntryOf(kind), data);
  } catch (const DataError& error) {
    const std::string owner = aParent ? aParent->name() : std::string("nobody");
    Log::Error("[Explosive] " + className_ + " on " + owner + " could not be set up: " + error.what());
    throw DataError("Explosives/" + kind + ": " + error.what());
  }
  data.type = kind;
  // rof itself is the running countdown, so the full interval is kept apart to restart it.
  data.sourceRof = data.rof;
  if (ShopItemManager::Get().IsBought(kUnlimitedShopItem)) data.unlimitedAmmo = true;
  explosiveData = data;
  camera = CameraManager::Get().activeCamera;
  // Runs once the data and camera are in place, so an override can use them.
  InitializeSpecific();
  initialized_ = true;
}

bool Explosive::Update(bool aFire, HitData* aHitData) {
  if (!initialized_) return false;
  if (aFire && aHitData && explosiveData.ammo > 0) {
    // With an interval of 0.5, a press after a release starts from 0 and throws at once; holding
    // on throws again after about 0.5 s. Straight after Initialize the countdown is still full.
    explosiveData.rof -= Time::deltaTime();
    if (explosiveData.rof > 0.0f) return false;
    UpdateEffects();
    UseExplosive(*aHitData);
    explosiveData.rof = explosiveData.sourceRof;
    return true;
  }
  // Released, or nothing left: the next press throws at once.
  explosiveData.rof = 0.0f;
  return false;
}

void Explosive::UseExplosive(HitData& aHitData) {
  GameObject* thrower = parent.get();
  if (!thrower) return;
  const Transform& at = thrower->transform();
  const glm::vec3 start = at.position() + glm::vec3(0.0f, kThrowHeight, 0.0f) + at.forward() * kThrowAhead;
  ProjectileManager::Get().AddProjectile(explosiveData.type, start, at.forward(), aHitData, aHitData.gameObject.get(),
                                         nullptr);
  // Unlimited ammunition only stops the count from falling; Update still needs it above zero.
  if (!explosiveData.unlimitedAmmo) --explosiveData.ammo;
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
    audio->PlaySFX3D("Weapons/" + explosiveData.sound, thrower, "Weapon");
  }
}

void Explosive::Restock() {
  if (!initialized_) return;
  // The entry is read afresh because explosiveData.ammo holds what is left: 2 left and 3 in the
  // entry make 5, with no upper limit.
  ExplosiveData load;
  GenericFunctionsScript::ParseDictionaryToClass(EntryOf(explosiveData.type), load);
  explosiveData.ammo += load.ammo;
}

}  // namespace gorvak
