/*
 * Drives the blink, colour, alpha and gradient components on a UI image without a running frame
 * loop. A test sets the fields on a switched-off card, switches it on and, for the blink and the
 * fade, calls Advance in fixed steps of 0.125 s. The results are read back from the image, either
 * as its enabled flag or as the vertex colours of a freshly built mesh. The step is a power of
 * two, so times such as 0.25 and 0.75 add up exactly in floating point.
 */
#include <gtest/gtest.h>

#include <string>

#include "interface/KGradient.h"
#include "interface/KTweenAlpha.h"
#include "interface/KTweenBlink.h"
#include "interface/KTweenColor.h"
#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace gorvak::test {
namespace {

class InterfaceEffectsTest : public ::testing::Test {
 protected:
  InterfaceEffectsTest() {
    GameObject* root = engine.world().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    // MakeCard parents its card to root_, so this has to be set before the call below.
    root_ = root;
    object = MakeCard();
    image = object->GetComponent<UiImage>();
  }

  // A switched-off image 100 x 50 centred at (200, 200).
  GameObject* MakeCard() {
    GameObject* card = engine.world().CreateObject("Card", root_);
    card->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), glm::vec2(200, 200), glm::vec2(100, 50));
    card->AddComponent<UiImage>();
    // Cards start switched off so that a test can set a component's fields before the component
    // becomes active.
    card->SetActive(false);
    return card;
  }

  Engine engine{EngineSettings{}};
  GameObject* object = nullptr;
  UiImage* image = nullptr;

 private:
  GameObject* root_ = nullptr;
};

// On 0.25 s, off 0.5 s: the phases seen at each 0.125 s step, one letter per step.
std::string BlinkTrace(KTweenBlink& blink, const UiImage& image, int steps) {
  std::string trace;
  for (int i = 0; i < steps; ++i) {
    // The image is read after the step, so the first letter is the state at 0.125 s, not at zero.
    blink.Advance(0.125f);
    trace += image.enabled() ? 'I' : '.';
  }
  return trace;
}

struct BlinkCase {
  bool deactivateWhenDone;
  const char* trace;
  bool endsShown;
};

// On, off, on, off, on: then it stops, shown or (deactivateWhenDone) hidden.
TEST_F(InterfaceEffectsTest, BlinkCountTwoShowsThreeTimesThenStops) {
  // One cycle is 0.25 + 0.5 = 0.75 s, or six steps. Two cycles end at step 12 (1.5 s), where the
  // first case shows the image for good and the second hides it; the eleven letters before that
  // are the same in both.
  const BlinkCase cases[] = {
      {false, "I....II....IIIII", true},
      {true, "I....II.........", false},
  };
  for (const BlinkCase& c : cases) {
    SCOPED_TRACE(c.deactivateWhenDone);
    GameObject* card = MakeCard();
    auto* shown = card->GetComponent<UiImage>();
    auto* blink = card->AddComponent<KTweenBlink>();
    blink->from = 0.25f;
    blink->to = 0.5f;
    blink->count = 2;
    blink->deactivateWhenDone = c.deactivateWhenDone;
    card->SetActive(true);
    EXPECT_EQ(BlinkTrace(*blink, *shown, 16), c.trace);
    EXPECT_FALSE(blink->playing);
    EXPECT_EQ(shown->enabled(), c.endsShown);
  }
}

TEST_F(InterfaceEffectsTest, EndlessBlinkKeepsGoing) {
  auto* blink = object->AddComponent<KTweenBlink>();
  blink->from = 0.25f;
  blink->to = 0.25f;
  object->SetActive(true);
  int switches = 0;
  bool last = image->enabled();
  for (int i = 0; i < 200; ++i) {
    blink->Advance(0.125f);
    if (image->enabled() != last) ++switches, last = image->enabled();
  }
  // A phase lasts two steps, so 200 steps give about 100 switches; 90 leaves some slack.
  EXPECT_GE(switches, 90);
  EXPECT_TRUE(blink->playing);
}

TEST_F(InterfaceEffectsTest, GradientRunsFromBottomToTop) {
  auto* gradient = object->AddComponent<KGradient>();
  gradient->topColor = glm::u8vec4(255, 0, 0, 255);
  gradient->bottomColor = glm::u8vec4(0, 0, 255, 255);
  object->SetActive(true);
  for (const UiVertex& v : image->BuildMesh()) {
    // The card is 50 high around y = 200, so its corners lie at 175 and 225.
    const bool top = v.position.y > 200;
    EXPECT_EQ(v.color, top ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
  }
  gradient->SetEnabled(false);
  for (const UiVertex& v : image->BuildMesh()) EXPECT_EQ(v.color, Color(1.0f));
}

TEST_F(InterfaceEffectsTest, GradientFollowsTheAlphaAndColourTweens) {
  auto* gradient = object->AddComponent<KGradient>();
  auto* colour = object->AddComponent<KTweenColor>();
  // With equal ends the colour is green wherever the tween stands, so it needs no Advance here.
  colour->from = colour->to = Color(0, 1, 0, 1);
  auto* fade = object->AddComponent<KTweenAlpha>();
  object->SetActive(true);
  for (int i = 0; i < 4; ++i) fade->Advance(0.125f);  // halfway out
  for (const UiVertex& v : image->BuildMesh()) {
    EXPECT_NEAR(v.color.a, 0.5f, 0.01f);
    if (v.position.y > 200) {
      EXPECT_NEAR(v.color.g, 1.0f, 1e-6);
    }
  }
  EXPECT_EQ(gradient->topColor.a, gradient->bottomColor.a);
}

}  // namespace
}  // namespace gorvak::test
