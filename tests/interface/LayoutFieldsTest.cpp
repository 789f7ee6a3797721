/*
 * Reads interface layouts from text and checks what arrives on the components, first in the
 * template, then in a live copy, and last for text that must be refused. The fixture registers the
 * component classes and points the assets folder at the shipped data before a layout is read,
 * because fields are looked up by class name and sprites are loaded by path. One test reads fields
 * back through the registry's getters, and the next looks at the members themselves. The copy is
 * then placed in an engine's world to show that names written in the file lead to objects of that
 * copy. Broken one-line components finally check the message and the position reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interface/InterfaceClasses.h"
#include "interface/KTweenBlink.h"
#include "interface/KTweenTransformCamera.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/ui/UiEventTrigger.h"
#include "platform/ui/UiImage.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

// Interface layouts are templates: every interface component takes its
// fields from the file, and a wrong field or value is refused at its place.
class LayoutFieldsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite; Read below depends on these registrations to
  // find a field by its class and name.
  static void SetUpTestSuite() {
    RegisterHostClasses();
    RegisterInterfaceClasses();
  }
  // Runs before each test, as the framework builds a new fixture every time. The sheet cache is
  // emptied after the folder is set, so sprites are loaded from this folder and not taken from an
  // earlier test.
  LayoutFieldsTest() {
    previous_ = Paths::AssetsDir();
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    SpriteSheet::ClearCache();
  }
  // The assets folder is shared by the whole process, so the old one is put back for the tests
  // that run afterwards.
  ~LayoutFieldsTest() override { Paths::SetAssetsDir(previous_); }

  // The text comes from the test data folder, while the second argument is the path the reader
  // goes by, the one its error messages begin with. The caller owns the tree, and pointers found
  // in it last only as long as the returned pointer is held.
  static std::unique_ptr<GameObject> Layout() {
    return ContentFiles::ReadTemplate(ReadWholeFile(std::string(GORVAK_TEST_DATA_DIR) + "/layouts/Layout.prefab"),
                                      "Prefabs/Interface/Layout.prefab");
  }

  GameState gameState_;

 private:
  std::string previous_;
};

// Fetches a field the way it is registered, by class name and field name, so a row of the table
// needs no C++ type. An empty path means the root itself. Each missing piece throws its own
// message, so a wrong row in the table is told apart from a wrong value.
FieldValue Read(const GameObject& root, const std::string& path, const std::string& className,
                const std::string& field) {
  const GameObject* object = path.empty() ? &root : root.Find(path);
  if (!object) throw std::runtime_error("no object " + path);
  const Component* component = object->GetComponent(className);
  if (!component) throw std::runtime_error("no " + className + " on " + path);
  const ComponentField* entry = ComponentRegistry::FindField(className, field);
  // An entry can exist without a getter, and calling an empty one would hide which field was
  // meant.
  if (!entry || !entry->get) throw std::runtime_error("no readable field " + className + "." + field);
  return entry->get(*component);
}

// Takes the layout as read, without an engine or a frame, so the values are those the reader
// stored. References come back as the text in the file, such as "Label" or
// "/Interface/Menu/Quit/Deep", and not as objects; finding the objects is tested further down.
TEST_F(LayoutFieldsTest, EveryFieldOfTheLayoutLandsOnItsComponent) {
  const auto layout = Layout();
  // Each row gives the object's path from the root, the class, the field and the expected value
  // together with its kind. Colours given as bytes are divided by 255, so a red of 0x10 is 16 /
  // 255, about 0.063.
  const struct {
    const char* path;
    const char* className;
    const char* field;
    FieldValue expected;
  } cases[] = {
      {"", "Canvas", "referenceResolution", FieldValue::Vector2({1024, 768})},
      {"", "Canvas", "matchWidthOrHeight", FieldValue::Float(1)},
      {"", "Canvas", "sortOrder", FieldValue::Int(3)},
      {"", "EventSystem", "sendNavigationEvents", FieldValue::Bool(false)},
      {"Menu", "RectTransform", "anchorMin", FieldValue::Vector2({0, 0.25f})},
      {"Menu", "RectTransform", "anchorMax", FieldValue::Vector2({1, 0.75f})},
      {"Menu", "RectTransform", "pivot", FieldValue::Vector2({0, 1})},
      {"Menu", "RectTransform", "anchoredPosition", FieldValue::Vector2({12, -34})},
      {"Menu", "RectTransform", "sizeDelta", FieldValue::Vector2({-20, 40})},
      {"Menu", "RawImage", "color", FieldValue::Colour(glm::vec4(0x10, 0x20, 0x30, 0x40) / 255.0f)},
      {"Menu/Play", "Image", "color", FieldValue::Colour({1, 0.5f, 0, 0.75f})},
      {"Menu/Play", "Image", "raycastTarget", FieldValue::Bool(false)},
      {"Menu/Play", "Image", "sprite", FieldValue::String("Sprites/Gorvak2Interface/Panel")},
      {"Menu/Play", "Image", "type", FieldValue::String("Filled")},
      {"Menu/Play", "Image", "fillMethod", FieldValue::String("Radial360")},
      {"Menu/Play", "Image", "fillOrigin", FieldValue::Int(2)},
      {"Menu/Play", "Image", "fillClockwise", FieldValue::Bool(false)},
      {"Menu/Play", "Image", "fillAmount", FieldValue::Float(0.25f)},
      {"Menu/Play", "Button", "interactable", FieldValue::Bool(false)},
      {"Menu/Play", "Button", "normalColor", FieldValue::Colour({1, 0, 0, 1})},
      {"Menu/Play", "Button", "highlightedColor", FieldValue::Colour({0, 1, 0, 1})},
      {"Menu/Play", "Button", "pressedColor", FieldValue::Colour({0, 0, 1, 1})},
      {"Menu/Play", "Button", "disabledColor", FieldValue::Colour(glm::vec4(0x11, 0x22, 0x33, 0x44) / 255.0f)},
      {"Menu/Play", "Button", "targetGraphic", FieldValue::String("Label")},
      {"Menu/Play", "Button", "navigation", FieldValue::String("Explicit")},
      {"Menu/Play", "Button", "selectOnDown", FieldValue::String("Quit")},
      {"Menu/Play", "Button", "selectOnUp", FieldValue::String("/Interface/Menu/Quit/Deep")},
      {"Menu/Play", "EventTrigger", "events", FieldValue::List({"PointerEnter", "PointerDown"})},
      {"Menu/Play", "KTweenScale", "from", FieldValue::Vector3({0.5f, 0.5f, 1})},
      {"Menu/Play", "KTweenScale", "to", FieldValue::Vector3({2, 2, 1})},
      {"Menu/Play", "KTweenScale", "duration", FieldValue::Float(0.4f)},
      {"Menu/Play", "KTweenScale", "startDelay", FieldValue::Float(0.1f)},
      {"Menu/Play", "KTweenScale", "playStyle", FieldValue::String("PingPong")},
      {"Menu/Play", "KTweenScale", "ignoreTimescale", FieldValue::Bool(false)},
      {"Menu/Play", "KTweenScale", "playing", FieldValue::Bool(false)},
      {"Menu/Play", "KTweenScale", "resetAndPlayOnEnable", FieldValue::Bool(false)},
      {"Menu/Play", "KTweenScale", "tweenerVisible", FieldValue::Bool(false)},
      {"Menu/Play/Label", "Text", "text", FieldValue::String("Play now")},
      {"Menu/Play/Label", "Text", "fontSize", FieldValue::Float(30)},
      {"Menu/Play/Label", "Text", "alignment", FieldValue::String("MiddleCenter")},
      {"Menu/Play/Label", "Text", "wrap", FieldValue::Bool(false)},
      {"Menu/Play/Label", "Text", "lineSpacing", FieldValue::Float(1.5f)},
      {"Menu/Play/Label", "Text", "outline", FieldValue::Bool(true)},
      {"Menu/Play/Label", "Text", "outlineColor", FieldValue::Colour({1, 1, 1, 1})},
      {"Menu/Play/Label", "Text", "outlineDistance", FieldValue::Vector2({2, -2})},
      {"Menu/Play/Label", "Text", "color", FieldValue::Colour({1, 0xee / 255.0f, 0, 1})},
      {"Menu/Play/Label", "KLocalize", "Key", FieldValue::String("PlayText")},
      {"Menu/Play/Label", "KGradient", "topColor", FieldValue::Colour(glm::vec4(255, 128, 0, 255) / 255.0f)},
      {"Menu/Play/Label", "KGradient", "bottomColor", FieldValue::Colour(glm::vec4(0, 0, 255, 128) / 255.0f)},
      {"Menu/Play/Label", "KTweenAlpha", "from", FieldValue::Float(0.2f)},
      {"Menu/Play/Label", "KTweenAlpha", "to", FieldValue::Float(0.9f)},
      {"Menu/Play/Label", "KTweenAlpha", "includeChildren", FieldValue::Bool(false)},
      {"Menu/Play/Label", "KTweenColor", "from", FieldValue::Colour({0, 0, 0, 1})},
      {"Menu/Play/Label", "KTweenColor", "to", FieldValue::Colour({1, 1, 1, 128 / 255.0f})},
      {"Menu/Play/Label", "KTweenColor", "includeChildren", FieldValue::Bool(false)},
      {"Menu/Play/Label", "KTweenBlink", "from", FieldValue::Float(0.3f)},
      {"Menu/Play/Label", "KTweenBlink", "to", FieldValue::Float(0.2f)},
      {"Menu/Play/Label", "KTweenBlink", "count", FieldValue::Int(4)},
      {"Menu/Play/Label", "KTweenBlink", "deactivateWhenDone", FieldValue::Bool(true)},
      {"Menu/Play/Label", "KTweenBlink", "includeChildren", FieldValue::Bool(false)},
      {"Menu/Quit", "Selectable", "navigation", FieldValue::String("None")},
      {"Menu/Quit", "KTweenWidth", "from", FieldValue::Float(10)},
      {"Menu/Quit", "KTweenWidth", "to", FieldValue::Float(20)},
      {"Menu/Quit", "KTweenHeight", "from", FieldValue::Float(30)},
      {"Menu/Quit", "KTweenHeight", "to", FieldValue::Float(40)},
      {"Menu/Quit", "KTweenSize", "from", FieldValue::Vector2({1, 2})},
      {"Menu/Quit", "KTweenSize", "to", FieldValue::Vector2({3, 4})},
      {"Menu/Quit", "KTweenPosition", "from", FieldValue::Vector3({1, 2, 3})},
      {"Menu/Quit", "KTweenPosition", "to", FieldValue::Vector3({4, 5, 6})},
      {"Menu/Quit", "KTweenPosition", "relativeToObject", FieldValue::Bool(true)},
      {"Menu/Quit", "KTweenRotation", "from", FieldValue::Vector3({0, 90, 0})},
      {"Menu/Quit", "KTweenRotation", "to", FieldValue::Vector3({0, 180, 0})},
      {"Menu/Fly", "KTweenFOV", "from", FieldValue::Float(40)},
      {"Menu/Fly", "KTweenFOV", "to", FieldValue::Float(70)},
      {"Menu/Fly", "KTweenTransformCamera", "from", FieldValue::String("Start")},
      {"Menu/Fly", "KTweenTransformCamera", "to", FieldValue::String("/Interface/Menu/Fly/End")},
  };
  // A wrong value does not stop the loop, so one run reports all the rows that differ; an
  // exception from Read does end it.
  for (const auto& c : cases) {
    EXPECT_EQ(Read(*layout, c.path, c.className, c.field), c.expected)
        << c.path << " " << c.className << "." << c.field;
  }
}

// Covers fields whose stored form differs from what is written, such as a sprite path that becomes
// a sprite or a curve that becomes keys, by looking at the members and not through the registry.
TEST_F(LayoutFieldsTest, ValuesThatAreNoPlainMembersTakeEffect) {
  const auto layout = Layout();
  const UiImage* image = layout->Find("Menu/Play")->GetComponent<UiImage>();
  EXPECT_EQ(image->sprite, SpriteSheet::LoadSprite("Sprites/Gorvak2Interface/Panel")) << "the sheet's own sprite";
  const RawImage* raw = layout->Find("Menu")->GetComponent<RawImage>();
  // The rectangle is held as two corners, so 0.25 to 0.75 across and 0 to 1 upwards is the middle
  // half of the picture at full height.
  EXPECT_EQ(raw->uvRect.min, glm::vec2(0.25f, 0.0f));
  EXPECT_EQ(raw->uvRect.max, glm::vec2(0.75f, 1.0f));
  const KTweenBlink* blink = layout->Find("Menu/Play/Label")->GetComponent<KTweenBlink>();
  EXPECT_FLOAT_EQ(blink->duration, 0.5f) << "a blink's pass is its time on and off";
  // Menu/Play carries a KTweenScale, and asking for KTweener finds it by its base class.
  const auto& curve = layout->Find("Menu/Play")->GetComponent<KTweener>()->animationCurve;
  // Compared a quarter of the way in, because an ease-in-out and a straight line normally agree at
  // the start, the middle and the end, and a check there could not tell them apart.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), AnimationCurve::EaseInOut().Evaluate(0.25f));
  const auto& keyed = layout->Find("Menu/Fly")->GetComponent<KTweenTransformCamera>()->animationCurve;
  // Has to hold before the keys are indexed below, since a shorter curve would be read past its
  // end.
  ASSERT_EQ(keyed.keys().size(), 2u);
  EXPECT_FLOAT_EQ(keyed.keys()[1].time, 1.0f);
  EXPECT_FLOAT_EQ(keyed.keys()[0].outTangent, 2.0f);
}

// Names in the file must lead to objects of the instantiated copy. A bare name can be a child,
// like Label and Start, or a sibling, like Quit, while a path with a leading slash begins at the
// top of the scene.
TEST_F(LayoutFieldsTest, ReferencesFindTheObjectsOfTheirOwnCopy) {
  Engine engine{EngineSettings{}};
  const auto layout = Layout();
  // The template stays alive beside the copy, so the end of the hover check can show that it was
  // left alone.
  GameObject* interface = engine.world().Instantiate(*layout);
  // The copy gets one frame in the world before its links are followed.
  engine.Step();
  Selectable* play = interface->Find("Menu/Play")->GetComponent<Selectable>();
  // The layout makes Play not interactable, so it is switched on before the hover below is
  // expected to show the highlighted colour.
  play->SetInteractable(true);
  // Quit navigates nowhere itself, but can still be reached.
  EXPECT_EQ(play->FindSelectable(MoveDirection::Down), interface->Find("Menu/Quit")->GetComponent<Selectable>())
      << "a sibling, by its name";
  // The path begins with "Interface", so this also needs the copy's root to keep that name and to
  // stand at the top of the scene.
  EXPECT_EQ(play->FindSelectable(MoveDirection::Up), interface->Find("Menu/Quit/Deep")->GetComponent<Selectable>())
      << "a path from the scene's top";
  // Left is not among the links the layout gives to Play, and explicit navigation does not go
  // looking for a neighbour by position.
  EXPECT_EQ(play->FindSelectable(MoveDirection::Left), nullptr) << "explicit: no link that way";
  // The tint goes to the named graphic, in this copy.
  play->OnPointerEnter();
  EXPECT_EQ(interface->Find("Menu/Play/Label")->GetComponent<Graphic>()->tint(), play->highlightedColor);
  // Had the copy kept a pointer to the template's Label, that one would now be green; white means
  // no tint has reached it.
  EXPECT_EQ(layout->Find("Menu/Play/Label")->GetComponent<Graphic>()->tint(), glm::vec4(1.0f)) << "not the template's";

  auto* fly = interface->Find("Menu/Fly")->GetComponent<KTweenTransformCamera>();
  // Reads the positions of the objects named by `from` and `to` into `start` and `end`, the first
  // found by a child's name and the second by a full path.
  fly->SetValue();
  EXPECT_EQ(fly->start.position, interface->Find("Menu/Fly/Start")->transform().position());
  EXPECT_EQ(fly->end.position, interface->Find("Menu/Fly/End")->transform().position());
  // Guards the two checks above: if both anchors stood at the same place, mixing up the links or
  // leaving them at a default could go unnoticed.
  EXPECT_NE(fly->start.position, fly->end.position);
}

// Covers wrong choices, numbers out of range, values of the wrong kind or length, missing assets
// and unknown field names. Field names are matched by case: KLocalize takes "Key" in the good
// layout but refuses "key" here.
TEST_F(LayoutFieldsTest, AWrongFieldOrValueIsRefusedAtItsPlace) {
  // The error gives line and column, counted from 1. For the first row, four spaces put "Button"
  // at column 5, "navigation" follows at 14 and its value at 27, hence 3:27. A bad value is
  // reported where the value starts, which for a list is its opening bracket; an unknown field is
  // reported at its name, so "colour" in the Text row gives 3:12.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"Button { navigation = Sideways }",
       "Prefabs/Interface/Bad.prefab:3:27: Button.navigation: no choice named \"Sideways\""},
      {"Image { sprite = Sprites/Gorvak2Interface/Nothing }", "3:22: Image.sprite: no sprite at"},
      {"Image { fillAmount = 2 }", "3:26: Image.fillAmount: wants a number from 0 to 1"},
      {"Canvas { matchWidthOrHeight = -1 }", "3:35: Canvas.matchWidthOrHeight: wants a number from 0"},
      {"Text { colour = #ffffff }", "3:12: Text has no field \"colour\""},
      {"Text { alignment = Middle }", "3:24: Text.alignment: no choice named \"Middle\""},
      {"Text { fontSize = big }", "3:23: Text.fontSize wants a number"},
      {"KTweenAlpha { from = red }", "3:26: KTweenAlpha.from wants a number"},
      {"KTweenScale { from = 1 1 }", "3:26: KTweenScale.from wants three numbers"},
      {"KTweenScale { playStyle = Twice }", "3:31: KTweenScale.playStyle: no choice named \"Twice\""},
      {"KTweenSize { animationCurve = [0, 0, 1] }", "3:35: KTweenSize.animationCurve: wants [Linear], [EaseInOut]"},
      {"KTweenColor { duration = 0 }", "3:30: KTweenColor.duration: a tween lasts more than 0 seconds"},
      {"EventTrigger { events = [Hover] }", "3:29: EventTrigger.events: no choice named \"Hover\""},
      {"RawImage { texture = Textures/None }", "3:26: RawImage.texture: no picture at"},
      {"RawImage { uvRect = [0, 0, 1] }", "3:25: RawImage.uvRect: wants 4 numbers, got 3"},
      {"KGradient { topColor = orange }", "3:28: KGradient.topColor wants a colour"},
      {"KLocalize { key = PlayText }", "3:17: KLocalize has no field \"key\""},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("object Bad {\n  object Part {\n    ") + c.line + "\n  }\n}\n";
    try {
      ContentFiles::ReadTemplate(text, "Prefabs/Interface/Bad.prefab");
      // Reached only when the reader takes the text without throwing, which is itself the failure.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ContentError& e) {
      // Looks for the expected text anywhere in the message, so a row may leave out the file's
      // path or the end of the sentence. The first row spells out the path and so checks that part
      // for all of them.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.line << "\n got: " << e.what();
    }
  }
}

}  // namespace
}  // namespace gorvak::test
