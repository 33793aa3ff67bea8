// The game's sound effects, each short and recognisable for what it stands for.

#include <array>
#include <cmath>

#include "tools/sound/catalog.h"
#include "tools/sound/synth.h"

namespace {

using namespace synth;

// Renders `seconds` of sound, one sample of f(t) at a time.
template <class F>
Mono Render(double seconds, F f) {
  // The length is cut down to whole samples: at 44,100 a second, 0.5 seconds give 22,050.
  Mono out(static_cast<std::size_t>(seconds * kRate));
  // Calls f exactly once per sample and in order. The callers rely on this, because their
  // oscillators, filters and phase counters move on one step with each call.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(static_cast<double>(i) / kRate));
  return out;
}

// Noise through a band-pass whose centre moves from `from` to `to` Hz.
Mono SweptNoise(double seconds, double from, double to, double q, std::uint32_t seed) {
  Noise noise(seed);
  Filter band(Filter::BandPass);
  std::size_t i = 0;
  return Render(seconds, [&](double t) {
    // The filter is retuned every 32 samples, about 0.7 ms, which is fine enough for a sweep and
    // saves work. The count starts at 0, so the filter is set before its first sample.
    if (i++ % 32 == 0) band.Set(ExpSweep(from, to, t / seconds), q);
    return band.Process(noise.Next());
  });
}

// Low rumble: noise through a low-pass falling from `from` to `to` Hz.
Mono Rumble(double seconds, double from, double to, double tau, std::uint32_t seed) {
  Noise noise(seed);
  // Two low-passes in a row at the same cutoff, so the highs fall away more steeply than through
  // one.
  Filter low(Filter::LowPass), low2(Filter::LowPass);
  std::size_t i = 0;
  return Render(seconds, [&](double t) {
    if (i++ % 32 == 0) {
      const double cut = ExpSweep(from, to, t / seconds);
      low.Set(cut, 0.8);
      low2.Set(cut, 0.6);
    }
    // The last factor is a 4 ms ramp from silence, half way up at 2 ms; without it the noise would
    // start with a click.
    return low2.Process(low.Process(noise.Next())) * Decay(t, tau) * std::min(1.0, t / 0.004);
  });
}

// A falling thump (the body of an explosion).
Mono Thump(double from, double to, double tau) {
  double phase = 0;
  // The length follows the decay time: a tau of 0.08 gives 0.4 seconds, 0.25 gives 1.25.
  return Render(tau * 5, [&](double t) {
    // Adds up the phase step by step, because the frequency changes all the time; multiplying the
    // current frequency by t would bend the pitch wrongly. The fall towards `to` uses 0.3 of tau,
    // so the pitch settles well before the sound dies away.
    phase += (to + (from - to) * Decay(t, tau * 0.3)) / kRate;
    return std::sin(2 * kPi * phase) * Decay(t, tau);
  });
}

// The order matters. The reverb goes first, so that its tail is faded too. The DC offset is
// removed before the fade, as a shift afterwards would lift the faded end off zero. Normalising
// comes last, so that nothing changes the peak after it.
Mono Finished(Mono sound, double peak, double reverb = 0.0, double fadeOut = 0.02) {
  if (reverb > 0) RoomReverb(sound, reverb);
  RemoveDc(sound);
  FadeEdges(sound, 0.0, fadeOut);
  Normalise(sound, peak);
  return sound;
}

// A short, soft click: a bright tick over a wooden knock.
Mono ButtonClick() {
  Oscillator tick, knock;
  Noise noise(11);
  Filter band(Filter::BandPass);
  band.Set(3200, 1.2);
  Mono sound = Render(0.07, [&](double t) {
    // The tick fades in 4 ms and the noise in 3, while the knock lasts 12 and so is heard beneath
    // them. The knock slides from 700 to 500 Hz over the 0.07 seconds.
    return 0.6 * tick.Sine(2600) * Decay(t, 0.004) + 0.5 * knock.Sine(700 - 200 * t / 0.07) * Decay(t, 0.012) +
           0.5 * band.Process(noise.Next()) * Decay(t, 0.003);
  });
  return Finished(sound, 0.35, 0.0, 0.01);
}

// A panel opening or closing: an airy whoosh with a soft tone sliding up or down.
Mono PanelWhoosh(bool opening) {
  const double seconds = 0.32;
  // Opening sweeps the air upwards and closing downwards, each with a seed of its own, so the two
  // are not one noise played both ways.
  Mono air = SweptNoise(seconds, opening ? 500 : 3500, opening ? 3500 : 500, 1.5, opening ? 21 : 22);
  Oscillator tone;
  Mono slide = Render(seconds, [&](double t) {
    const double u = t / seconds;
    return tone.Triangle(opening ? ExpSweep(330, 880, u) : ExpSweep(880, 330, u)) * 0.35;
  });
  // The extra 0.1 seconds stay empty until Finished adds the reverb, which rings out there.
  Mono sound = Silence(seconds + 0.1);
  AddInto(sound, air, 0.0, 1.0);
  AddInto(sound, slide, 0.0, 1.0);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Half a sine wave: zero at the start, full at 0.16 seconds and back to zero at 0.32. The min
    // holds it there for the rest of the buffer.
    sound[i] = static_cast<float>(sound[i] * std::sin(kPi * std::min(1.0, t / seconds)));
  }
  return Finished(sound, 0.45, 0.25);
}

// A laser shot: a bright buzzing tone diving fast.
Mono LaserShot(double from, double to, double seconds) {
  Oscillator square, sine;
  Filter low(Filter::LowPass);
  std::size_t i = 0;
  return Render(seconds, [&](double t) {
    const double f = ExpSweep(from, to, t / seconds);
    // The cutoff stays at six times the pitch, so the buzz keeps its colour as it dives: 14,400 Hz
    // at a pitch of 2400, 1680 Hz at 280.
    if (i++ % 32 == 0) low.Set(f * 6, 0.7);
    // The sine runs at one and a half times the pitch, a fifth above the square wave.
    return (0.6 * low.Process(square.Square(f, 0.3)) + 0.4 * sine.Sine(f * 1.5)) * Decay(t, seconds * 0.45) *
           std::min(1.0, t / 0.002);
  });
}

Mono Guns1() { return Finished(LaserShot(2400, 280, 0.32), 0.5, 0.2); }

Mono Guns2() {
  Mono sound = Silence(0.55);
  AddInto(sound, LaserShot(1700, 220, 0.22), 0.0);
  // The second shot starts at 0.16, before the first ends at 0.22, and is over at 0.40; the
  // remaining 0.15 seconds are left for the reverb.
  AddInto(sound, LaserShot(1500, 200, 0.24), 0.16, 0.9);
  return Finished(sound, 0.5, 0.2);
}

// Engines: a rising hum and a swelling rush of air.
Mono Fly1() {
  const double seconds = 1.8;
  Noise noise(31);
  Filter low(Filter::LowPass);
  Oscillator hum, hum2;
  std::size_t i = 0;
  Mono sound = Render(seconds, [&](double t) {
    const double u = t / seconds;
    // The cutoff climbs from 200 Hz to 1800 in the middle and falls back, together with the
    // loudness, so the rush is brightest where it is loudest.
    if (i++ % 32 == 0) low.Set(200 + 1600 * std::sin(kPi * u), 0.9);
    const double swell = std::sin(kPi * u);
    return (low.Process(noise.Next()) * 1.2 + 0.35 * hum.Saw(ExpSweep(55, 110, u)) * 0.5 +
            0.2 * hum2.Sine(ExpSweep(110, 220, u))) *
           swell;
  });
  return Finished(sound, 0.55, 0.2, 0.2);
}

// A jump: a tone rising steeply with a wobble, ending in a bright zap.
Mono Fly2() {
  const double seconds = 1.7;
  Oscillator tone, wobble;
  Mono rise = Render(seconds, [&](double t) {
    const double u = t / seconds;
    // Squaring u holds the rise back: half way through the time only a quarter of the sweep is
    // done. The wobble bends the pitch by up to 4 percent, nine times a second.
    const double f = ExpSweep(90, 2200, u * u) * (1.0 + 0.04 * wobble.Sine(9));
    return tone.Sine(f) * std::min(1.0, t / 0.3) * 0.5;
  });
  Mono sound = Silence(2.1);
  AddInto(sound, rise, 0.0);
  AddInto(sound, SweptNoise(seconds, 200, 6000, 1.0, 32), 0.0, 0.6);
  // The zap comes in at 1.65 seconds, just before the rise ends, so there is no gap, and it
  // finishes at 1.95, inside the 2.1 second buffer.
  AddInto(sound, LaserShot(3000, 600, 0.3), seconds - 0.05, 0.8);
  return Finished(sound, 0.55, 0.3, 0.2);
}

// Hostile contact: a dark brass stab of clashing notes with a drum.
Mono Encounter1() {
  Mono sound = Silence(1.6);
  // Notes 40 and 41 are a semitone apart, which makes the clash; 47 and 52 are the fifth and the
  // octave above 40.
  for (int note : {40, 41, 47, 52}) AddInto(sound, Brass(note, 0.7), 0.0, 0.5);
  AddInto(sound, Timpani(40, 41), 0.0, 1.0);
  return Finished(sound, 0.6, 0.3, 0.3);
}

// Contact on the scanner: three radar pings over a low drone.
Mono Encounter2() {
  Mono sound = Silence(1.7);
  Oscillator drone;
  Mono low = Render(1.7, [&](double t) { return drone.Saw(55) * 0.12 * std::sin(kPi * t / 1.7); });
  Filter soft(Filter::LowPass);
  soft.Set(300, 0.7);
  // Filters the drone in place before the pings are mixed in, so that these keep their full
  // brightness.
  for (float& v : low) v = soft.Process(v);
  AddInto(sound, low, 0.0);
  for (int k = 0; k < 3; ++k) {
    // A new oscillator for each ping, so all three start at the same phase and sound alike. They
    // begin at 0, 0.42 and 0.84 seconds.
    Oscillator ping;
    AddInto(sound, Render(0.5, [&](double t) { return ping.Sine(1250) * Decay(t, 0.09) * std::min(1.0, t / 0.003); }),
            0.42 * k, 0.8);
  }
  return Finished(sound, 0.55, 0.4, 0.2);
}

// Danger: a falling tritone in a reedy tone over a deep hit.
Mono Encounter3() {
  Mono sound = Silence(1.5);
  Oscillator a, b;
  Mono first =
      Render(0.4, [&](double t) { return a.Square(NoteHz(72), 0.35) * Adsr(t, 0.3, 0.01, 0.1, 0.8, 0.1) * 0.4; });
  // Note 66 lies six semitones below the 72 of the first tone, which is the tritone.
  Mono second =
      Render(0.9, [&](double t) { return b.Square(NoteHz(66), 0.35) * Adsr(t, 0.7, 0.01, 0.1, 0.8, 0.2) * 0.4; });
  Filter low(Filter::LowPass);
  low.Set(2500, 0.7);
  for (float& v : first) v = low.Process(v);
  for (float& v : second) v = low.Process(v);
  AddInto(sound, first, 0.0);
  // Starts 20 ms before the first tone ends, so the two join without a hole, and the thump below
  // lands on the same moment.
  AddInto(sound, second, 0.38);
  AddInto(sound, Thump(120, 40, 0.25), 0.38, 0.8);
  return Finished(sound, 0.6, 0.3, 0.2);
}

// Red alert: a two-tone klaxon, three times.
Mono Alert() {
  Oscillator horn;
  Filter low(Filter::LowPass);
  low.Set(3000, 0.9);
  Mono sound = Render(1.3, [&](double t) {
    // The place within a 0.4 second cycle: 880 Hz in its first half, 660 in its second. Three
    // cycles end at 1.2 seconds, and the last 0.1 is silent.
    const double cycle = std::fmod(t, 0.4);
    if (t > 1.2) return 0.0;
    const double f = cycle < 0.2 ? 880.0 : 660.0;
    // Closes to zero over 10 ms at both ends of a cycle, which parts the three calls. The change
    // of pitch at 0.2 falls where the gate is fully open.
    const double gate = std::min(1.0, std::min(cycle, 0.4 - cycle) / 0.01);
    return std::tanh(2.0 * low.Process(horn.Square(f))) * gate;
  });
  return Finished(sound, 0.35, 0.15, 0.05);
}

// A reward: a quick rising run of chimes ending on a bright high note.
Mono Reward1() {
  Mono sound = Silence(1.4);
  const std::array<int, 5> notes{72, 76, 79, 84, 88};
  // The chimes start 0.07 seconds apart, the last at 0.28. That one gets 1.3 instead of 0.7, so it
  // rings on after the run.
  for (std::size_t k = 0; k < notes.size(); ++k)
    AddInto(sound, Bell(notes[k], k + 1 == notes.size() ? 1.3 : 0.7), 0.07 * k, 0.6);
  Oscillator gliss;
  AddInto(sound,
          Render(0.35,
                 [&](double t) { return gliss.Sine(ExpSweep(600, 2400, t / 0.35)) * 0.15 * std::sin(kPi * t / 0.35); }),
          0.0);
  return Finished(sound, 0.5, 0.3, 0.2);
}

// An ability: a shimmering rise with sparkles.
Mono AbilityUsed() {
  Oscillator modulator;
  double phase = 0;
  Mono sound = Render(0.9, [&](double t) {
    const double f = ExpSweep(300, 1300, t / 0.75);
    // Bends the carrier's phase at twice its frequency. The depth dies away with time, so the tone
    // starts out rich and ends nearly pure.
    const double mod = modulator.Sine(f * 2.0) * 2.0 * Decay(t, 0.4);
    phase += f / kRate;
    return std::sin(2 * kPi * phase + mod) * std::sin(kPi * std::min(1.0, t / 0.9)) * 0.5;
  });
  const std::array<int, 3> sparkle{88, 91, 96};
  // The sparkles fall at 0.30, 0.42 and 0.54 seconds, while the rise is still sounding.
  for (std::size_t k = 0; k < sparkle.size(); ++k)
    AddInto(sound, Bell(sparkle[k], 0.5, 5.1, 1.0), 0.3 + 0.12 * k, 0.35);
  return Finished(sound, 0.5, 0.35, 0.15);
}

// Jamming: chattering static with a warbling tone.
Mono EcmWarble(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  Filter band(Filter::BandPass);
  band.Set(1800, 0.8);
  Oscillator tone, lfo, chatter;
  return Render(seconds, [&](double t) {
    // Switches the static between full and 0.3 of its level 28 times a second, which is the
    // chatter; the warble is not gated.
    const double gate = chatter.Square(28) > 0 ? 1.0 : 0.3;
    // The tone swings between 430 and 1070 Hz, eleven times a second.
    const double warble = tone.Sine(750 + 320 * lfo.Sine(11));
    return (0.7 * band.Process(noise.Next()) * gate + 0.35 * warble) * std::sin(kPi * std::min(1.0, t / seconds));
  });
}

Mono Ecm() { return Finished(EcmWarble(1.0, 51), 0.5, 0.15, 0.1); }

Mono EcmSuccess() {
  Mono sound = Silence(1.1);
  AddInto(sound, EcmWarble(0.5, 52), 0.0);
  // Two beeps answer the jamming once it ends at 0.5: 880 Hz from 0.52 to 0.70, then 1320 Hz, a
  // fifth higher, up to 1.1, where the buffer ends.
  Oscillator a, b;
  AddInto(sound, Render(0.18, [&](double t) { return a.Triangle(880) * Adsr(t, 0.14, 0.005, 0.05, 0.8, 0.04) * 0.6; }),
          0.52);
  AddInto(sound, Render(0.4, [&](double t) { return b.Triangle(1320) * Adsr(t, 0.3, 0.005, 0.05, 0.8, 0.1) * 0.6; }),
          0.7);
  return Finished(sound, 0.5, 0.2, 0.1);
}

// An electric discharge: a harsh buzz with crackles, the pitch falling.
Mono Zap(double seconds, double from, double to, std::uint32_t seed) {
  Oscillator buzz, buzz2;
  // The crackles have a generator of their own, so their timing is not tied to the noise that is
  // heard through them.
  Noise noise(seed), crackle(seed + 1);
  Filter high(Filter::HighPass);
  high.Set(1500, 0.7);
  double burst = 0;
  return Render(seconds, [&](double t) {
    const double f = ExpSweep(from, to, t / seconds);
    // A rare high value sets off a crackle. The line below then shrinks it with every sample, to
    // about half after 277 samples or 6 ms. A new hit resets it to 1 and does not add up.
    if (crackle.Next() > 0.9985f) burst = 1.0;
    burst *= 0.9975;
    // The second saw runs at 1.51 times the first, slightly off a pure fifth, so the two beat
    // against each other. The tanh keeps the sum within -1 and 1 and adds the harshness.
    const double electric = std::tanh(3.0 * (buzz.Saw(f) + 0.5 * buzz2.Saw(f * 1.51)));
    return (0.45 * electric + 0.8 * high.Process(noise.Next()) * burst) * Decay(t, seconds * 0.45) *
           std::min(1.0, t / 0.003);
  });
}

Mono Emp1() { return Finished(Zap(1.0, 160, 60, 61), 0.55, 0.2, 0.1); }
Mono Emp2() { return Finished(Zap(1.1, 400, 55, 62), 0.55, 0.25, 0.1); }

// A missed EMP: a short buzz fizzling out.
Mono EmpMissed() {
  Mono sound = Zap(0.55, 300, 80, 63);
  Filter low(Filter::LowPass);
  low.Set(1200, 0.7);
  // Takes the highs off the whole discharge, crackles included, so that it sounds duller than a
  // hit.
  for (float& v : sound) v = low.Process(v);
  return Finished(sound, 0.45, 0.15, 0.15);
}

// A missile launch: an ignition thump and a roaring rush moving away.
Mono Missile() {
  const double seconds = 1.3;
  Mono sound = Silence(seconds);
  AddInto(sound, Thump(160, 60, 0.08), 0.0, 0.7);
  Mono roar = SweptNoise(seconds, 400, 2500, 0.8, 71);
  for (std::size_t i = 0; i < roar.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The roar swells over the first 50 ms, leaving the start to the thump, and then dies away as
    // the missile leaves.
    roar[i] = static_cast<float>(roar[i] * std::min(1.0, t / 0.05) * Decay(t, 0.5));
  }
  AddInto(sound, roar, 0.02, 1.2);
  AddInto(sound, Rumble(seconds, 800, 200, 0.5, 72), 0.0, 0.8);
  return Finished(sound, 0.55, 0.2, 0.2);
}

// Explosions: a deep thump and rumbling debris, the bigger the longer.
Mono Explosion(double seconds, const std::vector<double>& aftershocks, std::uint32_t seed, double body) {
  Mono sound = Silence(seconds);
  AddInto(sound, Thump(110, 32, body), 0.0, 1.0);
  // The decay grows with the length: 1.1 seconds give about 0.31, 2.6 give about 0.73. This is
  // what makes a longer explosion sound bigger.
  AddInto(sound, Rumble(seconds, 3500, 120, seconds * 0.28, seed), 0.0, 2.2);
  for (std::size_t k = 0; k < aftershocks.size(); ++k) {
    // Each aftershock takes another seed, from seed + 10 upwards, so that it repeats neither the
    // main rumble nor another aftershock. An empty list leaves the single blast.
    AddInto(sound, Rumble(seconds * 0.5, 1800, 100, 0.25, seed + 10u + static_cast<std::uint32_t>(k)), aftershocks[k],
            1.4);
    AddInto(sound, Thump(80, 30, 0.2), aftershocks[k], 0.6);
  }
  return Finished(sound, 0.7, 0.25, 0.3);
}

Mono ExplosionMissile() { return Explosion(1.1, {}, 81, 0.18); }
Mono ExplosionShip1() { return Explosion(2.6, {0.35, 0.9}, 82, 0.35); }
Mono ExplosionShip2() { return Explosion(2.3, {0.2}, 83, 0.4); }
Mono ExplosionShip3() {
  Mono sound = Explosion(2.9, {0.5, 1.1, 1.6}, 84, 0.3);
  Noise debris(85);
  Filter high(Filter::HighPass);
  high.Set(4000, 0.7);
  double burst = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Shards of debris: rare hits, each fading to half in about 5 ms. They are mixed straight into
    // the explosion, which Explosion has already finished.
    if (debris.Next() > 0.9992f) burst = 1.0;
    burst *= 0.997;
    sound[i] += static_cast<float>(high.Process(debris.Next()) * burst * 0.25 * Decay(t, 1.2));
  }
  // Finished a second time, because the debris can raise the peak. The reverb is 0, as the
  // explosion already has its own.
  return Finished(sound, 0.7, 0.0, 0.3);
}

// A child is born: a tiny music-box lullaby.
Mono BabyArrival() {
  Mono sound = Silence(2.6);
  const std::array<std::pair<double, int>, 7> tune{
      {{0.0, 79}, {0.25, 76}, {0.5, 72}, {0.75, 76}, {1.0, 79}, {1.25, 84}, {1.5, 83}}};
  for (const auto& [at, note] : tune) AddInto(sound, Bell(note, 1.0, 4.0, 0.8), at, 0.5);
  // Comes 0.35 seconds after the last note of the tune, not 0.25, so the close is held back a
  // little.
  AddInto(sound, Bell(84, 1.1, 4.0, 0.8), 1.85, 0.5);
  return Finished(sound, 0.45, 0.35, 0.3);
}

// Marriage becomes possible: a warm harp rising through F major.
Mono MarriageAvailable() {
  Mono sound = Silence(2.0);
  const std::array<int, 7> notes{53, 57, 60, 65, 69, 72, 77};
  // All seven notes belong to the F major chord. Each is 0.12 seconds shorter than the one before:
  // the first lasts 1.8 seconds, the last 1.08 from 0.54 on, so all of them end within the 2
  // seconds.
  for (std::size_t k = 0; k < notes.size(); ++k) AddInto(sound, Pluck(notes[k], 1.8 - 0.12 * k, 0.998), 0.09 * k, 0.55);
  return Finished(sound, 0.5, 0.35, 0.3);
}

// The wedding: pealing church bells.
Mono MarriageHappening() {
  Mono sound = Silence(3.4);
  const std::array<int, 4> peal{84, 81, 77, 72};
  for (int round = 0; round < 2; ++round) {
    for (std::size_t k = 0; k < peal.size(); ++k) {
      // A round takes 1.2 seconds, four strikes of 0.3, so the second follows without a pause and
      // its last strike falls at 2.1. The line below doubles each bell an octave lower and more
      // quietly.
      AddInto(sound, Bell(peal[k], 2.2, 2.76, 2.5), round * 1.2 + 0.3 * k, 0.5);
      AddInto(sound, Bell(peal[k] - 12, 2.2, 3.1, 1.2), round * 1.2 + 0.3 * k, 0.2);
    }
  }
  return Finished(sound, 0.5, 0.4, 0.4);
}

}  // namespace

const std::vector<EffectSound>& EffectSounds() {
  // Pairs file names with routines and renders nothing: a sound is made only when its make is
  // called. The whoosh needs an argument, so small lambdas without captures wrap it and convert to
  // the plain function pointer that EffectSound holds.
  static const std::vector<EffectSound> effects = {
      {"button.wav", &ButtonClick},
      {"maxi.wav", [] { return PanelWhoosh(true); }},
      {"mini.wav", [] { return PanelWhoosh(false); }},
      {"FireGuns.wav", &Guns1},
      {"FireGuns2.wav", &Guns2},
      {"Fly1.wav", &Fly1},
      {"Fly2.wav", &Fly2},
      {"Encounter1.wav", &Encounter1},
      {"Encounter2.wav", &Encounter2},
      {"Encounter3.wav", &Encounter3},
      {"Alert.wav", &Alert},
      {"Reward1.wav", &Reward1},
      {"AbilityUsed.wav", &AbilityUsed},
      {"ECM.wav", &Ecm},
      {"ECM_Success.wav", &EcmSuccess},
      {"EMPEffect1.wav", &Emp1},
      {"EMPEffect2.wav", &Emp2},
      {"EMP_Missed.wav", &EmpMissed},
      {"Missile.wav", &Missile},
      {"Explosion_Missile.wav", &ExplosionMissile},
      {"Explosion_Ship.wav", &ExplosionShip1},
      {"Explosion_Ship2.wav", &ExplosionShip2},
      {"Explosion_Ship3.wav", &ExplosionShip3},
      {"Baby_Arrival_2.wav", &BabyArrival},
      {"Marriage_Available.wav", &MarriageAvailable},
      {"Marriage_Happening.wav", &MarriageHappening},
  };
  return effects;
}
