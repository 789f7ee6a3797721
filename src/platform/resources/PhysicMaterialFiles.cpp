#include "platform/resources/PhysicMaterialFiles.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ContentLexer.h"
#include "platform/resources/ResourceStore.h"
#include "platform/resources/ValueText.h"

namespace gorvak {

namespace {

using Combine = PhysicMaterial::Combine;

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

float Unsigned(const FieldValue& value) {
  if (value.AsFloat() < 0.0f) throw FieldError("must not be below 0");
  return value.AsFloat();
}

struct MaterialSetting {
  const char* key;
  ValueKind kind;
  void (*apply)(PhysicMaterial&, const FieldValue&);
};

const MaterialSetting kSettings[] = {
    {"dynamicFriction", ValueKind::Float, [](PhysicMaterial& m, const FieldValue& v) { m.dynamicFriction = Unsigned(v); }},
    {"staticFriction", ValueKind::Float, [](PhysicMaterial& m, const FieldValue& v) { m.staticFriction = Unsigned(v); }},
    {"bounciness", ValueKind::Float,
     [](PhysicMaterial& m, const FieldValue& v) {
       if (v.AsFloat() < 0.0f || v.AsFloat() > 1.0f) throw FieldError("lies between 0 and 1");
       m.bounciness = v.AsFloat();
     }},
    {"frictionCombine", ValueKind::String,
     [](PhysicMaterial& m, const FieldValue& v) { m.frictionCombine = CombineFrom(v.AsString()); }},
    {"bounceCombine", ValueKind::String,
     [](PhysicMaterial& m, const FieldValue& v) { m.bounceCombine = CombineFrom(v.AsString()); }},
};

const MaterialSetting* FindSetting(const std::string& key) {
  for (const MaterialSetting& s : kSettings) {
    if (key == s.key) return &s;
  }
  return nullptr;
}

std::map<std::string, PhysicMaterial, std::less<>>& Cache() {
  static std::map<std::string, PhysicMaterial, std::less<>> cache;
  return cache;
}

}  // namespace

PhysicMaterial PhysicMaterialFiles::Read(std::string_view text, const std::string& file, std::string name) {
  const std::vector<Token> tokens = SplitContent(text, file);
  PhysicMaterial material;
  material.name = std::move(name);
  std::size_t pos = 0;
  while (tokens[pos].kind != TokenKind::Eof) {
    const Token& key = tokens[pos];
    if (key.kind == TokenKind::End) {
      ++pos;
      continue;
    }
    const MaterialSetting* setting = key.kind == TokenKind::Word ? FindSetting(key.text) : nullptr;
    if (!setting) {
      throw ContentError(file, key.line, key.column,
                         "expected one of dynamicFriction, staticFriction, bounciness, frictionCombine, "
                         "bounceCombine, found " + DescribeToken(key));
    }
    if (tokens[pos + 1].kind != TokenKind::Equals) {
      const Token& t = tokens[pos + 1];
      throw ContentError(file, t.line, t.column, "expected '=' after " + key.text + ", found " + DescribeToken(t));
    }
    pos += 2;
    const Token& valueStart = tokens[pos];
    const FieldValue value = ReadValue(setting->kind, tokens, pos, key.text, file);
    if (tokens[pos].kind == TokenKind::CloseBrace) {
      throw ContentError(file, tokens[pos].line, tokens[pos].column, "unexpected '}'");
    }
    try {
      setting->apply(material, value);
    } catch (const FieldError& e) {
      throw ContentError(file, valueStart.line, valueStart.column, key.text + ": " + e.what());
    }
  }
  return material;
}

std::optional<PhysicMaterial> PhysicMaterialFiles::Load(std::string_view resourcePath) {
  if (const auto cached = Cache().find(resourcePath); cached != Cache().end()) return cached->second;
  const auto file = ResourceStore::Resolve(resourcePath, {kExtension});
  if (!file) return std::nullopt;
  const std::string label = ContentFiles::Label(*file);
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const PhysicMaterial material = Read(text.str(), label, file->stem().string());
  Cache().emplace(std::string(resourcePath), material);
  return material;
}

void PhysicMaterialFiles::ClearCache() { Cache().clear(); }

}  // namespace gorvak
