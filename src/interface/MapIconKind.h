#pragma once

#include <string>
#include <string_view>

namespace gorvak {

class GameObject;

// What decides the kind of icon an object gets on the radar.
struct MapIconFacts {
  std::string_view type;           // the object's type name ("EnemySuit", "TrafficTaxi", "Safe2")
  std::string_view missionTarget;  // the running mission's target, empty without one
  bool carriesVehicle = false;     // the object carries a vehicle behaviour
  bool safesShown = false;         // "ShopItem8" is owned
  bool drinksShown = false;        // "ShopItem11" is owned
};

// "Target" for anything the mission asks to destroy (broader than what the
// mission counts: a map hint), "Safe" for safes once they are shown, the
// type itself otherwise; empty for beverage machines and cold ones until
// they are shown.
std::string ChooseMapIconKind(const MapIconFacts& facts);

// Whether a vehicle behaviour (a car, a tank, ...) lives on this object.
bool CarriesVehicle(const GameObject& go);

}  // namespace gorvak
