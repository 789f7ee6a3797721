#include "platform/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <optional>
#include <sstream>

namespace gorvak {

namespace {

struct OptionRow {
  const char* name;
  const char* valueName;  // none for a switch
  const char* help;
  // Stores the value; returns false when it is not acceptable.
  std::function<bool(CommandLine&, const std::string&)> apply;
};

bool ParseLong(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseSeconds(const std::string& text, double& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  return !in.fail() && in.eof() && value >= 0.0;
}

const std::vector<OptionRow>& Options() {
  static const std::vector<OptionRow> options = {
      {"--help", nullptr, "show this help and exit",
       [](CommandLine& c, const std::string&) { return c.help = true; }},
      {"--version", nullptr, "show the version and exit",
       [](CommandLine& c, const std::string&) { return c.version = true; }},
      {"--headless", nullptr, "run without window, GPU or sound device, in steps of 1/60 s",
       [](CommandLine& c, const std::string&) { return c.headless = true; }},
      {"--frames", "N", "stop after N frames",
       [](CommandLine& c, const std::string& v) { return ParseLong(v, c.frames) && c.frames >= 0; }},
      {"--seconds", "S", "stop after S seconds of play",
       [](CommandLine& c, const std::string& v) { return ParseSeconds(v, c.seconds); }},
      {"--seed", "N", "seed the random source with N",
       [](CommandLine& c, const std::string& v) {
         long seed = 0;
         if (!ParseLong(v, seed) || seed < 0) return false;
         c.seed = static_cast<std::uint64_t>(seed);
         return c.seedGiven = true;
       }},
      {"--profile", "DIR", "keep saves, settings and logs in DIR",
       [](CommandLine& c, const std::string& v) {
         c.profileDir = v;
         return !v.empty();
       }},
      {"--assets", "DIR", "load the game's data from DIR",
       [](CommandLine& c, const std::string& v) {
         c.assetsDir = v;
         return !v.empty();
       }},
      {"--input-script", "FILE", "play the timeline of presses in FILE",
       [](CommandLine& c, const std::string& v) {
         c.inputScript = v;
         return !v.empty();
       }},
      {"--view-figure", "TYPE", "show the figure TYPE (\"Gorvak\", \"EnemySwat\") cycling its animations",
       [](CommandLine& c, const std::string& v) {
         c.viewFigure = v;
         return !v.empty();
       }},
      {"--view-scene", "NAME", "fly over the scene NAME (\"Game\") with a free camera: W A S D, Q E, "
       "right mouse button to look",
       [](CommandLine& c, const std::string& v) {
         c.viewScene = v;
         return !v.empty();
       }},
      {"--screenshot", "FILE", "draw the frames (--frames N, 1 without), write the last as a PNG to FILE and quit; "
       "runs without a display through the off-screen video driver",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--log-level", "info|warning|error", "drop log lines below this level",
       [](CommandLine& c, const std::string& v) { return Log::ParseLevel(v, c.logLevel); }},
  };
  return options;
}

const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& o : Options()) {
    if (name == o.name) return &o;
  }
  return nullptr;
}

const GameOption* FindGameOption(const std::vector<GameOption>& gameOptions, const std::string& name) {
  for (const GameOption& o : gameOptions) {
    if (name == o.name) return &o;
  }
  return nullptr;
}

// The game's options go through the same rules as the host's rows.
OptionRow AsRow(const GameOption& option) {
  return {option.name.c_str(), option.valueName.empty() ? nullptr : option.valueName.c_str(), option.help.c_str(),
          [&option](CommandLine& c, const std::string& v) {
            if (option.accepts && !option.accepts(v)) return false;
            c.gameValues[option.name] = option.valueName.empty() ? std::string("true") : v;
            return true;
          }};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments,
                                   const std::vector<GameOption>& gameOptions) {
  CommandLineResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::string value;
    bool hasInlineValue = false;
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasInlineValue = true;
    }
    const OptionRow* option = FindOption(name);
    std::optional<OptionRow> gameRow;
    if (!option) {
      if (const GameOption* game = FindGameOption(gameOptions, name)) option = &gameRow.emplace(AsRow(*game));
    }
    if (!option) {
      result.error = "unknown option " + arguments[i];
      return result;
    }
    if (option->valueName && !hasInlineValue) {
      if (i + 1 >= arguments.size()) {
        result.error = name + " needs a value (" + option->valueName + ")";
        return result;
      }
      value = arguments[++i];
    }
    if (!option->valueName && hasInlineValue) {
      result.error = name + " takes no value";
      return result;
    }
    if (!option->apply(result.options, value)) {
      result.error = "bad value for " + name + ": " + value;
      return result;
    }
  }
  if (!result.options.viewFigure.empty() && !result.options.viewScene.empty()) {
    result.error = "--view-figure and --view-scene each show a scene of their own: choose one";
  }
  if (!result.options.screenshot.empty() && result.options.headless) {
    result.error = "--screenshot draws pictures and cannot run --headless";
  }
  return result;
}

std::string CommandLineHelp(const std::vector<GameOption>& gameOptions) {
  std::ostringstream out;
  out << "Usage: gorvak [options]\n\n"
      << "Gorvak, a third-person action game. With no options it opens a window and plays.\n\n"
      << "Options:\n";
  std::vector<OptionRow> rows = Options();
  for (const GameOption& o : gameOptions) rows.push_back(AsRow(o));
  for (const OptionRow& o : rows) {
    std::string left = o.name;
    if (o.valueName) left += std::string(" ") + o.valueName;
    out << "  " << left;
    out << std::string(left.size() < 30 ? 30 - left.size() : 2, ' ');
    out << o.help << '\n';
  }
  return out.str();
}

}  // namespace gorvak
