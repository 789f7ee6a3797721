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
  const DicEntry* set = Data::Get().Shared ? Data::Get().Shared->Find(kSet) : nullptr;
  if (!set || set->type != EntryType::DICT) throw DataError(std::string("no set ") + kSet + " in SharedData.txt");
  const DicEntry* entry = set->d().Find(anAIData);
  if (!entry) throw DataError("no entry " + where + " in SharedData.txt");
  if (entry->type != EntryType::DICT) throw DataError(where + " is not a dictionary");
  const auto problems = CheckPresentFields(DataFields(), entry->d());
  if (!problems.empty()) throw DataError(where + ": " + problems.front().message);
  CharacterEnemyData data;
  GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
  data.sourceAttackRadius = data.attackRadius;
  return data;
}

}  // namespace gorvak
