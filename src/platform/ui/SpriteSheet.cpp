/*
 * Turns a sheet description into one texture and the sprites cut from it. ReadSprites groups the
 * lines by sprite; Build gives each sprite a place in rows on the sheet, creates the texture at
 * the height used and has DrawShape paint the shapes in place. Load keeps the result per resource
 * path in a shared cache, and LoadSprite picks single sprites from it. Faults in a text are
 * gathered as problems while the work goes on.
 */
#include "platform/ui/SpriteSheet.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/SpriteShapes.h"

namespace gorvak {

namespace {

constexpr int kSheetWidth = 1024;
constexpr int kPadding = 2;
// Sprites fill the sheet's shelves down to this row at most (32 MB): past it
// a text of a few thousand short lines would ask for gigabytes.
constexpr int kMaxSheetHeight = 8192;

struct PendingSprite {
  int line = 0;
  std::string name;
  int width = 0;
  int height = 0;
  // The shape lines with their line numbers, drawn once the sheet is packed.
  std::vector<std::pair<int, std::string>> shapes;
};

std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>>& Cache() {
  static std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> cache;
  return cache;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A sprite wider or taller than the sheet has no place on it; an unbounded
// height would also make the sheet as tall as the number written.
bool FitsTheSheet(const PendingSprite& sprite) {
  // 1024 - 2 * 2 = 1020, the figure the problem message in ReadSprites spells out; change them
  // together.
  constexpr int kLargest = kSheetWidth - 2 * kPadding;
  return sprite.width > 0 && sprite.height > 0 && sprite.width <= kLargest && sprite.height <= kLargest;
}

// Numbers lines from 1, counting blank and # lines too, so problems match the text as written.
// Shape lines are stored unparsed; DrawShape judges them later.
std::vector<PendingSprite> ReadSprites(std::string_view text, std::vector<TextProblem>& problems) {
  std::vector<PendingSprite> sprites;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("sprite ", 0) == 0) {
      std::istringstream words(line.substr(7));
      PendingSprite sprite;
      sprite.line = number;
      if (!(words >> sprite.name >> sprite.width >> sprite.height) || !FitsTheSheet(sprite)) {
        problems.push_back({number, 1, "write \"sprite <name> <width> <height>\" with sizes from 1 to 1020"});
        continue;
      }
      sprites.push_back(std::move(sprite));
    } else if (sprites.empty()) {
      problems.push_back({number, 1, "a shape before the first \"sprite\" line"});
    } else {
      sprites.back().shapes.emplace_back(number, line);
    }
  }
  return sprites;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> SpriteSheet::Build(std::string_view text, std::string_view fileName) {
  std::vector<TextProblem> problems;
  std::vector<std::shared_ptr<Sprite>> sprites = Build(text, problems);
  for (const TextProblem& problem : problems) {
    Log::Error("[SpriteSheet] " + std::string(fileName) + " line " + std::to_string(problem.line) + ": " +
               problem.message);
  }
  return sprites;
}

std::vector<std::shared_ptr<Sprite>> SpriteSheet::Build(std::string_view text, std::vector<TextProblem>& problems) {
  const std::vector<PendingSprite> pending = ReadSprites(text, problems);
  // Shelves, left to right and top to bottom, in the order written; a
  // sprite below the last row has no place (x < 0).
  std::vector<glm::ivec2> places;
  int x = kPadding, y = kPadding, shelf = 0;
  for (const PendingSprite& sprite : pending) {
    // Take sprites of 600 by 100 and 500 by 50. The first goes to (2, 2) and moves x to 604; 604 +
    // 500 + 2 passes 1024, so the second starts a row at y = 2 + 100 + 2 = 104.
    if (x + sprite.width + kPadding > kSheetWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    if (y + sprite.height + kPadding > kMaxSheetHeight) {
      problems.push_back({sprite.line, 1,
                          "the sheet is full (" + std::to_string(kMaxSheetHeight) +
                              " rows of sprites); put this sprite in a sheet of its own"});
      // A refused sprite still gets an entry, since places and pending share one index. x and
      // shelf are not advanced, so a shorter sprite further on can still find room.
      places.emplace_back(-1, -1);
      continue;
    }
    places.emplace_back(x, y);
    x += sprite.width + kPadding;
    shelf = std::max(shelf, sprite.height);
  }
  // The upper clamp matters when a sprite is refused just after a row break: y may already be
  // 8192, and the padding would go past it.
  auto sheet = std::make_shared<UiTexture>(kSheetWidth, std::clamp(y + shelf + kPadding, 1, kMaxSheetHeight));
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const PendingSprite& p = pending[i];
    if (places[i].x < 0) continue;
    for (const auto& [number, shape] : p.shapes) {
      // A faulty shape is reported and passed over; the sprite is still handed out with its other
      // shapes.
      const std::string problem = DrawShape(shape, *sheet, places[i].x, places[i].y, p.width, p.height);
      if (!problem.empty()) problems.push_back({number, 1, problem});
    }
    sprites.push_back(std::make_shared<Sprite>(Sprite{p.name, sheet, places[i].x, places[i].y, p.width, p.height}));
  }
  return sprites;
}

// A missing sheet is cached as an empty list, so it is warned about once and not looked for again
// until ClearCache. The returned reference outlives later loads, as map entries stay put, but not
// ClearCache.
const std::vector<std::shared_ptr<Sprite>>& SpriteSheet::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto found = cache.find(resourcePath); found != cache.end()) return found->second;
  std::vector<std::shared_ptr<Sprite>> sprites;
  if (const auto text = ResourceStore::LoadText(resourcePath)) {
    sprites = Build(*text, std::string(resourcePath) + ".txt");
  } else {
    Log::Warning("[SpriteSheet] Sprite sheet not found: " + std::string(resourcePath));
  }
  return cache.emplace(std::string(resourcePath), std::move(sprites)).first->second;
}

std::shared_ptr<Sprite> SpriteSheet::LoadSprite(std::string_view resourcePath) {
  // Asked first because Load would warn and cache an empty list for a path that names a sprite. In
  // "Sprites/Icons/Sword" the part before the last slash is then the sheet and "Sword" the sprite.
  if (ResourceStore::Resolve(resourcePath, {".txt"})) {
    const auto& sheet = Load(resourcePath);
    return sheet.empty() ? nullptr : sheet.front();
  }
  const auto slash = resourcePath.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view name = resourcePath.substr(slash + 1);
  const std::string_view sheetPath = resourcePath.substr(0, slash);
  if (!ResourceStore::Resolve(sheetPath, {".txt"})) return nullptr;
  for (const auto& sprite : Load(sheetPath)) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

// Sprites held elsewhere live on through their shared pointers, but the next Load makes new
// objects that no longer compare equal to them.
void SpriteSheet::ClearCache() { Cache().clear(); }

}  // namespace gorvak
