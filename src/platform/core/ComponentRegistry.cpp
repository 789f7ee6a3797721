/*
 * Holds the process-wide table of component classes and answers lookups by registered name or by
 * C++ type. Registration goes through Add, which must come before AddField can extend a class and
 * before Create can make one from its name. Lookups that find nothing return null, while AddField
 * logs an error and returns false.
 */
#include "platform/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "platform/core/Log.h"

namespace gorvak {

namespace {

struct Tables {
  // Owns the entries. Each sits in its own allocation, so the raw pointers in both maps stay valid
  // when this vector grows.
  std::vector<std::unique_ptr<ComponentClass>> classes;
  std::unordered_map<std::string, ComponentClass*> byName;
  std::unordered_map<std::type_index, ComponentClass*> byType;
};

Tables& TheTables() {
  static Tables tables;
  return tables;
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && text) ? text : type.name();
  // The demangler allocates its result with malloc, so it is released with free, which also
  // accepts the null of a failed call.
  std::free(text);
  // Keeps what follows the last "::", so "gorvak::Light" becomes "Light".
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

void ComponentRegistry::Add(ComponentClass entry) {
  Tables& t = TheTables();
  if (auto found = t.byName.find(entry.name); found != t.byName.end()) {
    // Registering twice (two start-ups in one test run) keeps the first.
    return;
  }
  auto owned = std::make_unique<ComponentClass>(std::move(entry));
  t.byName.emplace(owned->name, owned.get());
  // A type registered again under a second name keeps its first entry here, so ClassNameOf goes on
  // giving the first name.
  t.byType.emplace(owned->type, owned.get());
  t.classes.push_back(std::move(owned));
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
  Tables& t = TheTables();
  const auto found = t.byName.find(std::string(name));
  return found == t.byName.end() ? nullptr : found->second;
}

const ComponentClass* ComponentRegistry::Find(std::type_index type) {
  Tables& t = TheTables();
  const auto found = t.byType.find(type);
  return found == t.byType.end() ? nullptr : found->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const ComponentClass* entry = Find(name);
  // An abstract class, or one without a default constructor, is registered with no create function
  // and gives null like an unknown name.
  if (!entry || !entry->create) return nullptr;
  return entry->create();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& c : TheTables().classes) names.push_back(c->name);
  std::sort(names.begin(), names.end());
  return names;
}

bool ComponentRegistry::AddField(std::string_view className, ComponentField field) {
  Tables& t = TheTables();
  const auto found = t.byName.find(std::string(className));
  if (found == t.byName.end()) {
    Log::Error("[ComponentRegistry] AddField: no component class named " + std::string(className));
    return false;
  }
  std::vector<ComponentField>& fields = found->second->fields;
  for (ComponentField& existing : fields) {
    if (existing.name == field.name) {
      // Replaced in place, so the field keeps its position in the table's order.
      existing = std::move(field);
      return true;
    }
  }
  fields.push_back(std::move(field));
  return true;
}

// The result points into the class's field vector: an AddField that makes the vector grow
// invalidates it, so it should not be kept across one.
const ComponentField* ComponentRegistry::FindField(std::string_view className, std::string_view fieldName) {
  const ComponentClass* entry = Find(className);
  if (!entry) return nullptr;
  for (const ComponentField& field : entry->fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

void ComponentRegistry::ThrowNotA(const std::type_info& type) {
  throw FieldError("the component is not a " + ClassNameOf(type));
}

std::string ClassNameOf(const std::type_info& type) {
  // Matches the exact type only: an unregistered class derived from a registered one gets its own
  // plain name, not its base's.
  if (const ComponentClass* entry = ComponentRegistry::Find(std::type_index(type))) return entry->name;
  return Demangled(type);
}

}  // namespace gorvak
