/*
 * Draws a camera's picture effects as a chain of full-screen passes. Apply first copies the
 * rectangle into source_, because a texture must not be read while it is being drawn into. Bloom
 * then goes from source_ to bloomA_, to bloomB_ and back to bloomA_, and a last pass combines the
 * result with the copy in the target. The three buffers are kept between calls, and Ensure has to
 * run before they are used.
 */
#include "platform/render/PostProcessor.h"

#include <algorithm>

#include "platform/render/Shaders.h"

namespace gorvak {

PostProcessor::PostProcessor()
    : bright_("bloom bright pass", shaders::kScreenVertex, shaders::kBrightFragment),
      blur_("bloom blur", shaders::kScreenVertex, shaders::kBlurFragment),
      composite_("picture effects", shaders::kScreenVertex, shaders::kCompositeFragment) {}

void PostProcessor::Ensure(const PixelRect& rect) {
  // Only the size is compared, so a rectangle that merely moves keeps its buffers.
  if (source_ && source_->width() == rect.width && source_->height() == rect.height) return;
  source_ = std::make_unique<RenderTarget>(rect.width, rect.height, 0);
  // 1920 x 1080 gives 480 x 270; a side of 3 would divide to 0 and is raised to 1.
  const int w = std::max(rect.width / 4, 1);
  const int h = std::max(rect.height / 4, 1);
  bloomA_ = std::make_unique<RenderTarget>(w, h, 0);
  bloomB_ = std::make_unique<RenderTarget>(w, h, 0);
}

namespace {
void DrawScreen(GLuint emptyArray) {
  glBindVertexArray(emptyArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}
}  // namespace

int PostProcessor::Apply(RenderTarget& target, const PixelRect& rect, const PostEffectSet& effects,
                         GLuint emptyArray) {
  if (!effects.any() || rect.width <= 0 || rect.height <= 0) return 0;
  Ensure(rect);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The scissor test clips blits as well as draws, so it must be off before the copy below.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, source_->framebuffer());
  glBlitFramebuffer(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, 0, 0, rect.width, rect.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  int calls = 0;
  if (effects.bloom) {
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA_->framebuffer());
    glViewport(0, 0, bloomA_->width(), bloomA_->height());
    bright_.Use();
    bright_.Set("uSource", 0);
    bright_.Set("uThreshold", effects.bloom->threshold);
    BindTexture(0, source_->colorTexture());
    DrawScreen(emptyArray);
    blur_.Use();
    blur_.Set("uSource", 0);
    const glm::vec2 texel(1.0f / bloomA_->width(), 1.0f / bloomA_->height());
    // Blurs sideways into bloomB_, then vertically back into bloomA_, so neither pass reads the
    // buffer it writes. At 480 x 270 the steps are 1/480 and 1/270.
    glBindFramebuffer(GL_FRAMEBUFFER, bloomB_->framebuffer());
    blur_.Set("uStep", glm::vec2(texel.x, 0.0f));
    BindTexture(0, bloomA_->colorTexture());
    DrawScreen(emptyArray);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA_->framebuffer());
    blur_.Set("uStep", glm::vec2(0.0f, texel.y));
    BindTexture(0, bloomB_->colorTexture());
    DrawScreen(emptyArray);
    calls += 3;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(rect.x, rect.y, rect.width, rect.height);
  composite_.Use();
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  composite_.Set("uBloomOn", effects.bloom ? 1 : 0);
  composite_.Set("uBloomIntensity", effects.bloom ? effects.bloom->intensity : 0.0f);
  composite_.Set("uGradingOn", effects.grading ? 1 : 0);
  if (effects.grading) {
    composite_.Set("uExposure", effects.grading->exposure);
    composite_.Set("uContrast", effects.grading->contrast);
    composite_.Set("uSaturation", effects.grading->saturation);
    composite_.Set("uTint", glm::vec3(effects.grading->tint));
  }
  composite_.Set("uVignetteOn", effects.vignette ? 1 : 0);
  if (effects.vignette) {
    composite_.Set("uVignetteIntensity", effects.vignette->intensity);
    composite_.Set("uVignetteSmoothness", effects.vignette->smoothness);
  }
  // With bloom off, bloomA_ is bound with whatever it last held, and uBloomOn is 0. Unit 0 comes
  // last and so stays the active one.
  BindTexture(1, bloomA_->colorTexture());
  BindTexture(0, source_->colorTexture());
  DrawScreen(emptyArray);
  // Only depth writing is switched back on; depth test, blending, scissor and culling stay off for
  // the caller.
  glDepthMask(GL_TRUE);
  return calls + 1;
}

}  // namespace gorvak
