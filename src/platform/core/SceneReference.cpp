/*
 * Resolves slash-separated paths to live scene objects at the moment of the call, keeping no
 * state. A leading "/" sends both lookups to the current world's roots; other paths start at the
 * given object.
 */
#include "platform/core/SceneReference.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gorvak {

namespace {

GameObject* FromSceneRoot(std::string_view path) {
  path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  if (top.empty()) return nullptr;
  if (!World::HasCurrent()) return nullptr;
  // Roots may share a name: for "/Interface/MenuPanel", an "Interface" without a "MenuPanel" below
  // it does not end the search.
  for (const auto& root : World::Current().roots()) {
    if (root->IsDestroying() || root->name() != top) continue;
    if (rest.empty()) return root.get();
    if (GameObject* found = root->Find(rest)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* FindReferencedObject(const GameObject& from, std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() == '/') return FromSceneRoot(path);
  return from.Find(path);
}

GameObject* FindNearbyObject(const GameObject& from, std::string_view path) {
  if (path.empty()) return nullptr;
  if (path.front() == '/') return FromSceneRoot(path);
  // The climb ends at the topmost ancestor, so other roots are reached through "/" paths alone.
  for (const GameObject* level = &from; level; level = level->parent()) {
    if (GameObject* found = level->Find(path)) return found;
  }
  return nullptr;
}

}  // namespace gorvak
