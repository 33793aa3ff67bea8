#pragma once
// The galaxy map's prices window: a small movable window with the prices of
// all goods in one system and the units aboard. Its Tag is the system it
// shows (0 until the map first names one); the good chosen in it is the one
// the trade window trades and the map prices across the galaxy.

#include <cstdint>
#include <vector>

#include <QRect>

#include "navigation/galaxy_map_rules.h"
#include "navigation/screens/popup_window_look.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_buttons.h"
#include "ui/row.h"

class GalaxyPricesWindow : public ui::Form {
 public:
  GalaxyPricesWindow();

  DragThroughPanel TradePanel{this, "TradePanel", 0, 0, 299, 480};
  // The header, the goods and the foot around the Close bar.
  ui::Image Image34{&TradePanel, "Image34", 0, 0, 299, 74};
  ui::Image Image35{&TradePanel, "Image35", 0, 74, 299, 296};
  ui::Image Image36{&TradePanel, "Image36", 0, 370, 299, 110};
  ui::Label Label32{&TradePanel, "Label32", 0, 12, 299, 28};
  ui::Label Label33{&TradePanel, "Label33", 20, 50, 120, 18, "Name"};
  ui::Label Label34{&TradePanel, "Label34", 150, 50, 66, 18, "Price"};
  ui::Label Label35{&TradePanel, "Label35", 226, 50, 52, 18, "You"};

  // The goods rows 1..18 (13..18, the contraband, set apart): the good, its
  // price and the units aboard, in the cells of these columns.
  enum GoodColumn { kNameColumn, kPriceColumn, kUnitsColumn };
  ui::Row<ui::TableRow> GoodLabel{&TradePanel, "GoodLabel", kGoodCount, RowBounds, GoodColumns()};

  ui::Label Label70{&TradePanel, "Label70", 20, 380, 150, 16, "Free cargo space:"};
  ui::Label Label71{&TradePanel, "Label71", 170, 380, 108, 16};
  ui::Image Popup_Trade_Interface4{&TradePanel, "Popup_Trade_Interface4", 80, 422, 140, 40};
  ui::Label Label6{&TradePanel, "Label6", 80, 422, 140, 40, "Close"};

  // Copies the table of the prices view.
  void ShowPrices(const GalaxyPricesView& view);

  // GoodLabel1Click .. GoodLabel18Click: a click anywhere on row `good`.
  void GoodLabelClick(std::int32_t good);
  void FormKeyDown(int& key);
  // The Close bar, and the close box.
  void Label6Click();
  void FormClose();

 private:
  // Bounds of row g: the legal goods from top 82, the contraband after a gap.
  static QRect RowBounds(int good);
  static const std::vector<ui::TableRow::Cell>& GoodColumns();
  ui::PictureButtons buttons_;
};

extern GalaxyPricesWindow* galaxyPricesWindow;
