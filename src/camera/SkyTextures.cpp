/*
 * Supplies sky pictures by resource path: an existing image file is used first, otherwise the sky
 * named in the path is painted from its recipe. Painting works out the pixels one by one from
 * their direction in the sky, then lays stars over the upper half. Colours, sun and clouds use the
 * dome's angles, and the noise repeats around the horizon so the left and right edges meet. Load
 * keeps its result per path, so a sky is read or painted once.
 */
#include "camera/SkyTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include <glm/gtc/constants.hpp>

#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {
namespace {

// One sky: the colours from the zenith to the horizon and below it, the sun
// (or moon) and its glow, how much cloud there is and of what colour, and
// how many stars show through.
struct SkyRecipe {
  std::string_view name;
  Color zenith;
  Color horizon;
  Color ground;
  float sunAzimuth;    // degrees around from +Z toward +X
  float sunElevation;  // degrees above the horizon
  Color sunColor;
  float sunSize;       // the disc's angular radius, degrees
  float glow;          // strength of the light around the sun
  float cloudCover;    // 0 clear to 1 overcast
  Color cloudColor;
  float stars;         // share of the sky's pixels that are stars
  std::uint32_t seed;
};

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

const std::array<SkyRecipe, 6>& Recipes() {
  static const std::array<SkyRecipe, 6> recipes{{
      {"Day", Rgb(38, 96, 186), Rgb(172, 204, 232), Rgb(96, 100, 96), 40, 55, Rgb(255, 252, 235), 1.6f, 0.35f, 0.3f,
       Rgb(246, 248, 252), 0.0f, 11},
      {"Overcast", Rgb(118, 128, 140), Rgb(182, 186, 190), Rgb(84, 86, 86), 200, 45, Rgb(230, 232, 235), 0.0f, 0.15f,
       0.85f, Rgb(160, 164, 170), 0.0f, 23},
      {"Dusk", Rgb(44, 52, 110), Rgb(246, 142, 76), Rgb(58, 44, 48), 260, 4, Rgb(255, 196, 120), 2.2f, 0.9f, 0.35f,
       Rgb(214, 120, 96), 0.0f, 37},
      {"Night", Rgb(4, 6, 18), Rgb(22, 30, 52), Rgb(8, 9, 12), 120, 35, Rgb(214, 222, 240), 1.2f, 0.12f, 0.15f,
       Rgb(30, 34, 46), 0.004f, 41},
      {"Dawn", Rgb(70, 96, 160), Rgb(250, 196, 160), Rgb(70, 64, 66), 80, 8, Rgb(255, 226, 180), 2.0f, 0.7f, 0.25f,
       Rgb(250, 206, 190), 0.0f, 53},
      {"Storm", Rgb(40, 44, 52), Rgb(92, 98, 104), Rgb(34, 36, 38), 300, 30, Rgb(150, 156, 164), 0.0f, 0.05f, 1.0f,
       Rgb(70, 74, 82), 0.0f, 67},
  }};
  return recipes;
}

const SkyRecipe* FindRecipe(std::string_view aName) {
  for (const SkyRecipe& recipe : Recipes()) {
    if (recipe.name == aName) return &recipe;
  }
  return nullptr;
}

// A repeatable pseudo-random value in [0, 1) for a lattice point, so each
// sky is painted the same every run without touching the game's Random.
float Hash(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps on overflow by definition, which the mixing relies on; signed ints
  // would not allow it.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
  // never rounds up to 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// Smooth value noise that wraps around every `period` cells in x.
float Noise(float x, float y, int period, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0;
  const float fy = y - y0;
  // Eases the blend so its slope is 0 at the cell edges and the lattice does not show as creases;
  // 0.25 becomes about 0.156.
  const float sx = fx * fx * (3.0f - 2.0f * fx);
  const float sy = fy * fy * (3.0f - 2.0f * fy);
  // With period 6, column 6 reads column 0, which closes the seam. Adding the period before the
  // second remainder keeps a negative column in range. Rows do not wrap, as the top and bottom of
  // the sky never meet.
  auto at = [&](int ix, int iy) { return Hash(((ix % period) + period) % period, iy, seed); };
  const float top = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
  const float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
  return glm::mix(top, bottom, sy);
}

// Adds four layers of noise, each twice as fine and half as strong as the one before. The weights
// 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, and dividing by that brings the sum back to the 0
// to 1 range. The picture spans 360 degrees across but 180 down, so v is halved to keep the cells
// even: 60 by 60 degrees in the first layer.
float Clouds(float u, float v, std::uint32_t seed) {
  float sum = 0.0f;
  float weight = 0.5f;
  int period = 6;
  for (int octave = 0; octave < 4; ++octave) {
    sum += Noise(u * period, v * period * 0.5f, period, seed + octave) * weight;
    weight *= 0.5f;
    period *= 2;
  }
  return sum / 0.9375f;
}

// The result has length 1, so the dot product of two directions is the cosine of the angle between
// them.
glm::vec3 Direction(float azimuthRadians, float elevationRadians) {
  return glm::vec3(std::sin(azimuthRadians) * std::cos(elevationRadians), std::sin(elevationRadians),
                   std::cos(azimuthRadians) * std::cos(elevationRadians));
}

// The order of the steps matters: sky gradient, glow, clouds over both, and the sun's disc last,
// where the cloud is thin enough. Rows below the horizon (v above 0.5) return early with ground
// colour alone.
Color SkyPixel(const SkyRecipe& sky, float u, float v) {
  const float elevation = (0.5f - v) * glm::pi<float>();
  const glm::vec3 dir = Direction(u * glm::two_pi<float>(), elevation);
  const glm::vec3 sun = Direction(glm::radians(sky.sunAzimuth), glm::radians(sky.sunElevation));
  if (elevation < 0.0f) {
    // Starts from the horizon colour, so both halves join without an edge, and reaches full ground
    // colour 0.25 radians (about 14 degrees) down.
    const float fade = std::min(1.0f, -elevation / 0.25f);
    return glm::mix(sky.horizon, sky.ground, fade);
  }
  // Most of the colour change sits low over the horizon.
  const float height = std::pow(elevation / glm::half_pi<float>(), 0.45f);
  // At 9 degrees up, a tenth of the way to the zenith, height is already about 0.35.
  Color colour = glm::mix(sky.horizon, sky.zenith, height);
  // Cut off at 0 because the even powers below would otherwise light up the side opposite the sun
  // as well.
  const float facing = std::max(0.0f, glm::dot(dir, sun));
  // A wide glow plus a tight one at half strength. The sum may pass 1; Paint clamps it.
  colour += sky.sunColor * (sky.glow * std::pow(facing, 8.0f) + sky.glow * 0.5f * std::pow(facing, 64.0f));
  // Cover sets the noise level where cloud begins. At 0.85 it begins at 0.15 and is solid from
  // 0.55; at 0.3 it begins at 0.7.
  const float cloud = std::clamp((Clouds(u, v, sky.seed) - (1.0f - sky.cloudCover)) * 2.5f, 0.0f, 1.0f);
  // Clouds fade in over the lowest sixth of a radian, so the horizon keeps its own colour.
  colour = glm::mix(colour, sky.cloudColor, cloud * std::min(1.0f, elevation * 6.0f));
  // Rounding can push the cosine just above 1, where acos gives NaN, hence the min. A sunSize of 0
  // leaves out the disc but not the glow.
  if (sky.sunSize > 0.0f && std::acos(std::min(1.0f, facing)) < glm::radians(sky.sunSize) && cloud < 0.6f) {
    colour = sky.sunColor;
  }
  return colour;
}

void AddStars(const SkyRecipe& sky, Image& image) {
  if (sky.stars <= 0.0f) return;
  // Row height / 2 is the horizon, so no star lands on the ground.
  for (int y = 0; y < image.height / 2; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The shifted seed keeps the stars from following the cloud noise, which uses seed to seed +
      // 3.
      const float chance = Hash(x, y, sky.seed + 101);
      if (chance >= sky.stars) continue;
      // Reuses the chance that picked the star: it runs from 0 up to sky.stars, so brightness runs
      // from 0.55 to 1. At a share of 0.004, a chance of 0.002 gives 0.775.
      const float brightness = 0.55f + 0.45f * (chance / sky.stars);
      // Taking the larger value per channel means a star never darkens the moon or a bright cloud.
      image.Set(x, y, glm::max(image.At(x, y), Color(brightness, brightness, brightness * 0.95f, 1.0f)));
    }
  }
}

const char* kPrefix = "Textures/World/Skybox";
const char* kSuffix = "_Texture";

// "Textures/World/SkyboxDay_Texture" -> "Day"; empty when the path is not a sky's.
std::string_view SkyName(std::string_view aPath) {
  const std::string_view prefix(kPrefix);
  const std::string_view suffix(kSuffix);
  // The length test comes first, so the subtraction below cannot wrap, and it demands at least one
  // character between prefix and suffix.
  if (aPath.size() <= prefix.size() + suffix.size() || !aPath.starts_with(prefix) || !aPath.ends_with(suffix)) return {};
  return aPath.substr(prefix.size(), aPath.size() - prefix.size() - suffix.size());
}

}  // namespace

// An unknown sky name or a size of 0 or less gives an empty image, which Load takes as nothing to
// show.
Image SkyTextures::Paint(std::string_view aSkyName, int aWidth, int aHeight) {
  const SkyRecipe* sky = FindRecipe(aSkyName);
  if (!sky || aWidth <= 0 || aHeight <= 0) return {};
  Image image(aWidth, aHeight);
  for (int y = 0; y < aHeight; ++y) {
    for (int x = 0; x < aWidth; ++x) {
      // Samples the middle of the pixel, so u and v stay strictly between 0 and 1.
      const Color c = SkyPixel(*sky, (x + 0.5f) / aWidth, (y + 0.5f) / aHeight);
      image.Set(x, y, glm::clamp(c, Color(0.0f), Color(1.0f)));
    }
  }
  AddStars(*sky, image);
  return image;
}

// A file that exists but fails to load is logged and gives null; painting is tried only when there
// is no file.
TexturePtr SkyTextures::Load(std::string_view aResourcePath) {
  static std::map<std::string, TexturePtr, std::less<>> loaded;
  if (auto found = loaded.find(aResourcePath); found != loaded.end()) return found->second;
  TexturePtr texture;
  if (auto file = ResourceStore::Resolve(aResourcePath, {".png"}); file && std::filesystem::exists(*file)) {
    try {
      texture = Texture::LoadFile(file->string());
    } catch (const std::exception& error) {
      Log::Error(std::string("[SkyTextures] ") + error.what());
    }
  } else if (Image image = Paint(SkyName(aResourcePath), kWidth, kHeight); !image.empty()) {
    texture = std::make_shared<Texture>(std::move(image), std::string(aResourcePath));
    // Lets filtering at the right edge blend into the left one, which the wrapped noise was made
    // to match.
    texture->wrap = TextureWrap::Repeat;
  }
  // A null result is stored too, so a failing path is neither tried nor logged again.
  loaded.emplace(std::string(aResourcePath), texture);
  return texture;
}

}  // namespace gorvak
