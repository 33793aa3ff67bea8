#include "frontend/backdrop.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "audio/music.h"
#include "frontend/display_scale.h"
#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "state/random.h"
#include "state/screen_calls.h"

BackdropForm* backdropForm = nullptr;
std::string WebsiteAddress;
std::int32_t ScreenWidth = 0;
std::int32_t ScreenHeight = 0;

BackdropForm::BackdropForm() : ui::Form("BackdropForm", 800, 600, {.fillsMainWindow = true, .caption = "Kestrovan 5"}) {
  SetFormFont(ui::Font{"Arial Black", 10});
  MusicTimer.OnTimer = [this] { MusicTimerTick(); };
  // Closing the main form ends the message loop and the program.
  OnClose = [] { QCoreApplication::quit(); };
  TopLeftBackdrop.LoadPicture("Backdrop_1.jpg");
  TopRightBackdrop.LoadPicture("Backdrop_2.jpg");
  BottomLeftBackdrop.LoadPicture("Backdrop_3.jpg");
  BottomRightBackdrop.LoadPicture("Backdrop_4.jpg");
  // Shown for the whole run at the window's size: the scaled copies alone
  // are kept, not the four decoded originals beside them, and of each copy
  // only what the window shows (not the overflow cropped off its sides), in
  // three bytes a pixel.
  for (ui::Image* backdrop : {&TopLeftBackdrop, &TopRightBackdrop, &BottomLeftBackdrop, &BottomRightBackdrop}) {
    backdrop->SetStretch(true);
    backdrop->SetKeepsOriginal(false);
    backdrop->SetCropsToParent(true);
    backdrop->SetCompactCopy(true);
  }
  Screens().StopMusicTimer = [] { backdropForm->MusicTimer.SetEnabled(false); };
  Screens().StartMusicTimer = [] { backdropForm->MusicTimer.SetEnabled(true); };
  SetMusicTimerRestart([](std::int32_t intervalMs) {
    backdropForm->MusicTimer.SetEnabled(false);
    backdropForm->MusicTimer.SetInterval(intervalMs);
    backdropForm->MusicTimer.SetEnabled(true);
  });
}

void BackdropForm::resizeEvent(QResizeEvent* event) {
  ui::Form::resizeEvent(event);
  PlaceBackdrops();
}

// The four pictures make one 1600 x 1200 picture, scaled to cover the window
// whatever its shape and centred, the overflow cropped: each keeps its
// shape, and neighbours share their edge, so no seam shows.
void BackdropForm::PlaceBackdrops() {
  const double w = ClientWidth(), h = ClientHeight();
  const double scale = std::max(w / 1600.0, h / 1200.0);
  const double left = (w - 1600.0 * scale) / 2, top = (h - 1200.0 * scale) / 2;
  const int x[3] = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(left + 800.0 * scale)),
                    static_cast<int>(std::lround(left + 1600.0 * scale))};
  const int y[3] = {static_cast<int>(std::lround(top)), static_cast<int>(std::lround(top + 600.0 * scale)),
                    static_cast<int>(std::lround(top + 1200.0 * scale))};
  TopLeftBackdrop.SetBounds(x[0], y[0], x[1] - x[0], y[1] - y[0]);
  TopRightBackdrop.SetBounds(x[1], y[0], x[2] - x[1], y[1] - y[0]);
  BottomLeftBackdrop.SetBounds(x[0], y[1], x[1] - x[0], y[2] - y[1]);
  BottomRightBackdrop.SetBounds(x[1], y[1], x[2] - x[1], y[2] - y[1]);
}

void BackdropForm::DecodeBackdropsAhead(QSize windowSize) {
  // Hidden, the form gets no resize event until it is shown.
  resize(windowSize);
  PlaceBackdrops();
  ui::PrefetchPendingPictures(*this);
}

void BackdropForm::FormActivate() {
  if (launched_) return;
  launched_ = true;
  RunLaunchSequence();
}

void BackdropForm::RunLaunchSequence() {
  // 1. Seed the generator once for the whole run. (The system beep is left alone.)
  Randomize();
  // 3. The makers' web address.
  WebsiteAddress = "https://www.kestrovan.example/";
  // 4. Start pictures of other screens.
  startMenu->TopFrame.LoadPicture("Start_Interface1.jpg");
  startMenu->TitleFrame.LoadPicture("Start_Interface2.jpg");
  startMenu->FlashLight.LoadPicture("Start_Interface3.jpg");
  // The start pictures of the navigation, name, profession, starting-faction
  // and combat screens are loaded there once those screens exist.
  // 5., 6. General data and the start counter.
  LoadGeneralData();
  CountProgramStart();
  // 7. The full-screen option.
  if (FullscreenMode == 1) SwitchToRecommendedResolution();
  // 8. The music timer: its first tick a second from now.
  MusicTimer.SetEnabled(true);
  // 9. Screen coordinates are not scaled.
  UIScale = 100;
  // 10. The tutorial hint during the first three starts.
  startMenu->ShowTutorialHint(StartCount <= 3);
  // 11. The high-score button's caption.
  startMenu->HighscoresLabel.SetCaption("Highscores");
  ui::Font font = startMenu->HighscoresLabel.GetFont();
  font.size = 10;
  startMenu->HighscoresLabel.SetFont(font);
  // 12. The start menu, for as long as the player stays in the program.
  startMenu->ShowModal();
  // 13. to 15. Keep what outlives a game, stop the music timer, end the program.
  if (auto error = SaveGeneralData()) std::cerr << "The general data could not be written: " << *error << '\n';
  MusicTimer.SetEnabled(false);
  StopMusic();
  Close();
}

void BackdropForm::MusicTimerTick() {
  MusicTimer.SetInterval(MusicIntroPlayed == 1 ? 59000 : 60000);
  MusicTick();
}

void SwitchToRecommendedResolution() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const qreal pixels = screen->devicePixelRatio();
    ScreenWidth = static_cast<std::int32_t>(std::lround(screen->size().width() * pixels));
    ScreenHeight = static_cast<std::int32_t>(std::lround(screen->size().height() * pixels));
  }
  ui::ShowMainWindow(true);
  // The scale was fixed before the screens existed; when it could not be (the
  // option was not on then, or there was no screen), the game shows unscaled.
  if (!DisplayScaled())
    CallScreen(Screens().ShowMessage3, std::string("Error"),
               std::string("The screen resolution could not be changed to the recommended setting. If the game is "
                           "displayed incorrectly, please contact support."));
}
