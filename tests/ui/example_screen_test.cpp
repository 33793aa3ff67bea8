// The example screen of ui/README.md, kept building and working here.
#include <string>

#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/testing/input.h"
#include "ui/testing/modal_script.h"
#include "ui/tutorial_panels.h"

namespace {

std::int32_t CargoHover = 0;  // the screen's hover global

// A modeless window: stays usable over the modal screen that shows it.
class CargoWindow : public ui::Form {
 public:
  CargoWindow() : ui::Form("CargoWindow", 200, 80, {.stayOnTop = true, .dragByClientArea = true}) {}
  ui::Label StatusLabel{this, "StatusLabel", 10, 10, 180, 20};
};
// SellClick uses this pointer directly, so it must point at a living window before Sell can be
// clicked.
CargoWindow* cargoWindow = nullptr;

// The cargo screen: a row of goods, two picture buttons, the tutorial panel.
class CargoScreen : public ui::Form, public ui::TutorialMessagePanels {
 public:
  // The body can wire up the controls declared below because all members are constructed before it
  // runs.
  CargoScreen() : ui::Form("CargoScreen", 400, 300), ui::TutorialMessagePanels(this) {
    Buttons.Add(SellButton, "Cargo_Sell.jpg", "Cargo_Sell_Highlighted.jpg", &SellLabel);
    Buttons.Add(CloseButton, "Cargo_Close.jpg", "Cargo_Close_Highlighted.jpg", &CloseLabel);
    Buttons.RestoreOver(Background);
    // The numbers follow the Add calls above: 1 is Sell and 2 is Close. Reordering those calls
    // means changing these too.
    Buttons.SetClick(1, [this] { SellClick(); });
    Buttons.SetClick(2, [this] { Close(); });
    // The handler runs long after ForEach has returned, so it keeps its own copy of n. A click on
    // GoodLabel[3] thus sets Selected to 3.
    GoodLabel.ForEach([this](int n, ui::Label& label) { label.OnClick = [this, n] { Selected = n; }; });
    // CargoHover outlives the screen, so a highlight from before may still be recorded when the
    // screen becomes active again.
    OnActivate = [this] { Buttons.Restore(); };
  }
  ui::Image Background{this, "Background", 0, 0, 400, 300};
  ui::Row<ui::Label> GoodLabel{this, "GoodLabel", 5, ui::Step{20, 20, 160, 18, 0, 20}, "Supplies"};
  ui::Image SellButton{this, "SellButton", 20, 240, 160, 40};
  // Covers the same rectangle as its button. Passing it to Buttons.Add makes pointing at or
  // clicking the label work as on the picture.
  ui::Label SellLabel{this, "SellLabel", 20, 240, 160, 40, "Sell"};
  ui::Image CloseButton{this, "CloseButton", 220, 240, 160, 40};
  ui::Label CloseLabel{this, "CloseLabel", 220, 240, 160, 40, "Close"};
  ui::PictureButtons Buttons{&CargoHover};
  int Selected = 0;

  void SellClick() {
    cargoWindow->StatusLabel.SetCaption("Sold good " + std::to_string(Selected));
    cargoWindow->Show();  // modeless, over this modal screen
  }
};

TEST(ExampleScreen, BuildsFromTheFormLayersPartsAndRuns) {
  CargoWindow window;
  cargoWindow = &window;
  CargoScreen screen;
  int windowClicks = 0;
  window.StatusLabel.OnClick = [&] { ++windowClicks; };
  ui::testing::ExpectModal("CargoScreen", [&](ui::Form&) {
    screen.ShowTutorialMessage(160, 8);
    ui::testing::Click(screen.GoodLabel[3]);
    ui::testing::MoveMouse(screen.SellLabel);
    EXPECT_EQ(CargoHover, 1);
    ui::testing::Click(screen.SellLabel);
    EXPECT_TRUE(window.Visible());
    ui::testing::Click(window.StatusLabel);  // the modeless window takes input
    // Ends the modal loop, which lets ShowModal below return and the final checks run.
    ui::testing::Click(screen.CloseButton);
  });
  screen.ShowModal();
  EXPECT_EQ(window.StatusLabel.Text(), "Sold good 3");
  EXPECT_EQ(windowClicks, 1);
  // Closing the screen leaves the modeless window open, so the test hides it and clears the
  // pointer before the window is destroyed.
  window.Hide();
  cargoWindow = nullptr;
}

}  // namespace
