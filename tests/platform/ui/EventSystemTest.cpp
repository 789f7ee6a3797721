/*
 * Sends pointer, submit, cancel and navigation events to an EventSystem by hand and checks which
 * element receives each one. The tests place elements in canvas units, feed in positions, and
 * compare either the names collected in `clicks` or the state that the event system and the
 * buttons report. PointerDown and PointerUp take no position, so a PointerMove has to come first
 * to say where they happen. Where the hovered or selected object itself is switched off or on,
 * Refresh is called before hover or selection is read again.
 */
#include <string>
#include <vector>

#include <stdexcept>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEventTrigger.h"
#include "platform/core/EngineSystem.h"

namespace gorvak::test {
namespace {

// Click names are kept in the order they arrive, so one comparison checks both who was clicked and
// in what sequence.
class EventSystemTest : public UiFixture {
 protected:
  // Counts clicks per button name.
  void Count(Button* button) {
    // The name is read once, when the listener is registered. `this` is held as a pointer, so the
    // fixture has to outlive the last click on the button.
    button->AddListener([this, name = button->gameObject().name()] { clicks.push_back(name); });
  }
  // Starts empty in each test because GoogleTest builds a new fixture object per test. A test that
  // loops over cases must clear it itself.
  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostOfOverlappingButtons) {
  Button* below = MakeButton("Below", glm::vec2(200, 200));
  Button* above = MakeButton("Above", glm::vec2(220, 200));
  Count(below);
  Count(above);
  Click(glm::vec2(210, 200));  // both overlap here
  // This point is 40 units left of Below's centre and 60 left of Above's, so it finds only Below
  // as long as half a button's width lies between those two distances.
  Click(glm::vec2(160, 200));  // only the lower one
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

// One way of taking an element out of the pointer's reach, with a label for failure messages. A
// plain function pointer is enough because the lambdas in the table capture nothing; a capturing
// lambda would not convert to it.
struct Cover {
  const char* name;
  void (*hide)(GameObject& top);
};

// Whatever way the top element is out of the picture, the one below gets the click.
TEST_F(EventSystemTest, HiddenOrInactiveElementsLetThePointerThrough) {
  const Cover covers[] = {
      {"inactive", [](GameObject& top) { top.SetActive(false); }},
      {"graphic off", [](GameObject& top) { top.GetComponent<Graphic>()->SetEnabled(false); }},
      {"transparent", [](GameObject& top) { top.GetComponent<Graphic>()->SetAlpha(0.0f); }},
      {"not a target", [](GameObject& top) { top.GetComponent<Graphic>()->raycastTarget = false; }},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.name);
    // The fixture lives through the whole loop, so names from the previous case would otherwise
    // still be in the list.
    clicks.clear();
    Button* below = MakeButton("Below", glm::vec2(200, 200));
    // Same centre as Below and made later, so it would take the click if `hide` had no effect.
    Button* above = MakeButton("Above", glm::vec2(200, 200));
    Count(below);
    Count(above);
    cover.hide(above->gameObject());
    Click(glm::vec2(200, 200));
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
    // No frame is stepped between cases, so both buttons are destroyed on the spot. Left in the
    // world, they would compete for the next case's click at the same point.
    world().DestroyImmediate(&below->gameObject());
    world().DestroyImmediate(&above->gameObject());
  }
}

TEST_F(EventSystemTest, ButtonUnderAnInactiveParentGetsNothing) {
  GameObject* panel = Element("Panel", glm::vec2(200, 200), glm::vec2(300, 300));
  // Placed relative to the panel's lower left corner, which lies at 200 - 150 = 50 on both axes.
  // The centre therefore lands on canvas point (200, 200), where the test clicks.
  GameObject* inside = Element("Inside", glm::vec2(150, 150), glm::vec2(100, 40), panel);
  inside->AddComponent<UiImage>();
  Count(inside->AddComponent<Button>());
  // Only the parent is switched, here and below. Inside is never touched itself, so the two clicks
  // show that its reachability follows the parent in both directions.
  panel->SetActive(false);
  Click(glm::vec2(200, 200));
  EXPECT_TRUE(clicks.empty());
  panel->SetActive(true);
  Click(glm::vec2(200, 200));
  EXPECT_EQ(clicks, std::vector<std::string>{"Inside"});
}

// A button filling the window takes the pointer on every pixel of it and on
// none outside, whichever edge the pointer crosses.
TEST_F(EventSystemTest, ThePointerReachesAButtonOnlyInsideTheWindow) {
  // Centred on (640, 360) with the full 1280 x 720 size, so it spans 0 to 1280 and 0 to 720 and
  // leaves no gap at the window's edge.
  Button* whole = MakeButton("Whole", glm::vec2(640, 360), glm::vec2(1280, 720));
  struct Case {
    glm::vec2 pixel;
    bool reaches;
  };
  // The range is half open: 0 is inside, 1279.5 still is, 1280 and 720 are not. The -0.5 cases
  // matter because a plain conversion to int would truncate them to 0 and make them look inside.
  const Case cases[] = {
      {{0.0f, 0.0f}, true},          {{1279.5f, 719.5f}, true},  {{640.0f, 360.0f}, true},
      {{-1.0f, -1.0f}, false},       {{-0.5f, 360.0f}, false},   {{640.0f, -0.5f}, false},
      {{1280.0f, 360.0f}, false},    {{640.0f, 720.0f}, false},  {{-1.0f, 800.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pixel.x << ", " << c.pixel.y);
    events->PointerMove(c.pixel);
    // The static raycast and the stored hover are checked for the same pixel, so the two cannot
    // drift apart. Outside the window the hover must also fall back to null, even when the
    // previous case was inside.
    EXPECT_EQ(EventSystem::Raycast(c.pixel) != nullptr, c.reaches);
    EXPECT_EQ(events->hoveredGameObject(), c.reaches ? &whole->gameObject() : nullptr);
  }
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonIsNoClick) {
  Button* a = MakeButton("A", glm::vec2(200, 200));
  Button* b = MakeButton("B", glm::vec2(500, 200));
  Count(a);
  Count(b);
  events->PointerMove(Pixel(glm::vec2(200, 200)));
  events->PointerDown();
  EXPECT_EQ(a->state(), Selectable::State::Pressed);
  // A click needs press and release on the same button. Moving to B before the release denies it
  // to both: A saw only the press, B only the release.
  events->PointerMove(Pixel(glm::vec2(500, 200)));
  events->PointerUp();
  EXPECT_TRUE(clicks.empty());
  // The press alone selected A; releasing over B does not move the selection.
  EXPECT_EQ(events->currentSelectedGameObject(), &a->gameObject());
}

TEST_F(EventSystemTest, DisabledButtonNeitherClicksNorSubmits) {
  Button* button = MakeButton("B", glm::vec2(200, 200));
  Count(button);
  button->SetInteractable(false);
  // The tint is compared straight after SetInteractable, so it has to change within that call and
  // not on a later frame or pointer event.
  EXPECT_EQ(button->gameObject().GetComponent<Graphic>()->tint(), button->disabledColor);
  Click(glm::vec2(200, 200));
  // Selected directly because arrow navigation passes over a button that is not interactable.
  events->SetSelectedGameObject(&button->gameObject());
  events->Submit();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, PointerEnterAndExitFollowTheTopmostElement) {
  GameObject* item = Element("Item", glm::vec2(200, 200), glm::vec2(100, 100));
  item->AddComponent<UiImage>();
  std::vector<std::string> seen;
  auto* trigger = item->AddComponent<UiEventTrigger>();
  trigger->AddListener(UiEventTrigger::Event::PointerEnter, [&] { seen.push_back("enter"); });
  trigger->AddListener(UiEventTrigger::Event::PointerExit, [&] { seen.push_back("exit"); });
  events->PointerMove(Pixel(glm::vec2(200, 200)));
  // The item spans 150 to 250 on both axes, so this move stays inside it and must not add a second
  // "enter".
  events->PointerMove(Pixel(glm::vec2(210, 210)));
  events->PointerMove(Pixel(glm::vec2(600, 600)));
  events->PointerMove(Pixel(glm::vec2(200, 200)));
  // A switched-off element hears nothing, not even that the pointer left;
  // back on under the pointer, it is entered again.
  item->SetActive(false);
  events->Refresh();
  EXPECT_EQ(events->hoveredGameObject(), nullptr);
  item->SetActive(true);
  events->Refresh();
  // Traced: the first move enters, the second adds nothing, the third exits, the fourth enters.
  // Switching off adds no "exit", and the Refresh after switching on adds the last "enter".
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit", "enter", "enter"}));
}

TEST_F(EventSystemTest, TintsFollowHoverPressAndSelection) {
  Button* button = MakeButton("B", glm::vec2(200, 200));
  const Graphic* graphic = button->gameObject().GetComponent<Graphic>();
  EXPECT_EQ(graphic->tint(), button->normalColor);
  // Each colour is read right after its event with no frame stepped, so the tint must be updated
  // inside the event call.
  events->PointerMove(Pixel(glm::vec2(200, 200)));
  EXPECT_EQ(graphic->tint(), button->highlightedColor);
  events->PointerDown();
  EXPECT_EQ(graphic->tint(), button->pressedColor);
}

TEST_F(EventSystemTest, SubmitPressesTheSelectedButton) {
  Button* a = MakeButton("A", glm::vec2(200, 200));
  Count(a);
  // No pointer event is sent in this test; the selection alone decides who gets the submit.
  events->SetSelectedGameObject(&a->gameObject());
  events->Submit();
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

// An element that handles events itself, and fails at it.
class FailingHandler : public Component, public UiEventHandler {
 public:
  // The exception text is what the test later looks for in the log, after "interface event failed:
  // ".
  void OnSubmit() override { throw std::runtime_error("the panel is gone"); }
};

// Hands the event system a submit at the start of every frame, as the
// interface service does with the player's Enter key.
class SubmitEachFrame : public EngineSystem {
 public:
  // Keeps only a reference, so the event system must outlive the last frame this system takes part
  // in.
  explicit SubmitEachFrame(EventSystem& events) : events_(events) {}
  // Runs inside engine.Step(), so an exception that Submit let through would surface in the frame
  // and not in the test body.
  void FrameStart() override { events_.Submit(); }

 private:
  EventSystem& events_;
};

TEST_F(EventSystemTest, AFailingListenerOrHandlerIsLoggedAndTheFrameGoesOn) {
  engine.AddSystem(std::make_unique<SubmitEachFrame>(*events));
  Button* button = MakeButton("PlayButton", glm::vec2(200, 200));
  button->AddListener([] { throw std::runtime_error("no mission to start"); });
  // Registered after the throwing listener: its name in `clicks` shows that the remaining
  // listeners are still called.
  Count(button);
  // Added between the button and the trigger. The trigger's entry in `clicks` shows that a handler
  // that throws does not keep the submit from the object's other components.
  button->gameObject().AddComponent<FailingHandler>();
  auto* trigger = button->gameObject().AddComponent<UiEventTrigger>();
  // A logic_error, where the others throw runtime_error. Neither derives from the other, so
  // catching just one of them would not be enough.
  trigger->AddListener(UiEventTrigger::Event::Submit, [] { throw std::logic_error("rollover sound missing"); });
  trigger->AddListener(UiEventTrigger::Event::Submit, [this] { clicks.push_back("trigger"); });
  events->SetSelectedGameObject(&button->gameObject());

  // Has to exist before the step, since the errors are logged during it.
  LogCapture log;
  // The press reaches the button inside the frame, as the player's does.
  EXPECT_TRUE(engine.Step());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Button] click listener failed: no mission to start"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "interface event failed: the panel is gone"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[UiEventTrigger] event listener failed: rollover sound missing"));
  // The other listeners still ran, and the game goes on.
  EXPECT_EQ(clicks, (std::vector<std::string>{"PlayButton", "trigger"}));
  EXPECT_TRUE(engine.Step());
  // Every frame submits once and adds two names, so two frames give four. The failures of the
  // first frame have not unhooked any of the working listeners.
  EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(EventSystemTest, CanvasWithTheHigherOrderIsOnTop) {
  GameObject* overlay = world().CreateObject("Overlay");
  Canvas* top = overlay->AddComponent<Canvas>();
  overlay->AddComponent<RectTransform>();
  top->sortOrder = 1;
  GameObject* cover = world().CreateObject("Cover", overlay);
  // Same spot as the button Below, so only the canvases' order can decide who gets the click.
  cover->AddComponent<RectTransform>()->Place(glm::vec2(0.0f), glm::vec2(200, 200), glm::vec2(100, 40));
  cover->AddComponent<UiImage>();
  Count(cover->AddComponent<Button>());
  // Made after the overlay, yet below it.
  Count(MakeButton("Below", glm::vec2(200, 200)));
  Click(glm::vec2(200, 200));
  // Takes effect on the very next click without rebuilding anything: the overlay drops under the
  // fixture's canvas and Below is reached.
  top->sortOrder = -1;
  Click(glm::vec2(200, 200));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cover", "Below"}));
}

TEST_F(EventSystemTest, SelectionIsDroppedWhenItsObjectGoesAndCancelReachesTheSelected) {
  Button* a = MakeButton("A", glm::vec2(200, 200));
  int cancels = 0;
  a->gameObject().AddComponent<UiEventTrigger>()->AddListener(UiEventTrigger::Event::Cancel, [&] { ++cancels; });
  events->SetSelectedGameObject(&a->gameObject());
  // Selection alone gives the Highlighted state; no pointer event has been sent.
  EXPECT_EQ(a->state(), Selectable::State::Highlighted);
  events->Cancel();
  EXPECT_EQ(cancels, 1);
  a->gameObject().SetActive(false);
  // After this the selection is null, so the second Cancel has no receiver and the count stays at
  // 1.
  events->Refresh();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  events->Cancel();
  EXPECT_EQ(cancels, 1);
}

// Same fixture under its own suite name, so the focus tests can be filtered and reported
// separately.
class NavigationTest : public EventSystemTest {};

TEST_F(NavigationTest, ArrowsMoveBetweenNeighboursInLayoutOrder) {
  // A column of three, and one to the right of the middle.
  Button* top = MakeButton("Top", glm::vec2(300, 500));
  Button* middle = MakeButton("Middle", glm::vec2(300, 400));
  Button* bottom = MakeButton("Bottom", glm::vec2(300, 300));
  // Ten units lower than Middle, so the two are not exactly level. Right and Left must still link
  // them, while Down from Middle must prefer Bottom, 100 units straight below, to this one far to
  // the side.
  Button* right = MakeButton("Right", glm::vec2(600, 390));
  events->SetSelectedGameObject(&top->gameObject());
  // Each step starts from where the previous one ended, so the order matters. The repeated Down at
  // Bottom expects no move: the focus neither wraps to Top nor gets lost.
  const std::pair<MoveDirection, Button*> steps[] = {
      {MoveDirection::Down, middle}, {MoveDirection::Down, bottom}, {MoveDirection::Down, bottom},
      {MoveDirection::Up, middle},   {MoveDirection::Right, right}, {MoveDirection::Left, middle},
      {MoveDirection::Up, top},
  };
  for (const auto& [direction, expected] : steps) {
    events->Navigate(direction);
    EXPECT_EQ(events->currentSelectedGameObject(), &expected->gameObject()) << expected->gameObject().name();
  }
}

TEST_F(NavigationTest, SkipsButtonsThatCannotTakeTheFocus) {
  Button* top = MakeButton("Top", glm::vec2(300, 500));
  Button* off = MakeButton("Off", glm::vec2(300, 400));
  Button* hidden = MakeButton("Hidden", glm::vec2(300, 350));
  Button* bottom = MakeButton("Bottom", glm::vec2(300, 300));
  // Off and Hidden both lie nearer to Top than Bottom does, and each is ruled out for a different
  // reason: one is not interactable, the other inactive.
  off->SetInteractable(false);
  hidden->gameObject().SetActive(false);
  events->SetSelectedGameObject(&top->gameObject());
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(events->currentSelectedGameObject(), &bottom->gameObject());
}

TEST_F(NavigationTest, ExplicitLinksWinAndNothingSelectedPicksOne) {
  Button* a = MakeButton("A", glm::vec2(300, 500));
  Button* b = MakeButton("B", glm::vec2(300, 400));
  Button* far = MakeButton("Far", glm::vec2(900, 100));
  // With nothing selected, the key only picks a starting point. Had it also moved on from there,
  // the result would be B.
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(events->currentSelectedGameObject(), &a->gameObject());
  a->navigation = Selectable::Navigation::Explicit;
  // B lies straight below A and would be the natural choice, so reaching the distant Far proves
  // that the link decided.
  a->selectOnDown = far;
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(events->currentSelectedGameObject(), &far->gameObject());
  EXPECT_NE(events->currentSelectedGameObject(), &b->gameObject());
}

}  // namespace
}  // namespace gorvak::test
