#include "characters/Jetpack.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "data/ServiceSlot.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterMotor.h"
#include "resources/Loader.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

constexpr char kJetpackTemplate[] = "Effects/Jetpack_Prefab";
constexpr char kHeroSpine[] = "Gorvak Spine1";
constexpr glm::vec3 kOnSpinePosition{-0.28f, -0.08f, 0.0f};
constexpr glm::vec3 kOnSpineRotation{0.0f, 0.0f, 90.0f};

AudioManager* Audio() { return ServiceSlot<AudioManager>::Find(); }

}  // namespace

void Jetpack::Initialize() {
  gorvak = Scripts::Get().gorvak;
  GameObject* hero = Hero();
  if (hero == nullptr) {
    Log::Warning("[Jetpack] Initialize without a hero; the jetpack does nothing.");
    return;
  }
  jetpack = Handle<GameObject>(Loader::LoadGameObject(kJetpackTemplate));
  if (jetpack) {
    GameObject* spine = GenericFunctionsScript::FindChild(hero, kHeroSpine);
    jetpack->SetParent(spine != nullptr ? spine : hero, false);
    jetpack->transform().SetLocalPosition(kOnSpinePosition);
    jetpack->transform().SetLocalEulerAngles(kOnSpineRotation);
    GameObjectExtensions::SetEmissionInChildren(*jetpack, false);
  } else {
    Log::Error(std::string("[Jetpack] no template ") + kJetpackTemplate);
  }
  animator = Handle<Animator>(hero->GetComponent<Animator>());
}

void Jetpack::Update() {
  if (Animator* heroAnimator = animator.get()) heroAnimator->SetApplyRootMotion(false);
  jetpackOn = Input::GetButton("Jump") && HeroAllowsInput();
}

void Jetpack::FixedUpdate() {
  CharacterMotor* motor = HeroMotor();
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
  jetpackOn = false;
  EndThrust();
}

void Jetpack::EndThrust() {
  if (!jetpackState) return;
  if (jetpack) GameObjectExtensions::SetEmissionInChildren(*jetpack, false);
  if (AudioManager* audio = Audio()) {
    audio->StopSFX("JetPackThrust");
    audio->PlaySFX("Effects/JetPackOff");
  }
  jetpackState = false;
}

void Jetpack::Thrust(CharacterMotor& motor) {
  motor.grounded = false;
  glm::vec3 velocity = motor.movement.velocity;
  velocity.y = std::min(velocity.y + kThrustPerStep, kMaximumUpwardSpeed);
  motor.movement.velocity = velocity;
  if (jetpack) GameObjectExtensions::SetEmissionInChildren(*jetpack, true);
}

GameObject* Jetpack::Hero() const {
  Behaviour* hero = gorvak.get();
  if (hero == nullptr || !hero->enabled()) return nullptr;
  return &hero->gameObject();
}

CharacterMotor* Jetpack::HeroMotor() const {
  GameObject* hero = Hero();
  return hero != nullptr ? hero->GetComponent<CharacterMotor>() : nullptr;
}

bool Jetpack::HeroAllowsInput() const { return Hero() != nullptr; }

}  // namespace gorvak
