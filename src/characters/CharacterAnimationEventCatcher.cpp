/*
 * Answers the named operations SetAnimation, ResetAnimation and PlaySFX with one log line each, so
 * nothing is animated or played. Callers reach the methods by name, through the operations that
 * DefineOperations() registers.
 */
#include "characters/CharacterAnimationEventCatcher.h"

#include <string>

#include "platform/core/Log.h"

namespace gorvak {

void CharacterAnimationEventCatcher::SetAnimation(std::string_view anAnimation) {
  Log::Info("[CharacterAnimationEventCatcher] We're dead, but still let's try to SET: " + std::string(anAnimation));
}

void CharacterAnimationEventCatcher::ResetAnimation(std::string_view anAnimation) {
  Log::Info("[CharacterAnimationEventCatcher] We're dead, but still let's try to RESET: " + std::string(anAnimation));
}

void CharacterAnimationEventCatcher::PlaySFX(std::string_view aSoundEffect) {
  Log::Info("[CharacterAnimationEventCatcher] We're dead, but still let's try to play a SFX: " +
            std::string(aSoundEffect));
}

void CharacterAnimationEventCatcher::DefineOperations(Operations& ops) {
  // The lambdas hold a bare `this`, so they must not be called once the object is gone.
  ops.Define("SetAnimation", [this](std::string_view argument) { SetAnimation(argument); });
  ops.Define("ResetAnimation", [this](std::string_view argument) { ResetAnimation(argument); });
  ops.Define("PlaySFX", [this](std::string_view argument) { PlaySFX(argument); });
}

}  // namespace gorvak
