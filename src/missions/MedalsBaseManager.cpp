/*
 * Advances the medal counters and announces a medal when an update obtains it. An update passes
 * the obtained check, then the derived set's hook or the common sum, then the same check again, so
 * only the update that closes the gap leads to MedalObtained and the pop-up. Counters come from
 * the globals and targets from the shared data, both looked up on each call, so both must be read
 * in before a medal is touched.
 */
#include "missions/MedalsBaseManager.h"

#include <stdexcept>

#include "data/Data.h"
#include "data/DataError.h"
#include "data/GameData.h"
#include "platform/core/Log.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

DataDictionary& ProgressTable() {
  GameData& game = GameData::Get();
  if (!game.medalProgression) throw DataError("MedalProgression is not read yet");
  return *game.medalProgression;
}

}  // namespace

std::int32_t MedalsBaseManager::Progress(int aMedal) { return ProgressTable().At(Key(aMedal)).i(); }

void MedalsBaseManager::SetProgress(int aMedal, std::int32_t aValue) {
  DicEntry& entry = ProgressTable().At(Key(aMedal));
  (void)entry.i();  // refuses a counter of another kind
  entry.i(aValue);
}

std::int32_t MedalsBaseManager::Target(int aMedal) {
  if (!Data::Get().Shared) throw DataError("there is no shared data to read the medals from");
  return Data::Get().Shared->At("Medals").d().At(Key(aMedal)).d().At("Data").i();
}

void MedalsBaseManager::UpdateMedal(int aMedal, int aValue) { UpdateMedal(aMedal, aValue, std::string()); }

void MedalsBaseManager::UpdateMedal(int aMedal, const std::string& aString) { UpdateMedal(aMedal, -999, aString); }

void MedalsBaseManager::UpdateMedal(int aMedal, int aValue, const std::string& aString) {
  if (IsMedalObtained(aMedal)) return;
  // This tests whether the optional holds an answer, not the answer itself: a hook that returns
  // false has still handled the update.
  if (!UpdateMedalSpecific(aMedal, aValue, aString)) {
    if (!aString.empty()) throw std::runtime_error("UpdateMedal called with string value must be handled by child!");
    // The sum is taken in 64 bits so a large step cannot overflow before the clamp. With 8 stored,
    // a step of 5 and a target of 10, 13 is stored as 10, which the equality test in
    // IsMedalObtained relies on.
    const std::int64_t sum = static_cast<std::int64_t>(Progress(aMedal)) + aValue;
    const std::int32_t target = Target(aMedal);
    SetProgress(aMedal, sum > target ? target : static_cast<std::int32_t>(sum));
  }
  if (!IsMedalObtained(aMedal)) return;
  MedalObtained(aMedal);
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) {
    Log::Info("[MedalsBaseManager] Trying to notify InterfaceScript! Medal: " + std::to_string(aMedal));
    interface->CallOperation("DisplayAchievement", std::to_string(aMedal));
  } else {
    // Only the pop-up is lost here: the counter already stands at its target, so the next update
    // returns at the top.
    Log::Error("[MedalsBaseManager] InterfaceScript not existent while awarding medal");
  }
}

bool MedalsBaseManager::IsMedalObtained(int aMedal) {
  if (const std::optional<bool> answer = IsMedalObtainedSpecific(aMedal)) return *answer;
  return Progress(aMedal) == Target(aMedal);
}

std::string MedalsBaseManager::GetMedalProgression(int aMedal) {
  if (std::optional<std::string> answer = GetMedalProgressionSpecific(aMedal)) return *answer;
  return std::to_string(Progress(aMedal)) + "/" + std::to_string(Target(aMedal));
}

float MedalsBaseManager::GetMedalProgressionFloat(int aMedal) {
  if (const std::optional<float> answer = GetMedalProgressionFloatSpecific(aMedal)) return *answer;
  const std::int32_t target = Target(aMedal);
  // A target below 1 is bad data (the content check refuses it); it never divides.
  if (target < 1) return 0.0f;
  return static_cast<float>(Progress(aMedal)) / static_cast<float>(target);
}

void MedalsBaseManager::CheatNearlyGetAllMedals() {
  DataDictionary& table = ProgressTable();
  for (const std::string& key : table.Keys()) {
    DicEntry& entry = table.At(key);
    if (entry.type != EntryType::INT || key.rfind("Medal", 0) != 0) continue;
    // Skips the five letters of "Medal", so "Medal7" gives 7.
    const int medal = std::atoi(key.c_str() + 5);
    // An obtained medal stays obtained: setting it back would show its pop-up again.
    if (IsMedalObtained(medal)) continue;
    // A target of 10 stores 9, so one more step obtains the medal.
    entry.i(Target(medal) - 1);
  }
  CheatNearlyGetAllMedalsSpecific();
}

}  // namespace gorvak
