#pragma once
// One row of a table of texts, drawn and read as one control.

#include <memory>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/control_text.h"
#include "ui/font.h"

namespace ui {

// One row of a table of texts (a good, its price, its stock, the units in the
// hold), drawn by one control: each cell at its own place in the row and with
// its own alignment, centred upright, all in one font; "&" is shown as is.
// A click anywhere on the row is the row's. A screen reader reads the row as
// one item: its cells that are not blank, in order, with ", " between them,
// each after its column's spoken name where it has one ("price $ 92").
class TableRow : public Control<QWidget> {
 public:
  struct Cell {
    int left = 0;  // in the row
    int width = 0;
    Alignment alignment = Alignment::Left;
    const char* column = nullptr;  // the column's name as a reader hears it
  };
  TableRow(QWidget* parent, const char* name, int left, int top, int width, int height, const std::vector<Cell>& cells);
  ~TableRow() override;

  int CellCount() const { return static_cast<int>(cells_.size()); }
  // Cell 0 first; a number outside the row throws std::out_of_range.
  const std::string& Text(int cell) const;
  // Only a changed text repaints, and only its cell.
  void SetText(int cell, std::string text);
  std::string Reading() const;
  const Font& GetFont() const { return font_.AsSet(); }
  void SetFont(const Font& font);
  void SetFontColor(Color color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct CellState;
  CellState& At(int cell) const;
  QRect Bounds(const CellState& cell) const;
  std::vector<std::unique_ptr<CellState>> cells_;
  ControlFont font_;
};

}  // namespace ui
