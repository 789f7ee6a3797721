/*
 * Runs one blast's damage sphere. Initialize copies the blast's values and prepares the projectile
 * record that carries the damage. Each unpaused Update then gathers the colliders inside the
 * current radius, pushes and hurts the objects not yet in damagedList, and ages the sphere. Ageing
 * comes last, so the first pass works with the values the blast began with. Once the damage has
 * run out, the next Update destroys the object.
 */
#include "weapons/AreaDamage.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/AreaDamageManager.h"
#include "weapons/ProjectileManager.h"

namespace gorvak {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Bodies fly as from a point this far below the centre: outward and up.
constexpr float kPushDepth = 7.0f;
constexpr float kPushFactor = 8.0f;

}  // namespace

void AreaDamage::Initialize(const AreaDamageData& anAreaDamageData, GameObject* aSender) {
  areaDamageData = anAreaDamageData;
  damagedList.clear();
  hitData = HitData{};
  layerMask = ProjectileManager::Get().projectileLayerMask;
  projectileData = ProjectileData{};
  // The damage travels as a projectile of the kind "AreaDamage".
  const DicEntry* projectiles = Data::Get().Shared ? Data::Get().Shared->Find("Projectiles") : nullptr;
  const DicEntry* kind =
      projectiles && projectiles->type == EntryType::DICT ? projectiles->d().Find("AreaDamage") : nullptr;
  if (kind && kind->type == EntryType::DICT) {
    GenericFunctionsScript::ParseDictionaryToClass(kind->d(), projectileData);
  } else {
    Log::Warning("[AreaDamage] Projectiles has no entry AreaDamage; the blast's shot keeps the defaults.");
  }
  // Set after the parse, so the blast's own values win over any the entry gives for these fields.
  projectileData.startPosition = areaDamageData.position;
  projectileData.direction = kUp;
  projectileData.sender = aSender;
  projectileData.strength = areaDamageData.strength;
  transform().SetPosition(areaDamageData.position);
}

void AreaDamage::Update() {
  if (Data::Get().pause) return;
  // Checked before the overlap, so a sphere whose damage ran out in the last Age hurts nothing
  // more.
  if (areaDamageData.damage <= 0.0f) {
    World::Current().Destroy(&gameObject());
    return;
  }
  const std::vector<Collider*> colliders =
      Physics::OverlapSphere(transform().position(), areaDamageData.radius, layerMask);
  // From the last to the first, as the overlap lists them.
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    if (!*it || !(*it)->attached()) continue;
    GameObject& object = (*it)->gameObject();
    // An object with several colliders can turn up several times in one overlap, and again in
    // later frames; the list lets it through once.
    if (object.IsDestroying() || Damaged(object)) continue;
    Push(object);
    Hit(object);
    // Recorded even when it had no body to push, so it is not tried again.
    damagedList.emplace_back(&object);
  }
  Age();
}

bool AreaDamage::Damaged(const GameObject& anObject) const {
  return std::any_of(damagedList.begin(), damagedList.end(),
                     [&anObject](const Handle<GameObject>& o) { return o.get() == &anObject; });
}

void AreaDamage::Push(GameObject& anObject) const {
  Rigidbody* body = anObject.GetComponent<Rigidbody>();
  if (!body) return;
  // An object level with the centre and 7 to its side gives away = (7, 7, 0), a push at 45 degrees
  // upward.
  const glm::vec3 from = areaDamageData.position - kUp * kPushDepth;
  const glm::vec3 away = anObject.transform().position() - from;
  // Normalising a zero vector would give NaN, so a body exactly at the push point is left alone.
  if (glm::length(away) <= 0.0f) return;
  const glm::vec3 push = glm::normalize(away);
  // Mass is a factor so that light and heavy bodies are thrown alike. With strength 5 at full life
  // the force is 5 * 8 = 40 per unit of mass.
  const float force = body->mass() * areaDamageData.strength * kPushFactor * areaDamageData.lifePercentage;
  body->AddForce(push * force);
  const float turn = static_cast<float>(90 + Random::Range(-20, 21));
  // The torque axis is the push turned roughly a quarter circle about the vertical, which makes
  // the body tumble.
  body->AddTorque((glm::angleAxis(glm::radians(turn), kUp) * push) * force);
}

void AreaDamage::Hit(GameObject& anObject) {
  // Copied at each hit because Age lowers both values between frames.
  projectileData.damage = areaDamageData.damage;
  projectileData.lifePercentage = areaDamageData.lifePercentage;
  const glm::vec3 out = anObject.transform().position() - areaDamageData.position;
  projectileData.direction = glm::length(out) > 0.0f ? glm::normalize(out) : kUp;
  hitData.gameObject = &anObject;
  AreaDamageManager::Get().AreaDamage(projectileData, hitData);
}

void AreaDamage::Age() {
  AreaDamageData& data = areaDamageData;
  data.lifeTime -= Time::deltaTime();
  // A life of nothing counts as one frame at full strength.
  data.lifePercentage = data.sourceLifeTime() > 0.0f ? data.lifeTime / data.sourceLifeTime() : 0.0f;
  data.damage = data.sourceDamage() * data.lifePercentage;
  // With life 0.3, damage 10, start 3 and size 12, after 0.1 s the percentage is 0.667, the damage
  // 6.67 and the radius 7.
  data.radius = data.start + std::max(0.0f, 1.0f - data.lifePercentage) * data.size;
}

}  // namespace gorvak
