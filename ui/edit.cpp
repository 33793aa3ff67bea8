#include "ui/edit.h"

#include <string>

#include "ui/control_text.h"
#include "ui/handler.h"

namespace ui {

using controls_detail::Q;

Edit::Edit(QWidget* parent, const char* name, int left, int top, int width, int height, const std::string& text)
    : Control<QLineEdit>(parent, name, left, top, width, height) {
  setMaxLength(32767);
  setFrame(true);
  SetColors(colors::White, Rgb(16, 22, 30));
  setText(Q(text));
  QObject::connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) RunHandler([this] { OnChange(); });
  });
}

std::string Edit::Text() const { return text().toStdString(); }
// Setting the text already shown changes nothing, so a handler that writes
// the name back while the player types inside it leaves the caret in place.
void Edit::SetText(std::string_view text) {
  const QString value = Q(text);
  if (value != this->text()) setText(value);
}
void Edit::SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
void Edit::SetAccessibleText(std::string_view text) { setAccessibleName(Q(text)); }
void Edit::SetFont(const Font& font) { setFont(ToQFont(font)); }
void Edit::SetColors(Color text, Color background) {
  setStyleSheet(
      QString(
          "QLineEdit { color: %1; background: %2; border: 1px solid #4e6680; selection-background-color: #2f6f9f; }")
          .arg(text.ToQColor().name(), background.ToQColor().name()));
}

}  // namespace ui
