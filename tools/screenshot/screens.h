#pragma once
// The screens the screenshot tool draws: each entry makes its form and fills
// it with sample texts the way a caller would.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

struct ScreenSample {
  std::string name;
  std::function<std::unique_ptr<ui::Form>()> make;
  // Drawn as the whole main window, with the modeless windows the sample opens.
  bool wholeWindow = false;
};

const std::vector<ScreenSample>& ScreenSamples();
// The samples' names, in their order.
std::vector<std::string> ScreenSampleNames();
// The sample of that name; an unknown name throws std::invalid_argument.
const ScreenSample& ScreenSampleNamed(const std::string& name);
