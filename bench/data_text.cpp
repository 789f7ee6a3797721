// Reading a SharedData.txt-sized data text (a synthetic one grown to 1 MB)
// with TextLoader against nlohmann-json reading the same content as JSON,
// and writing it back out with each.
//
// BM_DataText and BM_Json time each reader alone (each on the heap its own
// previous round freed); BM_DataTextWrite and BM_JsonWrite time the writers.
// BM_SideBySide is the fair comparison: every timed parse runs in a child
// process forked from the same parent, so both readers start from exactly
// the same heap, and neither inherits what the other just freed. It reports
// text_MB/s, json_MB/s, mbps_ratio (text over JSON, each against its own
// input size) and speedup (JSON time over data-text time for the same
// content, medians of the rounds; paired_speedup is the median of each
// round's own ratio). The reader is held to speedup >= 2.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataJson.h"
#include "data/EntryArena.h"
#include "data/TextLoader.h"

namespace {

using gorvak::DataDictionary;
using gorvak::DicEntry;
using gorvak::EntryArena;
using gorvak::EntryType;
using gorvak::TextLoader;

constexpr std::size_t kTargetBytes = 1 << 20;

// Sets and entries shaped like the shared data: tuning records as inline
// dictionaries with floats, integers, names, vectors and name lists, some
// nested, with comments and CR LF line ends.
std::string SyntheticSharedData() {
  std::string text = "// SharedData: synthetic, for the benchmark\r\n\r\n";
  const char* sets[] = {"Weapons", "Characters",  "Vehicles",   "Missions", "Spawners",
                        "PickUps", "Projectiles", "Explosions", "Cameras",  "ShopItems"};
  int round = 0;
  char line[1024];
  while (text.size() < kTargetBytes) {
    for (const char* set : sets) {
      std::snprintf(line, sizeof line, "%s%d_Begin // set %d\r\n", set, round, round);
      text += line;
      for (int i = 0; i < 20; ++i) {
        int n = round * 20 + i;
        std::snprintf(line, sizeof line,
                      "  %s%d [#damage:%d.5,#rate:0.%02d,#range:%d.0,#ammo:%d,#auto:%s,#name:Item %d_Prefab,"
                      "#offset:[0.%d,-1.25,%d.75],#sounds:[Fire_SFX,Reload_SFX,Empty_SFX],"
                      "#ai:[#state:Patrol,#radius:12.5,#speed:3.25,#targets:[Gorvak,Vehicles]]]"
                      "   // entry %d\r\n",
                      set, i, n % 97, n % 100, 50 + n % 200, 30 + n % 7, (n % 2) ? "true" : "false", n, n % 10, n % 5,
                      n);
        text += line;
      }
      std::snprintf(line, sizeof line, "%s%d_End\r\n\r\n", set, round);
      text += line;
    }
    std::snprintf(line, sizeof line, "Misc%d [#cash:%d,#title:Gorvak rises again,#scale:1.0]\r\n", round, round * 100);
    text += line;
    ++round;
  }
  return text;
}

// The same content as plain JSON: dictionaries as objects, lists as arrays,
// floats with the digits the text gave them.
nlohmann::json PlainJson(const DicEntry& entry) {
  switch (entry.type) {
    case EntryType::BOOL: return entry.b();
    case EntryType::INT: return entry.i();
    case EntryType::FLOAT: return gorvak::FloatForJson(entry.f());
    case EntryType::STRING: return entry.s();
    case EntryType::LIST: {
      nlohmann::json array = nlohmann::json::array();
      for (const auto& item : entry.l()) array.push_back(PlainJson(*item));
      return array;
    }
    case EntryType::DICT: {
      nlohmann::json object = nlohmann::json::object();
      for (const auto& [key, value] : entry.d()) object[key] = PlainJson(*value);
      return object;
    }
  }
  return nullptr;
}

struct Inputs {
  std::string text;
  std::string json;
};

const Inputs& GetInputs() {
  static const Inputs inputs = [] {
    Inputs in;
    in.text = SyntheticSharedData();
    DataDictionary dictionary;
    TextLoader::LoadText(in.text, dictionary);
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : dictionary) object[key] = PlainJson(*value);
    in.json = object.dump();
    return in;
  }();
  return inputs;
}

void BM_DataText(benchmark::State& state) {
  const Inputs& in = GetInputs();
  for (auto _ : state) {
    DataDictionary dictionary;
    TextLoader::LoadText(in.text, dictionary);
    benchmark::DoNotOptimize(dictionary.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.text.size()));
  state.counters["MB"] =
      benchmark::Counter(static_cast<double>(in.text.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["input_MB"] = static_cast<double>(in.text.size()) / 1e6;
}

void BM_Json(benchmark::State& state) {
  const Inputs& in = GetInputs();
  for (auto _ : state) {
    nlohmann::json parsed = nlohmann::json::parse(in.json);
    benchmark::DoNotOptimize(parsed.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.json.size()));
  state.counters["MB"] =
      benchmark::Counter(static_cast<double>(in.json.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["input_MB"] = static_cast<double>(in.json.size()) / 1e6;
}

// The processor time of this thread (user and system): a busy machine's
// waits do not count.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double TimeDataText(const Inputs& in) {
  const double start = ThreadSeconds();
  {
    DataDictionary dictionary;
    TextLoader::LoadText(in.text, dictionary);
    benchmark::DoNotOptimize(dictionary.size());
  }
  return ThreadSeconds() - start;
}

double TimeJson(const Inputs& in) {
  const double start = ThreadSeconds();
  {
    nlohmann::json parsed = nlohmann::json::parse(in.json);
    benchmark::DoNotOptimize(parsed.size());
  }
  return ThreadSeconds() - start;
}

// What the heap holds now, blocks the allocator maps on their own included.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Runs the timing in a child forked from this process and returns what it
// measured: the child starts from this heap, whatever it frees dies with it.
double InFreshChild(double (*timing)(const Inputs&), const Inputs& in) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1.0;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const double seconds = timing(in);
    const bool written = write(pipeEnds[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  double seconds = -1.0;
  if (child < 0 || read(pipeEnds[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds)) seconds = -1.0;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Both readers, each timed round in a fresh child of the same parent, taking
// turns at going first. Times include freeing what was read, as for the
// single benchmarks.
void BM_SideBySide(benchmark::State& state) {
  const Inputs& in = GetInputs();
  std::vector<double> text, json;
  bool textFirst = true;
  for (auto _ : state) {
    if (textFirst) {
      text.push_back(InFreshChild(TimeDataText, in));
      json.push_back(InFreshChild(TimeJson, in));
    } else {
      json.push_back(InFreshChild(TimeJson, in));
      text.push_back(InFreshChild(TimeDataText, in));
    }
    textFirst = !textFirst;
  }
  if (std::find(text.begin(), text.end(), -1.0) != text.end() ||
      std::find(json.begin(), json.end(), -1.0) != json.end()) {
    state.SkipWithError("a timing child failed");
    return;
  }
  const double textSeconds = Median(text);
  const double jsonSeconds = Median(json);
  const double textRate = static_cast<double>(in.text.size()) / textSeconds / 1e6;
  const double jsonRate = static_cast<double>(in.json.size()) / jsonSeconds / 1e6;
  state.counters["text_MB/s"] = textRate;
  state.counters["json_MB/s"] = jsonRate;
  state.counters["mbps_ratio"] = textRate / jsonRate;
  state.counters["speedup"] = jsonSeconds / textSeconds;
  // The same from each round's pair, whose two parses ran close together:
  // steadier when the machine's load changes during the run.
  std::vector<double> pairs;
  for (std::size_t i = 0; i < text.size(); ++i) pairs.push_back(json[i] / text[i]);
  state.counters["paired_speedup"] = Median(pairs);
}

// The page faults this process has taken so far (a huge page is one).
double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

double TextFaults(const Inputs& in) {
  const double before = PageFaults();
  {
    DataDictionary dictionary;
    TextLoader::LoadText(in.text, dictionary);
  }
  return PageFaults() - before;
}

double JsonFaults(const Inputs& in) {
  const double before = PageFaults();
  { const nlohmann::json parsed = nlohmann::json::parse(in.json); }
  return PageFaults() - before;
}

// The memory each reader's result holds, and the page faults a fresh child
// of this process takes to read it and let it go (fresh pages and pages
// copied from the parent alike): in a fresh process these are most of a
// load's time.
void BM_HeapOfResult(benchmark::State& state) {
  const Inputs& in = GetInputs();
  double textBytes = 0.0, jsonBytes = 0.0, textFaults = 0.0, jsonFaults = 0.0;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    {
      DataDictionary dictionary;
      TextLoader::LoadText(in.text, dictionary);
      textBytes = static_cast<double>(HeapInUse() - before + EntryArena::BigBlockBytes());
    }
    const std::size_t between = HeapInUse();
    {
      nlohmann::json parsed = nlohmann::json::parse(in.json);
      jsonBytes = static_cast<double>(HeapInUse() - between);
    }
    textFaults = InFreshChild(&TextFaults, in);
    jsonFaults = InFreshChild(&JsonFaults, in);
  }
  state.counters["text_heap_MB"] = textBytes / 1e6;
  state.counters["json_heap_MB"] = jsonBytes / 1e6;
  state.counters["text_page_faults"] = textFaults;
  state.counters["json_page_faults"] = jsonFaults;
}

// Writing: the loaded sets back to text (every top-level key in the save
// list) and the parsed JSON back to its text.
void BM_DataTextWrite(benchmark::State& state) {
  const Inputs& in = GetInputs();
  DataDictionary dictionary;
  TextLoader::LoadText(in.text, dictionary);
  const std::vector<std::string> keys = dictionary.Keys();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string written = TextLoader::SaveText(dictionary, keys);
    bytes = written.size();
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_JsonWrite(benchmark::State& state) {
  const Inputs& in = GetInputs();
  const nlohmann::json parsed = nlohmann::json::parse(in.json);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string written = parsed.dump();
    bytes = written.size();
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_DataText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_HeapOfResult)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DataTextWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
