/*
 * Turns the list of mission records into the text that is saved and back again, and merges a
 * played mission into that list. One list of names sets which members are stored and in what
 * order, and one table maps those names to members, so writing and reading follow the same path.
 * The mission number is the key: Decode skips a repeated number and Store appends only when the
 * lookup finds none, which keeps one record per mission. Apart from constant tables no state
 * survives a call; the caller owns the list and the medal callback.
 */
#include "missions/MissionProgress.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {
namespace MissionProgress {

namespace {

// The stored fields by name: a boolean or an integer member of MissionData.
struct StoredField {
  const char* name;
  // Exactly one of the two pointers is set per entry. A non-null flag selects the boolean path
  // when writing and reading; otherwise number is used without a check.
  bool MissionData::*flag;
  std::int32_t MissionData::*number;
};

const StoredField kStoredFields[] = {
    {"completed", &MissionData::completed, nullptr},
    {"totalTime", nullptr, &MissionData::totalTime},
    {"totalScore", nullptr, &MissionData::totalScore},
    {"hiddenPackage", &MissionData::hiddenPackage, nullptr},
};

// Every name in SaveList needs an entry in kStoredFields. A name without one throws a DataError
// that neither Encode nor Decode catches.
const StoredField& FieldNamed(const std::string& name) {
  for (const StoredField& field : kStoredFields) {
    if (name == field.name) return field;
  }
  throw DataError("[MissionManager] no stored field " + name);
}

std::string Replace(std::string_view text, char from, char to) {
  std::string result(text);
  std::replace(result.begin(), result.end(), from, to);
  return result;
}

// Reads the number after the seven letters of "Mission" and accepts it only when it runs to the
// end of the name: Mission12 gives 12, while Mission12b, a bare Mission and a number beyond 32
// bits give false. The prefix itself is not compared here; Decode has already looked up the whole
// name in the shared set.
bool ParseMissionNumber(const std::string& memberName, std::int32_t& number) {
  if (memberName.size() <= 7) return false;
  const char* begin = memberName.data() + 7;
  const char* end = memberName.data() + memberName.size();
  auto result = std::from_chars(begin, end, number);
  return result.ec == std::errc() && result.ptr == end;
}

// Fills the stored fields from the member's value; false with the reason
// when a field is missing or of the wrong kind.
bool ReadStoredFields(const nlohmann::ordered_json& value, MissionData& record, std::string& why) {
  if (!value.is_object()) {
    why = "is not an object";
    return false;
  }
  for (const std::string& name : SaveList()) {
    const StoredField& field = FieldNamed(name);
    auto found = value.find(name);
    if (found == value.end()) {
      why = "has no " + name;
      return false;
    }
    if (field.flag) {
      if (!found->is_boolean()) {
        why = name + " is not a boolean";
        return false;
      }
      record.*field.flag = found->get<bool>();
    } else {
      if (!found->is_number_integer()) {
        why = name + " is not an integer";
        return false;
      }
      // An unsigned value is capped at the largest signed 64-bit number before the cast, so
      // 18446744073709551615 fails the range check below instead of turning into -1 and passing
      // it.
      std::int64_t number = found->is_number_unsigned()
                                ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                      found->get<std::uint64_t>(),
                                      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
                                : found->get<std::int64_t>();
      if (number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max()) {
        why = name + " is beyond 32 bits";
        return false;
      }
      record.*field.number = static_cast<std::int32_t>(number);
    }
  }
  return true;
}

// The next save writes the progress without what was dropped, so the
// string as it was stored is kept beside the store for the player.
void KeepRejected(std::string_view aString) {
  if (auto kept = PersistentStore::KeepBeside("rejected-progress", ".txt", aString)) {
    Log::Warning("[MissionManager] LoadMissionProgress: the stored progress was kept in " + *kept);
  } else {
    Log::Warning("[MissionManager] LoadMissionProgress: the stored progress could not be kept in a file; it was: " +
                 std::string(aString));
  }
}

}  // namespace

const std::vector<std::string>& SaveList() {
  static const std::vector<std::string> list = {"completed", "totalTime", "totalScore", "hiddenPackage"};
  return list;
}

// Mission 3, completed in 95 with 1200 points, becomes
// {"Mission3":{"completed":true."totalTime":95."totalScore":1200."hiddenPackage":false}}. Decode
// can undo the swap because the stored values are only booleans and integers; a value containing a
// point would come back with a comma.
std::string Encode(const std::vector<MissionDataPtr>& aProgress) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const MissionDataPtr& record : aProgress) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const std::string& name : SaveList()) {
      const StoredField& field = FieldNamed(name);
      if (field.flag) {
        fields[name] = (*record).*field.flag;
      } else {
        fields[name] = (*record).*field.number;
      }
    }
    object["Mission" + std::to_string(record->mission)] = std::move(fields);
  }
  // "," ends a value in the data text, so the text carries "." instead.
  return Replace(object.dump(), ',', '.');
}

std::vector<MissionDataPtr> Decode(std::string_view aString, const DataDictionary& aShared) {
  std::vector<MissionDataPtr> records;
  if (aString == "Dynamic") return records;
  nlohmann::ordered_json parsed =
      nlohmann::ordered_json::parse(Replace(aString, '.', ','), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warning("[MissionManager] LoadMissionProgress: the progress string does not parse, no progress "
                 "loaded: " + std::string(aString));
    KeepRejected(aString);
    return records;
  }
  const DicEntry* missions = aShared.Find("Missions");
  bool dropped = false;
  for (const auto& [name, value] : parsed.items()) {
    const std::string& memberName = name;
    auto skip = [&memberName, &dropped](const std::string& why) {
      Log::Warning("[MissionManager] LoadMissionProgress: skipped " + memberName + ", " + why);
      dropped = true;
    };
    const DicEntry* entry =
        missions && missions->type == EntryType::DICT ? missions->d().Find(name) : nullptr;
    if (!entry) {
      skip("no such mission in Missions");
      continue;
    }
    if (entry->type != EntryType::DICT) {
      skip("its Missions entry is not a dictionary");
      continue;
    }
    auto record = std::make_shared<MissionData>();
    try {
      // The shared entry is mapped first, so the number and the stored fields written afterwards
      // win over whatever it holds for the same members.
      FillMissionData(entry->d(), *record);
    } catch (const DataError& error) {
      skip(std::string("its Missions entry does not map: ") + error.what());
      continue;
    }
    std::int32_t number = 0;
    if (!ParseMissionNumber(name, number)) {
      skip("no mission number after \"Mission\"");
      continue;
    }
    record->mission = number;
    record->targetsLeft = 0;
    std::string why;
    if (!ReadStoredFields(value, *record, why)) {
      skip(why);
      continue;
    }
    // Different names can carry one number, as Mission1 and Mission01 do; the first in the text
    // keeps its place.
    if (GetMissionIndex(records, *record) >= 0) {
      skip("mission " + std::to_string(number) + " is stored already");
      continue;
    }
    records.push_back(std::move(record));
  }
  if (dropped) KeepRejected(aString);
  return records;
}

int GetMissionIndex(const std::vector<MissionDataPtr>& aProgress, const MissionData& aMissionData) {
  for (std::size_t i = 0; i < aProgress.size(); ++i) {
    if (aProgress[i]->mission == aMissionData.mission) return static_cast<int>(i);
  }
  return -1;
}

MissionDataPtr GetMissionByID(const std::vector<MissionDataPtr>& aProgress, int anID) {
  for (const MissionDataPtr& record : aProgress) {
    if (record->mission == anID) return record;
  }
  return nullptr;
}

// A first outcome that was not completed has its score and time cleared in the played record
// itself, because the list then shares that object with the caller. The first completion advances
// two medals, whether or not a record existed before; later completions advance none.
void Store(std::vector<MissionDataPtr>& aProgress, const MissionDataPtr& aMissionData,
           bool aGorvakDead, const MedalAdvance& anAdvanceMedal) {
  MissionData& played = *aMissionData;
  auto advance = [&anAdvanceMedal](int medal) {
    if (anAdvanceMedal) anAdvanceMedal(medal);
  };
  int index = GetMissionIndex(aProgress, played);
  if (index < 0) {
    if (!played.completed) {
      played.totalScore = 0;
      played.totalTime = 0;
    } else {
      advance(FIRSTBLOOD);
      advance(MISSIONMASTER);
    }
    aProgress.push_back(aMissionData);
  } else {
    MissionData& stored = *aProgress[static_cast<std::size_t>(index)];
    if (!stored.completed && played.completed) {
      stored.completed = true;
      advance(FIRSTBLOOD);
      advance(MISSIONMASTER);
    }
    if (played.completed) {
      if (played.totalScore > stored.totalScore) stored.totalScore = played.totalScore;
      // A stored time of 0 counts as no time yet and gives way to the played one: after 0, a run
      // of 95 stores 95, 80 replaces it, and 120 leaves 80. Score and time are compared
      // separately, so they may come from different runs.
      if (played.totalTime < stored.totalTime || stored.totalTime == 0) stored.totalTime = played.totalTime;
    }
    if (!stored.hiddenPackage && played.hiddenPackage) stored.hiddenPackage = true;
  }
  if (aGorvakDead && !played.completed) advance(MANDOWN);
}

}  // namespace MissionProgress
}  // namespace gorvak
