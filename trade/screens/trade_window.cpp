// The trade window TradeWindow.
#include "trade/screens/trade_window.h"

#include <array>
#include <string>

#include "audio/sound_effects.h"
#include "frontend/screen_style.h"
#include "navigation/screens/galaxy_map.h"
#include "navigation/screens/galaxy_prices_window.h"
#include "navigation/screens/navigation_screen.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "state/tutorial_locks.h"
#include "state/tutorial_step.h"
#include "trade/screens/price_table_labels.h"
#include "trade/trade_rules.h"
#include "ui/accessibility.h"

// Lists the goods with price, stock and amount aboard, and lets the player pick a good and a
// quantity step and trade. Clicks and keys change the shared SelectedGood and TradeQuantityStep,
// then call UpdateTradePanel, which rebuilds view_ and draws the rows, the step buttons and the
// planet price labels from it. Buying and selling are handed to functions outside the window. The
// panel has to be shown or hidden before a refresh, because the refresh passes its visibility on.
// ReopenTradeWindow remembers a window put away for a location screen until
// ReopenTradeWindowIfClosed brings it back.
std::int32_t TradeScreenHover = 0;
std::uint8_t ReopenTradeWindow = 0;
// Null until InstallTradeWindowScreenCalls sets it, so UpdateTradePanel tests it before the call.
void (*ShowPlanetPriceLabels)(const TradePanelView& view) = nullptr;
TradeWindow* tradeWindow = nullptr;

namespace {

using price_table::FillRow;
using price_table::LookOf;
using price_table::SetColour;
using price_table::SetText;
using price_table::SetUpRow;

// A table rather than a formula because the spacing is uneven: 16 pixels before the second and the
// seventh row, 15 before the others.
constexpr std::array<int, 12> kLegalRowTops{96, 112, 127, 142, 157, 172, 188, 203, 218, 233, 248, 263};
constexpr int kContrabandTop = 303, kContrabandSpacing = 15, kRowHeight = 15, kRowLeft = 20, kRowWidth = 310;

const ui::Font kRowFont{"Arial", 8, 0, false, false, false, ui::colors::White};
const ui::Font kHeadFont{"Arial", 8, 0, true, false, false, ui::Rgb(150, 196, 232)};
const ui::Font kTitleFont{"Arial", 14, 0, true, false, false, ui::Rgb(232, 242, 255)};
const ui::Font kCaptionFont{"Arial", 9, 0, true, false, false, ui::colors::White};

// The step number counts only while the tutorial is active, so both are tested together.
bool TutorialAt(std::int32_t step) { return TutorialActive == 1 && TutorialStep == step; }

}  // namespace

// Goods are numbered from 1, and the number must not be lower, since the table is indexed with
// good - 1. Goods 1 to 12 take their top from the table; from 13 on it is calculated, so good 14
// lies at 303 + 1 * 15 = 318.
QRect TradeWindow::RowBounds(int good) {
  const int top = good <= 12 ? kLegalRowTops[static_cast<std::size_t>(good - 1)]
                             : kContrabandTop + (good - 13) * kContrabandSpacing;
  return QRect(kRowLeft, top, kRowWidth, kRowHeight);
}

// The offsets count from the left edge of the row, and the last column ends at 264 + 46 = 310, the
// row's width. The list is built at the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<ui::TableRow::Cell>& TradeWindow::GoodColumns() {
  // Under the heads Name, Price, Stock and You.
  static const std::vector<ui::TableRow::Cell> columns{{0, 114, ui::Alignment::Center},
                                                       {132, 65, ui::Alignment::Right, "price"},
                                                       {212, 46, ui::Alignment::Right, "stock"},
                                                       {264, 46, ui::Alignment::Right, "aboard"}};
  return columns;
}

TradeWindow::TradeWindow()
    : ui::Form("TradeWindow", 351, 560,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Trade screen"}) {
  // Lets the form see the keys ahead of the focused control, which FormKeyDown needs to take Up
  // and Down.
  KeyPreview = true;
  TradePanel.SetColor(ui::colors::Black);
  HeaderBackground.LoadPicture("TradeScreen_01.jpg");
  GoodsBackground.LoadPicture("TradeScreen_03.jpg");
  ContrabandBackground.LoadPicture("TradeScreen_Image13.jpg");
  HoldBackground.LoadPicture("TradeScreen_Image14.jpg");
  TradeButtonsBackground.LoadPicture("TradeScreen_Image15.jpg");
  FootBackground.LoadPicture("TradeScreen_Image16.jpg");

  LookOf(TitleLabel, kTitleFont, ui::Alignment::Center);
  LookOf(NameHeading, kHeadFont, ui::Alignment::Center);
  for (ui::Label* head : {&PriceHeading, &StockHeading, &AboardHeading}) LookOf(*head, kHeadFont, ui::Alignment::Right);
  // Each row keeps its own copy of g, since the loop variable is gone when a click comes. The
  // selected state is read from view_ at the time it is asked for, so it follows the last refresh.
  for (int g = 1; g <= kGoodCount; ++g) {
    SetUpRow(
        GoodLabel[g], kRowFont, [this, g] { GoodLabelClick(g); }, [this, g] { return view_.goods[g].selected; });
  }
  LookOf(ProhibitedNote, kRowFont, ui::Alignment::Left);
  // Set after LookOf, whose font is white and would otherwise replace this colour.
  ProhibitedNote.SetFontColor(ui::Rgb(255, 120, 96));
  LookOf(CargoSpaceLabel, kRowFont, ui::Alignment::Left);
  LookOf(CargoSpaceValue, kRowFont, ui::Alignment::Right);
  LookOf(QuantitiesLabel, kRowFont, ui::Alignment::Left);

  // Buttons 1..9 in the order of TradeScreenHover.
  struct ButtonDesign {
    ui::Image* image;
    ui::Label* caption;
    const char* normal;
    const char* highlighted;
  };
  // The position in this list gives the button its code, so it has to match the SetClick calls
  // below: the five trade and close buttons first, then the four steps from kFirstStepButton on.
  const ButtonDesign buttons[] = {
      {&BuyAllButton, &BuyAllLabel, "TradeScreen_09.jpg", "TradeScreenHighlight_09.jpg"},
      {&SellAllButton, &SellAllLabel, "TradeScreen_10.jpg", "TradeScreenHighlight_10.jpg"},
      {&BuyButton, &BuyLabel, "TradeScreen_11.jpg", "TradeScreenHighlight_11.jpg"},
      {&SellButton, &SellLabel, "TradeScreen_12.jpg", "TradeScreenHighlight_12.jpg"},
      {&CloseButton, &CloseLabel, "TradeScreen_13.jpg", "TradeScreenHighlight_13.jpg"},
      {&Step1Button, &Step1Label, "TradeScreen_05.jpg", "TradeScreenHighlight_05.jpg"},
      {&Step10Button, &Step10Label, "TradeScreen_06.jpg", "TradeScreenHighlight_06.jpg"},
      {&Step25Button, &Step25Label, "TradeScreen_07.jpg", "TradeScreenHighlight_07.jpg"},
      {&Step100Button, &Step100Label, "TradeScreen_08.jpg", "TradeScreenHighlight_08.jpg"},
  };
  for (const ButtonDesign& b : buttons) {
    LookOf(*b.caption, kCaptionFont, ui::Alignment::Center);
    Buttons.Add(*b.image, b.normal, b.highlighted, b.caption);
  }
  Buttons.SetClick(kButtonBuyAll, [this] { BuyAllClick(); });
  Buttons.SetClick(kButtonSellAll, [this] { SellAllClick(); });
  Buttons.SetClick(kButtonBuy, [this] { BuyClick(); });
  Buttons.SetClick(kButtonSell, [this] { SellClick(); });
  Buttons.SetClick(kButtonClose, [this] { CloseClick(); });
  Buttons.SetClick(kFirstStepButton, [this] { Step1Click(); });
  Buttons.SetClick(kFirstStepButton + 1, [this] { Step10Click(); });
  Buttons.SetClick(kFirstStepButton + 2, [this] { Step25Click(); });
  Buttons.SetClick(kFirstStepButton + 3, [this] { Step100Click(); });
  // The credits are shown on the screen below; a reader hears them with the
  // window and after each button that buys or sells.
  screen_style::ReadsCredits(*this);
  for (ui::Image* trade : {&BuyAllButton, &SellAllButton, &BuyButton, &SellButton}) screen_style::ReadsCredits(*trade);
  // The step in use reads "selected"; the mark the screen draws after its
  // caption ("x 10*") is not read out.
  ui::Label* stepCaptions[] = {&Step1Label, &Step10Label, &Step25Label, &Step100Label};
  for (std::size_t i = 0; i < view_.steps.size(); ++i) {
    ui::Image& step = Buttons.ImageOf(kFirstStepButton + static_cast<int>(i));
    // As in UpdateTradePanel, the current mark counts only when stepKnown is set.
    ui::SetSelectable(step, [this, i] { return view_.stepKnown && view_.steps[i].current; });
    // The label's pointer is copied into the lambda because stepCaptions is local to the
    // constructor; the label itself belongs to the form. The name is worked out at each reading,
    // so "x 10*" is read as "x 10".
    ui::SetReadingName(step, [caption = stepCaptions[i]] {
      std::string name = caption->Text();
      while (!name.empty() && name.back() == '*') name.pop_back();
      return name;
    });
  }
  for (ui::Image* background : {&HeaderBackground, &GoodsBackground, &ContrabandBackground, &HoldBackground,
                                &TradeButtonsBackground, &FootBackground}) {
    Buttons.RestoreOver(*background);
    DragBy(*background);
  }
  DragBy(TradePanel);

  OnKeyDown = [this](int& key) { FormKeyDown(key); };
  OnClose = [this] { FormClose(); };
}

void TradeWindow::DragBy(ui::ControlEvents& background) {
  // The window covers its client area with the trade panel and its pictures,
  // so they carry the drag: the pointer keeps its place on the picture.
  background.OnMouseDown = [this](ui::MouseButton button, int x, int y) {
    // Only the left button starts a drag; a press of another button clears the flag.
    dragging_ = button == ui::MouseButton::Left;
    dragFrom_ = QPoint(x, y);
  };
  background.OnMouseMove = [this](int x, int y) {
    // The pointer's position is relative to the picture, which moves along with the window.
    // Grabbed at (40, 10) and moved to (46, 13), the window goes 6 right and 3 down, and the
    // pointer is at (40, 10) of the picture again. That is why dragFrom_ stays unchanged during
    // the drag.
    if (dragging_) SetPosition(Outer().x() + x - dragFrom_.x(), Outer().y() + y - dragFrom_.y());
  };
  background.OnMouseUp = [this](ui::MouseButton, int, int) { dragging_ = false; };
}

// The one place that brings the window in line with the game: view_ is rebuilt first, and
// everything after it reads from that same view.
void TradeWindow::UpdateTradePanel() {
  BuildTradePanel(view_, TradePanel.Visible());
  SetText(CargoSpaceValue, view_.cargoSpace);
  for (int g = 1; g <= kGoodCount; ++g) {
    const TradePanelView::GoodRow& row = view_.goods[g];
    FillRow(GoodLabel[g], {row.name, row.price, row.stock, row.cargo}, row.selected);
  }
  ui::Label* stepLabels[] = {&Step1Label, &Step10Label, &Step25Label, &Step100Label};
  for (int i = 0; i < 4; ++i) {
    const TradePanelView::StepButton& step = view_.steps[static_cast<std::size_t>(i)];
    SetText(*stepLabels[i], step.caption);
    // The caption is written in any case, but without a known step the colours and the selected
    // button stay as they were.
    if (!view_.stepKnown) continue;
    SetColour(*stepLabels[i], step.current);
    if (step.current) {
      // The picture is replaced before the button is selected, so that the selection shows the
      // picture of this view.
      Buttons.SetSelectedPicture(kFirstStepButton + i, step.picture);
      Buttons.Select(kFirstStepButton + i);
    }
  }
  if (ShowPlanetPriceLabels) ShowPlanetPriceLabels(view_);
  // The galaxy prices window, when shown, selects the system held in its Tag
  // again to refresh its prices.
  if (GalaxyPricesWindowShown()) SelectGalaxySystem(galaxyPricesWindow->Tag);
}

void TradeWindow::ShowTradeWindow() {
  // Zero means no step has been chosen yet, and 10 is the default. A step chosen earlier is kept
  // when the window opens again.
  if (TradeQuantityStep == 0) TradeQuantityStep = 10;
  TradePanel.Show();
  Show();
  UpdateTradePanel();
}

// Works once for each mark: the flag is cleared before the window is shown, so a second call does
// nothing. With no window the flag is left standing.
void ReopenTradeWindowIfClosed() {
  if (ReopenTradeWindow == 0 || !tradeWindow) return;
  ReopenTradeWindow = 0;
  tradeWindow->TradePanel.Show();
  tradeWindow->Show();
  tradeWindow->UpdateTradePanel();
  PlayPanelOpenSound();
}

// Does nothing outside the tsBuySupplies step, so callers need not ask about the tutorial
// themselves.
void TradeWindow::PointTutorialAtBuy() {
  if (TutorialAt(tsBuySupplies)) TutorialClick_Panel.PointAt(111, 480);
}

void TradeWindow::SelectGood(std::int32_t good) {
  PlayButtonSound();
  // Stored before the two refreshes, so that both draw the new choice.
  SelectedGood = good;
  UpdateTradePanel();
  UpdateGalaxyPrices();
}

void TradeWindow::GoodLabelClick(std::int32_t good) {
  SelectGood(good);
  if (good == 1) PointTutorialAtBuy();
}

void TradeWindow::FormKeyDown(int& key) {
  // Up and Down choose the good here; the focus follows the choice.
  if (key == ui::keys::Up) {
    SelectGood(GoodAbove(SelectedGood));
    // SelectedGood is read again after the move, so the test concerns the good arrived at, not the
    // one left.
    if (SelectedGood == 1) PointTutorialAtBuy();
    // A zeroed key counts as handled, which keeps the focused control from acting on it as well.
    // Other keys pass through unchanged.
    key = 0;
  } else if (key == ui::keys::Down) {
    SelectGood(GoodBelow(SelectedGood));
    key = 0;
  }
}

void TradeWindow::StepClick(std::int32_t step) {
  PlayButtonSound();
  TradeQuantityStep = step;
  UpdateTradePanel();
}

// Passes neither good nor quantity and makes no check of its own; what can be traded is settled
// behind the call. The same holds for the three handlers below.
void TradeWindow::BuyAllClick() {
  PlayButtonSound();
  BuyAllGoods();
}

void TradeWindow::SellAllClick() {
  PlayButtonSound();
  SellAllGoods();
}

void TradeWindow::BuyClick() {
  PlayButtonSound();
  BuyGoods();
}

void TradeWindow::SellClick() {
  PlayButtonSound();
  SellGoods();
}

void TradeWindow::CloseClick() {
  PlayButtonSound();
  // Tested before anything is hidden, so a refused close leaves the window as it was, with a
  // message giving the reason.
  if (TutorialLocks(TutorialLock::CloseTradeWindow)) {
    CallScreen(Screens().ShowMessage3, std::string(kTutorialNoticeTopic),
               TutorialLockText(TutorialLock::CloseTradeWindow));
    return;
  }
  PlayPanelCloseSound();
  // Drops the highlight of the Close button just clicked, so it is not still lit when the window
  // is shown again.
  Buttons.Restore();
  TradePanel.Hide();
  Hide();
  UpdateTradePanel();
  if (TutorialAt(tsCloseTrade)) {
    // The finished step is left before the next is entered. This comes last, when the window is
    // already hidden.
    CallScreen(Screens().TutorialLeaveStep, tsCloseTrade);
    CallScreen(Screens().TutorialEnterStep, tsOpenMissions);
  }
}

// Runs when the form itself is closed, by a way other than CloseClick: it plays no sound and does
// not move the tutorial on. Without the navigation screen shown it leaves everything alone.
void TradeWindow::FormClose() {
  if (!NavigationScreenShown()) return;
  TradePanel.Hide();
  Hide();
  UpdateTradePanel();
}

void InstallTradeWindowScreenCalls() {
  ScreenCalls& calls = Screens();
  // Nothing happens once the screens are destroyed.
  calls.UpdateTradePanel = [] {
    if (tradeWindow) tradeWindow->UpdateTradePanel();
  };
  // Leaves ReopenTradeWindow untouched, so hiding the window this way does not ask for its return.
  calls.HideTradeWindow = [] {
    if (!tradeWindow) return;
    tradeWindow->TradePanel.Hide();
    tradeWindow->Hide();
  };
  // The navigation screen's trade command.
  calls.ShowTradeWindow = [] {
    if (tradeWindow) tradeWindow->ShowTradeWindow();
  };
  calls.IsTradeWindowShown = [] { return tradeWindow != nullptr && tradeWindow->Visible(); };
  calls.CloseTradeWindowForLocationScreen = [] {
    // Leaves before the flag is set when the window is not visible, so one the player had already
    // closed does not reappear after the location screen.
    if (!tradeWindow || !tradeWindow->Visible()) return;
    ReopenTradeWindow = 1;
    tradeWindow->TradePanel.Hide();
    tradeWindow->Hide();
  };
  // The navigation screen's price labels beside its map.
  ShowPlanetPriceLabels = [](const TradePanelView& view) {
    // The trade window can be refreshed while no navigation screen exists; there are no labels to
    // fill then.
    if (!navigationScreen) return;
    // Labels and view entries share an index that starts at 1, so planetPrices needs an entry for
    // every label up to Count().
    for (int i = 1; i <= navigationScreen->Price_Planet.Count(); ++i) {
      navigationScreen->Price_Planet[i].SetCaption(view.planetPrices[i].text);
      navigationScreen->Price_Planet[i].SetVisible(view.planetPrices[i].visible);
    }
  };
}
