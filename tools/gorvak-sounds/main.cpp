// gorvak-sounds: writes every sound the recipes make as a WAV file, so the
// sounds can be auditioned and compared outside the game.
//
//   gorvak-sounds OUTPUT_DIR [--assets DIR] [--only TEXT]
//
// Each clip goes to OUTPUT_DIR/<resource path>.wav (16-bit mono, 44.1 kHz);
// the loudness and length of each is printed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSynth.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/core/Paths.h"

using namespace gorvak;

namespace {

// Shifting out the lowest byte first gives the order WAV needs whatever the host's own byte order:
// 44100 (0xAC44) in 4 bytes goes out as 44 AC 00 00.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The sample count is known up front, so the header is written with its final sizes in one pass
// and the stream never seeks back.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  // This size leaves out the 8 bytes up to its own end: 4 for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's header make 36. With 44100 samples it is 36 + 88200 = 88236.
  WriteLittleEndian(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  WriteLittleEndian(out, 16, 4);
  WriteLittleEndian(out, 1, 2);  // PCM
  WriteLittleEndian(out, 1, 2);  // mono
  WriteLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
  // together with the channel count or sample width.
  WriteLittleEndian(out, static_cast<std::uint32_t>(rate * 2), 4);
  WriteLittleEndian(out, 2, 2);
  WriteLittleEndian(out, 16, 2);
  out << "data";
  WriteLittleEndian(out, dataBytes, 4);
  for (const float s : samples) {
    // A float beyond the 16-bit range has no defined conversion, so it is clamped first. The cast
    // then drops the fraction: 0.5 becomes 16383, and -1.0 becomes -32767, stored as 01 80.
    const float clamped = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
    WriteLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped * 32767.0f)), 2);
  }
  return static_cast<bool>(out);
}

int Usage() {
  std::cerr << "Usage: gorvak-sounds OUTPUT_DIR [--assets DIR] [--only TEXT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0].rfind("--", 0) == 0) return Usage();
  const std::filesystem::path output = args[0];
  std::string only;
  // Options are read in name and value pairs, before the recipes are fetched, so --assets is
  // already set by then.
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--assets") {
      Paths::SetAssetsDir(args[i + 1]);
    } else if (args[i] == "--only") {
      only = args[i + 1];
    } else {
      return Usage();
    }
  }
  try {
    const int rate = AudioDevice::kSampleRate;
    int written = 0;
    for (const SoundRecipe& recipe : AudioClips::Recipes()) {
      // The match is case-sensitive and may fall anywhere in the resource path.
      if (!only.empty() && recipe.path.find(only) == std::string::npos) continue;
      const std::vector<float> samples = SoundSynth::Render(recipe, rate);
      const std::filesystem::path file = output / (recipe.path + ".wav");
      if (!WriteWav(file, samples, rate)) {
        std::cerr << "gorvak-sounds: cannot write " << file.string() << '\n';
        return 1;
      }
      // Loudness is measured on the rendered floats, before WriteWav's clamping.
      std::printf("%-55s %6.2f s %6.1f dB%s\n", recipe.path.c_str(), static_cast<double>(recipe.length),
                  static_cast<double>(SoundSynth::LoudnessDb(samples, rate)), recipe.loop ? "  loop" : "");
      ++written;
    }
    std::printf("%d sounds written to %s\n", written, output.string().c_str());
  } catch (const TextError& e) {
    std::cerr << "gorvak-sounds: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
