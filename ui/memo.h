#pragma once
// A read-only log of coloured lines.

#include <string>
#include <string_view>

#include <QTextEdit>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

// A read-only log of coloured lines (the combat log): Clear, then add lines
// each in its colour.
class Memo : public Control<QTextEdit> {
 public:
  Memo(QWidget* parent, const char* name, int left, int top, int width, int height);
  void Clear();
  void AddLine(std::string_view text, Color color = colors::White);
  int LineCount() const;
  std::string Line(int index) const;
  Color LineColor(int index) const;
  void SetFont(const Font& font);
  void SetBackground(Color color);
  // Whether adding a line scrolls to it (on by default).
  void SetFollowNewest(bool follow) { followNewest_ = follow; }

 private:
  bool followNewest_ = true;
  int lines_ = 0;
};

}  // namespace ui
