// The labels of a table of goods and prices.
#include "trade/screens/price_table_labels.h"

namespace price_table {

void LookOf(ui::Label& label, const ui::Font& font, ui::Alignment alignment) {
  label.SetFont(font);
  label.SetAlignment(alignment);
  label.SetLayout(ui::Layout::Center);
  label.SetShowAccelChar(false);
}

void SetText(ui::Label& label, const std::string& text) {
  if (label.Caption() != text) label.SetCaption(text);
}

namespace {
ui::Color RowColour(bool yellow) { return yellow ? ui::colors::Yellow : ui::colors::White; }
}  // namespace

void SetColour(ui::Label& label, bool yellow) { label.SetFontColor(RowColour(yellow)); }

void SetColour(ui::TableRow& row, bool yellow) { row.SetFontColor(RowColour(yellow)); }

}  // namespace price_table
