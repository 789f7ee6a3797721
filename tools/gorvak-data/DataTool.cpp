/*
 * Carries out the dump, save and check commands. Run picks the command from the first argument and
 * keeps a LogToStream alive while it works, so results go to out and the game's log lines to err.
 * Dump and Save parse one file into a dictionary and print it again, as JSON or as data text;
 * Check reads each named file and hands its contents to a checker from Checkers.h. The helpers in
 * the unnamed namespace report their failures on err and return the exit code, which Run passes
 * on.
 */
#include "DataTool.h"

#include <exception>
#include <filesystem>

#include "Checkers.h"
#include "data/DataError.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "data/DataJson.h"
#include "data/TextLoader.h"
#include "platform/core/Log.h"

namespace gorvak::datatool {

namespace {

const char kUsage[] =
    "usage: gorvak-data dump FILE\n"
    "       gorvak-data save FILE [KEY ...]\n"
    "       gorvak-data check [--as KIND] FILE ...\n"
    "\n"
    "dump   prints the parsed data text as typed JSON; on a format error the\n"
    "       entries read so far, the message on stderr and exit code 1\n"
    "save   prints what the game's writer writes for the file, byte for byte;\n"
    "       the KEYs are the save list, else the file's own \"SaveList\"\n"
    "check  prints FILE:LINE:COLUMN: message for each file that fails and exits 1;\n"
    "       nothing and exit 0 when all pass; every file of assets/ by its\n"
    "       extension and folder (see docs/data-format.md), or as --as KIND:\n"
    "       data template scene physicmaterial material clip controller figure\n"
    "       soundrecipe input localization spritesheet picture font licence\n";

// Routes the game's log lines (the writer's "property not found") to err
// while a command runs.
class LogToStream {
 public:
  // The sink keeps a reference to err, so the stream must outlive this object. The log's own
  // stderr output is off meanwhile, or a line could show twice when err is the real stderr.
  explicit LogToStream(std::ostream& err) {
    Log::SetStderrEnabled(false);
    sink_ = Log::AddSink([&err](LogLevel level, std::string_view line) {
      const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
      err << tag << ": " << line << '\n';
    });
  }
  // Stderr logging is switched on whatever it was before the command. The sink goes first, so no
  // later log line reaches err through it.
  ~LogToStream() {
    Log::RemoveSink(sink_);
    Log::SetStderrEnabled(true);
  }
  // A copy would remove the same sink a second time.
  LogToStream(const LogToStream&) = delete;
  LogToStream& operator=(const LogToStream&) = delete;

 private:
  int sink_;
};

bool ReadInput(const std::string& path, std::string& text, std::ostream& err) {
  try {
    text = ReadWholeFile(path);
  } catch (const TextError& error) {
    err << "gorvak-data: " << error.what() << '\n';
    return false;
  }
  return true;
}

// With an empty problem only the usage text is printed.
int Usage(std::ostream& err, const std::string& problem) {
  if (!problem.empty()) err << "gorvak-data: " << problem << '\n';
  err << kUsage;
  return 2;
}

void PrintFormatError(const std::string& path, const DataFormatError& error, std::ostream& err) {
  err << OneLine(error.what()) << '\n';
  err << "  at " << path << ':' << error.line() << ':' << error.column() << '\n';
}

std::string DumpJson(const DataDictionary& dictionary) {
  // Bytes that are not UTF-8 show as U+FFFD instead of failing the dump.
  return ToTypedJson(dictionary).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Usage(err, "dump takes one FILE");
  std::string text;
  if (!ReadInput(args[1], text, err)) return 1;
  // Declared outside the try because LoadText fills it in place: the handler still needs the
  // entries read before the error.
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(StripUtf8Bom(text), dictionary);
  } catch (const DataFormatError& error) {
    out << DumpJson(dictionary) << '\n';  // as far as it was filled
    PrintFormatError(args[1], error, err);
    return 1;
  }
  out << DumpJson(dictionary) << '\n';
  return 0;
}

int Save(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return Usage(err, "save takes a FILE");
  std::string text;
  if (!ReadInput(args[1], text, err)) return 1;
  DataDictionary dictionary;
  try {
    TextLoader::LoadText(StripUtf8Bom(text), dictionary);
  } catch (const DataFormatError& error) {
    PrintFormatError(args[1], error, err);
    return 1;
  }
  // The whole text is built before anything goes to out, so a failed save prints no half of a
  // file.
  std::string saved;
  try {
    if (args.size() > 2) {
      // Index 0 is the command and 1 the file: "save a.txt Gold Level" gives the save list Gold,
      // Level.
      std::vector<std::string> keys(args.begin() + 2, args.end());
      saved = TextLoader::SaveText(dictionary, keys);
    } else {
      saved = TextLoader::SaveText(dictionary);
    }
  } catch (const DataError& error) {
    err << OneLine(error.what()) << '\n';
    return 1;
  }
  // No newline is added, as the output has to match the writer's bytes exactly.
  out.write(saved.data(), static_cast<std::streamsize>(saved.size()));
  return 0;
}

// `check $(find assets -type f)` splits names with spaces ("English (US).txt")
// into several arguments: an argument that names no file is joined with the
// ones after it, with single spaces, while that makes a name of a file.
std::vector<std::string> RejoinSplitNames(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::error_code ignored;
    std::size_t last = i;
    std::string joined = args[i];
    // With "English" and "(US).txt", where no file "English" exists, the join "English (US).txt"
    // is found, last moves to the second argument and both are consumed. If no join names a file,
    // the argument is kept alone, so that Check reports it, and the next one starts its own
    // search.
    for (std::size_t j = i + 1; j < args.size() && !std::filesystem::exists(args[i], ignored); ++j) {
      joined += " " + args[j];
      if (std::filesystem::exists(joined, ignored)) {
        last = j;
        break;
      }
    }
    files.push_back(last == i ? args[i] : joined);
    i = last;
  }
  return files;
}

// The arguments are read to the end before a file is opened, so --as holds for files on either
// side of it, and the last --as wins: "check a.txt --as data b.txt" checks both as data. A file
// that fails sets the code to 1 and the loop goes on to the next.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const FileChecker* forced = nullptr;
  std::vector<std::string> files;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--as") {
      if (i + 1 >= args.size()) return Usage(err, "--as needs a KIND");
      forced = CheckerByKind(args[++i]);
      if (!forced) {
        std::string kinds;
        for (const FileChecker& checker : Checkers()) kinds += " " + checker.kind;
        return Usage(err, "unknown kind " + args[i] + " (known:" + kinds + ")");
      }
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty()) return Usage(err, "check takes at least one FILE");
  int code = 0;
  for (const std::string& path : RejoinSplitNames(files)) {
    std::optional<CheckProblem> problem;
    std::string text;
    try {
      text = ReadWholeFile(path);
    } catch (const TextError& error) {
      // An unreadable file is reported like a failed check, at 0:0, and no checker sees it.
      problem = CheckProblem{0, 0, error.message()};
    }
    if (!problem) {
      const FileChecker& checker = forced ? *forced : CheckerForPath(path);
      problem = checker.check(path, text);
    }
    if (problem) {
      out << path << ':' << problem->line << ':' << problem->column << ": "
          << OneLine(problem->message) << '\n';
      code = 1;
    }
  }
  return code;
}

}  // namespace

// Only CR and LF are replaced; backslashes already in the message stay single. The four bytes a,
// CR, LF, b come out as six, so the reserved size is a minimum.
std::string OneLine(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, "");
  const std::string& command = args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    return 0;
  }
  LogToStream log(err);
  try {
    if (command == "dump") return Dump(args, out, err);
    if (command == "save") return Save(args, out, err);
    if (command == "check") return Check(args, out, err);
  } catch (const std::exception& error) {
    // Catches what the commands do not handle themselves. An exception thrown by a checker ends
    // the whole check here, and the files after it are not looked at.
    err << "gorvak-data: " << OneLine(error.what()) << '\n';
    return 1;
  }
  return Usage(err, "unknown command " + command);
}

}  // namespace gorvak::datatool
