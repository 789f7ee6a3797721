#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Atlas;
class Gorvak;
struct Sprite;
class KTweenAlpha;
class KTweenColor;
class KTweenScale;
class KTweener;
class Text;
class UiImage;
struct MissionData;
struct PickUpStyle;

// The in-game HUD on the panel "GamePanel". Shown by the interface when the
// game starts, it plays the mission's introduction ("GET READY !", the
// mission's card and goals, the go sign), starts the game music and then
// the mission. From then on it refreshes every element once per frame from
// the hero, the running mission's record and the wallet, and announces what
// the game books: pickups, score, kill streaks, and the red flash of a hit.
// It registers as Scripts::Get().gamePanel.
//
// The cards are found by path below the panel (layout fields "getReady",
// "go", "mission", "progress"); the elements by their fixed names below it
// ("Weapon/WeaponAmmo"). A missing element is reported once, naming the
// panel and the path, and left out; the rest of the HUD works on.
class GamePanel : public Behaviour {
 public:
  static const FieldTable<GamePanel>& Fields();

  enum class JoystickSets { Normal = 0, Car = 1, Plane = 2, Turret = 3 };
  enum class JoystickLayout { Normal = 0, Flipped = 1 };
  enum class Joysticks { Left = 0, Right = 1 };

  // Paths below the panel.
  std::string getReadyPath = "GetReady";
  std::string goPath = "Go";
  std::string missionPath = "Mission";
  std::string progressPath = "Progress";
  // The children GamePanelObjectsSetActive shows and hides together: the
  // HUD's boxes, bars and texts, by name.
  std::vector<std::string> hudObjects{"Weapon", "Crosshair",  "Gadgets", "Controls", "PickUpCards",
                                      "Score",  "Cash",       "Message", "Target",   "Time",
                                      "Player", "BulletTime", "Health",  "Hit",      "Minimap", "BossBar"};
  // The template of an announcement card.
  std::string pickUpPrefab = "Prefabs/Interface/PickUpCard_Prefab";

  bool gamePanelSequenceInProgress = false;
  std::string currentWeapon;
  std::string oldWeapon;
  std::string weaponIconName;
  std::string explosiveIconName;
  std::int32_t targetsLeft = 0;
  std::int32_t oldTargetsLeft = 0;
  float healthAsPercentage = 1.0f;
  glm::vec3 healthScale{1.0f};
  bool healthWarning = false;
  float bulletTimeAsPercentage = 1.0f;
  glm::vec3 bulletTimeScale{1.0f};
  bool bulletTimeWarning = false;
  // 2 with the shop item "ShopItem9", read each time the HUD is shown.
  std::int32_t cashMultiplier = 1;
  bool inVehicleRange = false;
  bool inVehicle = false;
  std::string inVehicleName;
  std::int32_t killStreakAmount = 0;
  float killStreakTimer = 0.0f;
  std::int32_t hitAmount = 0;
  bool hitLooping = false;
  std::int32_t hitTimes = 0;

  // Health below this lights the warning, above it ends it.
  static constexpr float kWarningLevel = 0.34f;
  static constexpr float kKillStreakSeconds = 3.0f;
  static constexpr float kHitFrameSeconds = 0.25f;
  static constexpr std::int32_t kMaximumCash = 2147483647;

  // Every direct child but the introduction's cards.
  void GamePanelObjectsSetActive(bool state);
  // Fills the goals card from the stored record of the current mission.
  void CheckProgress(GameObject& progress);

  // The update pass: every element below, in this order. It runs once a
  // frame while the mission is in progress and the introduction is over.
  void UpdatePass();
  void UpdateWeapon();
  void UpdateCrosshair();
  void UpdateExplosive();
  void UpdateGadgets();
  void UpdateTarget();
  void UpdateKillStreak();
  void UpdateScore();
  void UpdateCash();
  void UpdatePlayer();
  void UpdateHealth();
  void UpdateMessage();
  void UpdateTime();
  void UpdateVehicle();
  void UpdateBulletTime();

  // Announces a pickup, a score gain, a streak award or a special hit, and
  // books what the name stands for (cash, pickup score, the hidden package).
  // A name without a "PickUps" entry is refused with a warning.
  void PickUp(std::string_view pickUpName, std::int32_t score = 0);
  void AddCash(std::int32_t amount);
  void AddKillStreakKill();
  // A red flash of strength 1 to 3; -1 loops it until ActivateHit(0).
  void ActivateHit(std::int32_t amount = 3);

  void UpdateJoystickSet(JoystickSets aSet);
  void SetJoystickLayout(JoystickLayout layout);
  void SetJoystick(Joysticks joystick, bool aState);
  // A one-off effect at the hero, gone after lifeTime seconds.
  void CreateParticleGameObject(const GameObject& original, float lifeTime);

  void WeaponAnimation();
  void CrosshairAnimation();
  void ScoreAnimation();
  void CashAnimation();
  void ExplosiveAnimation();
  void TargetAnimation();
  void HealthAnimation();

  // What the HUD shows, for the run report; the text of a hidden element
  // reads empty.
  std::string ElementText(std::string_view element) const;
  std::string CrosshairSprite() const;
  std::string WeaponIcon() const;
  bool WeaponUnlimited() const;
  float BarFill(std::string_view bar) const;
  bool HitShown() const;
  // The sprite a shown image draws; empty while it is hidden.
  std::string HitSprite() const;
  // The card on screen: its name, header and description; empty names none.
  struct CardText {
    std::string name;
    std::string header;
    std::string description;
  };
  CardText ShownCard() const;

  // The game's seconds of the introduction: get ready, the cards, the gap,
  // get ready again, the go sign.
  static constexpr float kGetReadySeconds = 1.0f;
  static constexpr float kCardsSeconds = 3.5f;
  static constexpr float kGapSeconds = 0.5f;
  static constexpr float kReadySeconds = 2.0f;
  static constexpr float kGoSeconds = 3.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence GamePanelSequence();
  Sequence HitSequence(std::int32_t amount);
  void ResumeInterruptedIntroduction();
  void RestartEndlessFlash();
  void StartMissionOnce();
  void StartGameMusic();
  GameObject* Card(const std::string& path) const;
  void FindElements();
  GameObject* Element(std::string_view path) const;
  template <class T>
  T* ElementComponent(std::string_view path, std::string_view kind) const;
  Gorvak* Hero() const;
  MissionData* missionData() const;
  void ReadCashMultiplier();
  void AwardKillStreak();
  void ShowCard(const PickUpStyle& style, const std::string& header, const std::string& description,
                std::string_view name);
  void EnterBulletTimeDisplay();
  void LeaveBulletTimeDisplay();
  void SetShown(const Handle<GameObject>& element, bool shown);
  static void Restart(KTweener* tween);
  void ReleaseTouchButtons();
  void SetVehicleButtons(std::string_view vehicleName);
  void LookUpVehicleHint(const std::string& vehicleName);

  Handle<GameObject> getReady_;
  Handle<GameObject> go_;
  Handle<GameObject> mission_;
  Handle<GameObject> progress_;
  bool interrupted_ = false;
  bool musicStarted_ = false;
  SequenceId hitSequence_ = 0;

  // Elements below the panel.
  Handle<GameObject> controls_;
  Handle<GameObject> weapon_;
  Handle<UiImage> weaponIconImage_;
  Handle<Text> weaponAmmo_;
  Handle<GameObject> weaponInfinityIcon_;
  Handle<KTweenScale> weaponTween_;
  Handle<GameObject> crosshair_;
  Handle<UiImage> crosshairImage_;
  Handle<KTweenScale> crosshairTweenScale_;
  Handle<KTweenAlpha> crosshairTweenAlpha_;
  Handle<GameObject> currentObjectUnderMouse_;
  Handle<GameObject> explosive_;
  Handle<UiImage> explosiveIconImage_;
  Handle<Text> explosiveAmmo_;
  Handle<GameObject> explosiveInfinityIcon_;
  Handle<KTweenScale> explosiveTween_;
  Handle<GameObject> gadgets_;
  Handle<GameObject> score_;
  Handle<Text> scoreValueText_;
  Handle<KTweenScale> scoreTween_;
  Handle<GameObject> killStreak_;
  Handle<Text> killStreakText_;
  Handle<KTweenScale> killStreakTweenScale_;
  Handle<KTweenAlpha> killStreakTweenAlpha_;
  Handle<GameObject> target_;
  Handle<KTweenScale> targetTween_;
  Handle<UiImage> targetIcon_;
  Handle<Text> targetValue_;
  Handle<GameObject> player_;
  Handle<UiImage> playerIcon_;
  Handle<GameObject> health_;
  Handle<GameObject> healthFill_;
  Handle<KTweenColor> healthTween_;
  Handle<GameObject> bulletTime_;
  Handle<GameObject> bulletTimeFill_;
  Handle<KTweenColor> bulletTimeTween_;
  Handle<GameObject> hit_;
  Handle<UiImage> hitImage_;
  Handle<GameObject> cash_;
  Handle<Text> cashValueText_;
  Handle<KTweenScale> cashTweenScale_;
  Handle<GameObject> message_;
  Handle<Text> messageText_;
  Handle<GameObject> pickUps_;
  Handle<GameObject> vehicle_;
  Handle<GameObject> vehicleEnter_;
  Handle<GameObject> vehicleExit_;
  Handle<GameObject> time_;
  Handle<Text> timeValueText_;
  Handle<GameObject> minimap_;
  Handle<GameObject> mobileButtons_;
  Handle<GameObject> joystickLeft_;
  Handle<GameObject> joystickRight_;
  Handle<GameObject> jumpButton_;
  Handle<GameObject> crouchButton_;
  Handle<GameObject> primaryFireButton_;
  Handle<GameObject> secondaryFireButton_;
  Handle<GameObject> driftButton_;
  Handle<GameObject> pauseButton_;
  Handle<GameObject> gorvakTimeButton_;
  Handle<GameObject> cycleWeaponButton_;

  // The last values written, so an unchanged element is left alone.
  std::string crosshairShown_;
  std::string playerIconName_;
  std::int32_t scoreShown_ = -1;
  std::int32_t cashShown_ = -1;
  std::int32_t timeShown_ = -1;
  bool killStreakWasShown_ = false;
  std::string hintVehicle_;
  std::string hint_;
  CardText card_;
  Handle<GameObject> cardObject_;
  // "Hit1" to "Hit3", weakest first.
  std::array<std::shared_ptr<Sprite>, 3> hitSprites_;
  // Elements already reported missing.
  mutable std::vector<std::string> missing_;
};

}  // namespace gorvak
