/*
 * Joins the sample rows of six subsystems into one list, built on the first call and kept for the
 * rest of the run, and looks samples up in it by name.
 */
#include "tools/screenshot/screens.h"

#include <stdexcept>

#include "tools/screenshot/sample_kit.h"

// One row per screen, in its subsystem's samples file; a new screen adds its
// row there.
const std::vector<ScreenSample>& ScreenSamples() {
  static const std::vector<ScreenSample> samples = [] {
    std::vector<ScreenSample> all;
    // The order of these six functions is the order of ScreenSamples and of the names.
    for (auto part : {FrontendSamples, NavigationSamples, MissionsSamples, CombatSamples, TradeSamples, CareerSamples})
      for (ScreenSample& sample : part()) all.push_back(std::move(sample));
    return all;
  }();
  return samples;
}

std::vector<std::string> ScreenSampleNames() {
  std::vector<std::string> names;
  for (const ScreenSample& sample : ScreenSamples()) names.push_back(sample.name);
  return names;
}

const ScreenSample& ScreenSampleNamed(const std::string& name) {
  // The first match wins, so a second row with the same name could not be reached here.
  for (const ScreenSample& sample : ScreenSamples())
    if (sample.name == name) return sample;
  throw std::invalid_argument("no screen sample " + name);
}
