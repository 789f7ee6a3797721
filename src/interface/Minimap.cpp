/*
 * Keeps the radar in step with the map and builds the edge pointers that hang below one shared
 * parent. Parts are looked up by path and kept in handles, and both Awake and pointer creation run
 * the lookup, so either may come first. Each pointer made here gets its minimap, its object and a
 * sprite, then steers itself by asking for the view radius and the tracked object. The two counts
 * read the parent's children afresh, so no separate list of pointers has to be kept in step.
 */
#include "interface/Minimap.h"

#include <string>

#include "interface/AtlasManager.h"
#include "interface/Map.h"
#include "interface/MinimapIcon.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteSheet.h"

namespace gorvak {

namespace {

constexpr std::string_view kPointerSheet = "Sprites/Gorvak2MinimapIcons";

// The kind is appended to a fixed prefix, so "X" asks for the sprite "MinimapIconX", from the
// shared atlas if it exists and otherwise from the sheet path.
std::shared_ptr<Sprite> PointerSprite(std::string_view kind) {
  const std::string name = "MinimapIcon" + std::string(kind);
  if (const auto& atlas = AtlasManager::Get().gorvak2MinimapIconsAtlas) return atlas->Get(name);
  // Before the interface made its atlases (a map built on its own).
  return SpriteSheet::LoadSprite(std::string(kPointerSheet) + "/" + name);
}

}  // namespace

const FieldTable<Minimap>& Minimap::Fields() {
  static const FieldTable<Minimap> table =
      FieldTable<Minimap>().Add("map", &Minimap::mapPath).Add("minimapIcons", &Minimap::minimapIconsPath);
  return table;
}

void Minimap::Awake() {
  FindParts();
  if (!map) Log::Error("[Minimap] Map script not assigned!");
  if (!minimapIconsTransform) Log::Error("[Minimap] MinimapIconsTransform script not assigned!");
}

// The map makes pointers while the HUD is still hidden, before this
// behaviour woke up: the parts are looked up on first need.
void Minimap::FindParts() {
  // A handle that is already set is left alone and an empty path skips the lookup. A failed lookup
  // leaves the handle null, so the next call tries again.
  if (!map && !mapPath.empty()) {
    if (GameObject* found = FindReferencedObject(gameObject(), mapPath)) map = found->GetComponent<Map>();
  }
  if (!minimapIconsTransform && !minimapIconsPath.empty()) {
    minimapIconsTransform = FindReferencedObject(gameObject(), minimapIconsPath);
  }
}

void Minimap::LateUpdate() {
  if (const Map* owner = map.get()) minimapViewRadius = owner->mapCameraSize;
}

// Reads the map directly, so a pointer that steps before this LateUpdate still gets the current
// radius. Without a map it falls back to the last copied value, at first 70.
float Minimap::ViewRadius() const {
  const Map* owner = map.get();
  return owner ? owner->mapCameraSize : minimapViewRadius;
}

Handle<GameObject> Minimap::TrackedObject() const {
  const Map* owner = map.get();
  return owner ? owner->mapTargetTransform : Handle<GameObject>();
}

void Minimap::ShowRadar(const RenderTexturePtr& texture) {
  if (auto* radar = gameObject().GetComponentInChildren<RawImage>(true)) {
    radar->renderTexture = texture;
  } else {
    Log::Error("[Minimap] " + gameObject().Path() + " has no RawImage to show the radar in");
  }
}

GameObject* Minimap::CreateMinimapIcon(GameObject& go, std::string_view type) {
  const GameObject* prefab = ResourceStore::LoadTemplate(kPointerPrefab);
  if (!prefab) {
    // Logged once per minimap, since every further request for a pointer would fail the same way.
    if (!prefabMissingLogged_) Log::Error("[Minimap] MinimapIcon_Prefab not loaded!");
    prefabMissingLogged_ = true;
    return nullptr;
  }
  minimapIconPrefab = std::string(kPointerPrefab);
  FindParts();
  World* world = gameObject().world();
  if (!world || !minimapIconsTransform) return nullptr;
  GameObject* pointer = world->Instantiate(*prefab, minimapIconsTransform.get());
  pointer->SetName(std::string(type) + "MinimapIcon");
  MinimapIcon* icon = pointer->GetComponent<MinimapIcon>();
  if (!icon) icon = pointer->AddComponent<MinimapIcon>();
  icon->minimap = this;
  // This must be set before the pointer's first LateUpdate: a pointer that is not stickNorth and
  // has no object destroys itself there.
  icon->itemTransform = &go;
  icon->mapTargetTransform = TrackedObject();
  icon->image = pointer->GetComponentInChildren<UiImage>(true);
  if (UiImage* image = icon->image.get()) image->sprite = PointerSprite(type);
  return pointer;
}

int Minimap::PointerCount() const {
  int count = 0;
  if (!minimapIconsTransform) return count;
  for (const auto& child : minimapIconsTransform->children()) {
    const auto* pointer = child->GetComponent<MinimapIcon>();
    // A pointer marked for destruction can still be among the children, so it is left out here.
    if (pointer && !pointer->stickNorth && !child->IsDestroying()) ++count;
  }
  return count;
}

int Minimap::ShownPointerCount() const {
  int count = 0;
  if (!minimapIconsTransform) return count;
  for (const auto& child : minimapIconsTransform->children()) {
    const auto* pointer = child->GetComponent<MinimapIcon>();
    if (pointer && !pointer->stickNorth && !child->IsDestroying() && pointer->shown()) ++count;
  }
  return count;
}

}  // namespace gorvak
