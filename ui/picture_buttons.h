#pragma once
// The picture buttons of one screen: each is an image with a normal and a
// highlighted picture, usually with a caption label over it, and the screen
// keeps one hover index: the button that is highlighted now (0 none).
//
// Hover(i) over button i: when i is not the highlighted one, the highlighted
// button gets its resting picture back first, then button i its highlighted
// picture. Restore() (the pointer over the screen's background) gives the
// highlighted button its resting picture and clears the index; so does the
// pointer leaving the button for anything but its caption (a window that
// opens or closes over it as well).
//
// A button may also be selected (the chosen faction, the chosen offer): it
// then rests on its selected picture, and hovering and restoring leave that
// picture alone. The pictures of a button may change with the game's state
// (SetPictures); the one shown is loaded again at once.
//
// The pointer is watched beside the controls' own handlers: a screen's
// OnMouseMove on a button or a background keeps running, before or after it
// was added here. A click bound here runs after a click handler already set.
//
//   Buttons.Add(ContinueButton, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg", &ContinueLabel);
//   Buttons.SetClick(1, [this] { ContinueClick(); });
//   Buttons.RestoreOver(Background);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/controls.h"

namespace ui {

// Where a screen keeps its hover state: a global of its own type, or a Tag.
using HoverVariable = std::variant<std::int32_t*, std::uint8_t*>;  // a Tag is an int32_t too

// A picture and the caption lying on it act as one button: both run `click`
// (after any click handler they already have), and the picture is the one
// button a screen reader finds, named by the caption's text.
void BindClick(Image& image, Label& caption, std::function<void()> click);
// Adds `click` to a control's click handler, after the one already set.
void AddClick(ControlEvents& control, std::function<void()> click);

// A text label shown in place of a picture (the compatibility mode for the
// visually impaired): it lies on the picture and paints over it, so the
// caption drawn in the picture never shows beneath the text, and while it
// shows, its text is the picture's name for a screen reader, which reads it
// once, as the picture's (the picture keeps its own name, SetAccessibleText,
// for the time the label is hidden). The screen still binds the label's
// mouse handlers to what the picture does.
void StandIn(Label& label, Image& picture);

class PictureButtons {
 public:
  explicit PictureButtons(HoverVariable hover);
  ~PictureButtons();
  PictureButtons(const PictureButtons&) = delete;
  PictureButtons& operator=(const PictureButtons&) = delete;

  // Adds button number Count()+1 and shows its normal picture, transparent
  // (the plate's corners show the screen behind it). With a label,
  // both highlight the button when the pointer moves over them, and the
  // label's text names the picture for screen readers.
  int Add(Image& image, std::string normal, std::string highlighted, Label* caption = nullptr);
  // The click of button `index`: its picture and its caption run it.
  void SetClick(int index, std::function<void()> click);
  // Also restores on the pointer moving over these surrounding controls.
  void RestoreOver(ControlEvents& background);

  void Hover(int index);
  void Restore();
  int Current() const;
  int Count() const { return static_cast<int>(buttons_.size()); }
  Image& ImageOf(int index) { return *At(index).image; }

  // The pictures for the state the button shows now; the picture on show is
  // loaded again from the new pair.
  void SetPictures(int index, std::string normal, std::string highlighted);
  // The picture button `index` rests on while selected (the highlighted one
  // when none is given).
  void SetSelectedPicture(int index, std::string selected);
  // Selects button `index` (0 none): the one selected before rests on its
  // normal picture again.
  void Select(int index);
  int Selected() const { return selected_; }

  // Loads the resting picture of one button again (a screen's own reset).
  void ShowNormal(int index);

 private:
  struct Entry {
    Image* image;
    std::string normal, highlighted, selected;
  };
  class Watcher;
  Entry& At(int index) { return buttons_.at(static_cast<std::size_t>(index - 1)); }
  const std::string& RestingPicture(int index);
  void SetCurrent(int index);
  HoverVariable hover_;
  std::vector<Entry> buttons_;
  int selected_ = 0;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace ui
