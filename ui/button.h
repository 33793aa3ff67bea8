#pragma once
// A push button that takes the keyboard focus.

#include <string>
#include <string_view>

#include <QPushButton>

#include "ui/control.h"
#include "ui/font.h"

namespace ui {

// A push button that takes the keyboard focus (Enter and Space press it).
class Button : public Control<QPushButton> {
 public:
  Button(QWidget* parent, const char* name, int left, int top, int width, int height, const std::string& caption = {});
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  void SetFont(const Font& font);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
