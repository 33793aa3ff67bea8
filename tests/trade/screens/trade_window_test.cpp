// The trade window driven like the player's hand: keys, clicks and the
// pointer on real widgets, its refusals answered in the real dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dialogs.h"
#include "frontend/program_block.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "tests/trade/trade_fixture.h"
#include "trade/screens/trade_window.h"
#include "ui/keyboard_focus.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/testing/screen_reader.h"

namespace {

using namespace trade_test;
using ui::testing::Click;
using ui::testing::ExpectModal;
using ui::testing::MoveMouse;
using ui::testing::PressKey;

bool navigationShown = true;
// Holds the labels of the latest refresh only: each call of the recorder replaces the whole
// vector, so an expectation sees the last call and not a history.
std::vector<TradePanelView::PlanetPrice> planetLabels;

// Fixture around the one shared tradeWindow. The forms are created once per suite while game state
// and screen calls are set anew for each test, so whatever a test leaves on the window itself,
// such as focus or a running pointer, can reach the next test unless it is undone.
class TradeWindowTest : public TradeTest {
 protected:
  static void SetUpTestSuite() { CreateForms(); }

  void SetUp() override {
    TradeTest::SetUp();
    Player[TPlayerRecord::SaleInfoShown] = 1;
    TutorialActive = 0;  // the tutorial's flags outlive a cleared game
    TutorialStep = 0;
    // The real dialogs and the window; the navigation screen's redraw, which
    // ends in the panel refresh, and its price labels are stood in for.
    InstallDialogScreenCalls();
    InstallTradeWindowScreenCalls();
    // Ignores both arguments and goes straight to the panel refresh, so a trade that asks for the
    // travel screen still brings the table, cargo and labels up to date here.
    Screens().UpdateTravelScreen = [](std::int32_t, std::int32_t) { tradeWindow->UpdateTradePanel(); };
    Screens().IsNavigationScreenShown = [] { return navigationShown; };
    navigationShown = true;
    planetLabels.clear();
    // The view comes by reference for the length of the call, so its prices are copied out for the
    // expectations that run later.
    ShowPlanetPriceLabels = [](const TradePanelView& view) {
      planetLabels.assign(view.planetPrices.begin(), view.planetPrices.end());
    };
    w().Buttons.Restore();
    w().ShowTradeWindow();
  }
  void TearDown() override {
    // Cleared before the window hides, so nothing the hide sets off reaches this fixture's
    // recorder.
    ShowPlanetPriceLabels = nullptr;
    w().Hide();
    TradeTest::TearDown();
  }
  static TradeWindow& w() { return *tradeWindow; }
  // Two overloads, because labels and table rows are separate types that both carry their colour
  // in the font. The expectations can then read alike for both.
  static ui::Color Colour(const ui::Label& label) { return label.GetFont().color; }
  static ui::Color Colour(const ui::TableRow& row) { return row.GetFont().color; }
};

// Works on two windows: a fresh one that is never shown, to see what construction alone sets up,
// and the shared one, reopened after the game state was changed while it was hidden.
TEST_F(TradeWindowTest, OpeningFillsTheTableAndStartsAtStepTen) {
  TradeWindow fresh;
  EXPECT_FALSE(fresh.GoodLabel[1].Visible());  // hidden until the first refresh
  EXPECT_EQ(fresh.ClientWidth(), 351);
  EXPECT_EQ(fresh.ClientHeight(), 560);
  EXPECT_EQ(fresh.Caption(), "Kestrovan 5 - Trade screen");
  EXPECT_TRUE(fresh.Style().stayOnTop);

  w().Hide();
  // Set to 0 so that the 10 expected below can only come from the opening. The seven medicals are
  // likewise loaded while the window is hidden, so "7" and "7/100" prove that showing it reads the
  // hold again.
  TradeQuantityStep = 0;
  CargoHold[kMedicals] = 7;
  LocationPricesKnown[kStation] = 0;
  w().ShowTradeWindow();
  EXPECT_EQ(TradeQuantityStep, 10);
  EXPECT_TRUE(w().Visible());
  EXPECT_TRUE(w().TradePanel.Visible());
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kNameColumn), "Supplies");
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kPriceColumn), "$ 100");
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kStockColumn), "50");
  EXPECT_EQ(w().GoodLabel[kMedicals].Text(TradeWindow::kCargoColumn), "7");
  EXPECT_EQ(w().CargoSpaceValue.Text(), "7/100");
  EXPECT_TRUE(w().GoodLabel[1].Visible());
  EXPECT_EQ(Colour(w().GoodLabel[1]), ui::colors::Yellow);
  EXPECT_EQ(Colour(w().GoodLabel[2]), ui::colors::White);
  EXPECT_EQ(Colour(w().Step10Label), ui::colors::Yellow);
  EXPECT_EQ(Colour(w().Step1Label), ui::colors::White);
  EXPECT_EQ(w().Step10Button.PictureName(), "TradeScreenON_06.jpg");
  EXPECT_EQ(w().Step1Button.PictureName(), "TradeScreen_05.jpg");

  // A selected slot whose prices are unknown: "?" prices, real stock.
  SelectedLocation = kStation;
  // Assigning the global redraws nothing, so the panel has to be refreshed by hand after each
  // change of SelectedLocation. The stock turns from 50 to 10 because it is now the station's,
  // although its prices stay hidden.
  w().UpdateTradePanel();
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kPriceColumn), "$ ?");
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kStockColumn), "10");
  // A space object: no prices.
  SelectedLocation = -2;
  w().UpdateTradePanel();
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kPriceColumn), "-");
}

TEST_F(TradeWindowTest, ArrowKeysAndRowClicksSelectAGood) {
  struct Case {
    std::int32_t from;
    Qt::Key key;
    std::int32_t to;
  };
  // Rows run from 1 to 18 and the arrows wrap at both ends: Up from 1 gives 18, Down from 18 gives
  // 1. With 0, nothing selected, Down enters at the first row and Up at the last. Left and Enter
  // leave row 7 as it is.
  const Case cases[] = {{1, Qt::Key_Up, 18}, {18, Qt::Key_Down, 1}, {0, Qt::Key_Down, 1}, {0, Qt::Key_Up, 18},
                        {7, Qt::Key_Up, 6},  {7, Qt::Key_Down, 8},  {7, Qt::Key_Left, 7}, {7, Qt::Key_Return, 7}};
  for (const Case& c : cases) {
    SelectedGood = c.from;
    // Brings the highlight in line with the selection just assigned, so the key acts on a panel
    // that agrees with the case's starting row.
    w().UpdateTradePanel();
    // Enter presses the focused row: here the selected one, whatever an
    // earlier test left focused.
    if (c.key == Qt::Key_Return) ui::FocusControl(w().GoodLabel[c.from]);
    PressKey(c.key);
    EXPECT_EQ(SelectedGood, c.to) << c.from << " key " << c.key;
  }
  // The selected row turns yellow, the old one white again.
  SelectedGood = 2;
  // Starts from 2 so that a click far down the table has an old row to turn white. The colours are
  // read without a manual refresh, which shows that the click does its own.
  Click(w().GoodLabel[15]);
  EXPECT_EQ(SelectedGood, 15);
  EXPECT_EQ(Colour(w().GoodLabel[15]), ui::colors::Yellow);
  EXPECT_EQ(Colour(w().GoodLabel[2]), ui::colors::White);
  Click(w().GoodLabel[3]);
  EXPECT_EQ(SelectedGood, 3);

  // In the tutorial's buying step, reaching the supplies points at Buy.
  TutorialActive = 1;
  TutorialStep = 5;
  // The last click left good 3 selected, so Down reaches 4, which is not the supplies, and the
  // pointer stays hidden. From 2, Up reaches 1, the supplies, and the pointer appears.
  PressKey(Qt::Key_Down);
  EXPECT_FALSE(w().TutorialClick_Panel.Visible());
  SelectedGood = 2;
  PressKey(Qt::Key_Up);
  EXPECT_TRUE(w().TutorialClick_Panel.Visible());
  EXPECT_EQ(w().TutorialClick_Panel.Left(), 111);
  EXPECT_EQ(w().TutorialClick_Panel.Top(), 480);
  // The pointer belongs to the shared window, so it is stopped here rather than left running into
  // the next test.
  w().TutorialClick_Panel.Stop();
}

// One running account, where each click starts from the result of the one before; moving or
// removing a step changes the later figures. The clicks mix picture buttons and their captions,
// since both must trigger the same action.
TEST_F(TradeWindowTest, StepsBuyAndSellByClicks) {
  Click(w().Step25Label);  // "x 25"
  EXPECT_EQ(TradeQuantityStep, 25);
  EXPECT_EQ(w().Step25Button.PictureName(), "TradeScreenON_07.jpg");
  EXPECT_EQ(w().Step10Button.PictureName(), "TradeScreen_06.jpg");
  EXPECT_EQ(Colour(w().Step25Label), ui::colors::Yellow);
  EXPECT_EQ(Colour(w().Step10Label), ui::colors::White);

  // 25 units at $ 100 cost 2,500 and leave 7,500 credits. The same 25 leave the planet's stock of
  // 50 and arrive in the hold.
  Click(w().BuyButton);
  EXPECT_EQ(CargoHold[kSupplies], 25);
  EXPECT_EQ(Credits(), 10'000 - 2'500);
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kStockColumn), "25");
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kCargoColumn), "25");
  EXPECT_EQ(w().CargoSpaceValue.Text(), "25/100");

  Click(w().Step1Label);  // "x 1"
  // Selling a single unit returns 100 credits, 7,500 to 7,600, and puts it back into the planet's
  // stock, 25 to 26.
  Click(w().SellLabel);   // Sell
  EXPECT_EQ(CargoHold[kSupplies], 24);
  EXPECT_EQ(Credits(), 7'600);
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kStockColumn), "26");

  // Clears the remaining 24 units although the step is 1, so the step does not limit this button.
  Click(w().SellAllLabel);  // Sell all
  EXPECT_EQ(CargoHold[kSupplies], 0);
  EXPECT_EQ(w().CargoSpaceValue.Text(), "0/100");

  // Both the credits and the empty hold would allow 100 units, so the stock of 50 is the limit
  // that decides, and it ends at 0.
  Click(w().BuyAllLabel);  // Buy all: the stock of 50 at $ 100 with $ 10,000
  EXPECT_EQ(CargoHold[kSupplies], 50);
  EXPECT_EQ(w().GoodLabel[kSupplies].Text(TradeWindow::kStockColumn), "0");
}

TEST_F(TradeWindowTest, RefusalsAndQuestionsAreAnsweredInTheDialogs) {
  // Less than the price of a single unit at $ 100.
  Player[TPlayerRecord::Credits] = 50;
  // The script is set up before the click because the click does not return while a modal dialog
  // is open. The lambda runs inside the dialog and has to close it by pressing one of its buttons.
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Not enough credits");
    EXPECT_EQ(noticeDialog->LabelText.Text(), "You do not have enough credits for this purchase.");
    Click(noticeDialog->ContinueButton);
  });
  Click(w().BuyLabel);  // Buy
  EXPECT_EQ(CargoHold[kSupplies], 0);
  EXPECT_EQ(Credits(), 50);

  // At the asteroid base Sell offers the storage; Yes builds it.
  At(kAsteroids);
  Player[TPlayerRecord::Credits] = 60'000;
  CargoHold[kRum] = 5;
  SelectedGood = kRum;
  ExpectModal("PictureQuestion", [](ui::Form&) {
    EXPECT_EQ(pictureQuestion->Topic.Text(), "Build storage?");
    Click(pictureQuestion->FirstAnswerButton);
  });
  // The building costs 50,000: 60,000 goes down to 10,000. As nothing is added for the five rum,
  // they were stored and not sold.
  Click(w().SellButton);
  EXPECT_EQ(Locations[kHome][kAsteroids][TLocationRecord::StorageBuilt], 1);
  EXPECT_EQ(Credits(), 10'000);
  EXPECT_EQ(CargoHold[kRum], 0);  // the step of 10 put all five into the storage
  // The question is the last dialog logged, so no notice followed the building.
  EXPECT_EQ(ui::testing::ModalLog().back(), "PictureQuestion");
}

TEST_F(TradeWindowTest, TradesOverAModalScreen) {
  // Hidden first so that it can be opened from inside the modal loop, which is the situation under
  // test.
  w().Hide();
  ui::Form navigation("NavigationStandIn", 800, 600);
  ExpectModal("NavigationStandIn", [](ui::Form& modal) {
    w().ShowTradeWindow();
    // A modal form normally blocks input to the other windows of the program. The trade window has
    // to be exempt, or the click and key below would have no effect.
    EXPECT_TRUE(ui::AcceptsInput(w()));
    Click(w().BuyLabel);  // Buy
    PressKey(Qt::Key_Down);
    modal.Close();
  });
  // Blocks until the script closes the form, so the checks after it see the finished trade: one
  // purchase at the opening step of 10, then Down from the supplies to the medicals.
  navigation.ShowModal();
  EXPECT_EQ(CargoHold[kSupplies], 10);
  EXPECT_EQ(SelectedGood, kMedicals);
}

// A screen reader over the navigation screen: the window is named by its
// caption, a row of goods is one item, the step is a selection, and a
// dialog over the window takes both out of the tree while it waits.
TEST_F(TradeWindowTest, AScreenReaderTradesOverAModalScreen) {
  using ui::testing::FindAccessible;
  using ui::testing::PressAccessible;
  // Finds the item by its spoken name at the moment of the press and then runs the event loop, so
  // that queued updates are done before the next expectation.
  const auto press = [](const std::string& name) {
    PressAccessible(FindAccessible(tradeWindow, name));
    ui::testing::ProcessEvents();
  };
  w().Hide();
  // Filled inside the nested modal scripts and compared after everything has closed, hence the
  // capture by reference.
  std::vector<std::string> windows, windowsUnderDialog;
  ui::Form navigation("NavigationStandIn", 800, 600);
  ExpectModal("NavigationStandIn", [&](ui::Form& modal) {
    w().ShowTradeWindow();
    windows = ui::testing::AccessibleWindows();
    QAccessibleInterface* window = ui::testing::Accessible(tradeWindow);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Kestrovan 5 - Trade screen");
    QAccessibleInterface* root = ui::testing::AccessibleRoot();
    // Checked in both directions: the window's parent is the root, and the root finds the window
    // among its children. A reader walking up or down the tree thus arrives at the same place.
    EXPECT_EQ(window->parent()->object(), root->object()) << "its frame is not in the tree";
    EXPECT_EQ(root->child(root->indexOfChild(window))->object(), tradeWindow);

    // The row's name is built from its current figures. After 25 units are bought the same row
    // reads "stock 25, aboard 25", so it must be looked up again under the new name.
    QAccessibleInterface* supplies = FindAccessible(tradeWindow, "Supplies, price $ 100, stock 50, aboard 0");
    ASSERT_NE(supplies, nullptr);
    EXPECT_EQ(supplies->role(), QAccessible::ListItem);
    EXPECT_TRUE(supplies->state().selected);
    EXPECT_EQ(FindAccessible(tradeWindow, "$ 100"), nullptr) << "the row's texts are read once, in its item";
    EXPECT_TRUE(FindAccessible(tradeWindow, "x 10")->state().selected);

    press("x 25");
    EXPECT_EQ(TradeQuantityStep, 25);
    EXPECT_TRUE(FindAccessible(tradeWindow, "x 25")->state().selected);
    EXPECT_FALSE(FindAccessible(tradeWindow, "x 10")->state().selected);
    press("Buy");
    EXPECT_EQ(CargoHold[kSupplies], 25);
    EXPECT_NE(FindAccessible(tradeWindow, "Supplies, price $ 100, stock 25, aboard 25"), nullptr);

    press("Medicals, price $ 300, stock 40, aboard 0");
    EXPECT_EQ(SelectedGood, kMedicals);
    // The press leaves the focus in the window, on nothing of the screen below.
    for (QWidget* focus = ui::FocusedWidget(); focus; focus = focus->parentWidget())
      EXPECT_NE(focus, &navigation) << "the focus went to the screen below";
    EXPECT_TRUE(ui::FocusedWidget() && tradeWindow->isAncestorOf(ui::FocusedWidget()));
    EXPECT_FALSE(FindAccessible(tradeWindow, "Supplies, price $ 100, stock 25, aboard 25")->state().selected);

    Player[TPlayerRecord::Credits] = 50;
    // A second modal level, opened while the navigation script is still running. The list of
    // windows has to be taken here, before Continue ends the dialog.
    ExpectModal("NoticeDialog", [&](ui::Form&) {
      windowsUnderDialog = ui::testing::AccessibleWindows();
      PressAccessible(FindAccessible(noticeDialog, "Continue"));
    });
    // Returns only after the notice is answered, and only then is the form below closed. The order
    // lets the dialogs end from the inside out.
    press("Buy");
    modal.Close();
  });
  navigation.ShowModal();
  EXPECT_EQ(windows, (std::vector<std::string>{"NavigationStandIn", "TradeWindow"}));
  EXPECT_EQ(windowsUnderDialog, std::vector<std::string>{"NoticeDialog"});
  EXPECT_EQ(CargoHold[kMedicals], 0);
}

// TradeScreenHover holds one button at a time, so entering a button must also give the previous
// one its plain picture back. The chosen step is the exception and keeps its ON picture, whether
// the pointer is over it or has left it.
TEST_F(TradeWindowTest, HoverSwapsPicturesAndKeepsTheChosenStep) {
  MoveMouse(w().BuyButton);
  EXPECT_EQ(TradeScreenHover, TradeWindow::kButtonBuy);
  EXPECT_EQ(w().BuyButton.PictureName(), "TradeScreenHighlight_11.jpg");
  MoveMouse(w().SellLabel);
  EXPECT_EQ(TradeScreenHover, TradeWindow::kButtonSell);
  EXPECT_EQ(w().BuyButton.PictureName(), "TradeScreen_11.jpg");
  EXPECT_EQ(w().SellButton.PictureName(), "TradeScreenHighlight_12.jpg");
  MoveMouse(w().Step10Button);  // the current step, x 10
  // Step buttons are numbered from kFirstStepButton in the order x 1, x 10, x 25, x 100, which
  // makes x 10 the second.
  EXPECT_EQ(TradeScreenHover, TradeWindow::kFirstStepButton + 1);
  EXPECT_EQ(w().Step10Button.PictureName(), "TradeScreenON_06.jpg");
  EXPECT_EQ(w().SellButton.PictureName(), "TradeScreen_12.jpg");
  MoveMouse(w().Step100Button);  // x 100
  EXPECT_EQ(w().Step100Button.PictureName(), "TradeScreenHighlight_08.jpg");
  EXPECT_EQ(w().Step10Button.PictureName(), "TradeScreenON_06.jpg");
  MoveMouse(w().FootBackground);  // a background picture
  EXPECT_EQ(TradeScreenHover, TradeWindow::kButtonNone);
  EXPECT_EQ(w().Step100Button.PictureName(), "TradeScreen_08.jpg");
}

TEST_F(TradeWindowTest, PlanetPriceLabelsFollowTheSelectionUntilClosed) {
  w().UpdateTradePanel();
  // An ASSERT, because the indexing below would read past the end of a shorter vector.
  ASSERT_EQ(planetLabels.size(), 16u);
  EXPECT_TRUE(planetLabels[kFarm].visible);
  EXPECT_EQ(planetLabels[kFarm].text, "$ 100");
  EXPECT_EQ(planetLabels[kStation].text, "$ 200");
  EXPECT_FALSE(planetLabels[1].visible);  // the sun is no planet

  // Closing has to send one more set of labels with their visible flags off. Without it the
  // recorder would still hold the prices of the last refresh.
  Click(w().CloseLabel);  // Close
  EXPECT_FALSE(w().Visible());
  EXPECT_FALSE(w().TradePanel.Visible());
  for (const auto& label : planetLabels) EXPECT_FALSE(label.visible);
  // Hiding keeps the selection and step for the next opening.
  EXPECT_EQ(SelectedGood, kSupplies);
  EXPECT_EQ(TradeQuantityStep, 10);

  // A cleared game state hides an open window with its panel.
  w().ShowTradeWindow();
  // No method of the window is called here, so clearing the state has to reach the open window by
  // itself.
  ClearGameState();
  EXPECT_FALSE(w().Visible());
  EXPECT_FALSE(w().TradePanel.Visible());
}

TEST_F(TradeWindowTest, CloseWaitsForTheTutorialButTheSystemCloseDoesNot) {
  TutorialActive = 1;
  TutorialStep = 7;
  ExpectModal("NoticeDialog", [](ui::Form&) {
    EXPECT_EQ(noticeDialog->Topic.Text(), "Tutorial");
    EXPECT_EQ(noticeDialog->LabelText.Text(), "Please do not close this window yet - we still need it!");
    Click(noticeDialog->ContinueButton);
  });
  // In step 7 the click only brings up the notice. In step 8 the same click closes the window and
  // moves the tutorial on, logged as leaving 8 and entering 9.
  Click(w().CloseButton);
  EXPECT_TRUE(w().Visible());

  TutorialStep = 8;
  Click(w().CloseButton);
  EXPECT_FALSE(w().Visible());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave 8", "enter 9"}));

  TutorialStep = 5;
  w().ShowTradeWindow();
  // Step 5 with no dialog scripted: this way of closing must go through without the notice. The
  // events are processed so that the request is handled before the checks.
  w().RequestClose();
  ui::testing::ProcessEvents();
  EXPECT_FALSE(w().Visible());
  EXPECT_FALSE(w().TradePanel.Visible());
}

TEST_F(TradeWindowTest, DraggedByItsBackground) {
  // The expectations are relative to this position, so they do not depend on where the shared
  // window happens to stand.
  const QPoint before = w().Outer().pos();
  ui::testing::MouseDown(w().HoldBackground, Qt::LeftButton, {10, 10});
  // From the grip at 10, 10 to 40, 25 the pointer travels 30 right and 15 down, and the outer
  // frame moves by the same amount. The release adds nothing to it.
  MoveMouse(w().HoldBackground, {40, 25}, Qt::LeftButton);
  ui::testing::MouseUp(w().HoldBackground, Qt::LeftButton, {40, 25});
  EXPECT_EQ(w().Outer().pos(), before + QPoint(30, 15));
  MoveMouse(w().HoldBackground, {50, 50});  // no button held: it stays
  EXPECT_EQ(w().Outer().pos(), before + QPoint(30, 15));
}

}  // namespace
