// Cinematic triggers: only the hero sets them off, on foot or driving, and
// each fires once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "characters/VehicleUser.h"
#include "missions/TriggerInterface.h"
#include "data/GameLayers.h"
#include "platform/physics/BoxCollider.h"

namespace gorvak::test {
namespace {

class Hero : public Behaviour, public VehicleUser {
 public:
  // Empty while the hero is on foot. The driving row points it at the car itself, not at the child
  // whose collider enters.
  Handle<GameObject> vehicle;
  Handle<GameObject> CurrentVehicle() const override { return vehicle; }
};

// The trigger as the physics sees it: something entered its volume.
class Trigger : public TriggerInterface {
 public:
  // Calls the handler directly, so a row chooses the collider that comes in and no overlap has to
  // be simulated.
  void Enter(Collider& anOther) { OnTriggerEnter(anOther); }
};

using TriggerInterfaceTest = MissionFixture;

TEST_F(TriggerInterfaceTest, OnlyTheHeroOnFootOrInHisVehicleSetsItOff) {
  enum class Who { Enemy, EmptyVehicle, HeroOnFoot, HeroDriving, HeroOnFootHittingAnEmptyCar };
  struct Row {
    Who who;
    bool fires;
  };
  // Each row builds its own scene, because a trigger that has fired is inactive and could not
  // serve the next row.
  for (const Row row : {Row{Who::Enemy, false}, Row{Who::EmptyVehicle, false}, Row{Who::HeroOnFoot, true},
                        Row{Who::HeroDriving, true}, Row{Who::HeroOnFootHittingAnEmptyCar, false}}) {
    RecordingBehaviour* interface = AddRecorder("Interface");
    Scripts::Get().interfaceScript = interface;
    GameObject* heroObject = Make("Gorvak");
    heroObject->AddComponent<BoxCollider>();
    Hero* hero = heroObject->AddComponent<Hero>();
    Scripts::Get().gorvak = hero;
    GameObject* car = Make("Sedan");
    GameObject* carBody = Make("Body", car);
    carBody->AddComponent<BoxCollider>();
    GameObject* enemy = Make("EnemySuit");
    enemy->AddComponent<BoxCollider>();
    GameObject* volume = Make("Zelka");
    volume->SetLayer(GameLayers::kTriggers);
    Trigger* trigger = volume->AddComponent<Trigger>();
    // A frame runs before anything enters, so the handler meets a scene that is already under way.
    engine_->Step();

    Collider* entering = nullptr;
    switch (row.who) {
      case Who::Enemy: entering = enemy->GetComponent<Collider>(); break;
      case Who::EmptyVehicle: entering = carBody->GetComponent<Collider>(); break;
      case Who::HeroOnFoot: entering = heroObject->GetComponent<Collider>(); break;
      // The collider belongs to Body, a child of Sedan, so firing here depends on getting from
      // that child to the car the hero names as his.
      case Who::HeroDriving:
        hero->vehicle = car;
        entering = carBody->GetComponent<Collider>();
        break;
      case Who::HeroOnFootHittingAnEmptyCar: entering = carBody->GetComponent<Collider>(); break;
    }
    LogCapture log;
    trigger->Enter(*entering);
    // No triggerName is set in this test, so the log and the interface call carry the object's
    // name, Zelka.
    EXPECT_EQ(log.Contains(LogLevel::Info, "[TriggerInterface] CinematicTrigger activated: Zelka"), row.fires);
    EXPECT_EQ(interface->calls, row.fires ? std::vector<std::string>{"Trigger Zelka"} : std::vector<std::string>{});
    EXPECT_EQ(volume->activeSelf(), !row.fires) << "it fires once per mission";
    // The row's objects go before the next row makes others with the same names and fills the
    // script slots again.
    world().DestroySceneObjects();
    engine_->Step();
  }
}

// The first trigger enters with no interface script set here and must still deactivate itself.
TEST_F(TriggerInterfaceTest, ANamedTriggerTellsItsNameAndWorksWithoutAnInterface) {
  GameObject* heroObject = Make("Gorvak");
  heroObject->AddComponent<BoxCollider>();
  Scripts::Get().gorvak = heroObject->AddComponent<Hero>();
  Trigger* trigger = Make("BossArena")->AddComponent<Trigger>();
  trigger->triggerName = "ZelkaIntro";
  engine_->Step();
  trigger->Enter(*heroObject->GetComponent<Collider>());
  EXPECT_EQ(trigger->triggerName, "ZelkaIntro");
  EXPECT_FALSE(trigger->gameObject().activeSelf());

  RecordingBehaviour* interface = AddRecorder("Interface");
  Scripts::Get().interfaceScript = interface;
  // The first trigger is inactive by now, so a second one is needed. Its object is called
  // BossArena2, yet the interface must hear the triggerName.
  Trigger* second = Make("BossArena2")->AddComponent<Trigger>();
  second->triggerName = "ZelkaIntro";
  engine_->Step();
  second->Enter(*heroObject->GetComponent<Collider>());
  EXPECT_EQ(interface->calls, (std::vector<std::string>{"Trigger ZelkaIntro"}));
}

}  // namespace
}  // namespace gorvak::test
