#pragma once
// A small synthesiser for the game's own music and effects: oscillators,
// envelopes, filters, a few instruments, a reverb and a stereo mix. Everything
// is deterministic (the noise comes from a fixed-seed generator).

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

double NoteHz(double midiNote);  // 69 = A4 = 440 Hz

// White noise in -1..1 from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0x2545F491u) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// Band-limited sawtooth and square (poly-BLEP), advanced one sample per call.
class Oscillator {
 public:
  void SetPhase(double phase) { phase_ = phase; }
  float Saw(double hz);
  float Square(double hz, double width = 0.5);
  float Sine(double hz);
  float Triangle(double hz);

 private:
  double phase_ = 0.0;
};

// Biquad filter (low-pass, high-pass or band-pass); the cut-off may move.
class Filter {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  explicit Filter(Kind kind = LowPass) : kind_(kind) {}
  void Set(double hz, double q = 0.707);
  float Process(float x);

 private:
  Kind kind_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack-decay-sustain-release level at time t (seconds) of a note held for `held`.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);
// exp(-t / tau) for t >= 0, else 0.
double Decay(double t, double tau);
// Moves from a to b exponentially as u goes from 0 to 1.
double ExpSweep(double a, double b, double u);

// A mono signal.
using Mono = std::vector<float>;

// A stereo mix the instruments add their notes to.
class Mix {
 public:
  explicit Mix(double seconds);
  std::size_t Frames() const { return left_.size(); }
  // Adds a mono signal at `start` seconds, with gain and pan (-1 left .. 1 right),
  // and the given share sent to the reverb.
  void Add(const Mono& sound, double start, double gain, double pan = 0.0, double reverbSend = 0.2);
  // Applies the reverb, fades in and out and scales the peak to `peak`.
  void Finish(double fadeIn, double fadeOut, double peak, double reverbSize = 0.85);
  const std::vector<float>& Left() const { return left_; }
  const std::vector<float>& Right() const { return right_; }

 private:
  std::vector<float> left_, right_, send_;
};

// Instruments: each renders one note (held for `held` seconds) with its tail.
Mono Pad(double midiNote, double held, double brightness = 1.0);
Mono Bell(double midiNote, double length, double ratio = 3.5, double index = 2.0);
Mono Pluck(double midiNote, double length, double damping = 0.996);
Mono Bass(double midiNote, double held);
Mono Brass(double midiNote, double held);
Mono Lead(double midiNote, double held);
Mono Kick();
Mono Snare(std::uint32_t seed);
Mono HiHat(std::uint32_t seed, double length = 0.05);
Mono Timpani(double midiNote, std::uint32_t seed);

// Mono effect helpers.
Mono Silence(double seconds);
void AddInto(Mono& target, const Mono& source, double start, double gain = 1.0);
void Normalise(Mono& sound, double peak);
void FadeEdges(Mono& sound, double fadeIn, double fadeOut);
// Takes out any constant offset (a high-pass far below hearing).
void RemoveDc(Mono& sound);
// A short room reverb for an effect (wet share 0..1).
void RoomReverb(Mono& sound, double wet, double size = 0.6);

}  // namespace synth
