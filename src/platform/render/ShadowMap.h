#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace gorvak {

// Depth seen from the sun over the part of the world near the camera; a
// surface deeper than the map is in shadow.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  int size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }

  // The sun's view of a box of that half size around the centre, for a map
  // of that many texels a side.
  static glm::mat4 LightViewProj(const glm::vec3& center, const glm::vec3& towardLight, float halfSize, int texels);

 private:
  int size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace gorvak
