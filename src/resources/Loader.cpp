/*
 * Builds a resource path from a fixed folder and the caller's name, then passes it to the loader
 * for that kind. Templates are also copied into the current world, while materials and surface
 * materials turn a ContentError into a logged empty result.
 */
#include "resources/Loader.h"

#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

namespace {

std::string Prefixed(std::string_view aPrefix, std::string_view aPath) {
  return std::string(aPrefix) + std::string(aPath);
}

}  // namespace

std::string Loader::LastSegment(std::string_view aPath) {
  const std::size_t slash = aPath.find_last_of('/');
  // Without a slash the whole path is the name; a path ending in a slash gives an empty one.
  return std::string(slash == std::string_view::npos ? aPath : aPath.substr(slash + 1));
}

GameObject* Loader::LoadGameObject(std::string_view aPathGameObjectName) {
  // Looked up before the world is checked, so a missing template returns null without the message
  // about the world.
  const GameObject* source = ResourceStore::LoadTemplate(Prefixed(kPrefabs, aPathGameObjectName));
  if (!source) return nullptr;
  if (!World::HasCurrent()) {
    Log::Error("[Loader] LoadGameObject: no world to place " + std::string(aPathGameObjectName) + " in.");
    return nullptr;
  }
  GameObject* copy = World::Current().Instantiate(*source);
  // Renames the copy only; the template is const and keeps its own name.
  copy->SetName(LastSegment(aPathGameObjectName));
  return copy;
}

MaterialPtr Loader::LoadMaterial(std::string_view aPathMaterialName) {
  try {
    return MaterialFiles::Load(Prefixed(kMaterials, aPathMaterialName));
  } catch (const ContentError& error) {
    Log::Error(std::string("[Loader] LoadMaterial: ") + error.what());
    return nullptr;
  }
}

AudioClipPtr Loader::LoadAudio(std::string_view anAudioSourceName) {
  return AudioClips::Load(Prefixed(kAudio, anAudioSourceName));
}

std::optional<PhysicMaterial> Loader::LoadPhysicMaterial(std::string_view aPathPhysicMaterialName) {
  try {
    return PhysicMaterialFiles::Load(Prefixed(kPhysicMaterials, aPathPhysicMaterialName));
  } catch (const ContentError& error) {
    Log::Error(std::string("[Loader] LoadPhysicMaterial: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace gorvak
