/*
 * Draws interface triangles with one shader program, one streamed vertex buffer and a cache of
 * uploaded textures. Draw takes the graphics in back-to-front order and sends each out under its
 * own canvas size; DrawTriangles sends a single list in window pixels. Both go through BeginPass,
 * Append, Flush and EndPass in that order, as Flush relies on the program and buffer that
 * BeginPass binds. The OpenGL context must be current for each draw and, once anything was drawn,
 * for the destructor.
 */
#include "platform/ui/CanvasRenderer.h"

#include <string>

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {

// Maps 0..screen to clip space -1..1: with a width of 1280, x 640 lands at 0. Y is not flipped, so
// it runs up from the bottom.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = uv;
  vColour = colour;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so a white texture leaves the plain colour.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D picture;
out vec4 fragment;
void main() { fragment = texture(picture, vUv) * vColour; }
)";

// Two for position, two for uv and four for colour. Append, the attribute pointers in Prepare and
// the count in Flush must all agree with it.
constexpr int kFloatsPerVertex = 8;

unsigned Compile(GLenum kind, const char* source) {
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    // A log longer than the buffer is cut to 1023 characters and the terminator.
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error(std::string("[CanvasRenderer] Shader does not compile: ") + message);
  }
  return shader;
}

}  // namespace

CanvasRenderer::~CanvasRenderer() {
  // Without a program Prepare never ran, so there is nothing to free and no OpenGL call is made; a
  // renderer that never drew needs no context.
  if (!program_) return;
  for (const auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void CanvasRenderer::Prepare() {
  // program_ doubles as the mark that everything below has been made.
  if (program_) return;
  program_ = glCreateProgram();
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked here; OpenGL frees them when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  screenLocation_ = glGetUniformLocation(program_, "screen");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // A vertex takes 32 bytes: position at byte 0, uv at 8, colour at 16. The vertex array records
  // this layout, so BeginPass need only bind it.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  // One white pixel stands in where a graphic has no texture, so plain and textured triangles
  // share one shader.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

unsigned CanvasRenderer::TextureFor(const std::shared_ptr<UiTexture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return white_;
  // A first lookup makes an entry with id 0, which means not uploaded yet. Later calls upload
  // again only when the texture's version has changed, and into the same id.
  GpuTexture& gpu = textures_[texture.get()];
  owners_[texture.get()] = texture;
  if (gpu.id && gpu.version == texture->version) return gpu.id;
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  // Rows are read without padding, whatever alignment earlier uploads left. The rgba data must
  // hold width * height * 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->rgba.data());
  // Only level 0 is uploaded, and the default minifying filter wants mipmaps; without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gpu.version = texture->version;
  return gpu.id;
}

void CanvasRenderer::Flush(std::vector<float>& vertices, unsigned texture) {
  if (vertices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Each flush replaces the buffer's whole contents, so nothing from the batch before is drawn
  // again.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / kFloatsPerVertex));
  vertices.clear();
}

void CanvasRenderer::BeginPass(int width, int height) {
  Prepare();
  // Over the finished picture in the window, whatever target the 3D pass left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // Triangles all lie at depth 0 and later ones must cover earlier ones, so order alone decides
  // what is on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so the window stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1,
  // where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void CanvasRenderer::EndPass() {
  glBindVertexArray(0);
  // Only blending and the vertex array are put back. Depth test, culling and scissor stay off, so
  // later drawing sets what it needs.
  glDisable(GL_BLEND);
}

void CanvasRenderer::Append(std::vector<float>& batch, const std::vector<UiVertex>& triangles) const {
  for (const UiVertex& v : triangles) {
    batch.insert(batch.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
  }
}

void CanvasRenderer::Draw(int width, int height) {
  const std::vector<Graphic*> graphics = CollectDrawOrder();
  // Returning before BeginPass leaves the OpenGL state untouched.
  if (graphics.empty() || width <= 0 || height <= 0) return;
  BeginPass(width, height);
  std::vector<float> batch;
  for (Graphic* graphic : graphics) {
    if (!graphic->IsShown() || !graphic->rectTransform()) continue;
    const Canvas* canvas = graphic->rectTransform()->canvas();
    if (!canvas) continue;
    // Canvas units to window pixels: the shader maps by the canvas size.
    const UiRect area = canvas->rect();
    glUniform2f(screenLocation_, area.size().x, area.size().y);
    // The mesh first: building a text renders its new glyphs into the atlas.
    const std::vector<UiVertex> triangles = graphic->BuildMesh();
    const unsigned onCard = graphic->gpuTexture();
    // A texture the graphic already has on the card is used as it is; 0 falls back to the cached
    // upload.
    const unsigned texture = onCard ? onCard : TextureFor(graphic->texture());
    Append(batch, triangles);
    // Canvases may differ in size, so each graphic's triangles go out under its own canvas.
    Flush(batch, texture);
  }
  EndPass();
}

void CanvasRenderer::DrawTriangles(const std::vector<UiVertex>& triangles, const std::shared_ptr<UiTexture>& texture,
                                   int width, int height) {
  if (triangles.empty() || width <= 0 || height <= 0) return;
  BeginPass(width, height);
  // With the window size as the screen, one unit is one pixel.
  glUniform2f(screenLocation_, float(width), float(height));
  std::vector<float> batch;
  Append(batch, triangles);
  Flush(batch, TextureFor(texture));
  EndPass();
}

}  // namespace gorvak
