/*
 * Opens OpenAL either on the default sound device or on a loopback device whose mix the caller
 * fetches with Render. When opening fails, a warning is logged, whatever was opened is closed
 * again, and the object remains usable but silent. Extensions are checked after opening, because
 * OpenAL answers for the current context.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/Log.h"

namespace gorvak {

namespace {
// The members hold untyped pointers; these two give them their OpenAL types back.
ALCdevice* Device(void* d) { return static_cast<ALCdevice*>(d); }
ALCcontext* Context(void* c) { return static_cast<ALCcontext*>(c); }
}  // namespace

AudioDevice::AudioDevice(AudioOutput output) {
  const bool opened = output == AudioOutput::Loopback ? OpenLoopback() : OpenSpeakers();
  if (!opened) return;
  CheckExtensions();
  // Sources pick their own roll-off; the listener never moves in OpenAL's
  // space (see AudioSystem), so the global model only matters as a default.
  if (sourceDistanceModel_) alEnable(AL_SOURCE_DISTANCE_MODEL);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

AudioDevice::~AudioDevice() {
  CloseDevice();
}

bool AudioDevice::OpenLoopback() {
  // Asked of no particular device, as none is open yet. The loopback functions belong to an
  // extension, so they are fetched by name below.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    Log::Warning("[Audio] OpenAL has no loopback device; playing silently");
    return false;
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  device_ = openLoopback(nullptr);
  if (!device_) {
    Log::Warning("[Audio] Cannot open OpenAL's loopback device; playing silently");
    return false;
  }
  renderSamples_ = alcGetProcAddress(Device(device_), "alcRenderSamplesSOFT");
  // Plain stereo panning, no head-related filtering, no limiter: what a test
  // measures is what the game asked for.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
  // The attributes are pairs of key and value ended by 0. They fix stereo floats at kSampleRate,
  // the layout Render relies on and the rate AudioClips makes its clips at.
  context_ = alcCreateContext(Device(device_), attributes);
  if (!context_ || !alcMakeContextCurrent(Context(context_))) {
    Log::Warning("[Audio] Cannot start OpenAL's loopback mixing; playing silently");
    CloseDevice();
    return false;
  }
  loopback_ = true;
  return true;
}

bool AudioDevice::OpenSpeakers() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    Log::Warning("[Audio] No sound device; the game plays silently");
    return false;
  }
  context_ = alcCreateContext(Device(device_), nullptr);
  if (!context_ || !alcMakeContextCurrent(Context(context_))) {
    Log::Warning("[Audio] Cannot start the sound device; the game plays silently");
    // The device may be open without a usable context, so both are released here.
    CloseDevice();
    return false;
  }
  Log::Info("[Audio] Playing on the default sound device");
  return true;
}

void AudioDevice::CheckExtensions() {
  sourceRadius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS");
  sourceDistanceModel_ = alIsExtensionPresent("AL_EXT_source_distance_model");
}

void AudioDevice::Render(int frames, std::vector<float>& mix) {
  // Two floats per frame, left and right: 800 frames need 1600. The buffer is filled with silence
  // first, which is what the caller gets when there is no loopback device.
  mix.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  if (!loopback_ || !renderSamples_ || frames <= 0) return;
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(Device(device_), mix.data(), frames);
}

// The order matters: a context must not be current when destroyed, and a device must have no
// contexts left when closed. Each handle is tested and then cleared, so half-opened devices and
// repeated calls are fine. The fetched render function keeps its pointer; clearing loopback_ is
// what stops Render from using it.
void AudioDevice::CloseDevice() {
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
    context_ = nullptr;
  }
  if (device_) alcCloseDevice(Device(device_));
  device_ = nullptr;
  loopback_ = false;
}

}  // namespace gorvak
