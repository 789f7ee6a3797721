/*
 * Lists the child paths that aircraft templates must contain, built on request as plain data
 * without touching a template. Code such as Apache::InitializeSpecific picks entries by index, so
 * the order of a list matters as much as its paths. Each kind is a view of a string literal and
 * stays valid after the list is gone.
 */
#include "vehicles/AircraftParts.h"

namespace gorvak {

std::vector<AircraftPart> HelicopterParts(std::string_view body) {
  // The name is repeated at each level of the path: "Hind" gives "Hind/HindGuns/HindMuzzleFlash1".
  const std::string n(body);
  return {{n, "body"},
          {n + "/" + n + "Guns", "gun"},
          {n + "/" + n + "Guns/" + n + "MuzzleFlash1", "gun"},
          {n + "/" + n + "Guns/" + n + "MuzzleFlash2", "gun"},
          {n + "/" + n + "MainRotor", "rotor"},
          {n + "/" + n + "TailRotor", "rotor"}};
}

// Apache::InitializeSpecific reads this order: body 0, gun 1, gun anchor 2, rotors 3 and 4, pod
// holder 5, pod anchors 6 to 9. A new entry belongs at the end unless those indices change too.
std::vector<AircraftPart> ApacheParts() {
  return {{"Apache", "body"},
          {"Apache/ApacheGun", "gun"},
          {"Apache/ApacheGun/ApacheMuzzleFlash5", "gun"},
          {"Apache/ApacheMainRotor", "rotor"},
          {"Apache/ApacheTailRotor", "rotor"},
          {"Apache/ApacheMissilePods", "pod"},
          {"Apache/ApacheMissilePods/ApacheMuzzleFlash1", "pod"},
          {"Apache/ApacheMissilePods/ApacheMuzzleFlash2", "pod"},
          {"Apache/ApacheMissilePods/ApacheMuzzleFlash3", "pod"},
          {"Apache/ApacheMissilePods/ApacheMuzzleFlash4", "pod"}};
}

std::vector<AircraftPart> F22Parts() {
  return {{"F22", "body"},
          {"F22/F22Missiles", "rail"},
          {"F22/F22Missiles/F22MuzzleFlash1", "rail"},
          {"F22/F22Missiles/F22MuzzleFlash2", "rail"},
          {"F22/F22Missiles/F22MuzzleFlash3", "rail"},
          {"F22/F22Missiles/F22MuzzleFlash4", "rail"}};
}

std::vector<AircraftPart> F22TrailParts() { return {{"MuzzleFlashRear", "exhaust"}, {"Trail", "exhaust"}}; }

// The whole name is compared, so a caller holding a path passes only its last name.
std::vector<AircraftPart> AircraftTemplateParts(std::string_view templateName) {
  if (templateName == "Helicopter_Prefab") return HelicopterParts("Helicopter");
  if (templateName == "Hind_Prefab") return HelicopterParts("Hind");
  if (templateName == "Apache_Prefab") return ApacheParts();
  if (templateName == "F22_Prefab") return F22Parts();
  if (templateName == "F22Trail_Prefab") return F22TrailParts();
  return {};
}

}  // namespace gorvak
