#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/FrameStats.h"

namespace gorvak {

class CanvasRenderer;
class WindowBackend;

// The frame statistics over the picture, toggled by F3: frames per second,
// frame time, draw calls, triangles and each system's milliseconds, averaged
// over the frames since the figures last changed (twice a second at 60
// frames), so they can be read. Drawn after the interface, on top of
// everything; headless (no window) it only follows the key.
class StatsOverlay final : public EngineSystem {
 public:
  static constexpr int kFramesPerRefresh = 30;

  StatsOverlay(const FrameStats& stats, WindowBackend* window);
  ~StatsOverlay() override;

  void FrameStart() override;
  void Draw() override;

  bool shown() const { return shown_; }
  // The lines as drawn, each a label and its figure.
  struct Line {
    std::string label;
    std::string value;
  };
  const std::vector<Line>& lines() const { return lines_; }

 private:
  void Gather();
  void Refresh();

  const FrameStats& stats_;
  WindowBackend* window_;
  std::unique_ptr<CanvasRenderer> renderer_;
  bool shown_ = false;
  std::size_t seenFrames_ = 0;
  int gathered_ = 0;
  FrameRecord sum_;
  std::vector<Line> lines_;
};

}  // namespace gorvak
