// The crew hiring screen driven like the player's hand and a screen reader,
// its notices answered in the real dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFontMetrics>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/crew_hiring.h"
#include "trade/screens/crew_hiring_screen.h"
#include "ui/font.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MouseDown;
using ui::testing::MouseUp;

// The ship starts with 8 crewmen and 2 officers, 10 of at most 16, and 100,000 credits. Tests put
// their steps into Open, which runs them while the screen is modal, and announce each notice with
// ExpectNotice before the press that raises it. The ship and the credits are globals, so they can
// still be checked after Open has returned.
class CrewHiringScreenTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }
  void SetUp() override {
    TradeTest::SetUp();
    InstallDialogScreenCalls();
    InstallCrewHiringScreenCalls();
    // The mode is a global that some tests switch on. It is reset here and in TearDown, so it
    // leaks neither between these tests nor into other suites.
    BlindCompatibilityMode = 0;
    Player[TPlayerRecord::Credits] = 100'000;
    PlayerShip[TShipRecord::Crewmen] = 8;
    PlayerShip[TShipRecord::Officers] = 2;
  }
  void TearDown() override {
    BlindCompatibilityMode = 0;
    TradeTest::TearDown();
  }
  static CrewHiringScreen& f() { return *crewHiringScreen; }
  // Opens the screen as the bar does, runs `act` on it and leaves by "Back".
  static void Open(const std::function<void()>& act) {
    // The handler is queued first because the call below blocks until the screen closes. "Back" is
    // clicked after `act` returns, so even an ASSERT that fails inside `act` still lets the screen
    // close.
    ExpectModal("CrewHiringScreen", [act](ui::Form&) {
      act();
      Click(f().BackLabel);
    });
    CallScreen(Screens().ShowCrewHiringScreen);
  }
  static void ExpectNotice(const std::string& topic, const std::string& text) {
    // Topic and text are captured by value: the handler runs later, when this function has
    // returned and its arguments are gone.
    ExpectModal("NoticeDialog", [topic, text](ui::Form&) {
      EXPECT_EQ(noticeDialog->Topic.Text(), topic);
      EXPECT_EQ(noticeDialog->LabelText.Text(), text);
      Click(noticeDialog->ContinueButton);
    });
  }
};

TEST_F(CrewHiringScreenTest, ShowsTheShipItsLimitsAndTheRows) {
  Open([] {
    EXPECT_EQ(f().CreditsValue.Text(), "$ 100,000");
    EXPECT_EQ(f().ShipClassValue.Text(), "Shadowcat class ship.");
    EXPECT_EQ(f().MinimumCrewValue.Text(), "6");
    EXPECT_EQ(f().MaximumCrewValue.Text(), "16");
    // Crewmen and officers together, 8 + 2.
    EXPECT_EQ(f().CurrentCrewValue.Text(), "10");
    EXPECT_EQ(f().CrewmenCount.Text(), "8");
    EXPECT_EQ(f().OfficersCount.Text(), "2");
    EXPECT_EQ(f().CrewmenPrice.Text(), "$C 1000");
    EXPECT_EQ(f().PiratesPrice.Text(), "$C 2000");
    EXPECT_EQ(f().DroidsPrice.Text(), "N/A");
    // The reader labels belong to the compatibility mode and stay hidden in the normal one.
    EXPECT_FALSE(f().CrewmenReaderLabel.Visible());
  });
}

// Each row names its crew kind: over its count and price in the normal mode
// (the pictures alone do not tell pirates from marines), on the picture in
// the compatibility mode, each name whole on its one line.
TEST_F(CrewHiringScreenTest, EachRowIsNamedInBothModes) {
  const std::vector<std::string> titles = {"Crewmen", "Officers", "Pirates", "Space marines", "Battle droids"};
  Open([&] {
    std::vector<std::string> named;
    for (int row = 1; row <= 5; ++row) {
      // Only visible titles are collected, in row order from 1, so a hidden or swapped one makes
      // the comparison with the full list fail.
      if (f().KindLabel[row].Visible()) named.push_back(f().KindLabel[row].Text());
      EXPECT_FALSE(f().ReaderLabel(row).Visible()) << row;
    }
    EXPECT_EQ(named, titles);
  });
  // Switched while the screen is closed; the second opening has to show the other set of labels.
  BlindCompatibilityMode = 1;
  Open([] {
    for (int row = 1; row <= 5; ++row) {
      const ui::Label& label = f().ReaderLabel(row);
      EXPECT_FALSE(f().KindLabel[row].Visible()) << row;
      ASSERT_TRUE(label.Visible()) << row;
      // Measured in the label's own font, as the text fits on its line only if its advance is no
      // wider than the label.
      const QFontMetrics metrics(ui::ToQFont(label.GetFont()));
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(label.Text())), label.Width()) << label.Text();
    }
  });
}

// Holding "+" hires at once and then on each tick, 100 ms sooner each time
// down to 100 ms, until the ship is full; the refusal stops the repetition.
TEST_F(CrewHiringScreenTest, HoldingPlusHiresFasterUntilTheShipIsFull) {
  Open([] {
    // The button is pressed and not released until the end of the test, which is what holding
    // means here. The press itself hires the ninth crewman, before any tick.
    MouseDown(f().HireCrewmenButton, Qt::LeftButton);
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 9);
    EXPECT_TRUE(f().RepeatTimer.Running());
    EXPECT_EQ(f().RepeatTimer.Interval(), 500);
    // The tag is 1 while crewmen, the first row, are being hired.
    EXPECT_EQ(f().RepeatTimer.Tag, 1);
    // The ticks are called directly, so the test does not wait for real time. From 500 the
    // interval falls by 100 a tick and stays at 100, which the repeated last value checks.
    for (int interval : {400, 300, 200, 100, 100}) {
      f().RepeatTimer.OnTimer();
      EXPECT_EQ(f().RepeatTimer.Interval(), interval);
    }
    // One hire from the press and five from the ticks: 8 + 6 = 14 crewmen, with the 2 officers 16
    // aboard, the maximum. Six hires at 1,000 leave 94,000 credits.
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 14);
    EXPECT_EQ(f().CurrentCrewValue.Text(), "16");
    EXPECT_EQ(f().CreditsValue.Text(), "$ 94,000");
    // The next tick finds the ship full and opens this notice from inside the timer call, so the
    // answer has to be waiting already.
    ExpectNotice("No crew space!", "Your ship cannot carry more crew members!");
    f().RepeatTimer.OnTimer();
    EXPECT_FALSE(f().RepeatTimer.Running());
    EXPECT_EQ(CrewHireStopped, 1);
    f().RepeatTimer.OnTimer();  // a tick already on its way hires nothing
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 14);
    MouseUp(f().HireCrewmenButton, Qt::LeftButton);
    // The release puts the interval back from 100 to 500, so the next press starts slowly again.
    EXPECT_EQ(f().RepeatTimer.Interval(), 500);
    EXPECT_EQ(Player[TPlayerRecord::Credits], 94'000);
  });
}

TEST_F(CrewHiringScreenTest, ReleasingStopsTheRepetitionAndAPressRefusedStartsNone) {
  Open([] {
    MouseDown(f().HireMarinesButton, Qt::LeftButton);
    // One tick makes the second marine and shortens the interval; the release must both stop the
    // timer and restore 500.
    f().RepeatTimer.OnTimer();
    MouseUp(f().HireMarinesButton, Qt::LeftButton);
    EXPECT_FALSE(f().RepeatTimer.Running());
    EXPECT_EQ(f().RepeatTimer.Interval(), 500);
    EXPECT_EQ(PlayerShip[TShipRecord::Marines], 2);
    // Pirates are for hire at hideouts only: no hire, no repetition.
    ExpectNotice("N/A", "You can only hire pirates at pirate hideouts - not at common planets.");
    // The refusal comes from the press itself, so the timer must not be started for it: otherwise
    // each tick would ask again and raise the same notice.
    MouseDown(f().HirePiratesButton, Qt::LeftButton);
    EXPECT_FALSE(f().RepeatTimer.Running());
    EXPECT_EQ(PlayerShip[TShipRecord::Pirates], 0);
    MouseUp(f().HirePiratesButton, Qt::LeftButton);
  });
  // The place is changed between two openings. At the hideout the rule turns round: officers are
  // refused and pirates can be hired.
  At(kHideout);
  Open([] {
    ExpectNotice("N/A", "You can only hire officers at normal planets. Only pirates are available at pirate hideouts.");
    MouseDown(f().HireOfficersButton, Qt::LeftButton);
    MouseDown(f().HirePiratesButton, Qt::LeftButton);
    MouseUp(f().HirePiratesButton, Qt::LeftButton);
    EXPECT_EQ(f().PiratesCount.Text(), "1");
  });
  // Checked on the ship as well as on the screen: the refused officer did not come aboard.
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 2);
  EXPECT_EQ(PlayerShip[TShipRecord::Pirates], 1);
}

TEST_F(CrewHiringScreenTest, DismissingAndTheInfoNotices) {
  Open([] {
    // A dismissal goes through on the click, with no question to answer first.
    Click(f().DismissOfficersButton);
    EXPECT_EQ(f().OfficersCount.Text(), "1");
    ExpectNotice("No crew!", "There is nobody to dismiss!");
    // There are no droids aboard, so the count cannot go below zero and a notice answers instead.
    Click(f().DismissDroidsButton);
    ExpectNotice("Space marines",
                 "Space marines are the toughest fighting force humans can muster. They are trained and equipped for "
                 "combat.");
    // The press alone brings up the description; no release is sent to the picture.
    MouseDown(f().MarinesPicture, Qt::LeftButton);
    ExpectNotice("N/A",
                 "Battle droids are very dangerous weapons and are not available on the free market. You will have "
                 "to seize some on enemy ships.");
    // Droids have no price and cannot be bought, so their "+" only explains where to get them.
    Click(f().HireDroidsButton);
  });
  EXPECT_EQ(PlayerShip[TShipRecord::Officers], 1);
}

// The hover index counts +1, -1, +2, -2 ... and Back; the backgrounds clear it.
TEST_F(CrewHiringScreenTest, TheHoverIndexFollowsTheScreenOrder) {
  using ui::testing::MoveMouse;
  Open([] {
    MoveMouse(f().DismissCrewmenButton);
    EXPECT_EQ(CrewHiringHover, CrewHiringScreen::kButtonDismissCrewmen);
    MoveMouse(f().HireDroidsButton);
    EXPECT_EQ(CrewHiringHover, CrewHiringScreen::kButtonHireDroids);
    // The caption counts as the button it belongs to.
    MoveMouse(f().BackLabel);
    EXPECT_EQ(CrewHiringHover, CrewHiringScreen::kButtonBack);
    // Without the background clearing it, the index would keep naming the last button after the
    // pointer had left.
    MoveMouse(f().RowsBackground);
    EXPECT_EQ(CrewHiringHover, CrewHiringScreen::kNoButton);
  });
}

// A screen reader finds every button by what it does and presses it.
TEST_F(CrewHiringScreenTest, AScreenReaderFindsAndPressesEveryButton) {
  using ui::testing::FindAccessible;
  // In this mode the reader labels stand in for the pictures, so it is the one in which the kind
  // names have to be found.
  BlindCompatibilityMode = 1;
  Open([] {
    EXPECT_TRUE(f().DroidsReaderLabel.Visible());
    const auto press = [](const std::string& name) {
      QAccessibleInterface* node = FindAccessible(crewHiringScreen, name, QAccessible::Button);
      // The name goes into the failure text, as this ASSERT leaves only the small helper and the
      // test goes on.
      ASSERT_NE(node, nullptr) << name;
      ui::testing::PressAccessible(node);
      ui::testing::ProcessEvents();
    };
    for (const char* kind : {"crewmen", "officers", "pirates", "marines", "battle droids"}) {
      EXPECT_NE(FindAccessible(crewHiringScreen, std::string("Hire ") + kind, QAccessible::Button), nullptr) << kind;
      EXPECT_NE(FindAccessible(crewHiringScreen, std::string("Dismiss ") + kind, QAccessible::Button), nullptr) << kind;
    }
    // Each picture is named by the label that stands in for it, and only once.
    for (const char* kind : {"Crewmen", "Officers", "Pirates", "Marines", "Battle droids"}) {
      EXPECT_NE(FindAccessible(crewHiringScreen, kind, QAccessible::Button), nullptr) << kind;
      // A picture and its label that both carried the name would be read out twice.
      EXPECT_EQ(ui::testing::CountAccessible(crewHiringScreen, kind), 1) << kind;
      EXPECT_EQ(FindAccessible(crewHiringScreen, kind + std::string(" info")), nullptr) << kind;
    }
    // Counts and prices are read with their kind, and with the row's buttons.
    EXPECT_NE(FindAccessible(crewHiringScreen, "Crewmen aboard: 8", QAccessible::StaticText), nullptr);
    EXPECT_NE(FindAccessible(crewHiringScreen, "Battle droids price: N/A", QAccessible::StaticText), nullptr);
    // The button is looked up again on each call, so a description asked for after a hire is the
    // current one.
    const auto description = [](const std::string& name) {
      return FindAccessible(crewHiringScreen, name, QAccessible::Button)->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description("Hire crewmen"), "8 aboard, price $C 1000");
    EXPECT_EQ(description("Dismiss officers"), "2 aboard, price $C 5000");
    press("Hire crewmen");  // a press and a release: one hire, no repetition
    EXPECT_EQ(PlayerShip[TShipRecord::Crewmen], 9);
    EXPECT_EQ(description("Hire crewmen"), "9 aboard, price $C 1000");
    // The count belongs to the row, so the hire must renew the description of the dismiss button
    // too.
    EXPECT_EQ(description("Dismiss crewmen"), "9 aboard, price $C 1000");
    // The reader's press includes the release, so the repetition it may have started is over by
    // now.
    EXPECT_FALSE(f().RepeatTimer.Running());
    press("Dismiss officers");
    EXPECT_EQ(PlayerShip[TShipRecord::Officers], 1);
    // The text differs from the button names above: the picture is pressed for its description and
    // hires nobody.
    ExpectNotice("Officers",
                 "Officers are highly skilled and experienced soldiers that can navigate a ship and can increase the "
                 "fighting force of your crew by 5% (max. 50%).");
    press("Officers");
    ExpectNotice("Battle droids",
                 "Heavily armed and even better armored these monsters are almost unstoppable. Capture some during "
                 "crew combat!");
    press("Battle droids");
    EXPECT_NE(FindAccessible(crewHiringScreen, "Back", QAccessible::Button), nullptr);
  });
  // Open ended with "Back", and the screen must really be gone after it.
  EXPECT_FALSE(crewHiringScreen->Visible());
}

}  // namespace
