#pragma once
// The labels and rows of a table of goods and prices, as the trade window
// and the galaxy map's prices window draw them.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace price_table {

// A cell's look: its font and alignment, centred upright, "&" shown as is.
void LookOf(ui::Label& label, const ui::Font& font, ui::Alignment alignment);
// Changes a label only when the text differs (a table is refreshed after
// every trade and selection; most figures stay as they were).
void SetText(ui::Label& label, const std::string& text);
// The selected good's row in yellow, the others in white.
void SetColour(ui::Label& label, bool yellow);

// A row of goods: drawn in the table's font, chosen by a click anywhere on
// it, a selectable item to a screen reader, and hidden until its first fill.
void SetUpRow(ui::TableRow& row, const ui::Font& font, std::function<void()> click, std::function<bool()> selected);
// Fills a row's cells in order, in yellow when it is the selected good's, and
// shows it.
void FillRow(ui::TableRow& row, std::initializer_list<std::string_view> cells, bool selected);

}  // namespace price_table
