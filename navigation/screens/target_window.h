#pragma once
// The target window: a small movable window over the navigation screen that
// describes the location or space object selected on the map.

#include <cstdint>

#include "navigation/screens/popup_window_look.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// TargetWindow::kButtonClose while the Close picture of the target window is highlighted, 0 otherwise.
extern std::int32_t TargetWindowHover;

class TargetWindow : public ui::Form {
 public:
  TargetWindow();

  static constexpr int kButtonClose = 1;

  DragThroughPanel TargetDescriptionPanel{this, "TargetDescriptionPanel", 0, 0, 245, 522};
  ui::Image Background{&TargetDescriptionPanel, "Background", 0, 0, 245, 522};
  ui::Image PictureFrame{&TargetDescriptionPanel, "PictureFrame", 13, 30, 219, 206};
  ui::Image TargetPicture{&TargetDescriptionPanel, "TargetPicture", 17, 34, 210, 198};
  ui::Image DetailsFrame{&TargetDescriptionPanel, "DetailsFrame", 13, 240, 219, 66};
  ui::Image DescriptionFrame{&TargetDescriptionPanel, "DescriptionFrame", 13, 310, 219, 152};
  ui::Label HeadingLabel{&TargetDescriptionPanel, "HeadingLabel", 13, 8, 219, 20, "Target description:"};
  ui::Label NameLabel{&TargetDescriptionPanel, "NameLabel", 20, 244, 205, 20};
  ui::Label FactionLabel{&TargetDescriptionPanel, "FactionLabel", 20, 266, 205, 16};
  ui::Label ClassLabel{&TargetDescriptionPanel, "ClassLabel", 20, 284, 205, 16};
  ui::Label DescriptionLabel{&TargetDescriptionPanel, "DescriptionLabel", 20, 316, 205, 140};
  ui::Image CloseButton{&TargetDescriptionPanel, "CloseButton", 52, 470, 140, 40};
  ui::Label CloseLabel{&TargetDescriptionPanel, "CloseLabel", 52, 470, 140, 40, "Close"};

  void CloseClick();

 private:
  ui::PictureButtons buttons_{&TargetWindowHover};
};

extern TargetWindow* targetWindow;
