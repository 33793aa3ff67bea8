#pragma once
// A flat button drawn by the game, or a hot spot without a face.

#include <string>
#include <string_view>

#include <QString>
#include <QWidget>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/laid_out_text.h"

namespace ui {

// A flat button drawn by the game: a caption, or an invisible hot spot when it
// has none and is transparent.
class SpeedButton : public Control<QWidget> {
 public:
  SpeedButton(QWidget* parent, const char* name, int left, int top, int width, int height, std::string caption = {});
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // A screen reader names the button by its caption, or by this text when it
  // is given (an arrow named by what it does); a button with neither stays
  // silent (a hot spot without a face).
  void SetAccessibleText(std::string_view text);
  std::string AccessibleText() const;
  void SetFont(const Font& font);
  void SetFontColor(Color color);
  void SetFlat(bool flat);
  void SetTransparent(bool transparent);
  void SetEnabled(bool enabled) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Refresh();
  std::string caption_, accessibleText_;
  ControlFont font_;
  QString shownCaption_;
  LaidOutText laidOut_;
  bool flat_ = true, transparent_ = false, hot_ = false;
};

}  // namespace ui
