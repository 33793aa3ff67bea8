#pragma once
// The galaxy map's system window: a small movable window with the name,
// owner, class, description and owner's logo of the system selected on the map.

#include <cstdint>
#include <string>

#include "navigation/screens/popup_window_look.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// 1 while the Close bar of the system window is lit.
extern std::int32_t SystemWindowHover;

class GalaxySystemWindow : public ui::Form {
 public:
  GalaxySystemWindow();

  DragThroughPanel TargetDescriptionPanel{this, "TargetDescriptionPanel", 0, 0, 246, 522};
  ui::Image Image39{&TargetDescriptionPanel, "Image39", 0, 0, 246, 522};
  ui::Image Image1{&TargetDescriptionPanel, "Image1", 13, 30, 220, 150};
  ui::Image Image5{&TargetDescriptionPanel, "Image5", 58, 46, 130, 118};
  ui::Image Image3{&TargetDescriptionPanel, "Image3", 13, 184, 220, 66};
  ui::Image Image4{&TargetDescriptionPanel, "Image4", 13, 254, 220, 208};
  ui::Label Label45{&TargetDescriptionPanel, "Label45", 13, 8, 220, 20, "Target description:"};
  ui::Label Label47{&TargetDescriptionPanel, "Label47", 20, 188, 206, 20};
  ui::Label Label2{&TargetDescriptionPanel, "Label2", 20, 210, 206, 16};
  ui::Label Label48{&TargetDescriptionPanel, "Label48", 20, 228, 206, 16};
  ui::Label Label52{&TargetDescriptionPanel, "Label52", 20, 260, 206, 196};
  ui::Image Popup_Target_Interface6{&TargetDescriptionPanel, "Popup_Target_Interface6", 53, 470, 140, 40};
  ui::Label Label8{&TargetDescriptionPanel, "Label8", 53, 470, 140, 40, "Close"};

  // Writes the texts and the picture.
  void ShowDescription(const std::string& name, const std::string& picture, const std::string& description,
                       const std::string& factionLine, const std::string& classLine);

  void Label8Click();
  // The close box.
  void FormClose();

 private:
  ui::PictureButtons buttons_{&SystemWindowHover};
};

extern GalaxySystemWindow* galaxySystemWindow;
