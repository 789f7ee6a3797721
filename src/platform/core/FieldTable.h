#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldValue.h"

namespace gorvak {

// The fields of one class that can be read and written by name: a table of
// name -> member accessors, declared once beside the class. Template and
// scene files set a component's fields through it (ComponentRegistry), data
// dictionaries fill and receive a record's fields through it (RecordFields),
// and code reads and writes a camera's settings by name through it.
//
//   const FieldTable<Light>& Light::Fields() {
//     static const FieldTable<Light> table = FieldTable<Light>()
//         .Add("intensity", &Light::intensity)
//         .Add("shadows", ValueKind::String,
//              [](const Light& l) { return FieldValue::String(ShadowsName(l.shadows)); },
//              [](Light& l, const FieldValue& v) { l.shadows = ParseShadows(v.AsString()); });
//     return table;
//   }
//
// A member of type glm::vec4 is a colour, std::vector<std::string> a list, a
// named enumeration (EnumNames.h) travels as the name of its member.
template <class T>
class FieldTable {
 public:
  using Getter = std::function<FieldValue(const T&)>;
  using Setter = std::function<void(T&, const FieldValue&)>;

  struct Field {
    std::string name;
    ValueKind kind;
    // Empty for a field that is only written (a mesh's triangles).
    Getter get;
    // Throws FieldError for a value the field refuses.
    Setter set;
  };

  FieldTable& Add(std::string name, bool T::*member) {
    return Member(std::move(name), ValueKind::Bool, member, &FieldValue::Bool, &FieldValue::AsBool);
  }
  FieldTable& Add(std::string name, std::int32_t T::*member) {
    return Member(std::move(name), ValueKind::Int, member, &FieldValue::Int, &FieldValue::AsInt);
  }
  FieldTable& Add(std::string name, float T::*member) {
    return Member(std::move(name), ValueKind::Float, member, &FieldValue::Float, &FieldValue::AsFloat);
  }
  FieldTable& Add(std::string name, std::string T::*member) {
    return Member(std::move(name), ValueKind::String, member, &FieldValue::String, &FieldValue::AsString);
  }
  FieldTable& Add(std::string name, glm::vec2 T::*member) {
    return Member(std::move(name), ValueKind::Vector2, member, &FieldValue::Vector2, &FieldValue::AsVector2);
  }
  FieldTable& Add(std::string name, glm::vec3 T::*member) {
    return Member(std::move(name), ValueKind::Vector3, member, &FieldValue::Vector3, &FieldValue::AsVector3);
  }
  FieldTable& Add(std::string name, glm::vec4 T::*member) {
    return Member(std::move(name), ValueKind::Colour, member, &FieldValue::Colour, &FieldValue::AsColour);
  }
  FieldTable& Add(std::string name, std::vector<std::string> T::*member) {
    return Member(std::move(name), ValueKind::List, member, &FieldValue::List, &FieldValue::AsList);
  }
  FieldTable& Add(std::string name, Handle<GameObject> T::*member) {
    return Member(std::move(name), ValueKind::Object, member, &FieldValue::Object, &FieldValue::AsObject);
  }
  // The member of exactly that name, or for a decimal number text the member
  // of that value; anything else is refused with "Requested value 'TEXT' was
  // not found."
  template <NamedEnum E>
  FieldTable& Add(std::string name, E T::*member) {
    return Add(
        std::move(name), ValueKind::Enum, [member](const T& t) { return FieldValue::Enum(EnumName(t.*member)); },
        [member](T& t, const FieldValue& v) { t.*member = EnumFromText<E>(v.AsEnum()); });
  }

  // Through functions: for private state, checked values and names of kinds.
  FieldTable& Add(std::string name, ValueKind kind, Getter get, Setter set) {
    Push(Field{std::move(name), kind, std::move(get), std::move(set)});
    return *this;
  }
  // A field that is only written.
  FieldTable& Add(std::string name, ValueKind kind, Setter set) { return Add(std::move(name), kind, nullptr, std::move(set)); }

  // The fields of a base class first, so a family's members take what the
  // family shares; a field added later under the same name hides the base's.
  template <class Base>
  FieldTable& Inherit(const FieldTable<Base>& base) {
    static_assert(std::is_base_of_v<Base, T>);
    for (const auto& field : base.fields()) {
      Getter get;
      if (field.get) get = [get = field.get](const T& t) { return get(static_cast<const Base&>(t)); };
      Push(Field{field.name, field.kind, std::move(get),
                 [set = field.set](T& t, const FieldValue& v) { set(static_cast<Base&>(t), v); }});
    }
    return *this;
  }

  const std::vector<Field>& fields() const { return fields_; }

  const Field* Find(std::string_view name) const {
    for (const Field& field : fields_) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

 private:
  template <class M, class Make, class Read>
  FieldTable& Member(std::string name, ValueKind kind, M T::*member, Make make, Read read) {
    return Add(
        std::move(name), kind, [member, make](const T& t) { return make(t.*member); },
        [member, read](T& t, const FieldValue& v) { t.*member = (v.*read)(); });
  }

  void Push(Field field) {
    for (Field& existing : fields_) {
      if (existing.name == field.name) {
        existing = std::move(field);
        return;
      }
    }
    fields_.push_back(std::move(field));
  }

  template <NamedEnum E>
  static E EnumFromText(const std::string& text) {
    if (auto member = EnumFromName<E>(text)) return *member;
    long long number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, number);
    if (begin != end && result.ec == std::errc() && result.ptr == end && number >= 0 &&
        static_cast<unsigned long long>(number) < EnumNames<E>().size()) {
      return static_cast<E>(number);
    }
    throw FieldError("Requested value '" + text + "' was not found.");
  }

  std::vector<Field> fields_;
};

}  // namespace gorvak
