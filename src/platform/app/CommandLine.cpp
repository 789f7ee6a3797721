/*
 * Turns the argument list into a CommandLine by table lookup, and prints the help from the same
 * table. Each row carries the function that checks and stores its value; the parser splits name
 * from value, sees whether a value belongs there and calls that function. Game options are wrapped
 * as rows when needed and borrow their strings from the caller's vector. The first bad argument
 * stops the parse with the options before it already stored, so look at the error before using
 * them. Conflicts between options are checked after the loop.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <sstream>

namespace gorvak {

namespace {

// The pointers are borrowed: a host row points at literals, a game row at strings inside its
// GameOption, which must outlive it.
struct OptionRow {
  const char* name;
  const char* valueName;  // none for a switch
  const char* help;
  // Stores the value; returns false when it is not acceptable.
  std::function<bool(CommandLine&, const std::string&)> apply;
  bool hidden = false;  // a developer's switch the help leaves out
};

// from_chars reports overflow as an error and skips no leading space; the end pointer test refuses
// leftovers. So "12" passes, while "12a", " 12" and an empty text fail.
bool ParseLong(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// "WxH": two whole numbers of pixels, each from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  long w = 0;
  long h = 0;
  // The split is at the first x: "1920x1080" gives 1920 and 1080, while "1x2x3" fails on "2x3".
  if (!ParseLong(text.substr(0, x), w) || !ParseLong(text.substr(x + 1), h)) return false;
  constexpr long kLargest = 16384;
  // Checked as long, before the casts, so a number too large for int is refused and not cut down.
  if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool ParseSeconds(const std::string& text, double& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  // The whole text must be used up: "2.5" ends the stream, "2.5s" stops at the s and fails.
  return !in.fail() && in.eof() && value >= 0.0;
}

// Built on the first call and then shared, so the row pointers FindOption returns stay valid.
// Options that take a file, folder or name refuse an empty text, which turns down "--assets=".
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
         // Tested before the cast, so "-1" is refused instead of wrapping to a huge seed.
         // seedGiven tells a chosen seed of 0 from none.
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
      {"--record", "FILE", "write every input of the run, with its seed, version and mission, to FILE",
       [](CommandLine& c, const std::string& v) {
         c.record = v;
         return !v.empty();
       }},
      {"--replay", "FILE", "play a run recorded with --record again, with its seed and mission",
       [](CommandLine& c, const std::string& v) {
         c.replay = v;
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
      {"--view-prefab", "PATH", "show the template PATH below Prefabs/ (\"Effects/ExplosionDeluxe_Prefab\"), "
       "its particles replayed every 2 s and its dummies' axes drawn",
       [](CommandLine& c, const std::string& v) {
         c.viewPrefab = v;
         return !v.empty();
       }},
      {"--screenshot", "FILE", "draw the frames (--frames N, 1 without), write the last as a PNG to FILE and quit; "
       "runs without a display through the off-screen video driver",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--stats", nullptr, "print each system's milliseconds a frame (median, 99th percentile) and the start-up "
                           "time when the run ends",
       [](CommandLine& c, const std::string&) { return c.stats = true; }},
      {"--log-level", "info|warning|error", "drop log lines below this level",
       [](CommandLine& c, const std::string& v) { return Log::ParseLevel(v, c.logLevel); }},
      {"--windowed", nullptr, "play in a window this time (the stored setting stays)",
       [](CommandLine& c, const std::string&) {
         c.fullScreen = false;
         return true;
       }},
      {"--fullscreen", nullptr, "play full screen this time (the stored setting stays)",
       [](CommandLine& c, const std::string&) {
         c.fullScreen = true;
         return true;
       }},
      {"--resolution", "WxH", "open the window W by H pixels this time (\"1920x1080\")",
       [](CommandLine& c, const std::string& v) { return ParseSize(v, c.width, c.height); }},
      {"--quality", "NAME", "draw at the quality level NAME this time (\"Fastest\", \"Simple\", \"Fantastic\")",
       [](CommandLine& c, const std::string& v) {
         c.quality = v;
         return !v.empty();
       }},
      {"--language", "NAME", "show the interface in the language NAME this time (\"English (US)\")",
       [](CommandLine& c, const std::string& v) {
         c.language = v;
         return !v.empty();
       }},
      {"--debug-crash", nullptr, "raise a fatal signal once the game runs",
       [](CommandLine& c, const std::string&) { return c.debugCrash = true; }, true},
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
  // A null valueName marks a switch for the parser. The lambda holds the option by reference, so
  // the row is usable only while that GameOption lives.
  return {option.name.c_str(), option.valueName.empty() ? nullptr : option.valueName.c_str(), option.help.c_str(),
          [&option](CommandLine& c, const std::string& v) {
            // For a switch v is empty here, so accepts is asked about an empty text, not about the
            // "true" stored below.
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
    // Only names starting with -- are split, at the first equals sign: "--assets=a=b" gives
    // "--assets" and "a=b". The flag is separate from the value so that "--help=" still counts as
    // having one.
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasInlineValue = true;
    }
    // Host rows come first, so a game option that shares a host option's name is never reached.
    const OptionRow* option = FindOption(name);
    // Owns the wrapped game option that the pointer above may refer to, so it must live until the
    // end of this turn of the loop.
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
      // The next argument is taken as it stands, even one beginning with --: "--frames --headless"
      // fails because "--headless" is no number.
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
  const CommandLine& o = result.options;
  // Each test adds 0 or 1, so the sum counts the viewers asked for. None of these final checks
  // returns early: when several fail, the last message stays.
  if ((!o.viewFigure.empty()) + (!o.viewScene.empty()) + (!o.viewPrefab.empty()) > 1) {
    result.error = "--view-figure, --view-scene and --view-prefab each show a scene of their own: choose one";
  }
  // The fullScreen field keeps only the later of the two switches, so the conflict has to be found
  // in the raw arguments.
  if (std::count(arguments.begin(), arguments.end(), "--windowed") > 0 &&
      std::count(arguments.begin(), arguments.end(), "--fullscreen") > 0) {
    result.error = "--windowed and --fullscreen ask for opposite modes: choose one";
  }
  if (!o.replay.empty() && !o.inputScript.empty()) {
    result.error = "--replay plays the recorded input and cannot take --input-script too";
  }
  // Without the first test, a line with neither option would fail, since both names are then empty
  // and equal.
  if (!o.replay.empty() && o.replay == o.record) {
    result.error = "--replay and --record name the same file: the recording would overwrite what it plays";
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
  // A copy, so the game's rows can be added without changing the shared table.
  std::vector<OptionRow> rows = Options();
  for (const GameOption& o : gameOptions) rows.push_back(AsRow(o));
  for (const OptionRow& o : rows) {
    if (o.hidden) continue;
    std::string left = o.name;
    if (o.valueName) left += std::string(" ") + o.valueName;
    out << "  " << left;
    // Pads to 30 characters: "--frames N" has 10 and gets 20 spaces. "--log-level
    // info|warning|error" has exactly 30 and gets the two that keep it apart from its help.
    out << std::string(left.size() < 30 ? 30 - left.size() : 2, ' ');
    out << o.help << '\n';
  }
  return out.str();
}

}  // namespace gorvak
