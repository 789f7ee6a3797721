/*
 * Builds trees of detached game objects from the text of a scene or template file. The constructor
 * splits the text into tokens, and ReadAll or ReadSingle walks them with pos_. ReadItem picks
 * ReadObject or ReadInstance, which hand their braces to ReadBody, and ReadBody calls ReadItem
 * again for children, so the recursion follows the nesting in the file. The mode tells whether a
 * body builds a new object or changes a copied template. Mistakes end in Fail, which throws
 * ContentError with the place of a token.
 */
#include "platform/resources/ObjectFileReader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ValueText.h"

namespace gorvak {

namespace {

// The settings every object has, besides its components.
struct ObjectSetting {
  const char* key;
  // Tells ReadValue how to parse the text, so apply can ask the value for the matching type.
  ValueKind kind;
  // A plain function pointer is enough because the lambdas in kSettings capture nothing.
  void (*apply)(GameObject&, const FieldValue&);
};

// Paths of names find objects ("Mission/Mission1/Units"), so a name may
// not hold the separator.
const std::string& CheckedName(const std::string& name) {
  if (name.empty()) throw FieldError("an object needs a name");
  if (name.find('/') != std::string::npos) throw FieldError("a name cannot hold '/' (it separates the names of a path)");
  return name;
}

// A tag is one word: objects are found by it, never by a part of it.
const std::string& CheckedTag(const std::string& tag) {
  if (tag.empty()) throw FieldError("a tag needs a word; leave the setting out for none");
  if (tag.find_first_of(" \t/") != std::string::npos) throw FieldError("a tag is one word, without spaces or '/'");
  return tag;
}

// Tries the names first and a number second, so a layer that is named "8" wins over layer number
// 8. The text "12" becomes 12 and goes on to the range check; "12a" uses 2 of its 3 characters and
// is refused.
int LayerFromText(const std::string& text) {
  const int named = Layers::NameToLayer(text);
  if (named >= 0) return named;
  int number = -1;
  try {
    std::size_t used = 0;
    number = std::stoi(text, &used);
    if (used != text.size()) number = -1;
  } catch (const std::exception&) {
    // stoi throws for text without a number and for one too large for an int. Both become -1 and
    // meet the refusal below.
    number = -1;
  }
  if (number < 0 || number >= Layers::kCount) throw FieldError("no layer named \"" + text + "\"");
  return number;
}

const ObjectSetting kSettings[] = {
    {"name", ValueKind::String, [](GameObject& o, const FieldValue& v) { o.SetName(CheckedName(v.AsString())); }},
    {"layer", ValueKind::String, [](GameObject& o, const FieldValue& v) { o.SetLayer(LayerFromText(v.AsString())); }},
    {"tag", ValueKind::String, [](GameObject& o, const FieldValue& v) { o.SetTag(CheckedTag(v.AsString())); }},
    {"active", ValueKind::Bool, [](GameObject& o, const FieldValue& v) { o.SetActive(v.AsBool()); }},
    {"position", ValueKind::Vector3,
     [](GameObject& o, const FieldValue& v) { o.transform().SetLocalPosition(v.AsVector3()); }},
    {"rotation", ValueKind::Vector3,
     [](GameObject& o, const FieldValue& v) { o.transform().SetLocalEulerAngles(v.AsVector3()); }},
    {"scale", ValueKind::Vector3, [](GameObject& o, const FieldValue& v) { o.transform().SetLocalScale(v.AsVector3()); }},
};

const ObjectSetting* FindSetting(const std::string& key) {
  for (const ObjectSetting& s : kSettings) {
    if (key == s.key) return &s;
  }
  return nullptr;
}

std::string SettingNames() {
  std::string names;
  for (const ObjectSetting& s : kSettings) names += (names.empty() ? "" : ", ") + std::string(s.key);
  return names;
}

std::string FieldNames(const ComponentClass& entry) {
  if (entry.fields.empty()) return "it has none";
  std::string names;
  for (const ComponentField& f : entry.fields) names += (names.empty() ? "" : ", ") + f.name;
  return "its fields: " + names;
}

// Levels of a tree: 1 for an object without children.
int HeightOf(const GameObject& object) {
  int height = 0;
  // A leaf gives 1, its parent 2 and the parent above that 3; among several children the deepest
  // one counts.
  for (const auto& child : object.children()) height = std::max(height, HeightOf(*child));
  return height + 1;
}

bool IsKeyword(const Token& t) {
  return t.kind == TokenKind::Word && (t.text == "object" || t.text == "instance" || t.text == "child");
}

}  // namespace

ObjectFileReader::ObjectFileReader(std::string_view text, std::string file, TemplateSource templates)
    : file_(std::move(file)), templates_(std::move(templates)) {
  // Uses file_ and not file, whose content has already been moved away in the initialiser list.
  tokens_ = SplitContent(text, file_);
}

const Token& ObjectFileReader::Peek(std::size_t ahead) const {
  const std::size_t at = pos_ + ahead;
  // The last token stands in for whatever lies past the end, so callers can look ahead without
  // checking bounds. This needs tokens_ to hold at least one token.
  return at < tokens_.size() ? tokens_[at] : tokens_.back();
}

const Token& ObjectFileReader::Next() {
  const Token& t = Peek();
  // Stops on the last token, so reading on at the end keeps returning it. The reference handed out
  // points into tokens_ and does not follow pos_, which lets callers keep a token for a later
  // message.
  if (pos_ < tokens_.size() - 1) ++pos_;
  return t;
}

void ObjectFileReader::SkipEnds() {
  while (Peek().kind == TokenKind::End) Next();
}

void ObjectFileReader::Fail(const Token& at, const std::string& message) const {
  throw ContentError(file_, at.line, at.column, message);
}

// An empty file gives an empty list here, while ReadSingle treats it as a mistake.
std::vector<std::unique_ptr<GameObject>> ObjectFileReader::ReadAll() {
  std::vector<std::unique_ptr<GameObject>> roots;
  SkipEnds();
  while (Peek().kind != TokenKind::Eof) {
    roots.push_back(ReadItem());
    SkipEnds();
  }
  return roots;
}

std::unique_ptr<GameObject> ObjectFileReader::ReadSingle() {
  SkipEnds();
  if (Peek().kind == TokenKind::Eof) Fail(Peek(), "a template file holds one object, and this one is empty");
  std::unique_ptr<GameObject> root = ReadItem();
  SkipEnds();
  if (Peek().kind != TokenKind::Eof) {
    Fail(Peek(), "a template file holds one object; put this one under the first or in a file of its own");
  }
  return root;
}

std::unique_ptr<GameObject> ObjectFileReader::ReadItem() {
  const Token& t = Peek();
  if (t.kind == TokenKind::Word && t.text == "object") return ReadObject();
  if (t.kind == TokenKind::Word && t.text == "instance") return ReadInstance();
  // Fail throws, so the function does not end without a result.
  Fail(t, "expected object or instance, found " + DescribeToken(t));
}

const Token& ObjectFileReader::ExpectName(const std::string& what) {
  const Token& t = Peek();
  // A name with spaces can be written as a quoted text, which is also how an empty one can get
  // here.
  if (t.kind != TokenKind::Word && t.kind != TokenKind::Text) Fail(t, what + ", found " + DescribeToken(t));
  if (t.text.empty()) Fail(t, what + ", found an empty text");
  return Next();
}

void ObjectFileReader::Expect(TokenKind kind, const std::string& what) {
  if (Peek().kind != kind) Fail(Peek(), "expected " + what + ", found " + DescribeToken(Peek()));
  Next();
}

std::unique_ptr<GameObject> ObjectFileReader::ReadObject() {
  Next();  // "object"
  const Token& name = ExpectName("expected the object's name after object");
  try {
    // Called for its check alone. The FieldError knows no place in the file, so Fail adds that of
    // the name.
    CheckedName(name.text);
  } catch (const FieldError& e) {
    Fail(name, e.what());
  }
  std::unique_ptr<GameObject> object = GameObject::CreateDetached(name.text);
  // Kept so that a missing '}' is reported where the block opens and not at the end of the file,
  // where it is noticed.
  const Token& opening = Peek();
  Expect(TokenKind::OpenBrace, "'{' after the object's name");
  ReadBody(*object, Mode::Build, opening);
  return object;
}

std::unique_ptr<GameObject> ObjectFileReader::ReadInstance() {
  Next();  // "instance"
  const Token& path = ExpectName("expected a template's resource path after instance");
  const GameObject* source = nullptr;
  try {
    source = &templates_(path.text);
  } catch (const std::exception& e) {
    Fail(path, e.what());
  }
  // depth_ counts the bodies open around this line: with 3 open, a template 2 objects deep would
  // reach level 5. The test belongs before the copy because the copied levels do not pass through
  // ReadBody, whose own limit would miss them.
  if (const int height = HeightOf(*source); depth_ + height > kMaxDepth) {
    Fail(path, "the template " + path.text + " is " + std::to_string(height) + " objects deep; copied here it would nest " +
                   std::to_string(depth_ + height) + " deep, more than " + std::to_string(kMaxDepth));
  }
  // The changes in the braces go to this copy, so the template stays as it is for the next
  // instance.
  std::unique_ptr<GameObject> copy = World::CopyDetached(*source);
  if (Peek().kind == TokenKind::OpenBrace) {
    const Token& opening = Next();
    ReadBody(*copy, Mode::Change, opening);
  } else {
    ExpectSettingEnd();
  }
  return copy;
}

void ObjectFileReader::ReadBody(GameObject& target, Mode mode, const Token& opening) {
  // Each level of objects is a level of this reader's recursion: the limit
  // keeps a file from exhausting the stack.
  if (depth_ >= kMaxDepth) {
    Fail(opening, "objects nest more than " + std::to_string(kMaxDepth) + " deep here (\"" + target.name() + "\")");
  }
  // Counts this body as open until its '}' is read, which is the one place where the function
  // returns.
  ++depth_;
  while (true) {
    SkipEnds();
    const Token& t = Peek();
    if (t.kind == TokenKind::CloseBrace) {
      Next();
      --depth_;
      return;
    }
    if (t.kind == TokenKind::Eof) {
      Fail(opening, "the '{' of \"" + target.name() + "\" is never closed with '}'");
    }
    if (t.kind != TokenKind::Word) {
      Fail(t, "expected a setting, a component, object, instance or child, found " + DescribeToken(t));
    }
    // The '=' is tested before the keywords, so the second token decides: object = 3 is reported
    // as an unknown setting and not as an object without a name.
    if (Peek(1).kind == TokenKind::Equals) {
      ReadSetting(target);
    } else if (t.text == "object" || t.text == "instance") {
      // Allowed in both modes, so an instance can gain children that its template does not have.
      target.AdoptDetachedChild(ReadItem());
    } else if (t.text == "child") {
      if (mode != Mode::Change) Fail(t, "child changes a part of an instance; here write object");
      ReadChildChange(target);
    } else if (Peek(1).kind == TokenKind::OpenBrace) {
      ReadComponent(target, mode);
    } else {
      Fail(Peek(1), "expected '=' or '{' after \"" + t.text + "\", found " + DescribeToken(Peek(1)));
    }
  }
}

void ObjectFileReader::ExpectSettingEnd() {
  const Token& t = Peek();
  // Looks without reading on, because the caller still has to see a '}' to close its block.
  // Accepting that brace lets a block stand on one line.
  if (t.kind == TokenKind::End || t.kind == TokenKind::CloseBrace || t.kind == TokenKind::Eof) return;
  Fail(t, "expected the end of the line, found " + DescribeToken(t));
}

void ObjectFileReader::ReadSetting(GameObject& target) {
  const Token& key = Next();
  Next();  // "="
  const ObjectSetting* setting = FindSetting(key.text);
  if (!setting) Fail(key, "unknown setting \"" + key.text + "\" (an object has: " + SettingNames() + ")");
  // Taken before ReadValue moves on, so a value refused by apply is reported where it starts.
  const Token& valueStart = Peek();
  const FieldValue value = ReadValue(setting->kind, tokens_, pos_, key.text, file_);
  try {
    setting->apply(target, value);
  } catch (const FieldError& e) {
    Fail(valueStart, std::string(key.text) + ": " + e.what());
  }
}

void ObjectFileReader::ReadChildChange(GameObject& target) {
  Next();  // "child"
  const Token& path = ExpectName("expected the path of a child after child");
  GameObject* child = target.Find(path.text);
  if (!child) Fail(path, "\"" + target.name() + "\" has no child \"" + path.text + "\"");
  const Token& opening = Peek();
  Expect(TokenKind::OpenBrace, "'{' after the child's path");
  // Change mode is passed down, so a child block may hold further child lines and alter components
  // that are already there.
  ReadBody(*child, Mode::Change, opening);
}

void ObjectFileReader::ReadComponent(GameObject& target, Mode mode) {
  const Token& name = Next();
  const Token& opening = Next();  // "{"
  const ComponentClass* entry = ComponentRegistry::Find(name.text);
  if (!entry) Fail(name, "unknown component class \"" + name.text + "\"");
  // An instance changes the component its copy already has and gains a new one when there is none.
  // A new object skips the search and adds a component for every block.
  Component* component = mode == Mode::Change ? target.GetComponent(name.text) : nullptr;
  if (!component) {
    // Tested when a component has to be made, so a class without create can still be changed on an
    // instance that already has it.
    if (!entry->create) Fail(name, "the component class " + name.text + " cannot be made from a file");
    component = target.AddComponent(name.text);
  }
  while (true) {
    SkipEnds();
    const Token& t = Peek();
    if (t.kind == TokenKind::CloseBrace) {
      Next();
      return;
    }
    if (t.kind == TokenKind::Eof) Fail(opening, "the '{' of the component " + name.text + " is never closed with '}'");
    // Notices a forgotten '}' at the next object, instance or child line. Otherwise that word
    // would be taken for a field name and give a misleading message.
    if (IsKeyword(t)) Fail(t, "a component holds fields only; close " + name.text + " with '}' first");
    ReadField(*component, name.text);
  }
}

void ObjectFileReader::ReadField(Component& component, const std::string& className) {
  const Token& key = Peek();
  if (key.kind != TokenKind::Word) Fail(key, "expected a field name, found " + DescribeToken(key));
  Next();
  if (Peek().kind != TokenKind::Equals) {
    Fail(Peek(), "expected '=' after the field " + key.text + ", found " + DescribeToken(Peek()));
  }
  Next();
  const ComponentField* field = ComponentRegistry::FindField(className, key.text);
  // Every component may be written switched off ("enabled = false"), unless
  // its class has a field of that name.
  if (!field && key.text == "enabled") {
    const FieldValue value = ReadValue(ValueKind::Bool, tokens_, pos_, className + ".enabled", file_);
    component.SetEnabled(value.AsBool());
    return;
  }
  if (!field) {
    // Find can be dereferenced here because ReadComponent has already found an entry under this
    // same class name.
    Fail(key, className + " has no field \"" + key.text + "\" (" + FieldNames(*ComponentRegistry::Find(className)) +
                  ")");
  }
  const Token& valueStart = Peek();
  const FieldValue value = ReadValue(field->kind, tokens_, pos_, className + "." + key.text, file_);
  try {
    // A field is applied as soon as it is read, before the next line is looked at. That is what
    // lets triangles rely on the vertices written above them.
    field->set(component, value);
  } catch (const FieldError& e) {
    Fail(valueStart, className + "." + key.text + ": " + e.what());
  }
  ExpectSettingEnd();
}

}  // namespace gorvak
