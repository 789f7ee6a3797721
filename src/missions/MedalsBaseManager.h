#pragma once

namespace gorvak {

// The ten medals that record long-term achievements, by their fixed numbers.
namespace Medal {
constexpr int FIRSTBLOOD = 1;
constexpr int MANDOWN = 2;
constexpr int REDBARRELRAGE = 3;
constexpr int THEPROFESSIONAL = 4;
constexpr int TANKBUSTER = 5;
constexpr int THEBUTCHER = 6;
constexpr int DESTROYEROFWORLDS = 7;
constexpr int POSTMAN = 8;
constexpr int MISSIONMASTER = 9;
constexpr int MONEYMAN = 10;
}  // namespace Medal

// What the game asks of the medals manager. The medals manager is made at
// start-up and registered as Scripts::medalsManager; until then medal calls
// are skipped.
class MedalsBaseManager {
 public:
  virtual ~MedalsBaseManager() = default;
  // Advances the medal by aValue.
  virtual void UpdateMedal(int aMedal, int aValue) = 0;
};

}  // namespace gorvak
