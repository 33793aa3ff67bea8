// The galaxy map's system window.
#include "navigation/screens/galaxy_system_window.h"

#include "audio/sound_effects.h"

GalaxySystemWindow* galaxySystemWindow = nullptr;
std::int32_t SystemWindowHover = 0;

GalaxySystemWindow::GalaxySystemWindow()
    : ui::Form("GalaxySystemWindow", 246, 522,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Galaxy system screen"}) {
  Image39.LoadPicture("TargetScreen_Back.jpg");
  Image39.SetStretch(true);
  Image1.LoadPicture("TargetScreen_PictureFrame.jpg");
  Image3.LoadPicture("TargetScreen_TextFrame.jpg");
  Image4.LoadPicture("TargetScreen_TextFrame.jpg");
  for (ui::Image* frame : {&Image1, &Image3, &Image4}) frame->SetStretch(true);
  Image5.SetStretch(true);
  Image5.SetProportional(true);
  Label45.SetFont(popup_look::Heading());
  Label47.SetFont(popup_look::Name());
  for (ui::Label* line : {&Label2, &Label48, &Label52}) line->SetFont(popup_look::Text());
  Label52.SetWordWrap(true);
  Label8.SetFont(popup_look::ButtonCaption());
  Label8.SetAlignment(ui::Alignment::Center);
  Label8.SetLayout(ui::Layout::Center);
  // The whole window drags by any point that is not its Close bar.
  PassMouseThrough({&Image39, &Image1, &Image5, &Image3, &Image4, &Label45, &Label47, &Label2, &Label48, &Label52});
  buttons_.Add(Popup_Target_Interface6, "Target-Description_06.jpg", "Target-DescriptionON_06.jpg", &Label8);
  buttons_.SetClick(1, [this] { Label8Click(); });
  buttons_.RestoreOver(*this);
  buttons_.RestoreOver(TargetDescriptionPanel);
  TargetDescriptionPanel.Hide();
  OnClose = [this] { FormClose(); };
}

void GalaxySystemWindow::ShowDescription(const std::string& name, const std::string& picture,
                                         const std::string& description, const std::string& factionLine,
                                         const std::string& classLine) {
  Label47.SetCaption(name);
  Label52.SetCaption(description);
  Label48.SetCaption(classLine);
  Label2.SetCaption(factionLine);
  Image5.LoadPicture(picture);
}

void GalaxySystemWindow::Label8Click() {
  PlayButtonSound();
  TargetDescriptionPanel.Hide();
  buttons_.Restore();
  Hide();
  PlayPanelCloseSound();
}

void GalaxySystemWindow::FormClose() {
  TargetDescriptionPanel.Hide();
  buttons_.Restore();
  PlayPanelCloseSound();
}
