/*
 * Reads one named enemy AI entry into a CharacterEnemyData, checking it against the field table
 * first.
 */
#include "characters/CharacterEnemyData.h"

#include <string>

#include "data/Data.h"
#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"

namespace gorvak {

namespace {

constexpr char kSet[] = "CharactersAIData";

}  // namespace

const RecordFields<CharacterEnemyData>& CharacterEnemyData::DataFields() {
  static const RecordFields<CharacterEnemyData> table =
      RecordFields<CharacterEnemyData>()
          .Add("homeRadius", &CharacterEnemyData::homeRadius)
          .Add("attackRadius", &CharacterEnemyData::attackRadius)
          .Add("sourceAttackRadius", &CharacterEnemyData::sourceAttackRadius);
  return table;
}

CharacterEnemyData CharacterEnemyData::Read(std::string_view anAIData) {
  const std::string where = std::string(kSet) + "/" + std::string(anAIData);
  const DataDictionary& entry = Data::Get().SharedEntry(kSet, anAIData).d();
  // Checked before parsing, so that a bad field stops the read with an error that names the set
  // and the entry; the first problem is the one reported.
  const auto problems = CheckPresentFields(DataFields(), entry);
  if (!problems.empty()) throw DataError(where + ": " + problems.front().message);
  CharacterEnemyData data;
  GenericFunctionsScript::ParseDictionaryToClass(entry, data);
  // Replaces whatever the entry gave for this field: an attackRadius of 20 makes this 20 as well.
  data.sourceAttackRadius = data.attackRadius;
  return data;
}

}  // namespace gorvak
