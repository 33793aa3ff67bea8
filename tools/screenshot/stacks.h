#pragma once
// Windows the game shows over others: each stack names the screen samples it
// is made of, bottom first. The top one is shown modally over the others, as
// the game shows it, so the picture has the shade the lower screens wear.

#include <string>
#include <vector>

#include <QImage>

struct ScreenStack {
  std::string name;
  std::vector<std::string> samples;  // bottom first; the backdrop is always beneath
};

const std::vector<ScreenStack>& ScreenStacks();
// The main window with the stack's screens in it.
QImage DrawScreenStack(const ScreenStack& stack);
