#pragma once

namespace gorvak {

// A host service stepped by the main loop: physics, rendering, audio, input.
// Each hook runs at its place in the frame:
//   FrameStart  after the window's events, before any behaviour;
//   FixedStep   after the behaviours' FixedUpdate, once per fixed step;
//   FrameEnd    after LateUpdate (the camera has moved);
//   Draw        after destroyed objects are gone and scene loads are done.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FrameStart() {}
  virtual void FixedStep() {}
  virtual void FrameEnd() {}
  virtual void Draw() {}
};

}  // namespace gorvak
