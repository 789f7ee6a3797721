#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Atlas;

// The shop, a page of the main menu: the fifteen shop items as a grid of
// icons (owned ones ticked, affordable new ones marked), the selected
// item's name, description and buy button with its price (or "owned"),
// and the wallet. Buying goes through the shop item manager; a refused buy
// shows the cash warning for a second. At every showing the icons are built
// anew and the first item is selected. Names the controller does not know
// come here: "BuyButton" and the icons' names. Escape is the controller's
// (the back button).
class ShopPanel : public Behaviour {
 public:
  static const FieldTable<ShopPanel>& Fields();

  static constexpr int kItemCount = 15;
  static constexpr float kCashWarningSeconds = 1.0f;

  // Paths below the panel (from the scene's top after "/").
  std::string background = "Background";
  std::string brandingButton = "BrandingButton";
  std::string header = "Header";
  std::string shopItemPrefab = "Prefabs/Interface/ShopItem_Prefab";
  std::string shopItems = "ShopItems";
  std::string shopBackButton = "ShopBackButton";
  std::string information = "Information";
  std::string informationHeader = "Information/InformationHeader";
  std::string informationDescription = "Information/InformationDescription";
  std::string informationShopItem = "ShopItem1";
  std::string buyButton = "Information/BuyButton";
  std::string buyButtonText = "Information/BuyButton/Label";
  std::string owned = "Information/Owned";
  std::string notEnoughCash = "Information/NotEnoughCash";
  std::string cash = "Cash";
  std::string cashValue = "Cash/CashValue";
  std::shared_ptr<Atlas> gorvak2ShopItemsAtlas;

  void OnButton(const std::string& aButtonName);
  void BuildShopItems();
  void UpdateInformation(const std::string& shopItem);
  void UpdateCash();
  void DeactivateCashWarning();

  GameObject* Find(const std::string& path) const;
  // The icon of that name in the grid; none when there is none.
  GameObject* Icon(const std::string& name) const;
  bool showing() const { return sequence_ != 0 && IsSequenceRunning(sequence_); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence ShopPanelSequence();
  void Buy();
  void Select(const std::string& name);

  SequenceId sequence_ = 0;
};

}  // namespace gorvak
