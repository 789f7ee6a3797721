#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// The children an aircraft's template must hold, each at its path below the
// template's root, and what kind of part it is ("rotor", "gun", "pod",
// "rail", "exhaust"): the vehicle finds them there, and the data check
// reports a missing one before play.
struct AircraftPart {
  std::string path;
  std::string_view kind;
};

// The gunship family over its body's name ("Helicopter", "Hind"): the body,
// the gun mount with its two flash anchors, the main and the tail rotor.
std::vector<AircraftPart> HelicopterParts(std::string_view body);
// The attack helicopter: the body, the nose gun with its flash anchor, the
// rotors, the pod holder with anchors 1 to 4.
std::vector<AircraftPart> ApacheParts();
// The jet: the body, the missile rack with its four rails.
std::vector<AircraftPart> F22Parts();
// One engine exhaust: its afterburner flame and its trail.
std::vector<AircraftPart> F22TrailParts();

// The parts of the aircraft template of this name ("Hind_Prefab",
// "Effects/F22Trail_Prefab" by its last name), or none for any other.
std::vector<AircraftPart> AircraftTemplateParts(std::string_view templateName);

}  // namespace gorvak
