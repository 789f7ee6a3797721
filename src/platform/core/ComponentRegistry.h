#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldValue.h"

namespace gorvak {

// One registered component class: its name as data and code write it, how
// to make a new one and how to copy one (for copying templates).
struct ComponentClass {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> copy;
  // Whether a component is of this class or derives from it.
  std::function<bool(const Component&)> matches;
  // The fields template and scene files may set, in the order they were
  // added (see ComponentFields.h).
  std::vector<ComponentField> fields;
};

// Component classes by name. Controllers, weapons, characters and the rest
// are attached from names written in data, so every component class the game
// uses is registered once at start.
class ComponentRegistry {
 public:
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentClass entry{std::move(name), std::type_index(typeid(T)), nullptr, nullptr,
                         [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, {}};
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      entry.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      entry.copy = [](const Component& c) {
        return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
      };
    }
    Add(std::move(entry));
  }

  static const ComponentClass* Find(std::string_view name);
  static const ComponentClass* Find(std::type_index type);
  static std::unique_ptr<Component> Create(std::string_view name);
  static std::vector<std::string> Names();

  // Adds a field to a registered class (replacing one of the same name);
  // false, with an error logged, when no class has that name.
  static bool AddField(std::string_view className, ComponentField field);
  static const ComponentField* FindField(std::string_view className, std::string_view fieldName);

 private:
  static void Add(ComponentClass entry);
};

// The class name of a C++ type as the registry knows it, or its plain type
// name without namespaces when it was never registered.
std::string ClassNameOf(const std::type_info& type);

}  // namespace gorvak
