#pragma once
// The backdrop form: the main window's black background with its four
// backdrop pictures around the centred screens, the music timer, and the
// launch sequence that runs the whole program from the start menu.

#include <cstdint>
#include <string>

#include <QSize>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

class BackdropForm : public ui::Form {
 public:
  BackdropForm();

  // Four 800 x 600 backdrop pictures, one 1600 x 1200 picture around the
  // screen in the middle, scaled to cover the window and cropped.
  ui::Image TopLeftBackdrop{this, "TopLeftBackdrop", 0, 0, 800, 600};
  ui::Image TopRightBackdrop{this, "TopRightBackdrop", 800, 0, 800, 600};
  ui::Image BottomLeftBackdrop{this, "BottomLeftBackdrop", 0, 600, 800, 600};
  ui::Image BottomRightBackdrop{this, "BottomRightBackdrop", 800, 600, 800, 600};
  ui::Timer MusicTimer{this, 1000, false};  // the music timer

  // The launch sequence; runs once, when the backdrop is first activated.
  void FormActivate();
  // The steps of the launch sequence, from seeding the generator to closing
  // the main form after the start menu.
  void RunLaunchSequence();
  void MusicTimerTick();
  // Before the window is shown, which takes longer than decoding them: the
  // form takes the window's coming size, and its pictures start decoding on
  // the workers at the size they will be painted.
  void DecodeBackdropsAhead(QSize windowSize);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBackdrops();
  bool launched_ = false;
};

extern BackdropForm* backdropForm;

// The address of the makers' web site, opened from the credits screen.
extern std::string WebsiteAddress;
// The primary screen's size in pixels, read when the full-screen option is on.
extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;
// With FullscreenMode on, the main window covers the screen, drawn at the
// scale fixed at start (display_scale.h); the display mode itself is never
// changed. Without that scale the player is told, and the game goes on.
void SwitchToRecommendedResolution();
