#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

class GameObject;

// Where the moving parts of each armoured vehicle sit in its template: the
// turning turret, the gun that tilts, the grenade launcher, the flash
// anchors (paths below the root, each step a direct child) and the two
// tracks (names of descendants of the body). The vehicles find their parts
// by it and the data check proves every template has them.
struct ArmourLayout {
  std::string_view key;
  std::string_view turret;
  std::string_view barrel;
  std::string_view launcher;              // empty: none
  std::vector<std::string_view> muzzles;  // the cannon's first, then the launcher's
  std::string_view trackLeft;             // empty: no tracks
  std::string_view trackRight;
  std::string_view trackMaterial;

  // The layout of a vehicle key, or none.
  static const ArmourLayout* Find(std::string_view key);
  static const std::vector<ArmourLayout>& All();

  // The first part the template rooted at `root` lacks, as "Tank/TankTurret"
  // or "TankLeftTrack below Tank"; empty when it has them all.
  std::string MissingPart(const GameObject& root) const;
};

}  // namespace gorvak
