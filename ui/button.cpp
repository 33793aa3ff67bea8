/*
 * Gives QPushButton the look and events of the forms' controls. Mouse, Space and Enter all end in
 * Qt's clicked signal, which runs OnClick through RunHandler. The text keeps its ampersands for
 * Qt, while the accessible name holds the caption as displayed.
 */
#include "ui/button.h"

#include <string>

#include <QKeyEvent>

#include "ui/control_text.h"
#include "ui/handler.h"

namespace ui {

using controls_detail::Q;

Button::Button(QWidget* parent, const char* name, int left, int top, int width, int height, const std::string& caption)
    : Control<QPushButton>(parent, name, left, top, width, height) {
  setFocusPolicy(Qt::StrongFocus);
  setStyleSheet(
      "QPushButton { color: white; background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #2c3a4c, stop:1 #141a24);"
      " border: 1px solid #4e6680; border-radius: 3px; font-weight: bold; }"
      "QPushButton:hover { border-color: #6ec8ff; }"
      "QPushButton:focus { border: 2px solid #9fdcff; }"
      "QPushButton:pressed { background: #0e1622; }"
      "QPushButton:disabled { color: #707070; }");
  SetCaption(caption);
  // OnClick is looked up at each click, so it can be bound after construction.
  // ClicksOnMouseRelease answers false because a mouse click would otherwise run it twice.
  QObject::connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) RunHandler([this] { OnClick(); });
  });
}

// The caption is shown as it stands, with "&&" as one "&" like any caption.
std::string Button::Caption() const { return text().replace("&&", "&").toStdString(); }

void Button::SetCaption(std::string_view caption) {
  // The caption keeps "&&" for one "&", which QPushButton reads the same way.
  setText(Q(caption));
  setAccessibleName(Q(DisplayedCaption(caption)));
}

void Button::SetFont(const Font& font) { setFont(ToQFont(font)); }

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // click() does nothing on a disabled button; returning keeps the base class from handling the
    // key too.
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace ui
