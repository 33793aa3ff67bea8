#pragma once
// The target window: a small movable window over the navigation screen that
// describes the location or space object selected on the map.

#include <cstdint>

#include "navigation/screens/popup_window_look.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 while the Close picture of the target window is highlighted.
extern std::int32_t TargetWindowHover;

class TargetWindow : public ui::Form {
 public:
  TargetWindow();

  DragThroughPanel TargetDescriptionPanel{this, "TargetDescriptionPanel", 0, 0, 245, 522};
  ui::Image Image5{&TargetDescriptionPanel, "Image5", 0, 0, 245, 522};
  ui::Image Image1{&TargetDescriptionPanel, "Image1", 13, 30, 219, 206};
  ui::Image Image2{&TargetDescriptionPanel, "Image2", 17, 34, 210, 198};
  ui::Image Image3{&TargetDescriptionPanel, "Image3", 13, 240, 219, 66};
  ui::Image Image4{&TargetDescriptionPanel, "Image4", 13, 310, 219, 152};
  ui::Label Label45{&TargetDescriptionPanel, "Label45", 13, 8, 219, 20, "Target description:"};
  ui::Label Label47{&TargetDescriptionPanel, "Label47", 20, 244, 205, 20};
  ui::Label Label46{&TargetDescriptionPanel, "Label46", 20, 266, 205, 16};
  ui::Label Label48{&TargetDescriptionPanel, "Label48", 20, 284, 205, 16};
  ui::Label Label52{&TargetDescriptionPanel, "Label52", 20, 316, 205, 140};
  ui::Image Popup_Target_Interface6{&TargetDescriptionPanel, "Popup_Target_Interface6", 52, 470, 140, 40};
  ui::Label Label36{&TargetDescriptionPanel, "Label36", 52, 470, 140, 40, "Close"};

  void Label36Click();

 private:
  ui::PictureButtons buttons_{&TargetWindowHover};
};

extern TargetWindow* targetWindow;
