// The hero's abilities: the jetpack's thrust and its sounds, the powers
// that work game time or charge a jump, and the gadgets and who owns them.

#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "audio/AudioManager.h"
#include "characters/Gadget.h"
#include "characters/GadgetManager.h"
#include "characters/Gorvak.h"
#include "characters/Jetpack.h"
#include "characters/PowerManager.h"
#include "characters/PowerSuperJump.h"
#include "data/EnumNames.h"
#include "data/ServiceSlot.h"
#include "missions/PickUpManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/WeaponManager.h"

namespace gorvak::test {
namespace {

class AbilitiesTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    Scripts::Get().audioManager = std::make_unique<AudioManager>();
    // The slot gets a plain pointer while Scripts keeps the ownership; both must name the same
    // manager, or a sound would land in a list the tests don't read.
    ServiceSlot<AudioManager>::Install(Scripts::Get().audioManager.get());
  }

  AudioManager& Audio() { return *Scripts::Get().audioManager; }
  VirtualInput& Buttons() { return engine_->GetSystem<InputSystem>()->virtualInput(); }

  // The real hero, standing at the origin with input on.
  Gorvak* PlaceGorvak() {
    SpawnData spawn;
    // Null comes back when the placing is refused, and also when the hero handle holds something
    // other than a Gorvak, so callers assert on it first.
    if (CharacterManager::Get().AddCharacter("Gorvak", CharacterManager::CONTROLLER::User, spawn) !=
        PlacementResult::Placed) {
      return nullptr;
    }
    auto* hero = dynamic_cast<Gorvak*>(Scripts::Get().gorvak.get());
    if (hero) hero->AllowInput(true);
    Step(10);
    return hero;
  }

  // Sources of the effect playing now ("JetPackThrust").
  int Playing(const std::string& aName) const {
    int count = 0;
    // Counts entries by clip name only: JetPackThrust looks for JetPackThrust_SFX. Empty handles
    // and sources without a clip are passed over, so a sound no longer counts once its source is
    // gone.
    for (const Handle<AudioSource>& source : Scripts::Get().audioManager->effectsAudioSources) {
      if (source && source->clip && source->clip->name() == aName + "_SFX") ++count;
    }
    return count;
  }

  static int Emitting(const GameObject& jetpack) {
    int on = 0;
    for (const ParticleSystem* flame : jetpack.GetComponentsInChildren<ParticleSystem>(true)) {
      on += flame->emissionEnabled ? 1 : 0;
    }
    return on;
  }
};

// Each row builds its own hero, ends his thrust in one way and then expects the same silence.
// State, loop, cut-off sound and flames are checked together, since each ending must stop them
// all.
TEST_F(AbilitiesTest, TheJetpackLiftsWhileJumpIsHeldAndFallsSilentWhenThrustEndsForAnyReason) {
  enum class End { Release, InputOff, IntoACar, HeroGone };
  struct Row {
    const char* what;
    bool inputOn;
    float startUpward;  // the hero's upward speed before the first thrust step
    End end;
  };
  const Row rows[] = {
      {"released: the cut-off plays once and the loop stops", true, 0.0f, End::Release},
      {"input taken away mid-thrust ends it", true, 0.0f, End::InputOff},
      {"a jump's start above 15 is cut to 15", true, 30.0f, End::Release},
      {"getting into a car mid-thrust stops the loop", true, 0.0f, End::IntoACar},
      {"the hero gone mid-thrust stops the loop", true, 0.0f, End::HeroGone},
      {"without input nothing happens", false, 0.0f, End::Release},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Gorvak* hero = PlaceGorvak();
    ASSERT_NE(hero, nullptr);
    if (!row.inputOn) hero->AllowInput(false);
    auto* jetpack = hero->gameObject().AddComponent<Jetpack>();
    jetpack->Initialize();
    ASSERT_TRUE(jetpack->jetpack);
    EXPECT_EQ(jetpack->jetpack->parent(), hero->spine.get());
    EXPECT_EQ(Emitting(*jetpack->jetpack), 0) << "the flames start out";
    Step(2);
    // The row with 30 starts above the limit of 15 checked after the first thrust, and would fail
    // if thrust only added to the speed.
    hero->characterMotor->movement.velocity.y = row.startUpward;
    Buttons().PressButton("Jump");
    // The frame step sees the button, the next frame's physics step thrusts.
    Step(2);
    if (!row.inputOn) {
      Step(20);
      EXPECT_FALSE(jetpack->jetpackState);
      EXPECT_EQ(Playing("JetPackThrust") + Playing("JetPackIgnition"), 0);
      EXPECT_LT(hero->gameObject().transform().position().y, 0.5f);
    } else {
      EXPECT_TRUE(jetpack->jetpackState);
      EXPECT_EQ(Playing("JetPackThrust"), 1);
      EXPECT_EQ(Playing("JetPackIgnition"), 1);
      const Handle<AudioSource> loop = Audio().GetSFX("JetPackThrust");
      ASSERT_TRUE(loop);
      EXPECT_TRUE(loop->loop);
      EXPECT_LE(hero->characterMotor->movement.velocity.y, 15.0f);
      EXPECT_GT(Emitting(*jetpack->jetpack), 0);
      Step(30);
      EXPECT_GT(hero->gameObject().transform().position().y, 2.0f) << "thrust lifts him";
      EXPECT_EQ(Playing("JetPackThrust"), 1) << "one loop however long it is held";
    }
    // Sources of an earlier row's cut-off may still be in the list, so only the increase is
    // compared: 1 for a thrust that ended, 0 for the row that never thrust.
    const int offBefore = Playing("JetPackOff");
    switch (row.end) {
      case End::Release: Buttons().ReleaseButton("Jump"); break;
      case End::InputOff: hero->AllowInput(false); break;
      // An inactive object stands for a hero inside a car; the jetpack sits on that same object
      // and is switched off along with him.
      case End::IntoACar: hero->gameObject().SetActive(false); break;
      // This destroys the Gorvak component and leaves its object, so the jetpack on that object
      // can still be read in the checks below.
      case End::HeroGone: world().Destroy(hero); break;
    }
    Step(3);
    EXPECT_FALSE(jetpack->jetpackState);
    EXPECT_EQ(Playing("JetPackThrust"), 0);
    EXPECT_EQ(Playing("JetPackOff") - offBefore, row.inputOn ? 1 : 0) << "the cut-off, once";
    if (jetpack->jetpack) {
      EXPECT_EQ(Emitting(*jetpack->jetpack), 0);
    }
    // Only the Release rows let go of Jump themselves; a button still down would start the next
    // row's thrust early.
    Buttons().ReleaseAll();
    world().Destroy(&jetpack->gameObject());
    Step(3);
  }
}

TEST_F(AbilitiesTest, AJetpackWithoutAHeroDoesNothingAndFailsNothing) {
  LogCapture log;
  GameObject* holder = world().CreateObject("Nobody");
  auto* jetpack = holder->AddComponent<Jetpack>();
  jetpack->Initialize();
  Buttons().PressButton("Jump");
  Step(10);
  EXPECT_FALSE(jetpack->jetpackOn);
  EXPECT_FALSE(jetpack->jetpackState);
  EXPECT_EQ(Playing("JetPackThrust"), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AbilitiesTest, TimePowersPullTheTimeScaleIntoTheirRange) {
  struct Row {
    const char* power;
    bool held;
    float startScale;
    std::vector<float> scales;  // after each frame's Update
  };
  // The expected scales follow a factor of 1.1 or 0.9 a frame, then a clamp: 0.3 to 1 for
  // PowerSlowMo, 1 to 3 for PowerFastMo. Released slow motion from 0.1 gives 0.11, raised to 0.3,
  // then 0.33 and 0.363; held from 0.31 it gives 0.279, raised to 0.3. Holding slows with one
  // power and speeds up with the other, and releasing goes back towards 1. PowerNone changes
  // nothing.
  const Row rows[] = {
      {"PowerSlowMo", false, 0.1f, {0.3f, 0.33f, 0.363f}},
      {"PowerSlowMo", false, 0.95f, {1.0f, 1.0f}},
      {"PowerSlowMo", true, 1.0f, {0.9f, 0.81f}},
      {"PowerSlowMo", true, 0.31f, {0.3f, 0.3f}},
      {"PowerFastMo", true, 1.0f, {1.1f, 1.21f}},
      {"PowerFastMo", true, 2.9f, {3.0f, 3.0f}},
      {"PowerFastMo", false, 0.1f, {1.0f, 1.0f}},
      {"PowerFastMo", false, 2.0f, {1.8f, 1.62f}},
      {"PowerNone", true, 0.1f, {0.1f, 0.1f}},
  };
  Gorvak* hero = PlaceGorvak();
  ASSERT_NE(hero, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.power) + (row.held ? " held" : " released"));
    std::unique_ptr<Power> power = PowerManager::CreatePower(row.power);
    ASSERT_NE(power, nullptr);
    power->Initialize(hero->gameObject());
    EXPECT_EQ(power->type, row.power);
    Time::SetTimeScale(row.startScale);
    for (float expected : row.scales) {
      EXPECT_EQ(power->Update(row.held), row.held && std::string(row.power) != "PowerNone");
      EXPECT_NEAR(Time::timeScale(), expected, 1e-4f);
    }
  }
  // While the mission has taken input away they leave the time scale alone
  // (a cinematic shot's slow motion stays).
  hero->AllowInput(false);
  for (const char* name : {"PowerSlowMo", "PowerFastMo"}) {
    std::unique_ptr<Power> power = PowerManager::CreatePower(name);
    power->Initialize(hero->gameObject());
    // 0.1 lies outside both ranges, so a single working Update would show at once: it would give
    // 0.3 with PowerSlowMo and 1 with PowerFastMo.
    Time::SetTimeScale(0.1f);
    power->Update(false);
    power->Update(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f) << name;
  }
  // The time scale is global and would otherwise stay at 0.1 for whatever runs next.
  Time::SetTimeScale(1.0f);
}

TEST_F(AbilitiesTest, TheSuperJumpChargesWhileHeldAndJumpsOnRelease) {
  Gorvak* hero = PlaceGorvak();
  ASSERT_NE(hero, nullptr);
  PowerSuperJump power;
  power.Initialize(hero->gameObject());
  CharacterMotor& motor = *hero->characterMotor;
  const float ownHeight = hero->characterData->jumpHeight;
  // More frames than the charge needs: the boost stops at its maximum, and the motor's base height
  // is the hero's own plus that boost of 100.
  for (int frame = 0; frame < 200; ++frame) power.Update(true);
  EXPECT_FLOAT_EQ(power.jumpboost, PowerSuperJump::kMaximumBoost) << "saturates";
  EXPECT_FLOAT_EQ(motor.jumping.baseHeight, ownHeight + 100.0f);
  EXPECT_FALSE(motor.inputJump);
  power.Update(false);
  EXPECT_TRUE(motor.inputJump) << "the release jumps";
  EXPECT_NEAR(power.jumpboost, 90.0f, 1e-3f);
  // No step runs here, so nothing else clears the flag; left set, it would hide whether a later
  // released frame jumps again.
  motor.inputJump = false;
  for (int frame = 0; frame < 200; ++frame) power.Update(false);
  EXPECT_FALSE(motor.inputJump) << "only the release jumps";
  EXPECT_FLOAT_EQ(power.jumpboost, PowerSuperJump::kMinimumBoost) << "decays to the floor";
  EXPECT_NEAR(motor.jumping.baseHeight, ownHeight + 0.001f, 1e-5f);

  // Without its hero it does nothing.
  world().Destroy(hero);
  Step(2);
  const float boost = power.jumpboost;
  power.Update(true);
  EXPECT_FLOAT_EQ(power.jumpboost, boost);
}

TEST_F(AbilitiesTest, EveryKindIsMadeByItsNameAndNothingElse) {
  // The names come from the enum, so a kind added there that the factory doesn't know fails here.
  // SlowMo becomes PowerSlowMo, which must be both the key and the resulting type; gadgets use the
  // bare name.
  for (const std::string_view name : EnumNames<PowerManager::POWERS>()) {
    const std::string className = "Power" + std::string(name);
    std::unique_ptr<Power> power = PowerManager::CreatePower(className);
    ASSERT_NE(power, nullptr) << className;
    GameObject* owner = world().CreateObject("Owner");
    power->Initialize(*owner);
    EXPECT_EQ(power->type, className);
  }
  for (const std::string_view name : EnumNames<GadgetManager::GADGETS>()) {
    std::unique_ptr<Gadget> gadget = GadgetManager::CreateGadget(name);
    ASSERT_NE(gadget, nullptr) << name;
    CharacterData data;
    gadget->Initialize(data, {});
    EXPECT_EQ(gadget->type, name);
    EXPECT_TRUE(gadget->gadgetActive);
  }
  // A name must match in full and in case: the bare power name, a wrong capital and the prefix
  // alone all give null.
  for (const char* wrong : {"SlowMo", "PowerSlowmo", "Power", "", "PowerDefault"}) {
    EXPECT_EQ(PowerManager::CreatePower(wrong), nullptr) << wrong;
  }
  for (const char* wrong : {"Magnets", "magnet", "", "Default"}) {
    EXPECT_EQ(GadgetManager::CreateGadget(wrong), nullptr) << wrong;
  }
}

TEST_F(AbilitiesTest, GadgetsSwitchOnWhatTheyGiveAndOwnershipIsTheHerosList) {
  struct Row {
    GadgetManager::GADGETS gadget;
    const char* sound;  // played once at creation, or none
  };
  const Row rows[] = {
      {GadgetManager::GADGETS::TimeFreeze, "GadgetBulletTime"},
      {GadgetManager::GADGETS::Pigeon, "GadgetHolyPigeon"},
      {GadgetManager::GADGETS::Magnet, "GadgetCashMagnet"},
      {GadgetManager::GADGETS::CashForKills, "GadgetPainKiller"},
      {GadgetManager::GADGETS::RapidFire, nullptr},
  };
  CharacterData data;
  // Starts at 0.2 so that a refill to 1 by the time freeze can be seen; the gadgets of all rows
  // share this data.
  data.bulletTimeAsPercentage = 0.2f;
  for (const Row& row : rows) {
    const std::string name = EnumName(row.gadget);
    SCOPED_TRACE(name);
    // No step runs between this count and the next, so the growth of the list is the number of
    // sounds started while the gadget was made and initialized.
    const std::size_t before = Audio().effectsAudioSources.size();
    std::unique_ptr<Gadget> gadget = GadgetManager::CreateGadget(row.gadget);
    gadget->Initialize(data, {});
    const std::size_t played = Audio().effectsAudioSources.size() - before;
    EXPECT_EQ(played, row.sound ? 1u : 0u);
    if (row.sound) {
      EXPECT_EQ(Playing(std::string(row.sound)), 1);
    }
    gadget->Update();
  }
  EXPECT_FLOAT_EQ(data.bulletTimeAsPercentage, 1.0f) << "the time freeze keeps the charge full";
  EXPECT_TRUE(PickUpManager::Get().pickUpMagnetActive);
  EXPECT_TRUE(WeaponManager::Get().rapidFire);
  // Both managers are singletons, so these flags outlive the gadgets that set them; Initialize is
  // what clears them.
  PickUpManager::Get().Initialize();
  WeaponManager::Get().Initialize();
  EXPECT_FALSE(PickUpManager::Get().pickUpMagnetActive) << "a new mission starts without them";
  EXPECT_FALSE(WeaponManager::Get().rapidFire);

  // Owned means in the list, active or not; nobody owns anything without a hero.
  std::vector<std::unique_ptr<Gadget>> list;
  list.push_back(GadgetManager::CreateGadget(GadgetManager::GADGETS::Pigeon));
  list.back()->Initialize(data, {});
  list.back()->SetGadgetActive(false);
  EXPECT_TRUE(GadgetManager::GadgetOwned(list, "Pigeon"));
  EXPECT_FALSE(GadgetManager::GadgetOwned(list, "Magnet"));
  // The static form searches the list it is given; the form on the manager asks the current hero,
  // so with none, or one without gadgets, the answer is false.
  Scripts::Get().gorvak = nullptr;
  EXPECT_FALSE(GadgetManager::Get().GadgetOwned("Pigeon"));
  PlaceHero(glm::vec3(0.0f));  // a hero that carries no gadgets
  EXPECT_FALSE(GadgetManager::Get().GadgetOwned("Pigeon"));
}

}  // namespace
}  // namespace gorvak::test
