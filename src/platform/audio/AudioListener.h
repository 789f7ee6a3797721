#pragma once

#include "platform/core/Component.h"

namespace gorvak {

// The ears of the game: sounds are placed relative to this object's
// position and facing. One listener is heard at a time, the last enabled;
// the camera carries its object along. The global volume scales everything.
class AudioListener : public Component {
 public:
  static AudioListener* Active();

  static float volume();
  static void SetVolume(float volume);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gorvak
