/*
 * Simulates a wheeled vehicle as a rigid body held up by one downward ray per wheel.
 * InitializeSpecific reads the settings, measures the wheels and leaves the car frozen until
 * someone enters. Each physics step then runs the suspension first, and its share of grounded
 * wheels scales steering and side grip in Drive; with no wheel down, only the overturn timer runs.
 * The frame update handles what is seen: wheel rotation, skid marks and drift smoke. The wheel
 * lists run in parallel, with the two front wheels first.
 */
#include "vehicles/Car.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/Data.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "resources/Loader.h"
#include "vehicles/CarHandling.h"
#include "vehicles/VehicleParts.h"
#include "weapons/EffectObjects.h"

namespace gorvak {

namespace {

constexpr const char* kCarSettings = "CarSettings";
constexpr const char* kSkidMaterial = "Effects/Skidmarks_Material";
constexpr const char* kDriftSmoke = "Effects/CarDriftSmoke_Prefab";
constexpr const char* kPlatformPc = "PC";
// Upright enough when the up axis is at least this much along the world's.
constexpr float kUprightDot = 0.3f;
constexpr float kUpsideDownSpeed = 2.0f;
constexpr float kUpsideDownSeconds = 2.0f;
constexpr float kMaxSkidIntensity = 0.7f;
constexpr float kSkidPerSpeed = 0.01f;
constexpr float kWheelTurnRate = 2.0f;
constexpr float kWheelTurnDecay = 0.9f;
constexpr float kWheelTurnThreshold = 0.1f;
constexpr float kWheelSpinPerSpeed = 60.0f;
// Below these speeds the car's spin dies away faster.
constexpr float kSpinDampSpeed = 20.0f;
constexpr float kSpinStopSpeed = 5.0f;
const PhysicMaterial kBodyMaterial{
    "CarBody", 0.5f, 0.1f, 0.05f, PhysicMaterial::Combine::Average, PhysicMaterial::Combine::Average};
const glm::vec3 kWorldUp(0.0f, 1.0f, 0.0f);

// Each car gets its own CarData, because InitializeSpecific changes values in it. With a shared
// copy, every further car would add its wheel radius to the same hoverOffset.
std::shared_ptr<CarData> ReadCarData(const std::string& aSetting) {
  auto data = std::make_shared<CarData>();
  const DicEntry& entry = Data::Get().SharedEntry(kCarSettings, aSetting);
  GenericFunctionsScript::ParseDictionaryToClass(entry.d(), *data);
  return data;
}

}  // namespace

std::string Car::StateName() const {
  if (vehicleData && vehicleData->destroyed) return "Destroyed";
  if (inUse()) return "Driven";
  // "Rolling" also covers an abandoned car that has not yet parked itself.
  return frozen ? "Parked" : "Rolling";
}

// Needs vehicleData and the hull in vehicle to be set already. Throws when the settings or the
// wheels cannot be used.
void Car::InitializeSpecific() {
  carData = ReadCarData(vehicleData->typeSetting);
  carData->mass = static_cast<float>(vehicleData->mass);
  // Written as a negated comparison so that NaN is refused as well; UpdateSpecific divides by this
  // speed.
  if (!(carData->maxSpeed > 0.0f))
    throw std::runtime_error(std::string(kCarSettings) + "/" + vehicleData->typeSetting + " has no maxSpeed above 0");
  car = &gameObject();
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) body = gameObject().AddComponent<Rigidbody>();
  body->SetMass(carData->mass);
  // A kinematic body ignores forces, so the car stays put until EnterVehicleSpecific releases it.
  body->SetIsKinematic(true);
  frozen = true;
  GameObject& hull = *vehicle;
  for (MeshCollider* collider : hull.GetComponentsInChildren<MeshCollider>(true)) collider->SetConvex(true);
  // Must come before the centre of mass and hoverOffset are worked out, since both use the radius
  // of the first wheel. It throws without front wheels, so front() has an element to return.
  FindWheels(hull);
  body->SetMass(static_cast<float>(vehicleData->mass));
  body->SetUseGravity(true);
  body->SetAngularDrag(carData->angularDrag);
  body->SetDrag(0.0f);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  // Centred sideways, one wheel radius above the root's origin and, lengthwise, at the mean
  // position of the wheels.
  com = glm::vec3(0.0f, wheelRadiusList.front(), centerCom.z);
  body->SetCenterOfMass(com);
  if (Collider* collider = hull.GetComponent<Collider>()) collider->SetMaterial(kBodyMaterial);
  // The rays start one radius above the root's origin, so they are lengthened by that radius: a
  // setting of 0.4 with a wheel of 0.35 gives 0.75.
  carData->hoverOffset += wheelRadiusList.front();
  // Top reverse speed is half the forward one and negative: 30 becomes -15.
  carData->maxSpeedInverse = -0.5f * carData->maxSpeed;
  vehicleAdjGrip = carData->grip;
}

// Wheel names start with the hull's name: a hull "Van" needs "VanWheelLF" and "VanWheelRF", then
// pairs from "VanWheelLB1" and "VanWheelRB1". The results are appended to the lists without
// clearing them, so this runs once per car.
void Car::FindWheels(GameObject& aBody) {
  const std::string& n = aBody.name();
  const auto wheel = [&](const std::string& name) { return GenericFunctionsScript::FindChildSimple(&aBody, n + name); };
  GameObject* leftFront = wheel("WheelLF");
  GameObject* rightFront = wheel("WheelRF");
  if (!leftFront || !rightFront) throw std::runtime_error("no front wheels " + n + "WheelLF and " + n + "WheelRF");
  // The front pair must stay at indexes 0 and 1, because UpdateSpecific steers just those two.
  std::vector<GameObject*> found{leftFront, rightFront};
  for (int axle = 1; axle <= kMaxRearAxles; ++axle) {
    GameObject* left = wheel("WheelLB" + std::to_string(axle));
    // The first missing number ends the search, so an axle 3 without an axle 2 is not found.
    if (!left) break;
    GameObject* right = wheel("WheelRB" + std::to_string(axle));
    if (!right) throw std::runtime_error("no " + n + "WheelRB" + std::to_string(axle) + " beside its left wheel");
    found.push_back(left);
    found.push_back(right);
  }
  const Transform& root = transform();
  centerCom = glm::vec3(0.0f);
  for (GameObject* part : found) {
    const std::optional<Bounds> bounds = RendererBounds(*part);
    if (!bounds) throw std::runtime_error("the wheel " + part->name() + " has no renderer");
    const float radius = bounds->extents.y;
    const glm::vec3 local = root.InverseTransformPoint(part->transform().position());
    wheelList.emplace_back(part);
    wheelRadiusList.push_back(radius);
    // The height of the wheel part is replaced by its radius, so the suspension points depend on
    // wheel size and not on how high the model places the wheel.
    wheelLocalList.emplace_back(local.x, radius, local.z);
    centerCom += wheelLocalList.back();
  }
  centerCom /= static_cast<float>(found.size());
  wheelOffsetList.assign(found.size(), 0.0f);
}

// Keeps the flag and the body's kinematic state in step; change either one only through here.
void Car::Freeze(bool aFrozen) {
  frozen = aFrozen;
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(aFrozen);
}

void Car::ResetCar() {
  Log::Info("[Car] Not working yet!");
  if (Rigidbody* body = rigidBody.get()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

// Pushes the car up at each wheel whose ray meets ground and returns the share of such wheels:
// three of four give 0.75. Needs bodyUpVector and bodyDownVector set for this step, and hovering
// cleared beforehand.
float Car::Suspension(Rigidbody& aBody, float aMass) {
  const Transform& root = transform();
  const float length = carData->hoverOffset;
  const float share = 1.0f / static_cast<float>(wheelLocalList.size());
  float ground = 0.0f;
  for (std::size_t i = 0; i < wheelLocalList.size(); ++i) {
    const glm::vec3 point = root.TransformPoint(wheelLocalList[i]);
    RaycastHit hit;
    ++raysCast;
    GameObject* visual = wheelList[i].get();
    const float radius = wheelRadiusList[i];
    if (Physics::Raycast(point, bodyDownVector, hit, length, layerMask)) {
      wheelOffsetList[i] = hit.distance;
      // The closer the ground, the stronger the push: length 0.75, a hit at 0.5 and strength 40
      // give 10. The damper adds to that while the point sinks and takes away while it rises. Both
      // are multiplied by the mass, so equal settings move light and heavy cars alike.
      const float spring = carData->strength * (length - hit.distance);
      const float damper = carData->damping * glm::dot(aBody.GetPointVelocity(point), bodyDownVector);
      aBody.AddForceAtPosition(bodyUpVector * ((spring + damper) * aMass), point);
      hovering = true;
      ground += share;
      // On a moving body below (a ramp truck) the wheel stays where it was.
      if (visual && !hit.rigidbody()) {
        visual->transform().SetLocalPosition(wheelLocalList[i] + bodyDownVector * (hit.distance - radius));
      }
    } else {
      wheelOffsetList[i] = 0.0f;
      if (visual) visual->transform().SetLocalPosition(wheelLocalList[i] + bodyDownVector * (length - radius));
    }
  }
  return ground;
}

// Called only while no wheel touches the ground. Fast forward motion merely pauses the timer,
// while being upright clears it; upright means a tilt of up to about 72 degrees.
void Car::WatchUpsideDown(float aForwardSpeed) {
  if (aForwardSpeed >= kUpsideDownSpeed) return;
  if (glm::dot(bodyUpVector, kWorldUp) >= kUprightDot) {
    upsideDownTimer = 0.0f;
    return;
  }
  upsideDownTimer += Time::fixedDeltaTime();
  if (upsideDownTimer > kUpsideDownSeconds) {
    UpsideDown();
    // Starting again from zero lets UpsideDown be called once more if the car still lies there
    // after another full wait.
    upsideDownTimer = 0.0f;
  }
}

// Applies one physics step of throttle, steering, side grip and coasting drag. Forces are
// multiplied by mass, so the settings act as accelerations.
void Car::Drive(Rigidbody& aBody, const VehicleInputController& anInput, float aForwardSpeed, float aGround,
                const glm::vec3& anAngularVelocity) {
  const float mass = carData->mass;
  const float throttle = anInput.verAxis;
  const bool braking =
      hullRules.pcBraking && CarHandling::Braking(Data::Get().platform == kPlatformPc, throttle, aForwardSpeed);
  const float drive = CarHandling::DriveForce(*carData, throttle, aForwardSpeed, aGround);
  if (drive != 0.0f) aBody.AddRelativeForce(glm::vec3(0.0f, 0.0f, drive));

  const float k = hullRules.speedSteering ? CarHandling::SteeringFactor(*carData, aForwardSpeed) : carData->turnGain;
  if (!braking && std::abs(anInput.horAxis) > CarHandling::kAxisDeadZone) {
    const float turn = aGround * k * anInput.horAxis * mass;
    // The turn is mirrored when rolling backwards, as with real steered wheels.
    aBody.AddRelativeTorque(glm::vec3(0.0f, aForwardSpeed < 0.0f ? -turn : turn, 0.0f));
  }
  const float speed = std::abs(aForwardSpeed);
  if (glm::length(anAngularVelocity) > 0.0f) {
    // Works against the present yaw with the same factor k as the steering. Going forwards, the
    // two torques cancel when the yaw rate equals horAxis, so half steering tends towards 0.5
    // radians a second before other damping.
    aBody.AddRelativeTorque(glm::vec3(0.0f, -glm::dot(anAngularVelocity, bodyUpVector) * aGround * k * mass, 0.0f));
    // Both factors reach 1 at their speed limit, so the damping fades in without a jump. At speed
    // 10 the spin is multiplied by 0.95; at 2.5 both apply, 0.9125 and then 0.9.
    if (speed < kSpinDampSpeed) aBody.SetAngularVelocity(aBody.angularVelocity() * (0.9f + 0.005f * speed));
    if (speed < kSpinStopSpeed) aBody.SetAngularVelocity(aBody.angularVelocity() * (0.8f + 0.04f * speed));
  }

  vehicleAdjGrip =
      hullRules.drift ? CarHandling::StepGrip(*carData, anInput.drift, vehicleAdjGrip, vehicleSlip) : carData->grip;
  const glm::vec3 velocity = aBody.velocity();
  // Pushes against the sideways part of the velocity, so less grip lets the car slide further.
  aBody.AddRelativeForce(
      glm::vec3(-aGround * glm::dot(transform().right(), velocity) * mass * vehicleAdjGrip, 0.0f, 0.0f));
  // Coasting is neither throttle: reversing with drag on top would settle
  // short of the top reverse speed. A tank coasts only with the throttle at 0.
  const bool coasting =
      hullRules.coastOnlyAtRest ? throttle == 0.0f : std::abs(throttle) <= CarHandling::kAxisDeadZone;
  if (coasting) {
    aBody.AddRelativeForce(glm::vec3(0.0f, 0.0f, -aForwardSpeed * carData->drag * mass));
  }
}

void Car::FixedUpdateSpecific() {
  if (frozen) return;
  Rigidbody* body = rigidBody.get();
  if (!body) return;
  const glm::vec3 velocity = body->velocity();
  const float forward = glm::dot(velocity, transform().forward());
  const glm::vec3 spin = body->angularVelocity();
  // Left to roll, it parks itself once slow, but only on its wheels: one
  // left in the air falls on.
  if (hullRules.sleeps && forward < kFreezeSpeed && !inUse() && hovering) Freeze(true);
  bodyUpVector = transform().up();
  bodyDownVector = -bodyUpVector;
  hovering = false;
  const float ground = Suspension(*body, carData->mass);
  if (!hovering) {
    WatchUpsideDown(forward);
    return;
  }
  const VehicleInputController* input = controller.get();
  // The car may have parked itself earlier in this same step, hence the second look at frozen.
  if (input && !frozen) Drive(*body, *input, forward, ground, spin);
  upsideDownTimer = 0.0f;
}

void Car::UpdateSpecific() {
  if (Data::Get().pause || frozen) return;
  deltaTime = Time::deltaTime();
  if (skidMarksActive) UpdateSkidMarks();
  if (driftSmokeActive) UpdateDriftSmoke();
  const Rigidbody* body = rigidBody.get();
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
  carData->currentSpeed = glm::dot(velocity, transform().forward());
  carData->currentSpeedPerc = carData->currentSpeed / carData->maxSpeed;
  const VehicleInputController* input = controller.get();
  const float steer = input ? input->horAxis : 0.0f;
  // The shown steering angle moves at a fixed rate, so going from straight to full lock takes half
  // a second.
  if (steer > kWheelTurnThreshold) vehicleWheelTurn = std::min(1.0f, vehicleWheelTurn + kWheelTurnRate * deltaTime);
  if (steer < -kWheelTurnThreshold) vehicleWheelTurn = std::max(-1.0f, vehicleWheelTurn - kWheelTurnRate * deltaTime);
  // This fade is applied per frame and not per second, so it is quicker at high frame rates.
  if (!(input && input->horAxisAsBool)) vehicleWheelTurn *= kWheelTurnDecay;
  // A speed of 10 over 0.02 s turns the wheel by 12 degrees. One correction by 360 is enough as
  // long as a single frame adds less than a full turn.
  vehicleWheelSpin += carData->currentSpeed * kWheelSpinPerSpeed * deltaTime;
  if (vehicleWheelSpin > 360.0f) vehicleWheelSpin -= 360.0f;
  if (vehicleWheelSpin < -360.0f) vehicleWheelSpin += 360.0f;
  for (std::size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* wheel = wheelList[i].get();
    if (!wheel) continue;
    const float turn = i < 2 ? vehicleWheelTurn * carData->maxWheelTurn : 0.0f;
    wheel->transform().SetLocalRotation(EulerDegreesToQuat(glm::vec3(vehicleWheelSpin, turn, 0.0f)));
  }
}

void Car::EnterVehicleSpecific() {
  CreateSkidMarks();
  CreateDriftSmoke();
  Freeze(false);
}

// The car is not frozen here: it rolls on without a driver until FixedUpdateSpecific parks it.
void Car::ExitVehicleSpecific() {
  DestroySkidMarks();
  DestroyDriftSmoke();
}

void Car::CreateSkidMarks() {
  const MaterialPtr material = Loader::LoadMaterial(kSkidMaterial);
  if (!material) WarnOnce(std::string("[Car] no material Materials/") + kSkidMaterial);
  GameObject* holder = EffectObjects::Holder();
  World& world = World::Current();
  // Clearing drops the handles without destroying the objects; DestroySkidMarks does that.
  pSkidMarkObject.clear();
  pSkidMarkScript.clear();
  for (std::size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* marks = world.CreateObject("Skidmark", holder);
    marks->AddComponent<MeshFilter>();
    MeshRenderer* renderer = marks->AddComponent<MeshRenderer>();
    if (material) renderer->SetSharedMaterial(material);
    pSkidMarkObject.emplace_back(marks);
    pSkidMarkScript.emplace_back(marks->AddComponent<Skidmarks>());
  }
  // An index of -1 means there is no earlier mark to continue from.
  pSkidMarkLastIndex.assign(wheelList.size(), -1);
  skidMarksActive = true;
}

void Car::DestroySkidMarks() {
  for (const Handle<GameObject>& marks : pSkidMarkObject) {
    if (GameObject* live = marks.get()) World::Current().Destroy(live);
  }
  pSkidMarkObject.clear();
  pSkidMarkScript.clear();
  pSkidMarkLastIndex.clear();
  skidMarksActive = false;
}

void Car::UpdateSkidMarks() {
  // Faster sliding gives darker marks: speed 30 gives 0.3, and the cap of 0.7 is reached at 70.
  const float intensity = std::min(kMaxSkidIntensity, std::abs(carData->currentSpeed) * kSkidPerSpeed);
  const VehicleInputController* input = controller.get();
  const bool drifting = input && input->drift && hovering;
  for (std::size_t i = 0; i < pSkidMarkLastIndex.size(); ++i) {
    Skidmarks* marks = i < pSkidMarkScript.size() ? pSkidMarkScript[i].get() : nullptr;
    const GameObject* wheel = wheelList[i].get();
    if (!drifting || !marks || !wheel) {
      // Forgetting the last mark ends the strip, so the next drift does not get joined to this one
      // by a long streak.
      pSkidMarkLastIndex[i] = -1;
      continue;
    }
    const glm::vec3 point = wheel->transform().position() - glm::vec3(0.0f, wheelRadiusList[i], 0.0f);
    pSkidMarkLastIndex[i] = marks->AddSkidMark(point, kWorldUp, intensity, pSkidMarkLastIndex[i]);
  }
}

void Car::CreateDriftSmoke() {
  pDriftSmokeObject.clear();
  for (std::size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* smoke = Loader::LoadGameObject(kDriftSmoke);
    if (!smoke) {
      WarnOnce(std::string("[Car] no template Prefabs/") + kDriftSmoke);
      // One missing template means the same for the other wheels, so the loop ends; the list may
      // stay empty and UpdateDriftSmoke then has nothing to switch.
      break;
    }
    const GameObject* wheel = wheelList[i].get();
    const glm::vec3 at = wheel ? wheel->transform().position() : transform().position();
    // Placed at the foot of the wheel in world space before it is attached to the car, so it then
    // travels along with it.
    smoke->transform().SetPosition(at - glm::vec3(0.0f, wheelRadiusList[i], 0.0f));
    smoke->SetParent(&gameObject(), true);
    smoke->SetActive(false);
    pDriftSmokeObject.emplace_back(smoke);
  }
  driftSmokeActive = true;
}

void Car::UpdateDriftSmoke() {
  const VehicleInputController* input = controller.get();
  const bool on = hovering && input && input->drift;
  for (const Handle<GameObject>& smoke : pDriftSmokeObject) {
    // Switched only on a change, so smoke already running is left alone while the drift lasts.
    if (GameObject* live = smoke.get(); live && live->activeSelf() != on) live->SetActive(on);
  }
}

void Car::DestroyDriftSmoke() {
  for (const Handle<GameObject>& smoke : pDriftSmokeObject) {
    // The handle may have outlived its object, for instance when that was destroyed elsewhere.
    if (GameObject* live = smoke.get()) World::Current().Destroy(live);
  }
  pDriftSmokeObject.clear();
  driftSmokeActive = false;
}

}  // namespace gorvak
