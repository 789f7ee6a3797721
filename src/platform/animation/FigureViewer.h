#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Animator;
class World;

// Shows a figure to the animator who made it: it plays each state of the
// figure's first layer in turn, twice through or for at least two seconds,
// and walks the directional blend once round the circle of directions.
class FigureViewer : public Behaviour {
 public:
  // Which state plays now; for tests and the log.
  const std::string& showing() const { return showing_; }

 protected:
  void Start() override;
  void Update() override;
  // Stands in for the character: the clips' events are logged.
  void DefineOperations(Operations& operations) override;

 private:
  void ShowNext();

  Handle<Animator> animator_;
  std::vector<std::string> states_;
  std::size_t next_ = 0;
  std::string showing_;
  float shownFor_ = 0.0f;
  float showFor_ = 0.0f;
};

// Sets up the viewer's scene: ground, sun, camera and the figure of the type,
// read from the assets. Throws TextError for a faulty figure.
void StartFigureViewer(World& world, const std::string& type);

}  // namespace gorvak
