#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace gorvak {

class World;

// Shows one template to the artist who made it: its particle systems start
// again every `replaySeconds`, so a short burst can be watched over and over.
class PrefabViewer : public Behaviour {
 public:
  float replaySeconds = 2.0f;

  // How often the particles have been started, the first time included.
  int plays() const { return plays_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Replay();

  float sincePlay_ = 0.0f;
  int plays_ = 0;
};

// The template's resource path as the viewer is given it: below "Prefabs/"
// ("Effects/ExplosionDeluxe_Prefab"); a path that already starts there is
// taken as it is.
std::string PrefabViewerPath(const std::string& path);

// Copies the template into an empty scene with ground, sun and a camera that
// frames it, and draws the axes of each of its dummies (objects whose names
// end in "_Dummy") as short red, green and blue lines along x, y and z.
// False, with the reason logged, when the template is missing or broken.
bool StartPrefabViewer(World& world, const std::string& path);

}  // namespace gorvak
