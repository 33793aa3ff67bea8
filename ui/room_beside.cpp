#include "ui/room_beside.h"

#include <algorithm>

#include <QEvent>
#include <QWidget>

#include "ui/form.h"

namespace ui {

RoomBeside::RoomBeside(QWidget& screen, std::initializer_list<QWidget*> panels) : screen_(screen), panels_(panels) {
  for (QWidget* panel : panels_) panel->installEventFilter(this);
}

int RoomBeside::OwnWidth() {
  // A screen that changed its width itself since has that as its own.
  if (screen_.width() != grown_) own_ = screen_.width();
  return own_;
}

std::optional<int> RoomBeside::Left(int width) {
  const int left = OwnWidth() + kGap;
  if (left + width + kGap > MainWindow().width()) return std::nullopt;
  return left;
}

void RoomBeside::Fit() {
  const int own = OwnWidth();
  int needed = own;
  for (const QWidget* panel : panels_) {
    const int right = panel->x() + panel->width();
    if (!panel->isHidden() && right > own) needed = std::max(needed, right + kGap);
  }
  grown_ = needed;
  auto* form = dynamic_cast<Form*>(&screen_);
  // Beside the screen the panels stand over what lies beneath it.
  if (form) form->SetPaintedWidth(needed > own ? own : -1);
  if (needed == screen_.width()) return;
  if (form) {
    form->SetClientSize(needed, form->ClientHeight());
  } else {
    screen_.resize(needed, screen_.height());
  }
}

bool RoomBeside::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Shown or hidden by itself (also while its screen is hidden), or moved.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move: Fit(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
