#pragma once

#include <array>
#include <cstddef>

namespace gorvak {

// How much of the window's width and height the 3D view is drawn at; the
// view is then stretched over the window and the interface draws over it at
// the window's full size. A fixed setting is kept as it is (within kSmallest
// and 1). The automatic setting draws at full size on a graphics card; on a
// software renderer it steps the share down while frames keep taking longer
// than the budget, and back up while they run with time to spare.
class RenderScale {
 public:
  static constexpr float kAutomatic = 0.0f;
  static constexpr float kSmallest = 0.5f;
  static constexpr float kStep = 0.1f;
  static constexpr double kBudgetSeconds = 1.0 / 60.0;
  static constexpr std::size_t kWindow = 30;  // frames judged together

  // kAutomatic, or the share to draw at; a share outside kSmallest..1 is
  // brought inside. A new setting starts again from full size.
  void SetSetting(float share);
  float setting() const { return setting_; }
  // Whether the automatic setting may lower the share (a software renderer).
  void SetMayLower(bool software);

  // Takes the real time of one frame; returns the share to draw the next at.
  float Record(double frameSeconds);
  float current() const { return current_; }

 private:
  double MedianOfWindow();

  float setting_ = kAutomatic;
  float current_ = 1.0f;
  bool mayLower_ = false;
  std::array<double, kWindow> times_{};
  std::size_t count_ = 0;
};

}  // namespace gorvak
