#pragma once
// A one-line edit box.

#include <functional>
#include <string>
#include <string_view>

#include <QLineEdit>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

// A one-line edit box.
class Edit : public Control<QLineEdit> {
 public:
  Edit(QWidget* parent, const char* name, int left, int top, int width, int height, const std::string& text = {});
  std::string Text() const;
  // Raises OnChange like typing does; the text already shown is left alone
  // (caret and all).
  void SetText(std::string_view text);
  void SetMaxLength(int length);  // 0: no limit
  // The name a screen reader gives the box (what it asks for).
  void SetAccessibleText(std::string_view text);
  void SetFont(const Font& font);
  void SetColors(Color text, Color background);
  std::function<void()> OnChange;
};

}  // namespace ui
