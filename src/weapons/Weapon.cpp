/*
 * Carries a character's weapon from its data entry to its drop on the ground. Initialize reads the
 * entry, finds the hand, takes or loads the model and hangs the effects on it; on failure Undo
 * removes what was made. Update, which expects one call a frame because it counts rof down by the
 * frame time, settles direction and then calls FireWeapon, where each projectile gets its own
 * spread and goes to ProjectileManager. The flag initialized gates Update, SetWeaponActive,
 * ResetWeapon and Destroy, and Destroy clears it before the model becomes a falling body.
 */
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "camera/CameraManager.h"
#include "characters/CharacterData.h"
#include "data/Data.h"
#include "data/DataDictionary.h"
#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "missions/ShopItemManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "resources/Loader.h"
#include "weapons/ProjectileManager.h"
#include "weapons/WeaponManager.h"

namespace gorvak {

namespace {

constexpr float kRapidFireFactor = 4.0f;
constexpr float kDropForward = 500.0f;   // the push of a dropped weapon along its barrel
constexpr float kDropSideways = 150.0f;  // and to the camera's right
constexpr float kDropLifetime = 3.0f;
constexpr const char* kFireBool = "Fire1";
constexpr int kFireLayer = 1;

// The figures that hold their weapon in the left hand.
bool HoldsLeftHanded(const std::string& aPrefab) { return aPrefab == "EnemyJuggernaut" || aPrefab == "EnemyBigBoss"; }

// A required key of the entry, read by kind; a wrong kind or a missing key
// names the key.
const DicEntry& Key(const DataDictionary& anEntry, const char* aKey) {
  const DicEntry* found = anEntry.Find(aKey);
  if (!found) throw DataError(std::string("the key ") + aKey + " is missing");
  return *found;
}

// Puts the key's name in front of a DataError from read, so a value of the wrong kind can be
// traced. Key is called outside the try because its own error already names the key.
template <class Read>
auto KeyValue(const DataDictionary& anEntry, const char* aKey, Read read) {
  const DicEntry& entry = Key(anEntry, aKey);
  try {
    return read(entry);
  } catch (const DataError& error) {
    throw DataError(std::string(aKey) + ": " + error.what());
  }
}

std::string String(const DataDictionary& e, const char* k) {
  return KeyValue(e, k, [](const DicEntry& v) { return v.s(); });
}
float Float(const DataDictionary& e, const char* k) {
  return KeyValue(e, k, [](const DicEntry& v) { return v.f(); });
}
int Int(const DataDictionary& e, const char* k) {
  return KeyValue(e, k, [](const DicEntry& v) { return static_cast<int>(v.i()); });
}
bool Bool(const DataDictionary& e, const char* k) {
  return KeyValue(e, k, [](const DicEntry& v) { return v.b(); });
}

// The extent of the meshes below anObject, in its own space.
Bounds MeshBounds(GameObject& anObject) {
  // Each mesh goes from its own space to the world and then into anObject's space, so the box fits
  // a collider on anObject however the model is turned.
  const glm::mat4 toLocal = anObject.transform().worldToLocalMatrix();
  bool any = false;
  Bounds all;
  for (MeshFilter* filter : anObject.GetComponentsInChildren<MeshFilter>(true)) {
    if (!filter->sharedMesh()) continue;
    const Bounds part =
        filter->sharedMesh()->bounds().Transformed(toLocal * filter->gameObject().transform().localToWorldMatrix());
    if (!any) {
      all = part;
      any = true;
    } else {
      all.Encapsulate(part.min());
      all.Encapsulate(part.max());
    }
  }
  // With no mesh the box still gets a small size, so a dropped weapon has a collider with some
  // volume.
  if (!any) all.extents = glm::vec3(0.05f);
  return all;
}

}  // namespace

Weapon::Weapon() : className_("None") {}

Weapon::Weapon(std::string aClassName) : className_(std::move(aClassName)) {}

Weapon::~Weapon() = default;

bool Weapon::IsPlayer() const { return characterData && !characterData->AI; }

void Weapon::Initialize(std::shared_ptr<CharacterData> aCharacterData, GameObject* aParent, Animator* anAnimator) {
  characterData = std::move(aCharacterData);
  parent = aParent;
  animator = anAnimator;
  try {
    // Thrown inside the try so that a missing owner is logged like the other failures, and checked
    // before anything reads characterData.
    if (!characterData || !aParent) throw std::invalid_argument("no owner");
    // ReadData looks the entry up by type, so type may change only after it has run.
    type = EntryName();
    ReadData();
    // The magnum shares the pistol's animation and crosshair.
    if (prefab == "Magnum") type = EnumName(WeaponManager::WEAPONS::DesertEagle);
    camera = CameraManager::Get().activeCamera;
    GameObject* hand = FindHand();
    hand_ = hand;
    GameObject* model = TakeModel(hand);
    weaponModel = model;
    SetUpMuzzle();
    SetUpShell();
    // A model found on the figure keeps its own placement; one loaded or already held is reset to
    // the hand.
    if (!searchModel) TransformExtensions::ResetToParent(model->transform(), hand);
    if (IsPlayer()) {
      initialized = true;  // SetWeaponActive works on set-up weapons only
      SetWeaponActive(true);
    }
    InitializeSpecific();
  } catch (const std::exception& error) {
    Undo();
    const std::string owner = aParent ? aParent->name() : std::string("nobody");
    Log::Error("[Weapon] " + className_ + " on " + owner + " could not be set up: " + error.what());
    throw;
  }
  // The finished weapon keeps these objects; the list serves Undo, which destroys whatever is in
  // it.
  made_.clear();
  initialized = true;
}

void Weapon::ReadData() {
  weaponData = Data::Get().SharedEntry("Weapons", type).dShared();
  const DataDictionary& data = *weaponData;
  prefab = String(data, "Prefab");
  if (prefab == kModelAvailable) {
    // The model is part of the figure: for "EnemyBigBoss" the name becomes "EnemyBigBossWeapon",
    // which TakeModel searches for below the hand.
    prefab = characterData->prefab + "Weapon";
    searchModel = true;
  }
  rof = sourceRof = Float(data, "Rof");
  projectile = String(data, "Projectile");
  amount = Int(data, "Amount");
  if (data.Contains("Burst")) burst = sourceBurst = Int(data, "Burst");
  burstRof = sourceRof;
  if (data.Contains("BurstRof")) burstRof = Float(data, "BurstRof");
  accuracy = Float(data, "Accuracy");
  recoil = Float(data, "Recoil");
  shake = Float(data, "Shake");
  ammo = Int(data, "Ammo");
  unlimitedAmmo = ShopItemManager::Get().IsBought(kUnlimitedAmmoShopItem) || Bool(data, "UnlimitedAmmo");
  muzzleFlash = String(data, "MuzzleFlash");
  shell = String(data, "Shell");
  sound = String(data, "Sound");
}

// The bone's name is the figure's prefab plus the side, as in "EnemyBigBoss L Hand". Without the
// bone the owner itself serves, so the model still has something to hang on.
GameObject* Weapon::FindHand() const {
  const std::string bone = characterData->prefab + (HoldsLeftHanded(characterData->prefab) ? " L Hand" : " R Hand");
  if (GameObject* hand = GenericFunctionsScript::FindChild(parent.get(), bone)) return hand;
  Log::Warning("[Weapon] " + parent->name() + " has no bone " + bone + ": the " + type + " hangs on the owner");
  return parent.get();
}

// Looks in the figure when searchModel is set; otherwise takes a copy that is a direct child of
// the hand, or loads the template. The loaded one alone goes into made_, since the others came
// with the figure and Undo must leave them. A failure throws, which ends Initialize.
GameObject* Weapon::TakeModel(GameObject* hand) {
  if (searchModel) {
    GameObject* model = GenericFunctionsScript::FindChild(hand, prefab);
    if (!model) throw std::runtime_error("no model " + prefab + " below " + hand->name());
    return model;
  }
  // A template may show its owner armed: a copy of the model already in the
  // hand is the one used.
  if (GameObject* held = GenericFunctionsScript::FindChild(hand, prefab + "_Prefab"); held && held->parent() == hand) {
    return held;
  }
  GameObject* model = Loader::LoadGameObject("Weapons/" + prefab + "_Prefab");
  if (!model) throw std::runtime_error("no template Weapons/" + prefab + "_Prefab");
  made_.emplace_back(model);
  return model;
}

void Weapon::SetUpMuzzle() {
  GameObject* muzzle = GenericFunctionsScript::FindChild(weaponModel.get(), prefab + "Fire1_Dummy");
  if (!muzzle) {
    muzzleFlashAvailable = false;
    Log::Warning("[Weapon] " + prefab + " has no " + prefab + "Fire1_Dummy: the " + type +
                 " shoots from its grip along its owner's forward direction");
    return;
  }
  muzzleObject = muzzle;
  muzzleFlashEmitters = AttachEffect(*muzzle, muzzleFlash, "MuzzleFlash");
  // A missing effect costs just the flash; muzzleObject stays set and still gives the shots their
  // origin.
  muzzleFlashAvailable = !muzzleFlashEmitters.empty();
}

void Weapon::SetUpShell() {
  GameObject* dummy = GenericFunctionsScript::FindChild(weaponModel.get(), prefab + "Shell1_Dummy");
  if (!dummy || shell == "None") {
    shellAvailable = false;
    return;
  }
  shellObject = dummy;
  shellEmitters = AttachEffect(*dummy, shell, "Shell");
  shellAvailable = !shellEmitters.empty();
}

// Returns the effect's particle systems, stopped, or an empty list when the template is missing,
// which the callers turn into "not available". The path joins name and suffix: "Big" and "Shell"
// give "Effects/BigShell_Prefab".
std::vector<Handle<ParticleSystem>> Weapon::AttachEffect(GameObject& anAnchor, const std::string& aName,
                                                         const std::string& aSuffix) {
  const std::string path = "Effects/" + aName + aSuffix + "_Prefab";
  GameObject* effect = Loader::LoadGameObject(path);
  if (!effect) {
    Log::Warning("[Weapon] the " + type + " goes without its " + aSuffix + ": no template " + path);
    return {};
  }
  made_.emplace_back(effect);
  TransformExtensions::ResetToParent(effect->transform(), &anAnchor);
  std::vector<Handle<ParticleSystem>> emitters;
  for (ParticleSystem* system : effect->GetComponentsInChildren<ParticleSystem>(true)) {
    system->Stop(true);  // nothing shows before the first shot
    emitters.emplace_back(system);
  }
  return emitters;
}

void Weapon::Undo() {
  // Backwards, so effects go before the model they hang on; a handle whose object is already gone
  // is skipped.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    if (GameObject* object = it->get(); object && object->world()) object->world()->Destroy(object);
  }
  made_.clear();
  weaponModel.reset();
  muzzleObject.reset();
  shellObject.reset();
  hand_.reset();
  muzzleFlashEmitters.clear();
  shellEmitters.clear();
  initialized = false;
}

void Weapon::SetBool(const std::string& aName, bool aState) {
  if (Animator* owner = animator.get(); owner && owner->isActiveAndEnabled()) owner->SetBool(aName, aState);
}

// Plays the layer's current state again from its start, so a shot shows its animation even when
// Fire1 was already true. An animator with a single layer has no layer 1 and is left alone.
void Weapon::RestartFireLayer() {
  Animator* owner = animator.get();
  if (!owner || !owner->isActiveAndEnabled() || owner->layerCount() <= kFireLayer) return;
  const std::string state = owner->CurrentStateName(kFireLayer);
  if (!state.empty()) owner->Play(state, kFireLayer, 0.0f);
}

void Weapon::SetWeaponActive(bool aState) {
  if (!initialized) return;
  if (GameObject* model = weaponModel.get()) model->SetActive(aState);
  SetBool(type, aState);
}

void Weapon::ResetWeapon(bool aState) {
  if (!initialized || !weaponData) return;
  const int load = Int(*weaponData, "Ammo");
  // With a load of 30 and 12 rounds left, true gives 30 and false gives 42.
  ammo = aState ? load : ammo + load;
}

// True when a shot left in this call. burstFire keeps a begun burst going after the trigger is
// released, but it too needs hit data and ammo.
bool Weapon::Update(bool aFire, HitData* aHitData) {
  if (!initialized) return false;
  if ((!aFire && !burstFire) || !aHitData || ammo < 1) {
    SetBool(kFireBool, false);
    // Releasing the trigger lets the next press fire at once; an AI's
    // countdown goes on.
    if (IsPlayer()) rof = 0.0f;
    return false;
  }
  rofTime = Time::deltaTime();
  // Rapid fire speeds up the clock and leaves rof alone: a 0.02 s frame counts as 0.08, so a wait
  // of 0.1 ends on the second frame. One call fires at most one shot, and time left over is not
  // carried on.
  if (IsPlayer() && WeaponManager::Get().rapidFire) rofTime *= kRapidFireFactor;
  rof -= rofTime;
  if (rof > 0.0f) return false;

  const glm::vec3 origin = bulletOrigin();
  const glm::vec3 toAim = aHitData->position - origin;
  // An aimed point at the muzzle itself has no direction, and normalizing it would give NaN; the
  // camera's view is used then, or the barrel's direction without a camera.
  if (aHitData->result && glm::length(toAim) > 1e-5f) {
    direction = glm::normalize(toAim);
  } else {
    const GameObject* view = CameraManager::Get().activeCamera.get();
    direction = view ? view->transform().forward() : bulletDirection();
  }
  const CameraManager& cameras = CameraManager::Get();
  // Under this camera the aim worked out above is replaced by the reversed right axis of the
  // muzzle, or of the owner without one.
  if (IsPlayer() && cameras.activeCameraData && cameras.activeCameraData->settings == "GorvakReverse") {
    const GameObject* aim = muzzleObject ? muzzleObject.get() : parent.get();
    if (aim) direction = -aim->transform().right();
  }

  SetBool(kFireBool, true);
  RestartFireLayer();
  UpdateEffects();
  FireWeapon(*aHitData);

  burstFire = true;
  // With a burst of 3 the waits after the shots are burstRof, burstRof and sourceRof, and the last
  // shot refills the count. A burst of 1 waits sourceRof each time.
  if (--burst <= 0) {
    burst = sourceBurst;
    burstFire = false;
    rof = sourceRof;
  } else {
    rof = burstRof;
  }
  return true;
}

// Turns the direction about a random axis by up to aMaxAngle degrees either way. An axis close to
// the direction itself moves it less, so the angle is an upper limit.
glm::vec3 Weapon::Spread(const glm::vec3& aDirection, float aMaxAngle) {
  const float angle = Random::Range(-aMaxAngle, aMaxAngle);
  const glm::vec3 axis = Random::OnUnitSphere();
  return glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * aDirection;
}

void Weapon::FireWeapon(HitData& aHitData) {
  // Accuracy 0.9 leaves 0.1 of accuracyAngle as the limit; 1 or more leaves none, and 0.01 or less
  // gives 0.99.
  const float spread = std::max(0.0f, 1.0f - std::max(0.01f, accuracy));
  // amount is the projectiles of one shot, which costs one round. With limited ammo it is cut to
  // the rounds left: amount 8 with 3 rounds fires 3.
  const int count = (!unlimitedAmmo && amount > ammo) ? ammo : amount;
  const glm::vec3 origin = bulletOrigin();
  for (int i = 0; i < count; ++i) {
    ProjectileManager::Get().AddProjectile(projectile, origin, Spread(direction, spread * accuracyAngle), aHitData,
                                           aHitData.gameObject.get(), nullptr);
  }
  if (!unlimitedAmmo) --ammo;
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) {
    GameObject* source = muzzleObject ? muzzleObject.get() : weaponModel.get();
    audio->PlaySFX3D("Weapons/" + sound, source, "Weapon");
  }
}

void Weapon::UpdateEffects() {
  if (muzzleFlashAvailable) {
    for (const Handle<ParticleSystem>& flash : muzzleFlashEmitters) {
      if (flash) flash->Play();
    }
  }
  if (shellAvailable) {
    for (const Handle<ParticleSystem>& shells : shellEmitters) {
      if (shells) shells->Emit(1);
    }
  }
  if (IsPlayer() && CameraManager::Get().activeCameraData)
    CameraManager::Get().activeCameraData->shakeIntensity = shake;
}

void Weapon::Destroy() {
  if (!initialized) return;
  SetBool(kFireBool, false);
  if (IsPlayer()) SetBool(type, false);
  // Cleared before the drop, so a second call returns at once and Update fires no more, even when
  // there is no model.
  initialized = false;
  GameObject* model = weaponModel.get();
  if (!model) return;
  // Taken off the hand first, or the figure's movement would carry the model along. It is then
  // shown, as SetWeaponActive may have hidden it.
  model->SetParent(nullptr, true);
  model->SetActive(true);
  const Bounds bounds = MeshBounds(*model);
  auto* box = model->AddComponent<BoxCollider>();
  box->SetCenter(bounds.center);
  box->SetSize(bounds.size());
  auto* body = model->AddComponent<Rigidbody>();
  const GameObject* view = camera ? camera.get() : CameraManager::Get().activeCamera.get();
  const glm::vec3 sideways = view ? view->transform().right() : model->transform().right();
  body->AddForce(model->transform().forward() * kDropForward + sideways * kDropSideways);
  if (model->world()) model->world()->Destroy(model, kDropLifetime);
}

// Falls back from muzzle to model, hand and owner, since each handle can be empty; the world's
// origin is the last resort.
glm::vec3 Weapon::bulletOrigin() const {
  if (const GameObject* muzzle = muzzleObject.get()) return muzzle->transform().position();
  // Without a muzzle, shots leave from the grip.
  if (const GameObject* model = weaponModel.get()) return model->transform().position();
  if (const GameObject* hand = hand_.get()) return hand->transform().position();
  if (const GameObject* owner = parent.get()) return owner->transform().position();
  return glm::vec3(0.0f);
}

// Passes over model and hand: without a muzzle the owner's forward counts, and without an owner
// the world's z axis.
glm::vec3 Weapon::bulletDirection() const {
  if (const GameObject* muzzle = muzzleObject.get()) return muzzle->transform().forward();
  if (const GameObject* owner = parent.get()) return owner->transform().forward();
  return glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace gorvak
