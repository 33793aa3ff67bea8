#pragma once
// A screen's first showing done on plain Qt widgets: the floor that does the
// screen's own work. A form of the screen's size holds, in the same places, a
// plain label for each picture the screen shows (decoded from its file by Qt,
// stretched as the screen stretches it), a plain label for each text it shows
// (in the same face, size and colour), and plain buttons, edit fields and
// text boxes for its own. What it copies is read from the screen as it shows.

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/form.h"

class QWidget;

namespace bench {

class PlainReplica {
 public:
  // What the shown screen shows, with the replica's widgets made (empty).
  explicit PlainReplica(const ui::Form& screen);
  ~PlainReplica();
  PlainReplica(const PlainReplica&) = delete;
  PlainReplica& operator=(const PlainReplica&) = delete;

  // Fills the widgets (every picture decoded from its file), shows the form
  // and paints its first frame; the seconds that took. Hidden after.
  double ShowSeconds();
  // Fills the widgets only.
  void Fill();

  // The form holding the copy, and the plain widget copying a control of the
  // screen (null for one not copied).
  ui::Form& Form() { return *form_; }
  QWidget* CopyOf(const QWidget& control) const;

  int Pictures() const;
  int Texts() const;

 private:
  struct Item;
  std::unique_ptr<ui::Form> form_;
  std::vector<Item> items_;
};

}  // namespace bench
