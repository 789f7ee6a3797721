#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldValue.h"
#include "platform/core/Log.h"

namespace gorvak {

// The field table of one registered component class: which fields template
// and scene files may set, by name, and how. Written next to the class's
// registration:
//
//   ComponentRegistry::Register<Light>("Light");
//   FieldTable<Light>("Light")
//       .Add("intensity", &Light::intensity)
//       .Add("color", &Light::color)
//       .Add("shadows", ValueKind::String, [](Light& light, const FieldValue& value) {
//         light.shadows = ParseShadows(value.AsString());  // throws FieldError
//       });
//
// A member of type glm::vec4 is a colour; std::vector<std::string> a list.
template <class T>
class FieldTable {
 public:
  using Setter = std::function<void(T&, const FieldValue&)>;

  explicit FieldTable(std::string className) : className_(std::move(className)) {}

  FieldTable& Add(std::string name, bool T::*member) {
    return Add(std::move(name), ValueKind::Bool, [member](T& t, const FieldValue& v) { t.*member = v.AsBool(); });
  }
  FieldTable& Add(std::string name, int T::*member) {
    return Add(std::move(name), ValueKind::Int, [member](T& t, const FieldValue& v) { t.*member = v.AsInt(); });
  }
  FieldTable& Add(std::string name, float T::*member) {
    return Add(std::move(name), ValueKind::Float, [member](T& t, const FieldValue& v) { t.*member = v.AsFloat(); });
  }
  FieldTable& Add(std::string name, std::string T::*member) {
    return Add(std::move(name), ValueKind::String,
               [member](T& t, const FieldValue& v) { t.*member = v.AsString(); });
  }
  FieldTable& Add(std::string name, glm::vec3 T::*member) {
    return Add(std::move(name), ValueKind::Vector3,
               [member](T& t, const FieldValue& v) { t.*member = v.AsVector3(); });
  }
  FieldTable& Add(std::string name, glm::vec4 T::*member) {
    return Add(std::move(name), ValueKind::Colour,
               [member](T& t, const FieldValue& v) { t.*member = v.AsColour(); });
  }
  FieldTable& Add(std::string name, std::vector<std::string> T::*member) {
    return Add(std::move(name), ValueKind::List, [member](T& t, const FieldValue& v) { t.*member = v.AsList(); });
  }

  // Through a setter: for private state, checked values and names of kinds.
  FieldTable& Add(std::string name, ValueKind kind, Setter set) {
    ComponentRegistry::AddField(className_, ComponentField{std::move(name), kind,
                                                           [set = std::move(set)](Component& c, const FieldValue& v) {
                                                             set(Cast(c), v);
                                                           }});
    return *this;
  }

  // The fields of a base class registered before, so a family's members
  // take what the family shares.
  FieldTable& Inherit(std::string_view baseClassName) {
    const ComponentClass* base = ComponentRegistry::Find(baseClassName);
    if (!base) {
      Log::Error("[FieldTable] " + className_ + " inherits from unknown class " + std::string(baseClassName));
      return *this;
    }
    for (const ComponentField& field : base->fields) ComponentRegistry::AddField(className_, field);
    return *this;
  }

 private:
  static T& Cast(Component& component) {
    T* typed = dynamic_cast<T*>(&component);
    if (!typed) throw FieldError("the component is not a " + ClassNameOf(typeid(T)));
    return *typed;
  }

  std::string className_;
};

}  // namespace gorvak
