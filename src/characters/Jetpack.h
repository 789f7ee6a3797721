#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class CharacterMotor;
class Gorvak;

// The bought jetpack on the hero's back: while "Jump" is held (and the hero
// takes input) every physics step lifts him, with exhaust and engine
// sounds. Whenever thrust stops for any reason (the button, a vehicle ride
// that switches the hero off, the hero gone) the loop stops and the
// exhaust goes out.
class Jetpack : public Behaviour {
 public:
  static constexpr float kThrustPerStep = 3.0f;
  static constexpr float kMaximumUpwardSpeed = 15.0f;

  // The hero (Scripts' hero), taken by Initialize.
  Handle<Gorvak> gorvak;
  Handle<Animator> animator;
  // The model with its exhaust, on the hero's spine.
  Handle<GameObject> jetpack;
  // Thrust asked for this frame.
  bool jetpackOn = false;
  // Thrust as last acted on, for the start and end sounds.
  bool jetpackState = false;

  // Once per mission, after the behaviour is attached to the hero's object.
  void Initialize();

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  // The hero while he is alive and switched on; none otherwise.
  Gorvak* Hero() const;
  CharacterMotor* HeroMotor() const;
  bool HeroAllowsInput() const;
  // Stops the loop, plays the cut-off and puts the exhaust out, once.
  void EndThrust();
  void Thrust(CharacterMotor& motor);
};

}  // namespace gorvak
