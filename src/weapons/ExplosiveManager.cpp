/*
 * Turns a class name into a new thrower by searching a constant table of names and factory
 * functions, so a further kind needs a row there.
 */
#include "weapons/ExplosiveManager.h"

#include <string>

#include "weapons/ExplosiveGrenade.h"

namespace gorvak {

namespace {

struct ExplosiveClass {
  std::string_view name;
  std::unique_ptr<Explosive> (*make)();
};

constexpr ExplosiveClass kClasses[] = {
    {"ExplosiveGrenade", []() -> std::unique_ptr<Explosive> { return std::make_unique<ExplosiveGrenade>(); }},
};

}  // namespace

// The whole name must match, case included: "ExplosiveGrenade" makes a thrower, while the bare
// kind "Grenade" gives null.
std::unique_ptr<Explosive> ExplosiveManager::Create(std::string_view aClassName) {
  for (const ExplosiveClass& explosiveClass : kClasses) {
    if (explosiveClass.name == aClassName) return explosiveClass.make();
  }
  return nullptr;
}

}  // namespace gorvak
