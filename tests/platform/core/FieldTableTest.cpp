// Field tables: what a table writes it reads back, for every field of every
// registered component class of the host.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gorvak::test {
namespace {

// A value of the field's kind that differs from the one it holds, or none
// when the kind has no such value to offer (names of choices).
std::optional<FieldValue> Changed(const FieldValue& now) {
  switch (now.kind()) {
    case ValueKind::Bool: return FieldValue::Bool(!now.AsBool());
    case ValueKind::Int: return FieldValue::Int(now.AsInt() == 1 ? 2 : 1);
    case ValueKind::Float: return FieldValue::Float(now.AsFloat() == 0.75f ? 1.25f : 0.75f);
    case ValueKind::Vector2: return FieldValue::Vector2(now.AsVector2() + glm::vec2(0.25f, 0.5f));
    case ValueKind::Vector3: return FieldValue::Vector3(now.AsVector3() + glm::vec3(0.25f, 0.5f, 0.75f));
    case ValueKind::Colour: return FieldValue::Colour(glm::vec4(0.2f, 0.4f, 0.6f, 0.8f) * (now.AsColour().r == 0.2f ? 0.5f : 1.0f));
    case ValueKind::List: return FieldValue::List({"a", "b"});
    case ValueKind::String:
    case ValueKind::Enum:
    case ValueKind::Object: return std::nullopt;
  }
  return std::nullopt;
}

TEST(FieldTable, EveryReadableHostFieldGivesBackWhatWasWritten) {
  Engine engine{EngineSettings{}};
  RegisterHostClasses();
  int checked = 0;
  for (const std::string& className : ComponentRegistry::Names()) {
    const ComponentClass* entry = ComponentRegistry::Find(className);
    if (!entry->create) continue;
    GameObject* object = engine.world().CreateObject("Holder");
    Component* component = object->AddComponent(className);
    ASSERT_NE(component, nullptr) << className;
    for (const ComponentField& field : entry->fields) {
      if (!field.get) continue;
      const FieldValue before = field.get(*component);
      EXPECT_EQ(before.kind(), field.kind) << className << "." << field.name;
      // Writing what it reads changes nothing.
      field.set(*component, before);
      EXPECT_EQ(field.get(*component), before) << className << "." << field.name;
      const std::optional<FieldValue> changed = Changed(before);
      if (!changed) continue;
      try {
        field.set(*component, *changed);
      } catch (const FieldError&) {
        continue;  // a value this field refuses (a slope above 90 degrees)
      }
      EXPECT_EQ(field.get(*component), *changed) << className << "." << field.name;
      ++checked;
    }
  }
  // The lights, cameras, particles, colliders, bodies, motors and sources.
  EXPECT_GT(checked, 60);
}

struct Base {
  float speed = 1.0f;
  std::int32_t count = 2;
};
struct Derived : Base {
  enum class Mode { Walk, Run };
  static constexpr std::string_view kModeNames[] = {"Walk", "Run"};
  friend constexpr std::span<const std::string_view> EnumNameTable(Mode) { return kModeNames; }
  Mode mode = Mode::Walk;
  float count = 3.0f;  // hides the base's field of that name
};

TEST(FieldTable, ABaseComesFirstAndAFieldOfTheSameNameHidesIt) {
  const FieldTable<Base> base = FieldTable<Base>().Add("speed", &Base::speed).Add("count", &Base::count);
  const FieldTable<Derived> table =
      FieldTable<Derived>().Inherit(base).Add("mode", &Derived::mode).Add("count", &Derived::count);
  ASSERT_EQ(table.fields().size(), 3u);
  EXPECT_EQ(table.fields()[0].name, "speed");
  EXPECT_EQ(table.fields()[1].name, "count");
  EXPECT_EQ(table.fields()[1].kind, ValueKind::Float);
  Derived record;
  table.Find("count")->set(record, FieldValue::Float(7.5f));
  EXPECT_EQ(record.count, 7.5f);
  EXPECT_EQ(record.Base::count, 2);
  table.Find("speed")->set(record, FieldValue::Float(4.0f));
  EXPECT_EQ(table.Find("speed")->get(record), FieldValue::Float(4.0f));
  // An enumeration by name or by number, and back by name.
  table.Find("mode")->set(record, FieldValue::Enum("Run"));
  EXPECT_EQ(record.mode, Derived::Mode::Run);
  table.Find("mode")->set(record, FieldValue::Enum("0"));
  EXPECT_EQ(table.Find("mode")->get(record), FieldValue::Enum("Walk"));
  EXPECT_THROW(table.Find("mode")->set(record, FieldValue::Enum("Fly")), FieldError);
  EXPECT_THROW(table.Find("mode")->set(record, FieldValue::Enum("2")), FieldError);
  EXPECT_EQ(table.Find("none"), nullptr);
}

}  // namespace
}  // namespace gorvak::test
