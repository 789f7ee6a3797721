/*
 * Draws a frame camera by camera into an offscreen target and copies it to the window. BeginFrame
 * must come first: it sizes the targets, clears the picture and stores the stats and frame number
 * that later steps use. DrawCamera then builds a draw list, renders the sun's shadow map, clears,
 * and draws opaque groups, transparent groups, effects and post effects in that order. EndFrame
 * stretches or copies the result to the window and resets state for the interface. The surface
 * view, program and fog members hold for one DrawCamera call only.
 */
#include "platform/render/GpuRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FacetVertices.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shaders.h"
#include "platform/render/TrailRenderer.h"

namespace gorvak {

// What one camera's passes share. DrawCamera fills in the camera part and RenderShadows the light
// part; when the latter returns early, the defaults here stand and surfaces are drawn without
// shadows.
struct GpuRenderer::View {
  const Camera* camera = nullptr;
  PixelRect rect;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProj{1.0f};
  glm::vec3 eye{0.0f};
  float pixelsPerMetre = 0.0f;  // on screen, per metre of size at a metre away; 0 when orthographic
  glm::mat4 lightMatrix{1.0f};
  bool shadows = false;
  bool softShadows = false;
  float shadowStrength = 1.0f;
  int fogMode = -1;
};

namespace {

// Streamed effects use the same vertex layout as meshes, because the stream array is set up by
// DescribeVertices and drawn with the same surface programs.
constexpr int kFloatsPerStreamVertex = FacetVertices::kFloatsPerVertex;

// Gives the fog number that selects a surface program; -1 means no fog, and also covers a mode
// outside the enum.
int FogModeNumber() {
  if (!RenderSettings::fog) return -1;
  switch (RenderSettings::fogMode) {
    case FogMode::Linear: return 0;
    case FogMode::Exponential: return 1;
    case FogMode::ExponentialSquared: return 2;
  }
  return -1;
}

// The renderer names Mesa gives its processor-only drivers.
bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString gives null on an error, and a std::string must not be built from that.
  if (!name) return false;
  const std::string renderer(name);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

// Writes twelve floats in DescribeVertices' order. The count must equal kFloatsPerStreamVertex,
// since DrawEffects divides by it to number the vertices.
void PushVertex(std::vector<float>& out, const glm::vec3& p, const glm::vec2& uv, const Color& c) {
  // Effects are not lit: the face normal is left at nothing.
  out.insert(out.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, 0.0f, 0.0f, 0.0f});
}

// Expects four corners in order around the quad and splits it along first to first + 2: from 4
// come the triangles 4, 5, 6 and 4, 6, 7.
void PushQuadIndices(std::vector<std::uint32_t>& out, std::uint32_t first) {
  out.insert(out.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

// 0 is no shadows, 1 hard and 2 soft.
int GpuRenderer::ShadowFeature(const View& view) {
  if (!view.shadows) return 0;
  return view.softShadows ? 2 : 1;
}

GpuRenderer::GpuRenderer() {
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyArray_);
  glGenVertexArrays(1, &streamArray_);
  glGenBuffers(1, &streamVertexBuffer_);
  glGenBuffers(1, &streamIndexBuffer_);
  // The stream array records its buffers and layout once here; DrawStream only refills the
  // buffers. Instance inputs 3 to 8 stay disabled in it.
  glBindVertexArray(streamArray_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVertexBuffer_);
  GpuCache::DescribeVertices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndexBuffer_);
  glBindVertexArray(0);
  // The cache keeps the buffer's name for its vertex arrays, so the buffer has to be generated
  // first.
  cache_ = std::make_unique<GpuCache>(instanceBuffer_);
  depth_ = std::make_unique<GlProgram>("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment);
  sky_ = std::make_unique<GlProgram>("sky", shaders::kScreenVertex, shaders::kSkyFragment);
  post_ = std::make_unique<PostProcessor>();
  software_ = IsSoftwareRenderer();
}

// Only the raw names are deleted here. The members held by unique_ptr go after this body, so the
// context must stay current until the whole object is gone.
GpuRenderer::~GpuRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteVertexArrays(1, &streamArray_);
  glDeleteBuffers(1, &streamVertexBuffer_);
  glDeleteBuffers(1, &streamIndexBuffer_);
}

void GpuRenderer::EnsureTargets(int width, int height, float scale) {
  const RenderQuality& quality = QualitySettings::current();
  // Targets are made anew only when size or sample count differ, as this runs every frame.
  if (!frame_ || frame_->width() != width || frame_->height() != height || frame_->samples() != quality.antiAliasing) {
    frame_ = std::make_unique<RenderTarget>(width, height, quality.antiAliasing);
  }
  const int shadowSize = ShadowMapSize(quality, scale);
  // There is always a shadow map, if only of size 1, so that binding it and dividing by its size
  // work with shadows off.
  if (qualitySeen_ != QualitySettings::changeCount() || !shadows_ || shadows_->size() != shadowSize) {
    qualitySeen_ = QualitySettings::changeCount();
    shadows_ = std::make_unique<ShadowMap>(shadowSize);
  }
}

int GpuRenderer::ShadowMapSize(const RenderQuality& quality, float scale) {
  // Size 1 stands for no shadows; RenderShadows skips its pass at that size.
  if (quality.shadows == LightShadows::None || quality.shadowResolution <= 0) return 1;
  // A view drawn at a share of the window keeps as many shadow texels per
  // pixel as at full size: shadow edges look the same, and the sun's pass
  // shrinks with the view instead of staying the biggest fixed cost.
  const int scaled =
      static_cast<int>(std::lround(static_cast<float>(quality.shadowResolution) * std::min(scale, 1.0f)));
  // A resolution of 2048 at scale 0.5 gives 1024; at scale 1.5 it stays 2048. kSmallestShadowMap
  // is the lower limit.
  return std::max(kSmallestShadowMap, scaled);
}

// Call once before the frame's cameras. The stats object is kept by pointer and must outlive the
// drawing.
void GpuRenderer::BeginFrame(int width, int height, float scale, std::uint64_t frame, RenderStats& stats) {
  stats_ = &stats;
  frameNumber_ = frame;
  windowWidth_ = std::max(width, 1);
  windowHeight_ = std::max(height, 1);
  // A 1280 by 720 window at scale 0.5 gets a 640 by 360 target; a side never drops below 1.
  const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
  EnsureTargets(scaled(windowWidth_), scaled(windowHeight_), scale);
  // Sweeping happens before any camera draws, so nothing handed out by the cache during this
  // frame's drawing is freed under it.
  if (frame % 60 == 0) cache_->Sweep(frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_->framebuffer());
  glViewport(0, 0, frame_->width(), frame_->height());
  // glClear obeys both the scissor box and the depth mask; either one left over from earlier
  // drawing would leave parts uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_LEQUAL);
  // Front faces wind clockwise as the viewer sees them; the flip of the view
  // into the card's right-handed space leaves that order as it is on screen.
  glFrontFace(GL_CW);
}

// Draws into the camera's own texture if it has one, otherwise into the frame. Cameras sharing a
// target build on each other's picture, so the order of calls matters.
void GpuRenderer::DrawCamera(Camera& camera) {
  RenderTarget& target = camera.targetTexture ? cache_->Target(*camera.targetTexture, frameNumber_) : *frame_;
  View view;
  view.camera = &camera;
  view.rect = camera.pixelRect(target.width(), target.height());
  // An empty rectangle leaves before any GL state changes, and keeps the aspect ratio below from
  // dividing by zero.
  if (view.rect.width <= 0 || view.rect.height <= 0) return;
  view.view = camera.viewMatrix();
  view.projection = camera.projectionMatrix(static_cast<float>(view.rect.width) / view.rect.height);
  view.viewProj = view.projection * view.view;
  view.eye = camera.transform().position();
  const RenderQuality& quality = QualitySettings::current();
  // The far plane is scaled by the quality level: 1000 at 0.5 gives 500. A camera with
  // fullDrawDistance passes 0 instead.
  const float drawDistance = camera.fullDrawDistance ? 0.0f : camera.farClipPlane * quality.drawDistance;
  // For a 720 pixel high view with a 90 degree field, the tangent is 1 and the result 360: one
  // metre seen from 10 metres away covers 36 pixels.
  view.pixelsPerMetre = camera.orthographic ? 0.0f
                                            : static_cast<float>(view.rect.height) /
                                                  (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  list_.Build({view.viewProj, view.eye, camera.cullingMask, &camera, drawDistance, false, view.pixelsPerMetre, view.eye,
               view.pixelsPerMetre});
  stats_->visibleRenderers += list_.visibleCount();
  // Needs the list built above, and must run before the target is bound because it switches
  // framebuffer and viewport and turns the scissor test off.
  RenderShadows(camera, view);

  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(view.rect.x, view.rect.y, view.rect.width, view.rect.height);
  glScissor(view.rect.x, view.rect.y, view.rect.width, view.rect.height);
  // The viewport does not limit glClear; the scissor box does, and keeps one camera from wiping
  // another's part of the target.
  glEnable(GL_SCISSOR_TEST);
  Clear(camera, view);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  surfaceView_ = &view;
  // Uniforms set for the previous camera are stale, and the shadow and sky passes may have
  // switched programs, so both records start empty.
  surfacesSet_.clear();
  surface_ = nullptr;
  fogMode_ = FogModeNumber();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows_->texture());
  // Unit 1 keeps the shadow map for the whole camera. Unit 0 stays active because texture binds
  // and cache uploads go to the active unit, and SetSurfaceUniforms points the samplers at these
  // two.
  glActiveTexture(GL_TEXTURE0);
  DrawGroups(list_.opaque(), false);
  // Transparent surfaces are tested against the opaque depth but do not write their own, so they
  // cannot hide what is blended after them.
  glDepthMask(GL_FALSE);
  DrawGroups(list_.transparent(), false);
  DrawEffects(camera, view);
  // The view is a local variable; the member must not keep pointing at it after this call.
  surfaceView_ = nullptr;
  glDepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  glDisable(GL_SCISSOR_TEST);
  if (quality.postProcessing) stats_->drawCalls += post_->Apply(target, view.rect, EffectsOf(camera), emptyArray_);
  ++stats_->cameras;
}

// Fills the shadow map for one camera and records the result in the view. The view's shadows flag
// turns true only after the map is drawn, so surfaces do not sample one left by another camera.
void GpuRenderer::RenderShadows(const Camera& camera, View& view) {
  const RenderQuality& quality = QualitySettings::current();
  const Light* sun = Light::Sun();
  view.shadows = false;
  if (!sun || sun->shadows == LightShadows::None || quality.shadows == LightShadows::None || shadows_->size() <= 1 ||
      camera.orthographic || list_.opaque().empty()) {
    return;
  }
  // With a shadow distance of 80 the centre lies 40 ahead of the eye, and a half size of 40
  // reaches from the eye to 80 along the view.
  const float halfSize = quality.shadowDistance * 0.5f;
  const glm::vec3 center = view.eye + camera.transform().forward() * halfSize;
  const glm::mat4 lightViewProj = ShadowMap::LightViewProj(center, sun->directionToLight(), halfSize, shadows_->size());
  // Built with the light's matrix, but with the camera's eye and pixelsPerMetre as the last two
  // values, the same ones the main list got.
  shadowList_.Build(
      {lightViewProj, center, camera.cullingMask, nullptr, 0.0f, true, 0.0f, view.eye, view.pixelsPerMetre});
  if (shadowList_.opaque().empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, shadows_->framebuffer());
  glViewport(0, 0, shadows_->size(), shadows_->size());
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only the faces turned to the sun are nearest to it: the ones turned
  // away are left out. The sun's view mirrors the world, so those faces
  // wind the other way round than for a camera.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, more on steep faces, so that a lit surface does not
  // shadow itself through rounding.
  glPolygonOffset(1.5f, 3.0f);
  depth_->Use();
  depth_->Set("uViewProj", lightViewProj);
  // In a shadow pass DrawGroups leaves the program alone, so the depth program stays in use. It
  // switches culling on and off per material but not which side is culled.
  DrawGroups(shadowList_.opaque(), true);
  glCullFace(GL_BACK);
  glDisable(GL_POLYGON_OFFSET_FILL);
  view.lightMatrix = lightViewProj;
  view.shadows = true;
  // Soft shadows need both the light and the quality level to ask for them; otherwise they are
  // hard.
  view.softShadows = sun->shadows == LightShadows::Soft && quality.shadows == LightShadows::Soft;
  view.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
}

void GpuRenderer::Clear(const Camera& camera, const View& view) {
  // With depth writes off, glClear would leave the old depth in place.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClear::Skybox:
      // Colour is not cleared here, as the sky is drawn over the camera's whole rectangle.
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawSky(view);
      break;
    case CameraClear::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                   camera.backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    // Keeps the picture already there but forgets its depth, so this camera draws over what
    // earlier ones left.
    case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
  }
}

// Fills the viewport without touching depth, so everything drawn later lands in front. Depth
// testing and culling are left off: DrawCamera turns the first back on, DrawGroups sets the second
// per material.
void GpuRenderer::DrawSky(const View& view) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  SetBlend(BlendMode::Opaque);
  sky_->Use();
  sky_->Set("uInverseViewProj", glm::inverse(view.viewProj));
  // With fog on, the horizon takes the fog colour, so far surfaces fade into the sky instead of
  // standing out against it.
  const Color horizon = RenderSettings::fog ? RenderSettings::fogColor : RenderSettings::skyHorizonColor;
  sky_->Set("uTop", glm::vec3(RenderSettings::skyTopColor));
  sky_->Set("uHorizon", glm::vec3(horizon));
  sky_->Set("uGround", glm::vec3(horizon) * 0.55f);
  sky_->Set("uTexture", 0);
  const bool textured = RenderSettings::skyTexture != nullptr;
  sky_->Set("uUseTexture", textured ? 1 : 0);
  if (textured) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cache_->Texture(*RenderSettings::skyTexture, frameNumber_));
  }
  // The draw has no vertex inputs, but a core profile still requires a bound vertex array.
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_->drawCalls;
  ++stats_->triangles;
  glDepthMask(GL_TRUE);
}

// Makes the program for these features current and ensures it has this camera's uniforms. Programs
// are told apart by address, and since a GL program keeps its uniform values, one setting per
// camera is enough.
GlProgram& GpuRenderer::UseSurface(const SurfaceFeatures& features) {
  GlProgram& program = surfaces_.Get(features);
  if (&program != surface_) {
    // Must come before the uniforms are set, because Set writes to the program in use.
    program.Use();
    surface_ = &program;
  }
  if (std::find(surfacesSet_.begin(), surfacesSet_.end(), &program) == surfacesSet_.end()) {
    SetSurfaceUniforms(program);
    surfacesSet_.push_back(&program);
  }
  return program;
}

// Reads surfaceView_, so it works only between the points where DrawCamera sets and clears that
// pointer.
void GpuRenderer::SetSurfaceUniforms(GlProgram& program) {
  const View& view = *surfaceView_;
  program.Set("uViewProj", view.viewProj);
  program.Set("uLightMatrix", view.lightMatrix);
  program.Set("uCameraPosition", view.eye);
  const Light* sun = Light::Sun();
  // Without a sun the direction is straight up, a valid unit vector, and the colour is black.
  program.Set("uSunDirection", sun ? sun->directionToLight() : glm::vec3(0, 1, 0));
  program.Set("uSunColor", sun ? glm::vec3(sun->color) * sun->intensity : glm::vec3(0.0f));
  program.Set("uAmbient", glm::vec3(RenderSettings::ambientLight));
  program.Set("uFogColor", glm::vec3(RenderSettings::fogColor));
  program.Set("uFogParams",
              glm::vec3(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity));
  program.Set("uShadowStrength", view.shadowStrength);
  // The width of one shadow map texel in texture coordinates, for example 1/1024.
  program.Set("uShadowTexel", 1.0f / static_cast<float>(shadows_->size()));
  program.Set("uTexture", 0);
  program.Set("uShadowMap", 1);
}

void GpuRenderer::SetBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Additive adds the source times its alpha to what is there. Otherwise the two are mixed: at
  // alpha 0.25, a quarter source and three quarters background.
  glBlendFunc(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Issues one instanced draw per group, in the order given. Outside the shadow pass it also picks
// the program, texture and blending from the material, which needs surfaceView_ and fogMode_ set.
void GpuRenderer::DrawGroups(std::span<const DrawGroup> groups, bool shadowPass) {
  for (const DrawGroup& group : groups) {
    // May upload and change bindings, so it comes before the instance buffer and vertex array are
    // bound. Null means the mesh cannot be drawn or has no triangles.
    const GpuCache::GpuMesh* mesh = cache_->Mesh(*group.mesh, frameNumber_);
    if (!mesh || group.instances.empty()) continue;
    if (group.material->twoSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
    }
    if (!shadowPass) {
      const Material& m = *group.material;
      const bool textured = m.mainTexture != nullptr;
      SurfaceFeatures features;
      // Unlit materials ask for no shadows whatever the view has, and so share one program across
      // shadow settings.
      features.shadows = m.lit ? ShadowFeature(*surfaceView_) : 0;
      features.fogMode = m.receiveFog ? fogMode_ : -1;
      features.lit = m.lit;
      features.textured = textured;
      features.alphaTest = textured || group.alphaTest || m.blendMode != BlendMode::Opaque;
      // Additive surfaces add their colour to the picture; fading them to the fog colour would
      // brighten the fog, while fading to black makes them vanish.
      features.fogToBlack = m.blendMode == BlendMode::Additive;
      UseSurface(features);
      if (textured) glBindTexture(GL_TEXTURE_2D, cache_->Texture(*m.mainTexture, frameNumber_));
      SetBlend(m.blendMode);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The mesh arrays refer to this one buffer by name, so refilling it serves whichever mesh is
    // drawn next. Respecifying the whole store leaves earlier draws with their own data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(group.instances.size() * sizeof(InstanceData)),
                 group.instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh->vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(group.instances.size()));
    ++stats_->drawCalls;
    // A mesh of 36 indices drawn 10 times counts 120 triangles. Both factors are widened first so
    // that the product cannot overflow an int.
    stats_->triangles +=
        static_cast<std::int64_t>(mesh->indexCount / 3) * static_cast<std::int64_t>(group.instances.size());
  }
  // Leaves no mesh array bound whose index buffer a later bind could replace.
  glBindVertexArray(0);
}

// Builds particles and trails in world space on the processor each frame, one stream draw per
// system or trail. The vectors are members so that their memory is reused. Runs after the
// transparent groups, with depth writes still off.
void GpuRenderer::DrawEffects(const Camera& camera, const View& view) {
  const glm::vec3 right = camera.transform().right();
  const glm::vec3 up = camera.transform().up();
  std::vector<float>& vertices = streamVertices_;
  std::vector<std::uint32_t>& indices = streamIndices_;
  for (const ParticleSystem* system : RenderScene::particleSystems()) {
    if (system->particleCount() == 0 || !camera.Draws(system->gameObject().layer(), system->transform().position())) {
      continue;
    }
    vertices.clear();
    indices.clear();
    order_.clear();
    // Pointers into the system's particles, used only until the next system clears the list.
    for (const Particle& p : system->particles()) order_.push_back(&p);
    if (system->blendMode == BlendMode::Transparent) {
      // Blended smoke must be drawn from the back: far puffs first.
      const glm::vec3 forward = camera.transform().forward();
      std::sort(order_.begin(), order_.end(), [&](const Particle* a, const Particle* b) {
        // Compares distance along the view direction rather than from the eye. Other blend modes
        // skip the sort.
        return glm::dot(system->WorldPosition(*a) - view.eye, forward) >
               glm::dot(system->WorldPosition(*b) - view.eye, forward);
      });
    }
    for (const Particle* particle : order_) {
      const Particle& p = *particle;
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      // Half the width, growing evenly over the particle's life: size 2 with endSize 3 at half its
      // life gives 2, a quad 4 wide.
      const float half = p.size * (1.0f + (system->endSize - 1.0f) * t) * 0.5f;
      // The tint runs from white to endColor, so a new particle shows its own colour.
      const Color color = p.color * glm::mix(Color(1.0f), system->endColor, t);
      const glm::vec3 center = system->WorldPosition(p);
      // The number of the quad's first vertex, taken before its corners are added: 0 for the first
      // particle, 4 for the second.
      const auto first = static_cast<std::uint32_t>(vertices.size() / kFloatsPerStreamVertex);
      PushVertex(vertices, center - right * half - up * half, {0, 0}, color);
      PushVertex(vertices, center + right * half - up * half, {1, 0}, color);
      PushVertex(vertices, center + right * half + up * half, {1, 1}, color);
      PushVertex(vertices, center - right * half + up * half, {0, 1}, color);
      PushQuadIndices(indices, first);
    }
    DrawStream(vertices, indices, system->blendMode, system->texture.get());
  }
  const double now = Time::time();
  for (const TrailRenderer* trail : RenderScene::trails()) {
    const auto& points = trail->points();
    // A ribbon needs two points; this also keeps the division for v below from being by zero.
    if (points.size() < 2 || !camera.Draws(trail->gameObject().layer(), points.back().position)) continue;
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The direction runs from the previous to the next point, which smooths bends. At the ends
      // the point itself stands in for the missing neighbour: of three points, the first uses 1
      // minus 0 and the middle 2 minus 0.
      const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      const glm::vec3 toEye = view.eye - points[i].position;
      // Perpendicular to both trail and line of sight, so the ribbon turns its flat side to the
      // eye.
      glm::vec3 side = glm::cross(along, toEye);
      const float length = glm::length(side);
      // The cross product vanishes when the trail runs straight at the eye or points coincide; the
      // camera's right replaces it to avoid dividing by nearly zero.
      side = length > 1e-6f ? side / length : right;
      // A point born 0.5 seconds ago in a trail of 2 seconds is at 0.25. With no duration the end
      // width and colour apply.
      const float age = trail->time > 0.0f ? static_cast<float>((now - points[i].born) / trail->time) : 1.0f;
      const float t = std::clamp(age, 0.0f, 1.0f);
      const float half = glm::mix(trail->startWidth, trail->endWidth, t) * 0.5f;
      const Color color = glm::mix(trail->startColor, trail->endColor, t);
      const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
      PushVertex(vertices, points[i].position - side * half, {0, v}, color);
      PushVertex(vertices, points[i].position + side * half, {1, v}, color);
      if (i > 0) {
        const auto a = static_cast<std::uint32_t>((i - 1) * 2);
        // Joins this pair of vertices to the previous one: for i = 2, a is 2 and the triangles are
        // 2, 3, 5 and 2, 5, 4.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
      }
    }
    DrawStream(vertices, indices, trail->blendMode, trail->texture.get());
  }
}

void GpuRenderer::DrawStream(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices,
                             BlendMode blend, const Texture* texture) {
  if (indices.empty()) return;
  // Bound before the index upload, which goes to the bound array's index buffer. Because the array
  // leaves inputs 3 to 8 disabled, the constant values set below reach the shader.
  glBindVertexArray(streamArray_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  // Effects are built in the world already: the instance inputs stand still.
  glVertexAttrib4f(3, 1, 0, 0, 0);
  glVertexAttrib4f(4, 0, 1, 0, 0);
  glVertexAttrib4f(5, 0, 0, 1, 0);
  glVertexAttrib4f(6, 0, 0, 0, 1);
  glVertexAttrib4f(7, 1, 1, 1, 1);
  glVertexAttrib4f(8, 0, 0, 1, 1);
  SurfaceFeatures features;
  features.fogMode = fogMode_;
  features.lit = false;
  features.textured = texture != nullptr;
  // Without a texture the program's soft dot is chosen instead.
  features.softDot = texture == nullptr;
  features.alphaTest = true;
  features.fogToBlack = blend == BlendMode::Additive;
  UseSurface(features);
  if (texture) glBindTexture(GL_TEXTURE_2D, cache_->Texture(*texture, frameNumber_));
  // The quads' corners run counter-clockwise on screen while front faces are clockwise, so culling
  // back faces would remove them.
  glDisable(GL_CULL_FACE);
  // Opaque effects are blended as transparent ones.
  SetBlend(blend == BlendMode::Opaque ? BlendMode::Transparent : blend);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats_->drawCalls;
  stats_->triangles += static_cast<std::int64_t>(indices.size() / 3);
  glBindVertexArray(0);
}

// Collects the camera's enabled effects, one per kind; of several of the same kind the last one
// wins. The set only points at the components and does not own them.
PostEffectSet GpuRenderer::EffectsOf(const Camera& camera) const {
  PostEffectSet set;
  for (const PostEffect* effect : camera.gameObject().GetComponents<PostEffect>()) {
    if (!effect->enabled()) continue;
    if (const auto* bloom = dynamic_cast<const Bloom*>(effect)) set.bloom = bloom;
    if (const auto* vignette = dynamic_cast<const Vignette*>(effect)) set.vignette = vignette;
    if (const auto* grading = dynamic_cast<const ColorGrading*>(effect)) set.grading = grading;
  }
  return set;
}

void GpuRenderer::EndFrame() {
  const bool scaled = frame_->width() != windowWidth_ || frame_->height() != windowHeight_;
  // A multisampled picture resolves before it can be stretched.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled ? frame_->ReadFramebuffer() : frame_->framebuffer());
  // Framebuffer 0 is the window.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal sizes pixels map one to one and nearest is exact; this blit also resolves samples. A
  // blit obeys the scissor test, which DrawCamera switches off when done.
  glBlitFramebuffer(0, 0, frame_->width(), frame_->height(), 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Checked once per frame and logged only the first time, so a recurring error does not flood the
  // log.
  if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedGlError_) {
    reportedGlError_ = true;
    Log::Error("[Renderer] OpenGL error " + std::to_string(error) + " while drawing frame " +
               std::to_string(frameNumber_));
  }
  // The interface draws next, over the whole window at its full size.
  glViewport(0, 0, windowWidth_, windowHeight_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
}

// Before the first BeginFrame there is no target, and the image is empty.
Image GpuRenderer::ReadFrame() { return frame_ ? frame_->ReadAll() : Image(); }

// Counts as a use: it renews the target's stamp, and creates the target if no camera has drawn to
// it yet.
Image GpuRenderer::ReadTexture(const RenderTexture& texture) { return cache_->Target(texture, frameNumber_).ReadAll(); }

// The name stays valid only while the cache keeps the target, so ask again each frame; asking also
// keeps it from being swept.
GLuint GpuRenderer::TextureName(const RenderTexture& texture) {
  return cache_->Target(texture, frameNumber_).colorTexture();
}

}  // namespace gorvak
