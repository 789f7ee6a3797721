// Reading a SharedData.txt-sized data text (a synthetic one grown to 1 MB)
// with TextLoader against nlohmann-json reading the same content as JSON.
//
// BM_DataText and BM_Json time each alone; BM_SideBySide times both in the
// same loop and reports text_MB/s, json_MB/s, mbps_ratio (text over JSON,
// each against its own input size) and speedup (JSON time over data-text
// time for the same content). The reader should be at least as fast:
// speedup >= 1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataJson.h"
#include "data/TextLoader.h"

namespace {

using gorvak::DataDictionary;
using gorvak::DicEntry;
using gorvak::EntryType;
using gorvak::TextLoader;

constexpr std::size_t kTargetBytes = 1 << 20;

// Sets and entries shaped like the shared data: tuning records as inline
// dictionaries with floats, integers, names, vectors and name lists, some
// nested, with comments and CR LF line ends.
std::string SyntheticSharedData() {
  std::string text = "// SharedData: synthetic, for the benchmark\r\n\r\n";
  const char* sets[] = {"Weapons", "Characters", "Vehicles", "Missions", "Spawners", "PickUps",
                        "Projectiles", "Explosions", "Cameras", "ShopItems"};
  int round = 0;
  char line[1024];
  while (text.size() < kTargetBytes) {
    for (const char* set : sets) {
      std::snprintf(line, sizeof line, "%s%d_Begin // set %d\r\n", set, round, round);
      text += line;
      for (int i = 0; i < 20; ++i) {
        int n = round * 20 + i;
        std::snprintf(
            line, sizeof line,
            "  %s%d [#damage:%d.5,#rate:0.%02d,#range:%d.0,#ammo:%d,#auto:%s,#name:Item %d_Prefab,"
            "#offset:[0.%d,-1.25,%d.75],#sounds:[Fire_SFX,Reload_SFX,Empty_SFX],"
            "#ai:[#state:Patrol,#radius:12.5,#speed:3.25,#targets:[Gorvak,Vehicles]]]"
            "   // entry %d\r\n",
            set, i, n % 97, n % 100, 50 + n % 200, 30 + n % 7, (n % 2) ? "true" : "false", n,
            n % 10, n % 5, n);
        text += line;
      }
      std::snprintf(line, sizeof line, "%s%d_End\r\n\r\n", set, round);
      text += line;
    }
    std::snprintf(line, sizeof line, "Misc%d [#cash:%d,#title:Gorvak rises again,#scale:1.0]\r\n",
                  round, round * 100);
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
  state.counters["MB"] = benchmark::Counter(static_cast<double>(in.text.size()) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
  state.counters["input_MB"] = static_cast<double>(in.text.size()) / 1e6;
}

void BM_Json(benchmark::State& state) {
  const Inputs& in = GetInputs();
  for (auto _ : state) {
    nlohmann::json parsed = nlohmann::json::parse(in.json);
    benchmark::DoNotOptimize(parsed.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.json.size()));
  state.counters["MB"] = benchmark::Counter(static_cast<double>(in.json.size()) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
  state.counters["input_MB"] = static_cast<double>(in.json.size()) / 1e6;
}

double TimeDataText(const Inputs& in) {
  auto start = std::chrono::steady_clock::now();
  {
    DataDictionary dictionary;
    TextLoader::LoadText(in.text, dictionary);
    benchmark::DoNotOptimize(dictionary.size());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeJson(const Inputs& in) {
  auto start = std::chrono::steady_clock::now();
  {
    nlohmann::json parsed = nlohmann::json::parse(in.json);
    benchmark::DoNotOptimize(parsed.size());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both parsers in one loop, taking turns at going first so that neither
// always runs on the heap the other just freed. Times include freeing what
// was read, as for the single benchmarks.
void BM_SideBySide(benchmark::State& state) {
  const Inputs& in = GetInputs();
  double textSeconds = 0.0, jsonSeconds = 0.0;
  bool textFirst = true;
  for (auto _ : state) {
    if (textFirst) {
      textSeconds += TimeDataText(in);
      jsonSeconds += TimeJson(in);
    } else {
      jsonSeconds += TimeJson(in);
      textSeconds += TimeDataText(in);
    }
    textFirst = !textFirst;
  }
  double n = static_cast<double>(state.iterations());
  double textRate = n * static_cast<double>(in.text.size()) / textSeconds / 1e6;
  double jsonRate = n * static_cast<double>(in.json.size()) / jsonSeconds / 1e6;
  state.counters["text_MB/s"] = textRate;
  state.counters["json_MB/s"] = jsonRate;
  state.counters["mbps_ratio"] = textRate / jsonRate;
  state.counters["speedup"] = jsonSeconds / textSeconds;
}

BENCHMARK(BM_DataText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
