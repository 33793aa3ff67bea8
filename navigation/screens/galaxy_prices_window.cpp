// The galaxy map's prices window.
#include "navigation/screens/galaxy_prices_window.h"

#include "audio/sound_effects.h"
#include "navigation/screens/galaxy_map.h"
#include "state/game_state.h"
#include "state/screen_calls.h"
#include "trade/screens/price_table_labels.h"
#include "trade/screens/trade_window.h"
#include "trade/trade_panel.h"
#include "ui/accessibility.h"

// Shows the goods of one system with their prices and the units aboard, and lets the player choose
// a good by mouse or arrow key. The window works out no prices itself: ShowPrices copies a
// finished GalaxyPricesView into the rows. A choice goes the other way, into the shared
// SelectedGood, after which the trade panel and this window are both refreshed from it.
// PricesPanel holds all the controls and starts hidden, so showing the window takes the panel as
// well as the form.
GalaxyPricesWindow* galaxyPricesWindow = nullptr;

namespace {

using price_table::FillRow;
using price_table::LookOf;
using price_table::SetText;
using price_table::SetUpRow;

constexpr int kFirstRowTop = 82, kRowHeight = 15, kContrabandGap = 8, kRowLeft = 20, kRowWidth = 258;

}  // namespace

// Goods count from 1. Good 12 has its top at 82 + 11 * 15 = 247, and good 13 at 82 + 12 * 15 + 8 =
// 270, the 8 being the gap before the contraband. Row 18 ends at 360, inside the goods background,
// which ends at 370.
QRect GalaxyPricesWindow::RowBounds(int good) {
  const int top = kFirstRowTop + (good - 1) * kRowHeight + (good > 12 ? kContrabandGap : 0);
  return QRect(kRowLeft, top, kRowWidth, kRowHeight);
}

// Cell positions count from the row's left edge at 20, so the price cell at 130 lies under the
// heading at 150 and the units cell at 206 under the one at 226. Moving a heading means moving its
// cell too.
const std::vector<ui::TableRow::Cell>& GalaxyPricesWindow::GoodColumns() {
  // Under the heads Name, Price and You.
  static const std::vector<ui::TableRow::Cell> columns{{0, 120, ui::Alignment::Center},
                                                       {130, 66, ui::Alignment::Right, "price"},
                                                       {206, 52, ui::Alignment::Right, "aboard"}};
  return columns;
}

GalaxyPricesWindow::GalaxyPricesWindow()
    : ui::Form("GalaxyPricesWindow", 299, 480,
               {.border = ui::BorderStyle::Single,
                .stayOnTop = true,
                .dragByClientArea = true,
                .caption = "Kestrovan 5 - Galaxy prices screen"}),
      buttons_(&TradeScreenHover) {
  KeyPreview = true;
  HeaderBackground.LoadPicture("PricesScreen_Header.jpg");
  GoodsBackground.LoadPicture("PricesScreen_Goods.jpg");
  FootBackground.LoadPicture("PricesScreen_Foot.jpg");
  LookOf(TitleLabel, popup_look::TableTitle(), ui::Alignment::Center);
  ui::SetHeading(PricesPanel, TitleLabel);
  LookOf(NameHeading, popup_look::TableHead(), ui::Alignment::Center);
  for (ui::Label* head : {&PriceHeading, &AboardHeading}) LookOf(*head, popup_look::TableHead(), ui::Alignment::Right);
  for (int g = 1; g <= kGoodCount; ++g) {
    // Both lambdas copy g, since they run long after the loop has ended. The second reads
    // SelectedGood at each call, so it follows later choices.
    SetUpRow(
        GoodLabel[g], popup_look::TableRow(), [this, g] { GoodLabelClick(g); }, [g] { return SelectedGood == g; });
  }
  LookOf(FreeSpaceLabel, popup_look::TableRow(), ui::Alignment::Left);
  LookOf(FreeSpaceValue, popup_look::TableRow(), ui::Alignment::Right);
  LookOf(CloseLabel, popup_look::ButtonCaption(), ui::Alignment::Center);

  // The window drags by any point that is not a row or the Close bar.
  PassMouseThrough({&HeaderBackground, &GoodsBackground, &FootBackground, &TitleLabel, &NameHeading, &PriceHeading,
                    &AboardHeading, &FreeSpaceLabel, &FreeSpaceValue});
  buttons_.Add(CloseButton, "PricesScreen_04.jpg", "PricesScreenON_04.jpg", &CloseLabel);
  buttons_.SetClick(kButtonClose, [this] { CloseClick(); });
  buttons_.RestoreOver(*this);
  buttons_.RestoreOver(PricesPanel);
  PricesPanel.Hide();

  OnKeyDown = [this](int& key) { FormKeyDown(key); };
  OnClose = [this] { FormClose(); };
}

void GalaxyPricesWindow::ShowPrices(const GalaxyPricesView& view) {
  SetText(TitleLabel, view.title);
  SetText(FreeSpaceValue, view.freeSpace);
  for (int g = 1; g <= kGoodCount; ++g) {
    const GalaxyPricesView::GoodRow& row = view.goods[g];
    FillRow(GoodLabel[g], {row.name, row.price, row.units}, row.selected);
  }
}

void GalaxyPricesWindow::GoodLabelClick(std::int32_t good) {
  SelectedGood = good;
  // The trade window shows the same good chosen, so that its Buy and Sell
  // never act on a good it does not show.
  UpdateTradePanel();
  UpdateGalaxyPrices();
}

void GalaxyPricesWindow::FormKeyDown(int& key) {
  // Other keys leave with `key` unchanged, so they can still be handled elsewhere.
  if (key != ui::keys::Up && key != ui::keys::Down) return;
  PlayButtonSound();
  SelectedGood = key == ui::keys::Up ? GoodAbove(SelectedGood) : GoodBelow(SelectedGood);
  UpdateTradePanel();
  UpdateGalaxyPrices();
  key = 0;  // the focus follows the choice
}

// The form is hidden before the map is redrawn, so that the redraw already finds this window
// closed.
void GalaxyPricesWindow::CloseClick() {
  PricesPanel.Hide();
  buttons_.Restore();
  Hide();
  UpdateGalaxyMap();  // hides the map's prices unless the trade window is open
  PlayPanelCloseSound();
}

void GalaxyPricesWindow::FormClose() {
  PricesPanel.Hide();
  buttons_.Restore();
  PlayPanelCloseSound();
}
