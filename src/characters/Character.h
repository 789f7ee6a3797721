#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "characters/CharacterData.h"
#include "characters/CharacterInputController.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterVehicleData.h"
#include "missions/SpawnData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/HitData.h"
#include "weapons/ProjectileData.h"

namespace gorvak {

// Every walking figure of a mission: the hero, the enemies and the bosses.
// It is set up from its "Characters" record, walks with the capsule and the
// motor it adds, reads a controller (the player's input or an AI) that its
// class picks in InitializeSpecific, and answers hits. Only the character
// manager sets one up (Initialize); a set-up that throws leaves nothing.
//
// Dead is final: from the killing hit on, a character ignores its controller
// and every later hit (Damage returns false, with no reaction).
class Character : public Behaviour {
 public:
  bool allowInput = false;  // reacts to its controller only while true
  std::string type;         // "Gorvak", "EnemySwat": also the prefix of its bones
  std::shared_ptr<CharacterData> characterData = std::make_shared<CharacterData>();
  Handle<CharacterController> characterController;
  Handle<CharacterMotor> characterMotor;
  Handle<CharacterInputController> controller;
  Handle<Animator> animator;
  HitData hitData;   // scratch hit record
  CharacterRay ray;  // scratch for the subclasses
  RaycastHit rayCastHit;
  std::uint32_t layerMask;  // the projectile mask, taken when the character is made
  SpawnData spawnData;      // where it was placed

  Character();

  // The capsule and motor every character starts with (enemies and bosses
  // change the capsule in InitializeSpecific).
  static constexpr glm::vec3 kCapsuleCenter{0.0f, 1.01f, 0.0f};
  static constexpr float kCapsuleRadius = 0.25f;
  static constexpr float kCapsuleHeight = 1.85f;
  static constexpr float kCapsuleSlopeLimit = 90.0f;
  static constexpr float kImmediateAcceleration = 1000000.0f;
  static constexpr float kGravity = 80.0f;
  static constexpr float kMaxFallSpeed = 40.0f;

  // Takes the record, adds the capsule and the motor, places the object at
  // aSpawnData and runs InitializeSpecific. Throws when the character cannot
  // be set up (its class's parts are missing); the manager then removes it.
  virtual void Initialize(std::string_view aType, CharacterManager::CONTROLLER aController,
                          std::shared_ptr<CharacterData> aCharacterData, const SpawnData& aSpawnData);
  virtual void InitializeSpecific() {}
  // Input on or off: the motor stops on the spot, the controller's axes and
  // buttons go back to rest, and the controller is enabled with it.
  virtual void AllowInput(bool aState);
  // The impact effect of a hit of aDamage on this character.
  virtual std::string GetImpactType(float aDamage) const;
  // Applies a hit; true when this hit killed the character. The base takes
  // no damage; subclasses do, and a dead character returns false at once.
  virtual bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData);
  // Animation events of the clips, by name.
  virtual void SetAnimation(std::string_view anAnimation);
  virtual void ResetAnimation(std::string_view anAnimation);
  virtual void PlaySFX(std::string_view aSoundEffect);

  bool IsDead() const { return characterData->playerDead; }
  // The nearest hit of a ray on the mask, passing through the colliders of
  // aCaster's own tree (a character's aim and probes never stop at itself).
  static bool Raycast(const GameObject& aCaster, const glm::vec3& anOrigin, const glm::vec3& aDirection,
                      RaycastHit& aHit, float aMaxDistance, std::uint32_t aLayerMask);
  // The motor input for one physics step: the heading (yaw only) applied to
  // (horAxis, 1, verAxis).
  glm::vec3 MoveDirection() const;

 protected:
  // The physics step: steers the motor from the controller.
  void FixedUpdate() override;
  void DefineOperations(Operations& ops) override;

  // The start of an AI character's frame: the motor and the controller
  // stop while the game is paused, and the controller runs only while input
  // is allowed. False while paused (the frame stops there).
  bool FollowPauseAndInput();
  // The controller's aim from `origin`, up to `reach`: the ray, and the hit
  // record (no object and zeros on a miss) whose distance counts from
  // `distanceFrom` (the muzzle); the controller gets the record too.
  void AimFrom(const glm::vec3& origin, const glm::vec3& distanceFrom, float reach);

  // What killing leaves of a character: the motor, the capsule, the
  // controller and this behaviour go (at the end of the frame) and an event
  // catcher takes the death animation's events.
  void RemoveLivingParts();

 private:
  void AddCapsule();
  void AddMotor();
};

}  // namespace gorvak
