/*
 * Compiles a vertex and a fragment shader, links them into one GL program and sets its uniforms by
 * name. Construction either ends with a linked program or throws with the driver's log in the
 * message. Set looks a name up through Location, which asks GL once and then answers from a map.
 * The GL context must be current for all of this, destruction included.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace gorvak {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // One byte more than GL reports, so a length of 0 still leaves a terminated, empty string to
  // return.
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader program " + name + ", " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " stage: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) : name_(name) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only flagged here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(program_, true);
    // The destructor does not run when a constructor throws, so the program is deleted by hand,
    // after its log is read.
    glDeleteProgram(program_);
    throw std::runtime_error("shader program " + name + " does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLint GlProgram::Location(const char* uniform) {
  const auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_, uniform);
  // A name GL does not know is cached as -1 too, and glUniform calls ignore that location.
  locations_.emplace(uniform, location);
  return location;
}

// glUniform writes to the program in use, so Use must come before any Set.
void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::vec3& value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::vec4& value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace gorvak
