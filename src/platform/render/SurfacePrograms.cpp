/*
 * Turns a set of surface features into a compiled shader program, keeping one program per distinct
 * set. Get packs the features into an integer key, looks it up, and on a miss puts the features as
 * #define lines into both shader sources and compiles them.
 */
#include "platform/render/SurfacePrograms.h"

#include <string>

#include "platform/render/Shaders.h"

namespace gorvak {

namespace {

// The features as lines of the preprocessor, put after the version line.
std::string Defines(const SurfaceFeatures& f) {
  return "#define SHADOWS " + std::to_string(f.shadows) + "\n#define FOG_MODE " + std::to_string(f.fogMode) +
         "\n#define LIT " + std::to_string(f.lit ? 1 : 0) + "\n#define TEXTURED " + std::to_string(f.textured ? 1 : 0) +
         "\n#define SOFT_DOT " + std::to_string(f.softDot ? 1 : 0) + "\n#define ALPHA_TEST " +
         std::to_string(f.alphaTest ? 1 : 0) + "\n#define FOG_TO_BLACK " + std::to_string(f.fogToBlack ? 1 : 0) + "\n";
}

std::string WithDefines(const char* source, const std::string& defines) {
  // GLSL wants #version ahead of everything but comments and blanks, so the defines go in after
  // the first line break.
  std::string text(source);
  const std::size_t lineEnd = text.find('\n');
  text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, defines);
  return text;
}

}  // namespace

int SurfaceFeatures::Key() const {
  // Each feature has its own bits, so different sets cannot collide while shadows stays in 0..2
  // and fogMode in -1..2. Soft shadows, linear fog and lit give 2 | 1 << 2 | 32 = 38.
  return shadows | (fogMode + 1) << 2 | (lit ? 1 << 5 : 0) | (textured ? 1 << 6 : 0) | (softDot ? 1 << 7 : 0) |
         (alphaTest ? 1 << 8 : 0) | (fogToBlack ? 1 << 9 : 0);
}

GlProgram& SurfacePrograms::Get(const SurfaceFeatures& features) {
  std::unique_ptr<GlProgram>& program = programs_[features.Key()];
  if (!program) {
    const std::string defines = Defines(features);
    program = std::make_unique<GlProgram>("surface", WithDefines(shaders::kSurfaceVertex, defines).c_str(),
                                          WithDefines(shaders::kSurfaceFragment, defines).c_str());
  }
  return *program;
}

}  // namespace gorvak
