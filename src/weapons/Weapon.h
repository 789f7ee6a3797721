#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "weapons/HitData.h"

namespace gorvak {

class Animator;
class DataDictionary;
class ParticleSystem;
struct CharacterData;

// The firearm a character holds: its model in the owner's hand, its tuning
// from the shared "Weapons" entry of its kind, and, asked once per frame
// whether the trigger is held, its rate of fire and bursts, the spread of
// its shots, its ammunition, muzzle flash, shells and the camera's shake,
// every shot handed to the projectile manager.
//
// A weapon that was never set up (an empty slot's placeholder) does
// nothing: Update returns false, the other calls leave everything alone.
// A model without a muzzle shoots from its grip along the owner's forward
// direction.
class Weapon {
 public:
  // A placeholder: never set up, it does nothing.
  Weapon();
  virtual ~Weapon();
  Weapon(const Weapon&) = delete;
  Weapon& operator=(const Weapon&) = delete;

  std::shared_ptr<CharacterData> characterData;  // its AI flag switches off the player-only parts
  Handle<GameObject> parent;                     // the owner
  Handle<Animator> animator;                     // the owner's
  Handle<GameObject> camera;                     // the active camera at set-up
  Handle<GameObject> weaponModel;
  Handle<GameObject> muzzleObject;  // shot origin and direction
  std::vector<Handle<ParticleSystem>> muzzleFlashEmitters;
  bool muzzleFlashAvailable = true;
  Handle<GameObject> shellObject;
  std::vector<Handle<ParticleSystem>> shellEmitters;
  bool shellAvailable = true;
  std::shared_ptr<const DataDictionary> weaponData;  // the "Weapons" entry
  glm::vec3 direction{0.0f};                         // of the current shot, before spread
  float accuracyAngle = 35.0f;                       // the widest spread, at accuracy 0
  bool initialized = false;                          // an owned weapon is a set-up one
  std::string type = "None";
  std::string prefab = "None";
  bool searchModel = false;  // the model is part of the character template
  float rof = 0.1f;          // seconds left until the next shot may fire
  float sourceRof = 0.0f;    // seconds between bursts
  float rofTime = 0.0f;      // time counted down this frame
  std::string projectile = "DefaultBullet";
  int amount = 1;  // projectiles per shot
  int burst = 1;   // shots left in the current burst
  int sourceBurst = 1;
  float burstRof = 0.1f;
  bool burstFire = false;  // a burst goes on without the trigger
  float accuracy = 1.0f;   // 1: no spread
  float recoil = 0.0f;
  float shake = 1.0f;
  int ammo = 30;
  bool unlimitedAmmo = false;
  std::string muzzleFlash;
  std::string shell;
  std::string sound = "Default";

  // The model key that means "part of the character template".
  static constexpr const char* kModelAvailable = "ModelAvailable";
  // Owning it gives every weapon unlimited ammunition.
  static constexpr const char* kUnlimitedAmmoShopItem = "ShopItem2";

  // Takes the kind's tuning, finds or loads the model into the owner's
  // hand, sets up the flash and the shell ejection and, for the player,
  // shows the weapon. Throws when it cannot be set up (no entry, a value of
  // the wrong kind, no model); whatever it made is removed again and the
  // weapon stays a placeholder.
  void Initialize(std::shared_ptr<CharacterData> aCharacterData, GameObject* aParent, Animator* anAnimator);
  void SetWeaponActive(bool aState);
  // true: a full load; false: one more load on top.
  void ResetWeapon(bool aState);
  // Once per frame: true when a shot was fired. aHitData is the aim; none
  // fires nothing.
  bool Update(bool aFire, HitData* aHitData);
  // The owner dropped it: the model falls away and goes 3 s later.
  void Destroy();

  glm::vec3 bulletOrigin() const;
  glm::vec3 bulletDirection() const;
  // The direction of a shot along aDirection, turned by up to aMaxAngle
  // degrees (the spread of one projectile).
  static glm::vec3 Spread(const glm::vec3& aDirection, float aMaxAngle);

 protected:
  // aClassName is the kind and the data entry.
  explicit Weapon(std::string aClassName);

  virtual void InitializeSpecific() {}
  virtual void UpdateEffects();
  virtual void FireWeapon(HitData& aHitData);
  // The data entry: the class name, or for enemies their record's weapon.
  virtual std::string EntryName() const { return className_; }

 private:
  bool IsPlayer() const;
  void ReadData();
  GameObject* FindHand() const;
  GameObject* TakeModel(GameObject* hand);
  void SetUpMuzzle();
  void SetUpShell();
  // The particle systems of "Effects/" + aName + aSuffix + "_Prefab" placed
  // on anAnchor; none, with a warning, when the template is missing.
  std::vector<Handle<ParticleSystem>> AttachEffect(GameObject& anAnchor, const std::string& aName,
                                                   const std::string& aSuffix);
  void SetBool(const std::string& aName, bool aState);
  void RestartFireLayer();
  void Undo();

  std::string className_;
  Handle<GameObject> hand_;
  std::vector<Handle<GameObject>> made_;  // what the set-up created, removed if it fails
};

}  // namespace gorvak
