#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/ContentLexer.h"

namespace gorvak {

class Component;
class GameObject;

// Reads the object trees of a template or scene file into detached trees.
// The format (docs/content.md):
//
//   object Lamp_Prefab {                 // a new object and its name
//     layer = Destructibles              // settings: name layer active
//     position = 0 0 0                   //   position rotation scale
//     MeshRenderer { color = #3a3f44 }   // a component and its fields
//     object Bulb { position = 0 4 0 }   // a child
//     instance Prefabs/Props/Sign_Prefab { position = 0 2 0 }
//   }
//   instance Prefabs/Props/Lamp_Prefab { // a copy of a template
//     name = Lamp_01                     //   with settings changed,
//     MeshRenderer { color = #ff0000 }   //   fields changed (or a component added)
//     child Bulb { active = false }      //   and its descendants changed
//   }
//
// Any mistake throws ContentError with the file, line and column; nothing is
// built then. Objects nest at most kMaxDepth levels deep, copies of templates
// included, so no file can make a tree too deep to copy or free.
class ObjectFileReader {
 public:
  static constexpr int kMaxDepth = 64;

  // The template an instance copies, by resource path; throws
  // std::runtime_error with the reason when there is none.
  using TemplateSource = std::function<const GameObject&(const std::string& resourcePath)>;

  ObjectFileReader(std::string_view text, std::string file, TemplateSource templates);

  // Every top-level object and instance, in file order.
  std::vector<std::unique_ptr<GameObject>> ReadAll();
  // The one top-level tree of a template file.
  std::unique_ptr<GameObject> ReadSingle();

 private:
  // Whether component blocks add components (objects) or change the one of
  // that class already there (instances and their children).
  enum class Mode { Build, Change };

  const Token& Peek(std::size_t ahead = 0) const;
  const Token& Next();
  void SkipEnds();
  std::unique_ptr<GameObject> ReadItem();
  std::unique_ptr<GameObject> ReadObject();
  std::unique_ptr<GameObject> ReadInstance();
  void ReadBody(GameObject& target, Mode mode, const Token& opening);
  void ReadSetting(GameObject& target);
  void ReadChildChange(GameObject& target);
  void ReadComponent(GameObject& target, Mode mode);
  void ReadField(Component& component, const std::string& className);
  const Token& ExpectName(const std::string& what);
  void Expect(TokenKind kind, const std::string& what);
  void ExpectSettingEnd();
  [[noreturn]] void Fail(const Token& at, const std::string& message) const;

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  int depth_ = 0;  // bodies open now: the level of the object being read
  std::string file_;
  TemplateSource templates_;
};

}  // namespace gorvak
