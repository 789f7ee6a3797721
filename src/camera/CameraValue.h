#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "camera/CameraStates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// A camera field's value as UpdateSetting and GetSetting pass it around by
// name. Transforms (the follow target) travel as their scene objects.
// monostate means "none": no such field.
using CameraValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, glm::vec2, glm::vec3,
                                 CameraStates, Handle<GameObject>>;

// The fields of one camera record that can be read and written by name.
template <class R>
class CameraFieldTable {
 public:
  struct Field {
    std::string name;
    std::function<CameraValue(const R&)> get;
    // False when the value is not of the field's type.
    std::function<bool(R&, const CameraValue&)> set;
  };

  template <class T>
  void Add(std::string name, T R::*member) {
    fields_.push_back(Field{std::move(name), [member](const R& r) { return CameraValue(r.*member); },
                            [member](R& r, const CameraValue& value) {
                              const T* typed = std::get_if<T>(&value);
                              if (!typed) return false;
                              r.*member = *typed;
                              return true;
                            }});
  }

  const Field* Find(std::string_view name) const {
    for (const Field& field : fields_) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

 private:
  std::vector<Field> fields_;
};

}  // namespace gorvak
