#pragma once

#include <optional>
#include <string>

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
constexpr int kCount = 10;
}  // namespace Medal

// The rules every medal follows: a counter in the globals entry
// "MedalProgression" ("Medal" + number) that climbs to the target in the
// shared "Medals" set ("Data") and is obtained when it equals it, once. A
// game's medal set derives from this and answers its own medals through the
// Specific hooks; an empty answer leaves the medal to these rules.
//
// Progress lives in the globals, so the next save of the user data stores
// it; nothing here saves.
class MedalsBaseManager {
 public:
  virtual ~MedalsBaseManager() = default;

  // Advances the medal by aValue while it is not obtained.
  virtual void UpdateMedal(int aMedal, int aValue);
  // A string update, which only the game's set can handle.
  void UpdateMedal(int aMedal, const std::string& aString);
  void UpdateMedal(int aMedal, int aValue, const std::string& aString);

  bool IsMedalObtained(int aMedal);
  // "progress/target", such as 3/10.
  std::string GetMedalProgression(int aMedal);
  // progress / target; 0 for a target below 1.
  float GetMedalProgressionFloat(int aMedal);
  // Every medal not yet obtained one step short of its target.
  void CheatNearlyGetAllMedals();

  // The stored counter and the target of a medal. A medal missing from
  // either table is a data error (DataError).
  static std::int32_t Progress(int aMedal);
  static void SetProgress(int aMedal, std::int32_t aValue);
  static std::int32_t Target(int aMedal);
  static std::string Key(int aMedal) { return "Medal" + std::to_string(aMedal); }

 protected:
  virtual std::optional<bool> IsMedalObtainedSpecific(int aMedal) = 0;
  virtual std::optional<std::string> GetMedalProgressionSpecific(int aMedal) = 0;
  virtual std::optional<float> GetMedalProgressionFloatSpecific(int aMedal) = 0;
  virtual void CheatNearlyGetAllMedalsSpecific() = 0;
  virtual std::optional<bool> UpdateMedalSpecific(int aMedal, int aValue, const std::string& aString) = 0;
  // Called when a medal has just been obtained.
  virtual void MedalObtained(int) {}
};

}  // namespace gorvak
