#include "platform/ui/CanvasList.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace gorvak {

namespace {

// Never destroyed: canvases of templates held in other statics are freed
// at exit, after a list destroyed in its turn would be gone.
std::vector<Canvas*>& Made() {
  static auto* const canvases = new std::vector<Canvas*>();
  return *canvases;
}

bool InRunningWorld(const Canvas& canvas) {
  return canvas.attached() && canvas.gameObject().world() && canvas.gameObject().world() == &World::Current();
}

bool IsShownTopLevel(const Canvas& canvas) {
  if (canvas.IsDestroying() || !canvas.isActiveAndEnabled()) return false;
  const GameObject* parent = canvas.gameObject().parent();
  return !(parent && parent->GetComponentInParent<Canvas>());
}

template <class List>
std::size_t IndexIn(const List& siblings, const GameObject& object) {
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [&object](const auto& sibling) { return sibling.get() == &object; });
  return static_cast<std::size_t>(found - siblings.begin());
}

// Where an object stands in the tree: its index among its siblings at each
// level from the top. Compared as words, these give the tree's order.
std::vector<std::size_t> TreePlace(const GameObject& object) {
  std::vector<std::size_t> place;
  for (const GameObject* o = &object; o; o = o->parent()) {
    place.push_back(o->parent() ? IndexIn(o->parent()->children(), *o) : IndexIn(World::Current().roots(), *o));
  }
  std::reverse(place.begin(), place.end());
  return place;
}

// Only canvases of one sort order need their places in the tree, and those
// are few: the search is paid for them alone.
void SortByTreePlace(std::vector<Canvas*>::iterator first, std::vector<Canvas*>::iterator last) {
  std::vector<std::pair<std::vector<std::size_t>, Canvas*>> placed;
  for (auto it = first; it != last; ++it) placed.emplace_back(TreePlace((*it)->gameObject()), *it);
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : placed) *first++ = entry.second;
}

bool DrawsEarlier(const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; }

}  // namespace

void CanvasList::Add(Canvas& canvas) { Made().push_back(&canvas); }

void CanvasList::Remove(Canvas& canvas) { std::erase(Made(), &canvas); }

std::vector<Canvas*> CanvasList::InWorld() {
  std::vector<Canvas*> found;
  if (!World::HasCurrent()) return found;
  for (Canvas* canvas : Made()) {
    if (InRunningWorld(*canvas)) found.push_back(canvas);
  }
  return found;
}

std::vector<Canvas*> CanvasList::Shown() {
  std::vector<Canvas*> shown;
  if (!World::HasCurrent()) return shown;
  for (Canvas* canvas : Made()) {
    if (InRunningWorld(*canvas) && IsShownTopLevel(*canvas)) shown.push_back(canvas);
  }
  std::sort(shown.begin(), shown.end(), DrawsEarlier);
  for (auto first = shown.begin(); first != shown.end();) {
    const auto last = std::upper_bound(first, shown.end(), *first, DrawsEarlier);
    if (last - first > 1) SortByTreePlace(first, last);
    first = last;
  }
  return shown;
}

}  // namespace gorvak
