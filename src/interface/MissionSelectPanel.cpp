/*
 * Builds a page of mission buttons one at a time and turns clicks on them into a page change or
 * the start of a mission. Opening the panel, turning a page and an outside rebuild request all go
 * through StartBuilding, which replaces the running build sequence with a new one for currentPage.
 * Each button is named after its mission number, and that name is what OnButton later parses to
 * learn which mission was chosen. IsPlayable is the one test for locked missions, shared by the
 * button's look, the focus and the click.
 */
#include "interface/MissionSelectPanel.h"

#include <charconv>

#include "data/Data.h"
#include "data/GameData.h"
#include "interface/Atlas.h"
#include "interface/AtlasManager.h"
#include "interface/KLocalization.h"
#include "interface/MenuHooks.h"
#include "interface/NamedButtons.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

namespace {

// Two columns of five, 83 units apart.
constexpr float kColumnX = 190.0f;
constexpr float kTopY = 150.0f;
constexpr float kRowStep = 83.0f;
constexpr float kButtonScale = 0.8f;

// Gives null when the shared data, the "Missions" dictionary or the entry is absent or of another
// type. The pointer leads into the shared data, so callers must not keep it past a change of that
// data.
const DataDictionary* MissionEntry(int n) {
  const DicEntry* missions = Data::Get().Shared ? Data::Get().Shared->Find("Missions") : nullptr;
  if (!missions || missions->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = missions->d().Find("Mission" + std::to_string(n));
  return entry && entry->type == EntryType::DICT ? &entry->d() : nullptr;
}

// A template without the named child, or a child without a Text, is passed over, so the two button
// templates need not have the same parts.
void SetText(GameObject& button, const char* child, const std::string& text) {
  GameObject* object = button.Find(child);
  if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->text = text;
}

void SetMark(GameObject& button, const char* mark, bool shown) {
  if (GameObject* object = button.Find(mark)) object->SetActive(shown);
}

}  // namespace

GameObject* MissionSelectPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

// A button whose path finds nothing was reported once, at set-up.
void MissionSelectPanel::Show(const std::string& path, bool shown) const {
  if (GameObject* object = Find(path)) object->SetActive(shown);
}

// All the limits must hold. With unlockedMissions at 12 and loopMissionsAt at 10, mission 11 stays
// locked, and so does a number within both limits that has no data entry.
bool MissionSelectPanel::IsPlayable(int n) {
  const GameData& game = GameData::Get();
  return n >= 1 && n <= game.unlockedMissions && n <= game.loopMissionsAt && MissionEntry(n) != nullptr;
}

void MissionSelectPanel::Awake() {
  ReportMissingPaths(gameObject(), "MissionSelectPanel",
                     {{"missionSelectBackButton", &missionSelectBackButton},
                      {"previousPageButton", &previousPageButton},
                      {"nextPageButton", &nextPageButton}});
  // Without its list the panel has nowhere to build the buttons.
  if (ReportMissingPaths(gameObject(), "MissionSelectPanel", {{"missionList", &missionList}}) > 0) {
    Log::Error("[MissionSelectPanel] " + gameObject().name() + ": set-up failed; the panel is removed");
    World::Current().Destroy(this);
    return;
  }
  // The panel may wake before the atlases are made, so it asks for them itself. If the atlas is
  // still null, buttons keep the target picture of their template.
  if (!AtlasManager::Get().gorvak2TargetsAtlas) AtlasManager::Get().Initialize();
  gorvak2TargetsAtlas = AtlasManager::Get().gorvak2TargetsAtlas;
  missionData = std::make_shared<MissionData>();
  currentPage = 1;
  totalPages = 3;
}

void MissionSelectPanel::OnEnable() {
  // Awake may already have asked for this panel's removal, and then nothing should be built.
  if (IsDestroying()) return;
  if (!shownBefore_) {
    shownBefore_ = true;
    // Only the first showing picks the page from the current mission; later ones keep the page the
    // player left. With ten missions a page, mission 10 opens page 1, mission 11 page 2 and
    // mission 21 page 3.
    const int mission = GameData::Get().mission;
    currentPage = 1;
    if (mission > kMissionsPerPage) currentPage = 2;
    if (mission > 2 * kMissionsPerPage) currentPage = 3;
    StartBuilding();
    return;
  }
  // Hidden while a page was being built (its sequence stopped with it).
  if (!built_) StartBuilding();
}

void MissionSelectPanel::StartBuilding() {
  built_ = false;
  // Two sequences running at once would both add buttons to the same list, so the old one is
  // stopped first.
  if (building()) StopSequence(sequence_);
  sequence_ = StartSequence(MissionSelectPanelSequence());
}

void MissionSelectPanel::ReBuildMissions() { StartBuilding(); }

Sequence MissionSelectPanel::MissionSelectPanelSequence() {
  Log::Info("MissionSelectPanelSequence started on page: " + std::to_string(currentPage));
  // The page and back buttons stay hidden until the page is complete, and come back only where
  // they lead somewhere.
  Show(nextPageButton, false);
  Show(previousPageButton, false);
  Show(missionSelectBackButton, false);
  GameObject* list = Find(missionList);
  if (!list) co_return;
  // Every child of the list goes, so anything laid out there by hand is lost on the first build.
  for (const auto& child : list->children()) World::Current().Destroy(child.get());
  for (int i = 0; i < kMissionsPerPage; ++i) {
    // Numbers run on across pages: with ten a page, i = 3 on page 2 gives (2 - 1) * 10 + 3 + 1 =
    // 14.
    BuildButton(i, (currentPage - 1) * kMissionsPerPage + i + 1);
    MenuHooks::PlaySFX("Interface/Toggle");
    // Spreads the buttons over time. The panel can be hidden or the page turned during this wait,
    // which is why built_ is set only at the very end.
    co_await WaitSeconds{0.1f};
  }
  Show(nextPageButton, currentPage < totalPages);
  Show(previousPageButton, currentPage != 1);
  Show(missionSelectBackButton, true);
  // The current mission's button, or the way back when it is on another page
  // (or locked: a locked button takes no focus).
  const int mission = GameData::Get().mission;
  GameObject* focus = IsPlayable(mission) ? list->Find(std::to_string(mission)) : nullptr;
  MenuHooks::Focus(focus ? focus : Find(missionSelectBackButton));
  built_ = true;
  Log::Info("MissionSelectPanelSequence done!");
}

void MissionSelectPanel::BuildButton(int i, int n) {
  GameObject* list = Find(missionList);
  const bool locked = !IsPlayable(n);
  const std::string& path = locked ? missionLockedButtonPrefab : missionButtonPrefab;
  const GameObject* prefab = ResourceStore::LoadTemplate(path);
  // A failed template costs only this one button; the sequence carries on with the next.
  if (!prefab || !list) {
    Log::Error("[MissionSelectPanel] The mission button " + path + " does not load");
    return;
  }
  GameObject* button = World::Current().Instantiate(*prefab, list);
  const std::string number = std::to_string(n);
  // The name must stay the bare number: the focus lookup and OnButton both depend on it.
  button->SetName(number);
  button->transform().SetLocalScale(glm::vec3(kButtonScale));
  // The first five go down the left column and the rest down the right. For i = 7 the row is 2, so
  // the button sits at x = 190, y = 150 - 83 * 2 = -16.
  const glm::vec2 place(i < 5 ? -kColumnX : kColumnX, kTopY - kRowStep * static_cast<float>(i % 5));
  if (RectTransform* rect = button->GetComponent<RectTransform>()) {
    rect->anchoredPosition = place;
  } else {
    button->transform().SetLocalPosition(glm::vec3(place, 0.0f));
  }
  SetText(*button, "Number", number);
  SetText(*button, "Header", KLocalization::Get("Mission" + number + "HeaderText"));
  SetText(*button, "Description",
          KLocalization::Get(locked ? std::string("MissionLockedDescriptionText")
                                    : "Mission" + number + "DescriptionText"));
  // A fresh record per button: a field the entry leaves out keeps its
  // default, never the previous mission's value.
  missionData = std::make_shared<MissionData>();
  missionData->mission = n;
  if (const DataDictionary* entry = MissionEntry(n)) FillMissionData(*entry, *missionData);
  if (GameObject* target = button->Find("Target")) {
    UiImage* image = target->GetComponent<UiImage>();
    if (image && gorvak2TargetsAtlas)
      image->sprite = gorvak2TargetsAtlas->Get(locked ? "Default" : missionData->target);
  }
  // Marks the newest unlocked mission; MarkProgress takes the mark away again once that mission
  // has a record.
  SetMark(*button, "New", !locked && n == GameData::Get().unlockedMissions);
  if (!locked) MarkProgress(*button, n, *missionData);
}

// Without a record it returns early and leaves the marks as they are. Check and Trophy exclude
// each other: a completed mission gets the trophy from the target score upward, so 500 against a
// target of 500 earns it. Meeting the target time exactly also counts, while the hidden package
// shows even if the mission was not completed.
void MissionSelectPanel::MarkProgress(GameObject& button, int n, const MissionData& fromData) const {
  const MissionDataPtr record = MissionManager::Get().GetMissionByID(n);
  if (!record) return;
  // The targets come from the data, as the running mission's do, so a mark
  // reads the same as the results panel did.
  const bool completed = record->completed;
  SetMark(button, "Check", completed && record->totalScore < fromData.targetScore);
  SetMark(button, "Trophy", completed && record->totalScore >= fromData.targetScore);
  SetMark(button, "Timer", completed && record->totalTime <= fromData.targetTime);
  SetMark(button, "HiddenPackage", record->hiddenPackage);
  SetMark(button, "New", false);
  Log::Info("Mission " + std::to_string(n) + ": " + std::to_string(record->totalScore) + " / " +
            std::to_string(fromData.targetScore) + ", " + std::to_string(record->totalTime) + " / " +
            std::to_string(fromData.targetTime) + ", " + (record->hiddenPackage ? "True" : "False"));
}

void MissionSelectPanel::OnButton(const std::string& aButtonName) {
  if (aButtonName == "NextPageButton" || aButtonName == "PreviousPageButton") {
    const int step = aButtonName == "NextPageButton" ? 1 : -1;
    // The clamp keeps a step past either end on the same page, which is then simply built again.
    currentPage = std::clamp(currentPage + step, 1, totalPages);
    StartBuilding();
    MenuHooks::PlaySFX("Interface/Select");
    return;
  }
  Log::Info("MissionSelectPanel OnButton cannot find button name!");
  // Other names containing "Button" are not missions and end here, before the number parsing could
  // warn about them.
  if (aButtonName.find("Button") != std::string::npos) return;
  int mission = 0;
  const char* end = aButtonName.data() + aButtonName.size();
  const auto parsed = std::from_chars(aButtonName.data(), end, mission);
  // The whole name has to be a number: "12" passes, while "12a" stops short of the end and an
  // empty name gives an error.
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    Log::Warning("[MissionSelectPanel] \"" + aButtonName + "\" is not a mission number");
    return;
  }
  // Locked buttons can be clicked too, and operations can pass in any name, so the lock is tested
  // again here.
  if (!IsPlayable(mission)) {
    Log::Info("[MissionSelectPanel] Mission " + aButtonName + " is locked");
    return;
  }
  // The choice is stored before EndMenu is called, so whatever that sets going already finds the
  // new mission.
  GameData::Get().mission = mission;
  MenuHooks::EndMenu();
  MenuHooks::PlaySFX("Interface/Select");
  MenuHooks::PlaySFX("Interface/StartGame");
}

void MissionSelectPanel::OnClick(GameObject* anObject) {
  if (anObject) OnButton(anObject->name());
}

void MissionSelectPanel::DefineOperations(Operations& ops) {
  // The name arrives as a view and is copied into a string, which is what OnButton takes.
  ops.Define("OnButton", Operations::Function([this](std::string_view name) { OnButton(std::string(name)); }));
  ops.Define("ReBuildMissions", [this] { ReBuildMissions(); });
}

const FieldTable<MissionSelectPanel>& MissionSelectPanel::Fields() {
  using M = MissionSelectPanel;
  static const FieldTable<M> table = FieldTable<M>()
                                         .Add("missionButtonPrefab", &M::missionButtonPrefab)
                                         .Add("missionLockedButtonPrefab", &M::missionLockedButtonPrefab)
                                         .Add("missionList", &M::missionList)
                                         .Add("missionSelectBackButton", &M::missionSelectBackButton)
                                         .Add("previousPageButton", &M::previousPageButton)
                                         .Add("nextPageButton", &M::nextPageButton)
                                         .Add("currentPage", &M::currentPage)
                                         .Add("totalPages", &M::totalPages);
  return table;
}

}  // namespace gorvak
