/*
 * Turns recipe text into a list of SoundRecipe values, line by line. A sound line opens a recipe,
 * and the layer, notes and drums lines after it append layers to the newest one, so their order in
 * the text matters. Notes and drums are shorthand: each note or hit becomes ordinary layers with
 * worked-out start times. The first mistake ends the parse through the line's own Fail.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"

namespace gorvak {

namespace {

struct WaveName {
  const char* name;
  Waveform wave;
};
constexpr WaveName kWaves[] = {
    {"sine", Waveform::Sine},   {"square", Waveform::Square}, {"saw", Waveform::Saw},
    {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise}, {"crackle", Waveform::Crackle},
};

// Ties an option's name to the SoundLayer member it sets. Layer, notes and drums lines all look
// options up here, so one new row serves all three.
struct LayerKey {
  const char* key;
  float SoundLayer::*field;
};
constexpr LayerKey kLayerKeys[] = {
    {"freq", &SoundLayer::frequency}, {"to", &SoundLayer::frequencyEnd},   {"at", &SoundLayer::start},
    {"for", &SoundLayer::duration},   {"attack", &SoundLayer::attack},     {"decay", &SoundLayer::decay},
    {"release", &SoundLayer::release}, {"gain", &SoundLayer::gain},        {"lowpass", &SoundLayer::lowpass},
    {"highpass", &SoundLayer::highpass}, {"tremolo", &SoundLayer::tremolo}, {"depth", &SoundLayer::tremoloDepth},
    {"vibrato", &SoundLayer::vibrato}, {"vibdepth", &SoundLayer::vibratoDepth},
};

// Semitones above C of each note letter.
constexpr struct {
  char letter;
  int semitone;
} kNoteLetters[] = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

constexpr int kMostTimes = 1000;

// Reads one line at a time into the caller's vector, which must outlive the reader. The only state
// between lines is that vector, whose last element is the sound being filled.
class RecipeReader {
 public:
  explicit RecipeReader(std::vector<SoundRecipe>& recipes) : recipes_(recipes) {}

  void Read(const WordLine& line) {
    // Kept so the helpers can reach the words and report errors; it is good only while this line
    // is being read.
    line_ = &line;
    const std::string& kind = line.words[0];
    if (kind == "sound") return ReadSound();
    // The readers below use recipes_.back(), which needs at least one recipe.
    if (recipes_.empty()) Fail(kind + " before any sound");
    if (kind == "layer") return ReadLayer();
    if (kind == "notes") return ReadNotes();
    if (kind == "drums") return ReadDrums();
    Fail("unknown line: " + kind + " (sound, layer, notes or drums)");
  }

 private:
  // Never returns, and the checks depend on it: the code after a failed check goes on as if it had
  // passed.
  [[noreturn]] void Fail(const std::string& message) const { line_->Fail(message); }

  float Number(const std::string& text) const { return line_->Number(text); }

  // Splits "key=value"; false for a word without '='.
  static bool Option(const std::string& word, std::string& key, std::string& value) {
    // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    key = word.substr(0, equals);
    value = word.substr(equals + 1);
    return true;
  }

  Waveform Wave(std::size_t index) const {
    if (index >= line_->words.size()) Fail("missing waveform");
    for (const WaveName& w : kWaves) {
      if (line_->words[index] == w.name) return w.wave;
    }
    Fail("unknown waveform: " + line_->words[index] + " (sine, square, saw, triangle, noise, crackle)");
  }

  // Returns false for an unknown key and leaves the report to the caller, which knows the whole
  // word.
  bool SetLayerKey(SoundLayer& layer, const std::string& key, const std::string& value) const {
    for (const LayerKey& k : kLayerKeys) {
      if (key != k.key) continue;
      layer.*k.field = Number(value);
      return true;
    }
    return false;
  }

  void ReadSound() {
    if (line_->words.size() < 2) Fail("sound needs its resource path");
    SoundRecipe recipe;
    recipe.path = line_->words[1];
    for (std::size_t i = 2; i < line_->words.size(); ++i) {
      const std::string& word = line_->words[i];
      std::string key, value;
      if (word == "loop") {
        recipe.loop = true;
      } else if (!Option(word, key, value)) {
        Fail("unknown word: " + word);
      } else if (key == "length") {
        recipe.length = Number(value);
      } else if (key == "level") {
        recipe.levelDb = Number(value);
      } else if (key == "seed") {
        recipe.seed = static_cast<std::uint32_t>(line_->WholeNumber(value));
      } else {
        Fail("unknown option: " + word);
      }
    }
    // Tested after the options, so the length a recipe has by default goes through the same check
    // as a given one.
    if (recipe.length <= 0.0f || recipe.length > 60.0f) Fail("length must be above 0 and at most 60 seconds");
    for (const SoundRecipe& other : recipes_) {
      if (other.path == recipe.path) Fail("sound made twice: " + recipe.path);
    }
    recipes_.push_back(std::move(recipe));
  }

  void ReadLayer() {
    // Begins with SoundLayer's own defaults; options replace single values, and a key given twice
    // keeps the last.
    SoundLayer layer;
    layer.wave = Wave(1);
    for (std::size_t i = 2; i < line_->words.size(); ++i) {
      std::string key, value;
      if (!Option(line_->words[i], key, value) || !SetLayerKey(layer, key, value)) {
        Fail("unknown option: " + line_->words[i]);
      }
    }
    recipes_.back().layers.push_back(layer);
  }

  // The options of a notes or drums line; returns the pattern word.
  std::string ReadSequenceOptions(std::size_t first, SoundLayer& shape, float& tempo, float& start, int& times) const {
    // The one word without '=' is the pattern, wherever it stands among the options. Tempo, start
    // and times keep the caller's defaults when not given.
    std::string pattern;
    for (std::size_t i = first; i < line_->words.size(); ++i) {
      const std::string& word = line_->words[i];
      std::string key, value;
      if (!Option(word, key, value)) {
        if (!pattern.empty()) Fail("two patterns on one line");
        pattern = word;
      } else if (key == "tempo") {
        tempo = Number(value);
      } else if (key == "times") {
        times = line_->WholeNumber(value);
      } else if (key == "at") {
        start = Number(value);
      } else if (!SetLayerKey(shape, key, value)) {
        Fail("unknown option: " + word);
      }
    }
    if (pattern.empty()) Fail("missing the pattern in quotes");
    if (tempo <= 0.0f) Fail("tempo must be above 0");
    // Every repeat adds its layers: a slip of the keyboard ("times=1000000")
    // would fill the memory long before a sound of at most 60 seconds.
    if (times < 1 || times > kMostTimes) Fail("times must be from 1 to " + std::to_string(kMostTimes));
    return pattern;
  }

  // Takes a letter from A to G, an optional # or b, and a single octave digit.
  float NoteFrequency(const std::string& name) const {
    if (name.size() < 2) Fail("bad note: " + name);
    const auto letter = std::find_if(std::begin(kNoteLetters), std::end(kNoteLetters),
                                     [&](const auto& n) { return n.letter == name[0]; });
    if (letter == std::end(kNoteLetters)) Fail("bad note: " + name);
    int semitone = letter->semitone;
    std::size_t i = 1;
    if (name[i] == '#') ++semitone, ++i;
    if (i < name.size() && name[i] == 'b') --semitone, ++i;
    // The length is compared first, so a name that ends after its accidental, such as "C#", fails
    // before name[i] is read.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) Fail("bad note: " + name);
    const int octave = name[i] - '0';
    // Semitones from A4, whose letter value is 9. A4 gives 0 and 440 Hz; C4 gives -9, about 261.6
    // Hz; Bb3 gives -12 + 10 - 9 = -11, about 233.1 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
  }

  void ReadNotes() {
    SoundLayer shape;
    shape.wave = Wave(1);
    // Set before the options are read, so a release on the line still wins.
    shape.release = 0.03f;
    float tempo = 120.0f, start = 0.0f;
    int times = 1;
    // This call also fills in shape, tempo, start and times, so it has to come before the beat is
    // worked out.
    std::istringstream pattern(ReadSequenceOptions(2, shape, tempo, start, times));
    const std::vector<std::string> notes{std::istream_iterator<std::string>(pattern),
                                         std::istream_iterator<std::string>()};
    const float beat = 60.0f / tempo;
    // Runs on through the repeats. At tempo 120 a beat is 0.5 seconds, so "A4:2 - C5" starts A4 at
    // 0, rests from 1.0, starts C5 at 1.5, and repeats from 2.0.
    float t = start;
    for (int repeat = 0; repeat < times; ++repeat) {
      for (const std::string& note : notes) t += AddNote(shape, note, t, beat);
    }
  }

  // Adds one "NAME:BEATS" note at time t; returns its length in seconds.
  float AddNote(const SoundLayer& shape, const std::string& note, float t, float beat) {
    const std::size_t colon = note.find(':');
    const float beats = colon == std::string::npos ? 1.0f : Number(note.substr(colon + 1));
    // Without a colon the position is npos, and the whole word is the name, lasting one beat.
    const std::string name = note.substr(0, colon);
    const float seconds = beats * beat;
    // A rest adds no layer, but its length still moves the time on.
    if (name == "-") return seconds;
    SoundLayer layer = shape;
    // Pitch, start and duration come from the note, so freq and for on a notes line have no
    // effect; the other layer options shape each note.
    layer.frequency = NoteFrequency(name);
    layer.start = t;
    layer.duration = seconds;
    recipes_.back().layers.push_back(layer);
    return seconds;
  }

  void ReadDrums() {
    SoundLayer shape;
    float tempo = 120.0f, start = 0.0f;
    int times = 1;
    const std::string pattern = ReadSequenceOptions(1, shape, tempo, start, times);
    // A quarter of a beat: 0.125 seconds at tempo 120, so sixteen steps last 2 seconds.
    const float step = 15.0f / tempo;  // a sixteenth
    float t = start;
    for (int repeat = 0; repeat < times; ++repeat) {
      for (const char hit : pattern) {
        if (hit == ' ') continue;  // spaces only group the steps
        // Of the layer options only the gain reaches the hits; the rest of their shape is fixed in
        // AddDrum.
        AddDrum(hit, t, shape.gain);
        t += step;
      }
    }
  }

  // The values follow the order of SoundLayer's members, so reordering those changes the drums or
  // breaks the build. A snare is two layers, noise and a tone, at 0.7 and 0.5 of the gain: 0.56
  // and 0.4 for a gain of 0.8.
  void AddDrum(char hit, float t, float gain) {
    std::vector<SoundLayer>& layers = recipes_.back().layers;
    switch (hit) {
      case 'k':
        layers.push_back({Waveform::Sine, 150.0f, 45.0f, t, 0.28f, 0.001f, 0.09f, 0.02f, gain});
        return;
      case 's':
        layers.push_back({Waveform::Noise, 0.0f, -1.0f, t, 0.2f, 0.001f, 0.05f, 0.02f, 0.7f * gain, 5000.0f, 700.0f});
        layers.push_back({Waveform::Sine, 200.0f, 160.0f, t, 0.12f, 0.001f, 0.04f, 0.02f, 0.5f * gain});
        return;
      case 'h':
        layers.push_back({Waveform::Noise, 0.0f, -1.0f, t, 0.06f, 0.001f, 0.015f, 0.01f, 0.3f * gain, 0.0f, 6000.0f});
        return;
      // A silent step: nothing is added, but the caller still moves on by one step.
      case '.':
        return;
      default:
        Fail(std::string("unknown drum step: ") + hit + " (k, s, h or .)");
    }
  }

  std::vector<SoundRecipe>& recipes_;
  const WordLine* line_ = nullptr;
};

}  // namespace

// The list is handed over only after the last line, so a caller gets the whole file's recipes or
// none. Text without lines gives an empty list.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const std::string& file) {
  std::vector<SoundRecipe> recipes;
  RecipeReader reader(recipes);
  for (const WordLine& line : SplitWordLines(text, file)) reader.Read(line);
  return recipes;
}

}  // namespace gorvak
