/*
 * Turns the text of a surface material file into a PhysicMaterial and keeps the results in memory
 * by resource path. Load asks the cache first, then finds the file through ResourceStore, passes
 * its text to Read and stores a copy of the outcome. Read neither looks in the cache nor fills it.
 * Its setting callbacks check each value before storing it and refuse a bad one by throwing
 * FieldError.
 */
#include "platform/resources/PhysicMaterialFiles.h"

#include <map>

#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/SettingsFile.h"

namespace gorvak {

namespace {

using Combine = PhysicMaterial::Combine;

// The match is exact, so "maximum" in lower case is refused.
Combine CombineFrom(const std::string& text) {
  static const std::pair<const char*, Combine> kModes[] = {{"Average", Combine::Average},
                                                           {"Minimum", Combine::Minimum},
                                                           {"Multiply", Combine::Multiply},
                                                           {"Maximum", Combine::Maximum}};
  for (const auto& [name, mode] : kModes) {
    if (text == name) return mode;
  }
  throw FieldError("no mode named \"" + text + "\" (Average, Minimum, Multiply, Maximum)");
}

// Zero passes and there is no upper limit: a friction of 1.1 is kept as written.
float Unsigned(const FieldValue& value) {
  if (value.AsFloat() < 0.0f) throw FieldError("must not be below 0");
  return value.AsFloat();
}

// Built on first use; std::less<> lets Load search with a string_view without making a
// std::string.
std::map<std::string, PhysicMaterial, std::less<>>& Cache() {
  static std::map<std::string, PhysicMaterial, std::less<>> cache;
  return cache;
}

}  // namespace

PhysicMaterial PhysicMaterialFiles::Read(std::string_view text, const std::string& file, std::string name) {
  PhysicMaterial m;
  m.name = std::move(name);
  ReadSettingsFile(text, file,
                   {{"dynamicFriction", ValueKind::Float, [&m](const FieldValue& v) { m.dynamicFriction = Unsigned(v); }},
                    {"staticFriction", ValueKind::Float, [&m](const FieldValue& v) { m.staticFriction = Unsigned(v); }},
                    {"bounciness", ValueKind::Float,
                     [&m](const FieldValue& v) {
                       if (v.AsFloat() < 0.0f || v.AsFloat() > 1.0f) throw FieldError("lies between 0 and 1");
                       m.bounciness = v.AsFloat();
                     }},
                    {"frictionCombine", ValueKind::String,
                     [&m](const FieldValue& v) { m.frictionCombine = CombineFrom(v.AsString()); }},
                    {"bounceCombine", ValueKind::String,
                     [&m](const FieldValue& v) { m.bounceCombine = CombineFrom(v.AsString()); }}});
  return m;
}

std::optional<PhysicMaterial> PhysicMaterialFiles::Load(std::string_view resourcePath) {
  // The key is the path as the caller wrote it, so "PhysicMaterials/Tyre" and
  // "PhysicMaterials/Tyre.physicmaterial" lead to one file but fill two entries.
  if (const auto cached = Cache().find(resourcePath); cached != Cache().end()) return cached->second;
  const auto file = ResourceStore::Resolve(resourcePath, {kExtension});
  // A miss is not remembered, so a file added later is found by the next call.
  if (!file) return std::nullopt;
  const std::string label = ContentFiles::Label(*file);
  const PhysicMaterial material = Read(ContentFiles::ReadFile(*file, label), label, file->stem().string());
  Cache().emplace(std::string(resourcePath), material);
  return material;
}

// Load hands out copies, so materials already given to callers are unaffected.
void PhysicMaterialFiles::ClearCache() { Cache().clear(); }

}  // namespace gorvak
