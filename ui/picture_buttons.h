#pragma once
// The picture buttons of one screen: each is an image with a normal and a
// highlighted picture, usually with a caption label over it, and the screen
// keeps one hover index: the button that is highlighted now (0 none).
//
// Hover(i) over button i: when i is not the highlighted one, the highlighted
// button gets its normal picture back first, then button i its highlighted
// picture. Restore() (the pointer over the screen's background) gives the
// highlighted button its normal picture and clears the index.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ui/controls.h"

namespace ui {

// Where a screen keeps its hover state: a global of its own type, or a Tag.
using HoverVariable = std::variant<std::int32_t*, std::uint8_t*>;  // a Tag is an int32_t too

class PictureButtons {
 public:
  explicit PictureButtons(HoverVariable hover);

  // Adds button number Count()+1 and shows its normal picture. With a label,
  // the label's text becomes the image's name for screen readers, and both
  // highlight the button when the pointer moves over them.
  int Add(Image& image, std::string normal, std::string highlighted, Label* caption = nullptr);
  // Also restores on the pointer moving over these surrounding controls.
  void RestoreOver(ControlEvents& background);

  void Hover(int index);
  void Restore();
  int Current() const;
  int Count() const { return static_cast<int>(buttons_.size()); }
  Image& ImageOf(int index) { return *buttons_.at(static_cast<std::size_t>(index - 1)).image; }
  // Loads the normal picture of one button again (a screen's own reset).
  void ShowNormal(int index);

 private:
  struct Entry {
    Image* image;
    std::string normal, highlighted;
    Label* caption;
  };
  void SetCurrent(int index);
  HoverVariable hover_;
  std::vector<Entry> buttons_;
};

}  // namespace ui
