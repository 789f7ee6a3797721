// The HUD's announcements: a card for each pickup, score gain, streak award
// or special hit, the bookings that go with them, the kill streak and the
// red hit flash.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "audio/AudioManager.h"
#include "characters/Gorvak.h"
#include "data/Data.h"
#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "data/GameData.h"
#include "interface/AtlasManager.h"
#include "interface/GamePanel.h"
#include "interface/KLocalization.h"
#include "interface/KTweenAlpha.h"
#include "interface/KTweenPosition.h"
#include "interface/KTweenScale.h"
#include "interface/PickUpStyles.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MissionData.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// Turns a named event into its bookings, a sound and a card, and keeps the kill streak and the hit
// flash beside it. PickUp is the hub: the shared data gives the value and default sound, the style
// table says what to book, and ShowCard puts the finished texts on screen. A streak grows in
// AddKillStreakKill, runs down in UpdateKillStreak and is paid by sending award names back through
// PickUp. The flash is a sequence whose id is kept in hitSequence_, so a later hit can stop it.
constexpr std::string_view kCardTag = "PickUpDynamic";
const glm::vec2 kCardPlace{0.0f, 64.0f};
const glm::vec2 kIconCardPlace{0.0f, 128.0f};
constexpr float kIconCardStartScale = 0.001f;

// Null covers missing shared data, a missing set, an unknown name and an entry that is no
// dictionary. The result points into the shared data, so the caller must not keep it past a
// reload.
const DataDictionary* PickUpEntry(std::string_view name) {
  const DicEntry* set = Data::Get().Shared ? Data::Get().Shared->Find("PickUps") : nullptr;
  if (!set || set->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = set->d().Find(name);
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

std::string EntryString(const DataDictionary& entry, std::string_view key, std::string fallback) {
  const DicEntry* value = entry.Find(key);
  return value && value->type == EntryType::STRING ? value->s() : fallback;
}

// A missing entry or one of another type counts as 0, so such a pickup is still announced but adds
// nothing.
std::int32_t EntryInt(const DataDictionary& entry, std::string_view key) {
  const DicEntry* value = entry.Find(key);
  return value && value->type == EntryType::INT ? static_cast<std::int32_t>(value->i()) : 0;
}

void UpdateMedal(int medal, int value) {
  if (MedalsBaseManager* medals = Scripts::Get().medalsManager.get()) medals->UpdateMedal(medal, value);
}

// Without a running mission the gain is dropped, since score lives in the mission's record. Cash
// lives in GameData and is booked either way.
void AddScore(MissionData* running, std::int32_t value) {
  if (running) running->score += value;
}

// One line of the card: shown with its text and colours, or hidden for "None".
void SetCardLine(GameObject& card, std::string_view line, const std::string& text, const Color& colour,
                 const Color& outline) {
  GameObject* object = card.Find(line);
  if (!object) return;
  Text* label = object->GetComponent<Text>();
  // "None" hides the line, but an empty text does not: a score gain clears its header, and that
  // line stays active with nothing in it.
  const bool shown = text != "None" && label;
  object->SetActive(shown);
  if (!shown) return;
  label->text = text;
  label->SetColor(colour);
  label->outlineColor = outline;
}

template <class T>
void SetTweenEnabled(GameObject& object, bool enabled) {
  if (T* tween = object.GetComponent<T>()) tween->SetEnabled(enabled);
}

}  // namespace

// The name is checked before anything else changes, so a refused pickup leaves the card on screen
// alone. After that the order is: old card away, booking, sound, new card.
void GamePanel::PickUp(std::string_view pickUpName, std::int32_t score) {
  const std::string name(pickUpName);
  const DataDictionary* entry = PickUpEntry(name);
  if (!entry) {
    Log::Warning("[GamePanel] PickUp " + name + ": no PickUps entry of that name; nothing is shown or booked");
    return;
  }
  const std::int32_t value = EntryInt(*entry, "value");
  Log::Info("[GamePanel] PickUp " + name);
  std::string header = KLocalization::Get("PickUp" + name + "HeaderText");
  std::string description = KLocalization::Get("PickUp" + name + "DescriptionText");
  std::string sound = EntryString(*entry, "sound", "None");
  // One card at a time: the cards hang below the HUD's card holder, so only
  // its children are looked at, not the whole scene (a burst of scores in a
  // blast would walk every object of the city once each). Without a holder
  // (a HUD not yet woken) no card was ever shown.
  if (World* world = gameObject().world()) {
    if (const GameObject* holder = pickUps_.get()) {
      for (const auto& card : holder->children()) {
        if (card->tag() == kCardTag) world->Destroy(card.get());
      }
    }
  }
  // Cleared even when the new event brings no card of its own, so ShownCard cannot go on reporting
  // the card just removed.
  cardObject_.reset();
  card_ = {};

  const PickUpStyle& style = PickUpStyles::Find(name);
  MissionData* running = missionData();
  switch (style.booking) {
    case PickUpBooking::None: break;
    case PickUpBooking::ScoreGain:
      // The target that scored booked it; the HUD only shows the gain.
      header.clear();
      // The gain comes from the caller's argument, not from the entry's value: a score of 250
      // reads "+250".
      description = "+" + std::to_string(score);
      ScoreAnimation();
      break;
    case PickUpBooking::Health: HealthAnimation(); break;
    case PickUpBooking::Cash:
      // The text shows the multiplied sum, but AddCash gets the plain value because it multiplies
      // by itself. With value 500 and multiplier 2 the card reads "$ 1000" and 1000 is paid;
      // passing the product would pay 2000.
      description += " $ " + std::to_string(static_cast<std::int64_t>(value) * cashMultiplier);
      AddCash(value);
      break;
    case PickUpBooking::WeaponBox:
      WeaponAnimation();
      AddScore(running, value);
      break;
    case PickUpBooking::ExplosiveBox:
      ExplosiveAnimation();
      AddScore(running, value);
      break;
    case PickUpBooking::PickUpScore: AddScore(running, value); break;
    case PickUpBooking::GadgetBonus:
    case PickUpBooking::KillStreak:
      description += " +" + std::to_string(value);
      AddScore(running, value);
      ScoreAnimation();
      break;
    case PickUpBooking::HiddenPackage:
      // The package is noted in the mission's record, if there is one; the medal is updated in
      // both cases.
      if (running) running->hiddenPackage = true;
      UpdateMedal(Medal::POSTMAN, 1);
      break;
    case PickUpBooking::ColdOne: UpdateMedal(Medal::THEPROFESSIONAL, 1); break;
  }
  // The style's sound wins over the entry's, and "None" from either source means silence.
  if (!style.sound.empty()) sound = std::string(style.sound);
  if (sound != "None") {
    if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->PlaySFX(sound);
  }
  // Bookings and sound are done by now, so a hidden card holder costs the player the card and
  // nothing else.
  if (style.card && pickUps_ && pickUps_->activeInHierarchy()) ShowCard(style, header, description, name);
}

void GamePanel::ShowCard(const PickUpStyle& style, const std::string& header, const std::string& description,
                         std::string_view name) {
  const GameObject* original = ResourceStore::LoadTemplate(pickUpPrefab);
  World* world = gameObject().world();
  if (!original || !world) {
    Log::Error("[GamePanel] no card template " + pickUpPrefab + "; " + std::string(name) + " is not shown");
    return;
  }
  GameObject* card = world->Instantiate(*original, pickUps_.get());
  // PickUp finds the old card by this tag; an untagged card would stay below the next one.
  card->SetTag(std::string(kCardTag));
  RectTransform* rect = card->GetComponent<RectTransform>();
  GameObject* icon = card->Find("Icon");
  const bool withIcon = style.icon != "None";
  if (withIcon) {
    // The card grows out of nothing while its badge turns.
    SetTweenEnabled<KTweenPosition>(*card, false);
    if (rect) rect->anchoredPosition = kIconCardPlace;
    card->transform().SetLocalScale(glm::vec3(kIconCardStartScale));
    // Off and on again, so the tween is enabled afresh even if the template already had it
    // enabled.
    SetTweenEnabled<KTweenScale>(*card, false);
    SetTweenEnabled<KTweenScale>(*card, true);
    if (UiImage* image = icon ? icon->GetComponent<UiImage>() : nullptr) {
      if (const auto& atlas = AtlasManager::Get().gorvak2InterfaceAtlas) image->sprite = atlas->Get(style.icon);
      if (image->sprite) image->SetNativeSize();
    }
    if (icon) icon->SetActive(true);
  } else {
    // Without an icon the card does not grow, so the scale tween is stopped before the full scale
    // is written; left running, it could overwrite that scale.
    SetTweenEnabled<KTweenScale>(*card, false);
    if (rect) rect->anchoredPosition = kCardPlace;
    card->transform().SetLocalScale(glm::vec3(1.0f));
    if (icon) icon->SetActive(false);
  }
  SetCardLine(*card, "Header", header, style.header, style.headerOutline);
  SetCardLine(*card, "Description", description, style.description, style.descriptionOutline);
  // Recorded last, so a card that could not be made leaves the empty record PickUp set.
  cardObject_ = card;
  card_ = {std::string(name), header, description};
}

GamePanel::CardText GamePanel::ShownCard() const { return cardObject_ ? card_ : CardText{}; }

void GamePanel::AddCash(std::int32_t amount) {
  GameData& game = GameData::Get();
  // The wallet stops at its largest value instead of wrapping round.
  const std::int64_t sum = static_cast<std::int64_t>(game.cash) + static_cast<std::int64_t>(cashMultiplier) * amount;
  game.cash = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMaximumCash));
  CashAnimation();
  // The medal gets the new balance, not the gain.
  UpdateMedal(Medal::MONEYMAN, game.cash);
}

// Kill streaks ----------------------------------------------------------------

void GamePanel::AddKillStreakKill() {
  ++killStreakAmount;
  const Gorvak* hero = Hero();
  // In bullet time the kill is counted, but the label stays hidden and the timer is not renewed.
  if (hero && hero->isInBulletTime) return;
  SetShown(killStreak_, true);
  if (Text* text = killStreakText_.get()) text->text = "x" + std::to_string(killStreakAmount);
  Restart(killStreakTweenScale_.get());
  Restart(killStreakTweenAlpha_.get());
  // Every kill shown sets the full three seconds again instead of adding to what is left.
  killStreakTimer = kKillStreakSeconds;
}

void GamePanel::UpdateKillStreak() {
  if (killStreakTimer > 0.0f) {
    killStreakTimer -= Time::deltaTime();
    return;
  }
  // A hidden label blocks the payment and keeps the count. That is how a streak survives bullet
  // time, which hides the label while the timer runs on.
  if (!killStreak_ || !killStreak_->activeSelf()) return;
  // Paid before the count is cleared, because AwardKillStreak reads it.
  AwardKillStreak();
  killStreakAmount = 0;
  SetShown(killStreak_, false);
}

// A long streak pays every tier it reached, the highest last.
void GamePanel::AwardKillStreak() {
  struct Tier {
    std::int32_t fewest;  // kills
    std::int32_t most;
    std::string_view pickUp;
  };
  static constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
  // The first three tiers need an exact count, the others are open upwards: 3 kills pay TripleKill
  // alone, 12 pay MultiKill and then UltraKill. Each PickUp removes the card before it, so the
  // order decides which card is left.
  static constexpr Tier kTiers[] = {
      {1, 1, "OneKill"},      {2, 2, "DoubleKill"},    {3, 3, "TripleKill"},
      {4, kAny, "MultiKill"}, {10, kAny, "UltraKill"}, {25, kAny, "GodLikeKill"},
  };
  const std::int32_t kills = killStreakAmount;
  for (const Tier& tier : kTiers) {
    if (kills >= tier.fewest && kills <= tier.most) PickUp(tier.pickUp);
  }
}

// Hit flash -------------------------------------------------------------------

void GamePanel::ActivateHit(std::int32_t amount) {
  hitAmount = amount;
  // While the endless flash loops, a new hit plays its sound and leaves the loop running; 0 gets
  // through and ends it. Otherwise the old flash is cut short and the new one starts from its
  // first frame.
  if (amount == 0 || !hitLooping) {
    StopSequence(hitSequence_);
    hitSequence_ = 0;
    // A stopped sequence cannot reach its own switching off, so the image is hidden here.
    if (UiImage* image = hitImage_.get()) image->SetEnabled(false);
    hitLooping = false;
  }
  if (amount > 0) {
    if (AudioManager* audio = Scripts::Get().audioManager.get()) audio->PlaySFX("Interface/Hit");
  }
  if (amount != 0 && !hitLooping) hitSequence_ = StartSequence(HitSequence(amount));
}

void GamePanel::RestartEndlessFlash() {
  // Starts the loop directly, since ActivateHit(-1) does nothing for a flash still marked as
  // looping.
  StopSequence(hitSequence_);
  if (UiImage* image = hitImage_.get()) image->SetEnabled(false);
  hitSequence_ = StartSequence(HitSequence(-1));
}

Sequence GamePanel::HitSequence(std::int32_t amount) {
  if (amount == -1) {
    hitLooping = true;
    // A round of the loop is three frames and a dark pause of a quarter second each, so one
    // second.
    hitTimes = 9999;
    amount = 3;
  } else {
    hitLooping = false;
    hitTimes = 1;
  }
  // Strength 1 shows the last frame only, 3 all three.
  const int first = 4 - std::clamp(amount, 1, 3);
  for (int time = 0; time < hitTimes; ++time) {
    if (UiImage* image = hitImage_.get()) image->SetEnabled(true);
    for (int frame = first; frame <= 3; ++frame) {
      // Frames count from 1, the array from 0: strength 2 starts at frame 2 and draws entries 1
      // and 2. The image is fetched again after each wait, as it may have gone meanwhile.
      if (UiImage* image = hitImage_.get()) image->sprite = hitSprites_[static_cast<std::size_t>(frame - 1)];
      co_await WaitSeconds{kHitFrameSeconds};
    }
    if (UiImage* image = hitImage_.get()) image->SetEnabled(false);
    co_await WaitSeconds{kHitFrameSeconds};
  }
  Log::Info("HitSequence ended!");
}

}  // namespace gorvak
