// The labels of a table of goods and prices.
#include "trade/screens/price_table_labels.h"

#include "ui/accessibility.h"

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
// Labels and rows take their colour from this one choice, so a selected good looks alike in both.
ui::Color RowColour(bool yellow) { return yellow ? ui::colors::Yellow : ui::colors::White; }
}  // namespace

void SetColour(ui::Label& label, bool yellow) { label.SetFontColor(RowColour(yellow)); }

void SetUpRow(ui::TableRow& row, const ui::Font& font, std::function<void()> click, std::function<bool()> selected) {
  row.SetFont(font);
  row.OnClick = std::move(click);
  // The row stays out of sight until FillRow finds it not visible and shows it.
  row.Hide();
  ui::SetSelectable(row, std::move(selected));
}

void FillRow(ui::TableRow& row, std::initializer_list<std::string_view> cells, bool selected) {
  int cell = 0;
  // Cells are numbered from 0 in list order. A list shorter than the one before leaves the later
  // cells with their old text, so pass a text for each column.
  for (std::string_view text : cells) row.SetText(cell++, std::string(text));
  row.SetFontColor(RowColour(selected));
  if (!row.Visible()) row.Show();
}

}  // namespace price_table
