/*
 * Runs the shop: it reveals the panel in timed steps, fills a grid with item icons, shows the
 * details of one item and buys it. The item shown is kept in informationShopItem, which
 * UpdateInformation sets and Buy reads, so a purchase concerns the item whose details are on
 * screen. ShopItemManager decides on prices and ownership; after a purchase the icons and details
 * are built again from its answers. Icons are found by object name, which doubles as the item's
 * key for sprites and texts.
 */
#include "interface/ShopPanel.h"

#include "data/GameData.h"
#include "data/GenericFunctionsScript.h"
#include "interface/Atlas.h"
#include "interface/AtlasManager.h"
#include "interface/KLocalization.h"
#include "interface/NamedButtons.h"
#include "interface/PanelParts.h"
#include "missions/ShopItemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace gorvak {

using namespace PanelParts;

namespace {

constexpr float kStepSeconds = 0.1f;
// Five columns 128 apart from the left; three rows.
constexpr float kLeftX = -256.0f;
constexpr float kColumnStep = 128.0f;
// Three rows of five give room for 15 icons; a larger item count would index past this array.
constexpr float kRowY[] = {146.0f, 42.0f, -58.0f};
// Builds vehicles by the number keys, which a phone has none of.
constexpr const char* kKeyboardOnlyItem = "ShopItem5";

std::string ItemName(int i) { return "ShopItem" + std::to_string(i); }

// Resets the scale, then sets the anchored position for a RectTransform or the plain local
// position for an icon without one.
void Place(GameObject& icon, glm::vec2 place) {
  icon.transform().SetLocalScale(glm::vec3(1.0f));
  if (RectTransform* rect = icon.GetComponent<RectTransform>()) {
    rect->anchoredPosition = place;
  } else {
    icon.transform().SetLocalPosition(glm::vec3(place, 0.0f));
  }
}

void SetMark(GameObject& icon, const char* mark, bool shown) { SetActive(FindLive(&icon, mark), shown); }

}  // namespace

GameObject* ShopPanel::Find(const std::string& path) const { return FindReferencedObject(gameObject(), path); }

GameObject* ShopPanel::Icon(const std::string& name) const {
  GameObject* grid = Find(shopItems);
  if (!grid) return nullptr;
  for (const auto& child : grid->children()) {
    // Icons being destroyed are skipped, because after a rebuild an old icon and its replacement
    // can share a name.
    if (!child->IsDestroying() && child->name() == name) return child.get();
  }
  return nullptr;
}

void ShopPanel::Awake() {
  ReportMissingPaths(gameObject(), "ShopPanel",
                     {{"background", &background},
                      {"header", &header},
                      {"shopItems", &shopItems},
                      {"shopBackButton", &shopBackButton},
                      {"information", &information},
                      {"informationHeader", &informationHeader},
                      {"informationDescription", &informationDescription},
                      {"buyButton", &buyButton},
                      {"buyButtonText", &buyButtonText},
                      {"owned", &owned},
                      {"notEnoughCash", &notEnoughCash},
                      {"cash", &cash},
                      {"cashValue", &cashValue}});
  // The atlases are set up here if nothing has done so yet, so that the pointer copied below is
  // taken after the setup.
  if (!AtlasManager::Get().gorvak2ShopItemsAtlas) AtlasManager::Get().Initialize();
  gorvak2ShopItemsAtlas = AtlasManager::Get().gorvak2ShopItemsAtlas;
}

void ShopPanel::OnEnable() {
  // Everything is hidden first, so each showing repeats the reveal from the start. An earlier
  // sequence is stopped before the new one begins, or both would build icons in the same grid.
  HideChildren(gameObject());
  if (showing()) StopSequence(sequence_);
  sequence_ = StartSequence(ShopPanelSequence());
}

// Each part is switched on before it is filled. With steps of 0.1 seconds the items come at about
// 0.1, the information at 0.2, the cash at 0.3 and the back button at 0.4. The first item's
// details are shown to begin with, so Buy has an item from then on.
Sequence ShopPanel::ShopPanelSequence() {
  Log::Info("ShopPanelSequence started!");
  SetActive(Find(background), true);
  SetActive(Find(header), true);
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(shopItems), true);
  BuildShopItems();
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(information), true);
  UpdateInformation(ItemName(1));
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(cash), true);
  UpdateCash();
  co_await WaitSeconds{kStepSeconds};
  SetActive(Find(shopBackButton), true);
  Log::Info("ShopPanelSequence done!");
}

void ShopPanel::BuildShopItems() {
  GameObject* grid = Find(shopItems);
  if (!grid) return;
  // The old icons go before the prefab is loaded, so a prefab that fails to load leaves the grid
  // empty and an error in the log.
  for (const auto& child : grid->children()) World::Current().Destroy(child.get());
  const GameObject* prefab = ResourceStore::LoadTemplate(shopItemPrefab);
  if (!prefab) {
    Log::Error("[ShopPanel] The shop item icon " + shopItemPrefab + " does not load");
    return;
  }
  const ShopItemManager& items = ShopItemManager::Get();
  for (int i = 1; i <= kItemCount; ++i) {
    GameObject* icon = World::Current().Instantiate(*prefab, grid);
    const std::string name = ItemName(i);
    icon->SetName(name);
    // Items count from 1, so 1 is subtracted before the division. Item 7 gives column 6 % 5 = 1
    // and row 6 / 5 = 1, which places it at (-128, 42).
    Place(*icon, glm::vec2(kLeftX + kColumnStep * static_cast<float>((i - 1) % 5), kRowY[(i - 1) / 5]));
    if (UiImage* image = icon->GetComponent<UiImage>(); image && gorvak2ShopItemsAtlas) {
      image->sprite = gorvak2ShopItemsAtlas->Get(name);
    }
    const bool bought = items.IsBought(name);
    SetMark(*icon, "Check", bought);
    // "New" marks what is affordable but not yet owned, judged at the time of the build. Select
    // clears it on one icon, and the next build works it out afresh.
    SetMark(*icon, "New", !bought && items.CanAfford(name));
    SetMark(*icon, "Selector", false);
  }
}

void ShopPanel::UpdateInformation(const std::string& shopItem) {
  // Also sets what the next press on Buy will purchase.
  informationShopItem = shopItem;
  SetText(Find(informationHeader), KLocalization::Get(shopItem + "HeaderText"));
  SetText(Find(informationDescription), KLocalization::Get(shopItem + "DescriptionText"));
  SetText(Find(buyButtonText), KLocalization::Get("BuyText") + " " + ShopItemManager::Get().PriceAsString(shopItem));
  const bool bought = ShopItemManager::Get().IsBought(shopItem);
  // On mobile the keyboard item has no buy button, but if it is already owned it still shows as
  // owned.
  const bool sellable = !(GameData::Get().mobile && shopItem == kKeyboardOnlyItem);
  SetActive(Find(buyButton), !bought && sellable);
  SetActive(Find(owned), bought);
  // A warning left from a refused purchase does not carry over to the item now shown.
  SetActive(Find(notEnoughCash), false);
}

void ShopPanel::UpdateCash() {
  SetText(Find(cashValue), "$" + GenericFunctionsScript::AddSeparatorInInt(GameData::Get().cash, ","));
}

void ShopPanel::DeactivateCashWarning() { SetActive(Find(notEnoughCash), false); }

// Any name other than "BuyButton" is taken as an item; Select does nothing lasting with one that
// has no icon beyond clearing the selection.
void ShopPanel::OnButton(const std::string& aButtonName) {
  if (aButtonName == "BuyButton") {
    Buy();
  } else {
    Select(aButtonName);
  }
}

void ShopPanel::Buy() {
  if (ShopItemManager::Get().Buy(informationShopItem)) {
    PlaySFX("Interface/Buy");
    // Rebuilt after the purchase because the new balance can change the marks of other items too,
    // not only the one bought.
    BuildShopItems();
    UpdateInformation(informationShopItem);
    return;
  }
  PlaySFX("Interface/Unavailable");
  SetActive(Find(notEnoughCash), true);
  // The pending call is cancelled so that a second refusal starts the full time again; otherwise
  // the first timer would hide the warning early. The name must match the one in DefineOperations.
  CancelInvoke("DeactivateCashWarning");
  Invoke("DeactivateCashWarning", kCashWarningSeconds);
}

void ShopPanel::Select(const std::string& name) {
  if (GameObject* grid = Find(shopItems)) {
    // All selectors are cleared first, so at most one icon is marked afterwards.
    for (const auto& icon : grid->children()) SetMark(*icon, "Selector", false);
  }
  GameObject* icon = Icon(name);
  if (!icon) return;
  SetMark(*icon, "Selector", true);
  SetMark(*icon, "New", false);
  UpdateInformation(name);
  PlaySFX("Interface/Equip");
}

// Refreshing the cash each frame is why Buy need not update it.
void ShopPanel::Update() { UpdateCash(); }

void ShopPanel::DefineOperations(Operations& ops) {
  ops.Define("OnButton", Operations::Function([this](std::string_view name) { OnButton(std::string(name)); }));
  ops.Define("BuildShopItems", [this] { BuildShopItems(); });
  ops.Define("UpdateInformation",
             Operations::Function([this](std::string_view item) { UpdateInformation(std::string(item)); }));
  ops.Define("UpdateCash", [this] { UpdateCash(); });
  ops.Define("DeactivateCashWarning", [this] { DeactivateCashWarning(); });
}

const FieldTable<ShopPanel>& ShopPanel::Fields() {
  using S = ShopPanel;
  // Built at the first call and then shared; the entries are member pointers, so they belong to no
  // single panel.
  static const FieldTable<S> table = FieldTable<S>()
                                         .Add("background", &S::background)
                                         .Add("brandingButton", &S::brandingButton)
                                         .Add("header", &S::header)
                                         .Add("shopItemPrefab", &S::shopItemPrefab)
                                         .Add("shopItems", &S::shopItems)
                                         .Add("shopBackButton", &S::shopBackButton)
                                         .Add("information", &S::information)
                                         .Add("informationHeader", &S::informationHeader)
                                         .Add("informationDescription", &S::informationDescription)
                                         .Add("informationShopItem", &S::informationShopItem)
                                         .Add("buyButton", &S::buyButton)
                                         .Add("buyButtonText", &S::buyButtonText)
                                         .Add("owned", &S::owned)
                                         .Add("notEnoughCash", &S::notEnoughCash)
                                         .Add("cash", &S::cash)
                                         .Add("cashValue", &S::cashValue);
  return table;
}

}  // namespace gorvak
