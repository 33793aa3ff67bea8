#pragma once
// The galaxy map's system window: a small movable window with the name,
// owner, class, description and owner's logo of the system selected on the map.

#include <cstdint>
#include <string>

#include "navigation/screens/popup_window_look.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"

// GalaxySystemWindow::kButtonClose while the Close bar of the system window is lit, 0 otherwise.
extern std::int32_t SystemWindowHover;

class GalaxySystemWindow : public ui::Form {
 public:
  GalaxySystemWindow();

  static constexpr int kButtonClose = 1;

  DragThroughPanel TargetDescriptionPanel{this, "TargetDescriptionPanel", 0, 0, 246, 522};
  ui::Image Background{&TargetDescriptionPanel, "Background", 0, 0, 246, 522};
  ui::Image PictureFrame{&TargetDescriptionPanel, "PictureFrame", 13, 30, 220, 150};
  ui::Image LogoPicture{&TargetDescriptionPanel, "LogoPicture", 58, 46, 130, 118};
  ui::Image DetailsFrame{&TargetDescriptionPanel, "DetailsFrame", 13, 184, 220, 66};
  ui::Image DescriptionFrame{&TargetDescriptionPanel, "DescriptionFrame", 13, 254, 220, 208};
  ui::Label HeadingLabel{&TargetDescriptionPanel, "HeadingLabel", 13, 8, 220, 20, "Target description:"};
  ui::Label NameLabel{&TargetDescriptionPanel, "NameLabel", 20, 188, 206, 20};
  ui::Label FactionLabel{&TargetDescriptionPanel, "FactionLabel", 20, 210, 206, 16};
  ui::Label ClassLabel{&TargetDescriptionPanel, "ClassLabel", 20, 228, 206, 16};
  ui::Label DescriptionLabel{&TargetDescriptionPanel, "DescriptionLabel", 20, 260, 206, 196};
  ui::Image CloseButton{&TargetDescriptionPanel, "CloseButton", 53, 470, 140, 40};
  ui::Label CloseLabel{&TargetDescriptionPanel, "CloseLabel", 53, 470, 140, 40, "Close"};

  // Writes the texts and the picture.
  void ShowDescription(const std::string& name, const std::string& picture, const std::string& description,
                       const std::string& factionLine, const std::string& classLine);

  void CloseClick();
  // The close box.
  void FormClose();

 private:
  ui::PictureButtons buttons_{&SystemWindowHover};
};

extern GalaxySystemWindow* galaxySystemWindow;
