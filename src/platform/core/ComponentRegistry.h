#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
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
  // The fields template and scene files may set, in the order of the
  // class's field table (T::Fields(), FieldTable.h).
  std::vector<ComponentField> fields;
};

// Component classes by name. Controllers, weapons, characters and the rest
// are attached from names written in data, so every component class the game
// uses is registered once at start. A class with a field table
// (static const FieldTable<T>& Fields(), beside the class) brings its fields.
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
    if constexpr (requires { T::Fields(); }) entry.fields = ComponentFieldsOf(T::Fields());
    Add(std::move(entry));
  }

  // The fields of a table as the registry keeps them: each reaches its
  // component through a check of the component's class.
  template <class T>
  static std::vector<ComponentField> ComponentFieldsOf(const FieldTable<T>& table) {
    std::vector<ComponentField> fields;
    for (const auto& field : table.fields()) {
      ComponentField entry{field.name, field.kind,
                           [set = field.set](Component& c, const FieldValue& v) { set(Cast<T>(c), v); }, nullptr};
      if (field.get) {
        entry.get = [get = field.get](const Component& c) { return get(Cast<const T>(c)); };
      }
      fields.push_back(std::move(entry));
    }
    return fields;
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
  // T may be const, for reading.
  template <class T, class C>
  static T& Cast(C& component) {
    T* typed = dynamic_cast<T*>(&component);
    if (!typed) ThrowNotA(typeid(T));
    return *typed;
  }
  [[noreturn]] static void ThrowNotA(const std::type_info& type);

  static void Add(ComponentClass entry);
};

// The class name of a C++ type as the registry knows it, or its plain type
// name without namespaces when it was never registered.
std::string ClassNameOf(const std::type_info& type);

}  // namespace gorvak
