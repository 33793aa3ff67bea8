#pragma once
// The labels and rows of a table of goods and prices, as the trade window
// and the galaxy map's prices window draw them.

#include <string>

#include "ui/controls.h"

namespace price_table {

// A cell's look: its font and alignment, centred upright, "&" shown as is.
void LookOf(ui::Label& label, const ui::Font& font, ui::Alignment alignment);
// Changes a label only when the text differs (a table is refreshed after
// every trade and selection; most figures stay as they were).
void SetText(ui::Label& label, const std::string& text);
// The selected good's row in yellow, the others in white.
void SetColour(ui::Label& label, bool yellow);
void SetColour(ui::TableRow& row, bool yellow);

}  // namespace price_table
