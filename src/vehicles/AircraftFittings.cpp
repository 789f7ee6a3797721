/*
 * Builds the shared equipment of an aircraft and wraps the sound, ray and placement calls made
 * with it. A missing template part throws, while a missing flash or sound leaves a substitute or
 * an empty handle that the later calls accept. Loops made by MakeLoop start silent and are
 * switched and pitched through the handle it returns. AimRay and PlaceAt serve aiming and flight
 * once the aircraft is built.
 */
#include "vehicles/AircraftFittings.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "characters/Character.h"
#include "data/ServiceSlot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "resources/Loader.h"
#include "vehicles/AircraftParts.h"
#include "vehicles/VehicleParts.h"
#include "weapons/ProjectileManager.h"

namespace gorvak::AircraftFittings {

namespace {

constexpr const char* kLoopSet = "Aiming";
constexpr const char* kShotSet = "FireGun";

}  // namespace

GameObject& RequirePart(GameObject& aRoot, const AircraftPart& aPart) {
  GameObject* part = aRoot.Find(aPart.path);
  if (!part) throw std::runtime_error("no " + std::string(aPart.kind) + " " + aPart.path + " under " + aRoot.name());
  return *part;
}

GameObject& AttachFlash(GameObject& anAnchor, const std::string& anEffect) {
  const std::string path = "Effects/" + anEffect + "_Prefab";
  GameObject* flash = Loader::LoadGameObject(path);
  if (!flash) {
    WarnOnce("[Vehicle] no template Prefabs/" + path + "; shots leave from the bare muzzles");
    return anAnchor;
  }
  // Parenting without keeping the world pose leaves the template's own local offset and turn in
  // force, so both are cleared below to put the flash exactly on its anchor.
  flash->SetParent(&anAnchor, false);
  flash->transform().SetLocalPosition(glm::vec3(0.0f));
  flash->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return *flash;
}

Handle<AudioSource> MakeLoop(const std::string& aSound, GameObject& aBindTo) {
  AudioManager* audio = ServiceSlot<AudioManager>::Find();
  // An empty handle means no audio service or no such sound. SetLoopOn and SetLoopPitch do nothing
  // with it, so callers need no check.
  if (!audio) return {};
  Handle<AudioSource> loop = audio->PlaySFX3D(aSound, &aBindTo, kLoopSet);
  if (!loop) {
    WarnOnce("[Vehicle] no sound " + aSound + "; " + aBindTo.name() + " flies without it");
    return {};
  }
  loop->SetEnabled(false);
  return loop;
}

void SetLoopOn(const Handle<AudioSource>& aLoop, bool on) {
  if (AudioSource* loop = aLoop.get()) loop->SetEnabled(on);
}

void SetLoopPitch(const Handle<AudioSource>& aLoop, float aPitch) {
  if (AudioSource* loop = aLoop.get()) loop->pitch = aPitch;
}

void PlayShotSound(const std::string& aSound, GameObject* aBindTo) {
  if (AudioManager* audio = ServiceSlot<AudioManager>::Find()) audio->PlaySFX3D(aSound, aBindTo, kShotSet);
}

bool AimRay(const GameObject& aCaster, const glm::vec3& anOrigin, const glm::vec3& aDirection, float aLength,
            RaycastHit& aHit) {
  // A direction shorter than about a millionth, or a length of zero or less, counts as no hit, and
  // aHit is then left untouched.
  if (glm::dot(aDirection, aDirection) < 1e-12f || aLength <= 0.0f) return false;
  return Character::Raycast(aCaster, anOrigin, aDirection, aHit, aLength, ProjectileManager::Get().projectileLayerMask);
}

Rigidbody& MakeBody(GameObject& root, float mass) {
  Rigidbody* body = root.GetComponent<Rigidbody>();
  // An existing body is reused, so a template may bring its own; its mass and interpolation are
  // overwritten either way.
  if (!body) body = root.AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  return *body;
}

MeshCollider* MakeHullConvex(GameObject& hull) {
  MeshCollider* collider = hull.GetComponent<MeshCollider>();
  if (collider) collider->SetConvex(true);
  return collider;
}

void PlaceAt(GameObject& aRoot, Rigidbody* aBody, const glm::vec3& aPosition) {
  // The position goes to the body when there is one and to the transform otherwise, so callers can
  // pass a null body.
  if (aBody) {
    aBody->SetPosition(aPosition);
  } else {
    aRoot.transform().SetPosition(aPosition);
  }
}

}  // namespace gorvak::AircraftFittings
