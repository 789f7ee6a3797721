/*
 * Reads materials and their pictures from files and hands out the same object for the same path.
 * Load looks in the cache, finds the file and lets Read turn its settings into changes on a new
 * Material. A texture setting goes through LoadTexture, which keeps a cache of its own, so
 * materials can share a picture. Both caches sit in one static object until ClearCache empties
 * them.
 */
#include "platform/resources/MaterialFiles.h"

#include <map>
#include <stdexcept>

#include "platform/core/FieldValue.h"
#include "platform/render/Texture.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/SettingsFile.h"

namespace gorvak {

namespace {

struct Caches {
  // std::less<> lets Load search with its string_view without building a std::string first.
  std::map<std::string, MaterialPtr, std::less<>> materials;
  std::map<std::string, TexturePtr, std::less<>> textures;
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

BlendMode BlendFrom(const std::string& text) {
  static const std::pair<const char*, BlendMode> kModes[] = {
      {"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}, {"Additive", BlendMode::Additive}};
  for (const auto& [name, mode] : kModes) {
    if (text == name) return mode;
  }
  throw FieldError("no mode named \"" + text + "\" (Opaque, Transparent, Additive)");
}

}  // namespace

TexturePtr MaterialFiles::LoadTexture(const std::string& resourcePath) {
  // A hit returns before the path check, which is enough because a path is stored after passing
  // it.
  if (const auto cached = TheCaches().textures.find(resourcePath); cached != TheCaches().textures.end()) {
    return cached->second;
  }
  if (const std::string problem = ResourceStore::CheckPath(resourcePath); !problem.empty()) {
    throw FieldError("refused " + problem + ": \"" + resourcePath + "\"");
  }
  const auto file = ResourceStore::Resolve(resourcePath, {".png"});
  if (!file) throw FieldError("no picture at \"" + resourcePath + "\"");
  TexturePtr texture;
  try {
    texture = Texture::LoadFile(file->string());
  } catch (const std::exception& e) {
    throw FieldError(std::string("the picture cannot be read: ") + e.what());
  }
  // Reached after a successful load, so a picture that failed is tried afresh next time.
  TheCaches().textures.emplace(resourcePath, texture);
  return texture;
}

MaterialPtr MaterialFiles::Read(std::string_view text, const std::string& file, std::string name) {
  auto m = std::make_shared<Material>(std::move(name));
  // The setters refer to the local m, so they must not be kept beyond this call.
  ReadSettingsFile(text, file,
                   {{"color", ValueKind::Colour, [&m](const FieldValue& v) { m->color = v.AsColour(); }},
                    {"texture", ValueKind::String, [&m](const FieldValue& v) { m->mainTexture = LoadTexture(v.AsString()); }},
                    {"lit", ValueKind::Bool, [&m](const FieldValue& v) { m->lit = v.AsBool(); }},
                    {"blendMode", ValueKind::String, [&m](const FieldValue& v) { m->blendMode = BlendFrom(v.AsString()); }},
                    {"receiveFog", ValueKind::Bool, [&m](const FieldValue& v) { m->receiveFog = v.AsBool(); }},
                    {"twoSided", ValueKind::Bool, [&m](const FieldValue& v) { m->twoSided = v.AsBool(); }},
                    {"castShadows", ValueKind::Bool, [&m](const FieldValue& v) { m->castShadows = v.AsBool(); }}});
  return m;
}

MaterialPtr MaterialFiles::Load(std::string_view resourcePath) {
  Caches& caches = TheCaches();
  if (const auto cached = caches.materials.find(resourcePath); cached != caches.materials.end()) return cached->second;
  const auto file = ResourceStore::Resolve(resourcePath, {kExtension});
  if (!file) return nullptr;
  const std::string label = ContentFiles::Label(*file);
  // The stem drops the folder and extension: TankTrack_Material.material gives TankTrack_Material.
  MaterialPtr material = Read(ContentFiles::ReadFile(*file, label), label, file->stem().string());
  caches.materials.emplace(std::string(resourcePath), material);
  return material;
}

void MaterialFiles::ClearCache() {
  // Materials still in use live on, but loading their path again makes a separate object.
  TheCaches().materials.clear();
  TheCaches().textures.clear();
}

}  // namespace gorvak
