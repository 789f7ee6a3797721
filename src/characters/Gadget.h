#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace gorvak {

struct CharacterData;
class Weapon;

// A bonus the hero collects for the rest of the mission. Each kind
// announces itself when it is made and switches on what it gives; the
// hero steps every gadget once a frame.
class Gadget {
 public:
  // The hero's weapon slots, as he holds them.
  using WeaponArray = std::span<const std::unique_ptr<Weapon>>;

  virtual ~Gadget() = default;

  // The class name once initialised ("Magnet").
  std::string type = "Default";
  bool gadgetActive = false;
  // The mission clock (ms) when it was made.
  std::int32_t activationTime = 0;

  // Takes the class name as type and the mission clock, then the kind's
  // own set-up (which switches it active).
  void Initialize(CharacterData& aCharacterData, WeaponArray aWeaponArray);

  virtual void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray);
  virtual void Update();
  virtual void ResetGadget();
  virtual void SetGadgetActive(bool aState);
  virtual void Destroy();

 protected:
  virtual std::string_view ClassName() const { return "Gadget"; }
  // Plays the gadget's 2D sound at full volume, when there is sound.
  static void Announce(const std::string& aSoundEffect);
};

}  // namespace gorvak
