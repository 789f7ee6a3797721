// The HUD's update pass: each element refreshed from the hero, the running
// mission's record and the wallet, once per frame while the mission runs.

#include <string>

#include "audio/AudioManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/EnumNames.h"
#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "interface/AtlasManager.h"
#include "interface/GamePanel.h"
#include "interface/HudVehicles.h"
#include "interface/KLocalization.h"
#include "interface/KTweenColor.h"
#include "missions/MissionData.h"
#include "platform/core/Layers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// Polls the game's state and carries it to the elements, mostly comparing with the last value
// written so that unchanged texts and sprites are left alone. Without a hero or a mission record,
// the methods that need one return and the last display stands. UpdateWeapon must come before
// UpdateCrosshair, which builds its sprite name from currentWeapon. UpdateVehicle decides which
// boxes are visible on foot or in a vehicle, while the other updates fill them. Health and bullet
// time keep a flag each, so their sounds, tweens and hiding run once per change and not once per
// frame.
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The children of the HUD that the update pass keeps as the hero's state
// says; bullet time leaves them as they are.
bool OwnedByUpdates(const std::string& element) {
  // These may be hidden for a reason of their own, such as the hero sitting in a vehicle.
  // LeaveBulletTimeDisplay switches on what it is not told to skip, and would bring them back
  // wrongly.
  return element == "Crosshair" || element == "BulletTime" || element == "Health" || element == "Weapon" ||
         element == "Explosive" || element == "Gadgets";
}

void SetText(Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

void SetSprite(UiImage* image, const std::shared_ptr<Atlas>& atlas, std::string_view name, bool nativeSize) {
  if (!image || !atlas) return;
  // A name the atlas does not return a sprite for clears the image. The size is then left alone,
  // as there is nothing to take it from.
  image->sprite = atlas->Get(name);
  if (nativeSize && image->sprite) image->SetNativeSize();
}

void SetBar(GameObject* fill, float amount) {
  if (fill) fill->transform().SetLocalScale(glm::vec3(amount, 1.0f, 1.0f));
}

// A warning's colour tween plays in a loop, from its start colour.
void StartWarningTween(KTweenColor* tween, const Color* startColour) {
  if (!tween) return;
  // Health passes red here; bullet time passes null and keeps the start colour its tween already
  // has.
  if (startColour) tween->from = *startColour;
  tween->SetPlayStyle(KTweener::Style::Loop);
  tween->SetEnabled(false);
  tween->SetEnabled(true);
}

// The warning over: the tween rests and the bar takes the tween's end colour.
void StopWarningTween(KTweenColor* tween, GameObject* fill, const Color* startColour) {
  if (!tween) return;
  tween->SetPlayStyle(KTweener::Style::Once);
  if (startColour) tween->from = *startColour;
  tween->SetEnabled(false);
  // A loop may be stopped halfway between its colours, so the resting colour is written outright.
  if (UiImage* image = fill ? fill->GetComponent<UiImage>() : nullptr) image->SetColor(tween->to);
}

void SetButton(GameObject* button, HudVehicles::Button state) {
  // Untouched leaves the button in whatever state it has, which is different from hiding it.
  if (!button || state == HudVehicles::Button::Untouched) return;
  const bool shown = state == HudVehicles::Button::Shown;
  if (button->activeSelf() != shown) button->SetActive(shown);
}

}  // namespace

void GamePanel::UpdateWeapon() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  currentWeapon = std::string(EnumName(hero->currentWeapon));
  // The icon has its own memory, apart from oldWeapon below, so loading the sprite and playing the
  // change animation are decided separately.
  if (weaponIconName != currentWeapon) {
    weaponIconName = currentWeapon;
    SetSprite(weaponIconImage_.get(), AtlasManager::Get().gorvak2IconsAtlas, weaponIconName, true);
  }
  const Weapon* weapon = hero->weapon;
  const bool unlimited = weapon && weapon->unlimitedAmmo;
  SetShown(weaponInfinityIcon_, unlimited);
  if (Text* ammo = weaponAmmo_.get()) {
    // The number and the infinity icon exclude each other. Equal values mean the number is in the
    // wrong state: active with unlimited ammo, or hidden with limited ammo.
    if (ammo->gameObject().activeSelf() == unlimited) ammo->gameObject().SetActive(!unlimited);
    // With no weapon the number reads 0.
    if (!unlimited) SetText(ammo, std::to_string(weapon ? weapon->ammo : 0));
  }
  if (currentWeapon != oldWeapon) {
    WeaponAnimation();
    CrosshairAnimation();
  }
  // Stored after the comparison; any earlier and no change would be seen.
  oldWeapon = currentWeapon;
  if (GameData::Get().mobile) {
    // On mobile, cycling needs at least two weapons and a hero on foot.
    SetShown(cycleWeaponButton_, hero->amountOfWeapons >= 2 && !hero->vehicleData.isInVehicle);
  }
}

void GamePanel::UpdateCrosshair() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  // In a vehicle the name can depend on the vehicle; an empty name means no crosshair.
  // currentWeapon was set by UpdateWeapon.
  const std::string name =
      HudVehicles::CrosshairName(hero->vehicleData.isInVehicle, hero->vehicleData.name, currentWeapon);
  if (name.empty()) {
    SetShown(crosshair_, false);
    return;
  }
  SetShown(crosshair_, true);
  GameObject* under = GameData::Get().currentObjectUnderMouse.get();
  // "Units" names no layer of this game, so only enemies light it.
  const bool on =
      under && (under->layer() == Layers::NameToLayer("Units") || under->layer() == Layers::NameToLayer("Enemies"));
  currentObjectUnderMouse_ = under;
  UiImage* image = crosshairImage_.get();
  // Checked before crosshairShown_ is written, so a sprite is not remembered as drawn when there
  // was no image to draw it.
  if (!image) return;
  const std::string sprite = name + (on ? "On" : "Off");
  // The suffix is part of the remembered name, so moving onto or off an enemy swaps the sprite
  // even with the same weapon.
  if (crosshairShown_ != sprite) {
    crosshairShown_ = sprite;
    SetSprite(image, AtlasManager::Get().gorvak2CrosshairsAtlas, sprite, false);
  }
  // The alpha belongs to the crosshair's fade-in.
  Color colour = on ? kYellow : kWhite;
  colour.a = image->color().a;
  image->SetColor(colour);
}

void GamePanel::UpdateExplosive() {
  const Gorvak* hero = Hero();
  // A hero without an explosive is left to UpdateVehicle, which hides the element.
  if (!hero || !hero->explosive) return;
  const std::string name(EnumName(hero->currentExplosive));
  if (explosiveIconName != name) {
    explosiveIconName = name;
    SetSprite(explosiveIconImage_.get(), AtlasManager::Get().gorvak2IconsAtlas, explosiveIconName, true);
  }
  const ExplosiveData& data = hero->explosive->explosiveData;
  GameObject* count = explosiveAmmo_ ? &explosiveAmmo_->gameObject() : nullptr;
  // Tested first, so the stored count does not matter while ammo is unlimited. Otherwise 1 or more
  // shows the number and 0 hides the whole element.
  if (data.unlimitedAmmo) {
    SetShown(explosiveInfinityIcon_, true);
    if (count) count->SetActive(false);
  } else if (data.ammo >= 1) {
    SetShown(explosiveInfinityIcon_, false);
    if (count && !count->activeSelf()) count->SetActive(true);
    SetText(explosiveAmmo_.get(), std::to_string(data.ammo));
  } else if (data.ammo == 0) {
    SetShown(explosive_, false);
  }
}

void GamePanel::UpdateGadgets() {
  const Gorvak* hero = Hero();
  GameObject* panel = gadgets_.get();
  if (!hero || !panel) return;
  for (const auto& gadget : hero->gadgets) {
    if (!gadget) continue;
    // The icon is the child named after the gadget's type; a type without a child is skipped.
    // Icons are switched on here but not off.
    GameObject* icon = panel->Find(gadget->type);
    if (icon && !icon->activeSelf()) icon->SetActive(true);
  }
}

void GamePanel::UpdateTarget() {
  const MissionData* running = missionData();
  if (!running) return;
  targetsLeft = running->targetsLeft;
  SetText(targetValue_.get(), "x " + std::to_string(targetsLeft));
  // Any change animates, whether targets fell or were added.
  if (targetsLeft != oldTargetsLeft) TargetAnimation();
  oldTargetsLeft = targetsLeft;
}

void GamePanel::UpdateScore() {
  const MissionData* running = missionData();
  // scoreShown_ starts at -1, so a score of 0 is still written the first time; cash and time work
  // the same way. The score's animation is started by PickUp, not here.
  if (!running || running->score == scoreShown_) return;
  scoreShown_ = running->score;
  SetText(scoreValueText_.get(), std::to_string(scoreShown_));
}

void GamePanel::UpdateCash() {
  const std::int32_t cash = GameData::Get().cash;
  if (cash == cashShown_) return;
  cashShown_ = cash;
  SetText(cashValueText_.get(), "$" + GenericFunctionsScript::AddSeparatorInInt(cash, ","));
}

void GamePanel::UpdateTime() {
  const MissionData* running = missionData();
  if (!running || running->time == timeShown_) return;
  timeShown_ = running->time;
  // The record's time is divided by a thousand first: 83500 is formatted as 83.5.
  SetText(timeValueText_.get(),
          GenericFunctionsScript::ConvertTimeToStringMSS(static_cast<float>(running->time) * 0.001f));
}

void GamePanel::UpdatePlayer() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  const CharacterVehicleData& vehicle = hero->vehicleData;
  // On foot the icon is the hero's own. A vehicle with "Traffic" anywhere in its name shares one
  // icon, and any other vehicle uses its full name.
  const std::string name = !vehicle.isInVehicle                                ? std::string("Gorvak")
                           : vehicle.name.find("Traffic") != std::string::npos ? std::string("Traffic")
                                                                               : vehicle.name;
  if (playerIconName_ == name) return;
  playerIconName_ = name;
  SetSprite(playerIcon_.get(), AtlasManager::Get().gorvak2TargetsAtlas, name, false);
}

void GamePanel::UpdateHealth() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  // Health counts in hundredths of the bar, so 50 fills half of it.
  healthAsPercentage = hero->characterData->health * 0.01f;
  healthScale = glm::vec3(healthAsPercentage, 1.0f, 1.0f);
  SetBar(healthFill_.get(), healthAsPercentage);
  // Both comparisons are strict and the flag guards them: 33 health starts the warning, 35 ends
  // it, and a value exactly on the level changes nothing. Without the flag the sound and tween
  // would start anew every frame.
  if (healthAsPercentage < kWarningLevel && !healthWarning) {
    healthWarning = true;
    // -1 starts the looping flash, which goes on until the 0 sent when health recovers.
    ActivateHit(-1);
    if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->PlaySFX("Interface/LowHealth", 1.0f, -1);
    StartWarningTween(healthTween_.get(), &kRed);
  } else if (healthAsPercentage > kWarningLevel && healthWarning) {
    healthWarning = false;
    ActivateHit(0);
    if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->StopSFX("LowHealth");
    StopWarningTween(healthTween_.get(), healthFill_.get(), &kWhite);
  }
}

void GamePanel::LookUpVehicleHint(const std::string& vehicleName) {
  // The name is kept with the text, so UpdateMessage asks for the translations once per vehicle
  // and not once per frame.
  hintVehicle_ = vehicleName;
  // A text that is missing shows nothing here, rather than its key.
  const auto text = [](const std::string& key) {
    std::string found = KLocalization::Get(key);
    return found == key ? std::string() : found;
  };
  hint_ = text(vehicleName + "HeaderText") + "\n" + text(vehicleName + "DescriptionText");
}

void GamePanel::UpdateMessage() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  const CharacterVehicleData& vehicle = hero->vehicleData;
  if (!vehicle.isInVehicle || !HudVehicles::IsKnown(vehicle.name)) {
    // Forgetting the vehicle makes the next ride look its text up again, even in the same one.
    hintVehicle_.clear();
    SetText(messageText_.get(), "");
    return;
  }
  if (hintVehicle_ != vehicle.name) LookUpVehicleHint(vehicle.name);
  SetText(messageText_.get(), hint_);
}

void GamePanel::SetVehicleButtons(std::string_view vehicleName) {
  const HudVehicles::TouchButtons buttons =
      HudVehicles::ButtonsFor(inVehicle ? std::optional<std::string_view>(vehicleName) : std::nullopt);
  SetButton(primaryFireButton_.get(), buttons.primaryFire);
  SetButton(secondaryFireButton_.get(), buttons.secondaryFire);
  SetButton(driftButton_.get(), buttons.drift);
  SetButton(crouchButton_.get(), buttons.crouch);
  SetButton(jumpButton_.get(), buttons.jump);
  SetButton(gorvakTimeButton_.get(), buttons.gorvakTime);
}

void GamePanel::UpdateVehicle() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  const CharacterVehicleData& vehicle = hero->vehicleData;
  inVehicleRange = vehicle.canEnterVehicle;
  inVehicle = vehicle.isInVehicle;
  // Written only during a ride, so after getting out it still names the last vehicle.
  if (inVehicle) inVehicleName = vehicle.name;
  SetShown(vehicle_, inVehicle || inVehicleRange);
  // The enter and exit signs exclude each other and are set only while their parent is shown.
  if (inVehicle || inVehicleRange) {
    SetShown(vehicleExit_, inVehicle);
    SetShown(vehicleEnter_, !inVehicle);
  }
  const bool onFoot = !inVehicle;
  SetShown(bulletTime_, onFoot);
  SetShown(health_, onFoot);
  SetShown(weapon_, onFoot);
  SetShown(gadgets_, onFoot);
  // Any count but 0 shows the box; UpdateExplosive hides it at 0 too, so the two agree.
  const bool grenades = hero->explosive && hero->explosive->explosiveData.ammo != 0;
  SetShown(explosive_, onFoot && grenades);
  if (GameData::Get().mobile) SetVehicleButtons(vehicle.name);
}

void GamePanel::UpdateBulletTime() {
  const Gorvak* hero = Hero();
  if (!hero) return;
  // Already a fraction, unlike health, so it goes to the bar unscaled.
  bulletTimeAsPercentage = hero->characterData->bulletTimeAsPercentage;
  bulletTimeScale = glm::vec3(bulletTimeAsPercentage, 1.0f, 1.0f);
  SetBar(bulletTimeFill_.get(), bulletTimeAsPercentage);
  // Compares the hero's state with the flag, so entering and leaving are handled once each.
  if (hero->isInBulletTime && !bulletTimeWarning) {
    bulletTimeWarning = true;
    EnterBulletTimeDisplay();
  } else if (!hero->isInBulletTime && bulletTimeWarning) {
    bulletTimeWarning = false;
    LeaveBulletTimeDisplay();
  }
}

// Bullet time clears the screen of all but the bars, the boxes, the
// crosshair and the player's icon; the touch controls stay, and so do the
// fingers held on them: the bullet-time button is held for as long as the
// slow motion lasts, and a release here would end it at the next frame.
void GamePanel::EnterBulletTimeDisplay() {
  if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->SetAllMusicVolume(0.1f);
  StartWarningTween(bulletTimeTween_.get(), nullptr);
  for (const std::string& name : hudObjects) {
    // The player's icon is skipped here and then shown explicitly below, in case something else
    // had hidden it.
    if (OwnedByUpdates(name) || name == "Player") continue;
    if (GameObject* element = gameObject().Find(name)) element->SetActive(false);
  }
  SetShown(player_, true);
  // Read before the label is hidden, or it would always be false. The count lives on: 2 kills
  // before and 3 during the slow motion make 5, paid as MultiKill once the label is back and the
  // timer has run out.
  killStreakWasShown_ = killStreak_ && killStreak_->activeSelf();
  SetShown(killStreak_, false);
}

void GamePanel::LeaveBulletTimeDisplay() {
  // The volume comes from the player's data, not from a value saved on entry, so a setting changed
  // meanwhile is respected.
  if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->SetAllMusicVolume(Data::Get().musicVolume);
  StopWarningTween(bulletTimeTween_.get(), bulletTimeFill_.get(), nullptr);
  // Earlier visibility is not remembered: all listed elements found come back on, except those the
  // updates own.
  for (const std::string& name : hudObjects) {
    if (OwnedByUpdates(name)) continue;
    if (GameObject* element = gameObject().Find(name)) element->SetActive(true);
  }
  // A streak that was on screen comes back and is paid; kills made only in
  // bullet time wait for the next kill to show.
  if (killStreakWasShown_) SetShown(killStreak_, true);
  killStreakWasShown_ = false;
}

}  // namespace gorvak
