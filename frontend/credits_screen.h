/*
 * Lays out the credits window at fixed positions and declares the handlers that its constructor
 * connects. The controls are members constructed with the form as their owner, in the order
 * written, with the background first. Captions given here are final, while the longer texts are
 * set in the constructor.
 */
#pragma once
// The credits screen CreditsScreen: who made the game, the legal notice, the
// version, a link to the website (opened only after a yes) and Back.

#include <cstdint>

#include "frontend/game_version.h"
#include "ui/controls.h"
#include "ui/form.h"

// Whether Back shows its highlighted picture (CreditsHover).
enum CreditsHoverButton : std::uint8_t { kCreditsNone = 0, kCreditsBack = 1 };
// Shared state outside the class, changed by HighlightBack and UnhighlightBack together with
// Back's picture; changing it alone would leave the two out of step.
extern std::uint8_t CreditsHover;

class CreditsScreen : public ui::Form {
 public:
  CreditsScreen();

  ui::Image Background{this, "Background", 0, 0, 584, 581};
  ui::Label TitleLabel{this, "TitleLabel", 20, 14, 544, 30, "Credits"};
  ui::Image CreatorPicture{this, "CreatorPicture", 24, 58, 110, 130};
  ui::Label AboutText{this, "AboutText", 152, 62, 404, 124};
  ui::Image RolesBackground{this, "RolesBackground", 20, 198, 544, 250};
  ui::Label DesignHeading{this, "DesignHeading", 36, 212, 200, 18, "Design && Programming:"};
  ui::Label DesignValue{this, "DesignValue", 240, 212, 310, 18};
  ui::Label ArtHeading{this, "ArtHeading", 36, 236, 200, 18, "Art:"};
  ui::Label ArtValue{this, "ArtValue", 240, 236, 310, 18};
  ui::Label MusicHeading{this, "MusicHeading", 36, 260, 200, 18, "Music && Sound effects:"};
  ui::Label MusicValue{this, "MusicValue", 240, 260, 310, 18};
  ui::Label SoundTechHeading{this, "SoundTechHeading", 36, 284, 200, 18, "Sound technology: "};
  // Twice the height of the other values because its text wraps, so the next row starts 42 pixels
  // further down instead of 24.
  ui::Label SoundTechValue{this, "SoundTechValue", 240, 284, 310, 36};
  ui::Label WritingHeading{this, "WritingHeading", 36, 326, 200, 18, "Writing:"};
  ui::Label WritingValue{this, "WritingValue", 240, 326, 310, 18};
  ui::Label LegalText{this, "LegalText", 36, 358, 514, 80};
  ui::Label VersionLabel{this, "VersionLabel", 420, 458, 144, 18, kGameVersion};
  // Picture and label have the same rectangle; move or resize them together, as with Back below.
  ui::Image WebsiteButton{this, "WebsiteButton", 24, 512, 180, 44};
  ui::Label WebsiteLabel{this, "WebsiteLabel", 24, 512, 180, 44, "Visit our website"};
  ui::Image BackButton{this, "BackButton", 222, 512, 140, 44};
  ui::Label BackLabel{this, "BackLabel", 222, 512, 140, 44, "Back"};

  void WebsiteMouseDown();  // the website link
  void BackClick();         // Back
  void HighlightBack();
  void UnhighlightBack();
};

extern CreditsScreen* creditsScreen;
