/*
 * Checks three parts the screens are built from: numbered rows of controls, the link between a
 * picture and its caption label, and the tutorial's message panels and blinking arrow. The row and
 * caption tests build a form of their own and read positions, names and links straight from the
 * controls. The tutorial tests share a fixture that switches on the global TutorialActive flag,
 * installs a counting button sound and shows a small screen before each test. They then drive that
 * screen by simulated clicks and by calling the timer's handler directly.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "ui/button_sound.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/row.h"
#include "ui/testing/input.h"
#include "ui/tutorial_panels.h"

namespace {

TEST(Rows, AreNamedAndAddressedByTheirNumberLikeTheScreensDo) {
  ui::Form form("Trade", 400, 400);
  // Numbers start at 1, so label n has its top at 96 + (n - 1) * 18; label 18 lies at 402.
  ui::Row<ui::Label> GoodLabel{&form, "GoodLabel", 18, ui::Step{40, 96, 120, 16, 0, 18}, "-"};
  // The function gets the same number counted from 1: picture 3 has its left at 90, and picture 4,
  // being even, its top at 50.
  ui::Row<ui::Image> Pic_Planet{&form, "Pic_Planet", 10, [](int n) { return QRect(n * 30, n % 2 ? 10 : 50, 24, 24); }};

  ASSERT_EQ(GoodLabel.Count(), 18);
  EXPECT_EQ(GoodLabel[1].Name(), "GoodLabel1");
  EXPECT_EQ(GoodLabel[18].Name(), "GoodLabel18");
  EXPECT_EQ(GoodLabel[18].Top(), 96 + 17 * 18);
  EXPECT_EQ(GoodLabel[18].Caption(), "-");
  EXPECT_EQ(Pic_Planet[3].Left(), 90);
  EXPECT_EQ(Pic_Planet[4].Top(), 50);
  EXPECT_EQ(Pic_Planet.IndexOf(&Pic_Planet[7].Widget()), 7);
  // 0 can stand for "not in this row" because no control has that number.
  EXPECT_EQ(Pic_Planet.IndexOf(&GoodLabel[7].Widget()), 0);

  // A number from the game's data outside the row is an error naming it,
  // never a stray control.
  for (int outside : {0, -1, 19}) EXPECT_THROW(GoodLabel[outside], std::out_of_range) << outside;
  // EXPECT_THROW checks only the exception's type, so the access is repeated here to read its
  // message.
  try {
    GoodLabel[19];
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("GoodLabel19"), std::string::npos) << e.what();
  }
}

// A caption declared after its picture goes first; the picture then has no
// caption to read, and a caption outliving its picture is a label again.
TEST(Captions, APictureAndItsCaptionForgetEachOtherWhicheverGoesFirst) {
  ui::Form form("Captions", 100, 100);
  ui::Image picture{&form, "Picture", 0, 0, 50, 20};
  {
    ui::Label caption{&form, "Caption", 0, 0, 50, 20, "Exit"};
    picture.SetCaptionLabel(&caption);
    EXPECT_EQ(picture.AccessibleText(), "Exit");
    EXPECT_TRUE(caption.IsCaption());
  }
  EXPECT_EQ(picture.CaptionLabel(), nullptr);
  EXPECT_EQ(picture.AccessibleText(), "");
  ui::Label survivor{&form, "Survivor", 0, 0, 50, 20, "Exit"};
  {
    ui::Image shortLived{&form, "ShortLived", 0, 0, 50, 20};
    shortLived.SetCaptionLabel(&survivor);
  }
  EXPECT_FALSE(survivor.IsCaption());
}

// Bases are constructed before members, Form first, so the panels get a finished form as parent
// but are older siblings of Background. Qt stacks later siblings higher, so the panels have to be
// raised to be seen.
class TutorialScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  TutorialScreen() : ui::Form("PlanetScreen", 800, 600), ui::TutorialMessagePanels(this) {}
  ui::Image Background{this, "Background", 0, 0, 800, 600};  // declared after the panels
  // Must stay declared before the arrow, whose constructor takes a reference to it.
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{this, "TutorialClick_Panel", TutorialTimer1};
};

int clicks = 0;
void CountClick() { ++clicks; }

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    TutorialActive = 1;
    clicks = 0;
    ui::SetButtonSound(&CountClick);
    screen.Show();
  }
  void TearDown() override {
    TutorialActive = 0;
    ui::SetButtonSound(nullptr);
  }
  // The widget a click at the panel's top-left corner would reach.
  QWidget* TopAt(const ui::ControlEvents& control) { return screen.childAt(control.Left() + 2, control.Top() + 2); }
  TutorialScreen screen;
};

TEST_F(Tutorial, TheMessagePanelMinimisesRestoresAndLiesAboveTheScreen) {
  int cancels = 0;
  screen.OnCancelTutorial = [&] { ++cancels; };
  EXPECT_FALSE(screen.TutorialMessage_Panel.Visible());

  // The second argument is the full panel's top and the third the minimised one's.
  screen.ShowTutorialMessage(8, 14, 8);
  EXPECT_TRUE(screen.TutorialMessage_Panel.Visible());
  EXPECT_FALSE(screen.TutorialMessage_Panel_Minimized.Visible());
  EXPECT_EQ(screen.TutorialMessage_Panel.Top(), 14);
  EXPECT_EQ(screen.TutorialMessage_Panel_Minimized.Top(), 8);
  EXPECT_EQ(screen.TutorialMessage_Panel.Width(), 232);
  EXPECT_EQ(screen.TutorialMessage_Panel_Minimized.Height(), 41);
  // Built before the screen's background, shown above it.
  EXPECT_NE(TopAt(screen.TutorialMessage_Panel), &screen.Background);

  ui::testing::Click(screen.TutorialMessage_Minimize);
  EXPECT_FALSE(screen.TutorialMessage_Panel.Visible());
  EXPECT_TRUE(screen.TutorialMessage_Panel_Minimized.Visible());
  EXPECT_NE(TopAt(screen.TutorialMessage_Panel_Minimized), &screen.Background);
  ui::testing::Click(screen.TutorialMessage_Show);
  EXPECT_TRUE(screen.TutorialMessage_Panel.Visible());
  EXPECT_FALSE(screen.TutorialMessage_Panel_Minimized.Visible());
  ui::testing::Click(screen.TutorialMessage_Cancel);
  EXPECT_EQ(cancels, 1);
  // One each for minimise, show and cancel.
  EXPECT_EQ(clicks, 3);  // every panel button clicks

  screen.HideTutorialMessage();
  EXPECT_FALSE(screen.TutorialMessage_Panel.Visible());
  EXPECT_FALSE(screen.TutorialMessage_Panel_Minimized.Visible());
}

TEST_F(Tutorial, TheArrowBlinksOnlyWhileTheTutorialRuns) {
  ui::TutorialArrow& arrow = screen.TutorialClick_Panel;
  arrow.PointAt(362, 551);
  EXPECT_TRUE(arrow.Visible());
  EXPECT_EQ(arrow.Left(), 362);
  EXPECT_TRUE(screen.TutorialTimer1.Running());
  // Stacked above the screen's background, it lets a click through to it.
  const QObjectList& stacking = screen.children();
  // Qt keeps siblings in stacking order, the last on top. The order is compared directly because
  // childAt passes over a widget that lets the mouse through.
  EXPECT_GT(stacking.indexOf(&arrow), stacking.indexOf(&screen.Background));
  EXPECT_EQ(TopAt(arrow), &screen.Background);

  // Ticks are called by hand, so nothing waits for the 1000 ms interval.
  screen.TutorialTimer1.OnTimer();
  EXPECT_FALSE(arrow.Visible());
  screen.TutorialTimer1.OnTimer();
  EXPECT_TRUE(arrow.Visible());
  // With the tutorial off, a tick leaves the arrow as it is; while it ran, this third tick would
  // have hidden it.
  TutorialActive = 0;
  screen.TutorialTimer1.OnTimer();
  EXPECT_TRUE(arrow.Visible());

  arrow.Stop();
  EXPECT_FALSE(arrow.Visible());
  EXPECT_FALSE(screen.TutorialTimer1.Running());
}

}  // namespace
