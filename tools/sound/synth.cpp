/*
 * Builds sounds sample by sample from simple sources: oscillators and seeded noise are shaped by
 * filters and by envelopes of time, and each instrument function returns a finished mono buffer.
 * Mix places such buffers in a stereo track of fixed length and collects a separate reverb send;
 * Finish then turns that send into reverb and sets fades and level. The helpers at the end do
 * similar work directly on one mono sound. Oscillators, noise and filters carry state from sample
 * to sample, so a voice creates its own and calls them once per sample in order. Noise comes only
 * from given seeds, so the same arguments give the same sound.
 */
#include "tools/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

// Note 69 is 440 Hz and 12 semitones double the frequency, so 60 gives about 261.6 Hz. Fractions
// of a semitone work too.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// A xorshift generator; dividing by 2^31 and subtracting 1 maps the state to -1 to 1. A state of
// zero would stay zero and return -1 for ever, so it must never be zero.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

namespace {

// Correction that rounds off a waveform's jump over one sample on either side, which reduces
// aliasing. t is the phase from 0 to 1 and dt the phase step per sample. It runs from 0 up to 1
// just before the wrap, then from -1 back to 0 after it.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Saw(double hz) {
  const double dt = hz / kRate;
  // At phase 0 the plain saw is -1 and the correction is -1, so the result is 0, the middle of the
  // jump. The value is taken before the phase moves on, so a phase set beforehand applies to the
  // first sample.
  const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

float Oscillator::Square(double hz, double width) {
  const double dt = hz / kRate;
  double value = phase_ < width ? 1.0 : -1.0;
  value += PolyBlep(phase_, dt);
  // The wave rises at phase 0 and falls at width, so the second correction is shifted by width and
  // has the opposite sign. Adding 1 first keeps the argument of fmod from going negative, which
  // would give a negative phase.
  value -= PolyBlep(std::fmod(phase_ + 1.0 - width, 1.0), dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

float Oscillator::Sine(double hz) {
  const double value = std::sin(2.0 * kPi * phase_);
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

float Oscillator::Triangle(double hz) {
  // Starts at 1, passes 0 at a quarter cycle and reaches -1 at half. There is no jump in it, so
  // PolyBlep is not needed.
  const double value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

// Computes second-order filter coefficients but leaves the sample history alone, so a voice can
// retune the filter while it runs. q must not be zero, as it divides.
void Filter::Set(double hz, double q) {
  // The upper limit stays below half the sample rate, where the formulas stop making sense.
  hz = std::clamp(hz, 20.0, 0.45 * kRate);
  const double w0 = 2.0 * kPi * hz / kRate;
  const double c = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * q);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case LowPass:
      b0 = (1 - c) / 2;
      b1 = 1 - c;
      b2 = (1 - c) / 2;
      break;
    case HighPass:
      b0 = (1 + c) / 2;
      b1 = -(1 + c);
      b2 = (1 + c) / 2;
      break;
    case BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  // Dividing everything by a0 makes the leading coefficient 1, so Process needs only five
  // multiplications.
  const double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Filter::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be moved before the newer one is overwritten, or both history slots would
  // hold the same sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

// Level at time t of a note let go at held; the sound needs held + release seconds in all. Stages
// of zero length are safe to pass, since their branch is not reached and nothing is divided by
// zero.
double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  auto level = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < held) return level(t);
  // The release starts from the level actually reached, so a short note does not jump. With attack
  // 0.04, decay 0.2, sustain 0.8 and held 0.15, it fades from 0.89. The fall is squared: halfway
  // through, a quarter of that level is left.
  const double fromLevel = level(held);
  const double u = t - held;
  return u >= release ? 0.0 : fromLevel * (1.0 - u / release) * (1.0 - u / release);
}

// tau is the time in which the level falls to about 37 percent.
double Decay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

// Moves by equal ratios, as pitch is heard: from 100 to 400 the halfway point is 200. Outside 0 to
// 1 it stays at the nearer end. a must not be zero.
double ExpSweep(double a, double b, double u) { return a * std::pow(b / a, std::clamp(u, 0.0, 1.0)); }

namespace {

// A Schroeder-Moorer reverb of eight damped combs and four all-passes.
class Reverb {
 public:
  // A comb's delay is the length of its buffer. spread lengthens them all by the same number of
  // samples, so two reverbs with different spreads give different echoes for left and right. size
  // is the feedback and has to stay below 1 for the echoes to die away.
  Reverb(int spread, double size, double damping)
      : feedback_(static_cast<float>(size)), damping_(static_cast<float>(damping)) {
    constexpr std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<int, 4> allpasses{556, 441, 341, 225};
    for (std::size_t i = 0; i < combs.size(); ++i) combs_[i].buffer.assign(combs[i] + spread, 0.0f);
    for (std::size_t i = 0; i < allpasses.size(); ++i) allpasses_[i].buffer.assign(allpasses[i] + spread, 0.0f);
  }
  // Returns only the reverberated sound, so callers add the dry signal themselves. The combs run
  // side by side on the input and are summed; the all-passes then run one after another on that
  // sum.
  float Process(float x) {
    float out = 0.0f;
    for (Comb& comb : combs_) {
      const float y = comb.buffer[comb.index];
      // A low-pass inside the feedback loop, so high frequencies fade sooner than low ones with
      // every round. The old sample y has to be read before its slot is overwritten below.
      comb.store = y * (1.0f - damping_) + comb.store * damping_;
      comb.buffer[comb.index] = x + comb.store * feedback_;
      if (++comb.index == comb.buffer.size()) comb.index = 0;
      out += y;
    }
    for (Allpass& allpass : allpasses_) {
      const float b = allpass.buffer[allpass.index];
      allpass.buffer[allpass.index] = out + b * 0.5f;
      if (++allpass.index == allpass.buffer.size()) allpass.index = 0;
      out = b - out;
    }
    return out * 0.12f;
  }

 private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> buffer;
    std::size_t index = 0;
  };
  std::array<Comb, 8> combs_;
  std::array<Allpass, 4> allpasses_;
  float feedback_;
  float damping_;
};

// Negative times become 0 before the conversion, because a negative double has no valid size_t
// value. Part of a frame is cut off.
std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

double PeakOf(const std::vector<float>& a) {
  double peak = 0;
  for (float v : a) peak = std::max(peak, static_cast<double>(std::abs(v)));
  return peak;
}

}  // namespace

// The three buffers have the same length and never grow. Add depends on this, as it checks only
// left_ before writing to all three.
Mix::Mix(double seconds) : left_(FramesOf(seconds)), right_(FramesOf(seconds)), send_(FramesOf(seconds)) {}

void Mix::Add(const Mono& sound, double start, double gain, double pan, double reverbSend) {
  // Constant-power panning. The angle runs from 0 to a quarter circle, and the factor sqrt(2)
  // makes the centre neutral: pan 0 gives both sides the plain gain, while pan -1 gives the left
  // 1.41 times the gain and the right none.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  const auto gl = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
  const auto gr = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
  // The send is mono and ignores pan, but it follows gain, so a quieter sound also gets less
  // reverb.
  const auto gs = static_cast<float>(gain * reverbSend);
  const std::size_t first = FramesOf(start);
  // Whatever runs past the end of the mix is dropped without notice.
  for (std::size_t i = 0; i < sound.size() && first + i < left_.size(); ++i) {
    left_[first + i] += sound[i] * gl;
    right_[first + i] += sound[i] * gr;
    send_[first + i] += sound[i] * gs;
  }
}

// Call it once, after the last Add: a second call would add the reverb and the fades again. The
// level is set last because reverb, DC removal and fades all change the peak.
void Mix::Finish(double fadeIn, double fadeOut, double peak, double reverbSize) {
  Reverb reverbLeft(0, reverbSize, 0.35);
  Reverb reverbRight(23, reverbSize, 0.35);
  for (std::size_t i = 0; i < left_.size(); ++i) {
    left_[i] += reverbLeft.Process(send_[i]);
    right_[i] += reverbRight.Process(send_[i]);
  }
  RemoveDc(left_);
  RemoveDc(right_);
  const double n = static_cast<double>(left_.size());
  for (std::size_t i = 0; i < left_.size(); ++i) {
    const double t = i / static_cast<double>(kRate);
    const double remaining = (n - i) / kRate;
    double g = 1.0;
    // Testing for more than zero turns a fade off and avoids dividing by it.
    if (fadeIn > 0 && t < fadeIn) g *= t / fadeIn;
    if (fadeOut > 0 && remaining < fadeOut) g *= remaining / fadeOut;
    left_[i] = static_cast<float>(left_[i] * g);
    right_[i] = static_cast<float>(right_[i] * g);
  }
  // One scale from the louder channel serves both, which keeps the stereo balance. A silent mix
  // has no peak to divide by and is left alone.
  const double current = std::max(PeakOf(left_), PeakOf(right_));
  if (current > 0) {
    const auto scale = static_cast<float>(peak / current);
    for (float& v : left_) v *= scale;
    for (float& v : right_) v *= scale;
  }
}

Mono Pad(double midiNote, double held, double brightness) {
  constexpr double release = 1.6;
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(held + release));
  std::array<Oscillator, 3> saws;
  Oscillator sub;
  // Different starting phases keep the three saws from jumping together at the first sample.
  for (std::size_t k = 0; k < saws.size(); ++k) saws[k].SetPhase(0.31 * static_cast<double>(k));
  // One saw in tune, one 7 cents sharp and one 8 cents flat, with 1200 cents to the octave. Their
  // slow drift against each other gives the pad its width.
  const std::array<double, 3> detune{1.0, std::pow(2.0, 7.0 / 1200.0), std::pow(2.0, -8.0 / 1200.0)};
  Filter lowPass(Filter::LowPass);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The cutoff sways by 25 percent at 0.23 Hz. It is updated every 64 samples to save work, and
    // i = 0 is included, so the filter is tuned before its first sample.
    if (i % 64 == 0) lowPass.Set(hz * (1.5 + 2.5 * brightness) * (1.0 + 0.25 * std::sin(2 * kPi * 0.23 * t)), 0.9);
    double v = 0;
    for (std::size_t k = 0; k < saws.size(); ++k) v += saws[k].Saw(hz * detune[k]);
    v = v / 3.0 + 0.35 * sub.Sine(hz / 2.0);
    out[i] = static_cast<float>(lowPass.Process(static_cast<float>(v)) * 0.3 * Adsr(t, held, 1.2, 1.0, 0.8, release));
  }
  return out;
}

Mono Bell(double midiNote, double length, double ratio, double index) {
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(length));
  Oscillator modulator, partial;
  double carrierPhase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Phase modulation: the modulator bends the carrier's phase, and its strength dies faster than
    // the tone, so the strike is bright and the ring mellow. A larger index gives more overtones.
    const double mod = modulator.Sine(hz * ratio) * index * Decay(t, length * 0.25);
    carrierPhase += hz / kRate;
    const double carrier = std::sin(2 * kPi * carrierPhase + mod);
    // A 2 ms ramp avoids a click at the start.
    const double attack = std::min(1.0, t / 0.002);
    const double v = carrier * Decay(t, length * 0.3) + 0.25 * partial.Sine(hz * 2.01) * Decay(t, length * 0.12);
    out[i] = static_cast<float>(v * attack * 0.5);
  }
  return out;
}

Mono Pluck(double midiNote, double length, double damping) {
  const double hz = NoteHz(midiNote);
  // A plucked string made from a noise-filled loop one period long, here in whole samples, so high
  // notes are tuned more coarsely. The minimum of 2 keeps the loop usable at extreme pitches.
  const auto delay = static_cast<std::size_t>(std::max(2.0, std::round(kRate / hz)));
  // The seed depends on the note, so repeats of one note are identical while different notes
  // differ.
  Noise noise(static_cast<std::uint32_t>(midiNote * 7919.0) + 17u);
  std::vector<float> line(delay);
  float previous = 0;
  for (float& v : line) {  // a softened burst: a warmer string
    const float x = noise.Next();
    v = 0.5f * (x + previous);
    previous = x;
  }
  Mono out(FramesOf(length));
  std::size_t index = 0;
  float last = 0;
  const auto d = static_cast<float>(damping);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float current = line[index];
    // Each round averages neighbouring samples, which wears away the high overtones first, as on a
    // real string. A damping closer to 1 rings longer.
    const float next = d * 0.5f * (current + last);
    last = current;
    line[index] = next;
    if (++index == delay) index = 0;
    // The last 0.05 s ramps down, so a string still ringing at the end is not cut off with a
    // click.
    const double fadeTail = std::min(1.0, (static_cast<double>(out.size() - i)) / (0.05 * kRate));
    out[i] = static_cast<float>(current * 0.6 * fadeTail);
  }
  return out;
}

Mono Bass(double midiNote, double held) {
  constexpr double release = 0.2;
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(held + release));
  Oscillator sine, saw;
  Filter lowPass(Filter::LowPass);
  lowPass.Set(hz * 4.0, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The sine carries the note, and the filtered saw adds overtones that keep it audible on small
    // speakers.
    const double v = sine.Sine(hz) + 0.35 * lowPass.Process(saw.Saw(hz));
    out[i] = static_cast<float>(v * 0.45 * Adsr(t, held, 0.008, 0.25, 0.7, release));
  }
  return out;
}

Mono Brass(double midiNote, double held) {
  constexpr double release = 0.35;
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(held + release));
  Oscillator a, b, vibrato;
  b.SetPhase(0.5);
  Filter lowPass(Filter::LowPass);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Brightness rises to 1 in 70 ms, then settles towards 0.45. Both halves give 1 at 0.07 s, so
    // there is no step. The cutoff thus goes from 1.2 to 7.2 times the pitch and back towards 3.9.
    const double bloom = t < 0.07 ? t / 0.07 : 0.45 + 0.55 * Decay(t - 0.07, 0.25);
    if (i % 32 == 0) lowPass.Set(hz * (1.2 + 6.0 * bloom), 1.1);
    // The vibrato oscillator first runs after 0.3 s and so begins at phase 0, which lets the pitch
    // move off without a jump.
    const double wobble = 1.0 + (t > 0.3 ? 0.004 * vibrato.Sine(5.2) : 0.0);
    const double v = a.Saw(hz * wobble) + b.Saw(hz * 1.004 * wobble);
    out[i] =
        static_cast<float>(lowPass.Process(static_cast<float>(v * 0.5)) * 0.5 * Adsr(t, held, 0.04, 0.2, 0.8, release));
  }
  return out;
}

Mono Lead(double midiNote, double held) {
  constexpr double release = 0.6;
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(held + release));
  Oscillator tri, sine, vibrato;
  Filter lowPass(Filter::LowPass);
  lowPass.Set(hz * 5.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Vibrato deepens over the first 0.6 s to 0.6 percent, so short notes stay nearly straight.
    const double depth = std::min(1.0, t / 0.6) * 0.006;
    const double f = hz * (1.0 + depth * vibrato.Sine(5.0));
    const double v = 0.6 * tri.Triangle(f) + 0.4 * sine.Sine(f);
    out[i] =
        static_cast<float>(lowPass.Process(static_cast<float>(v)) * 0.45 * Adsr(t, held, 0.09, 0.3, 0.75, release));
  }
  return out;
}

Mono Kick() {
  Mono out(FramesOf(0.45));
  Noise noise(91);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 155 Hz towards 45 Hz. Adding up the phase step by step keeps the wave
    // continuous while the frequency changes.
    phase += (45.0 + 110.0 * Decay(t, 0.035)) / kRate;
    const double body = std::sin(2 * kPi * phase) * Decay(t, 0.17);
    const double click = noise.Next() * Decay(t, 0.003) * 0.3;
    out[i] = static_cast<float>((body + click) * 0.9);
  }
  return out;
}

Mono Snare(std::uint32_t seed) {
  Mono out(FramesOf(0.3));
  Noise noise(seed);
  Filter band(Filter::BandPass);
  band.Set(2200, 0.6);
  Oscillator tone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Band-passed noise makes the rattle, and a shorter 185 Hz tone makes the body of the hit.
    const double v = 1.6 * band.Process(noise.Next()) * Decay(t, 0.09) + 0.5 * tone.Sine(185) * Decay(t, 0.05);
    out[i] = static_cast<float>(v * 0.6);
  }
  return out;
}

Mono HiHat(std::uint32_t seed, double length) {
  // length sets the decay, not the duration: the buffer is three times as long, by which point the
  // level is down to exp(-7.5), about 0.0006.
  Mono out(FramesOf(length * 3));
  Noise noise(seed);
  Filter high(Filter::HighPass);
  high.Set(7500, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(high.Process(noise.Next()) * Decay(t, length / 2.5) * 0.35);
  }
  return out;
}

Mono Timpani(double midiNote, std::uint32_t seed) {
  const double hz = NoteHz(midiNote);
  Mono out(FramesOf(1.6));
  Noise noise(seed);
  Filter low(Filter::LowPass);
  low.Set(900, 0.7);
  Oscillator p1, p2, p3;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch starts 3 percent sharp and settles within a fraction of a second, like a struck
    // skin. The higher partials below fade sooner, and the brief low-passed noise is the stroke
    // itself.
    const double f = hz * (1.0 + 0.03 * Decay(t, 0.05));
    const double v = p1.Sine(f) * Decay(t, 0.55) + 0.5 * p2.Sine(f * 1.5) * Decay(t, 0.3) +
                     0.3 * p3.Sine(f * 1.98) * Decay(t, 0.2) + 0.6 * low.Process(noise.Next()) * Decay(t, 0.03);
    out[i] = static_cast<float>(v * 0.55);
  }
  return out;
}

Mono Silence(double seconds) { return Mono(FramesOf(seconds)); }

// Mono counterpart of Mix::Add. The target keeps its length, so it must be made long enough first,
// for example with Silence.
void AddInto(Mono& target, const Mono& source, double start, double gain) {
  const std::size_t first = FramesOf(start);
  for (std::size_t i = 0; i < source.size() && first + i < target.size(); ++i) {
    target[first + i] += static_cast<float>(source[i] * gain);
  }
}

void Normalise(Mono& sound, double peak) {
  const double current = PeakOf(sound);
  // Silent or empty sounds have a peak of 0 and are left as they are.
  if (current <= 0) return;
  const auto scale = static_cast<float>(peak / current);
  for (float& v : sound) v *= scale;
}

// Where the two fades overlap, their factors multiply, so a short sound with long fades never
// reaches full level.
void FadeEdges(Mono& sound, double fadeIn, double fadeOut) {
  const double n = static_cast<double>(sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double remaining = (n - static_cast<double>(i)) / kRate;
    double g = 1.0;
    if (fadeIn > 0 && t < fadeIn) g *= t / fadeIn;
    if (fadeOut > 0 && remaining < fadeOut) g *= remaining / fadeOut;
    sound[i] = static_cast<float>(sound[i] * g);
  }
}

void RemoveDc(Mono& sound) {
  Filter high(Filter::HighPass);
  // Filter::Set raises cutoffs below 20 Hz to 20, so a lower number here changes nothing.
  high.Set(18.0, 0.707);
  for (float& v : sound) v = high.Process(v);
}

// With wet at 0.4 the result is 0.8 of the dry sound plus 0.4 of the reverb. The length stays the
// same, so the tail is heard only if the sound already has silence at its end.
void RoomReverb(Mono& sound, double wet, double size) {
  Reverb reverb(11, size, 0.45);
  for (float& v : sound) v = static_cast<float>(v * (1.0 - wet * 0.5) + reverb.Process(v) * wet);
}

}  // namespace synth
