#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Fills the text, image or raw image of its object from a localization key,
// when it is created and again at each language change.
class KLocalize : public Behaviour {
 public:
  static const FieldTable<KLocalize>& Fields();

  std::string Key;
  std::string filePath;

  void LoadKey();

 protected:
  void Awake() override { LoadKey(); }
};

}  // namespace gorvak
