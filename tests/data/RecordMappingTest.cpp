// Record mapping through field tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataErrorOf.h"
#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"
#include "data/TextLoader.h"

namespace gorvak {

// Records shaped like the game's tuning records, with a base class.
struct ItemRecord {
  std::string name = "Item";
  std::int32_t price = 100;
  bool unlocked = false;
  static const RecordFields<ItemRecord>& DataFields();
};

struct WeaponRecord : ItemRecord {
  enum class Mode { Single, Burst, Auto };
  // The names stand in the order of the enumerators, and the position is the value: Burst is at 1
  // and has the value 1. Reordering one without the other would map names to the wrong modes.
  static constexpr std::string_view kModeNames[] = {"Single", "Burst", "Auto"};
  // Being a friend, the function is found through its argument type. The argument only selects the
  // enumeration, so it has no name.
  friend constexpr std::span<const std::string_view> EnumNameTable(Mode) { return kModeNames; }
  float damage = 10.0f;
  glm::vec3 offset{0.0f};
  glm::vec2 spread{0.5f, 0.5f};
  std::vector<std::string> sounds;
  Mode mode = Mode::Single;
  std::int32_t price = 5;  // hides the base class's field of the same name
  static const RecordFields<WeaponRecord>& DataFields();
};

// The table is built by the lambda on the first call and shared by all later ones. As a local
// static it is ready whenever a derived table asks for it, whatever the order in which source
// files are initialised.
const RecordFields<ItemRecord>& ItemRecord::DataFields() {
  static const RecordFields<ItemRecord> table = [] {
    RecordFields<ItemRecord> fields;
    fields.Add("name", &ItemRecord::name);
    fields.Add("price", &ItemRecord::price);
    fields.Add("unlocked", &ItemRecord::unlocked);
    return fields;
  }();
  return table;
}

const RecordFields<WeaponRecord>& WeaponRecord::DataFields() {
  static const RecordFields<WeaponRecord> table = [] {
    RecordFields<WeaponRecord> fields;
    // The base's entries go in first. The later Add for "price" then takes over the inherited
    // entry, so that key fills WeaponRecord::price and leaves the hidden ItemRecord::price alone.
    fields.Inherit(ItemRecord::DataFields());
    fields.Add("damage", &WeaponRecord::damage);
    fields.Add("offset", &WeaponRecord::offset);
    fields.Add("spread", &WeaponRecord::spread);
    fields.Add("sounds", &WeaponRecord::sounds);
    fields.Add("mode", &WeaponRecord::mode);
    fields.Add("price", &WeaponRecord::price);
    return fields;
  }();
  return table;
}

// A family filled through a pointer to its base.
struct VehicleRecord {
  float mass = 1000.0f;
  // Lets a derived record be deleted through a pointer to this base.
  virtual ~VehicleRecord() = default;
  static const RecordFields<VehicleRecord>& DataFields();
  // Filled through a pointer to the base: each class applies its own table.
  virtual void ParseDataFields(const DataDictionary& aDictionary) { ApplyFields(DataFields(), *this, aDictionary); }
};

struct TankRecord : VehicleRecord {
  float turretSpeed = 30.0f;
  static const RecordFields<TankRecord>& DataFields();
  // The body reads like the base's, but here DataFields() and *this mean TankRecord. Without this
  // override, a tank filled through a base pointer would get its mass and keep the default
  // turretSpeed.
  void ParseDataFields(const DataDictionary& aDictionary) override { ApplyFields(DataFields(), *this, aDictionary); }
};

const RecordFields<VehicleRecord>& VehicleRecord::DataFields() {
  static const RecordFields<VehicleRecord> table = [] {
    RecordFields<VehicleRecord> fields;
   fields.Add("mass", &VehicleRecord::mass); 
    return fields;
  }();
  return table;
}

const RecordFields<TankRecord>& TankRecord::DataFields() {
  static const RecordFields<TankRecord> table = [] {
    RecordFields<TankRecord> fields;
    fields.Inherit(VehicleRecord::DataFields());
    fields.Add("turretSpeed", &TankRecord::turretSpeed);
    return fields;
  }();
  return table;
}

namespace {

// Loads the text as an entry named R and returns its dictionary by value, so the caller's copy
// does not depend on the local outer one.
DataDictionary Dict(const std::string& entry) {
  DataDictionary outer;
  TextLoader::LoadText("R " + entry + "\n", outer);
  return outer["R"].d();
}

using test::ErrorOf;

TEST(RecordMapping, FillsFieldsByNameAndKeepsDefaults) {
  WeaponRecord weapon;
  // Covers the tolerated cases as well: offset has a fourth number, which is dropped, and
  // unknownKey matches no field and is skipped.
  DataDictionary data = Dict(
      "[#damage:25.5,#offset:[0.1,-0.2,0.5,9.0],#spread:[1.0,2.0],#sounds:[Fire_SFX,Reload_SFX],"
      "#mode:Burst,#unknownKey:1,#unlocked:true]");
  WeaponRecord& same = GenericFunctionsScript::ParseDictionaryToClass(data, weapon);
  // The record is filled in place and handed back by reference, so no copy is made.
  EXPECT_EQ(&same, &weapon);
  EXPECT_EQ(weapon.damage, 25.5f);
  EXPECT_EQ(weapon.offset, glm::vec3(0.1f, -0.2f, 0.5f));
  EXPECT_EQ(weapon.spread, glm::vec2(1.0f, 2.0f));
  EXPECT_EQ(weapon.sounds, (std::vector<std::string>{"Fire_SFX", "Reload_SFX"}));
  EXPECT_EQ(weapon.mode, WeaponRecord::Mode::Burst);
  EXPECT_TRUE(weapon.unlocked);
  EXPECT_EQ(weapon.name, "Item");  // no key: default kept
  // This is the derived price with its own default of 5, not the base's 100.
  EXPECT_EQ(weapon.price, 5);
}

TEST(RecordMapping, InheritedFieldsComeFirst) {
  const auto& fields = WeaponRecord::DataFields().fields();
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.name);
  // "price" is declared by both; the derived one takes the inherited place.
  EXPECT_EQ(names, (std::vector<std::string>{"name", "price", "unlocked", "damage", "offset", "spread",
                                             "sounds", "mode"}));
  EXPECT_EQ(WeaponRecord::DataFields().Find("mode")->kind, ValueKind::Enum);
  WeaponRecord weapon;
  GenericFunctionsScript::ParseDictionaryToClass(Dict("[#price:7]"), weapon);
  EXPECT_EQ(weapon.price, 7);
  // The cast reaches the hidden base field, which keeps 100 because no table entry of WeaponRecord
  // points to it any more.
  EXPECT_EQ(static_cast<ItemRecord&>(weapon).price, 100);
}

TEST(RecordMapping, FillsInLayers) {
  WeaponRecord weapon;
  GenericFunctionsScript::ParseDictionaryToClass(Dict("[#damage:5.0,#name:General]"), weapon);
  // The second pass touches just the keys it has: damage goes from 5.0 to 8.0, while the name from
  // the first pass stays. General values can thus be loaded first and special ones put over them.
  GenericFunctionsScript::ParseDictionaryToClass(Dict("[#damage:8.0]"), weapon);
  EXPECT_EQ(weapon.damage, 8.0f);
  EXPECT_EQ(weapon.name, "General");
}

TEST(RecordMapping, RecordThroughBasePointerUsesItsOwnTable) {
  auto tank = std::make_shared<TankRecord>();
  // The second pointer has the base type, so the fill has to go through the virtual
  // ParseDataFields to reach turretSpeed. The first pointer remains for reading the tank's own
  // field.
  std::shared_ptr<VehicleRecord> vehicle = tank;
  GenericFunctionsScript::ParseDictionaryToClass(Dict("[#mass:5000.0,#turretSpeed:45.0]"), vehicle);
  EXPECT_EQ(tank->mass, 5000.0f);
  EXPECT_EQ(tank->turretSpeed, 45.0f);
}

struct KindErrorCase {
  const char* entry;
  const char* message;
};

class KindErrors : public testing::TestWithParam<KindErrorCase> {};

TEST_P(KindErrors, RaiseTheGettersErrors) {
  WeaponRecord weapon;
  DataDictionary data = Dict(GetParam().entry);
  EXPECT_EQ(ErrorOf([&] { GenericFunctionsScript::ParseDictionaryToClass(data, weapon); }),
            GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    RecordMapping, KindErrors,
    testing::Values(
        KindErrorCase{"[#damage:2]", "Got uninitialized float"},  // an INT for a float field
        KindErrorCase{"[#unlocked:1]", "Got uninitialized boolean"},
        KindErrorCase{"[#price:7.0]", "Got uninitialized int"},
        KindErrorCase{"[#name:12]", "Got uninitialized string"},
        KindErrorCase{"[#sounds:Fire]", "Got uninitialized list"},
        KindErrorCase{"[#sounds:[a,1]]", "Got uninitialized string"},
        KindErrorCase{"[#offset:[1.0,2.0]]",
                      "Index was out of range. Must be non-negative and less than the size of the "
                      "collection."},
        KindErrorCase{"[#offset:[1,2,3]]", "Got uninitialized float"},
        KindErrorCase{"[#spread:[1.0]]",
                      "Index was out of range. Must be non-negative and less than the size of the "
                      "collection."},
        KindErrorCase{"[#mode:burst]", "Requested value 'burst' was not found."},
        KindErrorCase{"[#mode:3]", "Got uninitialized string"},
        KindErrorCase{"[#mode:[Auto]]", "Got uninitialized string"}));

TEST(RecordMapping, FieldsBeforeAnErrorStaySet) {
  WeaponRecord weapon;
  // Nothing is rolled back when a field throws. The name is already set when damage raises the
  // error, so a caller that catches it holds a partly filled record.
  EXPECT_THROW(GenericFunctionsScript::ParseDictionaryToClass(Dict("[#name:Gun,#damage:2]"), weapon),
               DataError);
  EXPECT_EQ(weapon.name, "Gun");
  EXPECT_EQ(weapon.damage, 10.0f);
}

TEST(RecordMapping, EnumerationByNumberText) {
  // Sets the entry directly as a string, because the text loader would turn a bare 2 into an
  // integer and the string getter would refuse it.
  const auto modeText = [](const char* text) {
    DataDictionary data;
    data.Set("mode", DicEntry(text));
    return data;
  };
  WeaponRecord weapon;
  // Digits in a string are taken as the enumerator's number: "2" is Auto, the last of three. "3"
  // lies past the end and gives the same error as an unknown name, so no mode outside the
  // enumeration can be stored.
  GenericFunctionsScript::ParseDictionaryToClass(modeText("2"), weapon);
  EXPECT_EQ(weapon.mode, WeaponRecord::Mode::Auto);
  EXPECT_EQ(ErrorOf([&] { GenericFunctionsScript::ParseDictionaryToClass(modeText("3"), weapon); }),
            "Requested value '3' was not found.");
  EXPECT_EQ(EnumName(WeaponRecord::Mode::Burst), "Burst");
  EXPECT_EQ(EnumNames<WeaponRecord::Mode>().size(), 3u);
}

}  // namespace
}  // namespace gorvak
