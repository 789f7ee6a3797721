#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/Graphic.h"

namespace gorvak::test {
namespace {

class CanvasListTest : public UiFixture {
 protected:
  // Templates copy what the registry knows; the canvas is all these need.
  static void SetUpTestSuite() { ComponentRegistry::Register<Canvas>("Canvas"); }

  // A top-level canvas with one image named after it.
  Canvas* MakeCanvas(const std::string& name, int sortOrder, GameObject* parent = nullptr) {
    GameObject* object = world().CreateObject(name, parent);
    Canvas* made = object->AddComponent<Canvas>();
    made->sortOrder = sortOrder;
    object->AddComponent<RectTransform>();
    GameObject* image = world().CreateObject(name + "Image", object);
    image->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), glm::vec2(100, 100), glm::vec2(50, 50));
    image->AddComponent<UiImage>();
    return made;
  }

  static std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const Graphic* graphic : CollectDrawOrder()) names.push_back(graphic->gameObject().name());
    return names;
  }

  static bool Contains(const std::vector<Canvas*>& canvases, const Canvas* canvas) {
    return std::find(canvases.begin(), canvases.end(), canvas) != canvases.end();
  }
};

// Canvases of one order draw as they stand in the tree, not as they were made:
// the first one made, moved under a later top-level object, now draws after it.
TEST_F(CanvasListTest, DrawingOrderIsSortOrderThenTreeOrder) {
  Canvas* first = MakeCanvas("First", 0);
  MakeCanvas("Second", 0);
  MakeCanvas("Above", 5);
  MakeCanvas("Below", -5);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"BelowImage", "FirstImage", "SecondImage", "AboveImage"}));
  GameObject* holder = world().CreateObject("Holder");
  first->gameObject().SetParent(holder);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"BelowImage", "SecondImage", "FirstImage", "AboveImage"}));
}

TEST_F(CanvasListTest, CanvasGoneOrHiddenIsNotDrawnAndNestedOnesDrawWithTheirParent) {
  Canvas* gone = MakeCanvas("Gone", 1);
  Canvas* hidden = MakeCanvas("Hidden", 2);
  Canvas* off = MakeCanvas("Off", 3);
  Canvas* outer = MakeCanvas("Outer", 9);
  MakeCanvas("Inner", -9, &outer->gameObject());
  world().Destroy(&gone->gameObject());
  // Destroyed: not drawn from the moment it is doomed, and off the list once freed.
  EXPECT_FALSE(Contains(CanvasList::Shown(), gone));
  engine.Step();
  EXPECT_EQ(CanvasList::InWorld().size(), 5u);
  hidden->gameObject().SetActive(false);
  off->SetEnabled(false);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"OuterImage", "InnerImage"}));
  // An inactive canvas still belongs to the world and keeps the window's size.
  EXPECT_TRUE(Contains(CanvasList::InWorld(), hidden));
  hidden->gameObject().SetActive(true);
  off->SetEnabled(true);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"HiddenImage", "OffImage", "OuterImage", "InnerImage"}));
}

TEST_F(CanvasListTest, TemplatesStayOutUntilCopiedIntoTheWorld) {
  std::unique_ptr<GameObject> panel = GameObject::CreateDetached("Panel");
  Canvas* templateCanvas = panel->AddComponent<Canvas>();
  EXPECT_FALSE(Contains(CanvasList::InWorld(), templateCanvas));
  EXPECT_FALSE(Contains(CanvasList::Shown(), templateCanvas));
  GameObject* copy = world().Instantiate(*panel);
  Canvas* copied = copy->GetComponent<Canvas>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(Contains(CanvasList::Shown(), copied));
  world().DestroyImmediate(copy);
  EXPECT_FALSE(Contains(CanvasList::InWorld(), copied));
  EXPECT_EQ(CanvasList::Shown(), std::vector<Canvas*>{canvas});
}

}  // namespace
}  // namespace gorvak::test
