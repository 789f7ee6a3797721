#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gorvak {

// Opens web addresses in the player's browser. Only "http://" and
// "https://" addresses without spaces or control characters are opened, and
// the address goes to the desktop's opener as its one argument, never
// through a shell. Off until the game enables it: headless runs, pictures
// and tests never start a browser.
class LinkOpener {
 public:
  enum class Result { Opened, NotAWebAddress, Disabled, Failed };

  static bool IsWebAddress(std::string_view url);

  static void SetEnabled(bool enabled);
  static bool enabled();

  // Tests watch what would be opened; none restores the desktop's opener.
  using Launcher = std::function<bool(const std::string& url)>;
  static void SetLauncher(Launcher launcher);

  // Logs what it did under the caller's name ("[RateSystem] ...").
  static Result Open(std::string_view url, std::string_view caller);
};

}  // namespace gorvak
