#pragma once
// A numbered row of controls of one kind, named as the screen names them
// (GoodLabel1 .. GoodLabel18, LocationPictures1 .. LocationPictures15) and addressed by
// the same number, 1 first:
//
//   ui::Row<ui::Label> GoodLabel{this, "GoodLabel", 18, ui::Step{40, 96, 120, 16, 0, 18}};
//   GoodLabel[i].SetCaption(GoodName(i));
//
// The controls are created in number order where the row is declared, so they
// lie above the controls declared before the row. Those the player can focus
// are one group the arrow keys move within (keyboard_focus.h).

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "ui/keyboard_focus.h"

namespace ui {

// Bounds of control n (1 first) of an evenly spaced row: the first at
// (left, top), each next one dx to the right and dy further down.
struct Step {
  int left = 0, top = 0, width = 0, height = 0, dx = 0, dy = 0;
  QRect operator()(int n) const { return QRect(left + (n - 1) * dx, top + (n - 1) * dy, width, height); }
};

template <class T>
class Row {
 public:
  // `bounds(n)` gives the place of control n; `extra` are the arguments the
  // control takes after its bounds (a label's caption, a shape's kind).
  template <class... Extra>
  Row(QWidget* parent, const std::string& prefix, int count, const std::function<QRect(int)>& bounds,
      const Extra&... extra)
      : prefix_(prefix) {
    controls_.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int n = 1; n <= count; ++n) {
      const std::string name = prefix + std::to_string(n);
      const QRect r = bounds(n);
      controls_.push_back(std::make_unique<T>(parent, name.c_str(), r.x(), r.y(), r.width(), r.height(), extra...));
      JoinFocusGroup(controls_.back()->Widget(), this);
    }
  }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  int Count() const { return static_cast<int>(controls_.size()); }
  bool Has(int n) const { return n >= 1 && n <= Count(); }
  // Control n, 1 first; a number outside the row throws std::out_of_range
  // naming the row (a handler reports it and the game goes on).
  T& operator[](int n) { return *controls_.at(Checked(n)); }
  const T& operator[](int n) const { return *controls_.at(Checked(n)); }

  // The number of a control of the row, 0 when it is not one of them.
  int IndexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
      if (&controls_[i]->Widget() == widget) return static_cast<int>(i) + 1;
    return 0;
  }

  template <class F>
  void ForEach(F&& f) {
    for (int n = 1; n <= Count(); ++n) f(n, (*this)[n]);
  }

 private:
  std::size_t Checked(int n) const {
    if (!Has(n)) throw std::out_of_range(prefix_ + std::to_string(n) + ": the row has " + std::to_string(Count()));
    return static_cast<std::size_t>(n - 1);
  }
  std::string prefix_;
  std::vector<std::unique_ptr<T>> controls_;
};

}  // namespace ui
