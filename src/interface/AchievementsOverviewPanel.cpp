/*
 * Fills the medal list in a timed sequence that starts whenever the panel is enabled or a rebuild
 * is asked for. One pass creates the rows and a second one reveals the icons. The key
 * "Achievement" plus the medal number ties them together: it names the row object, begins its text
 * keys and names its sprite. A new run stops the one still going, so two runs never fill the list
 * at once.
 */
#include "interface/AchievementsOverviewPanel.h"

#include "interface/Atlas.h"
#include "interface/AtlasManager.h"
#include "interface/KLocalization.h"
#include "interface/NamedButtons.h"
#include "interface/PanelParts.h"
#include "missions/MedalsBaseManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "startup/Scripts.h"

namespace gorvak {

using namespace PanelParts;

namespace {

// Two columns of five, 80 units apart, from the top.
constexpr float kColumnX = 190.0f;
constexpr float kTopY = 150.0f;
constexpr float kRowStep = 80.0f;
constexpr float kStepSeconds = 0.1f;

// May be null; the callers test for it, and then rows show "0/0" and icons stay off.
MedalsBaseManager* Medals() { return Scripts::Get().medalsManager.get(); }

// Sets the scale back to 1 and places the row by its anchor if it has a RectTransform, otherwise
// by its local position at depth 0.
void Place(GameObject& row, glm::vec2 place) {
  row.transform().SetLocalScale(glm::vec3(1.0f));
  if (RectTransform* rect = row.GetComponent<RectTransform>()) {
    rect->anchoredPosition = place;
  } else {
    row.transform().SetLocalPosition(glm::vec3(place, 0.0f));
  }
}

}  // namespace

GameObject* AchievementsOverviewPanel::Find(const std::string& path) const {
  return FindReferencedObject(gameObject(), path);
}

void AchievementsOverviewPanel::Awake() {
  ReportMissingPaths(
      gameObject(), "AchievementsOverviewPanel",
      {{"achievementsOverview", &achievementsOverview}, {"achievementsBackButton", &achievementsBackButton}});
  // Initialize makes all the atlases, so it runs only when this one is not there yet. The shared
  // pointer taken below keeps this atlas alive even if the manager later makes new ones.
  if (!AtlasManager::Get().gorvak2AchievementsAtlas) AtlasManager::Get().Initialize();
  gorvak2AchievementsAtlas = AtlasManager::Get().gorvak2AchievementsAtlas;
}

void AchievementsOverviewPanel::OnEnable() { ReBuildAchievements(); }

void AchievementsOverviewPanel::ReBuildAchievements() {
  if (building()) StopSequence(sequence_);
  sequence_ = StartSequence(AchievementsOverviewPanelSequence());
}

Sequence AchievementsOverviewPanel::AchievementsOverviewPanelSequence() {
  Log::Info("AchievementsOverviewPanelSequence started!");
  GameObject* list = Find(achievementsOverview);
  // Without the list object the sequence ends here, before any row is built.
  if (!list) co_return;
  // The rows of an earlier showing.
  for (const auto& child : list->children()) World::Current().Destroy(child.get());
  for (int n = 1; n <= kRowCount; ++n) {
    BuildRow(*list, n);
    PlaySFX("Interface/Toggle");
    co_await WaitSeconds{kStepSeconds};
  }
  // Adds to the wait after the last row, so the first icon follows that row by 0.2 s.
  co_await WaitSeconds{kStepSeconds};
  for (int n = 1; n <= kRowCount; ++n) {
    ShowIcon(*list, n);
    co_await WaitSeconds{kStepSeconds};
  }
  Log::Info("AchievementsOverviewPanelSequence done!");
}

// If the template does not load, the row is left out and the sequence goes on; ShowIcon later
// finds no row of that name and does nothing.
void AchievementsOverviewPanel::BuildRow(GameObject& list, int n) {
  const GameObject* prefab = ResourceStore::LoadTemplate(achievementPrefab);
  if (!prefab) {
    Log::Error("[AchievementsOverviewPanel] The medal row " + achievementPrefab + " does not load");
    return;
  }
  GameObject* row = World::Current().Instantiate(*prefab, &list);
  const std::string key = "Achievement" + std::to_string(n);
  row->SetName(key);
  const int r = n - 1;
  // Medals 1 to 5 go left and 6 to 10 right. For n = 7, r is 6, so x is 190 and y is 150 - 80 * 1
  // = 70.
  Place(*row, glm::vec2(r < 5 ? -kColumnX : kColumnX, kTopY - kRowStep * static_cast<float>(r % 5)));
  SetText(FindLive(row, "Header"), KLocalization::Get(key + "HeaderText"));
  SetText(FindLive(row, "Description"), KLocalization::Get(key + "DescriptionText"));
  MedalsBaseManager* medals = Medals();
  SetText(FindLive(row, "Progress"),
          KLocalization::Get("AchievementProgressText") + ": " + (medals ? medals->GetMedalProgression(n) : "0/0"));
}

// The rows are looked for in the overview's own list, so no other object
// of the same name elsewhere in the scene is taken for one.
void AchievementsOverviewPanel::ShowIcon(GameObject& list, int n) {
  const std::string key = "Achievement" + std::to_string(n);
  GameObject* row = nullptr;
  for (const auto& child : list.children()) {
    // Skips rows already being destroyed, since those of an earlier showing bear the same names.
    if (!child->IsDestroying() && child->name() == key) row = child.get();
  }
  GameObject* icon = row ? FindLive(row, "Icon") : nullptr;
  UiImage* image = icon ? icon->GetComponent<UiImage>() : nullptr;
  if (!image) return;
  // The sprite is set for unobtained medals as well; whether it is seen depends on the enabled
  // state set at the end.
  if (gorvak2AchievementsAtlas) image->sprite = gorvak2AchievementsAtlas->Get(key);
  MedalsBaseManager* medals = Medals();
  const bool obtained = medals && medals->IsMedalObtained(n);
  if (obtained) {
    Log::Info("Achievement was obtained! Hurray! Number: " + std::to_string(n) + " game object name: " + row->name());
    PlaySFX("Interface/Achievement");
  }
  // Set in both cases, so the icon's state in the template does not matter.
  image->SetEnabled(obtained);
}

void AchievementsOverviewPanel::DefineOperations(Operations& ops) {
  ops.Define("ReBuildAchievements", [this] { ReBuildAchievements(); });
}

const FieldTable<AchievementsOverviewPanel>& AchievementsOverviewPanel::Fields() {
  using A = AchievementsOverviewPanel;
  // Built once, on the first call, and shared by all panels: it holds pointers to members, not
  // values.
  static const FieldTable<A> table = FieldTable<A>()
                                         .Add("achievementPrefab", &A::achievementPrefab)
                                         .Add("achievementsOverview", &A::achievementsOverview)
                                         .Add("achievementsBackButton", &A::achievementsBackButton);
  return table;
}

}  // namespace gorvak
