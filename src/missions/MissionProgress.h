#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataDictionary.h"
#include "missions/MissionData.h"

namespace gorvak {

// The pieces of mission progress that need no scene: the progress string, the
// lookups and the merging of a played mission into the progress records.
// MissionManager holds the list and calls these.
namespace MissionProgress {

// The stored fields, in this order: "completed", "totalTime", "totalScore",
// "hiddenPackage" (MissionManager.missionSaveList).
const std::vector<std::string>& SaveList();

// The progress string: compact JSON, one member "Mission" + number per
// record in list order with the save-list fields in order, every ","
// replaced by "." ({} for no records).
std::string Encode(const std::vector<MissionDataPtr>& aProgress);

// The records of a progress string, in the text's order; none for
// "Dynamic". Each record is filled from shared "Missions" / member name,
// takes the number after "Mission", targetsLeft 0 and the stored fields. A
// string that does not parse, and a member that names a mission missing from
// "Missions", whose number does not parse, that lacks a stored field or
// holds one of the wrong kind, or repeats a mission number, is skipped with
// a warning; the whole string is then kept in a "rejected-progress" file
// beside the store, since the next save no longer carries what was skipped.
std::vector<MissionDataPtr> Decode(std::string_view aString, const DataDictionary& aShared);

// Position of the first record with the same mission number, or -1.
int GetMissionIndex(const std::vector<MissionDataPtr>& aProgress, const MissionData& aMissionData);
// The first record with that number, or none.
MissionDataPtr GetMissionByID(const std::vector<MissionDataPtr>& aProgress, int anID);

// The medals that progress advances (MedalsManager.Medal numbers).
constexpr int FIRSTBLOOD = 1;
constexpr int MANDOWN = 2;
constexpr int MISSIONMASTER = 9;

// Called with a medal number when that medal is to advance by 1 if it is
// not yet obtained (MedalsBaseManager.IsMedalObtained and UpdateMedal).
using MedalAdvance = std::function<void(int aMedal)>;

// StoreMissionProgress: merges the mission just played into the records
// (appending the record itself when its mission has none yet).
void Store(std::vector<MissionDataPtr>& aProgress, const MissionDataPtr& aMissionData,
           bool aGorvakDead, const MedalAdvance& anAdvanceMedal);

}  // namespace MissionProgress

}  // namespace gorvak
