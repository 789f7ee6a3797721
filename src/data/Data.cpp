#include "data/Data.h"

#include "data/DataError.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "data/TextLoader.h"

namespace gorvak {

namespace {

std::vector<std::string> StringsOf(const DicEntry& entry) {
  std::vector<std::string> strings;
  for (const DicEntryPtr& item : entry.l()) strings.push_back(item->s());
  return strings;
}

void RebuildList(DicEntry& entry, const std::vector<std::string>& strings) {
  DataList& list = entry.l();
  list.clear();
  for (const std::string& s : strings) list.push_back(std::make_shared<DicEntry>(s));
}

}  // namespace

void Data::Initialize(std::string_view aGlobalsText, std::string_view aSharedText) {
  Globals = std::make_shared<DataDictionary>();
  Shared = std::make_shared<DataDictionary>();
  TextLoader::LoadText(aGlobalsText, *Globals);
  TextLoader::LoadText(aSharedText, *Shared);
  GameData::Get().Init();
  CopyFromGlobalsToData();
}

DataDictionary& Data::GetGlobals() {
  if (!Globals) throw DataError("[Data] GetGlobals: the globals have not been initialised");
  return *Globals;
}

void Data::CopyFromGlobalsToData() {
  const DataDictionary& g = GetGlobals();
  scene = g["Scene"].s();
  versionNumber = g["VersionNumber"].s();
  loadUserData = g["LoadUserData"].b();
  saveList = StringsOf(g["SaveList"]);
  sfx = g["SFX"].b();
  music = g["Music"].b();
  sfxVolume = g["SFXVolume"].f();
  musicVolume = g["MusicVolume"].f();
  muteAllSound = !sfx && !music;
  quality = g["Quality"].s();
  fullScreenWidth = g["FullScreenWidth"].i();
  fullScreenHeight = g["FullScreenHeight"].i();
  targetFrameRate = g["TargetFrameRate"].i();
  clickLinks = g["ClickLinks"].b();
  branding = g["Branding"].s();
  platform = g["Platform"].s();
  preloader = g["Preloader"].b();
  splash = g["Splash"].b();
  debug = g["Debug"].b();
  cheats = g["Cheats"].b();
  GameData::Get().CopyFromGlobalsToGameData();
}

void Data::CopyFromDataToGlobals() {
  DataDictionary& g = GetGlobals();
  g["Scene"].s(scene);
  g["VersionNumber"].s(versionNumber);
  g["LoadUserData"].b(loadUserData);
  RebuildList(g["SaveList"], saveList);
  g["SFX"].b(sfx);
  g["Music"].b(music);
  g["SFXVolume"].f(sfxVolume);
  g["MusicVolume"].f(musicVolume);
  g["Quality"].s(quality);
  g["FullScreenWidth"].i(fullScreenWidth);
  g["FullScreenHeight"].i(fullScreenHeight);
  g["TargetFrameRate"].i(targetFrameRate);
  g["ClickLinks"].b(clickLinks);
  g["Branding"].s(branding);
  g["Platform"].s(platform);
  g["Preloader"].b(preloader);
  g["Splash"].b(splash);
  g["Debug"].b(debug);
  g["Cheats"].b(cheats);
  GameData::Get().CopyFromGameDataToGlobals();
}

}  // namespace gorvak
