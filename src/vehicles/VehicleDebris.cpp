/*
 * Supplies the shared parent object for wrecks and the material they take on.
 */
#include "vehicles/VehicleDebris.h"

#include "platform/core/World.h"
#include "resources/Loader.h"
#include "vehicles/VehicleParts.h"

namespace gorvak {

namespace {

constexpr const char* kHolderName = "Debris";
constexpr const char* kMaterialPath = "Effects/Debris_Material";

}  // namespace

GameObject& VehicleDebris::Holder() {
  World& world = World::Current();
  // The scene is searched on each call and no pointer is kept, so repeated calls share one holder
  // and a lost one is replaced.
  if (GameObject* holder = world.Find(kHolderName)) return *holder;
  return *world.CreateObject(kHolderName);
}

MaterialPtr VehicleDebris::Material() {
  MaterialPtr material = Loader::LoadMaterial(kMaterialPath);
  if (!material)
    WarnOnce(std::string("[Vehicle] no material Materials/") + kMaterialPath + "; wrecks keep their colours");
  return material;
}

}  // namespace gorvak
