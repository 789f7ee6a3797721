#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"

namespace gorvak {

// What the tanks and turrets share about their guns: flashes on their
// anchors, the loops of their motors, their shots, the camera's aim ray and
// turning parts towards an aim. A missing flash template or sound clip is
// warned about once; its uses then do nothing.
namespace ArmourGuns {

// A copy of "Effects/" + aName + "_Prefab" on the anchor with no offset,
// its particles stopped until the first shot; none when the name is empty
// or the template is missing.
GameObject* AttachFlash(GameObject& anAnchor, const std::string& aName, const std::string& aVehicle);
void PlayFlash(GameObject* aFlash);
void EmitFlash(GameObject* aFlash, int aCount);

// A looping positional sound on the object, switched off until wanted;
// empty when the clip is missing.
Handle<AudioSource> LoopSound(const std::string& aName, GameObject& anObject, const std::string& aVehicle);
// On or off; nothing for a missing loop.
void SetLoop(const Handle<AudioSource>& aLoop, bool aOn);
// A shot's sound at the object, in the set "FireGun".
void ShotSound(const std::string& aName, GameObject* anObject, const std::string& aVehicle);
// The active camera's shake, when there is one.
void Shake(float anIntensity);

// The nearest hit of a ray on the mask that is no part of `own`'s tree, so
// an aim ray never meets the vehicle it is cast from.
std::optional<RaycastHit> RayPastOwn(const glm::vec3& anOrigin, const glm::vec3& aDirection, float aLength,
                                     std::uint32_t aMask, const GameObject& own);

// Degrees between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);

// Turns a head about the vertical towards the target by a share of the way
// (clamped to 0..1); returns the rotation it turns to.
glm::quat AimHead(Transform& aHead, const glm::vec3& aTarget, float aShare);
// Whether the head is within aimToFireAngle degrees of its goal; the
// aiming loop plays while it is not.
bool OnTarget(const glm::quat& goal, const Transform& head, float aimToFireAngle,
              const Handle<AudioSource>& aimingSound);
// One frame of a head's swing back to its rest (facing world +z) by a share
// of the way; the aiming loop stops once it turns less than a degree a frame.
void SwingHome(Transform& head, float share, const Handle<AudioSource>& aimingSound);
// Tilts a gun below a head towards a point, along the head's heading: the
// climb of the direction is held within -0.3..0.7, then the gun pitches up
// by aLift degrees more (the heavy tank's grenade tubes).
void TiltGun(Transform& aGun, const Transform& aHead, const glm::vec3& aPoint, float aShare, float aLift = 0.0f);
// The look axis turns the part: continuously by the mouse (aAxis times the
// player's sensitivity times 10 degrees), or on a phone by swinging towards
// storedY + aAxis x maxAngle, storedY following the part while the finger
// rests.
void Swing(Transform& aPart, float aAxis, bool aContinuous, float& aStoredY, float aMaxAngle, float aLerpFactor);

// On a phone the HUD's touch controls switch to a named set ("Turret",
// "Normal"); nothing elsewhere or without the HUD.
void JoystickSet(const std::string& aSet);

// The active camera's position and forward; none without a camera.
struct View {
  glm::vec3 position;
  glm::vec3 forward;
};
std::optional<View> CameraView();

}  // namespace ArmourGuns

}  // namespace gorvak
