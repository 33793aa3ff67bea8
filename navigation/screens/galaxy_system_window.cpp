// The galaxy map's system window.
#include "navigation/screens/galaxy_system_window.h"

#include "audio/sound_effects.h"

// Shows the name, owner, class, description and logo of a system in a small window of its own.
// ShowDescription only writes what its caller hands over; it neither looks up the system nor makes
// the window visible. The controls lie on TargetDescriptionPanel, which starts hidden and is
// hidden again on both ways of closing, so an opener has to show the panel too.
GalaxySystemWindow* galaxySystemWindow = nullptr;
std::int32_t SystemWindowHover = 0;

GalaxySystemWindow::GalaxySystemWindow()
    : ui::Form("GalaxySystemWindow", 246, 522,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Galaxy system screen"}) {
  Background.LoadPicture("TargetScreen_Back.jpg");
  Background.SetStretch(true);
  PictureFrame.LoadPicture("TargetScreen_PictureFrame.jpg");
  DetailsFrame.LoadPicture("TargetScreen_TextFrame.jpg");
  DescriptionFrame.LoadPicture("TargetScreen_TextFrame.jpg");
  for (ui::Image* frame : {&PictureFrame, &DetailsFrame, &DescriptionFrame}) frame->SetStretch(true);
  LogoPicture.SetStretch(true);
  // Logos differ in shape, so they are scaled to fit the 130 by 118 box without being distorted.
  LogoPicture.SetProportional(true);
  popup_look::StyleDescription(HeadingLabel, NameLabel, {&FactionLabel, &ClassLabel}, DescriptionLabel, CloseLabel);
  // The whole window drags by any point that is not its Close bar.
  PassMouseThrough({&Background, &PictureFrame, &LogoPicture, &DetailsFrame, &DescriptionFrame, &HeadingLabel,
                    &NameLabel, &FactionLabel, &ClassLabel, &DescriptionLabel});
  // The caption label lies exactly over the bar's picture, so it is handed over together with the
  // bar.
  buttons_.Add(CloseButton, "Target-Description_06.jpg", "Target-DescriptionON_06.jpg", &CloseLabel);
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  buttons_.RestoreOver(*this);
  buttons_.RestoreOver(TargetDescriptionPanel);
  TargetDescriptionPanel.Hide();
  OnClose = [this] { FormClose(); };
}

void GalaxySystemWindow::ShowDescription(const std::string& name, const std::string& picture,
                                         const std::string& description, const std::string& factionLine,
                                         const std::string& classLine) {
  NameLabel.SetCaption(name);
  DescriptionLabel.SetCaption(description);
  ClassLabel.SetCaption(classLine);
  FactionLabel.SetCaption(factionLine);
  LogoPicture.LoadPicture(picture);
}

void GalaxySystemWindow::CloseClick() {
  PlayButtonSound();
  TargetDescriptionPanel.Hide();
  buttons_.Restore();
  Hide();
  PlayPanelCloseSound();
}

// The close box ends here without a call to Hide, which only the Close bar makes for itself.
// Restoring the buttons keeps the bar from still being lit at the next opening.
void GalaxySystemWindow::FormClose() {
  TargetDescriptionPanel.Hide();
  buttons_.Restore();
  PlayPanelCloseSound();
}
