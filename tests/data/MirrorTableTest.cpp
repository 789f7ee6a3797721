// The globals mirror through its field tables: every mirrored field goes out
// into the globals and comes back from their text, and a reset puts every
// one back.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "platform/core/Paths.h"
#include "startup/GameState.h"
#include "support/ShippedGlobals.h"

namespace gorvak {
namespace {

// A value of the field's kind other than the one it holds.
FieldValue Changed(const FieldValue& now) {
  // Each branch has to give a value different from the present one, or a field that is not copied
  // at all would still compare equal. A width of 1280 becomes 1283, and false becomes true.
  switch (now.kind()) {
    case ValueKind::Bool: return FieldValue::Bool(!now.AsBool());
    case ValueKind::Int: return FieldValue::Int(now.AsInt() + 3);
    case ValueKind::Float: return FieldValue::Float(now.AsFloat() + 0.5f);
    case ValueKind::String: return FieldValue::String(now.AsString() + "Changed");
    case ValueKind::List: return FieldValue::List({"First", "Second"});
    default: break;
  }
  // A field of another kind fails here. Returned unchanged without a failure, it would look as if
  // it had made the round trip.
  ADD_FAILURE() << "the mirror has no fields of this kind";
  return now;
}

// Changes every field of the table and gives back what each now holds.
template <class R>
std::vector<FieldValue> ChangeEvery(const FieldTable<R>& table, R& record) {
  std::vector<FieldValue> now;
  for (const auto& field : table.fields()) {
    field.set(record, Changed(field.get(record)));
    // The expected value is read back through the getter, so it is what the record really holds
    // after the setter and not merely what was passed in.
    now.push_back(field.get(record));
  }
  return now;
}

// Compares in table order, so the expected values must have been gathered from the same table. The
// sizes are asserted first because the loop uses one index for both lists. A failed ASSERT leaves
// this helper only; the calling test runs on.
template <class R>
void ExpectHolds(const FieldTable<R>& table, const R& record, const std::vector<FieldValue>& expected) {
  ASSERT_EQ(table.fields().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& field = table.fields()[i];
    EXPECT_EQ(field.get(record), expected[i]) << field.name;
  }
}

TEST(MirrorTable, EveryMirroredFieldGoesOutAndComesBackThroughTheText) {
  std::string saved;
  std::vector<FieldValue> data;
  std::vector<FieldValue> gameData;
  {
    // The block ends this game state before the next one is made, so the changed values can reach
    // the checks through the saved text alone.
    GameState state;
    Data::Get().Initialize(test::ShippedGlobals(), "");
    data = ChangeEvery(Data::DataFields(), Data::Get());
    gameData = ChangeEvery(GameData::DataFields(), GameData::Get());
    Data::Get().CopyFromDataToGlobals();
    // Every entry, in the text's order (the changed save list names others).
    const DataDictionary& globals = Data::Get().GetGlobals();
    saved = TextLoader::SaveText(globals, globals.Keys());
  }
  // A new state is needed, not just a second Initialize: copying in adds to the bought items
  // already held, so the old state would end up with them twice.
  GameState fresh;
  Data::Get().Initialize(saved, "");
  ExpectHolds(Data::DataFields(), Data::Get(), data);
  ExpectHolds(GameData::DataFields(), GameData::Get(), gameData);
}

TEST(MirrorTable, EveryKeyOfTheGlobalsTextIsMirroredOnce) {
  GameState state;
  DataDictionary globals;
  TextLoader::LoadText(test::ShippedGlobals(), globals);
  // CheckFields gives one problem for each field whose key is missing or has the wrong kind. An
  // empty result means every field of the table finds its entry.
  EXPECT_TRUE(CheckFields(Data::DataFields(), globals).empty());
  EXPECT_TRUE(CheckFields(GameData::DataFields(), globals).empty());
  std::vector<std::string> keys;
  for (const auto& field : Data::DataFields().fields()) keys.push_back(field.name);
  // The names are compared in table order, so adding, removing or moving a field in the table
  // means changing this list as well.
  EXPECT_EQ(keys, (std::vector<std::string>{"Scene", "VersionNumber", "LoadUserData", "SaveList", "SFX", "Music",
                                            "SFXVolume", "MusicVolume", "Quality", "RenderScale", "FullScreenWidth",
                                            "FullScreenHeight", "FullScreen", "WindowX", "WindowY", "TargetFrameRate", "ClickLinks", "Branding",
                                            "Platform", "Preloader", "Splash", "Debug", "Cheats"}));
  keys.clear();
  for (const auto& field : GameData::DataFields().fields()) keys.push_back(field.name);
  EXPECT_EQ(keys, (std::vector<std::string>{"Cash", "InvertMouse", "MouseSensitivity", "Mission", "MissionProgress",
                                            "MissionEnds", "UnlockedMissions", "LoopMissionsAt",
                                            "SkipMissionSelect", "BoughtShopItems", "GodMode", "CheatText",
                                            "Highscore", "BuildAI", "AIController", "CreateDestructibles",
                                            "CreateVehicles", "SkipGetReady"}));
  // The one entry the mirror leaves in the dictionary.
  EXPECT_FALSE(Data::DataFields().Find("MedalProgression") || GameData::DataFields().Find("MedalProgression"));
}

TEST(MirrorTable, AMissingKeyAndAWrongKindAreNamed) {
  DataDictionary globals;
  TextLoader::LoadText(test::ShippedGlobals(), globals);
  // One fault is planted for each table: Quality belongs to Data and Cash to GameData. Each check
  // reports just its own, since a table looks at no keys but those of its fields.
  globals.Erase("Quality");
  globals.Set("Cash", DicEntry(2.5f));
  // Unlike Initialize, which throws on such entries, the check returns the problems as a list with
  // key and message.
  const std::vector<FieldProblem> data = CheckFields(Data::DataFields(), globals);
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].key, "Quality");
  EXPECT_EQ(data[0].message, "the key Quality is missing");
  const std::vector<FieldProblem> gameData = CheckFields(GameData::DataFields(), globals);
  ASSERT_EQ(gameData.size(), 1u);
  EXPECT_EQ(gameData[0].message, "Cash: INT wanted, got FLOAT");
}

TEST(MirrorTable, OneResetPutsEveryMirroredFieldBack) {
  GameState state;
  // Separately constructed objects supply the expected values, so a changed default needs no
  // change here.
  const Data fresh;
  const GameData freshGame;
  std::vector<FieldValue> data;
  for (const auto& field : Data::DataFields().fields()) data.push_back(field.get(fresh));
  std::vector<FieldValue> gameData;
  for (const auto& field : GameData::DataFields().fields()) gameData.push_back(field.get(freshGame));
  // Loading and then changing every field moves the values away from the defaults. Without this a
  // reset that did nothing could pass.
  Data::Get().Initialize(test::ShippedGlobals(), "");
  ChangeEvery(Data::DataFields(), Data::Get());
  ChangeEvery(GameData::DataFields(), GameData::Get());
  // This field is in neither table, so it shows that the reset reaches beyond the mirrored fields.
  Data::Get().retried = true;
  state.Reset();
  ExpectHolds(Data::DataFields(), Data::Get(), data);
  ExpectHolds(GameData::DataFields(), GameData::Get(), gameData);
  EXPECT_FALSE(Data::Get().retried);
  // The reset also lets go of the dictionary that both objects pointed to.
  EXPECT_EQ(Data::Get().Globals, nullptr);
  EXPECT_EQ(GameData::Get().Globals, nullptr);
}

}  // namespace
}  // namespace gorvak
