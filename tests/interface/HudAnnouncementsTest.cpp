// The HUD's announcements: a card per pickup, score gain, streak award and
// special hit with what each books, the kill streak, and the hit flash.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "missions/MedalsBaseManager.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "missions/ShopItemManager.h"

namespace gorvak::test {
namespace {

// Channels go in as 0 to 255 and come out as 0 to 1 with alpha fixed at 1, so Rgb(188, 28, 28) is
// about 0.737, 0.110, 0.110.
Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

class HudAnnouncements : public HudFixture {
 protected:
  // The base set-up has to run first: it loads the data the medal table is read from and starts
  // the engine whose world the hero and the HUD are put into. The hero's own frame step is off, so
  // fields such as isInBulletTime stay as a test sets them.
  void SetUp() override {
    HudFixture::SetUp();
    GameData::Get().medalProgression = Data::Get().GetGlobals()["MedalProgression"].dShared();
    MedalsManager::Install();
    mission_ = &RunMission();
    hero_ = &PlaceHero(false);
    hud_ = &ShowHud();
  }

  // Found by tag in the whole world, not below the panel, so a leftover card counts wherever it
  // hangs.
  std::vector<GameObject*> Cards() { return world().FindObjectsWithTag("PickUpDynamic"); }
  // Null for no card and also for two or more, so one check against null covers both a missing
  // card and an old one that was not cleared away.
  GameObject* Card() {
    const std::vector<GameObject*> cards = Cards();
    return cards.size() == 1 ? cards.front() : nullptr;
  }

  // Points into the record MissionManager holds. Another RunMission() call puts a new record in
  // its place, and this pointer does not follow.
  MissionData* mission_ = nullptr;
  Gorvak* hero_ = nullptr;
  GamePanel* hud_ = nullptr;
};

// One announcement and what must come of it. The gains are differences, not totals, so the rows
// can follow one another on the same mission and wallet.
struct CardRow {
  std::string name;
  int score;  // what the caller passes
  std::string header;
  std::string description;
  Color headerColour;
  Color headerOutline;
  std::string icon;  // empty: no badge
  // May differ from the score passed in: the Score row passes 250 and adds 0, while DoubleKill
  // passes 0 and adds 100 from its own entry.
  int scoreAdded;
  int cashAdded;
  std::string sound;  // empty: none
};

// White with zero alpha, the outline expected on the plain score card, where no outline is to be
// seen.
const Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The rows run in turn through one HUD. What is booked is read straight after PickUp, before any
// frame has run, while the card is looked up one frame later.
TEST_F(HudAnnouncements, EveryNameShowsItsCardAndBooksWhatItStandsFor) {
  const Color white = Rgb(255, 255, 255), black = Rgb(0, 0, 0), red = Rgb(188, 28, 28), green = Rgb(0, 197, 85),
              blue = Rgb(50, 100, 170), orange = Rgb(253, 82, 21), yellow = Rgb(255, 210, 84), pink = Rgb(255, 85, 213),
              purple = Rgb(177, 35, 172), grey = Rgb(128, 128, 128), pureRed = Rgb(255, 0, 0);
  // Where a described card ends in an amount, that amount is also what is booked: "$ 150" goes
  // with 150 cash, "+500" with 500 score. The Score row is the exception, since it shows "+250"
  // and books nothing.
  const std::vector<CardRow> rows = {
      {"Score", 250, "", "+250", white, kClear, "", 0, 0, ""},
      {"HealthSmall", 0, "First Aid", "Ten points of health back.", red, black, "", 0, 0, "Interface/PickUpHealth"},
      {"HealthBig", 0, "Medkit", "Health back to full.", red, black, "", 0, 0, "Interface/PickUpHealth"},
      {"CashSmall", 0, "Cash", "A little cash. $ 50", green, black, "", 0, 50, "Interface/PickUpCash"},
      {"CashMedium", 0, "Cash", "A roll of cash. $ 150", green, black, "", 0, 150, "Interface/PickUpCash"},
      {"CashBig", 0, "Cash Pile", "A pile of cash. $ 400", green, black, "", 0, 400, "Interface/PickUpCash"},
      {"CashBriefcase", 0, "Briefcase", "A briefcase full of cash. $ 1500", green, black, "", 0, 1500,
       "Interface/PickUpCash"},
      {"Silver", 0, "Silver Bar", "A bar of silver, worth a good sum. $ 250", grey, white, "", 0, 250,
       "Interface/PickUpValuable"},
      {"Gold", 0, "Gold Bar", "A bar of gold, worth a fortune. $ 500", yellow, white, "", 0, 500,
       "Interface/PickUpValuable"},
      {"Ruby", 0, "Ruby", "A deep red gem. $ 1000", pureRed, red, "", 0, 1000, "Interface/PickUpValuable"},
      {"Diamond", 0, "Diamond", "The finest stone in the city. $ 2500", blue, white, "", 0, 2500,
       "Interface/PickUpValuable"},
      {"Weapon", 50, "Weapon Crate", "A new gun, or ammunition for one you carry.", blue, white, "", 50, 0,
       "Interface/PickUpWeapon"},
      {"AK47", 50, "AK47", "An assault rifle.", blue, white, "", 50, 0, "Interface/PickUpWeapon"},
      {"Remington", 50, "Remington", "A pump shotgun.", blue, white, "", 50, 0, "Interface/PickUpWeapon"},
      {"Rpg", 50, "Rpg", "A rocket launcher.", blue, white, "", 50, 0, "Interface/PickUpWeapon"},
      {"DesertEagle", 50, "Desert Eagle", "Pistol ammunition.", blue, white, "", 50, 0, "Interface/PickUpWeapon"},
      {"Explosive", 25, "Grenades", "A handful of grenades to throw.", red, black, "", 25, 0, "Interface/PickUpAmmo"},
      {"Gadget", 100, "Mystery Box", "A gadget you do not own yet.", orange, yellow, "", 100, 0,
       "Interface/PickUpGadget"},
      {"Pigeon", 100, "Pigeon", "A pigeon that finds your enemies.", orange, yellow, "", 100, 0,
       "Interface/PickUpGadget"},
      {"RapidFire", 100, "Rapid Fire", "Your guns fire faster.", orange, yellow, "", 100, 0, "Interface/PickUpGadget"},
      {"TimeFreeze", 100, "Time Freeze", "Stop the clock around you.", orange, yellow, "", 100, 0,
       "Interface/PickUpGadget"},
      // Counted once, without the kill bonus its name would suggest.
      {"CashForKills", 100, "Cash For Kills", "Every kill pays.", orange, yellow, "", 100, 0, "Interface/PickUpGadget"},
      {"Magnet", 100, "Cash Magnet", "Pickups fly to you.", orange, yellow, "", 100, 0, "Interface/PickUpGadget"},
      {"GadgetBonus", 500, "Gadget Bonus", "You own every gadget: a bonus instead. +500", orange, yellow, "", 500, 0,
       "Interface/ScoreLarge"},
      {"HiddenPackage", 0, "Hidden Package", "You found this mission's hidden package!", yellow, purple, "", 0, 0,
       "Interface/PickUpHiddenPackage"},
      {"ColdOne", 0, "Cold One", "A cold can. Cheers!", green, white, "", 0, 0, "Interface/PickUpColdOne"},
      {"DoubleKill", 0, "Double Kill", "Two in a row! +100", white, grey, "DoubleKill", 100, 0, "Interface/ScoreLarge"},
      {"TripleKill", 0, "Triple Kill", "Three in a row! +250", orange, red, "TripleKill", 250, 0,
       "Interface/ScoreLarge"},
      {"MultiKill", 0, "Multi Kill", "They keep falling! +500", red, pink, "MultiKill", 500, 0, "Interface/HighScore"},
      {"UltraKill", 0, "Ultra Kill", "Ten and counting! +1000", pink, purple, "UltraKill", 1000, 0,
       "Interface/HighScore"},
      {"GodLikeKill", 0, "Unstoppable", "Nobody stands in your way! +2500", purple, black, "GodLikeKill", 2500, 0,
       "Interface/Achievement"},
      {"Headshot", 0, "Headshot", "Right between the eyes.", black, red, "", 0, 0, "Interface/PickUpHeadshot"},
  };
  for (const CardRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Taken anew for each row, so a wrong amount in one row does not spoil the rows after it.
    const std::int32_t score = mission_->score;
    const std::int32_t cash = GameData::Get().cash;
    // A fresh capture for each row keeps the sounds of earlier rows out of the comparison below.
    LogCapture log;
    hud_->PickUp(row.name, row.score);
    EXPECT_EQ(mission_->score - score, row.scoreAdded);
    EXPECT_EQ(GameData::Get().cash - cash, row.cashAdded);
    // Compares the whole list, so a second sound fails the row just as a missing or wrong one
    // does.
    EXPECT_EQ(Sounds(log), row.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.sound});
    // The card of the row before was still up until now. After this frame the new one must stand
    // alone.
    Step();
    GameObject* card = Card();
    ASSERT_NE(card, nullptr) << "one card at a time";
    const Text* header = card->Find("Header")->GetComponent<Text>();
    const Text* description = card->Find("Description")->GetComponent<Text>();
    EXPECT_EQ(header->text, row.header);
    EXPECT_EQ(description->text, row.description);
    EXPECT_EQ(header->color(), row.headerColour);
    EXPECT_EQ(header->outlineColor, row.headerOutline);
    // The icon object is there for every card and is switched off when the name has no badge.
    EXPECT_EQ(card->Find("Icon")->activeSelf(), !row.icon.empty());
    if (!row.icon.empty()) {
      EXPECT_EQ(card->Find("Icon")->GetComponent<UiImage>()->sprite->name, row.icon);
      EXPECT_EQ(description->color(), white);
    }
    EXPECT_EQ(hud_->ShownCard().name, row.name);
  }
  // Effects beyond score and wallet, read once after the whole table: both medals must stand at
  // exactly one, so a row that counted twice, or a second row that counted too, would show here.
  EXPECT_TRUE(mission_->hiddenPackage);
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::POSTMAN), 1);
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::THEPROFESSIONAL), 1);
}

// CashBig is worth 400, so the doubled pickup puts 800 into the empty wallet. The 500 passed as
// score has no part in that sum.
TEST_F(HudAnnouncements, ShopItemNineDoublesEveryCashPickup) {
  GameData::Get().boughtShopItems.push_back("ShopItem9");
  // The multiplier is read when the HUD shows, so an item bought just
  // before playing counts.
  panel_->SetActive(false);
  panel_->SetActive(true);
  ASSERT_EQ(hud_->cashMultiplier, 2);
  hud_->PickUp("CashBig", 500);
  Step();
  EXPECT_EQ(GameData::Get().cash, 800);
  const std::string description = Card()->Find("Description")->GetComponent<Text>()->text;
  // " $ 800" is six characters long, so this compares the end of the text and leaves the
  // translated words before it out of the test. The card must show the doubled amount, not the 400
  // of the entry.
  EXPECT_EQ(description.substr(description.size() - 6), " $ 800");
  // The medal counts the money as it was booked, after doubling.
  EXPECT_EQ(MedalsBaseManager::Progress(Medal::MONEYMAN), 800);
}

// With room for 100 more, adding 2500 must land on the maximum and drop the rest. The Diamond then
// tries the same limit through PickUp with the wallet already full.
TEST_F(HudAnnouncements, TheWalletStopsAtItsLargestValue) {
  GameData::Get().cash = GamePanel::kMaximumCash - 100;
  hud_->AddCash(2500);
  EXPECT_EQ(GameData::Get().cash, GamePanel::kMaximumCash);
  hud_->PickUp("Diamond");
  EXPECT_EQ(GameData::Get().cash, GamePanel::kMaximumCash);
}

// A name without an entry has to leave everything alone: no money, no new card, and the Gold card
// neither replaced nor removed.
TEST_F(HudAnnouncements, AnUnknownNameIsRefusedAndTheLastCardStays) {
  hud_->PickUp("Gold");
  Step();
  const std::int32_t cash = GameData::Get().cash;
  LogCapture log;
  hud_->PickUp("Platinum", 10);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[GamePanel] PickUp Platinum: no PickUps entry"));
  EXPECT_EQ(GameData::Get().cash, cash);
  EXPECT_EQ(hud_->ShownCard().name, "Gold");
  // Still the one card from Gold. A second, empty card for the refused name would make this two.
  EXPECT_EQ(Cards().size(), 1u);
}

// Booking must not depend on the card being drawn: the 50 arrives although the area that holds the
// cards is switched off.
TEST_F(HudAnnouncements, AHiddenPickUpAreaBooksWithoutACard) {
  Element("PickUpCards").SetActive(false);
  hud_->PickUp("CashSmall");
  Step();
  EXPECT_EQ(GameData::Get().cash, 50);
  EXPECT_TRUE(Cards().empty());
}

// The mission manager and the HUD both deal with these 100 points, but one of them may book them.
// If both did, the score would read 200. This fits the Score row in the table above, which shows
// its amount and adds nothing.
TEST_F(HudAnnouncements, TheProcessedTargetIsScoredOnceAndTheHudShowsIt) {
  MissionManager::Get().ProcessTarget("EnemySuit", 100);
  Step();
  EXPECT_EQ(mission_->score, 100);
  EXPECT_EQ(hud_->ShownCard().description, "+100");
  EXPECT_EQ(TextOf("Score/ScoreValue"), "100");
}

// A streak length with the cards and the score it must end in.
struct StreakRow {
  int kills;
  std::vector<std::string> cards;  // in the order they were shown
  int score;
};

TEST_F(HudAnnouncements, AStreakPaysEveryTierItReachedThreeSecondsAfterItsLastKill) {
  // From four kills on the tiers add up: 12 kills pay 500 + 1000 = 1500, and 25 pay 500 + 1000 +
  // 2500 = 4000. Below that a single tier pays, so three kills give 250 and not 100 + 250. One
  // kill gives 25 and no card.
  const std::vector<StreakRow> rows = {
      {1, {}, 25},
      {2, {"DoubleKill"}, 100},
      {3, {"TripleKill"}, 250},
      {4, {"MultiKill"}, 500},
      {12, {"MultiKill", "UltraKill"}, 1500},
      {25, {"MultiKill", "UltraKill", "GodLikeKill"}, 4000},
  };
  for (const StreakRow& row : rows) {
    SCOPED_TRACE(row.kills);
    // Back to zero, so the score read at the end of the row is the pay of this streak alone.
    mission_->score = 0;
    // One kill a frame: even 25 kills take less than half a second, so no streak can run out while
    // it is being built up.
    for (int kill = 0; kill < row.kills; ++kill) {
      hud_->AddKillStreakKill();
      Step();
    }
    EXPECT_TRUE(Shown("KillStreak"));
    EXPECT_EQ(TextOf("KillStreak/Text"), "x" + std::to_string(row.kills));
    LogCapture log;
    // 174 frames, which with the frame after the last kill makes 175, just short of the 180 in
    // three seconds. The 12 frames that follow carry it past the end.
    Seconds(2.9f);
    EXPECT_EQ(mission_->score, 0) << "paid only once the streak ends";
    Seconds(0.2f);
    std::vector<std::string> shown;
    for (const LogCapture::Line& line : log.Lines()) {
      static const std::string kMark = "[GamePanel] PickUp ";
      // Finding the mark at position 0 means the line starts with it, and what follows is the
      // announced name. A refused name logs extra words after it and so would fail the comparison
      // too.
      if (line.text.rfind(kMark, 0) == 0) shown.push_back(line.text.substr(kMark.size()));
    }
    std::vector<std::string> expected = row.cards;
    // A single kill is announced under this name as well, though it brings up no card, so the log
    // has an entry where the row's card list is empty.
    if (row.kills == 1) expected = {"OneKill"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(mission_->score, row.score);
    EXPECT_FALSE(Shown("KillStreak"));
    EXPECT_EQ(hud_->killStreakAmount, 0);
    // Several tiers are announced one after the other, and the last of them is the card left
    // showing.
    const std::string last = row.cards.empty() ? "" : row.cards.back();
    if (!last.empty()) {
      EXPECT_EQ(hud_->ShownCard().name, last);
    }
    Seconds(1.0f);
  }
}

// Five seconds after the first kill the streak is still open, because just 2.5 have passed since
// the second. Another 0.6 makes 3.1 and it is paid as a double.
TEST_F(HudAnnouncements, AKillWithinThreeSecondsOfTheLastKeepsTheStreakGoing) {
  hud_->AddKillStreakKill();
  Seconds(2.5f);
  hud_->AddKillStreakKill();
  Seconds(2.5f);
  EXPECT_EQ(mission_->score, 0) << "the second kill set the three seconds going again";
  Seconds(0.6f);
  EXPECT_EQ(hud_->ShownCard().name, "DoubleKill");
  // Game time: slowed to a tenth, three seconds last thirty.
  Time::SetTimeScale(0.1f);
  hud_->AddKillStreakKill();
  // Ten seconds of frames are one second of game time, so the new streak is still running and the
  // old card is still the last one. The next 21 bring the total to 3.1.
  Seconds(10.0f);
  EXPECT_EQ(hud_->ShownCard().name, "DoubleKill");
  Seconds(21.0f);
  EXPECT_EQ(hud_->ShownCard().name, "") << "one kill scores without a card";
  EXPECT_EQ(mission_->score, 100 + 25);
}

// The first two kills are counted but start no three-second wait. The third, made after bullet
// time, shows all of them as x3 and starts the wait for the whole streak.
TEST_F(HudAnnouncements, KillsInBulletTimeCountSilentlyUntilTheNextKillShowsThem) {
  hero_->isInBulletTime = true;
  hud_->AddKillStreakKill();
  hud_->AddKillStreakKill();
  Step();
  EXPECT_FALSE(Shown("KillStreak"));
  // Longer than a shown streak would last, so a wait that had started unseen would have paid by
  // now.
  Seconds(4.0f);
  EXPECT_EQ(mission_->score, 0) << "a streak never shown is not paid";
  hero_->isInBulletTime = false;
  Step(2);
  hud_->AddKillStreakKill();
  Step();
  EXPECT_TRUE(Shown("KillStreak"));
  EXPECT_EQ(TextOf("KillStreak/Text"), "x3");
  Seconds(3.5f);
  EXPECT_EQ(hud_->ShownCard().name, "TripleKill");
}

// A weaker hit joins the sequence later, and all strengths end on Hit3: strength 3 starts at Hit1,
// strength 1 shows Hit3 alone.
TEST_F(HudAnnouncements, TheHitFlashShowsTheFramesOfItsStrength) {
  struct Row {
    int strength;
    std::vector<std::string> frames;
  };
  const std::vector<Row> rows = {{1, {"Hit3"}}, {2, {"Hit2", "Hit3"}}, {3, {"Hit1", "Hit2", "Hit3"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.strength);
    LogCapture log;
    hud_->ActivateHit(row.strength);
    std::vector<std::string> frames;
    // Looks at the sprite before each of 90 frames, one and a half seconds, in which the flash
    // must also have ended.
    for (int i = 0; i < 90; ++i) {
      const std::string sprite = hud_->HitSprite();
      // Notes a sprite when it changes and skips the dark moments, so the list holds the order of
      // the frames and not how long each one stays.
      if (!sprite.empty() && (frames.empty() || frames.back() != sprite)) frames.push_back(sprite);
      Step();
    }
    EXPECT_EQ(frames, row.frames);
    EXPECT_FALSE(hud_->HitShown());
    EXPECT_EQ(Sounds(log), std::vector<std::string>{"Interface/Hit"});
    EXPECT_TRUE(log.Contains("HitSequence ended!"));
  }
}

// A strength of -1 starts the flash that repeats until it is stopped. A normal hit on top must
// neither replace it nor end it, so after three seconds it is still looping and no end has been
// logged.
TEST_F(HudAnnouncements, AHitDuringTheEndlessFlashOnlySounds) {
  hud_->ActivateHit(-1);
  Seconds(0.3f);
  // Begun after the first call, so the single sound expected below belongs to the second hit.
  LogCapture log;
  hud_->ActivateHit(2);
  EXPECT_TRUE(hud_->hitLooping);
  EXPECT_EQ(Sounds(log), std::vector<std::string>{"Interface/Hit"});
  Seconds(3.0f);
  EXPECT_TRUE(hud_->hitLooping);
  EXPECT_FALSE(log.Contains("HitSequence ended!"));
}

// Hiding the panel for a second must not lose the endless flash: shown again, it is looping
// without another ActivateHit call.
TEST_F(HudAnnouncements, AReShownHudStartsTheEndlessFlashAgain) {
  hud_->ActivateHit(-1);
  Seconds(0.1f);
  ASSERT_TRUE(hud_->HitShown());
  panel_->SetActive(false);
  Seconds(1.0f);
  panel_->SetActive(true);
  EXPECT_TRUE(hud_->hitLooping);
  std::vector<std::string> frames;
  // The flash has to begin again at Hit1. The 60 frames take in one run of the three sprites,
  // since a second Hit1 would be added to the list and fail the test.
  for (int i = 0; i < 60; ++i) {
    const std::string sprite = hud_->HitSprite();
    if (!sprite.empty() && (frames.empty() || frames.back() != sprite)) frames.push_back(sprite);
    Step();
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"Hit1", "Hit2", "Hit3"}));
}

}  // namespace
}  // namespace gorvak::test
