/*
 * Mixes sound in software: a single SDL stream pulls samples through a callback, which sums one
 * voice per open wave-output device plus one voice for effects. Written buffers go by pointer into
 * a voice's queue; the audio thread reads them, resamples to kMixerRate and flags each one
 * finished. One mutex guards the voice list and the voices in it, and done callbacks run while it
 * is held. Opening a wave device or playing an effect brings SDL up on demand.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/report_once.h"
#include "platform/sdl_library.h"

namespace {

// One source of sound in the mix: a queue of written buffers, read frame by
// frame and brought to the mixer's rate by linear interpolation. Touched only
// under the mixer's lock.
class Voice {
 public:
  void SetFormat(const WaveFormat& format) {
    format_ = format;
    // Source frames passed per output frame: 22050 Hz gives 22050 / 44100 = 0.5, so each source
    // frame spans two output frames.
    step_ = static_cast<double>(format.SamplesPerSec) / kMixerRate;
  }
  void SetDoneCallback(WaveDoneCallback done) { done_ = std::move(done); }

  // Only the pointer is kept, so the header and its data must stay alive and unchanged until Done
  // is set.
  void Queue(WaveHeader& header) {
    header.Queued = true;
    header.Done = false;
    queue_.push_back(&header);
  }
  bool Empty() const { return queue_.empty(); }

  // Takes every buffer off the queue, in order; with notify they are reported
  // as finished.
  void DropAll(bool notify) {
    while (!queue_.empty()) FinishFront(notify);
    // Forgets the two interpolation frames, so the next buffer does not blend in from the dropped
    // sound.
    primed_ = false;
  }

  // Adds to out instead of overwriting it, so voices sum. Each output frame lies t_ of the way
  // from prev_ to next_: with step_ 0.5 the outputs are prev_, then the midpoint, then the pair
  // shifts by one. A step_ of 2 shifts twice per output frame. When data runs out, the remaining
  // frames are left as they were.
  void MixInto(float* out, int frames) {
    for (std::ptrdiff_t i = 0; i < frames; ++i) {
      if (!primed_) {
        if (!ReadFrame(prev_)) return;
        // A lone frame has no successor to blend towards, so it serves as both ends.
        if (!ReadFrame(next_)) std::copy(prev_, prev_ + 2, next_);
        t_ = 0.0;
        primed_ = true;
      }
      out[2 * i] += prev_[0] + (next_[0] - prev_[0]) * static_cast<float>(t_);
      out[2 * i + 1] += prev_[1] + (next_[1] - prev_[1]) * static_cast<float>(t_);
      t_ += step_;
      while (t_ >= 1.0) {
        t_ -= 1.0;
        std::copy(next_, next_ + 2, prev_);
        if (!ReadFrame(next_)) {
          primed_ = false;  // out of data: wait for the next buffer
          return;
        }
      }
    }
  }

 private:
  // The header leaves the queue and gets its flags before done_ runs, and is not touched
  // afterwards. The mixer's lock is held during done_, so a callback must not call Write, Reset or
  // Close directly: they would lock the same non-recursive mutex again.
  void FinishFront(bool notify) {
    WaveHeader* header = queue_.front();
    queue_.pop_front();
    offset_ = 0;
    header->Queued = false;
    header->Done = true;
    if (notify && done_) done_(header);
  }

  // The next frame of the queued buffers as stereo floats; a buffer is
  // reported finished as soon as its last frame was read.
  bool ReadFrame(float frame[2]) {
    const std::uint32_t frameBytes = format_.BlockAlign;
    while (!queue_.empty()) {
      WaveHeader& header = *queue_.front();
      // A buffer with less than a whole frame left is finished. With BlockAlign 4 and Length 10,
      // frames are read at 0 and 4 and the last two bytes are skipped. A zero BlockAlign would
      // never advance offset_, so it ends the buffer too.
      if (frameBytes == 0 || offset_ + frameBytes > header.Length) {
        FinishFront(true);
        continue;
      }
      const char* p = header.Data + offset_;
      DecodeFrame(p, frame);
      offset_ += frameBytes;
      if (offset_ + frameBytes > header.Length) FinishFront(true);
      return true;
    }
    return false;
  }

  // 8-bit samples are unsigned around 128, so 0 gives -1.0 and 128 gives 0. 16-bit ones are signed
  // with the low byte first, so bytes 00 C0 give -16384, or -0.5. Mono is copied to both sides.
  void DecodeFrame(const char* p, float frame[2]) const {
    auto sample = [&](int channel) -> float {
      if (format_.BitsPerSample == 8) {
        return (static_cast<float>(static_cast<unsigned char>(p[channel])) - 128.0f) / 128.0f;
      }
      const auto* b = reinterpret_cast<const unsigned char*>(p + std::ptrdiff_t{2} * channel);
      const auto value = static_cast<std::int16_t>(b[0] | (b[1] << 8));
      return static_cast<float>(value) / 32768.0f;
    };
    frame[0] = sample(0);
    frame[1] = format_.Channels >= 2 ? sample(1) : frame[0];
  }

  WaveFormat format_;
  WaveDoneCallback done_;
  std::deque<WaveHeader*> queue_;
  std::uint32_t offset_ = 0;
  double step_ = 1.0;
  double t_ = 0.0;
  float prev_[2] = {0, 0};
  float next_[2] = {0, 0};
  bool primed_ = false;
};

// An effect decoded once: 16-bit samples at the file's own rate.
struct CachedEffect {
  std::vector<char> samples;
  WaveFormat format;
  // Its Data points into samples, which must not be resized once this is set.
  WaveHeader header;
};

class SdlMixer final : public WaveOutSystem {
 public:
  WaveResult Query(const WaveFormat& format) override {
    // DecodeFrame relies on these limits; BlockAlign must be the packed frame size, such as 2 * 16
    // / 8 = 4.
    const bool playable = format.FormatTag == 1 && (format.Channels == 1 || format.Channels == 2) &&
                          (format.BitsPerSample == 8 || format.BitsPerSample == 16) && format.SamplesPerSec >= 1000 &&
                          format.SamplesPerSec <= 384000 &&
                          format.BlockAlign == format.Channels * format.BitsPerSample / 8;
    return playable ? kWaveNoError : kWaveBadFormat;
  }

  WaveResult Open(const WaveFormat& format, WaveDoneCallback done, std::unique_ptr<WaveOutDevice>& device) override;

  WaveResult ErrorText(WaveResult code, std::string& text) override {
    switch (code) {
      case kWaveNoError: text = "The command was carried out."; break;
      case kWaveError: text = "An unspecified error occurred."; break;
      case kWaveInvalidHandle: text = "The device is not open."; break;
      case kWaveNoDriver: text = "No sound device is available (" + failure_ + ")."; break;
      case kWaveNoMemory: text = "Not enough memory for the sound device."; break;
      case kWaveBadFormat: text = "The sound device cannot play this wave format."; break;
      case kWaveStillPlaying: text = "Buffers are still playing."; break;
      case kWaveUnprepared: text = "The wave buffer was not prepared."; break;
      default: return kWaveBadErrorNumber;
    }
    return kWaveNoError;
  }

  bool PlaySoundFile(const std::filesystem::path& file) override;

  void Add(Voice* voice) {
    std::lock_guard lock(mutex_);
    voices_.push_back(voice);
  }
  void Remove(Voice* voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
  }
  std::mutex& Mutex() { return mutex_; }

  // Must not hold mutex_ while closing: the device waits for a running callback, which may itself
  // be waiting for that lock. Registered voices stay listed and are mixed again after a reopen,
  // and clearing failed_ lets the next use retry.
  void Shutdown() {
    if (const SdlLibrary* sdl = device_ != 0 || subsystemUp_ ? Sdl() : nullptr) {
      if (device_ != 0) sdl->CloseAudioDevice(device_);  // waits for a running callback
      sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = 0;
    subsystemUp_ = false;
    failed_ = false;
  }

 private:
  bool EnsureDevice();
  CachedEffect* LoadEffect(const std::filesystem::path& file);

  static void SDLCALL Callback(void* user, Uint8* stream, int length) {
    auto* self = static_cast<SdlMixer*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = length / static_cast<int>(sizeof(float) * kMixerChannels);
    // Voices only add to the buffer, so it has to start at zero.
    std::fill(out, out + std::ptrdiff_t{frames} * kMixerChannels, 0.0f);
    try {
      std::lock_guard lock(self->mutex_);
      for (Voice* voice : self->voices_) voice->MixInto(out, frames);
      self->effect_.MixInto(out, frames);
    } catch (...) {
      // A notice that could not be handed on is lost; the sound goes on.
    }
    // Summed voices can pass full scale: 0.8 + 0.7 = 1.5 becomes 1.0.
    for (int i = 0; i < frames * kMixerChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }

  std::mutex mutex_;
  std::vector<Voice*> voices_;
  Voice effect_;
  std::map<std::filesystem::path, CachedEffect> effects_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystemUp_ = false;
  bool failed_ = false;
  std::string failure_;
};

class SdlDevice final : public WaveOutDevice {
 public:
  // The voice is set up before Add because the audio thread may mix it as soon as it is listed.
  // The list holds its address, so this object must stay in place while open.
  SdlDevice(SdlMixer& mixer, const WaveFormat& format, WaveDoneCallback done) : mixer_(mixer) {
    voice_.SetFormat(format);
    voice_.SetDoneCallback(std::move(done));
    mixer_.Add(&voice_);
  }
  // Buffers still queued are dropped without notices. The inner scope releases the lock before
  // Remove takes the same mutex.
  ~SdlDevice() override {
    if (!open_) return;
    {
      std::lock_guard lock(mixer_.Mutex());
      voice_.DropAll(false);
    }
    mixer_.Remove(&voice_);
  }

  WaveResult Prepare(WaveHeader& header) override {
    if (!open_) return kWaveInvalidHandle;
    header.Prepared = true;
    return kWaveNoError;
  }
  WaveResult Unprepare(WaveHeader& header) override {
    if (header.Queued) return kWaveStillPlaying;
    header.Prepared = false;
    return kWaveNoError;
  }
  WaveResult Write(WaveHeader& header) override {
    if (!open_) return kWaveInvalidHandle;
    if (!header.Prepared) return kWaveUnprepared;
    std::lock_guard lock(mixer_.Mutex());
    voice_.Queue(header);
    return kWaveNoError;
  }
  WaveResult Reset() override {
    if (!open_) return kWaveInvalidHandle;
    std::lock_guard lock(mixer_.Mutex());
    voice_.DropAll(true);
    return kWaveNoError;
  }
  WaveResult Close() override {
    if (!open_) return kWaveInvalidHandle;
    {
      std::lock_guard lock(mixer_.Mutex());
      // Queued buffers block closing; a caller that wants to stop early calls Reset first.
      if (!voice_.Empty()) return kWaveStillPlaying;
    }
    mixer_.Remove(&voice_);
    open_ = false;
    return kWaveNoError;
  }

 private:
  SdlMixer& mixer_;
  Voice voice_;
  bool open_ = true;
};

// A failure sticks in failed_, so later calls return false without trying SDL again until Shutdown
// clears it.
bool SdlMixer::EnsureDevice() {
  if (device_ != 0) return true;
  if (failed_) return false;
  const SdlLibrary* sdl = Sdl(&failure_);
  if (!sdl) {
    failed_ = true;
    ReportNoSoundDevice();
    return false;
  }
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl->SetMainReady();
  if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed_ = true;
    failure_ = sdl->GetError();
    ReportNoSoundDevice();
    return false;
  }
  subsystemUp_ = true;
  SDL_AudioSpec want{};
  want.freq = kMixerRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixerChannels;
  want.samples = 2048;
  want.callback = &SdlMixer::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The last argument allows no format changes, so the callback can count on stereo floats at
  // kMixerRate whatever the hardware uses.
  device_ = sdl->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    failed_ = true;
    failure_ = sdl->GetError();
    ReportNoSoundDevice();
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp_ = false;
    return false;
  }
  sdl->PauseAudioDevice(device_, 0);
  return true;
}

WaveResult SdlMixer::Open(const WaveFormat& format, WaveDoneCallback done, std::unique_ptr<WaveOutDevice>& device) {
  if (WaveResult result = Query(format); result != kWaveNoError) return result;
  if (!EnsureDevice()) return kWaveNoDriver;
  device = std::make_unique<SdlDevice>(*this, format, std::move(done));
  return kWaveNoError;
}

// The returned pointer stays valid as other effects are added, since map entries do not move.
// Failed loads are not cached, so the next call tries the file again.
CachedEffect* SdlMixer::LoadEffect(const std::filesystem::path& file) {
  if (auto found = effects_.find(file); found != effects_.end()) return &found->second;
  const SdlLibrary* sdl = Sdl();
  if (!sdl) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (sdl->LoadWAV_RW(sdl->RWFromFile(file.c_str(), "rb"), 1, &spec, &data, &length) == nullptr) return nullptr;
  const Uint8 channels = std::min<Uint8>(spec.channels, 2);
  SDL_AudioCVT cvt{};
  if (sdl->BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16LSB, channels, spec.freq) < 0) {
    sdl->FreeWAV(data);
    return nullptr;
  }
  // Conversion works in place and needs room for its largest stage: 1000 bytes with len_mult 2
  // take 2000.
  std::vector<char> samples(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
  std::memcpy(samples.data(), data, length);
  sdl->FreeWAV(data);
  cvt.buf = reinterpret_cast<Uint8*>(samples.data());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && sdl->ConvertAudio(&cvt) != 0) return nullptr;
  samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  CachedEffect& effect = effects_[file];
  effect.samples = std::move(samples);
  effect.format = WaveFormat::Pcm(channels, static_cast<std::uint32_t>(spec.freq), 16);
  effect.header.Data = effect.samples.data();
  effect.header.Length = static_cast<std::uint32_t>(effect.samples.size());
  return &effect;
}

// Without a device the result is still true; false means the effect could not be loaded. Loading
// comes before the lock so that decoding does not hold up the mixing. Emptying the single effect
// voice cuts off the previous effect and takes a cached header off the queue before it is queued
// again.
bool SdlMixer::PlaySoundFile(const std::filesystem::path& file) {
  if (!EnsureDevice()) return true;
  CachedEffect* effect = LoadEffect(file);
  if (effect == nullptr) return false;
  std::lock_guard lock(mutex_);
  effect_.DropAll(false);
  effect_.SetFormat(effect->format);
  effect_.Queue(effect->header);
  return true;
}

SdlMixer& Mixer() {
  // Never destroyed: wave-output objects still open at exit close against it.
  static SdlMixer* mixer = new SdlMixer;
  return *mixer;
}

}  // namespace

WaveOutSystem& SdlAudio() { return Mixer(); }

void ShutdownSdlAudio() { Mixer().Shutdown(); }
