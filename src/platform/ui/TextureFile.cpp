/*
 * Loads picture files as interface textures: LoadTextureFile finds the file for a resource path,
 * has DecodeTextureFile read it, and logs the reason the latter hands back on failure.
 */
#include "platform/ui/TextureFile.h"

#include <map>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

std::shared_ptr<UiTexture> DecodeTextureFile(const std::string& file, std::string& problem) {
  // One picture reader serves the whole game: the renderer's.
  Image image;
  try {
    image = LoadImageFile(file);
  } catch (const std::runtime_error& e) {
    problem = e.what();
    return nullptr;
  }
  auto texture = std::make_shared<UiTexture>(image.width, image.height);
  texture->rgba = std::move(image.rgba);
  return texture;
}

std::shared_ptr<UiTexture> LoadTextureFile(std::string_view resourcePath) {
  // Holds a strong pointer to each picture read, so they stay loaded for the rest of the run.
  // Failures are not stored: a bad path is tried and logged again on each call.
  static std::map<std::string, std::shared_ptr<UiTexture>, std::less<>> cache;
  if (auto found = cache.find(resourcePath); found != cache.end()) return found->second;
  const auto file = ResourceStore::Resolve(resourcePath, {".png"});
  if (!file) {
    Log::Warning("[Texture] Texture not found: " + std::string(resourcePath));
    return nullptr;
  }
  std::string problem;
  auto texture = DecodeTextureFile(file->string(), problem);
  if (!texture) {
    Log::Error("[Texture] " + file->string() + ": " + problem);
    return nullptr;
  }
  cache.emplace(std::string(resourcePath), texture);
  return texture;
}

}  // namespace gorvak
