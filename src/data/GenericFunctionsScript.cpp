/*
 * Converts data lists to vectors, colours and strings, formats times and numbers, and searches the
 * object tree. List conversions go through the typed getters, so a wrong kind throws instead of
 * giving a default, and the vector and colour ones also check each index. The child searches and
 * the downward ray return null when nothing matches. No state is kept between calls.
 */
#include "data/GenericFunctionsScript.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace gorvak {

void ThrowIndexOutOfRange() {
  throw DataError("Index was out of range. Must be non-negative and less than the size of the collection.");
}

namespace {

const DicEntry& Element(const DataList& list, std::size_t index) {
  if (index >= list.size()) ThrowIndexOutOfRange();
  return *list[index];
}

}  // namespace

// Every item must be a STRING; one of another kind throws and no partial list is returned.
std::vector<std::string> StringListFromEntry(const DicEntry& entry) {
  const DataList& list = entry.l();
  std::vector<std::string> strings;
  strings.reserve(list.size());
  for (const DicEntryPtr& item : list) strings.push_back(item->s());
  return strings;
}

glm::vec3 Vector3FromEntry(const DicEntry& entry) {
  return GenericFunctionsScript::VectorFromList(entry.l());
}

glm::vec2 Vector2FromEntry(const DicEntry& entry) {
  return GenericFunctionsScript::Vector2FromList(entry.l());
}

glm::vec3 GenericFunctionsScript::VectorFromList(const DataList& aList) {
  return glm::vec3(Element(aList, 0).f(), Element(aList, 1).f(), Element(aList, 2).f());
}

glm::vec2 GenericFunctionsScript::Vector2FromList(const DataList& aList) {
  return glm::vec2(Element(aList, 0).f(), Element(aList, 1).f());
}

glm::vec4 GenericFunctionsScript::ColorFromList(const DataList& aList) {
  // Element 0 decides how the whole list is read, so kinds cannot be mixed: a FLOAT followed by an
  // INT throws. An INT component of 51 becomes about 0.2. An empty list raises the index error
  // here.
  if (Element(aList, 0).type == EntryType::FLOAT) {
    float alpha = aList.size() > 3 ? Element(aList, 3).f() : 1.0f;
    return glm::vec4(Element(aList, 0).f(), Element(aList, 1).f(), Element(aList, 2).f(), alpha);
  }
  float alpha = aList.size() > 3 ? Element(aList, 3).i() * COLORINTTOFLOAT : 1.0f;
  return glm::vec4(Element(aList, 0).i() * COLORINTTOFLOAT, Element(aList, 1).i() * COLORINTTOFLOAT,
               Element(aList, 2).i() * COLORINTTOFLOAT, alpha);
}

std::string GenericFunctionsScript::ConvertTimeToStringMSS(float aTime) {
  if (!(aTime >= 0.0f)) aTime = 0.0f;  // below 0, or not a number
  // Capping before the cast also keeps huge or infinite times out of the int conversion, where
  // they would be undefined.
  if (aTime >= 600.0f) return "9:59";
  // Fractions are cut, not rounded: 65.9 gives 65, then 1 minute and 5 seconds, "1:05".
  int seconds = static_cast<int>(std::floor(aTime));
  int minutes = seconds / 60;
  int rest = seconds % 60;
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string GenericFunctionsScript::ConvertTimeToStringMSS(std::int32_t aTime) {
  return ConvertTimeToStringMSS(static_cast<float>(aTime) * 0.001f);
}

std::string GenericFunctionsScript::AddSeparatorInInt(std::int32_t tInt, std::string_view aSeperator) {
  // Widened to 64 bits so that the smallest 32-bit value can be negated without overflow.
  std::int64_t value = tInt;
  bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  // Works from the right so that insertions do not shift the positions still to come: "1234567" is
  // split at 4, then at 1. Stopping at 0 avoids a leading separator, and the signed type lets
  // short numbers start below zero.
  for (std::ptrdiff_t position = static_cast<std::ptrdiff_t>(digits.size()) - 3; position > 0;
       position -= 3) {
    digits.insert(static_cast<std::size_t>(position), aSeperator);
  }
  return negative ? "-" + digits : digits;
}

const ComponentClass* GenericFunctionsScript::GetType(std::string_view aComponent) {
  if (aComponent.empty()) return nullptr;
  return ComponentRegistry::Find(aComponent);
}

GameObject* GenericFunctionsScript::FindChild(const GameObject* anObject, std::string_view aName) {
  if (!anObject || aName.empty()) return nullptr;
  const auto& children = anObject->children();
  for (std::size_t i = children.size(); i-- > 0;) {
    GameObject* child = children[i].get();
    // A match deep inside a later child wins over an earlier child of the same name.
    if (GameObject* found = FindChild(child, aName)) return found;
    if (child->name() == aName) return child;
  }
  return nullptr;
}

GameObject* GenericFunctionsScript::FindChildSimple(const GameObject* anObject, std::string_view aName) {
  if (!anObject) return nullptr;
  const auto& children = anObject->children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (children[i]->name() == aName) return children[i].get();
  }
  return nullptr;
}

Transform* GenericFunctionsScript::GetParentBelow(const glm::vec3& aPosition, const GameObject* anObject) {
  // The lift lets a position lying exactly on a surface still hit that surface.
  const glm::vec3 origin = aPosition + glm::vec3(0.0f, kBelowRayLift, 0.0f);
  // The first hit not skipped is returned, so the result depends on the order in which RaycastAll
  // lists its hits.
  for (const RaycastHit& hit : Physics::RaycastAll(origin, glm::vec3(0.0f, -1.0f, 0.0f), kBelowRayLength,
                                                   kGroundAndWallMask)) {
    GameObject* struck = hit.gameObject();
    if (!struck) continue;
    if (anObject && (struck == anObject || struck->IsChildOf(*anObject))) continue;
    return &struck->transform();
  }
  return nullptr;
}

GameObject* GenericFunctionsScript::FindTopParentInCurrentLayer(GameObject* anObject, int aLayer) {
  // Null and parentless objects come back unchanged. The starting object's own layer is not
  // checked, only those of its ancestors.
  if (!anObject || !anObject->parent()) return anObject;
  GameObject* current = anObject;
  for (int step = 0; step < 15; ++step) {
    GameObject* parent = current->parent();
    if (!parent) return current;
    // The climb ends at the first parent in another layer, even if ancestors above it are in
    // `aLayer` again.
    if (parent->layer() != aLayer) return current;
    current = parent;
  }
  return current;
}

}  // namespace gorvak
