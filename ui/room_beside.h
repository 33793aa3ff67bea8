#pragma once
// Room beside a small screen for a panel that must not lie over the screen's
// own controls: while such a panel is shown beyond the screen's right edge the
// screen is wide enough to hold it, and once the panel has gone the screen has
// its own width again. The screen follows its panels by itself:
//
//   ui::RoomBeside hintRoom{*this, {&TutorialMessage_Panel}};
//   TutorialMessage_Panel.SetLeft(hintRoom.Left(TutorialMessage_Panel.width()).value_or(8));
//   TutorialMessage_Panel.Show();  // the screen widens to hold it
//   TutorialMessage_Panel.Hide();  // and narrows again

#include <initializer_list>
#include <optional>
#include <vector>

#include <QObject>

class QWidget;

namespace ui {

class RoomBeside : public QObject {
 public:
  static constexpr int kGap = 8;

  RoomBeside(QWidget& screen, std::initializer_list<QWidget*> panels);

  // The left at which a panel `width` wide stands beside the screen's own
  // controls, or nothing when the main window has no room for the screen so
  // widened.
  std::optional<int> Left(int width);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int OwnWidth();
  void Fit();

  QWidget& screen_;
  std::vector<QWidget*> panels_;
  int own_ = -1;    // the screen's width without its panels
  int grown_ = -1;  // the width this room last gave it
};

}  // namespace ui
