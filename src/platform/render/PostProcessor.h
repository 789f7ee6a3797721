#pragma once

#include <memory>

#include "platform/render/GlProgram.h"
#include "platform/render/PostEffects.h"
#include "platform/render/RenderTarget.h"

namespace gorvak {

// Which of a camera's picture effects are switched on (none for off).
struct PostEffectSet {
  const Bloom* bloom = nullptr;
  const Vignette* vignette = nullptr;
  const ColorGrading* grading = nullptr;
  bool any() const { return bloom || vignette || grading; }
};

// Runs the picture effects over a camera's rectangle of a target: the
// rectangle is copied out, bloom is gathered at a quarter of the size and
// blurred, and everything is put back in one pass.
class PostProcessor {
 public:
  PostProcessor();

  // Returns the draw calls it made.
  int Apply(RenderTarget& target, const PixelRect& rect, const PostEffectSet& effects, GLuint emptyArray);

 private:
  void Ensure(const PixelRect& rect);

  GlProgram bright_;
  GlProgram blur_;
  GlProgram composite_;
  std::unique_ptr<RenderTarget> source_;
  std::unique_ptr<RenderTarget> bloomA_;
  std::unique_ptr<RenderTarget> bloomB_;
};

}  // namespace gorvak
