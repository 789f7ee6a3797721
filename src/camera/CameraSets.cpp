/*
 * Looks up named sets in two tables of the shared data. The lookups share Table, which throws
 * DataError while no shared data is loaded.
 */
#include "camera/CameraSets.h"

#include "data/Data.h"
#include "data/DataError.h"
#include "data/DicEntry.h"

namespace gorvak {
namespace {

const DataDictionary& Table(std::string_view aTable) {
  if (!Data::Get().Shared) throw DataError("The shared data is not loaded; it has no '" + std::string(aTable) + "'.");
  return Data::Get().Shared->At(aTable).d();
}

}  // namespace

// Null stands for an absent set only; unloaded data or an absent "Cameras" table still throws.
const DataDictionary* CameraSets::FindCamera(std::string_view aSetting) {
  const DicEntry* entry = Table("Cameras").Find(aSetting);
  return entry ? &entry->d() : nullptr;
}

const DataDictionary& CameraSets::Camera(std::string_view aSetting) { return Table("Cameras").At(aSetting).d(); }

const DataDictionary& CameraSets::MouseSettings(std::string_view aSetting) {
  return Table("CameraMouseSettings").At(aSetting).d();
}

}  // namespace gorvak
