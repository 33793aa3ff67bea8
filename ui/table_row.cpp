/*
 * Keeps the cells of a table row and paints them as one widget. SetText is where a cell's text,
 * its converted form for painting and the row's spoken name change together, so the three stay in
 * agreement. Painting then uses the converted text and each cell's place, which is fixed at
 * construction.
 */
#include "ui/table_row.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <QPaintEvent>
#include <QPainter>

#include "ui/control_text.h"
#include "ui/laid_out_text.h"

namespace ui {

using controls_detail::AlignFlags;
using controls_detail::Q;

struct TableRow::CellState {
  Cell place;
  std::string text;
  QString shown;
  LaidOutText laidOut;
};

TableRow::TableRow(QWidget* parent, const char* name, int left, int top, int width, int height,
                   const std::vector<Cell>& cells)
    : Control<QWidget>(parent, name, left, top, width, height) {
  cells_.reserve(cells.size());
  for (const Cell& cell : cells) {
    cells_.push_back(std::make_unique<CellState>());
    // The copy holds only the pointer to the column name, so those characters must outlive the
    // row.
    cells_.back()->place = cell;
  }
}

// Defined here because destroying the cells needs the whole of CellState, which the header only
// declares.
TableRow::~TableRow() = default;

TableRow::CellState& TableRow::At(int cell) const {
  if (cell < 0 || cell >= CellCount())
    throw std::out_of_range(objectName().toStdString() + ": no cell " + std::to_string(cell));
  return *cells_[static_cast<std::size_t>(cell)];
}

QRect TableRow::Bounds(const CellState& cell) const { return QRect(cell.place.left, 0, cell.place.width, height()); }

const std::string& TableRow::Text(int cell) const { return At(cell).text; }

void TableRow::SetText(int cell, std::string text) {
  CellState& state = At(cell);
  if (text == state.text) return;
  state.text = std::move(text);
  // Converted from state.text, as the argument has just been moved from.
  state.shown = Q(state.text);
  // The row has a single accessible name, so one changed cell means composing all of it again.
  setAccessibleName(Q(Reading()));
  update(Bounds(state));
}

std::string TableRow::Reading() const {
  std::string reading;
  for (const auto& cell : cells_) {
    // Blank cells are skipped before the separator is added: "Ore", "" and "92" under the column
    // "price" read "Ore, price 92".
    if (cell->text.find_first_not_of(" \t") == std::string::npos) continue;
    if (!reading.empty()) reading += ", ";
    if (cell->place.column) reading += std::string(cell->place.column) + " ";
    reading += cell->text;
  }
  return reading;
}

void TableRow::SetFont(const Font& font) {
  if (font_.Set(font)) update();
}

void TableRow::SetFontColor(Color color) {
  if (font_.SetColor(color)) update();
}

void TableRow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setFont(font_.Face());
  p.setPen(isEnabled() ? font_.TextColor().ToQColor() : QColor(128, 128, 128));
  for (const auto& cell : cells_) {
    const QRect bounds = Bounds(*cell);
    // After SetText only one cell's bounds need painting, so cells outside the event's rectangle
    // are passed over.
    if (cell->shown.isEmpty() || !event->rect().intersects(bounds)) continue;
    cell->laidOut.Draw(p, bounds, AlignFlags(cell->place.alignment, Layout::Center), cell->shown);
  }
}

}  // namespace ui
