#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "data/GameLayers.h"
#include "data/RecordFields.h"
#include "platform/core/Layers.h"

namespace gorvak {

class GameObject;
class Transform;
struct ComponentClass;

// Record mapping, conversions and scene-tree finders. All static
// and stateless.
class GenericFunctionsScript {
 public:
  GenericFunctionsScript() = delete;

  // The ground and the walls: "Default", buildings and destructibles.
  static constexpr std::uint32_t kGroundAndWallMask =
      Layers::Bit(GameLayers::kDefault) | Layers::Bit(GameLayers::kBuildings) | Layers::Bit(GameLayers::kDestructibles);
  static constexpr float kBelowRayLift = 0.025f;
  static constexpr float kBelowRayLength = 100.0f;

  // 1/255 as a 32-bit float.
  static constexpr float COLORINTTOFLOAT = 1.0f / 255.0f;

  // Fills the record from the dictionary through its field table (see
  // RecordFields.h) and returns it. A wrong entry kind raises the getter's
  // error, a short vector list the index error, an unknown enumeration name
  // "Requested value 'X' was not found."; fields set before stay set.
  template <class R>
    requires requires { R::DataFields(); }
  static R& ParseDictionaryToClass(const DataDictionary& aDictionary, R& aClass) {
    if constexpr (requires { aClass.ParseDataFields(aDictionary); }) {
      aClass.ParseDataFields(aDictionary);  // the table of the object's own class
    } else {
      ApplyFields(R::DataFields(), aClass, aDictionary);
    }
    return aClass;
  }
  template <class R>
  static const std::shared_ptr<R>& ParseDictionaryToClass(const DataDictionary& aDictionary,
                                                          const std::shared_ptr<R>& aClass) {
    ParseDictionaryToClass(aDictionary, *aClass);
    return aClass;
  }

  // Vectors from the elements 0, 1 (, 2) of a list, each FLOAT.
  static glm::vec3 VectorFromList(const DataList& aList);
  static glm::vec2 Vector2FromList(const DataList& aList);
  // A colour: FLOAT components as they are, else INT components 0-255
  // times COLORINTTOFLOAT; alpha from element 3 when there is one, else 1.
  // The result is the renderer's Color (glm::vec4: red, green, blue, alpha).
  static glm::vec4 ColorFromList(const DataList& aList);

  // Minutes, a colon and two-digit seconds ("1:05"); "9:59" from 600 s on; a
  // time below 0 (or not a number) counts as 0.
  static std::string ConvertTimeToStringMSS(float aTime);
  // The same for a time in milliseconds.
  static std::string ConvertTimeToStringMSS(std::int32_t aTime);
  // Decimal text with the separator every three digits ("1,234,567"); a
  // negative number as "-" and its formatted magnitude ("-123,456").
  static std::string AddSeparatorInInt(std::int32_t tInt, std::string_view aSeperator);

  // The class registered under that name (ComponentRegistry), or none.
  static const ComponentClass* GetType(std::string_view aComponent);

  // Depth-first from the last child to the first, each child's subtree
  // before the child itself; none for no object or an empty name.
  static GameObject* FindChild(const GameObject* anObject, std::string_view aName);
  // The direct children only, from the last to the first.
  static GameObject* FindChildSimple(const GameObject* anObject, std::string_view aName);
  // The object of the first ground or wall surface straight below the
  // position (a ray from 0.025 above it, 100 long). The colliders of
  // anObject and its descendants are passed through, so an object asking
  // about its own position finds what it stands on, not itself.
  static Transform* GetParentBelow(const glm::vec3& aPosition, const GameObject* anObject = nullptr);
  // The highest ancestor reached through parents in that layer (at most 15
  // steps up).
  static GameObject* FindTopParentInCurrentLayer(GameObject* anObject, int aLayer);
};

}  // namespace gorvak
