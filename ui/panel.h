#pragma once
// Panels and group boxes: containers of other controls.

#include <string>

#include <QString>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/laid_out_text.h"

namespace ui {

enum class Bevel { None, Raised, Lowered };

// A container: children move, show and hide with it.
class Panel : public Control<QWidget> {
 public:
  Panel(QWidget* parent, const char* name, int left, int top, int width, int height);
  void SetColor(Color color);
  void SetTransparent(bool transparent);  // no background of its own
  void SetBevel(Bevel outer);
  void SetCaption(std::string caption);
  void SetFont(const Font& font);
  void SetBorderColor(Color color);  // a 1-pixel border (group boxes and framed panels)

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color color_ = colors::Black;
  bool transparent_ = false;
  Bevel bevel_ = Bevel::None;
  std::string caption_;
  ControlFont font_;
  QString shownCaption_;
  LaidOutText laidOut_;
  bool border_ = false;
  Color borderColor_ = colors::Gray;
};

// A panel with a caption at its top edge.
class GroupBox : public Panel {
 public:
  GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
};

}  // namespace ui
