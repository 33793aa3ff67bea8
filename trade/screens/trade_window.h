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

// The highlighted button: 0 none, 1 Buy all, 2 Sell all, 3 Buy, 4 Sell,
// 5 Close, 6 "x 1", 7 "x 10", 8 "x 25", 9 "x 100". The galaxy prices window
// keeps its own highlight in it too.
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

  static constexpr int kButtonBuyAll = 1, kButtonSellAll = 2, kButtonBuy = 3, kButtonSell = 4, kButtonClose = 5,
                       kFirstStepButton = 6;

  ui::Panel TradePanel{this, "TradePanel", 0, 0, 352, 561};
  // Background pictures: header, the legal goods, the contraband, the hold
  // and steps, the trade buttons, the foot.
  ui::Image Popup_Trade_Interface1{&TradePanel, "Popup_Trade_Interface1", 0, 0, 352, 88};
  ui::Image Popup_Trade_Interface3{&TradePanel, "Popup_Trade_Interface3", 0, 88, 352, 198};
  ui::Image Image13{&TradePanel, "Image13", 0, 286, 352, 124};
  ui::Image Image14{&TradePanel, "Image14", 0, 410, 352, 72};
  ui::Image Image15{&TradePanel, "Image15", 0, 482, 352, 34};
  ui::Image Image16{&TradePanel, "Image16", 0, 516, 352, 45};

  ui::Label Label1{&TradePanel, "Label1", 0, 16, 352, 30, "Trade"};
  ui::Label Label5{&TradePanel, "Label5", 20, 63, 114, 18, "Name"};
  ui::Label Label3{&TradePanel, "Label3", 152, 63, 65, 18, "Price"};
  ui::Label Label6{&TradePanel, "Label6", 232, 63, 46, 18, "Stock"};
  ui::Label Label8{&TradePanel, "Label8", 284, 63, 46, 18, "You"};

  // The goods rows 1..18 (13..18 are contraband, set apart below the legal
  // goods), each with the good, its price, the stock and the units aboard,
  // in the cells of these columns.
  enum GoodColumn { kNameColumn, kPriceColumn, kStockColumn, kCargoColumn };
  ui::Row<ui::TableRow> GoodLabel{&TradePanel, "GoodLabel", kGoodCount, RowBounds, GoodColumns()};

  ui::Label Label35{&TradePanel, "Label35", 20, 394, 312, 15, "* Prohibited goods (Danger!)"};
  ui::Label Label40{&TradePanel, "Label40", 20, 414, 200, 16, "Cargo space (Used/Max):"};
  ui::Label Label23{&TradePanel, "Label23", 220, 414, 110, 16};

  ui::Label Label41{&TradePanel, "Label41", 14, 433, 72, 40, "Quantities:"};
  ui::Image Popup_Trade_Interface5{&TradePanel, "Popup_Trade_Interface5", 88, 433, 60, 40};
  ui::Label Label10{&TradePanel, "Label10", 88, 433, 60, 40, "x 1"};
  ui::Image Popup_Trade_Interface6{&TradePanel, "Popup_Trade_Interface6", 152, 433, 60, 40};
  ui::Label Label20{&TradePanel, "Label20", 152, 433, 60, 40, "x 10"};
  ui::Image Popup_Trade_Interface7{&TradePanel, "Popup_Trade_Interface7", 216, 433, 60, 40};
  ui::Label Label21{&TradePanel, "Label21", 216, 433, 60, 40, "x 25"};
  ui::Image Popup_Trade_Interface8{&TradePanel, "Popup_Trade_Interface8", 280, 433, 60, 40};
  ui::Label Label22{&TradePanel, "Label22", 280, 433, 60, 40, "x 100"};

  // The wide "Buy all" and "Sell all" end left of 111 and 211, where the
  // tutorial's arrow points at them.
  ui::Image Popup_Trade_Interface9{&TradePanel, "Popup_Trade_Interface9", 12, 485, 96, 30};
  ui::Label Label27{&TradePanel, "Label27", 12, 485, 96, 30, "Buy all"};
  ui::Image Popup_Trade_Interface10{&TradePanel, "Popup_Trade_Interface10", 112, 485, 96, 30};
  ui::Label Label29{&TradePanel, "Label29", 112, 485, 96, 30, "Sell all"};
  ui::Image Popup_Trade_Interface11{&TradePanel, "Popup_Trade_Interface11", 212, 485, 61, 30};
  ui::Label Label25{&TradePanel, "Label25", 212, 485, 61, 30, "Buy"};
  ui::Image Popup_Trade_Interface12{&TradePanel, "Popup_Trade_Interface12", 277, 485, 61, 30};
  ui::Label Label28{&TradePanel, "Label28", 277, 485, 61, 30, "Sell"};
  ui::Image Popup_Trade_Interface13{&TradePanel, "Popup_Trade_Interface13", 12, 518, 326, 32};
  ui::Label Label26{&TradePanel, "Label26", 12, 518, 326, 32, "Close"};

  // The tutorial's arrow; TutorialTimer1 blinks it while the tutorial runs.
  ui::Timer TutorialTimer1{this, 1000, false};
  ui::TutorialArrow TutorialClick_Panel{&TradePanel, "TutorialClick_Panel", TutorialTimer1};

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
  void Popup_Trade_Interface5Click() { StepClick(1); }
  void Popup_Trade_Interface6Click() { StepClick(10); }
  void Popup_Trade_Interface7Click() { StepClick(25); }
  void Popup_Trade_Interface8Click() { StepClick(100); }
  // Buy all, Sell all, Buy, Sell.
  void Popup_Trade_Interface9Click();
  void Popup_Trade_Interface10Click();
  void Popup_Trade_Interface11Click();
  void Popup_Trade_Interface12Click();
  // Close.
  void Popup_Trade_Interface13Click();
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
