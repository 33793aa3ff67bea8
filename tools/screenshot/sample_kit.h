#pragma once
// What every subsystem's samples are made with: a sample of a form filled by a
// routine, the same as the game's own instance of its form, and a screen at
// one of the tutorial's steps.

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/tutorial.h"
#include "state/game_state.h"
#include "tools/screenshot/screens.h"

template <class T, class Fill>
ScreenSample Sample(const char* name, Fill fill) {
  return {name, [fill] {
            auto form = std::make_unique<T>();
            fill(*form);
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

// A screen drawn as the game's own instance of its form: the instance
// variable points at it while it lives and is cleared when it goes, so the
// samples drawn after it never reach a form that is gone.
template <class T>
class Instance : public T {
 public:
  explicit Instance(T*& slot) : slot_(slot) { slot_ = this; }
  ~Instance() override {
    if (slot_ == this) slot_ = nullptr;
  }

 private:
  T*& slot_;
};

template <class T, class Fill>
ScreenSample SampleAs(const char* name, T*& slot, Fill fill) {
  return {name, [&slot, fill] {
            auto form = std::make_unique<Instance<T>>(slot);
            fill(*form);
            return std::unique_ptr<ui::Form>(std::move(form));
          }};
}

// A screen as the tutorial's enter routine of `step` shows it: its panel, texts
// and arrows. The screen stands as the game's instance of its form meanwhile.
template <class T>
void AtTutorialStep(T& form, T*& slot, std::int32_t step) {
  T* const saved = slot;
  slot = &form;
  TutorialEnterStep(step);
  slot = saved;
  TutorialStep = 0;
}

// Each subsystem's samples, in the order the tool draws them.
std::vector<ScreenSample> FrontendSamples();
std::vector<ScreenSample> NavigationSamples();
std::vector<ScreenSample> MissionsSamples();
std::vector<ScreenSample> CombatSamples();
std::vector<ScreenSample> TradeSamples();
std::vector<ScreenSample> CareerSamples();
