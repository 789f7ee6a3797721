/*
 * Lifts the hero while the jump button is held. Update samples the button once a frame into
 * jetpackOn, and FixedUpdate acts on it at the physics rate; jetpackState remembers whether thrust
 * is running, so the start and end sounds play once per change. Initialize has to run first, since
 * the hero, his motor and the model are all reached through the handles it fills.
 */
#include "characters/Jetpack.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "characters/Gorvak.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "data/ServiceSlot.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/render/ParticleSystem.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

constexpr char kJetpackTemplate[] = "Effects/Jetpack_Prefab";
constexpr char kHeroSpine[] = "Gorvak Spine1";
// On the back: the figures' bones rest square with the figure (+Y up the
// spine, +Z forward), and the model stands upright with its tanks behind.
constexpr glm::vec3 kOnSpinePosition{0.0f, 0.14f, -0.14f};
constexpr glm::vec3 kOnSpineRotation{0.0f, 0.0f, 0.0f};

AudioManager* Audio() { return ServiceSlot<AudioManager>::Find(); }

}  // namespace

void Jetpack::Initialize() {
  // Set before Hero() is called, because Hero() reads this handle. A hero who is dead or switched
  // off at this moment also counts as none, and then no model is loaded.
  gorvak = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
  Gorvak* hero = Hero();
  if (hero == nullptr) {
    Log::Warning("[Jetpack] Initialize without a hero; the jetpack does nothing.");
    return;
  }
  jetpack = Handle<GameObject>(Loader::LoadGameObject(kJetpackTemplate));
  if (jetpack) {
    GameObject* spine = hero->spine.get();
    // The hero may have no spine handle yet: the bone is then looked up by name, and failing that
    // the model hangs on his root object.
    if (spine == nullptr) spine = GenericFunctionsScript::FindChild(&hero->gameObject(), kHeroSpine);
    jetpack->SetParent(spine != nullptr ? spine : &hero->gameObject(), false);
    jetpack->transform().SetLocalPosition(kOnSpinePosition);
    jetpack->transform().SetLocalEulerAngles(kOnSpineRotation);
    // The exhaust stays dark until the first Thrust.
    GameObjectExtensions::SetEmissionInChildren(*jetpack, false);
  } else {
    Log::Error(std::string("[Jetpack] no template ") + kJetpackTemplate);
  }
  animator = hero->animator;
}

void Jetpack::Update() {
  if (Animator* heroAnimator = animator.get()) heroAnimator->SetApplyRootMotion(false);
  jetpackOn = Input::GetButton("Jump") && HeroAllowsInput();
}

void Jetpack::FixedUpdate() {
  CharacterMotor* motor = HeroMotor();
  // A dead or switched-off hero has no motor here, so thrust ends even with the button still held.
  if (!jetpackOn || motor == nullptr) {
    EndThrust();
    return;
  }
  if (!jetpackState) {
    if (AudioManager* audio = Audio()) {
      audio->PlaySFX("Effects/JetPackThrust", 1.0f, -1);
      audio->PlaySFX("Effects/JetPackIgnition");
    }
    jetpackState = true;
  }
  Thrust(*motor);
}

void Jetpack::OnDisable() {
  // Cleared so that a physics step after switching back on cannot thrust before Update has read
  // the button again.
  jetpackOn = false;
  EndThrust();
}

void Jetpack::EndThrust() {
  // Idle steps and OnDisable call this freely; only the first call after thrust gets past here.
  if (!jetpackState) return;
  // Also when the hero was just switched off (into a vehicle): the flames
  // are then inactive, and would burn again when he steps out.
  if (jetpack) {
    for (ParticleSystem* flame : jetpack->GetComponentsInChildren<ParticleSystem>(true)) flame->emissionEnabled = false;
  }
  if (AudioManager* audio = Audio()) {
    audio->StopSFX("JetPackThrust");
    audio->PlaySFX("Effects/JetPackOff");
  }
  jetpackState = false;
}

void Jetpack::Thrust(CharacterMotor& motor) {
  motor.grounded = false;
  glm::vec3 velocity = motor.movement.velocity;
  // From rest the speed goes 3, 6, 9, 12, 15 over five steps, gravity aside, and then holds at 15.
  // A fall at -20 is first slowed to -17, not reversed at once.
  velocity.y = std::min(velocity.y + kThrustPerStep, kMaximumUpwardSpeed);
  motor.movement.velocity = velocity;
  if (jetpack) GameObjectExtensions::SetEmissionInChildren(*jetpack, true);
}

Gorvak* Jetpack::Hero() const {
  Gorvak* hero = gorvak.get();
  if (hero == nullptr || !hero->enabled() || hero->IsDead() || !hero->gameObject().activeInHierarchy()) return nullptr;
  return hero;
}

CharacterMotor* Jetpack::HeroMotor() const {
  Gorvak* hero = Hero();
  return hero != nullptr ? hero->characterMotor.get() : nullptr;
}

bool Jetpack::HeroAllowsInput() const {
  const Gorvak* hero = Hero();
  return hero != nullptr && hero->allowInput;
}

}  // namespace gorvak
