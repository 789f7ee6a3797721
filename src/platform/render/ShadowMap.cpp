/*
 * Provides a square depth texture to draw the sun's view into, and the matrix that both fills it
 * and looks it up. LightViewProj touches no object state, but its texel count must be the map's
 * size for the snapping to line up.
 */
#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace gorvak {

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup return the result of comparing depths instead of the depth, as sampler2DShadow
  // requires. A reference no deeper than the stored depth counts as lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, so colour drawing and reading are switched off for this
  // framebuffer.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

glm::mat4 ShadowMap::LightViewProj(const glm::vec3& center, const glm::vec3& towardLight, float halfSize,
                                   int texels) {
  // An up vector almost parallel to the view direction would make lookAt degenerate, so a steep
  // sun uses the z axis.
  const glm::vec3 up = std::abs(towardLight.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const float reach = halfSize * 4.0f;
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), -towardLight, up);
  // The box moves with the camera in whole texels, so shadow edges stay put
  // instead of crawling as the camera moves.
  const float texel = 2.0f * halfSize / static_cast<float>(std::max(texels, 1));
  glm::vec3 seen = glm::vec3(turn * glm::vec4(center, 1.0f));
  // With half size 32 and 1024 texels a texel is 0.0625 wide, so x = 1.10 goes down to 17 texels,
  // 1.0625.
  seen.x = std::floor(seen.x / texel) * texel;
  seen.y = std::floor(seen.y / texel) * texel;
  const glm::vec3 snapped = glm::vec3(glm::inverse(turn) * glm::vec4(seen, 1.0f));
  const glm::mat4 view = glm::lookAt(snapped + towardLight * reach, snapped, up);
  // For a towardLight of length 1 the eye is 4 half sizes away and the far plane 8, which puts the
  // centre midway in depth.
  return glm::ortho(-halfSize, halfSize, -halfSize, halfSize, 0.1f, reach * 2.0f) * view;
}

}  // namespace gorvak
