/*
 * Tests the text format for templates and scenes, from the values it sets to the exact message for
 * each mistake. Every test writes files into a temporary assets folder and loads them through
 * ResourceStore, ContentFiles or SceneManager, or hands a text straight to ReadTemplate.
 * ContentFiles reports a mistake by throwing ContentError, while ResourceStore and SceneManager
 * log it and give back nothing. The component classes, the assets folder, the template cache and
 * the scene list are static, so the fixture registers the classes once and renews folder and cache
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <unistd.h>

#include "platform/TestLayers.h"
#include "platform/app/Engine.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ObjectFileReader.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// A component with a field of every kind, one checked by its setter.
class Lantern : public Component {
 public:
  bool lit = false;
  int bulbs = 0;
  float brightness = 1.0f;
  std::string label;
  glm::vec3 offset{0.0f};
  glm::vec4 glow{1.0f};
  std::vector<std::string> tags;
  std::string shape = "Round";

  // Built on the first call and shared from then on. The order of the Add calls shows in the
  // message for an unknown field, which lists the names in this order.
  static const FieldTable<Lantern>& Fields() {
    static const FieldTable<Lantern> table =
        FieldTable<Lantern>()
            .Add("lit", &Lantern::lit)
            .Add("bulbs", &Lantern::bulbs)
            .Add("brightness", &Lantern::brightness)
            .Add("label", &Lantern::label)
            .Add("offset", &Lantern::offset)
            .Add("glow", &Lantern::glow)
            .Add("tags", &Lantern::tags)
            .Add("shape", ValueKind::String, [](Lantern& lantern, const FieldValue& value) {
              // Checks before assigning, so a refused value leaves the old shape in place. The
              // loader puts the file, the place and the field name in front of this text.
              if (value.AsString() != "Round" && value.AsString() != "Square") {
                throw FieldError("no shape named \"" + value.AsString() + "\" (Round or Square)");
              }
              lantern.shape = value.AsString();
            });
    return table;
  }
};

// Derives from Lantern in C++ as well as in its field table, so a search for Lantern components
// finds this class too.
class StreetLantern : public Lantern {
 public:
  float height = 4.0f;

  static const FieldTable<StreetLantern>& Fields() {
    // Inherit brings in the parent's fields, so a text can set brightness on a StreetLantern;
    // height stays unknown to a plain Lantern.
    static const FieldTable<StreetLantern> table =
        FieldTable<StreetLantern>().Inherit(Lantern::Fields()).Add("height", &StreetLantern::height);
    return table;
  }
};

// Text files name components by these strings, so this has to run before a template that uses them
// is read.
void RegisterLanterns() {
  ComponentRegistry::Register<Lantern>("Lantern");
  ComponentRegistry::Register<StreetLantern>("StreetLantern");
}

// True when each of the three components differs by less than 1e-4.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// A throwaway assets folder for template and scene files.
class ContentFilesTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before the first test, since what it registers is static and outlives
  // each test.
  static void SetUpTestSuite() {
    RegisterLanterns();
    TestLayers::Name();
    ContentFiles::InstallTemplateLoader();
  }
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the folder, so it is emptied first.
    top = fs::temp_directory_path() / ("gorvak-content-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "assets/Prefabs/Props");
    fs::create_directories(top / "assets/Scenes");
    previousAssets = Paths::AssetsDir();
    Paths::SetAssetsDir((top / "assets").string());
    // Tests write different texts under the same resource paths, so a template cached by an
    // earlier test must not answer for this one.
    ResourceStore::ClearTemplateCache();
  }
  void TearDown() override {
    Paths::SetAssetsDir(previousAssets);
    ResourceStore::ClearTemplateCache();
    fs::remove_all(top);
  }
  // The path counts from the assets folder and its directory must exist already, as the stream
  // creates none. The stream closes at the end of the statement, so the file can be loaded right
  // after.
  void Write(const std::string& resourcePath, const std::string& text) {
    std::ofstream(top / "assets" / resourcePath, std::ios::binary) << text;
  }
  // The message of the mistake in a template text, or "" when it loads.
  static std::string TemplateError(const std::string& text) {
    try {
      // The name serves only the messages; no such file is written. Exceptions other than
      // ContentError pass through and fail the test.
      ContentFiles::ReadTemplate(text, "Prefabs/Broken.prefab");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  fs::path top;
  std::string previousAssets;
};

// Shows each kind of value once, with settings ended by a line break or, as in Bulb, by a
// semicolon. Several tests write this text to a file, so a change here reaches their expected
// values.
const char kLamp[] = R"(// A street lamp.
object Lamp_Prefab {
  layer = Destructibles
  position = 1 2 3
  rotation = 0 90 0
  scale = 1 2 1
  Lantern {
    lit = true
    bulbs = 2
    brightness = 0.5
    label = "Main street"
    offset = 0 -1 2.5
    glow = #ff8000
    tags = [street, "night light"]
    shape = Square
  }
  object Bulb { position = 0 4 0; active = false }
}
)";

TEST_F(ContentFilesTest, TemplateFileSetsObjectsComponentsAndFields) {
  Write("Prefabs/Props/Lamp_Prefab.prefab", kLamp);
  const GameObject* lamp = ResourceStore::LoadTemplate("Prefabs/Props/Lamp_Prefab");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->name(), "Lamp_Prefab");
  EXPECT_EQ(lamp->layer(), TestLayers::kDestructibles);
  EXPECT_TRUE(Near(lamp->transform().localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(lamp->transform().localEulerAngles(), {0, 90, 0}));
  EXPECT_TRUE(Near(lamp->transform().localScale(), {1, 2, 1}));
  const auto* lantern = lamp->GetComponent<Lantern>();
  ASSERT_NE(lantern, nullptr);
  EXPECT_TRUE(lantern->lit);
  EXPECT_EQ(lantern->bulbs, 2);
  EXPECT_FLOAT_EQ(lantern->brightness, 0.5f);
  EXPECT_EQ(lantern->label, "Main street");
  EXPECT_TRUE(Near(lantern->offset, {0, -1, 2.5f}));
  EXPECT_FLOAT_EQ(lantern->glow.r, 1.0f);
  // The colour #ff8000 has 0x80 = 128 for green, so 128 / 255, about 0.502. With no alpha digits,
  // alpha is 1.
  EXPECT_NEAR(lantern->glow.g, 128.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(lantern->glow.b, 0.0f);
  EXPECT_FLOAT_EQ(lantern->glow.a, 1.0f);
  EXPECT_EQ(lantern->tags, (std::vector<std::string>{"street", "night light"}));
  EXPECT_EQ(lantern->shape, "Square");
  const GameObject* bulb = lamp->Find("Bulb");
  ASSERT_NE(bulb, nullptr);
  EXPECT_FALSE(bulb->activeSelf());
  EXPECT_TRUE(Near(bulb->transform().localPosition(), {0, 4, 0}));
}

// The first instance changes its copy in each possible way and the second changes nothing, so the
// two together show that edits stay with one copy.
TEST_F(ContentFilesTest, InstancesCopyTemplatesAndChangeThem) {
  Write("Prefabs/Props/Lamp_Prefab.prefab", kLamp);
  Write("Prefabs/Props/Corner_Prefab.prefab", R"(
object Corner_Prefab {
  instance Prefabs/Props/Lamp_Prefab {
    name = LampNorth
    position = 0 0 10
    Lantern { bulbs = 5 }
    StreetLantern { height = 6 }
    child Bulb { active = true }
  }
  instance Prefabs/Props/Lamp_Prefab
}
)");
  const GameObject* corner = ResourceStore::LoadTemplate("Prefabs/Props/Corner_Prefab");
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->childCount(), 2u);
  const GameObject* north = corner->Find("LampNorth");
  ASSERT_NE(north, nullptr);
  EXPECT_TRUE(Near(north->transform().localPosition(), {0, 0, 10}));
  EXPECT_TRUE(Near(north->transform().localScale(), {1, 2, 1})) << "what the instance leaves alone stays";
  const auto lanterns = north->GetComponents<Lantern>();
  // The two are the copied Lantern and the added StreetLantern, found through its base class. A
  // block must therefore match the exact class: had StreetLantern changed the existing Lantern,
  // there would be one.
  ASSERT_EQ(lanterns.size(), 2u) << "a component the template lacks is added";
  EXPECT_EQ(lanterns[0]->bulbs, 5) << "the template's component is changed, not doubled";
  EXPECT_EQ(lanterns[0]->label, "Main street");
  EXPECT_FLOAT_EQ(north->GetComponent<StreetLantern>()->height, 6.0f);
  EXPECT_TRUE(north->Find("Bulb")->activeSelf());
  // Children keep the order of the text, so index 1 is the instance without a block.
  const GameObject* plain = corner->child(1);
  EXPECT_EQ(plain->name(), "Lamp_Prefab");
  EXPECT_FALSE(plain->Find("Bulb")->activeSelf());
  EXPECT_EQ(plain->GetComponent<Lantern>()->bulbs, 2);

  // Loads by the same path again to see what the next copy would start from.
  const GameObject* lamp = ResourceStore::LoadTemplate("Prefabs/Props/Lamp_Prefab");
  EXPECT_EQ(lamp->GetComponent<Lantern>()->bulbs, 2) << "changing an instance leaves its template alone";
}

// Fields pass from parent to child class and not back, and an unknown class gives null like an
// unknown field.
TEST_F(ContentFilesTest, InheritedFieldsAndFieldLookups) {
  EXPECT_NE(ComponentRegistry::FindField("StreetLantern", "brightness"), nullptr);
  EXPECT_NE(ComponentRegistry::FindField("StreetLantern", "height"), nullptr);
  EXPECT_EQ(ComponentRegistry::FindField("Lantern", "height"), nullptr);
  EXPECT_EQ(ComponentRegistry::FindField("NoSuchClass", "height"), nullptr);
  LogCapture log;
  // The unknown class name alone must get the field refused, with false and a logged error.
  EXPECT_FALSE(ComponentRegistry::AddField("NoSuchClass", ComponentField{"x", ValueKind::Int, nullptr, nullptr}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no component class named NoSuchClass"));
}

// Each broken text with where and what the loader reports.
struct BrokenCase {
  const char* text;
  const char* expected;
};

// Messages start with file:line:column, both counted from 1. In "  position = 1 2" the value
// starts at column 14, so the place is 2:14.
TEST_F(ContentFilesTest, BrokenTemplatesNameFileLineAndProblem) {
  // The place depends on the mistake: a wrong value is marked where the value starts, an unknown
  // name at the name, a missing brace at the end of the line, and an unclosed block at its opening
  // brace, since the end of the text would say little.
  const BrokenCase cases[] = {
      {"", "Prefabs/Broken.prefab:1:1: a template file holds one object, and this one is empty"},
      {"object A {\n}\nobject B {\n}\n",
       "Prefabs/Broken.prefab:3:1: a template file holds one object; put this one under the first or in a file of "
       "its own"},
      {"thing A {\n}", "Prefabs/Broken.prefab:1:1: expected object or instance, found \"thing\""},
      {"object {\n}", "Prefabs/Broken.prefab:1:8: expected the object's name after object, found '{'"},
      {"object A\n", "Prefabs/Broken.prefab:1:9: expected '{' after the object's name, found the end of the line"},
      {"object A {\n  layer = Default\n", "Prefabs/Broken.prefab:1:10: the '{' of \"A\" is never closed with '}'"},
      {"object A {\n  colour = 1 2 3\n}",
       "Prefabs/Broken.prefab:2:3: unknown setting \"colour\" (an object has: name, layer, tag, active, position, "
       "rotation, scale)"},
      {"object A {\n  position = 1 2\n}",
       "Prefabs/Broken.prefab:2:14: position wants three numbers x y z, got \"1 2\""},
      {"object A {\n  position = 1 two 3\n}",
       "Prefabs/Broken.prefab:2:14: position wants three numbers x y z, got \"1 two 3\""},
      {"object A {\n  active = yes\n}", "Prefabs/Broken.prefab:2:12: active wants true or false, got \"yes\""},
      {"object A {\n  layer = Clouds\n}", "Prefabs/Broken.prefab:2:11: layer: no layer named \"Clouds\""},
      {"object A {\n  layer = 32\n}", "Prefabs/Broken.prefab:2:11: layer: no layer named \"32\""},
      {"object A {\n  Lamp { }\n}", "Prefabs/Broken.prefab:2:3: unknown component class \"Lamp\""},
      {"object A {\n  Lantern { colour = 1 }\n}",
       "Prefabs/Broken.prefab:2:13: Lantern has no field \"colour\" (its fields: lit, bulbs, brightness, label, "
       "offset, glow, tags, shape)"},
      {"object A {\n  Lantern {\n    bulbs = 2.5\n  }\n}",
       "Prefabs/Broken.prefab:3:13: Lantern.bulbs wants a whole number, got \"2.5\""},
      {"object A {\n  Lantern { brightness = bright }\n}",
       "Prefabs/Broken.prefab:2:26: Lantern.brightness wants a number, got \"bright\""},
      {"object A {\n  Lantern { glow = #12345 }\n}",
       "Prefabs/Broken.prefab:2:20: Lantern.glow wants a colour (#RRGGBB, #RRGGBBAA, or 3 or 4 numbers from 0 to "
       "1), got \"#12345\""},
      {"object A {\n  Lantern { glow = 1 0.5 2 }\n}",
       "Prefabs/Broken.prefab:2:20: Lantern.glow wants a colour (#RRGGBB, #RRGGBBAA, or 3 or 4 numbers from 0 to "
       "1), got \"1 0.5 2\""},
      {"object A {\n  Lantern { tags = [a,, b] }\n}",
       "Prefabs/Broken.prefab:2:20: Lantern.tags wants a list [a, b, ...], got \"[a,, b]\""},
      {"object A {\n  Lantern { label = two words }\n}",
       "Prefabs/Broken.prefab:2:21: Lantern.label wants a word or a \"quoted text\", got \"two words\""},
      {"object A {\n  Lantern { shape = Oval }\n}",
       "Prefabs/Broken.prefab:2:21: Lantern.shape: no shape named \"Oval\" (Round or Square)"},
      {"object A {\n  Lantern {\n    object B { }\n  }\n}",
       "Prefabs/Broken.prefab:3:5: a component holds fields only; close Lantern with '}' first"},
      {"object A {\n  Lantern {\n", "Prefabs/Broken.prefab:2:11: the '{' of the component Lantern is never closed with '}'"},
      {"object A {\n  child B { }\n}", "Prefabs/Broken.prefab:2:3: child changes a part of an instance; here write object"},
      {"object A {\n  label \"x\"\n}", "Prefabs/Broken.prefab:2:9: expected '=' or '{' after \"label\", found the text \"x\""},
      {"object A {\n  name = \"open\n}", "Prefabs/Broken.prefab:2:10: text without its closing quote"},
      {"object A {\n  name = \"a\\tb\"\n}",
       "Prefabs/Broken.prefab:2:12: unknown escape in a text (use \\\", \\\\ or \\n)"},
      {"object A {\n  name = \"\"\n}", "Prefabs/Broken.prefab:2:10: name: an object needs a name"},
      {"object A/B {\n}", "Prefabs/Broken.prefab:1:8: a name cannot hold '/' (it separates the names of a path)"},
      {"object A {\n  name = \"Left/Right\"\n}",
       "Prefabs/Broken.prefab:2:10: name: a name cannot hold '/' (it separates the names of a path)"},
      {"object \"\" {\n}", "Prefabs/Broken.prefab:1:8: expected the object's name after object, found an empty text"},
      {"object A { position = 1 2 3 4 }",
       "Prefabs/Broken.prefab:1:23: position wants three numbers x y z, got \"1 2 3 4\""},
      {"object A {\n  instance Prefabs/Props/Nothing\n}",
       "Prefabs/Broken.prefab:2:12: no template at \"Prefabs/Props/Nothing\""},
      {"object A {\n  instance Prefabs/Props/Lamp_Prefab {\n    child Lid { }\n  }\n}",
       "Prefabs/Broken.prefab:3:11: \"Lamp_Prefab\" has no child \"Lid\""},
      {"object A {\n  instance Prefabs/Props/Lamp_Prefab extra\n}",
       "Prefabs/Broken.prefab:2:38: expected the end of the line, found \"extra\""},
  };
  // The last cases copy this template and must fail on the missing child and the extra word, not
  // on a missing file.
  Write("Prefabs/Props/Lamp_Prefab.prefab", kLamp);
  LogCapture log;
  // EXPECT and not ASSERT, so one wrong message does not hide the others; the text is printed to
  // tell the cases apart.
  for (const BrokenCase& c : cases) EXPECT_EQ(TemplateError(c.text), c.expected) << c.text;
}

TEST_F(ContentFilesTest, InstancesMayNotLeaveTheAssetsFolder) {
  // Lies beside the assets folder, where both climbing paths lead. The file exists, so the refusal
  // cannot be mistaken for a file that was not found.
  std::ofstream(top / "secret.prefab") << "object Secret {\n}\n";
  const std::string absolute = (top / "secret").string();
  const BrokenCase cases[] = {
      {"object A {\n  instance ../secret\n}",
       "Prefabs/Broken.prefab:2:12: refused resource path that climbs out with ..: \"../secret\""},
      {"object A {\n  instance Prefabs/../../secret\n}",
       "Prefabs/Broken.prefab:2:12: refused resource path that climbs out with ..: \"Prefabs/../../secret\""},
  };
  LogCapture log;
  for (const BrokenCase& c : cases) EXPECT_EQ(TemplateError(c.text), c.expected) << c.text;
  EXPECT_EQ(TemplateError("object A {\n  instance \"" + absolute + "\"\n}"),
            "Prefabs/Broken.prefab:2:12: refused absolute resource path: \"" + absolute + "\"");

  // This path has no .. and is not absolute, so checking its text is not enough; the loader has to
  // notice where the link leads.
  fs::create_symlink(top / "secret.prefab", top / "assets/Prefabs/Props/Leak.prefab");
  EXPECT_EQ(TemplateError("object A {\n  instance Prefabs/Props/Leak\n}"),
            "Prefabs/Broken.prefab:2:12: no template at \"Prefabs/Props/Leak\"")
      << "a link out of the folder counts as no file";
}

TEST_F(ContentFilesTest, BrokenOrLoopingTemplatesAreNamedWhereTheyAreUsed) {
  // The copied file has its own mistake, so the message holds two places: the instance that asked
  // for it, then the spot inside Bad_Prefab.
  Write("Prefabs/Props/Bad_Prefab.prefab", "object Bad_Prefab {\n  Lantern { bulbs = many }\n}\n");
  Write("Prefabs/Props/Loop_Prefab.prefab", "object Loop_Prefab {\n  instance Prefabs/Props/Loop_Prefab\n}\n");
  Write("Prefabs/Props/Ping_Prefab.prefab", "object Ping_Prefab {\n  instance Prefabs/Props/Pong_Prefab\n}\n");
  Write("Prefabs/Props/Pong_Prefab.prefab", "object Pong_Prefab {\n  instance Prefabs/Props/Ping_Prefab\n}\n");
  LogCapture log;
  EXPECT_EQ(TemplateError("object A {\n  instance Prefabs/Props/Bad_Prefab\n}"),
            "Prefabs/Broken.prefab:2:12: the template Prefabs/Props/Bad_Prefab is broken: "
            "Prefabs/Props/Bad_Prefab.prefab:2:21: Lantern.bulbs wants a whole number, got \"many\"");
  // Asked for directly, a broken template gives null and a logged error instead of an exception.
  EXPECT_EQ(ResourceStore::LoadTemplate("Prefabs/Props/Bad_Prefab"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Props/Bad_Prefab.prefab:2:21: Lantern.bulbs wants"));

  EXPECT_EQ(ResourceStore::LoadTemplate("Prefabs/Props/Loop_Prefab"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Props/Loop_Prefab.prefab:2:12: the template "
                                            "Prefabs/Props/Loop_Prefab copies itself"));
  // Ping copies Pong, which copies Ping, so the loop shows only after a second file. The check
  // leaves open which of the two files is named.
  EXPECT_EQ(ResourceStore::LoadTemplate("Prefabs/Props/Ping_Prefab"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "copies itself"));
}

// "object L1 {" on line 1, "object L2 {" on line 2 and so on, then as many
// closing braces: a tree `levels` deep.
std::string NestedObjects(int levels) {
  std::string text;
  for (int i = 1; i <= levels; ++i) text += "object L" + std::to_string(i) + " {\n";
  for (int i = 0; i < levels; ++i) text += "}\n";
  return text;
}

TEST_F(ContentFilesTest, DeeplyNestedObjectsAreRefusedWhereTheyGoTooDeep) {
  // The limit itself is still allowed; one level more is refused.
  EXPECT_EQ(TemplateError(NestedObjects(ObjectFileReader::kMaxDepth)), "");
  const std::string tooDeep = "Prefabs/Broken.prefab:65:12: objects nest more than 64 deep here (\"L65\")";
  EXPECT_EQ(TemplateError(NestedObjects(ObjectFileReader::kMaxDepth + 1)), tooDeep);
  // The reader has to stop at level 65 and not after reading the whole tree, or 20000 nested calls
  // could use up the stack.
  EXPECT_EQ(TemplateError(NestedObjects(20000)), tooDeep) << "no stack overflow, the same message";
  try {
    ContentFiles::ReadScene(NestedObjects(20000), "Scenes/Deep.scene");
    // Reached only when ReadScene does not throw.
    ADD_FAILURE() << "a scene nests no deeper than a template";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.line(), 65);
  }
}

TEST_F(ContentFilesTest, CopiesOfTemplatesCountTowardsTheDepth) {
  // A template 60 deep fits on its own but not copied 5 levels down.
  Write("Prefabs/Props/Deep_Prefab.prefab", NestedObjects(60));
  std::string text = "object A {\n object B {\n  object C {\n   object D {\n    object E {\n";
  text += "     instance Prefabs/Props/Deep_Prefab\n    }\n   }\n  }\n }\n}\n";
  // Five levels here plus the 60 of the template make 65, one too many. The next check puts it
  // under a single object, 61 deep, and it loads.
  EXPECT_EQ(TemplateError(text), "Prefabs/Broken.prefab:6:15: the template Prefabs/Props/Deep_Prefab is 60 objects "
                                 "deep; copied here it would nest 65 deep, more than 64");
  EXPECT_EQ(TemplateError("object A {\n  instance Prefabs/Props/Deep_Prefab\n}"), "");

  // A template that is only a copy of the next adds no level; the chain of
  // files still ends.
  for (int i = 0; i < 100; ++i) {
    Write("Prefabs/Props/Chain" + std::to_string(i) + ".prefab",
          "instance Prefabs/Props/Chain" + std::to_string(i + 1) + "\n");
  }
  Write("Prefabs/Props/Chain100.prefab", "object End {\n}\n");
  LogCapture log;
  // Starting at Chain0 there are 101 files to go through, more than 64. Starting at Chain50 there
  // are 51, which fits. Each file wraps the message of the next, so the text is searched for and
  // not compared whole.
  const std::string error = TemplateError("instance Prefabs/Props/Chain0\n");
  EXPECT_NE(error.find("templates copy one another more than 64 deep here"), std::string::npos) << error;
  EXPECT_EQ(TemplateError("instance Prefabs/Props/Chain50\n"), "");
}

TEST_F(ContentFilesTest, SceneFilesBecomeScenesAndBrokenOnesBuildNothing) {
  Write("Prefabs/Props/Lamp_Prefab.prefab", kLamp);
  Write("Scenes/Square.scene", R"(
object Street {
  instance Prefabs/Props/Lamp_Prefab { name = Lamp_01; position = 5 0 0 }
  instance Prefabs/Props/Lamp_Prefab { name = Lamp_02; position = -5 0 0 }
}
object Buildings {
  object Tower { position = 0 0 20 }
}
)");
  Write("Scenes/Ruin.scene", "object Street {\n}\nobject Buildings {\n  Lantern { lit = maybe }\n}\n");
  const std::vector<std::string> names = ContentFiles::RegisterSceneFiles();
  // Names come back sorted and without their ending. Ruin is registered although its text is
  // broken, so the mistake comes out on loading.
  EXPECT_EQ(names, (std::vector<std::string>{"Ruin", "Square"}));

  Engine engine(EngineSettings{});
  // Clears what other tests left in the static manager. The scenes registered just above must
  // survive this call, or the loads below would find nothing.
  SceneManager::Reset();
  SceneManager::SetBuildList({"Square", "Ruin"});
  SceneManager::LoadScene("Square");
  // The world is looked at only after a step that follows LoadScene.
  engine.Step();
  World& world = engine.world();
  ASSERT_NE(world.Find("Street/Lamp_02"), nullptr);
  EXPECT_TRUE(Near(world.Find("Street/Lamp_02")->transform().position(), {-5, 0, 0}));
  EXPECT_NE(world.Find("Buildings/Tower"), nullptr);
  EXPECT_TRUE(world.Find("Street/Lamp_01")->activeInHierarchy());

  LogCapture log;
  SceneManager::LoadScene("Ruin");
  engine.Step();
  // Street stands before the mistake and is valid by itself, so an empty world shows that the text
  // is read to its end before objects are added. The objects of Square are gone as well.
  EXPECT_EQ(world.roots().size(), 0u) << "a broken scene adds nothing, not even the objects before the mistake";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Ruin.scene:4:19: Lantern.lit wants true or false, got \"maybe\""));
  // Leaves no build list behind for later tests, as the manager outlives this engine.
  SceneManager::Reset();
}

}  // namespace
}  // namespace gorvak::test
