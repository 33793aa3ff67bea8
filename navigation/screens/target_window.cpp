// The target window.
#include "navigation/screens/target_window.h"

#include "audio/sound_effects.h"
#include "ui/accessibility.h"

// Builds the small description window and closes it on request. Its pictures and texts are
// transparent to the mouse, so a press on them lands on TargetDescriptionPanel, which ignores it
// and so passes it to the form for dragging.
TargetWindow* targetWindow = nullptr;
std::int32_t TargetWindowHover = 0;

TargetWindow::TargetWindow()
    : ui::Form("TargetWindow", 245, 522,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Target screen"}) {
  Background.LoadPicture("TargetScreen_Back.jpg");
  PictureFrame.LoadPicture("TargetScreen_PictureFrame.jpg");
  DetailsFrame.LoadPicture("TargetScreen_TextFrame.jpg");
  DescriptionFrame.LoadPicture("TargetScreen_TextFrame.jpg");
  TargetPicture.SetStretch(true);
  DetailsFrame.SetStretch(true);
  DescriptionFrame.SetStretch(true);
  popup_look::StyleDescription(HeadingLabel, NameLabel, {&FactionLabel, &ClassLabel}, DescriptionLabel, CloseLabel);
  // The whole window drags by any point that is not its Close button.
  PassMouseThrough({&Background, &PictureFrame, &TargetPicture, &DetailsFrame, &DescriptionFrame, &HeadingLabel,
                    &FactionLabel, &NameLabel, &ClassLabel, &DescriptionLabel});
  // CloseButton and CloseLabel stay out of the pass-through list above, because a control
  // transparent to the mouse would get no press to close with.
  buttons_.Add(CloseButton, "Target-Description_06.jpg", "Target-DescriptionON_06.jpg", &CloseLabel);
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  // The window, its close box and Close read the description it shows.
  for (ui::ControlEvents* reader : std::initializer_list<ui::ControlEvents*>{this, &CloseButton})
    ui::SetReadingDetails(*reader, {&HeadingLabel, &NameLabel, &FactionLabel, &ClassLabel, &DescriptionLabel});
  buttons_.RestoreOver(*this);
  buttons_.RestoreOver(TargetDescriptionPanel);
  // The panel is the parent of all the pictures and texts, so hiding it leaves the window bare
  // until the panel is shown.
  TargetDescriptionPanel.Hide();
}

void TargetWindow::CloseClick() {
  PlayButtonSound();
  PlayPanelCloseSound();
  Close();
}
