#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

// The operations of a behaviour that can be called by name: delayed calls
// ("GameOverInvoke" after 2 s), messages to an object and animation events,
// which pass one string argument.
class Operations {
 public:
  using Function = std::function<void(std::string_view argument)>;

  void Define(std::string name, Function function);
  // An operation that takes no argument.
  void Define(std::string name, std::function<void()> function);

  const Function* Find(std::string_view name) const;
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    std::string name;
    Function function;
  };
  std::vector<Entry> entries_;
};

}  // namespace gorvak
