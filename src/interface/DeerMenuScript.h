#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Animator;

// The menu's decoration: the hero's figure standing in the menu scenery,
// shown when the menu is ready, each time with one of 23 animations chosen
// at random. The figure is built below `deerMenu` when the scenery starts,
// from the figure file `figure` played by `controller`.
class DeerMenuScript : public Behaviour {
 public:
  static const FieldTable<DeerMenuScript>& Fields();

  static constexpr int kAnimationCount = 23;

  std::string deerMenu = "MenuFigure";
  glm::vec3 deerMenuPosition{0.0f};
  glm::vec3 deerMenuRotation{0.0f};
  std::string figure = "Animation/Figures/Gorvak.figure";
  std::string controller = "Animation/Controllers/MenuFigure.controller";
  std::int32_t RandomAnimationNumber = 0;

  void ShowDeerMenuButton();
  void HideDeerMenuButton();
  void SetDeerToDefaultLocation();
  void RandomAnimation();

  Animator* deerMenuAnimator() const;

 protected:
  void Awake() override;
  void DefineOperations(Operations& ops) override;

 private:
  GameObject* Figure() const;
  void BuildFigure(GameObject& holder);
};

}  // namespace gorvak
