// The target window.
#include "navigation/screens/target_window.h"

#include "audio/sound_effects.h"
#include "ui/accessibility.h"

TargetWindow* targetWindow = nullptr;
std::int32_t TargetWindowHover = 0;

TargetWindow::TargetWindow()
    : ui::Form("TargetWindow", 245, 522,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Target screen"}) {
  Image5.LoadPicture("TargetScreen_Back.jpg");
  Image1.LoadPicture("TargetScreen_PictureFrame.jpg");
  Image3.LoadPicture("TargetScreen_TextFrame.jpg");
  Image4.LoadPicture("TargetScreen_TextFrame.jpg");
  Image2.SetStretch(true);
  Image3.SetStretch(true);
  Image4.SetStretch(true);
  Label45.SetFont(popup_look::Heading());
  Label47.SetFont(popup_look::Name());
  for (ui::Label* line : {&Label46, &Label48, &Label52}) line->SetFont(popup_look::Text());
  Label52.SetWordWrap(true);
  Label36.SetFont(popup_look::ButtonCaption());
  Label36.SetAlignment(ui::Alignment::Center);
  Label36.SetLayout(ui::Layout::Center);
  // The whole window drags by any point that is not its Close button.
  PassMouseThrough({&Image5, &Image1, &Image2, &Image3, &Image4, &Label45, &Label46, &Label47, &Label48, &Label52});
  buttons_.Add(Popup_Target_Interface6, "Target-Description_06.jpg", "Target-DescriptionON_06.jpg", &Label36);
  buttons_.SetClick(1, [this] { Label36Click(); });
  // The window, its close box and Close read the description it shows.
  for (ui::ControlEvents* reader : std::initializer_list<ui::ControlEvents*>{this, &Popup_Target_Interface6})
    ui::SetReadingDetails(*reader, {&Label45, &Label47, &Label46, &Label48, &Label52});
  buttons_.RestoreOver(*this);
  buttons_.RestoreOver(TargetDescriptionPanel);
  TargetDescriptionPanel.Hide();
}

void TargetWindow::Label36Click() {
  PlayButtonSound();
  PlayPanelCloseSound();
  Close();
}
