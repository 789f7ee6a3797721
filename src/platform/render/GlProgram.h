#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace gorvak {

// A linked pair of shaders and its uniforms by name.
class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log, naming the program.
  GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const glm::vec2& value);
  void Set(const char* uniform, const glm::vec3& value);
  void Set(const char* uniform, const glm::vec4& value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  GLint Location(const char* uniform);

  std::string name_;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace gorvak
