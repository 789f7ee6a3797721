#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"

namespace gorvak {

class AudioSource;
class MeshCollider;
class Rigidbody;
struct AircraftPart;

// The pieces every aircraft hangs on its template and the calls its guns
// and rotors make, each safe when what it names is missing.
namespace AircraftFittings {

// The part at its path below the root; throws naming the path when the
// template lacks it (the vehicle is then not built).
GameObject& RequirePart(GameObject& aRoot, const AircraftPart& aPart);

// A copy of "Effects/" + anEffect + "_Prefab" on the anchor, with no offset
// and no turn. Without that template (warned once) the anchor itself
// stands in, so shots still leave from it.
GameObject& AttachFlash(GameObject& anAnchor, const std::string& anEffect);

// A 3D loop ("Vehicles/HelicopterLoop") on the object, in the set
// "Aiming", made switched off; empty (warned once) when the sound is missing.
Handle<AudioSource> MakeLoop(const std::string& aSound, GameObject& aBindTo);
void SetLoopOn(const Handle<AudioSource>& aLoop, bool on);
void SetLoopPitch(const Handle<AudioSource>& aLoop, float aPitch);

// A shot's sound on the object in the set "FireGun"; nothing without audio.
void PlayShotSound(const std::string& aSound, GameObject* aBindTo);

// The first hit along the ray on the shots' layers that is not the caster
// or one of its parts.
bool AimRay(const GameObject& aCaster, const glm::vec3& anOrigin, const glm::vec3& aDirection, float aLength,
            RaycastHit& aHit);

// The root's body (added when the template has none) of the mass, moved
// smoothly between physics steps.
Rigidbody& MakeBody(GameObject& root, float mass);
// The hull's mesh collider made convex, as a moving body needs; null when
// the hull has none.
MeshCollider* MakeHullConvex(GameObject& hull);

// Places the root (and its body) at once: the AI flies by position.
void PlaceAt(GameObject& aRoot, Rigidbody* aBody, const glm::vec3& aPosition);

}  // namespace AircraftFittings

}  // namespace gorvak
