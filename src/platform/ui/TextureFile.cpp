#include "platform/ui/TextureFile.h"

#include <cstring>
#include <map>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

std::shared_ptr<UiTexture> DecodeTextureFile(const std::string& file, std::string& problem) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    problem = stbi_failure_reason();
    return nullptr;
  }
  auto texture = std::make_shared<UiTexture>(width, height);
  std::memcpy(texture->rgba.data(), pixels, texture->rgba.size());
  stbi_image_free(pixels);
  return texture;
}

std::shared_ptr<UiTexture> LoadTextureFile(std::string_view resourcePath) {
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
