#pragma once
// The trade window: a small movable window floating over the navigation
// screen, with the goods table, the quantity steps and the trade buttons.

#include <cstdint>
#include <vector>

#include "trade/trade_panel.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"
#include "ui/timer.h"
#include "ui/tutorial_panels.h"

// The highlighted button, one of TradeWindow's kButton... codes: 0 none,
// 1 Buy all, 2 Sell all, 3 Buy, 4 Sell, 5 Close, 6 "x 1", 7 "x 10", 8 "x 25",
// 9 "x 100". The galaxy prices window keeps its own highlight in it too.
extern std::int32_t TradeScreenHover;

// Set when a location screen opening over the navigation screen closed the
// trade window; that screen's activation shows it again.
extern std::uint8_t ReopenTradeWindow;

// The navigation screen's per-location price labels Price_Planet1..15: the
// navigation screen installs the routine that copies them from the view
// (while none is installed the trade window fills only its own table).
extern void (*ShowPlanetPriceLabels)(const TradePanelView& view);

class TradeWindow : public ui::Form {
 public:
  TradeWindow();

  // The buttons in the order of TradeScreenHover; the four steps follow
  // Close, "x 1" first.
  static constexpr int kButtonNone = 0, kButtonBuyAll = 1, kButtonSellAll = 2, kButtonBuy = 3, kButtonSell = 4,
                       kButtonClose = 5, kFirstStepButton = 6;

  ui::Panel TradePanel{this, "TradePanel", 0, 0, 352, 561};
  // Background pictures: header, the legal goods, the contraband, the hold
  // and steps, the trade buttons, the foot.
  ui::Image HeaderBackground{&TradePanel, "HeaderBackground", 0, 0, 352, 88};
  ui::Image GoodsBackground{&TradePanel, "GoodsBackground", 0, 88, 352, 198};
  ui::Image ContrabandBackground{&TradePanel, "ContrabandBackground", 0, 286, 352, 124};
  ui::Image HoldBackground{&TradePanel, "HoldBackground", 0, 410, 352, 72};
  ui::Image TradeButtonsBackground{&TradePanel, "TradeButtonsBackground", 0, 482, 352, 34};
  ui::Image FootBackground{&TradePanel, "FootBackground", 0, 516, 352, 45};

  ui::Label TitleLabel{&TradePanel, "TitleLabel", 0, 16, 352, 30, "Trade"};
  ui::Label NameHeading{&TradePanel, "NameHeading", 20, 63, 114, 18, "Name"};
  ui::Label PriceHeading{&TradePanel, "PriceHeading", 152, 63, 65, 18, "Price"};
  ui::Label StockHeading{&TradePanel, "StockHeading", 232, 63, 46, 18, "Stock"};
  ui::Label AboardHeading{&TradePanel, "AboardHeading", 284, 63, 46, 18, "You"};

  // The goods rows 1..18 (13..18 are contraband, set apart below the legal
  // goods), each with the good, its price, the stock and the units aboard,
  // in the cells of these columns.
  enum GoodColumn { kNameColumn, kPriceColumn, kStockColumn, kCargoColumn };
  ui::Row<ui::TableRow> GoodLabel{&TradePanel, "GoodLabel", kGoodCount, RowBounds, GoodColumns()};

  ui::Label ProhibitedNote{&TradePanel, "ProhibitedNote", 20, 394, 312, 15, "* Prohibited goods (Danger!)"};
  ui::Label CargoSpaceLabel{&TradePanel, "CargoSpaceLabel", 20, 414, 200, 16, "Cargo space (Used/Max):"};
  ui::Label CargoSpaceValue{&TradePanel, "CargoSpaceValue", 220, 414, 110, 16};

  ui::Label QuantitiesLabel{&TradePanel, "QuantitiesLabel", 14, 433, 72, 40, "Quantities:"};
  ui::Image Step1Button{&TradePanel, "Step1Button", 88, 433, 60, 40};
  ui::Label Step1Label{&TradePanel, "Step1Label", 88, 433, 60, 40, "x 1"};
  ui::Image Step10Button{&TradePanel, "Step10Button", 152, 433, 60, 40};
  ui::Label Step10Label{&TradePanel, "Step10Label", 152, 433, 60, 40, "x 10"};
  ui::Image Step25Button{&TradePanel, "Step25Button", 216, 433, 60, 40};
  ui::Label Step25Label{&TradePanel, "Step25Label", 216, 433, 60, 40, "x 25"};
  ui::Image Step100Button{&TradePanel, "Step100Button", 280, 433, 60, 40};
  ui::Label Step100Label{&TradePanel, "Step100Label", 280, 433, 60, 40, "x 100"};

  // The wide "Buy all" and "Sell all" end left of 111 and 211, where the
  // tutorial's arrow points at them.
  ui::Image BuyAllButton{&TradePanel, "BuyAllButton", 12, 485, 96, 30};
  ui::Label BuyAllLabel{&TradePanel, "BuyAllLabel", 12, 485, 96, 30, "Buy all"};
  ui::Image SellAllButton{&TradePanel, "SellAllButton", 112, 485, 96, 30};
  ui::Label SellAllLabel{&TradePanel, "SellAllLabel", 112, 485, 96, 30, "Sell all"};
  ui::Image BuyButton{&TradePanel, "BuyButton", 212, 485, 61, 30};
  ui::Label BuyLabel{&TradePanel, "BuyLabel", 212, 485, 61, 30, "Buy"};
  ui::Image SellButton{&TradePanel, "SellButton", 277, 485, 61, 30};
  ui::Label SellLabel{&TradePanel, "SellLabel", 277, 485, 61, 30, "Sell"};
  ui::Image CloseButton{&TradePanel, "CloseButton", 12, 518, 326, 32};
  ui::Label CloseLabel{&TradePanel, "CloseLabel", 12, 518, 326, 32, "Close"};

  // The tutorial's arrow; TutorialArrowTimer blinks it while the tutorial runs.
  ui::Timer TutorialArrowTimer{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{&TradePanel, "TutorialClick_Panel", TutorialArrowTimer};

  ui::PictureButtons Buttons{&TradeScreenHover};

  // Fills the goods table, the hold figure and the steps from the game state,
  // and the navigation screen's price labels through ShowPlanetPriceLabels.
  void UpdateTradePanel();
  // The trade button of the navigation screen and "Trade contraband" of the
  // pirate hideout: the step starts at 10, the window shows its trade panel.
  void ShowTradeWindow();

  // GoodLabel1Click .. GoodLabel18Click: a click anywhere on row `good`.
  void GoodLabelClick(std::int32_t good);
  void FormKeyDown(int& key);
  // The step buttons x 1, x 10, x 25, x 100.
  void Step1Click() { StepClick(1); }
  void Step10Click() { StepClick(10); }
  void Step25Click() { StepClick(25); }
  void Step100Click() { StepClick(100); }
  // Buy all, Sell all, Buy, Sell.
  void BuyAllClick();
  void SellAllClick();
  void BuyClick();
  void SellClick();
  // Close.
  void CloseClick();
  // The window closed by the system (its close box, or the navigation
  // screen's trade button while it is open).
  void FormClose();

  const TradePanelView& View() const { return view_; }

 private:
  // Bounds of row g: the legal goods from top 96, the contraband from 303.
  static QRect RowBounds(int good);
  static const std::vector<ui::TableRow::Cell>& GoodColumns();
  // The player drags the window by a background picture.
  void DragBy(ui::ControlEvents& background);
  void StepClick(std::int32_t step);
  void SelectGood(std::int32_t good);
  void PointTutorialAtBuy();
  TradePanelView view_;
  bool dragging_ = false;
  QPoint dragFrom_;
};

// A location screen's activation: the trade window it closed on opening is
// shown again with its trade panel, refreshed, with the panel-open sound
// (nothing when ReopenTradeWindow is not set, which it clears).
void ReopenTradeWindowIfClosed();

// Installs the window as the rules' UpdateTradePanel and HideTradeWindow
// screen calls, once it exists (the program creates it first).
void InstallTradeWindowScreenCalls();

extern TradeWindow* tradeWindow;
