/*
 * Parses the two texts into Globals and Shared, then copies the globals named in one field table
 * into typed members, and back again on request. The same table serves both directions, so a new
 * mirrored setting needs one row there. Each copy handles this object first and GameData second.
 * Initialize must come first: until then GetGlobals throws, and both copies go through it.
 */
#include "data/Data.h"

#include "data/DataError.h"
#include "data/GameData.h"
#include "data/TextLoader.h"

namespace gorvak {

// The mirrored fields, in the order they are copied. Both sound switches
// are read before the music volume, which also decides whether all sound is
// off.
const RecordFields<Data>& Data::DataFields() {
  static const RecordFields<Data> table =
      RecordFields<Data>()
          .Add("Scene", &Data::scene)
          .Add("VersionNumber", &Data::versionNumber)
          .Add("LoadUserData", &Data::loadUserData)
          .Add("SaveList", &Data::saveList)
          .Add("SFX", &Data::sfx)
          .Add("Music", &Data::music)
          .Add("SFXVolume", &Data::sfxVolume)
          .Add(
              "MusicVolume", ValueKind::Float, [](const Data& d) { return FieldValue::Float(d.musicVolume); },
              [](Data& d, const FieldValue& v) {
                // muteAllSound has no entry of its own and is derived here on the way in: sfx
                // false and music true leave it false, both false make it true. The volume itself
                // plays no part.
                d.musicVolume = v.AsFloat();
                d.muteAllSound = !d.sfx && !d.music;
              })
          .Add("Quality", &Data::quality)
          .Add("RenderScale", &Data::renderScale)
          .Add("FullScreenWidth", &Data::fullScreenWidth)
          .Add("FullScreenHeight", &Data::fullScreenHeight)
          .Add("FullScreen", &Data::fullScreen)
          .Add("WindowX", &Data::windowX)
          .Add("WindowY", &Data::windowY)
          .Add("TargetFrameRate", &Data::targetFrameRate)
          .Add("ClickLinks", &Data::clickLinks)
          .Add("Branding", &Data::branding)
          .Add("Platform", &Data::platform)
          .Add("Preloader", &Data::preloader)
          .Add("Splash", &Data::splash)
          .Add("Debug", &Data::debug)
          .Add("Cheats", &Data::cheats);
  return table;
}

void Data::Initialize(std::string_view aGlobalsText, std::string_view aSharedText) {
  // New dictionaries, not cleared ones: whoever holds an old shared pointer keeps the old content.
  Globals = std::make_shared<DataDictionary>();
  Shared = std::make_shared<DataDictionary>();
  TextLoader::LoadText(aGlobalsText, *Globals);
  TextLoader::LoadText(aSharedText, *Shared);
  // Comes before the copy, whose last step fills GameData from the globals.
  GameData::Get().Init();
  CopyFromGlobalsToData();
}

// The returned reference points into Shared, so it must not be kept once that entry is replaced or
// removed.
const DicEntry& Data::SharedEntry(std::string_view aSet, std::string_view aName) const {
  const std::string where = std::string(aSet) + "/" + std::string(aName);
  // A null Shared is reported as a missing set. The checks go from the outside in, so the message
  // names the first level that fails.
  const DicEntry* set = Shared ? Shared->Find(aSet) : nullptr;
  if (!set || set->type != EntryType::DICT) throw DataError("the shared data has no set " + std::string(aSet));
  const DicEntry* entry = set->d().Find(aName);
  if (!entry) throw DataError("the shared data has no entry " + where);
  if (entry->type != EntryType::DICT) throw DataError(where + " is not a dictionary");
  return *entry;
}

DataDictionary& Data::GetGlobals() {
  if (!Globals) throw DataError("[Data] GetGlobals: the globals have not been initialised");
  return *Globals;
}

void Data::CopyFromGlobalsToData() {
  CopyFieldsIn(DataFields(), *this, GetGlobals());
  GameData::Get().CopyFromGlobalsToGameData();
}

void Data::CopyFromDataToGlobals() {
  CopyFieldsOut(DataFields(), *this, GetGlobals());
  GameData::Get().CopyFromGameDataToGlobals();
}

}  // namespace gorvak
