#pragma once
// The screens of the benchmark program: the build's art as their data folder,
// a form's frame painted, every screen made anew from a cold picture cache, a
// screen's first showing up to its first frame, and the bare forms of a
// screen's size painting the same pictures decoded from disk, the figures to
// set beside them.

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include <QRect>

#include "frontend/program_block.h"
#include "tests/bench/plain_replica.h"
#include "ui/form.h"

namespace bench {

// The build's art: the folder KV_ASSET_DIR names, else the one the build wrote.
std::string AssetFolder();

// The benchmark program's application, with the build's art as the data folder.
void UseBuildArt();

// The build's art while it lives, the picture cache emptied at both ends; the
// data folder before it is given back after.
class BuildArtScope {
 public:
  BuildArtScope();
  ~BuildArtScope();
  BuildArtScope(const BuildArtScope&) = delete;
  BuildArtScope& operator=(const BuildArtScope&) = delete;

 private:
  std::filesystem::path previous_;
};

// Paints the shown form once, as its frame on the screen is painted.
void PaintFrame(ui::Form& form);

// Every screen made anew and the picture cache emptied (`shown` hidden first),
// the data folder's list of files read as making a game's screens reads it.
void RemakeScreens(ui::Form* shown);
// The same outside the timing.
void ColdScreens(benchmark::State& state, ui::Form* shown);

// The time of a bare form of the screen's size showing its backdrop (its
// largest picture) decoded from disk, up to its first frame, in seconds: the
// floor a first showing is set beside.
double BareShowingLike(const ui::Form& screen);

// A screen's first showing: `setUp` fills the game state once, and the screen
// is shown once untimed (its faces in use, as in play); each pass makes every
// screen anew from a cold picture cache, untimed, then times `prepare`
// (the screen's own filling, as its opener does it), the showing and the first
// frame (registered with UseManualTime). Beside it in the same pass, the bare
// form of its size and backdrop (the counter "bare_form_ms") and the same
// pictures and texts on plain Qt widgets (the counter "plain_widgets_ms", with
// how many of each it showed).
template <class Form, class SetUp, class Prepare>
void FirstShowing(benchmark::State& state, Form*& instance, SetUp&& setUp, Prepare&& prepare) {
  using Clock = std::chrono::steady_clock;
  UseBuildArt();
  setUp();
  CreateForms();
  // Shown once before the passes, and its plain copy too: the faces its texts
  // use are loaded and their letters drawn once, as the screens shown before
  // it in play have done, and the first use of plain Qt widgets and Qt's
  // picture readers is not counted against the copy either.
  prepare();
  instance->Show();
  PaintFrame(*instance);
  PlainReplica(*instance).ShowSeconds();
  double bareSeconds = 0, plainSeconds = 0;
  int pictures = 0, texts = 0;
  for (auto _ : state) {
    ColdScreens(state, instance);
    const auto started = Clock::now();
    prepare();
    instance->Show();
    PaintFrame(*instance);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
    bareSeconds += BareShowingLike(*instance);
    PlainReplica replica(*instance);
    plainSeconds += replica.ShowSeconds();
    pictures = replica.Pictures();
    texts = replica.Texts();
  }
  instance->Hide();
  state.counters["bare_form_ms"] = benchmark::Counter(bareSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["plain_widgets_ms"] = benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["plain_pictures"] = pictures;
  state.counters["plain_texts"] = texts;
}

// A bare form painting pictures of the given names in the given places,
// stretched to them, each decoded from disk at every pass.
void BareFormWithPictures(benchmark::State& state, int width, int height,
                          std::initializer_list<std::pair<const char*, QRect>> pictures);
// A bare form of a screen's size painting its backdrop, decoded from disk.
void BareFormWithBackdrop(benchmark::State& state, int width, int height, const char* picture);

}  // namespace bench
