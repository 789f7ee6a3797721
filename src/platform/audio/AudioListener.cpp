/*
 * Keeps a stack of enabled listeners and one global volume in function-local statics. Enabling
 * pushes a handle, disabling removes it wherever it sits, and Active drops handles that have gone
 * empty off the end, so the previous listener is heard again once the newest goes.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Handle.h"

namespace gorvak {

namespace {

// Enabled listeners, the newest last; the newest is heard.
std::vector<Handle<AudioListener>>& Enabled() {
  static std::vector<Handle<AudioListener>> listeners;
  return listeners;
}

float& GlobalVolume() {
  static float volume = 1.0f;
  return volume;
}

}  // namespace

AudioListener* AudioListener::Active() {
  auto& listeners = Enabled();
  while (!listeners.empty() && !listeners.back()) listeners.pop_back();
  // Null when no listener is enabled, which callers must expect.
  return listeners.empty() ? nullptr : listeners.back().get();
}

float AudioListener::volume() { return GlobalVolume(); }
void AudioListener::SetVolume(float volume) { GlobalVolume() = std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::OnEnable() { Enabled().push_back(Handle<AudioListener>(this)); }

void AudioListener::OnDisable() {
  auto& listeners = Enabled();
  listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

}  // namespace gorvak
