/*
 * Checks an address by its scheme and its characters, then passes it unchanged to the application;
 * a refusal is logged and returned as false.
 */
#include "interface/LinkOpener.h"

#include <cctype>

#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace gorvak::LinkOpener {

namespace {

bool StartsWithLower(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Without the cast a negative char would be out of range for tolower.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithLower(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithLower(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty()) return false;
  // No spaces or control characters: an address is one word.
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("[InterfaceScript] Not a web address, not opened: \"" + url + "\"");
    return false;
  }
  return Application::OpenURL(url);
}

}  // namespace gorvak::LinkOpener
