#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <QFontMetrics>

#include "audio/music.h"
#include "frontend/backdrop.h"
#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "frontend/start_menu.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/general_data.h"
#include "ui/form.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"

namespace {

namespace fs = std::filesystem;

class Launch : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!backdropForm) CreateForms();
  }
  void SetUp() override {
    docs_ = fs::temp_directory_path() / ("kv_launch_" + std::to_string(::getpid()));
    fs::remove_all(docs_);
    fs::create_directories(docs_);
    SetMyDocumentsFolder(docs_);
    window_ = ui::MainWindow().geometry();
    windowShown_ = ui::MainWindow().isVisible();
  }
  void TearDown() override {
    // A full-screen start leaves the main window as large as the screen: the
    // tests after this one find it as they would have.
    ui::MainWindow().showNormal();
    ui::MainWindow().setGeometry(window_);
    ui::MainWindow().setVisible(windowShown_);
    fs::remove_all(docs_);
  }

  // Leaves the start menu through its Exit button as soon as it is shown,
  // noting whether the tutorial hint was visible.
  void RunToExit() {
    ui::testing::ExpectModal("StartMenu", [this](ui::Form&) {
      hintShown_ = startMenu->TutorialMessage_Panel.Visible();
      ui::testing::Click(startMenu->ExitButton);
    });
    backdropForm->RunLaunchSequence();
  }

  std::int32_t WrittenStartCount() const {
    std::ifstream in(docs_ / "Kestrovan5" / "GeneralData.int", std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::int32_t count = -1;
    if (data.size() >= 505 * sizeof count) std::memcpy(&count, data.data() + 504 * sizeof count, sizeof count);
    return count;
  }

  fs::path docs_;
  bool hintShown_ = false;
  QRect window_;
  bool windowShown_ = false;
};

TEST_F(Launch, TheTutorialHintShowsOnTheFirstThreeStartsOnly) {
  for (int start = 1; start <= 5; ++start) {
    RunToExit();
    EXPECT_EQ(hintShown_, start <= 3) << "start " << start;
    EXPECT_EQ(WrittenStartCount(), start) << "the incremented count is written";
  }
  EXPECT_EQ(startMenu->TutorialMessage_Panel.Top(), 295);
  EXPECT_EQ(startMenu->HighscoresLabel.Caption(), "Highscores");
  EXPECT_EQ(startMenu->HighscoresLabel.GetFont().size, 10);
  // The hint stands beside the column, over none of its buttons, inside the
  // menu while it shows; the menu is its own width again once it is closed.
  startMenu->TutorialMessage_Panel.Show();
  const QRect hint = startMenu->TutorialMessage_Panel.Widget().geometry();
  EXPECT_TRUE(startMenu->rect().contains(hint));
  for (ui::Image* button :
       {&startMenu->StartTutorialButton, &startMenu->NewGameButton, &startMenu->LoadGameButton,
        &startMenu->HighscoresButton, &startMenu->SettingsButton, &startMenu->CreditsButton, &startMenu->ExitButton})
    EXPECT_FALSE(hint.intersects(button->Widget().geometry())) << button->Widget().objectName().toStdString();
  startMenu->CloseHintClick();
  EXPECT_EQ(startMenu->ClientWidth(), 375);
  // "Highscores" is as large as the other captions of the column.
  for (const ui::Label* caption : {&startMenu->StartTutorialLabel, &startMenu->NewGameLabel, &startMenu->LoadGameLabel,
                                   &startMenu->SettingsLabel, &startMenu->CreditsLabel, &startMenu->ExitLabel}) {
    EXPECT_EQ(caption->GetFont().size, startMenu->HighscoresLabel.GetFont().size) << caption->Text();
    EXPECT_EQ(caption->GetFont().bold, startMenu->HighscoresLabel.GetFont().bold) << caption->Text();
  }
  // Its texts fit their labels whole.
  for (const ui::Label* text : {&startMenu->TutorialHeading, &startMenu->TutorialText, &startMenu->TutorialHowTo,
                                &startMenu->TutorialHowToText}) {
    const QRect needed =
        QFontMetrics(ui::ToQFont(text->GetFont()))
            .boundingRect(QRect(0, 0, text->Width(), 1000), Qt::TextWordWrap, QString::fromStdString(text->Text()));
    EXPECT_LE(needed.height(), text->Height()) << text->Text();
  }
  // The start pictures of other screens.
  EXPECT_EQ(navigationScreen->MapBackground.PictureName(), "TravelScreen_Interface1.jpg");
  EXPECT_FALSE(navigationScreen->MapBackground.PictureMissing());
}

TEST_F(Launch, ExitWritesTheGeneralDataOnceAndStopsTheMusicTimer) {
  RunToExit();
  const auto written = fs::last_write_time(docs_ / "Kestrovan5" / "GeneralData.int");
  EXPECT_TRUE(fs::exists(docs_ / "Kestrovan5" / "GeneralData.str"));
  EXPECT_FALSE(backdropForm->MusicTimer.Enabled());
  EXPECT_EQ(ui::testing::ModalLog().back(), "StartMenu");
  EXPECT_EQ(fs::last_write_time(docs_ / "Kestrovan5" / "GeneralData.int"), written);
}

// Escape in the start menu does nothing; the window manager's close leaves
// the program the way Exit does, keeping the general data.
TEST_F(Launch, EscapeStaysInTheStartMenuAndTheWindowsCloseLeavesLikeExit) {
  ui::testing::ExpectModal("StartMenu", [](ui::Form&) {
    ui::testing::PressKey(Qt::Key_Escape);
    ui::testing::ProcessEvents();
    EXPECT_TRUE(startMenu->Visible());
    ui::testing::CloseMainWindow();
  });
  backdropForm->RunLaunchSequence();
  EXPECT_FALSE(startMenu->Visible());
  EXPECT_EQ(ui::testing::ModalLog(), std::vector<std::string>{"StartMenu"});
  EXPECT_EQ(WrittenStartCount(), 1);
}

TEST_F(Launch, FullScreenOffNeverTouchesTheWindowMode) {
  FullscreenMode = 0;
  SaveGeneralData();
  RunToExit();
  EXPECT_FALSE(ui::MainWindow().isFullScreen());
}

// In this process the display's scale was not fixed before the application
// was made, as when the option was not on then: the player is told once, and
// the start menu comes full screen.
TEST_F(Launch, AFullScreenStartWithoutTheScaleShowsOneErrorNotice) {
  FullscreenMode = 1;
  SaveGeneralData();
  std::vector<std::string> notices;
  ui::testing::ExpectModal("NoticeDialog", [&](ui::Form&) {
    notices.push_back(noticeDialog->Topic.Caption() + ": " + noticeDialog->LabelText.Caption());
    ui::testing::Click(noticeDialog->ContinueButton);
  });
  bool fullScreenMenu = false;
  ui::testing::ExpectModal("StartMenu", [&](ui::Form&) {
    fullScreenMenu = ui::MainWindow().isFullScreen();
    ui::testing::Click(startMenu->ExitButton);
  });
  backdropForm->RunLaunchSequence();
  ui::MainWindow().showNormal();
  EXPECT_EQ(notices,
            std::vector<std::string>{"Error: The screen resolution could not be changed to the recommended "
                                     "setting. If the game is displayed incorrectly, please contact support."});
  EXPECT_TRUE(fullScreenMenu);
  EXPECT_GT(ScreenWidth, 0);
  const std::vector<std::string> shown(ui::testing::ModalLog().end() - 2, ui::testing::ModalLog().end());
  EXPECT_EQ(shown, (std::vector<std::string>{"NoticeDialog", "StartMenu"}));
}

// A second less once the intro has played (the intro's own second).
TEST_F(Launch, TheMusicTimerTicksEveryMinuteAfterTheFirstSecond) {
  const std::uint8_t introPlayed = MusicIntroPlayed;
  MusicOn = 0;
  for (const auto& [intro, interval] : {std::pair{0, 60000}, std::pair{1, 59000}}) {
    MusicIntroPlayed = static_cast<std::uint8_t>(intro);
    backdropForm->MusicTimer.SetInterval(1000);
    backdropForm->MusicTimerTick();
    EXPECT_EQ(backdropForm->MusicTimer.Interval(), interval) << "intro played: " << intro;
  }
  MusicIntroPlayed = introPlayed;
}

// The notice tells the player, at start, that their files cannot be read and,
// at exit, that nothing could be kept; the start menu comes either way.
TEST_F(Launch, FileErrorsAreShownInTheNoticeAtStartAndExit) {
  std::vector<std::string> notices;
  const auto readNotice = [&](ui::Form&) {
    notices.push_back(noticeDialog->Topic.Caption() + ": " + noticeDialog->LabelText.Caption());
    ui::testing::Click(noticeDialog->ContinueButton);
  };
  // A folder where the settings file belongs.
  fs::create_directories(docs_ / "Kestrovan5" / "GeneralData.int");
  ui::testing::ExpectModal("NoticeDialog", readNotice);
  RunToExit();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("GeneralData.int\" could not be read: it is a folder"), std::string::npos) << notices[0];
  EXPECT_TRUE(fs::is_directory(docs_ / "Kestrovan5" / "GeneralData.int"));
  EXPECT_FALSE(fs::exists(docs_ / "Kestrovan5" / "GeneralData.str"));

  // A documents path that is a file: nothing can be kept at exit.
  fs::remove_all(docs_);
  std::ofstream(docs_) << "not a folder";
  ui::testing::ExpectModal("NoticeDialog", readNotice);
  RunToExit();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].rfind("File error: Settings and high scores cannot be kept", 0), 0u) << notices[1];
  const std::vector<std::string> shown(ui::testing::ModalLog().end() - 2, ui::testing::ModalLog().end());
  EXPECT_EQ(shown, (std::vector<std::string>{"StartMenu", "NoticeDialog"}));
}

}  // namespace
