// Tags: the "tag" setting of template and scene files, kept by copies, and
// World::FindObjectsWithTag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"

namespace gorvak::test {
namespace {

// Paths rather than names, because the copies' children share the name Badge. The order is kept so
// that callers can check it.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* object : objects) names.push_back(object->Path());
  return names;
}

TEST(TagTest, CopiesOfATaggedTemplateAreFoundInTreeOrder) {
  const auto card = ContentFiles::ReadTemplate(
      "object Card {\n  tag = PickUpDynamic\n  object Badge { tag = Badge }\n  object Text { }\n}\n",
      "Prefabs/Card.prefab");
  ASSERT_EQ(card->tag(), "PickUpDynamic");
  Engine engine;
  World& world = engine.world();
  GameObject* area = world.CreateObject("Area");
  GameObject* first = world.Instantiate(*card, area);
  first->SetName("First");
  GameObject* second = world.Instantiate(*card, area);
  second->SetName("Second");
  GameObject* hidden = world.Instantiate(*card, area);
  hidden->SetName("Hidden");
  // Only the copy's root is switched off. Its Badge child must drop out of the plain search below
  // too, so being hidden through a parent counts. Passing true as the second argument brings
  // inactive objects back in.
  hidden->SetActive(false);

  EXPECT_EQ(Names(world.FindObjectsWithTag("PickUpDynamic")), (std::vector<std::string>{"Area/First", "Area/Second"}));
  EXPECT_EQ(Names(world.FindObjectsWithTag("PickUpDynamic", true)),
            (std::vector<std::string>{"Area/First", "Area/Second", "Area/Hidden"}));
  EXPECT_EQ(Names(world.FindObjectsWithTag("Badge")),
            (std::vector<std::string>{"Area/First/Badge", "Area/Second/Badge"}));
  EXPECT_TRUE(world.FindObjectsWithTag("").empty()) << "the untagged objects are not a tag";
  EXPECT_TRUE(world.FindObjectsWithTag("Pickup").empty()) << "a tag matches whole";

  // No engine step runs between this call and the search, so the object must be skipped as soon as
  // it is marked for destruction.
  world.Destroy(first);
  EXPECT_EQ(Names(world.FindObjectsWithTag("PickUpDynamic")), (std::vector<std::string>{"Area/Second"}))
      << "an object on its way out is no longer found";
}

TEST(TagTest, ATagIsOneWord) {
  // Both returns build a std::string because a lambda without a declared return type must return
  // the same type everywhere.
  const auto error = [](const std::string& text) {
    try {
      ContentFiles::ReadTemplate(text, "Prefabs/Broken.prefab");
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // The quotes carry the space through as part of one value, so it is the tag rule that refuses
  // it. The place is the opening quote, column 9 after two spaces and "tag = ".
  EXPECT_EQ(error("object A {\n  tag = \"Pick Up\"\n}\n"),
            "Prefabs/Broken.prefab:2:9: tag: a tag is one word, without spaces or '/'");
  EXPECT_EQ(error("object A {\n  tag = \"\"\n}\n"),
            "Prefabs/Broken.prefab:2:9: tag: a tag needs a word; leave the setting out for none");
}

}  // namespace
}  // namespace gorvak::test
