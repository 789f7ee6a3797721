#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Shows one of the loading scene's three backgrounds, chosen at random.
class RandomLoadingBackgroundScript : public Behaviour {
 public:
  static const FieldTable<RandomLoadingBackgroundScript>& Fields();

  std::int32_t randomBackgroundNumber = 0;
  std::string background1 = "Background1";
  std::string background2 = "Background2";
  std::string background3 = "Background3";

  void ChooseRandomBackground();

 protected:
  void Start() override { ChooseRandomBackground(); }
};

}  // namespace gorvak
