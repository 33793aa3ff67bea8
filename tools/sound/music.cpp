// The game's music: the intro, the background piece, the two jingles and the
// two boarding-combat pieces. Notes are MIDI numbers (60 = middle C).

#include <array>
#include <vector>

#include "tools/sound/catalog.h"
#include "tools/sound/synth.h"

namespace {

using namespace synth;

using Chord = std::vector<int>;

// Notes are spread evenly from left to right in the order they are listed: four notes get pans
// -0.45, -0.15, 0.15 and 0.45. A single note goes to the centre, which also avoids dividing by
// size - 1 = 0. An empty chord adds nothing.
void PadChord(Mix& mix, double start, double held, const Chord& notes, double gain, double brightness) {
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const double pan = notes.size() > 1 ? -0.45 + 0.9 * static_cast<double>(k) / (notes.size() - 1) : 0.0;
    mix.Add(Pad(notes[k], held, brightness), start, gain, pan, 0.35);
  }
}

// Same spreading as PadChord but narrower and with a smaller reverb send, so three notes land at
// -0.3, 0 and 0.3.
void BrassChord(Mix& mix, double start, double held, const Chord& notes, double gain) {
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const double pan = notes.size() > 1 ? -0.3 + 0.6 * static_cast<double>(k) / (notes.size() - 1) : 0.0;
    mix.Add(Brass(notes[k], held), start, gain, pan, 0.25);
  }
}

// The caller turns beats into seconds. The order of notes in a list does not matter to the mix,
// because each sound is added at its own start time.
struct Note {
  double start;  // in beats
  int note;
  double length;  // in beats
};

// Intro: a slow rise through D minor, with bells and a calm melody over it.
Stereo Intro() {
  // The bell pattern below indexes notes 0 to 3 of a chord, so a chord used there needs at least
  // four notes. The first note also sets the bass.
  const std::vector<Chord> chords = {{50, 57, 64, 65}, {46, 53, 57, 62}, {53, 60, 64, 69}, {48, 55, 64, 67},
                                     {50, 57, 62, 65}, {43, 55, 58, 62}, {46, 53, 57, 62}, {45, 52, 57, 61},
                                     {50, 57, 64, 65}, {50, 57, 62, 64}};
  // Ten chords of 4 s fill 40 s. The last pad starts at 36 s, is held 5.5 s and releases for 1.6
  // s, ending at 43.1 s, inside the 44 s mix.
  constexpr double chordSeconds = 4.0;
  Mix mix(44.0);
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const double start = c * chordSeconds;
    const bool last = c + 1 == chords.size();
    // The extra 0.3 s makes a chord overlap the slow attack of the next one, so the harmony does
    // not dip at the change.
    const double held = last ? 5.5 : chordSeconds + 0.3;
    PadChord(mix, start, held, chords[c], 0.5, 0.55);
    // Bass enters with the third chord, at 8 s, an octave below the chord's lowest note: 53
    // becomes 41. Holding it 0.4 s less than the pad leaves 3.9 s plus a 0.2 s release, so
    // successive bass notes barely overlap.
    if (c >= 2) mix.Add(Bass(chords[c][0] - 12, held - 0.4), start, 0.45, 0.0, 0.1);
    if (c >= 2 && !last) {
      // Positions within the chord, not pitches. Eight steps of 0.5 s fill the 4 s chord exactly,
      // and the bells alternate between left and right.
      constexpr std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 2, 3};
      for (std::size_t k = 0; k < pattern.size(); ++k) {
        mix.Add(Bell(chords[c][static_cast<std::size_t>(pattern[k])] + 12, 1.8), start + 0.5 * k, 0.2,
                k % 2 == 0 ? -0.5 : 0.5, 0.5);
      }
    }
  }
  // The melody, in seconds from 16 s.
  const std::vector<Note> melody = {{0, 69, 2},  {2, 65, 1},  {3, 67, 1},  {4, 74, 3},  {7, 72, 1},
                                    {8, 70, 2},  {10, 69, 1}, {11, 67, 1}, {12, 64, 2}, {14, 69, 2},
                                    {16, 65, 2}, {18, 64, 2}, {20, 62, 5}};
  // One beat is one second here, so the values go in unscaled. The melody starts with the fifth
  // chord, and its long final note at 16 + 20 = 36 s meets the start of the last chord.
  for (const Note& n : melody) mix.Add(Lead(n.note, n.length * 0.95), 16.0 + n.start, 0.55, 0.1, 0.45);
  // Finish has to come after the last Add, since it mixes in the reverb, fades and sets the level.
  // Reading Left or Right before it would give the dry, unscaled sum.
  mix.Finish(3.0, 4.0, 0.5);
  return {mix.Left(), mix.Right()};
}

// Background: a calm A-minor piece of 56 s, so a new copy every 59 s never
// overlaps the one before.
Stereo Background() {
  const std::vector<Chord> chords = {{57, 60, 64, 71}, {53, 57, 60, 64}, {55, 60, 64, 67},
                                     {55, 59, 62, 64}, {57, 60, 64, 69}, {52, 55, 59, 62},
                                     {53, 57, 60, 64}, {52, 56, 59, 64}, {57, 60, 64, 71}};
  // Bass notes are listed apart from the chords because the lowest chord note is not always the
  // root: the third chord starts on 55 but its bass is 48. The list must stay as long as chords,
  // as both are indexed by c.
  const std::array<int, 9> roots{45, 41, 48, 43, 45, 40, 41, 40, 45};
  constexpr double beat = 0.75;
  constexpr double chordSeconds = 8 * beat;
  Mix mix(56.0);
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const double start = c * chordSeconds;
    const bool last = c + 1 == chords.size();
    // The last pad starts at 48 s and would ring until 56.1 s. Mix::Add drops what lies past 56 s,
    // where the closing fade has already reached almost zero.
    PadChord(mix, start, last ? 6.5 : chordSeconds + 0.3, chords[c], 0.45, 0.5);
    if (c >= 1 && !last) {
      // Sixteen half-beat steps of 0.375 s fill the 6 s chord. A changed beat needs the 0.375
      // changed with it, because the step is written out as a number.
      constexpr std::array<int, 16> pattern{0, 2, 1, 3, 2, 1, 0, 2, 0, 2, 1, 3, 2, 3, 1, 2};
      for (std::size_t k = 0; k < pattern.size(); ++k) {
        mix.Add(Pluck(chords[c][static_cast<std::size_t>(pattern[k])] + 12, 0.9), start + 0.375 * k, 0.3,
                k % 2 == 0 ? -0.45 : 0.45, 0.4);
      }
    }
    if (c >= 2) {
      // Semitones above the root, one note every two beats, so the third note is a fifth higher. A
      // hold of 1.3 s plus the bass release of 0.2 s fills the 1.5 s step without overlap. The
      // last chord gets one long note instead.
      constexpr std::array<int, 4> steps{0, 0, 7, 0};
      const std::size_t count = last ? 1 : steps.size();
      for (std::size_t k = 0; k < count; ++k) {
        mix.Add(Bass(roots[c] + steps[k], last ? 4.0 : 1.3), start + 2 * beat * k, 0.5, 0.0, 0.05);
      }
    }
    if (c >= 2 && !last) {
      // Adding 0.5 puts the hats between the beats. The seeds 300 to 307 repeat with each chord,
      // so the pattern sounds the same every time.
      for (int k = 0; k < 8; ++k)
        mix.Add(HiHat(300u + static_cast<std::uint32_t>(k)), start + beat * (k + 0.5), 0.25, 0.3, 0.1);
    }
    // The kicks cover chords 4 to 7, the same four that carry the bell melody below.
    if (c >= 4 && c <= 7) {
      mix.Add(Kick(), start, 0.35, 0.0, 0.05);
      mix.Add(Kick(), start + 4 * beat, 0.35, 0.0, 0.05);
    }
  }
  // A bell melody over the middle, four notes to a chord.
  const std::array<std::array<int, 4>, 4> tune{
      {{76, 74, 72, 71}, {71, 67, 69, 71}, {72, 69, 67, 69}, {68, 71, 76, 74}}};
  // Row c of the tune belongs to chord 4 + c, so the melody runs from 24 s and its last bell
  // strikes at 46.5 s. Notes are 1.5 s apart but ring for 2.6 s, so they blend into each other.
  for (std::size_t c = 0; c < tune.size(); ++c) {
    for (std::size_t k = 0; k < 4; ++k) {
      mix.Add(Bell(tune[c][k], 2.6, 2.0, 1.2), (4 + c) * chordSeconds + 2 * beat * k, 0.35, -0.15, 0.5);
    }
  }
  mix.Finish(2.0, 3.0, 0.5);
  return {mix.Left(), mix.Right()};
}

// Reward jingle: a bright rising C-major arpeggio over a soft brass chord.
Stereo RewardJingle() {
  Mix mix(3.2);
  const std::array<int, 5> rise{72, 76, 79, 84, 88};
  // The strikes are 0.09 s apart, the last at 0.36 s, and move from pan -0.4 to 0.4.
  for (std::size_t k = 0; k < rise.size(); ++k) mix.Add(Bell(rise[k], 2.0), 0.09 * k, 0.35, -0.4 + 0.2 * k, 0.4);
  BrassChord(mix, 0.3, 1.3, {60, 64, 67, 72}, 0.3);
  mix.Add(Pluck(84, 1.5), 0.45, 0.3, 0.3, 0.5);
  mix.Add(Pluck(91, 1.5), 0.55, 0.25, -0.3, 0.5);
  // A fade-in of zero is skipped, which keeps the first strike sharp. The last bell ends at 2.36
  // s, so the rest of the 3.2 s is left for the reverb tail and the fade.
  mix.Finish(0.0, 0.6, 0.5);
  return {mix.Left(), mix.Right()};
}

// Victory fanfare: brass, timpani and a ringing final chord.
Stereo VictoryJingle() {
  Mix mix(9.0);
  // Positions 0, 0.333 and 0.667 form a triplet that leads into beat 1. The final note begins at
  // beat 10, which is 5 s, and the last harmony, drum and bells start there too.
  const std::vector<Note> tune = {{0, 67, 0.28}, {0.333, 67, 0.28}, {0.667, 67, 0.28}, {1, 72, 2},
                                  {3, 67, 0.45}, {3.5, 72, 0.45},   {4, 77, 1.5},      {5.5, 76, 0.45},
                                  {6, 74, 2},    {8, 76, 0.9},      {9, 79, 0.9},      {10, 84, 5}};
  constexpr double beat = 0.5;
  for (const Note& n : tune) mix.Add(Brass(n.note, n.length * beat), n.start * beat, 0.6, 0.0, 0.3);
  // Times are in beats, as in Note. The root is a separate brass note below the chord, so the
  // chord can be written in whichever inversion moves smoothly.
  struct Harmony {
    double start, held;
    Chord chord;
    int root;
  };
  const std::vector<Harmony> harmony = {{1, 2, {60, 64, 67}, 48},
                                        {4, 2, {57, 60, 65}, 41},
                                        {6, 2, {55, 59, 62}, 43},
                                        {8, 2, {55, 60, 64}, 48},
                                        {10, 5, {60, 64, 67, 72}, 48}};
  for (const Harmony& h : harmony) {
    BrassChord(mix, h.start * beat, h.held * beat, h.chord, 0.3);
    mix.Add(Brass(h.root, h.held * beat), h.start * beat, 0.35, 0.0, 0.2);
  }
  // Pairs of beat and MIDI note. The four hits from beat 9 to 9.75 are 0.125 s apart and roll into
  // the final chord at beat 10.
  const std::vector<std::pair<double, int>> drums = {{1, 48},    {4, 41},   {6, 43},    {9, 43},
                                                     {9.25, 43}, {9.5, 43}, {9.75, 43}, {10, 48}};
  for (std::size_t k = 0; k < drums.size(); ++k) {
    // A seed per hit gives each stroke its own noise, so the roll does not sound like one sample
    // repeated.
    mix.Add(Timpani(drums[k].second, 500u + static_cast<std::uint32_t>(k)), drums[k].first * beat, 0.6, -0.2, 0.3);
  }
  // The offset 0.12 * k is in seconds, outside the beat scaling. The pan goes from 0.5 down to
  // -0.4, right to left.
  const std::array<int, 4> shine{84, 88, 91, 96};
  for (std::size_t k = 0; k < shine.size(); ++k)
    mix.Add(Bell(shine[k], 3.0), 10 * beat + 0.12 * k, 0.2, 0.5 - 0.3 * k, 0.6);
  mix.Finish(0.0, 1.5, 0.55);
  return {mix.Left(), mix.Right()};
}

// Drums of one 4/4 bar: kicks, snares and hats at beat positions.
void DrumBar(Mix& mix, double start, double beat, const std::vector<double>& kicks, const std::vector<double>& snares,
             bool hats, std::uint32_t seed) {
  // Positions count beats from 0, so 2.5 is halfway through the third beat.
  for (double k : kicks) mix.Add(Kick(), start + k * beat, 0.6, 0.0, 0.05);
  // Snares at beats 1 and 3 get seed + 8 and seed + 24. Positions within the bar stay below seed +
  // 32, clear of the hats, which use seed + 40 to seed + 47.
  for (double s : snares) mix.Add(Snare(seed + static_cast<std::uint32_t>(s * 8)), start + s * beat, 0.45, 0.1, 0.2);
  if (hats) {
    // Eight half-beat hats fill the bar. Those on the beat are longer, 0.07 against 0.04, which
    // gives a light accent.
    for (int h = 0; h < 8; ++h)
      mix.Add(HiHat(seed + 40u + static_cast<std::uint32_t>(h), h % 2 ? 0.04 : 0.07), start + h * 0.5 * beat, 0.3, 0.35,
              0.05);
  }
}

// Boarding combat: driving E minor at 140 beats a minute.
Stereo CrewCombat() {
  constexpr double beat = 60.0 / 140.0;
  constexpr double bar = 4 * beat;
  constexpr int bars = 24;
  // The extra 1.5 s holds the closing chord, which starts after the last bar at bars * bar, about
  // 41.1 s.
  Mix mix(bars * bar + 1.5);
  // Roots, stabs and riff share the index b % 4 and repeat every four bars, so a change to the
  // harmony has to be made in the same column of all three.
  const std::array<int, 4> roots{40, 36, 38, 35};
  const std::array<Chord, 4> stabs{Chord{52, 55, 59}, Chord{52, 55, 60}, Chord{54, 57, 62}, Chord{54, 59, 63}};
  const std::array<std::array<int, 8>, 4> riff{{{71, 0, 76, 0, 79, 78, 76, 74},
                                                {76, 0, 72, 0, 67, 0, 72, 76},
                                                {78, 0, 74, 0, 69, 0, 74, 78},
                                                {75, 0, 71, 0, 66, 0, 71, 75}}};
  for (int b = 0; b < bars; ++b) {
    const double start = b * bar;
    const auto c = static_cast<std::size_t>(b % 4);
    // Semitones above the root in half-beat steps. In the first bar this plays 40, 40, 52, 40, 40,
    // 47, 40, 52.
    constexpr std::array<int, 8> bassSteps{0, 0, 12, 0, 0, 7, 0, 12};
    for (std::size_t k = 0; k < bassSteps.size(); ++k) {
      mix.Add(Bass(roots[c] + bassSteps[k], 0.17), start + k * 0.5 * beat, 0.55, 0.0, 0.05);
    }
    // The piece builds in blocks of bars: hats and bass for 0 to 3, drums and brass stabs from 4,
    // the riff on brass for 8 to 15, then on plucked strings an octave higher with timpani for 16
    // to 23.
    if (b >= 4) {
      DrumBar(mix, start, beat, {0, 2, 2.5}, {1, 3}, true, 700u + static_cast<std::uint32_t>(b));
      BrassChord(mix, start, 0.3, stabs[c], 0.3);
      BrassChord(mix, start + 1.5 * beat, 0.15, stabs[c], 0.25);
    } else {
      DrumBar(mix, start, beat, {}, {}, true, 700u + static_cast<std::uint32_t>(b));
    }
    if (b >= 8 && b < 16) {
      for (std::size_t k = 0; k < 8; ++k) {
        // Zero marks a rest. It has to be tested, because 0 is also a valid MIDI number and would
        // otherwise play at about 8 Hz.
        if (riff[c][k] != 0) mix.Add(Brass(riff[c][k], 0.18), start + k * 0.5 * beat, 0.4, -0.2, 0.3);
      }
    }
    if (b >= 16 && b < 24) {
      for (std::size_t k = 0; k < 8; ++k) {
        if (riff[c][k] != 0) mix.Add(Pluck(riff[c][k] + 12, 0.4), start + k * 0.5 * beat, 0.3, 0.4, 0.4);
      }
      mix.Add(Timpani(roots[c] + 12, 900u + static_cast<std::uint32_t>(b)), start, 0.5, -0.3, 0.3);
    }
  }
  // The last bar is on the fourth root, 35, so this E minor chord on 40 resolves the loop.
  BrassChord(mix, bars * bar, 0.8, {40, 52, 55, 59}, 0.35);
  mix.Add(Timpani(40, 999), bars * bar, 0.7, 0.0, 0.3);
  mix.Finish(0.3, 1.2, 0.55);
  return {mix.Left(), mix.Right()};
}

// Boarding combat, second piece: D minor at 120, a pulsing string arpeggio
// with toms, brass and a melody over it.
Stereo CrewCombat2() {
  constexpr double beat = 0.5;
  constexpr double bar = 4 * beat;
  constexpr int bars = 20;
  Mix mix(bars * bar + 1.5);
  const std::array<Chord, 4> chords{Chord{62, 65, 69, 74}, Chord{58, 62, 65, 70}, Chord{55, 58, 62, 67},
                                    Chord{57, 61, 64, 69}};
  const std::array<int, 4> roots{38, 34, 43, 45};
  const std::vector<Note> tune = {{0, 69, 2}, {2, 74, 1}, {3, 76, 1},  {4, 77, 2},  {6, 76, 1},
                                  {7, 74, 1}, {8, 79, 3}, {11, 77, 1}, {12, 76, 2}, {14, 73, 2}};
  for (int b = 0; b < bars; ++b) {
    const double start = b * bar;
    const auto c = static_cast<std::size_t>(b % 4);
    // Sixteen quarter-beat steps of 0.125 s fill the 2 s bar, and the values pick one of the
    // chord's four notes.
    constexpr std::array<int, 16> pattern{0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 3, 2, 1, 2};
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      mix.Add(Pluck(chords[c][static_cast<std::size_t>(pattern[k])], 0.35, 0.99), start + k * 0.25 * beat, 0.3,
              k % 2 == 0 ? -0.35 : 0.35, 0.25);
    }
    mix.Add(Bass(roots[c], 1.8), start, 0.55, 0.0, 0.05);
    // Doubling t turns 0, 1.5 and 2 into the whole numbers 0, 3 and 4, so the three hits of a bar
    // get different seeds.
    for (double t : {0.0, 1.5, 2.0})
      mix.Add(Timpani(roots[c] + 12, 1200u + static_cast<std::uint32_t>(b * 4 + t * 2)), start + t * beat, 0.35, -0.25,
              0.2);
    if (b >= 4) DrumBar(mix, start, beat, {0, 2}, {1, 3}, b >= 8, 1300u + static_cast<std::uint32_t>(b));
    if (b >= 8) {
      Chord low;
      // An octave lower, so that the brass sits beneath the arpeggio, which plays the same chord.
      for (int n : chords[c]) low.push_back(n - 12);
      BrassChord(mix, start, 1.6 * beat, low, 0.18);
    }
  }
  // The tune lasts 16 beats, or four bars. The passes start at bar 8 (16 s) and bar 12 (24 s), and
  // bars 16 to 19 are left without a melody.
  for (int pass = 0; pass < 2; ++pass) {
    const double offset = (8 + 4 * pass) * bar;
    for (const Note& n : tune) mix.Add(Lead(n.note, n.length * beat * 0.9), offset + n.start * beat, 0.6, 0.15, 0.4);
  }
  BrassChord(mix, bars * bar, 1.0, {50, 57, 62, 65}, 0.35);
  mix.Add(Timpani(38, 1999), bars * bar, 0.7, 0.0, 0.3);
  mix.Finish(0.3, 1.2, 0.55);
  return {mix.Left(), mix.Right()};
}

}  // namespace

// The table is built once, on the first call, and holds functions rather than sound, so listing
// the names renders nothing. The order matters: main.cpp adds a piece's index to the last number
// it passes to WriteOgg, so new pieces are best added at the end.
const std::vector<MusicPiece>& MusicPieces() {
  static const std::vector<MusicPiece> pieces = {
      {"Intro.ogg", &Intro},           {"Background.ogg", &Background}, {"Reward2.ogg", &RewardJingle},
      {"Victory.ogg", &VictoryJingle}, {"CrewCombat.ogg", &CrewCombat}, {"CrewCombat2.ogg", &CrewCombat2},
  };
  return pieces;
}
