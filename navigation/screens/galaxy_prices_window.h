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

  // The one button, as the trade window's hover index counts it here.
  static constexpr int kButtonClose = 1;

  DragThroughPanel PricesPanel{this, "PricesPanel", 0, 0, 299, 480};
  // The header, the goods and the foot around the Close bar.
  ui::Image HeaderBackground{&PricesPanel, "HeaderBackground", 0, 0, 299, 74};
  ui::Image GoodsBackground{&PricesPanel, "GoodsBackground", 0, 74, 299, 296};
  ui::Image FootBackground{&PricesPanel, "FootBackground", 0, 370, 299, 110};
  ui::Label TitleLabel{&PricesPanel, "TitleLabel", 0, 12, 299, 28};
  ui::Label NameHeading{&PricesPanel, "NameHeading", 20, 50, 120, 18, "Name"};
  ui::Label PriceHeading{&PricesPanel, "PriceHeading", 150, 50, 66, 18, "Price"};
  ui::Label AboardHeading{&PricesPanel, "AboardHeading", 226, 50, 52, 18, "You"};

  // The goods rows 1..18 (13..18, the contraband, set apart): the good, its
  // price and the units aboard, in the cells of these columns.
  enum GoodColumn { kNameColumn, kPriceColumn, kUnitsColumn };
  ui::Row<ui::TableRow> GoodLabel{&PricesPanel, "GoodLabel", kGoodCount, RowBounds, GoodColumns()};

  ui::Label FreeSpaceLabel{&PricesPanel, "FreeSpaceLabel", 20, 380, 150, 16, "Free cargo space:"};
  ui::Label FreeSpaceValue{&PricesPanel, "FreeSpaceValue", 170, 380, 108, 16};
  ui::Image CloseButton{&PricesPanel, "CloseButton", 80, 422, 140, 40};
  ui::Label CloseLabel{&PricesPanel, "CloseLabel", 80, 422, 140, 40, "Close"};

  // Copies the table of the prices view.
  void ShowPrices(const GalaxyPricesView& view);

  // GoodLabel1Click .. GoodLabel18Click: a click anywhere on row `good`.
  void GoodLabelClick(std::int32_t good);
  void FormKeyDown(int& key);
  // The Close bar, and the close box.
  void CloseClick();
  void FormClose();

 private:
  // Bounds of row g: the legal goods from top 82, the contraband after a gap.
  static QRect RowBounds(int good);
  static const std::vector<ui::TableRow::Cell>& GoodColumns();
  ui::PictureButtons buttons_;
};

extern GalaxyPricesWindow* galaxyPricesWindow;
